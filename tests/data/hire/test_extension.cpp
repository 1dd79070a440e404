// Extending an open contract: the planned return moves to the day picked at
// the start's time of day, the extra rent lands in the extension rent, the
// amount paid and the rent total, the days agreed grow by the days the return
// moves, with a cash receipt; all in one unit, so a failing receipt leaves the
// contract as it was. Two desks extending one contract at once both count.
#include <latch>
#include <thread>

#include "data/hire/Extension.h"
#include "platform/db/DbError.h"
#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

class Extensions : public HireFixture {
protected:
    static RentalExtension extension(const char* extra, const QDate& until = QDate(2024, 4, 20)) {
        RentalExtension e;
        e.pactId = kPactOpenEast;
        e.hireId = kOpenEast;
        e.start = QDateTime(QDate(2024, 4, 1), QTime(9, 0, 0));
        e.until = until;
        e.extraRent = money(extra);
        e.paidSoFar = money("1000");
        e.remarks = QStringLiteral("续租");
        e.handler = QStringLiteral("张三");
        e.customerNumber = QStringLiteral("C0801");
        e.customerName = QStringLiteral("王五");
        return e;
    }
    // The planned return, extension rent, amount paid and receipts of the east contract.
    QString state() const {
        const auto amount = [this](const char* column) {
            return Decimal::fromVariant(scalar(QStringLiteral("SELECT %1 FROM hirefee WHERE HireID = ?").arg(QLatin1String(column)),
                                               {kOpenEast}))
                .value_or(Decimal())
                .toString();
        };
        return scalar(QStringLiteral("SELECT DateOffYuJu FROM hire WHERE HireID = ?"), {kOpenEast}).toString() + u'|' +
               amount("XHireFee") + u'|' + amount("yj") + u'|' +
               QString::number(count(QStringLiteral("skjl"), QStringLiteral("BH = ?"), {kPactOpenEast}));
    }
};

TEST_F(Extensions, TheReturnMovesAtTheStartsTimeAndTheRentLandsWithAReceipt) {
    EXPECT_EQ(extendedReturn(extension("0", QDate(2024, 4, 20))), QDateTime(QDate(2024, 4, 20), QTime(9, 0)));
    ZarvDBCall call;
    extendRental(call, extension("150.5"), QDateTime(QDate(2024, 4, 4), QTime(16, 0)));
    EXPECT_EQ(state(), QStringLiteral("2024-04-20 09:00:00|150.5|1150.5|1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Employee || '/' || SKFS || '/' || CusBH || '/' || DateOn FROM skjl WHERE BH = ?"),
                     {kPactOpenEast})
                  .toString(),
              QStringLiteral("张三/现金方式/C0801/2024-04-04 16:00:00"));
    // An extension of 0 is one like any other.
    extendRental(call, extension("0", QDate(2024, 4, 21)), QDateTime(QDate(2024, 4, 5), QTime(8, 0)));
    EXPECT_EQ(state(), QStringLiteral("2024-04-21 09:00:00|150.5|1150.5|2"));
}

// 3 days at 280 from 2024-04-01 09:00 (rent 840), as the pages read them.
class AgreedTerms : public Extensions {
protected:
    void SetUp() override {
        Extensions::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("UPDATE hire SET DateOffYuJu = '2024-04-04 09:00:00', RZJ = 280, ZCTS = 3 WHERE HireID = ?"),
             {kOpenEast});
        exec(QStringLiteral("UPDATE hirefee SET HireFee = 840 WHERE HireID = ?"), {kOpenEast});
    }
    // Days and rent total of the on-hire and settled readers.
    static QString onHire(ZarvDBCall& call) {
        const auto c = call.ShowOnHireByID(kOpenEast);
        return c.isEmpty() ? QString() : c.item(1).text(QStringLiteral("CYL")) + u'/' + c.item(1).text(QStringLiteral("HireFee"));
    }
    static QString settled(ZarvDBCall& call) {
        const auto c = call.ShowCustomerOrderHisByID(kOpenEast);
        return c.isEmpty() ? QString() : c.item(1).text(QStringLiteral("CYL")) + u'/' + c.item(1).text(QStringLiteral("HireFee"));
    }
};

