#pragma once
// The fleet operation windows over a real database: vehicles in two shops,
// violations with their ledger rows, built in code.
#include <QString>

#include "tests/app/fleet/FleetTest.h"

namespace zarv::test {

class FleetOpsTest : public FleetTest {
protected:
    void SetUp() override;

    // A violation with its ledger row (fine less collected); its ID.
    int violation(const QString& bh, const QString& plate, const QString& dateOn, const QString& fine,
                  const QString& collected, const QString& person);
    // The ledger amount of a number as exact text ("" for none).
    QString ledger(const QString& bh) const;
    QString ledgerDate(const QString& bh) const;
    int violations(const QString& bh) const;
    // The texts of one column of a list, in order.
    static QString column(const class QWidget* w, const char* list, int column);
    QString pageColumn(const char* list, int column) const;
    void selectNumber(const QString& bh) const;
    void openViolations(const QString& shop, std::initializer_list<int> missing = {});

    int sedan = 0;
    int east = 0, west = 0;
    static inline const QString kEastPlate = QStringLiteral("粤A10001");
    static inline const QString kWestPlate = QStringLiteral("粤A20002");
};

}  // namespace zarv::test
