#include "app/reservation/frmYDToOK.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/hire/DriverArea.h"
#include "app/hire/ContractParts.h"
#include "app/hire/Rental.h"
#include "app/refuel/Pickers.h"
#include "app/reports/Reports.h"
#include "app/reservation/ReservationKit.h"
#include "app/reservation/frmYDToOK1.h"
#include "data/fleet/Tariff.h"
#include "data/frame/DocumentNumber.h"
#include "data/reservation/Conversion.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

struct Tier {
    const char* name;
    int fromDay;
    int months;  // 0: the day rate
};
const Tier kTiers[] = {{"日租", 1, 0},    {"月租", 30, 1},  {"二月租", 60, 2},
                       {"三月租", 90, 3}, {"半年租", 180, 6}, {"年租", 365, 12}};
const char* const kRateProperties[] = {"DailyHireCharge",  "WeekHireCharge",   "MonthHireCharge",
                                       "MonthHireCharge3", "MonthHireCharge6", "MonthHireCharge12"};

Decimal decimalOf(const QString& text) { return Decimal::parse(text.trimmed()).value_or(Decimal()); }

QLineEdit* lineBox(const char* name, QWidget* parent, int maxLength = 0, const QString& value = QString()) {
    auto* b = new QLineEdit(value, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (maxLength) b->setMaxLength(maxLength);
    return b;
}

QLabel* namedLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

QString confirmationTier(int days) {
    QString tier;
    for (const Tier& t : kTiers)
        if (days >= t.fromDay) tier = QString::fromUtf8(t.name);
    return tier;
}

std::optional<Decimal> confirmationRent(const ConfirmationRates& r, const QString& tier, int days,
                                        const Decimal& discount) {
    for (int i = 0; i < 6; ++i) {
        const Tier& t = kTiers[i];
        if (tier != QString::fromUtf8(t.name)) continue;
        if (t.months == 0) return discount * (r.rate[i] * Decimal::fromInt(days));
        // The rate over 30 to whole yuan, an exact half to the even neighbour, in whole fen.
        const qint64 fen = (r.rate[i] * Decimal::fromInt(100)).rounded(0).toString().toLongLong();
        qint64 p = fen / 3000;
        const qint64 rest = fen % 3000;
        if (rest * 2 > 3000 || (rest * 2 == 3000 && p % 2 == 1)) ++p;
        return discount * (Decimal::fromInt(p) * Decimal::fromInt(days - t.fromDay)) +
               discount * (Decimal::fromInt(t.months) * r.rate[i]);
    }
    return std::nullopt;
}

frmYDToOK::frmYDToOK(const WindowContext& context)
    : QDialog(context.parent), context_(context), yuDingId_(context.id()) {
    setObjectName(QStringLiteral("frmYDToOK"));
    setWindowTitle(QStringLiteral("预定生效"));
    resize(800, 620);
    auto* top = new QVBoxLayout(this);
    auto* customerFrame = new QGroupBox(QStringLiteral("客户信息"));
    customer_ = pickList("ListView1", "客户名称;地址;电话;>折扣率;备注", customerFrame);
    customer_->setMaximumHeight(70);
    (new QVBoxLayout(customerFrame))->addWidget(customer_);
    top->addWidget(customerFrame);
    auto* vehicleFrame = new QGroupBox(QStringLiteral("车辆信息"));
    vehicle_ = pickList("LstHire", kPricedHeaders, vehicleFrame);
    vehicle_->setMaximumHeight(70);
    (new QVBoxLayout(vehicleFrame))->addWidget(vehicle_);
    top->addWidget(vehicleFrame);
    for (const char* hidden : {"Label13", "Label39", "Label40", "Label21", "Label41", "Text12"}) namedLabel(hidden, this)->hide();

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* info = new QWidget;
    auto* form = new QFormLayout(info);
    form->addRow(QStringLiteral("合同编号"), lineBox("Text5", info, 66));
    form->addRow(QStringLiteral("出车公里"), lineBox("Text2", info));
    QLineEdit* place = lineBox("Text7", info);
    place->setReadOnly(true);
    form->addRow(QStringLiteral("租车位置"), place);
    auto* period = new QGroupBox(QStringLiteral("起止时间"));
    auto* pf = new QFormLayout(period);
    pf->addRow(QStringLiteral("计费起始时间"),
               lineBox("Text13", period, 0, momentText(QDateTime::currentDateTime())));
    end_ = datePicker(QStringLiteral("DTPicker1"), period);
    end_->setDate(QDate::currentDate().addDays(1));
    pf->addRow(QStringLiteral("计费终止时间"), end_);
    pf->addRow(QStringLiteral("您的租车时间为"), namedLabel("Label9", period));
    pf->addRow(QStringLiteral("租车模式为"), namedLabel("Label12", period));
    form->addRow(period);
    driver_ = new hire::DriverArea(info);
    driver_->setPickerName(QStringLiteral("frmDriverSerachPr"));
    form->addRow(driver_);
    tabs->addTab(info, QStringLiteral("填写信息"));
    auto* employees = new QWidget;
    employee_ = employeeChoice(employees, new QVBoxLayout(employees), context_);
    tabs->addTab(employees, QStringLiteral("经办人选择"));
    remarks_ = new QPlainTextEdit;
    remarks_->setObjectName(QStringLiteral("Text4"));
    tabs->addTab(remarks_, QStringLiteral("备注"));
    top->addWidget(tabs, 1);

    auto* pay = new QGroupBox(QStringLiteral("缴纳金额"), this);
    auto* grid = new QGridLayout(pay);
    const struct {
        const char* caption;
        const char* name;
    } amounts[] = {{"租金总计(元)", "Text8"}, {"实交押金(元)", "Text10"}, {"本次交款(元)", "Text9"}, {"欠费金额(元)", "Text1"}};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(amounts[i].caption)), i / 2, (i % 2) * 2);
        grid->addWidget(lineBox(amounts[i].name, pay, 12, QStringLiteral("0.00")), i / 2, (i % 2) * 2 + 1);
    }
    box("Text1")->setReadOnly(true);
    account_ = new QRadioButton(QStringLiteral("帐户付款"), pay);
    account_->setObjectName(QStringLiteral("Option1"));
    auto* cash = new QRadioButton(QStringLiteral("现金方式"), pay);
    cash->setObjectName(QStringLiteral("Option2"));
    cash->setChecked(true);
    grid->addWidget(new QLabel(QStringLiteral("付款方式")), 2, 0);
    grid->addWidget(account_, 2, 1);
    grid->addWidget(cash, 2, 2);
    nextPayment_ = datePicker(QStringLiteral("DTPicker5"), pay);
    nextPayment_->setDate(QDate::currentDate().addDays(30));
    grid->addWidget(new QLabel(QStringLiteral("下次缴款时间")), 3, 0);
    grid->addWidget(nextPayment_, 3, 1);
    QLineEdit* password = lineBox("Text36", pay, 100);
    password->setEchoMode(QLineEdit::Password);
    grid->addWidget(new QLabel(QStringLiteral("账户密码")), 3, 2);
    grid->addWidget(password, 3, 3);
    QPushButton* calc = button(QStringLiteral("费用计算"), "Command5", pay);
    grid->addWidget(calc, 4, 3);
    top->addWidget(pay);
    const hire::CommitButtons buttons = hire::commitButtons(top);
    ok_ = buttons.ok;
    ok_->setDefault(true);

    // Load: the reservation's vehicle and customer, the number, days and tier, the account.
    const hire::RentalContext r = reservationRental(yuDingId_);
    vehicleId_ = r.vehicleItemId;
    customerId_ = r.customerId;
    fillFrom(vehicle_, kPricedRow, [&](ZarvDBCall& call) {
        Collection<VehicleItem> found = call.ShowVeItemByID(QString::number(vehicleId_));
        for (const VehicleItem& v : found) {
            deposit_ = decimalOf(v.text(QStringLiteral("Deposit")));
            for (int i = 0; i < 6; ++i) rates_.rate[i] = decimalOf(v.text(QString::fromLatin1(kRateProperties[i])));
            box("Text7")->setText(v.text(QStringLiteral("RShopName")));
            findChild<QLabel*>(QStringLiteral("Label41"))->setText(v.text(QStringLiteral("SerialNumber")));
        }
        return found;
    });
    fillFrom(customer_, {"CustomerName", "Address", "Phone", "Discount", "Descriptio"}, [&](ZarvDBCall& call) {
        Collection<Customer> found = call.ShowCustomerByID(customerId_);
        for (const Customer& c : found) {
            customerNumber_ = c.text(QStringLiteral("CustomerNumber"));
            discount_ = decimalOf(c.text(QStringLiteral("Discount")));
            findChild<QLabel*>(QStringLiteral("Label39"))->setText(c.text(QStringLiteral("CustomerName")));
            findChild<QLabel*>(QStringLiteral("Label40"))->setText(c.text(QStringLiteral("Phone")));
        }
        return found;
    });
    box("Text5")->setText(documentNumber(QStringLiteral("HT"), QDateTime::currentDateTime(), customerNumber_));
    recount();

    connect(end_, &QDateEdit::dateChanged, this, &frmYDToOK::recount);
    connect(box("Text13"), &QLineEdit::textChanged, this, [this] {
        if (!start().isValid()) box("Text13")->setText(momentText(QDateTime::currentDateTime()));
        recount();
    });
    for (const char* name : {"Text8", "Text9", "Text10"}) {
        QLineEdit* b = box(name);
        connect(b, &QLineEdit::textChanged, this, [this, b] { amountsChanged(b); });
    }
    connect(calc, &QPushButton::clicked, this, &frmYDToOK::calculate);
    connect(ok_, &QPushButton::clicked, this, &frmYDToOK::commit);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.print, &QPushButton::clicked, this, &frmYDToOK::print);
}

