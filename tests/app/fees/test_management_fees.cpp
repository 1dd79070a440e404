// The management-fee page and its windows: the page by shop, the entry's
// checks, an add, a change, the search, the delete asked twice, the shop a
// shop user cannot change, and the export.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/fees/ManagementFees.h"
#include "app/main/frmMain.h"
#include "tests/app/fees/FeeTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

// Drives the management-fee page and its add, change and search windows against three stored fees,
// two of 东城店 and one of 西城店. Each test opens the page as a user of one shop or of 总部, builds a
// window from the page's context and calls its save or search directly, while delete and export go
// through the page's toolbar. Answers to questions and the export's file name are queued in script
// beforehand. Results are read from the glfy table, from the page's columns or from the exported
// sheet.
const QString kManagementFeeList = QStringLiteral("lstGLF");

class ManagementFees : public FeeTest {
protected:
    void SetUp() override {
        FeeTest::SetUp();
        // The only fee whose id is kept: the change and delete tests use it to prove that the
        // selected record was the one touched.
        eastRent = managementFee(QStringLiteral("房租水电费"), QStringLiteral("东城店"), QStringLiteral("2024-05-01"),
                                 QStringLiteral("3000"));
        managementFee(QStringLiteral("人员工资福利"), QStringLiteral("西城店"), QStringLiteral("2024-05-10"),
                      QStringLiteral("8000.5"));
        managementFee(QStringLiteral("通信费"), QStringLiteral("东城店"), QStringLiteral("2024-06-01"),
                      QStringLiteral("120.25"));
    }
    // The numbers in missing are rights the user is to lack; {71} takes away the right to change a
    // fee.
    void openPage(const QString& shop, std::initializer_list<int> missing = {}) {
        open(shop, missing);
        main->OpenPage(app::kManagementFeePage);
    }
    // Gives null when the window has no line edit of that name. The combo lookup below does the
    // same, and the entry checks use that to tell the two kinds of field apart.
    static QLineEdit* box(QWidget* d, const char* name) { return d->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static QComboBox* combo(QWidget* d, const char* name) {
        return d->findChild<QComboBox*>(QString::fromLatin1(name));
    }
    // Counts the fees of every shop, whichever user has the page open, so it starts at 3 even for
    // 东城店, whose page lists two.
    int count() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM glfy")).toInt(); }
    int eastRent = 0;
};

TEST_F(ManagementFees, PageListsTheUsersShopsFees) {
    openPage(QStringLiteral("东城店"));
    EXPECT_EQ(pageColumn("lstGLF", 0), QStringLiteral("房租水电费,通信费"));
    openPage(QStringLiteral("总部"));
    EXPECT_EQ(pageColumn("lstGLF", 4), QStringLiteral("东城店,西城店,东城店"));
    EXPECT_EQ(pageColumn("lstGLF", 2), QStringLiteral("3000.00,8000.50,120.25"));  // amounts with two places
}

TEST_F(ManagementFees, EntryChecksInOrderWithTheirFocus) {
    openPage(QStringLiteral("总部"));
    // Each case spoils one field. 12元 is no number and 1.005 has three decimals, so both are
    // refused as a wrong type; 0 and -50 are well-formed and get as far as the amount check, which
    // shows that zero itself is refused.
    const struct {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"Combo1", "", "费用名称不能为空"}, {"Combo2", "", "所属分部不能为空"}, {"Combo3", "", "经办人不能为空"},
        {"Text1", "", "类型错误"},          {"Text1", "12元", "类型错误"},      {"Text1", "1.005", "类型错误"},
        {"Text1", "0", "金额必须大于0"},    {"Text1", "-50", "金额必须大于0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A new window for each case, so a field spoilt earlier cannot cause the next message.
        app::frmGLFAdd d(main->context(kManagementFeeList));
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // The amount starts at 0, which would be refused by itself; 100 leaves the case's own
        // field as the only fault.
        box(&d, "Text1")->setText(QStringLiteral("100"));
        if (QComboBox* cb = combo(&d, c.field)) {
            // setEditText has no effect on a combo box that is not editable, so a fixed list is
            // emptied by selecting no entry.
            if (cb->isEditable())
                cb->setEditText(QString::fromUtf8(c.value));
            else
                cb->setCurrentIndex(-1);
        } else {
            box(&d, c.field)->setText(QString::fromUtf8(c.value));
        }
        script->shown.clear();
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        QWidget* focus = d.findChild<QWidget*>(QString::fromLatin1(c.field));
        EXPECT_TRUE(focus->hasFocus() || focus->isAncestorOf(QApplication::focusWidget()));
    }
    // No refused entry was stored: only the three fees from SetUp remain.
    EXPECT_EQ(count(), 3);
}

TEST_F(ManagementFees, AShopUserAddsForTheShopAloneAndSeesTheShopsFees) {
    openPage(QStringLiteral("东城店"));
    app::frmGLFAdd d(main->context(kManagementFeeList));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("新增"));
    EXPECT_EQ(combo(&d, "Combo1")->currentText(), QStringLiteral("人员工资福利"));
    EXPECT_EQ(combo(&d, "Combo2")->currentText(), QStringLiteral("东城店"));
    EXPECT_FALSE(combo(&d, "Combo2")->isEnabled());
    EXPECT_EQ(combo(&d, "Combo3")->currentText(), QStringLiteral("员工u1"));
    EXPECT_EQ(box(&d, "Text1")->text(), QStringLiteral("0"));
    combo(&d, "Combo1")->setEditText(QStringLiteral("水费"));
    box(&d, "Text1")->setText(QStringLiteral("88.8"));
    d.date("DTPicker1")->setValue(QDate(2024, 7, 1));
    // Answering No stores nothing and leaves the window with its values, so the same save() can be
    // called again and answered with Yes.
    script->buttons = {ui::No};
    d.save();
    EXPECT_EQ(count(), 3);
    script->buttons = {ui::Yes};
    d.save();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // None of the fees from SetUp has exactly this name, so the condition finds the new row alone.
    const QString where = QStringLiteral(" FROM glfy WHERE MC = '水费'");
    EXPECT_EQ(scalar(QStringLiteral("SELECT Rshop") + where).toString(), QStringLiteral("东城店"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Employee") + where).toString(), QStringLiteral("员工u1"));
    EXPECT_EQ(amount(QStringLiteral("SELECT Price") + where), QStringLiteral("88.8"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOn") + where).toString().left(10), QStringLiteral("2024-07-01"));
    // The page shows the new fee without being opened again, and still nothing of 西城店.
    EXPECT_EQ(pageColumn("lstGLF", 0), QStringLiteral("房租水电费,通信费,水费"));
}

TEST_F(ManagementFees, ChangeLoadsTheFeeAndStoresItsNewValues) {
    openPage(QStringLiteral("总部"));
    {
        // Row 0 is the fee kept in eastRent. The block closes its window before the page is opened
        // a second time with fewer rights.
        main->list(kManagementFeeList)->selectRow(0);
        app::frmGLFShow d(main->context(kManagementFeeList));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("修改"));
        EXPECT_TRUE(d.mayChange());
        EXPECT_EQ(combo(&d, "Combo1")->currentText(), QStringLiteral("房租水电费"));
        EXPECT_EQ(combo(&d, "Combo2")->currentText(), QStringLiteral("东城店"));
        EXPECT_EQ(combo(&d, "Combo3")->currentText(), QStringLiteral("王五"));
        EXPECT_EQ(box(&d, "Text1")->text(), QStringLiteral("3000"));
        combo(&d, "Combo2")->setEditText(QStringLiteral("西城店"));
        box(&d, "Text1")->setText(QStringLiteral("3100.5"));
        script->buttons = {ui::Yes};
        d.save();
        ASSERT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Rshop FROM glfy WHERE GLFYID = ?"), {eastRent}).toString(),
                  QStringLiteral("西城店"));
        EXPECT_EQ(amount(QStringLiteral("SELECT Price FROM glfy WHERE GLFYID = ?"), {eastRent}), QStringLiteral("3100.5"));
        // Still three fees: the change rewrote the record under its id and added none, although it
        // moved to another shop.
        EXPECT_EQ(count(), 3);
    }

    // Without the change right it shows the fee and stores nothing.
    openPage(QStringLiteral("总部"), {71});
    main->list(kManagementFeeList)->selectRow(0);
    app::frmGLFShow view(main->context(kManagementFeeList));
    EXPECT_FALSE(view.mayChange());
    EXPECT_FALSE(view.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
}

TEST_F(ManagementFees, SearchNarrowsByNameAndDaysWithinTheShop) {
    openPage(QStringLiteral("总部"));
    {
        app::frmGLFSe d(main->context(kManagementFeeList));
        EXPECT_EQ(combo(&d, "Combo1")->currentText(), QStringLiteral("人员工资福利"));
        // The window starts with a name already filled in, so an untouched search finds only the
        // fee of that name.
        d.search();
        EXPECT_EQ(pageColumn("lstGLF", 4), QStringLiteral("西城店"));
        // Part of a name is enough: 费 occurs in 房租水电费 and 通信费 but not in 人员工资福利. Neither was in
        // the result before, so each search starts from all the fees and not from the last result.
        combo(&d, "Combo1")->setEditText(QStringLiteral("费"));
        d.search();
        EXPECT_EQ(pageColumn("lstGLF", 0), QStringLiteral("房租水电费,通信费"));
        // An empty name sets no condition, which leaves the days alone to decide. Both ends belong
        // to the range: the fees of 10 May and 1 June are found, the one of 1 May is not.
        combo(&d, "Combo1")->setEditText(QString());
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2024, 5, 10));
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2024, 6, 1));
        d.search();
        EXPECT_EQ(pageColumn("lstGLF", 0), QStringLiteral("人员工资福利,通信费"));
    }

    openPage(QStringLiteral("东城店"));
    app::frmGLFSe branch(main->context(kManagementFeeList));
    // Even with no condition on the name, a shop user's search stays within the shop: two fees,
    // and not the one of 西城店.
    combo(&branch, "Combo1")->setEditText(QString());
    branch.search();
    EXPECT_EQ(pageColumn("lstGLF", 4), QStringLiteral("东城店,东城店"));
}

