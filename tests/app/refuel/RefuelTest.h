#pragma once
// The refuelling and parts windows over a real database: two shops with a
// vehicle each (and a second one in 东城店), refuellings with their ledger
// rows, dealers, part types, parts and stock items built in code.
#include <QString>

#include "tests/app/fleet/FleetTest.h"

namespace zarv::test {

class RefuelTest : public FleetTest {
protected:
    void SetUp() override;

    // A refuelling with its ledger row; its ID.
    int refuelling(int vehicle, const QString& bh, const QString& dateOn, const QString& total);
    int dealer(const QString& name, const QString& phone = QStringLiteral("01012345678"));
    int partType(const QString& name);
    int part(int type, const QString& name, const QString& standard = QStringLiteral("标准"));
    int item(int part, const QString& tag, const QString& date = QStringLiteral("2024-05-10"),
             const QString& dealerName = QStringLiteral("配件城"), const QString& status = QStringLiteral("可用"));
    // An amount column as an exact text ("85", "12.5"); "" for NULL.
    QString amount(const QString& sql, const QVariantList& values = {}) const;
    // The texts of one column of a page or window list, in order.
    static QString column(const class QWidget* w, const char* list, int column);
    QString pageColumn(const char* list, int column) const;

    int sedan = 0;
    int east1 = 0, east2 = 0, west = 0;  // vehicles of 东城店 (two) and 西城店
};

}  // namespace zarv::test
