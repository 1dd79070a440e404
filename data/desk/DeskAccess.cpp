/*
 * Searches the rescue calls, complaints and consultations, and adds or changes consultations. A
 * search pairs a fixed SearchDef, which says what may be searched and how, with a ConditionList
 * filled from the call's arguments; buildSearch turns the two into a statement with its values,
 * and run reads the rows. The consultation writes first pass their arguments through orEmpty and
 * consultationTime, so that the table receives text without NULLs and times in one format. Without
 * a connection the methods written out here return before looking at their arguments.
 */
#include "data/desk/DeskAccess.h"

#include <QSqlQuery>

#include "data/frame/Conditions.h"
#include "data/frame/DateText.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

const char* const kRescue =
    "ID, Customer, Phone, VehicleName, SerialNumber, JYNR, CLJG, Employee, SLSJ, HireID, Descri, Address, RShop";
const char* const kComplaint = "ID, Customer, Address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, Descri";
const char* const kConsultation = "ID, LX, MC, DateOn, Phone, ZXR, Descri";
// A macro and not a constant, because the compiler joins only adjacent literals: kSeekerOne
// becomes this list with ", Image1" at its end. A column added here reaches both lists. The used
// car and order lists below work the same way.
#define ZARV_SEEKER "ID, CName, Age, Sex, Phone, SFZ, JL, JSZ, XL, VN, SN, Color, GMSJ, FDJH, CSH, Address, Descri"
const char* const kSeeker = ZARV_SEEKER;
const char* const kSeekerOne = ZARV_SEEKER ", Image1";
#define ZARV_USED_CAR "ID, CName, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, SJ, Descri"
const char* const kUsedCar = ZARV_USED_CAR;
const char* const kUsedCarOne = ZARV_USED_CAR ", Image1";
#define ZARV_ORDER "ID, YWBH, CName, Phone, YYSJ, YSJE, SN, SLSJ, JSCF, QYF, SumFee, XLZJ, Employee, Descri, PCSJ"
const char* const kOrder = ZARV_ORDER;
const char* const kOrderOne = ZARV_ORDER ", JG";

// One condition per text given; `fields` pairs each search column with its parameter and size.
struct TextField {
    const char* column;
    const char* param;
    int size;
    // A reference, so an entry must not outlive the caller's string. The braced lists passed to
    // addContains last until that call has ended, which is long enough.
    const QString& value;
};
void addContains(ConditionList& conditions, std::initializer_list<TextField> fields) {
    // Two passes on purpose: each value goes through requireFits before the first condition is
    // added, so a refused value leaves the list as it was. The parameter name and size serve this
    // check alone; the condition itself needs only the column and the text.
    for (const TextField& f : fields) requireFits(f.param, f.size, f.value);
    for (const TextField& f : fields) addWhenTyped(conditions, f.column, Compare::Contains, f.value);
}

// A consultation's time as the column keeps it: ISO date and time, or empty.
QString consultationTime(const QVariant& value) {
    // Trimmed only to recognise a blank entry and to quote the text in the error; readDateText
    // gets the value as it came. Blank input is stored as an empty string, while text that is no
    // date throws TypeMismatch.
    const QString typed = value.toString().trimmed();
    if (typed.isEmpty()) return QStringLiteral("");
    const std::optional<DateText> d = readDateText(value);
    if (!d)
        throw db::DbError(db::errc::TypeMismatch, QStringLiteral("咨询时间“%1”不是有效的日期或时间。").arg(typed));
    return d->isoDateTime();
}

// The consultation's columns hold no NULL: a value not given is stored empty.
QString orEmpty(const QVariant& v) { return v.isNull() ? QStringLiteral("") : v.toString(); }

}  // namespace

#define ZARV_CLASS DeskAccess
#include "data/desk/Desk.def"

