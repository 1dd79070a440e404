// The shops page and its dialogs: the checks in their order, the add and the
// change stored, the read-only modify, the search, the delete asked twice,
// the export and the print.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/admin/ShopPage.h"
#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/admin/AdminTest.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// The object name of the page's list; context(), select() and column() all find the list by it.
const char* kShopList = "lstRShop";
// Text7, Text1, Text2, Text3, Text4, Text5, Text8, Text6: number, name, address, phone, mail, manager, postcode, remarks.
const char* const kFields[] = {"Text7", "Text1", "Text2", "Text3", "Text4", "Text5", "Text8", "Text6"};
// Matched to kFields by position, so the two arrays must keep the same order and length. The
// values pass every check of the add dialog.
const char* const kGood[] = {"S09", "南城店", "南路9号", "01055556666", "nc@example.cn", "赵店长", "100050", "新店"};

// Starts with two shops and the 服务网络 page open, so row 0 is 总部 and row 1 is 东城店. A dialog built
// from context() works on the row selected in that page's list.
class Shops : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        shop(QStringLiteral("总部"), QStringLiteral("S01"), QStringLiteral("01000000001"));
        east = shop(QStringLiteral("东城店"), QStringLiteral("S02"), QStringLiteral("01000000002"));
        open();
        main->OpenPage(QStringLiteral("服务网络"));
    }
    app::WindowContext context() { return main->context(QString::fromLatin1(kShopList)); }
    static void fillGood(app::FormDialog& d) {
        // The bound is the length of both arrays and has to change with them.
        for (int i = 0; i < 8; ++i) d.setText(kFields[i], QString::fromUtf8(kGood[i]));
    }
    int east = 0;
};

TEST_F(Shops, AddChecksInOrderThenStoresAndRefills) {
    // Each entry names the one field to spoil in an otherwise good form and the message it must
    // bring. The last two show that a phone number may hold neither a dash nor a space.
    expectChecks([&] { return std::make_unique<app::frmRShopAdd>(context()); }, fillGood,
                 {
                     {"Text7", "", "网点编号不能为空"}, {"Text1", "", "名称不能为空"},   {"Text2", "", "地址不能为空"},
                     {"Text3", "", "电话不能为空"},     {"Text3", "010-5555", "类型错误"}, {"Text3", "010 5555", "类型错误"},
                 });
    // With every field empty only the first check speaks.
    script->shown.clear();
    app::frmRShopAdd empty(context());
    empty.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("网点编号不能为空")});

    script->shown.clear();
    app::frmRShopAdd d(context());
    fillGood(d);
    script->buttons = {ui::Yes};
    d.save();
    // The question is the only message; a stored shop is not announced by a second one.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要添加该项记录")});
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // column() joins the cells with commas, so this shows both that the page was refilled and that
    // the new shop comes last.
    EXPECT_EQ(column(kShopList, 1), QStringLiteral("总部,东城店,南城店"));
    EXPECT_EQ(rowOf(QStringLiteral("SELECT BH, Address, Phone, Email, Contract, PostID, Descri FROM RShop "
                                   "WHERE RShopName = '南城店'")),
              (QStringList{"S09", "南路9号", "01055556666", "nc@example.cn", "赵店长", "100050", "新店"}));
}

