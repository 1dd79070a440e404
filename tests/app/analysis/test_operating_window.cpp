// The operating-analysis window: what it computes on opening and for each
// choice of vehicle and dates, the check of the months and days boxes, the
// profit's colour, the chart against the labels, what enables what, and the
// workbook. The sums come from a source the test gives.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include "app/analysis/AnalysisData.h"
#include "app/analysis/OperatingWindow.h"
#include "app/common/PageList.h"
#include "tests/app/analysis/AnalysisTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

using app::frmBuAn;
namespace analysis = app::analysis;

// Sums by plate ("" the fleet); every subject asked is kept.
struct Asked {
    // One entry for each computation, not for each sum, so its size tells how often the window
    // computed.
    std::vector<analysis::Subject> subjects;
    // A figure missing here reads as an empty text, which the analysis takes as zero.
    std::map<QString, std::map<analysis::Figure, QString>> sums;
    // When set, the sums break off at the fuel, after the income has already been answered.
    bool fail = false;
};

class FakeFigures : public analysis::FigureSource {
public:
    // Only a reference is held, so the record must outlive each source made from it. It also lets
    // a test change the sums while a window is open.
    explicit FakeFigures(Asked& a) : a_(a) {}
    QString figure(analysis::Figure f, const analysis::Subject& s) override {
        // Noting the subject at the income alone gives one entry per computation, since each of
        // the seven figures is asked once.
        if (f == analysis::Figure::Income) a_.subjects.push_back(s);
        // The subject is already noted when this throws, and the exception is a plain
        // runtime_error, not the analysis' own error type.
        if (a_.fail && f == analysis::Figure::Fuel) throw std::runtime_error("连接中断");
        return a_.sums[s.fleet ? QString() : s.plate][f];
    }

private:
    Asked& a_;
};

// Puts made-up sums in place of the database's, so that these tests can look at the window alone:
// what it asks for, what it shows and which controls it enables. A test sets the sums in the
// shared record, works the controls, computes, and reads back the subjects asked and the labels. A
// window computes once as it is built, so tests that count subjects clear the record after that.
class OperatingWindow : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The sources are swapped before the main window and the analysis windows are made, since
        // building an analysis window already asks for its sums.
        before = analysis::setFigureSources([this] { return std::make_unique<FakeFigures>(asked); });
        asked.sums[QString()] = {{analysis::Figure::Income, "1000"}, {analysis::Figure::Repair, "200.5"}};
        asked.sums[kWestPlate] = {{analysis::Figure::Income, "300"}, {analysis::Figure::Fuel, "50.25"}};
        open(QStringLiteral("西城店"));
    }
    void TearDown() override {
        // The replacement captures this fixture and must go before the fixture does. If the set-up
        // stopped early, nothing was swapped and this is empty.
        if (before) analysis::setFigureSources(before);
        AnalysisTest::TearDown();
    }
    template <class W>
    static W* at(frmBuAn& w, const char* name) {
        return w.findChild<W*>(QString::fromLatin1(name));
    }
    static void chooseVehicle(frmBuAn& w, const QString& plate) {
        // The plate stands in column 2 of the list. If no row has it, the selection stays as it
        // was.
        auto* list = at<app::PageList>(w, "lstVe");
        for (int r = 0; r < list->records()->rowCount(); ++r)
            if (list->records()->text(r, 2) == plate) list->selectRow(r);
    }
    static QStringList labels(const frmBuAn& w) {
        QStringList out;
        for (const char* l : {"Label1", "Label6", "Label8", "Label10", "Label12", "Label14", "Label16", "Label18"})
            out << w.figureText(l);
        return out;
    }

    Asked asked;
    analysis::FigureSources before;
};

TEST_F(OperatingWindow, OpensOnTheFleetOverAllDatesWithItsChart) {
    frmBuAn w(main->context());
    // Exactly one computation on opening: none would leave the labels without figures, two would
    // run the sums twice.
    ASSERT_EQ(asked.subjects.size(), 1u);
    EXPECT_TRUE(asked.subjects[0].fleet);
    EXPECT_EQ(asked.subjects[0].dates.scope, db::Scope::All);
    EXPECT_EQ(labels(w), (QStringList{"1000.00", "200.50", "0.00", "0.00", "0.00", "0.00", "0.00", "799.50"}));
    EXPECT_EQ(w.chartValues(), (QVector<double>{1000, 200.5, 0, 0, 0, 0, 0, 799.5}));
    // The window was not shown here, so isVisible() would be false for both frames; isHidden()
    // tells which one was hidden on purpose.
    EXPECT_FALSE(at<QGroupBox>(w, "Frame2")->isHidden());
    EXPECT_TRUE(at<QGroupBox>(w, "Frame1")->isHidden());
    EXPECT_EQ(at<app::PageList>(w, "lstVe")->records()->rowCount(), 2);
}

