// The yearly per-vehicle windows: the shop rule, the rows and their total,
// the fee total, the statistician, the tax rate, the workbook; and the
// statement of one vehicle with its residual value, depreciation and yield.
// The yearly figures come from a query the test gives.
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/analysis/AnalysisData.h"
#include "app/analysis/YearlyWindow.h"
#include "tests/app/analysis/AnalysisTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

using app::VehicleDetail;
using app::YearlyOf;
using app::YearlyWindow;
namespace analysis = app::analysis;

// Puts a query of its own in place of the yearly one: SetUp installs it, each test opens a shop
// and builds windows that call it, and TearDown puts the former query back. A test may change
// shopRows until it builds its window, since the rows are looked up when the query runs.
class YearlyWindows : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        // ASSERT and skip only leave the function they stand in, so the base's SetUp can return
        // here with nothing to work on. Leaving now also keeps `before` empty, which TearDown
        // checks.
        if (HasFatalFailure() || IsSkipped()) return;
        // The rate is a percentage: 5 of the 1000 in zj gives the 50.00 expected in the rows.
        exec(QStringLiteral("INSERT INTO sl (sl) VALUES ('5')"));
        analysis::YearlyInput a;
        a.plate = kEastPlate;
        a.price = QStringLiteral("100000");
        a.gzs = QStringLiteral("8000");
        a.spf = QStringLiteral("500");
        a.bjf = QStringLiteral("1500");
        a.bxf = QStringLiteral("3000");
        a.feeFix = QStringLiteral("700.5");
        a.zj = QStringLiteral("1000");
        // These three give the interest column: 100000 x 0.005 x (12 + 1) / 2 = 3250.00, the sum
        // over 12 parts when the balance falls evenly.
        a.dkje = QStringLiteral("100000");
        a.dkqs = QStringLiteral("12");
        a.llv = QStringLiteral("0.005");
        // Most amounts are left unset on purpose; they must come out as 0.00 and add nothing to
        // the total. The cents in price and zj test the rounding: 333.33 x 5% = 16.6665, shown as
        // 16.67.
        analysis::YearlyInput b;
        b.plate = kWestPlate;
        b.price = QStringLiteral("50000.30");
        b.zj = QStringLiteral("333.33");
        b.qt = QStringLiteral("20");
        // The empty name stands for all shops together, which is what the head office asks for.
        shopRows[QString()] = {a, b};
        shopRows[QStringLiteral("西城店")] = {b};
        before = analysis::setYearlyQuery(
            [this](const QString& year, const QString& first, const QString& last, const QString& shop) {
                // Kept as text in the order of the arguments, so a test can compare a whole call
                // with one list.
                asked << QStringList{year, first, last, shop};
                // A shop without an entry gets an empty list, as operator[] makes one. Only the
                // call for all shops carries a fee total; a single shop gets a null text, which
                // its window shows as 0.
                return analysis::YearlyData{shopRows[shop], shop.isEmpty() ? QStringLiteral("12000") : QString()};
            });
    }
    // The installed lambda holds `this`, so it must be gone before the fixture is destroyed. An
    // empty `before` means SetUp never got as far as installing it.
    void TearDown() override {
        if (before) analysis::setYearlyQuery(before);
        AnalysisTest::TearDown();
    }

    std::map<QString, std::vector<analysis::YearlyInput>> shopRows;
    QList<QStringList> asked;
    analysis::YearlyQuery before;
};

