// Storing a new rental: the hire, its receipt and its reminder, and the account
// payment, as one unit. A refusal or a failure at any step leaves nothing
// stored and the account as it was; a retry then charges once. Two desks paying
// from an account that covers one rental store one.
#include <stdexcept>

#include "data/frame/LockedRow.h"
#include "data/hire/RentalCommit.h"
#include "platform/db/DbError.h"
#include "tests/support/AtOnce.h"
#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

// Runs commitRental() against a prepared database and reads the result back with SQL from the
// hire, skjl, fktx, jf, customer and vehicleitem tables. Contracts come from contract() for cash
// or byAccount() for account payment, and each test changes the one or two fields it is about. The
// outcome is then compared through stored(), balances() and untouched(), so a refusal is judged by
// what is left in the tables as well as by its message. Later tests throw from the step callback,
// or let several connections compete for one account or one vehicle row. The last test reads a
// stored contract back through the list methods of ZarvDBCall.
const QString kPact = QStringLiteral("HT20240503101520C0801");
// The moment handed to the commit. It differs on purpose from the 10:30 start in contract(), so
// the tests can tell which of the two a column took: DateOn1 of the hire holds 10:15:20.
const QDateTime kNow(QDate(2024, 5, 3), QTime(10, 15, 20));

class RentalCommit : public HireFixture {
protected:
    void SetUp() override {
        HireFixture::SetUp();
        // A fatal assertion or a skip inside HireFixture::SetUp() only returns from that function.
        // Without this check the lines below would go on to use a database that is not ready.
        if (HasFatalFailure() || IsSkipped()) return;
        ZarvDBCall call;
        // Gives the account the password that byAccount() callers pass as the right one. An
        // account whose MM is NULL counts as still on its initial password and is refused before
        // any payment.
        call.ModifyMM(QStringLiteral("C0801"), QStringLiteral("135790"));
        exec(QStringLiteral("UPDATE vehicleitem SET BS = 12345 WHERE VehicleItemID = ?"), {kCarFree});
    }

    // 王五 (account 500, password 135790) rents the free east vehicle for three days.
    static RentalContract contract(const QString& pact = QStringLiteral("HT20240503101520C0801")) {
        // The amounts belong together: 3 days at 100 make 300 rent, and 100 deposit makes 400 due.
        // paidNow is 400 as well, so nothing is owed unless a test lowers it. Changing one figure
        // here shifts the expected debts and reminders in most tests below.
        RentalContract c;
        c.customerId = kWang;
        c.customerNumber = QStringLiteral("C0801");
        c.customerName = QStringLiteral("王五");
        c.phone = QStringLiteral("010-1");
        c.vehicleItemId = kCarFree;
        c.plate = QStringLiteral("京A70001");
        c.odometer = 12345;
        c.pactId = pact;
        c.pawn = QStringLiteral("SG-1");
        c.handler = QStringLiteral("张三");
        c.start = QDateTime(QDate(2024, 5, 3), QTime(10, 30));
        c.plannedReturn = QDateTime(QDate(2024, 5, 6), QTime(0, 0));
        c.tier = QStringLiteral("1-7日租");
        c.dispatchPlace = QStringLiteral("城东店");
        c.remarks = QStringLiteral("备注");
        c.dailyRent = money("100");
        c.days = money("3");
        c.rent = money("300");
        c.deposit = money("100");
        c.paidNow = money("400");
        c.nextPayment = QDate(2024, 6, 2);
        return c;
    }
    static RentalContract byAccount(const char* paid, const char* password) {
        RentalContract c = contract();
        c.fromAccount = true;
        c.paidNow = money(paid);
        // With 300 rent this brings the amount due to 500, exactly what the account holds. Paying
        // 400 therefore leaves 100 owed, paying 500 empties the account, and neither is refused as
        // more than is due.
        c.deposit = money("200");
        c.password = QString::fromLatin1(password);
        return c;
    }

