#include "app/analysis/Statistics.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/reports/Reports.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"

namespace zarv::app::stats {

namespace {

constexpr int kLabelledBars = 60;
constexpr qreal kHalfBar = 0.25;  // of the space between two keys

QStringList split(const QString& headers) { return headers.split(u';'); }


template <class W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

}  // namespace

ValueScale valueScale(qreal low, qreal high) {
    if (high - low <= 0) return {0, 1, 5};
    const qreal unit = std::pow(10.0, std::floor(std::log10((high - low) / 6)));
    for (const qreal m : {1.0, 2.0, 5.0, 10.0}) {
        const qreal step = m * unit;
        const qreal bottom = std::floor(low / step) * step, top = std::ceil(high / step) * step;
        const int steps = int(std::lround((top - bottom) / step));
        if (steps <= 6) return {bottom, top, steps + 1};
    }
    return {low, high, 5};
}

// --- The date scope -------------------------------------------------------------------------

int memberOf(const db::DateScope& scope) {
    return scope.scope == db::Scope::All ? 0 : scope.scope == db::Scope::Between ? 2 : 1;
}

ScopeBar::ScopeBar(QWidget* parent, ScopeStyle style, const QStringList& dimensions) : QFrame(parent) {
    setObjectName(QStringLiteral("Frame1"));
    combo_ = named(new QComboBox(this), QStringLiteral("Combo1"));
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->addItems(dimensions);
    combo_->setCurrentIndex(0);
    check_ = named(new QCheckBox(QStringLiteral("日期"), this), QStringLiteral("Check1"));
    const bool monthsChosen = style == ScopeStyle::MonthsChosen;
    scope_ = new CountBackScope(this,
                                {.months = "Option1", .monthsBox = "Text1", .monthsUnit = "Label2",
                                 .days = "Option3", .daysBox = "Text2", .daysUnit = "Label3",
                                 .between = "Option2", .first = "DTPicker1", .second = "DTPicker2"},
                                {.monthsChosen = monthsChosen, .unitsEnabled = !monthsChosen,
                                 .monthsLength = monthsChosen ? 2 : 0, .daysLength = monthsChosen ? 2 : 0});
    apply_ = named(new QPushButton(QStringLiteral("确定"), this), QStringLiteral("Command1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(combo_, 0, 0);
    grid->addWidget(check_, 0, 1);
    scope_->place(grid, 0, 2);
    grid->addWidget(apply_, 0, 7, 2, 1, Qt::AlignVCenter);
    grid->setColumnStretch(0, 2);

    connect(check_, &QCheckBox::clicked, this, [this, monthsChosen](bool ticked) {
        if (!monthsChosen)
            scope_->enableOptions(ticked);
        else if (ticked)
            scope_->enableOptions(true, true);
    });
}

bool ScopeBar::ticked() const { return check_->isChecked(); }

bool ScopeBar::optionChosen() const { return scope_->chosen(); }

std::optional<db::DateScope> ScopeBar::read(QWidget* over) const {
    if (!ticked()) return db::DateScope{};
    return scope_->read(over);
}

// --- The window -----------------------------------------------------------------------------

StatisticsWindow::StatisticsWindow(const WindowContext& context, const WindowDef& def, QWidget* parent)
    : QDialog(parent ? parent : context.parent), context_(context), def_(def) {
    setObjectName(def_.name);
    setWindowTitle(def_.caption);
    QStringList texts;
    for (const Dimension& d : def_.dimensions) texts << d.text;
    bar_ = new ScopeBar(this, def_.style, texts);

    auto* top = new QVBoxLayout(this);
    top->addWidget(bar_);
    frames_ = new QStackedLayout;
    top->addLayout(frames_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    top->addLayout(buttons);

    const auto button = [this, buttons](const QString& name, const char* text) {
        auto* b = named(new QPushButton(QString::fromUtf8(text), this), name);
        buttons->addWidget(b);
        return b;
    };
    for (int i = 0; i < int(def_.dimensions.size()); ++i) {
        const Dimension& d = def_.dimensions[i];
        auto* frame = named(new QFrame(this), d.frame);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* inside = new QVBoxLayout(frame);
        auto* chart = named(new QChartView(frame), d.chart);
        chart->setRenderHint(QPainter::Antialiasing);
        QVector<ListColumn> columns = parseColumns(d.headers.toUtf8().constData());
        auto* list = new PageList(d.list, std::move(columns), false, frame);
        list->records()->showAmounts({kTotalColumn});  // the totals, with two places
        barsOf_.push_back(makeBars(chart, i, list->records()->columns().value(kTotalColumn).header));
        inside->addWidget(chart, 2);
        inside->addWidget(list, 1);
        frames_->addWidget(frame);
        frameOf_.push_back(frame);
        chartOf_.push_back(chart);
        listOf_.push_back(list);
        std::pair<QPushButton*, QPushButton*> pair{nullptr, nullptr};
        if (!d.print.isEmpty()) {
            pair.first = button(d.print, "打印");
            connect(pair.first, &QPushButton::clicked, this, [this, i] { print(i); });
        }
        if (!d.cancel.isEmpty()) {
            pair.second = button(d.cancel, "取消");
            connect(pair.second, &QPushButton::clicked, this, &QDialog::reject);
        }
        for (QPushButton* b : {pair.first, pair.second})
            if (b) b->setVisible(i == 0);
        buttonsOf_.push_back(pair);
    }
    if (!def_.print.isEmpty())
        connect(button(def_.print, "打印"), &QPushButton::clicked, this, [this] { print(); });
    if (!def_.cancel.isEmpty()) connect(button(def_.cancel, "取消"), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(def_.exportButton, "导出"), &QPushButton::clicked, this, [this] { exportShown(); });

    connect(bar_->combo(), &QComboBox::activated, this, [this](int i) { choose(i); });
    connect(bar_->apply(), &QPushButton::clicked, this, &StatisticsWindow::applyScope);
    resize(640, 560);

    if (!def_.dimensions.empty()) fill(0, db::DateScope{});
}

BarsItem::BarsItem(QChart* chart, QLineSeries* base)
    : QGraphicsItem(chart), chart_(chart), base_(base), colour_(base->color()) {
    base->setPen(Qt::NoPen);  // it maps the bars and is not drawn itself
    setAcceptHoverEvents(true);
    setZValue(10);  // over the grid, under nothing else in the plot area
    place();
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { place(); });
}

void BarsItem::place() {
    prepareGeometryChange();
    area_ = chart_->plotArea();
}

void BarsItem::setBars(QList<qreal> values, bool outlined) {
    if (values != values_) ++version_;
    values_ = std::move(values);
    outlined_ = outlined;
    over_ = -1;
    update();
}

BarsItem::Scale BarsItem::scale() const {
    const QPointF origin = chart_->mapToPosition(QPointF(0, 0), base_);
    return {origin, chart_->mapToPosition(QPointF(1, 1), base_) - origin};
}

QRectF BarsItem::rectOf(int bar, const Scale& scale) const {
    const qreal left = scale.origin.x() + (bar - kHalfBar) * scale.unit.x();
    const qreal right = scale.origin.x() + (bar + kHalfBar) * scale.unit.x();
    const qreal top = scale.origin.y() + values_[bar] * scale.unit.y();
    const qreal zero = scale.origin.y();
    return QRectF(QPointF(left, std::min(top, zero)), QPointF(right, std::max(top, zero)));
}

void BarsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (values_.isEmpty()) return;
    const Scale now = scale();
    painter->save();
    if (outlined_) {
        painter->setClipRect(area_);
        painter->setPen(QPen(colour_.darker(140), 1));
        painter->setBrush(colour_);
        for (int i = 0; i < values_.size(); ++i) painter->drawRect(rectOf(i, now));
    } else {
        // Bars a pixel or two wide: whole pixels, at least one wide, set in a
        // picture of the plot area (its edges at whole pixels, where the
        // painter copies it straight) and drawn at once, which the painter
        // does many times faster than a thousand narrow rectangles. The
        // picture is set again only when the bars or where they stand change.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QRectF at(QPointF(std::floor(area_.left()), std::floor(area_.top())),
                        QPointF(std::ceil(area_.right()), std::ceil(area_.bottom())));
        const Placing placing{now, at, ratio, version_};
        if (!(placing == placed_)) setPicture(placing);
        painter->drawImage(at.topLeft(), picture_);
    }
    painter->restore();
}

void BarsItem::setPicture(const Placing& placing) {
    // The pixels stay allocated across sizes (a chart whose axis labels widen
    // and narrow again would otherwise take fresh memory each time); every
    // row is written below.
    const QSize size = (placing.area.size() * placing.ratio).toSize();
    const int width = size.width(), height = size.height();
    if (picture_.size() != size) {
        pixels_.resize(std::size_t(width) * std::size_t(height));
        picture_ = QImage(reinterpret_cast<uchar*>(pixels_.data()), width, height,
                          qsizetype(width) * qsizetype(sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied);
    }
    picture_.setDevicePixelRatio(placing.ratio);
    if (width <= 0 || height <= 0) {
        placed_ = placing;
        return;
    }
    // Every bar reaches from its total to the zero line, so the bars of one
    // pixel column (more bars than columns) make one run of rows there.
    const auto px = [&](qreal at, qreal from, int most) {
        return std::clamp(int(std::lround((at - from) * placing.ratio)), 0, most);
    };
    runs_.assign(std::size_t(width), {height, 0});
    for (int i = 0; i < values_.size(); ++i) {
        const QRectF r = rectOf(i, placing.scale);
        const int left = px(r.left(), placing.area.left(), width - 1);
        const int right = std::max(left + 1, px(r.right(), placing.area.left(), width));
        const int top = px(r.top(), placing.area.top(), height);
        const int bottom = px(r.bottom(), placing.area.top(), height);
        if (top == bottom) continue;
        for (int x = left; x < right; ++x) {
            runs_[x].first = std::min(runs_[x].first, top);
            runs_[x].second = std::max(runs_[x].second, bottom);
        }
    }
    // Row by row from the top: each row is the one above with the runs that
    // begin on it set and those that end on it cleared, kept in one row and
    // copied into the picture in order (setting the bars column by column
    // touches a line of memory per pixel). The changes of each row are
    // listed from firsts_[row] on through their links.
    firsts_.assign(std::size_t(height) + 1, -1);
    changes_.clear();
    const auto change = [&](int row, int column, bool begins) {
        changes_.push_back({column, begins, firsts_[row]});
        firsts_[row] = int(changes_.size()) - 1;
    };
    for (int x = 0; x < width; ++x) {
        const auto [top, bottom] = runs_[x];
        if (top >= bottom) continue;
        change(top, x, true);
        change(bottom, x, false);
    }
    const QRgb pixel = qPremultiply(colour_.rgba());
    row_.assign(std::size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        for (int c = firsts_[y]; c >= 0; c = changes_[c].next) row_[changes_[c].column] = changes_[c].begins ? pixel : 0;
        std::copy(row_.cbegin(), row_.cend(), pixels_.begin() + qsizetype(y) * width);
    }
    placed_ = placing;
}

int BarsItem::barAt(const QPointF& point) const {
    if (values_.isEmpty()) return -1;
    const QPointF value = chart_->mapToValue(point, base_);
    const int i = int(std::lround(value.x()));
    if (i < 0 || i >= values_.size()) return -1;
    // A bar under a pixel wide is still hit across its pixel.
    const QRectF r = rectOf(i, scale()).adjusted(-0.5, -0.5, 0.5, 0.5);
    return r.contains(point) ? i : -1;
}

void BarsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    const int bar = barAt(event->pos());
    if (bar == over_) return;
    over_ = bar;
    if (hovered) hovered(bar);
}

void BarsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    if (over_ < 0) return;
    over_ = -1;
    if (hovered) hovered(-1);
}