// The texts "x" stand in boxes that the chosen scope does not use, so they must cause neither a
// message nor another scope. In the unlimited cases the option and its box are set as well and
// have to be ignored.
TEST_F(OperatingWindow, EachChoiceComputesItsSubject) {
    const QDate today = QDate::currentDate();
    struct Case {
        bool fleet;
        bool limited;     // Option8 / Check1
        const char* option;
        const char* box;  // and its text
        const char* text;
        db::Scope dates;
        QDate from;
    } cases[] = {
        {true, false, "Option6", "Text4", "1", db::Scope::All, {}},
        {true, true, "Option6", "Text4", "2", db::Scope::After, today.addMonths(-2)},
        {true, true, "Option5", "Text3", "3", db::Scope::After, today.addDays(-3)},
        {true, true, "Option4", "Text3", "x", db::Scope::Between, {}},
        {false, false, "Option3", "Text2", "x", db::Scope::All, {}},
        {false, true, "Option1", "Text1", "1", db::Scope::After, today.addMonths(-1)},
        {false, true, "Option3", "Text2", "7", db::Scope::After, today.addDays(-7)},
        {false, true, "Option2", "Text1", "x", db::Scope::Between, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // A new window for each case starts from the opening choices. The computation it makes on
        // opening is cleared from the record before the case's own.
        frmBuAn w(main->context());
        asked.subjects.clear();
        if (c.fleet)
            at<QRadioButton>(w, c.limited ? "Option8" : "Option7")->setChecked(true);
        else
            at<QCheckBox>(w, "Check1")->setChecked(c.limited);
        at<QRadioButton>(w, c.option)->setChecked(true);
        at<QLineEdit>(w, c.box)->setText(QString::fromLatin1(c.text));
        if (c.fleet) {
            w.computeAll();
        } else {
            w.showFleet(false);
            chooseVehicle(w, kWestPlate);
            w.computeOne();
            EXPECT_EQ(at<QLabel>(w, "Label3")->text(), kWestPlate);
        }
        ASSERT_EQ(asked.subjects.size(), 1u);
        const analysis::Subject& s = asked.subjects[0];
        EXPECT_EQ(s.fleet, c.fleet);
        EXPECT_EQ(s.plate, c.fleet ? QString() : kWestPlate);
        EXPECT_EQ(s.dates.scope, c.dates);
        if (c.dates == db::Scope::After) {
            // A count is taken back from today: 2 in the months box gives addMonths(-2), 7 in the
            // days box addDays(-7). Only the day is compared here.
            EXPECT_EQ(s.from().date(), c.from);
        }
        if (c.dates == db::Scope::Between) {
            const char* first = c.fleet ? "DTPicker4" : "DTPicker1";
            const char* second = c.fleet ? "DTPicker3" : "DTPicker2";
            // The start comes from DTPicker4 for the fleet and from DTPicker1 for a vehicle, the
            // end from DTPicker3 and DTPicker2.
            EXPECT_EQ(s.from(), at<QDateTimeEdit>(w, first)->dateTime());
            EXPECT_EQ(s.to(), at<QDateTimeEdit>(w, second)->dateTime());
        }
    }
}

// An empty box and "1,5" are refused just like letters. The check comes before any sum is asked,
// so the figures from the opening stay on show.
TEST_F(OperatingWindow, ACountThatIsNoNumberStopsWithItsMessage) {
    struct Case {
        bool fleet;
        const char* option;
        const char* box;
        const char* text;
    } cases[] = {{true, "Option6", "Text4", "abc"}, {true, "Option5", "Text3", ""}, {false, "Option1", "Text1", "1,5"},
                 {false, "Option3", "Text2", "x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        frmBuAn w(main->context());
        w.show();
        w.activateWindow();
        // A widget reports focus only in the active window, so the test waits for that before it
        // can check where the focus went.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        asked.subjects.clear();
        script->shown.clear();
        if (c.fleet) {
            at<QRadioButton>(w, "Option8")->setChecked(true);
        } else {
            w.showFleet(false);
            at<QCheckBox>(w, "Check1")->setChecked(true);
            chooseVehicle(w, kWestPlate);
        }
        // The option comes first because it enables its box, and a disabled box could not take the
        // focus.
        at<QRadioButton>(w, c.option)->setChecked(true);
        at<QLineEdit>(w, c.box)->setText(QString::fromLatin1(c.text));
        c.fleet ? w.computeAll() : w.computeOne();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
        EXPECT_TRUE(asked.subjects.empty());
        EXPECT_TRUE(at<QLineEdit>(w, c.box)->hasFocus());
        EXPECT_EQ(w.figureText("Label18"), QStringLiteral("799.50"));
    }
}

TEST_F(OperatingWindow, TheOneVehicleButtonWithoutAChoiceOnlyRedraws) {
    frmBuAn w(main->context());
    asked.subjects.clear();
    w.showFleet(false);
    w.computeOne();
    EXPECT_TRUE(asked.subjects.empty());
    // Index 7 is the profit, still the fleet's from the opening. value() gives 0 if the chart has
    // fewer bars, so a missing bar fails the check without reading past the end.
    EXPECT_EQ(w.chartValues().value(7), 799.5);
}

// The computation takes the row selected when the key goes down, and the selection ends one row
// up: row 1 is computed while row 0 is selected afterwards.
TEST_F(OperatingWindow, AKeyInTheListComputesTheVehicleSelectedBeforeIt) {
    frmBuAn w(main->context());
    w.show();
    w.showFleet(false);
    auto* list = at<app::PageList>(w, "lstVe");
    list->selectRow(1);
    list->setFocus();
    // Cleared after the row is chosen, so that only what the key sets off is counted.
    asked.subjects.clear();
    QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(asked.subjects.size(), 1u);
    EXPECT_EQ(asked.subjects[0].plate, list->records()->text(1, 2));
    EXPECT_EQ(list->selectedRow(), 0);
}

// The order of the cases carries the test, as one window runs through them all. Zero appears
// twice: after a loss it stays red, after a gain it stays plain, so zero itself sets no colour.
TEST_F(OperatingWindow, TheProfitIsRedBelowZeroAndKeepsItsColourAtZero) {
    frmBuAn w(main->context());
    auto* profit = at<QLabel>(w, "Label18");
    const QString plain = profit->styleSheet();
    struct Case {
        const char* income;
        const char* repair;
        const char* text;
        bool red;
    } cases[] = {{"0", "50", "-50.00", true}, {"50", "50", "0.00", true}, {"60", "50", "10.00", false},
                 {"50", "50", "0.00", false}};
    for (const Case& c : cases) {
        // Assigning the whole map drops the sums of the case before, which leaves every other cost
        // empty.
        asked.sums[QString()] = {{analysis::Figure::Income, c.income}, {analysis::Figure::Repair, c.repair}};
        w.computeAll();
        EXPECT_EQ(profit->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(profit->styleSheet().contains(QStringLiteral("255, 0, 0")), c.red) << c.text;
    }
    // Not only is the red gone: the style sheet is back to exactly what it was on opening.
    EXPECT_EQ(profit->styleSheet(), plain);
}

// Two ways to fail: the source throws halfway, or it answers with a text that is no number. In
// both the income of 5 could be read, yet Label1 keeps 1000.00, so the labels change only once all
// the sums are good.
TEST_F(OperatingWindow, AFailedSumIsReportedAndTheFiguresStay) {
    frmBuAn w(main->context());
    asked.fail = true;
    asked.sums[QString()] = {{analysis::Figure::Income, "5"}};
    w.computeAll();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("连接中断")));
    EXPECT_EQ(w.figureText("Label1"), QStringLiteral("1000.00"));
    EXPECT_EQ(w.figureText("Label18"), QStringLiteral("799.50"));

    // The source works again here, so the second message can only come from the text given for the
    // parts.
    asked.fail = false;
    asked.sums[QString()] = {{analysis::Figure::Income, "5"}, {analysis::Figure::Parts, "二十"}};
    script->shown.clear();
    w.computeAll();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("二十")));
    EXPECT_EQ(w.figureText("Label1"), QStringLiteral("1000.00"));
}