    // Adds up the rows under one contract number in the three tables. A complete rental gives 3
    // (one hire, one receipt, one reminder) and a refused one 0; a 1 or 2 means the unit was torn
    // apart.
    int stored(const QString& pact = QStringLiteral("HT20240503101520C0801")) const {
        return count(QStringLiteral("hire"), QStringLiteral("PactID = ?"), {pact}) +
               count(QStringLiteral("skjl"), QStringLiteral("BH = ?"), {pact}) +
               count(QStringLiteral("fktx"), QStringLiteral("HTBH = ?"), {pact});
    }
    // Goes through Decimal so that the comparison does not depend on how the database engine
    // formats a numeric column; the tests can expect plain texts such as "100".
    QString amount(const QString& sql, const QVariantList& values = {}) const {
        return Decimal::fromVariant(scalar(sql, values)).value_or(Decimal()).toString();
    }
    // The balance is kept twice, in jf.ZHYE and in customer.Account, and a payment has to move
    // both. Showing them side by side, as in "500/500", exposes a debit that reached only one.
    QString balances() const {
        return amount(QStringLiteral("SELECT ZHYE FROM jf WHERE CustomerNumber = 'C0801'")) + u'/' +
               amount(QStringLiteral("SELECT Account FROM customer WHERE CustomerID = ?"), {kWang});
    }
    // Joins the balances with the vehicle's status, so one comparison with "500/500/待租" proves
    // that neither the account nor the vehicle was changed.
    QString untouched() const { return balances() + u'/' + vehicleStatus(kCarFree); }
};

TEST_F(RentalCommit, ACashRentalStoresHireReceiptAndReminderAndTakesTheVehicle) {
    ZarvDBCall call;
    RentalContract c = contract();
    // 350 of the 400 due leaves 50 owed, which is what makes the reminder take the next payment
    // date instead of the commit time.
    c.paidNow = money("350");
    const RentalOutcome out = commitRental(call, c, kNow);
    ASSERT_TRUE(out.stored()) << qPrintable(out.message);
    EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("租出"));
    const auto row = [this](const char* sql) {
        return scalar(QString::fromUtf8(sql), {QStringLiteral("HT20240503101520C0801")}).toString();
    };
    // In SQL, joining NULL to a text gives NULL, so the columns expected to be empty go through
    // COALESCE and show as "-". CGLS holds the odometer at departure, and DateOn1 the commit time
    // rather than the contract's start.
    EXPECT_EQ(row("SELECT CGLS || '/' || COALESCE(CYL, '-') || '/' || DateOn1 || '/' || COALESCE(DateOffYuJu1, '-') "
                  "FROM hire WHERE PactID = ?"),
              QStringLiteral("12345/-/2024-05-03 10:15:20/-"));
    EXPECT_EQ(amount(QStringLiteral("SELECT RZJ FROM hire WHERE PactID = ?"), {kPact}), QStringLiteral("100"));
    EXPECT_EQ(amount(QStringLiteral("SELECT ZCTS FROM hire WHERE PactID = ?"), {kPact}), QStringLiteral("3"));
    EXPECT_EQ(row("SELECT SKFS || '/' || CusBH || '/' || Employee FROM skjl WHERE BH = ?"),
              QStringLiteral("现金方式/C0801/张三"));
    // Something owed: the reminder is due at the next payment date.
    EXPECT_EQ(row("SELECT DateOn FROM fktx WHERE HTBH = ?"), QStringLiteral("2024-06-02 00:00:00"));
    // 300 rent plus 100 deposit less 350 paid is 50.
    EXPECT_EQ(amount(QStringLiteral("SELECT YK FROM fktx WHERE HTBH = ?"), {kPact}), QStringLiteral("50"));
    // Cash must not touch the account, although this customer has one with enough money in it.
    EXPECT_EQ(balances(), QStringLiteral("500/500"));
}

// The unchanged contract pays its full 400. The reminder row is still written, but dated kNow, and
// the nextPayment of 2 June is not used.
TEST_F(RentalCommit, NothingOwedDatesTheReminderAtTheCommit) {
    ZarvDBCall call;
    ASSERT_TRUE(commitRental(call, contract(), kNow).stored());
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOn FROM fktx WHERE HTBH = 'HT20240503101520C0801'")).toString(),
              QStringLiteral("2024-05-03 10:15:20"));
}

