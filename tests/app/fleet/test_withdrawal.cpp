// Withdrawal from service: the withdraw dialog and its one save, the change of
// a withdrawal, and the cancel that refills the page by the shop rule.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/fleet/Withdrawal.h"
#include "app/main/frmMain.h"
#include "tests/app/fleet/FleetTest.h"
#include "tests/app/main/StaleSaves.h"

namespace zarv::test {
namespace {

// Puts the withdrawn-vehicle list and the dialogs frmTYAdd and frmTYUpdate through their work over
// a real database, with rows prepared and checked by direct SQL. The fixture starts with two
// vehicles in service, a at 东城店 and b at 西城店, so a list that ignores the shop shows one plate too
// many. A test first sets the withdrawals it needs, then calls open() for a shop and a set of
// withheld rights, and after that works through main. Messages raised on the way are read back
// with shown().
class Withdrawal : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        const int m = model(QStringLiteral("大众"), QStringLiteral("帕萨特"));
        a = vehicle(QStringLiteral("京A00001"), m, QStringLiteral("东城店"));
        b = vehicle(QStringLiteral("京A00002"), m, QStringLiteral("西城店"));
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName) VALUES ('张三')"));
    }
    // Withdraws straight in the table, past the dialog: TY becomes 1, TYSJ takes the date and
    // Descri becomes 报废. The tests of the change rely on that first remark and date. The values
    // are bound in the order of the question marks, so date comes before id.
    void withdraw(int id, const QString& date) {
        exec(QStringLiteral("UPDATE vehicleitem SET TY = 1, TYSJ = ?, Descri = '报废' WHERE VehicleItemID = ?"),
             {date, id});
    }
    // Reads the flag back from the table and not from the list, so a save or a cancel is judged by
    // what was stored: 1 is withdrawn, 0 is in service.
    int withdrawn(int id) {
        return scalar(QStringLiteral("SELECT TY FROM vehicleitem WHERE VehicleItemID = ?"), {id}).toInt();
    }
    // Goes through main, so open() has to come first.
    app::PageList* page() { return main->list(QStringLiteral("lstTY")); }
    int a = 0, b = 0;
};

// The page opens from its node under 车辆管理 and from its icon there, with
// its view right, and lists the withdrawn vehicles by the shop rule.
TEST_F(Withdrawal, PageOpensFromTheTreeAndItsIconByTheShopRule) {
    withdraw(a, QStringLiteral("2025-01-15"));
    withdraw(b, QStringLiteral("2025-02-15"));
    // A session at 东城店 sees vehicle a alone, although both vehicles are withdrawn.
    open(QStringLiteral("东城店"));
    QTreeWidgetItem* node = main->node(QStringLiteral("退营车辆信息"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->parent()->text(0), QStringLiteral("车辆管理"));
    main->nodeClicked(node);
    EXPECT_TRUE(main->frame(QStringLiteral("Frame23"))->isVisibleTo(main));
    EXPECT_EQ(main->frameTitle(QStringLiteral("Frame23")), QStringLiteral("退营车辆信息"));
    EXPECT_EQ(main->panelText(3), QStringLiteral("退营车辆信息"));
    EXPECT_EQ(plates("lstTY"), QStringLiteral("京A00001"));

    // Head office sees both shops, so the same page now lists two plates.
    open(QStringLiteral("总部"));
    main->nodeClicked(main->node(QStringLiteral("车辆管理")));
    // The double click acts on the icon selected before it, hence the ASSERT: without a selection
    // the rest would prove nothing.
    ASSERT_TRUE(main->selectIcon(QStringLiteral("myTY")));
    main->iconDoubleClicked();
    EXPECT_EQ(plates("lstTY"), QStringLiteral("京A00001,京A00002"));
    EXPECT_TRUE(shown().isEmpty());

    // The second argument lists rights the user lacks. Without 84 the click on the node ends in
    // the refusal and the frame stays hidden.
    open(QStringLiteral("总部"), {84});
    main->nodeClicked(main->node(QStringLiteral("退营车辆信息")));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    EXPECT_FALSE(main->frame(QStringLiteral("Frame23"))->isVisibleTo(main));
}

TEST_F(Withdrawal, PickedVehicleIsWithdrawnOnceAndAFailedQueryKeepsThePick) {
    open(QStringLiteral("总部"));
    app::frmTYAdd d;
    // Saving before a vehicle is picked must stop at the message.
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("退营车辆不能为空")});
    app::PageList* picker = d.findChild<app::PageList*>(QStringLiteral("lstVe"));
    // Both vehicles are in service and so on offer; the ASSERT guards the selection of row 0 that
    // follows.
    ASSERT_EQ(picker->records()->rowCount(), 2);
    picker->selectRow(0);
    d.picked();
    EXPECT_EQ(d.plate(), QStringLiteral("京A00001"));
    // The script answers the text prompt of the search. Both plates begin with 京, so 沪 finds
    // nothing and the list empties.
    script->texts = {QStringLiteral("沪")};
    d.search();
    EXPECT_EQ(picker->records()->rowCount(), 0);
    // The pick is held apart from the list: emptying the rows must not drop the plate, because the
    // save below still works on vehicle a.
    EXPECT_EQ(d.plate(), QStringLiteral("京A00001"));

    d.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(QStringLiteral("张三"));
    d.findChild<app::NullableDate*>(QStringLiteral("DTPicker1"))->setValue(QDate(2025, 6, 30));
    d.save();
    EXPECT_EQ(withdrawn(a), 1);
    // The first ten characters are the date as yyyy-MM-dd, so a time of day stored behind it would
    // not matter.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TYSJ FROM vehicleitem WHERE VehicleItemID = ?"), {a}).toString().left(10),
              QStringLiteral("2025-06-30"));
    // The save button goes dead after a successful save, which is what keeps one dialog from
    // withdrawing twice.
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled());
}

