#pragma once
// A small fleet for repairs: two shops, two models, four vehicles (two free in
// the east shop, one free in the west, one rented out); two employees; two
// repair shops, one with a NULL e-mail; two repair types. Every ID is above
// 32,767.
#include <QStringList>

#include "data/ZarvDBCall.h"
#include "tests/support/FleetRows.h"
#include "tests/support/RecordTexts.h"

namespace zarv::test {

class RepairFixture : public FleetRowsFixture {
protected:
    void SetUp() override;

    // A repair written past the procedures; an empty end leaves it open. Returns its ID.
    int addFix(int vehicle, const QString& bh, const QString& dateOn, const QString& dateOff = QString(),
               const QString& shop = QStringLiteral("东风修理厂"), const QString& type = QStringLiteral("机修"),
               const QString& employee = QStringLiteral("张三")) const;
    // A ledger row of a repair, written past the procedures.
    void addLedgerRow(const QString& plate, const QString& bh, const QString& fee) const;
    QString vehicleStatus(int vehicle) const;
    // The repair amount of the ledger rows of a number and plate, "" when none.
    QString ledgerFee(const QString& bh, const QString& plate) const;

    static constexpr int kSedan = 50001, kVan = 50002;
    static constexpr int kCarEast = 70001, kCarEast2 = 70002, kCarWest = 70003, kCarOut = 70004;
    static constexpr int kShopFull = 71001, kShopNoMail = 71002;
    static inline const QString kEast = QStringLiteral("城东店");
    static inline const QString kWest = QStringLiteral("城西店");
    static inline const QString kPlateEast = QStringLiteral("粤A70001");
    static inline const QString kPlateEast2 = QStringLiteral("粤A70002");
    static inline const QString kPlateWest = QStringLiteral("粤B70003");
    static inline const QString kPlateOut = QStringLiteral("粤A70004");
};

}  // namespace zarv::test
