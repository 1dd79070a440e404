// The vehicle page: its fillers by the shop rule, the toolbar, the delete with
// its two questions and the refill after it, and the export read back.
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/fleet/VehiclePage.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "tests/app/fleet/FleetTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

// Exercises the vehicle page through its main window: what each page lists for a shop, what the
// toolbar buttons do, and what a delete or an export leaves behind. The fixture seeds three
// vehicles that differ in shop and status, so each filter gives a list of its own. A test opens
// the main window for a shop, opens a page, selects a row by plate where one is needed, and clicks
// a button by its number. Answers and file names are queued in the shared script before the click;
// messages, the list and the database are read after it.
class VehiclePage : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        const int m = model(QStringLiteral("大众"), QStringLiteral("帕萨特"));
        a = vehicle(QStringLiteral("京A00001"), m, QStringLiteral("东城店"));
        vehicle(QStringLiteral("京A00002"), m, QStringLiteral("西城店"));
        vehicle(QStringLiteral("京A00003"), m, QStringLiteral("东城店"), QStringLiteral("在租"));
    }
    QString caption() const { return static_cast<QGroupBox*>(main->frame(QStringLiteral("fraVehicle")))->title(); }
    // Looks for the plate in column 2 of the list as it stands, so the page must be opened first.
    // A plate that is not listed leaves the selection as it was.
    void selectPlate(const QString& plate) {
        app::PageList* list = main->list(QStringLiteral("lstVe"));
        for (int r = 0; r < list->records()->rowCount(); ++r)
            if (list->records()->text(r, 2) == plate) list->selectRow(r);
    }
    int a = 0;
};

TEST_F(VehiclePage, FillersFollowTheShopRule) {
    struct Case {
        const char* shop;
        const char* page;
        const char* plates;
    };
    // Two rules combine: 总部 sees the vehicles of all shops and another shop only its own, and the
    // awaiting-hire page also drops those with status 在租. For 东城店 that takes 京A00002 out by shop
    // and 京A00003 by status. A user without a shop sees nothing there.
    const Case cases[] = {
        {"总部", "车辆信息", "京A00001,京A00002,京A00003"},
        {"东城店", "车辆信息", "京A00001,京A00003"},
        {"总部", "待租车辆信息", "京A00001,京A00002"},
        {"东城店", "待租车辆信息", "京A00001"},
        {"", "待租车辆信息", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + " " + c.page);
        open(QString::fromUtf8(c.shop));
        main->OpenPage(QString::fromUtf8(c.page));
        EXPECT_EQ(plates(), QString::fromUtf8(c.plates));
    }
    // Every column from its property; the key is "e" and the ID.
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("车辆信息"));
    const app::RecordTableModel* m = main->list(QStringLiteral("lstVe"))->records();
    EXPECT_EQ(m->key(0), QStringLiteral("e%1").arg(a));
    EXPECT_EQ(m->text(0, 0), QStringLiteral("大众"));
    EXPECT_EQ(m->text(0, 1), QStringLiteral("帕萨特"));
    EXPECT_EQ(m->text(0, 3), QStringLiteral("待租"));
    EXPECT_EQ(m->text(0, 5), QStringLiteral("白"));
    // Compared as a number, so 98000.5 and 98000.50 both pass.
    EXPECT_EQ(m->text(0, 7).toDouble(), 98000.5);
    EXPECT_EQ(m->text(0, 14).toDouble(), 3000.0);
    EXPECT_EQ(m->text(0, 19), QStringLiteral("东城店"));
    EXPECT_EQ(m->text(0, 27), QStringLiteral("备注"));
}

TEST_F(VehiclePage, ByStatusListsMakeModelAndPlateOnly) {
    open(QStringLiteral("总部"));
    app::ShowVehicleNameByStatus(*main, QStringLiteral("在租"));
    EXPECT_EQ(plates(), QStringLiteral("京A00003"));
    const app::RecordTableModel* m = main->list(QStringLiteral("lstVe"))->records();
    EXPECT_EQ(m->text(0, 0), QStringLiteral("大众"));
    // Make, model and plate fill columns 0 to 2; this filler must leave columns 3 to 27 blank.
    for (int col = 3; col < 28; ++col) EXPECT_TRUE(m->text(0, col).isEmpty()) << col;
}

