#include "data/insurance/InsuranceAccess.h"

#include "data/frame/Conditions.h"
#include "platform/db/Command.h"

namespace zarv {

namespace {

const char* const kSafety = "ID, SafetyName, Address, PostID, Phone, Fax, Email, Contract, Descri";
// The policy lists, the finders (no record number), one policy (with its vehicle) and the
// policies of one vehicle.
const char* const kPolicyList =
    "ID, SafetyName, SafetyTypeName, DateOn, DateOff, EmployeeName, Price, SerialNumber, VehicleName, Description, "
    "BaoDanID, BH";
const char* const kPolicyFound =
    "ID, SafetyName, SafetyTypeName, DateOn, DateOff, EmployeeName, Price, SerialNumber, VehicleName, Description, "
    "BaoDanID";
const char* const kPolicyOne =
    "ID, SafetyName, SafetyTypeName, VehicleName, SerialNumber, DateOn, DateOff, EmployeeName, Price, Description, "
    "BaoDanID, VehicleItemID";
const char* const kPolicyOfVehicle = "ID, SafetyName, SafetyTypeName, DateOn, DateOff, EmployeeName, Price, Description, BaoDanID";

}  // namespace

#define ZARV_CLASS InsuranceAccess
#include "data/insurance/Insurance.def"

Collection<Safety> InsuranceAccess::ShowSafetyByWN(const QString& sSafetyName, const QString& sPhone) {
    static const Columns<Safety> cols{kSafety};
    static const SearchDef def{
        "SELECT SafetyID, SafetyName, Address, PostID, Phone, Fax, Email, Contract, Descri FROM safety WHERE 1 = 1",
        {{"SafetyName", "SafetyName", {Compare::Contains}}, {"Phone", "Phone", {Compare::Contains}}},
        "ORDER BY SafetyID"};
    if (!DBConnected()) return {};
    requireFits("@SafetyName", 30, sSafetyName);
    requireFits("@Phone", 50, sPhone);
    ConditionList conditions;
    addWhenGiven(conditions, "SafetyName", Compare::Contains, sSafetyName);
    addWhenGiven(conditions, "Phone", Compare::Contains, sPhone);
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

QVariant InsuranceAccess::AddSafety(const QString& sSafetyName, const QString& sAddress, const QString& sPostID,
                                    const QString& sPhone, const QString& sFax, const QString& sEmail,
                                    const QString& sContract, const QString& sDescri) {
    static const MethodDef add = tableMethod(ZARV_PROC("SafetyAdd"),
                                             {{"@SafetyName", adWChar, 30},
                                              {"@Address", adWChar, 50},
                                              {"@PostID", adWChar, 50},
                                              {"@Phone", adWChar, 50},
                                              {"@Email", adWChar, 50},
                                              {"@Fax", adWChar, 50},
                                              {"@Contract", adWChar, 30},
                                              {"@Descri", adVarChar, 100}});
    execute(add, {sSafetyName, sAddress, sPostID, sPhone, sEmail, sFax, sContract, sDescri});
    return {};
}

Collection<::zarv::BuySafety> InsuranceAccess::ShowBuySafeSerachWN(bool bByDate, const QVariant& sDateOn1,
                                                           const QVariant& sDateOn2, const QString& sVehicleName,
                                                           const QString& sSerialNumber, const QString& sRshopName) {
    static const Columns<::zarv::BuySafety> cols{kPolicyList};
    static const SearchDef def{
        "SELECT b.BuySafetyID, b.SafetyName, b.SafetyTypeName, b.DateOn, b.DateOff, b.EmployeeName, b.Price, "
        "vi.SerialNumber, v.VehicleName, b.Description, b.BaoDanID, b.BH FROM BuySafety b "
        "JOIN vehicleitem vi ON vi.VehicleItemID = b.VehicleItemID JOIN vehicle v ON v.VehicleID = vi.VehicleID "
        "WHERE 1 = 1",
        {{"DateOn", "b.DateOn", {Compare::NotBefore, Compare::NotAfter}, true},
         {"VehicleName", "v.VehicleName", {Compare::Contains}},
         {"SerialNumber", "vi.SerialNumber", {Compare::Contains}},
         {"RShopName", "vi.RShopName", {Compare::Equals}}},
        "ORDER BY b.BuySafetyID"};
    if (!DBConnected()) return {};
    requireFits("@VehicleName", 30, sVehicleName);
    requireFits("@SerialNumber", 50, sSerialNumber);
    requireFits("@RshopName", 50, sRshopName);
    ConditionList conditions;
    if (bByDate) {
        addWhenGiven(conditions, "DateOn", Compare::NotBefore, sDateOn1);
        addWhenGiven(conditions, "DateOn", Compare::NotAfter, sDateOn2);
    }
    addWhenGiven(conditions, "VehicleName", Compare::Contains, sVehicleName);
    addWhenGiven(conditions, "SerialNumber", Compare::Contains, sSerialNumber);
    addWhenGiven(conditions, "RShopName", Compare::Equals, sRshopName);
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

}  // namespace zarv
