/*
 * Settles the running contract of a swap and then opens the choice of the next vehicle. build()
 * makes the controls and load() fills them from the database; from then on the boxes, found by
 * name, are the state the methods share. calculate() checks the readings, notes them in computed_
 * and puts the overtime and distance charges on the fee tab. submit() compares the readings with
 * that note, gathers a ContractSettlement from the window and stores it. A successful store
 * disables submitting and enables the choice of the vehicle.
 */
#include "app/returns/frmHCJS.h"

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

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/Lists.h"
#include "app/reports/Reports.h"
#include "app/returns/FeeTab.h"
#include "app/returns/Settle.h"
#include "app/returns/frmXC.h"
#include "data/ZarvDBCall.h"
#include "data/fleet/Tariff.h"
#include "data/reservation/Settlement.h"
#include "platform/ui/Ui.h"

namespace zarv::app::returns {

namespace {

// The model's tariff, out of sight: box and property.
const struct {
    // build() makes a hidden box of this name, load() fills it and calculate() reads it back, so a
    // row added to the table goes through these three steps by itself.
    const char* box;
    // One name serves both ways: load() reads the tariff record by it, and calculate() rebuilds a
    // record under it.
    const char* property;
} kTariff[] = {{"Text54", "DailyHireCharge"}, {"Text53", "DailyHireChargeW"}, {"Text55", "MonthHireCharge"},
               {"Text56", "HourPaiy"},        {"Text57", "UnitPaiy"},         {"Text58", "MonthHireCharge3"},
               {"Text59", "MonthHireCharge6"}, {"Text60", "MonthHireCharge12"}, {"Text62", "HourPaiyD"},
               {"Text61", "UnitPaiyD"},       {"Text52", "Limit"}};

}  // namespace

frmHCJS::frmHCJS(const WindowContext& context, const SwapCustomer& customer)
    : QDialog(context.parent), context_(context), customer_(customer) {
    setObjectName(QStringLiteral("frmHCJS"));
    setWindowTitle(QStringLiteral("换车结算"));
    // load() finds the controls by name, so they have to exist first.
    build();
    // Without the right to swap it shows no contract and opens not at all.
    if (context_.session.holds(Right::Swap))
        load();
    else
        submit_->setEnabled(false);
}

int frmHCJS::exec() {
    // The parent owns the refusal, as this window is not on the screen yet.
    if (!context_.allows(Right::Swap, parentWidget())) return Rejected;
    return QDialog::exec();
}

QLineEdit* frmHCJS::box(const char* name) const { return childBox(this, name); }
QString frmHCJS::text(const char* name) const { return childText(this, name); }
// toInt() gives 0 for a label that is empty or holds no number.
int frmHCJS::customerId() const { return text("Label49").toInt(); }

void frmHCJS::build() {
    auto* top = new QVBoxLayout(this);
    hiddenLabels(this, {"Label49", "Label29", "Label32", "Label58"});
    // The opening 0 stays in place when no tariff is found for the model.
    for (const auto& t : kTariff) form_.add({"", t.box, Field::Hidden, nullptr, 0, QStringLiteral("0")});

    auto* head = new QHBoxLayout;
    // The contract number stands here from the start, whether the contract is still open or not.
    // load() can't tell a settled contract by this box and looks at Label29 instead.
    form_.line(head, {Field{"合同编号", "Text6", Field::Text, nullptr, 0, customer_.pactId}.disabled()});
    head->addWidget(new QLabel(QStringLiteral("换车原因：")));
    auto* vehicleReason = new QRadioButton(QStringLiteral("车辆原因"));
    vehicleReason->setObjectName(QStringLiteral("Option1"));
    // Has to agree with the opening text of Text26 below: setChecked() does not emit clicked, so
    // the handler that writes the reason does not run for it.
    vehicleReason->setChecked(true);
    auto* customerReason = new QRadioButton(QStringLiteral("客户原因"));
    customerReason->setObjectName(QStringLiteral("Option2"));
    head->addWidget(vehicleReason);
    head->addWidget(customerReason);
    head->addStretch();
    top->addLayout(head);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tabs_, 1);
    QWidget* original = originalTab(form_,
                                    {{"租车时间", "Text7"}, {"还车时间", "Text8"}, {"抵押证件", "Text9"}, {"自驾折扣率", "Text11"},
                                     {"代驾折扣率", "Text65"}, {"出车公里数", "Text2"}, {"出车油量", "Text3"}, {"租车模式", "Text13"},
                                     {"租车位置", "Text27"}, {"备注", "Text4"}},
                                    2);