TEST_F(VehiclePage, DeleteAsksTwiceAndAlwaysRefillsThePagesOwnSet) {
    struct Case {
        std::deque<int> answers;
        int questions;
        bool deleted;
    };
    // The case that deletes comes last, because 京A00001 is seeded once and the cases before it
    // still need it.
    const Case cases[] = {
        {{ui::No}, 1, false},
        {{ui::Yes, ui::No}, 2, false},
        {{ui::Yes, ui::Yes}, 2, true},
    };
    open(QStringLiteral("东城店"));
    for (const Case& c : cases) {
        // Labels the cases 10, 20 and 21: the tens give the number of questions and the last digit
        // whether the row goes.
        SCOPED_TRACE(c.questions * 10 + c.deleted);
        main->OpenPage(QStringLiteral("车辆信息"));
        selectPlate(QStringLiteral("京A00001"));
        script->shown.clear();
        script->buttons = c.answers;
        main->pageToolbarClicked(QStringLiteral("Toolbar9"), 5);
        ASSERT_EQ(shown().size(), c.questions);
        // Both questions share text, icon and default button, so one loop checks them; pressing
        // Enter at either one means No.
        for (const ui::Shown& s : script->shown) {
            EXPECT_EQ(s.text, QStringLiteral("您是否确定要删除该项记录"));
            EXPECT_EQ(s.icon, ui::Icon::Critical);
            EXPECT_EQ(s.defaultButton, ui::No);
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem WHERE VehicleItemID = ?"), {a}).toInt(),
                  c.deleted ? 0 : 1);
        // The page's own set of the user's shop, under its own caption.
        EXPECT_EQ(plates(), c.deleted ? QStringLiteral("京A00003") : QStringLiteral("京A00001,京A00003"));
        EXPECT_EQ(caption(), QStringLiteral("车辆信息"));
    }
    // On the awaiting-hire page: that page's set.
    vehicle(QStringLiteral("京A00004"), scalar(QStringLiteral("SELECT MAX(VehicleID) FROM vehicle")).toInt(),
            QStringLiteral("东城店"));
    // A second vehicle stays behind, so the refilled list is not simply empty. SetUp made a single
    // model, which is why the highest ID is the right one.
    vehicle(QStringLiteral("京A00005"), scalar(QStringLiteral("SELECT MAX(VehicleID) FROM vehicle")).toInt(),
            QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("待租车辆信息"));
    selectPlate(QStringLiteral("京A00004"));
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar9"), 5);
    // 京A00001 went in the loop above, 京A00003 is on hire and 京A00004 has just been deleted, which
    // leaves one plate.
    EXPECT_EQ(plates(), QStringLiteral("京A00005"));
    EXPECT_EQ(caption(), QStringLiteral("待租车辆"));
    // Nothing selected: nothing asked.
    script->shown.clear();
    main->list(QStringLiteral("lstVe"))->clearSelection();
    main->pageToolbarClicked(QStringLiteral("Toolbar9"), 5);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(VehiclePage, RefusedDeleteIsShownAndThePageIsNotRefilled) {
    // A hire that refers to the vehicle is what makes the delete fail, after both questions were
    // answered Yes.
    exec(QStringLiteral("INSERT INTO hire (VehicleItemID) VALUES (?)"), {a});
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("车辆信息"));
    selectPlate(QStringLiteral("京A00001"));
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar9"), 5);
    // Two questions and then the refusal; the assertion guards the reading of the third message.
    ASSERT_EQ(shown().size(), 3);
    EXPECT_TRUE(shown()[2].contains(QStringLiteral("该车辆已有租车合同，不能删除。")));
    EXPECT_EQ(plates(), QStringLiteral("京A00001,京A00002,京A00003"));
}

