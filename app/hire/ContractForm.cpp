/*
 * Drives the contract part of a hire window: it loads the customer, the vehicle and the price
 * record, keeps day count, tier and amounts in step with the controls, and builds the
 * RentalContract to be stored. Controls are reached by name through the ContractSetup, so a window
 * lacking one passes nullptr and the readers fall back to empty, zero or false. After construction
 * open() must run, as it fills the party data and rates and connects the signals. From then on
 * period changes go through recount(), amount edits through amountChanged(), and commit() reads
 * the window afresh. The flag typed_ decides whether daily rent and days follow the total or
 * produce it.
 */
#include "app/hire/ContractForm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/hire/DriverArea.h"
#include "app/hire/Rental.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

namespace {

// Both ends are included, so 0 to 23 gives 24 entries. They carry no leading zero ("5", not "05"),
// and start() turns the chosen text back with toInt.
QStringList numbersFrom(int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << QString::number(i);
    return out;
}

}  // namespace

namespace contract {
// Several fields share a control name, such as kHandwritten and kStart (Text13) or kDailyRent and
// kOdometer (Text2). Lookups go by that name, so one form should place only one of such a pair.
const Field kNumber = Field{"合同编号", "Text5", Field::Text, nullptr, 66}.labelled("Label14");
const Field kHandwritten = Field{"手写合同编号", "Text13", Field::Text, nullptr, 20}.labelled("Label68");
const Field kPledge{"抵押证件", "Combo1", Field::PickOnly};
const Field kStartDay = Field{"计费起始时间", "DTPicker2", Field::Date}.labelled("Label1");
const Field kStartHour{"", "Combo3", Field::PickOnly, nullptr, 0, {}, numbersFrom(0, 23)};
const Field kStartMinute{"", "Combo4", Field::PickOnly, nullptr, 0, {}, numbersFrom(0, 59)};
const Field kStart{"计费起始时间", "Text13"};
const Field kStartIn{"租车时间", "Text1"};
const Field kEnd = Field{"计费终止时间", "DTPicker1", Field::Date}.labelled("Label3");
const Field kDailyRent = Field{"日租金", "Text2", Field::Money, nullptr, 0, QStringLiteral("0.00")}.labelled("Label2");
const Field kDays = Field{"租车天数", "Text3", Field::Number, nullptr, 0, QStringLiteral("1")}.labelled("Label6");
const Field kOdometer{"出车公里", "Text2", Field::Number, nullptr, 10};
const Field kFuel{"出车油量", "Text3", Field::Number, nullptr, 10};
const Field kFuelLitres{"出车油量(升)", "Text3", Field::Number, nullptr, 10};
const Field kShop = Field{"租车位置", "Text7"}.disabled().labelled("Label25");
const Field kDispatch{"派车地点", "Text11", Field::Text, nullptr, 100};
const Field kClerk{"经办人", "Combo2", Field::PickOnly};
const Field kRemarksLine{"备注", "Text4", Field::Text, nullptr, 100};
const Field kRent = Field{"租金总计(元)", "Text8", Field::Money, nullptr, 0, QStringLiteral("0.00")}.labelled("Label17");
const Field kAdvance{"预交租金(元)", "Text8", Field::Money, nullptr, 9, QStringLiteral("0.00")};
const Field kDeposit = Field{"实交押金(元)", "Text10", Field::Money, nullptr, 0, QStringLiteral("0.00")}.labelled("Label18");
const Field kPaid = Field{"本次交款(元)", "Text9", Field::Money, nullptr, 0, QStringLiteral("0.00")}.labelled("Label19");
// Has the same control name as kPaid, as kAdvance has the same as kRent. The amount code below
// uses kPaid.name and kRent.name and so reaches whichever of the two the window placed.
const Field kTotal = Field{"交款总额(元)", "Text9", Field::Money, nullptr, 0, QStringLiteral("0.00")}.disabled();
const Field kOwed = Field{"欠费金额(元)", "Text1", Field::Money, nullptr, 0, QStringLiteral("0.00")}.disabled().labelled("Label37");
const Field kPassword = Field{"账户密码", "Text36", Field::Text, nullptr, 100}.password().labelled("Label61");
const Field kNextPayment = Field{"下次缴款时间", "DTPicker5", Field::NullableDate}.disabled().labelled("Label38");
}  // namespace contract

