// The seller page and its dialogs: the checks in their order, the add and
// the change stored, the query narrowing the page, the delete and the print.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/common/PageList.h"
#include "app/fleet/SellerPage.h"
#include "app/main/frmMain.h"
#include "app/reports/Reports.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/fleet/FleetTest.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/main/BoxChecks.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::frmCarSaleAdd;
using app::frmCarSaleModify;

// Tests the seller page of the main window and the dialogs that work on its list. A dialog takes
// its seller from the context of lstCarSale, so a row is selected before a modify or view dialog
// is built on it. Answers to the confirmations are queued in script->buttons before the call that
// asks. Results are read from the page, which shows that it was refilled, and from the carsale
// table. The values here fill boxes 1 to 8 in order, with box 7, the fax, left empty.
const QStringList kGood = {"华北汽贸", "北京路1号", "100010", "hb@example.cn", "01088886666", "王经理", "", "老客户"};

// Starts with two sellers and the seller page open, so that main->list and main->context find a
// filled lstCarSale.
class Sellers : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        // Phone and fax differ, so a dialog that mixed up the two boxes would be noticed.
        exec(QStringLiteral(
            "INSERT INTO carsale (CarSaleName, Address, PostID, Phone, Fax, Email, Contract, Descri) "
            "VALUES ('东方汽车', '东路2号', '200020', '02166667777', '02166668888', 'df@example.cn', '李', '')"));
        exec(QStringLiteral("INSERT INTO carsale (CarSaleName, Phone) VALUES ('西部车行', '02899990000')"));
        open(QStringLiteral("东城店"));
        main->OpenPage(QStringLiteral("汽车销售商信息"));
    }
    // Joins the first column of the rows the page holds now, in page order. It reads the list and
    // not the database, so a change shows here only once the page has been refilled.
    QString names() const {
        const app::RecordTableModel* m = main->list(QStringLiteral("lstCarSale"))->records();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out << m->text(r, 0);
        return out.join(u',');
    }
    void selectFirst() { main->list(QStringLiteral("lstCarSale"))->selectRow(0); }
};

// The main window was opened for 东城店, yet both sellers are listed: this page is not limited by
// shop.
TEST_F(Sellers, EveryUserSeesEverySeller) { EXPECT_EQ(names(), QStringLiteral("东方汽车,西部车行")); }

