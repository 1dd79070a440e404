// Every column of a page list or a home list that shows a money column of the
// schema shows it with two places; the other columns show their text as it is.
#include <QHash>
#include <QSet>

#include "app/common/PageList.h"
#include "app/common/UnknownName.h"
#include "app/main/Home.h"
#include "app/main/Pages.h"
#include "app/main/frmMain.h"
#include "deploy/schema/Schema.h"
#include "tests/app/main/AppTest.h"

namespace zarv::test {
namespace {

// The column names of the schema of one kind wherever a table has them (lower case).
QSet<QString> columnsOf(bool money) {
    QSet<QString> amounts, other;
    for (const deploy::TableDef& t : deploy::Schema::instance().tables())
        for (const deploy::ColumnDef& c : t.columns)
            (c.type == deploy::ColumnType::Money ? amounts : other).insert(c.name.toLower());
    return money ? amounts - other : other - amounts;
}

class MoneyColumns : public AppTest {
protected:
    // Checks the model's columns after a fill told it its record class; false when none did.
    bool check(app::RecordTableModel& model, const QString& where) {
        const RecordClass* cls = model.recordClass();
        if (!cls) return false;
        AnyRecord row(*cls);
        QList<int> money, plain;
        QStringList properties;
        for (int c = 0; c < model.columnCount(); ++c) {
            properties << model.columnProperty(c);
            const int p = cls->indexOf(model.columnProperty(c));
            if (p < 0) continue;
            const QString column = QString::fromLatin1(cls->props[p].column).toLower();
            const bool isMoney = kMoney.contains(column);
            if (isMoney) money << c;
            if (kOther.contains(column)) plain << c;
            row.let(p, isMoney ? QStringLiteral("1250.5") : QStringLiteral("7"));
        }
        model.setRows({row}, properties, QStringLiteral("ID"), cls);
        for (int c : money) {
            ++moneySeen;
            EXPECT_EQ(model.text(0, c), QStringLiteral("1250.50"))
                << qPrintable(where) << " column " << c << " (" << qPrintable(model.columns()[c].header) << ")";
        }
        for (int c : plain)
            EXPECT_EQ(model.text(0, c), QStringLiteral("7"))
                << qPrintable(where) << " column " << c << " (" << qPrintable(model.columns()[c].header) << ")";
        return true;
    }

    const QSet<QString> kMoney = columnsOf(true);
    const QSet<QString> kOther = columnsOf(false);  // counts, rates, texts: as they are
    int moneySeen = 0;
};

// Every page filled (with no rows) at head office, then each list given one row.
TEST_F(MoneyColumns, EveryPageListShowsItsAmountsWithTwoPlaces) {
    const app::WindowOpener dialog =
        app::setWindowOpener(QStringLiteral("frmCuNumberInputPr"), [](const app::WindowContext&) {});
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    int lists = 0;
    for (const app::PageDef& p : app::pageTable()) {
        if (!app::pageFiller(QString::fromUtf8(p.name))) continue;
        m->OpenPage(QString::fromUtf8(p.name));
        for (const char* name : p.lists)
            if (check(*m->list(QString::fromLatin1(name))->records(), QString::fromUtf8(p.name) + u' ' + QLatin1String(name)))
                ++lists;
    }
    app::setWindowOpener(QStringLiteral("frmCuNumberInputPr"), dialog);
    EXPECT_GT(lists, 30);
    // The vehicle page's prices, the contracts' rents and deposits, the fees.
    EXPECT_GT(moneySeen, 60);
}

// The home view's lists: the vehicles' prices and rents, receipts, payments due and deposits.
TEST_F(MoneyColumns, EveryHomeListShowsItsAmountsWithTwoPlaces) {
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    QHash<app::RecordTableModel*, QString> models;
    for (app::HomeList* l : m->findChildren<app::HomeList*>()) models.insert(l->records(), l->objectName());
    int lists = 0;
    for (auto it = models.cbegin(); it != models.cend(); ++it)
        if (check(*it.key(), it.value())) ++lists;
    EXPECT_GE(lists, 8);
    EXPECT_GE(moneySeen, 10);
}

}  // namespace
}  // namespace zarv::test
