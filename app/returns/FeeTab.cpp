#include "app/returns/FeeTab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::returns {

namespace {

const QString kRefund = QStringLiteral("退款金额(元)");
const QString kOwed = QStringLiteral("补交金额(元)");

// The fee boxes that make the total, with their captions and whether a
// wrong text is told ("类型错误") rather than put back silently.
struct FeeBox {
    const char* name;
    const char* caption;
    int maxLength;
    bool tells;
};
const FeeBox kFees[] = {
    {"Text64", "实际产生租金(元)", 0, false}, {"Text15", "超时费用(元)", 0, false},
    {"Text18", "超公里费用(元)", 0, false},   {"Text25", "司机费用(元)", 0, false},
    {"Text41", "上门送车费用(元)", 9, true},  {"Text22", "欠油费用(元)", 9, false},
    {"Text21", "", 9, false},                 {"Text45", "事故救援费(元)", 9, false},
    {"Text46", "停驶损失费(元)", 9, false},   {"Text47", "加速折旧费(元)", 9, false},
    {"Text44", "备注费用1(元)", 9, false},    {"Text48", "备注费用2(元)", 9, false},
};

std::optional<Decimal> number(const QString& text) {
    if (!isNumeric(text.trimmed())) return std::nullopt;
    return Decimal::parse(text.trimmed());
}

}  // namespace

QString amountText(const Decimal& d) { return d.normalized().toString(); }

FeeTab::FeeTab(Kind kind, QWidget* parent) : QWidget(parent) {
    auto* top = new QVBoxLayout(this);
    const auto make = [this](const char* name, const QString& value, int maxLength, bool enabled) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAlignment(Qt::AlignRight);
        if (maxLength) b->setMaxLength(maxLength);
        b->setText(value);
        b->setEnabled(enabled);
        return b;
    };
    const QString zero = QStringLiteral("0.00");

    auto* basic = new QGroupBox(QStringLiteral("基本租金"));
    auto* bg = new QGridLayout(basic);
    const struct {
        const char* name;
        const char* caption;
    } prepaid[] = {{"Text16", "预付租金(元)"}, {"Text43", "分期支付租金(元)"}, {"Text42", "续租租金(元)"}};
    int col = 0;
    for (const auto& p : prepaid) {
        bg->addWidget(new QLabel(QString::fromUtf8(p.caption)), 0, col);
        bg->addWidget(make(p.name, zero, 0, false), 0, col + 1);
        col += 2;
    }
    top->addWidget(basic);

    auto* grid = new QGridLayout;
    int row = 0;
    col = 0;
    const auto place = [&](QWidget* caption, QWidget* control) {
        grid->addWidget(caption, row, col);
        grid->addWidget(control, row, col + 1);
        col += 2;
        if (col >= 6) col = 0, ++row;
    };
    for (const FeeBox& f : kFees) {
        const QString caption = f.caption[0] ? QString::fromUtf8(f.caption)
                                             : (kind == Kind::Swap ? QStringLiteral("车损费用(元)")
                                                                   : QStringLiteral("高速(元)"));
        QLineEdit* b = make(f.name, zero, f.maxLength, true);
        place(new QLabel(caption), b);
        const QString reset = f.tells ? QStringLiteral("0") : zero;
        connect(b, &QLineEdit::textChanged, this, [this, b, reset, tells = f.tells] { feeChanged(b, reset, tells); });
        if (QString::fromLatin1(f.name) == QStringLiteral("Text44") || QString::fromLatin1(f.name) == QStringLiteral("Text48")) {
            auto* text = new QLineEdit(this);
            text->setObjectName(QString::fromLatin1(f.name) == QStringLiteral("Text44") ? QStringLiteral("Text49")
                                                                                         : QStringLiteral("Text50"));
            text->setMaxLength(100);
            place(new QLabel(QStringLiteral("描述")), text);
        }
    }
    if (col) col = 0, ++row;
    place(new QLabel(QStringLiteral("费用合计(元)")), make("Text23", zero, 0, false));
    place(new QLabel(QStringLiteral("预交总金额(元)")), make("Text29", zero, 0, false));
    QLineEdit* deposit = make("Text34", zero, 0, kind == Kind::Return);
    auto* depositCaption = new QLabel(QStringLiteral("违章押金(元)"));
    place(depositCaption, deposit);
    caption_ = new QLabel(kRefund);
    caption_->setObjectName(QStringLiteral("Label41"));
    QLineEdit* balance = make("Text30", zero, 9, false);
    place(caption_, balance);
    place(new QLabel(QStringLiteral("欠费金额(元)")), make("Text66", zero, 0, false));
    top->addLayout(grid);
    top->addStretch();

    connect(deposit, &QLineEdit::textChanged, this, [this, deposit] { feeChanged(deposit, QStringLiteral("0.00"), false); });
    connect(balance, &QLineEdit::textChanged, this, &FeeTab::paidChanged);
}

QLineEdit* FeeTab::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

Decimal FeeTab::amount(const char* name) const { return number(box(name)->text()).value_or(Decimal()); }

void FeeTab::setAmount(const char* name, const Decimal& value) { box(name)->setText(amountText(value)); }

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

bool FeeTab::owes() const { return caption_->text() == kOwed; }

void FeeTab::feeChanged(QLineEdit* b, const QString& reset, bool tells) {
    if (!number(b->text())) {
        if (tells) ui::info(this, QStringLiteral("类型错误"));
        b->setText(reset);
        return;
    }
    if (!busy_) recompute();
}

void FeeTab::recompute() {
    busy_ = true;
    const Decimal total = fees().total();
    setAmount("Text23", total);
    const Decimal b = settlementBalance(amount("Text29"), total, amount("Text34"));
    const bool owed = b.isNegative();
    caption_->setText(owed ? kOwed : kRefund);
    setAmount("Text30", owed ? -b : b);
    box("Text30")->setEnabled(owed);
    busy_ = false;
    arrears();
}

void FeeTab::paidChanged() {
    if (busy_) return;
    if (!number(box("Text30")->text())) {
        ui::info(this, QStringLiteral("类型错误"));
        box("Text30")->setText(QStringLiteral("0.00"));
        return;
    }
    arrears();
}

void FeeTab::arrears() {
    ContractSettlement s;
    fill(s);
    setAmount("Text66", s.arrears());
}

void FeeTab::fill(ContractSettlement& s) const {
    s.fees = fees();
    s.advance = amount("Text29");
    s.violationDeposit = amount("Text34");
    s.paidNow = owes() ? amount("Text30") : Decimal();
}

void FeeTab::loadAdvance(ZarvDBCall& call, const QString& pactId) {
    for (const HireComplete& f : call.ShowHireFee(pactId)) {
        box("Text16")->setText(f.text(QStringLiteral("HireFee")));
        box("Text29")->setText(f.text(QStringLiteral("YJ")));
        box("Text42")->setText(f.text(QStringLiteral("XHireFee")));
        box("Text43")->setText(f.text(QStringLiteral("FHireFee")));
    }
}

}  // namespace zarv::app::returns