TEST_F(YearlyWindows, HeadOfficeSeesEveryShopAndAShopItsOwn) {
    const QString year = QString::number(QDate::currentDate().year());
    struct Case {
        const char* shop;
        const char* asked;
        int rows;
        // 12000.00 is the given total formatted as money; the plain 0 is what a null total turns
        // into.
        const char* fees;
    } cases[] = {{"总部", "", 3, "12000.00"}, {"西城店", "西城店", 2, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        open(QString::fromUtf8(c.shop));
        // Drops whatever was asked earlier, so the entries taken below come from the windows built
        // in the loop.
        asked.clear();
        for (const YearlyOf* of : {&app::kYearlyProfit, &app::kYearlyMargin}) {
            YearlyWindow w(*of, main->context());
            // The query runs while the window is being built, with the current year and the months
            // 1 to 12 as its first scope.
            EXPECT_EQ(asked.takeFirst(), (QStringList{year, "1", "12", QString::fromUtf8(c.asked)}));
            EXPECT_EQ(w.list()->topLevelItemCount(), c.rows);
            EXPECT_EQ(box(w, "Text5"), QString::fromLatin1(c.fees));
            EXPECT_EQ(box(w, "Text1"), year);
            EXPECT_EQ(box(w, "Text6"), QStringLiteral("5"));
            EXPECT_TRUE(box(w, "Text3").startsWith(QStringLiteral("员工")));
            // The last row is the total, so the label counts one less than the list: 3 rows are 2
            // vehicles.
            EXPECT_EQ(w.findChild<QLabel*>("Label5")->text(), QString::number(c.rows - 1));
        }
    }
}

TEST_F(YearlyWindows, RowsWithTheirTaxInterestAndTheTotal) {
    open(QStringLiteral("总部"));
    YearlyWindow w(app::kYearlyProfit, main->context());
    // From the tenth column on: tax 50.00, interest 3250.00, then zj and qt.
    EXPECT_EQ(row(w, 0), (QStringList{"1", kEastPlate, "100000.00", "8000.00", "500.00", "1500.00", "3000.00", "700.50",
                                      "0.00", "50.00", "3250.00", "1000.00", "0.00"}));
    EXPECT_EQ(row(w, 1), (QStringList{"2", kWestPlate, "50000.30", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                      "16.67", "0.00", "333.33", "20.00"}));
    // The total row has no number and has 合计 in the plate's place; its tax is 50 + 16.67 = 66.67.
    EXPECT_EQ(row(w, 2), (QStringList{"", "合计", "150000.30", "8000.00", "500.00", "1500.00", "3000.00", "700.50",
                                      "0.00", "66.67", "3250.00", "1333.33", "20.00"}));
    // The row carries its plate behind an "e" as hidden data, apart from the text it shows.
    EXPECT_EQ(w.list()->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("e") + kEastPlate);
}

// The last column is as wide as its texts, not stretched to the window's edge, and
// an amount's header stands right over its values.
TEST_F(YearlyWindows, TheLastColumnKeepsItsHeaderOverItsValues) {
    open(QStringLiteral("总部"));
    YearlyWindow w(app::kYearlyProfit, main->context());
    // Wide enough for all columns to fit with room over; in a narrow window the check below could
    // not tell a stretched column from a fitted one.
    w.resize(1600, 600);
    w.show();
    // Lets the pending show and resize events run, as the section positions are only right after
    // the layout.
    QCoreApplication::processEvents();
    QTreeWidget* list = w.list();
    QHeaderView* header = list->header();
    const int last = list->columnCount() - 1;
    EXPECT_LT(header->sectionViewportPosition(last) + header->sectionSize(last), list->viewport()->width())
        << "room is left after the last column";
    // Column 2 is the first amount, after the row number and the plate.
    for (int c : {2, last})
        EXPECT_TRUE(list->headerItem()->data(c, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight) << c;
    w.hide();
}

TEST_F(YearlyWindows, WithoutVehiclesTheTotalRowStandsAlone) {
    // The query then answers with no rows but still with its fee total, so the empty list comes
    // from the vehicles alone.
    shopRows.clear();
    open(QStringLiteral("总部"));
    YearlyWindow w(app::kYearlyMargin, main->context());
    ASSERT_EQ(w.list()->topLevelItemCount(), 1);
    EXPECT_EQ(row(w, 0).mid(0, 3), (QStringList{"", "合计", "0.00"}));
    // The count is left blank and not shown as 0.
    EXPECT_EQ(w.findChild<QLabel*>("Label5")->text(), QString());
}

TEST_F(YearlyWindows, AClearedFeeTotalIsZeroAndABadRateIsReported) {
    open(QStringLiteral("总部"));
    {
        YearlyWindow w(app::kYearlyProfit, main->context());
        // The box must never stay empty, as its text is taken as the fee total to share out among
        // the vehicles.
        w.findChild<QLineEdit*>("Text5")->clear();
        EXPECT_EQ(box(w, "Text5"), QStringLiteral("0"));
    }
    // No stored rate: the tax cannot be worked out.
    exec(QStringLiteral("DELETE FROM sl"));
    YearlyWindow w(app::kYearlyProfit, main->context());
    // Not even the total row is added, unlike a year without vehicles, which keeps it.
    EXPECT_EQ(w.list()->topLevelItemCount(), 0);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("税率")));
}