TEST_F(Sellers, AddChecksInOrderThenStoresAndRefills) {
    // Each row gives a box, its bad value and the message wanted. A hyphen or a blank inside a
    // phone number fails the digit check. Boxes 4, 7 and 8 have no row: e-mail, fax and remark are
    // not required here.
    expectBoxChecks<frmCarSaleAdd>(*script, main->context(QStringLiteral("lstCarSale")), kGood, {
        {1, "", "销售商不能为空"},       {2, "", "地址不能为空"},   {3, "", "邮编不能为空"},
        {3, "10-01", "邮编应为数字"},    {5, "", "电话不能为空"},   {5, "010-8888", "电话应为数字"},
        {5, "010 8888", "电话应为数字"}, {6, "", "联系人不能为空"},
    });
    // Blanks are content; an empty or lettered fax passes the add.
    frmCarSaleAdd d(main->context(QStringLiteral("lstCarSale")));
    fill(&d, kGood);
    text(&d, 6)->setText(QStringLiteral("  "));
    text(&d, 7)->setText(QStringLiteral("fax"));
    // Drops what was recorded so far, leaving the confirmation as the only message to compare.
    script->shown.clear();
    // Queued before save(), which asks its question while it runs.
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要添加该项记录")});
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The page was not opened again; the save itself has to refill it.
    EXPECT_EQ(names(), QStringLiteral("东方汽车,西部车行,华北汽贸"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Email FROM carsale WHERE CarSaleName = '华北汽贸'")).toString(),
              QStringLiteral("hb@example.cn"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fax FROM carsale WHERE CarSaleName = '华北汽贸'")).toString(),
              QStringLiteral("fax"));
}

TEST_F(Sellers, ModifyLoadsTheSelectedSellerAndWantsANumericFax) {
    selectFirst();
    frmCarSaleModify d(main->context(QStringLiteral("lstCarSale")));
    EXPECT_EQ(text(&d, 1)->text(), QStringLiteral("东方汽车"));
    EXPECT_EQ(text(&d, 4)->text(), QStringLiteral("df@example.cn"));
    EXPECT_EQ(text(&d, 7)->text(), QStringLiteral("02166668888"));
    // An empty fax passes the add but not the modify. The message comes in place of the
    // confirmation, so no button is queued, and the same dialog is used again below.
    text(&d, 7)->clear();
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("传真应为数字")});

    script->shown.clear();
    text(&d, 7)->setText(QStringLiteral("02100000000"));
    text(&d, 1)->setText(QStringLiteral("东方汽车集团"));
    text(&d, 8)->setText(QStringLiteral("改名"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要修改该项记录")});
    // The renamed seller is in the list without the page being reopened, and still comes first.
    EXPECT_EQ(names(), QStringLiteral("东方汽车集团,西部车行"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Descri FROM carsale WHERE CarSaleName = '东方汽车集团'")).toString(),
              QStringLiteral("改名"));
}

// Every box the clerk can type into in the seller's modify is stored by its save.
TEST_F(Sellers, EveryBoxOfTheModifyIsStored) {
    // The ID is read from the table and handed over by recordContext, so these dialogs need no row
    // selected on the page.
    const int id = scalar(QStringLiteral("SELECT CarSaleID FROM carsale WHERE CarSaleName = '东方汽车'")).toInt();
    expectEveryBoxStored(
        script, {"seller", [&] { return std::unique_ptr<QDialog>(new frmCarSaleModify(recordContext(id, main))); },
                 "Command1"});
}

// Another desk stores the seller while 修改 is open: its phone stays when the clerk changes the
// address; a phone both changed is refused by name; a seller deleted is refused.
TEST_F(Sellers, ModifyKeepsWhatAnotherDeskStoredMeanwhile) {
    const int id = scalar(QStringLiteral("SELECT CarSaleID FROM carsale WHERE CarSaleName = '东方汽车'")).toInt();
    // Each call builds a new dialog on the same seller, which then loads what the previous case
    // left.
    const auto window = [&] { return std::unique_ptr<QDialog>(new frmCarSaleModify(recordContext(id, main))); };
    const char* phone = "UPDATE carsale SET Phone = ? WHERE CarSaleID = ?";
    const QString row = QStringLiteral("SELECT Address, Phone FROM carsale WHERE CarSaleID = ?");
    // The cases run in order on one seller. The first stores 东路3号 beside the other desk's
    // 02100001111. The second expects that address again, with 02100002222 kept and the clerk's
    // 02100003333 refused. The third deletes the seller, so nothing can follow it.
    const StaleSave cases[] = {
        {.what = "the address changed over another desk's phone", .open = window, .ok = "Command1",
         .other = deskRuns({{phone, {"02100001111", id}}}), .field = "Text2", .typed = QStringLiteral("东路3号"),
         .check = row, .checkValues = {id}, .expected = {"东路3号", "02100001111"}},
        {.what = "the phone changed by both", .open = window, .ok = "Command1",
         .other = deskRuns({{phone, {"02100002222", id}}}), .field = "Text5", .typed = QStringLiteral("02100003333"),
         .check = row, .checkValues = {id}, .expected = {"东路3号", "02100002222"},
         .refusal = staleRefusal("电话", "02100002222"), .shows = QStringLiteral("02100002222")},
        {.what = "the seller deleted", .open = window, .ok = "Command1",
         .other = deskRuns({{"DELETE FROM carsale WHERE CarSaleID = ?", {id}}}), .field = "Text2",
         .typed = QStringLiteral("东路4号"), .check = QStringLiteral("SELECT COUNT(*) FROM carsale WHERE CarSaleID = ?"),
         .checkValues = {id}, .expected = {"0"}, .refusal = QStringLiteral("该销售商已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

TEST_F(Sellers, ModifyWithoutItsRightShowsTheSellerOnly) {
    // Opens the main window again for a user without the right to change sellers; the page and the
    // selection made before do not count any more, so both are repeated.
    open(QStringLiteral("东城店"), {145});
    main->OpenPage(QStringLiteral("汽车销售商信息"));
    selectFirst();
    frmCarSaleModify d(main->context(QStringLiteral("lstCarSale")));
    EXPECT_FALSE(d.mayChange());
    EXPECT_EQ(text(&d, 1)->text(), QStringLiteral("东方汽车"));
    EXPECT_TRUE(text(&d, 1)->isReadOnly());
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    // setText works on a read-only box, so save() is reached with a changed value and must check
    // the right by itself, not lean on the disabled button.
    text(&d, 7)->setText(QStringLiteral("02100000000"));  // typed in by the program, refused at the save
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fax FROM carsale WHERE CarSaleName = '东方汽车'")).toString(),
              QStringLiteral("02166668888"));
}

TEST_F(Sellers, QueryNarrowsThePageAsTyped) {
    // The dialog is never confirmed in this test: each change to a box narrows the page at once.
    app::frmCarSaleSe d(main->context(QStringLiteral("lstCarSale")));
    d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("西"));
    EXPECT_EQ(names(), QStringLiteral("西部车行"));
    // Emptying the box drops its condition, so both sellers return and the phone search below
    // stands alone.
    d.findChild<QLineEdit*>(QStringLiteral("Text1"))->clear();
    EXPECT_EQ(names(), QStringLiteral("东方汽车,西部车行"));
    // Real key strokes this time, where the steps above set the text directly. 021 fits
    // 02166667777 and not 02899990000.
    QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("Text2")), QStringLiteral("021"));
    EXPECT_EQ(names(), QStringLiteral("东方汽车"));
    // A "%" is a wildcard, a backslash a plain character.
    d.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("%"));
    EXPECT_EQ(names(), QStringLiteral("东方汽车,西部车行"));
    d.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("\\"));
    // No phone contains a backslash, so the page is empty.
    EXPECT_EQ(names(), QString());
}

TEST_F(Sellers, DeleteAsksTwiceAndRefills) {
    selectFirst();
    // Yes to the first question and No to the second: the seller has to stay.
    script->buttons = {ui::Yes, ui::No};
    main->pageToolbarClicked(QStringLiteral("Toolbar6"), 5);
    EXPECT_EQ(names(), QStringLiteral("东方汽车,西部车行"));
    selectFirst();
    // Only two Yes answers in a row delete the row, after which the page is refilled.
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar6"), 5);
    EXPECT_EQ(names(), QStringLiteral("西部车行"));
}

TEST_F(Sellers, ViewPrintsTheSelectedSeller) {
    QByteArray pdf;
    // Renders the report to PDF in memory in place of a preview window. The handler that was set
    // before is kept, because the setting outlives this test.
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    selectFirst();
    app::frmCarSaleShow d(main->context(QStringLiteral("lstCarSale")));
    EXPECT_EQ(text(&d, 1)->text(), QStringLiteral("东方汽车"));
    EXPECT_TRUE(d.print());
    // Put back before the ASSERT below, which could leave the test early, and before pdf, which
    // the handler refers to, goes out of scope.
    report::setPreviewHandler(before);
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(squeezed(pages[0]).startsWith(QStringLiteral("汽车销售商表")));
    // Label and value are looked for as one run of text, which ties the name to its own field.
    EXPECT_TRUE(squeezed(pages[0]).contains(QStringLiteral("销售商名东方汽车")));
    // The data set up for the report must not remain once printing is over.
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));
}

}  // namespace
}  // namespace zarv::test
