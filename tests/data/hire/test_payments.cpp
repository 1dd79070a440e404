// Money on a contract: the member account and its payments, receipts, payment
// reminders, deposits held against violations and the points rate.
#include <QDate>
#include <QDateTime>
#include <functional>

#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

// Covers the money side of a contract, above all that a customer's balance, kept both in jf and in
// the customer row, changes in both places or in neither. ZHJS takes a payment from the first and
// ZHJS1 from the second, so a real payment is BeginTrans, both calls with one amount, then
// CommitTrans. The helpers read the stored values directly, which lets a test check them after a
// refusal or without a connection. The remaining tests store receipts, reminders and deposits and
// read the points rate.
class Payments : public HireFixture {
protected:
    QString balance(const QString& number) const {
        return scalar(QStringLiteral("SELECT ZHYE FROM jf WHERE CustomerNumber = ?"), {number}).toString();
    }
    QString account(const QString& number) const {
        return scalar(QStringLiteral("SELECT Account FROM customer WHERE CustomerNumber = ?"), {number}).toString();
    }
    // A table name cannot be a bound parameter, so it is put into the text of the statement; the
    // customer number stays bound.
    QString points(const char* table, const QString& number) const {
        return scalar(QStringLiteral("SELECT JF FROM %1 WHERE CustomerNumber = ?").arg(QLatin1String(table)), {number})
            .toString();
    }
};

// Stored amounts as numbers, whatever text form the engine gives them.
double number(const QString& text) { return text.toDouble(); }

TEST_F(Payments, TheMemberAccountOfACustomerNumber) {
    ZarvDBCall call;
    const auto account = call.ShowCustomersZHByNumber(QStringLiteral("C0801"));
    ASSERT_EQ(account.count(), 1);
    // The stored password stays in the database.
    EXPECT_EQ(differences(account.item(1), {{"ZHYE", "500"}, {"JF", "10"}}, split("ZHYE, JF")), QString());
    // C0803 has a customer row but no member account, so the answer is empty instead of a balance
    // of 0.
    EXPECT_TRUE(call.ShowCustomersZHByNumber(QStringLiteral("C0803")).isEmpty());
}

TEST_F(Payments, APaymentTakesTheAmountFromBothCopiesOfTheBalance) {
    ZarvDBCall call;
    // Both payments must lie in one unit: either of them alone is refused. From 500 each copy goes
    // to 500 - 120.5 = 379.5.
    call.BeginTrans();
    call.ZHJS(QStringLiteral("C0801"), 120.5, 0);
    call.ZHJS1(QStringLiteral("C0801"), 120.5, 0);
    call.CommitTrans();
    EXPECT_DOUBLE_EQ(number(balance(QStringLiteral("C0801"))), 379.5);
    EXPECT_DOUBLE_EQ(number(account(QStringLiteral("C0801"))), 379.5);
    // Points only, and the whole balance.
    call.ZHJS(QStringLiteral("C0801"), 0, 5);
    // The third argument is added to the points: 10 + 5 = 15. With an amount of 0 no money moves,
    // so the call needs no partner and no unit.
    EXPECT_DOUBLE_EQ(number(points("jf", QStringLiteral("C0801"))), 15);
    call.BeginTrans();
    // 379.50 and 379.5 are different texts but the same amount, and they pair. Taking exactly the
    // whole balance is allowed and leaves 0.
    call.ZHJS(QStringLiteral("C0801"), QStringLiteral("379.50"), 0);
    call.ZHJS1(QStringLiteral("C0801"), QStringLiteral("379.5"), 0);
    call.CommitTrans();
    EXPECT_DOUBLE_EQ(number(balance(QStringLiteral("C0801"))), 0);
    EXPECT_DOUBLE_EQ(number(account(QStringLiteral("C0801"))), 0);
}

