// The reservation hold: taken only where nobody holds the vehicle, kept by the
// clerk who took it, released only by that clerk.
#include <atomic>
#include <latch>
#include <thread>

#include "tests/data/fleet/FleetFixture.h"

namespace zarv::test {
namespace {

// The plate addFleet gives to kCarA. flag() looks the car up by ID and holder() by plate, so the
// two must go on naming the same vehicle.
const QString kPlate = QStringLiteral("粤A70001");

// A hold is kept in two places, the flag Status1 on the vehicle and a vehiclehold row with the
// clerk's name. The tests read both, since each could change without the other.
class Hold : public FleetFixture {
protected:
    void SetUp() override {
        FleetFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        addFleet();
    }
    QString flag() const {
        return scalar(QStringLiteral("SELECT Status1 FROM vehicleitem WHERE VehicleItemID = ?"), {kCarA}).toString();
    }
    QString holder() const {
        return scalar(QStringLiteral("SELECT UserN FROM vehiclehold WHERE SerialNumber = ?"), {kPlate}).toString();
    }
};

// Two objects stand for two workstations. Being refused is an ordinary false, not an error.
TEST_F(Hold, OneClerkTakesTheHoldAndASecondConnectionIsRefused) {
    ZarvDBCall first, second;
    EXPECT_TRUE(first.ModifyVeStatus(kPlate, QStringLiteral("wang")));
    EXPECT_EQ(flag(), QStringLiteral("1"));
    EXPECT_FALSE(second.ModifyVeStatus(kPlate, QStringLiteral("li")));
    EXPECT_EQ(holder(), QStringLiteral("wang"));
    // Opening the window again keeps the holder's hold.
    EXPECT_TRUE(first.ModifyVeStatus(kPlate, QStringLiteral("wang")));

    // The refused clerk's cancel leaves the hold; the holder's releases it.
    EXPECT_FALSE(second.ModifyVeStatus0(kPlate, QStringLiteral("li")));
    EXPECT_EQ(flag(), QStringLiteral("1"));
    EXPECT_TRUE(first.ModifyVeStatus0(kPlate, QStringLiteral("wang")));
    EXPECT_EQ(flag(), QStringLiteral("0"));
    EXPECT_EQ(count("vehiclehold"), 0);
    EXPECT_TRUE(second.ModifyVeStatus(kPlate, QStringLiteral("li")));
    EXPECT_EQ(holder(), QStringLiteral("li"));
}

// Only '1' counts as held: NULL, empty text, '0' and 'x' must all let the clerk in.
TEST_F(Hold, AnyFlagButOneIsFreeAndTheStatusIsLeftAlone) {
    ZarvDBCall call;
    for (const QVariant& start : {QVariant(), QVariant(QStringLiteral("")), QVariant(QStringLiteral("0")),
                                  QVariant(QStringLiteral("x"))}) {
        exec(QStringLiteral("UPDATE vehicleitem SET Status1 = ? WHERE VehicleItemID = ?"), {start, kCarA});
        // Removes the row from the previous pass, so that the starting flag alone decides the
        // result.
        exec(QStringLiteral("DELETE FROM vehiclehold"));
        EXPECT_TRUE(call.ModifyVeStatus(kPlate, QStringLiteral("wang"))) << qPrintable(start.toString());
        EXPECT_EQ(flag(), QStringLiteral("1"));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {kCarA}).toString(),
              QStringLiteral("待租"));
    // A hold that nobody recorded is released by whoever cancels.
    exec(QStringLiteral("DELETE FROM vehiclehold"));
    // The flag is still '1' from the last pass but no row names a holder, so li may release a hold
    // that wang took.
    EXPECT_TRUE(call.ModifyVeStatus0(kPlate, QStringLiteral("li")));
    EXPECT_EQ(flag(), QStringLiteral("0"));
}

TEST_F(Hold, APlateThatNoVehicleHasIsNeverHeld) {
    ZarvDBCall call;
    // The quote in the plate would end an SQL string literal, so this also needs the plate to be
    // handled as a plain value.
    EXPECT_FALSE(call.ModifyVeStatus(QStringLiteral("粤A'0001"), QStringLiteral("wang")));
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(count("vehiclehold") + count("vehicleitem", "Status1 = '1'"), 0);
    // A missing clerk name raises an error, unlike the unknown plate, which just returns false.
    EXPECT_EQ(errorOf([&] { call.ModifyVeStatus(kPlate, QString()); }).number(), db::errc::ProcedureRefused);
}

// Two workstations open the reservation details for one vehicle at the same moment.
TEST_F(Hold, TwoConnectionsRacingForOneHoldGiveItToExactlyOne) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine lets one writer in at a time";
    // Each clerk's connection is made in its own thread.
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        exec(QStringLiteral("UPDATE vehicleitem SET Status1 = '0' WHERE VehicleItemID = ?"), {kCarA});
        exec(QStringLiteral("DELETE FROM vehiclehold"));
        // A Qt SQL connection may be used only in the thread that created it, so idle ones are
        // closed before the clerks start and again after they have ended.
        db::Connection::closeIdle();
        // ready opens once both clerks are connected; go then releases them together, which keeps
        // connection time out of the race.
        std::latch ready(2), go(1);
        std::atomic<int> winners{0}, failures{0};
        auto clerk = [&](const QString& user) {
            // Each clerk must count ready down exactly once. Without the count in the catch block
            // a failed connection would leave ready.wait() blocked for good, and a second count
            // would take the latch below zero.
            bool counted = false;
            try {
                ZarvDBCall call;
                ready.count_down();
                counted = true;
                go.wait();
                if (call.ModifyVeStatus(kPlate, user)) ++winners;
            } catch (...) {
                // An exception that left the thread function would end the whole program, so it is
                // counted and checked after the join.
                ++failures;
                if (!counted) ready.count_down();
            }
        };
        std::thread a(clerk, QStringLiteral("wang")), b(clerk, QStringLiteral("li"));
        ready.wait();
        go.count_down();
        a.join();
        b.join();
        db::Connection::closeIdle();
        EXPECT_EQ(failures.load(), 0) << "round " << round;
        EXPECT_EQ(winners.load(), 1) << "round " << round;
        EXPECT_EQ(count("vehiclehold"), 1) << "round " << round;
    }
}

}  // namespace
}  // namespace zarv::test
