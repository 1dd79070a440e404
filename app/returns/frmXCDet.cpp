#include "app/returns/frmXCDet.h"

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
#include "app/hire/ContractParts.h"
#include "app/hire/Rental.h"
#include "app/main/PageList.h"
#include "app/reports/Reports.h"
#include "app/returns/FeeTab.h"
#include "app/returns/Settle.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DocumentNumber.h"
#include "data/hire/RentalCommit.h"
#include "platform/ui/Ui.h"

namespace zarv::app::returns {

namespace {

// The rate boxes of "车辆费用列表": box, caption, property.
const struct {
    const char* box;
    const char* caption;
    const char* property;
} kRates[] = {{"Text23", "1-7天(元/日)", "DailyHireCharge"},    {"Text24", "8-29天(元/日)", "DailyHireChargeW"},
              {"Text22", "30天以上（月租）(元/月)", "MonthHireCharge"}, {"Text21", "超时罚金(小时/元)", "HourPaiy"},
              {"Text20", "超距罚金(公里/元)", "UnitPaiy"},       {"Text19", "代驾 半日租(元/半日)", "MonthHireCharge3"},
              {"Text18", "代驾 日租(元/日)", "MonthHireCharge6"},  {"Text17", "代驾 月租(元/月)", "MonthHireCharge12"},
              {"Text15", "代驾 超时罚金(小时/元)", "HourPaiyD"},  {"Text14", "代驾 超距罚金(公里/元)", "UnitPaiyD"},
              {"Text26", "押金(元)", "Deposit"},                  {"Text25", "日限制公里数", "Limit"}};

}  // namespace

frmXCDet::frmXCDet(const WindowContext& context, int customerId, int vehicleItemId)
    : QDialog(context.parent), context_(context), customerId_(customerId), vehicleItemId_(vehicleItemId) {
    setObjectName(QStringLiteral("frmXCDet"));
    setWindowTitle(QStringLiteral("换车细节"));
    build();
    load();
}

QLineEdit* frmXCDet::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QString frmXCDet::text(const char* name) const { return childText(this, name); }

void frmXCDet::build() {
    auto* top = new QVBoxLayout(this);
    hiddenLabels(this, {"Label20", "Label21", "Label64", "Label39", "Label40", "Label13", "Label63", "Label41", "Label28"});
    const auto make = [this](const char* name, const QString& value = QString(), bool enabled = true) {
        return textBox(this, name, value, enabled);
    };
    make("Text12")->hide();  // the account balance
    make("Text6")->hide();   // the planned return as text

    auto* customerFrame = new QGroupBox(QStringLiteral("客户信息"));
    customers_ = new PageList(QStringLiteral("ListView1"),
                              parseColumns("客户名称;地址;电话;自驾折扣率;代驾折扣率;账户金额(元);客户类型;状态;备注"), false);
    customers_->setMaximumHeight(70);
    (new QVBoxLayout(customerFrame))->addWidget(customers_);
    auto* vehicleFrame = new QGroupBox(QStringLiteral("车辆信息"));
    vehicles_ = new PageList(QStringLiteral("LstHire"), parseColumns("车辆型号;车牌号;颜色;位置;购买时间"), false);
    vehicles_->setMaximumHeight(70);
    (new QVBoxLayout(vehicleFrame))->addWidget(vehicles_);
    top->addWidget(customerFrame);
    top->addWidget(vehicleFrame);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tabs, 1);

