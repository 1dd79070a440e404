// Procedures of the vehicle exchange database, in a catalog of their own.
//
// Parties, plates, models, makes, colours and status match whole. The time
// searches take Y and D as the first and last day of the request time, both
// whole. Requests come newest first, offered vehicles in the order offered.
//
// Every write names the acting company and its shop and is refused unless the
// shop is the company's: a request is filed by its sender ("请求"), answered
// ("接受" or "拒绝") only by the shop it is addressed to and withdrawn only by
// its sender, both while unanswered; offered vehicles ("待租", "租出") are
// changed only in the company's own shops; shops and people registered belong
// to the acting company.
#include "platform/db/Catalog.h"

#include <QDateTime>

#include "ProcedureValues.h"

namespace zarv::db {

namespace {

// Builds the catalog's SQL from a few shared text pieces and registers each procedure under its
// name. Searches join a fixed column list, a condition built from the declared parameter names and
// a fixed order, so their results share one row layout per table. Writes run as bodies that first
// check the acting shop against its company, then the values, then run a single changing
// statement. The rules on who may change a row and in which status sit in that statement's WHERE,
// and a count of zero changed rows becomes the refusal.
const QString kRequestRow = QStringLiteral(
    "SELECT DCSQID, CP, XH, SN, Color, FCF, JSF, SQSJ, YCSJ, YCTS, QTYQ, Status, Descri FROM DCSQ");
const QString kRequestOrder = QStringLiteral(" ORDER BY SQSJ DESC, DCSQID DESC");
// Carries no WHERE and no order, since VehicleSerach lists the whole table with it while
// vehicleSearch puts a condition in between.
const QString kDCVehicleRow =
    QStringLiteral("SELECT DCVehicleID, CP, XH, SN, Color, Status, RShop, DateOff FROM DCVehicle");

// "JSF = :JSF AND SN = :SN" for the parameters named.
QString matchAll(const QStringList& params) {
    // Each name serves as column and as placeholder, so a parameter must be spelled like its
    // column. The list needs at least one name: an empty one would leave the caller's WHERE
    // without a condition.
    QStringList parts;
    for (const QString& p : params) parts << QStringLiteral("%1 = :%1").arg(p);
    return parts.join(QStringLiteral(" AND "));
}

void requestSearch(Catalog& catalog, const char* name, std::initializer_list<const char*> params) {
    // One list gives both the declared parameters and the condition, so the two cannot drift
    // apart. The names become part of the SQL text and have to be constants from the code; the
    // values searched for are bound.
    const QStringList declared = names(params);
    catalog.add({QLatin1String(name), declared,
                 {{kRequestRow + QStringLiteral(" WHERE ") + matchAll(declared) + kRequestOrder}}});
}

// The requests of one party whose request time falls on the days from Y to D.
void timeSearch(Catalog& catalog, const char* name, const char* party) {
    // The body keeps only the pointer `party` and runs long after this call, so the name must be a
    // string literal or live as long as the catalog.
    catalog.add({.name = QLatin1String(name),
                 .params = names({party, "Y", "D"}),
                 .body = [party](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Both days are read as required, which is why they are dereferenced below
                     // without a test.
                     const std::optional<DateText> from = readWhen(call, "Y", QStringLiteral("起始日期"), true);
                     const std::optional<DateText> to = readWhen(call, "D", QStringLiteral("终止日期"), true);
                     // Only the date part is passed on, so a time of day in Y or D has no effect.
                     // The upper bound is exclusive: Y = 3 March and D = 5 March take requests
                     // from the start of 3 March up to, but not including, 6 March. A Y later than
                     // D finds nothing.
                     const QVariantHash bounds{{QStringLiteral("FromDay"), rangeStart(DateText{from->date})},
                                               {QStringLiteral("AfterDay"), rangeEnd(DateText{to->date})}};
                     // Both %1 take the party's column name, giving for JSF "WHERE JSF = :JSF AND
                     // ...". The party's value comes from the call's own arguments; `bounds` adds
                     // the two days.
                     return call.rows(kRequestRow +
                                          QStringLiteral(" WHERE %1 = :%1 AND SQSJ >= :FromDay AND SQSJ < :AfterDay")
                                              .arg(QLatin1String(party)) +
                                          kRequestOrder,
                                      bounds);
                 },
                 .bodyOnlyReads = true});
}

void vehicleSearch(Catalog& catalog, const char* name, const char* param, const char* column) {
    // Column and parameter are separate here because their spelling may differ: "cp" with "CP"
    // gives "CP = :cp". The placeholder has to follow the parameter.
    catalog.add({QLatin1String(name), names({param}),
                 {{kDCVehicleRow + QStringLiteral(" WHERE %1 = :%2 ORDER BY DCVehicleID").arg(QLatin1String(column),
                                                                                          QLatin1String(param))}}});
}


// --- Writes: each from an acting company and one of its shops ---------------------------

const QString kFiled = QStringLiteral("请求");
// Either answer ends the unanswered state for good: the statements that answer or withdraw a
// request match only rows still holding kFiled.
const QString kAccepted = QStringLiteral("接受");
const QString kRefused = QStringLiteral("拒绝");
// These texts are stored in the rows and compared whole, so changing one here would cut off the
// rows already saved with the old text.
const QString kFree = QStringLiteral("待租");
const QString kOut = QStringLiteral("租出");

// The two acting names come after the procedure's own parameters. requireActing binds both, so a
// write declared without this helper could not run it.
QStringList withActing(std::initializer_list<const char*> params) {
    return names(params) << QStringLiteral("ActingCompany") << QStringLiteral("ActingShop");
}

// Refuses unless the acting shop is one of the acting company's.
void requireActing(ProcedureCall& call) {
    // Shop and company are tested in one row. A shop that exists but belongs to another company is
    // therefore refused just like an unknown one.
    refuseIfMissing(call,
                    QStringLiteral("SELECT 1 FROM DCShop WHERE RShopName = :ActingShop AND CompanyName = :ActingCompany"),
                    QStringLiteral("网点“%1”不属于公司“%2”，操作未执行。")
                        .arg(text(call, "ActingShop"), text(call, "ActingCompany")));
}

// Refuses unless the shop named by `param` is one of the acting company's.
void requireOwnShop(ProcedureCall& call, const char* param) {
    // The parameter's name is put into the placeholder, so "rshop" gives "RShopName = :rshop". The
    // shop may differ from the acting shop as long as both belong to the acting company.
    refuseIfMissing(call,
                    QStringLiteral("SELECT 1 FROM DCShop WHERE RShopName = :%1 AND CompanyName = :ActingCompany")
                        .arg(QLatin1String(param)),
                    QStringLiteral("网点“%1”不属于公司“%2”，操作未执行。")
                        .arg(text(call, param), text(call, "ActingCompany")));
}

// The writes have no rows to give back and return an empty row set, not a null pointer.
std::unique_ptr<RowSet> none() { return std::make_unique<MemoryRowSet>(); }

void addWrites(Catalog& catalog) {
    // A request is filed by the acting shop only, to a shop on the exchange, as "请求".
    catalog.add({.name = QStringLiteral("DCSQAdd"),
                 .params = withActing({"CP", "xh", "sn", "color", "FCF", "JSF", "SQSJ", "YCSJ", "YCTS", "QTYQ",
                                       "Status", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Comes first because the next check leans on it: once the acting shop is
                     // known to be the company's, FCF only has to equal that shop.
                     requireActing(call);
                     if (text(call, "FCF") != text(call, "ActingShop"))
                         call.refuse(QStringLiteral("申请只能以本网点“%1”的名义发出。").arg(text(call, "ActingShop")));
                     // No company is asked for, so the request may go to a shop of any company as
                     // long as it is registered in DCShop.
                     refuseIfMissing(call, QStringLiteral("SELECT 1 FROM DCShop WHERE RShopName = :JSF"),
                                     QStringLiteral("接受方网点“%1”不在共享网上。").arg(text(call, "JSF")));
                     // A sender may leave the request time out. The current time has to be filled
                     // in before asWhen reads the value as a required one.
                     if (isBlank(call.arg(QStringLiteral("SQSJ"))))
                         call.setArg(QStringLiteral("SQSJ"), now());
                     asWhen(call, "SQSJ", QStringLiteral("申请时间"), true, WhenForm::DateTime);
                     // Status is taken from :Filed, not from the caller's Status parameter, so a
                     // request cannot be entered as already answered.
                     call.exec(QStringLiteral(
                                   "INSERT INTO DCSQ (CP, XH, SN, Color, FCF, JSF, SQSJ, YCSJ, YCTS, QTYQ, Status, Descri) "
                                   "VALUES (:CP, :xh, :sn, :color, :FCF, :JSF, :SQSJ, :YCSJ, :YCTS, :QTYQ, :Filed, :Descri)"),
                               {{QStringLiteral("Filed"), kFiled}});
                     return none();
                 }});
    // The answer, from the shop the request is addressed to, while it is unanswered.
    catalog.add({.name = QStringLiteral("DCSQMo"),
                 .params = withActing({"DCSQID", "YCSJ", "YCTS", "QTYQ", "Status", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireActing(call);
                     const int id = asRecordId(call, "DCSQID", QStringLiteral("申请编号"));
                     const QString status = text(call, "Status");
                     // Nothing returns after a refusal, here or in the other bodies; they count on
                     // refuse() to leave the procedure, otherwise the update below would still
                     // run.
                     if (status != kAccepted && status != kRefused)
                         call.refuse(QStringLiteral("答复只能是“接受”或“拒绝”。"));
                     // Puts back the very text that was compared, so the stored status is exactly
                     // one of the two constants.
                     call.setArg(QStringLiteral("Status"), status);
                     // The old status is bound as :Filed because :Status already carries the new
                     // one in the same statement.
                     const QVariantHash at{{QStringLiteral("Id"), id}, {QStringLiteral("Filed"), kFiled}};
                     // The conditions are tested in the update itself, not by a query beforehand,
                     // so of two answers to one request the second finds the status changed and
                     // matches no row. YCSJ, YCTS, QTYQ and Descri are overwritten with what the
                     // answer sends, including values it leaves blank.
                     if (call.execCount(QStringLiteral("UPDATE DCSQ SET YCSJ = :YCSJ, YCTS = :YCTS, QTYQ = :QTYQ, "
                                                       "Status = :Status, Descri = :Descri WHERE DCSQID = :Id "
                                                       "AND JSF = :ActingShop AND Status = :Filed"),
                                        at) < 1)
                         call.refuse(QStringLiteral("申请（编号 %1）不存在、不是发给本网点的或已答复，答复未保存。").arg(id));
                     return none();
                 }});
    // Withdrawn by its sender while it is unanswered.
    catalog.add({.name = QStringLiteral("DCSQDelete"),
                 .params = withActing({"DCSQID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireActing(call);
                     const int id = asRecordId(call, "DCSQID", QStringLiteral("申请编号"));
                     // Works like the answer, with the sender's column FCF in place of JSF. Zero
                     // deleted rows may mean an unknown number, another shop's request or one
                     // already answered; the message names all three since the count cannot tell
                     // them apart.
                     if (call.execCount(QStringLiteral("DELETE FROM DCSQ WHERE DCSQID = :Id AND FCF = :ActingShop "
                                                       "AND Status = :Filed"),
                                        {{QStringLiteral("Id"), id}, {QStringLiteral("Filed"), kFiled}}) < 1)
                         call.refuse(QStringLiteral("申请（编号 %1）不存在、不是本网点发出的或已答复，不能删除。").arg(id));
                     return none();
                 }});

    // The person is stored under ActingCompany, which requireActing has checked; there is no
    // parameter for naming another company.
    catalog.add({.name = QStringLiteral("EmployeeAdd"),
                 .params = withActing({"EmployeeName", "Phone", "ZhuCeTime", "Descri", "Posi", "GuoQiTime"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireActing(call);
                     requireText(call, "EmployeeName", QStringLiteral("姓名不能为空。"));
                     // Unlike the request time, the registration time is optional and gets no
                     // default.
                     asWhen(call, "ZhuCeTime", QStringLiteral("注册时间"), false, WhenForm::DateTime);
                     call.exec(QStringLiteral("INSERT INTO DCEmployee (CompanyName, EmployeeName, Phone, ZhuCeTime, "
                                              "Descri, Posi, GuoQiTime) VALUES (:ActingCompany, :EmployeeName, :Phone, "
                                              ":ZhuCeTime, :Descri, :Posi, :GuoQiTime)"));
                     return none();
                 }});
    // A shop of the acting company; shop names are unique on the exchange.
    catalog.add({.name = QStringLiteral("RShopAdd"),
                 .params = withActing({"RShopName", "Address", "Phone", "Email", "Contract", "Descri", "bh", "postid"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // The acting shop must already be in DCShop, so this procedure adds further
                     // shops to a company but cannot enter its first one.
                     requireActing(call);
                     requireText(call, "RShopName", QStringLiteral("网点名称不能为空。"));
                     // The name is set back as read before the lookup, so the search for a
                     // duplicate and the insert bind the same text.
                     call.setArg(QStringLiteral("RShopName"), text(call, "RShopName"));
                     // Looks across all companies on purpose of the rule above: requests and
                     // vehicles refer to a shop by its name alone, so a second shop of that name
                     // would share them.
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM DCShop WHERE RShopName = :RShopName"),
                                   QStringLiteral("网点“%1”已在共享网上。").arg(text(call, "RShopName")));
                     call.exec(QStringLiteral("INSERT INTO DCShop (RShopName, CompanyName, Address, Phone, Email, "
                                              "Contract, Descri, BH, PostID) VALUES (:RShopName, :ActingCompany, "
                                              ":Address, :Phone, :Email, :Contract, :Descri, :bh, :postid)"));
                     return none();
                 }});
    catalog.add({.name = QStringLiteral("VehicleAdd"),
                 .params = withActing({"CP", "xh", "sn", "rshop", "color"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireActing(call);
                     // The vehicle may be offered in any shop of the company, not only in the
                     // acting one.
                     requireOwnShop(call, "rshop");
                     requireText(call, "sn", QStringLiteral("车牌号不能为空。"));
                     // A vehicle always starts as kFree, the status VehicleChuZu looks for.
                     // DateOff is not set here; the first move fills it.
                     call.exec(QStringLiteral("INSERT INTO DCVehicle (CP, XH, SN, Color, Status, RShop) "
                                              "VALUES (:CP, :xh, :sn, :color, :Free, :rshop)"),
                               {{QStringLiteral("Free"), kFree}});
                     return none();
                 }});
    catalog.add({.name = QStringLiteral("VehicleDelete"),
                 .params = withActing({"sn", "rshop"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     requireActing(call);
                     requireOwnShop(call, "rshop");
                     // Status is not part of the condition, so a vehicle that is rented out is
                     // taken off the exchange as well.
                     updateOrRefuse(call, QStringLiteral("DELETE FROM DCVehicle WHERE SN = :sn AND RShop = :rshop"),
                                    QStringLiteral("网点“%1”没有共享车辆“%2”。").arg(text(call, "rshop"), text(call, "sn")));
                     return none();
                 }});
    // Rented out with its planned return, or back again with the time it came back.
    const auto move = [&catalog](const char* name, const QString& from, const QString& to) {
        // `from` and `to` are copied into the body, which outlives this call. `catalog` is held by
        // reference only while addWrites registers the two moves.
        catalog.add({.name = QLatin1String(name),
                     .params = withActing({"SN", "Rshop", "DateOff"}),
                     .body = [from, to](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                         requireActing(call);
                         requireOwnShop(call, "Rshop");
                         asWhen(call, "DateOff", QStringLiteral("还车时间"), true, WhenForm::DateTime);
                         // The row must still be in the `from` status. Renting out a vehicle turns
                         // "待租" into "租出", so a second VehicleChuZu for it matches no row and is
                         // refused, and its DateOff stays as the first one set it.
                         if (call.execCount(QStringLiteral("UPDATE DCVehicle SET Status = :To, DateOff = :DateOff "
                                                           "WHERE SN = :SN AND RShop = :Rshop AND Status = :From"),
                                            {{QStringLiteral("From"), from}, {QStringLiteral("To"), to}}) < 1)
                             call.refuse(QStringLiteral("网点“%1”没有状态为“%2”的共享车辆“%3”。")
                                             .arg(text(call, "Rshop"), from, text(call, "SN")));
                         return none();
                     }});
    };
    move("VehicleChuZu", kFree, kOut);
    // The same body with the statuses exchanged; DateOff is overwritten, so the planned return is
    // gone once the vehicle is back.
    move("VehicleGuiHuan", kOut, kFree);
}

}  // namespace

ZARV_PROCEDURES_OF(QLatin1String(kExchangeCatalog), exchange) {
    timeSearch(catalog, "DCSQSerachByJSFSJ", "JSF");
    timeSearch(catalog, "DCSQSerachByFCFSJ", "FCF");
    // Gives "WHERE JSF = :JSF AND Status = :Status", newest first; the searches below differ only
    // in the names passed.
    requestSearch(catalog, "DCSQSerachByJSFZT", {"JSF", "Status"});
    requestSearch(catalog, "DCSQSerachByFCFZT", {"FCF", "Status"});
    // An identity that is no number finds nothing.
    catalog.add({.name = QStringLiteral("DCSQSerachByFCFID"),
                 .params = names({"DCSQID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // Text such as "12a", or a number too large for int, leaves `ok` false and is
                     // searched as -1 instead of being refused, unlike the identity in the writes.
                     bool ok = false;
                     const int id = text(call, "DCSQID").toInt(&ok);
                     return call.rows(kRequestRow + QStringLiteral(" WHERE DCSQID = :Id"),
                                      {{QStringLiteral("Id"), ok ? id : -1}});
                 }});
    requestSearch(catalog, "DCSQSerachByFCFWD", {"FCF", "JSF"});
    requestSearch(catalog, "DCSQSerachByFCFSN", {"FCF", "SN"});
    requestSearch(catalog, "DCSQSerachByFCFXH", {"FCF", "XH"});
    requestSearch(catalog, "DCSQSerachByFCFCP", {"FCF", "CP"});
    // The same two conditions as DCSQSerachByFCFWD, with the parameters declared in the other
    // order.
    requestSearch(catalog, "DCSQSerachByJSFWD", {"JSF", "FCF"});
    requestSearch(catalog, "DCSQSerachByJSFSN", {"JSF", "SN"});
    requestSearch(catalog, "DCSQSerachByJSFXH", {"JSF", "XH"});
    requestSearch(catalog, "DCSQSerachByJSFCP", {"JSF", "CP"});
    requestSearch(catalog, "DCSQSerachByJSF", {"JSF"});
    requestSearch(catalog, "DCSQSerachByFCF", {"FCF"});

    // The placeholder follows the parameter's spelling RshopName, not the column's RShopName.
    catalog.add({QStringLiteral("RSHOPSerachByName"), names({"RshopName"}),
                 {{QStringLiteral("SELECT RShopName, Phone, Email FROM DCShop WHERE RShopName = :RshopName "
                                  "ORDER BY DCShopID")}}});
    vehicleSearch(catalog, "VehicleSerachByRSHOP", "RSHOP", "RShop");
    vehicleSearch(catalog, "VehicleSerachByCOLOR", "COLOR", "Color");
    vehicleSearch(catalog, "VehicleSerachByXH", "XH", "XH");
    vehicleSearch(catalog, "VehicleSerachByCP", "cp", "CP");
    // Lists the vehicles of all shops in either status; a caller who wants only free ones has to
    // look at Status.
    catalog.add({QStringLiteral("VehicleSerach"), {}, {{kDCVehicleRow + QStringLiteral(" ORDER BY DCVehicleID")}}});
    addWrites(catalog);
}

}  // namespace zarv::db
