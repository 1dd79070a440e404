// The report menu of the main window: its items in their order, what each
// opens by name, the right asked when it opens, and the lists of one shop.
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>

#include "app/main/Rights.h"
#include "app/main/frmMain.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "tests/app/main/AppTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::Right;

// kNone and kOpen are both negative, so AnItemWithoutItsRightOpensNothing can skip the two cases
// with the one check i.right < 0.
constexpr int kNone = -1;
constexpr int kOpen = -2;  // opens for every user, as its records' page does

// The rows stand depth first, a submenu just before its own items, because the first test compares
// them as one list with what walk collects. A new menu item therefore needs its row at the same
// place here. The shop test also takes the individual customers' row by its index, 2.
const struct Item {
    int depth;
    const char* name;
    const char* caption;
    const char* window;  // a print dialog, or a list by its design; nullptr: a submenu
    int right;           // asked when it opens; kNone: a window still to come; kOpen: none asked
} kItems[] = {
    {0, "mnuReport(1)", "基础信息", nullptr, kNone},
    {1, "mnuReportF(1)", "客户信息", nullptr, kNone},
    {2, "mnuReportC(1)", "个人客户", "drpCuPerSrerach", app::rightCode(Right::CustomerView)},
    {2, "mnuReportC(2)", "单位客户", "drpCuDepSrerach", app::rightCode(Right::CustomerView)},
    {2, "mnuReportC(3)", "企业客户", "drpCuEnpByID", app::rightCode(Right::CustomerView)},
    {1, "mnuReportF(2)", "车辆信息", "frmVehicleItemPrint", app::rightCode(Right::VehicleView)},
    {1, "mnuReportF(3)", "服务网络", "drpRShopAll", app::rightCode(Right::ShopView)},
    {1, "mnuReportF(4)", "职员信息", "drpEmployeeAll", app::rightCode(Right::EmployeeView)},
    {1, "mnuReportF(5)", "维修厂信息", "drpRepairShopSerach", app::rightCode(Right::RepairShopView)},
    {1, "mnuReportF(6)", "汽车销售商信息", "drpCarSaleAll", app::rightCode(Right::SellerView)},
    {1, "mnuReportF(7)", "保险公司信息", "drpSafetyAll", app::rightCode(Right::InsurerView)},
    {1, "mnuReportF(8)", "零部件商信息", "drpDealerAll", app::rightCode(Right::DealerView)},
    {1, "mnuReportF(9)", "零部件库存信息", "frmFittimgItemPrint", kOpen},
    {0, "mnuReport(2)", "业务信息", nullptr, kNone},
    {1, "mnuReportB(1)", "车辆租赁记录", "frmHireHisPrint", app::rightCode(Right::SettledView)},
    {1, "mnuReportB(2)", "在租车辆信息", "frmOnHirePrint", app::rightCode(Right::OnHireView)},
    {1, "mnuReportB(3)", "预定车辆信息", "drpYuDingByAll", app::rightCode(Right::ReservationView)},
    {0, "mnuReport(3)", "车辆管理", nullptr, kNone},
    {1, "mnuReportM(1)", "加油记录", "frmAddOilPrint", app::rightCode(Right::RefuelView)},
    {1, "mnuReportM(2)", "维修记录", "frmFixHisPrint", app::rightCode(Right::RepairView)},
    {1, "mnuReportM(3)", "保险记录", "frmBuySafetyPrint", app::rightCode(Right::PolicyView)},
    {1, "mnuReportM(4)", "其它费用记录", "frmOtherFeePrint", app::rightCode(Right::OtherFeeView)},
    {1, "mnuReportM(5)", "事故救援记录", nullptr, kNone},
    {2, "mnuReportA(1)", "用户", "frmAccidentCPrint", app::rightCode(Right::AccidentView)},
    {2, "mnuReportA(2)", "职员", "frmAccidentEPrint", app::rightCode(Right::AccidentView)},
    {1, "mnuReportM(6)", "零部件领用记录", "frmFitUsePrint", kOpen},
};

// Sorts the items by the prefix of their window name: a drp design goes straight to the preview,
// anything else is a dialog. A submenu's nullptr gives an empty QByteArray, so the answer is
// false.
bool isList(const Item& i) { return QByteArray(i.window).startsWith("drp"); }

class ReportMenu : public AppTest {
protected:
    // Puts a recording handler in place of the preview, so a list that opens leaves its design
    // name and row count here. The handler captures this, which is why TearDown has to put the
    // former one back before the fixture is gone.
    void SetUp() override {
        AppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        previous_ = report::setPreviewHandler([this](report::PreviewRequest& r) {
            previews << r.design.name;
            rows << int(r.data.rows.rows.size());
        });
    }
    void TearDown() override {
        report::setPreviewHandler(previous_);
        AppTest::TearDown();
    }
    // The menu's items, depth first, as (depth, name, caption).
    static void walk(QMenu* m, int depth, QStringList& out) {
        // An item is written before its submenu is entered, which gives the order of kItems:
        // mnuReportF(1) at depth 1, then mnuReportC(1) to mnuReportC(3) at depth 2, then
        // mnuReportF(2).
        for (QAction* a : m->actions()) {
            out << QStringLiteral("%1 %2 %3").arg(depth).arg(a->objectName(), a->text());
            if (a->menu()) walk(a->menu(), depth + 1, out);
        }
    }
    // What opening the item shows: a dialog's name, a list's design, or the messages.
    QString opened(app::frmMain* m, const Item& i) {
        // Both logs are emptied first, so the returned text belongs to this one opening and not to
        // the item before it. The row counts are kept; a test that reads them clears them itself.
        previews.clear();
        script->shown.clear();
        QAction* a = m->command(QString::fromLatin1(i.name));
        EXPECT_NE(a, nullptr) << i.name;
        if (!a) return {};
        // A list, or a window name that hasWindow does not know, brings up no dialog to catch, so
        // the action is simply triggered. The result is then the recorded design or, without a
        // preview, the messages.
        if (isList(i) || !app::hasWindow(QString::fromLatin1(i.window))) {
            a->trigger();
            return previews.isEmpty() ? shown().join(u'|') : previews.join(u'|');
        }
        // The dialog belongs to this pointer and is deleted on return, so the next item starts
        // without it. When the opening is refused no dialog comes, and the messages tell why.
        const std::unique_ptr<QDialog> w = windowOpenedBy(QString::fromLatin1(i.window), [a] { a->trigger(); });
        return w ? w->objectName() : shown().join(u'|');
    }

