/*
 * Fills two frames of the main window with vehicle lists, due-date reminders, receipts and debts,
 * and refreshes them from the database. The constructor builds the widgets and files reminder
 * lists, money lists and labels under their object names; the fill methods look them up by those
 * names, so a name changed in one place must change in the other. Start-up, combo boxes and period
 * buttons reach the database through run, which turns an exception into a message. A fill empties
 * its target before it asks, so a failed query leaves no old rows.
 */
#include "app/main/Home.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/UnknownName.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Decimal.h"

namespace zarv::app {

namespace {

// The vehicle lists' columns; the rented and reserved lists carry the same headers.
const ListDef kVehicles = {
    .name = "vehicles",
    .columns = {col("车辆类型", "VehicleTypeName").twips(950), col("车辆名称", "VehicleName").twips(1001),
                col("车牌号", "SerialNumber").twips(1000), col("颜色", "Color").twips(650),
                col("购买日期", "DatePurchased").twips(1000), col(">购买价格", "PurchasePrice").amount().twips(1240),
                col("发动机号", "MoID").twips(1440), col("车身号", "BodyID").twips(1440),
                col("缴养路费日", "YSZ").twips(1440), col("保单号", "YLF").twips(1440),
                col("营运证号", "BXK").twips(1440), col("备件", "BeiJian").twips(1440),
                col("状态", "Status").twips(1000), col(">日租金(元)", "DailyHireCharge").amount().twips(800),
                col(">周租金(元)", "WeekHireCharge").amount().twips(800),
                col(">月租金(元)", "MonthHireCharge").amount().twips(800), col(">押金(元)", "Deposit").amount().twips(800), col("日限制距离(公里)", "Limit").twips(1440),
                col(">超出金额(元/公里)", "UnitPaiy").amount().twips(1000),
                col(">超时金额(元/小时)", "HourPaiy").amount().twips(1440),
                col("销售商", "CarSaleName").twips(1440), col("位置", "RShopName").twips(1440),
                col("经办人", "EmployeeName").twips(1440), col("年审时间", "NSSJ").twips(1440),
                col("表公里数", "BS").twips(1440), col("下次保养公里数", "XBYS").twips(1440),
                col("缴运管费日", "YGF").twips(1440), col("审道路运输证时间", "YSZSJ").twips(1440),
                col("二级维护时间", "EJWH").twips(1440)}};
// What the free list shows of a make's and of a model's vehicles: the first 6 and 5 columns.
constexpr int kFreeOfMake = 6;
// Five is the least that still serves freeClicked: plate, colour and purchase date are the third,
// fourth and fifth columns. Six adds the purchase price.
constexpr int kFreeOfModel = 5;
// The rented and reserved lists show the plate, the model and the plate again.
const QStringList kPlateColumns = {"SerialNumber", "VehicleName", "SerialNumber"};

// The due-date reminders: the vehicle, where it is, and the day that is due.
ListDef reminders(const char* name, const char* makeHeader, const char* modelHeader, const char* dueHeader,
                  const char* due, const char* key = "ID") {
    // The due day is the one column whose property varies, so it comes in with its header. The key
    // names the property that identifies a row, the vehicle's ID unless given otherwise.
    return {.name = name,
            .columns = {col(makeHeader, "VehicleTypeName").twips(950), col(modelHeader, "VehicleName").twips(1001),
                        col("车牌号", "SerialNumber").twips(1000), col("状态", "Status").twips(700),
                        col("位置", "RShopName").twips(900), col("经办人", "EmployeeName").twips(900),
                        col(dueHeader, due).twips(1440), col("备注", "Descri").twips(1440)},
            .key = key};
}
// The name becomes the list's object name, and ShowVehicleByNS finds the list by exactly this
// text; the same holds for the definitions below and their fill methods.
const ListDef kInspections = reminders("ListView6", "车辆厂牌", "车辆型号", "年审时间", "NSSJ");
// One row per policy, keyed by the policy.
const ListDef kPolicies = reminders("ListView8", "车辆类型", "车辆名称", "保险到期时间", "DateOff", "buysafetyid");
const ListDef kMaintenance = reminders("ListView9", "车辆类型", "车辆名称", "二级维护时间", "EJWH");
const ListDef kLicences = {
    .name = "ListView7",
    .columns = {col("姓名", "EmployeeName").twips(800), col("位置", "Posi").twips(701),
                col("驾驶证号", "Card").twips(1440), col("年审时间", "NSSJ").twips(1440),
                col("电话", "Phone").twips(1440), col("岗位", "EType").twips(800)}};
const ListDef kPlateNotes = {
    .name = "lstCGNR",
    .columns = {col("车牌号", "SN").twips(1040), col("提醒内容", "NR").twips(3040), col("提醒时间", "DateOn").twips(1000),
                col("经办人", "Employee").twips(1040), col("备注", "Descri").twips(1440)}};
// SK is also the property showReceipts adds up for the total under the list.
const ListDef kReceipts = {
    .name = "lstCK",
    .columns = {col("客户卡号", "CusBH").twips(1140), col("客户名称", "CusName").twips(1440),
                col("金额", "SK").amount().twips(1040), col("收款时间", "DateOn").twips(1440),
                col("经办人", "Employee").twips(1040), col("合同编号", "BH").twips(1440)}};
const ListDef kPaymentsDue = {
    .name = "ListView5",
    .columns = {col("客户编号", "BH").twips(1040), col("客户名称", "MC").twips(2440), col("未付金额", "YK").amount().twips(1840),
                col("车牌号", "SN").twips(1440), col("合同编号", "HTBH").twips(2440), col("联系电话", "Phone").twips(1440),
                col("付款时间", "DateOn").twips(1840), col("付款方式", "FKFS").twips(1840),
                col("备注", "Descri").twips(1440)}};
const ListDef kDepositsDue = {
    .name = "ListView10",
    .columns = {col("合同编号", "HTBH").twips(1040), col("客户编号", "BH").twips(1040), col("客户名称", "MC").twips(1440),
                col("车牌号", "SN").twips(1440), col("押金金额", "YJ").amount().twips(1440), col("租车时间", "DateOn").twips(1440),
                col("还车时间", "DateOff").twips(1840), col("备注", "Descri").twips(1440)}};

// Set before the number at each fill of the whole list: the label starts as a bare 0 and then
// reads, with 12 free vehicles, 待租总数：12.
const QString kFreeCount = QStringLiteral("待租总数：");
const QString kRentedCount = QStringLiteral("租出总数：");
const QString kReservedCount = QStringLiteral("预订总数：");

// Twips to pixels on the widget's screen.
int pixels(int twips, const QWidget* w) { return twips * w->logicalDpiX() / 1440; }

// The item text and picture over the record model: column 0 joined with
// column 1 by three blanks where the list shows make and model.
class ItemTexts : public QIdentityProxyModel {
public:
    ItemTexts(QIcon picture, bool join, QObject* parent)
        : QIdentityProxyModel(parent), picture_(std::move(picture)), join_(join) {}

