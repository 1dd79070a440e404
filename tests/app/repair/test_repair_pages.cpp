// The repairs and repair-shop pages: the fillers by the shop rule, the delete
// asked twice (the repair with its ledger row), the exports read back, the
// repair-shop dialogs and the rights of the change windows.
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/repair/RepairShops.h"
#include "app/repair/RepairWindows.h"
#include "tests/app/main/SheetCells.h"
#include "tests/app/repair/RepairAppTest.h"
#include "tests/app/main/StaleSaves.h"

namespace zarv::test {
namespace {

// The fixture holds one closed repair in the east with its ledger row, one open repair in the
// west, and a ledger row that belongs to no repair. The shop rule, the delete and the export each
// depend on telling these apart.
class RepairPages : public RepairAppTest {
protected:
    void SetUp() override {
        RepairAppTest::SetUp();
        // A fatal failure or a skip inside the base SetUp only returns from that function, so it
        // has to be asked for here. Otherwise the inserts below would run on a fixture that was
        // never finished.
        if (HasFatalFailure() || IsSkipped()) return;
        done = addRepair(east, QStringLiteral("WX20240503090705"), QStringLiteral("2024-05-03 09:07:05"),
                         QStringLiteral("2024-05-04 10:00:00"), QStringLiteral("350"));
        // Without an end date this repair stays open, which gives the list a row with an empty end
        // column.
        addRepair(west, QStringLiteral("WX20240510080000"), QStringLiteral("2024-05-10 08:00:00"));
        // The BH equal to the repair's number is the only link between the ledger row and the
        // repair, so it must match the number given to addRepair above.
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, feefix, BH) VALUES ('京A00001', "
                            "'2024-05-04 10:00:00', 350, 'WX20240503090705')"));
        // Same plate but an empty BH. A delete that matched the ledger by plate would take this
        // row too, and the final count in the delete test would fall to 0.
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, feefix, BH) VALUES ('京A00001', "
                            "'2024-05-01 10:00:00', 80, '')"));
    }
    // The repair numbers in list order. An empty list gives an empty string, which the tests
    // compare with QString().
    QString numbers() const { return column(main, "lstFixHis", 0); }
    int done = 0;
};

// The same two repairs are read under two logins. The head office gets both rows, and the west
// shop keeps only the repair of its own vehicle.
TEST_F(RepairPages, HeadOfficeSeesEveryShopsRepairsAShopItsVehicles) {
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("维修记录"));
    EXPECT_EQ(numbers(), QStringLiteral("WX20240503090705,WX20240510080000"));
    EXPECT_EQ(column(main, "lstFixHis", 7), QStringLiteral("2024-05-04 10:00:00,"));  // an open repair has no end
    open(QStringLiteral("西城店"));
    main->OpenPage(QStringLiteral("维修记录"));
    EXPECT_EQ(numbers(), QStringLiteral("WX20240510080000"));
}

// Three rounds on the same repair: refused at the first question, refused at the second, then
// confirmed twice. Only the last round deletes, so the rounds must keep this order.
TEST_F(RepairPages, DeleteAsksTwiceAndTakesTheLedgerRowOfItsRepairOnly) {
    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("维修记录"));
    ASSERT_EQ(numbers(), QStringLiteral("WX20240503090705"));
    const struct {
        std::deque<int> answers;
        // The number of messages one round shows: a No at the first question ends it after 1, any
        // other round reaches 2.
        int questions;
        // Counts the whole table, with the west's repair that this user does not see. That is why
        // a successful delete leaves 1 and not 0.
        int repairsLeft;
    } cases[] = {{{ui::No}, 1, 2}, {{ui::Yes, ui::No}, 2, 2}, {{ui::Yes, ui::Yes}, 2, 1}};
    for (const auto& c : cases) {
        main->list(QStringLiteral("lstFixHis"))->selectRow(0);
        // Cleared in each round so that the size counts this round alone: 1, 2, 2 and not a
        // running 1, 3, 5.
        script->shown.clear();
        script->buttons = c.answers;
        main->pageToolbarClicked(QStringLiteral("Toolbar15"), 5);
        EXPECT_EQ(shown().size(), c.questions);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fix")).toInt(), c.repairsLeft);
    }
    // The west's repair is still stored, yet the list is empty for the east's user.
    EXPECT_EQ(numbers(), QString());  // refilled by the shop rule
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = 'WX20240503090705'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs")).toInt(), 1);  // the row without a number stays
}