QLineEdit* frmYDToOK::box(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }

QString frmYDToOK::labelText(const char* name) const {
    if (auto* l = findChild<QLabel*>(QLatin1String(name))) return l->text();
    return {};
}

QDateTime frmYDToOK::start() const { return readMoment(box("Text13")->text()); }

// The days, the tier with them; a day count below one keeps the tier shown.
void frmYDToOK::recount() {
    const int days = int(start().date().daysTo(end_->date()));
    findChild<QLabel*>(QStringLiteral("Label9"))->setText(QString::number(days));
    if (days >= 1) findChild<QLabel*>(QStringLiteral("Label12"))->setText(confirmationTier(days));
}

// The owed amount follows rent, deposit and what is paid now; a deposit also proposes the payment.
void frmYDToOK::amountsChanged(QLineEdit* changed) {
    if (cascading_) return;
    if (!isNumeric(changed->text().trimmed())) {
        ui::info(this, QStringLiteral("类型错误"));
        changed->setText(QStringLiteral("0.00"));
        return;
    }
    cascading_ = true;
    const Decimal rent = decimalOf(box("Text8")->text()), deposit = decimalOf(box("Text10")->text());
    if (changed == box("Text10")) box("Text9")->setText((rent + deposit).normalized().toString());
    box("Text1")->setText((rent + deposit - decimalOf(box("Text9")->text())).normalized().toString());
    const bool owes = roundHalfEven(decimalOf(box("Text1")->text())) > Decimal();
    nextPayment_->setEnabled(owes);
    nextPayment_->setDate(owes ? QDate::currentDate().addDays(30) : QDate(1800, 1, 1));
    cascading_ = false;
}