// The same contract is sent twice, first without and then with a driver. The second call can only
// succeed because the refusal stored nothing under the contract number.
TEST_F(RentalCommit, AWithDriverRentalNeedsItsDriverAndStoresHim) {
    ZarvDBCall call;
    RentalContract c = contract();
    c.mode = HireMode::WithDriver;
    c.tier = QStringLiteral("日租");
    const RentalOutcome none = commitRental(call, c, kNow);
    EXPECT_EQ(none.refusal, RentalRefusal::NoDriver);
    EXPECT_EQ(none.message, QStringLiteral("司机不能为空"));
    c.driver = QStringLiteral("李四");
    ASSERT_TRUE(commitRental(call, c, kNow).stored());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Driver FROM hire WHERE PactID = 'HT20240503101520C0801'")).toString(),
              QStringLiteral("李四"));
}

// One account payment: the balance and password state to set up before the call, the amount and
// password given, and the refusal, message and balances expected after it.
struct AccountCase {
    const char* name;
    const char* balance;
    const char* paid;
    const char* password;
    bool initial;  // the account still on its initial password
    RentalRefusal refusal;
    const char* message;
    const char* balances;  // after
};

TEST_F(RentalCommit, AnAccountPaymentFollowsTheAccountRule) {
    // The order matters. The cases share one contract number and one vehicle, so the case that
    // succeeds has to come last; after it the number is taken. The amounts test the limit from
    // both sides: 399.99 does not cover 400, while 500 covers exactly 500 and leaves 0.
    const AccountCase cases[] = {
        {"initial", "500", "400", "135790", true, RentalRefusal::InitialPassword,
         "该会员还未修改缺省密码,操作无法进行,请先修改密码。", "500/500"},
        {"short", "399.99", "400", "135790", false, RentalRefusal::BalanceShort, "帐户余额小于本次应收款金额。",
         "399.99/399.99"},
        {"wrong", "500", "400", "000000", false, RentalRefusal::WrongPassword, "输入的密码错误,请重新输入。", "500/500"},
        {"whole balance", "500", "500", "135790", false, RentalRefusal::None, "", "0/0"},
    };
    for (const AccountCase& a : cases) {
        SCOPED_TRACE(a.name);
        // Both copies of the balance are set to the same figure, because balances() reads both and
        // the previous case may have left another amount.
        exec(QStringLiteral("UPDATE jf SET ZHYE = ? WHERE CustomerNumber = 'C0801'"), {QString::fromLatin1(a.balance).toDouble()});
        exec(QStringLiteral("UPDATE customer SET Account = ? WHERE CustomerID = ?"), {QString::fromLatin1(a.balance).toDouble(), kWang});
        // A NULL password is how jf marks an account that is still on its initial one. The case
        // passes 135790 and has enough money, so only this state can cause the refusal.
        if (a.initial) exec(QStringLiteral("UPDATE jf SET MM = NULL WHERE CustomerNumber = 'C0801'"));
        ZarvDBCall call;
        const RentalOutcome out = commitRental(call, byAccount(a.paid, a.password), kNow);
        EXPECT_EQ(out.refusal, a.refusal);
        EXPECT_EQ(out.message, QString::fromUtf8(a.message));
        EXPECT_EQ(stored(), a.refusal == RentalRefusal::None ? 3 : 0);
        EXPECT_EQ(balances(), QString::fromLatin1(a.balances));
        // The database is not reset between the cases of the loop. Without setting the password
        // again, the cases that follow would still run on an initial password.
        if (a.initial) {
            ZarvDBCall reset;
            reset.ModifyMM(QStringLiteral("C0801"), QStringLiteral("135790"));
        }
    }
    // Reads the receipt left by the last case, the only one that stores anything.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SKFS FROM skjl WHERE BH = 'HT20240503101520C0801'")).toString(),
              QStringLiteral("帐户付款"));
}