// As the chart's own axis stands: a tick as long as the gap between it and its
// label, a label's text with half a pixel around it, two pixels to spare.
constexpr qreal kLabelGap = 4;
constexpr qreal kTextMargin = 0.5;
constexpr qreal kSpare = 2;
// The labels kept laid out: a few scopes' worth.
constexpr int kKnownLabels = 64;

ScaleItem::ScaleItem(QChart* chart, QValueAxis* axis) : QGraphicsItem(chart), chart_(chart), axis_(axis) {
    setZValue(3);  // the grid under the bars
    place();
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { place(); });
}

void ScaleItem::place() {
    prepareGeometryChange();
    area_ = chart_->plotArea();
}

ScaleItem::Label ScaleItem::label(const QString& text, const QFont& font, const QFontMetricsF& metrics) {
    if (font != knownFont_ || known_.size() >= kKnownLabels) {
        known_.clear();
        knownFont_ = font;
    }
    auto it = known_.constFind(text);
    if (it == known_.cend()) {
        Label l{QStaticText(text), metrics.horizontalAdvance(text) + 2 * kTextMargin};
        l.text.setTextFormat(Qt::PlainText);
        l.text.prepare(QTransform(), font);
        it = known_.insert(text, l);
    }
    return *it;
}

void ScaleItem::setScale(qreal low, qreal high, int ticks) {
    if (low == low_ && high == high_ && ticks == labels_.size()) return;
    prepareGeometryChange();
    low_ = low;
    high_ = high;
    labels_.clear();
    shown_.clear();
    const QByteArray format = axis_->labelFormat().toLatin1();
    const QFont font = axis_->labelsFont();
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (int i = 0; i < ticks; ++i) {
        const qreal value = ticks > 1 ? low + i * (high - low) / (ticks - 1) : low;
        labels_ << QString::asprintf(format.constData(), value);
        shown_ << label(labels_.back(), font, metrics);
        widest = std::max(widest, shown_.back().width);
    }
    labelHeight_ = metrics.height() + 2 * kTextMargin;
    room_ = QSizeF(widest + kLabelGap + kSpare, labelHeight_ / 2);
    update();
}

