/*
 * Shows one vehicle read-only, with buttons for its photos, its printed sheet and a hire. The
 * constructor reads the record once by ID, builds the fields, then loads them and copies the six
 * picture paths into photos_. Printing and hiring pass on only the ID, while a photo button hands
 * its slot's path to a separate viewer, which opens the file at that moment.
 */
#include "app/fleet/frmVeSerachByID.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/RentEntry.h"
#include "app/fleet/VehiclePage.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

frmVeSerachByID::frmVeSerachByID(const WindowContext& context) : QDialog(context.parent), id_(context.id()) {
    setObjectName(QStringLiteral("frmVeSerachByID"));
    setWindowTitle(QStringLiteral("查看"));
    // Declared outside the try so that the window is still built when the read fails; it then
    // shows empty fields and has no photo paths.
    Collection<VehicleItem> found;
    try {
        ZarvDBCall call;
        found = call.VehicleSearchByID(id_);
    } catch (const std::exception& e) {
        reportError(this, e);
    }

    using F = Field;
    const auto money = [](const char* caption, const char* property) { return F::of(caption, property, F::Money); };
    auto* top = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    // Three pairs a row: a lone field takes the row, the second of two the rest of it.
    FormGrid(form_, grid, 3).addAll({
        F::of("车辆名称", "VehicleName").spanning(3),
        F::of("车牌号", "SerialNumber"),
        F::of("颜色", "Color").spanning(2),
        F::of("经销商", "CarSaleName"),
        F::of("购买时间", "DatePurchased").spanning(2),
        F::of("发动机号", "MoID"),
        F::of("车身号", "BodyID").spanning(2),
        F::of("保单号", "YLF"),
        F::of("座位数", "ZWS").spanning(2),
        F::of("缴养路费时间", "YSZ"),
        F::of("缴运管费时间", "YGF").spanning(2),
        F::of("道路运输证号", "BXK"),
        F::of("审道路运输证时间", "YSZSJ").spanning(2),
        F::of("行驶证号", "XSZ").spanning(3),
        F::of("二级维护时间", "EJWH"),
        F::of("审行驶证时间", "NSSJ").spanning(2),
        F::of("表公里数", "BS"),
        F::of("二级保养公里数", "XBYS").spanning(2),
        F::of("购买价格", "PurchasePrice", F::Money),
        F::of("随车备件", "BeiJian").spanning(2),
        money("日租金(元)", "DailyHireCharge"),
        money("日租金(周六至周日)", "DailyHireChargeW").spanning(2),
        money("租期一个月", "WeekHireCharge"),
        money("租期二个月", "MonthHireCharge").spanning(2),
        money("租期三个月", "MonthHireCharge3"),
        money("租期半年", "MonthHireCharge6").spanning(2),
        money("租期一年", "MonthHireCharge12").spanning(3),
        money("押金(元)", "Deposit"),
        money("超距费用(元)", "UnitPaiy"),
        money("超时费用(元)", "HourPaiy"),
        F::of("日限制公里", "Limit"),
        F::of("状态", "Status"),
        F::of("位置", "RShopName"),
        F::of("备注", "Descri").spanning(3),
    });
    // The fields must exist before the record is loaded into them, so this follows the grid. Slots
    // count from 0 and the stored properties from 1: slot 0 holds Image1, slot 5 holds Image6.
    for (const VehicleItem& v : found) {
        form_.load(v);
        for (int i = 0; i < 6; ++i) photos_[i] = v.text(QStringLiteral("Image%1").arg(i + 1));
    }
    body->addLayout(grid, 1);
    // Names, captions and photos_ share one index, so their order must change together. Command7
    // is left out because it names the 租车 button below.
    static const char* const names[6] = {"Command3", "Command4", "Command5", "Command6", "Command8", "Command9"};
    static const char* const captions[6] = {"前面照片", "左侧照片", "右侧照片", "后面照片", "底盘照片", "内室照片"};
    auto* photoGrid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = button(QString::fromUtf8(captions[i]), names[i], this);
        // Two buttons to a row: slot 3 lands in row 1, column 1.
        photoGrid->addWidget(b, i / 2, i % 2);
        // The slot is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { showPhoto(i); });
    }
    auto* photoColumn = new QVBoxLayout;
    photoColumn->addLayout(photoGrid);
    photoColumn->addStretch(1);
    body->addLayout(photoColumn);
    top->addLayout(body);

    QPushButton* rentButton = button(QStringLiteral("租车"), "Command7", this);
    // Decided once, when the window opens; the button is not shown or hidden again afterwards.
    rentButton->setVisible(awaitingHireShown(context.host));
    QPushButton* printButton = button(QStringLiteral("打印"), "Command1", this);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2", this);
    top->addLayout(buttonRow({rentButton, printButton, cancel}));
    connect(rentButton, &QPushButton::clicked, this, &frmVeSerachByID::rent);
    connect(printButton, &QPushButton::clicked, this, &frmVeSerachByID::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmVeSerachByID::field(const QString& property) const { return form_.text(property.toLatin1().constData()); }

bool frmVeSerachByID::print() { return reports::printRecord(this, QStringLiteral("drpVehicleSerachByID"), {id_}); }

void frmVeSerachByID::rent() { rentVehicle(this, id_); }

// The slot indexes photos_ unchecked and must be 0 to 5. The viewer lives on the stack, which
// works because exec() returns only after it is closed.
void frmVeSerachByID::showPhoto(int slot) {
    frmVePicShow w(slot, photos_[slot], this);
    w.exec();
}

frmVePicShow::frmVePicShow(int slot, const QString& path, QWidget* parent) : QDialog(parent) {
    // Slot 0 has no number in its name; slot 3, for example, becomes frmVePicShow3.
    setObjectName(slot == 0 ? QStringLiteral("frmVePicShow") : QStringLiteral("frmVePicShow%1").arg(slot));
    setWindowTitle(QStringLiteral("照片"));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(this);
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label is created without a parent; the scroll area takes ownership of it here and
    // deletes it.
    area->setWidget(Picture1);
    area->setWidgetResizable(true);
    top->addWidget(area);
    resize(640, 480);
    // A slot with no stored path opens an empty viewer without a message, as no file is missing.
    if (path.isEmpty()) return;
    QImageReader reader(path);
    // Turns the picture as its orientation data asks, so a photo taken with the camera held
    // upright is not shown lying on its side. It has to be set before read().
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // A null image means the file could not be read as a picture, whether absent or in a form Qt
    // cannot decode. The message comes from the constructor, so it appears before the viewer
    // itself.
    if (image.isNull()) {
        ui::service().message(this, QString(), QStringLiteral("文件已经被移动或删除"), ui::Ok, ui::Icon::None);
        return;
    }
    Picture1->setPixmap(QPixmap::fromImage(image));
}

// False for an empty path and for a file that could not be read.
bool frmVePicShow::hasPicture() const { return !Picture1->pixmap().isNull(); }

ZARV_WINDOWS(vehicle_view) { windows.add<frmVeSerachByID>("frmVeSerachByID"); }

}  // namespace zarv::app
