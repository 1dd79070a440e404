// The rental-income and expense windows over a small fleet: each window's
// dimensions as one case table (frame, list, chart), the export of every list
// read back, each of the 33 designs printed from its window, the agreement of
// the windows' plate totals with the operating-analysis sums for one month,
// and the right the windows open with.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/analysis/StatisticsWindows.h"
#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/analysis/ChartBars.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/SheetCells.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::stats::StatisticsWindow;

// key -> "total|count", whatever order the engine sorts the keys in.
using Figures = QMap<QString, QString>;

// Fixture for both windows. SetUp seeds the fleet and swaps in a preview handler that renders into
// pdf, and the helpers then drive a window through its widgets by object name, as a user would.
// The row dates sit on the edges of March, so one data set serves the tests over all dates and the
// one for a single month.
class StatisticsWindows : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        exec(QStringLiteral("INSERT INTO vehicle (VehicleID, VehicleName) VALUES (1, '捷达'), (2, '帕萨特')"));
        // Counts up before each insert, so the vehicles get the ids 1, 2 and 3 in list order. The
        // contracts and cost rows below refer to them by these numbers: 1 is 京A001, 2 is 京A002 and
        // 3 is 京B003.
        int id = 0;
        for (const auto& [sn, model] : {std::pair{"京A001", 1}, std::pair{"京A002", 1}, std::pair{"京B003", 2}})
            exec(QStringLiteral("INSERT INTO vehicleitem (VehicleItemID, VehicleID, SerialNumber, TY, Status) "
                                "VALUES (?, ?, ?, 0, '待租')"),
                 {++id, model, QString::fromUtf8(sn)});
        exec(QStringLiteral("INSERT INTO customer (CustomerID, CustomerName, MyType) "
                            "VALUES (1, '张三', '个人'), (2, '华信公司', '单位')"));
        // Settled contracts: vehicle, customer, mode, settled at, rent.
        const struct {
            int vehicle, customer;
            const char* mode;
            const char* settled;
            const char* rent;
        } contracts[] = {
            {1, 1, "自驾", "2024-03-01 00:00:00", "200"},
            {1, 2, "代驾", "2024-03-31 23:59:00", "300"},
            {3, 2, "代驾", "2024-03-15 12:00:00", "12345.67"},
            {2, 1, "自驾", "2024-04-01 00:00:00", "400"},
        };
        // Starts again at zero, so the four contracts get the HireIDs 1 to 4 and the pact numbers
        // HT20241 to HT20244.
        id = 0;
        for (const auto& c : contracts) {
            ++id;
            // The settling time goes into DateOff, while DateOn is the same January day for all
            // four. The March test expects the contracts settled at 2024-03-01 00:00:00 and at
            // 2024-03-31 23:59:00 and not the one of 2024-04-01 00:00:00, so a window that went by
            // DateOn would find nothing there.
            exec(QStringLiteral("INSERT INTO hire (HireID, CustomerID, VehicleItemID, PactID, DateOn, DateOff, HireModal1, "
                                "Status) VALUES (?, ?, ?, ?, '2024-01-01 08:00:00', ?, ?, '完成')"),
                 {id, c.customer, c.vehicle, QStringLiteral("HT2024%1").arg(id), QString::fromUtf8(c.settled),
                  QString::fromUtf8(c.mode)});
            // The rent lives in a table of its own and is tied to its contract by the HireID just
            // inserted.
            exec(QStringLiteral("INSERT INTO hirefee (HireID, HireFee) VALUES (?, ?)"), {id, QString::fromUtf8(c.rent)});
        }
        // One document of each cost kind in March (one refuelling on the first of April too).
        exec(QStringLiteral("INSERT INTO fix (FixID, VehicleItemID, DateOn, DateOff, FeeFix, BH) "
                            "VALUES (1, 1, '2024-03-01 08:00:00', '2024-03-31 23:59:00', 120.50, 'WX1')"));
        // The second refuelling is one minute after the first but in April. It shows up for 京A002
        // when all dates are listed and must drop out of a March scope.
        exec(QStringLiteral("INSERT INTO AddOil (AddOilID, VehicleItemID, DateOn, ZongE, BH) VALUES "
                            "(1, 1, '2024-03-31 23:59:00', 300.25, 'JY1'), (2, 2, '2024-04-01 00:00:00', 99, 'JY2')"));
        exec(QStringLiteral("INSERT INTO BuySafety (BuySafetyID, VehicleItemID, DateOn, Price, BH) "
                            "VALUES (1, 1, '2024-03-31', 1500, 'BX1')"));
        exec(QStringLiteral("INSERT INTO otherfee (OtherFeeID, VehicleItemID, DatePut, Fee, BH) "
                            "VALUES (1, 1, '2024-03-31', 66.60, 'QT1')"));
        exec(QStringLiteral("INSERT INTO fittingsitem (FittingsItemID, Price) VALUES (1, 45.5)"));
        // A use names the part and the vehicle but no amount; the 45.50 expected for 京A001 comes
        // from the price of fittingsitem 1.
        exec(QStringLiteral("INSERT INTO fittingsuse (FittingsUseID, FittingsItemID, VehicleItemID, PutDate) "
                            "VALUES (1, 1, 1, '2024-03-31')"));
        // Violations name the vehicle by its plate, not by its VehicleItemID. Two amounts are
        // stored, and the expected total of 150.00 is their difference, 200 less 50.
        exec(QStringLiteral("INSERT INTO wz (WZID, bh, SN, DateOn, WZJE, SKJE) "
                            "VALUES (1, 'WZ1', '京A001', '2024-03-31 23:59:00', 200, 50)"));
        // Previews are rendered to PDF bytes instead of being shown, which lets checkPrints read
        // them. The lambda holds this fixture, so the earlier handler is kept and put back in
        // TearDown.
        before = report::setPreviewHandler([this](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    }
    void TearDown() override {
        // Comes before the base class tears down, so that no handler pointing into this fixture
        // stays installed after the test.
        report::setPreviewHandler(before);
        AppTest::TearDown();
    }

    // Looks through all descendants of the window, so a widget's object name is enough wherever it
    // is nested. A missing widget is reported by name, which also shows when a window and its test
    // disagree about a name.
    template <class W>
    W* child(QWidget& w, const QString& name) {
        W* c = w.findChild<W*>(name);
        EXPECT_NE(c, nullptr) << qPrintable(name);
        return c;
    }
    // Reads the rows of dimension d as key, total and count from columns 0, 1 and 2, so two
    // contracts of 200 and 300 become "500.00|2" under 京A001. Comparing maps leaves the row order
    // out of the check.
    static Figures figures(StatisticsWindow& w, int d) {
        Figures out;
        const app::RecordTableModel& m = *w.list(d)->records();
        for (int i = 0; i < m.rowCount(); ++i) out.insert(m.text(i, 0), m.text(i, 1) + u'|' + m.text(i, 2));
        return out;
    }
    // Picks a dimension the way a user does. setCurrentIndex does not emit activated, which Qt
    // keeps for a choice made by the user, so the signal is sent by hand. It therefore also fires
    // when d is already current, and checkPrints relies on this to load the list again.
    void choose(StatisticsWindow& w, int d) {
        QComboBox* combo = child<QComboBox>(w, QStringLiteral("Combo1"));
        combo->setCurrentIndex(d);
        Q_EMIT combo->activated(d);
    }
    // The bar set to March: "介于" the first of March and the 31st, a day given at midnight.
    void march(StatisticsWindow& w) {
        // A click toggles the box, so it is clicked only when it is still off; a second call for
        // the same window must not switch the scope off.
        if (!child<QCheckBox>(w, QStringLiteral("Check1"))->isChecked()) child<QCheckBox>(w, QStringLiteral("Check1"))->click();
        child<QRadioButton>(w, QStringLiteral("Option2"))->click();
        child<QDateTimeEdit>(w, QStringLiteral("DTPicker1"))->setDateTime(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        // Midnight of the 31st would by itself cut off the rent settled that day at 23:59. The
        // expected 500.00 for 京A001 holds only if the whole last day counts.
        child<QDateTimeEdit>(w, QStringLiteral("DTPicker2"))->setDateTime(QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    }

    // Each dimension chosen: its frame alone, its rows, and a chart of its totals labelled by its keys.
    void checkDimensions(StatisticsWindow& w, const std::vector<Figures>& expected) {
        const auto& dims = w.def().dimensions;
        // Stops here on a mismatch, because expected is indexed by the dimension number below.
        ASSERT_EQ(dims.size(), expected.size());
        for (int d = 0; d < int(dims.size()); ++d) {
            choose(w, d);
            const QString& text = dims[d].text;
            // Goes over all frames, not just the chosen one, so a frame left open by the dimension
            // before is noticed. isVisible is true only inside a visible window, hence the callers
            // show the window first.
            for (int f = 0; f < int(dims.size()); ++f)
                EXPECT_EQ(w.frame(f)->isVisible(), f == d) << qPrintable(text) << " " << qPrintable(dims[f].frame);
            EXPECT_EQ(figures(w, d), expected[d]) << qPrintable(text);
            const app::RecordTableModel& m = *w.list(d)->records();
            QChart* c = w.chart(d)->chart();
            // The values are read from a single series; none, or a second one left from an earlier
            // choice, ends the check before anything is indexed.
            ASSERT_EQ(c->series().size(), 1) << qPrintable(text);
            const QList<qreal> values = barValues(w, d);
            const QStringList labels = barLabels(c);
            ASSERT_EQ(values.size(), m.rowCount()) << qPrintable(text);
            ASSERT_EQ(labels.size(), m.rowCount()) << qPrintable(text);
            // Bar i must belong to row i, so the chart has to keep the order of the list as well
            // as its figures. The two size checks above keep the indexing in range.
            for (int i = 0; i < m.rowCount(); ++i) {
                EXPECT_DOUBLE_EQ(values[i], m.text(i, 1).toDouble()) << qPrintable(text);
                EXPECT_EQ(labels[i], m.text(i, 0)) << qPrintable(text);
            }
            // Keeps a picture of each dimension for looking at; nothing is compared with it.
            w.grab().save(artefactPath(QStringLiteral("%1-%2.png").arg(w.objectName(), dims[d].list)));
        }
        // Entries gather in the script during the whole walk, so one look at the end proves that
        // no dimension brought up a message.
        EXPECT_TRUE(script->shown.isEmpty()) << qPrintable(shown().join(u'\n'));
    }

    // Each dimension exported: headers, every row with its cells as numbers, and the exact totals.
    void checkExports(StatisticsWindow& w, const QStringList& figureHeaders) {
        QTemporaryDir dir;
        const auto& dims = w.def().dimensions;
        for (int d = 0; d < int(dims.size()); ++d) {
            choose(w, d);
            const QString path = QDir(dir.path()).filePath(dims[d].list + QStringLiteral(".xlsx"));
            // The path is the scripted answer to the file dialog. Clearing the record first means
            // that the click must account for exactly one entry, the save dialog, and for no
            // message besides.
            script->files = {path};
            script->shown.clear();
            child<QPushButton>(w, w.def().exportButton)->click();
            ASSERT_EQ(script->shown.size(), 1);
            EXPECT_EQ(script->shown[0].kind, ui::Shown::SaveFile);
            QHash<QString, QString> types, formats;
            const QHash<QString, QString> cells = readSheet(path, &types, &formats);
            const QString money = QString::fromUtf8(excel::kMoneyFormat);
            const QStringList headers{QStringLiteral("编号"), dims[d].sheetKey, figureHeaders[0], figureHeaders[1]};
            // Builds the cell names A1 to D1 from the column number, so c = 2 gives C1.
            for (int c = 0; c < 4; ++c) EXPECT_EQ(cells.value(QString(QChar(u'A' + c)) + u'1'), headers[c]);
            const app::RecordTableModel& m = *w.list(d)->records();
            // An empty list would let the row loop pass without checking anything.
            ASSERT_GT(m.rowCount(), 0) << qPrintable(dims[d].text);
            for (int i = 0; i < m.rowCount(); ++i) {
                // Row 1 holds the headers, so record i stands in sheet row i + 2 and carries the
                // number i + 1: the first record is in row 2 with the number 1.
                const QString row = QString::number(i + 2);
                EXPECT_EQ(cells.value(u'A' + row), QString::number(i + 1));
                EXPECT_EQ(cells.value(u'B' + row), m.text(i, 0));
                // Compared as numbers, since a numeric cell need not keep trailing zeros: 500 and
                // 500.00 are the same amount.
                EXPECT_EQ(cells.value(u'C' + row).toDouble(), m.text(i, 1).toDouble()) << qPrintable(row);
                EXPECT_EQ(cells.value(u'D' + row), m.text(i, 2));
                // In a worksheet a cell without a type of its own is a number. Column B is left
                // out because it holds the key, which is text.
                for (const char* numeric : {"A", "C", "D"}) EXPECT_TRUE(types.value(QLatin1String(numeric) + row).isEmpty());
                EXPECT_EQ(formats.value(u'C' + row), money) << qPrintable(row);  // the amount as money,
                EXPECT_EQ(formats.value(u'D' + row), QString()) << qPrintable(row);  // the count as a count
            }
            // The total follows the last record directly: with three records in rows 2 to 4 it is
            // in row 5.
            const QString total = QString::number(m.rowCount() + 2);
            EXPECT_EQ(cells.value(u'A' + total), QStringLiteral("总记录数"));
            // The number nearest the exact sum, not a sum rounded after every row.
            EXPECT_EQ(cells.value(u'C' + total).toDouble(), m.sum(1).toDouble()) << qPrintable(dims[d].text);
            EXPECT_EQ(cells.value(u'D' + total).toDouble(), m.sum(2).toDouble()) << qPrintable(dims[d].text);
            EXPECT_EQ(formats.value(u'C' + total), money);
            EXPECT_EQ(formats.value(u'D' + total), QString());
        }
    }

    // Each design of each dimension printed from its window: the title, the first key and the total.
    void checkPrints(StatisticsWindow& w, const std::vector<QString>& titles, const char* monthsBack) {
        // Runs every dimension under three scopes. Five income and six expense dimensions make
        // eleven, and eleven times three gives the 33 designs.
        const auto& dims = w.def().dimensions;
        for (int d = 0; d < int(dims.size()); ++d) {
            choose(w, d);
            QCheckBox* tick = child<QCheckBox>(w, QStringLiteral("Check1"));
            // The empty string stands for no date limit. Option1 and Option2 are the two ways of
            // limiting the dates, one by a number of months and the other by a date range.
            for (const char* option : {"", "Option1", "Option2"}) {
                if (*option) {
                    if (!tick->isChecked()) tick->click();
                    child<QRadioButton>(w, QLatin1String(option))->click();
                    // Both inputs are filled in for either option, as only the one chosen matters.
                    // The range starts in 2000 and the months reach far back, so the seeded rows
                    // fall inside and the row check below has something to read.
                    child<QLineEdit>(w, QStringLiteral("Text1"))->setText(QLatin1String(monthsBack));
                    child<QDateTimeEdit>(w, QStringLiteral("DTPicker1"))->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
                } else if (tick->isChecked()) {
                    tick->click();
                }
                // The list of the same scope, to read the print against.
                if (*option) w.applyScope();
                else choose(w, d);
                const app::RecordTableModel& m = *w.list(d)->records();
                // Without this, a click that prints nothing would be judged by the PDF of the
                // previous round and pass.
                pdf.clear();
                // A dimension may name its own print button; where it has none, the window's
                // common button prints it.
                const QString button = dims[d].print.isEmpty() ? w.def().print : dims[d].print;
                child<QPushButton>(w, button)->click();
                // The search text for the key goes through the same function, so both sides are
                // compared in the same form.
                const QString text = squeezed(pdfPages(pdf).join(QString()));
                const QString where = dims[d].text + u' ' + QLatin1String(option);
                EXPECT_TRUE(text.startsWith(titles[d])) << qPrintable(where) << " " << qPrintable(text);
                ASSERT_GT(m.rowCount(), 0) << qPrintable(where);
                EXPECT_TRUE(text.contains(squeezed(m.text(0, 0)))) << qPrintable(where);
                EXPECT_TRUE(text.contains(m.sum(1).normalized().toString())) << qPrintable(where) << " " << qPrintable(text);
                // One page picture per window is enough to look at: the first dimension without a
                // date limit, where option is the empty string.
                if (*option == 0 && d == 0) keepPagePng(pdf, w.objectName() + QStringLiteral("-print"));
            }
        }
        EXPECT_TRUE(script->shown.isEmpty()) << qPrintable(shown().join(u'\n'));
    }

    report::PreviewHandler before;
    // Holds the last preview rendered. The handler fills it during a click on a print button and
    // checkPrints reads it straight afterwards.
    QByteArray pdf;
};

// Totals over all dates, one map per dimension in the combo's order. The model 捷达 joins vehicles 1
// and 2, so 200 + 300 + 400 gives 900.00 from 3 contracts; 华信公司 has 300 + 12345.67, which is
// 12645.67 from 2.
const std::vector<Figures> kIncome = {
    {{"京A001", "500.00|2"}, {"京A002", "400.00|1"}, {"京B003", "12345.67|1"}},
    {{"捷达", "900.00|3"}, {"帕萨特", "12345.67|1"}},
    {{"张三", "600.00|2"}, {"华信公司", "12645.67|2"}},
    {{"个人", "600.00|2"}, {"单位", "12645.67|2"}},
    {{"自驾", "600.00|2"}, {"代驾", "12645.67|2"}},
};

// In the combo's order: repairs, fuel, parts, insurance, accidents and violations, other fees.
const std::vector<Figures> kExpenses = {
    {{"京A001", "120.50|1"}},
    {{"京A001", "300.25|1"}, {"京A002", "99.00|1"}},
    {{"京A001", "45.50|1"}},
    {{"京A001", "1500.00|1"}},
    {{"京A001", "150.00|1"}},
    {{"京A001", "66.60|1"}},
};

TEST_F(StatisticsWindows, TheIncomeWindowShowsEachDimensionWithItsChart) {
    app::frmBuPo w(app::WindowContext{});
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("租车收入"));
    EXPECT_EQ(w.shown(), 0);  // it opens on the plates over all dates
    // Only the buttons of the dimension on show may be seen, so the plate buttons are visible and
    // those of the other dimensions are not.
    for (const char* b : {"snP", "snC", "Command4"}) EXPECT_TRUE(child<QPushButton>(w, QLatin1String(b))->isVisible()) << b;
    for (const char* b : {"vnP", "cuP", "cuTP", "hmP", "hmC"}) EXPECT_FALSE(child<QPushButton>(w, QLatin1String(b))->isVisible()) << b;
    checkDimensions(w, kIncome);
    // checkDimensions leaves the window on its last dimension, the driving mode, so the buttons
    // must have changed over by now.
    EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("hmP"))->isVisible());
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("snP"))->isVisible());
}

