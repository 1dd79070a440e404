// Settling an open contract as one unit: the rent incurred at the contract's
// agreed daily rent, the receipt of money taken, the reminders come to what is still
// owed, the points and the ledger follow the fees that earn them, a failure at
// any step stores nothing and a repeat stores once; two desks settling one
// contract settle it once; an end before the start, or IDs that are not those
// of the contract of that number, store nothing; a settlement computed from an
// amount paid or a planned return the contract no longer holds stores nothing,
// so extensions stored meanwhile are all in the refund; a swap's rent reaches
// the vehicle's ledger as a return's does.
#include <QSqlRecord>
#include <functional>
#include <latch>
#include <stdexcept>
#include <thread>

#include "data/fleet/ViolationLedger.h"
#include "data/frame/DateText.h"
#include "data/frame/LockedRow.h"
#include "data/hire/Extension.h"
#include "data/hire/OpenCorrection.h"
#include "data/members/ReminderPayment.h"
#include "data/reservation/Conversion.h"
#include "data/reservation/Settlement.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "tests/app/fleet/VehicleWindowEdits.h"
#include "tests/data/reservation/ReservationFixture.h"
#include "tests/support/AtOnce.h"

namespace zarv::test {
namespace {

const QDateTime kNow(QDate(2098, 4, 21), QTime(11, 0));

class ContractSettle : public ReservationFixture {
protected:
    void SetUp() override {
        ReservationFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        reopen();
    }

    // kOpenEast open again with its vehicle on hire, nothing of a settlement stored and
    // an earlier reminder of 80 still open.
    void reopen() {
        exec(QStringLiteral("UPDATE hire SET Status = NULL WHERE HireID = ?"), {kOpenEast});
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '租出', BS = 12000 WHERE VehicleItemID = ?"), {kCarRented});
        exec(QStringLiteral("UPDATE customer SET LJGLS = 0 WHERE CustomerID = ?"), {kWang});
        exec(QStringLiteral("UPDATE jf SET JF = 10 WHERE CustomerNumber = 'C0801'"));
        for (const char* table : {"yzhs", "skjl"}) exec(QStringLiteral("DELETE FROM %1 WHERE BH = ?").arg(QLatin1String(table)), {kPactOpenEast});
        for (const char* table : {"dzyj", "fktx"})
            exec(QStringLiteral("DELETE FROM %1 WHERE HTBH = ?").arg(QLatin1String(table)), {kPactOpenEast});
        exec(QStringLiteral("INSERT INTO fktx (HTBH, JK, YK, DateOn) VALUES (?, 0, 80, '2098-04-10 00:00:00')"),
             {kPactOpenEast});
    }

    // kOpenEast (王五, kCarRented from 200 km) back at 12350 km, `advance` paid on it.
    ContractSettlement settlement(const char* advance, const char* deposit, const char* rent, const char* paid) const {
        exec(QStringLiteral("UPDATE hirefee SET yj = ? WHERE HireID = ?"), {QString::fromLatin1(advance), kOpenEast});
        ContractSettlement s;
        s.hireId = kOpenEast;
        s.vehicleItemId = kCarRented;
        s.customerId = kWang;
        s.pactId = kPactOpenEast;
        s.customerNumber = QStringLiteral("C0801");
        s.customerName = QStringLiteral("王五");
        s.plate = QStringLiteral("京A70003");
        s.actualEnd = kNow;
        s.startKm = money("200");
        s.returnKm = money("12350");
        s.startFuel = QStringLiteral("40");
        s.returnFuel = QStringLiteral("30");
        s.shop = QStringLiteral("城西店");
        s.clerk = QStringLiteral("王二");
        s.fees.rent = money(rent);
        s.advance = money(advance);
        s.violationDeposit = money(deposit);
        s.paidNow = money(paid);
        s.pointsRate = money("1");
        s.depositFrom = QStringLiteral("2024-04-01 09:00:00");
        s.depositTo = kDueBack;
        return s;
    }

    // `s` with the amount paid and the planned return the contract holds now, as a window loads them.
    static ContractSettlement loaded(ZarvDBCall& call, ContractSettlement s) {
        for (const HireComplete& f : call.ShowHireFee(s.pactId))
            s.advance = Decimal::fromVariant(f.text(QStringLiteral("YJ"))).value_or(Decimal());
        for (const HuanCheJieSuan& h : call.EndHire(s.pactId)) {
            s.plannedEnd = readMoment(h.text(QStringLiteral("dateoffyuju")));
            s.start = readMoment(h.text(QStringLiteral("DateOn")));
            s.dailyRent = agreedDailyRent(h);
            s.plate = h.text(QStringLiteral("SerialNumber"));
        }
        return s;
    }
    // 王五's payment of `amount` on reminder `id` of kOpenEast, as the reminder window takes it.
    static ReminderPayment paymentOn(int id, const char* amount) {
        ReminderPayment p;
        p.reminderId = id;
        p.pactId = kPactOpenEast;
        p.amount = money(amount);
        p.nextDue = QStringLiteral("2098-05-18");
        p.paidOn = QStringLiteral("2098-04-18");
        p.way = QStringLiteral("现金");
        p.customerNumber = QStringLiteral("C0801");
        p.customerName = QStringLiteral("王五");
        p.plate = QStringLiteral("京A70003");
        p.clerk = QStringLiteral("张三");
        return p;
    }
    // The vehicle window's edit of kCarRented to `plate`, with the odometer it shows.
    static void plateChanged(ZarvDBCall& call, const QString& plate, const char* odometer) {
        vehicleEdited(call, kCarRented, plate, odometer);
    }
    // The window's settlement of 1,000 paid, rent 300 and 50 held back, as it loads the contract.
    ContractSettlement openedAt1000() const {
        ZarvDBCall call;
        return loaded(call, settlement("1000", "50", "300", "0"));
    }
    // A desk settling kOpenEast from what its window read, computing anew (and reading the plate
    // again) as often as it is told the contract changed under it.
    static DeskOutcome settledByDesk(ZarvDBCall& call, ContractSettlement s) {
        const QString otherPlate = QStringLiteral("所给的车牌号与合同“%1”不符，结算未保存。").arg(s.pactId);
        for (int tries = 0; tries < 200; ++tries) {
            const SettleOutcome out = settleContract(call, s, SettleKind::Return, kNow);
            if (out.refusal != SettleRefusal::Stale && out.message != otherPlate) return DeskOutcome{out.stored(), out.message};
            s = loaded(call, s);
        }
        return DeskOutcome{false, QStringLiteral("never settled")};
    }
    // What every round of a race leaves, whoever went first: the contract settled once, its
    // advance every payment stored (`paid`), its refund that less rent and deposit (350), its
    // two ledger rows and its deposit on the plate the vehicle has, and no desk told the
    // database was busy.
    // The settling desks are the even ones.
    void expectSettledOnceWithEveryPayment(const std::vector<DeskOutcome>& desks, const Decimal& paid) const {
        int settled = 0;
        for (size_t i = 0; i < desks.size(); ++i) {
            if (i % 2 == 0) settled += desks[i].stored;
            EXPECT_FALSE(desks[i].told.contains(QStringLiteral("数据库正忙"))) << "desk " << i << ": " << qPrintable(desks[i].told);
        }
        EXPECT_EQ(settled, 1);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM hire WHERE HireID = ?"), {kOpenEast}).toString(),
                  QStringLiteral("完成"));
        EXPECT_EQ(fee("PrePay").toStdString(), paid.toString().toStdString());
        EXPECT_EQ(fee("yj").toStdString(), paid.toString().toStdString());
        EXPECT_EQ(fee("PatchPay").toStdString(), (paid - Decimal::fromInt(350)).toString().toStdString());
        const QString plate =
            scalar(QStringLiteral("SELECT SerialNumber FROM vehicleitem WHERE VehicleItemID = ?"), {kCarRented}).toString();
        EXPECT_EQ(count(QStringLiteral("yzhs"), QStringLiteral("BH = ? AND SerialNumber = ?"), {kPactOpenEast, plate}), 2)
            << qPrintable(plate);
        EXPECT_EQ(count(QStringLiteral("yzhs"), QStringLiteral("BH = ?"), {kPactOpenEast}), 2);
        // The 50 held back against violations, on that plate too.
        EXPECT_EQ(count(QStringLiteral("dzyj"), QStringLiteral("HTBH = ? AND SN = ? AND yj = 50"), {kPactOpenEast, plate}), 1)
            << qPrintable(plate);
    }
    // An extension of kOpenEast to `until` (at the start's 09:00) with `extra` paid.
    static RentalExtension extension(int extra, const QDate& until) {
        RentalExtension e;
        e.pactId = kPactOpenEast;
        e.hireId = kOpenEast;
        e.start = QDateTime(QDate(2024, 4, 1), QTime(9, 0));
        e.until = until;
        e.extraRent = Decimal::fromInt(extra);
        e.handler = QStringLiteral("张三");
        e.customerNumber = QStringLiteral("C0801");
        e.customerName = QStringLiteral("王五");
        return e;
    }
    // The open contract's correction as its window opens on kOpenEast: every field as stored.
    static OpenCorrection correctionOpened(ZarvDBCall& call) {
        const CustomerOrder o = *call.ShowOnHireByID(kOpenEast).begin();
        const auto field = [&](const char* property) {
            const QString p = QString::fromLatin1(property), t = o.text(p);
            return FieldEdit{p, p, t, t};
        };
        return {.hireId = kOpenEast,
                .dateOn = field("DateOn"),
                .plannedReturn = field("dateoffyuju"),
                .dailyRent = field("CGLS"),
                .days = field("CYL"),
                .paid = o.text(QStringLiteral("YJ")),
                .paidRead = o.text(QStringLiteral("YJ")),
                .deposit = field("Deposit"),
                .pawn = field("Pawn"),
                .hireModal = field("HireModal"),
                .rent = field("HireFee"),
                .remarks = field("Descriptio"),
                .dispatchPlace = field("PCDD")};
    }
    // The contract's planned return, days agreed, rent, amount paid and remarks.
    QString terms() const {
        const QString hire = scalar(QStringLiteral("SELECT DateOffYuJu FROM hire WHERE HireID = ?"), {kOpenEast}).toString();
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(readDateText(hire) ? readDateText(hire)->isoDateTime() : hire,
                 amount(QStringLiteral("SELECT ZCTS FROM hire WHERE HireID = ?"), {kOpenEast}), fee("HireFee"), fee("yj"),
                 scalar(QStringLiteral("SELECT Descriptio FROM hire WHERE HireID = ?"), {kOpenEast}).toString().trimmed());
    }
    QString fee(const char* column) const {
        return amount(QStringLiteral("SELECT %1 FROM hirefee WHERE HireID = ?").arg(QLatin1String(column)), {kOpenEast});
    }

