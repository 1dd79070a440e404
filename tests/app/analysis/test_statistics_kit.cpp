// The statistics kit over rows made here: the start date of a count, the bar's
// switches in both styles, one case table of dimensions (frame, list, chart),
// the scope each button hands to its member, refused counts and kinds, a
// failing or doubled query that leaves the list as it was, the chart painted
// after a rescope, and the export.
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/analysis/Statistics.h"
#include "app/common/PageList.h"
#include "app/reports/Reports.h"
#include "platform/db/Catalog.h"
#include "platform/db/DbError.h"
#include "platform/report/Library.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/analysis/ChartBars.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/SheetCells.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::db {
// Prints that tell which dates they were given.
ZARV_PROCEDURES(test_statistics_kit) {
    // Each of the three reports below returns one row from this select, and only the text put in
    // for %1 differs. The fixed count of 2 is what the print test expects as its grand total.
    const QString row = QStringLiteral("SELECT %1 AS 车牌号, 12.50 AS 租金总额, 2 AS 租赁记录数");
    catalog.add({QStringLiteral("test_KitAll"), {}, {{row.arg(QStringLiteral("'全部'"))}}});
    // The date comes back as the plate text, so a printed page shows which value reached the
    // procedure.
    catalog.add({QStringLiteral("test_KitFrom"), {QStringLiteral("DateM")},
                 {{row.arg(QStringLiteral("CAST(:DateM AS VARCHAR(30))"))}}});
    // Both dates are joined by '~' into one plate cell. The print test builds the same joined text
    // from the two pickers.
    catalog.add({QStringLiteral("test_KitBetween"), {QStringLiteral("Date1"), QStringLiteral("Date2")},
                 {{row.arg(QStringLiteral("CAST(:Date1 AS VARCHAR(30)) || '~' || CAST(:Date2 AS VARCHAR(30))"))}}});
}
}  // namespace zarv::db

namespace zarv::test {
namespace {

using app::stats::Dimension;
using app::stats::Rows;
using Scope = db::DateScope;
using app::stats::ScopeStyle;
using app::stats::StatisticsWindow;
using app::stats::WindowDef;

// --- Windows over rows made here ------------------------------------------------------------

struct Call {
    // One query as the window made it. `dimension` indexes the fixture's `rows`; `member` is 0 for
    // all dates, 1 for a start date and 2 for a pair of dates. `second` is an invalid QVariant
    // when the scope has a start date alone.
    int dimension;
    int member;
    QVariant first;
    QVariant second;
};

// A row of a record class: its plate, its total in `total` and its count.
template <class R>
R row(const char* total, const char* key, const char* amount, const char* count) {
    // The values go in as text by field name, so one template serves both record classes although
    // their total fields differ. An empty amount or count is allowed, and the export test relies
    // on that.
    R r;
    r.let(QStringLiteral("SerialNumber"), QString::fromUtf8(key));
    r.let(QString::fromLatin1(total), QString::fromUtf8(amount));
    r.let(QStringLiteral("Number"), QString::fromUtf8(count));
    return r;
}
InComeBySN plate(const char* key, const char* amount, const char* count) {
    return row<InComeBySN>("SumFee", key, amount, count);
}
OutComeFixBySN cost(const char* key, const char* amount, const char* count) {
    return row<OutComeFixBySN>("ZongE", key, amount, count);
}

// Fixture for windows whose queries never leave the process. The member functions read `rows` and
// `failing` at the moment they are called, so a test can change either after the window is built
// and the next fill sees it. The outer index of `rows` is the dimension, in the order that `def`
// lists them.
class StatisticsKit : public AppTest {
protected:
    // The rows each dimension's members give, and whether they fail.
    std::vector<Rows> rows{Rows{plate("京A10001", "12345.67", "2"), plate("京A10002", "23456.78", "5"),
                                plate("京B20001", "0.5", "1")},
                           Rows{cost("京A10001", "300", "3")}};
    std::vector<Call> calls;
    bool failing = false;

    // Makes the query for one dimension and scope. It captures `this`, so the window using it must
    // not outlive the fixture; the tests keep their windows as locals.
    app::stats::Query member(int dimension, int scope) {
        return [this, dimension, scope](ZarvDBCall&, const QVariant& a, const QVariant& b) {
            // Recorded before the failure check, so a query that throws is still counted.
            calls.push_back({dimension, scope, a, b});
            // The failing test looks for this code and this text in the message the user gets.
            if (failing) throw db::DbError(-2147217900, QStringLiteral("语法错误"));
            // The lambda's return type is deduced as a value, so the window gets a copy and the
            // fixture's rows stay as the test set them.
            return rows[dimension];
        };
    }