TEST_F(RentalCommit, ASuspendedOrBlacklistedCustomerIsRefused) {
    exec(QStringLiteral("UPDATE customer SET Status = '暂停' WHERE CustomerID = ?"), {kWang});
    ZarvDBCall call;
    RentalOutcome out = commitRental(call, contract(), kNow);
    EXPECT_EQ(out.refusal, RentalRefusal::ServiceStopped);
    EXPECT_EQ(out.message, QStringLiteral("该用户的服务已被停止，暂时无法租车。"));

    // Lifts the suspension before the blacklist row goes in, so the second refusal can only come
    // from hmd. Both causes give the same refusal value.
    exec(QStringLiteral("UPDATE customer SET Status = '使用' WHERE CustomerID = ?"), {kWang});
    exec(QStringLiteral("INSERT INTO hmd (CustomerNumber, Reason, DateOn) VALUES ('C0801', '欠款', '2024-01-01 00:00:00')"));
    out = commitRental(call, contract(), kNow);
    EXPECT_EQ(out.refusal, RentalRefusal::ServiceStopped);
    EXPECT_EQ(stored(), 0);
    // The hire write refuses them too, whoever calls it.
    EXPECT_THROW(call.HireAddNoDriver(kWang, kCarFree, QStringLiteral("2024-05-03 10:00"), QStringLiteral("2024-05-04"),
                                      QVariant(), QVariant(), QVariant(), QVariant(), QString(), 0, QString(),
                                      QStringLiteral("HT-X"), QStringLiteral("1-7日租"), 0, QStringLiteral("张三"),
                                      QString(), 0, QVariant(), QVariant()),
                 db::DbError);
    EXPECT_EQ(untouched(), QStringLiteral("500/500/待租"));
}

TEST_F(RentalCommit, ATakenNumberAndBadAmountsAreRefused) {
    ZarvDBCall call;
    // This number already belongs to a contract of the fixture. The cases after it go back to the
    // default number, so that they reach the check of the amount.
    RentalContract c = contract(kPactOpenEast);
    EXPECT_EQ(commitRental(call, c, kNow).message, QStringLiteral("合同编号重复"));
    // One value on each side of the allowed range for this contract: below zero, and 0.01 more
    // than the 400 due.
    for (const char* paid : {"-1", "400.01"}) {
        c = contract();
        c.paidNow = money(paid);
        EXPECT_EQ(commitRental(call, c, kNow).refusal, RentalRefusal::BadAmount) << paid;
    }
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(untouched(), QStringLiteral("500/500/待租"));
}

TEST_F(RentalCommit, AReadingAtDepartureThatIsNoNumberOrNegativeIsRefused) {
    ZarvDBCall call;
    // The reading is a QVariant, so both text and numbers get in. The third case has five
    // decimals, one more than the limit of four. Each message quotes the reading as it was given,
    // which lets the user find the bad input.
    const struct {
        QVariant reading;
        const char* message;
    } cases[] = {
        {QStringLiteral("abc"), "出车公里数必须是数字：“abc”。"},
        {-5, "出车公里数不能为负数：“-5”。"},
        {QStringLiteral("12345.00001"), "出车公里数最多只能有 4 位小数：“12345.00001”。"},
    };
    for (const auto& k : cases) {
        RentalContract c = contract();
        c.odometer = k.reading;
        const RentalOutcome out = commitRental(call, c, kNow);
        EXPECT_EQ(out.refusal, RentalRefusal::BadOdometer) << qPrintable(k.reading.toString());
        EXPECT_EQ(out.message, QString::fromUtf8(k.message));
    }
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(untouched(), QStringLiteral("500/500/待租"));
}

// An account payment of 0 is a valid rental: hire, receipt and reminder are stored, no debit is
// made, and the whole 300 rent plus 200 deposit stays owed.
TEST_F(RentalCommit, NothingPaidNowFromTheAccountLeavesItAsItWas) {
    ZarvDBCall call;
    ASSERT_TRUE(commitRental(call, byAccount("0", "135790"), kNow).stored());
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(balances(), QStringLiteral("500/500"));
    EXPECT_EQ(amount(QStringLiteral("SELECT YK FROM fktx WHERE HTBH = ?"), {kPact}), QStringLiteral("500"));
}

