// The fleet: makes, their models with the rent prices every vehicle of a model
// shares, the vehicles, their sellers and the manufacturers.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(vehicles) {
    using namespace col;
    schema.addTable({QStringLiteral("vehicletype"),
                     {id("VehicleTypeID"), text("VehicleTypeName", 50)},
                     {// The make pickers and the lookup of a make by name rely on one make per name.
                      {QStringLiteral("ux_vehicletype_name"), {QStringLiteral("VehicleTypeName")}, true}}});
    // A model; "limit" is quoted everywhere, the word being reserved.
    schema.addTable({QStringLiteral("vehicle"),
                     {id("VehicleID"),
                      integer("VehicleTypeID"),
                      text("VehicleName", 30),
                      money("DailyHireCharge"),
                      money("WeekHireCharge"),
                      money("MonthHireCharge"),
                      money("Deposit"),
                      number("\"limit\""),
                      money("UnitPaiy"),
                      money("HourPaiy"),
                      text("Description", 100),
                      money("DailyHireChargeW"),
                      money("MonthHireCharge3"),
                      money("MonthHireCharge6"),
                      money("MonthHireCharge12"),
                      money("UnitPaiyD"),
                      money("HourPaiyD")},
                     {// A model is found by its name alone (its prices, the vehicles of a model), so a
                      // name belongs to one model of one make.
                      {.name = QStringLiteral("ux_vehicle_name"),
                       .columns = {QStringLiteral("VehicleName")},
                       .unique = true,
                       .since = 3,
                       .duplicates = QStringLiteral("以下车辆型号名称被多个车辆厂牌同时使用，请先在车辆类型维护中改名，"
                                                    "再升级数据库：")}}});
    // A fleet vehicle. TY marks a vehicle withdrawn from service (1) or in service (0).
    schema.addTable({QStringLiteral("vehicleitem"),
                     {id("VehicleItemID"),
                      integer("VehicleID"),
                      text("SerialNumber", 50),
                      date("DatePurchased"),
                      money("PurchasePrice"),
                      text("Color", 50),
                      text("Status", 30),
                      text("MoID", 50),
                      text("BodyID", 50),
                      text("CarSaleName", 100),
                      text("Descri", 100),
                      text("EmployeeName", 30),
                      date("YSZ"),
                      text("YLF", 30),
                      text("BXK", 30),
                      text("BeiJian", 100),
                      text("Image1", 100),
                      text("Image2", 100),
                      text("Image3", 100),
                      text("Image4", 100),
                      date("NSSJ"),
                      number("BS"),
                      number("XBYS"),
                      text("Image5", 100),
                      text("Image6", 100),
                      date("YGF"),
                      date("EJWH"),
                      date("YSZSJ"),
                      integer("ZWS"),
                      text("RShopName", 50),
                      money("GZS"),
                      money("SPF"),
                      money("BJF"),
                      money("DKJE"),
                      integer("DKQS"),
                      number("LLV"),
                      // Held by a reservation window: "1"; free otherwise.
                      text("Status1", 10),
                      withDefault(notNull(integer("TY")), "0"),
                      date("TYSJ"),
                      // The vehicle licence number a borrowed vehicle came with.
                      since(3, text("XSZ", 50))},
                     {// A plate belongs to one vehicle in service; a withdrawn vehicle keeps its plate.
                      {QStringLiteral("ux_vehicleitem_plate"), {QStringLiteral("SerialNumber")}, true, QStringLiteral("TY = 0")},
                      {QStringLiteral("ix_vehicleitem_vehicle"), {QStringLiteral("VehicleID")}},
                      {QStringLiteral("ix_vehicleitem_shop"), {QStringLiteral("RShopName")}}}});
    schema.addTable({QStringLiteral("carsale"),
                     {id("CarSaleID"),
                      text("CarSaleName", 50),
                      text("Address", 50),
                      text("PostID", 50),
                      text("Phone", 50),
                      text("Fax", 50),
                      text("Email", 30),
                      text("Contract", 30),
                      text("Descri", 100)}});
    schema.addTable({QStringLiteral("manufacturer"),
                     {id("ManufacturerID"),
                      text("ManufacturerName", 50),
                      text("Phone", 10),
                      text("Address", 50),
                      text("Email", 20),
                      text("Sale", 50),
                      text("Contact", 50),
                      text("Phone1", 10)}});
}

}  // namespace zarv::deploy