// Works on a copy, so the shared declaration keeps its own limit for the other windows.
Field limited(const Field& f, int maxLength) {
    Field out = f;
    out.maxLength = maxLength;
    return out;
}

bool noNumber(const QString& text) { return !typedAmount(text); }
// An empty text passes here, which suits optional figures. Blanks alone are not empty and are
// still put to typedAmount.
bool filledNoNumber(const QString& text) { return !text.isEmpty() && !typedAmount(text); }

// The lambda captures nothing, which lets it convert to the plain function pointer in Tariff. The
// two flags select the model's price table and the customer's separate factor for hires with
// driver.
const Tariff kTierTariff{
    &rentalTier,
    [](const VehicleItem& r, HireMode mode, const QString& tier, int days, const Decimal& factor) {
        return tierRent(RentRates::fromRecord(r), mode, tier, days, factor);
    },
    true, true};

// Only the two ids are known at this point; the rest of parties_ comes with open(). The form is
// held by reference and the setup's names and tariff by pointer, so these must outlive this
// object.
ContractForm::ContractForm(QWidget* window, Form& form, const ContractSetup& setup, int customerId, int vehicleItemId)
    : window_(window), form_(form), setup_(setup) {
    parties_.customerId = customerId;
    parties_.vehicleItemId = vehicleItemId;
}

// Creating the label is optional: recount() skips the day label and the tier label while their
// pointers are null.
QLabel* ContractForm::daysLabel(QWidget* parent) {
    daysLabel_ = pickedLabel("Label9", parent);
    return daysLabel_;
}

QLabel* ContractForm::tierLabel(QWidget* parent) {
    tierLabel_ = pickedLabel("Label12", parent);
    return tierLabel_;
}

// --- Reading the window ----------------------------------------------------------------------------

QWidget* ContractForm::control(const char* name) const {
    // The Form's own controls come first, then any child of the window with that object name. A
    // null result is normal for a control the window does not have, and callers must allow for it.
    if (!name) return nullptr;
    if (form_.holds(name)) return form_.control(name);
    return window_->findChild<QWidget*>(QString::fromLatin1(name));
}

// A null name, a missing control or a widget of another kind reads as empty, which lets contract()
// read optional controls without testing each one.
QString ContractForm::text(const char* name) const {
    if (!name) return QString();
    if (form_.holds(name)) return form_.text(name);
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    return QString();
}

void ContractForm::setText(const char* name, const QString& text) {
    if (form_.holds(name)) form_.setText(name, text);
}

// Text that is no number counts as 0 here, so code that must tell the two apart calls typedAmount
// itself.
Decimal ContractForm::amount(const char* name) const { return typedAmount(text(name)).value_or(Decimal()); }

bool ContractForm::checked(const char* name) const {
    auto* b = qobject_cast<QAbstractButton*>(control(name));
    // A missing control gives a null cast and so counts as not ticked.
    return b && b->isChecked();
}

DriverArea* ContractForm::driverArea() const { return window_->findChild<DriverArea*>(); }

// A with-driver control named in the setup takes precedence and the driver area is then not asked.
// With neither present the hire is self-drive.
HireMode ContractForm::mode() const {
    bool driver = false;
    if (setup_.withDriver)
        driver = checked(setup_.withDriver);
    else if (DriverArea* d = driverArea())
        driver = d->wanted();
    return driver ? HireMode::WithDriver : HireMode::SelfDrive;
}

// Day, hour "9" and minute "5" combine to 09:05 on that day; an empty hour or minute reads as 0.
// Without a valid day the result is invalid, which recount(), calculate() and commit() test for.
QDateTime ContractForm::start() const {
    if (setup_.start) return zarv::readMoment(text(setup_.start)).value_or(QDateTime());
    const QDate day = form_.holds(contract::kStartDay.name) ? form_.date(contract::kStartDay.name)->value() : QDate();
    if (!day.isValid()) return QDateTime();
    return QDateTime(day, QTime(text(contract::kStartHour.name).toInt(), text(contract::kStartMinute.name).toInt()));
}

