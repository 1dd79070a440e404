#include "app/hire/frmOrdDetail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/Lists.h"
#include "app/common/NullableDate.h"
#include "app/hire/DriverArea.h"
#include "app/hire/ContractParts.h"
#include "app/main/PageList.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DocumentNumber.h"
#include "data/hire/RentalCommit.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

namespace {

// A typed number: blanks around it allowed.
std::optional<Decimal> number(const QString& text) {
    const QString t = text.trimmed();
    if (!isNumeric(t)) return std::nullopt;
    return Decimal::parse(t);
}

QString amountText(const Decimal& d) { return d.toString(); }

// The rate boxes of "车辆费用列表": box, caption, unit, property; self-drive first.
struct RateBox {
    const char* box;
    const char* caption;
    const char* unit;
    const char* property;
};
const RateBox kSelfDriveRates[] = {{"Text23", "1-7天", "(元/日)", "DailyHireCharge"},
                                   {"Text24", "8-29天", "(元/日)", "DailyHireChargeW"},
                                   {"Text22", "30天以上（月租）", "(元/月)", "MonthHireCharge"},
                                   {"Text21", "超时罚金(小时/元)", "", "HourPaiy"},
                                   {"Text20", "超距罚金(公里/元)", "", "UnitPaiy"}};
const RateBox kDriverRates[] = {{"Text19", "半日租", "(元/半日)", "MonthHireCharge3"},
                                {"Text18", "日租", "(元/日)", "MonthHireCharge6"},
                                {"Text17", "月租", "(元/月)", "MonthHireCharge12"},
                                {"Text15", "超时罚金(小时/元)", "", "HourPaiyD"},
                                {"Text14", "超距罚金(公里/元)", "", "UnitPaiyD"}};
const RateBox kModelBoxes[] = {{"Text26", "押金(元)", "", "Deposit"}, {"Text25", "日限制公里数", "", "Limit"}};

// The hidden labels the load fills.
const char* const kHiddenLabels[] = {"Label13", "Label41", "Label20", "Label21", "Label64",
                                     "Label39", "Label40", "Label63", "Label28", "Text12"};

QStringList numbersFrom(int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << QString::number(i);
    return out;
}

}  // namespace

frmOrdDetail::frmOrdDetail(const WindowContext& context, const RentalContext& rental, std::function<void()> committed)
    : frmOrdDetail(context, rental, "frmOrdDetail", QStringLiteral("租车细节"), std::move(committed)) {}

frmOrdDetail::frmOrdDetail(const WindowContext& context, const RentalContext& rental, const char* name,
                           const QString& caption, std::function<void()> committed)
    : QDialog(context.parent), context_(context), rental_(rental), committed_(std::move(committed)) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    build();
    load();
}

RentalOutcome frmOrdDetail::store(ZarvDBCall& call, const RentalContract& c, const QDateTime& now) {
    return commitRental(call, c, now);
}

QLineEdit* frmOrdDetail::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QLabel* frmOrdDetail::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }
QString frmOrdDetail::labelText(const char* name) const { return label(name)->text(); }

