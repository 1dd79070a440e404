// The insurer page: its list, the add and change dialogs' checks in order
// (the fax in both), the live query, the delete asked twice, the export read
// back, the change window without the right to change and the view's print.
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/common/PageList.h"
#include "app/insurance/InsurerPage.h"
#include "app/main/frmMain.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/main/SheetCells.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/repair/RepairAppTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Drives the insurer page and its dialogs against two stored insurers, the first with a fax and an
// e-mail, the second with neither. SetUp stores them, keeps the second one's ID in noFax and opens
// the page. The tests then select a row, open a dialog on the list's context or on a record's ID,
// fill its numbered boxes and read the result from both the list and the table. Answers to
// questions and file dialogs are queued in script beforehand, and the messages shown are collected
// there, so a test clears them before the step it wants to judge.
class InsurerPage : public RepairAppTest {
protected:
    void SetUp() override {
        RepairAppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("INSERT INTO safety (SafetyName, Address, PostID, Phone, Fax, Email, Contract, Descri) "
                            "VALUES ('平安保险', '深圳福田路1号', '518000', '95511', '075588880001', 'pa@ins.cn', "
                            "'刘经理', '')"));
        exec(QStringLiteral("INSERT INTO safety (SafetyName, Address, PostID, Phone, Contract) "
                            "VALUES ('人保财险', '北京西城路2号', '100032', '95518', '赵经理')"));
        // The ID is read back by name because the insert leaves it to the database. The tests that
        // open a window by record use it instead of a selected row.
        noFax = scalar(QStringLiteral("SELECT SafetyID FROM safety WHERE SafetyName = '人保财险'")).toInt();
        open(QStringLiteral("西城店"));
        main->OpenPage(QStringLiteral("保险公司信息"));
    }
    QString names() const { return column(main, "lstSafety", 0); }
    static QLineEdit* box(QWidget* d, int n) { return d->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    // Fills the boxes from Text1 upwards, so the position in the list decides the box: texts[0]
    // goes to Text1 and texts[7] to Text8.
    static void type(QWidget* d, const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i) box(d, i + 1)->setText(texts[i]);
    }
    int noFax = 0;
    // Text1 to Text8: name, address, postcode, e-mail, phone, fax, contact, notes.
    const QStringList good = {"太平洋保险", "上海浦东路3号", "200120", "cpic@ins.cn", "95500", "", "钱经理", "新签"};
};

