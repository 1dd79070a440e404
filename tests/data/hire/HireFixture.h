#pragma once
// Contracts across two shops on the test database: open contracts in both
// shops (one without its fee row, one without a handwritten number), settled
// contracts in both shops (one without its fee row, one returned at midnight),
// the vehicles they name, free vehicles of two makes, a withdrawn and a
// repaired vehicle, customers with and without a member account. Every ID is
// above 32,767.
#include <QStringList>
#include <QVariantHash>
#include <map>
#include <vector>

#include "data/ZarvDBCall.h"
#include "platform/db/Decimal.h"
#include "tests/support/DataFixture.h"

namespace zarv::test {

// Property name to the text a query reads back; a property absent here reads empty.
using Expected = std::map<QString, QString>;

class HireFixture : public DataFixture {
protected:
    void SetUp() override;

    QString vehicleStatus(int vehicleItemId) const;
    // The vehicle window's edit of the vehicle to `plate` (in 城东店, with the odometer it shows).
    static void vehicleEdited(ZarvDBCall& call, int vehicleItemId, const QString& plate, const char* odometer);

    static constexpr int kAlpha = 40001, kBeta = 40002;
    static constexpr int kSedan = 50001, kVan = 50002, kCoupe = 50003;
    // Free: kCarFree (east), kCarFreeWest (west, no purchase date), kCoupeFree (west, make Beta).
    static constexpr int kCarFree = 70001, kCarFreeWest = 70002, kCarRented = 70003, kVanRentedWest = 70004,
                         kCarRepair = 70005, kCarWithdrawn = 70006, kCoupeFree = 70007, kVanRented = 70008;
    static constexpr int kWang = 40100, kZhao = 40101, kLi = 40102;
    // Open: east, west, east without fee row. Settled: east, west, and one without fee row.
    static constexpr int kOpenEast = 80001, kOpenWest = 80002, kOpenNoFee = 80003, kSettledEast = 80004,
                         kSettledWest = 80005, kSettledNoFee = 80006;

    static const QString kPactOpenEast, kPactOpenWest, kPactOpenNoFee, kPactSettledEast, kPactSettledWest,
        kPactSettledNoFee;

    // What the queries read back for two contracts, all their columns.
    static const Expected& openEast();
    static const Expected& settledEast();
};

template <class R>
QStringList ids(const Collection<R>& c) {
    QStringList out;
    for (const R& r : c) out << r.text(QStringLiteral("ID"));
    return out;
}
template <class R>
QStringList texts(const Collection<R>& c, const char* property) {
    QStringList out;
    for (const R& r : c) out << r.text(QString::fromLatin1(property));
    return out;
}

// Each property in `read` holds its text in `values` (empty when absent there),
// every other property of the record is empty. "" when so, else the differences.
QString differences(const Record& r, const Expected& values, const QStringList& read);
QStringList split(const char* properties);

// An amount written as in the tests' tables ("112.5").
inline Decimal money(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

}  // namespace zarv::test
