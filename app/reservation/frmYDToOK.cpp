/*
 * Turns a reservation into a rental contract at the vehicle's own rates. The reservation's id
 * arrives in the window context and gives the customer and vehicle, which go to contract_ together
 * with a setup naming the controls and the tariff. contract_ does the counting and calculating and
 * calls back into the tariff functions here for the tier and the rent. commit() adds its own
 * checks to those of the contract and hands the writing to convertReservation().
 */
#include "app/reservation/frmYDToOK.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/NullableDate.h"
#include "app/common/Pickers.h"
#include "app/hire/ContractParts.h"
#include "app/hire/DriverArea.h"
#include "app/hire/Rental.h"
#include "app/reports/Reports.h"
#include "app/reservation/ReservationKit.h"
#include "app/reservation/frmYDToOK1.h"
#include "data/fleet/Tariff.h"
#include "data/frame/DateText.h"
#include "data/reservation/Conversion.h"

namespace zarv::app {

namespace {

namespace contract = hire::contract;

// fromDay is both the day count at which a tier begins and the part of the rental that its whole
// months cover; only the days beyond it are charged singly.
struct Tier {
    const char* name;
    int fromDay;
    int months;  // 0: the day rate
};
// The order matters twice: confirmationTier() needs fromDay to rise, and a tier's position selects
// its rate.
const Tier kTiers[] = {{"日租", 1, 0},    {"月租", 30, 1},  {"二月租", 60, 2},
                       {"三月租", 90, 3}, {"半年租", 180, 6}, {"年租", 365, 12}};
// Matched to kTiers by position and not by name: 月租 uses WeekHireCharge, 二月租 uses MonthHireCharge.
// Both tables and the loops over them have to keep the same length.
const char* const kRateProperties[] = {"DailyHireCharge",  "WeekHireCharge",   "MonthHireCharge",
                                       "MonthHireCharge3", "MonthHireCharge6", "MonthHireCharge12"};

// Below one day there is no tier to find, so the previous one stays. The unnamed parameters are
// there only to fit the tariff's function type.
QString tierOfDays(HireMode, int days, bool, const QString& previous) {
    return days >= 1 ? confirmationTier(days) : previous;
}

std::optional<Decimal> rentOfTier(const VehicleItem& vehicle, HireMode, const QString& tier, int days,
                                  const Decimal& discount) {
    // Collects the six rates in the order of the tiers; a rate without a readable amount counts as
    // zero.
    ConfirmationRates r;
    for (int i = 0; i < 6; ++i)
        r.rate[i] = typedAmount(vehicle.text(QString::fromLatin1(kRateProperties[i]))).value_or(Decimal());
    return confirmationRent(r, tier, days, discount);
}

// The six tiers at the vehicle's own rates, one discount for both modes.
const hire::Tariff kConfirmationTariff{&tierOfDays, &rentOfTier, false, false};

// The start typed, the driver in the driver area, the clerk picked from the
// employee list; a deposit proposes the amount paid now.
hire::ContractSetup confirmationSetup() {
    return {.start = contract::kStart.name,
            .odometer = contract::kOdometer.name,
            .handler = "Label26",
            .tariff = &kConfirmationTariff,
            .rentSetsPaid = false,
            .confirmFirst = false};
}

}  // namespace

// Goes through the whole table and keeps the last tier reached: 75 days passes 日租 and 月租 and ends
// at 二月租, because 90 is not reached. Below 1 day the result is empty, for which confirmationRent()
// gives no rent.
QString confirmationTier(int days) {
    QString tier;
    for (const Tier& t : kTiers)
        if (days >= t.fromDay) tier = QString::fromUtf8(t.name);
    return tier;
}

// Whole months at the tier's rate plus the days beyond fromDay at a thirtieth of it. For 二月租 at
// 6000 and 75 days, a day costs 200, so the rent is 15 * 200 + 2 * 6000 = 15000 before the
// discount factor. An unknown tier gives nullopt.
std::optional<Decimal> confirmationRent(const ConfirmationRates& r, const QString& tier, int days,
                                        const Decimal& discount) {
    for (int i = 0; i < 6; ++i) {
        const Tier& t = kTiers[i];
        if (tier != QString::fromUtf8(t.name)) continue;
        // The day rate has no months to cover: 10 days at 200 with a discount of 0.9 make 1800.
        if (t.months == 0) return discount * (r.rate[i] * Decimal::fromInt(days));
        // The rate over 30 to whole yuan, an exact half to the even neighbour, in whole fen.
        const qint64 fen = (r.rate[i] * Decimal::fromInt(100)).rounded(0).toString().toLongLong();
        // fen / 3000 is the rate over 30 in yuan, kept in integers so that an exact half can be
        // recognised. 3045 yuan is 304500 fen, which gives 101 with a rest of 1500 and goes up to
        // the even 102; 3015 yuan gives 100 with the same rest and stays at 100.
        qint64 p = fen / 3000;
        const qint64 rest = fen % 3000;
        if (rest * 2 > 3000 || (rest * 2 == 3000 && p % 2 == 1)) ++p;
        return discount * (Decimal::fromInt(p) * Decimal::fromInt(days - t.fromDay)) +
               discount * (Decimal::fromInt(t.months) * r.rate[i]);
    }
    return std::nullopt;
}

// Looks the reservation up once and passes it on, since contract_ needs both the customer and the
// vehicle id while it is being constructed.
frmYDToOK::frmYDToOK(const WindowContext& context) : frmYDToOK(context, reservationRental(context.id())) {}

frmYDToOK::frmYDToOK(const WindowContext& context, const hire::RentalContext& reservation)
    : FormDialog(context.parent, "frmYDToOK", QStringLiteral("预定生效")),
      context_(context),
      yuDingId_(context.id()),
      contract_(this, form_, confirmationSetup(), reservation.customerId, reservation.vehicleItemId) {
    resize(800, 620);
    auto* top = new QVBoxLayout(this);
    PageList* customer = hire::framedList(top, QStringLiteral("客户信息"), "Frame4", "ListView1",
                                          {{"客户名称", "CustomerName"}, {"地址", "Address"}, {"电话", "Phone"},
                                           {">折扣率", "Discount"}, {"备注", "Descriptio"}});
    PageList* vehicle = hire::framedList(top, QStringLiteral("车辆信息"), "Frame1(1)", "LstHire", kPricedColumns);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* info = new QWidget;
    auto* il = new QVBoxLayout(info);
    FormGrid(form_, hire::gridIn(il), 1).addAll({contract::kNumber, contract::kOdometer, contract::kShop});
    auto* period = new QGroupBox(QStringLiteral("起止时间"));
    period->setObjectName(QStringLiteral("Frame1(0)"));
    FormGrid times(form_, new QGridLayout(period), 1);
    times.addAll({contract::kStart, contract::kEnd});
    times.add(new QLabel(QStringLiteral("您的租车时间为")), contract_.daysLabel(period));
    times.add(new QLabel(QStringLiteral("租车模式为")), contract_.tierLabel(period));
    il->addWidget(period);
    driver_ = new hire::DriverArea(info);
    driver_->setPickerName(QStringLiteral("frmDriverSerachPr"));
    il->addWidget(driver_);
    il->addStretch(1);
    tabs->addTab(info, QStringLiteral("填写信息"));
    auto* employees = new QWidget;
    employee_ = employeeChoice(employees, new QVBoxLayout(employees), context_);
    tabs->addTab(employees, QStringLiteral("经办人选择"));
    tabs->addTab(hire::remarksTab(), QStringLiteral("备注"));
    top->addWidget(tabs, 1);

    const hire::PaymentFrame pay = hire::paymentFrame(form_, 9);
    top->addWidget(pay.frame);
    const hire::CommitButtons buttons = hire::commitButtons(top);
    ok_ = buttons.ok;
    ok_->setDefault(true);

    // Load: the reservation's vehicle and customer, the number, the start now and the end tomorrow.
    setText(contract::kStart.name, momentText(QDateTime::currentDateTime()));
    date(contract::kEnd.name)->setValue(QDate::currentDate().addDays(1));
    contract_.open({customer, vehicle});

    connect(pay.calculate, &QPushButton::clicked, this, &frmYDToOK::calculate);
    connect(ok_, &QPushButton::clicked, this, &frmYDToOK::commit);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.print, &QPushButton::clicked, this, &frmYDToOK::print);
}

