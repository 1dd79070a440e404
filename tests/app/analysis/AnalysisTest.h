#pragma once
// The analysis windows over a real database: two vehicles of one model in two
// shops, settled contracts dispatched from either shop, a user of a shop
// logged in.
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include "app/main/frmMain.h"
#include "tests/app/fleet/FleetTest.h"

namespace zarv::test {

class AnalysisTest : public FleetTest {
protected:
    void SetUp() override;

    // A customer; its ID.
    int customer(const QString& number, const QString& name);
    // A contract of the vehicle dispatched from `pcdd`, settled at `off` with
    // its fee total ("" status for one still open).
    void contract(int customer, int vehicle, const QString& pact, const QString& pcdd, const QDateTime& off,
                  const QVariant& sumFee, const QString& status = QStringLiteral("完成"));

    // The texts of a row of a window's list, and of one of its boxes.
    template <class W>
    static QStringList row(const W& w, int r) {
        QStringList out;
        const QTreeWidgetItem* item = w.list()->topLevelItem(r);
        for (int c = 0; c < item->columnCount(); ++c) out << item->text(c);
        return out;
    }
    static QString box(const QWidget& w, const char* name) {
        return w.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }

    int sedan = 0, east = 0, west = 0, wang = 0;
    static inline const QString kEastPlate = QStringLiteral("粤A10001");
    static inline const QString kWestPlate = QStringLiteral("粤A20002");
};

}  // namespace zarv::test
