#include "data/reservation/Settlement.h"

#include <QStringList>
#include <algorithm>

#include "data/ZarvDBCall.h"
#include "data/fleet/Tariff.h"
#include "data/frame/DateText.h"
#include "data/frame/LockedRow.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

SettleOutcome refused(SettleRefusal r, const QString& message) { return {r, message}; }

QVariant orZero(const QVariant& v) { return v.isValid() && !v.toString().isEmpty() ? v : QVariant(QStringLiteral("0")); }

// The open contract of the settlement's number with its vehicle and customer,
// as the database holds them.
struct OpenContract {
    bool found = false;
    int hireId = 0, vehicleItemId = 0, customerId = 0;
    QString plate, customerNumber;
    std::optional<QDateTime> start;
};

OpenContract openContract(ZarvDBCall& call, const QString& pactId) {
    OpenContract c;
    for (const HuanCheJieSuan& h : call.EndHire(pactId)) {
        c.found = true;
        c.hireId = h.text(QStringLiteral("ID")).toInt();
        c.vehicleItemId = h.text(QStringLiteral("VehicleItemID")).toInt();
        c.customerId = h.text(QStringLiteral("CustomerID")).toInt();
        c.plate = h.text(QStringLiteral("SerialNumber"));
        c.start = readMoment(h.text(QStringLiteral("DateOn")));
    }
    for (const Customer& r : call.ShowCustomerByPactID(pactId)) c.customerNumber = r.text(QStringLiteral("CustomerNumber"));
    return c;
}

// What the contract holds as paid (its fee row's amount paid, as the windows read it; none
// is 0) and its planned return.
struct Paid {
    Decimal amount;
    std::optional<QDateTime> plannedEnd, start;
    std::optional<Decimal> dailyRent;
};

Paid paidSoFar(ZarvDBCall& call, const QString& pactId) {
    Paid p;
    for (const HireComplete& f : call.ShowHireFee(pactId))
        p.amount = Decimal::fromVariant(f.text(QStringLiteral("YJ"))).value_or(Decimal());
    for (const HuanCheJieSuan& h : call.EndHire(pactId)) {
        p.plannedEnd = readMoment(h.text(QStringLiteral("dateoffyuju")));
        p.start = readMoment(h.text(QStringLiteral("DateOn")));
        p.dailyRent = agreedDailyRent(h);
    }
    return p;
}

// Whether what the window computed from is no longer what the contract holds.
bool stale(const ContractSettlement& s, const Paid& held) {
    const auto differs = [](const auto& given, const auto& stored) { return given && stored && *given != *stored; };
    return held.amount != s.advance || differs(s.plannedEnd, held.plannedEnd) || differs(s.start, held.start) ||
           differs(s.dailyRent, held.dailyRent);
}

// What the caller gave that is not the contract's, by name; empty when all agree. The plate is
// the one the vehicle has, read with its row held.
QStringList mismatches(const ContractSettlement& s, const OpenContract& c, bool vehicleHeld) {
    QStringList out;
    if (s.hireId != c.hireId) out << QStringLiteral("合同ID");
    if (!vehicleHeld || s.vehicleItemId != c.vehicleItemId) out << QStringLiteral("车辆");
    if (s.plate.trimmed() != c.plate) out << QStringLiteral("车牌号");
    if (s.customerId != c.customerId || s.customerNumber.trimmed() != c.customerNumber) out << QStringLiteral("客户");
    return out;
}

}  // namespace

std::optional<Decimal> agreedDailyRent(const HuanCheJieSuan& contract) {
    if (const std::optional<Decimal> daily = Decimal::fromVariant(contract.getRZJ()); daily && *daily > Decimal())
        return daily;
    const std::optional<Decimal> rent = Decimal::fromVariant(contract.getHireFee());
    const std::optional<QDateTime> start = readMoment(contract.text(QStringLiteral("DateOn")));
    const std::optional<QDateTime> planned = readMoment(contract.text(QStringLiteral("dateoffyuju")));
    if (!rent || !start || !planned) return std::nullopt;
    const std::optional<int> days = hireDays(start->date(), planned->date());
    if (!days) return std::nullopt;
    return dailyRent(*rent, Decimal::fromInt(*days));
}

