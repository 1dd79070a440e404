// Payment reminders across their states, the payment records, the contract's
// total paid in advance and the customers in arrears.
#include <QDate>
#include <functional>

#include "tests/data/members/MembersFixture.h"

namespace zarv::test {
namespace {

// The helpers query the tables directly, so the effect of a write is judged without the readers
// under test.
class Reminders : public MembersFixture {
protected:
    // A NULL status becomes an empty text, which is what the checks on a reminder without a status
    // rely on.
    QString status(int id) const {
        return scalar(QStringLiteral("SELECT status FROM fktx WHERE FKTXID = ?"), {id}).toString();
    }
    // Looks the total up by HireID and returns it as text; callers turn it into a number with
    // amount before comparing.
    QString prepaid(int hireId) const {
        return scalar(QStringLiteral("SELECT yj FROM hirefee WHERE HireID = ?"), {hireId}).toString();
    }
    // ModifyFKTX1 addresses a fee row by its HireFeeID while the tests know the HireID, so this
    // leads from one to the other.
    int feeRowOf(int hireId) const {
        return scalar(QStringLiteral("SELECT HireFeeID FROM hirefee WHERE HireID = ?"), {hireId}).toInt();
    }
};

// One call and the IDs it must return. The lists are compared with their order, so a case also
// fixes how the reader sorts.
struct ReaderCase {
    const char* what;
    std::function<Collection<FKTX>(ZarvDBCall&)> read;
    QStringList ids;
};

// The rows are told apart by where they appear. 90001 is open and due on the day. 90002 is paid,
// so it shows up by its ID and among the payment records but not in the reminder lists. 90003 is
// unpaid without being open: the readers that take a day list it, those of open reminders do not.
// 90004 is open but neither due on the day nor part of the contract.
TEST_F(Reminders, EachReaderTakesTheRowsOfItsState) {
    // Some of the lambdas capture these two by reference, so they must live as long as the cases
    // are run.
    const QString pact = kPactOpenEast;
    const QString day = QStringLiteral("2024-05-03");
    const std::vector<ReaderCase> cases{
        {"open reminders", [](ZarvDBCall& c) { return c.ShowFKTX1(); }, {"90001", "90004"}},
        {"open, due on the day", [&](ZarvDBCall& c) { return c.ShowFKTX(day); }, {"90001"}},
        {"open, due on the day given as a date", [](ZarvDBCall& c) { return c.ShowFKTX(QDate(2024, 5, 3)); }, {"90001"}},
        {"open, due on another day", [](ZarvDBCall& c) { return c.ShowFKTX(QStringLiteral("2024-05-04")); }, {}},
        {"no day given", [](ZarvDBCall& c) { return c.ShowFKTX(QString()); }, {}},
        {"unpaid of the customer on the day", [&](ZarvDBCall& c) { return c.ShowFKTXByCBH(day, QStringLiteral("C0801")); },
         {"90001", "90003"}},
        {"open of the customer", [](ZarvDBCall& c) { return c.ShowFKTXByCBH1(QStringLiteral("C0801")); },
         {"90001", "90004"}},
        {"open of the customer, letters in other case", [](ZarvDBCall& c) { return c.ShowFKTXByCBH1(QStringLiteral("c0801")); },
         {"90001", "90004"}},
        {"a number that only begins like one", [](ZarvDBCall& c) { return c.ShowFKTXByCBH1(QStringLiteral("C080")); }, {}},
        {"unpaid of the contract on the day", [&](ZarvDBCall& c) { return c.ShowFKTXByHBH(day, pact); },
         {"90001", "90003"}},
        {"open of the contract", [&](ZarvDBCall& c) { return c.ShowFKTXByHBH1(pact); }, {"90001"}},
        {"a paid row by its ID", [](ZarvDBCall& c) { return c.ShowFKTXByID(kPaid); }, {"90002"}},
        {"an ID without a row", [](ZarvDBCall& c) { return c.ShowFKTXByID(99999); }, {}},
        {"every payment record, latest due first", [](ZarvDBCall& c) { return c.ShowFKJL(); },
         {"90004", "90003", "90002", "90001"}},
        {"the payment records of the contract", [&](ZarvDBCall& c) { return c.ShowFKJLByTBH(pact); },
         {"90001", "90002", "90003"}},
        {"the payment records of the customer", [](ZarvDBCall& c) { return c.ShowFKJLByCBH(QStringLiteral("C0801")); },
         {"90001", "90002", "90003", "90004"}},
        {"payment records of a number no row has", [](ZarvDBCall& c) { return c.ShowFKJLByCBH(QStringLiteral("C0802")); },
         {}},
    };
    ZarvDBCall call;
    // A mismatch is reported under the name of its case and the loop goes on, so one run shows
    // every reader that is off.
    for (const ReaderCase& c : cases) EXPECT_EQ(ids(c.read(call)), c.ids) << c.what;
}

TEST_F(Reminders, AReminderIsReadWhole) {
    ZarvDBCall call;
    const auto open = call.ShowFKTXByID(kOpen);
    // Must hold before item(1) is taken, as the collection counts from one.
    ASSERT_EQ(open.count(), 1);
    // differences returns an empty text when the named properties match, so a failure prints what
    // deviates.
    EXPECT_EQ(differences(open.item(1),
                          {{"ID", "90001"}, {"BH", "C0801"}, {"DateOn", "2024-05-03 09:30:00"}, {"Phone", "010-1"},
                           {"Descri", "备注"}, {"FKFS", "现金"}, {"HTBH", kPactOpenEast}, {"JK", "100"}, {"MC", "王五"},
                           {"SN", "京A70003"}, {"YK", "300"}},
                          split("ID, BH, DateOn, Phone, Descri, FKFS, HTBH, JK, MC, SN, YK")),
              QString());
    // A text that is no date raises an error. That differs from a null day, which the cases above
    // expect to give an empty list.
    EXPECT_EQ(errorOf([&] { call.ShowFKTX(QStringLiteral("五月三日")); }).number(), db::errc::TypeMismatch);
}

// Paying moves a reminder to the paid status once. A second payment on it, a paid row and a
// cleared row are refused with the same message, while an ID without a row has a message of its
// own.
TEST_F(Reminders, OnlyAnOpenReminderCanBePaid) {
    ZarvDBCall call;
    call.ModifyFKTX(QString::number(kOpen));
    EXPECT_EQ(status(kOpen), QStringLiteral("本期已付"));
    const struct {
        int id;
        QString message;
    } refused[] = {
        {kOpen, QStringLiteral("该付款提醒已经付款或已无欠款，不能再次付款。")},
        {kPaid, QStringLiteral("该付款提醒已经付款或已无欠款，不能再次付款。")},
        {kCleared, QStringLiteral("该付款提醒已经付款或已无欠款，不能再次付款。")},
        {99999, QStringLiteral("该付款提醒已不存在，未能付款。")},
    };
    for (const auto& r : refused) {
        const db::DbError e = errorOf([&] { call.ModifyFKTX(QString::number(r.id)); });
        EXPECT_EQ(e.number(), db::errc::ProcedureRefused) << r.id;
        EXPECT_EQ(e.description(), r.message) << r.id;
    }
    // A refusal must leave the row as it was, so the cleared reminder still has no status.
    EXPECT_TRUE(status(kCleared).isEmpty());
    // The two rows are the one just paid and one that was paid before. A refused call that still
    // wrote would raise the count.
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("status = '本期已付'")), 2);
}

