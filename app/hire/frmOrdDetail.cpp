/*
 * Runs the rental contract window, leaving the contract's arithmetic and storage to the contract_
 * member. Construction has a fixed order: contract_ gets the names of the controls it works with,
 * build() creates those controls, and load() fills them. Committing goes through mayCommit(), then
 * checks(), then the virtual store(), so a derived window can refuse or store more without
 * repeating the sequence. The departure flag swaps the typed daily rent and days for the odometer
 * and fuel readings, in the setup, the layout and the checks alike.
 */
#include "app/hire/frmOrdDetail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Form.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/hire/ContractParts.h"
#include "app/hire/DriverArea.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::hire {

namespace {

// Renting out takes the daily rent and days typed over the computation; the
// window of a reservation takes the departure readings in their boxes.
ContractSetup setupOf(bool departure) {
    // Names the controls contract_ is to look for. Exactly one pair is filled in, and checks()
    // later tells the two variants apart by whether dailyRent is set.
    ContractSetup s{.pawn = contract::kHandwritten.name, .withDriver = "Option4", .halfDay = "Check3"};
    if (departure) {
        s.odometer = contract::kOdometer.name;
        s.fuel = contract::kFuel.name;
    } else {
        s.dailyRent = contract::kDailyRent.name;
        s.days = contract::kDays.name;
    }
    return s;
}

}  // namespace

frmOrdDetail::frmOrdDetail(const WindowContext& context, const RentalContext& rental, std::function<void()> committed)
    : frmOrdDetail(context, rental, "frmOrdDetail", QStringLiteral("租车细节"), std::move(committed), false) {}

// FormDialog is constructed before the members, so form_ exists when contract_ receives it.
// build() must precede load(), which looks the controls up by name.
frmOrdDetail::frmOrdDetail(const WindowContext& context, const RentalContext& rental, const char* name,
                           const QString& caption, std::function<void()> committed, bool departure)
    : FormDialog(context.parent, name, caption),
      context_(context),
      rental_(rental),
      committed_(std::move(committed)),
      contract_(this, form_, setupOf(departure), rental.customerId, rental.vehicleItemId) {
    build(departure);
    load();
}

// commit() reaches this through the virtual call, with the connection and the time that contract_
// supplies. An override therefore works with the same call object as the contract itself.
RentalOutcome frmOrdDetail::store(ZarvDBCall& call, const RentalContract& c, const QDateTime& now) {
    return commitRental(call, c, now);
}

void frmOrdDetail::build(bool departure) {
    auto* top = new QVBoxLayout(this);
    lists_ = rentalLists(top);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tabs, 1);

    // 租车信息: the numbers, the period, the daily rent and days (or the departure readings), place and clerk.
    auto* info = new QWidget;
    auto* il = new QVBoxLayout(info);
    FormGrid head(form_, gridIn(il), 2);
    head.addAll({contract::kNumber, contract::kHandwritten});

    auto* period = new QGroupBox(QStringLiteral("起止时间"));
    period->setObjectName(QStringLiteral("Frame1(0)"));
    auto* pl = new QVBoxLayout(period);
    FormGrid times(form_, gridIn(pl), 1);
    // The cell of the start day is kept, so that the hour and minute boxes join it on one line:
    // day, hour, "时", minute, "分".
    QHBoxLayout* startCell = times.addCell(contract::kStartDay);
    const struct {
        const Field& list;
        const char* unit;
        const char* unitName;
    } startTime[] = {{contract::kStartHour, "时", "Label66"}, {contract::kStartMinute, "分", "Label67"}};
    for (const auto& t : startTime) {
        // The cast is unchecked: both fields in the table must be of a kind that form_ builds as a
        // combo box.
        auto* box = static_cast<QComboBox*>(form_.add(t.list, period));
        boundedPopup(box, 12);
        startCell->addWidget(box);
        startCell->addWidget(named<QLabel>(QString::fromUtf8(t.unit), t.unitName));
    }
    times.add(contract::kEnd);
    const DriveChoice drive = driveChoice(gridIn(pl), 0);
    withDriver_ = drive.withDriver;
    halfDay_ = drive.halfDay;
    // toggled reports changes only, so the state without a driver is set by hand here, and the
    // driver area is hidden by hand further down.
    halfDay_->setEnabled(false);
    FormGrid count(form_, gridIn(pl), 2);
    count.add(named<QLabel>(QStringLiteral("您的租车时间(天)"), "Label10"), contract_.daysLabel(period));
    count.add(named<QLabel>(QStringLiteral("租车模式为"), "Label11"), contract_.tierLabel(period));
    il->addWidget(period);

    FormGrid rest(form_, gridIn(il), 2);
    // This choice must agree with setupOf(): the pair of boxes created here is the pair whose
    // names contract_ was given.
    if (departure)
        rest.addAll({contract::kOdometer, contract::kFuel});
    else
        rest.addAll({contract::kDailyRent, contract::kDays});
    rest.addAll({contract::kShop, contract::kClerk.labelled("Label65")});
    driver_ = new DriverArea;
    driver_->setVisible(false);
    il->addWidget(driver_);
    il->addStretch(1);
    tabs->addTab(info, QStringLiteral("租车信息"));
    tabs->addTab(rateTab(form_), QStringLiteral("车辆费用列表"));
    tabs->addTab(remarksTab(), QStringLiteral("备注"));

    const PaymentFrame pay = paymentFrame(form_, 0);
    top->addWidget(pay.frame);
    const CommitButtons buttons = commitButtons(top);
    ok_ = buttons.ok;

    // One handler serves both directions. Choosing the other mode toggles this button off, which
    // disables the half-day box and hides the driver area again.
    connect(withDriver_, &QRadioButton::toggled, this, [this](bool on) {
        halfDay_->setEnabled(on);
        driver_->setVisible(on);
    });
    connect(pay.calculate, &QPushButton::clicked, this, &frmOrdDetail::calculate);
    connect(ok_, &QPushButton::clicked, this, &frmOrdDetail::commit);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.print, &QPushButton::clicked, this, &frmOrdDetail::print);
}

