#pragma once
// Customers of both kinds in several shops, made in code, and a main window
// logged in over them.
#include <QVariantMap>

#include "tests/app/main/AppTest.h"

namespace zarv::test {

class CustomerTest : public AppTest {
protected:
    // A customer row; `more` sets further columns.
    int addCustomer(const QString& kind, const QString& number, const QString& name, const QString& shop,
                    const QVariantMap& more = {});
    // Individuals and companies of 东城店 and 西城店.
    void addDemoCustomers();
    QVariant column(const QString& number, const QString& column) const;
};

}  // namespace zarv::test
