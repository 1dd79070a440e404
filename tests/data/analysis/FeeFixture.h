#pragma once
// A small fleet for other fees and management fees: two shops, two models,
// three vehicles (two of them in the east shop), the two clerks; two other
// fees with their ledger rows whose numbers only the zero-padding tells apart
// (1 November and 11 January at 1:02:03 run together without it), one on the
// last day of May, one on the first of June. Every ID is above 32,767.
#include <QDateTime>
#include <QStringList>

#include "data/ZarvDBCall.h"
#include "tests/support/FleetRows.h"
#include "tests/support/RecordTexts.h"

namespace zarv::test {

class FeeFixture : public FleetRowsFixture {
protected:
    void SetUp() override;

    // A stored amount or sum as a plain decimal ("0.3", "1200"); empty for none.
    static QString amount(const QVariant& v);
    // The ledger rows of a number: "plate date fee", in row order.
    QStringList ledger(const QString& bh) const;
    // The BH of every record, in order.
    template <class R>
    static QStringList numbers(const Collection<R>& c) {
        return texts(c, "BH");
    }
    // The ID of the fee of that number.
    int feeId(const QString& bh) const;

    static constexpr int kSedan = 50001, kVan = 50002;
    static constexpr int kCarEast = 70001, kCarWest = 70002, kVanEast = 70003;
    static constexpr int kFeeMay = 84001, kFeeJune = 84002;
    static inline const QString kEast = QStringLiteral("城东店");
    static inline const QString kWest = QStringLiteral("城西店");
    static inline const QString kPlateEast = QStringLiteral("粤A70001");
    static inline const QString kPlateWest = QStringLiteral("粤A70002");
    static inline const QString kPlateVan = QStringLiteral("粤B70003");
    // The two fixture fees' numbers.
    static inline const QString kMayBH = QStringLiteral("QTF20241101010203");
    static inline const QString kJuneBH = QStringLiteral("QTF20240111010203");
};

}  // namespace zarv::test