// Both exports go through the toolbar, write to a file named by the script, and are read back cell
// by cell.
TEST_F(RepairPages, ExportsWriteTheRepairNumberAndTheShopsUnderTheirHeaders) {
    QTemporaryDir dir;
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("维修记录"));
    // The answer to the file question must be queued before the button is pressed.
    script->files = {dir.filePath(QStringLiteral("fix.xlsx"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar15"), 4);
    QHash<QString, QString> c = readSheet(dir.filePath(QStringLiteral("fix.xlsx")));
    const QStringList headers = {"编号", "车辆型号", "车牌号", "维修厂名", "维修类型", "维修名称",
                                 "开始时间", "结束时间", "费用总计(元)", "经办人", "备注"};
    // The column letter is counted up from A: i = 0 gives A1 and i = 10 gives K1. This works for
    // up to 26 headers, and there are 11.
    for (int i = 0; i < headers.size(); ++i) EXPECT_EQ(c.value(QString(QChar(u'A' + i)) + u'1'), headers[i]);
    EXPECT_EQ(c.value("A2"), QStringLiteral("WX20240503090705"));
    EXPECT_EQ(c.value("C2"), QStringLiteral("京A00001"));
    // The amount the list shows with two places goes as its number.
    EXPECT_EQ(main->list(QStringLiteral("lstFixHis"))->records()->text(0, 8), QStringLiteral("350.00"));
    EXPECT_EQ(c.value("I2"), QStringLiteral("350"));
    EXPECT_EQ(c.value("B3"), QStringLiteral("GL8"));
    // Two repairs fill rows 2 and 3 under the header, so a cell in row 4 would mean a row too
    // many.
    EXPECT_FALSE(c.contains("A4"));

    main->OpenPage(QStringLiteral("汽修厂信息"));
    script->files = {dir.filePath(QStringLiteral("shops.xlsx"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar5"), 4);
    c = readSheet(dir.filePath(QStringLiteral("shops.xlsx")));
    // Three headers joined into one comparison: 编号, 名称 and 联系人. A wrong text in one of the cells
    // breaks the whole string.
    EXPECT_EQ(c.value("A1") + c.value("B1") + c.value("F1"), QStringLiteral("编号名称联系人"));
    EXPECT_EQ(c.value("A3"), QStringLiteral("2"));
    EXPECT_EQ(c.value("B3"), QStringLiteral("顺达维修"));
    // A cell that is absent and a cell that is empty both read as an empty string here, so either
    // form of a missing e-mail passes.
    EXPECT_EQ(c.value("E3"), QString());  // no e-mail
    EXPECT_EQ(c.value("F3"), QStringLiteral("周师傅"));
}

// The tests start on the repair-shop page under the west shop's user. Both repair shops are listed
// there, as this page is not narrowed by the user's shop.
class RepairShopDialogs : public RepairAppTest {
protected:
    void SetUp() override {
        RepairAppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        open(QStringLiteral("西城店"));
        main->OpenPage(QStringLiteral("汽修厂信息"));
    }
    QString names() const { return column(main, "lstRepair", 0); }
    // The dialogs name their boxes Text1, Text2 and so on. The result is null for a number the
    // dialog does not have, and callers use it at once, so n must exist.
    static QLineEdit* box(QWidget* d, int n) { return d->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
};

// First each check on its own in both windows, then a good save, a refused double name, and a
// change that fills in the missing e-mail.
TEST_F(RepairShopDialogs, AddChecksInOrderAndAChangeRunsTheSameChecks) {
    EXPECT_EQ(names(), QStringLiteral("东风汽修厂,顺达维修"));
    // One value per box, with good[i] going to Text(i+1). The fourth, the e-mail, is empty on
    // purpose: it may be left out, and the save below succeeds without it.
    const QStringList good = {"南方汽修", "南路1号", "01012345678", "", "钱七"};
    // Each case spoils one box of an otherwise good form. Box 3 comes twice, once empty and once
    // with a hyphen, which fails the check for digits.
    const struct {
        int box;
        const char* value;
        const char* message;
    } cases[] = {{1, "", "修理厂名称不能为空"}, {2, "", "修理厂地址不能为空"}, {3, "", "修理厂电话不能为空"},
                 {3, "010-1234", "电话应为数字"}, {5, "", "联系人不能为空"}};
    // Five cases in two windows make ten dialogs. No answer is queued for them, because a failed
    // check must stop the save before its question.
    for (bool change : {false, true}) {
        main->list(QStringLiteral("lstRepair"))->selectRow(0);
        for (const auto& c : cases) {
            std::unique_ptr<QDialog> w = app::createWindow(change ? QStringLiteral("frmModifyRepair")
                                                                  : QStringLiteral("frmAddRepair"),
                                                           main->context(QStringLiteral("lstRepair")));
            w->show();
            w->activateWindow();
            // hasFocus is true only in the active window, so the focus check further down would
            // fail if the window had not been activated first.
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            for (int i = 0; i < good.size(); ++i) box(w.get(), i + 1)->setText(good[i]);
            // Comes after the loop that fills all boxes. Put before it, the bad value would be
            // overwritten by the good one.
            box(w.get(), c.box)->setText(QString::fromUtf8(c.value));
            script->shown.clear();
            // Pressed as the clerk would, so the link from the button to the save is tested too.
            // The later parts call save directly.
            w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << change;
            EXPECT_TRUE(box(w.get(), c.box)->hasFocus()) << c.message;
        }
    }
    app::frmAddRepair add(main->context(QStringLiteral("lstRepair")));
    for (int i = 0; i < good.size(); ++i) box(&add, i + 1)->setText(good[i]);
    script->shown.clear();
    script->buttons = {ui::Yes};
    add.save();
    EXPECT_EQ(add.result(), QDialog::Accepted);
    EXPECT_EQ(names(), QStringLiteral("东风汽修厂,顺达维修,南方汽修"));
    // A name already there is refused by the database, and the dialog stays open.
    app::frmAddRepair again(main->context(QStringLiteral("lstRepair")));
    for (int i = 0; i < good.size(); ++i) box(&again, i + 1)->setText(good[i]);
    script->shown.clear();
    script->buttons = {ui::Yes};
    again.save();
    EXPECT_NE(again.result(), QDialog::Accepted);
    // The question asked before the save is among the messages as well, so the refusal is looked
    // for in the joined text.
    EXPECT_TRUE(shown().join(u' ').contains(QStringLiteral("维修厂“南方汽修”已存在。")));

    // Row 1 is 顺达维修, the shop stored without an e-mail, so the change has an empty box to fill.
    main->list(QStringLiteral("lstRepair"))->selectRow(1);
    app::frmModifyRepair change(main->context(QStringLiteral("lstRepair")));
    EXPECT_EQ(box(&change, 1)->text(), QStringLiteral("顺达维修"));
    EXPECT_EQ(box(&change, 4)->text(), QString());
    box(&change, 4)->setText(QStringLiteral("sd@fix.cn"));
    script->buttons = {ui::Yes};
    change.save();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Email FROM repairshop WHERE RepairShopID = ?"), {shopNoMail}).toString(),
              QStringLiteral("sd@fix.cn"));
}

// Every box the clerk can type into in the repair shop's change is stored by its save.
TEST_F(RepairShopDialogs, EveryBoxOfTheChangeIsStored) {
    // The lambda builds a new window on each call and takes its record by id, so the test does not
    // depend on a row selected in the page.
    expectEveryBoxStored(
        script,
        {"repair shop", [&] { return std::unique_ptr<QDialog>(new app::frmModifyRepair(recordContext(shopFull, main))); },
         "Command1"});
}

// Another desk stores the repair shop while 修改 is open: its phone stays when the clerk changes
// the address; a phone both changed is refused by name; a shop deleted is refused.
TEST_F(RepairShopDialogs, AChangeKeepsWhatAnotherDeskStoredMeanwhile) {
    const auto window = [&] {
        return std::unique_ptr<QDialog>(new app::frmModifyRepair(recordContext(shopFull, main)));
    };
    const char* phone = "UPDATE repairshop SET Phone = ? WHERE RepairShopID = ?";
    // The columns come in the same order as the expected values in the cases: address first, then
    // phone.
    const QString row = QStringLiteral("SELECT Address, Phone FROM repairshop WHERE RepairShopID = ?");
    // The cases share one shop and build on each other. The first leaves 东路5号 with phone
    // 01067779999. In the second the other desk stores 01067778888 and the clerk's 01067777777 is
    // refused, so the row still has the first case's address. The third deletes the shop, so it
    // must come last.
    const StaleSave cases[] = {
        {.what = "the address changed over another desk's phone", .open = window, .ok = "Command1",
         .other = deskRuns({{phone, {"01067779999", shopFull}}}), .field = "Text2", .typed = QStringLiteral("东路5号"),
         .check = row, .checkValues = {shopFull}, .expected = {"东路5号", "01067779999"}},
        {.what = "the phone changed by both", .open = window, .ok = "Command1",
         .other = deskRuns({{phone, {"01067778888", shopFull}}}), .field = "Text3",
         .typed = QStringLiteral("01067777777"), .check = row, .checkValues = {shopFull},
         .expected = {"东路5号", "01067778888"}, .refusal = staleRefusal("电话", "01067778888"),
         .shows = QStringLiteral("01067778888")},
        {.what = "the shop deleted", .open = window, .ok = "Command1",
         .other = deskRuns({{"DELETE FROM repairshop WHERE RepairShopID = ?", {shopFull}}}), .field = "Text2",
         .typed = QStringLiteral("东路6号"),
         .check = QStringLiteral("SELECT COUNT(*) FROM repairshop WHERE RepairShopID = ?"), .checkValues = {shopFull},
         .expected = {"0"}, .refusal = QStringLiteral("该维修厂已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

// Setting a box is enough to narrow the page, as no search method is called. Then the delete is
// tried with a No at the second question and again with two Yes.
TEST_F(RepairShopDialogs, SearchNarrowsThePageAsTypedAndDeleteAsksTwice) {
    app::frmRepairSe d(main->context(QStringLiteral("lstRepair")));
    box(&d, 1)->setText(QStringLiteral("顺"));
    EXPECT_EQ(names(), QStringLiteral("顺达维修"));
    // Emptied first, so that the next result comes from the second box alone.
    box(&d, 1)->clear();
    box(&d, 2)->setText(QStringLiteral("0001"));
    EXPECT_EQ(names(), QStringLiteral("东风汽修厂"));
    box(&d, 2)->setText(QStringLiteral("'"));
    EXPECT_EQ(names(), QString());

    // The last search left the list empty. Opening the page again brings both shops back, so that
    // row 1 exists for the delete.
    main->OpenPage(QStringLiteral("汽修厂信息"));
    main->list(QStringLiteral("lstRepair"))->selectRow(1);
    script->buttons = {ui::Yes, ui::No};
    main->pageToolbarClicked(QStringLiteral("Toolbar5"), 5);
    EXPECT_EQ(names(), QStringLiteral("东风汽修厂,顺达维修"));
    main->list(QStringLiteral("lstRepair"))->selectRow(1);
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar5"), 5);
    EXPECT_EQ(names(), QStringLiteral("东风汽修厂"));
}

// Without the page's right to change, a double-click opens the record only.
TEST_F(RepairPages, ChangeWindowsOpenReadOnlyWithoutTheRightToChange) {
    // With this second argument the user may open both pages but may not change their records. The
    // login at the end leaves it out and gets the right.
    open(QStringLiteral("总部"), {90, 12});
    main->OpenPage(QStringLiteral("维修记录"));
    main->list(QStringLiteral("lstFixHis"))->selectRow(0);
    {  // the windows go before their main window
        app::frmVehicleFixModify fix(main->context(QStringLiteral("lstFixHis")));
        EXPECT_FALSE(fix.mayChange());
        EXPECT_FALSE(fix.findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled());
        EXPECT_EQ(fix.text("Text7"), QStringLiteral("换刹车片"));
        script->shown.clear();
        // Called directly, past the disabled button, to show that the save checks the right
        // itself.
        fix.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});

        main->OpenPage(QStringLiteral("汽修厂信息"));
        main->list(QStringLiteral("lstRepair"))->selectRow(0);
        app::frmModifyRepair shop(main->context(QStringLiteral("lstRepair")));
        EXPECT_FALSE(shop.mayChange());
        EXPECT_TRUE(shop.field("Text1")->isReadOnly());
    }

    // The counter-check: the same window for the same kind of user with the right, so the refusals
    // above come from the right alone.
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("维修记录"));
    main->list(QStringLiteral("lstFixHis"))->selectRow(0);
    app::frmVehicleFixModify mayFix(main->context(QStringLiteral("lstFixHis")));
    EXPECT_TRUE(mayFix.mayChange());
}

}  // namespace
}  // namespace zarv::test
