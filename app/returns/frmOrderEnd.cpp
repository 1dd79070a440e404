/*
 * Takes a rented vehicle back: it shows the contract, computes the charges of the return, stores
 * the settlement and prints its receipts. load() fills boxes and hidden labels that calculate(),
 * submit() and the receipts later read by name, so the window itself holds the state between the
 * steps. calculate() notes the readings in computed_, and submit() goes on to store only while
 * they are unchanged. When a store is refused as out of date, the contract and the vehicle are
 * read again and the charges recomputed. After a store the buttons are disabled and the host's
 * list is refilled.
 */
#include "app/returns/frmOrderEnd.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/main/PageHost.h"
#include "app/members/Receipt.h"
#include "app/reports/Reports.h"
#include "app/returns/FeeTab.h"
#include "app/returns/Settle.h"
#include "data/ZarvDBCall.h"
#include "data/reservation/Settlement.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"

namespace zarv::app::returns {

namespace {

// Handed to the host after a store to say which page to refill, so it has to be the name the host
// knows that page by.
const QString kOnHirePage = QStringLiteral("在租合同信息");

// The receipts fetch DB_MC, DB_Phone and DB_WHY through this each time they are put together, so a
// changed setting shows on the next one.
QString setting(const char* key) {
    return settings::getSetting(settings::kApp, settings::kSection, QString::fromLatin1(key), QString());
}

// A receipt's number line: the shortest text of the figure, the text as it is otherwise.
QString asNumber(const QString& text) {
    const std::optional<Decimal> d = typedAmount(text);
    return d ? d->normalized().toString() : text;
}

}  // namespace

frmOrderEnd::frmOrderEnd(const WindowContext& context, const QString& pactId)
    : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmOrderEnd"));
    setWindowTitle(QStringLiteral("还车结算"));
    // load() writes into controls it finds by name, so they are built first.
    build();
    // Without the right to take a car back it shows no contract and opens not at all.
    if (context_.session.holds(Right::Return)) {
        load(pactId);
    } else {
        calc_->setEnabled(false);
        submit_->setEnabled(false);
    }
}

int frmOrderEnd::exec() {
    // The refusal goes over the parent, since this window has not been shown.
    if (!context_.allows(Right::Return, parentWidget())) return Rejected;
    return QDialog::exec();
}

QLineEdit* frmOrderEnd::box(const char* name) const { return childBox(this, name); }
QString frmOrderEnd::text(const char* name) const { return childText(this, name); }