// Follows a part payment through its three writes in one transaction. Of the 300 owed on the
// reminder 120 are paid, the remaining 180 become a new reminder, the old one is marked paid and
// the fee row takes the 120.
TEST_F(Reminders, APaymentOnAReminderStoresTheRestAsANewReminder) {
    ZarvDBCall call;
    call.BeginTrans();
    const QVariant rest = call.AddFKTX(kPactOpenEast, QStringLiteral("120"), QStringLiteral("180"),
                                       QStringLiteral("2024-06-02"), QStringLiteral("2024-05-03"), QStringLiteral("现金"),
                                       QStringLiteral("C0801"), QStringLiteral("王五"), QStringLiteral("010-1"),
                                       QStringLiteral("京A70003"));
    call.ModifyFKTX(QString::number(kOpen));
    call.ModifyFKTX1(QString::number(feeRowOf(kOpenEast)), QStringLiteral("120"));
    call.CommitTrans();
    // The new ID is used by the checks below, so the test stops if none was returned.
    ASSERT_TRUE(rest.isValid());
    EXPECT_GT(rest.toInt(), kOpenOther);
    EXPECT_EQ(texts(call.ShowFKTXByID(rest.toInt()), "YK"), QStringList{"180"});
    // The old reminder has left the open list of the contract and the new one is its sole entry.
    EXPECT_EQ(ids(call.ShowFKTXByHBH1(kPactOpenEast)), QStringList{rest.toString()});
    // The fee row started at 1000, and 1000 + 120 = 1120.
    EXPECT_DOUBLE_EQ(amount(prepaid(kOpenEast)), 1120);
}

