#pragma once
// The tab "租金与费用" of a settlement: the rents paid in advance, the rent
// incurred and the eleven fees, their total, the advance, the balance under
// its caption, the violation deposit and the arrears. Every change of a box
// recomputes: total = rent and fees; balance = advance − total − deposit; at
// or above 0 a refund ("退款金额(元)", not typed over), below it the amount
// paid now ("补交金额(元)", all of it at first), the rest owed the arrears.
// The rent incurred follows the contract's agreed daily rent for the days
// used (in a return up to the planned return, the hours beyond it being
// overtime) until the clerk types another.
#include <QWidget>
#include <optional>

#include "app/common/Form.h"
#include "data/reservation/Settlement.h"

class QLabel;
class QLineEdit;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app::returns {

class FeeTab : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Return, Swap };
    explicit FeeTab(Kind kind, QWidget* parent = nullptr);

    QLineEdit* box(const char* name) const;
    QLabel* balanceCaption() const { return caption_; }  // Label41
    // A box's amount; 0 for a text that is no number.
    Decimal amount(const char* name) const;
    void setAmount(const char* name, const Decimal& value);
    SettlementFees fees() const;
    bool owes() const;
    // Total, balance, caption and arrears from the boxes as they stand.
    void recompute();
    // The fees, the advance, the deposit and the amount paid now.
    void fill(ContractSettlement& s) const;
    // The rents paid in advance and the advance of the contract, as its fee rows hold them.
    void loadAdvance(ZarvDBCall& call, const QString& pactId);
    // The daily rent the contract agreed; none leaves the rent incurred to the clerk.
    void setAgreedRent(const std::optional<Decimal>& daily) { agreed_ = daily; }
    const std::optional<Decimal>& agreedRent() const { return agreed_; }
    // The rent incurred from `start` to `end` at the agreed daily rent into
    // Text64, unless the clerk typed another over the one last put there; a
    // return counts no day beyond the planned return `until`.
    void followRent(const QDateTime& start, const QDateTime& end, const std::optional<QDateTime>& until);
    bool rentTyped() const;

private:
    void feeChanged(QLineEdit* b, const QString& reset, bool tells);
    void paidChanged();
    void arrears();

    Form form_{this};
    Kind kind_;
    QLabel* caption_ = nullptr;
    bool busy_ = false;
    std::optional<Decimal> agreed_;
    QString offered_;  // the rent last put into Text64
};

}  // namespace zarv::app::returns
