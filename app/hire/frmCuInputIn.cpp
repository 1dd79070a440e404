#include "app/hire/frmCuInputIn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/RentEntry.h"
#include "app/hire/DriverArea.h"
#include "app/hire/ContractParts.h"
#include "app/main/PageList.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "data/hire/RentalCommit.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

namespace {

constexpr int kRentRight = 47;
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

std::optional<Decimal> number(const QString& text) {
    const QString t = text.trimmed();
    return isNumeric(t) ? Decimal::parse(t) : std::nullopt;
}

QLineEdit* lineBox(const char* name, int maxLength, QWidget* parent, const QString& value = QString()) {
    auto* b = makeControl<QLineEdit>({"", name, Field::Text, nullptr, maxLength, value}, parent);
    return b;
}

QLabel* hiddenLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->hide();
    return l;
}

}  // namespace

// --- The customer number ------------------------------------------------------------------

frmCuInputIn::frmCuInputIn(const WindowContext& context, int vehicleItemId)
    : QDialog(context.parent), context_(context), vehicle_(vehicleItemId) {
    setObjectName(QStringLiteral("frmCuInputIn"));
    setWindowTitle(QStringLiteral("请输入"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    number_ = lineBox("Text1(0)", 50, this);
    auto* caption = new QLabel(QStringLiteral("客户编号"));
    caption->setObjectName(QStringLiteral("Label5"));
    form->addRow(caption, number_);
    top->addLayout(form);
    id_ = hiddenLabel("Label1", this);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmCuInputIn::ok);
}

void frmCuInputIn::ok() {
    if (!findCustomer(this, id_, number_->text())) return;
    bool cancelled = false;
    frmOrdDetailIn form(context_.over(this), {id_->text().toInt(), number_->text(), vehicle_}, [&] { cancelled = true; });
    form.exec();
    if (cancelled) reject();
}

// --- The rental form ------------------------------------------------------------------------

frmOrdDetailIn::frmOrdDetailIn(const WindowContext& context, const RentalContext& rental, std::function<void()> cancelled)
    : QDialog(context.parent), context_(context), rental_(rental), cancelled_(std::move(cancelled)) {
    setObjectName(QStringLiteral("frmOrdDetailIn"));
    setWindowTitle(QStringLiteral("租车细节"));
    build();
    load();
}

QLineEdit* frmOrdDetailIn::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QLabel* frmOrdDetailIn::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void frmOrdDetailIn::build() {
    auto* top = new QVBoxLayout(this);
    for (const char* name : {"Label20", "Label28", "Label13", "Label21", "Label26"}) hiddenLabel(name, this);
    customers_ = framedList(top, QStringLiteral("客户信息"), "Frame4", "ListView1",
                            "客户名称;地址;电话;折扣率;账户金额(元);客户类型;状态;备注");
    vehicles_ = framedList(top, QStringLiteral("车辆信息"), "Frame1(1)", "LstHire",
                           "型号;车牌号;颜色;位置;购买时间;日租金(元);周租金(元);月租金(元);押金(元);日限制公里;"
                           "超出费用(元/公里);超出费用(元/小时)");

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tabs_, 1);

    // 填写信息
    auto* info = new QWidget;
    auto* grid = new QGridLayout(info);
    const auto caption = [](const char* t) { return new QLabel(QString::fromUtf8(t)); };
    grid->addWidget(caption("合同编号"), 0, 0);
    grid->addWidget(lineBox("Text5", 66, this), 0, 1);
    grid->addWidget(caption("抵押证件"), 0, 2);
    pawn_ = makeControl<QComboBox>({"", "Combo1", Field::PickOnly}, this);
    grid->addWidget(pawn_, 0, 3);
    auto* period = new QGroupBox(QStringLiteral("起止时间"));
    period->setObjectName(QStringLiteral("Frame1(0)"));
    auto* pg = new QGridLayout(period);
    pg->addWidget(caption("租车时间"), 0, 0);
    pg->addWidget(lineBox("Text1", 0, period), 0, 1);
    pg->addWidget(caption("还车时间"), 0, 2);
    end_ = new QDateTimeEdit(period);
    end_->setObjectName(QStringLiteral("DTPicker1"));
    end_->setCalendarPopup(true);
    end_->setDisplayFormat(kTimeFormat);
    pg->addWidget(end_, 0, 3);
    pg->addWidget(caption("您的租车时间(天)"), 1, 0);
    auto* days = new QLabel;
    days->setObjectName(QStringLiteral("Label9"));
    pg->addWidget(days, 1, 1);
    pg->addWidget(caption("租车模式为"), 1, 2);
    auto* tier = new QLabel;
    tier->setObjectName(QStringLiteral("Label12"));
    pg->addWidget(tier, 1, 3);
    grid->addWidget(period, 1, 0, 1, 4);
    lineBox("Text6", 0, this)->hide();
    grid->addWidget(caption("出车公里"), 2, 0);
    grid->addWidget(lineBox("Text2", 10, this), 2, 1);
    grid->addWidget(caption("出车油量(升)"), 2, 2);
    grid->addWidget(lineBox("Text3", 10, this), 2, 3);
    grid->addWidget(caption("租车位置"), 3, 0);
    QLineEdit* place = lineBox("Text7", 0, this);
    place->setEnabled(false);
    grid->addWidget(place, 3, 1);
    grid->addWidget(caption("派车地点"), 3, 2);
    grid->addWidget(lineBox("Text11", 100, this), 3, 3);
    grid->addWidget(caption("备注"), 4, 0);
    grid->addWidget(lineBox("Text4", 100, this), 4, 1, 1, 3);
    driver_ = new DriverArea;
    grid->addWidget(driver_, 5, 0, 1, 4);
    grid->setRowStretch(6, 1);
    tabs_->addTab(info, QStringLiteral("填写信息"));

    // 经办人选择
    auto* clerk = new QGroupBox;
    clerk->setObjectName(QStringLiteral("Frame5"));
    auto* cl = new QVBoxLayout(clerk);
    employees_ = new PageList(QStringLiteral("lstEmployee"),
                              parseColumns("姓名;性别;年龄;身份证号;驾照号;地址;电话;聘用时间"), false);
    cl->addWidget(employees_, 1);
    auto* row = new QHBoxLayout;
    auto* clerkCaption = new QLabel(QStringLiteral("经办人选择"));
    clerkCaption->setObjectName(QStringLiteral("Label27"));
    row->addWidget(clerkCaption);
    QLabel* chosen = label("Label26");
    chosen->show();
    row->addWidget(chosen, 1);
    QPushButton* find = button(QStringLiteral("选择"), "Command6");
    row->addWidget(find);
    cl->addLayout(row);
    tabs_->addTab(clerk, QStringLiteral("经办人选择"));

    // 缴纳金额
    auto* pay = new QGroupBox(QStringLiteral("缴纳金额"));
    pay->setObjectName(QStringLiteral("Frame2"));
    auto* pl = new QGridLayout(pay);
    pl->addWidget(caption("预交租金(元)"), 0, 0);
    pl->addWidget(lineBox("Text8", 9, pay, QStringLiteral("0.00")), 0, 1);
    pl->addWidget(caption("实交押金(元)"), 0, 2);
    pl->addWidget(lineBox("Text10", 9, pay, QStringLiteral("0.00")), 0, 3);
    pl->addWidget(caption("交款总额(元)"), 0, 4);
    QLineEdit* total = lineBox("Text9", 0, pay, QStringLiteral("0.00"));
    total->setEnabled(false);
    pl->addWidget(total, 0, 5);
    calc_ = button(QStringLiteral("费用计算"), "Command5", pay);
    pl->addWidget(calc_, 0, 6);
    top->addWidget(pay);

    const CommitButtons buttons = commitButtons(top);
    ok_ = buttons.ok;

    connect(end_, &QDateTimeEdit::dateTimeChanged, this, &frmOrdDetailIn::recompute);
    connect(box("Text1"), &QLineEdit::editingFinished, this, &frmOrdDetailIn::recompute);
    connect(driver_->findChild<QCheckBox*>(QStringLiteral("Check1")), &QCheckBox::toggled, this,
            &frmOrdDetailIn::recompute);
    for (const char* name : {"Text8", "Text10"}) {
        QLineEdit* b = box(name);
        connect(b, &QLineEdit::textChanged, this, [this, b] { totalChanged(b); });
    }
    connect(employees_, &PageList::clicked, this, [this] {
        if (employees_->selectedRow() >= 0) label("Label26")->setText(employees_->selectedText(0));
    });
    connect(find, &QPushButton::clicked, this, &frmOrdDetailIn::findEmployees);
    connect(calc_, &QPushButton::clicked, this, &frmOrdDetailIn::calculate);
    connect(ok_, &QPushButton::clicked, this, &frmOrdDetailIn::commit);
    connect(buttons.cancel, &QPushButton::clicked, this, [this] {
        reject();
        if (cancelled_) cancelled_();
    });
    connect(buttons.print, &QPushButton::clicked, this, &frmOrdDetailIn::print);
}