TEST_F(InsurerPage, BothDialogsCheckInOrderAndTakeAnEmptyFax) {
    EXPECT_EQ(names(), QStringLiteral("平安保险,人保财险"));
    // Each case spoils one box of an otherwise good set, so the message can only come from that
    // box. Two blanks in the postcode count as a wrong number, not as an empty box. The good set
    // has no fax, so the cases for other boxes also show that an empty fax raises no message.
    const struct {
        int box;
        const char* value;
        const char* message;
    } cases[] = {{1, "", "保险公司名称不能为空"}, {2, "", "保险公司地址不能为空"}, {3, "", "邮编不能为空"},
                 {3, "100-032", "邮编应为数字"},  {3, "  ", "邮编应为数字"},      {5, "", "电话不能为空"},
                 {5, "955a18", "电话应为数字"},   {7, "", "联系人不能为空"},      {6, "0755-8888", "传真应为数字"}};
    for (bool change : {false, true}) {
        // The change dialog loads the selected row, so one has to be selected before its context
        // is taken; the add dialog runs through the same steps.
        main->list(QStringLiteral("lstSafety"))->selectRow(0);
        for (const auto& c : cases) {
            std::unique_ptr<QDialog> w = app::createWindow(change ? QStringLiteral("frmSafetyModify")
                                                                  : QStringLiteral("frmSafetyAdd"),
                                                           main->context(QStringLiteral("lstSafety")));
            w->show();
            w->activateWindow();
            // A widget reports focus only while its window is active, so the focus check below
            // would fail for the wrong reason without this wait.
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            type(w.get(), good);
            box(w.get(), c.box)->setText(QString::fromUtf8(c.value));
            script->shown.clear();
            w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            // Exactly one message also means that the confirming question was not reached: the
            // check stops the save before it.
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << change;
            EXPECT_TRUE(box(w.get(), c.box)->hasFocus()) << c.message;
            // Compares a box other than the spoilt one: Text1 in most cases, Text2 when the name
            // itself is at fault.
            const int other = c.box == 1 ? 2 : 1;  // what was typed stays
            EXPECT_EQ(box(w.get(), other)->text(), good[other - 1]);
        }
    }
    // A No keeps the dialog open and stores nothing; a Yes stores the boxes in their places.
    app::frmSafetyAdd add(main->context(QStringLiteral("lstSafety")));
    type(&add, good);
    // A single answer is queued for the single question of a valid save.
    script->buttons = {ui::No};
    add.save();
    EXPECT_NE(add.result(), QDialog::Accepted);
    EXPECT_EQ(names(), QStringLiteral("平安保险,人保财险"));
    script->buttons = {ui::Yes};
    add.save();
    EXPECT_EQ(add.result(), QDialog::Accepted);
    EXPECT_EQ(names(), QStringLiteral("平安保险,人保财险,太平洋保险"));
    // In SQL, joining with a NULL gives NULL for the whole text, so the fax is wrapped in
    // COALESCE. That also lets the fax be stored as NULL or as an empty text; both give the two
    // bars side by side.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PostID || '|' || Phone || '|' || Email || '|' || COALESCE(Fax, '') || '|' "
                                    "|| Contract || '|' || Descri FROM safety WHERE SafetyName = '太平洋保险'"))
                  .toString(),
              QStringLiteral("200120|95500|cpic@ins.cn||钱经理|新签"));
}

// Row 1 is the insurer stored without fax or e-mail. Giving it an e-mail and saving must leave its
// name and phone as they were, and the page must show the new value without being opened again.
TEST_F(InsurerPage, ChangeLoadsTheSelectedInsurerAndStoresItsBoxes) {
    main->list(QStringLiteral("lstSafety"))->selectRow(1);
    app::frmSafetyModify change(main->context(QStringLiteral("lstSafety")));
    EXPECT_TRUE(change.mayChange());
    EXPECT_EQ(box(&change, 1)->text(), QStringLiteral("人保财险"));
    EXPECT_EQ(box(&change, 5)->text(), QStringLiteral("95518"));
    EXPECT_EQ(box(&change, 6)->text(), QString());
    // An insurer without a fax is changed without giving one.
    box(&change, 4)->setText(QStringLiteral("picc@ins.cn"));
    script->buttons = {ui::Yes};
    change.save();
    EXPECT_EQ(change.result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Email || '|' || COALESCE(Fax, '') || '|' || SafetyName || '|' || Phone "
                                    "FROM safety WHERE SafetyID = ?"),
                     {noFax})
                  .toString(),
              QStringLiteral("picc@ins.cn||人保财险|95518"));
    // Column 5 of the list is the e-mail; both insurers have one now.
    EXPECT_EQ(column(main, "lstSafety", 5), QStringLiteral("pa@ins.cn,picc@ins.cn"));
}

// Every box the clerk can type into in the insurer's change is stored by its save.
TEST_F(InsurerPage, EveryBoxOfTheChangeIsStored) {
    // The helper gets a way to open the window rather than a window, and the name of the button
    // that saves. The record is given by its ID, so no row has to be selected.
    expectEveryBoxStored(
        script, {"insurer", [&] { return std::unique_ptr<QDialog>(new app::frmSafetyModify(recordContext(noFax, main))); },
                 "Command1"});
}

