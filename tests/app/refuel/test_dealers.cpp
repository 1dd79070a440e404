// The parts-dealer page and its windows: the checks in their order, the add
// and the change stored and refilled, the change shown only without its
// right, the live search, the delete asked twice and the export read back.
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/refuel/DealerPage.h"
#include "tests/app/main/BoxChecks.h"
#include "tests/app/main/SheetCells.h"
#include "tests/app/refuel/RefuelTest.h"

namespace zarv::test {
namespace {

// Text1 name, Text2 address, Text3 phone, Text4 e-mail, Text5 contact, Text6 note.
const QStringList kGood = {"华南配件", "广州路3号", "02012345678", "", "陈经理", ""};

// Fixture with two dealers and the dealer page open. The page lists them in the order they were
// added, so row 0 is 东方配件 and first is its ID.
class Dealers : public RefuelTest {
protected:
    void SetUp() override {
        RefuelTest::SetUp();
        first = dealer(QStringLiteral("东方配件"), QStringLiteral("02166667777"));
        dealer(QStringLiteral("西部汽配"), QStringLiteral("02899990000"));
        openPage({});
    }
    // missing names the rights the user lacks. A test may call it again to start over with fewer
    // rights on the same data.
    void openPage(std::initializer_list<int> missing) {
        open(QStringLiteral("西城店"), missing);
        main->OpenPage(QStringLiteral("零部件销售商信息"));
    }
    QString names() const { return pageColumn("lstDealer", 0); }
    // Selecting comes before context(), because the context takes its key from the selected row.
    app::WindowContext selected() {
        main->list(QStringLiteral("lstDealer"))->selectRow(0);
        return main->context(QStringLiteral("lstDealer"));
    }
    int first = 0;
};

TEST_F(Dealers, AddChecksInOrderThenStoresAndRefills) {
    // Each entry names a box, a bad value for it and the message expected. The phone is tried
    // empty, with a hyphen and with a blank, so digits alone pass. Boxes 4 and 6 are empty in
    // kGood and have no entry: mail and note are optional.
    expectBoxChecks<app::frmDealerAdd>(*script, main->context(QStringLiteral("lstDealer")), kGood, {
        {1, "", "零部件商名称不能为空"}, {2, "", "零部件商地址不能为空"}, {3, "", "电话不能为空"},
        {3, "020-1234", "电话应为数字"}, {3, "020 1234", "电话应为数字"}, {5, "", "联系人不能为空"},
    });
    app::frmDealerAdd d(main->context(QStringLiteral("lstDealer")));
    fill(&d, kGood);
    script->shown.clear();
    // Answering No must leave the list as it was and the window usable, since the same window
    // saves again with Yes.
    script->buttons = {ui::No};
    d.save();
    EXPECT_EQ(names(), QStringLiteral("东方配件,西部汽配"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(),
              (QStringList{QStringLiteral("您是否确定要添加该项记录"), QStringLiteral("您是否确定要添加该项记录")}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The page shows the new dealer without being opened again, so the save itself refills it.
    EXPECT_EQ(names(), QStringLiteral("东方配件,西部汽配,华南配件"));
}

TEST_F(Dealers, ChangeStoresAndRefills) {
    app::frmDealerModify d(selected());
    EXPECT_EQ(text(&d, 1)->text(), QStringLiteral("东方配件"));
    // The mail address comes from the dealer() helper, which gives every dealer the same one.
    EXPECT_EQ(text(&d, 4)->text(), QStringLiteral("a@b.cn"));
    text(&d, 1)->setText(QStringLiteral("东方配件集团"));
    text(&d, 4)->setText(QStringLiteral("a.long.address@example.com"));  // 26 characters: the column keeps 30
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要修改该项记录")});
    EXPECT_EQ(names(), QStringLiteral("东方配件集团,西部汽配"));
    // Read from the table by ID, which shows that the existing row was changed and the long
    // address was not cut.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Email FROM dealer WHERE DealerID = ?"), {first}).toString(),
              QStringLiteral("a.long.address@example.com"));
}

TEST_F(Dealers, WithoutTheChangeRightTheDealerIsShownOnly) {
    // Opens the main window again without right 22, the one this window asks for.
    openPage({22});
    app::frmDealerModify d(selected());
    EXPECT_FALSE(d.mayChange());
    EXPECT_TRUE(text(&d, 1)->isReadOnly());
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    // Read-only stops the keyboard but not setText, so the box now does hold a changed name.
    // save() has to refuse by itself and can't lean on the disabled button.
    text(&d, 1)->setText(QStringLiteral("改"));
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    EXPECT_EQ(names(), QStringLiteral("东方配件,西部汽配"));
}

TEST_F(Dealers, SearchNarrowsThePageAsTyped) {
    app::frmDealerSe d(main->context(QStringLiteral("lstDealer")));
    // No button is pressed: the change of text alone narrows the page behind the window.
    text(&d, 1)->setText(QStringLiteral("西"));
    EXPECT_EQ(names(), QStringLiteral("西部汽配"));
    text(&d, 1)->clear();
    EXPECT_EQ(names(), QStringLiteral("东方配件,西部汽配"));
    // In the search window box 2 is the phone, not the address as in the entry window: 021 fits
    // 02166667777 but not 02899990000.
    text(&d, 2)->setText(QStringLiteral("021"));
    EXPECT_EQ(names(), QStringLiteral("东方配件"));
}

TEST_F(Dealers, DeleteAsksTwiceAndRefillsWithEveryDealer) {
    app::frmDealerSe s(main->context(QStringLiteral("lstDealer")));
    // Narrowed to one dealer first, so that the refill after the delete can be seen to drop the
    // search and list both again.
    text(&s, 1)->setText(QStringLiteral("东"));
    main->list(QStringLiteral("lstDealer"))->selectRow(0);
    // Yes to the first question and No to the second: the dealer must survive.
    script->buttons = {ui::Yes, ui::No};
    main->pageToolbarClicked(QStringLiteral("Toolbar8"), 5);
    EXPECT_EQ(names(), QStringLiteral("东方配件,西部汽配"));
    // The list was refilled in between, so the row has to be selected again.
    main->list(QStringLiteral("lstDealer"))->selectRow(0);
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar8"), 5);
    EXPECT_EQ(names(), QStringLiteral("西部汽配"));
}

TEST_F(Dealers, ExportPutsEachHeaderOverItsColumn) {
    QTemporaryDir dir;
    // The name has no ending; the file is read back as dealers.xlsx, so the export adds it.
    script->files = {dir.filePath(QStringLiteral("dealers"))};
    EXPECT_FALSE(app::exportDealers(*main).isEmpty());
    const QHash<QString, QString> c = readSheet(dir.filePath(QStringLiteral("dealers.xlsx")));
    const char* headers[] = {"编号", "名称", "地址", "电话", "邮件", "联系人", "备注"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(c.value(QStringLiteral("%1%2").arg(QChar(u'A' + i)).arg(1)), QString::fromUtf8(headers[i]));
    // Row 1 holds the headers and row 2 the first dealer, so row 3 is the second one. The phone
    // keeps its leading zero, which it would lose as a number.
    EXPECT_EQ(c.value("A3"), QStringLiteral("2"));
    EXPECT_EQ(c.value("B3"), QStringLiteral("西部汽配"));
    EXPECT_EQ(c.value("D3"), QStringLiteral("02899990000"));
    EXPECT_EQ(c.value("F3"), QStringLiteral("王"));
}

}  // namespace
}  // namespace zarv::test