TEST_F(YearlyWindows, TheWorkbookHasTheTitleTheHeadersAndEveryRow) {
    QTemporaryDir dir;
    open(QStringLiteral("总部"));
    YearlyWindow w(app::kYearlyMargin, main->context());
    // Changed after the rows were loaded: the title takes the year from the box at the time of the
    // export.
    w.findChild<QLineEdit*>("Text1")->setText(QStringLiteral("2023"));
    const QString file = dir.filePath(QStringLiteral("y.xlsx"));
    // The answer to the file question, so no dialog opens.
    script->files = {file};
    ASSERT_EQ(w.exportList(), file);
    const QHash<QString, QString> cells = readSheet(file);
    EXPECT_TRUE(cells.value("A1").startsWith(QStringLiteral("2023 年 公司单车毛利统计表 统计日期："))) << cells.value("A1").toStdString();
    EXPECT_TRUE(cells.value("A1").contains(QStringLiteral("统计员：员工")));
    EXPECT_EQ(cells.value("A2"), QStringLiteral("序号"));
    // M is the thirteenth and last column; the title fills row 1, the headers row 2, and the
    // vehicles start in row 3.
    EXPECT_EQ(cells.value("M2"), QStringLiteral("其他费用收入"));
    EXPECT_EQ(cells.value("A3"), QStringLiteral("1"));
    EXPECT_EQ(cells.value("B3"), kEastPlate);
    // A number in the cell, hence 700.5 and not the 700.50 of the list; the two decimals come from
    // the cell's format.
    EXPECT_EQ(cells.value("H3"), QStringLiteral("700.5"));
    EXPECT_EQ(cells.value("A5"), QString());
    EXPECT_EQ(cells.value("B5"), QStringLiteral("合计"));
    EXPECT_EQ(cells.value("C5"), QStringLiteral("150000.3"));
    // Every figure as money, the vehicles' and the total's; the row number a plain number.
    QStringList figures;
    // Skips the row number and the plate, which are no amounts. That leaves 11 headers over 3
    // rows, two vehicles and the total, so 33 cells.
    for (const QString& header : analysis::yearlyHeaders().mid(2)) figures += cellsUnder(cells, header, 2);
    EXPECT_EQ(figures.size(), 3 * 11);
    expectMoney(file, figures, "yearly");
    QHash<QString, QString> formats;
    readSheet(file, nullptr, &formats);
    EXPECT_EQ(formats.value("A3"), QString());
}

TEST_F(YearlyWindows, TheStatementOfTheSelectedVehicle) {
    open(QStringLiteral("总部"));
    // The purchase date and the year 2024 below are both fixed; the year box starts at the current
    // year, and the value left in the vehicle would otherwise shift with the calendar.
    exec(QStringLiteral("UPDATE vehicleitem SET DatePurchased = '2023-06-01' WHERE SerialNumber = ?"), {kEastPlate});
    for (const YearlyOf* of : {&app::kYearlyProfit, &app::kYearlyMargin}) {
        SCOPED_TRACE(of->window);
        YearlyWindow w(*of, main->context());
        w.findChild<QLineEdit*>("Text1")->setText(QStringLiteral("2024"));
        w.findChild<QLineEdit*>("Text5")->setText(QStringLiteral("12000"));
        w.list()->setCurrentItem(w.list()->topLevelItem(0));
        const std::optional<analysis::DetailInput> in = w.detailOfSelected();
        ASSERT_TRUE(in);
        // The vehicles of the list without its total row. The fee total is divided by this number:
        // 12000 / 2 = 6000.00 in Text11.
        EXPECT_EQ(in->vehicles, 2);
        VehicleDetail d(main->context(), of->detail, *in);
        EXPECT_EQ(box(d, "Text1"), QStringLiteral("Sedan"));
        EXPECT_EQ(box(d, "Text2"), kEastPlate);
        EXPECT_EQ(box(d, "Text3"), QStringLiteral("100000.00"));
        // Interest and tax together: 3250 + 50.
        EXPECT_EQ(box(d, "Text10"), QStringLiteral("3300.00"));
        EXPECT_EQ(box(d, "Text11"), QStringLiteral("6000.00"));
        if (of->detail == analysis::DetailKind::Profit) {
            // 110000 + 3000 + 700.50 + 3300 + 6000; 1000 + 60000
            EXPECT_EQ(box(d, "Text12"), QStringLiteral("123000.50"));
            EXPECT_EQ(box(d, "Text15"), QStringLiteral("60000.00"));
            EXPECT_EQ(box(d, "Text16"), QStringLiteral("61000.00"));
            // Income less cost: 61000 - 123000.50. The yield below is this over the cost,
            // -62000.50 / 123000.50 = -50.41%.
            EXPECT_EQ(box(d, "Text17"), QStringLiteral("-62000.50"));
            EXPECT_EQ(box(d, "Text18"), QStringLiteral("-50.41"));
        } else {
            // Price and purchase costs: 100000 + 8000 + 500 + 1500. The gross margin charges a
            // fifth of it, 22000, where the profit charges it whole and counts the 60000 still
            // left in the vehicle as income.
            EXPECT_EQ(box(d, "Text19"), QStringLiteral("110000.00"));
            EXPECT_EQ(box(d, "Text20"), QStringLiteral("22000.00"));
            // 22000 + 3000 + 700.50 + 3300 + 6000
            EXPECT_EQ(box(d, "Text12"), QStringLiteral("35000.50"));
            EXPECT_EQ(box(d, "Text16"), QStringLiteral("1000.00"));
            EXPECT_EQ(box(d, "Text17"), QStringLiteral("-34000.50"));
            // -34000.50 / 35000.50, as a percentage.
            EXPECT_EQ(box(d, "Text18"), QStringLiteral("-97.14"));
        }
        // The statement's workbook: its amounts as money, the yield (a percentage) a plain number.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("one.xlsx"));
        script->files = {file};
        ASSERT_EQ(d.exportDetail(), file);
        QHash<QString, QString> formats;
        const QHash<QString, QString> cells = readSheet(file, nullptr, &formats);
        QStringList amounts;
        QString yield;
        // Walks down column A to the first missing cell. Only the chosen side of the conditional
        // is evaluated, so emplaceBack adds an entry for an amount and none for the yield's row.
        for (int row = 5; cells.contains(QStringLiteral("A%1").arg(row)); ++row)  // under the title, headers, model, plate
            (cells.value(QStringLiteral("A%1").arg(row)) == QStringLiteral("单车收益率") ? yield : amounts.emplaceBack()) =
                QStringLiteral("B%1").arg(row);
        // Guards against a walk that ends early and leaves too few cells to check.
        EXPECT_GT(amounts.size(), 10);
        expectMoney(file, amounts, of->window);
        ASSERT_FALSE(yield.isEmpty());
        EXPECT_EQ(cells.value(yield),
                  of->detail == analysis::DetailKind::Profit ? QStringLiteral("-50.41") : QStringLiteral("-97.14"));
        EXPECT_EQ(formats.value(yield), QString());
    }
}

