// Reservations of a vehicle for a customer, candidate reservations of a model,
// and the bare return entries.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(reservation) {
    using namespace col;
    // Position1 is where the vehicle stood when it was reserved; Position2 where the customer
    // collects it. A reservation number is as wide as a contract number and names one
    // reservation. A cancelled or converted reservation is removed.
    schema.addTable({QStringLiteral("yuding"),
                     {id("YuDingID"),
                      widened(3, text("YuDingNumber", 66)),
                      integer("VehicleItemID"),
                      integer("CustomerID"),
                      datetime("DateOn"),
                      datetime("DateOff"),
                      text("Status", 20),
                      text("Descr", 100),
                      text("EmployeeName", 30),
                      text("Position1", 50),
                      text("Position2", 50),
                      text("Driver", 20),
                      text("PCDD", 100)},
                     {{QStringLiteral("ix_yuding_vehicle"), {QStringLiteral("VehicleItemID")}},
                      {.name = QStringLiteral("ux_yuding_number"),
                       .columns = {QStringLiteral("YuDingNumber")},
                       .unique = true,
                       .since = 3,
                       .duplicates = QStringLiteral("以下预定编号被多个预定同时使用，请先修改这些预定的编号，再升级数据库：")}}});

    // A customer's wish for a model over a period, until it becomes a reservation or is given
    // up (then removed). RShop is the shop of the request; DFSJ when the customer gets an answer.
    schema.addTable({QStringLiteral("hxyd"),
                     {id("hxydID"),
                      text("YuDingNumber", 66),
                      text("VehicleName", 100),
                      integer("CustomerID"),
                      datetime("DateOn"),
                      datetime("DateOff"),
                      text("Status", 20),
                      text("Descri", 100),
                      text("Employee", 30),
                      text("RShop", 50),
                      text("Driver", 20),
                      datetime("DFSJ")},
                     {{QStringLiteral("ux_hxyd_number"), {QStringLiteral("YuDingNumber")}, true}},
                     3});

    // A return noted on its own: customer, plate, fee and the two dates.
    schema.addTable({QStringLiteral("huanche"),
                     {id("HuanCheID"),
                      integer("CustomerID"),
                      text("SerialNumber", 50),
                      text("Description", 100),
                      text("Others", 100),
                      datetime("DateOn"),
                      money("Fee"),
                      datetime("DateOff")},
                     {},
                     3});
}

}  // namespace zarv::deploy