// The two copies of the balance move together or not at all: a payment from one
// copy is stored only with the other's payment of the same amount in its unit.
TEST_F(Payments, APaymentFromOneCopyAloneStoresNeither) {
    const QString together = QStringLiteral("会员帐户与客户帐户须在同一事务中付同一金额，未能付款。");
    const QString who = QStringLiteral("C0801");
    // Raises C0803 from 50 to 500, so that in the case of two customers the payment of 100 is
    // covered and the refusal can only come from the pairing.
    exec(QStringLiteral("UPDATE customer SET Account = 500 WHERE CustomerNumber = 'C0803'"));
    // Each case runs its whole sequence of calls in one function, so the error may come from a
    // payment or from the commit. Either way the message and the untouched balances are the same.
    const struct {
        const char* what;
        std::function<void(ZarvDBCall&)> pay;
        bool refused;
    } cases[] = {
        {"the account alone", [&](ZarvDBCall& c) { c.ZHJS(who, 100, 0); }, true},
        {"the customer row alone", [&](ZarvDBCall& c) { c.ZHJS1(who, 100, 0); }, true},
        {"the account alone in a unit",
         [&](ZarvDBCall& c) {
             c.BeginTrans();
             c.ZHJS(who, 100, 0);
             c.CommitTrans();
         },
         true},
        {"two amounts",
         [&](ZarvDBCall& c) {
             c.BeginTrans();
             c.ZHJS(who, 100, 0);
             // Both payments are covered by their balances, yet 100 against 90 leaves the copies
             // apart, so the unit is refused as a whole.
             c.ZHJS1(who, 90, 0);
             c.CommitTrans();
         },
         true},
        {"two customers",
         [&](ZarvDBCall& c) {
             c.BeginTrans();
             c.ZHJS(who, 100, 0);
             // The amounts agree but the customers do not; a pair must match in both.
             c.ZHJS1(QStringLiteral("C0803"), 100, 0);
             c.CommitTrans();
         },
         true},
        // A unit rolled back takes its payment with it: nothing is left to pair.
        {"one copy's unit rolled back",
         [&](ZarvDBCall& c) {
             c.BeginTrans();
             // The inner unit holds the payment and is rolled back alone. The outer commit then
             // finds no payment without its partner and succeeds.
             c.BeginTrans();
             c.ZHJS(who, 100, 0);
             c.RollbackTrans();
             c.CommitTrans();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case keeps a unit or an unpaired payment of one case from reaching
        // the next.
        ZarvDBCall call;
        const db::DbError e = errorOf([&] { c.pay(call); });
        // When nothing is thrown the description is empty, so one comparison serves the refused
        // cases and the accepted one.
        EXPECT_EQ(e.description(), c.refused ? together : QString());
        EXPECT_DOUBLE_EQ(number(balance(QStringLiteral("C0801"))), 500);
        EXPECT_DOUBLE_EQ(number(account(QStringLiteral("C0801"))), 500);
        EXPECT_DOUBLE_EQ(number(account(QStringLiteral("C0803"))), 500);
    }
}

// One payment that must fail. An empty message means that only the error code is checked.
struct PaymentRefusal {
    const char* what;
    bool customerRow;  // ZHJS1 instead of ZHJS
    QString number;
    QVariant amount;
    int code;
    QString message;
};

TEST_F(Payments, APaymentThatTheBalanceDoesNotCoverChangesNothing) {
    // The first case is one hundredth over the balance, so the limit is tested closely: 500.00
    // against 500.01. The messages write both amounts with two decimals, but the negative amount
    // is quoted as it was given.
    const std::vector<PaymentRefusal> cases{
        {"more than the balance", false, "C0801", 500.01, db::errc::ProcedureRefused,
         QStringLiteral("会员帐户余额不足（余额 500.00 元，需付 500.01 元），未能付款。")},
        {"more than the customer row holds", true, "C0801", 600, db::errc::ProcedureRefused,
         QStringLiteral("客户帐户余额不足（余额 500.00 元，需付 600.00 元），未能付款。")},
        {"no member account", false, "C0803", 1, db::errc::ProcedureRefused,
         QStringLiteral("客户编号“C0803”没有会员帐户，未能付款。")},
        {"no customer", true, "C0999", 1, db::errc::ProcedureRefused,
         QStringLiteral("客户编号“C0999”没有客户帐户，未能付款。")},
        {"a negative amount", false, "C0801", -10, db::errc::ProcedureRefused,
         QStringLiteral("付款金额不能为负数：“-10”。")},
        {"an amount that is no number", false, "C0801", QStringLiteral("十"), db::errc::TypeMismatch, {}},
    };
    ZarvDBCall call;
    for (const PaymentRefusal& c : cases) {
        // These are payments from one copy outside a unit, which would be refused for that as
        // well. The messages expected show that the amount and the balance are checked first.
        const db::DbError e = errorOf([&] {
            if (c.customerRow)
                call.ZHJS1(c.number, c.amount, 0);
            else
                call.ZHJS(c.number, c.amount, 0);
        });
        EXPECT_EQ(e.number(), c.code) << c.what << ": " << qPrintable(e.description());
        if (!c.message.isEmpty()) { EXPECT_EQ(e.description(), c.message) << c.what; }
    }
    EXPECT_DOUBLE_EQ(number(balance(QStringLiteral("C0801"))), 500);
    EXPECT_DOUBLE_EQ(number(account(QStringLiteral("C0801"))), 500);
    EXPECT_DOUBLE_EQ(number(account(QStringLiteral("C0803"))), 50);
}

TEST_F(Payments, WhenOneCopyRefusesTheWindowsTransactionLeavesBoth) {
    // The customer row holds less than the account: the second write refuses.
    exec(QStringLiteral("UPDATE customer SET Account = 100 WHERE CustomerNumber = 'C0801'"));
    ZarvDBCall call;
    // ZHJS takes 200 from 500 and succeeds, then ZHJS1 finds only 100 and refuses. The refusal
    // does not undo the first payment by itself for the window to rely on; the rollback brings the
    // account back to 500.
    call.BeginTrans();
    call.ZHJS(QStringLiteral("C0801"), 200, 0);
    EXPECT_EQ(errorOf([&] { call.ZHJS1(QStringLiteral("C0801"), 200, 0); }).number(), db::errc::ProcedureRefused);
    call.RollbackTrans();
    EXPECT_DOUBLE_EQ(number(balance(QStringLiteral("C0801"))), 500);
    EXPECT_DOUBLE_EQ(number(account(QStringLiteral("C0801"))), 100);
}

TEST_F(Payments, ReceiptsRemindersAndDepositsAreStoredAsGiven) {
    // A long contract number, 16 characters and then 50 more. The counts below look for the whole
    // of it, so a shortened value would not be found.
    const QString pact = QStringLiteral("HT20240503093000") + QString(50, u'企');
    ZarvDBCall call;
    call.AddSKJL(QStringLiteral("张三"), QDateTime(QDate(2024, 5, 3), QTime(9, 30, 5)), QStringLiteral("1234.5"),
                 QStringLiteral("0"), QStringLiteral("帐户付款"), QStringLiteral("C0801"), QStringLiteral("O'Brien"), pact,
                 QStringLiteral("0"));
    // The amounts go in as text and are compared as numbers, the seconds of the time are kept, and
    // the quote in the name is stored as a character.
    EXPECT_EQ(count(QStringLiteral("skjl"),
                    QStringLiteral("BH = ? AND CusName = ? AND DateOn = '2024-05-03 09:30:05' AND sk = 1234.5 AND zl = 0"),
                    {pact, QStringLiteral("O'Brien")}),
              1);

    const QVariant reminder = call.AddFKTX(pact, QStringLiteral("600"), QStringLiteral("0"),
                                           QStringLiteral("2024-05-03 09:30"), QStringLiteral("备注"),
                                           QStringLiteral("现金方式"), QStringLiteral("C0801"), QStringLiteral("王五"),
                                           QStringLiteral("010-1"), QStringLiteral("京A70001"));
    // The returned value is the key of the new row and finds it here. The time given without
    // seconds is stored with 00, and the status stays NULL.
    EXPECT_EQ(count(QStringLiteral("fktx"),
                    QStringLiteral("FKTXID = ? AND HTBH = ? AND JK = 600 AND YK = 0 AND DateOn = '2024-05-03 09:30:00' "
                                   "AND status IS NULL"),
                    {reminder, pact}),
              1);
    // An amount that is no number raises an error and is not stored as 0.
    EXPECT_EQ(errorOf([&] {
                  call.AddFKTX(pact, QStringLiteral("六百"), QStringLiteral("0"), {}, {}, {}, {}, {}, {}, {});
              }).number(),
              db::errc::TypeMismatch);

    // AddDZYJ gives back no key, unlike AddFKTX, so its row is looked up by the contract number. A
    // date without a time is stored as midnight.
    EXPECT_FALSE(call.AddDZYJ(pact, QStringLiteral("C0801"), QStringLiteral("2024-05-03 09:30:00"),
                              QStringLiteral("2024-05-06"), QStringLiteral("王五"), 0, QString(), QStringLiteral("京A70001"))
                     .isValid());
    EXPECT_EQ(count(QStringLiteral("dzyj"),
                    QStringLiteral("HTBH = ? AND yj = 0 AND DateOff = '2024-05-06 00:00:00' AND tk IS NULL"), {pact}),
              1);
    EXPECT_EQ(errorOf([&] {
                  call.AddSKJL(QString(), QStringLiteral("下午"), QStringLiteral("1"), QStringLiteral("0"), {}, {}, {}, {},
                               {});
              }).number(),
              db::errc::TypeMismatch);
}

TEST_F(Payments, ClearingTheRemindersOfAContract) {
    const QString pact = QStringLiteral("HT20240503093000C0801-企业");
    // Three reminders of the contract, one of them already marked paid, and two that do not belong
    // to it. The YK values differ so that a row changed by mistake shows.
    insert(QStringLiteral("fktx"), {{"HTBH", pact}, {"JK", "100"}, {"YK", "50"}});
    insert(QStringLiteral("fktx"), {{"HTBH", pact}, {"JK", "0"}, {"YK", "20"}, {"status", "本期已付"}});
    insert(QStringLiteral("fktx"), {{"HTBH", pact}, {"JK", "0"}, {"YK", "30"}});
    insert(QStringLiteral("fktx"), {{"HTBH", kPactOpenEast}, {"JK", "0"}, {"YK", "40"}});
    insert(QStringLiteral("fktx"), {{"HTBH", ""}, {"JK", "0"}, {"YK", "60"}});
    ZarvDBCall call;
    call.ModifyFKTXQL(pact);
    // All three rows of the contract go to YK 0, the marked one included. Status and JK are left
    // alone: one row is still marked and the 100 is still there.
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("HTBH = ? AND YK = 0"), {pact}), 3);
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("status = '本期已付'")), 1);
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("JK = 100")), 1);
    call.ModifyFKTXQL(QString());
    // The call without a contract number clears nothing: the rows with 40 and 60 keep their
    // amounts.
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("YK > 0")), 2);
}

