#pragma once
// The contracts of the hire fixture with what reservations add: a reserved
// vehicle with two reservations, candidate reservations in two shops, the
// employees who drive and sign contracts, and odometer readings. The open
// contract in the east (kCarRented) is due back in 2098; the two others are
// overdue. Every ID is above 32,767.
#include "data/hire/RentalCommit.h"
#include "tests/data/hire/HireFixture.h"

namespace zarv::test {

class ReservationFixture : public HireFixture {
protected:
    void SetUp() override;

    // The vehicle reserved twice (east, Sedan), its reservations and their spans.
    static constexpr int kBooked = 70009;
    static constexpr int kR1 = 90001, kR2 = 90002;
    static const QString kR1On, kR1Off, kR2On, kR2Off;
    // kOpenEast's planned return.
    static const QString kDueBack;
    // Candidates: one of the east shop, one taken in the east for a western customer.
    static constexpr int kCandidate = 90101, kCandidateWest = 90102;
    static constexpr int kDriver = 30001, kClerk = 30002;

    // A reservation with the given span and number on the vehicle, as the booking window stores it.
    void book(int vehicle, const QVariant& on, const QVariant& off, const QString& number) const;
    // The refusal of such a booking ("" when it is stored).
    QString bookingRefusal(int vehicle, const QVariant& on, const QVariant& off, const QString& number) const;

    // 王五's reservation kR1 of the booked vehicle into a rental from 2098-05-01 09:30, two days at
    // 150 with 100 deposit, paid in cash or from the account.
    static RentalContract reservedRental(const char* paid = "400", const char* password = nullptr,
                                         const QString& pact = QStringLiteral("HT20980501093000C0801"));

    static QString moment(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
};

// The properties of a record that hold a value, in property order.
QStringList filled(const Record& r);

}  // namespace zarv::test
