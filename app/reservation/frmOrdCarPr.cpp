/*
 * Lets the user pick a vehicle for a reservation from two lists, one of free vehicles and one of
 * vehicles on hire. A make or model refills both lists, the shop refills only the free one, and
 * the start refills only the one on hire. The picked vehicle is kept in two hidden labels, from
 * which the details window reads it back through vehicleId() and plate(). A click on a row leads
 * straight to the details, while confirm() opens them for the vehicle already kept or offers a
 * candidate reservation when there is none.
 */
#include "app/reservation/frmOrdCarPr.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Form.h"
#include "app/common/Lists.h"
#include "app/common/Pickers.h"
#include "app/reservation/ReservationKit.h"
#include "app/reservation/frmHXYD.h"
#include "app/reservation/frmOrdDetailPr.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {


// The box begins at "0", so start() and end() have a usable time as soon as the constructor fills
// the lists. The width is that of four digits plus a margin of 16 pixels.
QLineEdit* timeBox(const char* name, QWidget* parent) {
    auto* b = named<QLineEdit>(QStringLiteral("0"), name, parent);
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    return b;
}

}  // namespace

// The boxes are filled before the signals are connected, so setting the shop, dates and makes does
// not run the queries once per step.
frmOrdCarPr::frmOrdCarPr(const WindowContext& context, const ReservationCustomer& customer)
    : QDialog(context.parent), context_(context), customer_(customer) {
    setObjectName(QStringLiteral("frmOrdCarPr"));
    setWindowTitle(QStringLiteral("预定"));
    resize(720, 480);
    auto* top = new QVBoxLayout(this);

    auto* times = new QGroupBox(QStringLiteral("起止时间"));
    times->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(times);
    pickup_ = datePicker(QStringLiteral("DTPicker2"), times);
    return_ = datePicker(QStringLiteral("DTPicker1"), times);
    hour_ = timeBox("Text1", times);
    minute_ = timeBox("Text2", times);
    shop_ = makeControl<QComboBox>({"", "Combo3", Field::PickOnly}, times);
    grid->addWidget(new QLabel(QStringLiteral("取车时间")), 0, 0);
    grid->addWidget(pickup_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("还车时间")), 0, 2);
    grid->addWidget(return_, 0, 3);
    auto* clock = new QHBoxLayout;
    clock->addWidget(hour_);
    clock->addWidget(new QLabel(QStringLiteral("时")));
    clock->addWidget(minute_);
    clock->addWidget(new QLabel(QStringLiteral("分")));
    clock->addStretch();
    grid->addLayout(clock, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("取车位置")), 2, 0);
    grid->addWidget(shop_, 2, 1);
    grid->setColumnStretch(4, 1);
    top->addWidget(times);

    auto* choice = new QGroupBox(QStringLiteral("车辆选择"));
    choice->setObjectName(QStringLiteral("Frame2"));
    auto* row = new QHBoxLayout(choice);
    types_ = makeControl<QComboBox>({"", "Combo1", Field::Editable}, choice);
    models_ = makeControl<QComboBox>({"", "Combo2", Field::PickOnly}, choice);
    row->addWidget(new QLabel(QStringLiteral("车辆厂牌")));
    row->addWidget(types_, 1);
    row->addWidget(new QLabel(QStringLiteral("车辆型号")));
    row->addWidget(models_, 1);
    top->addWidget(choice);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    free_ = new PageList(QStringLiteral("LstHire"), kFreeColumns, true, tabs_);
    onHire_ = new PageList(QStringLiteral("LstHire1"), kOnHireColumns, false, tabs_);
    tabs_->addTab(free_, QStringLiteral("符合要求的待租车辆"));
    tabs_->addTab(onHire_, QStringLiteral("符合要求的在租车辆"));
    top->addWidget(tabs_, 1);
    vehicle_ = hiddenLabel("Label7", this);
    plate_ = hiddenLabel("Label8", this);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, cancel}));

    // Load: shops, today and tomorrow, makes, then the lists.
    shop_->addItems(shopNames());
    shop_->setCurrentIndex(-1);
    return_->setDate(QDate::currentDate().addDays(1));
    pickup_->setDate(QDate::currentDate());
    for (const QString& t : namesOf(ZarvDBCall().ShowVeType(), "VehicleTypeName")) types_->addItem(t);
    types_->setCurrentIndex(-1);
    // A branch works for its own shop only, so the box is preset and locked; head office starts
    // with no shop and has to pick one.
    if (!context_.session.isHeadOffice()) {
        shop_->setCurrentIndex(shop_->findText(context_.session.shop()));
        if (shop_->currentIndex() < 0) shop_->setEditText(context_.session.shop());
        shop_->setEnabled(false);
    }
    // Called by hand because no signal is connected yet; between them the two calls give both
    // lists their first content.
    ShowVehicleNameByStatus();
    startChanged();

    connect(shop_, &QComboBox::currentTextChanged, this, &frmOrdCarPr::ShowVehicleNameByStatus);
    // activated fires only for a choice by the user, so clearing and refilling models_ in
    // typeChosen() does not start modelChosen(). The make can also be typed, which editingFinished
    // covers.
    connect(types_, &QComboBox::activated, this, &frmOrdCarPr::typeChosen);
    connect(types_->lineEdit(), &QLineEdit::editingFinished, this, &frmOrdCarPr::typeChosen);
    connect(models_, &QComboBox::activated, this, &frmOrdCarPr::modelChosen);
    connect(pickup_, &QDateEdit::dateChanged, this, &frmOrdCarPr::startChanged);
    for (auto [box, bound] : {std::pair{hour_, 23}, std::pair{minute_, 59}})
        connect(box, &QLineEdit::textChanged, this, [this, box, bound] {
            // For a rejected text such as "24" in the hour box, timeAccepted() writes "0" and
            // thereby runs this handler again. The inner run refills the list, and the outer one
            // gets false and does nothing, so there is one query instead of two.
            if (timeAccepted(box, bound)) startChanged();
        });
    for (PageList* list : {free_, onHire_}) {
        connect(list, &QAbstractItemView::clicked, this, [this, list] { listClicked(list); });
        connect(list, &PageList::listDoubleClicked, this, [this, list] { listDoubleClicked(list); });
    }
    connect(ok, &QPushButton::clicked, this, &frmOrdCarPr::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The empty string doubles as a switch: the searches below use the query without a shop for it,
// and the R variant with the shop otherwise.
QString frmOrdCarPr::ownShop() const { return context_.session.isHeadOffice() ? QString() : context_.session.shop(); }
QString frmOrdCarPr::shop() const { return shop_->currentText(); }
QString frmOrdCarPr::model() const { return models_->currentText(); }
QDateTime frmOrdCarPr::start() const { return momentOf(pickup_->date(), hour_->text().toInt(), minute_->text().toInt()); }
// Pickup and return share the one pair of time boxes. With 9 and 30 typed, 1 May to 3 May becomes
// 1 May 09:30 to 3 May 09:30.
QDateTime frmOrdCarPr::end() const { return momentOf(return_->date(), hour_->text().toInt(), minute_->text().toInt()); }
int frmOrdCarPr::vehicleId() const { return vehicle_->text().toInt(); }
QString frmOrdCarPr::plate() const { return plate_->text(); }

// Whole hours 0-23 and minutes 0-59; anything else goes back to "0", which
// comes here again and is accepted.
bool frmOrdCarPr::timeAccepted(QLineEdit* box, int bound) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    const QString t = box->text();
    // The pattern is tested first, so toInt() sees one or two plain digits. "07" passes as 7,
    // while an empty box, "-1" or "100" fails and is reset.
    if (digits.match(t).hasMatch() && t.toInt() <= bound) return true;
    box->setText(QStringLiteral("0"));
    return false;
}

