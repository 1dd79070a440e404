// Procedures of membership and accounts: payment reminders and the contract's
// total paid in advance, deposits held against violations, the blacklist and
// bad records, member points, arrears, member lists, top-ups, the account
// password and the points rate.
//
// Lists come in the order the rows were entered unless a line says otherwise.
// A write that finds nothing to change is refused, and so is one that would
// repeat what was done already (a reminder paid, a deposit refunded, an entry
// lifted): two desks doing the same thing at once store it once.
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include "ProcedureValues.h"
#include "data/users/PasswordHash.h"

namespace zarv::db {

namespace {

// ---------------------------------------------------------------------------
// Payment reminders and the total paid in advance.

std::unique_ptr<RowSet> payReminder(ProcedureCall& call) {
    if (call.execCount(QStringLiteral("UPDATE fktx SET status = '本期已付' "
                                      "WHERE FKTXID = :FKTXID AND status IS NULL AND YK > 0")) > 0)
        return nullptr;
    if (firstRow(call, QStringLiteral("SELECT FKTXID FROM fktx WHERE FKTXID = :FKTXID")).isEmpty())
        call.refuse(QStringLiteral("该付款提醒已不存在，未能付款。"));
    call.refuse(QStringLiteral("该付款提醒已经付款或已无欠款，不能再次付款。"));
}

std::unique_ptr<RowSet> addPrepaid(ProcedureCall& call) {
    const QString feeId = text(call, "HireFeeID");
    if (feeId.isEmpty()) call.refuse(QStringLiteral("该合同没有费用记录，预交金额未能记入。"));
    asRecordId(call, "HireFeeID", QStringLiteral("费用记录编号"));
    asPayment(call, "yj", QStringLiteral("付款金额"));
    // The contract's vehicle row before its fee row, as a settlement takes them.
    call.exec(QStringLiteral("UPDATE vehicleitem SET Status = Status WHERE VehicleItemID = (SELECT h.VehicleItemID "
                             "FROM hirefee f JOIN hire h ON h.HireID = f.HireID WHERE f.HireFeeID = :HireFeeID)"));
    updateOrRefuse(call, QStringLiteral("UPDATE hirefee SET yj = COALESCE(yj, 0) + :yj WHERE HireFeeID = :HireFeeID"),
                   QStringLiteral("费用记录“%1”不存在，预交金额未能记入。").arg(feeId));
    return nullptr;
}

// ---------------------------------------------------------------------------
// Deposits held against violations: a refund is recorded once, from 0 to the
// amount held, and 0 only where violations were found.

std::unique_ptr<RowSet> refundDeposit(ProcedureCall& call, bool settle) {
    const QString refunded = QStringLiteral("该押金已经退款，不能再次退款。");
    const QSqlRecord held = firstRow(call, QStringLiteral("SELECT yj, tk FROM dzyj WHERE DZYJID = :DZYJID"));
    if (held.isEmpty()) call.refuse(QStringLiteral("该押金记录已不存在，退款未保存。"));
    if (!held.value(1).isNull()) call.refuse(refunded);
    const Decimal amount = *asMoney(call, "tk", QStringLiteral("退款金额"), true);
    const Decimal deposit = Decimal::fromVariant(held.value(0)).value_or(Decimal());
    if (amount > deposit)
        call.refuse(QStringLiteral("退款金额（%1 元）不能超过押金金额（%2 元）。").arg(amount.toFixed(2), deposit.toFixed(2)));
    if (amount.isZero() && text(call, "wz").isEmpty())
        call.refuse(QStringLiteral("退款金额为 0 时，请写明违章情况。"));
    asWhen(call, "tksj", QStringLiteral("退款时间"), true, WhenForm::DateTime);
    updateOrRefuse(call,
                   settle ? QStringLiteral("UPDATE dzyj SET tk = :tk, tksj = :tksj, wz = :wz, status = '已结清' "
                                           "WHERE DZYJID = :DZYJID AND tk IS NULL")
                          : QStringLiteral("UPDATE dzyj SET tk = :tk, tksj = :tksj, wz = :wz, Descri = :Descri "
                                           "WHERE DZYJID = :DZYJID AND tk IS NULL"),
                   refunded);
    return nullptr;
}

// ---------------------------------------------------------------------------
// The blacklist: an entry is in force from its effective time (DateOn) until it
// is lifted (DateOff); lifted entries are the bad records.

const QString kEntry = QStringLiteral(
    "SELECT h.HMDID, h.CustomerNumber, c.CustomerName, c.Address, c.Phone, h.Reason, h.CLJG, h.ShenHe, h.DateOn, "
    "h.Descri, h.DateOff, h.Employee FROM hmd h LEFT JOIN customer c ON c.CustomerNumber = h.CustomerNumber");
const QString kInForce = QStringLiteral("h.DateOn <= :Now AND (h.DateOff IS NULL OR h.DateOff > :Now)");
const QString kLifted = QStringLiteral("h.DateOff IS NOT NULL AND h.DateOff <= :Now");
// The blacklist page: every entry not yet lifted, one whose time is still ahead included.
const QString kNotLifted = QStringLiteral("(h.DateOff IS NULL OR h.DateOff > :Now)");

std::unique_ptr<RowSet> entriesAt(ProcedureCall& call, const QString& where) {
    return call.rows(kEntry + QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY h.HMDID"),
                     {{QStringLiteral("Now"), now()}});
}

// The entry named by `param`, with its lifting time; refused when it is gone.
QSqlRecord entryOf(ProcedureCall& call, const char* param, const QString& action) {
    const QSqlRecord r =
        firstRow(call, QStringLiteral("SELECT DateOff FROM hmd WHERE HMDID = :%1").arg(QLatin1String(param)));
    if (r.isEmpty()) call.refuse(QStringLiteral("该黑名单记录已不存在，未能%1。").arg(action));
    return r;
}

// ---------------------------------------------------------------------------
// Customers: points, arrears and the member lists.

const QString kPointsRow = QStringLiteral(
    "SELECT CustomerID, CustomerName, Address, Phone, CustomerNumber, Email, CType, Status, LJGLS, JF, Account, "
    "Discount FROM customer");
// Customers with open reminders, Account the total still owed on them.
const QString kArrearsRow = QStringLiteral(
    "SELECT c.CustomerID, c.CustomerNumber, c.CustomerName, c.Address, c.Phone, c.CType, c.Status, c.ShenHe, "
    "o.Owed AS Account, c.Descriptio FROM customer c JOIN (SELECT BH, SUM(YK) AS Owed FROM fktx "
    "WHERE status IS NULL AND YK > 0 GROUP BY BH) o ON o.BH = c.CustomerNumber");
// Members: a type other than empty and "临时".
const QString kMemberRow = QStringLiteral(
    "SELECT CustomerID, CustomerName, CustomerNumber, Address, Phone, Email, Discount, CType, Status, ShenHe, Account, "
    "Descriptio, Licence, Card, Sex, Age, DPhone, MDate, BDate, DBRName, DBRSFZ, DBRMP, DBRPhone, Image1, Image2, "
    "Image3, Image4, LJGLS, JF, Delegate, PostID, Contract, Fax, MyBank, BankNumber, Charter FROM customer "
    "WHERE CType IS NOT NULL AND CType <> '' AND CType <> '临时'");

// Discount, type, status and points as typed. The balance is not written as the
// window read it: both copies move by what the clerk changed (Account less
// AccountRead), so that a top-up or payment stored since the window opened stays.
std::unique_ptr<RowSet> modifyPoints(ProcedureCall& call) {
    const std::optional<Decimal> rate = asNumber(call, "Dis", QStringLiteral("折扣率"), 4, false, Sign::Any);
    if (rate && (rate->isNegative() || *rate > Decimal::fromInt(1)))
        call.refuse(QStringLiteral("折扣率必须在 0 到 1 之间：%1。").arg(rate->toString()));
    const Decimal typed = *asMoney(call, "Account", QStringLiteral("账户金额"), true);
    const Decimal read = *asMoney(call, "AccountRead", QStringLiteral("修改前的账户金额"), true);
    if (!asNumber(call, "JF", QStringLiteral("积分"), 4)) call.setArg(QStringLiteral("JF"), QVariant::fromValue(Decimal()));
    const QSqlRecord c = firstRow(call, QStringLiteral("SELECT CustomerNumber FROM customer WHERE CustomerID = :CustomerID"));
    if (c.isEmpty()) call.refuse(QStringLiteral("该客户已不存在，未能修改。"));
    const Decimal change = typed - read;
    const QVariantHash moved{{QStringLiteral("Number"), c.value(0).toString().trimmed()},
                             {QStringLiteral("Change"), QVariant::fromValue(change)}};
    call.exec(QStringLiteral("UPDATE jf SET ZHYE = COALESCE(ZHYE, 0) + :Change, JF = :JF WHERE CustomerNumber = :Number"),
              moved);
    call.exec(QStringLiteral("UPDATE customer SET Discount = :Dis, CType = :CType, Status = :Status, "
                             "Account = COALESCE(Account, 0) + :Change, JF = :JF WHERE CustomerID = :CustomerID"),
              moved);
    const std::optional<Decimal> now =
        Decimal::fromVariant(firstRow(call, QStringLiteral("SELECT Account FROM customer WHERE CustomerID = :CustomerID"))
                                 .value(0));
    if (now && now->isNegative())
        call.refuse(QStringLiteral("账户金额现为 %1 元，按所改金额调整 %2 元后将为负数，未能修改。")
                        .arg((*now - change).toFixed(2), change.toFixed(2)));
    return nullptr;
}

// ---------------------------------------------------------------------------
// Top-ups and the member account. The balance lives in jf.ZHYE and in
// customer.Account; each write here keeps them equal. Every writer of the two
// copies (top-ups, payments, the points window, a settlement's points) changes
// the jf row before the customer row, so that two never wait on each other.

void topUpAmount(ProcedureCall& call, const char* param) { asPayment(call, param, QStringLiteral("充值金额")); }

std::unique_ptr<RowSet> addTopUp(ProcedureCall& call) {
    topUpAmount(call, "JE");
    asWhen(call, "DateOn", QStringLiteral("充值时间"), true, WhenForm::DateTime);
    requireText(call, "bh", QStringLiteral("充值单号不能为空，充值未保存。"));
    try {
        call.exec(QStringLiteral("INSERT INTO czjl (JE, DateOn, Employee, CusBH, CusName, Descri, bh) "
                                 "VALUES (:JE, :DateOn, :Employee, :CusBH, :CusName, :Descri, :bh)"));
    } catch (const DbError& e) {
        // Another desk stored the same number a moment ago.
        if (e.number() == errc::Duplicate)
            call.refuse(QStringLiteral("充值单号“%1”已被使用（单号重复），充值未保存。").arg(text(call, "bh")));
        throw;
    }
    return nullptr;
}

std::unique_ptr<RowSet> topUpAccount(ProcedureCall& call) {
    topUpAmount(call, "ZHYE");
    // A customer without a member account gets one, as a new customer does.
    call.exec(QStringLiteral("INSERT INTO jf (CustomerNumber, ZHYE, JF) SELECT CustomerNumber, Account, JF FROM customer "
                             "WHERE CustomerNumber = :CustomerNumber AND NOT EXISTS "
                             "(SELECT 1 FROM jf WHERE jf.CustomerNumber = customer.CustomerNumber)"));
    updateOrRefuse(call, QStringLiteral("UPDATE jf SET ZHYE = ZHYE + :ZHYE WHERE CustomerNumber = :CustomerNumber"),
                   QStringLiteral("客户编号“%1”没有客户资料，充值未成功。").arg(text(call, "CustomerNumber")));
    return nullptr;
}

std::unique_ptr<RowSet> topUpCustomer(ProcedureCall& call) {
    topUpAmount(call, "Account");
    updateOrRefuse(call,
                   QStringLiteral("UPDATE customer SET Account = Account + :Account WHERE CustomerNumber = :CustomerNumber"),
                   QStringLiteral("客户编号“%1”没有客户资料，充值未成功。").arg(text(call, "CustomerNumber")));
    return nullptr;
}

std::unique_ptr<RowSet> setBalance(ProcedureCall& call) {
    asMoney(call, "Account", QStringLiteral("账户金额"), true);
    refuseIfMissing(call, QStringLiteral("SELECT 1 FROM customer WHERE CustomerNumber = :CustomerNumber"),
                    QStringLiteral("客户编号“%1”没有客户资料，账户金额未能修改。").arg(text(call, "CustomerNumber")));
    // Both copies move by the one amount that takes the customer row's balance to the new one,
    // computed once both rows are held (the account first, as every writer takes them), so a
    // copy that differs keeps its difference and a top-up stored before counts.
    call.exec(QStringLiteral("UPDATE jf SET ZHYE = ZHYE WHERE CustomerNumber = :CustomerNumber"));
    call.exec(QStringLiteral("UPDATE customer SET Account = Account WHERE CustomerNumber = :CustomerNumber"));
    call.exec(QStringLiteral("UPDATE jf SET ZHYE = COALESCE(ZHYE, 0) + (:Account - (SELECT COALESCE(MAX(c.Account), 0) "
                             "FROM customer c WHERE c.CustomerNumber = :CustomerNumber)) WHERE CustomerNumber = :CustomerNumber"));
    call.exec(QStringLiteral("UPDATE customer SET Account = COALESCE(Account, 0) + (:Account - COALESCE(Account, 0)) "
                             "WHERE CustomerNumber = :CustomerNumber"));
    return nullptr;
}

// The stored form of a new password; the library hashes it, nothing stores one in clear.
std::unique_ptr<RowSet> setPassword(ProcedureCall& call) {
    if (!isHashedPassword(text(call, "mm"))) call.refuse(QStringLiteral("密码未经散列，不能保存。"));
    updateOrRefuse(call, QStringLiteral("UPDATE jf SET MM = :mm WHERE CustomerNumber = :CustomerNumber"),
                   QStringLiteral("客户编号“%1”没有会员帐户，密码修改未能成功。").arg(text(call, "CustomerNumber")));
    return nullptr;
}

std::unique_ptr<RowSet> setPointsRate(ProcedureCall& call) {
    asNumber(call, "JFZHL", QStringLiteral("积分转换率"), 4, true);
    if (call.execCount(QStringLiteral("UPDATE JFZHL SET JFZHL = :JFZHL")) < 1)
        call.exec(QStringLiteral("INSERT INTO JFZHL (JFZHL) VALUES (:JFZHL)"));
    return nullptr;
}

}  // namespace

ZARV_PROCEDURES(members) {
    // --- Payment reminders ----------------------------------------------------------

    catalog.add({.name = QStringLiteral("ModifyFKTX"), .params = names({"FKTXID"}), .body = payReminder});
    catalog.add({.name = QStringLiteral("ModifyFKTX1"), .params = names({"HireFeeID", "yj"}), .body = addPrepaid});

    // --- Deposits: those awaiting refund, oldest return first ----------------------------

    catalog.add({QStringLiteral("DZYJSJ"), {},
                 {{QStringLiteral("SELECT * FROM dzyj WHERE tk IS NULL ORDER BY DateOff, DZYJID")}}});
    catalog.add({.name = QStringLiteral("ModifyDZYJ"),
                 .params = names({"DZYJID", "tk", "tksj", "wz", "Descri"}),
                 .body = [](ProcedureCall& call) { return refundDeposit(call, false); }});
    catalog.add({.name = QStringLiteral("DZYJJS"),
                 .params = names({"DZYJID", "tk", "tksj", "wz"}),
                 .body = [](ProcedureCall& call) { return refundDeposit(call, true); }});

    // --- Arrears ---------------------------------------------------------------------------

    catalog.add({QStringLiteral("CustomerByAccount"), {}, {{kArrearsRow + QStringLiteral(" ORDER BY c.CustomerID")}}});
    catalog.add({QStringLiteral("CustomerByAccountbyid"), names({"CustomerID"}),
                 {{kArrearsRow + QStringLiteral(" WHERE c.CustomerID = :CustomerID")}}});
    catalog.add({QStringLiteral("QFUpdate"), names({"CustomerID", "Status"}),
                 {{QStringLiteral("UPDATE customer SET Status = :Status WHERE CustomerID = :CustomerID"), {},
                   Check::AffectsRows, QStringLiteral("该客户已不存在，状态未能修改。")}}});

    // --- Blacklist and bad records -------------------------------------------------------------

    catalog.add({.name = QStringLiteral("HMDAdd"),
                 .params = names({"customernumber", "reason", "dateon", "cljg", "sshenhe", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     refuseIfMissing(call, QStringLiteral("SELECT 1 FROM customer WHERE CustomerNumber = :customernumber"),
                                     QStringLiteral("客户编号“%1”不存在，未能加入黑名单。").arg(text(call, "customernumber")));
                     asWhen(call, "dateon", QStringLiteral("生效时间"), true, WhenForm::DateTime);
                     call.exec(QStringLiteral("INSERT INTO hmd (CustomerNumber, Reason, DateOn, CLJG, ShenHe, Descri) "
                                              "VALUES (:customernumber, :reason, :dateon, :cljg, :sshenhe, :Descri)"));
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("HMDSearch"),
                 .body = [](ProcedureCall& call) { return entriesAt(call, kNotLifted); }});
    // The entries of one customer number in force now: whoever rents to a customer reads this.
    catalog.add({.name = QStringLiteral("HMDInForce"),
                 .params = names({"CustomerNumber"}),
                 .body = [](ProcedureCall& call) {
                     return entriesAt(call, kInForce + QStringLiteral(" AND h.CustomerNumber = :CustomerNumber"));
                 }});
    catalog.add({QStringLiteral("HMDSearchByID"), names({"HMDID"}), {{kEntry + QStringLiteral(" WHERE h.HMDID = :HMDID")}}});
    catalog.add({.name = QStringLiteral("HMDUpdate"),
                 .params = names({"hmdid", "reason", "dateon", "cljg", "shenhe", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asWhen(call, "dateon", QStringLiteral("生效时间"), true, WhenForm::DateTime);
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE hmd SET Reason = :reason, DateOn = :dateon, CLJG = :cljg, "
                                                   "ShenHe = :shenhe, Descri = :Descri WHERE HMDID = :hmdid"),
                                    QStringLiteral("该黑名单记录已不存在，未能修改。"));
                     return nullptr;
                 }});
    // Lifting writes the time and who approved it, nothing else.
    catalog.add({.name = QStringLiteral("HMDCancel"),
                 .params = names({"hmdid", "customernumber", "dateoff", "employee"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     const QString lifted = QStringLiteral("该黑名单记录已经解除，不能再次解除。");
                     if (!entryOf(call, "hmdid", QStringLiteral("解除")).value(0).isNull()) call.refuse(lifted);
                     asWhen(call, "dateoff", QStringLiteral("解除时间"), true, WhenForm::DateTime);
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE hmd SET DateOff = :dateoff, Employee = :employee "
                                                   "WHERE HMDID = :hmdid AND DateOff IS NULL"),
                                    lifted);
                     return nullptr;
                 }});
    catalog.add({.name = QStringLiteral("BLSearch"), .body = [](ProcedureCall& call) { return entriesAt(call, kLifted); }});
    catalog.add({QStringLiteral("BLSearchbyid"), names({"HMDID"}), {{kEntry + QStringLiteral(" WHERE h.HMDID = :HMDID")}}});
    catalog.add({.name = QStringLiteral("BLUpdate"),
                 .params = names({"hmdid", "reason", "dateon", "dateoff", "cljg", "shenhe", "employee", "Descri"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     asWhen(call, "dateon", QStringLiteral("生效时间"), true, WhenForm::DateTime);
                     asWhen(call, "dateoff", QStringLiteral("解除时间"), true, WhenForm::DateTime);
                     updateOrRefuse(call,
                                    QStringLiteral("UPDATE hmd SET Reason = :reason, DateOn = :dateon, DateOff = :dateoff, "
                                                   "CLJG = :cljg, ShenHe = :shenhe, Employee = :employee, "
                                                   "Descri = :Descri WHERE HMDID = :hmdid"),
                                    QStringLiteral("该不良记录已不存在，未能修改。"));
                     return nullptr;
                 }});
    // Only a bad record goes; an entry not lifted stays on the blacklist.
    catalog.add({.name = QStringLiteral("BLDelete"),
                 .params = names({"HMDID"}),
                 .body = [](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     if (entryOf(call, "HMDID", QStringLiteral("删除")).value(0).isNull())
                         call.refuse(QStringLiteral("该记录仍在黑名单中，不能作为不良记录删除。"));
                     call.exec(QStringLiteral("DELETE FROM hmd WHERE HMDID = :HMDID"));
                     return nullptr;
                 }});

    // --- Member points -------------------------------------------------------------------------

    catalog.add({QStringLiteral("CustomerSerachByJF"), {}, {{kPointsRow + QStringLiteral(" ORDER BY CustomerID")}}});
    catalog.add({QStringLiteral("CustomerSerachByJFByID"), names({"CustomerID"}),
                 {{kPointsRow + QStringLiteral(" WHERE CustomerID = :CustomerID")}}});
    catalog.add({.name = QStringLiteral("JFUpDate"),
                 .params = names({"CustomerID", "Dis", "CType", "Status", "Account", "JF", "AccountRead"}),
                 .body = modifyPoints});
    catalog.add({.name = QStringLiteral("ModifyJFZHL"), .params = names({"JFZHL"}), .body = setPointsRate});

    // --- Member lists: of every kind, individuals, companies ----------------------------------------

    catalog.add({QStringLiteral("HYSerach"), {}, {{kMemberRow + QStringLiteral(" ORDER BY CustomerID")}}});
    catalog.add({QStringLiteral("HYSerachDep"), {},
                 {{kMemberRow + QStringLiteral(" AND MyType = '个人' ORDER BY CustomerID")}}});
    catalog.add({QStringLiteral("HYSerachEnp"), {},
                 {{kMemberRow + QStringLiteral(" AND MyType = '企业' ORDER BY CustomerID")}}});

    // --- Top-ups and the member account ---------------------------------------------------------------

    catalog.add({.name = QStringLiteral("AddCZJL"),
                 .params = names({"JE", "DateOn", "Employee", "CusBH", "CusName", "Descri", "bh"}),
                 .body = addTopUp});
    catalog.add({.name = QStringLiteral("ChZ"), .params = names({"CustomerNumber", "ZHYE"}), .body = topUpAccount});
    catalog.add({.name = QStringLiteral("ChZ1"), .params = names({"CustomerNumber", "Account"}), .body = topUpCustomer});
    catalog.add({.name = QStringLiteral("ModifyAcc"), .params = names({"CustomerNumber", "Account"}), .body = setBalance});
    catalog.add({.name = QStringLiteral("ModifyMM"), .params = names({"CustomerNumber", "mm"}), .body = setPassword});
}

}  // namespace zarv::db
