#include "app/analysis/OperatingWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include "app/analysis/AnalysisData.h"
#include "app/analysis/Statistics.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

using namespace analysis;

namespace {

const char* const kVehicleHeaders = "车辆类型;车名;车号;颜色;购买日期;状态;销售商;备注";
const QStringList kVehicleProperties{"VehicleTypeName", "VehicleName", "SerialNumber", "Color",
                                     "DatePurchased",   "Status",      "CarSaleName",  "Descri"};

template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QRadioButton* option(const char* caption, const char* name, QWidget* parent) {
    return named(new QRadioButton(QString::fromUtf8(caption), parent), name);
}

QLineEdit* countBox(const char* text, const char* name, QWidget* parent) {
    QLineEdit* box = named(new QLineEdit(QString::fromLatin1(text), parent), name);
    fitBox(box, 4);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    return box;
}

QDateTimeEdit* moment(const char* name, const QDateTime& at, QWidget* parent) {
    auto* p = named(new QDateTimeEdit(at, parent), name);
    p->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    p->setCalendarPopup(true);
    return p;
}

QLabel* unit(const char* text, const char* name, QWidget* parent) {
    QLabel* l = named(new QLabel(QString::fromUtf8(text), parent), name);
    l->setEnabled(false);
    return l;
}

QLabel* labelNamed(const QObject* window, const char* name) {
    return window->findChild<QLabel*>(QString::fromLatin1(name));
}

struct PeriodNames {
    const char *months, *monthsBox, *monthsUnit, *days, *daysBox, *daysUnit, *between, *first, *second;
    const char *ok, *print, *exportButton;
};

// The last N months or days, or between two moments, laid out from `row` in
// `column` on: the choices start disabled, the months chosen.
frmBuAn::Period periodControls(QWidget* frame, QGridLayout* grid, int row, const PeriodNames& n, int column = 0) {
    const QDateTime now = QDateTime::currentDateTime();
    frmBuAn::Period p;
    p.months = option("前", n.months, frame);
    p.monthsBox = countBox("1", n.monthsBox, frame);
    p.days = option("前", n.days, frame);
    p.daysBox = countBox("3", n.daysBox, frame);
    p.between = option("介于", n.between, frame);
    p.first = moment(n.first, now.addDays(-1), frame);
    p.second = moment(n.second, now, frame);
    p.months->setChecked(true);
    grid->addWidget(p.months, row, column);
    grid->addWidget(p.monthsBox, row, column + 1);
    grid->addWidget(unit("个月", n.monthsUnit, frame), row, column + 2);
    grid->addWidget(p.days, row, column + 3);
    grid->addWidget(p.daysBox, row, column + 4);
    grid->addWidget(unit("天", n.daysUnit, frame), row, column + 5);
    grid->addWidget(p.between, row + 1, column);
    grid->addWidget(p.first, row + 1, column + 1, 1, 2);
    grid->addWidget(p.second, row + 1, column + 3, 1, 3);
    p.ok = button(QStringLiteral("确定"), n.ok, frame);
    p.print = button(QStringLiteral("打印"), n.print, frame);
    p.exportButton = button(QStringLiteral("导出"), n.exportButton, frame);
    grid->addLayout(buttonRow({p.ok, p.print, p.exportButton}), row + 2, 0, 1, column + 6);
    for (QWidget* w : std::initializer_list<QWidget*>{p.months, p.days, p.between, p.monthsBox, p.daysBox, p.first,
                                                      p.second})
        w->setEnabled(false);
    return p;
}

}  // namespace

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
    Option7 = option("全部", "Option7", Frame2);
    Option8 = option("期限", "Option8", Frame2);
    Option7->setChecked(true);
    Frame3 = named(new QGroupBox(Frame2), "Frame3");
    auto* period = new QGridLayout(Frame3);
    fleet_ = periodControls(Frame3, period, 0,
                            {"Option6", "Text4", "Label22", "Option5", "Text3", "Label21", "Option4", "DTPicker4",
                             "DTPicker3", "Command2", "Command1", "Command5"});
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
    Label3 = named(new QLabel(Frame1), "Label3");
    Label3->setStyleSheet(QStringLiteral("color: blue"));
    lstVe = new PageList(QStringLiteral("lstVe"), parseColumns(kVehicleHeaders), false, Frame1);
    lstVe->setMinimumHeight(120);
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
    one_ = periodControls(Frame1, one, 2,
                          {"Option1", "Text1", "Label19", "Option3", "Text2", "Label20", "Option2", "DTPicker1",
                           "DTPicker2", "Command3", "Command4", "Command6"},
                          1);
    Frame1->hide();
    top->addWidget(Frame1);

    // The chart and the figures under it.
    MSChart1 = named(new QChartView(this), "MSChart1");
    MSChart1->setMinimumHeight(260);
    top->addWidget(MSChart1, 1);
    auto* row = new QGridLayout;
    const char* captions[] = {"Label4", "Label5", "Label7", "Label9", "Label11", "Label13", "Label15"};
    int column = 0;
    for (const FigureInfo& f : figureTable()) {
        row->addWidget(named(new QLabel(QString::fromUtf8(f.caption), this), captions[column]), 0, column);
        QLabel* value = named(new QLabel(QStringLiteral("0.00"), this), f.valueLabel);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(value, 1, column++);
    }
    row->addWidget(named(new QLabel(QStringLiteral("盈利(元)"), this), "Label17"), 0, column);
    Label18 = named(new QLabel(QStringLiteral("0.00"), this), kProfitLabel);
    Label18->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(Label18, 1, column);
    top->addLayout(row);

    // What each choice enables; the computations read the choices whatever their state.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{one_.months, one_.between, one_.days, one_.monthsBox})
            w->setEnabled(on);
    });
    const auto chosenThen = [this](QRadioButton* o, std::vector<QWidget*> on, std::vector<QWidget*> off) {
        connect(o, &QRadioButton::toggled, this, [on, off](bool checked) {
            if (!checked) return;
            for (QWidget* w : on) w->setEnabled(true);
            for (QWidget* w : off) w->setEnabled(false);
        });
    };
    for (const Period* p : {&one_, &fleet_}) {
        chosenThen(p->months, {p->monthsBox}, {p->daysBox, p->first, p->second});
        chosenThen(p->days, {p->daysBox}, {p->monthsBox, p->first, p->second});
        chosenThen(p->between, {p->first, p->second}, {p->monthsBox, p->daysBox});
    }
    const Period& f = fleet_;
    chosenThen(Option7, {}, {f.between, f.days, f.months, f.daysBox, f.monthsBox, f.second, f.first});
    chosenThen(Option8, {f.between, f.days, f.months, f.monthsBox}, {});

    connect(fleet_.ok, &QPushButton::clicked, this, &frmBuAn::computeAll);
    connect(one_.ok, &QPushButton::clicked, this, &frmBuAn::computeOne);
    connect(lstVe, &QAbstractItemView::clicked, this, &frmBuAn::computeOne);
    connect(Command8, &QPushButton::clicked, this, &frmBuAn::findVehicles);
    for (const Period* p : {&one_, &fleet_}) {
        connect(p->print, &QPushButton::clicked, this, &frmBuAn::print);
        connect(p->exportButton, &QPushButton::clicked, this, &frmBuAn::exportFigures);
    }
    connect(mnuAll, &QAction::triggered, this, [this] { showFleet(true); });
    connect(mnuVehicle, &QAction::triggered, this, [this] { showFleet(false); });
    connect(mnuPCDD, &QAction::triggered, this, [this] { showWindow(context_.over(this), QStringLiteral("frmPCDD")); });

    ShowVehicle();
    calculate(Subject{});
    ShowAnChart();
}