TEST_F(Withdrawal, ChangeShowsAndStoresTheWithdrawal) {
    withdraw(a, QStringLiteral("2025-01-15"));
    open(QStringLiteral("总部"));
    main->pageToolbarClicked(QStringLiteral("Toolbar2"), 2);  // 查询: nothing
    // Loads the list directly, without going through the page's node or icon.
    app::refillWithdrawn(*main);
    ASSERT_EQ(page()->records()->rowCount(), 1);
    EXPECT_EQ(page()->records()->text(0, 7).left(10), QStringLiteral("2025-01-15"));
    // The dialog takes its vehicle from the row selected in lstTY, so the selection has to precede
    // the call of context().
    page()->selectRow(0);
    app::frmTYUpdate d(main->context(QStringLiteral("lstTY")));
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("京A00001"));
    EXPECT_EQ(d.findChild<app::NullableDate*>(QStringLiteral("DTPicker1"))->text(), QStringLiteral("2025-01-15"));
    // Text5 is the remark, which withdraw() had set to 报废; the new text must replace it in Descri.
    d.findChild<QLineEdit*>(QStringLiteral("Text5"))->setText(QStringLiteral("事故报废"));
    d.save();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Descri FROM vehicleitem WHERE VehicleItemID = ?"), {a}).toString(),
              QStringLiteral("事故报废"));
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled());
    EXPECT_TRUE(shown().isEmpty());
}

// Every box the clerk can type into in the withdrawal's change is stored by its save.
TEST_F(Withdrawal, EveryBoxOfTheChangeIsStored) {
    withdraw(a, QStringLiteral("2025-01-15"));
    open(QStringLiteral("总部"));
    // The window is passed as a factory that builds a new dialog on vehicle a at each call,
    // together with the name of its save button.
    expectEveryBoxStored(
        script, {"withdrawal", [&] { return std::unique_ptr<QDialog>(new app::frmTYUpdate(recordContext(a, main))); },
                 "Command6"});
}

