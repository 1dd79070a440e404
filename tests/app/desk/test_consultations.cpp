// Consultations: the content list following the category (the table as data),
// the entry's time guard and its boxes after a store, the change, the search
// as typed and the export.
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/desk/Consultations.h"
#include "app/main/frmMain.h"
#include "data/frame/DateText.h"
#include "tests/app/desk/DeskAppTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

// Works the consultation entry, change and search windows on the consultation page and follows
// their effect in the table zx, the list lstZX and the exported sheet. SetUp signs in as a branch
// and opens the page, so the tests can build a window from the list's context right away. Rows
// inserted by SQL after that need the page opened again before the list is used. Questions are
// answered from script->buttons, which is filled before the save.
class Consultations : public DeskAppTest {
protected:
    void SetUp() override {
        DeskAppTest::SetUp();
        // A fatal failure or a skip in the base set-up only leaves that function. Without this
        // line the page would be opened on a set-up that did not finish.
        if (HasFatalFailure() || IsSkipped()) return;
        open(QStringLiteral("东城店"));
        main->OpenPage(QStringLiteral("咨询管理"));
    }
    // Keeps the order of the entries, so the comparison with a category's contents also checks
    // their sequence.
    static QStringList items(QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    QString enquirers() const { return column(main, "lstZX", 3); }
};

TEST_F(Consultations, EveryCategoryOffersItsContents) {
    app::frmZY entry(main->context(QStringLiteral("lstZX")));
    EXPECT_EQ(textOf(&entry, "Combo3"), QStringLiteral("车辆咨询"));
    EXPECT_EQ(textOf(&entry, "Combo1"), QStringLiteral("车型咨询"));
    // The loop below runs over the program's own table and would pass without a single check if
    // that were empty, so the count is fixed first.
    ASSERT_EQ(app::consultationCategories().size(), 6u);
    for (const app::ConsultationCategory& c : app::consultationCategories()) {
        // Emptying the box first makes each choice a real change, also for 车辆咨询, which the entry
        // already shows when it opens.
        type(&entry, "Combo3", QString());
        type(&entry, "Combo3", QString::fromUtf8(c.category));
        EXPECT_EQ(items(entry.box("Combo1")), c.contents) << c.category;
        // The list of contents is refilled but nothing is chosen, so a content of the previous
        // category cannot stay behind.
        EXPECT_EQ(textOf(&entry, "Combo1"), QString()) << c.category;
    }
    // A category of its own keeps the contents as they were.
    type(&entry, "Combo1", QStringLiteral("救援服务咨询"));
    type(&entry, "Combo3", QStringLiteral("投诉"));
    EXPECT_EQ(textOf(&entry, "Combo1"), QStringLiteral("救援服务咨询"));
}

TEST_F(Consultations, TheEntryGuardsItsTimeAndKeepsTheTypeAfterAStore) {
    app::frmZY entry(main->context(QStringLiteral("lstZX")));
    // The box repairs itself as soon as the text is entered, before add() is called: nothing, a
    // broken date and a word each leave a readable time.
    for (const char* typed : {"", "2024-05-0x", "abc"}) {
        type(&entry, "Text4", QString::fromUtf8(typed));
        EXPECT_TRUE(readDateText(textOf(&entry, "Text4"))) << typed;
    }
    type(&entry, "Text4", QStringLiteral("2024-05-03 10:00"));
    type(&entry, "Combo3", QStringLiteral("价格咨询"));
    type(&entry, "Combo1", QStringLiteral("超时超程费用咨询"));
    type(&entry, "Text1", QStringLiteral("O'Brien"));
    type(&entry, "Text2", QStringLiteral("1390"));
    // Answering No stores nothing and keeps what was typed, so the same entry can be confirmed
    // right after.
    script->buttons = {ui::No};
    entry.add();
    EXPECT_EQ(rows(QStringLiteral("zx")), 0);
    EXPECT_EQ(textOf(&entry, "Text1"), QStringLiteral("O'Brien"));
    script->buttons = {ui::Yes};
    entry.add();
    EXPECT_EQ(enquirers(), QStringLiteral("O'Brien"));
    // The time gains its seconds. The trailing bar also shows that an empty remark is stored as
    // empty text, since a NULL would turn the whole joined value into NULL.
    EXPECT_EQ(scalar(QStringLiteral("SELECT lx || '|' || mc || '|' || dateon || '|' || descri FROM zx")).toString(),
              QStringLiteral("价格咨询|超时超程费用咨询|2024-05-03 10:00:00|"));
    // Category and content stay for the next enquiry of the same kind, while the enquirer and the
    // phone are emptied.
    EXPECT_EQ(textOf(&entry, "Combo3"), QStringLiteral("价格咨询"));
    EXPECT_EQ(textOf(&entry, "Combo1"), QStringLiteral("超时超程费用咨询"));
    EXPECT_EQ(textOf(&entry, "Text1"), QString());
    EXPECT_EQ(textOf(&entry, "Text2"), QString());
}

TEST_F(Consultations, TheChangeAndTheSearch) {
    exec(QStringLiteral("INSERT INTO zx (lx, mc, dateon, zxr, phone) VALUES ('价格咨询', '各种预授权费用咨询', "
                        "'2024-05-03 10:00:00', '王五', '1380')"));
    exec(QStringLiteral("INSERT INTO zx (lx, mc, dateon, zxr) VALUES ('车辆咨询', '车型咨询', '2024-05-04 09:00:00', '李四')"));
    main->OpenPage(QStringLiteral("咨询管理"));
    main->list(QStringLiteral("lstZX"))->selectRow(0);
    {
        app::frmZX change(main->context(QStringLiteral("lstZX")));
        EXPECT_EQ(textOf(&change, "Combo3"), QStringLiteral("价格咨询"));
        EXPECT_EQ(textOf(&change, "Combo1"), QStringLiteral("各种预授权费用咨询"));
        EXPECT_EQ(textOf(&change, "Text4"), QStringLiteral("2024-05-03 10:00:00"));
        type(&change, "Text4", QStringLiteral("abc"));
        script->shown.clear();
        // Unlike the entry, the change window leaves abc in place and refuses it on saving. The
        // window stays open, and the corrected time goes through on the second save.
        change.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
        type(&change, "Text4", QStringLiteral("2024-05-05 08:00"));
        type(&change, "Text3", QStringLiteral("回电"));
        script->buttons = {ui::Yes};
        change.save();
        EXPECT_EQ(change.result(), QDialog::Accepted);
    }
    // The remark column now reads 回电 for the first row and nothing for the second, hence the
    // trailing comma.
    EXPECT_EQ(column(main, "lstZX", 5), QStringLiteral("回电,"));
    app::frmZXSe search(main->context(QStringLiteral("lstZX")));
    type(&search, "Text1", QStringLiteral("李"));  // with the category and content it opens with
    EXPECT_EQ(enquirers(), QStringLiteral("李四"));
    type(&search, "Combo3", QStringLiteral("咨询"));  // no category: the content stays a condition
    type(&search, "Text1", QString());
    EXPECT_EQ(enquirers(), QStringLiteral("李四"));
    // Until here 王五 was kept out by the content 车型咨询, as that record holds 各种预授权费用咨询. Emptying the
    // content brings both rows back.
    type(&search, "Combo1", QString());
    EXPECT_EQ(enquirers(), QStringLiteral("王五,李四"));
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("zx.xlsx"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar30"), 4);
    const QHash<QString, QString> cells = readSheet(dir.filePath(QStringLiteral("zx.xlsx")));
    const QStringList headers = {"编号", "咨询类型", "咨询内容", "咨询时间", "咨询人名称", "电话", "备注"};
    for (int i = 0; i < headers.size(); ++i) EXPECT_EQ(cells.value(QString(QChar(u'A' + i)) + u'1'), headers[i]);
    // The sheet carries the changed time, and 王五 still comes before 李四 although that time is now
    // the later one.
    EXPECT_EQ(cells.value("D2"), QStringLiteral("2024-05-05 08:00:00"));
    EXPECT_EQ(cells.value("E3"), QStringLiteral("李四"));
}

}  // namespace
}  // namespace zarv::test
