#pragma once
// The statistics kit: a window that shows one figure per key (a plate, a
// model, a customer, a kind ...) for one of its dimensions over a date scope,
// as a list and a bar chart, prints the matching design and exports the list
// on show. A window declares its dimensions in one table and writes nothing
// per dimension:
//
//   const WindowDef kIncome{.name = "frmBuPo", .caption = "租车收入", .style = ScopeStyle::NoneChosen, ...,
//       .dimensions = {{.text = "具体车辆", .frame = "Frame2", .list = "lstSN", .chart = "MSChart1",
//                       .record = &InComeBySN::meta(), .key = "SerialNumber", .total = "SumFee", ...,
//                       .members = {query(&ZarvDBCall::SNSearch), query(&ZarvDBCall::SNMSearch), ...},
//                       .designs = {"drpSN", "drpSNM", "drpSNIN"}, ...}, ...}};
//   class frmBuPo : public StatisticsWindow { ... StatisticsWindow(c, kIncome) ... };
//
// A dimension is: the combo text that chooses it; its frame, list and chart
// (by the window's control names); the record class its members return, with
// the properties of the key, the total and the count; the list's headers; its
// three members (all dates, from one date, between two dates), each a query
// on one data-access object; the three designs that print the same scopes;
// the export's proposed file name and the sheet's header over the keys.
//
// The date scope (the bar `Frame1`): "日期" unticked is all dates; ticked,
// "前" N "个月" or "前" N "天" is one start date, today at midnight less N
// calendar months (a day the month lacks becomes its last) or N days; "介于"
// is the two pickers as they stand, opened at the moment less one day and
// the moment. A count that is no number is refused with "类型错误".
//
// Figures are exact: totals are shown with two places as the query summed
// them, the chart draws the list's totals, and the export writes each amount
// and count as a number cell and the totals row as the exact sums.
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QGraphicsItem>
#include <QHash>
#include <QImage>
#include <QMargins>
#include <QStaticText>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/common/CountBack.h"
#include "app/main/Rights.h"
#include "app/main/Windows.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "platform/db/Scope.h"
#include "platform/excel/Workbook.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QStackedLayout;

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace zarv::report {
class Library;
}

namespace zarv::app {

class PageList;
class RecordTableModel;

namespace stats {

// --- The chart ------------------------------------------------------------------------------

// The bars of a chart, one per key from 0 on, painted as plain rectangles by
// one item over the plot area; the chart's base series (the zero line, under
// both axes) maps them. A series of Qt Charts makes one item per bar, or fills
// them as one path, which its rasterizer does slowly past a few hundred bars.
class BarsItem : public QGraphicsItem {
public:
    BarsItem(QChart* chart, QLineSeries* base);

    // The bars' totals, drawn with the outline or without (bars too narrow for it).
    void setBars(QList<qreal> values, bool outlined);
    const QList<qreal>& values() const { return values_; }
    // The bar under a point of the chart; -1 off every bar.
    int barAt(const QPointF& point) const;
    // Called with the bar the pointer moves onto, -1 when it leaves them.
    std::function<void(int)> hovered;

    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // Both axes are linear: where the point (0, 0) lies and how far one unit
    // reaches, in chart coordinates.
    struct Scale {
        QPointF origin, unit;
        bool operator==(const Scale&) const = default;
    };
    Scale scale() const;
    // A bar's rectangle in chart coordinates.
    QRectF rectOf(int bar, const Scale& scale) const;
    void place();
    // What the picture of narrow bars was set for.
    struct Placing {
        Scale scale;
        QRectF area;
        qreal ratio = 0;
        quint64 version = 0;
        bool operator==(const Placing&) const = default;
    };
    void setPicture(const Placing& placing);

    QChart* chart_;
    QLineSeries* base_;
    QColor colour_;
    QList<qreal> values_;
    bool outlined_ = true;
    QRectF area_;
    std::vector<QRgb> pixels_;  // of narrow bars, kept between paints
    QImage picture_;            // over them
    // Kept between pictures, for setting them: per pixel column its bar's
    // rows (top, bottom past the last), where those begin and end, and the row being set.
    std::vector<std::pair<int, int>> runs_;
    struct Change {
        int column;
        bool begins;
        int next;  // the next change on its row, -1 for none
    };
    std::vector<Change> changes_;
    std::vector<int> firsts_;  // per row its first change, -1 for none
    std::vector<QRgb> row_;
    Placing placed_;
    quint64 version_ = 0;  // counts the changes of the values
    int over_ = -1;
};

// The value axis of a chart: its line along the plot area's left edge, and
// per step a tick, a grid line across the plot area and a label, drawn as one
// item from the axis's range, pens and font. The chart's own axis maps the
// bars and is hidden: on each new range it lays out a text document per label
// and makes or drops the items of steps that come or go, which cost a refill
// more than its bars.
class ScaleItem : public QGraphicsItem {
public:
    ScaleItem(QChart* chart, QValueAxis* axis);