std::optional<Decimal> incurredRent(const Decimal& daily, const QDateTime& start, const QDateTime& end,
                                    const std::optional<QDateTime>& until) {
    if (!start.isValid() || !end.isValid() || end < start) return std::nullopt;
    const QDateTime last = until && until->isValid() && *until >= start && *until < end ? *until : end;
    const std::optional<int> days = hireDays(start.date(), last.date());
    if (!days) return std::nullopt;
    return roundHalfEven(daily * Decimal::fromInt(*days));
}

int hourBoundaries(const QDateTime& from, const QDateTime& to) {
    const auto hourOf = [](const QDateTime& t) { return QDateTime(t.date(), QTime(t.time().hour(), 0)); };
    return int(hourOf(from).secsTo(hourOf(to)) / 3600);
}

int dayBoundaries(const QDateTime& from, const QDateTime& to) { return int(from.date().daysTo(to.date())); }

std::optional<DistanceBeyond> returnDistance(const Decimal& driven, const Decimal& perDay, const QDateTime& start,
                                             const QDateTime& end, const QString& customerType, const Decimal& perKm) {
    const Decimal km = driven - perDay * Decimal::fromInt(std::max(1, dayBoundaries(start, end)));
    const bool casual = customerType == QStringLiteral("临时");
    if (km > Decimal() && !casual && customerType != QStringLiteral("会员")) return std::nullopt;
    return DistanceBeyond{km, km > Decimal() && casual ? perKm * km : Decimal()};
}

Decimal SettlementFees::total() const { return earning() + other(); }

Decimal SettlementFees::earning() const { return rent + overtime + overKm + driverFee + delivery + extra1; }

Decimal SettlementFees::other() const { return fuel + tolls + rescue + lossOfUse + depreciation + extra2; }

Decimal settlementBalance(const Decimal& advance, const Decimal& total, const Decimal& deposit) {
    return advance - total - deposit;
}

Decimal ContractSettlement::arrears() const { return owes() ? -balance() - paidNow : Decimal(); }

namespace {

// The caption of the first fee below 0 ("" when none is), as the windows show it.
QString negativeFee(const SettlementFees& f, SettleKind kind) {
    const std::pair<const Decimal*, QString> fees[] = {
        {&f.rent, QStringLiteral("实际产生租金")},
        {&f.overtime, QStringLiteral("超时费用")},
        {&f.overKm, QStringLiteral("超公里费用")},
        {&f.driverFee, QStringLiteral("司机费用")},
        {&f.delivery, QStringLiteral("上门送车费用")},
        {&f.fuel, QStringLiteral("欠油费用")},
        {&f.tolls, kind == SettleKind::Swap ? QStringLiteral("车损费用") : QStringLiteral("高速")},
        {&f.rescue, QStringLiteral("事故救援费")},
        {&f.lossOfUse, QStringLiteral("停驶损失费")},
        {&f.depreciation, QStringLiteral("加速折旧费")},
        {&f.extra1, QStringLiteral("备注费用1")},
        {&f.extra2, QStringLiteral("备注费用2")},
    };
    for (const auto& [amount, caption] : fees)
        if (amount->isNegative()) return caption;
    return QString();
}

}  // namespace

