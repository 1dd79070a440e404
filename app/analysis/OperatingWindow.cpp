/*
 * Shows income, costs and profit for the fleet or for one vehicle, as labels and as a bar chart. A
 * choice of scope becomes a Subject, calculate turns it into figures and label texts, and
 * ShowAnChart draws the chart from those texts, so it has to run after calculate. The figures and
 * their subject are stored together on success, and print and export work from that pair and not
 * from the controls. Database errors are caught in the method that makes the call and reported
 * over the window.
 */
#include "app/analysis/OperatingWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "app/analysis/AnalysisData.h"
#include "app/analysis/Statistics.h"
#include "app/common/CountBack.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const std::vector<ColumnDef> kVehicleColumns = {
    {"车辆类型", "VehicleTypeName"}, {"车名", "VehicleName"}, {"车号", "SerialNumber"}, {"颜色", "Color"},
    {"购买日期", "DatePurchased"},  {"状态", "Status"},      {"销售商", "CarSaleName"}, {"备注", "Descri"}};

// Gives null when no label has the name, and the callers use the result unchecked, so a name
// passed here must be one the constructor has set.
QLabel* labelNamed(const QObject* window, const char* name) {
    return window->findChild<QLabel*>(QString::fromLatin1(name));
}

// The last N months or days, or between two moments, laid out from `row` in
// `column` on, the buttons under them: the choices start disabled, the months chosen.
frmBuAn::Period periodControls(QWidget* frame, QGridLayout* grid, int row, const CountBackScope::Names& names,
                               const std::array<const char*, 3>& buttons, int column = 0) {
    frmBuAn::Period p;
    p.scope = new CountBackScope(frame, names,
                                 {.momentFormat = QStringLiteral("yyyy-MM-dd HH:mm"), .monthsChosen = true});
    p.scope->place(grid, row, column);
    p.ok = button(QStringLiteral("确定"), buttons[0], frame);
    p.print = button(QStringLiteral("打印"), buttons[1], frame);
    p.exportButton = button(QStringLiteral("导出"), buttons[2], frame);
    // The buttons go two rows below the period's first row and start at column 0 whatever `column`
    // is. The fleet's (row 0, column 0) land in row 2 across 5 columns, the vehicle's (row 2,
    // column 1) in row 4 across 6, so they also run under the check box's column.
    grid->addLayout(buttonRow({p.ok, p.print, p.exportButton}), row + 2, 0, 1, column + 5);
    return p;
}

}  // namespace