TEST_F(OperatingWindow, WhatEachChoiceEnables) {
    frmBuAn w(main->context());
    // Gives the names of the enabled controls in the order asked, so one comparison shows both
    // what is on and what is off.
    const auto enabled = [&w](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names)
            if (w.findChild<QWidget*>(QString::fromLatin1(n))->isEnabled()) out << QString::fromLatin1(n);
        return out.join(u',');
    };
    const auto fleetControls = {"Option4", "Option5", "Option6", "Text3", "Text4", "DTPicker3", "DTPicker4"};
    const auto oneControls = {"Option1", "Option2", "Option3", "Text1", "Text2", "DTPicker1", "DTPicker2"};
    EXPECT_EQ(enabled(fleetControls), QString());
    EXPECT_EQ(enabled(oneControls), QString());

    at<QRadioButton>(w, "Option8")->setChecked(true);
    // Limiting the dates enables the three options and, of the inputs, only the one that belongs
    // to the chosen option: Option6 goes with Text4, Option5 with Text3 and Option4 with the two
    // pickers.
    EXPECT_EQ(enabled(fleetControls), QStringLiteral("Option4,Option5,Option6,Text4"));
    at<QRadioButton>(w, "Option5")->setChecked(true);
    EXPECT_EQ(enabled(fleetControls), QStringLiteral("Option4,Option5,Option6,Text3"));
    at<QRadioButton>(w, "Option4")->setChecked(true);
    EXPECT_EQ(enabled(fleetControls), QStringLiteral("Option4,Option5,Option6,DTPicker3,DTPicker4"));
    at<QRadioButton>(w, "Option7")->setChecked(true);
    // Going back to all dates disables the fleet's pickers too, unlike the vehicle's side at the
    // end of this test.
    EXPECT_EQ(enabled(fleetControls), QString());

    at<QCheckBox>(w, "Check1")->setChecked(true);
    EXPECT_EQ(enabled(oneControls), QStringLiteral("Option1,Option2,Option3,Text1"));
    at<QRadioButton>(w, "Option2")->setChecked(true);
    EXPECT_EQ(enabled(oneControls), QStringLiteral("Option1,Option2,Option3,DTPicker1,DTPicker2"));
    // Unchecking leaves the pickers as they were.
    at<QCheckBox>(w, "Check1")->setChecked(false);
    EXPECT_EQ(enabled(oneControls), QStringLiteral("DTPicker1,DTPicker2"));
}