SettleOutcome settleContract(ZarvDBCall& call, const ContractSettlement& s, SettleKind kind, const QDateTime& now,
                             const SettleStepHook& hook) {
    if (!call.DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，结算未保存。"));
    const auto step = [&hook](SettleStep st) {
        if (hook) hook(st);
    };
    // A fee or the deposit below 0 is named before the amount paid that follows from them.
    if (const QString fee = negativeFee(s.fees, kind); !fee.isEmpty())
        return refused(SettleRefusal::BadPayment, QStringLiteral("%1不能小于0").arg(fee));
    if (s.violationDeposit.isNegative())
        return refused(SettleRefusal::BadPayment, QStringLiteral("违章押金不能小于0"));
    const Decimal owed = s.owes() ? -s.balance() : Decimal();
    if (s.owes() && (s.paidNow.isNegative() || s.paidNow > owed))
        return refused(SettleRefusal::BadPayment, QStringLiteral("补交金额不能小于0，也不能大于应补交的金额 %1 元。")
                                                      .arg(owed.toString()));
    if (s.returnKm < s.startKm)
        return refused(SettleRefusal::ReturnBelowStart, QStringLiteral("回车公里数不能小于出车公里数"));

    db::Unit unit(*call.connection());
    // The vehicle's row first, as every writer of the contract's money and of the vehicle's plate
    // takes it: what is read from here on stays as read until the unit ends.
    const bool vehicleHeld =
        lockedRow(call, "vehicleitem", "VehicleItemID", s.vehicleItemId, {QStringLiteral("SerialNumber")}).has_value();
    const OpenContract c = openContract(call, s.pactId);
    // Settled by another desk since the window loaded it.
    if (!c.found) return refused(SettleRefusal::Settled, kSettledText);
    if (const QStringList wrong = mismatches(s, c, vehicleHeld); !wrong.isEmpty())
        return refused(SettleRefusal::Mismatch, QStringLiteral("所给的%1与合同“%2”不符，结算未保存。")
                                                    .arg(wrong.join(QStringLiteral("、")), s.pactId));
    if (c.start && s.actualEnd < *c.start) return refused(SettleRefusal::OutOfOrder, QStringLiteral("时间错误"));
    // An extension, a payment on a reminder and a correction take the vehicle's row first too:
    // what they stored is in by now, and none comes in before this unit ends.
    if (stale(s, paidSoFar(call, s.pactId))) return refused(SettleRefusal::Stale, kStaleText);

    // Then the member account and the customer, the fee row, the contract, and last the
    // receipt, the ledger rows, the deposit and the reminders.
    const Decimal paid = s.owes() ? s.paidNow : Decimal();
    if (kind == SettleKind::Return) {
        const Decimal points = (s.pointsRate * s.fees.earning()).rounded(2);
        // Only a member account collects points.
        if (points > Decimal() && !call.ShowCustomersZHByNumber(s.customerNumber).isEmpty())
            call.HireCompleteCuJF(s.customerId, points.toString());
        step(SettleStep::Points);
    }
    call.HireCompleteCu(s.customerId, (s.returnKm - s.startKm).toString());
    step(SettleStep::Distance);
    call.HireCompleteVe(s.vehicleItemId, s.returnKm.toString(), s.shop);
    step(SettleStep::Vehicle);
    const SettlementFees& f = s.fees;
    const Decimal patch = s.owes() ? paid : s.balance();
    call.HireCompleteHireFee(s.hireId, f.rent.toString(), f.overtime.toString(), f.overKm.toString(),
                             f.driverFee.toString(), f.tolls.toString(), f.fuel.toString(), f.total().toString(),
                             s.advance.toString(), f.delivery.toString(), f.rescue.toString(), f.lossOfUse.toString(),
                             f.depreciation.toString(), f.extra1.toString(), f.extra2.toString(), f.extra1Text,
                             f.extra2Text, patch.toString(), s.arrears().toString());
    step(SettleStep::Fees);
    QVariant fuelDifference = QStringLiteral("0");
    if (const auto out = Decimal::fromVariant(s.startFuel), back = Decimal::fromVariant(s.returnFuel); out && back)
        fuelDifference = (*back - *out).toString();
    call.HireCompleteHire(s.hireId, momentText(s.actualEnd), s.returnKm.toString(), orZero(s.returnFuel), s.remark,
                          orZero(s.outKm), orZero(s.outHours), fuelDifference, s.clerk);
    step(SettleStep::Closed);
    if (paid > Decimal()) {
        call.AddSKJL(s.clerk, momentText(s.actualEnd), paid.toString(), QStringLiteral("0"), QString(), s.customerNumber,
                     s.customerName, s.pactId, QStringLiteral("0"));
        step(SettleStep::Receipted);
    }
    // The vehicle earned the rent up to now whether it comes back or is swapped, under the plate
    // it has: the one read once its row was held.
    call.AddYZHSZJ(c.plate, momentText(s.actualEnd), f.earning().toString(), s.pactId);
    call.AddYZHSQT1(c.plate, momentText(s.actualEnd), f.other().toString(), s.pactId);
    step(SettleStep::Ledger);
    call.AddDZYJ(s.pactId, s.customerNumber, s.depositFrom, s.depositTo, s.customerName,
                 s.violationDeposit.toString(), QString(), c.plate);
    step(SettleStep::Deposit);
    // The contract's open reminders come to exactly what is still owed.
    call.ModifyFKTXQL(s.pactId);
    if (const Decimal left = s.arrears(); left > Decimal())
        call.AddFKTX(s.pactId, paid.toString(), left.toString(), now.date().toString(QStringLiteral("yyyy-MM-dd")),
                     s.remark, QString(), s.customerNumber, s.customerName, QString(), c.plate);
    step(SettleStep::Reminded);
    unit.commit();
    return {};
}

}  // namespace zarv