    // The axis's range in ticks steps - 1, labelled in its format.
    void setScale(qreal low, qreal high, int ticks);
    const QStringList& labels() const { return labels_; }
    // The labels' place left of the plot area, from the first tick up, in chart coordinates.
    QList<QRectF> labelRects() const;
    // The room the labels and ticks take left of the plot area, and the top label over it.
    QSizeF room() const { return room_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void place();
    qreal yOf(int tick) const;
    // A label's text laid out once, and its width with its margins.
    struct Label {
        QStaticText text;
        qreal width = 0;
    };
    Label label(const QString& text, const QFont& font, const QFontMetricsF& metrics);

    QChart* chart_;
    QValueAxis* axis_;
    QRectF area_;
    qreal low_ = 0, high_ = 1;
    QStringList labels_;
    QList<Label> shown_;
    qreal labelHeight_ = 0;  // of each label, with its margins
    QSizeF room_;
    // The labels laid out so far in one font, by their texts: a scope's come back.
    QHash<QString, Label> known_;
    QFont knownFont_;
};

// --- The date scope -------------------------------------------------------------------------

// A scope hands a member and a print nothing (all dates), the start date at
// midnight (After) or the two picker values (Between). 0, 1 or 2: the member
// and the design of the scope.
int memberOf(const db::DateScope& scope);

// How the bar opens and what its "日期" box switches.
enum class ScopeStyle {
    NoneChosen,  // no option chosen; the box enables and disables the three options
    MonthsChosen,  // "前 N 个月" chosen; ticking enables the options and the months box, unticking nothing
};

// The bar `Frame1`: the dimension's combo box, "日期", the count-back scope
// and "确定".
class ScopeBar : public QFrame {
    Q_OBJECT
public:
    ScopeBar(QWidget* parent, ScopeStyle style, const QStringList& dimensions);

    QComboBox* combo() const { return combo_; }
    QPushButton* apply() const { return apply_; }
    bool ticked() const;
    bool optionChosen() const;

    // The scope the bar holds: all dates while unticked; nullopt when ticked
    // without an option, or when a count is refused (said over `over`, the
    // focus on its box).
    std::optional<db::DateScope> read(QWidget* over) const;

private:
    QComboBox* combo_;
    QCheckBox* check_;
    CountBackScope* scope_;
    QPushButton* apply_;
};

// --- The dimensions -------------------------------------------------------------------------

using Rows = std::vector<Record>;
// A member: one query on the data-access object, given the scope's dates
// (none, one or two are read).
using Query = std::function<Rows(ZarvDBCall&, const QVariant& first, const QVariant& second)>;

template <class R>
Rows rowsOf(const Collection<R>& records) {
    Rows out;
    out.reserve(records.count());
    for (const R& r : records) out.push_back(r);
    return out;
}

// A date as a member's argument: as it is for a variant, as the stored text
// for a text.
template <class T>
T dateArgument(const QVariant& v) {
    if constexpr (std::is_same_v<T, QString>)
        return v.metaType().id() == QMetaType::QDateTime ? momentText(v.toDateTime()) : v.toString();
    else
        return fromArg<T>(v);
}

// A member of ZarvDBCall as a Query; its date arguments take the scope's dates in order.
template <class C, class R, class... A>
Query query(Collection<R> (C::*f)(A...)) {
    return [f](ZarvDBCall& call, const QVariant& first, const QVariant& second) {
        const std::array<QVariant, 2> dates{first, second};
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return rowsOf((call.*f)(dateArgument<std::decay_t<A>>(dates[I])...));
        }(std::index_sequence_for<A...>{});
    };
}

// The columns of a dimension's list, in the order of its `headers`.
enum DimensionColumn { kKeyColumn, kTotalColumn, kCountColumn };

struct Dimension {
    QString text;   // the combo text that chooses it
    QString frame;  // its controls
    QString list;
    QString chart;
    const RecordClass* record = nullptr;  // what its members return
    QString key;                          // its properties: the key, the total and the count
    QString total;
    QString headers;  // the list's, "车牌号;>金额总计(元);租赁记录数"
    std::array<Query, 3> members;      // all dates, from one date, between two dates
    std::array<QString, 3> designs;    // the same scopes
    QString exportName;                // the file name the export proposes
    QString sheetKey;                  // the sheet's header over the keys
    QString print = {};                // its own print and cancel buttons, where it has them
    QString cancel = {};
    QString count = QStringLiteral("Number");
};

struct WindowDef {
    QString name;
    QString caption;
    ScopeStyle style = ScopeStyle::NoneChosen;
    QString sheetFigures;  // the sheet's headers over the totals and counts, "租金额(元);记录数"
    QString exportButton;  // "导出"
    QString print = {};    // the window's print and cancel buttons, where the dimensions have none
    QString cancel = {};
    std::vector<Dimension> dimensions;
    const report::Library* library = nullptr;  // nullptr: the program's
};

// --- The windows ----------------------------------------------------------------------------

struct ValueScale;

// A statistics window: the bar, one frame per dimension holding its list over
// its chart (one frame shown at a time), and the buttons. It opens on the
// first dimension over all dates.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(const WindowContext& context, const WindowDef& def, QWidget* parent = nullptr);

