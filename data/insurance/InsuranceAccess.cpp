/*
 * Reads insurers, policies and accidents, and adds insurers. The column lists at the top name the
 * fields a record carries. The condition searches follow one path: return nothing when
 * unconnected, test the lengths of the texts, gather the conditions given, build the statement
 * from a fixed definition and run it with the values kept apart from the SQL. Both accident
 * searches share accidentsWhere, which chooses between customers' and employees' accidents, while
 * their callers supply the matching column list.
 */
#include "data/insurance/InsuranceAccess.h"

#include "data/frame/Conditions.h"
#include "platform/db/Command.h"

namespace zarv {

namespace {

// The record number is called ID in these lists, whatever the key column of the queried table is
// called; the insurer query below selects it as SafetyID.
const char* const kSafety = "ID, SafetyName, Address, PostID, Phone, Fax, Email, Contract, Descri";
// The policy lists, the finders (no record number), one policy (with its vehicle) and the
// policies of one vehicle.
const char* const kPolicyList =
    "ID, SafetyName, SafetyTypeName, DateOn, DateOff, EmployeeName, Price, SerialNumber, VehicleName, Description, "
    "BaoDanID, BH";
const char* const kPolicyFound =
    "ID, SafetyName, SafetyTypeName, DateOn, DateOff, EmployeeName, Price, SerialNumber, VehicleName, Description, "
    "BaoDanID";
// Adds VehicleItemID to what the finders carry, so that the policy can be tied back to its
// vehicle.
const char* const kPolicyOne =
    "ID, SafetyName, SafetyTypeName, VehicleName, SerialNumber, DateOn, DateOff, EmployeeName, Price, Description, "
    "BaoDanID, VehicleItemID";
// Plate and model are left out, being the same for the policies of one vehicle.
const char* const kPolicyOfVehicle = "ID, SafetyName, SafetyTypeName, DateOn, DateOff, EmployeeName, Price, Description, BaoDanID";

// Accidents: the lists and the customer query (29 columns, the person by the kind), one
// accident of each kind, the condition lookup, the finders and the reminder.
#define ZARV_ACCIDENT_LIST(person)                                                                            \
    "ID, SerialNumber, " person ", HappenDate, PLossLevel, PLossMoney, VLossLevel, VLossMoney, SafetyName, Site, " \
    "Damage, Reason, Descri, PoliceSlant, CountSlant, BTF, CCF, CE, DSZFY, DSZQK, PFJE, QTF, QTFY, QTQK, QXF, SYF, "   \
    "TCF, ZF, BH"
// The macro joins its argument with the neighbouring string literals, so the argument must be a
// literal itself; a const char* variable would not compile.
const char* const kAccidentCList = ZARV_ACCIDENT_LIST("CustomerName");
const char* const kAccidentEList = ZARV_ACCIDENT_LIST("EmployeeName");
// The twelve columns that describe the accident itself. It is a macro because only literals can be
// joined into the longer lists at compile time.
#define ZARV_ACCIDENT_DETAIL                                                                                  \
    "HappenDate, PLossLevel, PLossMoney, VLossLevel, VLossMoney, SafetyName, Site, Damage, Reason, Descri, "   \
    "PoliceSlant, CountSlant"
// The thirteen further columns. With the twelve above, the record number, the plate, the person
// and BH they make the 29 of the full list.
#define ZARV_ACCIDENT_CLAIM "BTF, CCF, CE, DSZFY, DSZQK, PFJE, QTF, QTFY, QTQK, QXF, SYF, TCF, ZF"
const char* const kAccidentCOne =
    "ID, SerialNumber, CustomerName, VehicleItemID, BH, " ZARV_ACCIDENT_DETAIL ", " ZARV_ACCIDENT_CLAIM;
// Unlike the customer's record, this one also carries EmployeeID and SafetyID.
const char* const kAccidentEOne = "ID, SerialNumber, VehicleItemID, EmployeeID, SafetyID, EmployeeName, " ZARV_ACCIDENT_DETAIL
                                  ", BH, " ZARV_ACCIDENT_CLAIM;
// The finders leave out BH and the thirteen claim columns, so a record read with these lists does
// not have them.
#define ZARV_ACCIDENT_FOUND(person) "ID, SerialNumber, VehicleItemID, EmployeeID, SafetyID, " person ", " ZARV_ACCIDENT_DETAIL
const char* const kAccidentCFound = ZARV_ACCIDENT_FOUND("CustomerName");
const char* const kAccidentEFound = ZARV_ACCIDENT_FOUND("EmployeeName");
// Has Status where the detail columns have CountSlant, and so cannot be built from the shared
// macro.
const char* const kAccidentReminder =
    "ID, SerialNumber, VehicleItemID, EmployeeID, SafetyID, EmployeeName, HappenDate, PLossLevel, PLossMoney, "
    "VLossLevel, VLossMoney, SafetyName, Site, Damage, Reason, Descri, PoliceSlant, Status";
const char* const kAccidentCustomer = "ID, CustomerName, Address, Phone, Email";

}  // namespace

#define ZARV_CLASS InsuranceAccess
#include "data/insurance/Insurance.def"

// Finds insurers whose name and phone contain the texts given; a text left empty sets no
// condition, so two empty texts list the whole table in the order of the record number.
Collection<Safety> InsuranceAccess::ShowSafetyByWN(const QString& sSafetyName, const QString& sPhone) {
    static const Columns<Safety> cols{kSafety};
    // The first text of an entry is the name by which a condition refers to it, the second the
    // column in the SQL. The names passed to addWhenGiven below must match the first. "1 = 1"
    // keeps the statement valid when no condition is added.
    static const SearchDef def{
        "SELECT SafetyID, SafetyName, Address, PostID, Phone, Fax, Email, Contract, Descri FROM safety WHERE 1 = 1",
        {{"SafetyName", "SafetyName", {Compare::Contains}}, {"Phone", "Phone", {Compare::Contains}}},
        "ORDER BY SafetyID"};
    // This comes before the length tests, so an unconnected object gives an empty list even for a
    // text that is too long.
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
    // The order of the parameters is not that of the method: here @Email stands before @Fax, while
    // the method takes the fax first.
    static const MethodDef add = tableMethod(ZARV_PROC("SafetyAdd"),
                                             {{"@SafetyName", adWChar, 30},
                                              {"@Address", adWChar, 50},
                                              {"@PostID", adWChar, 50},
                                              {"@Phone", adWChar, 50},
                                              {"@Email", adWChar, 50},
                                              {"@Fax", adWChar, 50},
                                              {"@Contract", adWChar, 30},
                                              {"@Descri", adVarChar, 100}});
    // The values follow the definition above, so sEmail goes before sFax. Both are texts of the
    // same width, so exchanging them would raise no type error and would store each in the other's
    // place.
    execute(add, {sSafetyName, sAddress, sPostID, sPhone, sEmail, sFax, sContract, sDescri});
    return {};
}

// Finds policies by start date, model, plate and shop. The model and plate come from the joined
// vehicle tables, so a policy without a matching vehicle row is not listed, and the shop is that
// of the vehicle as it is stored now.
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
    // The period applies to the start of the policy, b.DateOn, and not to its end; bByDate decides
    // whether the two dates count.
    addDaysWhenTicked(conditions, bByDate, "DateOn", sDateOn1, sDateOn2);
    addWhenGiven(conditions, "VehicleName", Compare::Contains, sVehicleName);
    addWhenGiven(conditions, "SerialNumber", Compare::Contains, sSerialNumber);
    // The shop must match whole, unlike the model and plate: part of a shop's name finds nothing.
    addWhenGiven(conditions, "RShopName", Compare::Equals, sRshopName);
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

// Runs the accident search for one kind of person. The flag picks the query while the caller picks
// the columns, so the two must agree: a list naming CustomerName needs customer to be true, since
// the other query does not select that column.
Collection<Accident> InsuranceAccess::accidentsWhere(const Columns<Accident>& cols, bool customer, bool byDate,
                                                     const QVariant& from, const QVariant& to,
                                                     const QString& safetyName, const char* nameParam,
                                                     const QString& name, const QString& plate, const QString& shop) {
// The person column is pasted in three places: the selected fields, the name condition and the
// test that it is not empty. That last test separates the kinds; it also drops rows where the
// column is NULL, because a comparison with NULL is not true in SQL. An accident with both names
// filled would appear in both searches.
#define ZARV_ACCIDENT_SEARCH(person)                                                                                \
    SearchDef {                                                                                                     \
        "SELECT a.AccidentID, vi.SerialNumber, a." person ", a.VehicleItemID, a.EmployeeID, a.SafetyID, "           \
        "a.HappenDate, a.PLossLevel, a.PLossMoney, a.VLossLevel, a.VLossMoney, a.SafetyName, a.Site, a.Damage, "    \
        "a.Reason, a.Descri, a.PoliceSlant, a.CountSlant, a.BH, a.BTF, a.CCF, a.CE, a.DSZFY, a.DSZQK, a.PFJE, "     \
        "a.QTF, a.QTFY, a.QTQK, a.QXF, a.SYF, a.TCF, a.ZF FROM accident a "                                         \
        "JOIN vehicleitem vi ON vi.VehicleItemID = a.VehicleItemID WHERE a." person " <> ''",                        \
            {{"HappenDate", "a.HappenDate", {Compare::NotBefore, Compare::NotAfter}, true},                        \
             {"SafetyName", "a.SafetyName", {Compare::Contains}},                                                  \
             {"Name", "a." person, {Compare::Contains}},                                                           \
             {"SerialNumber", "vi.SerialNumber", {Compare::Contains}},                                             \
             {"RShopName", "vi.RShopName", {Compare::Equals}}},                                                    \
            "ORDER BY a.AccidentID"                                                                                 \
    }
    // Two definitions are needed because a static is initialised only once: a single one built
    // from the flag would keep the kind of the first call for the later ones.
    static const SearchDef ofCustomers = ZARV_ACCIDENT_SEARCH("CustomerName");
    static const SearchDef ofEmployees = ZARV_ACCIDENT_SEARCH("EmployeeName");
#undef ZARV_ACCIDENT_SEARCH
    if (!DBConnected()) return {};
    requireFits("@SafetyName", 30, safetyName);
    // nameParam serves only this length test, so that a refusal can name the parameter of the
    // method called; the condition below is called "Name" for both kinds.
    requireFits(nameParam, 50, name);
    requireFits("@SerialNumber", 50, plate);
    requireFits("@RshopName", 50, shop);
    ConditionList conditions;
    addDaysWhenTicked(conditions, byDate, "HappenDate", from, to);
    addWhenGiven(conditions, "SafetyName", Compare::Contains, safetyName);
    addWhenGiven(conditions, "Name", Compare::Contains, name);
    addWhenGiven(conditions, "SerialNumber", Compare::Contains, plate);
    addWhenGiven(conditions, "RShopName", Compare::Equals, shop);
    // Both definitions use the same condition names, which lets one list of conditions serve
    // either.
    const BuiltSearch s = buildSearch(customer ? ofCustomers : ofEmployees, conditions);
    return run(cols, s.method, s.values);
}

// Searches customers' accidents only. The query also selects the IDs of vehicle, employee and
// insurer, but this column list does not name them.
Collection<Accident> InsuranceAccess::ShowAccidentCWN(bool bByDate, const QVariant& sHappenDate1,
                                                      const QVariant& sHappenDate2, const QString& sSerialNumber,
                                                      const QString& sCustomerName, const QString& sSafetyName,
                                                      const QString& sRshopName) {
    static const Columns<Accident> cols{kAccidentCList};
    return accidentsWhere(cols, true, bByDate, sHappenDate1, sHappenDate2, sSafetyName, "@CustomerName", sCustomerName,
                          sSerialNumber, sRshopName);
}

Collection<Accident> InsuranceAccess::ShowAccidentEByWN(bool bCustomer, bool bByDate, const QVariant& sHappenDate1,
                                                        const QVariant& sHappenDate2, const QString& sSafetyName,
                                                        const QString& sName, const QString& sSerialNumber,
                                                        const QString& sRshopName) {
    // The records carry the IDs of the vehicle, the employee and the insurer besides the list's columns.
    static const Columns<Accident> customers{ZARV_ACCIDENT_LIST("CustomerName") ", VehicleItemID, EmployeeID, SafetyID"};
    // Kept beside the customers' list rather than chosen into one static, for the same reason as
    // the two query definitions.
    static const Columns<Accident> employees{ZARV_ACCIDENT_LIST("EmployeeName") ", VehicleItemID, EmployeeID, SafetyID"};
    // bCustomer is used twice, for the columns and for the query, which keeps the pair in step.
    return accidentsWhere(bCustomer ? customers : employees, bCustomer, bByDate, sHappenDate1, sHappenDate2,
                          sSafetyName, "@Name", sName, sSerialNumber, sRshopName);
}

}  // namespace zarv

#undef ZARV_ACCIDENT_LIST
#undef ZARV_ACCIDENT_DETAIL
#undef ZARV_ACCIDENT_CLAIM
#undef ZARV_ACCIDENT_FOUND