// Builds both frames, the chart and the labels, then connects them and computes once. The calls at
// the end need the list, the value labels and the chart view to exist, so they stay last.
frmBuAn::frmBuAn(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmBuAn"));
    setWindowTitle(QStringLiteral("运营分析"));
    resize(980, 700);
    auto* top = new QVBoxLayout(this);

    auto* bar = new QMenuBar(this);
    QMenu* mnuShow = bar->addMenu(QStringLiteral("总量图"));
    mnuShow->setObjectName(QStringLiteral("mnuShow"));
    QAction* mnuAll = named(mnuShow->addAction(QStringLiteral("全部")), "mnuAll");
    QAction* mnuVehicle = named(mnuShow->addAction(QStringLiteral("单个车辆")), "mnuVehicle");
    QAction* mnuPCDD = named(mnuShow->addAction(QStringLiteral("租车店面")), "mnuPCDD");
    top->setMenuBar(bar);

    // The fleet.
    Frame2 = named(new QGroupBox(this), "Frame2");
    auto* fleet = new QHBoxLayout(Frame2);
    Option7 = named<QRadioButton>(QStringLiteral("全部"), "Option7", Frame2);
    Option8 = named<QRadioButton>(QStringLiteral("期限"), "Option8", Frame2);
    // Checked before the group's signal is connected, so the handler does not run for it; the
    // period's choices already start disabled, which suits all dates.
    Option7->setChecked(true);
    // Its own group: the period's choice inside Frame3 is apart from it.
    dates_ = new QButtonGroup(Frame2);
    dates_->addButton(Option7);
    dates_->addButton(Option8);
    Frame3 = named(new QGroupBox(Frame2), "Frame3");
    auto* period = new QGridLayout(Frame3);
    fleet_ = periodControls(Frame3, period, 0,
                            {.months = "Option6", .monthsBox = "Text4", .monthsUnit = "Label22", .days = "Option5",
                             .daysBox = "Text3", .daysUnit = "Label21", .between = "Option4", .first = "DTPicker4",
                             .second = "DTPicker3"},
                            {"Command2", "Command1", "Command5"});
    auto* fleetDates = new QVBoxLayout;
    fleetDates->addWidget(Option7);
    fleetDates->addWidget(Option8);
    fleetDates->addStretch();
    fleet->addLayout(fleetDates);
    fleet->addWidget(Frame3, 1);
    top->addWidget(Frame2);

    // One vehicle.
    Frame1 = named(new QGroupBox(this), "Frame1");
    auto* one = new QGridLayout(Frame1);
    Label3 = pickedLabel("Label3", Frame1);
    lstVe = new PageList(QStringLiteral("lstVe"), kVehicleColumns, false, Frame1);
    lstVe->setMinimumHeight(120);
    // Sends the list's events through eventFilter first, which is how a key press there starts a
    // computation.
    lstVe->installEventFilter(this);
    QPushButton* Command8 = button(QStringLiteral("选择"), "Command8", Frame1);
    Check1 = named(new QCheckBox(QStringLiteral("期限"), Frame1), "Check1");
    auto* chosen = new QHBoxLayout;
    chosen->addWidget(named(new QLabel(QStringLiteral("选择的车辆"), Frame1), "Label2"));
    chosen->addWidget(Label3, 1);
    chosen->addWidget(Command8);
    one->addLayout(chosen, 0, 0, 1, 7);
    one->addWidget(lstVe, 1, 0, 1, 7);
    one->addWidget(Check1, 2, 0);
    // Column 1 leaves column 0 of the same row to Check1, which turns this period on.
    one_ = periodControls(Frame1, one, 2,
                          {.months = "Option1", .monthsBox = "Text1", .monthsUnit = "Label19", .days = "Option3",
                           .daysBox = "Text2", .daysUnit = "Label20", .between = "Option2", .first = "DTPicker1",
                           .second = "DTPicker2"},
                          {"Command3", "Command4", "Command6"}, 1);
    // The fleet frame is the one shown first, in step with the fleet computation at the end of the
    // constructor.
    Frame1->hide();
    top->addWidget(Frame1);

    // The chart and the figures under it.
    MSChart1 = named(new QChartView(this), "MSChart1");
    MSChart1->setMinimumHeight(260);
    top->addWidget(MSChart1, 1);
    auto* row = new QGridLayout;
    // Object names for the caption labels, matched to figureTable() by position: one is needed for
    // each of its seven entries. The value labels take their names from the table itself.
    const char* captions[] = {"Label4", "Label5", "Label7", "Label9", "Label11", "Label13", "Label15"};
    int column = 0;
    for (const analysis::FigureInfo& f : analysis::figureTable()) {
        row->addWidget(named(new QLabel(QString::fromUtf8(f.caption), this), captions[column]), 0, column);
        QLabel* value = named(new QLabel(QStringLiteral("0.00"), this), f.valueLabel);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(value, 1, column++);
    }
    // After the loop `column` is 7, the place right of the seven figures, and the profit goes
    // there.
    row->addWidget(named(new QLabel(QStringLiteral("盈利(元)"), this), "Label17"), 0, column);
    Label18 = named(new QLabel(QStringLiteral("0.00"), this), analysis::kProfitLabel);
    Label18->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(Label18, 1, column);
    top->addLayout(row);

    // What each choice enables (a period's own choice enables its box or
    // pickers); the computations read the choices whatever their state.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { one_.scope->enableOptions(on, true); });
    // A change of choice signals twice, once for the button that goes off and once for the one
    // that comes on; only the second is acted on.
    connect(dates_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* b, bool checked) {
        if (!checked) return;
        if (b == Option8)
            fleet_.scope->enableOptions(true, true);
        else
            fleet_.scope->enableAll(false);
    });

    connect(fleet_.ok, &QPushButton::clicked, this, &frmBuAn::computeAll);
    connect(one_.ok, &QPushButton::clicked, this, &frmBuAn::computeOne);
    connect(lstVe, &QAbstractItemView::clicked, this, &frmBuAn::computeOne);
    connect(Command8, &QPushButton::clicked, this, &frmBuAn::findVehicles);
    // Both frames share the print and export slots, since these use the last computed figures
    // whichever frame they came from.
    for (const Period* p : {&one_, &fleet_}) {
        connect(p->print, &QPushButton::clicked, this, &frmBuAn::print);
        connect(p->exportButton, &QPushButton::clicked, this, &frmBuAn::exportFigures);
    }
    connect(mnuAll, &QAction::triggered, this, [this] { showFleet(true); });
    connect(mnuVehicle, &QAction::triggered, this, [this] { showFleet(false); });
    connect(mnuPCDD, &QAction::triggered, this, [this] { showWindow(context_.over(this), QStringLiteral("frmPCDD")); });

    ShowVehicle();
    // A default Subject is the whole fleet over all dates.
    calculate(analysis::Subject{});
    ShowAnChart();
}