void frmOrdDetail::load() {
    // The planned end starts at tomorrow, so a contract opened on the 31st of March proposes the
    // 1st of April. It is set before contract_.open() runs.
    date(contract::kEnd.name)->setValue(QDate::currentDate().addDays(1));
    contract_.loadHandler(context_.session.userName());
    contract_.open(lists_);
    contract_.offerOdometer();
}

void frmOrdDetail::recomputePeriod() { contract_.recount(); }

void frmOrdDetail::calculate() { contract_.calculate(); }

// The checks of "确定" in their order: the typed daily rent and days (or the
// departure readings), number, clerk, start time, driver, amount paid now.
std::vector<FieldCheck> frmOrdDetail::checks() const {
    std::vector<FieldCheck> out;
    // Each box is tested for being empty before it is tested for being a number, so an empty box
    // gets its own message and not the one about a wrong type.
    if (contract_.setup().dailyRent)
        out = {contract_.check(contract::kDailyRent.name, rule::empty, "日租金不能为空"),
               contract_.check(contract::kDailyRent.name, noNumber, "类型错误"),
               contract_.check(contract::kDays.name, rule::empty, "租车天数不能为空"),
               contract_.check(contract::kDays.name, noNumber, "类型错误")};
    else
        out = contract_.departureChecks();
    out.push_back(contract_.check(contract::kNumber.name, rule::empty, "合同编号不能为空"));
    out.push_back(contract_.check(contract::kClerk.name, rule::empty, "经办人不能为空"));
    // The start time spans two combo boxes, so no single line edit is named. An index of -1 means
    // nothing is chosen, and either box in that state is enough to refuse.
    out.push_back({nullptr,
                   [this] {
                       return box(contract::kStartHour.name)->currentIndex() < 0 ||
                              box(contract::kStartMinute.name)->currentIndex() < 0;
                   },
                   QStringLiteral("租车时间不能为空")});
    out.push_back(contract_.driverCheck());
    // The lambda reads the boxes when the check runs, not when the list is built. Text that is no
    // amount gives an empty optional, which the first test catches before the others dereference
    // it. With a rent of 300 and a deposit of 1000, a payment of 0 or 1300 passes, while 1300.01
    // or -1 is refused.
    out.push_back({field(contract::kPaid.name),
                   [this] {
                       const std::optional<Decimal> paid = typedAmount(text(contract::kPaid.name));
                       return !paid || paid->isNegative() ||
                              *paid >
                                  contract_.amount(contract::kRent.name) + contract_.amount(contract::kDeposit.name);
                   },
                   QStringLiteral("本次交款不能为负数，也不能大于租金与押金之和。")});
    return out;
}

void frmOrdDetail::commit() {
    // The permission is asked before any input is checked, so a user who may not store is not
    // first sent to correct fields.
    if (!mayCommit()) return;
    if (!contract_.commit(checks(), [this](ZarvDBCall& call, const RentalContract& c, const QDateTime& now) {
            return store(call, c, now);
        }))
        return;
    // Reached only after a successful store. Disabling the button keeps a second click from
    // storing the contract again. The window stays open, so the contract can still be printed.
    ok_->setEnabled(false);
    if (committed_) committed_();
}

void frmOrdDetail::print() { reports::printRecord(this, QStringLiteral("drpHireCar"), {text(contract::kNumber.name)}); }

}  // namespace zarv::app::hire
