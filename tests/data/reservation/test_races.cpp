// Eight desks write at the same moment, each on a connection of its own: the
// vehicle's row taken first makes them decide one after another, so one
// vehicle never holds two reservations that share an instant, nor a
// reservation over its contract. Only the networked engine has desks that
// write at once.
#include "tests/data/reservation/ReservationFixture.h"
#include "tests/support/AtOnce.h"

namespace zarv::test {
namespace {

// Each race builds a list of Desk calls (a stored procedure's name and its arguments), hands the
// whole list to runAtOnce, then reads stored and refusal from every desk. The outcome is judged
// twice: by how many desks succeeded and by the rows left in the tables. Races run three rounds,
// and each round first puts its rows back, so no round starts from what the one before it stored.
class ReservationRaces : public ReservationFixture {
protected:
    // Customer and status are the same in every booking, so competing desks differ only in number,
    // vehicle and span, and a refusal can only come from one of those.
    static Desk booking(int vehicle, const QString& number, const QString& on, const QString& off) {
        return {QStringLiteral("YuDingAdd"),
                {number, vehicle, kLi, on, off, QStringLiteral("确认"), QString(), QStringLiteral("张三"),
                 QStringLiteral("城东店"), QStringLiteral("城东店"), QString(), QStringLiteral("城东店")}};
    }
    // The arguments name the reservation but no vehicle, so this desk competes for a vehicle it
    // never mentions.
    static Desk change(int reservation, const QString& number, const QString& on, const QString& off) {
        return {QStringLiteral("YuDingUpdate"),
                {reservation, number, on, off, QString(), QStringLiteral("张三"), QStringLiteral("城东店"), QString(),
                 QStringLiteral("城东店")}};
    }
    // The rental is for kWang while bookings are for kLi, so the rivals for the vehicle belong to
    // different customers.
    static Desk rental(int vehicle, const QString& pact, const QString& on, const QString& off) {
        return {QStringLiteral("HireAddNoDriver"),
                {kWang, vehicle, on, off, QVariant(), QVariant(), 200, 3, QString(), 3000, QString(), pact,
                 QStringLiteral("1-7日租"), 600, QStringLiteral("张三"), QStringLiteral("城东店"), 600}};
    }
    // The bool adds 0 or 1 per desk. Races that mix two procedures call this once for each and add
    // the results.
    static int stored(const std::vector<Desk>& desks, const char* procedure) {
        int n = 0;
        for (const Desk& d : desks) n += d.stored && d.procedure == QLatin1String(procedure);
        return n;
    }
    // Feeds the failure messages: when a count is wrong, the text shows why each desk was turned
    // away.
    static QString refusals(const std::vector<Desk>& desks) {
        QStringList out;
        for (const Desk& d : desks)
            if (!d.stored) out << d.refusal;
        return out.join(QStringLiteral(" / "));
    }
    // Pairs of reservations of the vehicle that share an instant.
    int overlappingPairs(int vehicle) const {
        // The greater YuDingID on b keeps a row from pairing with itself and counts each pair
        // once. Both date comparisons include equality, so a span that starts at the very second
        // another ends makes a pair.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM yuding a JOIN yuding b ON b.VehicleItemID = a.VehicleItemID "
                                     "AND b.YuDingID > a.YuDingID AND a.DateOn <= b.DateOff AND a.DateOff >= b.DateOn "
                                     "WHERE a.VehicleItemID = ?"),
                      {vehicle})
            .toInt();
    }
};

TEST_F(ReservationRaces, OfEightOverlappingBookingsOfOneVehicleOneIsStored) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    for (int round = 0; round < 3; ++round) {
        // The booking that won the last round would otherwise refuse all eight of this one.
        exec(QStringLiteral("DELETE FROM yuding WHERE VehicleItemID = ?"), {kCarFree});
        // Without this the status check after the race could pass on the value left by the round
        // before.
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {kCarFree});
        std::vector<Desk> desks;
        // With i % 3 the spans run from the 1st to the 3rd, the 2nd to the 4th and the 3rd to the
        // 5th of August. The latest start (the 3rd, 09:00) lies before the earliest end (the 3rd,
        // 18:00), so any two of them overlap and whichever is stored bars the other seven.
        for (int i = 0; i < 8; ++i)
            desks.push_back(booking(kCarFree, QStringLiteral("YD-RACE-%1-%2").arg(round).arg(i),
                                    QStringLiteral("2098-08-0%1 09:00:00").arg(1 + i % 3),
                                    QStringLiteral("2098-08-0%1 18:00:00").arg(3 + i % 3)));
        runAtOnce(options, desks);
        EXPECT_EQ(stored(desks, "YuDingAdd"), 1) << "round " << round << ": " << qPrintable(refusals(desks));
        EXPECT_EQ(count(QStringLiteral("yuding"), QStringLiteral("VehicleItemID = ?"), {kCarFree}), 1);
        EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("预定"));
        // The seven losers must be turned away by the overlap rule itself. A deadlock, a timeout
        // or a dropped connection would also leave one row, but with another text.
        for (const Desk& d : desks)
            if (!d.stored) { EXPECT_EQ(d.refusal, QStringLiteral("对不起，该车在所选时间段已被预定。")); }
    }
}