void frmOrdDetail::build() {
    auto* top = new QVBoxLayout(this);
    for (const char* name : kHiddenLabels) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->hide();
    }

    customers_ = framedList(top, QStringLiteral("客户信息"), "Frame4", "ListView1",
                            "客户名称;地址;电话;自驾折扣率;代驾折扣率;账户金额(元);客户类型;状态;备注");
    vehicles_ = framedList(top, QStringLiteral("车辆信息"), "Frame1(1)", "LstHire", "车辆型号;车牌号;颜色;位置;购买时间");

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tabs_, 1);

    // 租车信息
    auto* info = new QWidget;
    auto* grid = new QGridLayout(info);
    const auto text = [this](const char* name, int maxLength) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        if (maxLength) b->setMaxLength(maxLength);
        return b;
    };
    const auto caption = [](const char* t, const char* name) {
        auto* l = new QLabel(QString::fromUtf8(t));
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    grid->addWidget(caption("合同编号", "Label14"), 0, 0);
    grid->addWidget(text("Text5", 66), 0, 1);
    grid->addWidget(caption("手写合同编号", "Label68"), 0, 2);
    grid->addWidget(text("Text13", 20), 0, 3);

    auto* period = new QGroupBox(QStringLiteral("起止时间"));
    period->setObjectName(QStringLiteral("Frame1(0)"));
    auto* pg = new QGridLayout(period);
    start_ = datePicker(QStringLiteral("DTPicker2"), period);
    end_ = datePicker(QStringLiteral("DTPicker1"), period);
    hour_ = makeControl<QComboBox>({"", "Combo3", Field::PickOnly, nullptr, 0, {}, numbersFrom(0, 23)}, period);
    minute_ = makeControl<QComboBox>({"", "Combo4", Field::PickOnly, nullptr, 0, {}, numbersFrom(0, 59)}, period);
    pg->addWidget(caption("计费起始时间", "Label1"), 0, 0);
    pg->addWidget(start_, 0, 1);
    pg->addWidget(hour_, 0, 2);
    pg->addWidget(caption("时", "Label66"), 0, 3);
    pg->addWidget(minute_, 0, 4);
    pg->addWidget(caption("分", "Label67"), 0, 5);
    pg->addWidget(caption("计费终止时间", "Label3"), 1, 0);
    pg->addWidget(end_, 1, 1);
    const DriveChoice drive = driveChoice(pg, 2);
    selfDrive_ = drive.selfDrive;
    withDriver_ = drive.withDriver;
    halfDay_ = drive.halfDay;
    halfDay_->setEnabled(false);
    auto* days = caption("", "Label9");
    auto* tier = caption("", "Label12");
    days->setStyleSheet(QStringLiteral("color: blue"));
    tier->setStyleSheet(QStringLiteral("color: blue"));
    pg->addWidget(caption("您的租车时间(天)", "Label10"), 3, 0);
    pg->addWidget(days, 3, 1);
    pg->addWidget(caption("租车模式为", "Label11"), 3, 2);
    pg->addWidget(tier, 3, 3, 1, 3);
    grid->addWidget(period, 1, 0, 1, 4);

    grid->addWidget(caption("日租金", "Label2"), 2, 0);
    QLineEdit* dailyRent = text("Text2", 0);
    dailyRent->setText(QStringLiteral("0"));
    grid->addWidget(dailyRent, 2, 1);
    grid->addWidget(caption("租车天数", "Label6"), 2, 2);
    QLineEdit* rentDays = text("Text3", 0);
    rentDays->setText(QStringLiteral("1"));
    grid->addWidget(rentDays, 2, 3);
    grid->addWidget(caption("租车位置", "Label25"), 3, 0);
    QLineEdit* place = text("Text7", 0);
    place->setEnabled(false);
    grid->addWidget(place, 3, 1);
    grid->addWidget(caption("经办人", "Label65"), 3, 2);
    handler_ = makeControl<QComboBox>({"", "Combo2", Field::Editable}, this);
    grid->addWidget(handler_, 3, 3);
    QLineEdit* plannedEnd = text("Text6", 0);
    plannedEnd->hide();
    driver_ = new DriverArea;
    driver_->setVisible(false);
    grid->addWidget(driver_, 4, 0, 1, 4);
    grid->setRowStretch(5, 1);
    tabs_->addTab(info, QStringLiteral("租车信息"));

    // 车辆费用列表
    auto* rates = new QWidget;
    auto* rl = new QHBoxLayout(rates);
    const auto rateFrame = [&](const QString& title, const char* name, const RateBox* boxes, int n) {
        auto* f = new QGroupBox(title);
        f->setObjectName(QString::fromLatin1(name));
        auto* fl = new QGridLayout(f);
        for (int i = 0; i < n; ++i) {
            fl->addWidget(new QLabel(QString::fromUtf8(boxes[i].caption)), i, 0);
            QLineEdit* b = text(boxes[i].box, 0);
            b->setText(QStringLiteral("0"));
            b->setEnabled(false);
            b->setAlignment(Qt::AlignRight);
            fl->addWidget(b, i, 1);
            fl->addWidget(new QLabel(QString::fromUtf8(boxes[i].unit)), i, 2);
        }
        rl->addWidget(f);
    };
    rateFrame(QStringLiteral("自驾"), "Frame1(2)", kSelfDriveRates, 5);
    rateFrame(QStringLiteral("代驾"), "Frame5", kDriverRates, 5);
    auto* model = new QVBoxLayout;
    model->addWidget(caption("押金(元)", "Label60"));
    model->addWidget(text("Text26", 0));
    model->addWidget(caption("日限制公里数", "Label62"));
    model->addWidget(text("Text25", 0));
    model->addStretch();
    box("Text26")->setText(QStringLiteral("0"));
    box("Text25")->setText(QStringLiteral("0"));
    rl->addLayout(model);
    tabs_->addTab(rates, QStringLiteral("车辆费用列表"));

    // 备注
    auto* notes = new QWidget;
    auto* nl = new QHBoxLayout(notes);
    nl->addWidget(caption("备注", "Label7"), 0, Qt::AlignTop);
    remarks_ = new QPlainTextEdit;
    remarks_->setObjectName(QStringLiteral("Text4"));
    nl->addWidget(remarks_);
    tabs_->addTab(notes, QStringLiteral("备注"));

    // 缴纳金额
    const PaymentFrame pay = paymentFrame(0);
    nextPayment_ = pay.nextPayment;
    account_ = pay.account;
    cash_ = pay.cash;
    top->addWidget(pay.frame);

    const CommitButtons buttons = commitButtons(top);
    ok_ = buttons.ok;

    connect(start_, &QDateEdit::dateChanged, this, &frmOrdDetail::recomputePeriod);
    connect(end_, &QDateEdit::dateChanged, this, &frmOrdDetail::recomputePeriod);
    connect(selfDrive_, &QRadioButton::toggled, this, [this] {
        halfDay_->setEnabled(withDriver_->isChecked());
        driver_->setVisible(withDriver_->isChecked());
        recomputePeriod();
    });
    connect(halfDay_, &QCheckBox::toggled, this, &frmOrdDetail::recomputePeriod);
    connect(dailyRent, &QLineEdit::textChanged, this, [this, dailyRent](const QString& t) {
        if (number(t)) return;
        ui::info(this, QStringLiteral("类型错误,请输入数字"));
        dailyRent->setText(QStringLiteral("0"));
    });
    connect(rentDays, &QLineEdit::textChanged, this, [this, rentDays](const QString& t) {
        if (number(t)) return;
        ui::info(this, QStringLiteral("类型错误,请输入数字"));
        rentDays->setText(QStringLiteral("1"));
    });
    connect(dailyRent, &QLineEdit::editingFinished, this, &frmOrdDetail::manualRent);
    connect(rentDays, &QLineEdit::editingFinished, this, &frmOrdDetail::manualRent);
    connect(box("Text8"), &QLineEdit::textChanged, this, &frmOrdDetail::rentChanged);
    connect(box("Text10"), &QLineEdit::textChanged, this, &frmOrdDetail::depositChanged);
    connect(box("Text9"), &QLineEdit::textChanged, this, &frmOrdDetail::paidChanged);
    connect(pay.calculate, &QPushButton::clicked, this, &frmOrdDetail::calculate);
    connect(ok_, &QPushButton::clicked, this, &frmOrdDetail::commit);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.print, &QPushButton::clicked, this, &frmOrdDetail::print);
}