TEST_F(Reminders, ThePrepaidTotalTakesAPaymentOnItsFeeRowOnly) {
    ZarvDBCall call;
    // The reader returns the fee row's own ID, which is the key ModifyFKTX1 expects.
    EXPECT_EQ(ids(call.ShowHireFeeYJ(kPactOpenEast)), QStringList{QString::number(feeRowOf(kOpenEast))});
    EXPECT_TRUE(call.ShowHireFeeYJ(kPactOpenNoFee).isEmpty());
    // The first ten characters of a contract number find nothing, so the number is matched as a
    // whole.
    EXPECT_TRUE(call.ShowHireFeeYJ(kPactOpenEast.left(10)).isEmpty());

    // The west contract's fee row holds no amount paid in advance: it counts as 0.
    const QString west = QString::number(feeRowOf(kOpenWest));
    // The amount is given as a number here and as text in the payment test above; both forms are
    // accepted.
    call.ModifyFKTX1(west, 300);
    EXPECT_DOUBLE_EQ(amount(prepaid(kOpenWest)), 300);
    // Each refusal has its own message: negative, zero, more than two decimals, an unknown fee row
    // and no fee row given. A word in place of the amount is a type mismatch and not a refusal,
    // and its empty message means that the text is not compared.
    const struct {
        QString feeRow;
        QVariant amount;
        int code;
        QString message;
    } refused[] = {
        {west, -1, db::errc::ProcedureRefused, QStringLiteral("付款金额不能为负数：“-1”。")},
        {west, 0, db::errc::ProcedureRefused, QStringLiteral("付款金额必须大于 0：0。")},
        {west, QStringLiteral("0.005"), db::errc::ProcedureRefused, QStringLiteral("付款金额最多只能有 2 位小数：“0.005”。")},
        {QStringLiteral("99999"), 1, db::errc::ProcedureRefused, QStringLiteral("费用记录“99999”不存在，预交金额未能记入。")},
        {QString(), 1, db::errc::ProcedureRefused, QStringLiteral("该合同没有费用记录，预交金额未能记入。")},
        {west, QStringLiteral("三百"), db::errc::TypeMismatch, {}},
    };
    for (const auto& r : refused) {
        const db::DbError e = errorOf([&] { call.ModifyFKTX1(r.feeRow, r.amount); });
        EXPECT_EQ(e.number(), r.code) << qPrintable(r.feeRow) << " " << qPrintable(r.amount.toString());
        if (!r.message.isEmpty()) {
            EXPECT_EQ(e.description(), r.message);
        }
    }
    // None of the refused calls changed the total, and the payment on the west contract did not
    // reach the east one.
    EXPECT_DOUBLE_EQ(amount(prepaid(kOpenWest)), 300);
    EXPECT_DOUBLE_EQ(amount(prepaid(kOpenEast)), 1000);
}

// The amount shown for a customer in arrears is what the open reminders add up to, not the stored
// balance. 90001 accounts for 300 of the 350.5, while the customer's own Account is 500.
TEST_F(Reminders, CustomersInArrearsOweTheirOpenReminders) {
    // An open reminder of a number without a customer lists nobody.
    insert(QStringLiteral("fktx"), {{"HTBH", "HT1"}, {"BH", "X9999"}, {"JK", "0"}, {"YK", "70"}});
    ZarvDBCall call;
    const auto arrears = call.ShowCustomerByAccount();
    ASSERT_EQ(ids(arrears), QStringList{"40100"});
    EXPECT_EQ(differences(arrears.item(1),
                          {{"ID", "40100"}, {"CustomerNumber", "C0801"}, {"CustomerName", "王五"}, {"Address", "东路1号"},
                           {"Phone", "010-1"}, {"CType", "普通"}, {"Account", "350.5"}, {"Descriptio", "老客户"}},
                          split("ID, CustomerNumber, CustomerName, Address, Phone, CType, Status, ShenHe, Account, "
                                "Descriptio")),
              QString());
    EXPECT_EQ(ids(call.ShowCustomerByAccountByID(kWang)), QStringList{"40100"});
    // A customer without arrears gives an empty collection and no error.
    EXPECT_TRUE(call.ShowCustomerByAccountByID(kZhao).isEmpty());

    call.QFUpdate(QString::number(kWang), QStringLiteral("暂停"));
    EXPECT_EQ(customer("Status", QStringLiteral("C0801")), QStringLiteral("暂停"));
    // Changing the status leaves the stored balance untouched.
    EXPECT_DOUBLE_EQ(amount(customer("Account", QStringLiteral("C0801"))), 500);
    // A null text clears the status, so it is a valid argument and not a missing one.
    call.QFUpdate(QString::number(kWang), QString());
    EXPECT_TRUE(customer("Status", QStringLiteral("C0801")).isEmpty());
    // An ID without a customer raises an error, so the caller learns that nothing was changed.
    EXPECT_EQ(errorOf([&] { call.QFUpdate(QStringLiteral("99999"), QStringLiteral("暂停")); }).description(),
              QStringLiteral("该客户已不存在，状态未能修改。"));
}

}  // namespace
}  // namespace zarv::test
