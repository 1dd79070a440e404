#pragma once
// What the return and the swap settlement share: the contract's customer,
// vehicle and figures put into a window's controls and read back for the
// settlement, and the checks before it is stored.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/common/Checks.h"
#include "app/common/Form.h"
#include "data/frame/DateText.h"
#include "data/reservation/Settlement.h"
#include "data/records/Record.h"
#include "platform/db/Decimal.h"

class QLineEdit;
class QTabWidget;
class QWidget;

namespace zarv::app::returns {

class FeeTab;

// A hidden label of the window, named.
void hiddenLabels(QWidget* window, std::initializer_list<const char*> names);
// The text of a child label or box of that name.
QString childText(const QWidget* window, const char* name);
void setChildText(QWidget* window, const char* name, const QString& text);

// A text box of the window, named, with its opening text (kept for frmXCDet).
QLineEdit* textBox(QWidget* window, const char* name, const QString& value = QString(), bool enabled = true);

// The 原始信息 tab of both settlements: the contract's boxes of `form`,
// disabled and empty, `perRow` to a row, then the label of the drive mode
// (Label67).
QWidget* originalTab(Form& form, const std::vector<Field>& boxes, int perRow);

// The inputs of the last fee computation, so that a change made since is found.
class ComputedInputs {
public:
    ComputedInputs(const QWidget* window, std::initializer_list<const char*> names) : window_(window), names_(names) {}
    void take() { taken_ = current(); }
    bool computed() const { return !taken_.isEmpty(); }
    // A computation ran and a box of its inputs changed since.
    bool changed() const { return computed() && taken_ != current(); }

private:
    QStringList current() const;
    const QWidget* window_;
    std::vector<const char*> names_;
    QStringList taken_;
};

// What a submit says when it computed the fees anew instead of storing.
inline const QString kRecomputed = QStringLiteral("还车信息在上次计算后已修改，费用已重新计算，请核对后再提交。");

// The actual end (Text12) before the contract's start (Text7): "时间错误"
// shown, the focus on the end; false. True when in order or not comparable.
bool endInOrder(QWidget* window);

// Whether a submit may go on to store: the end in order, and no input changed
// since the last computation. A changed one runs `calculate` again and shows
// its figures on the fee tab (the third of `tabs`) with kRecomputed, for the
// clerk to check before submitting again.
bool readyToStore(QWidget* window, const ComputedInputs& computed, const std::function<bool()>& calculate,
                  QTabWidget* tabs);

// The contract, the return and its readings as a settlement window's boxes
// hold them (both settlements name them alike); nullopt, with `computeFirst`
// shown, while the time or a reading back does not read.
std::optional<ContractSettlement> readSettlement(QWidget* window, const QString& computeFirst);
// Stores the settlement on a data-access object of its own; false, with the
// refusal or the failure shown, when nothing was stored. A settlement refused
// as stale (kStaleText: the amount paid, the planned return, the start or the
// daily rent changed since the window read them) or as not the contract's (its
// vehicle's plate changed, say) runs `recompute` first, which reads the
// contract again and gives what changed in the window; the refusal is shown
// with it, so that the next submit works on what is stored.
bool storeSettlement(QWidget* window, const ContractSettlement& s, SettleKind kind,
                     const std::function<QStringList()>& recompute);

// The open contract's figures into the boxes both settlements name alike,
// and its agreed daily rent to `fees`.
void showOpenContract(QWidget* window, const HuanCheJieSuan& contract, FeeTab& fees);
// The contract's figures, its vehicle's plate, its amount paid and planned
// return read again into the window as it loads them, `calculate` run and the
// fee tab (the third of `tabs`) shown with the new figures. Gives what changed,
// each as "<caption>由“<was>”改为“<now>”" (the plate, the start, the planned
// return, the advance and the agreed daily rent); empty when nothing did or the
// read failed (the failure shown).
QStringList recomputeFromStored(QWidget* window, FeeTab& fees, const QString& pactId,
                                const std::function<bool()>& calculate, QTabWidget* tabs);
// The rent incurred on `fees` for the days from the start (Text7) to the
// actual end (Text12), up to the planned return (Text8) in a return.
void followRent(QWidget* window, FeeTab& fees);

// The employee name of the login, or the login itself when no employee has it.
QString clerkName(const QString& login);

}  // namespace zarv::app::returns