qreal ScaleItem::yOf(int tick) const {
    const int steps = int(labels_.size()) - 1;
    return steps > 0 ? area_.bottom() - tick * area_.height() / steps : area_.bottom();
}

QList<QRectF> ScaleItem::labelRects() const {
    QList<QRectF> out;
    for (int i = 0; i < labels_.size(); ++i)
        out << QRectF(area_.left() - kLabelGap - shown_[i].width, yOf(i) - labelHeight_ / 2, shown_[i].width,
                      labelHeight_);
    return out;
}

QRectF ScaleItem::boundingRect() const {
    return QRectF(area_.left() - room_.width(), area_.top() - labelHeight_, room_.width() + area_.width() + 1,
                  area_.height() + 2 * labelHeight_);
}

void ScaleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (labels_.isEmpty()) return;
    painter->save();
    const qreal left = area_.left();
    painter->setPen(axis_->gridLinePen());
    for (int i = 0; i < labels_.size(); ++i) painter->drawLine(QPointF(left, yOf(i)), QPointF(area_.right(), yOf(i)));
    painter->setPen(axis_->linePen());
    painter->drawLine(QPointF(left, area_.top()), QPointF(left, area_.bottom()));
    for (int i = 0; i < labels_.size(); ++i) painter->drawLine(QPointF(left - kLabelGap, yOf(i)), QPointF(left, yOf(i)));
    painter->setFont(axis_->labelsFont());
    painter->setPen(axis_->labelsBrush().color());
    // Each centred in its place, as the rectangle's centring would set it.
    const QList<QRectF> rects = labelRects();
    for (int i = 0; i < labels_.size(); ++i) {
        const QSizeF size = shown_[i].text.size();
        painter->drawStaticText(rects[i].center() - QPointF(size.width() / 2, size.height() / 2), shown_[i].text);
    }
    painter->restore();
}