// The list is emptied before the query, so after a failure it stays empty and shows no earlier
// rows.
void frmBuAn::ShowVehicle() {
    lstVe->records()->clear();
    try {
        ZarvDBCall call;
        lstVe->fill(call.VehicleSearch());
        lstVe->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmBuAn::ShowVehicleBySN(const QString& plate) {
    lstVe->records()->clear();
    try {
        ZarvDBCall call;
        lstVe->fill(call.VehicleNameSearchByNumber(plate));
        lstVe->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Puts the plate of the vehicle with this id into Label3, where periodOf reads it. When no row
// comes back the label keeps its text; with several, the last one stays.
void frmBuAn::ShowVehicleItem(int id) {
    try {
        ZarvDBCall call;
        for (const VehicleItem& v : call.ShowVeItem(QString::number(id)))
            Label3->setText(v.getSerialNumber().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmBuAn::showFleet(bool fleet) {
    Frame2->setVisible(fleet);
    Frame1->setVisible(!fleet);
}

void frmBuAn::findVehicles() {
    // A cancelled prompt is treated like an empty entry: the search still runs, with "" as the
    // plate.
    ShowVehicleBySN(ui::input(this, QStringLiteral("请输入车牌号："), QStringLiteral("输入")).value_or(QString()));
}

// Turns the controls into a Subject. Without a limit the dates stay at their default, all dates;
// nullopt means that a limit was chosen but the period could not be read, and the callers then
// compute nothing.
std::optional<analysis::Subject> frmBuAn::periodOf(bool fleet) {
    analysis::Subject s;
    s.fleet = fleet;
    s.plate = fleet ? QString() : Label3->text();
    const bool limited = fleet ? Option8->isChecked() : Check1->isChecked();
    if (!limited) return s;
    const std::optional<db::DateScope> dates = (fleet ? fleet_ : one_).scope->read(this);
    if (!dates) return std::nullopt;
    s.dates = *dates;
    return s;
}

void frmBuAn::computeAll() {
    if (const std::optional<analysis::Subject> s = periodOf(true)) {
        calculate(*s);
        ShowAnChart();
    }
}

// With a row selected, the plate must reach Label3 before periodOf runs, because the subject's
// plate is taken from that label. With none selected nothing is computed, and the chart is only
// redrawn from the labels.
void frmBuAn::computeOne() {
    const QString key = lstVe->selectedKey();
    if (!key.isEmpty()) {
        ShowVehicleItem(fromKey(key).toInt());
        const std::optional<analysis::Subject> s = periodOf(false);
        if (!s) return;
        calculate(*s);
    }
    ShowAnChart();
}

// Reacts to any key pressed in the list, not just the arrows. The event is then passed on and not
// consumed, so the list still handles the key.
bool frmBuAn::eventFilter(QObject* watched, QEvent* event) {
    // A key computes the vehicle selected before the key moves the selection.
    if (watched == lstVe && event->type() == QEvent::KeyPress) computeOne();
    return QDialog::eventFilter(watched, event);
}

// Fills a local Figures first, so an exception in any of the queries leaves the labels, figures_
// and subject_ as they were. The chart is not touched here; the caller redraws it.
void frmBuAn::calculate(const analysis::Subject& subject) {
    analysis::Figures f;
    try {
        std::unique_ptr<analysis::FigureSource> source = analysis::figureSource();
        f = compute(*source, subject);
    } catch (const std::exception& e) {
        analysis::reportFailure(this, e);
        return;
    }
    figures_ = f;
    // Kept with the figures so that a print or export states the plate and dates they were
    // computed for, even if the controls have been changed since.
    subject_ = subject;
    for (const analysis::FigureInfo& info : analysis::figureTable())
        labelNamed(this, info.valueLabel)->setText(analysis::amountText(f[info.figure]));
    Label18->setText(analysis::amountText(f.profit));
    // A profit of 0 keeps the colour it had.
    if (f.profit.isNegative())
        Label18->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    else if (!f.profit.isZero())
        Label18->setStyleSheet(QString());
}

QString frmBuAn::figureText(const char* label) const { return labelNamed(this, label)->text(); }

// Reads the bars back from the chart on show, the seven figures and then the profit; empty while
// no chart has been drawn.
QVector<double> frmBuAn::chartValues() const {
    QVector<double> out;
    auto* chart = MSChart1->chart();
    const auto series = chart->series();
    if (series.isEmpty()) return out;
    // The cast relies on ShowAnChart adding the bar series before the zero line, which makes it
    // the first series.
    const auto sets = static_cast<QBarSeries*>(series.first())->barSets();
    if (sets.isEmpty()) return out;
    for (int i = 0; i < sets.first()->count(); ++i) out << sets.first()->at(i);
    return out;
}

// Builds a new chart each time from the label texts, so the bars match the two-place amounts on
// show. A text that is not a number counts as 0.
void frmBuAn::ShowAnChart() {
    auto* set = new QBarSet(QStringLiteral("金额(元)"));
    QStringList rows;
    for (const analysis::FigureInfo& info : analysis::figureTable()) {
        rows << QString::fromUtf8(info.chartText);
        *set << Decimal::parse(figureText(info.valueLabel)).value_or(Decimal()).toDouble();
    }
    rows << QStringLiteral("盈利");
    *set << Decimal::parse(Label18->text()).value_or(Decimal()).toDouble();
    auto* series = new QBarSeries;
    series->append(set);
    auto* chart = new QChart;
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(rows);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    // The value axis takes in zero and ends on whole steps; a loss stands under the zero line.
    qreal low = 0, high = 0;
    // Both limits start at 0, so the range includes zero even if all amounts have the same sign.
    // With -50 and 250 as the extremes, valueScale settles on steps of 50: a range from -50 to 250
    // with 7 ticks. If all are 0 it gives 0 to 1 with 5 ticks.
    for (int i = 0; i < set->count(); ++i) {
        low = std::min(low, set->at(i));
        high = std::max(high, set->at(i));
    }
    const stats::ValueScale scale = stats::valueScale(low, high);
    auto* values = new QValueAxis;
    values->setRange(scale.low, scale.high);
    values->setTickCount(scale.ticks);
    values->setLabelFormat(QStringLiteral("%.2f"));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    auto* zero = new QLineSeries;
    zero->setObjectName(QStringLiteral("zeroLine"));
    // Category i is centred on i and reaches half a unit to either side, so eight rows span -0.5
    // to 7.5 and the line crosses the full width.
    zero->append(-0.5, 0);
    zero->append(rows.size() - 0.5, 0);
    zero->setPen(QPen(Qt::black, 1));
    chart->addSeries(zero);
    zero->attachAxis(categories);
    zero->attachAxis(values);
    chart->legend()->hide();
    // setChart hands the previous chart back to the caller's ownership, so it is deleted here,
    // once the view has let go of it; otherwise each redraw would leak one.
    QChart* before = MSChart1->chart();
    MSChart1->setChart(chart);
    delete before;
}

void frmBuAn::print() {
    // Empty until a computation has succeeded, so if the first one failed there is nothing to
    // print.
    if (!figures_) return;
    printAnalysis(this, statementOf(subject_, QDate::currentDate()), *figures_);
}

QString frmBuAn::exportFigures() {
    if (!figures_) return {};
    // The date passed on is today's at the time of the export, not that of the computation.
    return excel::exportSheet(this, operatingSheet(statementOf(subject_, QDate::currentDate()), *figures_),
                              QStringLiteral("经营统计"));
}

ZARV_WINDOWS(operating_analysis) { stats::addAnalysis<frmBuAn>(windows, "frmBuAn"); }

}  // namespace zarv::app
