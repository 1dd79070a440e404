// Reservations, candidate reservations and the vehicles offered for a reservation.
#include "data/reservation/ReservationAccess.h"
#include "data/reservation/Widths.h"

namespace zarv {

namespace {

using reservation::kNumber;
using reservation::kShop;

// The three YuDing lists differ at their end: this one has PCDD and VehicleName, the one by number
// has neither, and the one by ID has PCDD alone. Code that needs either field has to start from a
// read that lists it.
const char* const kYuDingList =
    "ID, YuDingNumber, EmployeeName, DateOn, DateOff, Descr, Status, Driver, RShopName, Position2, CustomerID, "
    "CustomerName, VehicleItemID, SerialNumber, PCDD, VehicleName";
const char* const kYuDingByNumber =
    "ID, YuDingNumber, EmployeeName, DateOn, DateOff, Descr, Status, Driver, RShopName, Position2, CustomerID, "
    "CustomerName, VehicleItemID, SerialNumber";
const char* const kYuDingByID =
    "ID, YuDingNumber, EmployeeName, DateOn, DateOff, Descr, Status, Driver, RShopName, Position2, CustomerID, "
    "CustomerName, VehicleItemID, SerialNumber, PCDD";

// Candidates spell their fields differently from reservations: Employee, Descri and RShop here,
// EmployeeName, Descr and RShopName above.
const char* const kCandidate =
    "ID, YuDingNumber, Employee, DateOn, DateOff, Descri, Status, Driver, RShop, CustomerID, CustomerName, VehicleName, "
    "DFSJ";

// The full vehicle row of the fleet lists, for the vehicles offered for a reservation.
const char* const kOfferedVehicleRow =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, "
    "RShopName, DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
    "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, Image1, Image2, Image3, Image4, Image5, "
    "Image6, YGF, YSZSJ, EJWH, ZWS";
// A vehicle on hire with its planned return.
const char* const kDueBack =
    "ID=VehicleitemID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, dateoffyuju, RShopName";

}  // namespace

// The table expands into this class's method bodies here, and into their declarations in the
// header. The constants its entries name have to stand above this include.
#define ZARV_CLASS ReservationAccess
#include "data/reservation/Reservation.def"

// Both date comparisons test the start of the reservation, not its span. A search from 1 May to 5
// May finds one that runs from 3 May to 10 May, but not one that began on 30 April and ends on 3
// May. Reservations with the same start come in the order of their IDs.
Collection<YuDing> ReservationAccess::ShowYuDingByWN(const ConditionList& conditions) {
    // Reservations whose vehicle, model and customer are there.
    static const SearchDef def{
        "select y.YuDingID, y.YuDingNumber, y.EmployeeName, y.DateOn, y.DateOff, y.Descr, y.Status, y.Driver, "
        "vi.RShopName, y.Position2, y.CustomerID, c.CustomerName, y.VehicleItemID, vi.SerialNumber, y.PCDD, "
        "v.VehicleName, c.DPhone as Dphone from yuding y join vehicleitem vi on vi.VehicleItemID = y.VehicleItemID "
        "join customer c on c.CustomerID = y.CustomerID join vehicle v on v.VehicleID = vi.VehicleID where 1 = 1",
        {{"SerialNumber", "vi.SerialNumber", {Compare::Equals, Compare::Contains}},
         {"DateOn", "y.DateOn", {Compare::NotBefore, Compare::NotAfter}, true},
         {"VehicleName", "v.VehicleName", {Compare::Contains}},
         {"YuDingNumber", "y.YuDingNumber", {Compare::Contains}},
         {"customerNumber", "c.CustomerNumber", {Compare::Contains}},
         {"CustomerName", "c.CustomerName", {Compare::Contains}},
         {"RShopName", "vi.RShopName", {Compare::Equals}}},
        "order by y.DateOn, y.YuDingID"};
    // The definition and these columns are static, so they are built on the first call and shared
    // by later ones. What belongs to one search stays in the local result of buildSearch.
    static const Columns<YuDing> cols{
        "ID, YuDingNumber, EmployeeName, DateOn, DateOff, Descr, Status, Driver, RShopName, Position2, CustomerID, "
        "CustomerName, VehicleItemID, SerialNumber, PCDD, VehicleName, Dphone"};
    // Without a connection the result is empty, which a caller can't tell from a search that found
    // nothing.
    if (!DBConnected()) return {};
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

// Works as ShowYuDingByWN does, but needs no vehicle: a candidate holds a vehicle name of its own,
// so only the customer is joined. The shop condition therefore tests the customer's shop, where
// the other search tests the vehicle's. The condition names also differ in spelling, such as
// dateon and rshop.
Collection<HXYD> ReservationAccess::ShowHXYuDingByWN(const ConditionList& conditions) {
    // Candidates whose customer is there, with the customer's shop.
    static const SearchDef def{
        "select h.hxydID, h.YuDingNumber, h.Employee, h.DateOn, h.DateOff, h.Descri, h.Status, h.Driver, c.RShop, "
        "h.CustomerID, c.CustomerName, c.CustomerNumber, h.VehicleName from hxyd h "
        "join customer c on c.CustomerID = h.CustomerID where 1 = 1",
        {{"dateon", "h.DateOn", {Compare::NotBefore, Compare::NotAfter}, true},
         {"vehiclename", "h.VehicleName", {Compare::Contains}},
         {"yudingnumber", "h.YuDingNumber", {Compare::Contains}},
         {"customerNumber", "c.CustomerNumber", {Compare::Contains}},
         {"customername", "c.CustomerName", {Compare::Contains}},
         {"rshop", "c.RShop", {Compare::Equals}}},
        "order by h.DateOn, h.hxydID"};
    // DFSJ, which kCandidate lists, is not selected by this search and so is left out here.
    static const Columns<HXYD> cols{
        "ID, YuDingNumber, Employee, DateOn, DateOff, Descri, Status, Driver, RShop, CustomerID, CustomerName, VehicleName"};
    if (!DBConnected()) return {};
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

}  // namespace zarv
