// The plate notes (list, entry, delete asked once, export) and the e-police
// deposit (right, refused amounts, the exact amount stored).
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/common/Checks.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/fleetops/PlateNotes.h"
#include "app/main/frmMain.h"
#include "platform/db/Decimal.h"
#include "tests/app/fleetops/FleetOpsTest.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

using app::frmTXbySN;
using app::frmTXSNAdd;
using app::frmYJ;

// Drives the note list, the note entry and the deposit window through their own boxes and save,
// then compares the list's texts, the messages shown and the rows in the database. The tests queue
// answers to questions in script->buttons and read the messages back with shown(). Notes can also
// be inserted straight into the table, behind an open window, which lets a test tell a reload from
// a list left as it was. The deposit tests first reduce yj to one row of 500, since its reader
// takes no condition.
class PlateNotes : public FleetOpsTest {
protected:
    void SetUp() override {
        FleetOpsTest::SetUp();
        // The older reminder goes in first, so a list in insertion order would read 粤B1,粤B2 and
        // miss the expected 粤B2,粤B1.
        note(QStringLiteral("粤B1"), QStringLiteral("换机油"), QStringLiteral("2024-05-01"));
        note(QStringLiteral("粤B2"), QStringLiteral("年检"), QStringLiteral("2024-06-01"));
    }
    // Writes to the table without the entry window, so a list that is already open does not show
    // the row until it queries again. The delete test depends on this.
    void note(const QString& sn, const QString& nr, const QString& dateOn) {
        exec(QStringLiteral("INSERT INTO txsn (sn, nr, DateOn, Employee, Descri) VALUES (?, ?, ?, '员工u1', '')"),
             {sn, nr, dateOn});
    }
    // Finds the row by the plate in column 0. A plate that is not listed leaves the selection as
    // it was.
    static void select(frmTXbySN& w, const QString& plate) {
        app::PageList* l = w.list();
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, 0) == plate) l->selectRow(r);
    }
};

TEST_F(PlateNotes, TheEntryStoresWhatWasTypedAndTheListShowsTheLatestReminderFirst) {
    open(QStringLiteral("东城店"));
    frmTXbySN w(main->context());
    EXPECT_EQ(column(&w, "lstCGNR", 0), QStringLiteral("粤B2,粤B1"));

    // The entry is opened over the list window, and the test reads the list straight after the
    // save without reloading it, so the save itself must refresh w.
    frmTXSNAdd d(main->context().over(&w));
    EXPECT_EQ(d.field("Text2")->text(), QStringLiteral("粤"));
    EXPECT_EQ(d.date("DTPicker1")->value(), QDate::currentDate());
    EXPECT_TRUE(d.box("Combo1")->findText(QStringLiteral("员工u1")) >= 0);
    EXPECT_EQ(d.field("Text3")->maxLength(), 30);
    EXPECT_EQ(d.field("Text8")->maxLength(), 100);
    // Nothing changed: the plate prefix, today and nothing else, asked nothing.
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(shown().isEmpty());
    // The untouched prefix 粤 is stored as a plate of its own, and today's date puts it ahead of
    // the two 2024 reminders.
    EXPECT_EQ(column(&w, "lstCGNR", 0), QStringLiteral("粤,粤B2,粤B1"));
    // column() joins the rows with commas, so section 0 is the first row's date, that of the note
    // just stored.
    EXPECT_EQ(column(&w, "lstCGNR", 2).section(u',', 0, 0), QDate::currentDate().toString(Qt::ISODate));

    // A clerk outside the list is taken; an earlier time goes below the later ones.
    frmTXSNAdd e(main->context().over(&w));
    e.field("Text2")->setText(QStringLiteral("粤B3"));
    e.box("Combo1")->setEditText(QStringLiteral("临时工"));
    e.date("DTPicker1")->setValue(QDate(2024, 5, 15));
    e.save();
    // 2024-05-15 lies between 2024-06-01 and 2024-05-01, so the note stored last lands third. This
    // separates ordering by date from ordering by newest entry.
    EXPECT_EQ(column(&w, "lstCGNR", 0), QStringLiteral("粤,粤B2,粤B3,粤B1"));
    EXPECT_EQ(column(&w, "lstCGNR", 3).section(u',', 2, 2), QStringLiteral("临时工"));
}

