#pragma once
// Settling an open contract when its vehicle comes back or is swapped: the
// rent the contract's agreed daily rent gives for the days used, and every
// write of the settlement on one data-access object in one transaction (the
// receipt of money taken, the customer's distance and points, the fees, the
// vehicle, the closing, the ledger rows, the violation deposit and the
// reminders). A refusal or a failure leaves the database as it was; a
// contract settled meanwhile is refused, so a repeat stores once.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "data/ZarvExport.h"
#include "data/records/Records.h"
#include "platform/db/Decimal.h"

namespace zarv {

class ZarvDBCall;

// The fees of a settlement, as the settlement windows list them.
struct ZARVDLL_EXPORT SettlementFees {
    Decimal rent;          // rent actually incurred
    Decimal overtime;      // 超时费用
    Decimal overKm;        // 超公里费用
    Decimal driverFee;
    Decimal delivery;      // 上门送车费用
    Decimal fuel;          // 欠油费用
    Decimal tolls;         // 高速 (return) or 车损费用 (swap)
    Decimal rescue;        // 事故救援费
    Decimal lossOfUse;     // 停驶损失费
    Decimal depreciation;  // 加速折旧费
    Decimal extra1, extra2;
    QString extra1Text, extra2Text;

    // The rent and the eleven fees; the rent paid in advance is no part of it.
    Decimal total() const;
    // What earns points and goes to the rent side of the vehicle's ledger: rent,
    // overtime, distance, driver, delivery and the first further fee.
    Decimal earning() const;
    // The other six, the ledger's other side.
    Decimal other() const;
};

// The daily rent the open contract (as EndHire reads it) agreed: its RZJ; on a
// contract stored before the daily rent was kept (none, or 0 beside its
// rent), its rent over its planned days. nullopt when neither reads.
ZARVDLL_EXPORT std::optional<Decimal> agreedDailyRent(const HuanCheJieSuan& contract);

// The rent incurred at an agreed daily rent (the customer's discount and the
// tier are in it already) for the days used: the midnights from the start to
// the actual end, or to the planned return `until` when the car comes back
// later (the hours beyond it are overtime), a return on the day of the start
// counting one, to whole yuan with an exact half to the even neighbour.
// nullopt for an end before the start.
ZARVDLL_EXPORT std::optional<Decimal> incurredRent(const Decimal& dailyRent, const QDateTime& start,
                                                   const QDateTime& end,
                                                   const std::optional<QDateTime>& until = std::nullopt);

// Clock-hour boundaries passed from `from` to `to` (negative when earlier): a
// return's overtime hours past its planned end.
ZARVDLL_EXPORT int hourBoundaries(const QDateTime& from, const QDateTime& to);
// Midnights passed from `from` to `to`.
ZARVDLL_EXPORT int dayBoundaries(const QDateTime& from, const QDateTime& to);

// The kilometres a return drove beyond its allowance (below 0 within it) and their fee.
struct ZARVDLL_EXPORT DistanceBeyond {
    Decimal km;
    Decimal fee;
};

// The return's distance rule: the allowance is the kilometres per day for each
// midnight from the start to the actual end (one day for a return on the day of
// the start). Beyond it a casual customer ("临时") pays the price per kilometre
// and a member ("会员") nothing; within it nobody pays. nullopt for a customer
// of any other type beyond the allowance (the member grades such as "普卡会员"
// among them): the return leaves its kilometres and fee as they were, so no
// fee unless the clerk types one.
ZARVDLL_EXPORT std::optional<DistanceBeyond> returnDistance(const Decimal& driven, const Decimal& perDay,
                                                            const QDateTime& start, const QDateTime& end,
                                                            const QString& customerType, const Decimal& perKm);

// Advance less total less the violation deposit: at or above 0 a refund, below
// 0 an amount owed.
ZARVDLL_EXPORT Decimal settlementBalance(const Decimal& advance, const Decimal& total, const Decimal& deposit);

// Either takes a receipt for money taken now and writes the vehicle's ledger rows.
enum class SettleKind {
    Return,  // and points
    Swap,    // no points
};

struct ZARVDLL_EXPORT ContractSettlement {
    int hireId = 0;
    int vehicleItemId = 0;
    int customerId = 0;
    QString pactId;
    QString customerNumber;
    QString customerName;
    QString plate;

    QDateTime actualEnd;
    Decimal startKm, returnKm;       // the departure reading (CGLS) and the return's
    QVariant startFuel, returnFuel;  // empty when not read
    QVariant outKm, outHours;        // beyond the allowance and the planned end; empty: 0
    QString shop;                    // the shop that takes the vehicle back
    QString clerk;                   // the logged-in user's name
    QString remark;

    SettlementFees fees;
    Decimal advance;           // total paid in advance, as the window read it
    std::optional<QDateTime> plannedEnd;  // the planned return the window read; none: not compared
    std::optional<QDateTime> start;       // the start the window read; none: not compared
    std::optional<Decimal> dailyRent;     // the agreed daily rent the window priced with; none: not compared
    Decimal violationDeposit;  // held back against traffic violations
    Decimal paidNow;           // of an amount owed; ignored for a refund
    Decimal pointsRate;        // points per yuan
    QString depositFrom, depositTo;  // the deposit row's dates

    Decimal balance() const { return settlementBalance(advance, fees.total(), violationDeposit); }
    bool owes() const { return balance().isNegative(); }
    // What is still owed after this settlement (0 for a refund).
    Decimal arrears() const;
};

// Why a settlement stored nothing; None: it was stored. Mismatch: the IDs,
// plate or customer number given are not those of the contract of that number;
// OutOfOrder: the actual end lies before the contract's start. Stale: the amount
// paid, the planned return, the start or the agreed daily rent stored are not
// those the settlement was computed from (an extension, a payment or a correction
// came in since the window read them).
enum class SettleRefusal { None, Settled, BadPayment, ReturnBelowStart, Mismatch, OutOfOrder, Stale };

struct ZARVDLL_EXPORT SettleOutcome {
    SettleRefusal refusal = SettleRefusal::None;
    QString message;
    bool stored() const { return refusal == SettleRefusal::None; }
};

inline const QString kSettledText = QStringLiteral("该合同已经结算，请确认合同编号。");
inline const QString kStaleText = QStringLiteral("合同已被续租或付款，请重新计算");

// The steps of a settlement, for a test that fails one on purpose.
enum class SettleStep { Receipted, Distance, Points, Fees, Vehicle, Closed, Ledger, Deposit, Reminded };
using SettleStepHook = std::function<void(SettleStep)>;

// Stores the settlement; `now` dates the reminder. The vehicle's row is taken
// before anything is read; then the contract, its vehicle and its customer are
// read by the contract number: IDs, a plate (the one the vehicle has now) or a
// customer number that are not theirs, or an actual end before the contract's
// start, are refused. The amount paid (every payment stored: extensions,
// reminders, corrections), the planned return, the start and the agreed daily
// rent are read under that row too: an advance or one of those (where given)
// other than the stored is refused as stale, so the
// stored advance and refund are always those of what was paid. The ledger
// rows, the deposit and the reminder carry the plate read under the row.
// A refusal comes back with its message; an engine error is thrown after the
// transaction was rolled back. Throws on an unconnected object.
ZARVDLL_EXPORT SettleOutcome settleContract(ZarvDBCall& call, const ContractSettlement& s, SettleKind kind,
                                            const QDateTime& now, const SettleStepHook& hook = {});

}  // namespace zarv