// Another desk stores the insurer while 修改 is open: its phone stays when the clerk changes the
// address; a phone both changed is refused by name; an insurer deleted is refused.
TEST_F(InsurerPage, ChangeKeepsWhatAnotherDeskStoredMeanwhile) {
    const auto window = [&] { return std::unique_ptr<QDialog>(new app::frmSafetyModify(recordContext(noFax, main))); };
    const char* phone = "UPDATE safety SET Phone = ? WHERE SafetyID = ?";
    const QString row = QStringLiteral("SELECT Address, Phone FROM safety WHERE SafetyID = ?");
    // The cases run in order on one record and build on each other. The first leaves the new
    // address with the other desk's 95519; the second still expects that address, but with 95520,
    // because the clerk's 95521 is refused. The third expects a count of 0, so saving must not
    // bring the deleted insurer back.
    const StaleSave cases[] = {
        {.what = "the address changed over another desk's phone", .open = window, .ok = "Command1",
         .other = deskRuns({{phone, {"95519", noFax}}}), .field = "Text2", .typed = QStringLiteral("北京西城路3号"),
         .check = row, .checkValues = {noFax}, .expected = {"北京西城路3号", "95519"}},
        {.what = "the phone changed by both", .open = window, .ok = "Command1",
         .other = deskRuns({{phone, {"95520", noFax}}}), .field = "Text5", .typed = QStringLiteral("95521"),
         .check = row, .checkValues = {noFax}, .expected = {"北京西城路3号", "95520"},
         .refusal = staleRefusal("电话", "95520"), .shows = QStringLiteral("95520")},
        {.what = "the insurer deleted", .open = window, .ok = "Command1",
         .other = deskRuns({{"DELETE FROM safety WHERE SafetyID = ?", {noFax}}}), .field = "Text2",
         .typed = QStringLiteral("北京西城路4号"), .check = QStringLiteral("SELECT COUNT(*) FROM safety WHERE SafetyID = ?"),
         .checkValues = {noFax}, .expected = {"0"}, .refusal = QStringLiteral("该保险公司已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

TEST_F(InsurerPage, QueryNarrowsThePageAsTypedAndDeleteAsksTwice) {
    {
        // The dialog filters the page behind it while it is open, so the results are read from the
        // main list and not from the dialog.
        app::frmBuySafetySe d(main->context(QStringLiteral("lstSafety")));
        box(&d, 1)->setText(QStringLiteral("人保"));
        EXPECT_EQ(names(), QStringLiteral("人保财险"));
        // The name has to be emptied first, or both boxes would narrow the list together.
        box(&d, 1)->clear();
        box(&d, 2)->setText(QStringLiteral("9551"));
        EXPECT_EQ(names(), QStringLiteral("平安保险,人保财险"));
        // The phone matches anywhere in the number: 9551 fits 95511 and 95518, while 511 fits just
        // the end of 95511.
        box(&d, 2)->setText(QStringLiteral("511"));
        EXPECT_EQ(names(), QStringLiteral("平安保险"));
        // No stored phone holds a quote, so the list must come out empty.
        box(&d, 2)->setText(QStringLiteral("'"));
        EXPECT_EQ(names(), QString());
    }
    // The query left the page empty; opening it again brings both insurers back for the delete.
    main->OpenPage(QStringLiteral("保险公司信息"));
    // A No to the first question ends the delete after one question, and a No to the second after
    // two. Just the two Yes answers remove the row, so the earlier cases leave the data ready for
    // the next one.
    const struct {
        std::deque<int> answers;
        int questions;
        const char* left;
    } cases[] = {{{ui::No}, 1, "平安保险,人保财险"}, {{ui::Yes, ui::No}, 2, "平安保险,人保财险"},
                 {{ui::Yes, ui::Yes}, 2, "平安保险"}};
    for (const auto& c : cases) {
        main->list(QStringLiteral("lstSafety"))->selectRow(1);
        script->shown.clear();
        script->buttons = c.answers;
        // The number picks the toolbar's action: 5 deletes here, 3 opens the change and 4 exports.
        main->pageToolbarClicked(QStringLiteral("Toolbar7"), 5);
        EXPECT_EQ(shown().size(), c.questions);
        EXPECT_EQ(names(), QString::fromUtf8(c.left));
    }
    // 修改 and 删除 without a selected row do nothing.
    main->list(QStringLiteral("lstSafety"))->selectRow(-1);
    script->shown.clear();
    main->pageToolbarClicked(QStringLiteral("Toolbar7"), 3);
    main->pageToolbarClicked(QStringLiteral("Toolbar7"), 5);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(InsurerPage, ExportWritesEachHeaderOverItsOwnColumn) {
    QTemporaryDir dir;
    // Queues the answer to the file dialog, which must be there before the export is started.
    script->files = {dir.filePath(QStringLiteral("ins.xlsx"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar7"), 4);
    const QHash<QString, QString> c = readSheet(dir.filePath(QStringLiteral("ins.xlsx")));
    const QStringList headers = {"编号", "名称", "地址", "邮编", "电话", "传真", "邮件", "联系人", "备注"};
    const QStringList first = {"1", "平安保险", "深圳福田路1号", "518000", "95511", "075588880001", "pa@ins.cn", "刘经理", ""};
    // The sheet has 编号 in front of the list's columns, so each value lies one place further right
    // than in the list: the name is list column 0 but sheet column B, the e-mail list column 5 but
    // sheet column G. The last expected value is empty, which a missing cell satisfies as well.
    for (int i = 0; i < headers.size(); ++i) {
        const QString col(QChar(u'A' + i));
        EXPECT_EQ(c.value(col + u'1'), headers[i]);
        EXPECT_EQ(c.value(col + u'2'), first[i]) << qPrintable(col);
    }
    EXPECT_EQ(c.value("B3"), QStringLiteral("人保财险"));
    // Row 1 holds the headers and rows 2 and 3 the insurers, so nothing may stand in row 4.
    EXPECT_FALSE(c.contains("A4"));
}

// Without the right to change, a double-click opens the insurer to read only.
TEST_F(InsurerPage, ChangeOpensReadOnlyWithoutTheRightToChange) {
    // Opens the main window again for a user who lacks right 17, which takes mayChange away in the
    // window below.
    open(QStringLiteral("总部"), {17});
    main->OpenPage(QStringLiteral("保险公司信息"));
    main->list(QStringLiteral("lstSafety"))->selectRow(0);
    app::frmSafetyModify change(main->context(QStringLiteral("lstSafety")));
    EXPECT_FALSE(change.mayChange());
    EXPECT_TRUE(box(&change, 1)->isReadOnly());
    EXPECT_FALSE(change.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    script->shown.clear();
    // Calls save directly, past the disabled button, to show that save itself refuses without the
    // right.
    change.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
}

// The view shows the stored insurer to read only and prints it.
TEST_F(InsurerPage, ViewShowsTheInsurerAndPrintsIt) {
    QByteArray pdf;
    // The handler turns the preview into a PDF instead of showing it. It writes to a local
    // variable, so the earlier handler has to be put back before the test ends.
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    main->list(QStringLiteral("lstSafety"))->selectRow(0);
    {
        app::frmSafetyShow view(main->context(QStringLiteral("lstSafety")));
        EXPECT_EQ(box(&view, 6)->text(), QStringLiteral("075588880001"));
        EXPECT_TRUE(box(&view, 1)->isReadOnly());
        EXPECT_TRUE(view.print());
    }
    report::setPreviewHandler(before);
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The squeezed text brings label and value together, so each expected string ties a value to
    // its own label.
    const QString page = squeezed(pages[0]);
    EXPECT_TRUE(page.startsWith(QStringLiteral("保险公司表")));
    for (const char* shown : {"公司名称平安保险", "传真075588880001", "电子邮件pa@ins.cn", "联系人刘经理"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(shown))) << shown;
    // The other insurer must not appear: the print holds the selected record and not the whole
    // list.
    EXPECT_FALSE(page.contains(QStringLiteral("人保财险")));
}

}  // namespace
}  // namespace zarv::test