    QString amount(const QString& sql, const QVariantList& values = {}) const {
        return Decimal::fromVariant(scalar(sql, values)).value_or(Decimal()).toString();
    }
    QString owed() const { return amount(QStringLiteral("SELECT SUM(YK) FROM fktx WHERE HTBH = ?"), {kPactOpenEast}); }
    // Everything a settlement writes, as one text.
    QString written() const {
        return QStringList{scalar(QStringLiteral("SELECT Status FROM hire WHERE HireID = ?"), {kOpenEast}).toString(),
                           vehicleStatus(kCarRented),
                           amount(QStringLiteral("SELECT LJGLS FROM customer WHERE CustomerID = ?"), {kWang}),
                           amount(QStringLiteral("SELECT JF FROM jf WHERE CustomerNumber = 'C0801'")),
                           QString::number(count(QStringLiteral("yzhs"), QStringLiteral("BH = ?"), {kPactOpenEast})),
                           QString::number(count(QStringLiteral("dzyj"), QStringLiteral("HTBH = ?"), {kPactOpenEast})),
                           QString::number(count(QStringLiteral("skjl"), QStringLiteral("BH = ?"), {kPactOpenEast})),
                           owed()}
            .join(u'/');
    }
    const QString kUntouched = QStringLiteral("/租出/0/10/0/0/0/80");  // as reopen() leaves it
};

struct Balance {
    const char* advance;
    const char* deposit;
    const char* rent;
    const char* paid;
    const char* patch;    // the fee row's amount refunded or paid now
    const char* arrears;  // and what is still owed; the reminders add up to it
};

TEST_F(ContractSettle, TheRemindersComeToWhatIsStillOwed) {
    const Balance cases[] = {
        {"300", "50", "100", "0", "150", "0"},    // a refund after the deposit
        {"300", "50", "280", "0", "0", "30"},     // the deposit takes more than the rest
        {"300", "50", "400", "100", "100", "50"}, // part of the extra payment now
        {"300", "50", "400", "150", "150", "0"},  // all of it
    };
    for (const Balance& c : cases) {
        SCOPED_TRACE(c.rent + std::string("/") + c.paid);
        reopen();
        ZarvDBCall call;
        const SettleOutcome out = settleContract(call, settlement(c.advance, c.deposit, c.rent, c.paid), SettleKind::Return, kNow);
        ASSERT_TRUE(out.stored()) << qPrintable(out.message);
        EXPECT_EQ(owed(), QString::fromLatin1(c.arrears));
        EXPECT_EQ(amount(QStringLiteral("SELECT PatchPay FROM hirefee WHERE HireID = ?"), {kOpenEast}),
                  QString::fromLatin1(c.patch));
        EXPECT_EQ(amount(QStringLiteral("SELECT Arrearage FROM hirefee WHERE HireID = ?"), {kOpenEast}),
                  QString::fromLatin1(c.arrears));
        const int open = count(QStringLiteral("fktx"), QStringLiteral("HTBH = ? AND YK > 0"), {kPactOpenEast});
        EXPECT_EQ(open, QString::fromLatin1(c.arrears) == QStringLiteral("0") ? 0 : 1);
    }
}

TEST_F(ContractSettle, AnAmountPaidBeyondWhatIsOwedOrANegativeDepositIsRefusedAndStoresNothing) {
    // 30 owed: paid below 0 or above it; a deposit below 0 would add to the refund.
    const char* const cases[][2] = {{"-1", "50"}, {"31", "50"}, {"0", "-50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c[0]) + "/" + c[1]);
        ZarvDBCall call;
        EXPECT_EQ(settleContract(call, settlement("300", c[1], "280", c[0]), SettleKind::Return, kNow).refusal,
                  SettleRefusal::BadPayment);
        EXPECT_EQ(written(), kUntouched);
    }
}

TEST_F(ContractSettle, AFeeOrDepositBelowZeroIsNamedRatherThanTheAmountPaid) {
    // 400 rent on 300 advanced: 100 owed less what the bad value takes off; 150 paid is
    // beyond that either way, but the bad value is what the message names.
    const struct {
        const char* what;
        SettleKind kind;
        std::function<void(ContractSettlement&)> change;
        QString message;
    } cases[] = {
        {"fuel", SettleKind::Return, [](ContractSettlement& s) { s.fees.fuel = money("-10"); },
         QStringLiteral("欠油费用不能小于0")},
        {"tolls", SettleKind::Return, [](ContractSettlement& s) { s.fees.tolls = money("-5"); },
         QStringLiteral("高速不能小于0")},
        {"damage", SettleKind::Swap, [](ContractSettlement& s) { s.fees.tolls = money("-5"); },
         QStringLiteral("车损费用不能小于0")},
        {"deposit", SettleKind::Return, [](ContractSettlement& s) { s.violationDeposit = money("-50"); },
         QStringLiteral("违章押金不能小于0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContractSettlement s = settlement("300", "0", "400", "150");
        c.change(s);
        ZarvDBCall call;
        const SettleOutcome out = settleContract(call, s, c.kind, kNow);
        EXPECT_EQ(out.refusal, SettleRefusal::BadPayment);
        EXPECT_EQ(out.message, c.message);
        EXPECT_EQ(written(), kUntouched);
    }
}

TEST_F(ContractSettle, PointsAndTheLedgerFollowTheFeesThatEarnThem) {
    ContractSettlement s = settlement("1000", "0", "300", "0");
    s.fees.overtime = money("50");
    s.fees.tolls = money("20");
    ZarvDBCall call;
    ASSERT_TRUE(settleContract(call, s, SettleKind::Return, kNow).stored());
    EXPECT_EQ(amount(QStringLiteral("SELECT JF FROM jf WHERE CustomerNumber = 'C0801'")), QStringLiteral("360"));
    EXPECT_EQ(amount(QStringLiteral("SELECT ZJ FROM yzhs WHERE BH = ? AND ZJ IS NOT NULL"), {kPactOpenEast}),
              QStringLiteral("350"));
    EXPECT_EQ(amount(QStringLiteral("SELECT qt FROM yzhs WHERE BH = ? AND qt IS NOT NULL"), {kPactOpenEast}),
              QStringLiteral("20"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(Dateon) FROM yzhs WHERE BH = ?"), {kPactOpenEast}).toString().left(16),
              QStringLiteral("2098-04-21 11:00"));
    // The readings: distance from the departure reading, fuel against the departure's.
    EXPECT_EQ(amount(QStringLiteral("SELECT LJGLS FROM customer WHERE CustomerID = ?"), {kWang}), QStringLiteral("12150"));
    EXPECT_EQ(amount(QStringLiteral("SELECT OutOil FROM hire WHERE HireID = ?"), {kOpenEast}), QStringLiteral("-10"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT RShopName FROM vehicleitem WHERE VehicleItemID = ?"), {kCarRented}).toString(),
              QStringLiteral("城西店"));
}

TEST_F(ContractSettle, AFailureAtAnyStepStoresNothingAndARepeatStoresOnce) {
    const struct {
        SettleKind kind;
        std::vector<SettleStep> steps;
    } kinds[] = {{SettleKind::Return,
                  {SettleStep::Receipted, SettleStep::Distance, SettleStep::Points, SettleStep::Fees, SettleStep::Vehicle, SettleStep::Closed,
                   SettleStep::Ledger, SettleStep::Deposit, SettleStep::Reminded}},
                 {SettleKind::Swap,
                  {SettleStep::Receipted, SettleStep::Distance, SettleStep::Fees, SettleStep::Vehicle,
                   SettleStep::Closed, SettleStep::Ledger, SettleStep::Deposit, SettleStep::Reminded}}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.kind));
        reopen();
        const ContractSettlement s = settlement("300", "0", "400", "60");  // 40 still owed
        for (SettleStep failAt : k.steps) {
            SCOPED_TRACE(int(failAt));
            ZarvDBCall call;
            EXPECT_THROW(settleContract(call, s, k.kind, kNow,
                                        [failAt](SettleStep st) {
                                            if (st == failAt) throw std::runtime_error("网络中断");
                                        }),
                         std::runtime_error);
            EXPECT_EQ(written(), kUntouched);
        }
        ZarvDBCall call;
        ASSERT_TRUE(settleContract(call, s, k.kind, kNow).stored());
        EXPECT_EQ(settleContract(call, s, k.kind, kNow).message, kSettledText);
        const bool ret = k.kind == SettleKind::Return;
        // Both one receipt for the 60 taken and two ledger rows; return: 12150 km, points 10 + 400; swap: no points.
        EXPECT_EQ(written(), ret ? QStringLiteral("完成/待租/12150/410/2/1/1/40") : QStringLiteral("完成/待租/12150/10/2/1/1/40"));
    }
}

TEST_F(ContractSettle, ReturnAndSwapTakeAReceiptForTheMoneyTakenAndLeaveOneReminder) {
    const struct {
        const char* advance;
        const char* rent;
        const char* paid;
        const char* receipt;  // nullptr: none
        const char* owed;
    } cases[] = {
        {"500", "800", "100", "100", "200"},  // 300 owed, 100 of it paid now
        {"500", "800", "300", "300", "0"},    // all of it
        {"500", "300", "0", nullptr, "0"},    // a refund takes nothing
    };
    for (const SettleKind kind : {SettleKind::Return, SettleKind::Swap})
        for (const auto& c : cases) {
            SCOPED_TRACE(int(kind));
            SCOPED_TRACE(c.rent + std::string("/") + c.paid);
            reopen();
            ContractSettlement s = settlement(c.advance, "0", c.rent, c.paid);
            ZarvDBCall call;
            ASSERT_TRUE(settleContract(call, s, kind, kNow).stored());
            const QString sql = QStringLiteral("SELECT COUNT(*) FROM skjl WHERE BH = ?");
            ASSERT_EQ(scalar(sql, {kPactOpenEast}).toInt(), c.receipt ? 1 : 0);
            EXPECT_EQ(owed(), QString::fromLatin1(c.owed));
            if (!c.receipt) continue;
            // By the clerk at the time back, for the customer of the contract.
            EXPECT_EQ(scalar(QStringLiteral("SELECT Employee || '/' || DateOn || '/' || CusBH || '/' || CusName FROM skjl "
                                            "WHERE BH = ?"),
                             {kPactOpenEast})
                          .toString(),
                      QStringLiteral("王二/2098-04-21 11:00:00/C0801/王五"));
            EXPECT_EQ(amount(QStringLiteral("SELECT sk FROM skjl WHERE BH = ?"), {kPactOpenEast}), QString::fromLatin1(c.receipt));
            if (QString::fromLatin1(c.owed) != QStringLiteral("0")) {
                EXPECT_EQ(amount(QStringLiteral("SELECT JK FROM fktx WHERE HTBH = ? AND YK > 0"), {kPactOpenEast}),
                          QString::fromLatin1(c.paid));
            }
        }
}

TEST_F(ContractSettle, TheRentIncurredIsTheContractsAgreedDailyRentForTheDaysUsed) {
    // kOpenEast: out 2024-04-01 09:00 with 800 of rent paid at renting.
    const struct {
        const char* dailyRent;  // RZJ; nullptr: stored before it was kept
        const char* planned;
        const char* agreed;
    } contracts[] = {
        {"280", "2024-04-04 09:00:00", "280"},
        {nullptr, "2024-04-04 09:00:00", "266.67"},  // 800 over its 3 days
        {"0", "2024-04-04 09:00:00", "266.67"},      // stored as 0 beside its rent
        {nullptr, "2024-04-01 18:00:00", "800"},     // within its one day
    };
    for (const auto& c : contracts) {
        SCOPED_TRACE(c.planned);
        exec(QStringLiteral("UPDATE hire SET RZJ = NULL, DateOffYuJu = ? WHERE HireID = ?"),
             {QString::fromLatin1(c.planned), kOpenEast});
        if (c.dailyRent) exec(QStringLiteral("UPDATE hire SET RZJ = ? WHERE HireID = ?"), {std::stod(c.dailyRent), kOpenEast});
        ZarvDBCall call;
        const std::optional<Decimal> agreed = agreedDailyRent(call.EndHire(kPactOpenEast).item(1));
        ASSERT_TRUE(agreed.has_value());
        EXPECT_EQ(agreed->normalized().toString(), QString::fromLatin1(c.agreed));
    }
    // No daily rent and no rent paid: nothing agreed to go by.
    ZarvDBCall call;
    EXPECT_FALSE(agreedDailyRent(call.EndHire(kPactOpenNoFee).item(1)).has_value());

    const QDateTime out(QDate(2024, 5, 1), QTime(9, 0));
    const struct {
        const char* daily;
        QDateTime back;
        const char* rent;  // nullptr: none
    } used[] = {
        {"280", out.addDays(3), "840"},                 // 3 × 280
        {"280", out.addDays(3).addSecs(3 * 3600), "840"},  // the hours over are overtime
        {"280", QDateTime(QDate(2024, 5, 5), QTime(8, 0)), "1120"},
        {"280", out.addSecs(9 * 3600), "280"},          // the day of the start counts one
        {"62.67", out.addDays(3), "188"},               // 188.01 to whole yuan
        {"100.5", out.addDays(1), "100"},               // an exact half to the even neighbour
        {"101.5", out.addDays(1), "102"},
        {"280", out.addSecs(-60), nullptr},             // before the start
    };
    for (const auto& c : used) {
        SCOPED_TRACE(std::string(c.daily) + " " + qPrintable(c.back.toString(Qt::ISODate)));
        const std::optional<Decimal> rent = incurredRent(money(c.daily), out, c.back);
        ASSERT_EQ(rent.has_value(), c.rent != nullptr);
        if (rent) {
            EXPECT_EQ(rent->toString(), QString::fromLatin1(c.rent));
        }
    }
}

TEST_F(ContractSettle, AnEndBeforeTheContractsStartIsRefusedAndStoresNothing) {
    // kOpenEast started 2024-04-01 09:00.
    const struct {
        QDateTime end;
        bool stored;
    } cases[] = {{QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59)), false},
                 {QDateTime(QDate(2024, 4, 1), QTime(8, 59, 59)), false},
                 {QDateTime(QDate(2024, 4, 1), QTime(9, 0)), true}};
    for (const SettleKind kind : {SettleKind::Return, SettleKind::Swap})
        for (const auto& c : cases) {
            SCOPED_TRACE(int(kind));
            SCOPED_TRACE(qPrintable(c.end.toString(Qt::ISODate)));
            reopen();
            ContractSettlement s = settlement("300", "0", "400", "60");
            s.actualEnd = c.end;
            ZarvDBCall call;
            const SettleOutcome out = settleContract(call, s, kind, kNow);
            EXPECT_EQ(out.stored(), c.stored) << qPrintable(out.message);
            if (c.stored) continue;
            EXPECT_EQ(out.refusal, SettleRefusal::OutOfOrder);
            EXPECT_EQ(out.message, QStringLiteral("时间错误"));
            EXPECT_EQ(written(), kUntouched);
        }
}

TEST_F(ContractSettle, IdsThatAreNotThoseOfTheContractsNumberAreRefusedAndBothContractsStayOpen) {
    // kOpenNoFee is 王五's too, on kVanRented (京D70008).
    const struct {
        const char* what;
        std::function<void(ContractSettlement&)> change;
        const char* named;
    } cases[] = {
        {"the other contract under this number",
         [](ContractSettlement& s) {
             s.hireId = kOpenNoFee;
             s.vehicleItemId = kVanRented;
             s.plate = QStringLiteral("京D70008");
         },
         "合同ID、车辆、车牌号"},
        {"the hire ID alone", [](ContractSettlement& s) { s.hireId = kOpenWest; }, "合同ID"},
        {"the vehicle alone", [](ContractSettlement& s) { s.vehicleItemId = kVanRented; }, "车辆"},
        {"another customer", [](ContractSettlement& s) { s.customerId = kZhao; }, "客户"},
        {"another customer number", [](ContractSettlement& s) { s.customerNumber = QStringLiteral("C0802"); }, "客户"},
    };
    const auto otherContract = [this]() -> QString {
        return scalar(QStringLiteral("SELECT COALESCE(Status, 'open') FROM hire WHERE HireID = ?"), {kOpenNoFee}).toString() +
               u'/' + vehicleStatus(kVanRented) + u'/' +
               amount(QStringLiteral("SELECT COUNT(*) FROM hirefee WHERE HireID = ?"), {kOpenNoFee});
    };
    const QString otherBefore = otherContract();
    ASSERT_EQ(otherBefore, QStringLiteral("open/租出/0"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContractSettlement s = settlement("1000", "0", "300", "0");
        c.change(s);
        ZarvDBCall call;
        for (const SettleKind kind : {SettleKind::Return, SettleKind::Swap}) {
            const SettleOutcome out = settleContract(call, s, kind, kNow);
            EXPECT_EQ(out.refusal, SettleRefusal::Mismatch);
            EXPECT_EQ(out.message,
                      QStringLiteral("所给的%1与合同“%2”不符，结算未保存。").arg(QString::fromUtf8(c.named), kPactOpenEast));
            EXPECT_EQ(written(), kUntouched);
            EXPECT_EQ(otherContract(), otherBefore);
        }
    }
}

TEST_F(ContractSettle, TwoDesksSettlingOneContractSettleItOnce) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    std::latch ready(2);
    bool stored[2] = {false, false};
    QString told[2];
    std::vector<std::thread> threads;
    const ContractSettlement both = settlement("1000", "50", "300", "0");
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&, i] {
            ZarvDBCall desk;
            ready.arrive_and_wait();
            try {
                const SettleOutcome out = settleContract(desk, both, SettleKind::Return, kNow);
                stored[i] = out.stored();
                told[i] = out.message;
            } catch (const db::DbError& e) {
                told[i] = e.description();
            }
        });
    for (std::thread& t : threads) t.join();
    ASSERT_NE(stored[0], stored[1]) << qPrintable(told[0]) << " / " << qPrintable(told[1]);
    EXPECT_FALSE(told[stored[0] ? 1 : 0].isEmpty());
    EXPECT_EQ(written(), QStringLiteral("完成/待租/12150/310/2/1/0/0"));
}

