/*
 * Holds the money side of a settlement in text boxes and keeps the derived ones in step with the
 * typed ones. The boxes are the state: fees() and fill() read the amounts back from them, and the
 * caption of the balance tells a refund from a debt. A change to a fee or the deposit goes through
 * feeChanged(), recompute() and arrears(); a change to the amount paid now goes through
 * paidChanged() and arrears() only. Loading the advance starts none of this, so recompute() has to
 * follow it.
 */
#include "app/returns/FeeTab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Form.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::returns {

namespace {

const char* const kRefund = "退款金额(元)";
const char* const kOwed = "补交金额(元)";

// The fee boxes that make the total, with their captions and whether a
// wrong text is told ("类型错误") rather than put back silently; each further
// fee has its description beside it.
struct FeeBox {
    const char* name;
    const char* caption;
    int maxLength;
    bool tells;
    const char* description = nullptr;
};
// Text21 has no fixed caption because the constructor picks one by kind. A box added here counts
// in the total only once fees() reads it too.
const FeeBox kFees[] = {
    {"Text64", "实际产生租金(元)", 0, false}, {"Text15", "超时费用(元)", 0, false},
    {"Text18", "超公里费用(元)", 0, false},   {"Text25", "司机费用(元)", 0, false},
    {"Text41", "上门送车费用(元)", 9, true},  {"Text22", "欠油费用(元)", 9, false},
    {"Text21", nullptr, 9, false},            {"Text45", "事故救援费(元)", 9, false},
    {"Text46", "停驶损失费(元)", 9, false},   {"Text47", "加速折旧费(元)", 9, false},
    {"Text44", "备注费用1(元)", 9, false, "Text49"}, {"Text48", "备注费用2(元)", 9, false, "Text50"},
};

const char* const kZero = "0.00";

}  // namespace

FeeTab::FeeTab(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    auto* top = new QVBoxLayout(this);
    const QString zero = QString::fromLatin1(kZero);
    const auto money = [&zero](const char* caption, const char* name, int maxLength = 0) {
        return Field{caption, name, Field::Money, nullptr, maxLength, zero};
    };

    auto* basic = new QGroupBox(QStringLiteral("基本租金"));
    FormGrid(form_, new QGridLayout(basic), 3)
        .addAll({money("预付租金(元)", "Text16").disabled(), money("分期支付租金(元)", "Text43").disabled(),
                 money("续租租金(元)", "Text42").disabled()});
    top->addWidget(basic);

    auto* grid = new QGridLayout;
    top->addLayout(grid);
    FormGrid pairs(form_, grid, 3);
    for (const FeeBox& f : kFees) {
        const char* caption = f.caption ? f.caption : (kind == Kind::Swap ? "车损费用(元)" : "高速(元)");
        auto* b = static_cast<QLineEdit*>(pairs.add(money(caption, f.name, f.maxLength)));
        const QString reset = f.tells ? QStringLiteral("0") : zero;
        connect(b, &QLineEdit::textChanged, this, [this, b, reset, tells = f.tells] { feeChanged(b, reset, tells); });
        if (f.description) pairs.add({"描述", f.description, Field::Text, nullptr, 100});
    }
    pairs.nextRow();
    Field held = money("违章押金(元)", "Text34");
    if (kind == Kind::Swap) held = held.disabled();
    pairs.addAll({money("费用合计(元)", "Text23").disabled(), money("预交总金额(元)", "Text29").disabled(), held,
                  money(kRefund, "Text30", 9).disabled().labelled("Label41"), money("欠费金额(元)", "Text66").disabled()});
    caption_ = form_.label("Text30");
    top->addStretch();

    // Taken once the box exists, so that rentTyped() starts out false and the first followRent()
    // may write.
    offered_ = box("Text64")->text();
    QLineEdit* deposit = box("Text34");
    connect(deposit, &QLineEdit::textChanged, this, [this, deposit, zero] { feeChanged(deposit, zero, false); });
    connect(box("Text30"), &QLineEdit::textChanged, this, &FeeTab::paidChanged);
}

QLineEdit* FeeTab::box(const char* name) const { return childBox(this, name); }

Decimal FeeTab::amount(const char* name) const { return typedAmount(box(name)->text()).value_or(Decimal()); }

void FeeTab::setAmount(const char* name, const Decimal& value) { box(name)->setText(moneyText(value)); }