    // With `ownButtons` each dimension names its own print and cancel buttons; without it both
    // share Command2 and Command3. Command4 is the export button in either case.
    WindowDef def(ScopeStyle style, bool ownButtons) {
        WindowDef w{QStringLiteral("frmKit"), QStringLiteral("统计"), style, QStringLiteral("金额(元);纪录数"),
                    QStringLiteral("Command4")};
        if (!ownButtons) {
            w.print = QStringLiteral("Command2");
            w.cancel = QStringLiteral("Command3");
        }
        // The three members and the three design names of a dimension stand in the same order: all
        // dates, from a date, between two dates. Changing one order without the other would print
        // a design for a different scope than the list shows.
        w.dimensions = {
            {QStringLiteral("具体车辆"), QStringLiteral("Frame2"), QStringLiteral("lstSN"), QStringLiteral("MSChart1"),
             &InComeBySN::meta(), QStringLiteral("SerialNumber"), QStringLiteral("SumFee"),
             QStringLiteral("车牌号;>金额总计(元);租赁记录数"), {member(0, 0), member(0, 1), member(0, 2)},
             {QStringLiteral("drpA"), QStringLiteral("drpAM"), QStringLiteral("drpAIn")},
             QStringLiteral("租金统计表(车牌号)"), QStringLiteral("车牌号")},
            {QStringLiteral("加油费用"), QStringLiteral("Frame3"), QStringLiteral("lstAddOilSN"),
             QStringLiteral("MSChart2"), &OutComeFixBySN::meta(), QStringLiteral("SerialNumber"),
             QStringLiteral("ZongE"), QStringLiteral("车牌号;>金额总计(元);记录数"),
             {member(1, 0), member(1, 1), member(1, 2)},
             {QStringLiteral("drpB"), QStringLiteral("drpBB"), QStringLiteral("drpBIn")},
             QStringLiteral("燃料费用统计表"), QStringLiteral("车牌号")},
        };
        if (ownButtons) {
            w.dimensions[0].print = QStringLiteral("snP");
            w.dimensions[0].cancel = QStringLiteral("snC");
            w.dimensions[1].print = QStringLiteral("vnP");
            w.dimensions[1].cancel = QStringLiteral("vnC");
        }
        return w;
    }

