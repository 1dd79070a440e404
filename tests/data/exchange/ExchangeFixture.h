#pragma once
// The demo exchange (deploy/demo/ExchangeDemo.h) on the test database, with
// the exchange settings pointed at it.
#include <QStringList>

#include "data/ZarvDBCall.h"
#include "deploy/demo/ExchangeDemo.h"
#include "tests/support/DataFixture.h"

namespace zarv::test {

class ExchangeFixture : public DataFixture, public deploy::ExchangeDemo {
protected:
    void SetUp() override;
    // Points the exchange settings at a database that is not there.
    void breakExchange();
};

template <class R>
QStringList texts(const std::optional<Collection<R>>& c, const char* property) {
    QStringList out;
    if (c)
        for (const R& r : *c) out << r.get(QLatin1String(property)).toString();
    return out;
}

}  // namespace zarv::test