TEST_F(AgreedTerms, TheDaysAgreedAndTheRentTotalGrowWithTheExtension) {
    struct Case {
        const char* what;
        const char* plannedReturn;  // before the extension
        QVariant days;              // agreed before
        QDate until;
        const char* extra;
        QString shown;              // days and rent total on the on-hire readers after it
    };
    const Case cases[] = {
        {"two days more at 280", "2024-04-04 09:00:00", 3, QDate(2024, 4, 6), "560", QStringLiteral("5/1400")},
        {"a return stored at midnight", "2024-04-04 00:00:00", 3, QDate(2024, 4, 6), "560", QStringLiteral("5/1400")},
        {"the same day again", "2024-04-04 00:00:00", 3, QDate(2024, 4, 4), "0", QStringLiteral("3/840")},
        // No days agreed: the pages show the contract's former column, as before.
        {"no days stored", "2024-04-04 09:00:00", QVariant(), QDate(2024, 4, 6), "560", QStringLiteral("4/1400")},
    };
    ZarvDBCall call;
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE hire SET DateOffYuJu = ?, ZCTS = ? WHERE HireID = ?"),
             {QString::fromLatin1(c.plannedReturn), c.days, kOpenEast});
        exec(QStringLiteral("UPDATE hirefee SET HireFee = 840 WHERE HireID = ?"), {kOpenEast});
        extendRental(call, extension(c.extra, c.until), QDateTime::currentDateTime());
        EXPECT_EQ(onHire(call), c.shown) << c.what;
    }
    // A second extension counts from the first one's return; once settled, the contract keeps them.
    exec(QStringLiteral("UPDATE hire SET DateOffYuJu = '2024-04-04 09:00:00', ZCTS = 3 WHERE HireID = ?"), {kOpenEast});
    exec(QStringLiteral("UPDATE hirefee SET HireFee = 840 WHERE HireID = ?"), {kOpenEast});
    extendRental(call, extension("560", QDate(2024, 4, 6)), QDateTime::currentDateTime());
    extendRental(call, extension("280", QDate(2024, 4, 7)), QDateTime::currentDateTime());
    EXPECT_EQ(onHire(call), QStringLiteral("6/1680"));
    exec(QStringLiteral("UPDATE hire SET Status = '完成', DateOff = '2024-04-07 09:00:00' WHERE HireID = ?"), {kOpenEast});
    EXPECT_EQ(settled(call), QStringLiteral("6/1680"));
}

TEST_F(AgreedTerms, ARefusedExtensionLeavesTheDaysAndRentAsTheyWere) {
    exec(QStringLiteral("INSERT INTO yuding (YuDingNumber, VehicleItemID, CustomerID, DateOn, DateOff, Status) "
                        "VALUES ('YD1', ?, ?, '2024-04-10 09:00:00', '2024-04-12 09:00:00', '确认')"),
         {kCarRented, kZhao});
    ZarvDBCall call;
    EXPECT_NE(errorOf([&] { extendRental(call, extension("560", QDate(2024, 4, 10)), QDateTime::currentDateTime()); })
                  .number(),
              0);
    EXPECT_EQ(onHire(call), QStringLiteral("3/840"));
}

TEST_F(Extensions, ARefusedOrFailedExtensionLeavesEverythingAsItWas) {
    const QString before = state();
    struct Case {
        const char* what;
        RentalExtension e;
    };
    std::vector<Case> cases{{"a negative extra rent", extension("-1")}};
    cases.push_back({"a settled contract", extension("100")});
    cases.back().e.pactId = kPactSettledEast;
    cases.back().e.hireId = kSettledEast;
    ZarvDBCall call;
    for (const Case& c : cases) {
        const db::DbError e = errorOf([&] { extendRental(call, c.e, QDateTime::currentDateTime()); });
        EXPECT_FALSE(e.description().isEmpty()) << c.what;
        EXPECT_EQ(state(), before) << c.what;
    }
    // The receipt fails after the contract was extended (a clerk's name its column does not
    // keep): the extension goes with it.
    RentalExtension tooLong = extension("100");
    tooLong.handler = QString(31, u'张');
    const db::DbError e = errorOf([&] { extendRental(call, tooLong, QDateTime::currentDateTime()); });
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(state(), before);
    // And a retry stores it once.
    extendRental(call, extension("100"), QDateTime::currentDateTime());
    EXPECT_EQ(state(), QStringLiteral("2024-04-20 09:00:00|100|1100|1"));
}

TEST_F(Extensions, TwoDesksExtendingOneContractAtOnceBothCount) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    exec(QStringLiteral("UPDATE hire SET ZCTS = 4 WHERE HireID = ?"), {kOpenEast});
    std::vector<RentalExtension> desks{extension("100", QDate(2024, 4, 10)), extension("50", QDate(2024, 4, 12))};
    std::vector<QString> failed(desks.size());
    std::latch ready(2);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < desks.size(); ++i)
        threads.emplace_back([&, i] {
            ZarvDBCall desk;
            ready.arrive_and_wait();
            try {
                extendRental(desk, desks[i], QDateTime::currentDateTime());
            } catch (const db::DbError& e) {
                failed[i] = e.description();
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failed, (std::vector<QString>{QString(), QString()}));
    const QString now = state();
    EXPECT_TRUE(now.endsWith(QStringLiteral("|150|1150|2"))) << qPrintable(now);
    // The days agreed follow the return the later desk stored, whichever came second.
    const QDate back = QDate::fromString(now.left(10), Qt::ISODate);
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT ZCTS FROM hire WHERE HireID = ?"), {kOpenEast}))
                  .value_or(Decimal())
                  .toString(),
              QString::number(4 + QDate(2024, 4, 5).daysTo(back)))
        << qPrintable(now);
    EXPECT_EQ(Decimal::fromVariant(scalar(QStringLiteral("SELECT HireFee FROM hirefee WHERE HireID = ?"), {kOpenEast}))
                  ->toString(),
              QStringLiteral("950"));
}

}  // namespace
}  // namespace zarv::test