TEST_F(ContractSettle, ASwapsRentReachesTheVehiclesYearAsAReturnsDoes) {
    // Rent 300 and overtime 50 on the rent side, tolls 20 on the other, on 京A70003 in 2098.
    const auto year = [] {
        ZarvDBCall call;
        QString row = QStringLiteral("none");
        for (const YZHS& y : call.ShowDCXYN(2098, 1, 12))
            if (y.getSerialNumber().toString() == QStringLiteral("京A70003"))
                row = Decimal::fromVariant(y.get(QStringLiteral("ZJ"))).value_or(Decimal()).toString() + u'/' +
                      Decimal::fromVariant(y.get(QStringLiteral("QT"))).value_or(Decimal()).toString();
        return row;
    };
    ASSERT_EQ(year(), QStringLiteral("none"));
    ContractSettlement s = settlement("1000", "0", "300", "0");
    s.fees.overtime = money("50");
    s.fees.tolls = money("20");
    ZarvDBCall call;
    ASSERT_TRUE(settleContract(call, s, SettleKind::Swap, kNow).stored());
    EXPECT_EQ(year(), QStringLiteral("350/20"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(Dateon) || '/' || MAX(SerialNumber) FROM yzhs WHERE BH = ?"), {kPactOpenEast})
                  .toString()
                  .left(16),
              QStringLiteral("2098-04-21 11:00"));
}

TEST_F(ContractSettle, AnAdvancePlannedReturnOrDailyRentTheContractNoLongerHoldsIsRefusedAsStale) {
    // Rent 300 and 50 held back: the refund is what was paid less 350.
    const struct {
        const char* what;
        int extension;        // stored after the window read the contract; -1: none
        const char* advance;  // the window's, when not what it read
        const char* paid;     // stored in the end
        const char* refund;
        const char* dailyRent = nullptr;  // a correction's, stored after the window read the contract
    } cases[] = {
        {"an extension paid 200", 200, nullptr, "1200", "850"},
        {"an extension of no rent moved the planned return", 0, nullptr, "1000", "650"},
        {"an advance above what was paid", -1, "1001000", "1000", "650"},
        {"a correction of the daily rent alone", -1, nullptr, "1000", "650", "210"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        exec(QStringLiteral("UPDATE hire SET DateOffYuJu = ? WHERE HireID = ?"), {kDueBack, kOpenEast});
        exec(QStringLiteral("UPDATE hirefee SET PrePay = NULL, PatchPay = NULL WHERE HireID = ?"), {kOpenEast});
        ZarvDBCall call;
        ContractSettlement s = loaded(call, settlement("1000", "50", "300", "0"));
        if (c.advance) s.advance = money(c.advance);
        if (c.extension >= 0) extendRental(call, extension(c.extension, QDate(2098, 4, 25)), kNow);
        if (c.dailyRent)
            call.ModifyOnHireHis(QString::number(kOpenEast), QStringLiteral("2024-04-01 09:00:00"), kDueBack,
                                 QString::fromLatin1(c.dailyRent), QStringLiteral("4"), QStringLiteral("1000"),
                                 QStringLiteral("3000"), QString(), QStringLiteral("1-7日租"), QStringLiteral("800"),
                                 QStringLiteral("备注"), QStringLiteral("城东店"));
        const QString before = written();
        const SettleOutcome stale = settleContract(call, s, SettleKind::Return, kNow);
        EXPECT_EQ(stale.refusal, SettleRefusal::Stale);
        EXPECT_EQ(stale.message, kStaleText);
        EXPECT_EQ(written(), before);
        EXPECT_EQ(fee("PrePay"), QStringLiteral("0"));
        // Computed anew from what is stored, it goes through.
        const SettleOutcome out = settleContract(call, loaded(call, s), SettleKind::Return, kNow);
        ASSERT_TRUE(out.stored()) << qPrintable(out.message);
        EXPECT_EQ(fee("PrePay").toStdString(), c.paid);
        EXPECT_EQ(fee("PatchPay").toStdString(), c.refund);
    }
}

// Four desks settle kOpenEast while four extend it, 20 rounds: one settlement is stored,
// computed anew by its window whenever an extension came in first, and every extension
// stored before it is in its advance and refund; those after it are refused.
TEST_F(ContractSettle, SettlementsRacingExtensionsOfTheContractLoseNoExtensionMoney) {
    constexpr int kRounds = 20, kDesks = 8;
    const QString closed = QStringLiteral("该合同已经结算，不能续租。");
    Decimal lost;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        reopen();
        exec(QStringLiteral("UPDATE hire SET DateOffYuJu = ? WHERE HireID = ?"), {kDueBack, kOpenEast});
        ContractSettlement opened;
        {
            ZarvDBCall call;
            opened = loaded(call, settlement("1000", "50", "300", "0"));
        }
        const auto extra = [](int desk) { return 100 * desk + 10; };
        const std::vector<DeskOutcome> desks = desksAtOnce(kDesks, [&](int i, ZarvDBCall& call) {
            if (i % 2) {
                extendRental(call, extension(extra(i), QDate(2098, 4, 22 + i)), kNow);
                return DeskOutcome{true, {}};
            }
            ContractSettlement s = opened;
            for (;;) {
                const SettleOutcome out = settleContract(call, s, SettleKind::Return, kNow);
                if (out.refusal != SettleRefusal::Stale) return DeskOutcome{out.stored(), out.message};
                s = loaded(call, s);
            }
        });
        int settled = 0;
        Decimal extended;
        int receipts = 0;
        for (int i = 0; i < kDesks; ++i) {
            const DeskOutcome& d = desks[size_t(i)];
            if (i % 2 == 0) {
                settled += d.stored;
                continue;
            }
            if (d.stored) {
                extended += Decimal::fromInt(extra(i));
                ++receipts;
            } else {
                EXPECT_EQ(d.told, closed) << "desk " << i;
            }
        }
        ASSERT_EQ(settled, 1);
        const Decimal paid = Decimal::fromInt(1000) + extended;
        const Decimal prepay = *Decimal::parse(fee("PrePay"));
        lost += paid - prepay;
        EXPECT_EQ(prepay.toString().toStdString(), paid.toString().toStdString());
        EXPECT_EQ(fee("yj").toStdString(), paid.toString().toStdString());
        EXPECT_EQ(fee("PatchPay").toStdString(), (paid - Decimal::fromInt(350)).toString().toStdString());
        EXPECT_EQ(count(QStringLiteral("skjl"), QStringLiteral("BH = ?"), {kPactOpenEast}), receipts);
    }
    EXPECT_EQ(lost.toString().toStdString(), "0");
}

// One contract end to end, the figures worked by hand: 180 a day from 17 April 09:00, planned
// back on the 20th, back on the 19th at 15:00: two days, 360. Paid 1,000 at the start and 300
// on its reminder since: 1,300. Held back 200 against violations: 1,300 - 360 - 200 = 740
// refunded. The plate changed after the window opened: the settlement is refused until the
// window reads it again, and its rent row stands on the plate the vehicle has, following it on.
TEST_F(ContractSettle, ASettlementAfterAReminderPaymentAndAPlateChangeRefundsEveryPayment) {
    exec(QStringLiteral("UPDATE hire SET DateOn = '2098-04-17 09:00:00', DateOffYuJu = '2098-04-20 09:00:00', RZJ = 180, "
                        "ZCTS = 3 WHERE HireID = ?"),
         {kOpenEast});
    exec(QStringLiteral("DELETE FROM fktx WHERE HTBH = ?"), {kPactOpenEast});
    exec(QStringLiteral("INSERT INTO fktx (HTBH, JK, YK, DateOn) VALUES (?, 1000, 300, '2098-04-18 00:00:00')"),
         {kPactOpenEast});
    ZarvDBCall call;
    ContractSettlement s = loaded(call, settlement("1000", "200", "0", "0"));
    s.actualEnd = QDateTime(QDate(2098, 4, 19), QTime(15, 0));
    const std::optional<Decimal> daily = agreedDailyRent(call.EndHire(kPactOpenEast).item(1));
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->toString(), QStringLiteral("180"));
    s.fees.rent = *incurredRent(*daily, QDateTime(QDate(2098, 4, 17), QTime(9, 0)), s.actualEnd, s.plannedEnd);
    EXPECT_EQ(s.fees.rent.toString(), QStringLiteral("360"));

    const ReminderPayment p =
        paymentOn(scalar(QStringLiteral("SELECT FKTXID FROM fktx WHERE HTBH = ?"), {kPactOpenEast}).toInt(), "300");
    payReminder(call, p, QStringLiteral("2098-04-18 10:00:00"));
    EXPECT_EQ(fee("yj"), QStringLiteral("1300"));
    plateChanged(call, QStringLiteral("京A7X003"), "12000");

    // The window computed from 1,000 on 京A70003: the plate is refused first, then the advance.
    const SettleOutcome otherPlate = settleContract(call, s, SettleKind::Return, kNow);
    EXPECT_EQ(otherPlate.refusal, SettleRefusal::Mismatch);
    EXPECT_EQ(otherPlate.message, QStringLiteral("所给的车牌号与合同“%1”不符，结算未保存。").arg(kPactOpenEast));
    s.plate = QStringLiteral("京A7X003");
    EXPECT_EQ(settleContract(call, s, SettleKind::Return, kNow).refusal, SettleRefusal::Stale);
    s = loaded(call, s);
    EXPECT_EQ(s.advance.toString(), QStringLiteral("1300"));
    EXPECT_EQ(s.balance().toString(), QStringLiteral("740"));
    const SettleOutcome out = settleContract(call, s, SettleKind::Return, kNow);
    ASSERT_TRUE(out.stored()) << qPrintable(out.message);

    EXPECT_EQ(fee("PrePay"), QStringLiteral("1300"));
    EXPECT_EQ(fee("SumFee"), QStringLiteral("360"));
    EXPECT_EQ(fee("PatchPay"), QStringLiteral("740"));
    EXPECT_EQ(fee("Arrearage"), QStringLiteral("0"));
    EXPECT_EQ(owed(), QStringLiteral("0"));
    EXPECT_EQ(amount(QStringLiteral("SELECT SUM(yj) FROM dzyj WHERE HTBH = ?"), {kPactOpenEast}), QStringLiteral("200"));
    // One receipt, of the payment on the reminder: a refund takes none.
    EXPECT_EQ(amount(QStringLiteral("SELECT SUM(sk) FROM skjl WHERE BH = ?"), {kPactOpenEast}), QStringLiteral("300"));
    const auto rentRow = [&] {
        return scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = ? AND ZJ = 360"), {kPactOpenEast}).toString();
    };
    EXPECT_EQ(rentRow(), QStringLiteral("京A7X003"));
    plateChanged(call, QStringLiteral("京A7Y003"), "12350");
    EXPECT_EQ(rentRow(), QStringLiteral("京A7Y003"));
}