    template <class W>
    W* child(QWidget& w, const char* name) {
        // findChild searches the whole tree below `w` by object name, so controls nested in frames
        // are found too. A wrong name is reported here by that name.
        W* c = w.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Reads the column from the model, not from the painted view, so it also works for a list
    // whose frame is hidden.
    QStringList listed(StatisticsWindow& w, int dimension, int column) {
        QStringList out;
        const app::RecordTableModel& m = *w.list(dimension)->records();
        for (int i = 0; i < m.rowCount(); ++i) out << m.text(i, column);
        return out;
    }
    // The chart's bars and their labels.
    static std::pair<QList<qreal>, QStringList> bars(StatisticsWindow& w, int dimension) {
        return {barValues(w, dimension), barLabels(w.chart(dimension)->chart())};
    }
    // The click on Check1 toggles it, so it must be unticked on entry. The tick has to come first
    // because the options start disabled, and a click on a disabled button does nothing.
    void tickAndChoose(QWidget& w, const char* option) {
        child<QCheckBox>(w, "Check1")->click();
        child<QRadioButton>(w, option)->click();
    }
};

// Walks through both dimensions by way of the combo box and compares list, chart, frame and
// buttons with one table. The hover and the empty result are then tried on the second dimension,
// which is the one left on show.
TEST_F(StatisticsKit, EachDimensionShowsItsFrameWithItsListAndAChartOfItsTotals) {
    const struct {
        const char* text;
        const char* frame;
        QStringList keys;
        QStringList totals;
        QStringList counts;
        QList<qreal> bars;
    } cases[] = {
        {"具体车辆", "Frame2", {"京A10001", "京A10002", "京B20001"}, {"12345.67", "23456.78", "0.50"}, {"2", "5", "1"},
         {12345.67, 23456.78, 0.5}},
        {"加油费用", "Frame3", {"京A10001"}, {"300.00"}, {"3"}, {300.0}},
    };
    StatisticsWindow w(app::WindowContext{}, def(ScopeStyle::NoneChosen, true));
    // isVisible() is false for any child of a window that is not shown, so the frame and button
    // checks below need this.
    w.show();
    ASSERT_EQ(calls.size(), 1u);  // it opens on the first dimension over all dates
    EXPECT_EQ(calls[0].member, 0);
    EXPECT_EQ(w.shown(), 0);
    for (int d = 0; d < 2; ++d) {
        const auto& c = cases[d];
        QComboBox* combo = child<QComboBox>(w, "Combo1");
        combo->setCurrentIndex(d);
        // setCurrentIndex does not emit activated(), which Qt keeps for a choice made by the user,
        // so the test emits it by hand.
        Q_EMIT combo->activated(d);
        EXPECT_EQ(calls.back().dimension, d);
        EXPECT_EQ(calls.back().member, 0);
        EXPECT_EQ(w.shown(), d);
        // The QByteArray makes this a comparison of the characters; comparing the two char
        // pointers would test addresses.
        for (const char* f : {"Frame2", "Frame3"})
            EXPECT_EQ(child<QWidget>(w, f)->isVisible(), QByteArray(f) == c.frame) << c.text << " " << f;
        EXPECT_EQ(listed(w, d, 0), c.keys) << c.text;
        EXPECT_EQ(listed(w, d, 1), c.totals) << c.text;  // with two places
        EXPECT_EQ(listed(w, d, 2), c.counts) << c.text;
        // The model's row key is the plate with an "e" before it, so the first row here has the
        // key e京A10001.
        EXPECT_EQ(w.list(d)->records()->key(0), QStringLiteral("e") + c.keys[0]);
        const auto [values, labels] = bars(w, d);
        EXPECT_EQ(values, c.bars) << c.text;
        EXPECT_EQ(labels, c.keys) << c.text;
        // Only the chosen dimension's print and cancel buttons show.
        EXPECT_EQ(child<QPushButton>(w, "snP")->isVisible(), d == 0);
        EXPECT_EQ(child<QPushButton>(w, "vnC")->isVisible(), d == 1);
    }
    // The first list stays filled behind its hidden frame.
    EXPECT_EQ(listed(w, 0, 0).size(), 3);

    // A hovered bar tells its key and total.
    hoverBar(w, 1, 0);
    EXPECT_EQ(w.chart(1)->toolTip(), QStringLiteral("京A10001：300.00"));
    hoverOff(w, 1);
    EXPECT_EQ(w.chart(1)->toolTip(), QString());

    // An empty result: no rows and no bars.
    rows[1].clear();
    // The window was built before the rows were cleared; the member reads them afresh, so this
    // fill gets none.
    ASSERT_TRUE(w.fill(1, Scope{}));
    EXPECT_EQ(w.list(1)->records()->rowCount(), 0);
    EXPECT_TRUE(bars(w, 1).first.isEmpty());
}

// One window takes all the fills, so each starts from the bars the one before left behind. The
// order of the table therefore matters: it covers shrinking, changing values in place, new keys,
// growing past the label limit and emptying.
TEST_F(StatisticsKit, ARefilledChartDrawsEachFillsTotalsUnderItsKeys) {
    // Each fill in turn on one chart: how many plates, the number of the first
    // plate, and how many of the first totals are raised by 0.25.
    const struct {
        // For example {2, 0, 2} gives plates 京A10000 and 京A10001 with totals 10.25 and 20.25,
        // while {4, 10, 0} starts at 京A10010 with totals 10, 20, 30 and 40.
        int plates, first, raised;
    } fills[] = {
        {3, 0, 0},    {2, 0, 0},    {2, 0, 2},    // fewer bars, then their values changed in place
        {4, 10, 0},                               // other keys and more bars
        {80, 0, 0},   {80, 0, 1},   {80, 0, 80},  // past the labelled bars; one total changed, then all
        {0, 0, 0},
    };
    StatisticsWindow w(app::WindowContext{}, def(ScopeStyle::NoneChosen, true));
    w.show();
    for (const auto& f : fills) {
        const QString where = QStringLiteral("%1 from %2, %3 raised").arg(f.plates).arg(f.first).arg(f.raised);
        rows[0].clear();
        for (int i = 0; i < f.plates; ++i) {
            const QByteArray key = "京A" + QByteArray::number(10000 + f.first + i);
            // Totals rise by ten per plate, so the last bar is the tallest. The raise of .25
            // changes a value without changing the order or the key.
            const QByteArray total = QByteArray::number(10 * (i + 1)) + (i < f.raised ? ".25" : "");
            rows[0].push_back(plate(key.constData(), total.constData(), "1"));
        }
        ASSERT_TRUE(w.fill(0, Scope{})) << qPrintable(where);
        if (f.plates == 80 && f.raised == 80)  // for the look of narrow bars
            w.grab().save(artefactPath(QStringLiteral("statistics-80-bars.png")));
        // The expected bars are taken from the list's own text, so this checks that list and chart
        // agree after the fill.
        const QStringList totals = listed(w, 0, 1);
        QList<qreal> expected;
        for (const QString& t : totals) expected << t.toDouble();
        const auto [values, labels] = bars(w, 0);
        EXPECT_EQ(values, expected) << qPrintable(where);
        // Past 60 bars no key stands under its bar.
        EXPECT_EQ(labels, f.plates <= 60 ? listed(w, 0, 0) : QStringList()) << qPrintable(where);
        QChart* c = w.chart(0)->chart();
        auto* x = qobject_cast<QCategoryAxis*>(c->axes(Qt::Horizontal).first());
        // Bars are centred on 0, 1, 2 and so on, so half a unit is left free at each end.
        EXPECT_EQ(x->min(), -0.5) << qPrintable(where);
        // Three plates give 2.5. With no plates the max() makes it 0.5, so the axis keeps a width
        // of one bar rather than none.
        EXPECT_EQ(x->max(), std::max(f.plates, 1) - 0.5) << qPrintable(where);
        auto* y = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).first());
        if (!expected.isEmpty()) {
            EXPECT_LE(y->min(), 0) << qPrintable(where);
            EXPECT_GE(y->max(), *std::max_element(expected.begin(), expected.end())) << qPrintable(where);
            // At most six steps, each 1, 2 or 5 times a power of ten.
            ASSERT_GE(y->tickCount(), 2) << qPrintable(where);
            EXPECT_LE(y->tickCount(), 7) << qPrintable(where);
            const double step = (y->max() - y->min()) / (y->tickCount() - 1);
            // Divides the step by its power of ten: 200 has a logarithm of about 2.3, floored to
            // 2, and 200 / 100 gives 2. The 1e-9 guards exact powers: if log10(1000) came out just
            // under 3, the floor would be 2 and the mantissa 10.
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
            EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
                << qPrintable(where) << " " << step;
            // The last bar hovered names its own key and total.
            hoverBar(w, 0, f.plates - 1);
            // Checks that the tooltip follows the latest fill, also where the bars were kept and
            // just their values changed.
            EXPECT_EQ(w.chart(0)->toolTip(), listed(w, 0, 0).last() + QStringLiteral("：") + totals.last()) << qPrintable(where);
            hoverOff(w, 0);
            EXPECT_EQ(w.chart(0)->toolTip(), QString()) << qPrintable(where);
        }
    }
}

// Compares painted pixels with the data straight after each fill. No event loop runs between fill
// and render, so a bar or label whose update waited for a later event would still show its old
// state here.
TEST_F(StatisticsKit, ARescopedChartPaintsOnlyTheNewBarsOverTheNewStepsAtOnce) {
    static constexpr int kPlates = 100;
    // A hundred plates: too many for outlines, the bars are set in a picture.
    // Each fill in turn, drawn before the window sees another event: the
    // totals of plate i (rising, then mostly falling, every third none), and
    // the value axis's labels (hand-worked: the top total over six is 495 or
    // 163, whose whole steps of 500 and 200 make six and five of them).
    const struct {
        // Plain function pointers, which the lambdas convert to because they capture nothing;
        // kPlates is a static constant and needs no capture. The highest totals are 100 + 29 * 99
        // = 2971 and 10 * 98 = 980.
        int (*total)(int);
        QStringList labels;
    } fills[] = {
        {[](int i) { return 100 + 29 * i; }, {"0.00", "500.00", "1000.00", "1500.00", "2000.00", "2500.00", "3000.00"}},
        {[](int i) { return i % 3 ? 10 * (kPlates - 1 - i) : 0; }, {"0.00", "200.00", "400.00", "600.00", "800.00", "1000.00"}},
        {[](int i) { return 100 + 29 * i; }, {"0.00", "500.00", "1000.00", "1500.00", "2000.00", "2500.00", "3000.00"}},
    };
    StatisticsWindow w(app::WindowContext{}, def(ScopeStyle::NoneChosen, true));
    // A fixed large size gives a hundred bars and the axis labels enough pixels to be sampled.
    w.resize(1400, 900);
    w.show();
    QChartView* view = w.chart(0);
    QChart* c = view->chart();
    // Takes a point in axis units to a pixel: from value to chart position, then to the scene,
    // then to the view, whose size the image has.
    const auto pixel = [&](const QImage& image, qreal key, qreal total) {
        const QPoint at = view->mapFromScene(c->mapToScene(c->mapToPosition(QPointF(key, total), c->series().first())));
        return image.pixel(at);
    };
    // Zero means not sampled yet. An opaque pixel has a full alpha byte, so a real colour is never
    // zero.
    QRgb barColour = 0;
    for (int n = 0; n < 3; ++n) {
        const auto& f = fills[n];
        rows[0].clear();
        for (int i = 0; i < kPlates; ++i) {
            const QByteArray key = "京A" + QByteArray::number(10000 + i);
            rows[0].push_back(plate(key.constData(), QByteArray::number(f.total(i)).constData(), "1"));
        }
        // The third fill repeats the first, so the chart must also grow back from the lower scale.
        ASSERT_TRUE(w.fill(0, Scope{}));
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        view->render(&painter);
        painter.end();

        // The value axis's labels, from the bottom up: each painted whole left
        // of the plot area, level with the grid line of its value.
        const app::stats::ScaleItem* scale = w.scale(0);
        EXPECT_EQ(scale->labels(), f.labels) << "fill " << n;
        const QList<QRectF> rects = scale->labelRects();
        // Stops the test on a mismatch, since the loop indexes the labels and their rectangles
        // together.
        ASSERT_EQ(rects.size(), f.labels.size()) << "fill " << n;
        for (int i = 0; i < rects.size(); ++i) {
            const QRect at = view->mapFromScene(c->mapToScene(rects[i])).boundingRect();
            EXPECT_TRUE(image.rect().contains(at)) << "fill " << n << ", label " << i;
            EXPECT_LT(rects[i].right(), c->plotArea().left()) << "fill " << n << ", label " << i;
            const qreal value = f.labels[i].toDouble();
            EXPECT_NEAR(rects[i].center().y(), c->mapToPosition(QPointF(0, value), c->series().first()).y(), 1)
                << "fill " << n << ", label " << i;
            // Its text painted inside its place, centred on the tick: the dark
            // pixels around it, up to half a label away.
            const QRect around = at.adjusted(-3, -at.height() / 2, 3, at.height() / 2) & image.rect();
            // `top` and `bottom` start at the opposite edges so that the first dark pixel sets
            // them both.
            int inked = 0, outside = 0, top = around.bottom(), bottom = around.top();
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        ++inked;
                        // One pixel of margin is allowed around the rectangle for the edges of the
                        // glyphs.
                        if (!at.adjusted(-1, -1, 1, 1).contains(x, y)) ++outside;
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            // More than five dark pixels per character: "500.00" has six, so it needs over 30.
            // This fails for a label that has a place but no text painted in it.
            EXPECT_GT(inked, 5 * f.labels[i].size()) << "fill " << n << ", label " << i;
            EXPECT_EQ(outside, 0) << "fill " << n << ", label " << i;
            EXPECT_NEAR((top + bottom) / 2.0, at.center().y(), 2.5) << "fill " << n << ", label " << i;
        }

        // Each bar coloured from the zero line to its total and not above it.
        if (!barColour) barColour = pixel(image, kPlates - 1, f.total(kPlates - 1) / 2.0);
        // Pixel y grows downwards, so the position of 0 less that of 1 is positive.
        const qreal unit = c->mapToPosition(QPointF(0, 0), c->series().first()).y() -
                           c->mapToPosition(QPointF(0, 1), c->series().first()).y();  // pixels per yuan
        // Three pixels expressed in yuan: at 0.2 pixels per yuan this is 15. Sampling that far
        // from an edge keeps clear of its blended pixels.
        const qreal threePixels = 3 / unit;
        for (int i = 0; i < kPlates; ++i) {
            const qreal total = f.total(i);
            // Catches a bar left from the fill before. Bar 99 stood at 2971 in the first fill and
            // is 0 in the second, so the point just above the zero line must have lost the bar's
            // colour.
            EXPECT_NE(pixel(image, i, total + threePixels), barColour) << "fill " << n << ", bar " << i;
            // At six pixels or less the two points below would meet or cross, and a total of zero
            // has no bar to sample.
            if (total <= 2 * threePixels) continue;
            EXPECT_EQ(pixel(image, i, total - threePixels), barColour) << "fill " << n << ", bar " << i;
            EXPECT_EQ(pixel(image, i, threePixels), barColour) << "fill " << n << ", bar " << i;
        }
    }
}

// Drives one window per style through tick, choice and untick, and compares which controls are
// enabled after each step.
TEST_F(StatisticsKit, TheBarSwitchesItsOptionsAsItsStyleSays) {
    // Enabled after each step: Option1, Option3, Option2, Text1, Text2, DTPicker1.
    const char* const names[] = {"Option1", "Option3", "Option2", "Text1", "Text2", "DTPicker1"};
    const struct {
        ScopeStyle style;
        bool monthsChosen;
        // The styles part in two places. Ticking under MonthsChosen also enables Text1, since
        // Option1 is already chosen. Unticking under NoneChosen disables the three options but
        // leaves DTPicker1 enabled, while under MonthsChosen it changes nothing.
        std::vector<bool> opened, ticked, between, unticked;
    } cases[] = {
        {ScopeStyle::NoneChosen, false, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 1},
         {0, 0, 0, 0, 0, 1}},
        {ScopeStyle::MonthsChosen, true, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0}, {1, 1, 1, 0, 0, 1},
         {1, 1, 1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        StatisticsWindow w(app::WindowContext{}, def(c.style, false));
        const auto enabled = [&] {
            std::vector<bool> out;
            // isEnabled() does not need the window to be shown, so this test never shows it.
            for (const char* n : names) out.push_back(child<QWidget>(w, n)->isEnabled());
            return out;
        };
        EXPECT_EQ(child<QRadioButton>(w, "Option1")->isChecked(), c.monthsChosen);
        EXPECT_EQ(enabled(), c.opened);
        child<QCheckBox>(w, "Check1")->click();
        EXPECT_EQ(enabled(), c.ticked);
        child<QRadioButton>(w, "Option2")->click();
        EXPECT_EQ(enabled(), c.between);
        child<QCheckBox>(w, "Check1")->click();
        EXPECT_EQ(enabled(), c.unticked);
        EXPECT_TRUE(child<QRadioButton>(w, "Option2")->isChecked());  // unticking keeps the choice
    }
}

// Follows the path from the bar's controls to the arguments of the query, read back from `calls`.
TEST_F(StatisticsKit, ApplyingHandsEachScopeToItsMember) {
    StatisticsWindow w(app::WindowContext{}, def(ScopeStyle::NoneChosen, true));
    auto* from = child<QDateTimeEdit>(w, "DTPicker1");
    auto* to = child<QDateTimeEdit>(w, "DTPicker2");
    // The pickers open at the moment less one day and the moment.
    EXPECT_LE(std::abs(from->dateTime().secsTo(QDateTime::currentDateTime().addDays(-1))), 5);
    // Exactly one day apart, so both pickers were set from one reading of the clock; the line
    // above allows a few seconds against the test's own reading.
    EXPECT_EQ(from->dateTime().secsTo(to->dateTime()), 86400);
    QPushButton* apply = child<QPushButton>(w, "Command1");
    const QDate today = QDate::currentDate();

    // Drops the query the window made on opening, so that an empty `calls` means the two clicks
    // queried nothing.
    calls.clear();
    apply->click();  // unticked: nothing
    child<QCheckBox>(w, "Check1")->click();
    apply->click();  // ticked without an option: nothing
    EXPECT_TRUE(calls.empty());

    // Counted scopes start at midnight of the day reached: 3 days back is today less three at
    // 00:00, and 0 is today at 00:00. The pair of dates hands over the pickers' values with their
    // time of day.
    const struct {
        const char* option;
        const char* box;
        const char* count;
        int member;
        QVariant first;
        QVariant second;
    } cases[] = {
        {"Option1", "Text1", "1", 1, QDateTime(today.addMonths(-1), QTime(0, 0)), QVariant()},
        {"Option3", "Text2", "3", 1, QDateTime(today.addDays(-3), QTime(0, 0)), QVariant()},
        {"Option3", "Text2", "0", 1, QDateTime(today, QTime(0, 0)), QVariant()},
        {"Option2", nullptr, nullptr, 2, from->dateTime(), to->dateTime()},
    };
    for (const auto& c : cases) {
        child<QRadioButton>(w, c.option)->click();
        if (c.box) child<QLineEdit>(w, c.box)->setText(QString::fromUtf8(c.count));
        calls.clear();
        apply->click();
        ASSERT_EQ(calls.size(), 1u) << c.option;
        EXPECT_EQ(calls[0].member, c.member) << c.option;
        EXPECT_EQ(calls[0].first, c.first) << c.option;
        EXPECT_EQ(calls[0].second, c.second) << c.option;
    }

    // Another dimension chosen keeps the scope in force.
    child<QRadioButton>(w, "Option3")->click();
    calls.clear();
    Q_EMIT child<QComboBox>(w, "Combo1")->activated(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].dimension, 1);
    EXPECT_EQ(calls[0].member, 1);
    EXPECT_EQ(calls[0].first, QVariant(QDateTime(today, QTime(0, 0))));
    EXPECT_TRUE(script->shown.isEmpty());
}

