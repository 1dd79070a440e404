// The vehicle lists, pickers and lookups, and the settled contracts and
// reservations found by vehicle.
#include "data/vehicles/VehiclesAccess.h"

namespace zarv {

namespace {

// The vehicle row, in the order the lists read it.
const char* const kVehicleRow =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
    "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, Image1, Image2, Image3, Image4, Image5, "
    "Image6, YGF, YSZSJ, EJWH, ZWS";
// The vehicle row without its pictures.
const char* const kVehicleRowNoPictures =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
    "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, YGF, YSZSJ, EJWH, ZWS";
// The vehicle row less the permit review, the maintenance date and the seats.
const char* const kVehicleRowLookup =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
    "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, Image1, Image2, Image3, Image4, Image5, "
    "Image6, YGF";
// The first twenty columns of the vehicle row less the shop.
const char* const kVehiclePicker =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, CarSaleName, "
    "Descri";
// The vehicle row with the withdrawal date in place of the front picture.
const char* const kVehicleRowWithdrawn =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
    "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, TYSJ, Image2, Image3, Image4, Image5, "
    "Image6, YGF, YSZSJ, EJWH, ZWS";
const char* const kVehicleStatusRow = "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber";

const char* const kSettledRow =
    "ID=HireID, CustomerName, VehicleName, SerialNumber, Color, DateOn, DateOff, CGLS, CYL, FGLS, FYL, Descriptio, Pawn, "
    "PCDD, PactID, HireModal, Deposit, HireFee, TFee, DFee, DriverFee, OtherFee, CheSunFee, OilFee, SumFee, SCF, JYF, "
    "TSF, ZJF, BZF1, BZF2, MS1, MS2";

}  // namespace

#define ZARV_CLASS VehiclesAccess
#include "data/vehicles/VehicleLists.def"

// --- Fleet lists ---------------------------------------------------------------

BuiltSearch VehiclesAccess::vehicleSearchStatement(const ConditionList& conditions) {
    // Vehicles in service that have a model and a make.
    static const SearchDef def{
        "SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Color, "
        "vi.DatePurchased, vi.PurchasePrice, vi.Status, vi.RShopName, v.DailyHireCharge, v.WeekHireCharge, "
        "v.MonthHireCharge, v.Deposit, v.\"limit\", v.UnitPaiy, v.HourPaiy, vi.MoID, vi.BodyID, vi.CarSaleName, "
        "vi.Descri, vi.EmployeeName, vi.YSZ, vi.YLF, vi.BXK, vi.BeiJian, vi.NSSJ, vi.BS, vi.XBYS, vi.YGF, vi.YSZSJ, "
        "vi.EJWH, vi.ZWS FROM vehicleitem vi JOIN vehicle v ON v.VehicleID = vi.VehicleID "
        "JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID WHERE vi.TY = 0",
        {{"VehicleName", "v.VehicleName", {Compare::Contains}},
         {"SerialNumber", "vi.SerialNumber", {Compare::Contains, Compare::Equals}},
         {"Status", "vi.Status", {Compare::Contains, Compare::Equals}},
         {"RShopName", "vi.RShopName", {Compare::Equals}}},
        "ORDER BY vi.VehicleItemID"};
    return buildSearch(def, conditions);
}

Collection<VehicleItem> VehiclesAccess::VehicleSearchWN(const ConditionList& conditions) {
    const BuiltSearch s = vehicleSearchStatement(conditions);
    return run(Query<VehicleItem>{s.method, kVehicleRowNoPictures}, s.values);
}

// --- Settled contracts by conditions --------------------------------------------------------------

BuiltSearch VehiclesAccess::customerOrderHisStatement(const ConditionList& conditions) {
    // Settled contracts with their fee row, customer, vehicle and model, in the order they were made;
    // the daily rent and days agreed under CGLS and CYL (the columns themselves on older contracts).
    static const SearchDef def{
        "SELECT h.HireID, c.CustomerName, v.VehicleName, vi.SerialNumber, vi.Color, h.DateOn, h.DateOff, "
        "COALESCE(CAST(trim_scale(h.RZJ) AS TEXT), h.CGLS) AS CGLS, COALESCE(CAST(trim_scale(h.ZCTS) AS TEXT), h.CYL) AS CYL, "
        "h.FGLS, h.FYL, h.Descriptio, h.Pawn, h.PCDD, h.PactID, h.HireModal, f.Deposit, f.HireFee, f.TFee, f.DFee, "
        "f.DriverFee, f.OtherFee, f.CheSunFee, f.OilFee, f.SumFee, f.SCF, f.JYF, f.TSF, f.ZJF, f.BZF1, f.BZF2, f.MS1, "
        "f.MS2 FROM hire h JOIN hirefee f ON f.HireID = h.HireID JOIN customer c ON c.CustomerID = h.CustomerID "
        "JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID JOIN vehicle v ON v.VehicleID = vi.VehicleID "
        "WHERE h.Status = '完成'",
        {{"dateon", "h.DateOn", {Compare::NotBefore, Compare::NotAfter}, true},
         {"vehiclename", "v.VehicleName", {Compare::Contains}},
         {"pactid", "h.PactID", {Compare::Contains}},
         {"customerNumber", "c.CustomerNumber", {Compare::Contains, Compare::Equals}},
         {"SerialNumber", "vi.SerialNumber", {Compare::Contains, Compare::Equals}},
         {"customername", "c.CustomerName", {Compare::Contains}},
         {"rshopname", "vi.RShopName", {Compare::Equals}}},
        "ORDER BY h.HireID"};
    return buildSearch(def, conditions);
}

Collection<CustomerOrder> VehiclesAccess::ShowCustomerOrderHisWN(const ConditionList& conditions) {
    const BuiltSearch s = customerOrderHisStatement(conditions);
    return run(Query<CustomerOrder>{s.method, kSettledRow}, s.values);
}

}  // namespace zarv
