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

namespace {

struct Field {
    const char* caption;
    const char* property;
    bool right;
};

}  // namespace

frmVeSerachByID::frmVeSerachByID(const WindowContext& context) : QDialog(context.parent), id_(context.id()) {
    setObjectName(QStringLiteral("frmVeSerachByID"));
    setWindowTitle(QStringLiteral("查看"));
    Collection<VehicleItem> found;
    try {
        ZarvDBCall call;
        found = call.VehicleSearchByID(id_);
    } catch (const std::exception& e) {
        reportError(this, e);
    }

    const std::vector<std::vector<Field>> rows = {
        {{"车辆名称", "VehicleName", false}},
        {{"车牌号", "SerialNumber", false}, {"颜色", "Color", false}},
        {{"经销商", "CarSaleName", false}, {"购买时间", "DatePurchased", false}},
        {{"发动机号", "MoID", false}, {"车身号", "BodyID", false}},
        {{"保单号", "YLF", false}, {"座位数", "ZWS", false}},
        {{"缴养路费时间", "YSZ", false}, {"缴运管费时间", "YGF", false}},
        {{"道路运输证号", "BXK", false}, {"审道路运输证时间", "YSZSJ", false}},
        {{"二级维护时间", "EJWH", false}, {"审行驶证时间", "NSSJ", false}},
        {{"表公里数", "BS", false}, {"二级保养公里数", "XBYS", false}},
        {{"购买价格", "PurchasePrice", false}, {"随车备件", "BeiJian", false}},
        {{"日租金(元)", "DailyHireCharge", true}, {"日租金(周六至周日)", "DailyHireChargeW", true}},
        {{"租期一个月", "WeekHireCharge", true}, {"租期二个月", "MonthHireCharge", true}},
        {{"租期三个月", "MonthHireCharge3", true}, {"租期半年", "MonthHireCharge6", true}},
        {{"租期一年", "MonthHireCharge12", true}},
        {{"押金(元)", "Deposit", true}, {"超距费用(元)", "UnitPaiy", true}, {"超时费用(元)", "HourPaiy", true}},
        {{"日限制公里", "Limit", false}, {"状态", "Status", false}, {"位置", "RShopName", false}},
        {{"备注", "Descri", false}},
    };
    auto* top = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    for (int r = 0; r < int(rows.size()); ++r) {
        const int per = int(rows[r].size());
        for (int c = 0; c < per; ++c) {
            const Field& f = rows[r][c];
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(f.property));
            if (f.right) e->setAlignment(Qt::AlignRight);
            for (const VehicleItem& v : found) e->setText(v.get(QString::fromLatin1(f.property)).toString());
            grid->addWidget(new QLabel(QString::fromUtf8(f.caption)), r, c * 2);
            grid->addWidget(e, r, c * 2 + 1, 1, per == 1 ? 5 : (per == 2 && c == 1 ? 3 : 1));
        }
    }
    body->addLayout(grid, 1);
    for (const VehicleItem& v : found)
        for (int i = 0; i < 6; ++i) photos_[i] = v.get(QStringLiteral("Image%1").arg(i + 1)).toString();
    static const char* const names[6] = {"Command3", "Command4", "Command5", "Command6", "Command8", "Command9"};
    static const char* const captions[6] = {"前面照片", "左侧照片", "右侧照片", "后面照片", "底盘照片", "内室照片"};
    auto* photoGrid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setAutoDefault(false);
        photoGrid->addWidget(b, i / 2, i % 2);
        connect(b, &QPushButton::clicked, this, [this, i] { showPhoto(i); });
    }
    auto* photoColumn = new QVBoxLayout;
    photoColumn->addLayout(photoGrid);
    photoColumn->addStretch(1);
    body->addLayout(photoColumn);
    top->addLayout(body);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* rentButton = new QPushButton(QStringLiteral("租车"), this);
    rentButton->setObjectName(QStringLiteral("Command7"));
    rentButton->setVisible(awaitingHireShown(context.host));
    auto* printButton = new QPushButton(QStringLiteral("打印"), this);
    printButton->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {rentButton, printButton, cancel}) buttons->addWidget(b);
    top->addLayout(buttons);
    connect(rentButton, &QPushButton::clicked, this, &frmVeSerachByID::rent);
    connect(printButton, &QPushButton::clicked, this, &frmVeSerachByID::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmVeSerachByID::field(const QString& property) const {
    auto* e = findChild<QLineEdit*>(property);
    return e ? e->text() : QString();
}

bool frmVeSerachByID::print() { return reports::printRecord(this, QStringLiteral("drpVehicleSerachByID"), {id_}); }

void frmVeSerachByID::rent() { rentVehicle(this, id_); }

void frmVeSerachByID::showPhoto(int slot) {
    frmVePicShow w(slot, photos_[slot], this);
    w.exec();
}

frmVePicShow::frmVePicShow(int slot, const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName(slot == 0 ? QStringLiteral("frmVePicShow") : QStringLiteral("frmVePicShow%1").arg(slot));
    setWindowTitle(QStringLiteral("照片"));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(this);
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(Picture1);
    area->setWidgetResizable(true);
    top->addWidget(area);
    resize(640, 480);
    if (path.isEmpty()) return;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        ui::service().message(this, QString(), QStringLiteral("文件已经被移动或删除"), ui::Ok, ui::Icon::None);
        return;
    }
    Picture1->setPixmap(QPixmap::fromImage(image));
}

bool frmVePicShow::hasPicture() const { return !Picture1->pixmap().isNull(); }

ZARV_WINDOWS(vehicle_view) { windows.add<frmVeSerachByID>("frmVeSerachByID"); }

}  // namespace zarv::app
