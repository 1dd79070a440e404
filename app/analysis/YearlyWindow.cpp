/*
 * Builds the yearly list of vehicles and the statement window opened from one of its rows.
 * YearlyWindow reads the tax rate first, then fill fetches the year's data, turns it into rows and
 * shows them with a total row below. A double-click collects the row's texts into a DetailInput,
 * and VehicleDetail adds the purchase date, has detailOf do the sums and shows the result. Both
 * windows export what they display, reading the texts back from their widgets. Some hidden widgets
 * carry values between steps, so the order of the steps in the constructors matters.
 */
#include "app/analysis/YearlyWindow.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/analysis/AnalysisData.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "platform/excel/Workbook.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

// The windows keep a reference to one of these definitions, which is why they are objects that
// last as long as the program.
const YearlyOf kYearlyProfit{"frmDCXY", "单车效益统计", "月份公司单车效益统计表", " 公司单车效益统计表",
                             analysis::DetailKind::Profit};
const YearlyOf kYearlyMargin{"frmDCML", "单车毛利统计", "月份公司单车毛利统计表", " 公司单车毛利统计表",
                             analysis::DetailKind::GrossMargin};

namespace {

// A cell of the workbook: amounts as money, the row number as a number, everything else as text.
QVariant cellOf(const QString& text, int column) {
    // Column 2 is the first amount. A text that can't be parsed falls through and is exported as
    // it is.
    if (column >= 2)
        if (const std::optional<Decimal> d = Decimal::parse(text)) return excel::money(*d);
    // The comma runs toInt for its effect on ok and then tests ok. The total row has an empty
    // number and so stays text, and so does a plate made up of digits, since column 1 matches
    // neither test.
    if (column == 0)
        if (bool ok = false; text.toInt(&ok), ok) return text.toInt();
    return text;
}

}  // namespace

