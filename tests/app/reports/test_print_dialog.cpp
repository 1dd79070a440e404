/*
 * Runs the print dialog against echo procedures that return their own arguments, so the values
 * that reach the database can be read back from the result rows. One report family describes the
 * commands, the designs and the argument order; the first test checks that derivation alone, and
 * the others drive the dialog with it. A print goes from the chosen criterion and scope to a
 * family member, through the data environment to the preview handler, where the fixture records
 * the design, the rows and whether the environment exists. Message boxes are read back from a
 * script object. The handler and the environments are shared by the process, so each fixture test
 * restores and releases them at its end.
 */
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/reports/PrintDialog.h"
#include "platform/db/Catalog.h"
#include "platform/report/Builders.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/ui/Ui.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/DbTest.h"

namespace zarv::db {
// Procedures that give back the values they were called with.
ZARV_PROCEDURES(test_print_dialog) {
    // The cast brings the argument back as text under a fixed column name, so a test can compare
    // it with what was typed.
    catalog.add({QStringLiteral("test_DlgEcho1"), {QStringLiteral("Name")},
                 {{QStringLiteral("SELECT CAST(:Name AS VARCHAR(50)) AS v1")}}});
    // The date is cast to text as well; the tests compare only its leading yyyy-MM-dd, so a time
    // part after it does not matter.
    catalog.add({QStringLiteral("test_DlgEcho2"), {QStringLiteral("Name"), QStringLiteral("D")},
                 {{QStringLiteral("SELECT CAST(:Name AS VARCHAR(50)) AS v1, CAST(:D AS VARCHAR(30)) AS v2")}}});
    // Both dates come back in separate columns, v2 for the first and v3 for the second, so swapped
    // arguments would show.
    catalog.add({QStringLiteral("test_DlgEcho3"), {QStringLiteral("Name"), QStringLiteral("D1"), QStringLiteral("D2")},
                 {{QStringLiteral("SELECT CAST(:Name AS VARCHAR(50)) AS v1, CAST(:D1 AS VARCHAR(30)) AS v2, "
                                  "CAST(:D2 AS VARCHAR(30)) AS v3")}}});
    // Takes no parameter and returns a constant row, which tells a print without criterion value
    // from one that passed an empty text.
    catalog.add({QStringLiteral("test_DlgEchoAll"), {}, {{QStringLiteral("SELECT 'all' AS v1")}}});
}
}  // namespace zarv::db