// Real mouse clicks are used because setChecked() would not show whether a second click switches a
// chosen button off.
TEST_F(OperatingWindow, AChosenButtonClickedAgainStaysChosenAndOkComputesTheScopeShown) {
    frmBuAn w(main->context());
    w.show();
    const QDate today = QDate::currentDate();
    const auto click = [&w](const char* name) { QTest::mouseClick(at<QRadioButton>(w, name), Qt::LeftButton); };
    const auto chosen = [&w](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names)
            if (at<QRadioButton>(w, n)->isChecked()) out << QString::fromLatin1(n);
        return out.join(u',');
    };
    // Each frame opens with a choice of its own.
    EXPECT_EQ(chosen({"Option7", "Option8", "Option6", "Option5", "Option4"}), QStringLiteral("Option7,Option6"));
    // The fleet's frame holds two choices side by side, all or limited dates and the kind of
    // period, so two of its buttons are chosen at once.
    EXPECT_EQ(chosen({"Option1", "Option3", "Option2"}), QStringLiteral("Option1"));
    const struct {
        std::vector<const char*> clicks;
        const char* shown;
        db::Scope dates;
        QDate from;
    } cases[] = {
        {{"Option8", "Option8"}, "Option8,Option6", db::Scope::After, today.addMonths(-1)},
        {{"Option5", "Option5", "Option8"}, "Option8,Option5", db::Scope::After, today.addDays(-3)},
        {{"Option7", "Option7"}, "Option7,Option5", db::Scope::All, {}},
        {{"Option8", "Option4", "Option4"}, "Option8,Option4", db::Scope::Between, {}},
    };
    // The window is kept from case to case: Option5 in the third case is still the choice made in
    // the second, since returning to all dates does not reset the period.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        for (const char* name : c.clicks) click(name);
        EXPECT_EQ(chosen({"Option7", "Option8", "Option6", "Option5", "Option4"}), QString::fromLatin1(c.shown));
        asked.subjects.clear();
        // Command2 computes the fleet; Command3 further down does the same for the selected
        // vehicle.
        QTest::mouseClick(at<QPushButton>(w, "Command2"), Qt::LeftButton);
        ASSERT_EQ(asked.subjects.size(), 1u);
        EXPECT_EQ(asked.subjects[0].dates.scope, c.dates);
        // A start counted in months or days lies at midnight, not at the present time of day. The
        // boxes are left as they open: one month, three days.
        if (c.from.isValid()) { EXPECT_EQ(asked.subjects[0].from(), QDateTime(c.from, QTime(0, 0))); }
    }

    // One vehicle: its period's choice stays under a second click too.
    w.showFleet(false);
    chooseVehicle(w, kWestPlate);
    // The tick comes first because the period's options are disabled without it and would not take
    // the click.
    QTest::mouseClick(at<QCheckBox>(w, "Check1"), Qt::LeftButton);
    click("Option3");
    click("Option3");
    EXPECT_EQ(chosen({"Option1", "Option3", "Option2"}), QStringLiteral("Option3"));
    asked.subjects.clear();
    QTest::mouseClick(at<QPushButton>(w, "Command3"), Qt::LeftButton);
    ASSERT_EQ(asked.subjects.size(), 1u);
    EXPECT_EQ(asked.subjects[0].plate, kWestPlate);
    EXPECT_EQ(asked.subjects[0].from(), QDateTime(today.addDays(-3), QTime(0, 0)));
}

