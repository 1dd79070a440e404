/*
 * Rents out one vehicle that was already chosen elsewhere: a small dialog takes a customer number,
 * then a second modal form over it takes the contract. The dialog hands over the customer's ID,
 * the typed number and the vehicle's ID. The form supplies the controls, the lists and some of the
 * checks, while its ContractForm member does the counting, the pricing and the storing. Controls
 * must exist before they are filled, so the form is built first and loaded second. The
 * registration at the end also sets the handler that starts the whole chain from a vehicle ID.
 */
#include "app/hire/frmCuInputIn.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/common/RentEntry.h"
#include "app/hire/ContractParts.h"
#include "app/hire/DriverArea.h"
#include "app/main/PageHost.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

namespace {

// Cash, everything paid now; the start typed, the return a day and time.
ContractSetup fromView() {
    // These entries are control names, so each must stay equal to the name the control gets in
    // build. "Label26" is the clerk's label, which is no form field and is therefore spelled out.
    // This form builds no control for the four null entries.
    return {.pawn = contract::kPledge.name,
            .start = contract::kStartIn.name,
            .resetBadStart = false,
            .odometer = contract::kOdometer.name,
            .fuel = contract::kFuelLitres.name,
            .dispatch = contract::kDispatch.name,
            .handler = "Label26",
            .remarks = contract::kRemarksLine.name,
            .owed = nullptr,
            .account = nullptr,
            .password = nullptr,
            .nextPayment = nullptr,
            .confirmFirst = false};
}

}  // namespace

// --- The customer number ------------------------------------------------------------------

