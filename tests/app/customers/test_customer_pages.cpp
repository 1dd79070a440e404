// The customer pages: the fill by the user's shop, the refill after a
// delete, the export, and the modify right on a double-click.
#include <QAction>
#include <QProcess>
#include <QTemporaryDir>

#include "app/customers/CustomerPages.h"
#include "app/customers/frmCuSerach.h"
#include <QLineEdit>
#include "app/common/PageList.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "tests/app/customers/CustomerTest.h"

namespace zarv::test {
namespace {

using app::customers::Kind;

// Sorted, so a test does not depend on the order of the list. The expected numbers must then be
// written in sorted order too: P0'04 comes before P0001, because the quote sorts before the
// digits.
QStringList listColumn(app::frmMain* m, const char* list, int col) {
    QStringList out;
    const app::RecordTableModel* r = m->list(QString::fromLatin1(list))->records();
    for (int i = 0; i < r->rowCount(); ++i) out << r->text(i, col);
    out.sort();
    return out;
}

// Restores a window's opener when the test ends.
struct PluggedWindow {
    // Kept for the destructor, which has to put the old opener back under the same name.
    QString name;
    app::WindowOpener before;
    // setWindowOpener hands back the opener it replaces, so a single call both installs the test's
    // opener and saves the earlier one. Two of these for the same name must end in reverse order,
    // as scopes do, or the wrong opener would be left behind.
    PluggedWindow(const QString& n, app::WindowOpener o) : name(n), before(app::setWindowOpener(n, std::move(o))) {}
    ~PluggedWindow() { app::setWindowOpener(name, std::move(before)); }
};

class CustomerPageTest : public CustomerTest {};

// The demo customers are stored once and each case logs in anew over them. 总部 gets the customers
// of both shops, while 东城店 gets P0001 and P0003 but not P0002, which belongs to 西城店.
TEST_F(CustomerPageTest, HeadOfficeSeesEveryShopAndABranchItsOwn) {
    addDemoCustomers();
    struct Case {
        const char* shop;
        const char* page;
        const char* list;
        QStringList numbers;
    } cases[] = {
        {"总部", "个人客户", "lstDep", {"P0001", "P0002", "P0003"}},
        {"东城店", "个人客户", "lstDep", {"P0001", "P0003"}},
        {"总部", "集体客户", "lstEnp", {"E0001", "E0002"}},
        {"西城店", "集体客户", "lstEnp", {"E0002"}},
    };
    for (const Case& c : cases) {
        app::frmMain* m = mainFor(rightsText(), QString::fromUtf8(c.shop));
        ASSERT_NE(m, nullptr);
        m->OpenPage(QString::fromUtf8(c.page));
        EXPECT_EQ(listColumn(m, c.list, 1), c.numbers) << c.shop << c.page;
        EXPECT_TRUE(m->list(QString::fromLatin1(c.list))->isVisibleTo(m));
    }
}

// E0001 is the one company of 东城店, so it must be row 0. Its DJZK is 0.85 and its Discount 0.9,
// which lets the last check tell the two rates apart.
TEST_F(CustomerPageTest, CompanyListShowsMobileAndWithDriverRate) {
    addDemoCustomers();
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("东城店"));
    m->OpenPage(QStringLiteral("集体客户"));
    const app::RecordTableModel* r = m->list(QStringLiteral("lstEnp"))->records();
    ASSERT_EQ(r->rowCount(), 1);
    EXPECT_EQ(r->text(0, 6), QStringLiteral("13600000004"));
    EXPECT_EQ(r->text(0, 15), QStringLiteral("0.85"));
}

// The delete asks twice, and one No is enough to keep the customer. The cases share one set of
// rows, so the case that really deletes P0003 has to come last. The login is 东城店, so a refill that
// ignored the shop would bring in P0002.
TEST_F(CustomerPageTest, DeleteRefillsWithTheShopOfTheUserWhateverTheAnswer) {
    addDemoCustomers();
    struct Case {
        std::vector<int> answers;
        QStringList left;  // numbers of the shop's list afterwards
    } cases[] = {
        {{ui::No}, {"P0001", "P0003"}},
        {{ui::Yes, ui::No}, {"P0001", "P0003"}},
        {{ui::Yes, ui::Yes}, {"P0001"}},
    };
    for (const Case& c : cases) {
        app::frmMain* m = mainFor(rightsText(), QStringLiteral("东城店"));
        m->OpenPage(QStringLiteral("个人客户"));
        app::PageList* list = m->list(QStringLiteral("lstDep"));
        // The row is found by its number, because the order of the list is not fixed here.
        for (int i = 0; i < list->records()->rowCount(); ++i)
            if (list->records()->text(i, 1) == QLatin1String("P0003")) list->selectRow(i);
        script->buttons.assign(c.answers.begin(), c.answers.end());
        m->pageToolbarClicked(QStringLiteral("Toolbar20"), 5);
        EXPECT_EQ(listColumn(m, "lstDep", 1), c.left);
        // One message for each answer: a No at the first question ends it after one, and a delete
        // that goes through shows nothing beyond its two questions.
        EXPECT_EQ(script->shown.size(), static_cast<qsizetype>(c.answers.size()));
    }
}

// The balance of 10 is what sets this customer apart from P0003, which has none and can be
// deleted.
TEST_F(CustomerPageTest, RefusedDeleteIsShownAndTheListStays) {
    const int id = addCustomer(QStringLiteral("个人"), QStringLiteral("P0009"), QStringLiteral("有余额"),
                               QStringLiteral("东城店"), {{"Account", "10"}});
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    m->OpenPage(QStringLiteral("个人客户"));
    m->list(QStringLiteral("lstDep"))->selectRow(0);
    script->buttons = {ui::Yes, ui::Yes};
    m->pageToolbarClicked(QStringLiteral("Toolbar20"), 5);
    // Two questions and then the refusal, which is why the checks below look at the last message.
    ASSERT_EQ(script->shown.size(), 3);
    // The delete procedure's own refusal: its message alone, under the information icon.
    EXPECT_FALSE(script->shown.last().text.startsWith(QStringLiteral("错误代号：")));
    EXPECT_FALSE(script->shown.last().text.isEmpty());
    EXPECT_EQ(script->shown.last().icon, ui::Icon::Information);
    // The count is read from the table itself, so the row is known to be still stored and not just
    // still listed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE CustomerID = ?"), {id}).toInt(), 1);
}

// No customer is added, so the page has no row to select. Button 3 is the modify command and
// button 5 the delete.
TEST_F(CustomerPageTest, WithoutASelectedRowModifyAndDeleteSayNothing) {
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    m->OpenPage(QStringLiteral("个人客户"));
    int opened = 0;
    // The plugged opener only counts, so a window opened by mistake shows up as a number and no
    // real dialog has to be closed.
    PluggedWindow w(QStringLiteral("frmCuDepOpen"), [&](const app::WindowContext&) { ++opened; });
    m->pageToolbarClicked(QStringLiteral("Toolbar20"), 3);
    m->pageToolbarClicked(QStringLiteral("Toolbar20"), 5);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(script->shown.isEmpty());
}

// A record opens with the view right of the customer pages, with or without
// the right to change it; with the view right gone it stays closed.
TEST_F(CustomerPageTest, DoubleClickOpensTheRecordWithTheViewRight) {
    addDemoCustomers();
    struct Case {
        std::vector<int> missing;  // rights taken after the page opened
        bool modify;               // the modify right at the login
        int opened;
        QStringList shown;
    } cases[] = {{{}, true, 1, {}}, {{}, false, 1, {}}, {{28}, true, 0, {"权限限制"}}};
    // Each case runs on both pages. Right 27 is left out at the login for the case without the
    // modify right, and the record must open all the same. Right 28 is taken away later, and the
    // double-click must then give 权限限制 and open nothing.
    for (const Case& c : cases) {
        for (const char* page : {"个人客户", "集体客户"}) {
            app::frmMain* m = mainFor(c.modify ? rightsText() : rightsText({27}), QStringLiteral("总部"));
            const bool dep = QString::fromUtf8(page) == QStringLiteral("个人客户");
            int opened = 0;
            // Declared inside the loop, so the real opener is back before the next page plugs its
            // own.
            PluggedWindow w(dep ? QStringLiteral("frmCuDepOpen") : QStringLiteral("frmCusEnpShow"),
                            [&](const app::WindowContext&) { ++opened; });
            m->OpenPage(QString::fromUtf8(page));
            app::PageList* list = m->list(dep ? QStringLiteral("lstDep") : QStringLiteral("lstEnp"));
            list->selectRow(0);
            // Taken only now, after the page has been opened and a row selected, so that the
            // double-click alone meets the missing right.
            for (int right : c.missing) m->DisablePower(right);
            // Drops whatever was shown so far, so the check below sees the messages of the
            // double-click only.
            script->shown.clear();
            m->listDoubleClicked(list);
            EXPECT_EQ(opened, c.opened) << page;
            EXPECT_EQ(shown(), c.shown) << page;
        }
    }
}

// The file name comes from the script in place of a file dialog, and the export returns the path
// it wrote, or an empty string when no file was chosen.
TEST_F(CustomerPageTest, ExportWritesTheListUnderTheSheetsHeaders) {
    addDemoCustomers();
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    m->OpenPage(QStringLiteral("集体客户"));
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("out.xlsx"))};
    const QString path = app::customers::exportList(*m, Kind::Company);
    EXPECT_EQ(path, dir.filePath(QStringLiteral("out.xlsx")));
    // An xlsx file is a zip archive of XML parts, and -p writes their contents to standard output.
    // The test needs the unzip program: if it cannot be started, waitForFinished gives false and
    // the test stops there.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/*.xml"),
                                          QStringLiteral("xl/worksheets/*.xml")});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString strings = QString::fromUtf8(unzip.readAllStandardOutput());
    // The company sheet's own headers, the texts of the list.
    for (const char* text : {"编号", "账户", "结构代码", "代驾折扣率", "西山建设集团", "0.95"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
    // With no file name left in the script the dialog counts as cancelled.
    script->files = {};
    EXPECT_TRUE(app::customers::exportList(*m, Kind::Company).isEmpty());  // cancelled
}

}  // namespace
}  // namespace zarv::test