void frmOrdDetail::load() {
    const QDate today = QDate::currentDate();
    start_->setDate(today);
    end_->setDate(today.addDays(1));
    try {
        handler_->addItems(employeeNames());
        handler_->setCurrentIndex(-1);
        ZarvDBCall call;
        for (const Employee& e : call.ShowEmployeeByUN(context_.session.userName()))
            handler_->setEditText(e.text(QStringLiteral("EmployeeName")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    fillCustomer();
    fillVehicle();
    box("Text5")->setText(documentNumber(QStringLiteral("HT"), QDateTime::currentDateTime(), number_));
    try {
        ZarvDBCall call;
        for (const JFXF& a : call.ShowCustomersZHByNumber(number_)) label("Text12")->setText(a.text(QStringLiteral("ZHYE")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    recomputePeriod();
    loadRates();
}

void frmOrdDetail::fillCustomer() {
    try {
        ZarvDBCall call;
        const Collection<Customer> found = call.ShowCustomerByID(rental_.customerId);
        customers_->records()->setRecords(
            found, QStringLiteral("CustomerName;Address;Phone;Discount;DJZK;Account;CType;Status;Descriptio").split(u';'));
        for (const Customer& c : found) {
            label("Label21")->setText(c.text(QStringLiteral("Discount")));
            label("Label20")->setText(c.text(QStringLiteral("Status")));
            label("Label39")->setText(c.text(QStringLiteral("CustomerName")));
            label("Label40")->setText(c.text(QStringLiteral("Phone")));
            label("Label64")->setText(c.text(QStringLiteral("DJZK")));
            number_ = c.text(QStringLiteral("CustomerNumber"));
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOrdDetail::fillVehicle() {
    try {
        ZarvDBCall call;
        const Collection<VehicleItem> found = call.ShowVeItemByID(QString::number(rental_.vehicleItemId));
        vehicles_->records()->setRecords(found,
                                         QStringLiteral("VehicleName;SerialNumber;Color;RShopName;DatePurchased").split(u';'));
        for (const VehicleItem& v : found) {
            label("Label13")->setText(v.text(QStringLiteral("Deposit")));
            box("Text7")->setText(v.text(QStringLiteral("RShopName")));
            label("Label63")->setText(v.text(QStringLiteral("VehicleName")));
            label("Label41")->setText(v.text(QStringLiteral("SerialNumber")));
            vehicleOdometer_ = v.text(QStringLiteral("BS"));
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOrdDetail::loadRates() {
    try {
        ZarvDBCall call;
        for (const VehicleItem& r : call.VehicleFeeSearch(labelText("Label63"))) {
            for (const auto* group : {kSelfDriveRates, kDriverRates})
                for (int i = 0; i < 5; ++i) box(group[i].box)->setText(r.text(QString::fromLatin1(group[i].property)));
            for (const RateBox& b : kModelBoxes) box(b.box)->setText(r.text(QString::fromLatin1(b.property)));
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

HireMode frmOrdDetail::mode() const { return withDriver_->isChecked() ? HireMode::WithDriver : HireMode::SelfDrive; }

void frmOrdDetail::recomputePeriod() {
    const qint64 span = start_->date().daysTo(end_->date());
    // A rental within one day counts one day.
    const int days = span < 0 ? int(span) : std::max<int>(1, int(span));
    label("Label9")->setText(QString::number(days));
    label("Label12")->setText(rentalTier(mode(), days, halfDay_->isChecked() && halfDay_->isEnabled(), labelText("Label12")));
    box("Text6")->setText(end_->date().toString(QStringLiteral("yyyy-MM-dd")));
}

bool frmOrdDetail::stopped() { return serviceRefused(this, labelText("Label20"), number_); }

void frmOrdDetail::calculate() {
    if (stopped()) return;
    box("Text10")->setText(labelText("Label13").isEmpty() ? QStringLiteral("0") : labelText("Label13"));
    if (start_->date() > end_->date()) {
        ui::info(this, QStringLiteral("时间错误"));
        end_->setFocus();
        return;
    }
    const HireMode m = mode();
    const std::optional<Decimal> factor = number(labelText(m == HireMode::WithDriver ? "Label64" : "Label21"));
    if (!factor) {
        ui::info(this, QStringLiteral("客户的折扣率不是数字，无法计算租金。"));
        return;
    }
    RentRates rates;
    const auto rate = [this](const char* name) { return number(box(name)->text()).value_or(Decimal()); };
    rates.daily = rate("Text23");
    rates.dailyW = rate("Text24");
    rates.month = rate("Text22");
    rates.halfDayD = rate("Text19");
    rates.dailyD = rate("Text18");
    rates.monthD = rate("Text17");
    const std::optional<Decimal> rent = tierRent(rates, m, labelText("Label12"), labelText("Label9").toInt(), *factor);
    if (rent) box("Text8")->setText(amountText(*rent));
}

void frmOrdDetail::manualRent() {
    const std::optional<Decimal> rent = number(box("Text2")->text()), days = number(box("Text3")->text());
    if (rent && days) box("Text8")->setText(amountText((*rent * *days).rounded(2)));
}

// Rent and deposit: the amount paid now becomes their sum, nothing owed.
void frmOrdDetail::rentChanged() {
    if (!number(box("Text8")->text())) {
        ui::info(this, QStringLiteral("类型错误"));
        box("Text8")->setText(QStringLiteral("0.00"));
        return;
    }
    const Decimal sum = *number(box("Text8")->text()) + number(box("Text10")->text()).value_or(Decimal());
    box("Text9")->setText(amountText(sum));
    paidChanged();
}

void frmOrdDetail::depositChanged() {
    if (!number(box("Text10")->text())) {
        ui::info(this, QStringLiteral("类型错误"));
        box("Text10")->setText(QStringLiteral("0.00"));
        return;
    }
    rentChanged();
}

void frmOrdDetail::paidChanged() {
    if (!number(box("Text9")->text())) {
        ui::info(this, QStringLiteral("类型错误"));
        box("Text9")->setText(QStringLiteral("0.00"));
        return;
    }
    const Decimal owed = number(box("Text8")->text()).value_or(Decimal()) +
                         number(box("Text10")->text()).value_or(Decimal()) - *number(box("Text9")->text());
    box("Text1")->setText(amountText(owed));
    offerNextPayment();
}

// The next payment date is offered while something is owed, else empty.
void frmOrdDetail::offerNextPayment() {
    const bool owed = number(box("Text1")->text()).value_or(Decimal()) > Decimal();
    nextPayment_->setEnabled(owed);
    if (!owed)
        nextPayment_->setNull();
    else if (nextPayment_->isNull())
        nextPayment_->setValue(QDate::currentDate().addDays(30));
}

bool frmOrdDetail::checkEntries() {
    const auto filled = [](QLineEdit* b) { return !b->text().isEmpty(); };
    const auto numeric = [](QLineEdit* b) { return number(b->text()).has_value(); };
    QLineEdit* rent = box("Text2");
    QLineEdit* days = box("Text3");
    QLineEdit* paid = box("Text9");
    const auto badPaid = [this, paid] {
        const std::optional<Decimal> p = number(paid->text());
        const Decimal total =
            number(box("Text8")->text()).value_or(Decimal()) + number(box("Text10")->text()).value_or(Decimal());
        return !p || p->isNegative() || *p > total;
    };
    return passChecks(
        this, {{rent, [&] { return !filled(rent); }, QStringLiteral("日租金不能为空")},
               {rent, [&] { return !numeric(rent); }, QStringLiteral("类型错误")},
               {days, [&] { return !filled(days); }, QStringLiteral("租车天数不能为空")},
               {days, [&] { return !numeric(days); }, QStringLiteral("类型错误")},
               {box("Text5"), [this] { return box("Text5")->text().isEmpty(); }, QStringLiteral("合同编号不能为空")},
               {handler_, [this] { return handler_->currentText().isEmpty(); }, QStringLiteral("经办人不能为空")},
               {nullptr, [this] { return hour_->currentIndex() < 0 || minute_->currentIndex() < 0; },
                QStringLiteral("租车时间不能为空")},
               {driver_->findChild<QCheckBox*>(QStringLiteral("Check1")),
                [this] { return mode() == HireMode::WithDriver && driver_->driverName().isEmpty(); },
                QStringLiteral("司机不能为空")},
               {paid, badPaid, QStringLiteral("本次交款不能为负数，也不能大于租金与押金之和。")}});
}

void frmOrdDetail::commit() {
    if (stopped()) return;
    if (!confirm(this, QStringLiteral("您是否确定要提交该项记录"))) return;
    if (!checkEntries()) return;
    RentalContract c;
    c.customerId = rental_.customerId;
    c.customerNumber = number_;
    c.customerName = labelText("Label39");
    c.phone = labelText("Label40");
    c.vehicleItemId = rental_.vehicleItemId;
    c.plate = labelText("Label41");
    if (!vehicleOdometer_.isEmpty()) c.odometer = vehicleOdometer_;
    c.pactId = box("Text5")->text();
    c.pawn = box("Text13")->text();
    c.handler = handler_->currentText();
    c.start = QDateTime(start_->date(), QTime(hour_->currentText().toInt(), minute_->currentText().toInt()));
    c.plannedReturn = QDateTime(end_->date(), QTime(0, 0));
    c.tier = labelText("Label12");
    c.mode = mode();
    if (c.mode == HireMode::WithDriver) c.driver = driver_->driverName();
    c.dispatchPlace = box("Text7")->text();
    c.remarks = remarks_->toPlainText();
    c.dailyRent = *number(box("Text2")->text());
    c.days = *number(box("Text3")->text());
    c.rent = number(box("Text8")->text()).value_or(Decimal());
    c.deposit = number(box("Text10")->text()).value_or(Decimal());
    c.paidNow = *number(box("Text9")->text());
    c.fromAccount = account_->isChecked();
    c.password = box("Text36")->text();
    c.nextPayment = nextPayment_->value();
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        if (!stored(this, store(call, c, QDateTime::currentDateTime()), box("Text36"))) return;
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    ok_->setEnabled(false);
    if (committed_) committed_();
}

void frmOrdDetail::print() { reports::printRecord(this, QStringLiteral("drpHireCar"), {box("Text5")->text()}); }

}  // namespace zarv::app::hire