// All widgets are created before any data is read, because fill writes to the list, Text5 and
// Label5 and takes the tax rate from Text6. The definition passed as of must outlive the window,
// which holds it by reference.
YearlyWindow::YearlyWindow(const YearlyOf& of, const WindowContext& context)
    : QDialog(context.parent), of_(of), context_(context) {
    setObjectName(QString::fromLatin1(of.window));
    setWindowTitle(QString::fromUtf8(of.caption));
    resize(1100, 600);
    auto* top = new QVBoxLayout(this);

    auto* title = new QHBoxLayout;
    Label1 = named(new QLabel(this), "Label1");
    Text1 = named<QLineEdit>("Text1", this);
    Text2 = named<QLineEdit>(QStringLiteral("1"), "Text2", this);
    Text4 = named<QLineEdit>(QStringLiteral("12"), "Text4", this);
    // The second value is the number of digits expected. The maximum width leaves room for two
    // more: seven zeros for the year, five for each month.
    for (auto [box, figures] : {std::pair{Text1, 5}, std::pair{Text2, 3}, std::pair{Text4, 3}}) {
        fitBox(box, figures);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(figures + 2, u'0')));
    }
    // The months can't be edited, so the window covers months 1 to 12.
    Text2->setEnabled(false);
    Text4->setEnabled(false);
    title->addStretch();
    title->addWidget(Label1);
    title->addWidget(Text1);
    title->addWidget(named(new QLabel(QStringLiteral("年"), this), "Label2"));
    title->addWidget(Text2);
    title->addWidget(named(new QLabel(QStringLiteral("至"), this), "Label4"));
    title->addWidget(Text4);
    title->addWidget(named(new QLabel(QString::fromUtf8(of.titleWords), this), "Label3"));
    title->addStretch();
    top->addLayout(title);

    auto* frame = named(new QGroupBox(this), "Frame1");
    lstYDCHS = named(new QTreeWidget(frame), "lstYDCHS");
    lstYDCHS->setRootIsDecorated(false);
    lstYDCHS->setHeaderLabels(analysis::yearlyHeaders());
    lstYDCHS->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstYDCHS->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Each column as wide as its texts, the last one too; amounts' headers over their values.
    lstYDCHS->header()->setStretchLastSection(false);
    // Columns 0 and 1, the row number and the plate, keep the default alignment.
    for (int c = 2; c < lstYDCHS->columnCount(); ++c)
        lstYDCHS->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    (new QVBoxLayout(frame))->addWidget(lstYDCHS);
    top->addWidget(frame, 1);

    auto* bottom = new QHBoxLayout;
    DTPicker1 = datePicker(QStringLiteral("DTPicker1"), this);
    Text3 = named<QLineEdit>("Text3", this);
    Text5 = named<QLineEdit>(QStringLiteral("0"), "Text5", this);
    // Label5 and Text6 are never shown. Label5 receives the number of vehicles, and Text6 holds
    // the tax rate as text until fill parses it.
    Label5 = named(new QLabel(this), "Label5");
    Label5->hide();
    Text6 = named<QLineEdit>("Text6", this);
    Text6->hide();
    bottom->addWidget(named(new QLabel(QStringLiteral("统计日期"), this), "Label19"));
    bottom->addWidget(DTPicker1);
    bottom->addWidget(named(new QLabel(QStringLiteral("统计员"), this), "Label20"));
    bottom->addWidget(Text3);
    bottom->addWidget(named(new QLabel(QStringLiteral("管理费总计"), this), "Label6"));
    bottom->addWidget(Text5);
    bottom->addStretch();
    QPushButton* Command1 = button(QStringLiteral("导出"), "Command1", this);
    QPushButton* Command2 = button(QStringLiteral("取消"), "Command2", this);
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    top->addLayout(bottom);

    // Setting "0" fires textChanged again, but that text isn't empty, so it stops there. The
    // connection is made before fill runs and so also catches an empty total coming from the
    // query.
    connect(Text5, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) Text5->setText(QStringLiteral("0"));
    });
    connect(lstYDCHS, &QTreeWidget::itemDoubleClicked, this, &YearlyWindow::openDetail);
    connect(Command1, &QPushButton::clicked, this, &YearlyWindow::exportList);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // The tax rate, the company, the year, the statistician, then the list.
    try {
        // If several rows come back, the last one wins, as each overwrites the box. A failure here
        // is reported and the window still opens; the rate may then be missing, which fill finds
        // out when there are vehicles to work on.
        ZarvDBCall call;
        for (const SL& s : call.ShowSL()) Text6->setText(s.getSL().toString());
        for (const Employee& e : call.ShowEmployeeByUN(context.session.userName()))
            Text3->setText(e.getEmployeeName().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    Label1->setText(settings::getSetting(settings::kApp, settings::kSection, QStringLiteral("DB_MC"), QString()));
    // The year has to be in its box before the calls below, which read it from there.
    Text1->setText(QString::number(QDate::currentDate().year()));
    DTPicker1->setDate(QDate::currentDate());
    if (context.session.isHeadOffice())
        ShowDCXYBySD(Text1->text(), Text2->text(), Text4->text());
    else
        ShowDCXYBySDR(Text1->text(), Text2->text(), Text4->text(), context.session.shop());
}

void YearlyWindow::ShowDCXYBySD(const QString& year, const QString& firstMonth, const QString& lastMonth) {
    fill(year, firstMonth, lastMonth, QString());
}

void YearlyWindow::ShowDCXYBySDR(const QString& year, const QString& firstMonth, const QString& lastMonth,
                                 const QString& shop) {
    fill(year, firstMonth, lastMonth, shop);
}

// Everything that can fail happens before the first row is added. One vehicle with an unreadable
// figure is therefore reported and leaves the list empty, never half filled.
void YearlyWindow::fill(const QString& year, const QString& firstMonth, const QString& lastMonth,
                        const QString& shop) {
    lstYDCHS->clear();
    std::vector<analysis::YearlyRow> rows;
    analysis::YearlyData data;
    try {
        data = analysis::yearlyData(year, firstMonth, lastMonth, shop);
        // The rate is looked at only when there are vehicles, so a year without any shows its
        // total row even if the rate can't be used.
        if (!data.vehicles.empty()) {
            const std::optional<Decimal> rate = analysis::taxRate(Text6->text());
            if (!rate)
                throw analysis::AnalysisError(QStringLiteral("税率“%1”不是数字，无法计算营业税。").arg(Text6->text()));
            for (const analysis::YearlyInput& in : data.vehicles) rows.push_back(analysis::yearlyRow(in, *rate));
        }
    } catch (const std::exception& e) {
        analysis::reportFailure(this, e);
        return;
    }
    QList<QTreeWidgetItem*> items;
    int number = 0;
    for (const analysis::YearlyRow& r : rows) {
        auto* item = new QTreeWidgetItem(QStringList{QString::number(++number)} + r.texts());
        item->setData(0, Qt::UserRole, QString(QStringLiteral("e") + r.plate));
        items << item;
    }
    // The total row has no row number and is added even when there are no vehicles, with every
    // amount at 0.00.
    items << new QTreeWidgetItem(QStringList{QString()} + analysis::totalRow(rows).texts());
    for (QTreeWidgetItem* item : items)
        for (int c = 2; c < item->columnCount(); ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // From here on the tree owns the items and deletes them at the next clear.
    lstYDCHS->addTopLevelItems(items);
    // number counts vehicles only, not the total row, because the management fee is divided by it.
    vehicles_ = number;
    if (number > 0) Label5->setText(QString::number(number));
    // The total as an amount; a text the query gave that is no number stays as it came.
    const std::optional<Decimal> fees = Decimal::parse(data.feeTotal);
    Text5->setText(fees ? fees->toFixed(2) : data.feeTotal);
}

std::optional<analysis::DetailInput> YearlyWindow::detailOfSelected() const {
    const QTreeWidgetItem* item = lstYDCHS->currentItem();
    if (!item) return std::nullopt;
    analysis::DetailInput in;
    // Column 0, the row number, is left out, so the plate lands at index 0 and the list matches
    // YearlyColumn.
    for (int c = 1; c <= 12; ++c) in.columns << item->text(c);
    // Taken from the box and not from the query, so a total typed in by the user is what gets
    // shared out. The purchase date stays unset here; VehicleDetail looks it up.
    in.feeTotal = Text5->text();
    in.vehicles = vehicles_;
    in.year = Text1->text();
    return in;
}

void YearlyWindow::openDetail() {
    const std::optional<analysis::DetailInput> in = detailOfSelected();
    if (!in) return;
    // The statement is modal: exec returns when it is closed, and only then is the local object
    // destroyed.
    VehicleDetail detail(context_.over(this), of_.detail, *in);
    detail.exec();
}

QString YearlyWindow::exportTitle() const {
    // For 2024 the profit window gives the company name, then "2024 年 公司单车效益统计表 统计日期：", the date
    // and "统计员：" with the name. The date follows the default locale's short format, so its look
    // varies between machines.
    return Label1->text() + Text1->text() + QStringLiteral(" 年") + QString::fromUtf8(of_.exportWords) +
           QStringLiteral(" 统计日期：") + QLocale().toString(DTPicker1->date(), QLocale::ShortFormat) +
           QStringLiteral("统计员：") + Text3->text();
}

QString YearlyWindow::exportList() {
    QVector<QVector<QVariant>> rows;
    // Runs over all top-level items, so the total row is exported as a row of fixed values, not as
    // a formula.
    for (int r = 0; r < lstYDCHS->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = lstYDCHS->topLevelItem(r);
        QVector<QVariant> cells;
        for (int c = 0; c < item->columnCount(); ++c) cells << cellOf(item->text(c), c);
        rows << cells;
    }
    return excel::exportSheet(this, excel::sheetOf(exportTitle(), analysis::yearlyHeaders(), std::move(rows)),
                              QString::fromUtf8(of_.caption));
}

// --- One vehicle's statement ------------------------------------------------------

namespace {

// One line of the statement. The table below drives both the layout and the export, so a line
// added there appears in both, but its box also has to be filled in the constructor.
struct DetailRow {
    const char* caption;
    const char* group;  // nullptr: none
    const char* box;
    bool profit, margin;  // in which window
    bool percent = false;  // a rate, not money
};
// The order is the order on screen. Lines of a group must stand together, or the group's label
// appears twice, and the rate must stay last, because the "%" label is put beside the final line.
const DetailRow kDetailRows[] = {
    {"车辆价格", "车辆购置成本", "Text3", true, true},
    {"新车购置税", "车辆购置成本", "Text4", true, true},
    {"车辆上牌费", "车辆购置成本", "Text5", true, true},
    {"GPS、防盗锁等配件", "车辆购置成本", "Text6", true, true},
    {"车辆购置总成本", nullptr, "Text19", false, true},
    {"车辆折旧费", nullptr, "Text20", false, true},
    {"车辆保险费用", "车辆运营成本", "Text7", true, true},
    {"维修保养费", "车辆运营成本", "Text8", true, true},
    {"其他车辆费用", "车辆运营成本", "Text9", true, true},
    {"财务费用", "管理费用", "Text10", true, true},
    {"管理费用摊销", "管理费用", "Text11", true, true},
    {"支出小计", nullptr, "Text12", true, true},
    {"租金收入", "租金费用收入", "Text13", true, true},
    {"其他费用收入", "租金费用收入", "Text14", true, true},
    {"残值收入", nullptr, "Text15", true, false},
    {"收入小计", nullptr, "Text16", true, true},
    {"净收入合计", nullptr, "Text17", true, true},
    {"单车收益率", nullptr, "Text18", true, true, true},
};

bool inWindow(const DetailRow& r, analysis::DetailKind k) {
    return k == analysis::DetailKind::Profit ? r.profit : r.margin;
}

}  // namespace

// Lays out the lines that belong to this kind of statement, then looks the vehicle up and fills
// the boxes. The input is copied into in_, since the purchase date still has to be added to it.
VehicleDetail::VehicleDetail(const WindowContext& context, analysis::DetailKind kind, const analysis::DetailInput& in)
    : QDialog(context.parent), kind_(kind), in_(in) {
    const bool profit = kind == analysis::DetailKind::Profit;
    setObjectName(profit ? QStringLiteral("frmDCXYID") : QStringLiteral("frmDCMLID"));
    setWindowTitle(profit ? QStringLiteral("单车效益") : QStringLiteral("单车毛利"));
    auto* grid = new QGridLayout(this);
    // The boxes aren't kept in members; set and box find them again by this object name, which
    // must therefore be unique in the window.
    const auto valueBox = [this](const char* name, Qt::Alignment align = Qt::AlignRight) {
        QLineEdit* b = named<QLineEdit>(name, this);
        b->setEnabled(false);
        b->setAlignment(align);
        return b;
    };
    grid->addWidget(new QLabel(QStringLiteral("车辆型号"), this), 0, 1);
    grid->addWidget(valueBox("Text1", Qt::AlignLeft), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("车牌号"), this), 0, 3);
    grid->addWidget(valueBox("Text2", Qt::AlignLeft), 0, 4);
    int row = 1;
    const char* group = nullptr;
    int groupStart = 0;
    // Puts the group's name beside its lines once their number is known. In the profit window the
    // purchase group starts at row 1 and the next one at row 5, so its label spans 5 - 1 = 4 rows.
    const auto closeGroup = [&] {
        if (group) grid->addWidget(new QLabel(QString::fromUtf8(group), this), groupStart, 0, row - groupStart, 1);
    };
    for (const DetailRow& r : kDetailRows) {
        if (!inWindow(r, kind)) continue;
        // A line without a group closes the one before it and opens none.
        if (!group || !r.group || qstrcmp(group, r.group) != 0) {
            closeGroup();
            group = r.group;
            groupStart = row;
        }
        grid->addWidget(new QLabel(QString::fromUtf8(r.caption), this), row, 1);
        grid->addWidget(valueBox(r.box), row, 2, 1, 3);
        ++row;
    }
    // Closes a group that reaches the end of the table; with the present last line, which has
    // none, it adds nothing.
    closeGroup();
    grid->addWidget(named(new QLabel(QStringLiteral("%"), this), "Label15"), row - 1, 5);
    // Carries the purchase date as text from ShowCM to the code below. Its initial text is no
    // date, which is how a vehicle that wasn't found is told apart.
    Label14 = named(new QLabel(QStringLiteral("Label14"), this), "Label14");
    Label14->hide();
    QPushButton* Command1 = button(QStringLiteral("导出"), "Command1", this);
    QPushButton* Command2 = button(QStringLiteral("取消"), "Command2", this);
    grid->addLayout(buttonRow({Command1, Command2}), row, 1, 1, 5);
    connect(Command1, &QPushButton::clicked, this, &VehicleDetail::exportDetail);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // The plate and the model always; the figures only for a vehicle with its purchase date.
    const QString plate = in.columns.value(analysis::YearlyColumn::Plate);
    set("Text2", plate);
    // Must run before Label14 is read, as it writes the date there.
    ShowCM(plate);
    const std::optional<QDateTime> purchased = readMoment(Label14->text());
    // The window stays open with only the plate and, if found, the model.
    if (!purchased) return;
    in_.purchased = purchased->date();
    analysis::Detail d;
    try {
        // Works from in_, which has the purchase date, and not from in. The boxes are filled only
        // after it succeeds, so an error leaves no partial figures.
        d = detailOf(kind, in_);
    } catch (const std::exception& e) {
        analysis::reportFailure(this, e);
        return;
    }
    // Used for the figures worked out here; the others are shown as the list had them. A price
    // that is no number is shown as 0, just as detailOf counted it.
    const auto amount = [](const Decimal& v) { return v.toFixed(2); };
    set("Text3", Decimal::parse(in.columns.value(analysis::YearlyColumn::Price).trimmed())
                     ? in.columns.value(analysis::YearlyColumn::Price)
                     : QStringLiteral("0"));
    set("Text4", in.columns.value(analysis::YearlyColumn::Gzs));
    set("Text5", in.columns.value(analysis::YearlyColumn::Spf));
    set("Text6", in.columns.value(analysis::YearlyColumn::Bjf));
    // These two boxes exist only in the gross-margin window, and Text15 only in the profit window,
    // so each set has to stay behind its condition.
    if (!profit) {
        set("Text19", amount(d.purchaseTotal));
        set("Text20", amount(d.depreciation));
    }
    set("Text7", in.columns.value(analysis::YearlyColumn::Bxf));
    set("Text8", in.columns.value(analysis::YearlyColumn::FeeFix));
    set("Text9", in.columns.value(analysis::YearlyColumn::Fee));
    set("Text10", amount(d.finance));
    set("Text11", amount(d.feeShare));
    set("Text12", amount(d.expenses));
    set("Text13", in.columns.value(analysis::YearlyColumn::Rent));
    set("Text14", in.columns.value(analysis::YearlyColumn::OtherIncome));
    if (profit) set("Text15", amount(d.residual));
    set("Text16", amount(d.income));
    set("Text17", amount(d.net));
    if (d.yield) {
        set("Text18", amount(*d.yield));
    } else {
        // The box stays empty, and the tooltip says why there is no rate.
        findChild<QLineEdit*>(QStringLiteral("Text18"))->setToolTip(QStringLiteral("支出小计为0，无法计算收益率。"));
    }
}

// The box must exist in this window, as the result of findChild is used directly; box below
// accepts an unknown name and returns an empty text.
void VehicleDetail::set(const char* name, const QString& text) {
    findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

QString VehicleDetail::box(const char* name) const {
    if (const auto* b = findChild<QLineEdit*>(QString::fromLatin1(name))) return b->text();
    return {};
}

void VehicleDetail::ShowCM(const QString& plate) {
    try {
        ZarvDBCall call;
        const Collection<VehicleItem> found = call.VehicleNameSearchByNumber(plate);
        // The vehicle of exactly that plate where the search gives several.
        const VehicleItem* chosen = nullptr;
        // The first vehicle found is the fallback, and an exact match replaces it. A search for A1
        // that gives A12 and A1 picks A1; one that gives A12 and A13 picks A12. The pointer refers
        // into found and is good only while that lives.
        for (const VehicleItem& v : found)
            if (!chosen || v.getSerialNumber().toString() == plate) chosen = &v;
        // With nothing found the model stays empty and Label14 keeps its initial text, so the
        // constructor stops before the figures.
        if (chosen) {
            set("Text1", chosen->getVehicleName().toString());
            Label14->setText(chosen->getDatePurchased().toString());
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

QString VehicleDetail::exportDetail() {
    QVector<QVector<QVariant>> rows;
    rows << QVector<QVariant>{QStringLiteral("车辆型号"), box("Text1")};
    rows << QVector<QVariant>{QStringLiteral("车牌号"), box("Text2")};
    for (const DetailRow& r : kDetailRows) {
        // The same test as in the layout, so only boxes this window has are exported.
        if (!inWindow(r, kind_)) continue;
        const QString text = box(r.box);
        const std::optional<Decimal> d = Decimal::parse(text);
        // The rate is written as a plain number and amounts as money. A box that holds no number,
        // such as an empty rate, is written as text.
        const QVariant figure = !d ? QVariant(text) : r.percent ? QVariant::fromValue(*d) : excel::money(*d);
        rows << QVector<QVariant>{QString::fromUtf8(r.caption), figure};
    }
    return excel::exportSheet(this, excel::sheetOf(windowTitle() + QStringLiteral(" ") + box("Text2"),
                                                   {QStringLiteral("项目"), QStringLiteral("金额(元)")}, std::move(rows)),
                              windowTitle());
}

// The lambda copies the pointer, which refers to one of the two lasting definitions and so is
// still good when the window is opened later. The statement windows aren't registered; openDetail
// creates them directly.
ZARV_WINDOWS(yearly_figures) {
    for (const YearlyOf* of : {&kYearlyProfit, &kYearlyMargin})
        windows.add(QString::fromLatin1(of->window),
                    [of](const WindowContext& c) { return std::make_unique<YearlyWindow>(*of, c); });
}

}  // namespace zarv::app
