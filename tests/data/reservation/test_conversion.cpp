// A reservation into a rental: the reservation closed, its vehicle on hire and
// the contract with its payment, receipt and reminder, in one unit. A refusal
// or failure leaves account, reservation and vehicle as they were; a
// reservation converted already is refused, also by a desk converting it at
// the same moment.

#include "data/hire/ShopRule.h"
#include "data/reservation/Conversion.h"
#include "platform/db/DbError.h"
#include "tests/support/AtOnce.h"
#include "tests/data/reservation/ReservationFixture.h"

namespace zarv::test {
namespace {

const QDateTime kConversionNow(QDate(2098, 5, 1), QTime(9, 30));
const QString kDesk = QStringLiteral("城东店");  // where the booked vehicle stands

class Conversion : public ReservationFixture {
protected:
    void SetUp() override {
        ReservationFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ZarvDBCall().ModifyMM(QStringLiteral("C0801"), QStringLiteral("135790"));
    }
    // Reservation kR1 there, the vehicle's status, the two balances and the contracts stored.
    QString state() const {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(count(QStringLiteral("yuding"), QStringLiteral("YuDingID = ?"), {kR1}))
            .arg(vehicleStatus(kBooked))
            .arg(scalar(QStringLiteral("SELECT ZHYE FROM jf WHERE CustomerNumber = 'C0801'")).toDouble())
            .arg(count(QStringLiteral("hire"), QStringLiteral("VehicleItemID = ?"), {kBooked}));
    }
};

TEST_F(Conversion, ClosesTheReservationAndPutsTheVehicleOnHireWithOneReminder) {
    ZarvDBCall call;
    ASSERT_TRUE(convertReservation(call, kR1, reservedRental(), kDesk, kConversionNow).stored());
    EXPECT_EQ(state(), QStringLiteral("0/租出/500/1"));
    EXPECT_EQ(count(QStringLiteral("yuding"), QStringLiteral("YuDingID = ?"), {kR2}), 1);  // the later one stays
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("HTBH = 'HT20980501093000C0801'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT HireModal || '/' || CustomerID FROM hire WHERE VehicleItemID = ?"), {kBooked})
                  .toString(),
              QStringLiteral("1-7日租/%1").arg(kWang));

    // Converted already: refused before anything is written.
    const db::DbError again =
        errorOf([&] { convertReservation(call, kR1, reservedRental("400", nullptr, "HT-2"), kDesk, kConversionNow); });
    EXPECT_EQ(again.description(), kReservationGoneText);
    EXPECT_EQ(state(), QStringLiteral("0/租出/500/1"));
}

// A contract made out to another customer does not take 王五's reservation.
TEST_F(Conversion, AContractOfAnotherCustomerIsRefusedAndTheReservationStays) {
    RentalContract c = reservedRental();
    c.customerId = kZhao;
    c.customerNumber = QStringLiteral("C0802");
    c.customerName = QStringLiteral("赵六");
    ZarvDBCall call;
    const db::DbError e = errorOf([&] { convertReservation(call, kR1, c, kDesk, kConversionNow); });
    EXPECT_EQ(e.description(), QStringLiteral("所给的客户与预定“YD2024312C0801”不符，合同未保存。"));
    EXPECT_EQ(state(), QStringLiteral("1/预定/500/0"));
    EXPECT_EQ(count(QStringLiteral("hire"), QStringLiteral("PactID = ?"), {c.pactId}), 0);
}

// The vehicle's later reservation kR2 (10 to 12 May) bounds the rental made from kR1: a
// planned return that meets it is refused and stores nothing.
TEST_F(Conversion, AReturnIntoTheVehiclesNextReservationIsRefused) {
    const struct {
        QDateTime plannedReturn;
        bool stored;
    } cases[] = {
        {QDateTime(QDate(2098, 5, 11), QTime(9, 30)), false},
        {QDateTime(QDate(2098, 5, 10), QTime(9, 0)), false},  // touching its start
        {QDateTime(QDate(2098, 5, 13), QTime(9, 30)), false},  // over the whole of it
        {QDateTime(QDate(2098, 5, 9), QTime(9, 30)), true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.plannedReturn.toString(Qt::ISODate).toStdString());
        RentalContract c = reservedRental();
        c.plannedReturn = k.plannedReturn;
        ZarvDBCall call;
        if (k.stored) {
            ASSERT_TRUE(convertReservation(call, kR1, c, kDesk, kConversionNow).stored());
            EXPECT_EQ(state(), QStringLiteral("0/租出/500/1"));
        } else {
            const db::DbError e = errorOf([&] { convertReservation(call, kR1, c, kDesk, kConversionNow); });
            EXPECT_EQ(e.description(), kReservationTakenText);
            EXPECT_EQ(state(), QStringLiteral("1/预定/500/0"));
        }
        EXPECT_EQ(count(QStringLiteral("yuding"), QStringLiteral("YuDingID = ?"), {kR2}), 1);
    }
}

