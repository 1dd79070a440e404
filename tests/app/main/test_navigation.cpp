// The main window: what the load builds, the tree, the pages and their right
// gate, the shop given to the fillers, the icon list, the main toolbar and
// the closing question.
#include <QMenu>
#include <QAction>
#include <QScreen>
#include <QGroupBox>
#include <QListWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "app/common/PageList.h"
#include "app/main/Pages.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "platform/db/Command.h"
#include "tests/app/main/AppTest.h"

namespace zarv::test {
namespace {

using app::frmMain;

// The text shown when a page or toolbar button is refused for want of a right.
const QString kRightRefused = QStringLiteral("权限限制");

// Collects the names of the frames on show. isVisibleTo judges them relative to the main window,
// and a widget counts only if frame() gives back that same widget for its name. Sorting makes the
// result independent of the order in which children are found, so expected lists must be sorted
// too: Frame31 before Frame35.
QStringList visibleFrames(frmMain* m) {
    QStringList out;
    for (QWidget* w : m->findChildren<QWidget*>())
        if (w->objectName().startsWith(QStringLiteral("Frame")) || w->objectName().startsWith(QStringLiteral("fra")))
            if (w->isVisibleTo(m) && m->frame(w->objectName()) == w) out << w->objectName();
    out.sort();
    return out;
}

// Returns the icons' keys in the order the list holds them. They are not sorted, so a comparison
// also checks the order of the icons.
QStringList iconKeys(frmMain* m) {
    QStringList out;
    for (int i = 0; i < m->icons()->count(); ++i) out << m->icons()->item(i)->data(Qt::UserRole + 1).toString();
    return out;
}

// Calls the window's handler directly instead of sending a mouse event. A caption may occur more
// than once in the tree, and occurrence picks which one, counted from 1. The assertion inside
// leaves only this helper; the calling test carries on after a missing node.
void clickNode(frmMain* m, const QString& caption, int occurrence = 1) {
    QTreeWidgetItem* node = m->node(caption, occurrence);
    ASSERT_NE(node, nullptr) << caption.toStdString();
    m->nodeClicked(node);
}

// Repeats what a user's double click delivers: the icon is selected, the single click comes first
// and may set the status hint, then the double click opens the group or page.
void doubleClickIcon(frmMain* m, const QString& key) {
    ASSERT_TRUE(m->selectIcon(key)) << key.toStdString();
    m->iconClicked();
    m->iconDoubleClicked();
}

// Restores a page's filler when the test ends.
struct PluggedFiller {
    QString page;
    app::Filler before;
    // Installing the new filler hands back the old one, which is kept for the destructor.
    PluggedFiller(const QString& p, app::Filler f) : page(p), before(app::setPageFiller(p, std::move(f))) {}
    // Runs however the test is left, even by a failed assertion, so a filler that refers to a
    // test's locals does not outlive them.
    ~PluggedFiller() { app::setPageFiller(page, std::move(before)); }
};

class MainWindowTest : public AppTest {};

// The business menu's two payment lists read apart: the reminders' payments and the
// receipts, each under its window's caption.
TEST_F(MainWindowTest, TheBusinessMenuTellsPaymentsFromReceipts) {
    frmMain* m = mainFor(rightsText());
    ASSERT_NE(m, nullptr);
    QStringList captions;
    // Walks the indexed entries 1 to 34, skipping numbers without a command as well as separators,
    // and gathers the captions a user can read.
    for (int i = 1; i <= 34; ++i)
        if (QAction* a = m->command(QStringLiteral("mnuYW(%1)").arg(i)); a && !a->isSeparator()) captions << a->text();
    EXPECT_EQ(m->command(QStringLiteral("mnuYW(27)"))->text(), QStringLiteral("付款记录"));
    EXPECT_EQ(m->command(QStringLiteral("mnuYW(32)"))->text(), QStringLiteral("收款记录"));
    // A count of one shows that no other entry of the menu bears the same caption.
    EXPECT_EQ(captions.count(QStringLiteral("付款记录")), 1);
    EXPECT_EQ(captions.count(QStringLiteral("收款记录")), 1);
}

TEST_F(MainWindowTest, LoadShowsTheHomeViewTreeAndStartGroup) {
    frmMain* m = mainFor(rightsText());
    ASSERT_NE(m, nullptr);
    // These two frames together make up the home view; later tests compare with the same pair to
    // see that it is back.
    EXPECT_EQ(visibleFrames(m), (QStringList{QStringLiteral("Frame31"), QStringLiteral("Frame35")}));
    EXPECT_EQ(iconKeys(m), (QStringList{"myJC", "myKHGL", "myYWXX", "myCLGL", "myKHFW", "myFXKZ"}));
    ASSERT_EQ(m->tree()->topLevelItemCount(), 1);
    QTreeWidgetItem* root = m->tree()->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Zarv"));
    QStringList groups;
    for (int i = 0; i < root->childCount(); ++i) groups << root->child(i)->text(0);
    EXPECT_EQ(groups, (QStringList{"基础信息", "客户管理", "业务信息", "车辆管理", "客户服务", "风险控制"}));
    EXPECT_TRUE(root->isExpanded());
    // The load opens this group but leaves 基础信息 closed. The real-click test further down needs the
    // open state to reach a node on screen.
    EXPECT_TRUE(m->node(QStringLiteral("业务信息"))->isExpanded());
    EXPECT_FALSE(m->node(QStringLiteral("基础信息"))->isExpanded());
    EXPECT_EQ(m->tree()->selectedItems().size(), 0);
    EXPECT_TRUE(m->panelText(3).isEmpty());
    EXPECT_FALSE(m->list(QStringLiteral("lstVe"))->isVisibleTo(m));
}

// The business menu's separators are plain rules: no text, which a style would draw as a title.
TEST_F(MainWindowTest, BusinessMenuSeparatorsCarryNoText) {
    frmMain* m = mainFor(rightsText());
    ASSERT_NE(m, nullptr);
    auto* bus = m->findChild<QMenu*>(QStringLiteral("mnuBus"));
    ASSERT_NE(bus, nullptr);
    int separators = 0;
    for (QAction* a : bus->actions()) {
        // A dash as text would mean an ordinary entry standing in for a rule, so the text is
        // checked on each action and not only on the separators.
        EXPECT_NE(a->text(), QStringLiteral("-"));
        if (a->isSeparator()) {
            ++separators;
            EXPECT_TRUE(a->text().isEmpty());
        }
    }
    // Without this the loop would pass on a menu that has no separators at all.
    EXPECT_GT(separators, 0);
}

// Maximized at the start; restored, a window to work in, not its bare minimum.
TEST_F(MainWindowTest, RestoredSizeIsAUsableWindow) {
    frmMain* m = mainFor(rightsText());
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isMaximized());
    const QRect screen = m->screen()->availableGeometry();
    // normalGeometry gives the size the window would return to, so it need not actually be
    // restored.
    const QSize restored = m->normalGeometry().size();
    // The smaller of the two values keeps the test valid on small screens. On one 800 wide the
    // floor is 800, and with the upper bound below the width must be exactly 800.
    EXPECT_GE(restored.width(), std::min(1024, screen.width())) << restored.width();
    EXPECT_GE(restored.height(), std::min(720, screen.height())) << restored.height();
    EXPECT_LE(restored.width(), screen.width());
    EXPECT_LE(restored.height(), screen.height());
}

// The two blanks after the colon belong to the label and stay when the session has no shop.
TEST_F(MainWindowTest, EmptyShopShowsNothingAfterTheLabel) {
    frmMain* m = mainFor(rightsText(), QString());
    EXPECT_EQ(m->panelText(5), QStringLiteral("所属分部:  "));
}

// Each page opens only for the holder of its right; without it the user is
// told "权限限制" and the window stays as it was.
TEST_F(MainWindowTest, EveryPageNeedsItsViewRight) {
    // Each row gives the tree caption, the right the page needs, the frame it shows and its status
    // text. The status may differ from the caption: 零部件销售商信息 reports 供应商信息. Some pages share a
    // frame, as the three contract pages do with Frame11.
    struct Case {
        const char* node;
        int right;
        const char* frame;
        const char* status;
    } cases[] = {
        {"服务网络", 1, "Frame16", "服务网络信息"},        {"职员信息", 8, "Frame2", "职员信息"},
        {"汽修厂信息", 13, "Frame1", "汽修厂信息"},        {"汽车销售商信息", 144, "fraCarSale", "汽车销售商信息"},
        {"保险公司信息", 18, "Frame6", "保险公司信息"},    {"零部件销售商信息", 23, "Frame3", "供应商信息"},
        {"管理费信息", 70, "Frame25", "管理费信息"},       {"个人客户", 28, "fraCustomer", "个人客户信息"},
        {"集体客户", 28, "fraCustomer", "集体客户"},       {"待租车辆信息", 79, "fraVehicle", "待租车辆信息"},
        {"结算合同信息", 38, "Frame10", "结算合同信息"},   {"在租合同信息", 34, "Frame11", "在租合同信息"},
        {"预定车辆信息", 39, "Frame17", "预定车辆信息"},   {"到期合同信息", 34, "Frame11", "到期合同信息"},
        {"逾期合同信息", 34, "Frame11", "逾期合同信息"},   {"租金费用支付信息", 64, "Frame24", "租金费用支付信息"},
        {"车辆信息", 79, "fraVehicle", "车辆信息"},        {"加油记录", 77, "Frame13", "加油信息"},
        {"维修记录", 89, "Frame12", "车辆维修信息"},       {"保险记录", 94, "Frame14", "保险信息"},
        {"其它费用记录", 99, "Frame15", "其它费用记录"},   {"事故救援记录", 104, "Frame9", "事故信息"},
        {"交通违章记录", 109, "Frame26", "交通违章记录"},  {"咨询管理", 118, "Frame27", "咨询管理"},
        {"救援管理", 128, "Frame5", "救援管理信息"},       {"投诉管理", 133, "Frame19", "投诉管理信息"},
        {"黑名单信息", 134, "Frame21", "黑名单信息"},       {"退营车辆信息", 84, "Frame23", "退营车辆信息"},
    };
    // One window holding every right walks through all pages in turn, so each step also shows that
    // the previous page's frame was hidden.
    frmMain* all = mainFor(rightsText());
    for (const Case& c : cases) {
        const QString node = QString::fromUtf8(c.node);
        clickNode(all, node);
        EXPECT_EQ(visibleFrames(all), QStringList{QString::fromLatin1(c.frame)}) << c.node;
        EXPECT_EQ(all->panelText(3), QString::fromUtf8(c.status)) << c.node;
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();

    // Second round: a new window for each case, with every right except the one the page needs. A
    // page tied to a different right would open here and fail.
    for (const Case& c : cases) {
        frmMain* m = mainFor(rightsText({c.right}));
        clickNode(m, QStringLiteral("车辆管理"));  // a view to stay as it was
        const QStringList framesBefore = visibleFrames(m);
        EXPECT_EQ(m->panelText(3), QStringLiteral("车辆管理"));
        clickNode(m, QString::fromUtf8(c.node));
        EXPECT_EQ(shown(), QStringList{kRightRefused}) << c.node;
        // The comparison above does not stop the test, and first() on an empty list is not
        // allowed.
        if (!script->shown.isEmpty()) {
            EXPECT_EQ(script->shown.first().icon, ui::Icon::Information);
        }
        EXPECT_EQ(m->panelText(3), QStringLiteral("车辆管理")) << c.node;
        EXPECT_EQ(visibleFrames(m), framesBefore) << c.node;
        EXPECT_TRUE(m->icons()->isVisibleTo(m)) << c.node;
        // Cleared for the next case, whose list must again hold a single refusal.
        script->shown.clear();
    }
}

TEST_F(MainWindowTest, AccidentPageNeedsBothItsToolbarsAndSharedFramesTakeTheirCaption) {
    frmMain* m = mainFor(rightsText());
    // The table above withholds only right 104 from this page. Here every right is held and one
    // toolbar button is switched off by hand, which alone must be enough to refuse the page.
    m->command(QStringLiteral("Toolbar19.Buttons(2)"))->setEnabled(false);
    clickNode(m, QStringLiteral("事故救援记录"));
    EXPECT_EQ(shown(), QStringList{kRightRefused});

    clickNode(m, QStringLiteral("待租车辆信息"));
    // 待租车辆信息 and 车辆信息 share this frame, so its title has to follow the page that was opened.
    EXPECT_EQ(qobject_cast<QGroupBox*>(m->frame(QStringLiteral("fraVehicle")))->title(), QStringLiteral("待租车辆"));
    EXPECT_TRUE(m->list(QStringLiteral("lstVe"))->isVisibleTo(m));
    clickNode(m, QStringLiteral("逾期合同信息"), 2);  // the node under 风险控制
    EXPECT_EQ(qobject_cast<QGroupBox*>(m->frame(QStringLiteral("Frame11")))->title(), QStringLiteral("逾期合同信息"));
    EXPECT_EQ(m->panelText(3), QStringLiteral("逾期合同信息"));

    // the customers frame shows the page's own list and toolbar
    clickNode(m, QStringLiteral("集体客户"));
    // Both customer pages use one frame. Opening 集体客户 must show its own list and toolbar and hide
    // those of the other.
    EXPECT_TRUE(m->list(QStringLiteral("lstEnp"))->isVisibleTo(m));
    EXPECT_FALSE(m->list(QStringLiteral("lstDep"))->isVisibleTo(m));
    EXPECT_TRUE(m->toolbar(QStringLiteral("Toolbar21"))->isVisibleTo(m));
    EXPECT_FALSE(m->toolbar(QStringLiteral("Toolbar20"))->isVisibleTo(m));

    // 客户信息 is no page and no group; the root brings the home view back and keeps the status text
    clickNode(m, QStringLiteral("客户信息"));
    // The click changes nothing: the customers frame opened just before is still the only one.
    EXPECT_EQ(visibleFrames(m), QStringList{QStringLiteral("fraCustomer")});
    clickNode(m, QStringLiteral("Zarv"));
    EXPECT_EQ(visibleFrames(m), (QStringList{QStringLiteral("Frame31"), QStringLiteral("Frame35")}));
    EXPECT_EQ(m->panelText(3), QStringLiteral("集体客户"));
}

// The filler is replaced by one that records what it is given. Only the shop 总部 counts as head
// office; an empty shop does not, and is passed on empty.
TEST_F(MainWindowTest, FillersGetTheShopExactlyAsStored) {
    struct Case {
        const char* shop;
        bool headOffice;
    } cases[] = {{"总部", true}, {"东城店", false}, {"", false}};
    for (const Case& c : cases) {
        QStringList calls;
        // Declared after calls and therefore destroyed before it, so the filler is taken out while
        // the list it writes to still exists.
        PluggedFiller plug(QStringLiteral("加油记录"), [&](const app::FillContext& ctx) {
            calls << QStringLiteral("%1|%2").arg(ctx.headOffice).arg(ctx.shop);
            EXPECT_EQ(ctx.today, QDate::currentDate());
            // Compares addresses: the filler must write into the list the window shows, not into a
            // copy.
            EXPECT_EQ(&ctx.list("lstAddOil"), ctx.host.list(QStringLiteral("lstAddOil")));
        });
        frmMain* m = mainFor(rightsText(), QString::fromUtf8(c.shop));
        clickNode(m, QStringLiteral("加油记录"));
        clickNode(m, QStringLiteral("车辆管理"));  // and from the icon list
        doubleClickIcon(m, QStringLiteral("myOil"));
        // The flag prints as 1 or 0, so the three cases expect "1|总部", "0|东城店" and "0|". The text
        // appears twice because the page is opened once from the tree and once from its icon.
        const QString expected = QStringLiteral("%1|%2").arg(c.headOffice).arg(QString::fromUtf8(c.shop));
        EXPECT_EQ(calls, (QStringList{expected, expected})) << c.shop;
        EXPECT_EQ(m->panelText(3), QStringLiteral("加油信息"));
    }
}

// A filler that fails leaves its page shown as laid out: the status bar names that
// page, not the one shown before.
TEST_F(MainWindowTest, FillerErrorIsReportedAndTheStatusNamesThePageShown) {
    PluggedFiller plug(QStringLiteral("维修记录"),
                       [](const app::FillContext&) { throw db::DbError(40001, QStringLiteral("读不到")); });
    frmMain* m = mainFor(rightsText());
    clickNode(m, QStringLiteral("车辆管理"));
    clickNode(m, QStringLiteral("维修记录"));
    // One message only, and asserted because first() is read right after.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("40001")));
    EXPECT_TRUE(shown().first().contains(QStringLiteral("读不到")));
    // The group's text 车辆管理 was there before, so this shows that the status is set even though the
    // filler threw.
    EXPECT_EQ(m->panelText(3), QStringLiteral("车辆维修信息"));
    EXPECT_EQ(visibleFrames(m), QStringList{QStringLiteral("Frame12")});
}

// The server ends the desks' sessions and takes no new one: filling a page says
// nothing could be read, never that something was not saved, and the status bar
// names the page that is shown.
TEST_F(MainWindowTest, APageFilledWithoutTheServerSaysItCouldNotRead) {
    // Only a server has sessions that can be ended from outside; with the embedded file there is
    // nothing to test.
    if (!isPostgres()) GTEST_SKIP() << "the embedded file has no server to lose";
    frmMain* m = mainFor(rightsText());
    clickNode(m, QStringLiteral("车辆管理"));
    script->shown.clear();
    db::ConnectionOptions server = options;
    // The controlling connection goes to another database, so closing the test's own database to
    // connections does not lock it out.
    server.database = QStringLiteral("postgres");
    auto admin = db::Connection::open(server);
    // Opens or closes the test's database to new connections. Sessions already open are not
    // affected, so they have to be ended separately.
    const auto allow = [&](bool on) {
        admin->execDirect(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2")
                              .arg(options.database, on ? QStringLiteral("true") : QStringLiteral("false")));
    };
    // New connections are barred before the old sessions are ended; the other way round, the
    // window could reconnect in between and fill the page normally.
    allow(false);
    db::runStatement(*admin,
                     QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ? AND pid <> "
                                    "pg_backend_pid()"),
                     {options.database});
    clickNode(m, QStringLiteral("待租车辆信息"));
    // Opened again before any check, because a failed assertion leaves the test at once and the
    // database would stay closed.
    allow(true);
    ASSERT_FALSE(shown().isEmpty());
    // There may be more than one message, and each must speak of reading and none of saving.
    for (const QString& text : shown()) {
        EXPECT_TRUE(text.contains(QStringLiteral("与数据库的连接已中断，未能读取数据。"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("未保存"))) << text.toStdString();
    }
    EXPECT_EQ(m->panelText(3), QStringLiteral("待租车辆信息"));
    EXPECT_EQ(visibleFrames(m), QStringList{QStringLiteral("fraVehicle")});
}

TEST_F(MainWindowTest, IconListHintsGroupsAndPages) {
    frmMain* m = mainFor(rightsText({77}));
    doubleClickIcon(m, QStringLiteral("myKHFW"));
    EXPECT_EQ(iconKeys(m), (QStringList{"myZX", "myYD", "myJiuYuan", "myTouSu"}));
    EXPECT_EQ(m->panelText(3), QStringLiteral("客户服务"));
    // Opening a group only changes the icons; the two home frames stay.
    EXPECT_EQ(visibleFrames(m), (QStringList{QStringLiteral("Frame31"), QStringLiteral("Frame35")}));

    clickNode(m, QStringLiteral("车辆管理"));
    ASSERT_TRUE(m->selectIcon(QStringLiteral("myOil")));
    m->iconClicked();
    // A single click gives the hint even though the right is missing. The right is asked for only
    // when the page is opened by the double click below.
    EXPECT_EQ(m->panelText(3), QStringLiteral("加油信息"));
    doubleClickIcon(m, QStringLiteral("myOil"));  // right 77 is missing
    EXPECT_EQ(shown(), QStringList{kRightRefused});
    // The icon list is still there, so the refused page did not replace the home view.
    EXPECT_TRUE(m->icons()->isVisibleTo(m));

    clickNode(m, QStringLiteral("业务信息"));
    ASSERT_TRUE(m->selectIcon(QStringLiteral("myZF")));
    m->iconClicked();  // no hint of its own
    EXPECT_EQ(m->panelText(3), QStringLiteral("业务信息"));
    ASSERT_TRUE(m->selectIcon(QStringLiteral("myHire")));
    m->iconClicked();
    EXPECT_EQ(m->panelText(3), QStringLiteral("车辆租赁信息"));
    m->iconDoubleClicked();
    // The hint of the single click named the group 车辆租赁信息; opening replaces it with the status of
    // the page that is shown.
    EXPECT_EQ(m->panelText(3), QStringLiteral("结算合同信息"));
    EXPECT_FALSE(m->icons()->isVisibleTo(m));
    EXPECT_EQ(visibleFrames(m), QStringList{QStringLiteral("Frame10")});
}

TEST_F(MainWindowTest, DialogPagesOpenTheirWindowThenSetTheStatus) {
    frmMain* m = mainFor(rightsText());
    QStringList opened;
    // Installs an opener that notes the window's name with the status text at that moment, and
    // returns the former opener. The recorded text therefore tells whether the status was set
    // before or after the window opened.
    const auto record = [&](const char* name) {
        return app::setWindowOpener(QString::fromLatin1(name), [&, name, m](const app::WindowContext&) {
            opened << QStringLiteral("%1 %2").arg(QLatin1String(name), m->panelText(3));
        });
    };
    const app::WindowOpener a = record("frmTiS11"), b = record("frmCuNumberInputPr"), c = record("frmJBZL");
    // The arrears icon shows the arrears page, not the reminders window.
    clickNode(m, QStringLiteral("风险控制"));
    doubleClickIcon(m, QStringLiteral("myQF"));
    EXPECT_EQ(m->panelText(3), QStringLiteral("客户欠费信息"));
    EXPECT_EQ(visibleFrames(m), QStringList{QStringLiteral("Frame20")});
    EXPECT_FALSE(m->icons()->isVisibleTo(m));
    clickNode(m, QStringLiteral("预订管理"));
    // The page's frame is shown in addition to its number window, which the recorder notes.
    EXPECT_EQ(visibleFrames(m), QStringList{QStringLiteral("Frame17")});
    EXPECT_EQ(m->panelText(3), QStringLiteral("预订管理"));
    clickNode(m, QStringLiteral("基本资料"));
    EXPECT_EQ(m->panelText(3), QStringLiteral("基本资料"));
    // All three openers are put back before the comparison, since they refer to this test's list.
    app::setWindowOpener(QStringLiteral("frmTiS11"), a);
    app::setWindowOpener(QStringLiteral("frmCuNumberInputPr"), b);
    app::setWindowOpener(QStringLiteral("frmJBZL"), c);
    // Each entry carries the status of the page before it: 预订管理 opened its window while 客户欠费信息 was
    // still shown. frmTiS11 is missing because the arrears icon must not open it.
    EXPECT_EQ(opened, (QStringList{"frmCuNumberInputPr 客户欠费信息", "frmJBZL 预订管理"}));
}

TEST_F(MainWindowTest, MainToolbarGatesAndHomeButton) {
    // 44 missing: button 1 and its gate item are disabled, and a click is refused.
    frmMain* m = mainFor(rightsText({44, 103}));
    EXPECT_FALSE(m->command(QStringLiteral("Toolbar1.Buttons(1)"))->isEnabled());
    // Called directly because triggering a disabled action does nothing, so the refusal could not
    // be seen that way.
    m->toolbarClicked(1);
    EXPECT_EQ(shown(), QStringList{kRightRefused});
    // The refusal is removed so that the next button can be checked for showing no message.
    script->shown.clear();

    // 单车效益 depends on its own right alone, not on 其他费用's.
    int opened = 0;
    // Right 103 is withheld too, yet button 11 must stay enabled and open its window. The counter
    // runs on through the next two buttons, giving 1, 2 and 3.
    const app::WindowOpener before = app::setWindowOpener(QStringLiteral("frmDCXY"), [&](const app::WindowContext&) { ++opened; });
    EXPECT_TRUE(m->command(QStringLiteral("Toolbar1.Buttons(11)"))->isEnabled());
    m->command(QStringLiteral("Toolbar1.Buttons(11)"))->trigger();
    app::setWindowOpener(QStringLiteral("frmDCXY"), before);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shown().isEmpty());

    // 加油 opens the refuelling entry.
    const app::WindowOpener oil = app::setWindowOpener(QStringLiteral("frmOilAdd"), [&](const app::WindowContext&) { ++opened; });
    m->command(QStringLiteral("Toolbar1.Buttons(6)"))->trigger();
    app::setWindowOpener(QStringLiteral("frmOilAdd"), oil);
    EXPECT_EQ(opened, 2);

    // 收益状况 opens the operating analysis.
    const app::WindowOpener analysis = app::setWindowOpener(QStringLiteral("frmBuAn"), [&](const app::WindowContext&) { ++opened; });
    m->command(QStringLiteral("Toolbar1.Buttons(15)"))->trigger();
    app::setWindowOpener(QStringLiteral("frmBuAn"), analysis);
    EXPECT_EQ(opened, 3);

    // A window not there yet says so; the home button brings the home view back.
    app::showWindow(m, QStringLiteral("frmNotBuilt"), QStringLiteral("收益状况"));
    // The message uses the caption passed in, not the window's internal name.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("“收益状况”窗口暂不可用。")});
    clickNode(m, QStringLiteral("车辆信息"));
    m->command(QStringLiteral("Toolbar1.Buttons(16)"))->trigger();
    EXPECT_EQ(visibleFrames(m), (QStringList{QStringLiteral("Frame31"), QStringLiteral("Frame35")}));
    // The home button brings the frames back but leaves the status text of the last page.
    EXPECT_EQ(m->panelText(3), QStringLiteral("车辆信息"));
}

TEST_F(MainWindowTest, ClosingAsksAndOnlyYesEnds) {
    frmMain* m = mainFor(rightsText());
    clickNode(m, QStringLiteral("车辆信息"));
    // The answer the scripted message box gives to the next question. With No, close() returns
    // false and the window stays as it was.
    script->buttons = {ui::No};
    EXPECT_FALSE(m->close());
    ASSERT_EQ(script->shown.size(), 1);
    const ui::Shown& q = script->shown.first();
    EXPECT_EQ(q.text, QStringLiteral("您是否确定要退出系统吗？"));
    EXPECT_EQ(q.title, QStringLiteral("提示"));
    EXPECT_EQ(q.buttons, ui::Yes | ui::No);
    EXPECT_EQ(q.icon, ui::Icon::Critical);
    // No is the default, so pressing Enter without reading does not end the program.
    EXPECT_EQ(q.defaultButton, ui::No);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(visibleFrames(m), QStringList{QStringLiteral("fraVehicle")});

    script->buttons = {ui::Yes};
    EXPECT_TRUE(m->close());
    // The count was still 0 after the first answer, so only Yes led to the end.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(login->isVisible());  // never back to the login
}

// The other tests call the handler themselves; this one sends a mouse event and so also covers the
// link from the tree to the handler.
TEST_F(MainWindowTest, TreeNodesAnswerARealClick) {
    frmMain* m = mainFor(rightsText());
    m->activateWindow();
    QTreeWidget* tree = m->tree();
    QTreeWidgetItem* node = m->node(QStringLiteral("在租合同信息"));
    // The rectangle is valid only for an item whose parents are all expanded, so this depends on
    // the groups the load opens.
    const QRect r = tree->visualItemRect(node);
    ASSERT_TRUE(r.isValid());
    // The event goes to the viewport because the rectangle is given in its coordinates, not in
    // those of the tree widget.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(m->panelText(3), QStringLiteral("在租合同信息"));
    EXPECT_EQ(visibleFrames(m), QStringList{QStringLiteral("Frame11")});
}

}  // namespace
}  // namespace zarv::test