// The repair of 250 with no income gives a bar up to 250 and a loss down to -250, so the axis has
// to reach past zero on both sides.
TEST_F(OperatingWindow, TheValueAxisTakesInALossOverAZeroLine) {
    frmBuAn w(main->context());
    asked.sums[QString()] = {{analysis::Figure::Income, "0"}, {analysis::Figure::Repair, "250"}};
    w.computeAll();
    ASSERT_EQ(w.figureText("Label18"), QStringLiteral("-250.00"));
    QChart* chart = at<QChartView>(w, "MSChart1")->chart();
    const auto axes = chart->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    const auto* values = qobject_cast<const QValueAxis*>(axes.first());
    ASSERT_NE(values, nullptr);
    // Whole steps from below the loss to above the income, one of them at zero.
    EXPECT_EQ(values->min(), -300);
    EXPECT_EQ(values->max(), 300);
    // Seven ticks from -300 to 300 make six steps of 100, which puts the fourth tick on zero.
    EXPECT_EQ(values->tickCount(), 7);
    // The line is looked up by its object name, as the chart holds other series as well.
    QLineSeries* zero = nullptr;
    for (QAbstractSeries* s : chart->series())
        if (s->objectName() == QStringLiteral("zeroLine")) zero = qobject_cast<QLineSeries*>(s);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->points(), (QList<QPointF>{{-0.5, 0}, {7.5, 0}}));  // under all eight bars
    EXPECT_EQ(w.chartValues(), (QVector<double>{0, 250, 0, 0, 0, 0, 0, -250}));
}

// The right is checked before the window is built: the refusal shows its message, gives no window
// and asks for no sum. The same name then opens the window for a user with full rights.
TEST_F(OperatingWindow, OpensByNameOnlyWithTheRightOfTheAnalyses) {
    app::frmMain* without = mainFor(rightsText({app::rightCode(app::Right::OperatingAnalysis)}), QStringLiteral("西城店"));
    // Cleared after the main window is made, so that only what createWindow() does is judged.
    asked.subjects.clear();
    script->shown.clear();
    EXPECT_EQ(app::createWindow(QStringLiteral("frmBuAn"), without->context()), nullptr);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    EXPECT_TRUE(asked.subjects.empty());  // nothing was built, so nothing computed
    app::frmMain* with = mainFor(rightsText(), QStringLiteral("西城店"));
    const std::unique_ptr<QDialog> w = app::createWindow(QStringLiteral("frmBuAn"), with->context());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmBuAn"));
}

// The vehicle has an income of 300 and fuel of 50.25, so the profit cell must hold 249.75. The
// subject written is the one computed last, not the fleet the window opened on.
TEST_F(OperatingWindow, TheWorkbookHoldsTheFiguresOnShowWithTheirSubject) {
    QTemporaryDir dir;
    frmBuAn w(main->context());
    w.showFleet(false);
    chooseVehicle(w, kWestPlate);
    w.computeOne();
    const QString file = dir.filePath(QStringLiteral("an.xlsx"));
    script->files = {file};
    ASSERT_EQ(w.exportFigures(), file);
    const QHash<QString, QString> cells = readSheet(file);
    EXPECT_EQ(cells.value("A1"), QStringLiteral("统计对象"));
    EXPECT_EQ(cells.value("B1"), kWestPlate);
    EXPECT_EQ(cells.value("B2"), QStringLiteral("所有时间"));
    EXPECT_EQ(cells.value("C2"), QStringLiteral("终止时间"));
    // The end date follows the day of the run, so only its presence is checked.
    EXPECT_FALSE(cells.value("D2").isEmpty());
    EXPECT_EQ(cells.value("B3"), QStringLiteral("50.25"));
    EXPECT_EQ(cells.value("B6"), QStringLiteral("300"));
    EXPECT_EQ(cells.value("A7"), QStringLiteral("毛利润(元)"));
    EXPECT_EQ(cells.value("B7"), QStringLiteral("249.75"));
    // The seven sums and the profit as money.
    expectMoney(file, {"B3", "D3", "B4", "D4", "B5", "D5", "B6", "B7"}, "frmBuAn");
}

}  // namespace
}  // namespace zarv::test