void frmBuAn::ShowVehicle() {
    lstVe->records()->clear();
    try {
        ZarvDBCall call;
        lstVe->records()->setRecords(call.VehicleSearch(), kVehicleProperties);
        lstVe->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmBuAn::ShowVehicleBySN(const QString& plate) {
    lstVe->records()->clear();
    try {
        ZarvDBCall call;
        lstVe->records()->setRecords(call.VehicleNameSearchByNumber(plate), kVehicleProperties);
        lstVe->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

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
    ShowVehicleBySN(ui::input(this, QStringLiteral("请输入车牌号："), QStringLiteral("输入")).value_or(QString()));
}

std::optional<Subject> frmBuAn::periodOf(bool fleet) {
    Subject s;
    s.fleet = fleet;
    s.plate = fleet ? QString() : Label3->text();
    const bool limited = fleet ? Option8->isChecked() : Check1->isChecked();
    if (!limited) return s;
    const Period& p = fleet ? fleet_ : one_;
    if (p.months->isChecked() || p.days->isChecked()) {
        const bool byMonths = p.months->isChecked();
        QLineEdit* box = byMonths ? p.monthsBox : p.daysBox;
        const stats::StartDate start = stats::startDate(QDate::currentDate(), box->text(),
                                                        byMonths ? stats::CountUnit::Months : stats::CountUnit::Days);
        if (!start.refusal.isEmpty()) {
            ui::info(this, start.refusal);
            box->setFocus();
            return std::nullopt;
        }
        s.dates = DateScope::From;
        s.from = QDateTime(start.day, QTime(0, 0));
        return s;
    }
    s.dates = DateScope::Between;
    s.from = p.first->dateTime();
    s.to = p.second->dateTime();
    return s;
}

void frmBuAn::computeAll() {
    if (const std::optional<Subject> s = periodOf(true)) {
        calculate(*s);
        ShowAnChart();
    }
}

void frmBuAn::computeOne() {
    const QString key = lstVe->selectedKey();
    if (!key.isEmpty()) {
        ShowVehicleItem(fromKey(key).toInt());
        const std::optional<Subject> s = periodOf(false);
        if (!s) return;
        calculate(*s);
    }
    ShowAnChart();
}

bool frmBuAn::eventFilter(QObject* watched, QEvent* event) {
    // A key computes the vehicle selected before the key moves the selection.
    if (watched == lstVe && event->type() == QEvent::KeyPress) computeOne();
    return QDialog::eventFilter(watched, event);
}

void frmBuAn::calculate(const Subject& subject) {
    Figures f;
    try {
        std::unique_ptr<FigureSource> source = figureSource();
        f = compute(*source, subject);
    } catch (const std::exception& e) {
        reportFailure(this, e);
        return;
    }
    figures_ = f;
    subject_ = subject;
    for (const FigureInfo& info : figureTable()) labelNamed(this, info.valueLabel)->setText(amountText(f[info.figure]));
    Label18->setText(amountText(f.profit));
    // A profit of 0 keeps the colour it had.
    if (f.profit.isNegative())
        Label18->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    else if (!f.profit.isZero())
        Label18->setStyleSheet(QString());
}

QString frmBuAn::figureText(const char* label) const { return labelNamed(this, label)->text(); }

QVector<double> frmBuAn::chartValues() const {
    QVector<double> out;
    auto* chart = MSChart1->chart();
    const auto series = chart->series();
    if (series.isEmpty()) return out;
    const auto sets = static_cast<QBarSeries*>(series.first())->barSets();
    if (sets.isEmpty()) return out;
    for (int i = 0; i < sets.first()->count(); ++i) out << sets.first()->at(i);
    return out;
}

void frmBuAn::ShowAnChart() {
    auto* set = new QBarSet(QStringLiteral("金额(元)"));
    QStringList rows;
    for (const FigureInfo& info : figureTable()) {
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
    auto* values = new QValueAxis;
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    chart->legend()->hide();
    QChart* before = MSChart1->chart();
    MSChart1->setChart(chart);
    delete before;
}

void frmBuAn::print() {
    if (!figures_) return;
    printAnalysis(this, statementOf(subject_, QDate::currentDate()), *figures_);
}

QString frmBuAn::exportFigures() {
    if (!figures_) return {};
    return excel::exportSheet(this, operatingSheet(statementOf(subject_, QDate::currentDate()), *figures_),
                              QStringLiteral("经营统计"));
}

ZARV_WINDOWS(operating_analysis) { windows.add<frmBuAn>("frmBuAn"); }

}  // namespace zarv::app