namespace zarv::test {
namespace {

using reports::ArgKind;
using reports::PrintDialog;
using reports::Scope;

// The family, the failing command and the existence checks all use this one name; a second name
// would make the checks for a released environment pass without testing anything.
const QString kEnv = QStringLiteral("DlgEnv");

// The dialog's table: by name in three scopes, by plate, and everything.
reports::Family echoes() {
    // The design prints only v1. The dates in v2 and v3 are read from the rows handed to the
    // preview, not from the page.
    reports::Family f{kEnv, QStringLiteral("回显"), {{QStringLiteral("值"), QStringLiteral("v1")}}};
    // Replaces the date parameter names: D for a scope with one date, D1 and D2 for a range.
    // Without this call the names are DateOff, DateOff1 and DateOff2, as the family test below
    // expects.
    f.dates("D", "D1", "D2");
    // The position matters: the dialog definition lists its criteria in this same order, name,
    // plate, everything. Plate and everything have a member for the All scope only.
    f.criteria = {{QStringLiteral("Name text 20"), {}, {},
                   {{Scope::All, QStringLiteral("Echo1"), QStringLiteral("test_DlgEcho1"), QStringLiteral("tstEcho1")},
                    {Scope::After, QStringLiteral("Echo2"), QStringLiteral("test_DlgEcho2"), QStringLiteral("tstEcho2")},
                    {Scope::Between, QStringLiteral("Echo3"), QStringLiteral("test_DlgEcho3"),
                     QStringLiteral("tstEcho3")}}},
                  {QStringLiteral("Name text 20"), {}, {},
                   {{Scope::All, QStringLiteral("EchoPlate"), QStringLiteral("test_DlgEcho1"),
                     QStringLiteral("tstEchoPlate")}}},
                  {{}, {}, {},
                   {{Scope::All, QStringLiteral("EchoAll"), QStringLiteral("test_DlgEchoAll"),
                     QStringLiteral("tstEchoAll")}}}};
    return f;
}

// Builds the echo family plus one command and design added by hand. That command names a procedure
// the catalog does not know, so it is found in the library and fails only when it is run.
report::Library dialogLibrary() {
    report::Library lib;
    lib.commands.databases = reports::databases();
    reports::addFamily(lib, echoes());
    lib.commands.add(report::procedure("DlgEnv", "Broken", "test_DlgNoSuchProcedure", "Name text 20"));
    report::ListDef s;
    s.name = QStringLiteral("tstBroken");
    s.caption = QStringLiteral("回显");
    s.environment = kEnv;
    s.command = QStringLiteral("Broken");
    s.columns = {{QStringLiteral("值"), QStringLiteral("v1")}};
    lib.addDesign(report::buildList(s));
    return lib;
}

// A family by plate, grouped, in every scope (one call taking its date first),
// and one of everything, flat, in two.
TEST(ReportFamily, OneDeclarationGivesCommandsDesignsAndTheDialogsValues) {
    // No date names are set here, so the default DateOff names are checked. The procedure names
    // are never called; this test needs no database.
    reports::Family f{QStringLiteral("FamEnv"), QStringLiteral("表"), {{QStringLiteral("金额"), QStringLiteral("fee")}}};
    f.criteria = {{QStringLiteral("SerialNumber text 20"), QStringLiteral("SerialNumber"), QStringLiteral("车牌号"),
                   {{Scope::All, QStringLiteral("BySN"), QStringLiteral("p"), QStringLiteral("tstBySN")},
                    {Scope::After, QStringLiteral("BySND"), QStringLiteral("pD"), QStringLiteral("tstBySND")},
                    {Scope::Before, QStringLiteral("BySNX"), QStringLiteral("pX"), QStringLiteral("tstBySNX"),
                     QStringLiteral("DateOff date, SerialNumber text 20")},
                    {Scope::Between, QStringLiteral("BySNIn"), QStringLiteral("pIn"), QString()}}},
                  {{}, {}, {},
                   {{Scope::All, QStringLiteral("All"), QStringLiteral("a"), QStringLiteral("tstAll")},
                    {Scope::Between, QStringLiteral("AllIn"), QStringLiteral("aIn"), QStringLiteral("tstAllIn")}}}};
    // Each case names a member by its two indexes and gives the same call order twice, as command
    // parameters and as dialog values. For {0, 2} the member's own parameter list puts the date
    // first, and the values must follow: BeforeDate, then PickerText.
    const struct {
        int criterion, member;
        const char* params;  // name kind, in call order
        std::vector<ArgKind> args;
    } cases[] = {
        {0, 0, "SerialNumber text", {ArgKind::PickerText}},
        {0, 1, "SerialNumber text,DateOff date", {ArgKind::PickerText, ArgKind::AfterDate}},
        {0, 2, "DateOff date,SerialNumber text", {ArgKind::BeforeDate, ArgKind::PickerText}},
        {0, 3, "SerialNumber text,DateOff1 date,DateOff2 date", {ArgKind::PickerText, ArgKind::FromDate, ArgKind::ToDate}},
        {1, 0, "", {}},
        {1, 1, "DateOff1 date,DateOff2 date", {ArgKind::FromDate, ArgKind::ToDate}},
    };
    // The command and the dialog's values are derived by separate calls, command() and args(). If
    // their orders differed, a date would be passed where the plate is expected.
    for (const auto& c : cases) {
        const reports::Criterion& crit = f.criteria[c.criterion];
        const reports::Member& m = crit.members[c.member];
        const report::CommandDef cmd = f.command(crit, m);
        QStringList params;
        for (const report::CommandParam& p : cmd.params)
            params << p.name + (p.kind == report::ParamKind::Date ? QStringLiteral(" date") : QStringLiteral(" text"));
        EXPECT_EQ(params.join(u','), QString::fromUtf8(c.params)) << qPrintable(m.command);
        std::vector<ArgKind> args;
        for (const reports::ArgDef& a : f.args(crit, m)) args.push_back(a.kind);
        EXPECT_EQ(args, c.args) << qPrintable(m.command);
        // The group field is written once: the command groups by it, the design's footer prints it.
        EXPECT_EQ(cmd.groupField, crit.groupField) << qPrintable(m.command);
        // A member with an empty design name, here BySNIn, gives no design. The assertion comes
        // before the dereferences below, and the loop then goes on to the next case.
        const std::optional<report::Design> d = f.design(crit, m);
        ASSERT_EQ(d.has_value(), !m.design.isEmpty()) << qPrintable(m.command);
        if (!d) continue;
        EXPECT_EQ(d->command, m.command);
        EXPECT_EQ(d->environment, QStringLiteral("FamEnv"));
        bool footerPrintsTheField = false;
        for (const report::Control& ctl : d->section(report::SectionKind::GroupFooter).controls)
            footerPrintsTheField = footerPrintsTheField || (ctl.kind == report::ControlKind::TextBox &&
                                                            ctl.field == QStringLiteral("SerialNumber"));
        // Checked in both directions: the members by plate need the field in the group footer, and
        // the flat ones must not have it.
        EXPECT_EQ(footerPrintsTheField, cmd.grouped()) << qPrintable(m.command);
    }

    // A member without a design is a command alone.
    report::Library lib;
    reports::addFamily(lib, f);
    // Four members by plate and two of everything make six commands, while only five designs
    // follow because BySNIn has none.
    EXPECT_EQ(lib.commands.all().size(), 6u);
    EXPECT_NE(lib.commands.find(QStringLiteral("FamEnv"), QStringLiteral("BySNIn")), nullptr);
    // The names come back sorted, not in the order of declaration: tstAll was declared after the
    // plate designs.
    EXPECT_EQ(lib.designNames(), (QStringList{"tstAll", "tstAllIn", "tstBySN", "tstBySND", "tstBySNX"}));
}

// Replaces the preview with a recorder, so that a print runs to its end without a window waiting
// for the user. The vectors grow by one entry for each preview, and the same index in each belongs
// to the same print.
class PrintDialogTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        previous_ = report::setPreviewHandler([this](report::PreviewRequest& r) {
            shown << r.design.name;
            shownRows << r.data.rows;
            // Has to be noted inside the handler: the dialog releases the environment before
            // print() returns, so a later check could not tell whether it was there during the
            // preview.
            environmentAtShow << report::DataEnvironment::exists(kEnv);
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be replaced before the fixture is
        // destroyed.
        report::setPreviewHandler(previous_);
        // Keeps an environment left behind by a failed test from reaching the next one.
        report::DataEnvironment::release(kEnv);
        DbTest::TearDown();
    }

    // The argument is an index into the scopes below: 0 selects all time, and -1 leaves every
    // scope button unselected.
    reports::PrintDialogDef def(int preselectedScope = 0) {
        reports::PrintDialogDef d;
        d.className = QStringLiteral("frmTestPrint");
        // Two pickers, a combo box with a fill function and a plain line edit without one. The
        // fill counts its calls, so the tests can tell when the list was read again.
        d.pickers = {{QStringLiteral("cboName"), QStringLiteral("lblName"), QStringLiteral("车辆名称"), true,
                      [this] {
                          ++fills;
                          return QStringList{QStringLiteral("桑塔纳"), QStringLiteral("捷达")};
                      }},
                     {QStringLiteral("txtPlate"), QStringLiteral("lblPlate"), QStringLiteral("车牌号"), false, {}}};
        // The number in each row is the index of its picker, and -1 means that no value is asked
        // for. The text after it is the message shown when the picker is empty, so the last row
        // needs none.
        d.criteria = {{QStringLiteral("optName"), QStringLiteral("按车名"), 0, QStringLiteral("请选择车辆名称")},
                      {QStringLiteral("optPlate"), QStringLiteral("按车牌"), 1, QStringLiteral("请输入车牌号")},
                      {QStringLiteral("optAll"), QStringLiteral("全部"), -1}};
        d.scopes = {{QStringLiteral("optAllTime"), QStringLiteral("全部时间"), Scope::All},
                    {QStringLiteral("optAfter"), QStringLiteral("时间大于"), Scope::After},
                    {QStringLiteral("optBetween"), QStringLiteral("时间介于"), Scope::Between}};
        d.preselectedScope = preselectedScope;
        d.fillAtLoad = {0};
        d.family = echoes();
        return d;
    }
    template <class W>
    W* child(QWidget& w, const char* name) {
        W* c = w.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Reads past the end give an empty string instead of a crash, so a print that never happened
    // fails the comparison.
    QString echoed(int print, int column) const { return shownRows.value(print).rows.value(0).value(column).toString(); }

    report::Library lib = dialogLibrary();
    ui::ScriptScope script;
    int fills = 0;
    QStringList shown;
    QVector<report::Rows> shownRows;
    QVector<bool> environmentAtShow;

private:
    report::PreviewHandler previous_;
};

// The dialog is shown first because isVisible() is false for every child of a hidden window.
TEST_F(PrintDialogTest, OpensOnTheFirstCriterionWithTodaysDatesAndItsListFilled) {
    PrintDialog dlg(def(), lib);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("打印"));
    EXPECT_EQ(dlg.objectName(), QStringLiteral("frmTestPrint"));
    EXPECT_TRUE(child<QRadioButton>(dlg, "optName")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dlg, "optAllTime")->isChecked());
    auto* combo = child<QComboBox>(dlg, "cboName");
    EXPECT_TRUE(combo->isVisible());
    EXPECT_TRUE(child<QLabel>(dlg, "lblName")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(dlg, "txtPlate")->isVisible());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("桑塔纳"));  // in the order given, unsorted
    // The list is filled but nothing is chosen, so the user must pick a name before printing.
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(fills, 1);
    for (const char* name : {"dtpAfter", "dtpFrom", "dtpTo"})
        EXPECT_EQ(child<QDateEdit>(dlg, name)->date(), QDate::currentDate()) << name;
    EXPECT_EQ(child<QPushButton>(dlg, "cmdPrint")->text(), QStringLiteral("打印"));
    EXPECT_EQ(child<QPushButton>(dlg, "cmdCancel")->text(), QStringLiteral("取消"));
    dlg.grab().save(artefactPath(QStringLiteral("print_dialog.png")));
}