TEST_F(StatisticsWindows, TheExpenseWindowShowsEachKindWithItsChart) {
    app::frmBuOu w(app::WindowContext{});
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("经营开支"));
    EXPECT_EQ(child<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("维修费用"));
    EXPECT_TRUE(child<QRadioButton>(w, QStringLiteral("Option1"))->isChecked());
    checkDimensions(w, kExpenses);
}

TEST_F(StatisticsWindows, EveryListExportsWithItsHeadersNumbersAndExactTotals) {
    app::frmBuPo income(app::WindowContext{});
    checkExports(income, {QStringLiteral("租金额(元)"), QStringLiteral("记录数")});
    app::frmBuOu expenses(app::WindowContext{});
    checkExports(expenses, {QStringLiteral("金额(元)"), QStringLiteral("纪录数")});
}

TEST_F(StatisticsWindows, EveryDesignPrintsItsScopeFromItsWindow) {
    app::frmBuPo income(app::WindowContext{});
    income.show();
    const QString rent = QStringLiteral("车辆租赁统计表");
    // All five income dimensions print under the same title, but the titles are indexed by
    // dimension and so it is given five times.
    checkPrints(income, {rent, rent, rent, rent, rent}, "999");
    app::frmBuOu expenses(app::WindowContext{});
    expenses.show();
    checkPrints(expenses,
                {QStringLiteral("维修支出统计表"), QStringLiteral("加油支出统计表"), QStringLiteral("零部件领用统计表"),
                 QStringLiteral("保险统计表"), QStringLiteral("事故违章统计表"), QStringLiteral("其它费用统计表")},
                "99");
}