TEST_F(RentalCommit, AFailureAfterTheDebitLeavesNothingAndARetryChargesOnce) {
    // Interrupts the commit at each of its reported steps in turn. Every round uses the same
    // contract number and vehicle, so a row or status left over from one round would also disturb
    // the next.
    for (RentalStep failAt : {RentalStep::Paid, RentalStep::Hired, RentalStep::Receipted, RentalStep::Reminded}) {
        SCOPED_TRACE(int(failAt));
        ZarvDBCall call;
        EXPECT_THROW(commitRental(call, byAccount("300", "135790"), kNow,
                                  [failAt](RentalStep s) {
                                      // The exception leaves commitRental() with its own type,
                                      // after the debit and the rows written so far have been
                                      // undone.
                                      if (s == failAt) throw std::runtime_error("网络中断");
                                  }),
                     std::runtime_error);
        EXPECT_EQ(stored(), 0);
        EXPECT_EQ(untouched(), QStringLiteral("500/500/待租"));
    }
    ZarvDBCall call;
    // The retry after four failures takes 300 once: 500 becomes 200. Had any earlier debit
    // survived, the balance would be lower or the payment refused.
    ASSERT_TRUE(commitRental(call, byAccount("300", "135790"), kNow).stored());
    // Sending the stored contract again is stopped by its number before anything is charged, so
    // the balance checked below is still 200.
    EXPECT_EQ(commitRental(call, byAccount("300", "135790"), kNow).refusal, RentalRefusal::PactTaken);
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(balances(), QStringLiteral("200/200"));
}

TEST_F(RentalCommit, TwoDesksPayingFromAnAccountThatCoversOneStoreOne) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    RentalContract c[2] = {byAccount("400", "135790"), byAccount("400", "135790")};
    c[0].pactId = QStringLiteral("HTRACE-A");
    c[1].pactId = QStringLiteral("HTRACE-B");
    // The desks differ in contract number and in vehicle, so the account is the only thing they
    // compete for. It holds 500 and each wants 400: the first payment leaves 100, which cannot
    // cover the second.
    c[1].vehicleItemId = kCarFreeWest;
    const std::vector<DeskOutcome> desks = desksAtOnce(2, [&](int i, ZarvDBCall& desk) {
        const RentalOutcome out = commitRental(desk, c[i], kNow);
        return DeskOutcome{out.stored(), out.message};
    });
    // Which desk wins is left open; the test only demands that exactly one of them stored its
    // rental. The messages are printed in case both or neither did.
    ASSERT_NE(desks[0].stored, desks[1].stored) << qPrintable(desks[0].told) << " / " << qPrintable(desks[1].told);
    const DeskOutcome& lost = desks[0].stored ? desks[1] : desks[0];
    // The losing desk must be told a reason, but its wording is not fixed here.
    EXPECT_FALSE(lost.told.isEmpty());
    EXPECT_EQ(count(QStringLiteral("hire"), QStringLiteral("PactID LIKE 'HTRACE%'")), 1);
    EXPECT_EQ(count(QStringLiteral("skjl"), QStringLiteral("BH LIKE 'HTRACE%'")), 1);
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("HTBH LIKE 'HTRACE%'")), 1);
    EXPECT_EQ(balances(), QStringLiteral("100/100"));
}

// The reminder's plate is the vehicle's, read with its row held: a plate change stored while the
// commit waited for the row is in it, one after it moves it. By hand: 300 rent and 100 deposit,
// 400 paid: a reminder of 400 paid and 0 owed, one receipt of 400.
TEST_F(RentalCommit, TheRemindersPlateIsTheOneTheVehicleHasWhateverTheWindowShowed) {
    const auto reminder = [this] {
        // The casts drop the decimals, so that the amounts print as 400 and 0 whichever numeric
        // format the engine uses.
        return scalar(QStringLiteral("SELECT SN || '/' || CAST(JK AS INTEGER) || '/' || CAST(YK AS INTEGER) FROM fktx "
                                     "WHERE HTBH = ?"),
                      {kPact})
            .toString();
    };
    ZarvDBCall holder;
    holder.BeginTrans();
    // The lock lasts as long as the holder's transaction, which is why BeginTrans() has to come
    // first. If the row could not be locked, the commit would have nothing to wait for and the
    // test would prove nothing.
    ASSERT_TRUE(lockedRow(holder, "vehicleitem", "VehicleItemID", kCarFree, {QStringLiteral("Status")}));
    const DeskOutcome told = whileHeld(
        options, holder, [](ZarvDBCall& h) { vehicleEdited(h, kCarFree, QStringLiteral("京A7R001"), "12345"); },
        [](ZarvDBCall& call) {
            const RentalOutcome out = commitRental(call, contract(), kNow);  // the window shows 京A70001
            return DeskOutcome{out.stored(), out.message};
        });
    ASSERT_TRUE(told.stored) << qPrintable(told.told);
    EXPECT_EQ(reminder(), QStringLiteral("京A7R001/400/0"));
    ZarvDBCall call;
    // The second edit comes after the commit and has to carry the stored reminder along with the
    // vehicle.
    vehicleEdited(call, kCarFree, QStringLiteral("京A7S001"), "12345");
    EXPECT_EQ(reminder(), QStringLiteral("京A7S001/400/0"));
    // No reminder may stay behind under the plate the contract named or under the one set while
    // the row was held.
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("SN IN ('京A70001', '京A7R001')")), 0);
}