namespace zarv::test {
namespace {

// Typing in one box of the search window is enough to refill the page behind it, with no button
// pressed. The shop of the login still limits the result: an empty name at 西城店 gives P0002 and not
// all three individuals.
TEST_F(CustomerPageTest, SearchNarrowsThePageAsTheUserTypesWithinTheUsersShop) {
    addDemoCustomers();
    // A quote in both the number and the name: a search for it must find this customer, so it has
    // to be treated as plain text and must not end a string in the SQL.
    addCustomer(QStringLiteral("个人"), QStringLiteral("P0'04"), QStringLiteral("王'五"), QStringLiteral("东城店"));
    struct Case {
        const char* shop;
        Kind kind;
        const char* box;
        const char* text;
        QStringList numbers;
    } cases[] = {
        {"总部", Kind::Individual, "Text2", "王", {"P0'04", "P0001"}},
        {"总部", Kind::Individual, "Text1", "'", {"P0'04"}},
        {"总部", Kind::Individual, "Text3", "139", {"P0002"}},
        {"西城店", Kind::Individual, "Text2", "", {"P0002"}},
        {"东城店", Kind::Company, "Text2", "公司", {"E0001"}},
        {"总部", Kind::Company, "Text1", "P", {}},  // individuals never come in the company search
    };
    // Traced on the first case: 王 is in 王小明 (P0001) and in 王'五 (P0'04), but not in 赵丽 or 孙强. In
    // the third, 139 fits only the mobile of P0002, 13900000002.
    for (const Case& c : cases) {
        app::frmMain* m = mainFor(rightsText(), QString::fromUtf8(c.shop));
        m->OpenPage(c.kind == Kind::Individual ? QStringLiteral("个人客户") : QStringLiteral("集体客户"));
        app::customers::frmCuSerach w(m->context(), c.kind);
        // QLineEdit reports a change only when the text differs from before. Setting x first makes
        // sure that the next line is a change, even in the case whose text is empty.
        w.field(c.box)->setText(QStringLiteral("x"));
        w.field(c.box)->setText(QString::fromUtf8(c.text));
        const char* list = c.kind == Kind::Individual ? "lstDep" : "lstEnp";
        EXPECT_EQ(listColumn(m, list, 1), c.numbers) << c.shop << c.text;
        EXPECT_TRUE(m->list(QString::fromLatin1(list))->isVisibleTo(m));
        // The result belongs in the page's own list, so the older list must not come to the front.
        EXPECT_FALSE(m->list(QStringLiteral("ListView1"))->isVisibleTo(m));
    }
}

}  // namespace
}  // namespace zarv::test