Collection<JiuYuan> DeskAccess::ShowJiuYuanByWN(bool bByDate, const QVariant& sDateFrom, const QVariant& sDateTo,
                                                const QString& sCustomer, const QString& sPhone,
                                                const QString& sSerialNumber) {
    static const Columns<JiuYuan> cols{kRescue};
    // Each entry gives the name a condition refers to, the real column and the comparisons allowed
    // on it. The test JYID > 0 gives the select a where clause for the conditions to extend.
    static const SearchDef def{
        "SELECT JYID, Customer, Phone, VehicleName, SerialNumber, JYNR, CLJG, Employee, SLSJ, HireID, Descri, address, "
        "Rshop FROM jy WHERE JYID > 0",
        {{"SLSJ", "SLSJ", {Compare::NotBefore, Compare::NotAfter}, true},
         {"Customer", "Customer", {Compare::Contains}},
         {"Phone", "Phone", {Compare::Contains}},
         {"SerialNumber", "SerialNumber", {Compare::Contains}}},
        "ORDER BY JYID"};
    if (!DBConnected()) return {};
    ConditionList conditions;
    // The tick box decides whether the two dates count, so bByDate goes along with them. The name
    // "SLSJ" has to be one of the definition's entries, as do the names in the list below.
    addDaysWhenTicked(conditions, bByDate, "SLSJ", sDateFrom, sDateTo);
    addContains(conditions, {{"Customer", "@Customer", 50, sCustomer},
                             {"Phone", "@Phone", 50, sPhone},
                             {"SerialNumber", "@SerialNumber", 50, sSerialNumber}});
    // The statement and its values come out together and have to be passed on together, since the
    // values belong to the conditions that were really added.
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

Collection<TS> DeskAccess::TSSearchByWN(bool bByDate, const QVariant& sDateFrom, const QVariant& sDateTo,
                                        const QString& sCustomer, const QString& sPhone, const QString& stsnr) {
    static const Columns<TS> cols{kComplaint};
    static const SearchDef def{
        "SELECT TSID, Customer, address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, Descri FROM ts WHERE TSID > 0",
        {{"SLSJ", "SLSJ", {Compare::NotBefore, Compare::NotAfter}, true},
         {"Customer", "Customer", {Compare::Contains}},
         {"Phone", "Phone", {Compare::Contains}},
         {"TSNR", "TSNR", {Compare::Contains}}},
        "ORDER BY TSID"};
    if (!DBConnected()) return {};
    ConditionList conditions;
    addDaysWhenTicked(conditions, bByDate, "SLSJ", sDateFrom, sDateTo);
    // The complaint text may be longer than the other two fields, 100 against 50. The name "TSNR"
    // selects the entry in the definition; "@tsnr" only names the parameter for the length check.
    addContains(conditions,
                {{"Customer", "@Customer", 50, sCustomer}, {"Phone", "@Phone", 50, sPhone}, {"TSNR", "@tsnr", 100, stsnr}});
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

QVariant DeskAccess::ModifyZX(const QString& sZXID, const QString& sLX, const QString& sMC, const QVariant& sDateOn,
                              const QVariant& sZXR, const QString& sPhone, const QString& sDescri) {
    // The parameters stand in the order of the question marks, so @zxid comes last, where the
    // where clause uses it. The values list below has to keep the same order.
    static const MethodDef modify =
        tableMethod(ZARV_SQL("update zx set lx = ?, mc = ?, dateon = ?, zxr = ?, phone = ?, descri = ? where zxid = ?"),
                    {{"@lx", adWChar, 120},
                     {"@mc", adWChar, 120},
                     {"@Dateon", adWChar, 25},
                     {"@zxr", adWChar, 15},
                     {"@phone", adWChar, 25},
                     {"@descri", adWChar, 120},
                     {"@zxid", adWChar, 20}});
    if (!DBConnected()) return {};
    // Built before the unit is opened, so an unreadable time throws before any change is made.
    const QVariantList values = {orEmpty(sLX),    orEmpty(sMC),    consultationTime(sDateOn), orEmpty(sZXR),
                                 orEmpty(sPhone), orEmpty(sDescri), sZXID};
    // A consultation deleted meanwhile is refused, as every other change of the desk is
    // (after the values' own checks, which come first).
    db::Unit unit(*connection());
    // The update alone does not tell whether a row was there: with an unknown id it simply changes
    // nothing. The lookup that follows, inside the same unit, settles it.
    execute(modify, values);
    bool number = false;
    const int id = sZXID.trimmed().toInt(&number);
    // An id such as "12x" leaves number false, and the test then stops before running the select.
    // Both an unusable id and a missing row are reported as a record that no longer exists.
    if (!number || !db::runStatement(*connection(), QStringLiteral("SELECT 1 FROM zx WHERE zxid = ?"), {id}).next())
        throw db::DbError(db::errc::ProcedureRefused, QStringLiteral("该咨询记录已不存在。"));
    // Reached only when the row was found; a refusal leaves by exception before the commit.
    unit.commit();
    return {};
}

void DeskAccess::AddZX(const QString& sLX, const QString& sMC, const QVariant& sDateOn, const QVariant& sZXR,
                       const QString& sPhone, const QString& sDescri) {
    if (!DBConnected()) return;
    // The values have to follow the parameter order of methods::AddZX. There is no id among them
    // and no lookup afterwards, as nothing existing is changed.
    execute(methods::AddZX, {orEmpty(sLX), orEmpty(sMC), consultationTime(sDateOn), orEmpty(sZXR), orEmpty(sPhone),
                             orEmpty(sDescri)});
}

Collection<ZX> DeskAccess::ShowZXWN(bool bByDate, const QVariant& sDateFrom, const QVariant& sDateTo,
                                    const QString& sLX, const QString& sMC, const QString& sZXR,
                                    const QString& sPhone) {
    static const Columns<ZX> cols{kConsultation};
    // Here the two names of an entry differ, as in "LX" and lx: conditions use the first, the SQL
    // the second. The select renames some columns to match the names in kConsultation.
    static const SearchDef def{
        "SELECT zxid AS ZXID, lx, mc, dateon AS DateOn, phone AS Phone, zxr AS ZXR, descri AS Descri FROM zx "
        "WHERE zxid > 0",
        {{"DateOn", "dateon", {Compare::NotBefore, Compare::NotAfter}, true},
         {"LX", "lx", {Compare::Contains}},
         {"MC", "mc", {Compare::Contains}},
         {"ZXR", "zxr", {Compare::Contains}},
         {"Phone", "phone", {Compare::Contains}}},
        "ORDER BY zxid"};
    if (!DBConnected()) return {};
    ConditionList conditions;
    addDaysWhenTicked(conditions, bByDate, "DateOn", sDateFrom, sDateTo);
    // The sizes are the ones ModifyZX declares for the same columns, so a text that fits when
    // saved also fits when searched for.
    addContains(conditions, {{"LX", "@lx", 120, sLX},
                             {"MC", "@mc", 120, sMC},
                             {"ZXR", "@zxr", 15, sZXR},
                             {"Phone", "@phone", 25, sPhone}});
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

}  // namespace zarv

#undef ZARV_SEEKER
#undef ZARV_USED_CAR
#undef ZARV_ORDER