// Four desks rent the free east vehicle out (each under a number of its own) while four change
// its plate, 20 rounds: one contract is stored, its reminder (400 paid, 0 owed) and receipt
// (400) once, and the reminder stands on the plate the vehicle has in the end.
TEST_F(RentalCommit, RentalsRacingPlateChangesLeaveTheReminderOnTheVehiclesPlate) {
    constexpr int kRounds = 20, kDesks = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Clears the previous round. The hirefee rows are found through hire, so they must be
        // deleted before the hire rows; the other way round the subquery would find nothing.
        for (const char* table : {"skjl", "yzhs"}) exec(QStringLiteral("DELETE FROM %1 WHERE BH LIKE 'HTRACE%'").arg(QLatin1String(table)));
        exec(QStringLiteral("DELETE FROM fktx WHERE HTBH LIKE 'HTRACE%'"));
        exec(QStringLiteral("DELETE FROM hirefee WHERE HireID IN (SELECT HireID FROM hire WHERE PactID LIKE 'HTRACE%')"));
        exec(QStringLiteral("DELETE FROM hire WHERE PactID LIKE 'HTRACE%'"));
        // The previous round left the vehicle rented out and on another plate. Without this reset
        // no desk could rent it again.
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租', SerialNumber = '京A70001' WHERE VehicleItemID = ?"),
             {kCarFree});
        const std::vector<DeskOutcome> desks = desksAtOnce(kDesks, [&](int i, ZarvDBCall& call) {
            // Odd desks change the plate and even ones rent. The round and desk go into the texts,
            // so each is unique: in round 3, desk 5 sets 京R3-5 and desk 4 commits HTRACE3-4.
            if (i % 2) {
                vehicleEdited(call, kCarFree, QStringLiteral("京R%1-%2").arg(round).arg(i), "12345");
                return DeskOutcome{true, {}};
            }
            const RentalOutcome out = commitRental(call, contract(QStringLiteral("HTRACE%1-%2").arg(round).arg(i)), kNow);
            return DeskOutcome{out.stored(), out.message};
        });
        int rented = 0;
        for (int i = 0; i < kDesks; ++i) {
            const DeskOutcome& d = desks[size_t(i)];
            // Losing the race is a normal outcome, but no desk may be told that the database is
            // busy; waiting for the vehicle row must not surface as that error.
            EXPECT_FALSE(d.told.contains(QStringLiteral("数据库正忙"))) << "desk " << i << ": " << qPrintable(d.told);
            if (i % 2) {
                EXPECT_TRUE(d.stored) << "desk " << i << ": " << qPrintable(d.told);
            } else {
                rented += d.stored;
            }
        }
        // Ends the test at once when the count is wrong, since the checks below all assume a
        // single contract.
        ASSERT_EQ(rented, 1);
        const QString plate =
            scalar(QStringLiteral("SELECT SerialNumber FROM vehicleitem WHERE VehicleItemID = ?"), {kCarFree}).toString();
        // The plate is read after all desks are done, so it is the last one set. The reminder has
        // to stand on it whether the rental was stored before, between or after the edits.
        EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("HTBH LIKE 'HTRACE%' AND SN = ? AND JK = 400 AND YK = 0"),
                        {plate}),
                  1)
            << qPrintable(plate);
        // Counts without the plate condition, which rules out a second reminder on some earlier
        // plate.
        EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("HTBH LIKE 'HTRACE%'")), 1);
        EXPECT_EQ(count(QStringLiteral("skjl"), QStringLiteral("BH LIKE 'HTRACE%' AND sk = 400")), 1);
        EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("租出"));
    }
}

}  // namespace
}  // namespace zarv::test

