/*
 * Searches refuellings and dealers and returns them as typed collections. Both finders written out
 * here take the same path: a column list and a search definition fixed for the life of the
 * program, a connection check, length checks on the texts, then a list of conditions that
 * buildSearch combines with the definition for run to execute. Refuel.def is expanded between the
 * column lists and these finders.
 */
#include "data/refuel/RefuelAccess.h"

#include "data/frame/Conditions.h"
#include "platform/db/Command.h"

namespace zarv {

namespace {

// The refuelling lists.
const char* const kOilList =
    "ID, VehicleName, SerialNumber, BH, DateOn, Quentity, BGLS, Price, ZongE, OilTypeName, OilName, EmployeeName, Descri";
// The refuelling finders, with the filling station but without number and reading.
const char* const kOilFound =
    "ID, VehicleName, SerialNumber, GasName, DateOn, Quentity, Price, ZongE, OilTypeName, OilName, EmployeeName, Descri";
const char* const kOilFoundNoStation =
    "ID, VehicleName, SerialNumber, DateOn, Quentity, Price, ZongE, OilTypeName, OilName, EmployeeName, Descri";

const char* const kPart = "ID, FittingsName, Standard, FitVehicle, Description";
const char* const kDealer = "ID, DealerName, Address, Phone, Email, Contract, Descri";
// The stock-item row.
const char* const kItem =
    "ID, FittingsTypeName, FittingsName, DealerName, Price, Status, DatePurchased, EmployeeName, Description, Tag";
// The issue row.
const char* const kUse = "ID, FittingsTypeName, FittingsName, DealerName, SerialNumber, PutDate, EmployeeName, Descr, Tag";
const char* const kUseWithModel =
    "ID, FittingsTypeName, FittingsName, DealerName, SerialNumber, PutDate, EmployeeName, Descr, Tag, VehicleName";
const char* const kUseOne =
    "ID, FittingsTypeName, FittingsName, DealerName, SerialNumber, PutDate, EmployeeName, Descr, Tag, FittingsItemID, "
    "VehicleItemID, EmployeeID";

}  // namespace

// The header includes the same Refuel.def in the class body to declare the methods; here it is
// included again with the class named. A column list it uses has to stand above this line.
#define ZARV_CLASS RefuelAccess
#include "data/refuel/Refuel.def"

// Both joins are inner, so a refuelling whose vehicle item or vehicle row is gone is not listed.
// The shop compared is the vehicle's own RShopName and must match whole, while a part of the
// vehicle name or serial number is enough.
Collection<OilAdd> RefuelAccess::ShowAddOilWN(const QVariant& sDateOn1, const QVariant& sDateOn2,
                                              const QString& sVehicleName, const QString& sSerialNumber,
                                              const QString& sRshopName) {
    static const Columns<OilAdd> cols{kOilList};
    // Built on the first call and shared by later ones, so it may hold fixed SQL but no argument.
    // The first name of each row is the one the conditions below use, the second the SQL column
    // behind it. WHERE 1 = 1 holds for every row and lets conditions follow with AND.
    static const SearchDef def{
        "SELECT a.AddOilID, a.DateOn, a.Price, a.Quentity, a.ZongE, a.Descri, v.VehicleName, vi.SerialNumber, "
        "a.EmployeeName, vi.RShopName, a.OilTypeName, a.OilName, a.BH FROM AddOil a "
        "JOIN vehicleitem vi ON vi.VehicleItemID = a.VehicleItemID JOIN vehicle v ON v.VehicleID = vi.VehicleID "
        "WHERE 1 = 1",
        {{"DateOn", "a.DateOn", {Compare::NotBefore, Compare::NotAfter}, true},
         {"VehicleName", "v.VehicleName", {Compare::Contains}},
         {"SerialNumber", "vi.SerialNumber", {Compare::Contains}},
         {"RShopName", "vi.RShopName", {Compare::Equals}}},
        "ORDER BY a.AddOilID"};
    // The caller cannot tell this empty result from a search that matched nothing.
    if (!DBConnected()) return {};
    requireFits("@VehicleName", 30, sVehicleName);
    requireFits("@SerialNumber", 50, sSerialNumber);
    requireFits("@RshopName", 50, sRshopName);
    ConditionList conditions;
    // The two dates are separate conditions on one column, so either can bound the range alone.
    addWhenGiven(conditions, "DateOn", Compare::NotBefore, sDateOn1);
    addWhenGiven(conditions, "DateOn", Compare::NotAfter, sDateOn2);
    addWhenGiven(conditions, "VehicleName", Compare::Contains, sVehicleName);
    addWhenGiven(conditions, "SerialNumber", Compare::Contains, sSerialNumber);
    addWhenGiven(conditions, "RShopName", Compare::Equals, sRshopName);
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

Collection<Dealer> RefuelAccess::DealerSerachWN(const QString& sDealerName, const QString& sPhone) {
    static const Columns<Dealer> cols{kDealer};
    // DealerID > 0 leaves out rows numbered zero or below, and gives further conditions a WHERE to
    // follow.
    static const SearchDef def{
        "SELECT DealerID, DealerName, Address, Phone, Email, Contract, Descri FROM dealer WHERE DealerID > 0",
        {{"DealerName", "DealerName", {Compare::Contains}}, {"Phone", "Phone", {Compare::Contains}}},
        "ORDER BY DealerID"};
    if (!DBConnected()) return {};
    requireFits("@DealerName", 30, sDealerName);
    requireFits("@Phone", 15, sPhone);
    ConditionList conditions;
    addWhenTyped(conditions, "DealerName", Compare::Contains, sDealerName);
    addWhenTyped(conditions, "Phone", Compare::Contains, sPhone);
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

}  // namespace zarv
