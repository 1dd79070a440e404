// Every column of a page list, a home list or a window's list that shows a money
// column of the schema, or whose header names an amount, shows it with two places
// and the page export writes it as money; the other columns show their text as it is.
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/desk/Driving.h"
#include "app/fleet/MakesModels.h"
#include "app/common/UnknownName.h"
#include "app/main/Home.h"
#include "app/main/PageExport.h"
#include "app/main/Pages.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "data/records/Records.h"
#include "deploy/schema/Schema.h"
#include "platform/excel/Workbook.h"
#include "tests/app/main/AppTest.h"
#include "tests/platform/excel/XlsxRead.h"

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

// Whether a list's header names an amount of money: a unit in yuan ("(元)", "(元/升)"),
// or a name that ends in a word of money, a number after it aside ("备注费用1"). A rate,
// a name or a day of a fee ("价格系数", "费用名称", "缴运管费日") is none.
bool namesMoney(QString header) {
    static const QRegularExpression yuan(QStringLiteral("\\([^)]*元[^)]*\\)"));
    static const QRegularExpression word(
        QStringLiteral("(租金|价|价格|金额|费|费用|押金|余额|总计|总额|差额|收入|支出|利润|工资|合计)\\d*$"));
    if (header.startsWith(u'>')) header.remove(0, 1);
    return yuan.match(header).hasMatch() || word.match(header.section(u'(', 0, 0)).hasMatch();
}

TEST(MoneyHeaders, NameAnAmountByItsUnitOrItsLastWord) {
    for (const char* money : {"日租金", ">单价(元)", "单价(升/元)", "价格(元/升)", "售价(元)", ">押金金额", "预计费用",
                              "上门送车费", "备注费用2", "高速(元)", ">金额总计(元)"})
        EXPECT_TRUE(namesMoney(QString::fromUtf8(money))) << money;
    for (const char* other : {"价格系数", "费用名称", "付款方式", "缴运管费日", "养路费缴纳时间", "租车天数", "加油量(升)",
                              "自驾折扣率", "记录数"})
        EXPECT_FALSE(namesMoney(QString::fromUtf8(other))) << other;
}

// The sheet's column reference of a place counted from 0 ("A", ..., "Z", "AA").
QString columnRef(int c) {
    return c < 26 ? QString(QChar(u'A' + c)) : QString(QChar(u'A' + c / 26 - 1)) + QChar(u'A' + c % 26);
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
            const bool isMoney = kMoney.contains(column) || namesMoney(model.columns()[c].header);
            if (isMoney) money << c;
            else if (kOther.contains(column)) plain << c;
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

    // The record properties some class fills from a column of the kind and none from a column
    // of the other (lower case); a statistics query's own column names count for neither.
    QSet<QString> propertiesOf(bool money) const {
        QSet<QString> amounts, other;
        int count = 0;
        const RecordClass* const* classes = allRecordClasses(&count);
        for (int i = 0; i < count; ++i)
            for (int p = 0; p < classes[i]->count; ++p) {
                const QString column = QString::fromLatin1(classes[i]->props[p].column).toLower();
                const QString property = QString::fromLatin1(classes[i]->props[p].name).toLower();
                if (kMoney.contains(column)) amounts.insert(property);
                if (kOther.contains(column)) other.insert(property);
            }
        return money ? amounts - other : other - amounts;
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

// Every page list given one row and exported as its page exports it, read back from the
// workbook: each column whose header names an amount holds a number in the money format.
TEST_F(MoneyColumns, EveryPageExportWritesItsAmountsAsMoney) {
    const app::WindowOpener dialog =
        app::setWindowOpener(QStringLiteral("frmCuNumberInputPr"), [](const app::WindowContext&) {});
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    QTemporaryDir dir;
    int cells = 0;
    for (const app::PageDef& p : app::pageTable()) {
        if (!app::pageFiller(QString::fromUtf8(p.name))) continue;
        m->OpenPage(QString::fromUtf8(p.name));
        for (const char* name : p.lists) {
            const QString list = QString::fromLatin1(name);
            app::RecordTableModel& model = *m->list(list)->records();
            if (!check(model, list)) continue;
            const excel::Sheet sheet = app::pageSheet(model, app::listDef(list));
            const QString path = dir.filePath(list + QStringLiteral(".xlsx"));
            excel::write(path, sheet);
            const QHash<QString, XlsxCell> read = readCells(path);
            for (int c = 1; c < sheet.headers.size(); ++c) {
                if (!namesMoney(sheet.headers[c])) continue;
                ++cells;
                const XlsxCell cell = read.value(columnRef(c) + u'2');
                EXPECT_EQ(QString(cell.type + u'/' + cell.value + u'/' + cell.format),
                          QString(QStringLiteral("/1250.5/") + QString::fromUtf8(excel::kMoneyFormat)))
                    << qPrintable(list) << " " << qPrintable(sheet.headers[c]);
            }
        }
    }
    app::setWindowOpener(QStringLiteral("frmCuNumberInputPr"), dialog);
    // The contracts' daily rents, the refuelling's prices, the policies' amounts among them.
    EXPECT_GT(cells, 60);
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

// Every registered window built: a field its form loads from a money column of the schema is a
// money field, and a field of a count, a rate or a text is none; a column of its own lists whose
// header names an amount shows it with two places.
TEST_F(MoneyColumns, EveryWindowFieldOfAMoneyColumnIsAMoneyField) {
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    std::vector<std::unique_ptr<QDialog>> windows;
    for (const QString& name : app::WindowRegistry::instance().names()) {
        windows.push_back(app::createWindow(name, m->context()));
        ASSERT_NE(windows.back(), nullptr) << qPrintable(name);
    }
    // The windows only another window opens.
    windows.push_back(std::make_unique<app::frmUpdateVehicle>(0, QString(), m));
    windows.push_back(std::make_unique<app::frmXSJS>(m->context(), nullptr));
    windows.push_back(std::make_unique<app::frmXSOK>(m->context(), nullptr));
    const QSet<QString> money = propertiesOf(true);
    const QSet<QString> plain = propertiesOf(false);
    int listed = 0;
    for (const std::unique_ptr<QDialog>& w : windows) {
        const QString name = w->objectName();
        // The window's own lists: a column whose header names an amount shows it as one, filled or not.
        for (app::PageList* l : w->findChildren<app::PageList*>())
            for (const app::ListColumn& c : l->records()->columns())
                if (namesMoney(c.header)) {
                    ++listed;
                    EXPECT_TRUE(c.amount) << qPrintable(name) << ' ' << qPrintable(l->objectName()) << " \""
                                          << qPrintable(c.header) << "\" is no amount";
                }
        for (const app::Field& f : app::declaredFields(w.get())) {
            if (!f.property || f.kind == app::Field::Hidden) continue;
            const QString property = QString::fromLatin1(f.property).toLower();
            const bool isMoney = f.kind == app::Field::Money;
            if (money.contains(property)) {
                ++moneySeen;
                EXPECT_TRUE(isMoney) << qPrintable(name) << ' ' << f.name << " (" << f.property << ") is no money field";
            } else if (plain.contains(property)) {
                EXPECT_FALSE(isMoney) << qPrintable(name) << ' ' << f.name << " (" << f.property << ") is a money field";
            }
        }
    }
    // The vehicle, model, contract, fee and insurance windows' amounts.
    EXPECT_GT(moneySeen, 40);
    // The prices, fees and payments of the windows' lists.
    EXPECT_GT(listed, 30);
}

}  // namespace
}  // namespace zarv::test
