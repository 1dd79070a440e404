/*
 * Shows the whole fleet as three icon lists, each filled by its own database call, and opens a
 * window for the vehicle picked. The board's constructor stores a key and a plate on every icon,
 * and a double-click leads through open() to one of two windows: the details, looked up by the
 * key, or the reservations, looked up by the plate. Both windows make their own call, so they show
 * the data of that moment, while the board reads its lists once, when it is built. The list index
 * 0, 1 or 2 ties a list, its count label and the choice in open() together.
 */
#include "app/fleet/StatusBoard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/common/RentEntry.h"
#include "app/fleet/VehiclePage.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// An icon's text may have the status added after the plate, so key and plate are kept as item data
// and never cut out of the text. Numbering from Qt::UserRole keeps them clear of Qt's own roles.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kPlateRole = Qt::UserRole + 2;

// A list of small car icons, each with its plate beside it, row after row;
// a double-click anywhere in it, on a vehicle or not, is reported.
class VehicleIcons : public QListWidget {
public:
    // The callback gets no item: whoever handles it reads the list's current item for itself, and
    // must expect that there is none.
    VehicleIcons(const char* name, QWidget* parent, std::function<void()> doubleClicked)
        : QListWidget(parent), doubleClicked_(std::move(doubleClicked)) {
        setObjectName(QString::fromLatin1(name));
        // List mode puts the text beside the icon, but by itself stacks the items in a single
        // column. The flow to the right and the wrapping make rows of it, and Adjust lays them out
        // again when the window changes size.
        setViewMode(QListView::ListMode);
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setIconSize(QSize(16, 16));
        setMovement(QListView::Static);
        setSpacing(4);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // The base class goes first so that the list has dealt with the click before the callback
        // reads the selection. The callback may run a modal window, in which case this handler
        // returns only after that window closes.
        QListWidget::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton) doubleClicked_();
    }

private:
    std::function<void()> doubleClicked_;
};

}  // namespace

// Paints the car afresh on each call, in a 32 by 32 transparent pixmap that the lists show at 16
// by 16. Only picture 1 gives the green body; every other number gives the red one.
QIcon carIcon(int picture) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = picture == 1 ? QColor(0x2e, 0x8b, 0x57) : QColor(0xc0, 0x39, 0x2b);
    QPainterPath car;
    car.moveTo(2, 22);
    car.lineTo(2, 16);
    car.lineTo(8, 15);
    car.lineTo(12, 9);
    car.lineTo(22, 9);
    car.lineTo(27, 15);
    car.lineTo(30, 16);
    car.lineTo(30, 22);
    car.closeSubpath();
    // This outline pen stays set for the windows and wheels too; only the brush changes between
    // the shapes. The wheels come last so that they cover the lower edge of the body.
    p.setPen(QPen(body.darker(150), 1));
    p.setBrush(body);
    p.drawPath(car);
    p.setBrush(QColor(0xcf, 0xe8, 0xff));
    p.drawRect(QRectF(13, 11, 4, 4));
    p.drawRect(QRectF(18, 11, 4, 4));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(9, 23), 3.5, 3.5);
    p.drawEllipse(QPointF(24, 23), 3.5, 3.5);
    return QIcon(pm);
}

