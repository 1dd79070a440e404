#pragma once
// A small fleet for the fleet-operation methods: two makes, two models with
// prices, vehicles in two shops (free, rented, withdrawn, due for review and
// service), and the shops. Every ID is above 32,767.
#include <QStringList>
#include <QVariantHash>

#include "data/ZarvDBCall.h"
#include "platform/db/DbError.h"
#include "tests/support/DbTest.h"

namespace zarv::test {

class FleetFixture : public DbTest {
protected:
    void SetUp() override;

    // A row written past the procedures, values bound as given.
    void insert(const QString& table, const QVariantHash& columns) const;
    void addFleet() const;
    int count(const QString& table, const QString& where = QString(), const QVariantList& values = {}) const;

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

// The DbError a call throws, or number 0 when it throws none.
template <class F>
db::DbError errorOf(F&& f) {
    try {
        f();
    } catch (const db::DbError& e) {
        return e;
    }
    return db::DbError(0, QString());
}

}  // namespace zarv::test