// The correction window read 1,000 paid; 100 came in on a reminder before it saved. The amount
// paid moves by what the clerk changed there, so the payment stays in it.
TEST_F(ContractSettle, ACorrectionKeepsAPaymentStoredSinceItsWindowOpened) {
    const struct {
        const char* typed;  // 已交金额 as the clerk left it
        const char* stored;
    } cases[] = {{"1000.00", "1100"}, {"1200", "1300"}, {"900", "1000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reopen();
        exec(QStringLiteral("UPDATE hirefee SET yj = 1000 WHERE HireID = ?"), {kOpenEast});
        exec(QStringLiteral("UPDATE fktx SET YK = 100 WHERE HTBH = ?"), {kPactOpenEast});
        ZarvDBCall call;
        OpenCorrection opened = correctionOpened(call);
        payReminder(call,
                    paymentOn(scalar(QStringLiteral("SELECT FKTXID FROM fktx WHERE HTBH = ?"), {kPactOpenEast}).toInt(), "100"),
                    momentText(kNow));
        ASSERT_EQ(fee("yj"), QStringLiteral("1100"));
        opened.paid = QString::fromLatin1(c.typed);
        opened.paidRead = QStringLiteral("1000.00");
        correctOpenContract(call, opened);
        EXPECT_EQ(fee("yj").toStdString(), c.stored);
    }
}

// The correction window opened on kOpenEast (planned back 1 May 09:00, 4 days, rent 800, paid
// 1,000, remarks "备注"); another desk extends it to 3 May with 360 (return 3 May 09:00, 6 days,
// rent 1,160, paid 1,360). Saved with only the remarks changed, the extension stays whole; saved
// with the days changed too, the days the extension moved are named and nothing is stored.
TEST_F(ContractSettle, ACorrectionKeepsAnExtensionStoredSinceItsWindowOpened) {
    exec(QStringLiteral("UPDATE hire SET DateOffYuJu = '2098-05-01 09:00:00', ZCTS = 4, Descriptio = '备注' WHERE HireID = ?"),
         {kOpenEast});
    exec(QStringLiteral("UPDATE hirefee SET yj = 1000, HireFee = 800 WHERE HireID = ?"), {kOpenEast});
    ZarvDBCall call;
    const OpenCorrection opened = correctionOpened(call);
    ASSERT_EQ(terms(), QStringLiteral("2098-05-01 09:00:00/4/800/1000/备注"));
    extendRental(call, extension(360, QDate(2098, 5, 3)), kNow);
    ASSERT_EQ(terms(), QStringLiteral("2098-05-03 09:00:00/6/1160/1360/备注"));

    OpenCorrection clash = opened;
    clash.days.typed = QStringLiteral("5");
    clash.remarks.typed = QStringLiteral("客户要求开发票");
    try {
        correctOpenContract(call, clash);
        ADD_FAILURE() << "not refused";
    } catch (const StaleEdit& e) {
        EXPECT_EQ(e.caption(), QStringLiteral("CYL"));
        EXPECT_EQ(e.storedText(), QStringLiteral("6"));
    }
    EXPECT_EQ(terms(), QStringLiteral("2098-05-03 09:00:00/6/1160/1360/备注"));

    OpenCorrection remarks = opened;
    remarks.remarks.typed = QStringLiteral("客户要求开发票");
    correctOpenContract(call, remarks);
    EXPECT_EQ(terms(), QStringLiteral("2098-05-03 09:00:00/6/1160/1360/客户要求开发票"));

    // A contract settled meanwhile is refused with what became of it, and stores nothing.
    exec(QStringLiteral("UPDATE hire SET Status = '完成' WHERE HireID = ?"), {kOpenEast});
    EXPECT_EQ(errorOf([&] { correctOpenContract(call, remarks); }).description(),
              QStringLiteral("该合同已经结算，不能修改。"));
}

// Four desks extend kOpenEast to 3 May with 360 each while four correct its remarks, each
// window opened before the start, 20 rounds. By hand: the first extension moves the return two
// days (6 days agreed), every extension adds 360 to the rent and the amount paid (800 + 4 x 360 =
// 2,240; 1,000 + 1,440 = 2,440); one correction stores its remarks and the three after it are told
// the remarks changed; no correction puts back a return, a day count or an amount.
TEST_F(ContractSettle, CorrectionsRacingExtensionsKeepEveryExtension) {
    constexpr int kRounds = 20, kDesks = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        reopen();
        exec(QStringLiteral("UPDATE hire SET DateOffYuJu = '2098-05-01 09:00:00', ZCTS = 4, Descriptio = '备注' "
                            "WHERE HireID = ?"),
             {kOpenEast});
        exec(QStringLiteral("UPDATE hirefee SET yj = 1000, HireFee = 800 WHERE HireID = ?"), {kOpenEast});
        OpenCorrection opened;
        {
            ZarvDBCall call;
            opened = correctionOpened(call);
        }
        const auto remark = [](int desk) { return QStringLiteral("第%1台修改").arg(desk); };
        const std::vector<DeskOutcome> desks = desksAtOnce(kDesks, [&](int i, ZarvDBCall& call) {
            if (i % 2) {
                extendRental(call, extension(360, QDate(2098, 5, 3)), kNow);
                return DeskOutcome{true, {}};
            }
            OpenCorrection c = opened;
            c.remarks.typed = remark(i);
            correctOpenContract(call, c);
            return DeskOutcome{true, {}};
        });
        QString corrected;
        for (int i = 0; i < kDesks; ++i) {
            const DeskOutcome& d = desks[size_t(i)];
            if (i % 2) {
                EXPECT_TRUE(d.stored) << qPrintable(d.told);
            } else if (d.stored) {
                EXPECT_TRUE(corrected.isEmpty()) << "two corrections stored";
                corrected = remark(i);
            } else {
                EXPECT_TRUE(d.told.startsWith(QStringLiteral("“Descriptio”已被其他用户改为“第"))) << qPrintable(d.told);
            }
        }
        ASSERT_FALSE(corrected.isEmpty());
        EXPECT_EQ(terms(), QStringLiteral("2098-05-03 09:00:00/6/2240/2440/") + corrected);
        EXPECT_EQ(count(QStringLiteral("skjl"), QStringLiteral("BH = ?"), {kPactOpenEast}), 4);
    }
}