TEST_F(YearlyWindows, TheTotalRowAndAnUndatedVehicleShowThePlateAlone) {
    open(QStringLiteral("总部"));
    exec(QStringLiteral("UPDATE vehicleitem SET DatePurchased = NULL WHERE SerialNumber = ?"), {kWestPlate});
    YearlyWindow w(app::kYearlyProfit, main->context());
    struct Case {
        int row;
        const char* plate;
        const char* model;
    } cases[] = {{2, "合计", ""}, {1, "粤A20002", "Sedan"}};
    // Row 2 is the total and row 1 the vehicle without a date. Both still give an input for the
    // statement, but no figure is worked out, and no message is shown for it. The vehicle's model
    // is still found.
    for (const Case& c : cases) {
        w.list()->setCurrentItem(w.list()->topLevelItem(c.row));
        VehicleDetail d(main->context(), analysis::DetailKind::Profit, *w.detailOfSelected());
        EXPECT_EQ(box(d, "Text2"), QString::fromUtf8(c.plate));
        EXPECT_EQ(box(d, "Text1"), QString::fromUtf8(c.model));
        for (const char* b : {"Text3", "Text11", "Text12", "Text17", "Text18"}) EXPECT_EQ(box(d, b), QString()) << b;
    }
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(YearlyWindows, NothingSpentLeavesTheYieldEmptyAndSaysWhy) {
    // Only qt is set, and it bears no tax: with 5% on it there would be a cost of 5 and a yield.
    analysis::YearlyInput free;
    free.plate = kEastPlate;
    free.qt = QStringLiteral("100");
    shopRows[QString()] = {free};
    open(QStringLiteral("总部"));
    YearlyWindow w(app::kYearlyMargin, main->context());
    // The shared fees must be zero too, or the vehicle would carry 12000 as its cost.
    w.findChild<QLineEdit*>("Text5")->setText(QStringLiteral("0"));
    w.list()->setCurrentItem(w.list()->topLevelItem(0));
    VehicleDetail d(main->context(), analysis::DetailKind::GrossMargin, *w.detailOfSelected());
    EXPECT_EQ(box(d, "Text17"), QStringLiteral("100.00"));
    // The yield divides by the cost, which is 0 here; the reason stands in the box's tooltip.
    EXPECT_EQ(box(d, "Text18"), QString());
    EXPECT_FALSE(d.findChild<QLineEdit*>("Text18")->toolTip().isEmpty());
}

}  // namespace
}  // namespace zarv::test
