/*
 * Searches repair shops and repair history and returns them as typed collections. Each finder
 * checks the connection and the text lengths, gathers conditions from its arguments, and lets
 * buildSearch combine them with a fixed search definition before run executes the result.
 * Repair.def is expanded between the column lists and the finders.
 */
#include "data/repair/RepairAccess.h"

#include "data/frame/Conditions.h"
#include "platform/db/Command.h"

namespace zarv {

namespace {

const char* const kRepairShop = "ID, RepairshopName, Address, Phone, Email, Contract";
// The repair page's rows, with the repair number.
const char* const kFixListed =
    "ID, VehicleName, SerialNumber, RepairshopName, FixTypeName, FixName, DateOn, DateOff, FeeFix, EmployeeName, Descr, "
    "BH";
// The finders' rows.
const char* const kFixFound =
    "ID, VehicleName, SerialNumber, RepairshopName, FixTypeName, FixName, DateOn, DateOff, FeeFix, EmployeeName, Descr";
// ID is filled from the column VehicleItemID; the other entries go by a single name.
const char* const kInFix = "ID=VehicleItemID, VehicleTypeName, VehicleName, SerialNumber, Status";

}  // namespace

// The second use of Repair.def's class name is by the text included next, so the macro must be set
// before the include and the column lists must already be declared.
#define ZARV_CLASS RepairAccess
#include "data/repair/Repair.def"

Collection<RepairShop> RepairAccess::RepairShopSerachByWN(const QString& sRepairShopName, const QString& sPhone) {
    static const Columns<RepairShop> cols{kRepairShop};
    // Shared by all calls, so arguments go into the conditions and not in here. The ORDER BY is
    // kept apart from the SELECT because the conditions have to come between them.
    static const SearchDef def{
        "SELECT RepairShopID, RepairShopName, Address, Phone, Email, Contract FROM repairshop WHERE RepairShopID > 0",
        {{"RepairShopName", "RepairShopName", {Compare::Contains}}, {"Phone", "Phone", {Compare::Contains}}},
        "ORDER BY RepairShopID"};
    // No connection gives an empty collection, not an error.
    if (!DBConnected()) return {};
    requireFits("@RepairShopName", 30, sRepairShopName);
    requireFits("@Phone", 30, sPhone);
    ConditionList conditions;
    addWhenGiven(conditions, "RepairShopName", Compare::Contains, sRepairShopName);
    addWhenGiven(conditions, "Phone", Compare::Contains, sPhone);
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

// The dates bound DateOn alone: a repair that began before the first date is left out even if its
// DateOff falls inside the range. Unlike the serial number, the vehicle name must match whole.
// Repairs whose vehicle item or vehicle row is gone drop out through the inner joins.
Collection<FixHis> RepairAccess::ShowFixHisByWN(const QVariant& sDateOn1, const QVariant& sDateOn2,
                                                const QString& sVehicleName, const QString& sSerialNumber,
                                                const QVariant& sR) {
    static const Columns<FixHis> cols{kFixListed};
    // The condition RShopName tests the shop on the vehicle's row, not f.RepairShopName, the shop
    // named on the repair. The alias gives that result column the spelling used in kFixListed.
    static const SearchDef def{
        "SELECT f.FixID, v.VehicleName, vi.SerialNumber, f.RepairShopName AS RepairshopName, f.FixTypeName, f.FixName, "
        "f.DateOn, f.DateOff, f.FeeFix, f.Descr, f.EmployeeName, f.BH FROM fix f "
        "JOIN vehicleitem vi ON vi.VehicleItemID = f.VehicleItemID JOIN vehicle v ON v.VehicleID = vi.VehicleID "
        "WHERE 1 = 1",
        {{"DateOn", "f.DateOn", {Compare::NotBefore, Compare::NotAfter}, true},
         {"VehicleName", "v.VehicleName", {Compare::Equals}},
         {"SerialNumber", "vi.SerialNumber", {Compare::Contains}},
         {"RShopName", "vi.RShopName", {Compare::Equals}}},
        "ORDER BY f.FixID"};
    if (!DBConnected()) return {};
    // An invalid variant turns into an empty text here and passes the length check, so the text
    // alone cannot show whether a shop was given; the test further down asks sR itself.
    const QString shop = sR.toString();
    requireFits("@VehicleName", 30, sVehicleName);
    requireFits("@SerialNumber", 20, sSerialNumber);
    requireFits("@R", 30, shop);
    ConditionList conditions;
    addWhenGiven(conditions, "DateOn", Compare::NotBefore, sDateOn1);
    addWhenGiven(conditions, "DateOn", Compare::NotAfter, sDateOn2);
    addWhenGiven(conditions, "VehicleName", Compare::Equals, sVehicleName);
    addWhenGiven(conditions, "SerialNumber", Compare::Contains, sSerialNumber);
    // Given at all, even empty: only the vehicles of that shop.
    if (sR.isValid()) conditions.append({QStringLiteral("RShopName"), Compare::Equals, shop});
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

}  // namespace zarv