// Builds the three rows first and queries afterwards, because the fill needs the lists and labels
// in place. A failed query therefore still leaves a usable window.
frmVeStatus::frmVeStatus(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmVeStatus"));
    setWindowTitle(QStringLiteral("车辆状态"));
    resize(760, 560);
    auto* top = new QGridLayout(this);
    static const char* const frames[3] = {"fraVehicle", "Frame1", "Frame2"};
    static const char* const captions[3] = {"待租车辆", "在租车辆", "预定车辆"};
    static const char* const listNames[3] = {"lstVe", "ListView1", "ListView2"};
    static const char* const labelNames[3] = {"Label1", "Label2", "Label3"};
    for (int i = 0; i < 3; ++i) {
        auto* f = new QGroupBox(QString::fromUtf8(captions[i]), this);
        f->setObjectName(QString::fromLatin1(frames[i]));
        auto* l = new QVBoxLayout(f);
        // The index is captured by value, so each list reports its own number after the loop has
        // ended.
        lists_[i] = new VehicleIcons(listNames[i], f, [this, i] { open(i); });
        l->addWidget(lists_[i]);
        labels_[i] = new QLabel(QStringLiteral("0"), this);
        labels_[i]->setObjectName(QString::fromLatin1(labelNames[i]));
        top->addWidget(f, i, 0);
        top->addWidget(labels_[i], i, 1, Qt::AlignTop);
    }
    top->setColumnStretch(0, 1);

    // Awaiting hire, reserved, rented out: each its own call.
    const auto fill = [this](int n, auto query, bool withStatus) {
        // Each list has its own try, so a failed call is reported and the other lists are still
        // filled. The failed list's label then keeps its initial "0", without the 总数 prefix.
        try {
            ZarvDBCall call;
            int added = 0;
            for (const VehicleItem& v : query(call)) {
                const QString plate = v.getSerialNumber().toString();
                // Passing the list as parent adds the item to it and gives the list ownership, so
                // nothing here deletes items. List 0 gets picture 1, the other two picture 0.
                auto* item = new QListWidgetItem(
                    carIcon(n == 0 ? 1 : 0),
                    withStatus ? plate + QStringLiteral("   ") + v.getStatus().toString() : plate, lists_[n]);
                // The id is stored as key text; open() turns it back with fromKey() and toInt().
                item->setData(kKeyRole, toKey(v.getID()));
                item->setData(kPlateRole, plate);
                ++added;
            }
            labels_[n]->setText(QStringLiteral("总数：%1").arg(added));
        } catch (const std::exception& e) {
            reportError(this, e);
        }
    };
    // The first argument is the list index and not the order of the calls: reserved is list 2
    // although it is filled second. Only list 0 shows the status after the plate, as the other two
    // each ask for a single status.
    fill(
        0, [](ZarvDBCall& c) { return c.VehicleSearchByDZYD(); }, true);
    fill(
        2, [](ZarvDBCall& c) { return c.VehicleNameSearchByStatus(QStringLiteral("预定")); }, false);
    fill(
        1, [](ZarvDBCall& c) { return c.VehicleNameSearchByStatus(QStringLiteral("租出")); }, false);
}

// Returns the label's whole text, such as "总数：12", not a bare number.
QString frmVeStatus::count(int n) const { return labels_[n]->text(); }

void frmVeStatus::open(int n) {
    QListWidgetItem* item = lists_[n]->currentItem();
    // Both tests are needed: after a click on empty space Qt clears the selection but can keep the
    // current item, which would otherwise open a vehicle no longer marked.
    if (!item || !item->isSelected()) {
        ui::info(this, QStringLiteral("内容为空"));
        return;
    }
    // Reservations are looked up by plate, so list 2 leaves before the key is used.
    if (n == 2) {
        frmVeS2 w(item->data(kPlateRole).toString(), this);
        w.exec();
        return;
    }
    VehicleDetails w(n == 0 ? "frmVeS" : "frmVeS1", fromKey(item->data(kKeyRole).toString()).toInt(),
                     context_.over(this));
    w.exec();
}

// --- The vehicle's details -------------------------------------------------------