namespace zarv::test {
namespace {

// A contract the commit stored shows its daily rent and days wherever a contract record is
// read, open and settled; the figures of a return read its departure readings.
TEST_F(RentalCommit, ContractReadersShowTheAgreedRentAndDaysAndReturnReadersTheReadings) {
    RentalContract c = contract();
    // The rent stays 300 for 3 days, which would work out at 100 a day. Seeing 112.5 later proves
    // that the readers return the agreed daily rent and do not divide the total.
    c.dailyRent = money("112.5");
    {
        ZarvDBCall call;
        ASSERT_TRUE(commitRental(call, c, kNow).stored());
    }
    const int id = scalar(QStringLiteral("SELECT HireID FROM hire WHERE PactID = ?"), {kPact}).toInt();
    // In a contract record the CGLS field carries the daily rent and CYL the days, although
    // hire.CGLS holds the odometer. The lists may hold other contracts too, so this one is picked
    // by number; "missing" separates a contract that is not listed from one with wrong figures.
    const auto agreed = [&](const Collection<CustomerOrder>& found) -> QString {
        for (const CustomerOrder& o : found)
            if (o.text(QStringLiteral("PactID")) == kPact)
                return o.text(QStringLiteral("CGLS")) + u'/' + o.text(QStringLiteral("CYL"));
        return QStringLiteral("missing");
    };
    ZarvDBCall call;
    // Pairs a reader with a label, so that a failure in the loops names the query that went wrong.
    struct Reader {
        const char* what;
        std::function<Collection<CustomerOrder>()> read;
    };
    // The arguments are chosen to fit the contract: its planned return is 6 May 2024, so it is due
    // on that day and overdue when asked for 7 May.
    const std::vector<Reader> open = {
        {"the page", [&] { return call.ShowOnHire(); }},
        {"the shop's page", [&] { return call.ShowOnHireR(QStringLiteral("城东店")); }},
        {"by ID", [&] { return call.ShowOnHireByID(id); }},
        {"due on the day", [&] { return call.ShowOnHireByDate(2024, 5, 6); }},
        {"overdue", [&] { return call.ShowOnHireByDateOut(QStringLiteral("2024-05-07")); }},
        {"by customer", [&] { return call.ShowOnHireByCN(QStringLiteral("C0801")); }},
        {"by plate", [&] { return call.ShowOnHireBySN(QStringLiteral("京A70001")); }},
        {"by model", [&] { return call.ShowOnHireByVN(QStringLiteral("Sedan")); }},
        {"by number", [&] { return call.ShowOnHireByPactID(kPact); }},
        {"the query", [&] { return call.ShowOnHireByWN({}, {}, {}, kPact, {}, {}, {}, {}, {}); }}};
    for (const Reader& r : open) EXPECT_EQ(agreed(r.read()), QStringLiteral("112.5/3")) << r.what;

    // The return's figures: the odometer at departure and no fuel reading.
    const auto figures = call.EndHire(kPact);
    ASSERT_EQ(figures.count(), 1);
    EXPECT_EQ(figures.item(1).text(QStringLiteral("CGLS")) + u'/' + figures.item(1).text(QStringLiteral("CYL")),
              QStringLiteral("12345/"));

    // Settles the contract directly in the table. The status moves it into the settled lists, and
    // the DateOff on 6 May is what the search by return day needs to find it.
    exec(QStringLiteral("UPDATE hire SET Status = '完成', DateOff = '2024-05-06 09:00:00' WHERE HireID = ?"), {id});
    const std::vector<Reader> settled = {
        {"the settled page", [&] { return call.ShowCustomerOrderHis(); }},
        {"by ID", [&] { return call.ShowCustomerOrderHisByID(id); }},
        {"by number", [&] { return call.ShowCustomerOrderHisByPactID(kPact); }},
        {"by customer", [&] { return call.ShowCustomerOrderHisByCuNumber(QStringLiteral("C0801")); }},
        {"by return day", [&] { return call.ShowCustomerOrderHisByDateIn(QStringLiteral("2024-05-06"), QStringLiteral("2024-05-06")); }},
        {"the customer's contracts", [&] { return call.ShowCustomerOrder(QString::number(kWang)); }},
        {"the query", [&] { return call.ShowCustomerOrderHisWN({}); }}};
    for (const Reader& r : settled) EXPECT_EQ(agreed(r.read()), QStringLiteral("112.5/3")) << r.what;
}

}  // namespace
}  // namespace zarv::test