// Searches the window's children by object name; a name without a label gives an empty string.
QString frmYDToOK::labelText(const char* name) const {
    if (auto* l = findChild<QLabel*>(QLatin1String(name))) return l->text();
    return {};
}

void frmYDToOK::recount() { contract_.recount(); }

void frmYDToOK::calculate() { contract_.calculate(); }

void frmYDToOK::commit() {
    // The user's right is tested before any check or write.
    if (!context_.allows(Right::ReservationConfirm, this)) return;
    std::vector<FieldCheck> checks = contract_.departureChecks();
    checks.push_back(contract_.check(contract::kNumber.name, rule::empty, "合同编号不能为空"));
    checks.push_back({employee_->list(), [this] { return employee_->text().isEmpty(); }, QStringLiteral("经办人不能为空")});
    // Id and shop are copied into locals, so the callback holds its own values and does not reach
    // into the window.
    const int reservation = yuDingId_;
    const QString shop = context_.session.shop();
    if (!contract_.commit(checks, [reservation, shop](ZarvDBCall& call, const RentalContract& c, const QDateTime& now) {
            return convertReservation(call, reservation, c, shop, now);
        }))
        return;
    // The window stays open after a stored contract so that it can still be printed; the disabled
    // button keeps the same reservation from being converted twice.
    ok_->setEnabled(false);
    context_.refill(this);
}

bool frmYDToOK::print() {
    return reports::printRecord(this, QStringLiteral("drpHireCar"), {text(contract::kNumber.name)});
}

// Registered under its name with the short constructor in mind: the reservation to confirm comes
// in as the context's id.
ZARV_WINDOWS(reservationConfirmation) { windows.add<frmYDToOK>("frmYDToOK"); }

}  // namespace zarv::app
