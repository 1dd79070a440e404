#pragma once
// A small fleet for the fleet-operation methods: two makes, two models with
// prices, vehicles in two shops (free, rented, withdrawn, due for review and
// service), and the shops. Every ID is above 32,767.
#include <QStringList>
#include <QVariantHash>

#include "data/ZarvDBCall.h"
#include "tests/support/FleetRows.h"

namespace zarv::test {

class FleetFixture : public FleetRowsFixture {
protected:
    void SetUp() override;

    void addFleet() const;

    static constexpr int kAlpha = 40001, kBeta = 40002;
    static constexpr int kSedan = 50001, kVan = 50002;
    static constexpr int kCarA = 70001, kCarB = 70002, kCarRented = 70003, kCarWithdrawn = 70004;
    static inline const QString kEast = QStringLiteral("城东店");
    static inline const QString kWest = QStringLiteral("城西店");
};

template <class R>
QStringList texts(const Collection<R>& c, const char* property) {
    QStringList out;
    for (const R& r : c) out << r.get(QLatin1String(property)).toString();
    return out;
}

}  // namespace zarv::test