TEST_F(Shops, ModifyLoadsAndStoresKeepingTheCoefficient) {
    // The dialog has no box for xs, so a save that wrote the whole row from its boxes would lose
    // this 0.9.
    exec(QStringLiteral("UPDATE RShop SET xs = '0.9', Address = '东路' WHERE RShopID = ?"), {east});
    select(kShopList, 1);
    app::frmRShopModify d(context());
    EXPECT_EQ(d.text("Text7"), QStringLiteral("S02"));
    EXPECT_EQ(d.text("Text2"), QStringLiteral("东路"));
    d.setText("Text5", QStringLiteral("钱店长"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要修改该项记录")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Contract FROM RShop WHERE RShopID = ?"), {east}).toString(),
              QStringLiteral("钱店长"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT xs FROM RShop WHERE RShopID = ?"), {east}).toDouble(), 0.9);
    // Head office has no manager, so its cell is empty and the joined text starts with the comma.
    EXPECT_EQ(column(kShopList, 6), QStringLiteral(",钱店长"));
}

// Another desk stores the shop while 修改 is open: its phone and the coefficient window's
// coefficient stay when the clerk changes the address; a phone both changed is refused by name;
// a shop deleted is refused.
TEST_F(Shops, ModifyKeepsWhatAnotherDeskStoredMeanwhile) {
    exec(QStringLiteral("UPDATE RShop SET Address = '东路' WHERE RShopID = ?"), {east});
    // Builds a new window for each case, so it loads the shop as the case before left it.
    const auto window = [&] { return std::unique_ptr<QDialog>(new app::frmRShopModify(recordContext(east, main))); };
    const char* phone = "UPDATE RShop SET Phone = ? WHERE RShopID = ?";
    // The coefficient is scaled by ten to compare as an integer: 0.8 reads as 8.
    const QString row = QStringLiteral("SELECT Address, Phone, CAST(xs * 10 AS INTEGER) FROM RShop WHERE RShopID = ?");
    // The cases run in order on one shop. The first leaves 东路9号, 01088880000 and 8; the second
    // expects that address and coefficient again beside the other desk's new phone. The deletion
    // has to stay last, since the others need the row.
    const StaleSave cases[] = {
        {.what = "the address changed over another desk's phone and coefficient", .open = window, .ok = "Command1",
         .other = deskRuns({{phone, {"01088880000", east}}, {"UPDATE RShop SET xs = 0.8 WHERE RShopID = ?", {east}}}),
         .field = "Text2", .typed = QStringLiteral("东路9号"), .check = row, .checkValues = {east},
         .expected = {"东路9号", "01088880000", "8"}},
        {.what = "the phone changed by both", .open = window, .ok = "Command1",
         .other = deskRuns({{phone, {"01077770000", east}}}), .field = "Text3", .typed = QStringLiteral("01066660000"),
         .check = row, .checkValues = {east}, .expected = {"东路9号", "01077770000", "8"},
         .refusal = staleRefusal("电话", "01077770000"), .shows = QStringLiteral("01077770000")},
        {.what = "the shop deleted", .open = window, .ok = "Command1",
         .other = deskRuns({{"DELETE FROM RShop WHERE RShopID = ?", {east}}}), .field = "Text2",
         .typed = QStringLiteral("东路10号"), .check = QStringLiteral("SELECT COUNT(*) FROM RShop WHERE RShopID = ?"),
         .checkValues = {east}, .expected = {"0"}, .refusal = QStringLiteral("该网点已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

// Every box the clerk can type into in the shop's modify is stored by its save.
TEST_F(Shops, EveryBoxOfTheModifyIsStored) {
    // SetUp gives the shop no more than a name, number and phone, so the other boxes get known
    // text before the window loads them.
    exec(QStringLiteral("UPDATE RShop SET Address = '东路1号', Email = 'dc@example.cn', Contract = '钱店长', "
                        "PostID = '100010', Descri = '老店' WHERE RShopID = ?"),
         {east});
    expectEveryBoxStored(
        script, {"shop", [&] { return std::unique_ptr<QDialog>(new app::frmRShopModify(recordContext(east, main))); },
                 "Command1"});
}

TEST_F(Shops, ModifyWithoutItsRightShowsTheShopOnly) {
    // Opens the main window anew with a shorter list of rights, which is why the page has to be
    // opened again as well.
    open(QStringLiteral("总部"), {2});
    main->OpenPage(QStringLiteral("服务网络"));
    select(kShopList, 1);
    app::frmRShopModify d(context());
    EXPECT_FALSE(d.mayChange());
    EXPECT_TRUE(d.field("Text1")->isReadOnly());
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    // Called directly, past the disabled button: save() checks the right itself and answers 权限限制.
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
}

TEST_F(Shops, SearchNarrowsThePageAsTyped) {
    app::frmRShopSe d(context());
    // Setting the text is enough to narrow the page; no button and no key press is needed.
    d.field("Text2")->setText(QStringLiteral("东"));
    EXPECT_EQ(column(kShopList, 1), QStringLiteral("东城店"));
    d.field("Text2")->clear();
    EXPECT_EQ(column(kShopList, 1), QStringLiteral("总部,东城店"));
    // The match may lie inside the number: 01 is found in S01 but not in S02.
    QTest::keyClicks(d.field("Text1"), QStringLiteral("01"));
    EXPECT_EQ(column(kShopList, 1), QStringLiteral("总部"));
    d.field("Text1")->setText(QStringLiteral("S_2"));  // "_" keeps its wildcard meaning
    EXPECT_EQ(column(kShopList, 1), QStringLiteral("东城店"));
}

TEST_F(Shops, DeleteAsksTwiceAndRefills) {
    // The search dialog is a temporary that is gone at the end of this statement, but the page
    // stays narrowed, so row 0 in the next line is 东城店.
    app::frmRShopSe(context()).field("Text2")->setText(QStringLiteral("东"));
    select(kShopList, 0);
    // No to the first question deletes nothing, yet the page is filled again in full.
    script->buttons = {ui::No};
    main->pageToolbarClicked(QStringLiteral("Toolbar4"), 5);
    EXPECT_EQ(column(kShopList, 1), QStringLiteral("总部,东城店"));  // the search result is replaced
    // With both shops back in the list, 东城店 has moved from row 0 to row 1.
    select(kShopList, 1);
    // One answer for each of the two questions; both must be Yes for the shop to go.
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar4"), 5);
    EXPECT_EQ(column(kShopList, 1), QStringLiteral("总部"));
    // Head office stays: the refusal is shown and the page is left as it was.
    select(kShopList, 0);
    script->shown.clear();
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar4"), 5);
    // Two questions and then the refusal. The count is asserted first because last() needs a list
    // that is not empty.
    ASSERT_EQ(shown().size(), 3);
    EXPECT_TRUE(shown().last().contains(QStringLiteral("总部不能删除"))) << shown().last().toStdString();
    EXPECT_EQ(column(kShopList, 1), QStringLiteral("总部"));
}

TEST_F(Shops, ExportWritesTheListUnderItsHeaders) {
    QTemporaryDir dir;
    // The scripted answer to the file dialog; exportShops returns the path it wrote, which must be
    // this one.
    script->files = {dir.filePath(QStringLiteral("shops.xlsx"))};
    const QString path = app::exportShops(*main);
    ASSERT_EQ(path, dir.filePath(QStringLiteral("shops.xlsx")));
    QProcess unzip;
    // An xlsx file is a zip archive, so the unzip program must be installed. Workbook parts and
    // sheets are both printed, so a text is found whether it sits in the shared strings or in the
    // sheet itself.
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), path, QStringLiteral("xl/*.xml"), QStringLiteral("xl/worksheets/*.xml")});
    ASSERT_TRUE(unzip.waitForFinished());
    const QString strings = QString::fromUtf8(unzip.readAllStandardOutput());
    for (const char* text : {"编号", "网络编号", "店长", "S02", "东城店"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
}

TEST_F(Shops, ViewPrintsTheShop) {
    QByteArray pdf;
    // Takes the place of the preview: the report is rendered to a PDF in memory and no window
    // opens. The handler writes to the local pdf, so the former one is put back before the test
    // ends.
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    select(kShopList, 1);
    app::frmRShopShow d(context());
    EXPECT_EQ(d.text("Text1"), QStringLiteral("东城店"));
    EXPECT_TRUE(d.print());
    report::setPreviewHandler(before);
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    // Label and value are compared as one run of text, such as 名称 directly followed by 东城店.
    const QString page = squeezed(pages[0]);
    EXPECT_TRUE(page.startsWith(QStringLiteral("服务网络表"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("名称东城店")));
    EXPECT_TRUE(page.contains(QStringLiteral("电话01000000002")));
}

}  // namespace
}  // namespace zarv::test