TEST_F(VehiclePage, ToolbarOpensTheWindowsAndModifyNeedsARow) {
    QStringList opened;
    std::vector<std::pair<QString, app::WindowOpener>> before;
    // Each opener is replaced by one that only notes its name. The former ones are kept and put
    // back at the end, since the replacements refer to a local list.
    for (const char* w : {"DlgModifyVehicleItem", "frmSerachCar", "frmVeUpdate"})
        before.emplace_back(
            QString::fromLatin1(w),
            app::setWindowOpener(QString::fromLatin1(w), [&opened, w](const app::WindowContext&) { opened << QString::fromLatin1(w); }));
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("车辆信息"));
    main->pageToolbarClicked(QStringLiteral("Toolbar9"), 3);  // no row: nothing
    main->pageToolbarClicked(QStringLiteral("Toolbar9"), 1);
    main->pageToolbarClicked(QStringLiteral("Toolbar9"), 2);
    selectPlate(QStringLiteral("京A00002"));
    main->pageToolbarClicked(QStringLiteral("Toolbar9"), 3);
    // Button 3 was clicked twice, but its window appears once and last, so the click without a row
    // opened nothing.
    EXPECT_EQ(opened, (QStringList{"DlgModifyVehicleItem", "frmSerachCar", "frmVeUpdate"}));
    EXPECT_TRUE(shown().isEmpty());
    for (auto& [name, opener] : before) app::setWindowOpener(name, opener);
}

TEST_F(VehiclePage, ExportWritesTheListInItsShownOrder) {
    QTemporaryDir dir;
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("车辆信息"));
    app::PageList* list = main->list(QStringLiteral("lstVe"));
    exec(QStringLiteral("UPDATE vehicleitem SET BXK = '新车', ZWS = 7, EJWH = '2025-01-02'"));
    // The page is opened again because the list was filled before the update and would export the
    // old values.
    main->OpenPage(QStringLiteral("车辆信息"));
    // Puts 京A00003 first and 京A00001 last, the reverse of the order the page was filled in, so the
    // sheet shows which order the export follows.
    list->records()->sort(2, Qt::DescendingOrder);

    // The empty name is a cancelled file dialog. The second name has no extension, and the file is
    // read back as cars.xlsx, so the export has to add it.
    script->files = {QString(), dir.filePath(QStringLiteral("cars"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar9"), 4);  // cancelled: nothing
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(shown().isEmpty());

    main->pageToolbarClicked(QStringLiteral("Toolbar9"), 4);
    const QHash<QString, QString> c = readSheet(dir.filePath(QStringLiteral("cars.xlsx")));
    // Sheet column A is a running number, which moves the plate from list column 2 to D and the
    // price from 7 to I.
    EXPECT_EQ(c.value("A1"), QStringLiteral("编号"));
    EXPECT_EQ(c.value("B1"), QStringLiteral("车辆厂牌"));
    EXPECT_EQ(c.value("I1"), QStringLiteral("购买价格(元)"));
    EXPECT_EQ(c.value("M1"), QStringLiteral("车辆来源"));
    EXPECT_EQ(c.value("Z1"), QStringLiteral("二级维护时间"));
    EXPECT_FALSE(c.contains("AA1"));
    EXPECT_EQ(c.value("A2"), QStringLiteral("1"));
    EXPECT_EQ(c.value("D2"), QStringLiteral("京A00003"));
    EXPECT_EQ(c.value("D4"), QStringLiteral("京A00001"));
    // The number follows the sorted rows: 1 stands beside 京A00003 and 3 beside 京A00001.
    EXPECT_EQ(c.value("A4"), QStringLiteral("3"));
    EXPECT_EQ(c.value("M2"), QStringLiteral("新车"));  // each header over its own data
    EXPECT_EQ(c.value("Z2"), QStringLiteral("2025-01-02"));
    EXPECT_EQ(c.value("T2"), QStringLiteral("东城店"));
    EXPECT_FALSE(c.contains("A5"));
}

TEST_F(VehiclePage, EmptyListExportsTheHeaderRowOnly) {
    QTemporaryDir dir;
    // No vehicle was seeded for this shop, so the page opens empty.
    open(QStringLiteral("北城店"));
    main->OpenPage(QStringLiteral("车辆信息"));
    script->files = {dir.filePath(QStringLiteral("empty.xlsx"))};
    // Called directly, without the toolbar; the result must not be empty even when there are no
    // rows to write.
    EXPECT_FALSE(app::exportVehicles(*main).isEmpty());
    const QHash<QString, QString> c = readSheet(dir.filePath(QStringLiteral("empty.xlsx")));
    EXPECT_EQ(c.value("A1"), QStringLiteral("编号"));
    EXPECT_FALSE(c.contains("A2"));
}

}  // namespace
}  // namespace zarv::test