TEST_F(Payments, ThePointsRate) {
    ZarvDBCall call;
    // The table starts with a single rate of 0. The reader returns whatever rows there are, two
    // after the insert and none after the delete, so a caller must be ready for an empty answer.
    EXPECT_EQ(texts(call.ShowJFZHL(), "JFZHL"), QStringList{"0"});
    exec(QStringLiteral("UPDATE JFZHL SET JFZHL = 1.5"));
    exec(QStringLiteral("INSERT INTO JFZHL (JFZHL) VALUES (2)"));
    EXPECT_EQ(texts(call.ShowJFZHL(), "JFZHL").size(), 2);
    exec(QStringLiteral("DELETE FROM JFZHL"));
    EXPECT_TRUE(call.ShowJFZHL().isEmpty());
}

TEST_F(Payments, AnUnconnectedObjectChangesNothing) {
    breakConnection();
    ZarvDBCall call;
    call.ZHJS(QStringLiteral("C0801"), 100, 0);
    call.ZHJS1(QStringLiteral("C0801"), 100, 0);
    // The time is unreadable and would raise TypeMismatch on a connected object. Without a
    // connection the call returns before looking at it.
    call.AddSKJL(QString(), QStringLiteral("不是时间"), QStringLiteral("1"), QStringLiteral("0"), {}, {}, {}, {}, {});
    call.AddFKTX(kPactOpenEast, QStringLiteral("1"), QStringLiteral("1"), {}, {}, {}, {}, {}, {}, {});
    call.AddDZYJ(kPactOpenEast, {}, {}, {}, {}, 1, {}, {});
    call.ModifyFKTXQL(kPactOpenEast);
    EXPECT_TRUE(call.ShowCustomersZHByNumber(QStringLiteral("C0801")).isEmpty());
    EXPECT_TRUE(call.ShowJFZHL().isEmpty());
    EXPECT_DOUBLE_EQ(number(balance(QStringLiteral("C0801"))), 500);
    // Counts cannot be negative, so a sum of 0 means that all three tables are empty.
    EXPECT_EQ(count(QStringLiteral("skjl")) + count(QStringLiteral("fktx")) + count(QStringLiteral("dzyj")), 0);
}

}  // namespace
}  // namespace zarv::test