// Four desks settle kOpenEast while four change its vehicle's plate, 20 rounds: the settlement
// takes the vehicle's row before it reads the plate, so its ledger rows stand on the plate the
// vehicle has in the end, whichever change came last.
TEST_F(ContractSettle, SettlementsRacingPlateChangesLeaveTheLedgerRowsOnTheVehiclesPlate) {
    constexpr int kRounds = 20, kDesks = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        reopen();
        exec(QStringLiteral("UPDATE vehicleitem SET SerialNumber = '京A70003' WHERE VehicleItemID = ?"), {kCarRented});
        const ContractSettlement opened = openedAt1000();
        const std::vector<DeskOutcome> desks = desksAtOnce(kDesks, [&](int i, ZarvDBCall& call) {
            if (i % 2 == 0) return settledByDesk(call, opened);
            plateChanged(call, QStringLiteral("京R%1-%2").arg(round).arg(i), "12350");
            return DeskOutcome{true, {}};
        });
        for (int i = 1; i < kDesks; i += 2) EXPECT_TRUE(desks[size_t(i)].stored) << qPrintable(desks[size_t(i)].told);
        expectSettledOnceWithEveryPayment(desks, Decimal::fromInt(1000));
    }
}

// Four desks settle kOpenEast while four save the vehicle window opened on its vehicle before the
// start, each with another field changed, 20 rounds. By hand: the return leaves the vehicle at
// 12,350 km (from 12,000) and at 城西店 whoever went first, and each window's own change stands.
TEST_F(ContractSettle, VehicleWindowsRacingASettlementKeepTheReturnsReadingAndShop) {
    constexpr int kRounds = 20, kDesks = 8;
    // The columns the windows change and their boxes.
    const char* const changed[] = {"Color", "Descri", "EmployeeName", "BeiJian"};
    const char* const boxes[] = {"Combo3", "Text5", "Combo5", "Text16"};
    const auto typed = [](int desk) { return QStringLiteral("第%1台").arg(desk); };
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        reopen();
        exec(QStringLiteral("UPDATE vehicleitem SET RShopName = '城东店', Color = '白', Descri = '', EmployeeName = '', "
                            "BeiJian = '' WHERE VehicleItemID = ?"),
             {kCarRented});
        const ContractSettlement opened = openedAt1000();
        // Each window opened before the start, on this thread, with its change typed.
        std::vector<std::vector<FieldEdit>> windows;
        for (int i = 1; i < kDesks; i += 2) windows.push_back(vehicleWindowEdits(kCarRented, boxes[i / 2], typed(i)));
        const std::vector<DeskOutcome> desks = desksAtOnce(kDesks, [&](int i, ZarvDBCall& call) {
            if (i % 2 == 0) return settledByDesk(call, opened);
            app::modifyVehicleFresh(call, kCarRented, windows[size_t(i / 2)]);
            return DeskOutcome{true, {}};
        });
        for (int i = 1; i < kDesks; i += 2) EXPECT_TRUE(desks[size_t(i)].stored) << qPrintable(desks[size_t(i)].told);
        expectSettledOnceWithEveryPayment(desks, Decimal::fromInt(1000));
        EXPECT_EQ(amount(QStringLiteral("SELECT BS FROM vehicleitem WHERE VehicleItemID = ?"), {kCarRented}),
                  QStringLiteral("12350"));
        const auto stored = [&](const char* column) {
            return scalar(QStringLiteral("SELECT %1 FROM vehicleitem WHERE VehicleItemID = ?").arg(QLatin1String(column)),
                          {kCarRented})
                .toString()
                .trimmed();
        };
        EXPECT_EQ(stored("RShopName"), QStringLiteral("城西店"));
        for (int i = 1; i < kDesks; i += 2) EXPECT_EQ(stored(changed[i / 2]), typed(i)) << changed[i / 2];
    }
}