// Tries counts that are no number, then a typed kind that does not exist. In both cases applying
// and printing must stop before any query.
TEST_F(StatisticsKit, ARefusedCountOrKindQueriesNothingAndSaysWhy) {
    StatisticsWindow w(app::WindowContext{}, def(ScopeStyle::NoneChosen, false));
    w.show();
    QPushButton* apply = child<QPushButton>(w, "Command1");
    const struct {
        const char* option;
        const char* box;
        const char* text;
    } cases[] = {{"Option1", "Text1", ""}, {"Option1", "Text1", "abc"}, {"Option3", "Text2", "x1"}};
    for (const auto& c : cases) {
        tickAndChoose(w, c.option);
        child<QLineEdit>(w, c.box)->setText(QString::fromUtf8(c.text));
        calls.clear();
        // The messages are cleared each round, so the comparison below demands exactly one.
        script->shown.clear();
        apply->click();
        EXPECT_TRUE(calls.empty()) << c.text;
        EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")}) << c.text;
        EXPECT_EQ(script->shown[0].icon, ui::Icon::Information);
        EXPECT_EQ(script->shown[0].title, QStringLiteral("提示"));
        // focusWidget() tells which child holds the focus inside the window, whether or not the
        // window is the active one.
        EXPECT_EQ(w.focusWidget(), child<QLineEdit>(w, c.box)) << c.text;
        EXPECT_FALSE(w.print());  // the print refuses the count alike
        EXPECT_TRUE(calls.empty());
        // Unticks again, because tickAndChoose toggles the box and would otherwise switch it off
        // in the next round.
        child<QCheckBox>(w, "Check1")->click();
    }
    // The rows from the opening query are still listed after all the refusals.
    EXPECT_EQ(listed(w, 0, 0).size(), 3);

    // A typed text that names no dimension.
    child<QComboBox>(w, "Combo1")->setEditText(QStringLiteral("维修"));
    script->shown.clear();
    apply->click();
    EXPECT_FALSE(w.print());
    // One message for the click and one for the print, although Check1 is unticked by now; the
    // kind is checked before the tick matters.
    EXPECT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown().value(0).contains(QStringLiteral("维修")));
    EXPECT_TRUE(calls.empty());
}

