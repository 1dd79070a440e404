/*
 * Lets the user pick one free vehicle for a rental and passes its ID to the contract window. The
 * constructor builds the controls, then loads the makes and the vehicles of the session's shop.
 * Picking a make refills both the models and the vehicle list; picking a model refills the vehicle
 * list alone. The button, the double-click and the context menu all end in confirm(), which reads
 * the list's selected key, checks where the vehicle stands and runs the contract window. The
 * caller's callback runs last, and only if a contract was stored.
 */
#include "app/hire/frmOrdCar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/hire/frmOrdDetail.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

frmOrdCar::frmOrdCar(const WindowContext& context, const RentalContext& rental, std::function<void()> committed)
    : QDialog(context.parent), context_(context), rental_(rental), committed_(std::move(committed)) {
    setObjectName(QStringLiteral("frmOrdCar"));
    setWindowTitle(QStringLiteral("租车"));
    resize(640, 420);
    auto* top = new QVBoxLayout(this);
    auto* choice = new QGroupBox(QStringLiteral("车辆选择"));
    choice->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(choice);
    makes_ = makeControl<QComboBox>({"", "Combo1", Field::Editable}, choice);
    models_ = makeControl<QComboBox>({"", "Combo2", Field::PickOnly}, choice);
    auto* makeLabel = new QLabel(QStringLiteral("车辆厂牌"));
    makeLabel->setObjectName(QStringLiteral("Label1"));
    auto* modelLabel = new QLabel(QStringLiteral("车辆型号"));
    modelLabel->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(makeLabel, 0, 0);
    grid->addWidget(makes_, 0, 1);
    grid->addWidget(modelLabel, 0, 2);
    grid->addWidget(models_, 0, 3);
    top->addWidget(choice);
    auto* frame = new QGroupBox(QStringLiteral("待租车辆"));
    frame->setObjectName(QStringLiteral("Frame1"));
    list_ = new PageList(QStringLiteral("LstHire"),
                         {{"型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"状态", "Status"},
                          {"位置", "RShopName"}, {"购买时间", "DatePurchased"}},
                         true, frame);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    (new QVBoxLayout(frame))->addWidget(list_);
    top->addWidget(frame, 1);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, cancel}));

    auto* menu = new QMenu(QStringLiteral("mnuOrdHire"), this);
    menu->setObjectName(QStringLiteral("mnuOrdHire"));
    QAction* rent = menu->addAction(QStringLiteral("租车"));
    rent->setObjectName(QStringLiteral("mnuHireVe"));
    connect(rent, &QAction::triggered, this, &frmOrdCar::confirm);
    connect(list_, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& at) {
        // The menu opens only over a selected row, so its entry has a vehicle to act on. The
        // position arrives in the viewport's coordinates, hence the mapping through the viewport
        // and not through the list.
        if (list_->selectedRow() >= 0) menu->popup(list_->viewport()->mapToGlobal(at));
    });
    onEmptyClick(list_, [this] { ui::info(this, QStringLiteral("没有符合要求的车辆")); });
    connect(list_, &PageList::listDoubleClicked, this, &frmOrdCar::confirm);
    // activated fires on a user's choice only, so the clear() and setCurrentIndex() calls in the
    // fill methods start no queries of their own.
    connect(makes_, &QComboBox::activated, this, [this] {
        ShowVehicleList(makes_->currentText());
        showByMake(makes_->currentText());
    });
    // Only the model's text goes into this query. The make has its effect earlier, by limiting
    // which models the box offers.
    connect(models_, &QComboBox::activated, this, [this] { showByModel(models_->currentText()); });
    connect(ok, &QPushButton::clicked, this, &frmOrdCar::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The first fill comes after all controls exist, because both calls write into them.
    ShowVeType();
    showAwaiting();
}

void frmOrdCar::ShowVeType() {
    makes_->clear();
    try {
        ZarvDBCall call;
        for (const VehicleType& t : call.ShowVeType()) makes_->addItem(t.text(QStringLiteral("VehicleTypeName")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // A combo box that receives its first item selects it by itself. Going back to -1 keeps the
    // box from showing a make nobody chose while the list still holds the vehicles of every make.
    makes_->setCurrentIndex(-1);
}

void frmOrdCar::ShowVehicleList(const QString& make) {
    models_->clear();
    try {
        ZarvDBCall call;
        for (const VehicleType& t : call.ShowVehicleNameList(make)) models_->addItem(t.text(QStringLiteral("VehicleName")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    models_->setCurrentIndex(-1);
}

void frmOrdCar::showAwaiting() {
    // Clearing comes before the query, so a failed query leaves an empty list and not the rows of
    // the previous choice. The two narrowing methods do the same.
    list_->records()->clear();
    try {
        ZarvDBCall call;
        fillFree(call, *list_, context_.session.shop());
        list_->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOrdCar::showByMake(const QString& make) {
    list_->records()->clear();
    try {
        ZarvDBCall call;
        fillFreeOfMake(call, *list_, context_.session.shop(), make);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOrdCar::showByModel(const QString& model) {
    list_->records()->clear();
    try {
        ZarvDBCall call;
        fillFreeOfModel(call, *list_, context_.session.shop(), model);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOrdCar::confirm() {
    // A row of -1 covers both an empty list and a list without a selection; both get the same
    // message.
    const int row = list_->selectedRow();
    if (row < 0) {
        ui::info(this, QStringLiteral("没有符合要求的车辆"));
        return;
    }
    // The windows that follow take this dialog's parent as theirs, since this one is no longer on
    // screen. It stays hidden even when the location check below ends the method.
    hide();
    // The vehicle goes into a copy, so rental_ keeps what the caller passed in.
    RentalContext r = rental_;
    r.vehicleItemId = fromKey(list_->selectedKey()).toInt();
    if (standsElsewhere(parentWidget(), r.vehicleItemId, context_.session.shop())) return;
    bool stored = false;
    {
        // The contract window only raises a flag here. The inner block destroys that window before
        // the caller's callback runs, so whatever the callback refreshes happens after the window
        // is gone. The callback is optional, and calling an empty std::function would throw, hence
        // the test.
        frmOrdDetail detail(context_.over(parentWidget()), r, [&stored] { stored = true; });
        detail.exec();
    }
    if (stored && committed_) committed_();
}

}  // namespace zarv::app::hire
