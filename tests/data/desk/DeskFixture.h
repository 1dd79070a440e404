#pragma once
// Desk rows written past the procedures: rescue calls in two shops, complaints
// and consultations, with a NULL column each where the reads must cope.
#include "data/ZarvDBCall.h"
#include "tests/support/DataFixture.h"
#include "tests/support/RecordTexts.h"

namespace zarv::test {

class DeskFixture : public DataFixture {
protected:
    int addRescue(const QString& customer, const QString& at, const QVariant& shop,
                  const QString& plate = QStringLiteral("粤A10001")) const;
    int addComplaint(const QString& customer, const QString& at, const QString& complaint = QStringLiteral("车辆不洁"),
                     const QVariant& opinion = QStringLiteral("满意")) const;
    int addConsultation(const QString& category, const QString& content, const QString& at,
                        const QString& who = QStringLiteral("李四")) const;
    // The ID of the only row of a table that matches.
    int idOf(const QString& table, const QString& key, const QString& where, const QVariantList& values) const;

    static inline const QString kEast = QStringLiteral("城东店");
    static inline const QString kWest = QStringLiteral("城西店");
};

}  // namespace zarv::test