TEST_F(StatisticsWindows, TheWindowsTotalsForAMonthAgreeWithTheOperatingAnalysisSums) {
    const QString from = QStringLiteral("2024-03-01"), to = QStringLiteral("2024-03-31");
    app::frmBuPo income(app::WindowContext{});
    // Setting the bar and applying it are separate steps; the list is read only after applyScope.
    march(income);
    income.applyScope();
    const Figures plates = figures(income, 0);
    // 京A002 is missing because its only contract was settled at the first moment of April.
    EXPECT_EQ(plates, (Figures{{"京A001", "500.00|2"}, {"京B003", "12345.67|1"}}));
    ZarvDBCall call;
    for (const QString& plate : plates.keys()) {
        const auto sums = call.AnBySNIn(from, to, plate);
        ASSERT_EQ(sums.count(), 1);
        // The part before the bar is the total, so "500.00|2" gives 500.00. Comparing decimals
        // keeps a different way of writing the same amount from counting as a difference.
        EXPECT_EQ(Decimal::parse(sums.begin()->text(QStringLiteral("SumFee"))),
                  Decimal::parse(plates.value(plate).section(u'|', 0, 0)))
            << qPrintable(plate);
    }

    app::frmBuOu expenses(app::WindowContext{});
    // No applyScope follows here, because choosing each kind in the loop below loads its list
    // under the scope just set.
    march(expenses);
    // Per kind in the combo's order: the operating-analysis sum of the same kind and its property.
    using Sum = std::function<Collection<Anal>(ZarvDBCall&)>;
    const QString a1 = QStringLiteral("京A001");
    // The index d picks both the combo entry and the entry of this table, so the two orders must
    // stay the same. A kind added to the window needs its entry at the same place and a higher
    // loop limit.
    const std::pair<Sum, const char*> sums[] = {
        {[&](ZarvDBCall& c) { return c.AnFixBySNIn(from, to, a1); }, "FeeFix"},
        {[&](ZarvDBCall& c) { return c.AnAddOilBySNIn(from, to, a1); }, "ZongE"},
        {[&](ZarvDBCall& c) { return c.AnFittingsBySNIn(from, to, a1); }, "Price"},
        {[&](ZarvDBCall& c) { return c.AnBuySafetyBySNIn(from, to, a1); }, "Price"},
        {[&](ZarvDBCall& c) { return c.AnAccBySNIn(from, to, a1); }, "VZong"},
        {[&](ZarvDBCall& c) { return c.AnOtherFeeBySNIn(from, to, a1); }, "Fee"},
    };
    for (int d = 0; d < 6; ++d) {
        choose(expenses, d);
        const Figures kinds = figures(expenses, d);
        ASSERT_EQ(kinds.size(), 1) << d;  // the refuelling of April stays out
        const Collection<Anal> s = sums[d].first(call);
        ASSERT_EQ(s.count(), 1);
        EXPECT_EQ(Decimal::parse(s.begin()->text(QLatin1String(sums[d].second))),
                  Decimal::parse(kinds.value(a1).section(u'|', 0, 0)))
            << qPrintable(expenses.def().dimensions[d].text);
    }
    EXPECT_TRUE(script->shown.isEmpty()) << qPrintable(shown().join(u'\n'));
}