TEST_F(PrintDialogTest, EmptyPickerShowsTheRowsMessageAndRunsNothing) {
    PrintDialog dlg(def(), lib);
    dlg.show();
    QTest::mouseClick(child<QPushButton>(dlg, "cmdPrint"), Qt::LeftButton);
    ASSERT_EQ(script->shown.size(), 1);
    EXPECT_EQ(script->shown[0].title, QStringLiteral("提示"));
    EXPECT_EQ(script->shown[0].text, QStringLiteral("请选择车辆名称"));
    EXPECT_EQ(script->shown[0].icon, ui::Icon::Information);
    EXPECT_EQ(script->shown[0].buttons, int(ui::Ok));
    auto* combo = child<QComboBox>(dlg, "cboName");
    // An editable combo box may hold the focus itself or through its line edit, so either is
    // accepted.
    EXPECT_TRUE(dlg.focusWidget() == combo || dlg.focusWidget() == combo->lineEdit());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(report::DataEnvironment::exists(kEnv));
}

// Three spaces pass the test for an empty picker: the text is not trimmed before it is checked,
// and no message appears.
TEST_F(PrintDialogTest, BlanksAreAValue) {
    PrintDialog dlg(def(), lib);
    child<QComboBox>(dlg, "cboName")->setEditText(QStringLiteral("   "));
    dlg.print();
    EXPECT_TRUE(script->messageTexts().isEmpty());
    EXPECT_EQ(shown, QStringList{QStringLiteral("tstEcho1")});
}