// The bars over the keys and the totals, kept for the chart's life; a hovered
// bar tells its key and total. The view paints a plain background: the
// chart's own, a rounded gradient, costs as much as the bars.
StatisticsWindow::Bars StatisticsWindow::makeBars(QChartView* view, int dimension, const QString& label) {
    QChart* c = view->chart();
    c->legend()->hide();
    c->setAnimationOptions(QChart::NoAnimation);
    c->setBackgroundVisible(false);
    view->setBackgroundBrush(Qt::white);
    view->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    Bars bars;
    bars.base = new QLineSeries;
    bars.base->setName(label);
    c->addSeries(bars.base);  // takes the theme's first colour, which fills the bars
    bars.keys = new QCategoryAxis;
    bars.keys->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    bars.keys->setTruncateLabels(false);  // an upright key keeps its full text
    c->addAxis(bars.keys, Qt::AlignBottom);
    bars.base->attachAxis(bars.keys);
    bars.totals = new QValueAxis;
    bars.totals->setLabelFormat(QStringLiteral("%.2f"));
    c->addAxis(bars.totals, Qt::AlignLeft);
    bars.base->attachAxis(bars.totals);
    bars.totals->setVisible(false);  // it maps the bars; the scale item draws it
    bars.margins = c->margins();
    bars.scale = new ScaleItem(c, bars.totals);
    setScale(bars, c, valueScale(0, 0));  // until the first fill
    bars.item = new BarsItem(c, bars.base);
    bars.item->hovered = [this, view, dimension](int i) {
        // The bars stand in the list's order: bar i is row i.
        const RecordTableModel& rows = *list(dimension)->records();
        const QString tip = i >= 0 && i < rows.rowCount()
                                ? rows.text(i, kKeyColumn) + QStringLiteral("：") + rows.text(i, kTotalColumn)
                                : QString();
        view->setToolTip(tip);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), tip, view);
    };
    return bars;
}