    auto* back = new QWidget;
    auto* bg = new QGridLayout(back);
    FormGrid pairs(form_, bg, 2);
    pairs.addAll({{"实际结束时间", "Text12"},
                  {"还车位置", "Combo1", Field::Editable},
                  {"回车公里数", "Text1", Field::Text, nullptr, 0, QStringLiteral("0")},
                  {"回车油量", "Text5"},
                  Field{"租车经办人", "Text28"}.disabled(),
                  Field{"还车经办人", "Combo2", Field::Editable}.disabled(),
                  Field{"超过时间", "Text14"}.disabled(),
                  Field{"超过公里数", "Text17"}.disabled()});
    shop_ = form_.box("Combo1");
    clerk_ = form_.box("Combo2");
    // The character at index 5 tells the two names apart: the 9 of Label97 takes the caption of
    // the tier, the 1 of Label102 that of the days.
    for (const char* name : {"Label97", "Label102"})
        pairs.add(new QLabel(QString::fromUtf8(name[5] == '9' ? "实际租车模式" : "实际租车天数")),
                  pickedLabel(name, nullptr));
    pairs.add(Field{"换车备注", "Text26", Field::Text, nullptr, 0, QStringLiteral("车辆原因")}.disabled());
    QPushButton* calc = button(QStringLiteral("时间计算"), "Command2");
    bg->addWidget(calc, pairs.row() + 1, 3);
    bg->setRowStretch(pairs.row() + 2, 1);

    fees_ = new FeeTab(FeeTab::Kind::Swap);
    // The order of the tabs matters: readyToStore() and recomputeFromStored() show the third one
    // as the fee tab.
    tabs_->addTab(original, QStringLiteral("原始信息"));
    tabs_->addTab(back, QStringLiteral("还车基本信息"));
    tabs_->addTab(fees_, QStringLiteral("租金与费用"));
    // Opens on the readings, which the clerk enters before the fees can be computed.
    tabs_->setCurrentIndex(1);

    submit_ = button(QStringLiteral("提交"), "Command1");
    choose_ = button(QStringLiteral("选车"), "Command3");
    choose_->setEnabled(false);  // once the running contract is settled
    QPushButton* leave = button(QStringLiteral("离开"), "Command4");
    QPushButton* printButton = button(QStringLiteral("打印"), "Command5");
    top->addLayout(buttonRow({submit_, choose_, printButton, leave}));

    connect(vehicleReason, &QRadioButton::clicked, this, [this] { box("Text26")->setText(QStringLiteral("车辆原因")); });
    connect(customerReason, &QRadioButton::clicked, this, [this] { box("Text26")->setText(QStringLiteral("客户原因")); });
    QLineEdit* end = box("Text12");
    QLineEdit* km = box("Text1");
    QLineEdit* fuel = box("Text5");
    // A text that does not read as a moment gives way to the current time. That setText() emits
    // textChanged again, and it is the second pass that brings the rent up to date.
    connect(end, &QLineEdit::textChanged, this, [this, end] {
        if (!zarv::readMoment(end->text()))
            end->setText(zarv::now());
        else
            followRent(this, *fees_);
    });
    connect(km, &QLineEdit::textChanged, this, [km] {
        if (!typedAmount(km->text())) km->setText(QStringLiteral("0"));
    });
    // An empty fuel box is left alone so that the clerk can clear it and type; calculate() refuses
    // it if it stays empty.
    connect(fuel, &QLineEdit::textChanged, this, [fuel] {
        if (!fuel->text().isEmpty() && !typedAmount(fuel->text())) fuel->setText(QStringLiteral("0"));
    });
    connect(calc, &QPushButton::clicked, this, &frmHCJS::calculate);
    connect(submit_, &QPushButton::clicked, this, &frmHCJS::submit);
    connect(choose_, &QPushButton::clicked, this, &frmHCJS::chooseVehicle);
    connect(printButton, &QPushButton::clicked, this, &frmHCJS::print);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
}

