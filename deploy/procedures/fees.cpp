// Procedures of other fees and management fees: the fee records, their
// finders (which the printed other-fee lists run too) and the list of fee
// names; the ledger row of a fee is the caller's, in the same unit.
//
// Finders by one value match it whole; DateM counts from the given day on,
// DateIn from the first day through the second, a time of day given to its
// second. Fees are found only while their vehicle exists, in entry order.
#include "Finders.h"

namespace zarv::db {

namespace {

const QString kFeeFrom = QStringLiteral(" FROM otherfee o JOIN vehicleitem vi ON vi.VehicleItemID = o.VehicleItemID");
// The remarks are the one value a fee may lack; the searches read every column strictly.
const QString kFeeRow = QStringLiteral(
                            "SELECT o.OtherFeeID, vi.SerialNumber, o.OtherFeeName, o.EmployeeName, o.DatePut, o.Fee, "
                            "COALESCE(o.Descr, '') AS Descr, o.BH, o.VehicleItemID") +
                        kFeeFrom;

const QString kFeeGone = QStringLiteral("该其它费用记录已不存在。");
const QString kGLFGone = QStringLiteral("该管理费记录已不存在。");

// The values of a fee as its add and its change store them.
void feeValues(ProcedureCall& call) {
    asRecordId(call, "VehicleItemID", QStringLiteral("车辆编号"));
    refuseIfMissing(call, QStringLiteral("SELECT 1 FROM vehicleitem WHERE VehicleItemID = :VehicleItemID"),
                    QStringLiteral("所选车辆不存在，费用未保存。"));
    requireText(call, "EmployeeName", QStringLiteral("经办人不能为空。"));
    asWhen(call, "DatePut", QStringLiteral("产生时间"), true, WhenForm::Date);
    requireText(call, "OtherFeeName", QStringLiteral("费用名称不能为空。"));
    asPayment(call, "Fee", QStringLiteral("金额"));
    if (isBlank(call.arg(QStringLiteral("Descr")))) call.setArg(QStringLiteral("Descr"), QStringLiteral(""));
}

// A name stored with a fee joins the list; a name already there, or one another desk adds at
// the same moment, stays once.
void listName(ProcedureCall& call) {
    call.exec(QStringLiteral("INSERT INTO otherfeename (OtherFeeName) VALUES (:OtherFeeName) ON CONFLICT DO NOTHING"));
}

void glfValues(ProcedureCall& call) {
    requireText(call, "mc", QStringLiteral("费用名称不能为空。"));
    requireText(call, "rshop", QStringLiteral("所属分部不能为空。"));
    requireText(call, "employee", QStringLiteral("经办人不能为空。"));
    asWhen(call, "dateon", QStringLiteral("发生时间"), true, WhenForm::Date);
    asPayment(call, "price", QStringLiteral("金额"));
    if (isBlank(call.arg(QStringLiteral("Descri")))) call.setArg(QStringLiteral("Descri"), QStringLiteral(""));
}

const QString kGLFValues = QStringLiteral("(MC, Rshop, Employee, DateOn, Descri, Price)");

}  // namespace

ZARV_PROCEDURES(fees) {
    // --- Other fees ---

    catalog.add({.name = QStringLiteral("OtherFeeAdd"),
                 .params = names({"VehicleItemID", "EmployeeName", "DatePut", "OtherFeeName", "Fee", "Descr", "bh"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     feeValues(call);
                     requireText(call, "bh", QStringLiteral("费用编号不能为空，费用未保存。"));
                     const QString taken = QStringLiteral("费用编号“%1”已被使用，费用未保存。").arg(text(call, "bh"));
                     refuseIfFound(call, QStringLiteral("SELECT 1 FROM otherfee WHERE BH = :bh"), taken);
                     writeUnique(
                         call,
                         QStringLiteral("INSERT INTO otherfee (VehicleItemID, EmployeeName, DatePut, OtherFeeName, "
                                        "Fee, Descr, BH) VALUES (:VehicleItemID, :EmployeeName, :DatePut, "
                                        ":OtherFeeName, :Fee, :Descr, :bh)"),
                         taken);
                     listName(call);
                     return nullptr;
                 }});
    catalog.add(
        {.name = QStringLiteral("OtherFeeUpdate"),
         .params = names({"OtherFeeID", "VehicleItemID", "EmployeeName", "DatePut", "OtherFeeName", "Fee", "Descr"}),
         .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
             asRecordId(call, "OtherFeeID", QStringLiteral("费用记录编号"));
             feeValues(call);
             updateOrRefuse(call,
                            QStringLiteral("UPDATE otherfee SET VehicleItemID = :VehicleItemID, "
                                           "EmployeeName = :EmployeeName, DatePut = :DatePut, "
                                           "OtherFeeName = :OtherFeeName, Fee = :Fee, Descr = :Descr "
                                           "WHERE OtherFeeID = :OtherFeeID"),
                            kFeeGone);
             listName(call);
             return nullptr;
         }});
    catalog.add({.name = QStringLiteral("OtherFeeDelete"),
                 .params = names({"OtherFeeID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "OtherFeeID", QStringLiteral("费用记录编号"));
                     updateOrRefuse(call, QStringLiteral("DELETE FROM otherfee WHERE OtherFeeID = :OtherFeeID"),
                                    kFeeGone);
                     return nullptr;
                 }});
    // The name leaves the list only; fees stored under it keep it. A name not on the list is no error.
    catalog.add({QStringLiteral("OtherFeeDeleteByName"),
                 names({"OtherFeeName"}),
                 {{QStringLiteral("DELETE FROM otherfeename WHERE OtherFeeName = :OtherFeeName")}}});
    catalog.add({QStringLiteral("OtherFeeName"),
                 {},
                 {{QStringLiteral("SELECT OtherFeeName FROM otherfeename ORDER BY OtherFeeNameID")}}});

    catalog.add({QStringLiteral("OtherFeeSerach"), {}, {{kFeeRow + QStringLiteral(" ORDER BY o.OtherFeeID")}}});
    addFinder(catalog, {"OtherFeeSerachByID", &kFeeRow, "o.OtherFeeID", "OtherFeeID", true, Scope::All, nullptr,
                        nullptr, nullptr, nullptr, "o.OtherFeeID"});
    addFinder(catalog, {"OtherFeeSerachBySN", &kFeeRow, "vi.SerialNumber", "SerialNumber", false, Scope::All, nullptr,
                        nullptr, nullptr, nullptr, "o.OtherFeeID"});
    addFinder(catalog, {"OtherFeeSerachByEM", &kFeeRow, "o.EmployeeName", "EmployeeName", false, Scope::All, nullptr,
                        nullptr, nullptr, nullptr, "o.OtherFeeID"});
    addFinder(catalog, {"OtherFeeSerachByName", &kFeeRow, "o.OtherFeeName", "OtherFeeName", false, Scope::All, nullptr,
                        nullptr, nullptr, nullptr, "o.OtherFeeID"});
    addFinder(catalog, {"OtherFeeSerachByDateIn", &kFeeRow, nullptr, nullptr, false, Scope::Between, "o.DatePut",
                        nullptr, "DatePut1", "DatePut2", "o.OtherFeeID"});
    // From the day on, that day included.
    catalog.add({.name = QStringLiteral("OtherFeeSerachByDateM"),
                 .params = names({"DatePut"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const DateText from = *readWhen(call, "DatePut", QStringLiteral("日期"), true);
                     return call.rows(kFeeRow + QStringLiteral(" WHERE o.DatePut >= :From ORDER BY o.OtherFeeID"),
                                      {{QStringLiteral("From"), rangeStart(from)}});
                 },
                 .bodyOnlyReads = true});

    // --- Management fees ---

    catalog.add({.name = QStringLiteral("GLAdd"),
                 .params = names({"mc", "rshop", "employee", "dateon", "Descri", "price"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     glfValues(call);
                     call.exec(QStringLiteral("INSERT INTO glfy ") + kGLFValues +
                               QStringLiteral(" VALUES (:mc, :rshop, :employee, :dateon, :Descri, :price)"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("glfupdate"),
                 .params = names({"GLFYID", "mc", "rshop", "employee", "dateon", "Descri", "price"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "GLFYID", QStringLiteral("管理费记录编号"));
                     glfValues(call);
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE glfy SET MC = :mc, Rshop = :rshop, Employee = :employee, "
                                                   "DateOn = :dateon, Descri = :Descri, Price = :price "
                                                   "WHERE GLFYID = :GLFYID"),
                                    kGLFGone);
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("glfDelete"),
                 .params = names({"GLFYID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asRecordId(call, "GLFYID", QStringLiteral("管理费记录编号"));
                     updateOrRefuse(call, QStringLiteral("DELETE FROM glfy WHERE GLFYID = :GLFYID"), kGLFGone);
                     return nullptr;
                 }});
}

}  // namespace zarv::db