// A fill must take effect completely or not at all. The list and bars are saved after opening and
// compared again after each refused fill.
TEST_F(StatisticsKit, AFailingOrDoubledQueryLeavesTheListOnShowAsItWas) {
    StatisticsWindow w(app::WindowContext{}, def(ScopeStyle::NoneChosen, false));
    w.show();
    const QStringList before = listed(w, 0, 0);
    const auto barsBefore = bars(w, 0);

    failing = true;
    EXPECT_FALSE(w.fill(0, Scope{}));
    // The second dimension is not on show, so its failure must not bring its frame forward either.
    EXPECT_FALSE(w.fill(1, Scope{}));
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("语法错误")));
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("-2147217900")));
    EXPECT_EQ(w.shown(), 0);  // the frame on show stays
    EXPECT_TRUE(w.frame(0)->isVisible());

    failing = false;
    rows[0].push_back(plate("京A10001", "1.00", "1"));
    script->shown.clear();
    // The repeated plate stands first and last here, with others between, so comparing neighbours
    // alone would not find it. The case further down has the two side by side.
    EXPECT_FALSE(w.fill(0, Scope{}));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("京A10001")));
    EXPECT_EQ(listed(w, 0, 0), before);
    EXPECT_EQ(bars(w, 0), barsBefore);

    // In key order, the key twice side by side.
    rows[0] = {plate("京A10001", "1.00", "1"), plate("京A10002", "2.00", "1"), plate("京A10002", "3.00", "1")};
    script->shown.clear();
    EXPECT_FALSE(w.fill(0, Scope{}));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].contains(QStringLiteral("京A10002")));
    EXPECT_EQ(listed(w, 0, 0), before);
}