    QStringList previews;
    QVector<int> rows;

private:
    report::PreviewHandler previous_;
};

TEST_F(ReportMenu, ListsEveryItemInOrderAndOpensEachByNameWithItsRight) {
    app::frmMain* m = mainFor(rightsText());
    ASSERT_NE(m, nullptr);
    auto* re = m->menuBar()->findChild<QMenu*>(QStringLiteral("mnuRe"));
    ASSERT_NE(re, nullptr);
    EXPECT_EQ(re->title(), QStringLiteral("报表功能(&R)"));
    EXPECT_TRUE(re->menuAction()->isVisible());
    QStringList walked, expected;
    // The two lists are compared whole, so a missing, added, moved or renamed item fails here, not
    // just a wrong caption.
    walk(re, 0, walked);
    for (const Item& i : kItems)
        expected << QStringLiteral("%1 %2 %3").arg(i.depth).arg(QString::fromLatin1(i.name), QString::fromUtf8(i.caption));
    EXPECT_EQ(walked, expected);

    for (const Item& i : kItems) {
        // Submenus have no window; the walk above has already checked them.
        if (!i.window) continue;
        // The name the window keeps for the item is checked apart from what really opens, so a
        // wrong entry and a wrong opening can be told apart.
        EXPECT_EQ(m->windowOf(QString::fromLatin1(i.name)), QString::fromLatin1(i.window)) << i.name;
        const QString expect = i.right == kNone
                                   ? QStringLiteral("“%1”窗口暂不可用。").arg(QString::fromUtf8(i.caption))
                                   : QString::fromLatin1(i.window);
        EXPECT_EQ(opened(m, i), expect) << i.name;
        // Each list releases its environment when the preview closes.
        for (const QString& env : {QStringLiteral("DataEnvironment1"), QStringLiteral("DataEnvironment2"),
                                   QStringLiteral("DataEnvironment3")})
            EXPECT_FALSE(report::DataEnvironment::exists(env)) << i.name;
    }
    // popup returns at once, where exec would wait for a choice, so the pictures can be taken
    // while the menu is still open.
    re->popup(m->mapToGlobal(QPoint(20, 20)));
    if (QAction* basic = m->command(QStringLiteral("mnuReport(1)"))) re->setActiveAction(basic);
    m->grab().save(artefactPath(QStringLiteral("report_menu.png")));
    re->grab().save(artefactPath(QStringLiteral("report_menu_items.png")));
    re->hide();
}

TEST_F(ReportMenu, AnItemWithoutItsRightOpensNothing) {
    for (const Item& i : kItems) {
        // Submenus, and items for which no right is asked, have nothing to refuse.
        if (!i.window || i.right < 0) continue;
        // The argument of rightsText names the right to leave out. Each item gets a main window of
        // its own, whose user lacks just the right that item asks for.
        app::frmMain* m = mainFor(rightsText({i.right}));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(opened(m, i), QStringLiteral("权限限制")) << i.name;
        EXPECT_TRUE(previews.isEmpty()) << i.name;
    }
}

// Outside head office the customer and reservation lists hold the user's shop's
// records, as their pages do; head office prints every shop's.
TEST_F(ReportMenu, ListsOfOneShopsRecordsKeepToTheUsersShop) {
    // Each text splits at the bar into v[0], used as both number and name, and v[1], the shop.
    // That makes one customer in 东城店 and two in 西城店.
    for (const char* c : {"C1|东城店", "C2|西城店", "C3|西城店"}) {
        const QStringList v = QString::fromUtf8(c).split(u'|');
        exec(QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, MyType, RShop) VALUES (?, ?, '个人', ?)"),
             {v[0], v[0], v[1]});
    }
    // The row is taken by its place in kItems; the check below stops the test if the table has
    // been reordered.
    const Item& individuals = kItems[2];
    ASSERT_EQ(QByteArray(individuals.window), QByteArray("drpCuPerSrerach"));
    const struct {
        const char* shop;
        int rows;
    } cases[] = {{"西城店", 2}, {"东城店", 1}, {"总部", 3}};
    // 西城店 sees C2 and C3, 东城店 only C1, and 总部, the head office, all three.
    for (const auto& c : cases) {
        app::frmMain* m = mainFor(rightsText(), QString::fromUtf8(c.shop));
        ASSERT_NE(m, nullptr);
        // opened does not empty rows. Without this the second case would compare {2, 1} with {1}.
        rows.clear();
        EXPECT_EQ(opened(m, individuals), QStringLiteral("drpCuPerSrerach")) << c.shop;
        EXPECT_EQ(rows, QVector<int>{c.rows}) << c.shop;
    }
}

}  // namespace
}  // namespace zarv::test