frmCuInputIn::frmCuInputIn(const WindowContext& context, int vehicleItemId)
    : QDialog(context.parent), context_(context), vehicle_(vehicleItemId) {
    setObjectName(QStringLiteral("frmCuInputIn"));
    setWindowTitle(QStringLiteral("请输入"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The caption is left empty here because the row takes its label from the separate QLabel
    // below, which carries an object name of its own.
    number_ = makeControl<QLineEdit>({"", "Text1(0)", Field::Text, nullptr, 50}, this);
    auto* caption = new QLabel(QStringLiteral("客户编号"));
    caption->setObjectName(QStringLiteral("Label5"));
    form->addRow(caption, number_);
    top->addLayout(form);
    id_ = new QLabel(this);  // the customer found, for the finder
    id_->setObjectName(QStringLiteral("Label1"));
    id_->hide();
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmCuInputIn::ok);
}

// A failed check returns and leaves this dialog open, so another number can be tried. findCustomer
// has to come first: the rental form gets the customer's ID out of the hidden label id_ that it is
// given.
void frmCuInputIn::ok() {
    if (!findCustomer(this, id_, number_->text())) return;
    // The shop rule of every new contract: a view shows other shops' vehicles too.
    if (standsElsewhere(this, vehicle_, context_.session.shop())) return;
    // exec blocks until the form closes, so the callback may write to this local by reference.
    // "取消" in the form sets it and closes this dialog too; closing the form by its title bar does
    // not run the callback, and this dialog stays for another number.
    bool cancelled = false;
    frmOrdDetailIn form(context_.over(this), {id_->text().toInt(), number_->text(), vehicle_}, [&] { cancelled = true; });
    form.exec();
    if (cancelled) reject();
}

// --- The rental form ------------------------------------------------------------------------

frmOrdDetailIn::frmOrdDetailIn(const WindowContext& context, const RentalContext& rental, std::function<void()> cancelled)
    : FormDialog(context.parent, "frmOrdDetailIn", QStringLiteral("租车细节")),
      context_(context),
      cancelled_(std::move(cancelled)),
      contract_(this, form_, fromView(), rental.customerId, rental.vehicleItemId) {
    // The order is fixed: load writes into end_, deposit_, clerk_ and the lists, which are null
    // until build has made them.
    build();
    load();
}

// Lays the window out from top to bottom: customer list, vehicle list, two tabs, amounts, buttons.
// The signals are connected last, when every sender exists.
void frmOrdDetailIn::build() {
    auto* top = new QVBoxLayout(this);
    customers_ = framedList(top, QStringLiteral("客户信息"), "Frame4", "ListView1",
                            {{"客户名称", "CustomerName"}, {"地址", "Address"}, {"电话", "Phone"}, {"折扣率", "Discount"},
                             {"账户金额(元)", "Account"}, {"客户类型", "CType"}, {"状态", "Status"},
                             {"备注", "Descriptio"}});
    vehicles_ = framedList(top, QStringLiteral("车辆信息"), "Frame1(1)", "LstHire",
                           {{"型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"颜色", "Color"},
                            {"位置", "RShopName"}, {"购买时间", "DatePurchased"}, {"日租金(元)", "DailyHireCharge"},
                            {"周租金(元)", "WeekHireCharge"}, {"月租金(元)", "MonthHireCharge"},
                            {"押金(元)", "Deposit"}, {"日限制公里", "Limit"}, {"超出费用(元/公里)", "UnitPaiy"},
                            {"超出费用(元/小时)", "HourPaiy"}});

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tabs_, 1);

    // 填写信息
    auto* info = new QWidget;
    auto* il = new QVBoxLayout(info);
    FormGrid(form_, gridIn(il), 2).addAll({contract::kNumber, contract::kPledge});
    auto* period = new QGroupBox(QStringLiteral("起止时间"));
    period->setObjectName(QStringLiteral("Frame1(0)"));
    // This grid takes form fields and ready-made widgets alike. The days and tier labels come from
    // contract_, so that recount has them to write to, while the return time is made here and set
    // directly in load.
    FormGrid times(form_, new QGridLayout(period), 2);
    times.add(contract::kStartIn);
    end_ = new QDateTimeEdit(period);
    end_->setObjectName(QStringLiteral("DTPicker1"));
    end_->setCalendarPopup(true);
    end_->setDisplayFormat(momentFormat());
    times.add(new QLabel(QStringLiteral("还车时间")), end_);
    times.add(new QLabel(QStringLiteral("您的租车时间(天)")), contract_.daysLabel(period));
    times.add(new QLabel(QStringLiteral("租车模式为")), contract_.tierLabel(period));
    il->addWidget(period);
    FormGrid rest(form_, gridIn(il), 2);
    rest.addAll({contract::kOdometer, contract::kFuelLitres, contract::kShop, contract::kDispatch});
    deposit_ = new QLabel;  // the vehicle's deposit
    deposit_->setObjectName(QStringLiteral("Label13"));
    rest.add(named<QLabel>(QStringLiteral("押金(元)"), "Label16"), deposit_);
    rest.add(contract::kRemarksLine.spanning(2));
    driver_ = new DriverArea;
    il->addWidget(driver_);
    il->addStretch(1);
    tabs_->addTab(info, QStringLiteral("填写信息"));

    // 经办人选择
    auto* clerk = new QGroupBox;
    clerk->setObjectName(QStringLiteral("Frame5"));
    auto* cl = new QVBoxLayout(clerk);
    employees_ = new PageList(QStringLiteral("lstEmployee"), employeeColumns(), false);
    cl->addWidget(employees_, 1);
    auto* row = new QHBoxLayout;
    auto* clerkCaption = new QLabel(QStringLiteral("经办人选择"));
    clerkCaption->setObjectName(QStringLiteral("Label27"));
    row->addWidget(clerkCaption);
    // The clerk is shown, not typed: load puts in the user's own name, and a click on an employee
    // row replaces it.
    clerk_ = new QLabel;
    clerk_->setObjectName(QStringLiteral("Label26"));
    row->addWidget(clerk_, 1);
    QPushButton* find = button(QStringLiteral("选择"), "Command6");
    row->addWidget(find);
    cl->addLayout(row);
    tabs_->addTab(clerk, QStringLiteral("经办人选择"));

    // 缴纳金额
    auto* pay = new QGroupBox(QStringLiteral("缴纳金额"));
    pay->setObjectName(QStringLiteral("Frame2"));
    auto* pl = new QGridLayout(pay);
    FormGrid(form_, pl, 3).addAll({contract::kAdvance, limited(contract::kDeposit, 9), contract::kTotal});
    calc_ = button(QStringLiteral("费用计算"), "Command5", pay);
    pl->addWidget(calc_, 0, 6);
    top->addWidget(pay);

    const CommitButtons buttons = commitButtons(top);
    ok_ = buttons.ok;

    // selectedRow is negative while no row is selected; the name already shown then stays.
    connect(employees_, &PageList::clicked, this, [this] {
        if (employees_->selectedRow() >= 0) clerk_->setText(employees_->selectedCell("EmployeeName"));
    });
    connect(find, &QPushButton::clicked, this, &frmOrdDetailIn::findEmployees);
    connect(calc_, &QPushButton::clicked, this, &frmOrdDetailIn::calculate);
    connect(ok_, &QPushButton::clicked, this, &frmOrdDetailIn::commit);
    // reject only ends the dialog's event loop, and exec returns after this handler is done, so
    // the callback still runs before the caller goes on. It is empty by default, and calling an
    // empty std::function would throw, hence the test.
    connect(buttons.cancel, &QPushButton::clicked, this, [this] {
        reject();
        if (cancelled_) cancelled_();
    });
    connect(buttons.print, &QPushButton::clicked, this, &frmOrdDetailIn::print);
}

// The pledges and the employees are read in separate try blocks, so a failure with the pledges is
// reported and the vehicle, the deposit and the clerk are still loaded.
void frmOrdDetailIn::load() {
    // Both times come from one reading of the clock: opened on a Monday at 10:15, the form offers
    // Monday 10:15 as the start and Tuesday 10:15 as the return.
    const QDateTime now = QDateTime::currentDateTime();
    end_->setDateTime(now.addDays(1));
    setText(contract::kStartIn.name, momentText(now));
    try {
        ZarvDBCall call;
        QStringList pawns;
        for (const Pawn& p : call.ShowPawn()) pawns << p.text(QStringLiteral("PawnName"));
        form_.setItems(contract::kPledge.name, pawns);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // The vehicle the view showed, not the row of another list.
    contract_.open({customers_, vehicles_});
    contract_.offerOdometer();
    // Taken from contract_ after open, so the label and the contract's own figures have one
    // source.
    deposit_->setText(contract_.parties().deposit.toString());
    try {
        ZarvDBCall call;
        employees_->fill(call.ShowEmployee());
        // Suggests the user as the clerk. A user who matches no employee leaves the label empty,
        // and commit refuses that until a row is clicked; with several matches the last one
        // stands.
        for (const Employee& e : call.ShowEmployeeByUN(context_.session.userName()))
            clerk_->setText(e.text(QStringLiteral("EmployeeName")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOrdDetailIn::recompute() { contract_.recount(); }

void frmOrdDetailIn::calculate() { contract_.calculate(); }

void frmOrdDetailIn::findEmployees() {
    // A cancelled input box becomes an empty name, and the search runs with it all the same. Only
    // the list is refilled; the clerk already shown is kept.
    const QString name = ui::input(this, QStringLiteral("请输入经办人姓名："), QStringLiteral("输入")).value_or(QString());
    try {
        ZarvDBCall call;
        employees_->fill(call.ShowEmployeeByName(name));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Gathers the checks, lets contract_ run them and store, and locks the button after a success. The
// checks common to departures come first, then this form's own for the number, the clerk and the
// total.
void frmOrdDetailIn::commit() {
    std::vector<FieldCheck> checks = contract_.departureChecks();
    checks.push_back(contract_.check(contract::kNumber.name, rule::empty, "合同编号不能为空"));
    // A check's test returns true when the entry is at fault: an empty clerk label gives true, a
    // filled one false.
    checks.push_back({employees_,
                      [this] {
                          if (!clerk_->text().isEmpty()) return false;
                          // Index 1 is the second tab added in build; a tab put in front of it
                          // would need another number here.
                          tabs_->setCurrentIndex(1);  // the clerk is picked on its own tab
                          return true;
                      },
                      QStringLiteral("经办人不能为空")});
    // A total of 0.99 is refused, a total of 1 passes.
    checks.push_back({calc_, [this] { return contract_.amount(contract::kTotal.name) < Decimal::fromInt(1); },
                      QStringLiteral("费用不能为空")});
    // The lambda chooses the routine that does the storing. On false the button stays enabled, so
    // the entries can be corrected and sent again.
    if (!contract_.commit(checks, [](ZarvDBCall& call, const RentalContract& c, const QDateTime& now) {
            return commitRental(call, c, now);
        }))
        return;
    // A second press would send the same contract again. The form is not closed here, so "打印" can
    // still be used.
    ok_->setEnabled(false);
    // The vehicle is on hire now: the main window's vehicles awaiting hire are filled again.
    if (!context_.host) return;
    // The contract is stored by now, so a failed refill is only reported and undoes nothing.
    try {
        context_.host->refill(QStringLiteral("待租车辆信息"));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// The second report is printed only if the first call returns true. Both go by the number that
// stands in the box at that moment.
void frmOrdDetailIn::print() {
    if (reports::printRecord(this, QStringLiteral("drpHireCar"), {text(contract::kNumber.name)}))
        reports::printRecord(this, QStringLiteral("drpHireCarYCD"), {text(contract::kNumber.name)});
}

ZARV_WINDOWS(rentFromView) {
    // Without Right::Rent the factory returns no window. The ID it reads from the context is the
    // vehicle's, put there as the key by the handler below.
    windows.add(QStringLiteral("frmCuInputIn"), [](const WindowContext& c) -> std::unique_ptr<QDialog> {
        if (!c.allows(Right::Rent, c.parent)) return nullptr;
        return std::make_unique<frmCuInputIn>(c, c.id());
    });
    // The "租车" of the vehicle views hands over the vehicle it shows; the main
    // window it stands over is the host whose list a rental refills.
    setRentHandler([](QWidget* parent, int vehicleItemId) {
        WindowContext c;
        c.parent = parent;
        // Climbs from the parent through its ancestors and stops at the first PageHost. If there
        // is none, host stays null and commit skips the refill.
        for (QWidget* w = parent; w && !c.host; w = w->parentWidget()) c.host = dynamic_cast<PageHost*>(w);
        c.key = toKey(vehicleItemId);
        showWindow(c, QStringLiteral("frmCuInputIn"), QStringLiteral("租车"));
    });
}

}  // namespace zarv::app::hire