TEST_F(PrintDialogTest, RunsTheRowsCommandWithPickerAndDatesInOrderThenReleases) {
    PrintDialog dlg(def(), lib);
    child<QComboBox>(dlg, "cboName")->setEditText(QStringLiteral("捷达"));
    child<QRadioButton>(dlg, "optBetween")->setChecked(true);
    // A from date after the to date goes as it is.
    child<QDateEdit>(dlg, "dtpFrom")->setDate(QDate(2024, 6, 1));
    // Here the range runs backwards, from June to January 2024. The dialog neither swaps the dates
    // nor refuses them, and the echo shows them in the order entered.
    child<QDateEdit>(dlg, "dtpTo")->setDate(QDate(2024, 1, 1));
    dlg.print();
    ASSERT_EQ(shown, QStringList{QStringLiteral("tstEcho3")});
    EXPECT_EQ(echoed(0, 0), QStringLiteral("捷达"));
    EXPECT_TRUE(echoed(0, 1).startsWith(QStringLiteral("2024-06-01")));
    EXPECT_TRUE(echoed(0, 2).startsWith(QStringLiteral("2024-01-01")));
    EXPECT_EQ(environmentAtShow, QVector<bool>{true});
    EXPECT_FALSE(report::DataEnvironment::exists(kEnv));

    // The dialog stays as it was; printing again runs a new environment.
    EXPECT_EQ(child<QComboBox>(dlg, "cboName")->currentText(), QStringLiteral("捷达"));
    // The second print uses the same dialog with another scope, so its result is at index 1 and
    // its single date in column 1.
    child<QRadioButton>(dlg, "optAfter")->setChecked(true);
    child<QDateEdit>(dlg, "dtpAfter")->setDate(QDate(2023, 12, 31));
    dlg.print();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], QStringLiteral("tstEcho2"));
    EXPECT_TRUE(echoed(1, 1).startsWith(QStringLiteral("2023-12-31")));
    EXPECT_FALSE(report::DataEnvironment::exists(kEnv));
}