    auto* info = new QWidget;
    auto* g = new QGridLayout(info);
    g->addWidget(new QLabel(QStringLiteral("合同编号")), 0, 0);
    QLineEdit* number = make("Text5");
    number->setMaxLength(66);
    g->addWidget(number, 0, 1, 1, 3);
    auto* period = new QGroupBox(QStringLiteral("起止时间"));
    auto* pg = new QGridLayout(period);
    pg->addWidget(new QLabel(QStringLiteral("计费起始时间")), 0, 0);
    QLineEdit* start = make("Text13");
    pg->addWidget(start, 0, 1);
    pg->addWidget(new QLabel(QStringLiteral("计划还车日期")), 0, 2);
    end_ = datePicker(QStringLiteral("DTPicker1"), period);
    pg->addWidget(end_, 0, 3);
    const hire::DriveChoice drive = hire::driveChoice(pg, 1);
    selfDrive_ = drive.selfDrive;
    withDriver_ = drive.withDriver;
    halfDay_ = drive.halfDay;
    auto* days = new QLabel;
    days->setObjectName(QStringLiteral("Label9"));
    auto* tier = new QLabel;
    tier->setObjectName(QStringLiteral("Label12"));
    days->setStyleSheet(QStringLiteral("color: blue"));
    tier->setStyleSheet(QStringLiteral("color: blue"));
    pg->addWidget(new QLabel(QStringLiteral("您的租车时间(天)")), 2, 0);
    pg->addWidget(days, 2, 1);
    pg->addWidget(new QLabel(QStringLiteral("租车模式为")), 2, 2);
    pg->addWidget(tier, 2, 3);
    g->addWidget(period, 1, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("出车公里")), 2, 0);
    g->addWidget(make("Text2"), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("出车油量")), 2, 2);
    g->addWidget(make("Text3"), 2, 3);
    g->addWidget(new QLabel(QStringLiteral("租车位置")), 3, 0);
    g->addWidget(make("Text7", QString(), false), 3, 1);
    g->addWidget(new QLabel(QStringLiteral("经办人")), 3, 2);
    clerk_ = makeControl<QComboBox>({"", "Combo2", Field::PickOnly});
    g->addWidget(clerk_, 3, 3);
    g->setRowStretch(4, 1);
    tabs->addTab(info, QStringLiteral("填写信息"));

    auto* rates = new QWidget;
    auto* rg = new QGridLayout(rates);
    int row = 0, col = 0;
    for (const auto& r : kRates) {
        rg->addWidget(new QLabel(QString::fromUtf8(r.caption)), row, col);
        QLineEdit* b = make(r.box, QStringLiteral("0"), false);
        b->setAlignment(Qt::AlignRight);
        rg->addWidget(b, row, col + 1);
        col += 2;
        if (col >= 4) col = 0, ++row;
    }
    tabs->addTab(rates, QStringLiteral("车辆费用列表"));

    auto* notes = new QWidget;
    auto* nl = new QHBoxLayout(notes);
    nl->addWidget(new QLabel(QStringLiteral("备注")), 0, Qt::AlignTop);
    remarks_ = new QPlainTextEdit;
    remarks_->setObjectName(QStringLiteral("Text4"));
    nl->addWidget(remarks_);
    tabs->addTab(notes, QStringLiteral("备注"));

    const hire::PaymentFrame pay = hire::paymentFrame(9);
    nextPayment_ = pay.nextPayment;
    account_ = pay.account;
    top->addWidget(pay.frame);

    const hire::CommitButtons buttons = hire::commitButtons(top);
    ok_ = buttons.ok;

    connect(end_, &QDateEdit::dateChanged, this, &frmXCDet::recomputePeriod);
    connect(selfDrive_, &QRadioButton::toggled, this, &frmXCDet::recomputePeriod);
    connect(halfDay_, &QCheckBox::toggled, this, &frmXCDet::recomputePeriod);
    connect(start, &QLineEdit::textChanged, this, [this, start] {
        if (!readMoment(start->text())) start->setText(momentText(QDateTime::currentDateTime()));
        recomputePeriod();
    });
    for (QLineEdit* b : {pay.rent, pay.deposit, pay.paid})
        connect(b, &QLineEdit::textChanged, this, [this, b] { amountChanged(b); });
    connect(pay.calculate, &QPushButton::clicked, this, &frmXCDet::calculate);
    connect(ok_, &QPushButton::clicked, this, &frmXCDet::commit);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.print, &QPushButton::clicked, this, &frmXCDet::print);
}