TEST_F(ManagementFees, DeleteIsAskedTwice) {
    openPage(QStringLiteral("东城店"));
    // The rounds share one table, so left is the count after all the rounds so far. A No to the
    // first question ends the matter, which is why that round queues a single answer.
    const struct {
        std::vector<int> answers;
        int left;
    } cases[] = {{{ui::No}, 3}, {{ui::Yes, ui::No}, 3}, {{ui::Yes, ui::Yes}, 2}};
    for (const auto& c : cases) {
        // Selected anew in each round, so that no round depends on the selection outlasting the
        // one before.
        main->list(kManagementFeeList)->selectRow(0);
        script->buttons.assign(c.answers.begin(), c.answers.end());
        main->pageToolbarClicked(QStringLiteral("Toolbar28"), 5);
        EXPECT_EQ(count(), c.left);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM glfy WHERE GLFYID = ?"), {eastRent}).toInt(), 0);
    EXPECT_EQ(pageColumn("lstGLF", 0), QStringLiteral("通信费"));
}

TEST_F(ManagementFees, ExportPutsHeadersOverTheirColumnsAmountsAsNumbersAndNoTotalRow) {
    openPage(QStringLiteral("总部"));
    QTemporaryDir dir;
    // The name is given without an extension, and the file is then read as glf.xlsx, so the export
    // has to add it.
    script->files = {dir.filePath(QStringLiteral("glf"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar28"), 4);
    const QString path = dir.filePath(QStringLiteral("glf.xlsx"));
    const QHash<QString, QString> c = readSheet(path);
    const char* headers[] = {"编号", "管理费名称", "发生时间", "总金额(元)", "经办人", "所属分部", "备注"};
    // Builds the cell's name from the column's index: 0 gives A1 and 6 gives G1.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(c.value(QStringLiteral("%1%2").arg(QChar(u'A' + i)).arg(1)), QString::fromUtf8(headers[i]));
    // Row 1 holds the headers and the fees start in row 2, so the second fee stands in row 3 and
    // the last in row 4.
    EXPECT_EQ(c.value("B3"), QStringLiteral("人员工资福利"));
    // Three fees and nothing under them.
    EXPECT_FALSE(c.value("D4").isEmpty());
    // The cells under the last fee must be absent altogether; a total row would fill at least one
    // of them.
    for (const char* ref : {"A5", "B5", "C5", "D5"}) EXPECT_FALSE(c.contains(QLatin1String(ref))) << ref;
    const QStringList numbers = numberCells(path);
    for (const char* ref : {"D2", "D3", "D4"}) EXPECT_TRUE(numbers.contains(QLatin1String(ref))) << ref;
}

}  // namespace
}  // namespace zarv::test