VehicleDetails::VehicleDetails(const char* name, int vehicleItemId, const WindowContext& context)
    : QDialog(context.parent), id_(vehicleItemId) {
    // The name only sets the object name; frmVeS and frmVeS1 have the same fields and buttons.
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("车辆信息"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    using F = Field;
    const auto money = [](const char* caption, const char* property) { return F::of(caption, property, F::Money); };
    const std::vector<std::vector<Field>> rows = {
        {F::of("车辆名称", "VehicleName").spanning(3)},
        {F::of("车牌号", "SerialNumber"), F::of("颜色", "Color"), F::of("经销商", "CarSaleName")},
        {F::of("购买时间", "DatePurchased"), F::of("车身号", "BodyID"), F::of("发动机号", "MoID")},
        {F::of("保单号", "YLF"), F::of("座位数", "ZWS")},
        {F::of("缴养路费时间", "YSZ"), F::of("缴运管费时间", "YGF")},
        {F::of("道路运输证号", "BXK"), F::of("审道路运输证时间", "YSZSJ")},
        {F::of("二级维护时间", "EJWH"), F::of("审行驶证时间", "NSSJ")},
        {F::of("表公里数", "BS"), F::of("二级保养公里数", "XBYS")},
        {F::of("随车备件", "BeiJian").spanning(3)},
        {money("日租金(元)", "DailyHireCharge"), money("周租金(元)", "WeekHireCharge"),
         money("月租金(元)", "MonthHireCharge")},
        {money("押金(元)", "Deposit"), money("超距费用(元)", "UnitPaiy"), money("超时费用(元)", "HourPaiy")},
        {F::of("日限制公里", "Limit"), F::of("状态", "Status"), F::of("位置", "RShopName")},
        {F::of("备注", "Descri").spanning(3)},
    };
    // The grid is three fields wide. nextRow() closes every row, so a row of two fields does not
    // take its third from the row after it.
    FormGrid g(form_, grid, 3);
    for (const std::vector<Field>& row : rows) {
        g.addAll(row);
        g.nextRow();
    }
    // An id without a record loads nothing and gives no message. A failed call is reported, and
    // the window is still built.
    try {
        ZarvDBCall call;
        for (const VehicleItem& v : call.VehicleSearchByID(vehicleItemId)) form_.load(v);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    top->addLayout(grid);
    QPushButton* rentButton = button(QStringLiteral("租车"), "Command7", this);
    // The title of the host's vehicle page decides this, not the status of the vehicle shown.
    // Without a host the button stays hidden.
    rentButton->setVisible(awaitingHireShown(context.host));
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2", this);
    top->addLayout(buttonRow({rentButton, cancel}));
    connect(rentButton, &QPushButton::clicked, this, &VehicleDetails::rent);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The temporary byte array lives until the call returns, so the pointer passed to text() is valid
// for as long as that call runs.
QString VehicleDetails::field(const QString& property) const { return form_.text(property.toLatin1().constData()); }

void VehicleDetails::rent() { rentVehicle(this, id_); }

// --- Reservations of a plate -------------------------------------------------

frmVeS2::frmVeS2(const QString& plate, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVeS2"));
    setWindowTitle(QStringLiteral("预定记录"));
    resize(820, 360);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("已预定记录")));
    lstYuDing = new PageList(QStringLiteral("lstYuDing"),
                             {{"预定编号", "YuDingNumber"}, {"客户名称", "CustomerName"}, {"车牌号", "SerialNumber"},
                              {"取车时间", "DateOn"}, {"还车时间", "DateOff"}, {"当前位置", "RShopName"},
                              {"取车位置", "Position2"}, {"司机", "Driver"}, {"状态", "Status"},
                              {"经办人", "EmployeeName"}, {"备注", "Descr"}},
                             true, this);
    top->addWidget(lstYuDing);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2", this);
    top->addLayout(buttonRow({cancel}));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A failed call is reported and the window opens with its list unfilled.
    try {
        ZarvDBCall call;
        lstYuDing->fill(call.ShowYuDingBySN(plate));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Only the board is registered by name; open() builds the details and reservation windows
// directly, since they need an id or a plate.
ZARV_WINDOWS(status_board) { windows.add<frmVeStatus>("frmVeStatus"); }

}  // namespace zarv::app