TEST_F(PlateNotes, TheDeleteAsksOnceAndWithoutARowOnlyReloads) {
    open(QStringLiteral("东城店"));
    frmTXbySN w(main->context());
    // Inserted after the window has loaded, this row is the marker for a reload: absent from the
    // list after No, present after Yes.
    note(QStringLiteral("粤B9"), QStringLiteral("外部新增"), QStringLiteral("2024-04-01"));
    // No: nothing deleted, the list not reloaded.
    select(w, QStringLiteral("粤B1"));
    script->buttons = {ui::No};
    w.toolbarClicked(5);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要删除该项记录")});
    EXPECT_EQ(column(&w, "lstCGNR", 0), QStringLiteral("粤B2,粤B1"));
    // Yes: deleted and reloaded.
    script->shown.clear();
    script->buttons = {ui::Yes};
    w.toolbarClicked(5);
    // 粤B1 missing shows the delete, 粤B9 appearing shows the reload; either one alone would give a
    // different text.
    EXPECT_EQ(column(&w, "lstCGNR", 0), QStringLiteral("粤B2,粤B9"));
    // No row: reloaded, nothing asked; 查看 and 修改 do nothing.
    note(QStringLiteral("粤B8"), QStringLiteral("再加"), QStringLiteral("2024-03-01"));
    // The selection is cleared explicitly, so that the three toolbar calls below really run
    // without a row.
    w.list()->clearSelection();
    script->shown.clear();
    w.toolbarClicked(2);
    w.toolbarClicked(3);
    w.toolbarClicked(5);
    EXPECT_TRUE(shown().isEmpty());
    // 粤B8 was inserted behind the window, so its place at the end, as the earliest date, proves
    // that the call with 5 queried again although nothing was selected.
    EXPECT_EQ(column(&w, "lstCGNR", 0), QStringLiteral("粤B2,粤B9,粤B8"));
}

TEST_F(PlateNotes, TheExportNumbersTheRowsUnderTheNoteHeaders) {
    open(QStringLiteral("东城店"));
    frmTXbySN w(main->context());
    QTemporaryDir dir;
    // Answers the file question with a name that has no extension; the sheet is then read from the
    // path exportNotes() returns, not from this one.
    script->files = {dir.filePath(QStringLiteral("notes"))};
    const QString file = w.exportNotes();
    ASSERT_FALSE(file.isEmpty());
    const QHash<QString, QString> c = readSheet(file);
    const QStringList row1 = {"编号", "车牌号", "提醒内容", "提醒时间", "经办人", "备注"};
    // Cell names are built from the index: 0 gives A1 and 5 gives F1, so a header moved to another
    // column fails.
    for (int i = 0; i < row1.size(); ++i) EXPECT_EQ(c.value(QChar(u'A' + i) + QStringLiteral("1")), row1[i]);
    // Row 1 holds the headers and the rows follow the list's order, so 粤B2 is number 1 in row 2
    // and 粤B1 is number 2 in row 3.
    EXPECT_EQ(c.value(QStringLiteral("A3")), QStringLiteral("2"));
    EXPECT_EQ(c.value(QStringLiteral("B3")), QStringLiteral("粤B1"));
    EXPECT_EQ(c.value(QStringLiteral("C3")), QStringLiteral("换机油"));
}

class Deposit : public FleetOpsTest {
protected:
    // Returns the amount in Decimal's text form, which drops trailing zeros: 12.50 comes back as
    // 12.5. A NULL amount gives an empty string.
    QString stored() const {
        const QVariant v = scalar(QStringLiteral("SELECT yj FROM yj"));
        return v.isNull() ? QString() : Decimal::fromVariant(v)->toString();
    }
};