// An end given as a day only borrows the start's time: from 3 May 14:30 to the day 5 May means 5
// May 14:30. A return on the start day therefore equals the start and is not rejected as earlier.
// An end with its own time is taken as it is.
QDateTime ContractForm::plannedReturn() const {
    QWidget* end = control(setup_.end);
    if (auto* day = qobject_cast<NullableDate*>(end)) {
        const QDateTime from = start();
        if (!day->value().isValid() || !from.isValid()) return QDateTime();
        return QDateTime(day->value(), from.time());
    }
    if (auto* moment = qobject_cast<QDateTimeEdit*>(end)) return moment->dateTime();
    return QDateTime();
}

// --- Loading ---------------------------------------------------------------------------------------

void ContractForm::open(const PartyLists& lists) {
    // The order matters: the contract number needs the customer number, and the model's rates need
    // the vehicle's model. Signals are connected last, so this filling does not set off the amount
    // handlers.
    loadCustomer(lists.customers);
    loadVehicle(lists.vehicles);
    setText(contract::kNumber.name,
            documentNumber(QStringLiteral("HT"), QDateTime::currentDateTime(), parties_.customerNumber));
    loadRates();
    connectAll();
}

void ContractForm::loadCustomer(PageList* list) {
    try {
        ZarvDBCall call;
        const Collection<Customer> found = call.ShowCustomerByID(parties_.customerId);
        list->fill(found);
        for (const Customer& c : found) {
            parties_.customerNumber = c.text(QStringLiteral("CustomerNumber"));
            parties_.customerName = c.text(QStringLiteral("CustomerName"));
            parties_.phone = c.text(QStringLiteral("Phone"));
            parties_.status = c.text(QStringLiteral("Status"));
            // The factors stay as text, so that calculate() can tell a blank one, which means full
            // price, from one that is no number.
            parties_.discount = c.text(QStringLiteral("Discount"));
            parties_.driverDiscount = c.text(QStringLiteral("DJZK"));
        }
    } catch (const std::exception& e) {
        reportError(window_, e);
    }
}

void ContractForm::loadVehicle(PageList* list) {
    try {
        ZarvDBCall call;
        const Collection<VehicleItem> found = call.ShowVeItemByID(QString::number(parties_.vehicleItemId));
        list->fill(found);
        for (const VehicleItem& v : found) {
            parties_.plate = v.text(QStringLiteral("SerialNumber"));
            parties_.model = v.text(QStringLiteral("VehicleName"));
            parties_.shop = v.text(QStringLiteral("RShopName"));
            parties_.deposit = typedAmount(v.text(QStringLiteral("Deposit"))).value_or(Decimal());
            parties_.odometer = v.text(QStringLiteral("BS"));
            // With a tariff on model rates the price record is left to loadRates(), which runs
            // afterwards.
            if (!setup_.tariff->modelRates) rates_ = v;
        }
    } catch (const std::exception& e) {
        reportError(window_, e);
    }
    // Outside the try, so the shop box is also set after a failed load, with whatever parties_
    // holds by then.
    setText(contract::kShop.name, parties_.shop);
}

void ContractForm::loadRates() {
    if (!setup_.tariff->modelRates) return;
    try {
        ZarvDBCall call;
        // Should the search give several records, the last one wins; with none, rates_ stays as it
        // was.
        for (const VehicleItem& r : call.VehicleFeeSearch(parties_.model)) rates_ = r;
    } catch (const std::exception& e) {
        reportError(window_, e);
        return;
    }
    form_.load(rates_);  // the rate boxes the window shows
}

void ContractForm::loadHandler(const QString& userName) {
    QString name;
    try {
        // The list gets its entries before the name is set, so that the name can be found among
        // them. If no employee matches, the handler is set to empty.
        form_.setItems(setup_.handler, employeeNames());
        ZarvDBCall call;
        for (const Employee& e : call.ShowEmployeeByUN(userName)) name = e.text(QStringLiteral("EmployeeName"));
    } catch (const std::exception& e) {
        reportError(window_, e);
    }
    setText(setup_.handler, name);
}

void ContractForm::offerOdometer() {
    if (setup_.odometer) setText(setup_.odometer, parties_.odometer);
}