TEST_F(ReservationRaces, BookingsRacingAChangeIntoTheirSpanLeaveOneReservationThere) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    const QString on = QStringLiteral("2098-05-20 09:00:00"), off = QStringLiteral("2098-05-22 18:00:00");
    for (int round = 0; round < 3; ++round) {
        exec(QStringLiteral("DELETE FROM yuding WHERE YuDingNumber LIKE 'YD-RACE%'"));
        // If the change won the last round, kR2 still stands in the contested span and the
        // bookings would have no chance, so it goes back to its own dates.
        exec(QStringLiteral("UPDATE yuding SET DateOn = ?, DateOff = ? WHERE YuDingID = ?"), {kR2On, kR2Off, kR2});
        std::vector<Desk> desks;
        for (int i = 0; i < 7; ++i)
            desks.push_back(booking(kBooked, QStringLiteral("YD-RACE-%1-%2").arg(round).arg(i), on, off));
        // The change sits fourth, with three bookings ahead of it and four behind, so it is
        // neither the first nor the last desk in the list.
        desks.insert(desks.begin() + 3, change(kR2, QStringLiteral("YD2024315C0802"), on, off));
        runAtOnce(options, desks);
        // The winner may be a booking or the change, so only the sum of the two is fixed.
        EXPECT_EQ(stored(desks, "YuDingAdd") + stored(desks, "YuDingUpdate"), 1)
            << "round " << round << ": " << qPrintable(refusals(desks));
        // This looks at every reservation of the vehicle, including those that took no part in the
        // race.
        EXPECT_EQ(overlappingPairs(kBooked), 0) << "round " << round;
    }
}

TEST_F(ReservationRaces, BookingsRacingRentalsOfAFreeVehicleNeverReserveOverTheContract) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    for (int round = 0; round < 3; ++round) {
        exec(QStringLiteral("DELETE FROM yuding WHERE VehicleItemID = ?"), {kCarFreeWest});
        // The fee rows are found through their hire rows, so they must go first. After the hires
        // are deleted the inner select would be empty and the fees would stay.
        exec(QStringLiteral("DELETE FROM hirefee WHERE HireID IN (SELECT HireID FROM hire WHERE PactID LIKE 'HTRACE%')"));
        exec(QStringLiteral("DELETE FROM hire WHERE PactID LIKE 'HTRACE%'"));
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {kCarFreeWest});
        std::vector<Desk> desks;
        // Bookings and rentals alternate, four of each. The booked span (2 to 3 June) lies inside
        // the rental's (1 to 5 June), so the first one stored rules out all the others, whichever
        // kind it is.
        for (int i = 0; i < 4; ++i) {
            desks.push_back(booking(kCarFreeWest, QStringLiteral("YD-RACE-%1-%2").arg(round).arg(i),
                                    QStringLiteral("2098-06-02 09:00:00"), QStringLiteral("2098-06-03 09:00:00")));
            desks.push_back(rental(kCarFreeWest, QStringLiteral("HTRACE%1-%2").arg(round).arg(i),
                                   QStringLiteral("2098-06-01 09:00:00"), QStringLiteral("2098-06-05 09:00:00")));
        }
        runAtOnce(options, desks);
        EXPECT_EQ(stored(desks, "YuDingAdd") + stored(desks, "HireAddNoDriver"), 1)
            << "round " << round << ": " << qPrintable(refusals(desks));
        // A NULL Status marks a contract that is still open. A reservation that starts at or
        // before the planned return counts as a clash, so equality is included here too.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yuding y JOIN hire h ON h.VehicleItemID = y.VehicleItemID "
                                        "AND h.Status IS NULL WHERE y.VehicleItemID = ? AND y.DateOn <= h.DateOffYuJu"),
                         {kCarFreeWest})
                      .toInt(),
                  0);
        // The count of stored bookings serves as the condition: 1 means a booking won and the
        // vehicle is reserved, 0 means a rental won and it is out.
        EXPECT_EQ(vehicleStatus(kCarFreeWest), stored(desks, "YuDingAdd") ? QStringLiteral("预定") : QStringLiteral("租出"));
    }
}

}  // namespace
}  // namespace zarv::test