PageList* StatisticsWindow::list(int dimension) const { return listOf_.at(dimension); }
QChartView* StatisticsWindow::chart(int dimension) const { return chartOf_.at(dimension); }
const BarsItem* StatisticsWindow::bars(int dimension) const { return barsOf_.at(dimension).item; }
const ScaleItem* StatisticsWindow::scale(int dimension) const { return barsOf_.at(dimension).scale; }
QWidget* StatisticsWindow::frame(int dimension) const { return frameOf_.at(dimension); }

int StatisticsWindow::typed() const {
    const QString text = bar_->combo()->currentText();
    for (int i = 0; i < int(def_.dimensions.size()); ++i)
        if (def_.dimensions[i].text == text) return i;
    return -1;
}

int StatisticsWindow::typedOrRefused() {
    const int d = typed();
    if (d < 0) {
        ui::info(this, QStringLiteral("“%1”不是可选的统计类别，请从列表中选择。").arg(bar_->combo()->currentText()));
        bar_->combo()->setFocus();
    }
    return d;
}

bool StatisticsWindow::fill(int dimension, const db::DateScope& scope) {
    const Dimension& d = def_.dimensions.at(dimension);
    Rows rows;
    try {
        ZarvDBCall call;
        rows = d.members[memberOf(scope)](call, scope.first, scope.second);
    } catch (const std::exception& e) {
        reportError(this, e);
        return false;
    }
    // One row per key: a key that comes twice is a fault of the query, shown and not listed.
    const int key = d.record->indexOf(d.key);
    const int total = d.record->indexOf(d.total);
    // The list shows each total with two places; the bars take its value.
    // The rows mostly come in the order of their keys, each after the one
    // before: then no key comes twice, and only two are held at a time.
    QList<qreal> values;
    values.reserve(int(rows.size()));
    QString before, now, amount;
    bool ordered = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (ordered) {
            rows[i].textInto(key, now);
            ordered = i == 0 || before < now;
            std::swap(before, now);
        }
        rows[i].textInto(total, amount);
        const std::optional<Decimal> parsed = Decimal::parse(amount);
        values << (parsed ? parsed->toDouble() : 0.0);
    }
    if (!ordered) {
        // Out of order: a key twice lies next to itself once they are sorted.
        QStringList sorted;
        sorted.reserve(int(rows.size()));
        for (const Record& r : rows) sorted << r.text(key);
        std::sort(sorted.begin(), sorted.end());
        if (const auto twice = std::adjacent_find(sorted.cbegin(), sorted.cend()); twice != sorted.cend()) {
            ui::error(this, QStringLiteral("“%1”在统计结果中出现了两次，列表未更新。").arg(*twice));
            return false;
        }
    }
    list(dimension)->records()->setRows(std::move(rows), {d.key, d.total, d.count}, d.key, d.record);
    drawChart(dimension, std::move(values));
    frames_->setCurrentIndex(dimension);
    shown_ = dimension;
    return true;
}