void ContractForm::connectAll() {
    // Accepts null or another kind of widget and then connects nothing, so the calls below need no
    // tests. The handlers hold this object while the window is their context, so it must live as
    // long as the window can send signals.
    const auto recounts = [this](QWidget* w) {
        if (auto* moment = qobject_cast<QDateTimeEdit*>(w))
            QObject::connect(moment, &QDateTimeEdit::dateTimeChanged, window_, [this] { recount(); });
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            QObject::connect(b, &QAbstractButton::toggled, window_, [this] { recount(); });
    };
    if (auto* typed = qobject_cast<QLineEdit*>(control(setup_.start))) {
        if (setup_.resetBadStart)
            QObject::connect(typed, &QLineEdit::textChanged, window_, [this, typed] {
                // Setting the text sends textChanged again from inside the handler. The nested
                // call finds a moment that reads and ends the chain, which relies on momentText
                // giving text that readMoment accepts.
                if (!zarv::readMoment(typed->text())) typed->setText(momentText(QDateTime::currentDateTime()));
                recount();
            });
        else
            QObject::connect(typed, &QLineEdit::editingFinished, window_, [this] { recount(); });
    } else {
        // The hour and minute boxes are not connected, because days and tier depend on the dates
        // alone. calculate() and commit() read the time again when they run.
        recounts(control(contract::kStartDay.name));
    }
    recounts(control(setup_.end));
    recounts(control(setup_.withDriver));
    recounts(control(setup_.halfDay));
    if (!setup_.withDriver)
        if (DriverArea* d = driverArea()) recounts(d->findChild<QAbstractButton*>(QStringLiteral("Check1")));

    // textChanged also fires for text set by code, so an amount written by calculate() or
    // manualRent() passes through amountChanged() just like a typed one.
    for (const char* name : {contract::kRent.name, contract::kDeposit.name, contract::kPaid.name})
        if (auto* b = form_.holds(name) ? form_.field(name) : nullptr)
            QObject::connect(b, &QLineEdit::textChanged, window_, [this, name] { amountChanged(name); });

    // The daily rent and days the clerk may type: numbers only, the rent their product.
    const struct {
        const char* name;
        const char* reset;
    } typedBoxes[] = {{setup_.dailyRent, "0"}, {setup_.days, "1"}};
    for (const auto& t : typedBoxes) {
        QLineEdit* b = t.name && form_.holds(t.name) ? form_.field(t.name) : nullptr;
        if (!b) continue;
        const QString reset = QString::fromLatin1(t.reset);
        // The reset value is itself a number, so the nested signal returns at the first test and
        // the message appears once.
        QObject::connect(b, &QLineEdit::textChanged, window_, [this, b, reset](const QString& now) {
            if (typedAmount(now)) return;
            ui::info(window_, QStringLiteral("类型错误,请输入数字"));
            b->setText(reset);
        });
        // textEdited fires for the user's typing only, not for setText. That keeps follow() from
        // marking its own figures as typed.
        QObject::connect(b, &QLineEdit::textEdited, window_, [this] { typed_ = true; });
        QObject::connect(b, &QLineEdit::editingFinished, window_, [this] { manualRent(); });
    }
    recount();
}

// --- The period and the amounts --------------------------------------------------------------------

void ContractForm::recount() {
    const QDateTime from = start(), to = plannedReturn();
    // While either end is missing, the former count, tier and labels stay as they are.
    if (!from.isValid() || !to.isValid()) return;
    // A period within one day counts one day; an end before the start shows its (negative) count.
    days_ = hireDays(from.date(), to.date()).value_or(int(from.date().daysTo(to.date())));
    // Needs the new days_, and hands in the former tier as the previous one before replacing it.
    tier_ = setup_.tariff->tier(mode(), days_, checked(setup_.halfDay), tier_);
    if (daysLabel_) daysLabel_->setText(QString::number(days_));
    if (tierLabel_) tierLabel_->setText(tier_);
    // Only spreads the present total over the new days. The total itself is not priced again until
    // calculate().
    follow();
}

bool ContractForm::refused() const { return serviceRefused(window_, parties_.status, parties_.customerNumber); }