// The search takes the shop alone, so a list narrowed by make or model before is replaced by the
// whole list of that shop.
void frmOrdCarPr::ShowVehicleNameByStatus() {
    const QString shop = context_.session.isHeadOffice() ? shop_->currentText() : context_.session.shop();
    fillFrom(free_, [&](ZarvDBCall& call) { return call.VehicleSearchYD(shop); });
}

void frmOrdCarPr::typeChosen() {
    const QString type = types_->currentText();
    // The models belong to one make, so the old ones go first; index -1 then leaves the model open
    // until the user picks one.
    models_->clear();
    models_->addItems(namesOf(ZarvDBCall().ShowVehicleNameList(type), "VehicleName"));
    models_->setCurrentIndex(-1);
    // The start is turned into text once, before the query. Only the search for vehicles on hire
    // needs it; the free list is asked without a moment.
    const QString own = ownShop(), at = momentText(start());
    fillFrom(free_, [&](ZarvDBCall& call) {
        return own.isEmpty() ? call.VehicleSearchByTypeDZ1(type) : call.VehicleSearchByTypeDZ1R(type, own);
    });
    fillFrom(onHire_, [&](ZarvDBCall& call) {
        return own.isEmpty() ? call.VehicleSearchByNGHty(type, at) : call.VehicleSearchByNGHtyR(type, at, own);
    });
}