// Four desks settle kOpenEast while four pay 100 each on a reminder of it, 20 rounds: a payment
// that went first is in the settlement's advance and refund, one that came after finds its
// reminder closed; the two never wait on each other.
TEST_F(ContractSettle, SettlementsRacingRemindersPaymentsLeaveNoPaymentOutOfTheRefund) {
    constexpr int kRounds = 20, kDesks = 8;
    const QString closed = QStringLiteral("该付款提醒已经付款或已无欠款，不能再次付款。");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        reopen();
        exec(QStringLiteral("DELETE FROM fktx WHERE HTBH = ?"), {kPactOpenEast});
        for (int i = 0; i < kDesks / 2; ++i)
            exec(QStringLiteral("INSERT INTO fktx (HTBH, JK, YK, DateOn) VALUES (?, 0, 100, '2098-04-10 00:00:00')"),
                 {kPactOpenEast});
        QVariantList reminders;
        {
            auto c = raw();
            QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT FKTXID FROM fktx WHERE HTBH = ? ORDER BY FKTXID"),
                                           {kPactOpenEast});
            while (q.next()) reminders << q.value(0);
        }
        const ContractSettlement opened = openedAt1000();
        const std::vector<DeskOutcome> desks = desksAtOnce(kDesks, [&](int i, ZarvDBCall& call) {
            if (i % 2 == 0) return settledByDesk(call, opened);
            const ReminderPayment p = paymentOn(reminders[i / 2].toInt(), "100");
            payReminder(call, p, momentText(kNow));
            return DeskOutcome{true, {}};
        });
        int payments = 0;
        for (int i = 1; i < kDesks; i += 2) {
            payments += desks[size_t(i)].stored;
            if (!desks[size_t(i)].stored) {
                EXPECT_EQ(desks[size_t(i)].told.toStdString(), closed.toStdString()) << "desk " << i;
            }
        }
        expectSettledOnceWithEveryPayment(desks, Decimal::fromInt(1000 + 100 * payments));
        EXPECT_EQ(count(QStringLiteral("skjl"), QStringLiteral("BH = ?"), {kPactOpenEast}), payments);
    }
}