void frmOrderEnd::build() {
    auto* top = new QVBoxLayout(this);
    // These labels carry data rather than captions: load() and showVehicle() put the customer's
    // number, name and type and the vehicle's model and rate here, and submit(), calculate() and
    // the receipts take them from here. A name dropped from the list loses its value for them.
    hiddenLabels(this, {"Label29", "Label32", "Label49", "Label50", "Label56", "Label57", "Label58", "Label63",
                        "Label19", "Label35", "Label46"});
    // Values kept out of sight: the points rate, the tariff and the payment of the receipts.
    for (const char* name : {"Text67", "Text52", "Text57", "Text20", "Text35", "Text31", "Text39", "Text40"})
        form_.add({"", name, Field::Hidden, nullptr, 0, QStringLiteral("0")});

    auto* customerFrame = new QGroupBox(QStringLiteral("客户信息"));
    customers_ = new PageList(QStringLiteral("ListView1"),
                              {{"客户名称", "CustomerName"}, {"地址", "Address"}, {"电话", "Phone"},
                               {"自驾折扣率", "Discount"}, {"代驾折扣率", "DJZK"}, {"账户金额(元)", "Account"},
                               {"客户类型", "CType"}, {"备注", "Descriptio"}, {"客户编号", "CustomerNumber"}},
                              false);
    customers_->setMaximumHeight(70);
    (new QVBoxLayout(customerFrame))->addWidget(customers_);
    auto* vehicleFrame = new QGroupBox(QStringLiteral("车辆信息"));
    vehicles_ = new PageList(
        QStringLiteral("LstHire"),
        {{"型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"颜色", "Color"}, {"位置", "RShopName"}}, false);
    vehicles_->setMaximumHeight(70);
    (new QVBoxLayout(vehicleFrame))->addWidget(vehicles_);
    top->addWidget(customerFrame);
    top->addWidget(vehicleFrame);

    auto* settle = new QGroupBox(QStringLiteral("结算"));
    auto* sl = new QVBoxLayout(settle);
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    sl->addWidget(tabs_);
    top->addWidget(settle, 1);

    // 原始信息: the contract as it was made.
    QWidget* original = originalTab(form_,
                                    {{"合同编号", "Text6"}, {"租车时间", "Text7"}, {"还车时间", "Text8"}, {"手写合同编号", "Text9"},
                                     {"押金(元)", "Text10", Field::Money}, {"自驾折扣率", "Text11"}, {"出车公里数", "Text2"}, {"出车油量", "Text3"},
                                     {"租车模式", "Text13"}, {"租车位置", "Text27"}, {"备注", "Text4"}},
                                    3);

    // 还车基本信息: the return; the logged-in user takes the vehicle back.
    auto* back = new QWidget;
    // The shop and both clerks are disabled here, so load() has to supply them; the clerk types
    // the end and the readings.
    auto* bg = new QGridLayout(back);
    FormGrid pairs(form_, bg, 2);
    pairs.addAll({{"实际结束时间", "Text12"},
                  Field{"还车位置", "Combo1", Field::Editable}.disabled(),
                  Field{"租车经办人", "Text28"}.disabled(),
                  Field{"还车经办人", "Combo2", Field::Editable}.disabled(),
                  {"回车公里数", "Text1", Field::Text, nullptr, 0, QStringLiteral("0")},
                  {"回车油量", "Text5"},
                  Field{"超过时间", "Text14"}.disabled(),
                  Field{"超过公里数", "Text17"}.disabled()});
    shop_ = form_.box("Combo1");
    clerk_ = form_.box("Combo2");
    for (const char* name : {"Label97", "Label102"}) {
        auto* l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        // Index 5 of the name is 9 for Label97 and 1 for Label102, which picks the caption.
        pairs.add(new QLabel(QString::fromUtf8(name[5] == '9' ? "实际租车模式" : "实际租车天数")), l);
    }
    calc_ = button(QStringLiteral("计算费用"), "Command1");
    bg->addWidget(calc_, pairs.row() + 1, 3);
    bg->setRowStretch(pairs.row() + 2, 1);

    fees_ = new FeeTab(FeeTab::Kind::Return);
    auto* remark = new QHBoxLayout;
    form_.line(remark, {{"备注", "Text26", Field::Text, nullptr, 100}});
    // Puts the remark before the last item of the fee tab's layout. The cast is unchecked, so that
    // layout has to remain a QVBoxLayout.
    static_cast<QVBoxLayout*>(fees_->layout())->insertLayout(fees_->layout()->count() - 1, remark);

    // The fee tab has to stay third: readyToStore() and recomputeFromStored() bring up that tab to
    // show new figures.
    tabs_->addTab(original, QStringLiteral("原始信息"));
    tabs_->addTab(back, QStringLiteral("还车基本信息"));
    tabs_->addTab(fees_, QStringLiteral("租金与费用"));
    tabs_->setCurrentIndex(2);

    // The payment the receipts print.
    account_ = new QRadioButton(QStringLiteral("帐户付款"), this);
    account_->setObjectName(QStringLiteral("Option1"));
    account_->setChecked(true);
    account_->hide();
    // Having the same parent makes the two buttons exclusive, so checking this one clears the
    // account payment. Both are hidden, so the choice can't be clicked.
    auto* cash = new QRadioButton(QStringLiteral("现金方式"), this);
    cash->setObjectName(QStringLiteral("Option2"));
    cash->hide();

    submit_ = button(QStringLiteral("提交"), "Command6");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command4");
    QPushButton* printButton = button(QStringLiteral("打印"), "Command5");
    top->addLayout(buttonRow({submit_, printButton, cancel}));

    connect(box("Text12"), &QLineEdit::textChanged, this, &frmOrderEnd::endTimeChanged);
    connect(box("Text5"), &QLineEdit::textChanged, this, &frmOrderEnd::fuelChanged);
    // The box thus holds a figure that reads whenever calculate() takes it.
    connect(box("Text1"), &QLineEdit::textChanged, this, [this] {
        if (!typedAmount(box("Text1")->text())) box("Text1")->setText(QStringLiteral("0"));
    });
    // Keeps a copy of the fee tab's amount in the hidden Text31, which the account receipt takes
    // off the balance.
    connect(fees_->box("Text30"), &QLineEdit::textChanged, this, [this] {
        box("Text31")->setText(fees_->box("Text30")->text());
    });
    connect(calc_, &QPushButton::clicked, this, &frmOrderEnd::calculate);
    connect(submit_, &QPushButton::clicked, this, &frmOrderEnd::submit);
    connect(printButton, &QPushButton::clicked, this, &frmOrderEnd::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Replacing an unreadable text by the current time emits textChanged again, so this slot is
// entered a second time and the rent is brought up to date there.
void frmOrderEnd::endTimeChanged() {
    if (!zarv::readMoment(box("Text12")->text()))
        box("Text12")->setText(zarv::now());
    else
        followRent(this, *fees_);
}

// An empty box is let through so that the clerk can clear it before typing.
void frmOrderEnd::fuelChanged() {
    const QString t = box("Text5")->text();
    if (!t.isEmpty() && !typedAmount(t)) box("Text5")->setText(QStringLiteral("0"));
}

// The order of the reads matters, as later ones take their keys from labels that earlier ones
// filled: the balance is looked up by Label56 and the tariff by Label63. Where a result has
// several records, the last one stays in the boxes.
void frmOrderEnd::load(const QString& pactId) {
    const Session& s = context_.session;
    try {
        ZarvDBCall call;
        for (const JFZHL& r : call.ShowJFZHL()) box("Text67")->setText(r.text(QStringLiteral("JFZHL")));
        for (const YJ& r : call.ShowYJ()) fees_->box("Text34")->setText(amountShown(r.text(QStringLiteral("YJ"))));
        // Triggers endTimeChanged() before the contract's start is known; the followRent() further
        // down makes up for it.
        box("Text12")->setText(zarv::now());
        clerk_->setEditText(clerkName(s.userName()));
        shop_->setEditText(s.shop());

        const Collection<Customer> customers = call.ShowCustomerByPactID(pactId);
        customers_->fill(customers);
        // Label50, the customer's type, goes into the distance charge later, and Label56 is the
        // key for the balance below.
        for (const Customer& c : customers) {
            box("Text11")->setText(c.text(QStringLiteral("Discount")));
            setChildText(this, "Label50", c.text(QStringLiteral("CType")));
            setChildText(this, "Label56", c.text(QStringLiteral("CustomerNumber")));
            setChildText(this, "Label57", c.text(QStringLiteral("CustomerName")));
        }
        // Comes before the driver fee and the tariff, which look at Label35 and Label63 set in it.
        showVehicle(call, pactId);
        for (const HuanCheJieSuan& h : call.EndHire(pactId)) showOpenContract(this, h, *fees_);
        fees_->loadAdvance(call, pactId);
        // The driver fee is filled in when the vehicle's record names a driver or the contract's
        // mode is with driver.
        if (!text("Label35").isEmpty() || text("Label67") == QStringLiteral("代驾"))
            for (const DriverFee& d : call.ShowDriverFee()) fees_->box("Text25")->setText(amountShown(d.text(QStringLiteral("DriverFee"))));
        // Text6 starts empty in this window, so if it is still empty now there is no open contract
        // to show. The return skips the tariff, the rent and the recompute() at the end as well.
        if (box("Text6")->text().isEmpty()) {
            calc_->setEnabled(false);
            submit_->setEnabled(false);
            ui::info(this, kSettledText);
            return;
        }
        // No fuel read at departure: none to compare at the return.
        if (box("Text3")->text().trimmed().isEmpty()) box("Text5")->setText(QStringLiteral("0"));
        // The balance as it was when the window opened; the account receipt works from this
        // figure.
        for (const JFXF& a : call.ShowCustomersZHByNumber(text("Label56"))) box("Text35")->setText(a.text(QStringLiteral("ZHYE")));
        // Without a tariff record for the model the allowance and the price per kilometre keep the
        // 0 they were built with.
        for (const VehicleItem& r : call.VehicleFeeSearch(text("Label63"))) {
            box("Text52")->setText(r.text(QStringLiteral("Limit")));
            box("Text57")->setText(r.text(QStringLiteral("UnitPaiy")));
        }
        followRent(this, *fees_);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // The advance counts from the start.
    fees_->recompute();
}

// Used by load() and again after a refused store, so it refreshes the boxes and labels taken from
// the vehicle's record along with the list.
void frmOrderEnd::showVehicle(ZarvDBCall& call, const QString& pactId) {
    const Collection<VehicleItem> vehicles = call.ShowVeItemByReHire(pactId);
    vehicles_->fill(vehicles);
    for (const VehicleItem& v : vehicles) {
        box("Text28")->setText(v.text(QStringLiteral("EmployeeName1")));
        // Text10 is a Field::Money box and is set through the form, unlike the plain boxes around
        // it.
        form_.setText("Text10", v.text(QStringLiteral("Deposit")));
        box("Text27")->setText(v.text(QStringLiteral("RShopName")));
        setChildText(this, "Label19", v.text(QStringLiteral("HourPaiy")));
        setChildText(this, "Label35", v.text(QStringLiteral("Driver")));
        setChildText(this, "Label63", v.text(QStringLiteral("VehicleName")));
    }
}

// Gives false for a refused reading, with the charges and computed_ still as the last successful
// run left them, because nothing is written before the checks are through.
bool frmOrderEnd::calculate() {
    const std::optional<QDateTime> end = zarv::readMoment(box("Text12")->text());
    if (!end) {
        ui::info(this, QStringLiteral("时间类型错误"));
        box("Text12")->setFocus();
        return false;
    }
    // Stands after the check above because endInOrder() also gives true for times it can't
    // compare.
    if (!endInOrder(this)) return false;
    // Fuel that does not read is refused, while a distance that does not read counts as 0 below.
    const std::optional<Decimal> fuel = typedAmount(box("Text5")->text());
    if (!fuel || fuel->isNegative()) {
        ui::info(this, QStringLiteral("回车油量不能小于0"));
        box("Text5")->setFocus();
        return false;
    }
    const Decimal back = typedAmount(box("Text1")->text()).value_or(Decimal());
    const Decimal out = typedAmount(box("Text2")->text()).value_or(Decimal());
    if (back < out) {
        ui::info(this, QStringLiteral("回车公里数不能小于出车公里数"));
        box("Text1")->setFocus();
        return false;
    }
    // With the check before it passed, this can only hold when the distance at departure is
    // negative too.
    if (back.isNegative()) {
        ui::info(this, QStringLiteral("回车公里数不能小于0"));
        return false;
    }
    // From here submit() can tell whether the end or a reading was changed after the computation.
    computed_.take();
    followRent(this, *fees_);
    // Every contract, with a driver too, pays the self-drive penalties; the
    // driver's extra time is the driver fee's.
    const std::optional<QDateTime> planned = zarv::readMoment(box("Text8")->text());
    const std::optional<QDateTime> start = zarv::readMoment(box("Text7")->text());
    if (planned) {
        // Hours past the planned return. An early return counts as 0, so Text14 shows no negative
        // figure and the charge is cleared; 2 hours at a rate of 30 give 60.
        const int h = hourBoundaries(*planned, *end);
        box("Text14")->setText(QString::number(std::max(0, h)));
        // The hourly rate comes from the vehicle's own record by way of Label19, not from the
        // tariff read by model. One that does not read charges nothing.
        const Decimal rate = typedAmount(text("Label19")).value_or(Decimal());
        fees_->setAmount("Text15", rate * Decimal::fromInt(std::max(0, h)));
    }
    if (start) {
        const Decimal limit = typedAmount(box("Text52")->text()).value_or(Decimal());
        const Decimal perKm = typedAmount(box("Text57")->text()).value_or(Decimal());
        // The distance driven goes in whole: the allowance, the period and the customer's type are
        // passed along, and returnDistance() works out what lies beyond. Out at 1000 and back at
        // 1700 passes 700.
        const std::optional<DistanceBeyond> k = returnDistance(back - out, limit, *start, *end, text("Label50"), perKm);
        // No result still counts as a computation done: Text17 and Text18 keep what they hold, and
        // the settlement may be submitted.
        if (!k) return true;
        box("Text17")->setText(k->km.normalized().toString());
        fees_->setAmount("Text18", k->fee);
    }
    return true;
}

// The right and the readiness are settled before the clerk is asked, and the boxes are read after
// the answer, so what is stored is what the window shows at that moment.
void frmOrderEnd::submit() {
    if (!context_.allows(Right::Return, this)) return;
    // If a reading changed since the last computation, this computes again and stops the submit,
    // so the clerk sees the new figures first.
    if (!readyToStore(this, computed_, [this] { return calculate(); }, tabs_)) return;
    if (!confirm(this, QStringLiteral("您是否确定要提交该项记录"))) return;
    if (fees_->box("Text30")->text().isEmpty()) {
        ui::info(this, QStringLiteral("费用不能为空"));
        return;
    }
    std::optional<ContractSettlement> read = readSettlement(this, QStringLiteral("请先点击“计算费用”，确认回车时间、公里数和油量。"));
    if (!read) return;
    ContractSettlement& s = *read;
    s.customerId = text("Label49").toInt();
    s.customerNumber = text("Label56");
    s.customerName = text("Label57");
    s.shop = shop_->currentText();
    s.clerk = clerk_->currentText();
    // A points rate that does not read is stored as 0 rather than refused.
    s.pointsRate = typedAmount(box("Text67")->text()).value_or(Decimal());
    // The deposit runs over the contract's agreed period, from the start to the planned return,
    // whatever the actual end. The texts go over as the boxes show them.
    s.depositFrom = box("Text7")->text();
    s.depositTo = box("Text8")->text();
    // Adds the fee tab's figures to the contract and the readings already in `s`, so it has to
    // come before the store.
    fees_->fill(s);
    // Read again, the vehicle list shows the plate the vehicle has now.
    const auto recompute = [this] {
        const QString pact = box("Text6")->text();
        const QStringList changed = recomputeFromStored(this, *fees_, pact, [this] { return calculate(); }, tabs_);
        // Has its own try, so that a failed reading of the vehicle is reported and the list of
        // changes still gets back to storeSettlement(), which shows it with the refusal.
        try {
            ZarvDBCall call;
            showVehicle(call, pact);
        } catch (const std::exception& e) {
            reportError(this, e);
        }
        return changed;
    };
    // When nothing was stored the buttons stay as they are, and the clerk can submit again.
    if (!storeSettlement(this, s, SettleKind::Return, recompute)) return;
    // Calculating is shut off along with submitting, so the window keeps showing the figures that
    // were stored.
    submit_->setEnabled(false);
    calc_->setEnabled(false);
    // The returned contract leaves the on-hire list.
    if (context_.host) {
        // The settlement is already stored here, so a failed refill is reported and changes
        // nothing about it.
        try {
            context_.host->refill(kOnHirePage);
        } catch (const std::exception& e) {
            reportError(this, e);
        }
    }
}

void frmOrderEnd::print() { reports::printRecord(this, QStringLiteral("drpHireComplete"), {box("Text6")->text()}); }

namespace {

// The part the account and the cash receipt share; each appends its own closing lines. The values
// are taken from the window by name at the time of printing, so a receipt shows the figures last
// computed, whether they were stored or not.
std::vector<members::ReceiptLine> commonLines(const frmOrderEnd& w) {
    const auto t = [&w](const char* name) { return w.text(name); };
    const QString dash = QStringLiteral("-");
    // One font throughout, small enough for the rule of fifty hyphens.
    return {
        {5, 3, setting("DB_MC") + QStringLiteral("欢迎您！")},
        {2, 7, dash.repeated(48)},
        {5, 10, QStringLiteral("合同编号:") + t("Text6")},
        {5, 16, QStringLiteral("会员卡号:") + t("Label56")},
        {35, 16, t("Label50")},
        {5, 21, QStringLiteral("会员姓名:") + t("Label57")},
        {5, 26, QStringLiteral("折扣率:") + t("Text11")},
        {5, 31, QStringLiteral("车牌号:") + t("Label58")},
        {35, 31, QStringLiteral("车型:") + t("Label63")},
        {1, 39, QStringLiteral("  租金(元): ") + t("Text16")},
        {1, -1, dash.repeated(49)},
        {1, -1, QStringLiteral("  超时(小时): ") + t("Text14")},
        {30, -1, QStringLiteral("  费用(元): ") + t("Text15")},
        {1, -1, QStringLiteral("超距(公里)： ") + asNumber(t("Text17"))},
        {30, -1, QStringLiteral("费用(元)： ") + asNumber(t("Text18"))},
        {1, -1, dash.repeated(50)},
        {1, -1, QStringLiteral("金额合计(元):  ") + t("Text23")},
        {1, -1, QStringLiteral("违章押金(元):  ") + t("Text34")},
        {1, -1, QStringLiteral("预付金额(元):  ") + t("Text29")},
    };
}

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

// A failed print is told to the clerk and goes no further: the callers get no result and carry on.
void printLines(QWidget* parent, const std::vector<members::ReceiptLine>& lines) {
    if (!members::printReceipt(lines)) ui::info(parent, QStringLiteral("小票打印失败。"));
}

}  // namespace

void frmOrderEnd::PrintAccountReceipt() {
    std::vector<members::ReceiptLine> lines = commonLines(*this);
    // The balance read at opening less the amount mirrored from Text30: 500 less 320 prints 180. A
    // text that does not read counts as 0, and the result may be negative.
    const Decimal after = typedAmount(text("Text35")).value_or(Decimal()) - typedAmount(text("Text31")).value_or(Decimal());
    const QString dash = QStringLiteral("-");
    lines.push_back({1, -1, QStringLiteral("账户余额(元)：   ") + after.normalized().toString()});
    lines.push_back({1, -1, QStringLiteral("收银:") + context_.session.userName() + QStringLiteral("     ") + today()});
    lines.push_back({1, -1, QStringLiteral("联系电话: ") + setting("DB_Phone")});
    lines.push_back({1, -1, dash.repeated(33)});
    lines.push_back({1, -1, setting("DB_WHY")});
    printLines(this, lines);
}

void frmOrderEnd::PrintCashReceipt() {
    std::vector<members::ReceiptLine> lines = commonLines(*this);
    const QString dash = QStringLiteral("-");
    // Text39 and Text40 are hidden boxes that open at 0, so the amount handed over and the change
    // have to be put there before this is called.
    lines.push_back({1, -1, QStringLiteral("提交金额(元):  ") + text("Text39")});
    lines.push_back({1, -1, QStringLiteral("找零金额(元):  ") + text("Text40")});
    lines.push_back({1, -1, QStringLiteral("付款方式：          现金")});
    lines.push_back({1, -1, QStringLiteral("收银:") + context_.session.userName() + QStringLiteral("     ") + today()});
    lines.push_back({1, -1, QStringLiteral("联系电话: ") + setting("DB_Phone")});
    lines.push_back({1, -1, dash.repeated(47)});
    lines.push_back({1, -1, setting("DB_WHY")});
    printLines(this, lines);
}

}  // namespace zarv::app::returns