    const WindowDef& def() const { return def_; }
    ScopeBar* bar() const { return bar_; }
    int shown() const { return shown_; }  // the dimension on show
    PageList* list(int dimension) const;
    QChartView* chart(int dimension) const;
    const BarsItem* bars(int dimension) const;
    const ScaleItem* scale(int dimension) const;
    QWidget* frame(int dimension) const;
    // The dimension whose text the combo box holds, exactly; -1 for none.
    int typed() const;

    // Fills the dimension for the scope, shows its frame and draws its chart.
    // A failing query, or a key that comes twice, is reported; the lists, the
    // charts and the frame on show stay as they were. Returns whether it filled.
    bool fill(int dimension, const db::DateScope& scope);

    // A dimension chosen in the combo box: its buttons, filled over the scope the bar holds.
    void choose(int dimension);
    // "确定": the typed dimension over the bar's dated scope; nothing while unticked.
    void applyScope();
    // "打印": the dimension's design of the bar's scope (all dates while
    // unticked) with its dates; -1: the typed dimension.
    bool print(int dimension = -1);
    // "导出": the list on show into a workbook; the path written, "" when cancelled or failed.
    QString exportShown();
    // The sheet of a dimension's list.
    excel::Sheet sheet(int dimension) const;

protected:
    WindowContext context_;

private:
    struct Bars {
        BarsItem* item = nullptr;
        QLineSeries* base = nullptr;
        QCategoryAxis* keys = nullptr;
        QValueAxis* totals = nullptr;
        ScaleItem* scale = nullptr;
        QMargins margins;  // the chart's own, before the room for the labels
    };
    Bars makeBars(QChartView* view, int dimension, const QString& label);
    int typedOrRefused();
    // The bars of the list's totals, in the records' order.
    void drawChart(int dimension, QList<qreal> values);
    // The value axis over the scale, with the room its labels take.
    void setScale(Bars& bars, QChart* chart, const ValueScale& scale);

    WindowDef def_;
    ScopeBar* bar_;
    QStackedLayout* frames_;
    std::vector<QWidget*> frameOf_;
    std::vector<PageList*> listOf_;
    std::vector<QChartView*> chartOf_;
    std::vector<Bars> barsOf_;
    std::vector<std::pair<QPushButton*, QPushButton*>> buttonsOf_;
    int shown_ = -1;
};

// A window of the analyses by its name: it opens only for a user who holds
// their right, and without it the factory builds nothing.
template <class W>
void addAnalysis(WindowRegistry& windows, const char* name) {
    windows.add(QString::fromLatin1(name), [](const WindowContext& c) -> std::unique_ptr<QDialog> {
        if (!c.allows(Right::OperatingAnalysis, c.parent)) return nullptr;
        return std::make_unique<W>(c);
    });
}

// The value axis over [low, high] (low <= 0 <= high): at most six steps of 1,
// 2 or 5 times a power of ten, ending on whole steps.
struct ValueScale {
    qreal low, high;
    int ticks;
};
ValueScale valueScale(qreal low, qreal high);

}  // namespace stats
}  // namespace zarv::app
