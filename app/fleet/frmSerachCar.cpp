/*
 * Turns three optional conditions into a query whose result replaces the rows of the vehicle list
 * on the page that opened the window. The window shows no results of its own; it reaches the list
 * through its context at each search. Typing in a box and pressing 确定 both end in search(), which
 * builds the conditions anew from what the boxes hold, so no earlier search carries over.
 */
#include "app/fleet/frmSerachCar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/fleet/VehiclePage.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

frmSerachCar::frmSerachCar(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmSerachCar"));
    setWindowTitle(QStringLiteral("车辆查询"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("查询条件"), this);
    const QStringList statuses = {QStringLiteral("待租"), QStringLiteral("租出"), QStringLiteral("修理"),
                                  QStringLiteral("预定"), QStringLiteral("调配")};
    form_.rows(new QFormLayout(frame), {{"车辆型号", "Combo1", Field::Editable},
                                        {"车牌号", "Combo4", Field::Editable},
                                        {"车辆状态", "Combo3", Field::Editable, nullptr, 0, {}, statuses}});
    Combo1 = form_.box("Combo1");
    Combo4 = form_.box("Combo4");
    Combo3 = form_.box("Combo3");
    top->addWidget(frame);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1", this);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2", this);
    top->addLayout(buttonRow({ok, cancel}));

    try {
        ZarvDBCall call;
        for (const VehicleItem& v : call.VehicleSearchDis()) Combo1->addItem(v.getVehicleName().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Adding the first model to an empty combo box selects it. Without this reset the window would
    // open with that model as a condition nobody chose.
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
    // Without a host page that has the list there is nothing to narrow, so the search ends before
    // the database is asked.
    if (!list) return;
    ConditionList conditions;
    const auto contains = [&](const char* column, QComboBox* c) {
        // An empty box adds no condition. With only 租出 entered, the list holds a single Contains
        // on Status, plus the shop outside head office.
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
        // The query runs before fillList is entered, so if it throws, the list keeps the rows it
        // had.
        fillList(*list, call.VehicleSearchWN(conditions));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

ZARV_WINDOWS(vehicle_query) { windows.add<frmSerachCar>("frmSerachCar"); }

}  // namespace zarv::app