void frmXCDet::load() {
    const QDateTime now = QDateTime::currentDateTime();
    box("Text13")->setText(momentText(now));
    end_->setDate(now.date().addDays(1));
    try {
        clerk_->addItems(employeeNames());
        clerk_->setCurrentIndex(clerk_->findText(clerkName(context_.session.userName())));
        ZarvDBCall call;
        const Collection<Customer> found = call.ShowCustomerByID(customerId_);
        customers_->records()->setRecords(
            found, QStringLiteral("CustomerName;Address;Phone;Discount;DJZK;Account;CType;Status;Descriptio").split(u';'));
        for (const Customer& c : found) {
            setChildText(this, "Label21", c.text(QStringLiteral("Discount")));
            setChildText(this, "Label20", c.text(QStringLiteral("Status")));
            setChildText(this, "Label39", c.text(QStringLiteral("CustomerName")));
            setChildText(this, "Label40", c.text(QStringLiteral("Phone")));
            setChildText(this, "Label64", c.text(QStringLiteral("DJZK")));
            number_ = c.text(QStringLiteral("CustomerNumber"));
        }
        const Collection<VehicleItem> vehicles = call.ShowVeItemByID(QString::number(vehicleItemId_));
        vehicles_->records()->setRecords(vehicles,
                                         QStringLiteral("VehicleName;SerialNumber;Color;RShopName;DatePurchased").split(u';'));
        for (const VehicleItem& v : vehicles) {
            setChildText(this, "Label13", v.text(QStringLiteral("Deposit")));
            box("Text7")->setText(v.text(QStringLiteral("RShopName")));
            setChildText(this, "Label63", v.text(QStringLiteral("VehicleName")));
            setChildText(this, "Label41", v.text(QStringLiteral("SerialNumber")));
            box("Text2")->setText(v.text(QStringLiteral("BS")));
        }
        box("Text5")->setText(documentNumber(QStringLiteral("HT"), now, number_));
        for (const JFXF& a : call.ShowCustomersZHByNumber(number_)) box("Text12")->setText(a.text(QStringLiteral("ZHYE")));
        for (const VehicleItem& r : call.VehicleFeeSearch(text("Label63")))
            for (const auto& rate : kRates) box(rate.box)->setText(r.text(QString::fromLatin1(rate.property)));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    recomputePeriod();
}

HireMode frmXCDet::mode() const { return withDriver_->isChecked() ? HireMode::WithDriver : HireMode::SelfDrive; }

void frmXCDet::recomputePeriod() {
    const std::optional<QDateTime> start = readMoment(box("Text13")->text());
    if (!start) return;
    const int days = int(start->date().daysTo(end_->date()));
    setChildText(this, "Label9", QString::number(days));
    setChildText(this, "Label12", rentalTier(mode(), days, halfDay_->isChecked() && mode() == HireMode::WithDriver,
                                             text("Label12")));
    box("Text6")->setText(QDateTime(end_->date(), start->time()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void frmXCDet::calculate() {
    if (text("Label20").trimmed() == QStringLiteral("暂停")) {
        hire::serviceStopped(this);
        return;
    }
    box("Text10")->setText(text("Label13").isEmpty() ? QStringLiteral("0") : text("Label13"));
    const std::optional<QDateTime> start = readMoment(box("Text13")->text());
    if (!start || start->date() > end_->date()) {
        ui::info(this, QStringLiteral("时间错误"));
        end_->setFocus();
        return;
    }
    const std::optional<Decimal> factor = readAmount(text(mode() == HireMode::WithDriver ? "Label64" : "Label21"));
    if (!factor) {
        ui::info(this, QStringLiteral("客户的折扣率不是数字，无法计算租金。"));
        return;
    }
    VehicleItem r;
    for (const auto& rate : kRates) r.let(QString::fromLatin1(rate.property), box(rate.box)->text());
    const std::optional<Decimal> rent =
        tierRent(RentRates::fromRecord(r), mode(), text("Label12"), text("Label9").toInt(), *factor);
    if (!rent) return;
    box("Text8")->setText(amountText(*rent));
    box("Text9")->setText(amountText(*rent + readAmount(box("Text10")->text()).value_or(Decimal())));
}

void frmXCDet::amountChanged(QLineEdit* b) {
    if (!readAmount(b->text())) {
        ui::info(this, QStringLiteral("类型错误"));
        b->setText(QStringLiteral("0.00"));
        return;
    }
    const auto a = [this](const char* name) { return readAmount(box(name)->text()).value_or(Decimal()); };
    const Decimal owed = a("Text8") + a("Text10") - a("Text9");
    box("Text1")->setText(amountText(owed));
    nextPayment_->setEnabled(owed > Decimal());
    if (owed > Decimal() && nextPayment_->isNull()) nextPayment_->setValue(QDate::currentDate().addDays(30));
    if (!(owed > Decimal())) nextPayment_->setNull();
}

void frmXCDet::commit() {
    if (text("Label20").trimmed() == QStringLiteral("暂停")) {
        hire::serviceStopped(this);
        return;
    }
    if (!confirm(this, QStringLiteral("您是否确定要提交该项记录"))) return;
    QLineEdit* km = box("Text2");
    QLineEdit* fuel = box("Text3");
    if (!passChecks(this, {{km, [km] { return km->text().isEmpty(); }, QStringLiteral("出车公里数不能为空")},
                           {km, [km] { return !readAmount(km->text()); }, QStringLiteral("类型错误")},
                           {fuel, [fuel] { return !fuel->text().isEmpty() && !readAmount(fuel->text()); },
                            QStringLiteral("类型错误")},
                           {box("Text5"), [this] { return box("Text5")->text().isEmpty(); },
                            QStringLiteral("合同编号不能为空")},
                           {clerk_, [this] { return clerk_->currentText().isEmpty(); }, QStringLiteral("经办人不能为空")}}))
        return;
    const std::optional<QDateTime> start = readMoment(box("Text13")->text());
    if (!start || start->date() > end_->date()) {
        ui::info(this, QStringLiteral("时间错误"));
        return;
    }
    const auto a = [this](const char* name) { return readAmount(box(name)->text()).value_or(Decimal()); };
    RentalContract c;
    c.customerId = customerId_;
    c.customerNumber = number_;
    c.customerName = text("Label39");
    c.phone = text("Label40");
    c.vehicleItemId = vehicleItemId_;
    c.plate = text("Label41");
    c.odometer = km->text().trimmed();
    c.fuel = fuel->text().trimmed();
    c.pactId = box("Text5")->text();
    c.handler = clerk_->currentText();
    c.start = *start;
    c.plannedReturn = QDateTime(end_->date(), start->time());
    c.tier = text("Label12");
    c.mode = mode();
    c.dispatchPlace = box("Text7")->text();
    c.remarks = remarks_->toPlainText();
    c.days = Decimal::fromInt(text("Label9").toInt());
    c.rent = a("Text8");
    c.deposit = a("Text10");
    c.paidNow = a("Text9");
    c.fromAccount = account_->isChecked();
    c.password = box("Text36")->text();
    c.nextPayment = nextPayment_->value();
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        const RentalOutcome out = commitRental(call, c, QDateTime::currentDateTime());
        if (!out.stored()) {
            if (out.refusal == RentalRefusal::ServiceStopped) {
                hire::serviceStopped(this);
                return;
            }
            ui::info(this, out.message);
            if (out.refusal == RentalRefusal::WrongPassword) box("Text36")->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    ok_->setEnabled(false);
}

void frmXCDet::print() { reports::printRecord(this, QStringLiteral("drpHT"), {box("Text5")->text()}); }

}  // namespace zarv::app::returns