// Four desks settle kOpenEast while four correct it (each to an amount paid and a daily rent of
// its own), 20 rounds: the settlement's advance is the amount the last correction before it
// stored, and a correction after it is refused.
TEST_F(ContractSettle, SettlementsRacingCorrectionsSettleWhatTheContractHolds) {
    constexpr int kRounds = 20, kDesks = 8;
    const QString closed = QStringLiteral("该合同已经结算，不能修改。");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        reopen();
        const ContractSettlement opened = openedAt1000();
        const auto corrected = [](int desk) { return 1000 + 10 * desk; };
        const std::vector<DeskOutcome> desks = desksAtOnce(kDesks, [&](int i, ZarvDBCall& call) {
            if (i % 2 == 0) return settledByDesk(call, opened);
            call.ModifyOnHireHis(QString::number(kOpenEast), QStringLiteral("2024-04-01 09:00:00"), kDueBack,
                                 QString::number(200 + i), QStringLiteral("4"), QString::number(corrected(i)),
                                 QStringLiteral("3000"), QString(), QStringLiteral("1-7日租"), QStringLiteral("800"),
                                 QStringLiteral("备注"), QStringLiteral("城东店"));
            return DeskOutcome{true, {}};
        });
        QStringList amounts{QStringLiteral("1000")};
        for (int i = 1; i < kDesks; i += 2) {
            if (desks[size_t(i)].stored)
                amounts << QString::number(corrected(i));
            else
                EXPECT_EQ(desks[size_t(i)].told.toStdString(), closed.toStdString()) << "desk " << i;
        }
        // Whichever correction went last before the settlement, its amount is the one settled.
        const Decimal paid = *Decimal::parse(fee("yj"));
        EXPECT_TRUE(amounts.contains(paid.toString())) << qPrintable(paid.toString());
        expectSettledOnceWithEveryPayment(desks, paid);
    }
}


// A unit that waits for a row another desk holds and finds what it relies on gone once it has the
// row: refused with the message of its first read, storing nothing. The other desk holds the
// vehicle's row while it settles kOpenEast and deletes it (or deletes a settled contract, cancels
// a reservation, deletes a violation); the unit's first read came before, on the networked engine.
class GoneRows : public ContractSettle, public ::testing::WithParamInterface<int> {
public:
    struct Case {
        const char* name;
        int vehicle;  // the row the other desk holds
        std::function<void(GoneRows&, ZarvDBCall& holder)> removes;
        std::function<DeskOutcome(GoneRows&, ZarvDBCall& call)> unit;
        QString told;      // "%1": the fee row's ID
        const char* left;  // a count of what the unit would have stored
    };
    static const std::vector<Case>& cases();

protected:
    // The settlement's window opened before, as it settles kOpenEast; the delete after it.
    void settledAndDeleted(ZarvDBCall& holder) const {
        const SettleOutcome out = settleContract(holder, opened_, SettleKind::Return, kNow);
        if (!out.stored()) throw std::runtime_error(out.message.toStdString());
        holder.DeleteHireHis(kOpenEast);
    }
    static DeskOutcome stored() { return {true, {}}; }

    ContractSettlement opened_;
    OpenCorrection correction_;  // the correction window opened before
    QString feeRow_, reminder_, violation_;
};

const char* const kOpenEastLeft =
    "SELECT (SELECT COUNT(*) FROM hirefee WHERE HireID = 80001) + (SELECT COUNT(*) FROM skjl WHERE BH = "
    "'HT20240401090000C0801') + (SELECT COUNT(*) FROM fktx WHERE HTBH = 'HT20240401090000C0801') + "
    "(SELECT COUNT(*) FROM dzyj WHERE HTBH = 'HT20240401090000C0801') + "
    "(SELECT COUNT(*) FROM yzhs WHERE BH = 'HT20240401090000C0801')";

const std::vector<GoneRows::Case>& GoneRows::cases() {
    const auto settledAndDeleted = [](GoneRows& f, ZarvDBCall& h) { f.settledAndDeleted(h); };
    const auto cancelled = [](int reservation) {
        return [reservation](GoneRows&, ZarvDBCall& h) { h.RemoveYuDingCan(reservation, kBooked); };
    };
    static const std::vector<Case> all{
        {"Extension", kCarRented, settledAndDeleted,
         [](GoneRows&, ZarvDBCall& call) {
             extendRental(call, extension(200, QDate(2098, 4, 25)), kNow);
             return stored();
         },
         QStringLiteral("未找到合同编号为“%1”的合同，未能续租。").arg(kPactOpenEast), kOpenEastLeft},
        {"Settlement", kCarRented, settledAndDeleted,
         [](GoneRows& f, ZarvDBCall& call) {
             const SettleOutcome out = settleContract(call, f.opened_, SettleKind::Swap, kNow);
             return DeskOutcome{out.stored(), out.message};
         },
         kSettledText, kOpenEastLeft},
        {"ReminderPayment", kCarRented, settledAndDeleted,
         [](GoneRows& f, ZarvDBCall& call) {
             payReminder(call, paymentOn(f.reminder_.toInt(), "50"), momentText(kNow));
             return stored();
         },
         QStringLiteral("该付款提醒已不存在，未能付款。"), kOpenEastLeft},
        {"PaymentIntoTheFeeRow", kCarRented, settledAndDeleted,
         [](GoneRows& f, ZarvDBCall& call) {
             call.ModifyFKTX1(f.feeRow_, QStringLiteral("50"));
             return stored();
         },
         QStringLiteral("费用记录“%1”不存在，预交金额未能记入。"), kOpenEastLeft},
        {"OpenContractCorrection", kCarRented, settledAndDeleted,
         [](GoneRows& f, ZarvDBCall& call) {
             correctOpenContract(call, f.correction_);
             return stored();
         },
         QStringLiteral("该合同已不存在，未能修改。"), kOpenEastLeft},
        {"SettledContractCorrection", kCarFree,
         [](GoneRows&, ZarvDBCall& h) { h.DeleteHireHis(kSettledEast); },
         [](GoneRows&, ZarvDBCall& call) {
             call.ModifyHireHis(QString::number(kSettledEast), QStringLiteral("2024-03-01 10:00:00"),
                                QStringLiteral("2024-03-03 10:00:00"), QStringLiteral("200"), QStringLiteral("5000"),
                                QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("3000"), QString(),
                                QStringLiteral("1-7日租"), QStringLiteral("400"), {}, {}, {}, {}, {},
                                QStringLiteral("400"), QStringLiteral("改"), {}, {}, {}, {}, {}, {}, {}, {},
                                QStringLiteral("城东店"));
             return stored();
         },
         QStringLiteral("该合同已不存在，未能修改。"), "SELECT COUNT(*) FROM hirefee WHERE HireID = 80004"},
        {"Conversion", kBooked, cancelled(kR1),
         [](GoneRows&, ZarvDBCall& call) {
             const RentalOutcome out = convertReservation(call, kR1, reservedRental(), QStringLiteral("城东店"), kNow);
             return DeskOutcome{out.stored(), out.message};
         },
         kReservationGoneText,
         "SELECT (SELECT COUNT(*) FROM hire WHERE PactID = 'HT20980501093000C0801') + "
         "(SELECT COUNT(*) FROM skjl WHERE BH = 'HT20980501093000C0801') + "
         "(SELECT COUNT(*) FROM fktx WHERE HTBH = 'HT20980501093000C0801')"},
        {"ReservationChange", kBooked, cancelled(kR2),
         [](GoneRows&, ZarvDBCall& call) {
             call.ModifyYuDing(kR2, QStringLiteral("YD2024315C0802"), kR2On, kR2Off, QStringLiteral("改"),
                               QStringLiteral("王二"), QStringLiteral("城西店"), QStringLiteral("是"),
                               QStringLiteral("城西店"));
             return stored();
         },
         QStringLiteral("该预定已不存在，未能修改。"), "SELECT COUNT(*) FROM yuding WHERE YuDingID = 90002"},
        {"ReservationCancel", kBooked, cancelled(kR1),
         [](GoneRows&, ZarvDBCall& call) {
             call.RemoveYuDing(kR1);
             return stored();
         },
         QStringLiteral("该预定已不存在，未能取消。"), "SELECT COUNT(*) FROM yuding WHERE YuDingID = 90001"},
        {"ViolationChange", kCarRented,
         [](GoneRows& f, ZarvDBCall& h) { deleteViolation(h, f.violation_); },
         [](GoneRows& f, ZarvDBCall& call) {
             modifyViolation(call, f.violation_,
                             {QStringLiteral("京A70003"), QStringLiteral("2098-04-02"), {}, {}, {}, QStringLiteral("张三"),
                              QStringLiteral("120"), {}, QStringLiteral("0"), {}},
                             QStringLiteral("京A70003"));
             return stored();
         },
         QStringLiteral("该违章记录已不存在，未能修改。"),
         "SELECT (SELECT COUNT(*) FROM wz WHERE bh = 'WZ-GONE') + (SELECT COUNT(*) FROM yzhs WHERE BH = 'WZ-GONE')"},
    };
    return all;
}