// The loops write into the same boxes for each record, so the last record counts, and an empty
// result leaves the boxes as they were.
void frmHCJS::load() {
    const Session& s = context_.session;
    try {
        ZarvDBCall call;
        for (const YJ& r : call.ShowYJ()) fees_->box("Text34")->setText(amountShown(r.text(QStringLiteral("YJ"))));
        // Runs the handler of Text12 while the contract's start is not in yet, which is why
        // followRent() is called again once the contract is shown.
        box("Text12")->setText(zarv::now());
        shop_->addItems(shopNames());
        clerk_->setEditText(clerkName(s.userName()));
        shop_->setEditText(s.shop());
        box("Text11")->setText(customer_.discount);
        box("Text65")->setText(customer_.discountD);
        for (const HuanCheJieSuan& h : call.EndHire(customer_.pactId)) {
            showOpenContract(this, h, *fees_);
            box("Text28")->setText(h.text(QStringLiteral("EmployeeName")));
        }
        fees_->loadAdvance(call, customer_.pactId);
        // Label29 still empty after the contract was asked for is taken as a contract already
        // settled: it can be looked at but not submitted.
        if (text("Label29").isEmpty()) {
            submit_->setEnabled(false);
            ui::info(this, kSettledText);
        }
        // No fuel was read at departure. The 0 keeps calculate() from refusing an empty box.
        if (box("Text3")->text().trimmed().isEmpty()) box("Text5")->setText(QStringLiteral("0"));
        for (const VehicleItem& r : call.VehicleFeeSearch(customer_.model))
            for (const auto& t : kTariff) box(t.box)->setText(r.text(QString::fromLatin1(t.property)));
        followRent(this, *fees_);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Outside the try, so that the fee tab is worked out after a failed read as well.
    fees_->recompute();
}

// The refusals come before the first write, so a refused run leaves the former charges and the
// former note in computed_ standing.
bool frmHCJS::calculate() {
    // A distance that does not read counts as 0. The fuel keeps its nullopt instead, so that it
    // can be refused below.
    const Decimal back = typedAmount(box("Text1")->text()).value_or(Decimal());
    const Decimal out = typedAmount(box("Text2")->text()).value_or(Decimal());
    const std::optional<Decimal> fuel = typedAmount(box("Text5")->text());
    if (!passChecks(this, {{box("Text1"), [&] { return back < out; }, QStringLiteral("回车公里数不能小于出车公里数")},
                           {box("Text5"), [this] { return box("Text5")->text().isEmpty(); },
                            QStringLiteral("回车油量不能为空")},
                           {box("Text5"), [&] { return !fuel || fuel->isNegative(); }, QStringLiteral("回车油量不能小于0")},
                           {nullptr, [this] { return shop_->currentText().isEmpty(); }, QStringLiteral("还车位置不能为空")},
                           {clerk_, [this] { return clerk_->currentText().isEmpty(); },
                            QStringLiteral("还车经办人不能为空")}}))
        return false;
    const std::optional<QDateTime> start = zarv::readMoment(box("Text7")->text());
    const std::optional<QDateTime> planned = zarv::readMoment(box("Text8")->text());
    const std::optional<QDateTime> end = zarv::readMoment(box("Text12")->text());
    // An end equal to the start passes; an earlier one, or a time that does not read, is refused.
    if (!start || !planned || !end || *end < *start) {
        ui::info(this, QStringLiteral("时间错误"));
        return false;
    }
    // A notice only: the computation goes on with the actual end.
    if (*planned > *end) ui::info(this, QStringLiteral("重要提示：该客户提前还车，将重新确定租车模式以及计算租金。"));
    // Shown as counted, without the minimum of one day. For d = 0 the label says 0, while the tier
    // and the distance allowance below work with days = 1.
    const int d = dayBoundaries(*start, *end);
    setChildText(this, "Label102", QString::number(d));
    const int days = std::max(1, d);  // a return on the day of the start counts one day
    const bool withDriver = text("Label67") == QStringLiteral("代驾");
    const HireMode mode = withDriver ? HireMode::WithDriver : HireMode::SelfDrive;
    VehicleItem r;
    // Rebuilt from the hidden boxes, so the prices are those read when the window opened, without
    // another read of the database.
    for (const auto& t : kTariff) r.let(QString::fromLatin1(t.property), box(t.box)->text());
    const RentRates rates = RentRates::fromRecord(r);
    // Taken once the checks have passed: from here a change of the end, the distance or the fuel
    // makes submit() compute again.
    computed_.take();
    // A half day with driver returned the same day keeps its tier.
    const bool halfDay = withDriver && d == 0 && box("Text13")->text() == QStringLiteral("半日租");
    setChildText(this, "Label97", rentalTier(mode, days, halfDay, text("Label97")));
    // The rent at the contract's agreed daily rent, not at today's tariff.
    followRent(this, *fees_);

    // Counted from the planned return, not from the start. Text14 shows the figure as it comes,
    // but only one above 0 is charged: 3 hours at 20 give 60.
    const int h = hourBoundaries(*planned, *end);
    box("Text14")->setText(QString::number(h));
    fees_->setAmount("Text15", h > 0 ? (withDriver ? rates.perHourD : rates.perHour) * Decimal::fromInt(h) : Decimal());
    // The allowance is per day used. Out at 1000, back at 1700, with 200 a day for 3 days: 1700 -
    // 1000 - 600 leaves 100 to charge.
    const Decimal k = back - out - rates.limitKm * Decimal::fromInt(days);
    box("Text17")->setText(k.normalized().toString());
    // Within the allowance a zero is written rather than nothing, so that the charge of an earlier
    // computation does not stay.
    fees_->setAmount("Text18", k > Decimal() ? (withDriver ? rates.perKmD : rates.perKm) * k : Decimal());
    return true;
}

void frmHCJS::submit() {
    if (!context_.allows(Right::Swap, this)) return;
    // Comes before the question to the clerk, so that figures computed anew are seen before they
    // are confirmed.
    if (!readyToStore(this, computed_, [this] { return calculate(); }, tabs_)) return;
    if (!confirm(this, QStringLiteral("您是否确定要提交该项记录"))) return;
    std::optional<ContractSettlement> read = readSettlement(this, QStringLiteral("请先点击“时间计算”，确认回车时间、公里数和油量。"));
    if (!read) return;
    // Refers into `read`, so what is set here goes straight into the settlement that is stored.
    ContractSettlement& s = *read;
    s.customerId = customerId();
    s.customerNumber = customer_.number;
    s.customerName = customer_.name;
    s.shop = shop_->currentText();
    s.clerk = clerk_->currentText();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // A swap gives the deposit the current day at both ends, where the return gives it the
    // contract's start and planned return.
    s.depositFrom = today;
    s.depositTo = today;
    fees_->fill(s);
    // Run by storeSettlement() when the store is refused as out of date; it goes through
    // calculate() again, which renews computed_ if the checks pass.
    const auto recompute = [this] {
        return recomputeFromStored(this, *fees_, customer_.pactId, [this] { return calculate(); }, tabs_);
    };
    // On a failure the button stays enabled, so the clerk can submit again.
    if (!storeSettlement(this, s, SettleKind::Swap, recompute)) return;
    // The contract is stored now: a second submit is shut off, and the new vehicle may be chosen.
    submit_->setEnabled(false);
    choose_->setEnabled(true);
}

// The button for this is enabled by a successful submit(). A planned return that does not read is
// passed on as a null QDateTime.
void frmHCJS::chooseVehicle() {
    // The new contract carries the mode and the planned return of this one.
    const SwapTerms terms{text("Label67") == QStringLiteral("代驾") ? HireMode::WithDriver : HireMode::SelfDrive,
                          readMoment(box("Text8")->text()).value_or(QDateTime())};
    frmXC choice(context_.over(this), customerId(), terms);
    choice.exec();
}

void frmHCJS::print() { reports::printRecord(this, QStringLiteral("drpHireComplete"), {box("Text6")->text()}); }

}  // namespace zarv::app::returns