// Exports the second dimension and reads the sheet back cell by cell: headings, numbered rows,
// then a row of totals.
TEST_F(StatisticsKit, TheExportWritesTheListOnShowWithNumberCellsAndExactTotals) {
    QTemporaryDir dir;
    StatisticsWindow w(app::WindowContext{}, def(ScopeStyle::NoneChosen, false));
    // The second plate looks like a formula and must arrive as text. The third has no amount and
    // no count, to see that blanks neither become zeros nor disturb the totals.
    rows[1] = Rows{cost("京A10001", "12345.67", "2"), cost("=SUM(A1)", "23456.78", "3"), cost("京C1", "", "")};
    ASSERT_TRUE(w.fill(1, Scope{}));

    // Cancel: no file, no message.
    EXPECT_EQ(w.exportShown(), QString());
    ASSERT_EQ(script->shown.size(), 1);
    EXPECT_EQ(script->shown[0].kind, ui::Shown::SaveFile);

    const QString path = QDir(dir.path()).filePath(QStringLiteral("out.xlsx"));
    // The scripted answer to the next file dialog. It is set before the click because the export
    // asks during it.
    script->files = {path};
    script->shown.clear();
    child<QPushButton>(w, "Command4")->click();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(script->shown.size(), 1);  // the file choice alone
    QHash<QString, QString> types;
    const QHash<QString, QString> cells = readSheet(path, &types);
    // `text` says whether the cell is stored as text, which shows as a type on the cell; number
    // cells have none. The totals are 12345.67 + 23456.78 = 35802.45 and 2 + 3 = 5.
    const struct {
        const char* ref;
        const char* value;
        bool text;
    } cases[] = {
        {"A1", "编号", true},        {"B1", "车牌号", true},     {"C1", "金额(元)", true},   {"D1", "纪录数", true},
        {"A2", "1", false},          {"B2", "京A10001", true},   {"C2", "12345.67", false},  {"D2", "2", false},
        {"A3", "2", false},          {"B3", "=SUM(A1)", true},   {"C3", "23456.78", false},  {"D3", "3", false},
        {"A4", "3", false},          {"B4", "京C1", true},       {"A5", "总记录数", true},   {"B5", "", false},
        {"C5", "35802.45", false},   {"D5", "5", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cells.value(QString::fromLatin1(c.ref)), QString::fromUtf8(c.value)) << c.ref;
        // Cells expected to be empty are compared by value alone, since their type says nothing.
        if (*c.value) {
            EXPECT_EQ(!types.value(QString::fromLatin1(c.ref)).isEmpty(), c.text)
                << c.ref << " " << qPrintable(types.value(QString::fromLatin1(c.ref)));
        }
    }
    EXPECT_FALSE(cells.contains(QStringLiteral("C4")));  // an empty amount stays empty
    EXPECT_FALSE(cells.contains(QStringLiteral("A6")));
    // The amounts and their total as money; the counts keep General.
    expectMoney(path, {"C2", "C3", "C5"}, "statistics");
    QHash<QString, QString> formats;
    readSheet(path, nullptr, &formats);
    // An empty format string here means that the cell has no number format of its own.
    for (const char* count : {"A2", "D2", "D3", "D5"}) EXPECT_EQ(formats.value(QLatin1String(count)), QString()) << count;
}