// Another desk stores the withdrawn vehicle while 修改 is open: the vehicle window's remark and
// employee stay when the clerk changes the date; a remark both changed is refused by name; a
// vehicle back in service is refused.
TEST_F(Withdrawal, ChangeKeepsWhatAnotherDeskStoredMeanwhile) {
    withdraw(a, QStringLiteral("2025-01-15"));
    open(QStringLiteral("总部"));
    const auto window = [&] { return std::unique_ptr<QDialog>(new app::frmTYUpdate(recordContext(a, main))); };
    // The other desk writes the employee along with the remark, so the cases also show that a save
    // here leaves a column it did not change alone.
    const char* remark = "UPDATE vehicleitem SET Descri = ?, EmployeeName = '张三' WHERE VehicleItemID = ?";
    // The columns are read in the order in which the expected values are listed.
    const QString row = QStringLiteral("SELECT TYSJ, Descri, EmployeeName FROM vehicleitem WHERE VehicleItemID = ?");
    // The cases share one row and build on each other. The first leaves the date 2025-01-20, which
    // the second still expects after its refusal; the second leaves the remark 出售, which the third
    // still expects once TY is back to 0. Reordering them, or dropping one, changes what the later
    // ones must expect.
    const StaleSave cases[] = {
        {.what = "the date changed over the vehicle window's remark", .open = window, .ok = "Command6",
         .other = deskRuns({{remark, {"已拆解", a}}}), .field = "DTPicker1", .typed = QStringLiteral("2025-01-20"),
         .check = row, .checkValues = {a}, .expected = {"2025-01-20", "已拆解", "张三"}},
        {.what = "the remark changed by both", .open = window, .ok = "Command6",
         .other = deskRuns({{remark, {"出售", a}}}), .field = "Text5", .typed = QStringLiteral("报废转卖"),
         .check = row, .checkValues = {a}, .expected = {"2025-01-20", "出售", "张三"},
         .refusal = staleRefusal("备注", "出售"), .shows = QStringLiteral("出售")},
        {.what = "the withdrawal cancelled", .open = window, .ok = "Command6",
         .other = deskRuns({{"UPDATE vehicleitem SET TY = 0, TYSJ = NULL WHERE VehicleItemID = ?", {a}}}),
         .field = "Text5", .typed = QStringLiteral("报废转卖"),
         .check = QStringLiteral("SELECT TY, Descri FROM vehicleitem WHERE VehicleItemID = ?"), .checkValues = {a},
         .expected = {"0", "出售"}, .refusal = QStringLiteral("该退营车辆已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

TEST_F(Withdrawal, ChangeWithoutItsRightShowsTheWithdrawalOnly) {
    withdraw(a, QStringLiteral("2025-01-15"));
    // Without right 87 the dialog still opens and shows the vehicle, but read-only.
    open(QStringLiteral("总部"), {87});
    app::refillWithdrawn(*main);
    page()->selectRow(0);
    app::frmTYUpdate d(main->context(QStringLiteral("lstTY")));
    EXPECT_FALSE(d.mayChange());
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("京A00001"));
    EXPECT_TRUE(d.findChild<QLineEdit*>(QStringLiteral("Text5"))->isReadOnly());
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled());
    // Calls save() past the disabled button: the method has to check the right itself and answer
    // with the refusal.
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
}

TEST_F(Withdrawal, CancelRefillsThePageOfTheUsersShop) {
    withdraw(a, QStringLiteral("2025-01-15"));
    withdraw(b, QStringLiteral("2025-02-15"));
    // A second withdrawn vehicle at 东城店 keeps the list from being empty after the cancel, so the
    // refill can be told from a mere clearing.
    exec(
        QStringLiteral("INSERT INTO vehicleitem (VehicleID, SerialNumber, Status, RShopName, TY, TYSJ) "
                       "VALUES (1, '京A00003', '待租', '东城店', 1, '2025-03-01')"));
    open(QStringLiteral("东城店"));
    app::refillWithdrawn(*main);
    EXPECT_EQ(plates("lstTY"), QStringLiteral("京A00001,京A00003"));
    // Button 5 is the cancel. With no row selected it must leave vehicle a withdrawn.
    main->pageToolbarClicked(QStringLiteral("Toolbar2"), 5);  // nothing selected
    EXPECT_EQ(withdrawn(a), 1);
    // Row 0 is 京A00001, vehicle a, as the plates compared above show.
    page()->selectRow(0);
    main->pageToolbarClicked(QStringLiteral("Toolbar2"), 5);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(withdrawn(a), 0);
    // The cancelled vehicle has left the list, and 京A00002, still withdrawn at 西城店, must not come
    // in with the refill.
    EXPECT_EQ(plates("lstTY"), QStringLiteral("京A00003"));
}

}  // namespace
}  // namespace zarv::test