void ContractForm::calculate() {
    if (refused()) return;
    // Replaces whatever deposit was typed with the vehicle's own, and comes first because the
    // amount paid below is read from this box. It stays set even if the calculation stops further
    // down.
    setText(contract::kDeposit.name, parties_.deposit.toString());
    const QDateTime from = start(), to = plannedReturn();
    if (!from.isValid() || !to.isValid() || from > to) {
        ui::info(window_, QStringLiteral("时间错误"));
        if (QWidget* end = control(setup_.end)) end->setFocus();
        return;
    }
    const HireMode m = mode();
    // Under a tariff without a driver discount, the ordinary factor applies to a hire with driver
    // too.
    const bool driver = m == HireMode::WithDriver && setup_.tariff->driverDiscount;
    // A customer stored without a rate pays the full price.
    const QString rate = (driver ? parties_.driverDiscount : parties_.discount).trimmed();
    const std::optional<Decimal> factor = rate.isEmpty() ? Decimal::fromInt(1) : typedAmount(rate);
    if (!factor) {
        ui::info(window_, QStringLiteral("客户的折扣率不是数字，无法计算租金。"));
        return;
    }
    const std::optional<Decimal> rent = setup_.tariff->rent(rates_, m, tier_, days_, *factor);
    if (!rent) return;
    // Must precede the rent, whose change signal runs follow(), and that does nothing while typed_
    // is set.
    typed_ = false;  // the days and daily rent follow this computation again
    setText(contract::kRent.name, rent->toString());
    // A rent of 600 and a deposit of 2000 make 2600 paid now, so nothing is owed. This happens
    // whatever rentSetsPaid says; that rule governs later edits.
    setText(contract::kPaid.name, (*rent + amount(contract::kDeposit.name)).toString());
    // Called directly as well, since setting a box to the text it already holds sends no signal,
    // for instance when the same rent results again.
    updateOwed();
    follow();
}

void ContractForm::amountChanged(const char* name) {
    if (!typedAmount(text(name))) {
        ui::info(window_, QStringLiteral("类型错误"));
        setText(name, QStringLiteral("0.00"));  // which runs this again
        // The nested call has already done the rest with 0.00.
        return;
    }
    const bool rent = qstrcmp(name, contract::kRent.name) == 0;
    // A change of the amount paid sets neither flag, so a part payment the clerk enters stands
    // until rent or deposit changes.
    const bool setsPaid =
        rent ? setup_.rentSetsPaid : qstrcmp(name, contract::kDeposit.name) == 0 && setup_.depositSetsPaid;
    if (setsPaid)
        setText(contract::kPaid.name, (amount(contract::kRent.name) + amount(contract::kDeposit.name)).toString());
    updateOwed();
    if (rent) follow();
}

// The amount owed, and the next payment date offered while something is owed.
void ContractForm::updateOwed() {
    if (!setup_.owed) return;
    // Rent 600 and deposit 2000 with 2000 paid leave 600 owed. Paying more gives a negative
    // figure, which counts as nothing owed.
    const Decimal owed = amount(contract::kRent.name) + amount(contract::kDeposit.name) - amount(contract::kPaid.name);
    setText(setup_.owed, owed.toString());
    NullableDate* next = setup_.nextPayment && form_.holds(setup_.nextPayment) ? form_.date(setup_.nextPayment) : nullptr;
    if (!next) return;
    const bool owes = owed > Decimal();
    next->setEnabled(owes);
    if (!owes)
        next->setNull();
    else if (next->isNull())
        next->setValue(QDate::currentDate().addDays(30));
}

void ContractForm::follow() {
    if (!setup_.days || typed_) return;
    // At least one day, so the daily rent is never worked out over zero or a negative count.
    const Decimal days = Decimal::fromInt(std::max(1, days_));
    setText(setup_.days, days.toString());
    setText(setup_.dailyRent, zarv::dailyRent(amount(contract::kRent.name), days).toString());
}

void ContractForm::manualRent() {
    // editingFinished also comes when the clerk merely leaves the box. Without this test a shown
    // daily rent of 33.33 over 3 days would turn a total of 100 into 99.99.
    if (!typed_) return;
    const std::optional<Decimal> rent = typedAmount(text(setup_.dailyRent)), days = typedAmount(text(setup_.days));
    // 199.50 for 3 days gives 598.50. Setting it updates the paid and owed amounts by way of
    // amountChanged(), while typed_ keeps follow() from overwriting the typed figures.
    if (rent && days) setText(contract::kRent.name, (*rent * *days).rounded(2).toString());
}

// --- The contract ----------------------------------------------------------------------------------

