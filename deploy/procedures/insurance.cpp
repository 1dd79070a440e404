// Procedures of insurance: the insurers, the insurance kinds, the policies
// bought for the fleet's vehicles and the accidents of both kinds, with their
// lists and finders.
//
// Finders by one name or plate match the whole value; the insurer and customer
// searches by name match anywhere. Lists come in entry order.
#include <QSqlRecord>

#include "ProcedureValues.h"
#include "data/insurance/AccidentTotals.h"

namespace zarv::db {

namespace {

// Stops before any WHERE or ORDER BY, so that the plain list and both insurer finders can add
// their own clause to the same columns.
const QString kSafetyRow =
    QStringLiteral("SELECT SafetyID, SafetyName, Address, PostID, Phone, Fax, Email, Contract, Descri FROM safety");

// Every policy column with its vehicle's plate and model; the methods read what they need.
const QString kPolicyRow = QStringLiteral(
    "SELECT b.BuySafetyID, b.SafetyName, b.SafetyTypeName, b.DateOn, b.DateOff, b.EmployeeName, b.Price, "
    "vi.SerialNumber, v.VehicleName, b.Description, b.BaoDanID, b.BH, b.VehicleItemID FROM BuySafety b "
    "LEFT JOIN vehicleitem vi ON vi.VehicleItemID = b.VehicleItemID LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID");
// Starts with a space because it is joined straight onto a finished condition or onto the bare
// policy select. BuySafetyID stands for entry order, so policy lists do not follow the dates of
// cover.
const QString kByEntry = QStringLiteral(" ORDER BY b.BuySafetyID");

// Shared by the update and the delete of an insurer, which hand it to updateOrRefuse as the
// message for an ID that matches no row.
const QString kSafetyGone = QStringLiteral("该保险公司已不存在。");
const QString kPolicyGone = QStringLiteral("该保险记录已不存在。");

// The day a date finder compares with, as an ISO date.
void asDay(ProcedureCall& call, const char* param) {
    // The result is dereferenced without a test, so the day has to be asked for as required, which
    // is what the final true does. Writing the ISO form back under the same parameter name lets
    // the finder's SQL compare with the placeholder directly, whatever form the caller's date had.
    const DateText day = *readWhen(call, param, QStringLiteral("日期"), true);
    call.setArg(QLatin1String(param), day.isoDate());
}

// The condition goes into the SQL as it stands, so it must be fixed text whose values come in
// through placeholders. Any argument the condition names has to be put into its final form before
// this call, as the date finders do with asDay.
std::unique_ptr<RowSet> policiesWhere(ProcedureCall& call, const QString& where) {
    return call.rows(kPolicyRow + QStringLiteral(" WHERE ") + where + kByEntry);
}

// The policy's dates as ISO dates, the end of cover never empty nor before the start.
void policyDates(ProcedureCall& call) {
    // Both dates are dereferenced at once, so both have to stay required. They are compared as
    // dates and not as the caller's text, which could sort differently from the calendar.
    const DateText on = *asWhen(call, "DateOn", QStringLiteral("投保日期"), true, WhenForm::Date);
    const DateText off = *asWhen(call, "DateOff", QStringLiteral("终止日期"), true, WhenForm::Date);
    // A cover of a single day is allowed: from 2024-03-01 to 2024-03-01 passes, while from
    // 2024-03-01 to 2024-02-29 is refused with both dates in the message.
    if (off.date < on.date)
        call.refuse(QStringLiteral("终止日期（%1）不能早于投保日期（%2），保险记录未保存。").arg(off.isoDate(), on.isoDate()));
}

// Shared by the writes of policies and of accidents; the message comes from the caller because it
// has to say which kind of record was not saved. The ID is checked as a number first, since the
// lookup then binds it as :VehicleItemID.
void requireVehicle(ProcedureCall& call, const QString& message) {
    asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
    refuseIfMissing(call, QStringLiteral("SELECT 1 FROM vehicleitem WHERE VehicleItemID = :VehicleItemID"), message);
}

// --- Accidents ---

// Every accident column with the vehicle's plate; the methods read what they need.
const QString kAccidentColumns = QStringLiteral(
    "SELECT a.AccidentID, vi.SerialNumber, a.CustomerName, a.EmployeeName, a.VehicleItemID, a.EmployeeID, a.SafetyID, "
    "a.HappenDate, a.PLossLevel, a.PLossMoney, a.VLossLevel, a.VLossMoney, a.SafetyName, a.Site, a.Damage, a.Reason, "
    "a.Descri, a.PoliceSlant, a.CountSlant, a.BH, a.BTF, a.CCF, a.CE, a.DSZFY, a.DSZQK, a.PFJE, a.QTF, a.QTFY, a.QTQK, "
    "a.QXF, a.SYF, a.TCF, a.ZF, a.status FROM accident a ");
// Ends in WHERE, so a condition must always follow, usually one from ofKind. The LEFT JOIN keeps
// an accident whose vehicle row is gone, with an empty plate. These constants are built from
// kAccidentColumns when the program starts, so they have to stay below it in the file.
const QString kAccidentRow =
    kAccidentColumns + QStringLiteral("LEFT JOIN vehicleitem vi ON vi.VehicleItemID = a.VehicleItemID WHERE ");
// Only the accidents whose vehicle row exists, for the conditions on the vehicle.
const QString kAccidentOfVehicle =
    kAccidentColumns + QStringLiteral("JOIN vehicleitem vi ON vi.VehicleItemID = a.VehicleItemID WHERE ");
const QString kAccidentByEntry = QStringLiteral(" ORDER BY a.AccidentID");

// The two kinds: who is responsible, and how the procedures of the kind are named.
struct AccidentKind {
    // Used both as a column name and, behind a colon, as a placeholder, so the two must be spelled
    // alike. The fields point at string literals, which is why a copied AccidentKind remains valid
    // for as long as the program runs.
    const char* person;  // the column and parameter of the responsible person
    // Carries the alias "a." for the selects. The update and the delete name the table without an
    // alias and strip that prefix before they use the condition.
    const char* is;      // the condition that selects the kind
    const char* letter;  // "E" or "C" in the write procedures' names
    // Holds Chinese text in UTF-8, so it must be read with fromUtf8; the other fields are plain
    // ASCII and go through QLatin1String.
    const char* caption;
};
// The kind is not a stored column: it follows from which name is filled in. A NULL name does not
// satisfy <> '' in SQL, so it counts as empty, and a row with both names filled would appear under
// both kinds.
const AccidentKind kEmployee{"EmployeeName", "a.EmployeeName <> ''", "E", "责任职员"};
const AccidentKind kCustomer{"CustomerName", "a.CustomerName <> ''", "C", "责任客户"};

// Compares the letter and not the address, because the procedure bodies hold their own copies of
// the kind and a copy never has the address of kEmployee.
bool isEmployee(const AccidentKind& k) { return QLatin1String(k.letter) == QLatin1String("E"); }

// With more given, the parts are joined by AND: kEmployee and "vi.RShopName = :R" give
// "a.EmployeeName <> '' AND vi.RShopName = :R". Nothing is bracketed, so a condition containing OR
// would have to bring its own brackets or it would let in accidents of the other kind.
QString ofKind(const AccidentKind& k, const QString& more = QString()) {
    return QLatin1String(k.is) + (more.isEmpty() ? QString() : QStringLiteral(" AND ") + more);
}

// A total handed over must be the one its parts give; it is stored as computed.
void agree(ProcedureCall& call, const char* param, const QString& caption, const Decimal& want) {
    // A blank total is not an error, it is simply filled in. If the parts give 150.00, then a
    // blank or 150.00 is stored as 150.00, while 140.00 is refused with both figures in the
    // message, so a caller that adds up differently is noticed instead of being overruled in
    // silence.
    const QVariant given = call.arg(QLatin1String(param));
    if (!isBlank(given)) {
        // Either sign is read here, because the comparison with the computed total decides whether
        // the figure stands.
        const Decimal got = *readNumber(given, caption, 2, Sign::Any);
        if (got != want)
            call.refuse(QStringLiteral("%1应为 %2，而不是 %3，事故记录未保存。").arg(caption, want.toString(), got.toString()));
    }
    call.setArg(QLatin1String(param), QVariant::fromValue(want));
}

// The values of an add or update: the vehicle, the person, the day, the amounts not negative,
// and the totals computed from them (VZong the cost total, Damage the payment).
void accidentValues(ProcedureCall& call, const AccidentKind& k) {
    // Add and update both run these checks before they build their SQL, so a refused value means
    // that nothing has been written. The order of the checks decides which message a caller with
    // several wrong values gets to see.
    requireVehicle(call, QStringLiteral("所选车辆不存在，事故记录未保存。"));
    requireText(call, k.person, QStringLiteral("%1不能为空，事故记录未保存。").arg(QString::fromUtf8(k.caption)));
    asWhen(call, "HappenDate", QStringLiteral("发生时间"), true);
    // The totals are worked out from the amounts that asMoney returns for the parts, so the checks
    // of the single amounts come before any comparison of totals. The lambda passes each part's
    // own name and caption, which lets a refusal name the amount that is wrong.
    const AccidentTotals t = accidentTotals(accidentParts([&call](const AccidentPart& p) {
        return asMoney(call, p.name, QString::fromUtf8(p.caption));
    }));
    agree(call, "VLossMoney", QStringLiteral("费用总额"), t.costs);
    agree(call, "CE", QStringLiteral("结算差额"), t.balance);
    agree(call, "ZF", QStringLiteral("总金额"), t.rescue);
    // An update does not list VZong among its parameters, yet its SET clause names :VZong. This
    // call puts the computed value there, so the update depends on it even though its caller hands
    // over no such total.
    agree(call, "VZong", QStringLiteral("费用总额（VZong）"), t.vZong);
    // Damage and PFJE hold the same payment under two names. PFJE leads: Damage may be left blank
    // and then takes its value, but a Damage of 500.00 beside a PFJE of 300.00 is refused. When
    // PFJE gives no number, Damage is compared with a default Decimal.
    const QVariant paid = call.arg(QStringLiteral("PFJE"));
    const QVariant damage = call.arg(QStringLiteral("Damage"));
    if (!isBlank(damage) && readNumber(damage, QStringLiteral("赔付金额（Damage）"), 2, Sign::Any) !=
                                Decimal::fromVariant(paid).value_or(Decimal()))
        call.refuse(QStringLiteral("赔付金额（Damage）应与赔付金额相同，事故记录未保存。"));
    // Written back in every case, so that the two columns cannot drift apart through an add or an
    // update.
    call.setArg(QStringLiteral("Damage"), paid);
}

// The columns every add and update writes besides the person, the vehicle and the number.
const char* const kAccidentValues[] = {"HappenDate", "VLossLevel", "PLossLevel", "VLossMoney", "PLossMoney", "Site",
                                       "Reason",     "PoliceSlant", "CountSlant", "SafetyName", "Damage",    "VZong",
                                       "Descri",     "PFJE",        "CE",         "DSZQK",      "DSZFY",     "QTQK",
                                       "QTFY",       "CCF",         "TCF",        "QXF",        "BTF",       "SYF",
                                       "QTF",        "ZF"};

// The insurer's and the employee's IDs, as the names stand for them when the accident is added.
const QString kSafetyIdOfName =
    QStringLiteral("(SELECT MIN(SafetyID) FROM safety WHERE SafetyName = :SafetyName)");
// MIN makes the subquery give exactly one value. If two employees with the IDs 3 and 7 share the
// name, 3 is taken; if nobody has it, the result is NULL and the accident is stored with the name
// alone. The insurer lookup above works the same way.
const QString kEmployeeIdOfName =
    QStringLiteral("(SELECT MIN(EmployeeID) FROM Employee WHERE EmployeeName = :EmployeeName)");

// At a change, the ID stays while the name given is the one the accident holds (a renamed
// insurer or employee no longer has it); another name takes the ID it stands for.
QString keptIdOfName(const char* id, const char* name, const QString& ofName) {
    // For SafetyID this gives "SafetyID = CASE WHEN TRIM(SafetyName) = TRIM(:SafetyName) AND
    // SafetyID IS NOT NULL THEN SafetyID ELSE (lookup) END". Spaces around the name do not count
    // as a change, and a row without an ID gets the lookup even when its name stays the same.
    return QStringLiteral("%1 = CASE WHEN TRIM(%2) = TRIM(:%2) AND %1 IS NOT NULL THEN %1 ELSE %3 END")
        .arg(QLatin1String(id), QLatin1String(name), ofName);
}

// The parameter lists of add and update differ in three names: AccidentID is only for the update,
// VZong and bh only for the add. The write statements take their columns from the same
// kAccidentValues, so a column added there reaches the parameters and both statements together.
QStringList accidentParams(const AccidentKind& k, bool add) {
    QStringList p;
    if (!add) p << QStringLiteral("AccidentID");
    p << QStringLiteral("VehicleItemID") << QLatin1String(k.person);
    for (const char* v : kAccidentValues)
        if (add || QLatin1String(v) != QLatin1String("VZong")) p << QLatin1String(v);
    if (add) p << QStringLiteral("bh");
    return p;
}

// The kind is captured by value, so the body that runs later does not depend on the reference
// passed in here. The letter makes the names AccidentEAdd and AccidentCAdd.
Procedure accidentAdd(const AccidentKind& k) {
    return {.name = QStringLiteral("Accident%1Add").arg(QLatin1String(k.letter)),
            .params = accidentParams(k, true),
            .body = [k](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                accidentValues(call, k);
                requireText(call, "bh", QStringLiteral("事故记录编号不能为空，事故记录未保存。"));
                // Built once, since the same message serves the check before the insert and the
                // write itself.
                const QString taken = QStringLiteral("事故记录编号“%1”已被使用，事故记录未保存。").arg(text(call, "bh"));
                // The lookup has no condition on the kind, so employee and customer accidents draw
                // on one set of numbers: a number used by one kind is refused for the other.
                refuseIfFound(call, QStringLiteral("SELECT 1 FROM accident WHERE BH = :bh"), taken);
                QStringList columns{QStringLiteral("VehicleItemID"), QLatin1String(k.person)}, values;
                for (const char* v : kAccidentValues) columns << QLatin1String(v);
                // The placeholders are derived while the list holds only columns whose parameter
                // has the same name. BH and SafetyID join afterwards because their values are
                // spelled differently, the one as :bh and the other as a subquery. From there on,
                // both lists must grow in step, or values would land in the wrong columns.
                for (const QString& c : columns) values << u':' + c;
                columns << QStringLiteral("BH") << QStringLiteral("SafetyID");
                values << QStringLiteral(":bh") << kSafetyIdOfName;
                // Only an accident of an employee has an EmployeeID to look up. For a customer's
                // accident the column is left out of the insert, and :EmployeeName, which is not
                // among its parameters, is never named.
                if (isEmployee(k)) {
                    columns << QStringLiteral("EmployeeID");
                    values << kEmployeeIdOfName;
                }
                // The lookup above cannot rule out that another connection inserts the same number
                // in between, so the write is given the message as well.
                writeUnique(call,
                            QStringLiteral("INSERT INTO accident (%1) VALUES (%2)")
                                .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                            taken);
                return nullptr;
            }};
}

const QString kAccidentGone = QStringLiteral("该事故记录已不存在。");

// The number stays; VZong follows the parts.
Procedure accidentUpdate(const AccidentKind& k) {
    return {.name = QStringLiteral("Accident%1Update").arg(QLatin1String(k.letter)),
            .params = accidentParams(k, false),
            .body = [k](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                asRecordId(call, "AccidentID", QStringLiteral("事故记录编号"));
                accidentValues(call, k);
                // The insurer's name is written through kAccidentValues, while its ID goes through
                // keptIdOfName. An accident whose insurer was renamed later therefore keeps its
                // link when it is saved again with the old name.
                QStringList set{QStringLiteral("VehicleItemID = :VehicleItemID"),
                                QStringLiteral("%1 = :%1").arg(QLatin1String(k.person)),
                                keptIdOfName("SafetyID", "SafetyName", kSafetyIdOfName)};
                // Every name in the list becomes "column = :column", VZong included, whose value
                // accidentValues has set just before.
                for (const char* v : kAccidentValues) set << QStringLiteral("%1 = :%1").arg(QLatin1String(v));
                if (isEmployee(k)) set << keptIdOfName("EmployeeID", "EmployeeName", kEmployeeIdOfName);
                // The condition of the kind stands beside the ID, so AccidentEUpdate on an
                // accident that has only a customer name matches no row and is answered with
                // kAccidentGone, just like an unknown ID. Since the person's name is required, an
                // accident cannot drop out of its kind through an update.
                updateOrRefuse(call,
                               QStringLiteral("UPDATE accident SET %1 WHERE AccidentID = :AccidentID AND %2")
                                   .arg(set.join(QStringLiteral(", ")),
                                        QString::fromLatin1(k.is).remove(QStringLiteral("a."))),
                               kAccidentGone);
                return nullptr;
            }};
}

Procedure accidentDelete(const AccidentKind& k) {
    return {.name = QStringLiteral("Accident%1Delete").arg(QLatin1String(k.letter)),
            .params = names({"AccidentID"}),
            .body = [k](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                asRecordId(call, "AccidentID", QStringLiteral("事故记录编号"));
                // The kind is tested here too, so a delete for customers' accidents cannot remove
                // one that names only an employee.
                updateOrRefuse(call,
                               QStringLiteral("DELETE FROM accident WHERE AccidentID = :AccidentID AND %1")
                                   .arg(QString::fromLatin1(k.is).remove(QStringLiteral("a."))),
                               kAccidentGone);
                return nullptr;
            }};
}

}  // namespace

// Procedures are entered in two forms. Those with a fixed statement give just the SQL, whose
// placeholders carry the names of the parameters; those with a body check or rewrite their
// arguments first and then return rows, or nullptr for a write.
ZARV_PROCEDURES(insurance) {
    // --- Insurers ---

    catalog.add({QStringLiteral("SafetySerach"), {}, {{kSafetyRow + QStringLiteral(" ORDER BY SafetyID")}}});
    catalog.add({.name = QStringLiteral("SafetySerachByName"),
                 .params = names({"SafetyName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     return call.rows(kSafetyRow + QStringLiteral(" WHERE ") +
                                      containsSql(QStringLiteral("SafetyName"), QStringLiteral(":SafetyName")) +
                                      QStringLiteral(" ORDER BY SafetyID"));
                 }});
    // Needs no ORDER BY, as the ID picks out a single insurer.
    catalog.add({QStringLiteral("SafetySerach1"), names({"SafetyID"}),
                 {{kSafetyRow + QStringLiteral(" WHERE SafetyID = :SafetyID")}}});
    catalog.add({.name = QStringLiteral("SafetyAdd"),
                 .params = names({"SafetyName", "Address", "PostID", "Phone", "Email", "Fax", "Contract", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // The name is the only required value. Whether it is already in use is not
                     // checked here, so the lookup of an insurer's ID by name has to cope with
                     // several rows, which it does with MIN.
                     requireText(call, "SafetyName", QStringLiteral("保险公司名称不能为空。"));
                     call.exec(QStringLiteral(
                         "INSERT INTO safety (SafetyName, Address, PostID, Phone, Email, Fax, Contract, Descri) "
                         "VALUES (:SafetyName, :Address, :PostID, :Phone, :Email, :Fax, :Contract, :Descri)"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("SafetyUpdate"),
                 .params = names({"SafetyID", "SafetyName", "Address", "PostID", "Phone", "Fax", "Email", "Contract",
                                  "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "SafetyID", QStringLiteral("保险公司编号"));
                     requireText(call, "SafetyName", QStringLiteral("保险公司名称不能为空。"));
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE safety SET SafetyName = :SafetyName, Address = :Address, "
                                                   "PostID = :PostID, Phone = :Phone, Fax = :Fax, Email = :Email, "
                                                   "Contract = :Contract, Descri = :Descri WHERE SafetyID = :SafetyID"),
                                    kSafetyGone);
                     return nullptr;
                 }});
    // Policies keep the insurer's name, so they stay as they are.
    catalog.add({.name = QStringLiteral("SafetyDelete"),
                 .params = names({"SafetyID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "SafetyID", QStringLiteral("保险公司编号"));
                     updateOrRefuse(call, QStringLiteral("DELETE FROM safety WHERE SafetyID = :SafetyID"), kSafetyGone);
                     return nullptr;
                 }});

    // --- Insurance kinds: a name names one kind ---

    catalog.add({QStringLiteral("SafetyTypeSerach"), {},
                 {{QStringLiteral("SELECT SafetyTypeID, SafetyTypeName FROM safetytype ORDER BY SafetyTypeID")}}});
    catalog.add({.name = QStringLiteral("SafetyTypeAdd"),
                 .params = names({"SafetyTypeName"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireText(call, "SafetyTypeName", QStringLiteral("险种名称不能为空。"));
                     // Comes before the insert so that a repeated kind is refused with its name in
                     // the message.
                     refuseIfFound(call,
                                   QStringLiteral("SELECT 1 FROM safetytype WHERE SafetyTypeName = :SafetyTypeName"),
                                   QStringLiteral("险种“%1”已存在。").arg(text(call, "SafetyTypeName")));
                     call.exec(QStringLiteral("INSERT INTO safetytype (SafetyTypeName) VALUES (:SafetyTypeName)"));
                     return nullptr;
                 }});

    // --- Policies ---

    catalog.add({.name = QStringLiteral("BuySafetyAdd"),
                 .params = names({"VehicleItemID", "SafetyName", "SafetyTypeName", "DateOn", "DateOff", "EmployeeName",
                                  "Price", "Description", "BaoDanID", "bh"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // All checks come before the insert, and policyDates also leaves the dates in
                     // the form in which the statement stores them.
                     requireVehicle(call, QStringLiteral("所选车辆不存在，保险记录未保存。"));
                     policyDates(call);
                     asMoney(call, "Price", QStringLiteral("金额"));
                     requireText(call, "bh", QStringLiteral("保险记录编号不能为空，保险记录未保存。"));
                     const QString taken =
                         QStringLiteral("保险记录编号“%1”已被使用，保险记录未保存。").arg(text(call, "bh"));
                     // Answers the ordinary case of a number already in use before any write is
                     // tried.
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM BuySafety WHERE BH = :bh"), taken);
                     try {
                         call.exec(QStringLiteral(
                             "INSERT INTO BuySafety (VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, "
                             "EmployeeName, Price, Description, BaoDanID, BH) VALUES (:VehicleItemID, :SafetyName, "
                             ":SafetyTypeName, :DateOn, :DateOff, :EmployeeName, :Price, :Description, :BaoDanID, :bh)"));
                     } catch (const DbError& e) {
                         // Two connections can both pass the lookup and then insert the same
                         // number. The duplicate-key error of the later one is turned into the
                         // same message as above; every other database error goes on to the caller
                         // unchanged.
                         if (e.number() == errc::Duplicate) call.refuse(taken);
                         throw;
                     }
                     return nullptr;
                 }});
    // Lists policies whose vehicle row is gone as well, with plate and model empty, because
    // kPolicyRow joins with LEFT JOIN. The shop list below tests a column of the vehicle and so
    // leaves such policies out.
    catalog.add({QStringLiteral("BuySafetyShow"), {}, {{kPolicyRow + kByEntry}}});
    // The policies of the vehicles whose shop is the one given.
    catalog.add({QStringLiteral("BuySafetyShowR"), names({"R"}),
                 {{kPolicyRow + QStringLiteral(" WHERE vi.RShopName = :R") + kByEntry}}});
    // Two names for one and the same statement, so a change here affects the callers of both.
    for (const char* name : {"BuySafetyShowByID", "BuySafeSerachByID"})
        catalog.add({QLatin1String(name), names({"BuySafetyID"}),
                     {{kPolicyRow + QStringLiteral(" WHERE b.BuySafetyID = :BuySafetyID")}}});
    catalog.add({QStringLiteral("BuySafeSerachByVehicleItem"), names({"VehicleItemID"}),
                 {{kPolicyRow + QStringLiteral(" WHERE b.VehicleItemID = :VehicleItemID") + kByEntry}}});
    const struct {
        const char* name;
        // Column and parameter go into the SQL text itself, so they must remain literals in this
        // table; only the value searched for is bound. The column carries its alias, the parameter
        // does not.
        const char* column;
        const char* param;
    } finders[] = {{"BuySafetyShowByEm", "b.EmployeeName", "EmployeeName"},
                   {"BuySafetyShowBySerialNumber", "vi.SerialNumber", "SerialNumber"},
                   {"BuySafetyShowBySafetyName", "b.SafetyName", "SafetyName"},
                   {"BuySafetyShowBySafetyTypeName", "b.SafetyTypeName", "SafetyTypeName"}};
    // The row for the plate, for example, becomes "WHERE vi.SerialNumber = :SerialNumber",
    // followed by the entry order. A new finder by one whole value needs only another row in the
    // table.
    for (const auto& f : finders)
        catalog.add({QLatin1String(f.name), names({f.param}),
                     {{kPolicyRow + QStringLiteral(" WHERE %1 = :%2").arg(QLatin1String(f.column), QLatin1String(f.param)) +
                       kByEntry}}});
    // In force on the day: the end of cover is its last day covered.
    catalog.add({.name = QStringLiteral("BuySafetyShowByDateIn"),
                 .params = names({"DateOn"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Has to run before policiesWhere, which binds the argument as it then
                     // stands. Both bounds are inclusive: a cover from 2024-01-01 to 2024-12-31 is
                     // found for either of those days but not for 2025-01-01.
                     asDay(call, "DateOn");
                     return policiesWhere(call, QStringLiteral("b.DateOn <= :DateOn AND b.DateOff >= :DateOn"));
                 }});
    catalog.add({.name = QStringLiteral("BuySafetyShowByDate"),
                 .params = names({"DateOn"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asDay(call, "DateOn");
                     // The policies whose cover ended before the day. One that ends on 2024-12-31
                     // is still left out for that day and appears from 2025-01-01 on, so a policy
                     // is never in this list and in the list of those in force for the same day.
                     return policiesWhere(call, QStringLiteral("b.DateOff < :DateOn"));
                 }});
    // The number stays with the policy; its ledger row is the caller's.
    catalog.add({.name = QStringLiteral("BuySafetyUpdate"),
                 .params = names({"BuySafetyID", "VehicleItemID", "SafetyName", "SafetyTypeName", "DateOn", "DateOff",
                                  "EmployeeName", "Price", "Description", "BaoDanID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Runs the same checks of vehicle, dates and price as the add, so an update
                     // cannot store a policy that the add would refuse for one of them.
                     asRecordId(call, "BuySafetyID", QStringLiteral("保险记录编号"));
                     requireVehicle(call, QStringLiteral("所选车辆不存在，保险记录未保存。"));
                     policyDates(call);
                     asMoney(call, "Price", QStringLiteral("金额"));
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE BuySafety SET VehicleItemID = :VehicleItemID, "
                                                   "SafetyName = :SafetyName, SafetyTypeName = :SafetyTypeName, "
                                                   "DateOn = :DateOn, DateOff = :DateOff, EmployeeName = :EmployeeName, "
                                                   "Price = :Price, Description = :Description, BaoDanID = :BaoDanID "
                                                   "WHERE BuySafetyID = :BuySafetyID"),
                                    kPolicyGone);
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("BuySafetyDelete"),
                 .params = names({"BuySafetyID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "BuySafetyID", QStringLiteral("保险记录编号"));
                     updateOrRefuse(call, QStringLiteral("DELETE FROM BuySafety WHERE BuySafetyID = :BuySafetyID"),
                                    kPolicyGone);
                     return nullptr;
                 }});

    // --- Accidents: the lists of each kind, all or of the vehicles of one shop ---

    const struct {
        const char* name;
        // A reference to one of the two constants above, not a copy; ofKind takes the condition
        // from it.
        const AccidentKind& kind;
    } lists[] = {{"AccidentSerach", kEmployee}, {"AccidentSerachC", kCustomer}};
    for (const auto& l : lists) {
        catalog.add({QLatin1String(l.name), {}, {{kAccidentRow + ofKind(l.kind) + kAccidentByEntry}}});
        // Appending R makes AccidentSerachR and AccidentSerachCR. The inner join fits here,
        // because a shop can only be matched through an existing vehicle row.
        catalog.add({QLatin1String(l.name) + u'R', names({"R"}),
                     {{kAccidentOfVehicle + ofKind(l.kind, QStringLiteral("vi.RShopName = :R")) + kAccidentByEntry}}});
    }
    // The customers' accidents as their print lists them.
    catalog.add({QStringLiteral("AccidentCSerachByAll"), {}, {{kAccidentRow + ofKind(kCustomer) + kAccidentByEntry}}});
    // The kind is tested along with the ID, so asking for a customer's accident under the employee
    // name gives no row, and the other way round.
    catalog.add({QStringLiteral("AccidentSerachByID"), names({"AccidentID"}),
                 {{kAccidentRow + ofKind(kEmployee, QStringLiteral("a.AccidentID = :AccidentID"))}}});
    catalog.add({QStringLiteral("AccidentSerachCByID"), names({"AccidentID"}),
                 {{kAccidentRow + ofKind(kCustomer, QStringLiteral("a.AccidentID = :AccidentID"))}}});
    // Finders: the whole value.
    const struct {
        const char* name;
        const AccidentKind& kind;
        // As with the policy finders, this is SQL text placed in the statement and must stay a
        // literal, while the value arrives through the parameter.
        const char* column;
        const char* param;
    } accidentFinders[] = {{"AccidentSerachBySafety", kEmployee, "a.SafetyName", "SafetyName"},
                           {"AccidentCSerachBySafety", kCustomer, "a.SafetyName", "SafetyName"},
                           {"AccidentSerachByCu", kCustomer, "a.CustomerName", "CustomerName"},
                           {"AccidentSerachByEm", kEmployee, "a.EmployeeName", "EmployeeName"},
                           {"AccidentSerachBySN", kEmployee, "vi.SerialNumber", "SerialNumber"},
                           {"AccidentCSerachBySN", kCustomer, "vi.SerialNumber", "SerialNumber"}};
    // The first row of the table, for example, gives "a.EmployeeName <> '' AND a.SafetyName =
    // :SafetyName", so each finder stays within its own kind even when insurer or plate occur in
    // both.
    for (const auto& f : accidentFinders)
        catalog.add({QLatin1String(f.name), names({f.param}),
                     {{kAccidentRow +
                       ofKind(f.kind, QStringLiteral("%1 = :%2").arg(QLatin1String(f.column), QLatin1String(f.param))) +
                       kAccidentByEntry}}});
    // The reminder: employee accidents not yet dealt with, newest first.
    catalog.add({QStringLiteral("AccidentTS"), {},
                 {{kAccidentRow + ofKind(kEmployee, QStringLiteral("COALESCE(TRIM(a.status), '') = ''")) +
                   QStringLiteral(" ORDER BY a.HappenDate DESC, a.AccidentID DESC")}}});

    // --- Accident writes ---

    for (const AccidentKind* k : {&kEmployee, &kCustomer}) {
        catalog.add(accidentAdd(*k));
        catalog.add(accidentUpdate(*k));
        catalog.add(accidentDelete(*k));
    }

    // --- The customers an accident names its person from: every customer, or by a part of the name ---

    const QString customerRow = QStringLiteral("SELECT CustomerID, CustomerName, Address, Phone, Email FROM customer");
    catalog.add({QStringLiteral("ACustomerSerach"), {}, {{customerRow + QStringLiteral(" ORDER BY CustomerID")}}});
    // Takes a CustomerName and not an ID, whatever the procedure's name suggests, and may return
    // several customers.
    catalog.add({QStringLiteral("ACustomerSerachByID"), names({"CustomerName"}),
                 {{customerRow + QStringLiteral(" WHERE ") +
                   containsSql(QStringLiteral("CustomerName"), QStringLiteral(":CustomerName")) +
                   QStringLiteral(" ORDER BY CustomerID")}}});
}

}  // namespace zarv::db
