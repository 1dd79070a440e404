#include "app/fleet/DlgModifyVehicleItem.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "app/main/Session.h"
#include "app/main/Windows.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {
// The right of the makes and models window.
constexpr int kMakesRight = 58;
const QString kBadNumber = QStringLiteral("数据格式不正确");
}  // namespace

DlgModifyVehicleItem::DlgModifyVehicleItem(const WindowContext& context) : VehicleForm(Mode::Add, context) {
    setObjectName(QStringLiteral("DlgModifyVehicleItem"));
    for (QLineEdit* fee : {Text6, Text8, Text9, Text15, Text21, Text22}) checkNumberWhileTyping(fee, kBadNumber);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &DlgModifyVehicleItem::makeChosen);
    connect(okButton, &QPushButton::clicked, this, &DlgModifyVehicleItem::save);
    connect(Command9, &QPushButton::clicked, this, &DlgModifyVehicleItem::openSettings);
    for (int i = 0; i < 6; ++i) connect(photoButtons[i], &QPushButton::clicked, this, [this, i] { choosePhoto(i); });

    fillMakes();
    fillLists();
    const QDate today = QDate::currentDate();
    for (NullableDate* d : {DTPicker1, DTPicker2, DTPicker3, DTPicker4, DTPicker5, DTPicker6}) d->setValue(today);
    Combo8->setEditText(Session::current().shop());
}

void DlgModifyVehicleItem::fillMakes() {
    const QSignalBlocker block(Combo1);
    Combo1->clear();
    Combo2->clear();
    try {
        ZarvDBCall call;
        for (const VehicleType& t : call.ShowVeType()) Combo1->addItem(t.getVehicleTypeName().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    Combo1->setCurrentIndex(-1);
}

void DlgModifyVehicleItem::makeChosen() {
    Combo2->clear();
    if (Combo1->currentIndex() < 0) return;
    try {
        ZarvDBCall call;
        // Each model keeps the ID the list gave it: two makes may name a model alike.
        for (const VehicleID& m : call.ShowVeID(Combo1->currentText()))
            Combo2->addItem(m.getVehicleName().toString(), m.getID().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    Combo2->setCurrentIndex(-1);
}

QString DlgModifyVehicleItem::modelId() const {
    return Combo2->currentIndex() < 0 ? QString() : Combo2->currentData().toString();
}

void DlgModifyVehicleItem::choosePhoto(int slot) {
    const QString path = ui::openFile(this, QStringLiteral("Data File Name:"),
                                      QStringLiteral("图像文件 (*.jpg *.Jpg *.JPG);;All Files (*)"));
    if (!path.isEmpty()) photos_[slot] = path;
}

void DlgModifyVehicleItem::openSettings() {
    if (!context_.session.holds(kMakesRight)) {
        ui::info(this, QStringLiteral("权限限制"));
        return;
    }
    showWindow(context_.over(this), QStringLiteral("frmVeTypeMo"), QStringLiteral("设置"));
    // Makes or models may have changed there: list them again, keeping the
    // choice where it still exists.
    const QString make = Combo1->currentText();
    const QString model = modelId();
    fillMakes();
    const int m = Combo1->findText(make);
    if (m < 0) return;
    Combo1->setCurrentIndex(m);
    Combo2->setCurrentIndex(Combo2->findData(model));
}

void DlgModifyVehicleItem::save() {
    if (!passChecks(this, {
                              {Combo1, isEmpty(Combo1), QStringLiteral("车辆厂牌不能为空")},
                              {Combo2, [this] { return modelId().isEmpty(); }, QStringLiteral("车辆类型不能为空")},
                              {Combo4, isEmpty(Combo4), QStringLiteral("车辆销售商不能为空")},
                              {Combo7, isEmpty(Combo7), QStringLiteral("车辆来源不能为空")},
                              {Combo8, isEmpty(Combo8), QStringLiteral("所属分部不能为空")},
                              {txtNumber, isEmpty(txtNumber), QStringLiteral("车牌号不能为空")},
                              {Text3, isEmpty(Text3), QStringLiteral("发动机号不能为空")},
                              {Text4, isEmpty(Text4), QStringLiteral("车身号不能为空")},
                              {txtCharge, isEmpty(txtCharge), QStringLiteral("购买价格不能为空")},
                              {txtCharge, notNumber(txtCharge), kBadNumber},
                              {Combo3, isEmpty(Combo3), QStringLiteral("车身颜色不能为空")},
                              {Text17, notNumber(Text17), kBadNumber},
                              {Text18, notNumber(Text18), kBadNumber},
                          }))
        return;
    if (!confirm(this, QStringLiteral("您是否确定要添加该项记录"))) return;
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        call.AddVehicleItem(modelId(), txtNumber->text(), DTPicker1->text(), txtCharge->text(), Combo3->currentText(),
                            QStringLiteral("待租"), Text3->text(), Text4->text(), Combo4->currentText(), Text5->text(),
                            Combo5->currentText(), DTPicker2->text(), Text10->text(), Combo7->currentText(),
                            Text16->text(), photos_[0], photos_[1], photos_[2], photos_[3], DTPicker6->text(),
                            Text17->text(), Text18->text(), photos_[4], photos_[5], DTPicker5->text(),
                            DTPicker4->text(), DTPicker3->text(), Text24->text(), Combo8->currentText(), Text6->text(),
                            Text8->text(), Text9->text(), Text15->text(), Text21->text(), Text22->text());
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    okButton->setEnabled(false);
    refillPage();
    accept();
}

ZARV_WINDOWS(vehicle_add) { windows.add<DlgModifyVehicleItem>("DlgModifyVehicleItem"); }

}  // namespace zarv::app
