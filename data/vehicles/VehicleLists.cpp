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

}  // namespace

// --- Fleet lists ---------------------------------------------------------------

Collection<VehicleItem> VehiclesAccess::VehicleSearch() {
    static const Query<VehicleItem> q{proc("VehicleSerach"), kVehicleRow};
    return run(q);
}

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

Collection<VehicleItem> VehiclesAccess::VehicleSearchR(const QString& sRshopName) {
    static const Query<VehicleItem> q{proc("VehicleSerachR", {{"@Rshopname", adVarChar, 50}}), kVehicleRow};
    return run(q, {sRshopName});
}

// --- Status lists ------------------------------------------------------------------

Collection<VehicleItem> VehiclesAccess::VehicleNameSearchByStatus(const QString& sStatus) {
    static const Query<VehicleItem> q{proc("VehicleItemSearchByStatus", {{"@Status", adChar, 10}}), kVehicleStatusRow};
    return run(q, {sStatus});
}

Collection<VehicleItem> VehiclesAccess::VehicleNameSearchByStatus1(const QString& sStatus) {
    static const Query<VehicleItem> q{proc("VehicleItemSearchByStatus1", {{"@Status", adChar, 10}}), kVehicleStatusRow};
    return run(q, {sStatus});
}

// --- One vehicle -----------------------------------------------------------------------

Collection<VehicleItem> VehiclesAccess::VehicleSearchByID(int sVehicleItemID) {
    static const Query<VehicleItem> q{
        proc("VehicleSerachByID", {{"@VehicleItemID", adChar, 10}}),
        "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
        "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
        "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, Image1, Image2, Image3, Image4, NSSJ, BS, XBYS, "
        "Image5, Image6, YGF, YSZSJ, EJWH, ZWS=zws, MonthHireCharge12, MonthHireCharge3, MonthHireCharge6, "
        "DailyHireChargeW, GZS, SPF, BJF, DKJE, DKQS, LLV"};
    return run(q, {sVehicleItemID});
}

Collection<VehicleItem> VehiclesAccess::ShowVeItem(const QString& sVehicleItemID) {
    static const Query<VehicleItem> q{proc("GetVeItem", {{"@VehicleItemID", adInteger, 4}}),
                                      "ID=VehicleItemID, SerialNumber, DatePurchased, PurchasePrice, Color, Status, RShopName"};
    return run(q, {sVehicleItemID});
}

// --- Lookups by model name, plate and colour ------------------------------------------------

Collection<VehicleItem> VehiclesAccess::VehicleNameSearch(const QString& sVehicleName) {
    static const Query<VehicleItem> q{proc("VehicleItemSearch", {{"@sVehicleName", adChar, 20}}), kVehicleRowLookup};
    return run(q, {sVehicleName});
}

Collection<VehicleItem> VehiclesAccess::VehicleNameSearchByNumber(const QString& sNumber) {
    static const Query<VehicleItem> q{proc("VehicleItemSearchByNumber", {{"@Number", adVarChar, 15}}), kVehicleRowLookup};
    return run(q, {sNumber});
}

Collection<VehicleItem> VehiclesAccess::VehicleNameSearchByColor(const QString& sCOLOR) {
    static const Query<VehicleItem> q{proc("VehicleItemSearchByColor", {{"@Color", adChar, 10}}), kVehicleRowLookup};
    return run(q, {sCOLOR});
}

// --- Pickers of repairs, fees and withdrawal -------------------------------------------------

Collection<VehicleItem> VehiclesAccess::VehicleSearchToFix() {
    static const Query<VehicleItem> q{proc("VehicleSerachToFix"), kVehiclePicker};
    return run(q);
}

Collection<VehicleItem> VehiclesAccess::VehicleSerachToFixBySN(const QString& sSerialNumber) {
    static const Query<VehicleItem> q{proc("VehicleSerachToFixBySN", {{"@SerialNumber", adVarChar, 50}}), kVehiclePicker};
    return run(q, {sSerialNumber});
}

// --- Withdrawn vehicles ------------------------------------------------------------------------

Collection<VehicleItem> VehiclesAccess::VehicleSearchTY() {
    static const Query<VehicleItem> q{proc("VehicleSerachty"), kVehicleRowWithdrawn};
    return run(q);
}

Collection<VehicleItem> VehiclesAccess::VehicleSearchTYR(const QString& sR) {
    static const Query<VehicleItem> q{proc("VehicleSerachtyr", {{"@R", adVarChar, 50}}), kVehicleRowWithdrawn};
    return run(q, {sR});
}

Collection<VehicleItem> VehiclesAccess::VehicleSearchTYByID(int sVehicleItemID) {
    static const Query<VehicleItem> q{proc("VehicleSerachtybyid", {{"@VehicleItemID", adVarChar, 50}}),
                                      kVehicleRowWithdrawn};
    return run(q, {sVehicleItemID});
}

// --- Settled contracts by conditions --------------------------------------------------------------

namespace {
const char* const kSettledRow =
    "ID=HireID, CustomerName, VehicleName, SerialNumber, Color, DateOn, DateOff, CGLS, CYL, FGLS, FYL, Descriptio, Pawn, "
    "PCDD, PactID, HireModal, Deposit, HireFee, TFee, DFee, DriverFee, OtherFee, CheSunFee, OilFee, SumFee, SCF, JYF, "
    "TSF, ZJF, BZF1, BZF2, MS1, MS2";
}

BuiltSearch VehiclesAccess::customerOrderHisStatement(const ConditionList& conditions) {
    // Settled contracts with their fee row, customer, vehicle and model, in the order they were made.
    static const SearchDef def{
        "SELECT h.HireID, c.CustomerName, v.VehicleName, vi.SerialNumber, vi.Color, h.DateOn, h.DateOff, h.CGLS, h.CYL, "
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

// --- Reservations of a vehicle ------------------------------------------------------------------------

Collection<YuDing> VehiclesAccess::ShowYuDingBySN(const QString& sSerialNumber) {
    static const Query<YuDing> q{proc("ShowYuDingBySN", {{"@SerialNumber", adWChar, 30}}),
                                 "ID=YuDingID, YuDingNumber, EmployeeName, DateOn, DateOff, Descr, Status, Driver, "
                                 "RShopName, Position2, CustomerID, CustomerName, VehicleItemID, SerialNumber"};
    return run(q, {sSerialNumber});
}

// --- Pick lists ------------------------------------------------------------------------------------------

Collection<VehicleItem> VehiclesAccess::VehicleSearchDis() {
    static const Query<VehicleItem> q{proc("VehicleSerachDis"), "VehicleName"};
    return run(q);
}

Collection<VehicleItem> VehiclesAccess::VehicleColorSearchDis() {
    static const Query<VehicleItem> q{proc("VehicleColorSerachDis"), "Color"};
    return run(q);
}

}  // namespace zarv