// Works like typeChosen() but searches by the model's name alone, and leaves the boxes as they
// are.
void frmOrdCarPr::modelChosen() {
    const QString model = models_->currentText(), own = ownShop(), at = momentText(start());
    fillFrom(free_, [&](ZarvDBCall& call) {
        return own.isEmpty() ? call.HireVehicleSearch1(model) : call.HireVehicleSearch1R(model, own);
    });
    fillFrom(onHire_, [&](ZarvDBCall& call) {
        return own.isEmpty() ? call.VehicleSearchByNGHNa(model, at) : call.VehicleSearchByNGHNaR(model, at, own);
    });
}

// Runs for a new pickup day and for each accepted time. It asks by the start only, so a narrowing
// by make or model no longer applies to the list of vehicles on hire afterwards.
void frmOrdCarPr::startChanged() {
    const QString own = ownShop(), at = momentText(start());
    fillFrom(onHire_, [&](ZarvDBCall& call) {
        return own.isEmpty() ? call.VehicleSearchByNGH(at) : call.VehicleSearchByNGHR(at, own);
    });
}

void frmOrdCarPr::listClicked(PageList* list) {
    // Only head office can have an empty shop box to fill in; a branch's box is locked, so it is
    // not asked here.
    if (context_.session.isHeadOffice() && shop_->currentText().isEmpty()) {
        ui::info(this, QStringLiteral("取车位置不能为空"));
        shop_->setFocus();
        return;
    }
    listDoubleClicked(list);
}

void frmOrdCarPr::listDoubleClicked(PageList* list) {
    // No selected row means that no vehicle was found to suit, so the user is offered a candidate
    // reservation.
    if (list->selectedRow() < 0) {
        offerCandidate();
        return;
    }
    choose(list);
    openDetails();
}

// Id and plate are set together because the details window uses both: the id to load the vehicle,
// the plate to list its reservations. They stay set after that window closes, so "确定" can open it
// again for the same vehicle.
void frmOrdCarPr::choose(PageList* list) {
    vehicle_->setText(fromKey(list->selectedKey()));
    plate_->setText(list->selectedCell("SerialNumber"));
}

void frmOrdCarPr::confirm() {
    if (shop_->currentText().isEmpty()) {
        ui::info(this, QStringLiteral("取车位置不能为空"));
        if (shop_->isEnabled()) shop_->setFocus();
        return;
    }
    // Comparing the days is enough, since both ends have the same time. A return on the pickup day
    // passes.
    if (pickup_->date() > return_->date()) {
        ui::info(this, QStringLiteral("时间错误"));
        return_->setFocus();
        return;
    }
    if (!vehicle_->text().isEmpty())
        openDetails();
    else
        offerCandidate();
}

// The result of exec() is not used: the vehicle choice stays open after a stored reservation, and
// another vehicle can be picked for the same customer.
void frmOrdCarPr::openDetails() {
    frmOrdDetailPr details(context_.over(this), *this);
    details.exec();
}

void frmOrdCarPr::offerCandidate() {
    // The app:: prefix is needed because the member confirm() hides the free function of that
    // name.
    if (!app::confirm(this, QStringLiteral("没有符合要求的车辆,是否确定要添加至候选预定？"))) return;
    frmHXYD candidate(context_.over(this), *this);
    // A stored candidate ends the vehicle choice too.
    if (candidate.exec() == QDialog::Accepted) accept();
}

}  // namespace zarv::app
