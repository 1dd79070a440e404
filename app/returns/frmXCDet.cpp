/*
 * Builds the window of the replacement contract from the shared renting-out parts and leaves the
 * contract's logic to contract_. build() creates the controls and connects them, then load() puts
 * in the start, the planned return and the mode before contract_ opens the customer and vehicle.
 * Calculating and recounting go straight to contract_; commit() adds its own checks and stores
 * through commitRental(). The controls are found by name throughout, so the names given in
 * swapSetup() must match those created in build().
 */
#include "app/returns/frmXCDet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/hire/ContractParts.h"
#include "app/hire/DriverArea.h"
#include "app/hire/Rental.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"

namespace zarv::app::returns {

namespace {

namespace contract = hire::contract;

// The start typed, the planned return a day; what is paid now is the clerk's
// once the fee calculation proposed it.
hire::ContractSetup swapSetup() {
    // Only names are handed over here, since the controls do not exist yet when contract_ is
    // constructed.
    return {.start = contract::kStart.name,
            .withDriver = "Option4",
            .halfDay = "Check3",
            .odometer = contract::kOdometer.name,
            .fuel = contract::kFuel.name,
            .rentSetsPaid = false,
            .depositSetsPaid = false};
}

}  // namespace

frmXCDet::frmXCDet(const WindowContext& context, int customerId, int vehicleItemId, const SwapTerms& terms)
    : FormDialog(context.parent, "frmXCDet", QStringLiteral("换车细节")),
      context_(context),
      contract_(this, form_, swapSetup(), customerId, vehicleItemId) {
    // build() must come first: load() writes into the controls and relies on the connections made
    // there.
    build();
    load(terms);
}

QDateEdit* frmXCDet::returnDay() const { return date(contract::kEnd.name); }
QComboBox* frmXCDet::clerk() const { return FormDialog::box(contract::kClerk.name); }

void frmXCDet::build() {
    auto* top = new QVBoxLayout(this);
    lists_ = hire::rentalLists(top);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tabs, 1);

    auto* info = new QWidget;
    auto* il = new QVBoxLayout(info);
    FormGrid(form_, hire::gridIn(il), 2).add(contract::kNumber.spanning(2));
    auto* period = new QGroupBox(QStringLiteral("起止时间"));
    period->setObjectName(QStringLiteral("Frame1(0)"));
    auto* pl = new QVBoxLayout(period);
    FormGrid(form_, hire::gridIn(pl), 2).addAll({contract::kStart, contract::kEnd});
    const hire::DriveChoice drive = hire::driveChoice(hire::gridIn(pl), 0);
    withDriver_ = drive.withDriver;
    halfDay_ = drive.halfDay;
    FormGrid count(form_, hire::gridIn(pl), 2);
    count.add(new QLabel(QStringLiteral("您的租车时间(天)")), contract_.daysLabel(period));
    count.add(new QLabel(QStringLiteral("租车模式为")), contract_.tierLabel(period));
    il->addWidget(period);
    FormGrid(form_, hire::gridIn(il), 2)
        .addAll({contract::kOdometer, contract::kFuel, contract::kShop, contract::kClerk});
    driver_ = new hire::DriverArea;
    // Hidden to match the unchecked button; from here on only its toggled signal shows or hides
    // the area.
    driver_->setVisible(false);
    il->addWidget(driver_);
    il->addStretch(1);
    tabs->addTab(info, QStringLiteral("填写信息"));
    tabs->addTab(hire::rateTab(form_), QStringLiteral("车辆费用列表"));
    tabs->addTab(hire::remarksTab(), QStringLiteral("备注"));

    const hire::PaymentFrame pay = hire::paymentFrame(form_, 9);
    account_ = pay.account;
    top->addWidget(pay.frame);

    const hire::CommitButtons buttons = hire::commitButtons(top);
    ok_ = buttons.ok;

    connect(withDriver_, &QRadioButton::toggled, driver_, &QWidget::setVisible);
    connect(pay.calculate, &QPushButton::clicked, this, &frmXCDet::calculate);
    connect(ok_, &QPushButton::clicked, this, &frmXCDet::commit);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.print, &QPushButton::clicked, this, &frmXCDet::print);
}

void frmXCDet::load(const SwapTerms& terms) {
    const QDateTime now = QDateTime::currentDateTime();
    setText(contract::kStart.name, momentText(now));
    // Days are compared, not times: at 15:00 on 10 May a return planned for 09:00 that day is
    // still carried over, while one planned for 9 May gives way to 11 May.
    const bool carried = terms.plannedReturn.isValid() && terms.plannedReturn.date() >= now.date();
    date(contract::kEnd.name)->setValue(carried ? terms.plannedReturn.date() : now.date().addDays(1));
    // Checking the button emits toggled, which shows the driver area; for self-drive nothing
    // changes and nothing is emitted.
    withDriver_->setChecked(terms.mode == HireMode::WithDriver);
    contract_.loadHandler(context_.session.userName());
    // The start, return day and mode already stand in their controls when contract_ opens the
    // customer and vehicle.
    contract_.open(lists_);
    contract_.offerOdometer();
}

void frmXCDet::recomputePeriod() { contract_.recount(); }

void frmXCDet::calculate() { contract_.calculate(); }

void frmXCDet::commit() {
    // The departure's checks come first, then number, clerk and driver; the whole list goes to
    // contract_ together with the storing step.
    std::vector<FieldCheck> checks = contract_.departureChecks();
    checks.push_back(contract_.check(contract::kNumber.name, rule::empty, "合同编号不能为空"));
    checks.push_back(contract_.check(contract::kClerk.name, rule::empty, "经办人不能为空"));
    checks.push_back(contract_.driverCheck());
    // contract_ supplies the open call, the contract and the time to the storing step; false
    // leaves the button enabled, so the clerk can correct the entries and try again.
    if (!contract_.commit(checks, [](ZarvDBCall& call, const RentalContract& c, const QDateTime& now) {
            return commitRental(call, c, now);
        }))
        return;
    // Reached only after a successful store, so a second click cannot store the same contract
    // again.
    ok_->setEnabled(false);
}

// Only the contract number reaches the report; the other entries in the window are not passed on.
void frmXCDet::print() { reports::printRecord(this, QStringLiteral("drpHT"), {text(contract::kNumber.name)}); }

}  // namespace zarv::app::returns