void frmYDToOK::calculate() {
    box("Text10")->setText(deposit_.normalized().toString());
    if (start() > QDateTime(end_->date(), QTime(0, 0))) {
        ui::info(this, QStringLiteral("时间错误"));
        end_->setFocus();
        return;
    }
    const std::optional<Decimal> rent =
        confirmationRent(rates_, labelText("Label12"), labelText("Label9").toInt(), discount_);
    if (!rent) return;
    box("Text8")->setText(rent->normalized().toString());
    box("Text9")->setText((*rent + deposit_).normalized().toString());
}

void frmYDToOK::commit() {
    QLineEdit* odometer = box("Text2");
    const bool passed = passChecks(
        this, {{odometer, [odometer] { return odometer->text().isEmpty(); }, QStringLiteral("出车公里数不能为空")},
               {odometer, [odometer] { return !isNumeric(odometer->text().trimmed()); }, QStringLiteral("类型错误")},
               {box("Text5"), [this] { return box("Text5")->text().isEmpty(); }, QStringLiteral("合同编号不能为空")},
               {employee_->list(), [this] { return employee_->text().isEmpty(); }, QStringLiteral("经办人不能为空")}});
    if (!passed) return;
    RentalContract c;
    c.customerId = customerId_;
    c.customerNumber = customerNumber_;
    c.customerName = labelText("Label39");
    c.phone = labelText("Label40");
    c.vehicleItemId = vehicleId_;
    c.plate = labelText("Label41");
    c.odometer = odometer->text().trimmed();
    c.pactId = box("Text5")->text();
    c.handler = employee_->text();
    c.start = start();
    c.plannedReturn = QDateTime(end_->date(), c.start.time());
    c.tier = labelText("Label12");
    c.mode = driver_->wanted() ? HireMode::WithDriver : HireMode::SelfDrive;
    if (driver_->wanted()) c.driver = driver_->driverName();
    c.dispatchPlace = box("Text7")->text();
    c.remarks = remarks_->toPlainText();
    const int days = std::max(1, labelText("Label9").toInt());
    c.days = Decimal::fromInt(days);
    c.rent = decimalOf(box("Text8")->text());
    c.dailyRent = Decimal::fromDouble(c.rent.toDouble() / days).rounded(2);
    c.deposit = decimalOf(box("Text10")->text());
    c.paidNow = decimalOf(box("Text9")->text());
    c.fromAccount = account_->isChecked();
    c.password = box("Text36")->text();
    if (nextPayment_->isEnabled()) c.nextPayment = nextPayment_->date();
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        if (!hire::stored(this, convertReservation(call, yuDingId_, c, QDateTime::currentDateTime()), box("Text36")))
            return;
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    ok_->setEnabled(false);
    refillPage(context_, this);
}

bool frmYDToOK::print() { return reports::printRecord(this, QStringLiteral("drpHireCar"), {box("Text5")->text()}); }

ZARV_WINDOWS(reservationConfirmation) { windows.add<frmYDToOK>("frmYDToOK"); }

}  // namespace zarv::app
