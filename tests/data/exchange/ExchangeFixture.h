#pragma once
// A small exchange: two companies, 华东 with the shops 东一店 and 东二店 and
// 华南 with 南一店; two offered vehicles (one out, one with a NULL return
// time); three requests between the shops, one with a NULL plate and one with
// blanks around its texts. The exchange settings point at the test database.
#include <QStringList>

#include "data/ZarvDBCall.h"
#include "tests/support/DataFixture.h"

namespace zarv::test {

class ExchangeFixture : public DataFixture {
protected:
    void SetUp() override;
    // Points the exchange settings at a database that is not there.
    void breakExchange();

    static constexpr int kEastToSouth = 90001, kSouthToEast = 90002, kEast2ToSouth = 90003;
    static constexpr int kFree = 91001, kOut = 91002;
    static inline const QString kEast1 = QStringLiteral("东一店");
    static inline const QString kEast2 = QStringLiteral("东二店");
    static inline const QString kSouth = QStringLiteral("南一店");
};

template <class R>
QStringList texts(const std::optional<Collection<R>>& c, const char* property) {
    QStringList out;
    if (c)
        for (const R& r : *c) out << r.get(QLatin1String(property)).toString();
    return out;
}

}  // namespace zarv::test
