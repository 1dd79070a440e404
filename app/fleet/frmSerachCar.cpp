#include "app/fleet/frmSerachCar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/fleet/VehiclePage.h"
#include "app/main/PageList.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {
QComboBox* box(QWidget* parent, const char* name, const QStringList& items = {}) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}
}  // namespace

frmSerachCar::frmSerachCar(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmSerachCar"));
    setWindowTitle(QStringLiteral("车辆查询"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("查询条件"), this);
    auto* form = new QFormLayout(frame);
    Combo1 = box(frame, "Combo1");
    Combo4 = box(frame, "Combo4");
    Combo3 = box(frame, "Combo3",
                 {QStringLiteral("待租"), QStringLiteral("租出"), QStringLiteral("修理"), QStringLiteral("预定"),
                  QStringLiteral("调配")});
    form->addRow(QStringLiteral("车辆型号"), Combo1);
    form->addRow(QStringLiteral("车牌号"), Combo4);
    form->addRow(QStringLiteral("车辆状态"), Combo3);
    top->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);

    try {
        ZarvDBCall call;
        for (const VehicleItem& v : call.VehicleSearchDis()) Combo1->addItem(v.getVehicleName().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());

    // Typing searches; a pick from a list waits for 确定.
    for (QComboBox* c : {Combo1, Combo4, Combo3})
        connect(c->lineEdit(), &QLineEdit::textEdited, this, &frmSerachCar::search);
    connect(ok, &QPushButton::clicked, this, &frmSerachCar::search);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSerachCar::search() {
    PageList* list = context_.hostList(QStringLiteral("lstVe"));
    if (!list) return;
    ConditionList conditions;
    const auto contains = [&](const char* column, QComboBox* c) {
        if (!c->currentText().isEmpty())
            conditions.append({QString::fromLatin1(column), Compare::Contains, c->currentText()});
    };
    contains("VehicleName", Combo1);
    contains("SerialNumber", Combo4);
    contains("Status", Combo3);
    const Session& s = context_.session;
    if (!s.isHeadOffice()) conditions.append({QStringLiteral("RShopName"), Compare::Equals, s.shop()});
    try {
        ZarvDBCall call;
        list->records()->setRecords(call.VehicleSearchWN(conditions), vehicleColumns());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

ZARV_WINDOWS(vehicle_query) { windows.add<frmSerachCar>("frmSerachCar"); }

}  // namespace zarv::app