    // Changes just column 0, and there the picture and, if asked for, the displayed text; other
    // roles and columns pass through. Make A and model B read as A, three blanks and B. The
    // records below keep their own values.
    QVariant data(const QModelIndex& index, int role) const override {
        if (index.column() == 0) {
            if (role == Qt::DecorationRole) return picture_;
            if (role == Qt::DisplayRole && join_)
                return QString(QIdentityProxyModel::data(index, role).toString() + QStringLiteral("   ") +
                               QIdentityProxyModel::data(index.siblingAtColumn(1), role).toString());
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    QIcon picture_;
    bool join_;
};

// The frame's content: fitted to the frame, scrolled where the window is too small for it.
QWidget* content(QWidget* frame) {
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the inner widget follow the frame's size; without it the content would keep its own
    // size in a larger frame.
    scroll->setWidgetResizable(true);
    auto* inside = new QWidget(scroll);
    scroll->setWidget(inside);
    v->addWidget(scroll);
    return inside;
}

// One clock for the whole program, made on first use and empty until setClock gives it a function.
std::function<QDate()>& clock() {
    static std::function<QDate()> c;
    return c;
}

}  // namespace

// --- Lists ------------------------------------------------------------------------

HomeList::HomeList(const QString& name, const ListDef& def, QWidget* parent, RecordTableModel* records,
                   QAbstractItemModel* shown)
    : QTreeView(parent), def_(&def), records_(records ? records : new RecordTableModel(def.listColumns(), this)) {
    // The list keeps the address of its definition, so the definition must outlive it, as the
    // constants above do. A records model passed in is shared with its owner; without one the list
    // makes its own.
    setObjectName(name);
    // A proxy given as shown is what the view displays, while fills still go to the records under
    // it.
    setModel(shown ? shown : records_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // Whole rows and a single selection go together with selectedRow, which takes the first
    // selected row as the one meant.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(false);
    // A column gets its declared width or the width of its content, whichever is larger. At 96 dpi
    // a declared 950 twips comes to 63 pixels, the fraction dropped.
    const auto size = [this] {
        for (int c = 0; c < static_cast<int>(def_->columns.size()); ++c)
            setColumnWidth(c, std::max(pixels(def_->columns[c].width, this), contentWidth(c)));
    };
    // Called once here because the first reset may come much later; until then the empty list
    // shows its declared widths.
    size();
    // A refill sets the header up afresh: the widths are given again, widened to what the rows hold.
    connect(model(), &QAbstractItemModel::modelReset, this, size);
}

int HomeList::contentWidth(int column) const {
    // The first rows measured stand for the rest; a long text is cut at a bound all the same.
    constexpr int kRowsMeasured = 200;
    constexpr int kWidest = 480;
    const QFontMetrics fm(font());
    // Space on both sides of the text as the style draws it, with a little to spare. A focus
    // margin of 2 pixels gives 2 * 3 + 6 = 12.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 6;
    const int rows = std::min(model()->rowCount(), kRowsMeasured);
    int width = 0;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = model()->index(r, column);
        int w = fm.horizontalAdvance(i.data().toString()) + margin;
        // A cell with a picture needs the icon's width and one more margin, or its text would be
        // cut short.
        if (!i.data(Qt::DecorationRole).isNull()) w += iconSize().width() + margin;
        width = std::max(width, w);
    }
    // The bound applies to the content alone, so a column declared wider than it keeps its
    // declared width. With no rows the result is 0 and the declared width decides.
    return std::min(width, kWidest);
}

// Gives -1 when nothing is selected; the click handlers test for that before they read a cell.
int HomeList::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Reads the text as displayed, through the shown model. A row or column out of range gives an
// empty string.
QString HomeList::text(int row, int column) const { return model()->index(row, column).data().toString(); }

VehicleList::VehicleList(const QString& name, const QIcon& picture, Arrange arrange, bool makeAndModel,
                         QWidget* parent)
    : QStackedWidget(parent), records_(new RecordTableModel(kVehicles.listColumns(), this)) {
    setObjectName(name);
    // The proxy stands between the records and both views, so picture and joined text are the same
    // in either mode.
    shown_ = new ItemTexts(picture, makeAndModel, this);
    static_cast<ItemTexts*>(shown_)->setSourceModel(records_);
    list_ = new QListView(this);
    list_->setObjectName(name + QStringLiteral(".list"));
    list_->setModel(shown_);
    list_->setViewMode(QListView::ListMode);
    // Rows fills from left to right and wraps downwards; Columns fills from top to bottom and
    // wraps to the right.
    list_->setFlow(arrange == Arrange::Rows ? QListView::LeftToRight : QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setIconSize(QSize(16, 16));
    list_->setSpacing(2);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Built on the same shown model as the icon list, because views can share a selection model
    // only if they share the model. Passing records_ keeps it from making a second set of records.
    details_ = new HomeList(name + QStringLiteral(".details"), kVehicles, this, records_, shown_);
    // One selection for both views: a switch keeps the item chosen.
    list_->setSelectionModel(details_->selectionModel());
    addWidget(list_);
    addWidget(details_);
    setCurrentWidget(list_);
    connect(list_, &QAbstractItemView::clicked, this, &VehicleList::itemClicked);
    connect(details_, &QAbstractItemView::clicked, this, &VehicleList::itemClicked);
}

// The cast gives both branches of the conditional one common type; the two views are unrelated
// below QWidget.
void VehicleList::setDetails(bool details) { setCurrentWidget(details ? static_cast<QWidget*>(details_) : list_); }

// Right in icon mode as well, since both views use the selection of the details list.
int VehicleList::selectedRow() const { return details_->selectedRow(); }

// Searches the columns of the last fill, not the full definition, so a property left out by a
// shorter fill is reported as unknown and read as empty. The first match counts: in the rented
// list SerialNumber stands in columns 0 and 2, and column 0 is read.
QString VehicleList::cell(int row, const char* property) const {
    const QString name = QString::fromLatin1(property);
    for (int c = 0; c < records_->columnCount(); ++c)
        if (records_->columnProperty(c) == name) return text(row, c);
    unknownName(objectName(), name);
    return QString();
}

QIcon VehicleList::picture(int row) const {
    return shown_->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
}

// --- Building -------------------------------------------------------------------------

Home::Home(QWidget* frame31, QWidget* frame35, const Pictures& pictures, QObject* parent)
    : QObject(parent), host_(frame31->window()) {
    QWidget* vehicles = content(frame31);
    // Must come before buildReminders, which adds its tabs to the grid layout created here.
    buildVehicles(vehicles, pictures);
    buildReminders(vehicles);
    buildMoney(content(frame35));
}

// Files the label under its object name, which is how the fill methods reach it. A second label of
// the same name would take the place of the first in the lookup.
QLabel* Home::addLabel(const QString& text, const char* name, QWidget* parent) {
    auto* l = named<QLabel>(text, name, parent);
    labels_.insert(l->objectName(), l);
    return l;
}

// An unknown name gives a null pointer, here and in label below. Vehicle lists are not filed here
// but held in members of their own.
HomeList* Home::list(const QString& name) const { return lists_.value(name); }

QLabel* Home::label(const QString& name) const { return labels_.value(name); }

void Home::buildVehicles(QWidget* into, const Pictures& pictures) {
    auto* grid = new QGridLayout(into);
    grid->setContentsMargins(4, 4, 4, 4);

    auto* f34 = new QGroupBox(QStringLiteral("待租车辆"), into);
    f34->setObjectName(QStringLiteral("Frame34"));
    auto* v34 = new QVBoxLayout(f34);
    auto* row = new QHBoxLayout;
    QPushButton* details = button(QStringLiteral("列表模式"), "Command2", f34);
    QPushButton* icons = button(QStringLiteral("图标模式"), "Command3", f34);
    makes_ = new QComboBox(f34);
    makes_->setObjectName(QStringLiteral("Combo3"));
    models_ = new QComboBox(f34);
    models_->setObjectName(QStringLiteral("Combo2"));
    // The measure is in twips: at 96 dpi 1815 gives 121 pixels and the 2175 of the models box
    // gives 145.
    makes_->setMinimumWidth(pixels(1815, f34));
    models_->setMinimumWidth(pixels(2175, f34));
    row->addWidget(details);
    row->addWidget(icons);
    row->addSpacing(6);
    row->addWidget(addLabel(QStringLiteral("车辆厂牌"), "Label25", f34));
    // The same measures serve as stretch factors, so the boxes and the blank end of the row grow
    // in the proportion 1815 to 2175 to 360.
    row->addWidget(makes_, 1815);
    row->addWidget(addLabel(QStringLiteral("车辆型号"), "Label24", f34));
    row->addWidget(models_, 2175);
    row->addStretch(360);
    v34->addLayout(row);
    // Make and model are joined here because they are the first two columns of this list. The
    // rented and reserved lists start with the plate, so they are built without the joining.
    free_ = new VehicleList(QStringLiteral("ListView4"), pictures.free, VehicleList::Arrange::Columns, true, f34);
    v34->addWidget(free_, 1);

    auto* f32 = new QGroupBox(QStringLiteral("在租车辆"), into);
    f32->setObjectName(QStringLiteral("Frame32"));
    rented_ = new VehicleList(QStringLiteral("ListView2"), pictures.rented, VehicleList::Arrange::Rows, false, f32);
    (new QVBoxLayout(f32))->addWidget(rented_);

    auto* f33 = new QGroupBox(QStringLiteral("预订车辆"), into);
    f33->setObjectName(QStringLiteral("Frame33"));
    reserved_ = new VehicleList(QStringLiteral("ListView3"), pictures.reserved, VehicleList::Arrange::Rows, false, f33);
    (new QVBoxLayout(f33))->addWidget(reserved_);

    // The detail labels right of each frame: captions, values in the highlight
    // colour, the count in red below.
    QFont bold = into->font();
    bold.setBold(true);
    QPalette highlight = into->palette();
    highlight.setColor(QPalette::WindowText, highlight.color(QPalette::Highlight));
    QPalette red = into->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    // The six labels alternate between caption and value, so a value stands at an odd position and
    // its caption's text at half the position before it.
    struct Block {
        const char* labels[6];
        const char* captions[3];
        const char* count;
    };
    // The value labels must match the click handlers: Label7, Label10 and Label11 are filled by
    // freeClicked, Label12, Label16 and Label17 by ShowOnHire1, Label18, Label22 and Label23 by
    // YuDingShowWN. The numbers do not run in order, so check both places when moving one.
    const Block blocks[] = {
        {{"Label6", "Label7", "Label8", "Label10", "Label9", "Label11"}, {"车牌号：", "购买时间：", "颜色："}, "Label5"},
        {{"Label13", "Label12", "Label14", "Label16", "Label15", "Label17"}, {"客户名称：", "还车时间：", "联系电话："}, "Label4"},
        {{"Label19", "Label18", "Label20", "Label22", "Label21", "Label23"}, {"客户名称：", "取车时间：", "联系电话："}, "Label3"},
    };
    // Frames, heights and label blocks are matched by position: free, rented, reserved.
    QWidget* frames[] = {f34, f32, f33};
    const int heights[] = {3615, 3615, 2775};
    for (int b = 0; b < 3; ++b) {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(4, 8, 4, 8);
        for (int i = 0; i < 6; ++i) {
            // Position 4 is even and takes caption 4 / 2 = 2, the third; position 5 beside it
            // starts empty and waits for a click.
            QLabel* l = addLabel(i % 2 ? QString() : u8(blocks[b].captions[i / 2]), blocks[b].labels[i], into);
            if (i % 2) {
                l->setFont(bold);
                l->setPalette(highlight);
            }
            column->addWidget(l);
        }
        column->addStretch(1);
        QLabel* count = addLabel(QStringLiteral("0"), blocks[b].count, into);
        count->setFont(bold);
        count->setPalette(red);
        column->addWidget(count);
        grid->addWidget(frames[b], b, 0);
        grid->addLayout(column, b, 1);
        // The heights act as proportions between the rows; buildReminders adds 2655 for the tabs
        // in the row below.
        grid->setRowStretch(b, heights[b]);
    }
    // Spare width goes to the lists, so the detail labels stay as narrow as their texts allow.
    grid->setColumnStretch(0, 1);

    connect(details, &QPushButton::clicked, this, [this] { free_->setDetails(true); });
    connect(icons, &QPushButton::clicked, this, [this] { free_->setDetails(false); });
    makes_->installEventFilter(this);
    models_->installEventFilter(this);
    // The signal activated comes from a choice by the user, not from changes in code, so refilling
    // the box in ShowVeType does not start a search.
    connect(makes_, &QComboBox::activated, this, [this] { run([this] { ShowTypeSearch(makes_->currentText()); }); });
    connect(models_, &QComboBox::activated, this, [this] { run([this] { ShowHireSearch(models_->currentText()); }); });
    // Not wrapped in run like the two below: it reads the loaded row and asks the database
    // nothing.
    connect(free_, &VehicleList::itemClicked, this, &Home::freeClicked);
    connect(rented_, &VehicleList::itemClicked, this, [this] { run([this] { rentedClicked(); }); });
    connect(reserved_, &VehicleList::itemClicked, this, [this] { run([this] { reservedClicked(); }); });
}

void Home::buildReminders(QWidget* into) {
    tabs_ = new QTabWidget(into);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // Files the list under its object name before adding it as a tab, so that the reminder queries
    // can find it.
    const auto tab = [this](const char* caption, HomeList* l) {
        lists_.insert(l->objectName(), l);
        tabs_->addTab(l, u8(caption));
    };
    tab("审车提醒", new HomeList(kInspections, tabs_));
    tab("保险提醒", new HomeList(kPolicies, tabs_));
    tab("二级维护", new HomeList(kMaintenance, tabs_));
    tab("驾驶证", new HomeList(kLicences, tabs_));
    tab("车牌提醒", new HomeList(kPlateNotes, tabs_));
    tabs_->setCurrentIndex(0);
    // The cast relies on buildVehicles having given this widget a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(into->layout());
    // Row 3 lies below the three vehicle frames, and the tabs span both the list and the label
    // column.
    grid->addWidget(tabs_, 3, 0, 1, 2);
    grid->setRowStretch(3, 2655);
}

void Home::buildMoney(QWidget* into) {
    auto* v = new QVBoxLayout(into);
    auto* row = new QHBoxLayout;
    QPushButton* day = button(QStringLiteral("当天"), "Command5", into);
    QPushButton* month = button(QStringLiteral("本月"), "Command4", into);
    QPushButton* year = button(QStringLiteral("本年"), "Command6", into);
    row->addWidget(day);
    row->addWidget(month);
    row->addWidget(year);
    row->addStretch(1);
    v->addLayout(row);
    auto* receipts = new HomeList(kReceipts, into);
    lists_.insert(receipts->objectName(), receipts);
    v->addWidget(receipts, 3735);

    auto* sums = new QHBoxLayout;
    sums->addWidget(addLabel(QStringLiteral("记录数："), "Label29", into));
    // Label28 takes the number of receipts and Label27 their sum, both written by showReceipts.
    sums->addWidget(addLabel(QString(), "Label28", into), 1);
    sums->addWidget(addLabel(QStringLiteral("总计金额："), "Label26", into));
    sums->addWidget(addLabel(QString(), "Label27", into), 1);
    v->addLayout(sums);

    // The list is created under the outer widget and moved into its group box here, then filed by
    // name. The height is a stretch factor against the receipts' 3735.
    const auto framed = [&](const char* name, const char* caption, HomeList* l, int height) {
        auto* f = new QGroupBox(u8(caption), into);
        f->setObjectName(QString::fromLatin1(name));
        l->setParent(f);
        (new QVBoxLayout(f))->addWidget(l);
        lists_.insert(l->objectName(), l);
        v->addWidget(f, height);
    };
    framed("Frame36", "欠费提醒", new HomeList(kPaymentsDue, into), 3615);
    framed("Frame37", "待退押金", new HomeList(kDepositsDue, into), 1695);

    connect(day, &QPushButton::clicked, this, [this] { showPeriod(Period::Day); });
    connect(month, &QPushButton::clicked, this, [this] { showPeriod(Period::Month); });
    connect(year, &QPushButton::clicked, this, [this] { showPeriod(Period::Year); });
}

// --- Start-up and the way home ----------------------------------------------------------

void Home::run(const std::function<void()>& handler) {
    // Stops exceptions here, since one leaving a slot would run into Qt's event loop. The message
    // appears over the window that held the frame when this object was built.
    try {
        handler();
    } catch (const std::exception& e) {
        reportError(host_, e);
    }
}

void Home::startUp() {
    // The day is taken once, so the four reminders that depend on it agree even if the fills run
    // past midnight.
    const QDate day = today();
    // Each list on its own: one that fails is reported, the others still fill.
    for (const std::function<void()>& fill : std::initializer_list<std::function<void()>>{
             [this] { CKDShow(); }, [this] { ShowCustomerYJ(); }, [this] { ShowCustomerWH(); },
             [this] { ShowVehicle11(); }, [this] { ShowVehicle1(); }, [this] { ShowVehicle2(); },
             [this, day] { ShowVehicleByNS(day); }, [this, day] { ShowEmByBX(day); },
             [this, day] { ShowVehicleByBX(day); }, [this, day] { ShowVehicleByEJWH(day); },
             [this] { TXSNShow(); }})
        run(fill);
}

// Renews the three vehicle lists and their counts and leaves reminders and money as they are. The
// free list returns to its full columns, which ends a search by make or model.
void Home::homeAgain() {
    run([this] { ShowVehicle11(); });
    run([this] { ShowVehicle1(); });
    run([this] { ShowVehicle2(); });
}

// Without a clock set, the system's date is used.
QDate Home::today() { return clock() ? clock()() : QDate::currentDate(); }

// Returns the clock used before, so a caller can put it back. Setting an empty function brings
// back the system's date.
std::function<QDate()> Home::setClock(std::function<QDate()> c) {
    std::function<QDate()> before = std::move(clock());
    clock() = std::move(c);
    return before;
}

// Gives the first midnight of the period and the midnight after its last day. For 10 February 2024
// a day runs to 11 February, a month from 1 February to 1 March, and a year from 1 January 2024 to
// 1 January 2025.
std::pair<QDateTime, QDateTime> Home::period(Period p, const QDate& day) {
    QDate first = day, after = day.addDays(1);
    if (p == Period::Month) {
        first = QDate(day.year(), day.month(), 1);
        // Counting from the first of the month gives the right end for months of different length;
        // leap years need no case of their own.
        after = first.addMonths(1);
    } else if (p == Period::Year) {
        first = QDate(day.year(), 1, 1);
        after = first.addYears(1);
    }
    return {QDateTime(first, QTime(0, 0)), QDateTime(after, QTime(0, 0))};
}

void Home::showPeriod(Period p) {
    const auto [from, until] = period(p, today());
    // The lambda refers to the local bounds, which is sound because run calls it before returning.
    run([&] { CKDShowDT(from, until); });
}

// --- The vehicle lists ----------------------------------------------------------------------

namespace {

// Empties the list first: a query that fails leaves it empty.
template <class Query>
int fillVehicles(VehicleList* list, const QStringList& columns, Query query) {
    // The clearing comes before the call object too, so a connection that cannot be made also
    // leaves the list empty. The caller gets the number of rows for its count label.
    list->records()->clear();
    ZarvDBCall call;
    const auto rows = query(call);
    list->records()->setRecords(rows, columns);
    return rows.count();
}

}  // namespace

// The whole free list with its full columns, and the fill that sets the count in Label5.
void Home::ShowVehicle11() {
    const int n = fillVehicles(free_, kVehicles.properties(), [](ZarvDBCall& c) { return c.VehicleSearchByDZYD(); });
    labels_.value(QStringLiteral("Label5"))->setText(kFreeCount + QString::number(n));
}

// Shows the first six columns and leaves Label5 alone, which goes on counting the whole free list
// and not the vehicles found.
void Home::ShowTypeSearch(const QString& make) {
    fillVehicles(free_, kVehicles.properties().mid(0, kFreeOfMake), [&](ZarvDBCall& c) { return c.VehicleSearchByTypeDZ(make); });
}

// Like the search by make, but with five columns, the model's purchase price left out.
void Home::ShowHireSearch(const QString& model) {
    fillVehicles(free_, kVehicles.properties().mid(0, kFreeOfModel), [&](ZarvDBCall& c) { return c.HireVehicleSearch(model); });
}

void Home::ShowVehicle2() {
    const int n = fillVehicles(rented_, kPlateColumns,
                               [](ZarvDBCall& c) { return c.VehicleNameSearchByStatus1(QStringLiteral("租出")); });
    labels_.value(QStringLiteral("Label4"))->setText(kRentedCount + QString::number(n));
}

// The status passed to the query is written 预定, while the captions on screen say 预订; the two are
// not interchangeable.
void Home::ShowVehicle1() {
    const int n = fillVehicles(reserved_, kPlateColumns,
                               [](ZarvDBCall& c) { return c.VehicleNameSearchByStatus(QStringLiteral("预定")); });
    labels_.value(QStringLiteral("Label3"))->setText(kReservedCount + QString::number(n));
}

// Finds its three properties after a search as well, because the shortened column sets still hold
// them.
void Home::freeClicked() {
    const int row = free_->selectedRow();
    if (row < 0) return;
    labels_.value(QStringLiteral("Label7"))->setText(free_->cell(row, "SerialNumber"));
    labels_.value(QStringLiteral("Label10"))->setText(free_->cell(row, "DatePurchased"));
    labels_.value(QStringLiteral("Label11"))->setText(free_->cell(row, "Color"));
}

// The row holds little more than the plate, so customer, return time and phone are asked for by
// that plate. A click without a selected row asks nothing.
void Home::rentedClicked() {
    const int row = rented_->selectedRow();
    if (row >= 0) ShowOnHire1(rented_->cell(row, "SerialNumber"));
}

void Home::reservedClicked() {
    const int row = reserved_->selectedRow();
    if (row >= 0) YuDingShowWN(reserved_->cell(row, "SerialNumber"));
}

void Home::ShowOnHire1(const QString& plate) {
    QLabel* labels[] = {labels_.value(QStringLiteral("Label12")), labels_.value(QStringLiteral("Label16")),
                        labels_.value(QStringLiteral("Label17"))};
    // Cleared before the query, so a plate with no open hire, or a failed query, does not leave
    // the last customer's details standing.
    for (QLabel* l : labels) l->clear();
    ZarvDBCall call;
    // The open hires of exactly that plate; the last row's values stay.
    for (const CustomerOrder& r : call.ShowOnHireByWN({}, {}, {}, {}, {}, {}, {}, {}, plate)) {
        labels[0]->setText(r.text(QStringLiteral("CustomerName")));
        labels[1]->setText(r.text(QStringLiteral("dateoffyuju")));
        labels[2]->setText(r.text(QStringLiteral("Dphone")));
    }
}

void Home::YuDingShowWN(const QString& plate) {
    QLabel* labels[] = {labels_.value(QStringLiteral("Label18")), labels_.value(QStringLiteral("Label22")),
                        labels_.value(QStringLiteral("Label23"))};
    // Cleared first for the same reason as in ShowOnHire1, here for the reservation's labels.
    for (QLabel* l : labels) l->clear();
    ZarvDBCall call;
    // Every reservation of the plate, whatever its status; the last row's values stay.
    for (const YuDing& r : call.ShowYuDingByWN({{QStringLiteral("SerialNumber"), Compare::Equals, plate}})) {
        labels[0]->setText(r.text(QStringLiteral("CustomerName")));
        labels[1]->setText(r.text(QStringLiteral("DateOn")));
        labels[2]->setText(r.text(QStringLiteral("Dphone")));
    }
}

void Home::ShowVeType() {
    makes_->clear();
    ZarvDBCall call;
    for (const VehicleType& t : call.ShowVeType()) makes_->addItem(t.text(QStringLiteral("VehicleTypeName")));
    // A combo box selects its first item when it is filled from empty; this takes that back, so no
    // make appears chosen before the user picks one.
    makes_->setCurrentIndex(-1);
}

// Offers the models of the given make. With no make chosen the text is empty and goes into the
// query like that.
void Home::ShowVehicleID(const QString& make) {
    models_->clear();
    ZarvDBCall call;
    for (const VehicleID& m : call.ShowVeID(make)) models_->addItem(m.text(QStringLiteral("VehicleName")));
    models_->setCurrentIndex(-1);
}

// Rebuilding when the drop-down closes would wipe the choice just made, since both rebuilds end
// with nothing selected. The result comes from the base class, so the box still handles the focus
// itself.
bool Home::eventFilter(QObject* watched, QEvent* event) {
    // The lists are rebuilt when the box gets the focus, not when its own
    // drop-down closes or the window comes back.
    if (event->type() == QEvent::FocusIn) {
        // The cast is sound because Qt sends FocusIn as a QFocusEvent.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) {
            if (watched == makes_) run([this] { ShowVeType(); });
            if (watched == models_) run([this] { ShowVehicleID(makes_->currentText()); });
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- Reminders and the money side -------------------------------------------------------

namespace {

// Under its declared columns and key.
template <class R>
void fillList(HomeList* list, const std::function<Collection<R>(ZarvDBCall&)>& query) {
    // Callers name the record type themselves, since it cannot be deduced from a lambda. The key
    // goes with the rows so that a row can be identified later.
    list->records()->clear();
    ZarvDBCall call;
    list->records()->setRecords(query(call), list->def().properties(), QString::fromLatin1(list->def().key));
}

}  // namespace

void Home::ShowVehicleByNS(const QDate& day) {
    // The day goes to the query as ISO text, such as 2024-03-05; the other dated reminders do the
    // same.
    fillList<VehicleItem>(lists_.value(QStringLiteral("ListView6")), [&](ZarvDBCall& c) { return c.VehicleSearchByNS(day.toString(Qt::ISODate)); });
}

void Home::ShowVehicleByBX(const QDate& day) {
    fillList<VehicleItem>(lists_.value(QStringLiteral("ListView8")),
                          [&](ZarvDBCall& c) { return c.VehicleSearchByBX(day.toString(Qt::ISODate)); });
}

void Home::ShowVehicleByEJWH(const QDate& day) {
    fillList<VehicleItem>(lists_.value(QStringLiteral("ListView9")), [&](ZarvDBCall& c) { return c.VehicleSearchByEJWH(day.toString(Qt::ISODate)); });
}

// Fills the driving licence tab, ListView7, from ShowEmByNS; policies are filled by
// ShowVehicleByBX.
void Home::ShowEmByBX(const QDate& day) {
    fillList<Employee>(lists_.value(QStringLiteral("ListView7")), [&](ZarvDBCall& c) { return c.ShowEmByNS(day.toString(Qt::ISODate)); });
}

void Home::TXSNShow() {
    fillList<TXSN>(lists_.value(QStringLiteral("lstCGNR")), [](ZarvDBCall& c) { return c.ShowTXSN(); });
}

void Home::ShowCustomerWH() {
    HomeList* l = lists_.value(QStringLiteral("ListView5"));
    fillList<FKTX>(l, [](ZarvDBCall& c) { return c.ShowFKTX1(); });
    l->show();
}

// Fills the list in the 待退押金 frame, while ShowCustomerWH fills the one under 欠费提醒.
void Home::ShowCustomerYJ() {
    HomeList* l = lists_.value(QStringLiteral("ListView10"));
    fillList<DZYJ>(l, [](ZarvDBCall& c) { return c.ShowDTK(); });
    l->show();
}

// Shared by both receipt queries, so list, count and sum come from one and the same set of rows.
void Home::showReceipts(const Collection<SKJL>& receipts) {
    lists_.value(QStringLiteral("lstCK"))->records()->setRecords(receipts, kReceipts.properties());
    // The exact sum of the amounts listed; an empty amount adds nothing.
    Decimal total;
    // A text that does not parse is passed over as an empty one is, yet its row still counts.
    // Amounts of 100.50, empty and 20 give 3 receipts and a total of 120.50.
    for (const SKJL& r : receipts)
        if (const std::optional<Decimal> amount = Decimal::parse(r.text(QStringLiteral("SK")))) total += *amount;
    labels_.value(QStringLiteral("Label28"))->setText(QString::number(receipts.count()));
    labels_.value(QStringLiteral("Label27"))->setText(moneyText(total));
}

void Home::CKDShow() {
    // Count and sum are cleared along with the list, so after a failed query no old total stands
    // beside an empty list.
    labels_.value(QStringLiteral("Label28"))->clear();
    labels_.value(QStringLiteral("Label27"))->clear();
    lists_.value(QStringLiteral("lstCK"))->records()->clear();
    ZarvDBCall call;
    showReceipts(call.ShowZFJL());
}

// The same as CKDShow for a given period; the period buttons come here with the bounds worked out
// by period.
void Home::CKDShowDT(const QDateTime& from, const QDateTime& until) {
    labels_.value(QStringLiteral("Label28"))->clear();
    labels_.value(QStringLiteral("Label27"))->clear();
    lists_.value(QStringLiteral("lstCK"))->records()->clear();
    ZarvDBCall call;
    showReceipts(call.ShowZFJLDT(from, until));
}

}  // namespace zarv::app