TEST_F(Deposit, TheAmountIsStoredExactlyAndWhatIsNoAmountIsRefused) {
    exec(QStringLiteral("DELETE FROM yj"));
    exec(QStringLiteral("INSERT INTO yj (yj) VALUES (500)"));
    open(QStringLiteral("东城店"));
    // The refused texts include 1e3, which a general number parser would accept, and a negative
    // amount. Of the accepted ones, 1234567.89 shows that no digit is lost and \" 0 \" that
    // surrounding blanks and a zero amount are allowed.
    const struct {
        const char* typed;
        const char* stored;  // nullptr: refused with 类型错误
    } cases[] = {{"abc", nullptr},       {"", nullptr},         {"-1", nullptr},        {"1e3", nullptr},
                 {"1234567.89", "1234567.89"}, {"12.50", "12.5"}, {" 0 ", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The cases share one row and run in order, so the amount to compare with is read anew:
        // the four refused texts start from 500, the 12.50 case from 1234567.89.
        const QString before = stored();
        frmYJ d(main->context());
        EXPECT_EQ(d.field("Text1")->text(), app::amountShown(before));
        d.field("Text1")->setText(QString::fromUtf8(c.typed));
        script->shown.clear();
        d.save();
        if (c.stored) {
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_TRUE(shown().isEmpty());
            EXPECT_EQ(stored(), QString::fromUtf8(c.stored));
        } else {
            // A QDialog's result is 0 until it is accepted, so 0 here means the save did not close
            // the window with success.
            EXPECT_EQ(d.result(), 0);
            EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
            EXPECT_EQ(stored(), before);
        }
    }
}

// Every box the clerk can type into in the deposit setting is stored by its save.
TEST_F(Deposit, EveryBoxOfTheSettingIsStored) {
    exec(QStringLiteral("DELETE FROM yj"));
    exec(QStringLiteral("INSERT INTO yj (yj) VALUES (500)"));
    open(QStringLiteral("东城店"));
    // The window is handed over as a function, so the helper decides when it is opened; Command1
    // names the button that saves.
    expectEveryBoxStored(script,
                         {"deposit", [&] { return std::unique_ptr<QDialog>(new frmYJ(main->context())); }, "Command1"});
}

// Another desk stores the deposit while the window is open: kept when the clerk leaves it as
// loaded, refused by name when both changed it; opened on a setting without its row, the
// window stores the row anew.
TEST_F(Deposit, TheSettingKeepsWhatAnotherDeskStoredMeanwhile) {
    exec(QStringLiteral("DELETE FROM yj"));
    exec(QStringLiteral("INSERT INTO yj (yj) VALUES (500)"));
    open(QStringLiteral("东城店"));
    const auto window = [&] { return std::unique_ptr<QDialog>(new frmYJ(main->context())); };
    // Removes the row before the window is built, so the window loads a setting that is not there.
    // Deleting it afterwards would test another case.
    const auto withoutRow = [&] {
        exec(QStringLiteral("DELETE FROM yj"));
        return window();
    };
    // The cast makes the result a plain whole number, so the expected texts need not follow the
    // way the decimal is stored.
    const QString row = QStringLiteral("SELECT CAST(yj AS INTEGER) FROM yj");
    // The cases build on one another. The first opens on 500, and typing 500.00 is the same
    // amount, so the other desk's 150 stays. The second opens on that 150; the clerk types 200
    // while the desk stores 160, so the save is refused and the box shows 160.00. The third has no
    // other desk at work and stores 300 where no row was.
    const StaleSave cases[] = {
        {.what = "left as loaded", .open = window, .ok = "Command1", .other = deskRuns({{"UPDATE yj SET yj = 150"}}),
         .field = "Text1", .typed = QStringLiteral("500.00"), .check = row, .expected = {"150"}},
        {.what = "changed by both", .open = window, .ok = "Command1", .other = deskRuns({{"UPDATE yj SET yj = 160"}}),
         .field = "Text1", .typed = QStringLiteral("200"), .check = row, .expected = {"160"},
         .refusal = staleRefusal("电子警察押金", "160.00"), .shows = QStringLiteral("160.00")},
        {.what = "opened without its row", .open = withoutRow, .ok = "Command1", .other = deskRuns({}),
         .field = "Text1", .typed = QStringLiteral("300"), .check = row, .expected = {"300"}},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

TEST_F(Deposit, TheSettingNeedsTheRightToAdjustVehicleCharges) {
    exec(QStringLiteral("DELETE FROM yj"));
    exec(QStringLiteral("INSERT INTO yj (yj) VALUES (500)"));
    // The list names the rights this session lacks; the later open without a list is the
    // counterpart that has the command enabled.
    open(QStringLiteral("东城店"), {59});
    EXPECT_FALSE(main->command(QStringLiteral("mnuYJ"))->isEnabled());
    {
        // The window is built directly, past the disabled command, so the save has to check the
        // right on its own. The block ends the dialog before the program is opened again below.
        frmYJ d(main->context());
        d.field("Text1")->setText(QStringLiteral("800"));
        d.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
        EXPECT_EQ(stored(), QStringLiteral("500"));
    }
    open(QStringLiteral("东城店"));
    EXPECT_TRUE(main->command(QStringLiteral("mnuYJ"))->isEnabled());
}

}  // namespace
}  // namespace zarv::test
