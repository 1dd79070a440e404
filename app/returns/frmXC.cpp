/*
 * Lists the vehicles free for hire and hands the one clicked to the new contract's dialog. The
 * constructor fills the makes and the unfiltered list; picking a make refills the models and the
 * list, picking a model refills the list alone. The constructor and both pick handlers open a
 * ZarvDBCall of their own and turn an exception into a message, so none leaves through the event
 * loop. The labels for plate and ID follow the latest choice, while the contract is opened from
 * the selected row.
 */
#include "app/returns/frmXC.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/hire/Rental.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::returns {

namespace {

const std::vector<ColumnDef> kColumns = {
    {"型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"颜色", "Color"}, {"位置", "RShopName"}};

}  // namespace

frmXC::frmXC(const WindowContext& context, int customerId, const SwapTerms& terms)
    : QDialog(context.parent), context_(context), customerId_(customerId), terms_(terms) {
    setObjectName(QStringLiteral("frmXC"));
    setWindowTitle(QStringLiteral("选车"));
    resize(520, 420);
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("车辆更换为"));
    auto* g = new QGridLayout(frame);
    plate_ = new QLabel;
    plate_->setObjectName(QStringLiteral("Label15"));
    // No layout takes this label, so it gets the dialog as parent by hand; it stays hidden and
    // only carries the vehicle's ID as text.
    id_ = new QLabel(this);
    id_->setObjectName(QStringLiteral("Label16"));
    id_->hide();
    makes_ = makeControl<QComboBox>({"", "Combo1", Field::Editable});
    models_ = makeControl<QComboBox>({"", "Combo2", Field::PickOnly});
    g->addWidget(new QLabel(QStringLiteral("车牌号")), 0, 0);
    g->addWidget(plate_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("车辆厂牌")), 1, 0);
    g->addWidget(makes_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("车辆型号")), 1, 2);
    g->addWidget(models_, 1, 3);
    list_ = new PageList(QStringLiteral("ListView2"), kColumns, false);
    g->addWidget(list_, 2, 0, 1, 4);
    top->addWidget(frame);
    // activated fires on the user's own pick only, so clearing and refilling the boxes in the
    // handlers does not call them again.
    connect(makes_, qOverload<int>(&QComboBox::activated), this, &frmXC::makeChosen);
    connect(models_, qOverload<int>(&QComboBox::activated), this, &frmXC::modelChosen);
    connect(list_, &PageList::clicked, this, &frmXC::clicked);
    hire::onEmptyClick(list_, [this] { clicked(); });

    try {
        ZarvDBCall call;
        for (const VehicleType& t : call.ShowVeType()) makes_->addItem(t.text(QStringLiteral("VehicleTypeName")));
        // Adding the first item to an empty box selects it; -1 takes that back, so no make looks
        // chosen while the list is unfiltered.
        makes_->setCurrentIndex(-1);
        hire::fillFree(call, *list_, context_.session.shop());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmXC::makeChosen() {
    const QString make = makes_->currentText();
    try {
        ZarvDBCall call;
        models_->clear();
        for (const VehicleType& t : call.ShowVehicleNameList(make)) models_->addItem(t.text(QStringLiteral("VehicleName")));
        models_->setCurrentIndex(-1);
        hire::fillFreeOfMake(call, *list_, context_.session.shop(), make);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmXC::modelChosen() {
    try {
        ZarvDBCall call;
        // The filter takes the model's name alone; the make counts only through the models it put
        // into the box.
        hire::fillFreeOfModel(call, *list_, context_.session.shop(), models_->currentText());
        // The plate and ID of the last row.
        const int last = list_->records()->rowCount() - 1;
        // An empty list leaves the plate and ID of the earlier choice standing.
        if (last >= 0) {
            plate_->setText(list_->cell(last, "SerialNumber"));
            id_->setText(fromKey(list_->records()->key(last)));
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmXC::clicked() {
    if (list_->selectedRow() < 0) {
        ui::info(this, QStringLiteral("没有符合要求的车辆"));
        return;
    }
    // The key's first character is dropped and the rest read as the ID; a rest that is no number
    // would give 0.
    const int vehicle = list_->selectedKey().mid(1).toInt();
    id_->setText(QString::number(vehicle));
    plate_->setText(list_->selectedCell("SerialNumber"));
    // The vehicle's shop as the database holds it, whatever the list shows.
    if (hire::standsElsewhere(this, vehicle, context_.session.shop())) return;
    // The result of exec() is not looked at: this dialog stays open with its list as it was,
    // whether or not a contract was stored.
    frmXCDet contract(context_.over(this), customerId_, vehicle, terms_);
    contract.exec();
}

}  // namespace zarv::app::returns