// Builds three small designs over the procedures at the top of the file, prints through the
// window's button and reads the text of the PDF. Since those procedures echo their parameters, the
// page proves both the design chosen and the dates passed.
TEST_F(StatisticsKit, APrintShowsTheDesignOfTheBarsScopeWithItsDates) {
    // Declared before the window, which holds a pointer to it, so it is destroyed after the
    // window.
    report::Library lib;
    lib.commands.databases = reports::databases();
    // The same names, in the same order, as the first dimension's designs in `def`. The index also
    // picks the command, so design i runs procedure i.
    const char* const designs[] = {"drpA", "drpAM", "drpAIn"};
    const char* const commands[][3] = {{"KitAll", "test_KitAll", ""},
                                       {"KitFrom", "test_KitFrom", "DateM date"},
                                       {"KitBetween", "test_KitBetween", "Date1 date, Date2 date"}};
    for (int i = 0; i < 3; ++i) {
        lib.commands.add(report::procedure(reports::kEnv3, commands[i][0], commands[i][1], commands[i][2]));
        report::ListDef d = reports::listDesign(designs[i], "车辆租赁统计表", reports::kEnv3, commands[i][0]);
        d.columns = {reports::column("车牌号", "车牌号", report::Align::Left, 4000),
                     reports::column("租金总额(元)", "租金总额")};
        // Summed over the single row, this gives the 2 looked for below.
        d.totals = {report::sum("租赁记录数", "租赁记录总数:")};
        lib.addDesign(report::buildList(d));
    }
    QByteArray pdf;
    // The handler takes the place of the preview window and keeps the rendered bytes. It holds
    // `pdf` by reference, so it must not stay installed past this test.
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    WindowDef d = def(ScopeStyle::NoneChosen, true);
    d.library = &lib;
    StatisticsWindow w(app::WindowContext{}, d);
    const auto printed = [&] {
        // Cleared first, so a click that printed nothing cannot pass on the text of the print
        // before.
        pdf.clear();
        child<QPushButton>(w, "snP")->click();
        return squeezed(pdfPages(pdf).join(QString()));
    };
    const QDate today = QDate::currentDate();
    const QString from = momentText(child<QDateTimeEdit>(w, "DTPicker1")->dateTime());
    const QString to = momentText(child<QDateTimeEdit>(w, "DTPicker2")->dateTime());

    const struct {
        const char* option;  // nullptr: unticked
        QString shows;
    } cases[] = {
        {nullptr, QStringLiteral("全部")},
        {"Option1", squeezed(momentText(QDateTime(today.addMonths(-1), QTime(0, 0))))},
        {"Option3", squeezed(momentText(QDateTime(today.addDays(-3), QTime(0, 0))))},
        {"Option2", squeezed(from + u'~' + to)},
    };
    // The count boxes are not filled in here; the one month and three days expected are what Text1
    // and Text2 hold when the window opens.
    for (const auto& c : cases) {
        if (c.option) {
            // Ticked just once, since another click would untick it. The first case leaves it off
            // and prints all dates.
            if (!child<QCheckBox>(w, "Check1")->isChecked()) child<QCheckBox>(w, "Check1")->click();
            child<QRadioButton>(w, c.option)->click();
        }
        const QString text = printed();
        EXPECT_TRUE(text.startsWith(QStringLiteral("车辆租赁统计表"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(c.shows)) << qPrintable(text) << " " << qPrintable(c.shows);
        EXPECT_TRUE(text.contains(QStringLiteral("租赁记录总数:2"))) << qPrintable(text);
    }
    // The print takes the bar as it is now, not the list's last scope; unticked is all dates.
    child<QCheckBox>(w, "Check1")->click();
    // Option2 is still chosen behind the unticked box, yet the page must show all dates, so the
    // tick decides and not the option.
    EXPECT_TRUE(printed().contains(QStringLiteral("全部")));
    EXPECT_TRUE(script->shown.isEmpty());
    // Puts back the handler that was there, as the one set here refers to a local that ends with
    // this test.
    report::setPreviewHandler(before);
}

}  // namespace
}  // namespace zarv::test