RentalContract ContractForm::contract() const {
    RentalContract c;
    c.customerId = parties_.customerId;
    c.customerNumber = parties_.customerNumber;
    c.customerName = parties_.customerName;
    c.phone = parties_.phone;
    c.vehicleItemId = parties_.vehicleItemId;
    c.plate = parties_.plate;
    // A window without a departure box uses the vehicle's loaded reading. A blank reading, like
    // blank fuel below, leaves the contract's member untouched instead of storing an empty text.
    const QString km = setup_.odometer ? text(setup_.odometer).trimmed() : parties_.odometer;
    if (!km.isEmpty()) c.odometer = km;
    const QString fuel = text(setup_.fuel).trimmed();
    if (!fuel.isEmpty()) c.fuel = fuel;

    c.pactId = text(contract::kNumber.name);
    c.pawn = text(setup_.pawn);
    c.handler = text(setup_.handler);
    c.start = start();
    c.plannedReturn = plannedReturn();
    c.tier = tier_;
    c.mode = mode();
    if (c.mode == HireMode::WithDriver)
        if (DriverArea* d = driverArea()) c.driver = d->driverName();
    c.dispatchPlace = text(setup_.dispatch);
    c.remarks = text(setup_.remarks);

    c.rent = amount(contract::kRent.name);
    c.deposit = amount(contract::kDeposit.name);
    c.paidNow = amount(contract::kPaid.name);
    // Where the window has a days box its figure is stored, which can differ from the counted
    // days_ if the clerk typed over it.
    c.days = setup_.days ? amount(setup_.days) : Decimal::fromInt(std::max(1, days_));
    c.dailyRent = setup_.dailyRent ? amount(setup_.dailyRent) : zarv::dailyRent(c.rent, c.days);

    c.fromAccount = checked(setup_.account);
    c.password = text(setup_.password);
    if (NullableDate* next = setup_.nextPayment && form_.holds(setup_.nextPayment) ? form_.date(setup_.nextPayment) : nullptr) c.nextPayment = next->value();
    return c;
}

FieldCheck ContractForm::check(const char* name, std::function<bool(const QString&)> fails, const char* message) const {
    // The text is read when the check runs, not when it is made. The name is kept as a pointer and
    // must still be valid then.
    return {control(name), [this, name, fails] { return fails(text(name)); }, QString::fromUtf8(message)};
}

FieldCheck ContractForm::driverCheck() const {
    DriverArea* d = driverArea();
    return {d ? d->findChild<QAbstractButton*>(QStringLiteral("Check1")) : nullptr,
            [this, d] { return mode() == HireMode::WithDriver && (!d || d->driverName().isEmpty()); },
            QStringLiteral("司机不能为空")};
}

std::vector<FieldCheck> ContractForm::departureChecks() const {
    // Emptiness is tested first so that a blank box gets its own message. This is meant for
    // windows with an odometer control, because a null name reads as empty and would fail.
    std::vector<FieldCheck> out{check(setup_.odometer, rule::empty, "出车公里数不能为空"),
                                check(setup_.odometer, noNumber, "类型错误")};
    if (setup_.fuel) out.push_back(check(setup_.fuel, filledNoNumber, "类型错误"));
    return out;
}

bool ContractForm::commit(const std::vector<FieldCheck>& checks, const ContractStore& store) const {
    if (refused()) return false;
    if (setup_.confirmFirst && !confirm(window_, QStringLiteral("您是否确定要提交该项记录"))) return false;
    if (!passChecks(window_, checks)) return false;
    const QDateTime from = start(), to = plannedReturn();
    // Tested again here because the period may have changed since the last calculation, or none
    // may have been made.
    if (!from.isValid() || !to.isValid() || from > to) {
        ui::info(window_, QStringLiteral("时间错误"));
        return false;
    }
    // Taken from the window as it stands, with no new pricing: the amounts shown are the ones
    // handed to the store.
    const RentalContract c = contract();
    try {
        ZarvDBCall call;
        if (!connectedForSave(window_, call)) return false;
        return stored(window_, store(call, c, QDateTime::currentDateTime()), control(setup_.password));
    } catch (const std::exception& e) {
        reportError(window_, e);
        return false;
    }
}

}  // namespace zarv::app::hire
