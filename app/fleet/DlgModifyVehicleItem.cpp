/*
 * Collects the data of one new vehicle and stores it as a single record. The constructor lists the
 * makes, picking a make lists its models, and save() checks the fields, asks, writes them and
 * refills through the context. The model travels as the ID kept in its Combo2 entry, not as its
 * text. photos_ gathers the file paths chosen with the six photo buttons until save() passes them
 * on.
 */
#include "app/fleet/DlgModifyVehicleItem.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/main/Windows.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {
const QString kBadNumber = QStringLiteral("数据格式不正确");
}  // namespace

DlgModifyVehicleItem::DlgModifyVehicleItem(const WindowContext& context) : VehicleForm(Mode::Add, context) {
    setObjectName(QStringLiteral("DlgModifyVehicleItem"));
    // These six are checked as they are typed; the purchase price, Text17 and Text18 get their
    // number check in save().
    for (const char* fee : {"Text6", "Text8", "Text9", "Text15", "Text21", "Text22"})
        checkNumberWhileTyping(field(fee), kBadNumber);

    // currentIndexChanged also fires when code sets the index, and openSettings() counts on that
    // to get the models listed again.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &DlgModifyVehicleItem::makeChosen);
    connect(okButton, &QPushButton::clicked, this, &DlgModifyVehicleItem::save);
    connect(Command9, &QPushButton::clicked, this, &DlgModifyVehicleItem::openSettings);
    for (int i = 0; i < 6; ++i) connect(photoButtons[i], &QPushButton::clicked, this, [this, i] { choosePhoto(i); });

    fillMakes();
    fillLists();
    box("Combo8")->setEditText(context_.session.shop());
}

void DlgModifyVehicleItem::fillMakes() {
    // The first entry added to an empty combo box becomes current. Unblocked, that would run
    // makeChosen() and query the models of a make nobody picked, so the signals stay off and
    // Combo2 is cleared by hand.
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
    // No model is preselected, so modelId() stays "" and save() refuses until the user picks one.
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
    if (!context_.allows(Right::VehicleTypes, this)) return;
    showWindow(context_.over(this), QStringLiteral("frmVeTypeMo"), QStringLiteral("设置"));
    // Makes or models may have changed there: list them again, keeping the
    // choice where it still exists.
    const QString make = Combo1->currentText();
    // Read before fillMakes(), which empties Combo2.
    const QString model = modelId();
    fillMakes();
    const int m = Combo1->findText(make);
    if (m < 0) return;
    // fillMakes() left the index at -1, so this is a real change: makeChosen() runs within the
    // call and Combo2 holds the new models before the next line searches them.
    Combo1->setCurrentIndex(m);
    // A model that is gone gives -1, which leaves none chosen.
    Combo2->setCurrentIndex(Combo2->findData(model));
}

void DlgModifyVehicleItem::save() {
    if (!form_.passes({
            {"Combo1", rule::empty, QStringLiteral("车辆厂牌不能为空")},
            {"Combo2", [this](const QString&) { return modelId().isEmpty(); }, QStringLiteral("车辆类型不能为空")},
            {"Combo4", rule::empty, QStringLiteral("车辆销售商不能为空")},
            {"Combo7", rule::empty, QStringLiteral("车辆来源不能为空")},
            {"Combo8", rule::empty, QStringLiteral("所属分部不能为空")},
            {"txtNumber", rule::empty, QStringLiteral("车牌号不能为空")},
            {"Text3", rule::empty, QStringLiteral("发动机号不能为空")},
            {"Text4", rule::empty, QStringLiteral("车身号不能为空")},
            {"txtCharge", rule::empty, QStringLiteral("购买价格不能为空")},
            {"txtCharge", rule::notNumber, kBadNumber},
            {"Combo3", rule::empty, QStringLiteral("车身颜色不能为空")},
            {"Text17", rule::notNumber, kBadNumber},
            {"Text18", rule::notNumber, kBadNumber},
        }))
        return;
    if (!confirm(this, QStringLiteral("您是否确定要添加该项记录"))) return;
    if (!storeWith(this, [this](ZarvDBCall& call) {
            // The arguments stand in the order AddVehicleItem takes them. The photos are split:
            // slots 0 to 3 go together, 4 and 5 only after Text18.
            form_.write(call, &ZarvDBCall::AddVehicleItem, modelId(), "txtNumber", "DTPicker1", "txtCharge", "Combo3",
                        QStringLiteral("待租"), "Text3", "Text4", "Combo4", "Text5", "Combo5", "DTPicker2", "Text10",
                        "Combo7", "Text16", photos_[0], photos_[1], photos_[2], photos_[3], "DTPicker6", "Text17",
                        "Text18", photos_[4], photos_[5], "DTPicker5", "DTPicker4", "DTPicker3", "Text24", "Combo8",
                        "Text6", "Text8", "Text9", "Text15", "Text21", "Text22");
        }))
        return;
    // The vehicle is stored by now; a second click would add it again.
    okButton->setEnabled(false);
    context_.refill(this);
    accept();
}

ZARV_WINDOWS(vehicle_add) { windows.add<DlgModifyVehicleItem>("DlgModifyVehicleItem"); }

}  // namespace zarv::app