SettlementFees FeeTab::fees() const {
    SettlementFees f;
    f.rent = amount("Text64");
    f.overtime = amount("Text15");
    f.overKm = amount("Text18");
    f.driverFee = amount("Text25");
    f.delivery = amount("Text41");
    f.fuel = amount("Text22");
    f.tolls = amount("Text21");
    f.rescue = amount("Text45");
    f.lossOfUse = amount("Text46");
    f.depreciation = amount("Text47");
    f.extra1 = amount("Text44");
    f.extra2 = amount("Text48");
    f.extra1Text = box("Text49")->text();
    f.extra2Text = box("Text50")->text();
    return f;
}

// The caption is the record of the sign, since Text30 shows the balance without it.
bool FeeTab::owes() const { return caption_->text() == QString::fromUtf8(kOwed); }

void FeeTab::feeChanged(QLineEdit* b, const QString& reset, bool tells) {
    if (!typedAmount(b->text())) {
        if (tells) ui::info(this, QStringLiteral("类型错误"));
        // setText emits textChanged again, so feeChanged() runs a second time with the reset text
        // and recomputes there; hence the bare return.
        b->setText(reset);
        return;
    }
    if (!busy_) recompute();
}

// busy_ keeps paidChanged() quiet while Text30 is written here. With an advance of 1000, a total
// of 900 and a deposit of 200 the balance is -100: the caption turns to kOwed, Text30 shows 100
// and opens for typing. With a total of 700 it is 100, a refund, and Text30 is locked. A new run
// overwrites whatever was typed into Text30 before.
void FeeTab::recompute() {
    busy_ = true;
    const Decimal total = fees().total();
    setAmount("Text23", total);
    const Decimal b = settlementBalance(amount("Text29"), total, amount("Text34"));
    const bool owed = b.isNegative();
    // Must be set before arrears() runs, because fill() asks owes(), which reads this text.
    caption_->setText(QString::fromUtf8(owed ? kOwed : kRefund));
    setAmount("Text30", owed ? -b : b);
    box("Text30")->setEnabled(owed);
    busy_ = false;
    arrears();
}

void FeeTab::paidChanged() {
    if (busy_) return;
    if (!typedAmount(box("Text30")->text())) {
        ui::info(this, QStringLiteral("类型错误"));
        box("Text30")->setText(QString::fromLatin1(kZero));
        return;
    }
    arrears();
}

void FeeTab::arrears() {
    // Filled by the same fill() that callers use for a settlement, so the arrears shown rest on
    // the same inputs. Of 100 owed with 60 paid now, 40 remain.
    ContractSettlement s;
    fill(s);
    setAmount("Text66", s.arrears());
}

void FeeTab::fill(ContractSettlement& s) const {
    s.fees = fees();
    s.advance = amount("Text29");
    s.dailyRent = agreed_;
    s.violationDeposit = amount("Text34");
    s.paidNow = owes() ? amount("Text30") : Decimal();
}

void FeeTab::followRent(const QDateTime& start, const QDateTime& end, const std::optional<QDateTime>& until) {
    if (!agreed_ || rentTyped()) return;
    // The swap prices the days it used as they are.
    if (const std::optional<Decimal> rent = incurredRent(*agreed_, start, end, kind_ == Kind::Return ? until : std::nullopt)) {
        offered_ = moneyText(*rent);
        box("Text64")->setText(offered_);
    }
}

// Compares texts, not amounts: after an offer of 600.00 both 550.00 and a plain 600 count as
// typed, and followRent() leaves the box alone. Typing the offered text back lets it follow again.
bool FeeTab::rentTyped() const { return box("Text64")->text() != offered_; }

// These boxes are not connected to feeChanged(). Without fee rows they keep what they held; with
// several rows the last one wins.
void FeeTab::loadAdvance(ZarvDBCall& call, const QString& pactId) {
    for (const HireComplete& f : call.ShowHireFee(pactId)) {
        box("Text16")->setText(amountShown(f.text(QStringLiteral("HireFee"))));
        box("Text29")->setText(amountShown(f.text(QStringLiteral("YJ"))));
        box("Text42")->setText(amountShown(f.text(QStringLiteral("XHireFee"))));
        box("Text43")->setText(amountShown(f.text(QStringLiteral("FHireFee"))));
    }
}

}  // namespace zarv::app::returns