void frmOrdDetailIn::load() {
    const QDateTime now = QDateTime::currentDateTime();
    {
        const QSignalBlocker quiet(end_);
        end_->setDateTime(now.addDays(1));
    }
    box("Text1")->setText(now.toString(kTimeFormat));
    try {
        ZarvDBCall call;
        for (const Pawn& p : call.ShowPawn()) pawn_->addItem(p.text(QStringLiteral("PawnName")));
        pawn_->setCurrentIndex(-1);
        const Collection<Customer> customers = call.ShowCustomerByID(rental_.customerId);
        customers_->records()->setRecords(
            customers, QStringLiteral("CustomerName;Address;Phone;Discount;Account;CType;Status;Descriptio").split(u';'));
        for (const Customer& c : customers) {
            label("Label21")->setText(c.text(QStringLiteral("Discount")));
            label("Label20")->setText(c.text(QStringLiteral("Status")));
            number_ = c.text(QStringLiteral("CustomerNumber"));
        }
        // The vehicle the view showed, not the row of another list.
        const Collection<VehicleItem> vehicles = call.ShowVeItemByID(QString::number(rental_.vehicleItemId));
        vehicles_->records()->setRecords(
            vehicles, QStringLiteral("VehicleName;SerialNumber;Color;RShopName;DatePurchased;DailyHireCharge;"
                                     "WeekHireCharge;MonthHireCharge;Deposit;Limit;UnitPaiy;HourPaiy")
                          .split(u';'));
        for (const VehicleItem& v : vehicles) {
            label("Label13")->setText(v.text(QStringLiteral("Deposit")));
            box("Text7")->setText(v.text(QStringLiteral("RShopName")));
            box("Text2")->setText(v.text(QStringLiteral("BS")));
            vehicleName_ = v.text(QStringLiteral("VehicleName"));
        }
        employees_->records()->setRecords(
            call.ShowEmployee(), QStringLiteral("EmployeeName;Sex;Age;Card;License;Address;Phone;PyTime").split(u';'));
        for (const Employee& e : call.ShowEmployeeByUN(context_.session.userName()))
            label("Label26")->setText(e.text(QStringLiteral("EmployeeName")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    box("Text5")->setText(documentNumber(QStringLiteral("HT"), now, number_));
    recompute();
}

HireMode frmOrdDetailIn::mode() const { return driver_->wanted() ? HireMode::WithDriver : HireMode::SelfDrive; }

void frmOrdDetailIn::recompute() {
    const std::optional<DateText> start = readDateText(box("Text1")->text());
    if (!start) return;
    const std::optional<int> days = hireDays(start->date, end_->date());
    label("Label9")->setText(days ? QString::number(*days) : QStringLiteral("0"));
    label("Label12")->setText(rentalTier(mode(), days.value_or(0), false, label("Label12")->text()));
    box("Text6")->setText(end_->dateTime().toString(kTimeFormat));
}

bool frmOrdDetailIn::stopped() { return serviceRefused(this, label("Label20")->text(), number_); }

void frmOrdDetailIn::calculate() {
    if (stopped()) return;
    box("Text10")->setText(label("Label13")->text().isEmpty() ? QStringLiteral("0") : label("Label13")->text());
    const std::optional<DateText> start = readDateText(box("Text1")->text());
    if (!start || QDateTime(start->date, start->time) > end_->dateTime()) {
        ui::info(this, QStringLiteral("时间错误"));
        end_->setFocus();
        return;
    }
    const std::optional<Decimal> factor = number(label("Label21")->text());
    if (!factor) {
        ui::info(this, QStringLiteral("客户的折扣率不是数字，无法计算租金。"));
        return;
    }
    RentRates rates;
    try {
        ZarvDBCall call;
        for (const VehicleItem& r : call.VehicleFeeSearch(vehicleName_)) rates = RentRates::fromRecord(r);
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    const std::optional<Decimal> rent =
        tierRent(rates, mode(), label("Label12")->text(), label("Label9")->text().toInt(), *factor);
    if (rent) box("Text8")->setText(rent->toString());
}

// The total paid follows the rent and the deposit; a box that holds no number goes back to 0.00.
void frmOrdDetailIn::totalChanged(QLineEdit* changed) {
    if (!number(changed->text())) {
        ui::info(this, QStringLiteral("类型错误"));
        changed->setText(QStringLiteral("0.00"));
        return;
    }
    const Decimal sum = number(box("Text8")->text()).value_or(Decimal()) + number(box("Text10")->text()).value_or(Decimal());
    box("Text9")->setText(sum.toString());
}

void frmOrdDetailIn::findEmployees() {
    const QString name = ui::input(this, QStringLiteral("请输入经办人姓名："), QStringLiteral("输入")).value_or(QString());
    try {
        ZarvDBCall call;
        employees_->records()->setRecords(
            call.ShowEmployeeByName(name),
            QStringLiteral("EmployeeName;Sex;Age;Card;License;Address;Phone;PyTime").split(u';'));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOrdDetailIn::commit() {
    if (stopped()) return;
    QLineEdit* odometer = box("Text2");
    QLineEdit* fuel = box("Text3");
    const std::optional<DateText> start = readDateText(box("Text1")->text());
    if (!passChecks(this, {{odometer, [&] { return odometer->text().isEmpty(); }, QStringLiteral("出车公里数不能为空")},
                           {odometer, [&] { return !number(odometer->text()); }, QStringLiteral("类型错误")},
                           {fuel, [&] { return !fuel->text().isEmpty() && !number(fuel->text()); }, QStringLiteral("类型错误")},
                           {box("Text5"), [this] { return box("Text5")->text().isEmpty(); }, QStringLiteral("合同编号不能为空")}}))
        return;
    if (label("Label26")->text().isEmpty()) {
        tabs_->setCurrentIndex(1);  // the clerk is picked on its own tab
        ui::info(this, QStringLiteral("经办人不能为空"));
        employees_->setFocus();
        return;
    }
    if (!passChecks(this, {{calc_, [this] { return number(box("Text9")->text()).value_or(Decimal()) < Decimal::fromInt(1); },
                            QStringLiteral("费用不能为空")},
                           {box("Text1"), [&] { return !start || QDateTime(start->date, start->time) > end_->dateTime(); },
                            QStringLiteral("时间错误")}}))
        return;
    RentalContract c;
    c.customerId = rental_.customerId;
    c.customerNumber = number_;
    if (!customers_->records()->rowCount()) return;
    c.customerName = customers_->records()->text(0, 0);
    c.phone = customers_->records()->text(0, 2);
    c.vehicleItemId = rental_.vehicleItemId;
    c.plate = vehicles_->records()->rowCount() ? vehicles_->records()->text(0, 1) : QString();
    c.odometer = odometer->text().trimmed();
    if (!fuel->text().trimmed().isEmpty()) c.fuel = fuel->text().trimmed();
    c.pactId = box("Text5")->text();
    c.handler = label("Label26")->text();
    c.start = QDateTime(start->date, start->time);
    c.plannedReturn = end_->dateTime();
    c.tier = label("Label12")->text();
    c.mode = mode();
    if (c.mode == HireMode::WithDriver) c.driver = driver_->driverName();
    c.dispatchPlace = box("Text11")->text();
    c.remarks = box("Text4")->text();
    c.rent = number(box("Text8")->text()).value_or(Decimal());
    c.deposit = number(box("Text10")->text()).value_or(Decimal());
    c.paidNow = c.rent + c.deposit;  // everything is paid now, in cash
    const int days = std::max(1, label("Label9")->text().toInt());
    c.days = Decimal::fromInt(days);
    // The daily rent agreed: the rent over the days, to the fen.
    c.dailyRent = Decimal::fromDouble(c.rent.toDouble() / days).rounded(2);
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        const RentalOutcome out = commitRental(call, c, QDateTime::currentDateTime());
        if (!out.stored()) {
            if (out.refusal == RentalRefusal::ServiceStopped)
                serviceStopped(this);
            else
                ui::info(this, out.message);
            return;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    ok_->setEnabled(false);
}

void frmOrdDetailIn::print() {
    if (reports::printRecord(this, QStringLiteral("drpHireCar"), {box("Text5")->text()}))
        reports::printRecord(this, QStringLiteral("drpHireCarYCD"), {box("Text5")->text()});
}

ZARV_WINDOWS(rentFromView) {
    windows.add(QStringLiteral("frmCuInputIn"), [](const WindowContext& c) -> std::unique_ptr<QDialog> {
        if (!c.allows(kRentRight, c.parent)) return nullptr;
        return std::make_unique<frmCuInputIn>(c, c.id());
    });
    // The "租车" of the vehicle views hands over the vehicle it shows.
    setRentHandler([](QWidget* parent, int vehicleItemId) {
        WindowContext c;
        c.parent = parent;
        c.key = toKey(vehicleItemId);
        showWindow(c, QStringLiteral("frmCuInputIn"), QStringLiteral("租车"));
    });
}

}  // namespace zarv::app::hire