TEST_F(StatisticsWindows, TheWindowsOpenOnlyWithTheirRight) {
    for (const char* name : {"frmBuPo", "frmBuOu"}) {
        // Cleared for each name, so that the refusal of the first window is not counted with that
        // of the second.
        script->shown.clear();
        EXPECT_EQ(app::createWindow(QLatin1String(name), app::WindowContext{}), nullptr) << name;
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")}) << name;
    }
    app::frmMain* m = mainFor(rightsText());
    // Each window can be reached from the toolbar and from the menu. All four commands are tried,
    // as each is bound to its window separately.
    for (const auto& [command, name] : {std::pair{"Toolbar1.Buttons(13)", "frmBuPo"}, std::pair{"Toolbar1.Buttons(14)", "frmBuOu"},
                                        std::pair{"mnuAnYunYing(1)", "frmBuPo"}, std::pair{"mnuAnYunYing(2)", "frmBuOu"}}) {
        const std::unique_ptr<QDialog> w =
            windowOpenedBy(QLatin1String(name), [&] { m->command(QLatin1String(command))->trigger(); });
        // Ends the test if nothing opened, before the window's name is read through the pointer.
        ASSERT_NE(w, nullptr) << command;
        EXPECT_EQ(w->objectName(), QLatin1String(name));
    }
}

}  // namespace
}  // namespace zarv::test