TEST_F(PrintDialogTest, OnlyTheSelectedCriterionsPickerShowsIsTestedAndPassed) {
    PrintDialog dlg(def(), lib);
    dlg.show();
    // Uses click() as a user would.
    child<QRadioButton>(dlg, "optPlate")->click();
    auto* plate = child<QLineEdit>(dlg, "txtPlate");
    EXPECT_TRUE(plate->isVisible());
    EXPECT_FALSE(child<QComboBox>(dlg, "cboName")->isVisible());
    plate->setText(QStringLiteral("京A10001"));

    // Back to the name: its list is read again and its text emptied; the plate keeps its text.
    child<QComboBox>(dlg, "cboName")->setEditText(QStringLiteral("旧的"));
    child<QRadioButton>(dlg, "optName")->click();
    // One fill at opening and one on the return to the name criterion.
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(child<QComboBox>(dlg, "cboName")->currentText(), QString());
    EXPECT_FALSE(plate->isVisible());
    dlg.print();
    // The plate still holds a text, yet the message for the name appears: a hidden picker's value
    // does not stand in for the selected one's.
    EXPECT_EQ(script->messageTexts(), QStringList{QStringLiteral("请选择车辆名称")});

    child<QRadioButton>(dlg, "optPlate")->click();
    EXPECT_EQ(plate->text(), QStringLiteral("京A10001"));
    dlg.print();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(echoed(0, 0), QStringLiteral("京A10001"));
}

TEST_F(PrintDialogTest, CriterionWithoutValueHidesThePickersAndPrints) {
    PrintDialog dlg(def(), lib);
    dlg.show();
    child<QRadioButton>(dlg, "optAll")->click();
    EXPECT_FALSE(child<QComboBox>(dlg, "cboName")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(dlg, "txtPlate")->isVisible());
    dlg.print();
    EXPECT_EQ(shown, QStringList{QStringLiteral("tstEchoAll")});
    EXPECT_EQ(echoed(0, 0), QStringLiteral("all"));
}

// The name is filled in beforehand, so the empty picker cannot be what stops the print; the
// missing scope alone does, and without a message.
TEST_F(PrintDialogTest, NoScopeSelectedPrintsNothing) {
    PrintDialog dlg(def(-1), lib);
    child<QComboBox>(dlg, "cboName")->setEditText(QStringLiteral("捷达"));
    dlg.print();
    EXPECT_TRUE(script->shown.isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

// Redirects the first member to the failing command. The error must end in one message, with no
// preview, the environment released and the typed name kept, so the user can try again.
TEST_F(PrintDialogTest, FailureEndsThePrintWithTheErrorsNumberAndText) {
    reports::PrintDialogDef d = def();
    d.family.criteria[0].members[0].command = QStringLiteral("Broken");
    d.family.criteria[0].members[0].design = QStringLiteral("tstBroken");
    PrintDialog dlg(d, lib);
    child<QComboBox>(dlg, "cboName")->setEditText(QStringLiteral("捷达"));
    dlg.print();
    ASSERT_EQ(script->messageTexts().size(), 1);
    EXPECT_TRUE(script->messageTexts()[0].startsWith(QStringLiteral("错误代号： %1    错误类型： ").arg(db::errc::UnknownProcedure)))
        << qPrintable(script->messageTexts()[0]);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(report::DataEnvironment::exists(kEnv));
    EXPECT_EQ(child<QComboBox>(dlg, "cboName")->currentText(), QStringLiteral("捷达"));
}

TEST_F(PrintDialogTest, CancelCloses) {
    PrintDialog dlg(def(), lib);
    dlg.show();
    QTest::mouseClick(child<QPushButton>(dlg, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), int(QDialog::Rejected));
}

}  // namespace
}  // namespace zarv::test
