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
    catalog.add({QStringLiteral("test_DlgEcho1"), {QStringLiteral("Name")},
                 {{QStringLiteral("SELECT CAST(:Name AS VARCHAR(50)) AS v1")}}});
    catalog.add({QStringLiteral("test_DlgEcho2"), {QStringLiteral("Name"), QStringLiteral("D")},
                 {{QStringLiteral("SELECT CAST(:Name AS VARCHAR(50)) AS v1, CAST(:D AS VARCHAR(30)) AS v2")}}});
    catalog.add({QStringLiteral("test_DlgEcho3"), {QStringLiteral("Name"), QStringLiteral("D1"), QStringLiteral("D2")},
                 {{QStringLiteral("SELECT CAST(:Name AS VARCHAR(50)) AS v1, CAST(:D1 AS VARCHAR(30)) AS v2, "
                                  "CAST(:D2 AS VARCHAR(30)) AS v3")}}});
    catalog.add({QStringLiteral("test_DlgEchoAll"), {}, {{QStringLiteral("SELECT 'all' AS v1")}}});
}
}  // namespace zarv::db

namespace zarv::test {
namespace {

using reports::ArgKind;
using reports::PrintDialog;

const QString kEnv = QStringLiteral("DlgEnv");

report::Library dialogLibrary() {
    report::Library lib;
    lib.commands.add(report::procedure("DlgEnv", "Echo1", "test_DlgEcho1", "Name text 20"));
    lib.commands.add(report::procedure("DlgEnv", "Echo2", "test_DlgEcho2", "Name text 20, D date"));
    lib.commands.add(report::procedure("DlgEnv", "Echo3", "test_DlgEcho3", "Name text 20, D1 date, D2 date"));
    lib.commands.add(report::procedure("DlgEnv", "EchoAll", "test_DlgEchoAll"));
    lib.commands.add(report::procedure("DlgEnv", "Broken", "test_DlgNoSuchProcedure", "Name text 20"));
    for (const char* command : {"Echo1", "Echo2", "Echo3", "EchoAll", "Broken"}) {
        report::ListDef s;
        s.name = QStringLiteral("tst") + QString::fromUtf8(command);
        s.caption = QStringLiteral("回显");
        s.environment = kEnv;
        s.command = QString::fromUtf8(command);
        s.columns = {{QStringLiteral("值"), QStringLiteral("v1")}};
        lib.addDesign(report::buildList(s));
    }
    return lib;
}

class PrintDialogTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        previous_ = report::setPreviewHandler([this](report::PreviewRequest& r) {
            shown << r.design.name;
            shownRows << r.data.rows;
            environmentAtShow << report::DataEnvironment::exists(kEnv);
        });
    }
    void TearDown() override {
        report::setPreviewHandler(previous_);
        report::DataEnvironment::release(kEnv);
        DbTest::TearDown();
    }

    reports::PrintDialogDef def(int preselectedScope = 0) {
        reports::PrintDialogDef d;
        d.className = QStringLiteral("frmTestPrint");
        d.pickers = {{QStringLiteral("cboName"), QStringLiteral("lblName"), QStringLiteral("车辆名称"), true,
                      [this] {
                          ++fills;
                          return QStringList{QStringLiteral("桑塔纳"), QStringLiteral("捷达")};
                      }},
                     {QStringLiteral("txtPlate"), QStringLiteral("lblPlate"), QStringLiteral("车牌号"), false, {}}};
        d.criteria = {{QStringLiteral("optName"), QStringLiteral("按车名"), 0},
                      {QStringLiteral("optPlate"), QStringLiteral("按车牌"), 1},
                      {QStringLiteral("optAll"), QStringLiteral("全部"), -1}};
        d.scopes = {{QStringLiteral("optAllTime"), QStringLiteral("全部时间"), reports::ScopeKind::All},
                    {QStringLiteral("optAfter"), QStringLiteral("时间大于"), reports::ScopeKind::After},
                    {QStringLiteral("optBetween"), QStringLiteral("时间介于"), reports::ScopeKind::Between}};
        d.preselectedScope = preselectedScope;
        d.fillAtLoad = {0};
        d.rows = {{0, 0, QStringLiteral("请选择车辆名称"), kEnv, QStringLiteral("Echo1"), {{ArgKind::PickerText}},
                   QStringLiteral("tstEcho1")},
                  {0, 1, QStringLiteral("请选择车辆名称"), kEnv, QStringLiteral("Echo2"),
                   {{ArgKind::PickerText}, {ArgKind::AfterDate}}, QStringLiteral("tstEcho2")},
                  {0, 2, QStringLiteral("请选择车辆名称"), kEnv, QStringLiteral("Echo3"),
                   {{ArgKind::PickerText}, {ArgKind::FromDate}, {ArgKind::ToDate}}, QStringLiteral("tstEcho3")},
                  {1, -1, QStringLiteral("请输入车牌号"), kEnv, QStringLiteral("Echo1"), {{ArgKind::PickerText}},
                   QStringLiteral("tstEcho1")},
                  {2, -1, QString(), kEnv, QStringLiteral("EchoAll"), {}, QStringLiteral("tstEchoAll")}};
        return d;
    }
    template <class W>
    W* child(QWidget& w, const char* name) {
        W* c = w.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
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
    EXPECT_TRUE(dlg.focusWidget() == combo || dlg.focusWidget() == combo->lineEdit());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(report::DataEnvironment::exists(kEnv));
}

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
    child<QRadioButton>(dlg, "optPlate")->click();
    auto* plate = child<QLineEdit>(dlg, "txtPlate");
    EXPECT_TRUE(plate->isVisible());
    EXPECT_FALSE(child<QComboBox>(dlg, "cboName")->isVisible());
    plate->setText(QStringLiteral("京A10001"));

    // Back to the name: its list is read again and its text emptied; the plate keeps its text.
    child<QComboBox>(dlg, "cboName")->setEditText(QStringLiteral("旧的"));
    child<QRadioButton>(dlg, "optName")->click();
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(child<QComboBox>(dlg, "cboName")->currentText(), QString());
    EXPECT_FALSE(plate->isVisible());
    dlg.print();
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

TEST_F(PrintDialogTest, NoScopeSelectedPrintsNothing) {
    PrintDialog dlg(def(-1), lib);
    child<QComboBox>(dlg, "cboName")->setEditText(QStringLiteral("捷达"));
    dlg.print();
    EXPECT_TRUE(script->shown.isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(PrintDialogTest, FailureEndsThePrintWithTheErrorsNumberAndText) {
    reports::PrintDialogDef d = def();
    d.rows[0].command = QStringLiteral("Broken");
    d.rows[0].report = QStringLiteral("tstBroken");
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
