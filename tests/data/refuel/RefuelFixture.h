#pragma once
// A small fleet for refuelling and the parts store: two shops, one model, two
// vehicles (one in each shop), two employees; a refuelling with a NULL remark
// and one at 18:00; a dealer with a NULL e-mail; two part types, each with a
// part of the same name. Every ID is above 32,767.
#include <QStringList>

#include "data/ZarvDBCall.h"
#include "tests/support/FleetRows.h"
#include "tests/support/RecordTexts.h"

namespace zarv::test {

class RefuelFixture : public FleetRowsFixture {
protected:
    void SetUp() override;

    // A stock item of a part, written past the procedures; returns its ID.
    int addItem(int part, const QString& tag, const QString& status = QStringLiteral("可用")) const;
    QString itemStatus(int item) const;

    static constexpr int kSedan = 50001;
    static constexpr int kCarEast = 70001, kCarWest = 70002;
    static constexpr int kRefuelPlain = 80001, kRefuelEvening = 80002;
    static constexpr int kDealerFull = 81001, kDealerNoMail = 81002;
    static constexpr int kTypeEngine = 82001, kTypeBody = 82002;
    static constexpr int kFilterEngine = 83001, kFilterBody = 83002;
    static inline const QString kEast = QStringLiteral("城东店");
    static inline const QString kWest = QStringLiteral("城西店");
    static inline const QString kPlateEast = QStringLiteral("粤A70001");
    static inline const QString kPlateWest = QStringLiteral("粤A70002");
};

}  // namespace zarv::test
