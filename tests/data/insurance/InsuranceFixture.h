#pragma once
// A small fleet for insurance: two shops, one model, three vehicles (one in
// each shop and one whose model row is gone); two insurers, one without fax or
// remarks; a kind; three policies, one without notes and one of the vehicle
// without a model. Every ID is above 32,767.
#include <QStringList>

#include "data/ZarvDBCall.h"
#include "tests/support/FleetRows.h"
#include "tests/support/RecordTexts.h"

namespace zarv::test {

class InsuranceFixture : public FleetRowsFixture {
protected:
    void SetUp() override;

    static constexpr int kSedan = 50001;
    static constexpr int kCarEast = 70001, kCarWest = 70002, kCarNoModel = 70003;
    static constexpr int kInsurerFull = 71001, kInsurerBare = 71002;
    static constexpr int kPolicyEast = 72001, kPolicyWest = 72002, kPolicyNoModel = 72003;
    static inline const QString kEast = QStringLiteral("城东店");
    static inline const QString kWest = QStringLiteral("城西店");
    static inline const QString kPlateEast = QStringLiteral("粤A70001");
    static inline const QString kPlateWest = QStringLiteral("粤B71002");
};

}  // namespace zarv::test