void StatisticsWindow::drawChart(int dimension, QList<qreal> values) {
    const RecordTableModel& rows = *list(dimension)->records();
    Bars& bars = barsOf_[dimension];
    const int n = rows.rowCount();
    // In the order the list shows them: the records' own until a header sorts it.
    if (rows.sortColumn() >= 0) {
        QList<qreal> shown(n);
        for (int i = 0; i < n; ++i) shown[i] = values[rows.recordOf(i)];
        values = std::move(shown);
    }
    qreal low = 0, high = 0;
    for (const qreal v : values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The zero line under the bars, from the first to the last.
    const QList<QPointF> base =
        n > 0 ? QList<QPointF>{QPointF(-kHalfBar, 0), QPointF(n - 1 + kHalfBar, 0)} : QList<QPointF>{};
    if (bars.base->points() != base) bars.base->replace(base);
    // Key i spans i - 0.5 to i + 0.5. Past a few dozen bars the keys no
    // longer fit under them (the bar's tooltip names its key) and none is
    // given to the axis, which would keep a label, a tick and a grid line
    // for each, hidden.
    const bool labelled = n <= kLabelledBars;
    QStringList labels;
    for (int i = 0; labelled && i < n; ++i) labels << rows.text(i, kKeyColumn);
    if (bars.keys->categoriesLabels() != labels) {
        for (const QString& label : bars.keys->categoriesLabels()) bars.keys->remove(label);
        for (int i = 0; i < labels.size(); ++i) bars.keys->append(labels[i], i + 0.5);
    }
    bars.keys->setStartValue(-0.5);
    bars.keys->setRange(-0.5, std::max(n, 1) - 0.5);

    // Bars that many are too narrow for outlines and lines between them.
    bars.keys->setLabelsAngle(n > 12 ? -90 : 0);
    bars.keys->setGridLineVisible(labelled);
    bars.item->setBars(std::move(values), labelled);
    setScale(bars, chart(dimension)->chart(), valueScale(low, high));
}

void StatisticsWindow::setScale(Bars& bars, QChart* chart, const ValueScale& scale) {
    bars.totals->setTickCount(scale.ticks);
    bars.totals->setRange(scale.low, scale.high);
    bars.scale->setScale(scale.low, scale.high, scale.ticks);
    // Room left of the plot area for the widest label and above it for half
    // the top one, as the chart's own axis takes: a new width lays the chart out again.
    QMargins margins = bars.margins;
    margins.setLeft(margins.left() + int(std::ceil(bars.scale->room().width())));
    margins.setTop(margins.top() + int(std::ceil(bars.scale->room().height())));
    if (chart->margins() != margins) chart->setMargins(margins);
}

void StatisticsWindow::choose(int dimension) {
    if (dimension < 0 || dimension >= int(def_.dimensions.size())) return;
    for (int i = 0; i < int(buttonsOf_.size()); ++i)
        for (QPushButton* b : {buttonsOf_[i].first, buttonsOf_[i].second})
            if (b) b->setVisible(i == dimension);
    // The user's scope stays when the dimension changes; without one, all dates.
    std::optional<db::DateScope> scope = db::DateScope{};
    if (bar_->ticked() && bar_->optionChosen()) scope = bar_->read(this);
    if (scope) fill(dimension, *scope);
}

void StatisticsWindow::applyScope() {
    const int d = typedOrRefused();
    if (d < 0 || !bar_->ticked()) return;
    if (const std::optional<db::DateScope> scope = bar_->read(this)) fill(d, *scope);
}

bool StatisticsWindow::print(int dimension) {
    const int d = dimension >= 0 ? dimension : typedOrRefused();
    if (d < 0) return false;
    const std::optional<db::DateScope> scope = bar_->read(this);
    if (!scope) return false;
    const QString& design = def_.dimensions[d].designs[memberOf(*scope)];
    return def_.library ? reports::printRecord(this, design, scope->values(), *def_.library)
                        : reports::printRecord(this, design, scope->values());
}

excel::Sheet StatisticsWindow::sheet(int dimension) const {
    const Dimension& d = def_.dimensions.at(dimension);
    const RecordTableModel& rows = *list(dimension)->records();
    excel::Sheet s;
    s.headers << QStringLiteral("编号") << d.sheetKey << split(def_.sheetFigures);
    const int n = rows.rowCount();
    s.rowCount = n + 1;
    // The totals as money, the counts as numbers.
    const auto number = [](const QString& text, bool money) -> QVariant {
        const std::optional<Decimal> v = Decimal::parse(text);
        if (!v) return text;
        return money ? excel::money(*v) : QVariant::fromValue(*v);
    };
    const Decimal amount = rows.sum(kTotalColumn), count = rows.sum(kCountColumn);
    s.cell = [&rows, n, number, amount, count](int row, int column) -> QVariant {
        if (row == n) {
            switch (column) {
                case 0:
                    return QStringLiteral("总记录数");
                case 2:
                    return excel::money(amount);
                case 3:
                    return QVariant::fromValue(count);
                default:
                    return {};
            }
        }
        if (column == 0) return row + 1;
        // After 编号 the sheet has the list's columns.
        if (column == 1) return rows.text(row, kKeyColumn);
        return number(rows.text(row, column - 1), column - 1 == kTotalColumn);
    };
    return s;
}

QString StatisticsWindow::exportShown() {
    if (shown_ < 0) return QString();
    return excel::exportSheet(this, sheet(shown_), def_.dimensions[shown_].exportName);
}

}  // namespace zarv::app::stats