TEST_P(GoneRows, AUnitThatFindsItsRowGoneOnceItHoldsTheVehicleStoresNothing) {
    const Case& c = cases()[size_t(GetParam())];
    {
        ZarvDBCall call;
        addViolation(call, QStringLiteral("WZ-GONE"),
                     {QStringLiteral("京A70003"), QStringLiteral("2098-04-02"), {}, {}, {}, QStringLiteral("张三"),
                      QStringLiteral("100"), {}, QStringLiteral("0"), {}});
        opened_ = loaded(call, settlement("1000", "50", "300", "0"));
        correction_ = correctionOpened(call);
    }
    feeRow_ = scalar(QStringLiteral("SELECT HireFeeID FROM hirefee WHERE HireID = ?"), {kOpenEast}).toString();
    reminder_ = scalar(QStringLiteral("SELECT FKTXID FROM fktx WHERE HTBH = ?"), {kPactOpenEast}).toString();
    violation_ = scalar(QStringLiteral("SELECT WZID FROM wz WHERE bh = 'WZ-GONE'")).toString();

    ZarvDBCall holder;
    holder.BeginTrans();
    ASSERT_TRUE(lockedRow(holder, "vehicleitem", "VehicleItemID", c.vehicle, {QStringLiteral("Status")}));
    const DeskOutcome told = whileHeld(
        options, holder, [&](ZarvDBCall& h) { c.removes(*this, h); }, [&](ZarvDBCall& call) { return c.unit(*this, call); });
    EXPECT_FALSE(told.stored);
    const QString want = c.told.contains(QStringLiteral("%1")) ? c.told.arg(feeRow_) : c.told;
    EXPECT_EQ(told.told.toStdString(), want.toStdString());
    EXPECT_EQ(scalar(QString::fromLatin1(c.left)).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryUnitThatReadsAgainUnderItsLock, GoneRows,
                         ::testing::Range(0, int(GoneRows::cases().size())),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(GoneRows::cases()[size_t(i.param)].name);
                         });

// Four desks extend kOpenEast while four settle it, the one that settles deleting it at once,
// 20 rounds. Worked by hand: an extension that went first is in the settlement (advance 1,000
// plus it, refund that less 300 rent and 50 held back, one receipt each), one that came after
// is told the contract is settled or gone; once deleted nothing of the contract is left: no fee
// row, receipt, reminder, deposit or ledger row. What stays is the return itself: 王五 at
// 12,150 km and 10 + 300 points, the vehicle free at 12,350 km in 城西店.
TEST_F(ContractSettle, ExtensionsRacingASettlementFollowedByTheDeleteLeaveNothingOfTheContract) {
    constexpr int kRounds = 20, kDesks = 8;
    const QString closed = QStringLiteral("该合同已经结算，不能续租。");
    const QString gone = QStringLiteral("未找到合同编号为“%1”的合同，未能续租。").arg(kPactOpenEast);
    // kOpenEast and its fee row as the fixture made them, stored again before each round.
    const char* const tables[] = {"hire", "hirefee"};
    std::vector<QVariantHash> contract;
    {
        auto c = raw();
        for (const char* table : tables) {
            QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT * FROM %1 WHERE HireID = ?").arg(QLatin1String(table)),
                                           {kOpenEast});
            QVariantHash row;
            if (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    if (!q.isNull(i)) row.insert(q.record().fieldName(i), q.value(i));
            contract.push_back(row);
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        if (round > 0)
            for (size_t t = 0; t < contract.size(); ++t) insert(QLatin1String(tables[t]), contract[t]);
        reopen();
        exec(QStringLiteral("UPDATE hire SET DateOffYuJu = ? WHERE HireID = ?"), {kDueBack, kOpenEast});
        const ContractSettlement opened = openedAt1000();
        const auto extra = [](int desk) { return 100 * desk + 10; };
        std::vector<QString> settledFigures(kDesks);
        const std::vector<DeskOutcome> desks = desksAtOnce(kDesks, [&](int i, ZarvDBCall& call) {
            if (i % 2) {
                extendRental(call, extension(extra(i), QDate(2098, 4, 22 + i)), kNow);
                return DeskOutcome{true, {}};
            }
            const DeskOutcome out = settledByDesk(call, opened);
            if (!out.stored) return out;
            // What the settlement stored, read before the delete.
            QSqlQuery q = db::runStatement(*call.connection(),
                                           QStringLiteral("SELECT PrePay, PatchPay, (SELECT COUNT(*) FROM skjl WHERE BH = ?) "
                                                          "FROM hirefee WHERE HireID = ?"),
                                           {kPactOpenEast, kOpenEast});
            if (q.next())
                settledFigures[size_t(i)] = QStringLiteral("%1/%2/%3").arg(Decimal::fromVariant(q.value(0))->toString(),
                                                                          Decimal::fromVariant(q.value(1))->toString(),
                                                                          q.value(2).toString());
            q.finish();
            call.DeleteHireHis(kOpenEast);
            return out;
        });
        int settled = 0, receipts = 0;
        Decimal extended;
        QString figures;
        for (int i = 0; i < kDesks; ++i) {
            const DeskOutcome& d = desks[size_t(i)];
            EXPECT_FALSE(d.told.contains(QStringLiteral("数据库正忙"))) << "desk " << i << ": " << qPrintable(d.told);
            if (i % 2 == 0) {
                settled += d.stored;
                if (d.stored) figures = settledFigures[size_t(i)];
                continue;
            }
            if (d.stored) {
                extended += Decimal::fromInt(extra(i));
                ++receipts;
            } else {
                EXPECT_TRUE(d.told == closed || d.told == gone) << "desk " << i << ": " << qPrintable(d.told);
            }
        }
        ASSERT_EQ(settled, 1);
        const Decimal paid = Decimal::fromInt(1000) + extended;
        EXPECT_EQ(figures.toStdString(), QStringLiteral("%1/%2/%3")
                                             .arg(paid.toString(), (paid - Decimal::fromInt(350)).toString())
                                             .arg(receipts)
                                             .toStdString());
        EXPECT_EQ(count(QStringLiteral("hire"), QStringLiteral("HireID = ?"), {kOpenEast}), 0);
        EXPECT_EQ(scalar(QString::fromLatin1(kOpenEastLeft)).toInt(), 0);
        EXPECT_EQ(amount(QStringLiteral("SELECT LJGLS FROM customer WHERE CustomerID = ?"), {kWang}), QStringLiteral("12150"));
        EXPECT_EQ(amount(QStringLiteral("SELECT JF FROM jf WHERE CustomerNumber = 'C0801'")), QStringLiteral("310"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Status || '/' || RShopName FROM vehicleitem WHERE VehicleItemID = ?"),
                         {kCarRented})
                      .toString(),
                  QStringLiteral("待租/城西店"));
        EXPECT_EQ(amount(QStringLiteral("SELECT BS FROM vehicleitem WHERE VehicleItemID = ?"), {kCarRented}),
                  QStringLiteral("12350"));
    }
}

}  // namespace
}  // namespace zarv::test