// As for renting out, the vehicle's shop as it stands now decides: head office converts only
// a reservation of a vehicle at head office, and a refusal keeps reservation and vehicle.
TEST_F(Conversion, OnlyTheShopWhereTheVehicleStandsConvertsItsReservation) {
    const struct {
        const char* desk;
        const char* standsAt;
        bool stored;
    } cases[] = {
        {"总部", "城东店", false},
        {"城西店", "城东店", false},
        {"城东店", "总部", false},  // moved since: the reservation's pick-up shop is no matter
        {"总部", "总部", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.desk) + " " + k.standsAt);
        exec(QStringLiteral("UPDATE vehicleitem SET RShopName = ? WHERE VehicleItemID = ?"),
             {QString::fromUtf8(k.standsAt), kBooked});
        ZarvDBCall call;
        const QString desk = QString::fromUtf8(k.desk);
        if (k.stored) {
            ASSERT_TRUE(convertReservation(call, kR1, reservedRental(), desk, kConversionNow).stored());
            EXPECT_EQ(state(), QStringLiteral("0/租出/500/1"));
            continue;
        }
        const db::DbError e = errorOf([&] { convertReservation(call, kR1, reservedRental(), desk, kConversionNow); });
        EXPECT_EQ(e.description(), kOtherShopText);
        EXPECT_EQ(state(), QStringLiteral("1/预定/500/0"));
    }
}

TEST_F(Conversion, AnAccountPaymentFollowsTheAccountRuleAndARefusalKeepsTheReservation) {
    const struct {
        const char* name;
        const char* paid;
        const char* rent;
        const char* password;
        bool initial;  // the account still on its initial password
        RentalRefusal refusal;
        const char* after;
    } cases[] = {
        {"initial password", "400", "300", "135790", true, RentalRefusal::InitialPassword, "1/预定/400/0"},
        {"wrong password", "400", "300", "000000", false, RentalRefusal::WrongPassword, "1/预定/400/0"},
        {"one cent more", "400.01", "300.01", "135790", false, RentalRefusal::BalanceShort, "1/预定/400/0"},
        {"exact balance", "400", "300", "135790", false, RentalRefusal::None, "0/租出/0/1"},
    };
    exec(QStringLiteral("UPDATE jf SET ZHYE = 400 WHERE CustomerNumber = 'C0801'"));
    exec(QStringLiteral("UPDATE customer SET Account = 400 WHERE CustomerID = ?"), {kWang});
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.initial) exec(QStringLiteral("UPDATE jf SET MM = NULL WHERE CustomerNumber = 'C0801'"));
        RentalContract c = reservedRental(k.paid, k.password);
        c.rent = money(k.rent);
        ZarvDBCall call;
        EXPECT_EQ(convertReservation(call, kR1, c, kDesk, kConversionNow).refusal, k.refusal);
        EXPECT_EQ(state(), QString::fromUtf8(k.after));
        if (k.initial) ZarvDBCall().ModifyMM(QStringLiteral("C0801"), QStringLiteral("135790"));
    }
}

TEST_F(Conversion, AFailureAfterTheDebitLeavesAccountAndReservationAsTheyWere) {
    for (RentalStep failAt : {RentalStep::Paid, RentalStep::Hired, RentalStep::Reminded}) {
        SCOPED_TRACE(int(failAt));
        ZarvDBCall call;
        EXPECT_THROW(convertReservation(call, kR1, reservedRental("400", "135790"), kDesk, kConversionNow,
                                        [failAt](RentalStep s) {
                                            if (s == failAt) throw std::runtime_error("网络中断");
                                        }),
                     std::runtime_error);
        EXPECT_EQ(state(), QStringLiteral("1/预定/500/0"));
    }
}

TEST_F(Conversion, TwoDesksConvertingOneReservationStoreOneContract) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        exec(QStringLiteral("DELETE FROM hire WHERE VehicleItemID = ?"), {kBooked});
        exec(QStringLiteral("DELETE FROM fktx WHERE HTBH LIKE 'HTRACE%'"));
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '预定' WHERE VehicleItemID = ?"), {kBooked});
        if (count(QStringLiteral("yuding"), QStringLiteral("YuDingID = ?"), {kR1}) == 0)
            insert(QStringLiteral("yuding"), {{"YuDingID", kR1}, {"YuDingNumber", "YD2024312C0801"},
                                              {"VehicleItemID", kBooked}, {"CustomerID", kWang}, {"DateOn", kR1On},
                                              {"DateOff", kR1Off}, {"Status", "确认"}});
        RentalContract c[2];
        for (int i = 0; i < 2; ++i) c[i] = reservedRental("400", nullptr, QStringLiteral("HTRACE-%1-%2").arg(round).arg(i));
        const std::vector<DeskOutcome> desks = desksAtOnce(2, [&](int i, ZarvDBCall& desk) {
            return DeskOutcome{convertReservation(desk, kR1, c[i], kDesk, kConversionNow).stored(), QString()};
        });
        ASSERT_NE(desks[0].stored, desks[1].stored) << qPrintable(desks[0].told) << " / " << qPrintable(desks[1].told);
        EXPECT_FALSE((desks[0].stored ? desks[1] : desks[0]).told.isEmpty());
        EXPECT_EQ(count(QStringLiteral("hire"), QStringLiteral("PactID LIKE 'HTRACE%'")), 1);
        EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("HTBH LIKE 'HTRACE%'")), 1);
        EXPECT_EQ(vehicleStatus(kBooked), QStringLiteral("租出"));
    }
}

}  // namespace
}  // namespace zarv::test
