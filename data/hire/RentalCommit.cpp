/*
 * Checks a new rental and writes it in one transaction. The tests that need no database rows come
 * first; then the unit opens, the vehicle's row is taken, and the customer, the contract number
 * and the account are tested before the writes begin. The account payment, the hire, the receipt
 * and the reminder follow in that order, with the hook called after each stage, and only the
 * commit at the end keeps them.
 */
#include "data/hire/RentalCommit.h"

#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/frame/LockedRow.h"
#include "data/frame/Numbers.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

RentalOutcome refused(RentalRefusal r, const QString& message) { return {r, message}; }

// Why the reading at departure cannot be stored ("" when it can): a number not below 0,
// or none when it is not known.
QString odometerFault(const QVariant& reading) {
    // Only the error text of readNumber matters here; the number it reads is dropped, and the hire
    // is later given the original reading.
    try {
        readNumber(reading, QStringLiteral("出车公里数"), 4);
    } catch (const db::DbError& e) {
        return e.description();
    }
    return QString();
}

}  // namespace

// Rent 300 and deposit 1000 with 500 paid now leave 800 owed. The function itself sets no lower
// limit; commitRental refuses a payment above the sum before it calls this.
Decimal amountOwed(const RentalContract& c) { return c.rent + c.deposit - c.paidNow; }

QString paymentWay(const RentalContract& c) {
    return c.fromAccount ? QStringLiteral("帐户付款") : QStringLiteral("现金方式");
}

bool mayRent(ZarvDBCall& call, const QString& status, const QString& customerNumber) {
    // Suspension is tested first, so a suspended customer is turned away without asking for the
    // blacklist.
    if (status.trimmed() == QStringLiteral("暂停")) return false;
    return call.HMDInForce(customerNumber).isEmpty();
}

RentalOutcome commitRental(ZarvDBCall& call, const RentalContract& c, const QDateTime& now, const RentalStepHook& hook) {
    if (!call.DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，合同未保存。"));
    // The hook is optional, and calling an empty std::function would throw.
    const auto step = [&hook](RentalStep s) {
        if (hook) hook(s);
    };
    // The upper limit also keeps the owed amount written to the reminder from falling below zero.
    if (c.paidNow.isNegative() || c.paidNow > c.rent + c.deposit)
        return refused(RentalRefusal::BadAmount, QStringLiteral("本次交款不能为负数，也不能大于租金与押金之和。"));
    if (c.mode == HireMode::WithDriver && c.driver.trimmed().isEmpty())
        return refused(RentalRefusal::NoDriver, QStringLiteral("司机不能为空"));
    if (const QString fault = odometerFault(c.odometer); !fault.isEmpty())
        return refused(RentalRefusal::BadOdometer, fault);

    // From here on, a return or a throw before commit() must leave nothing stored, so new writes
    // belong between this line and the commit.
    db::Unit unit(*call.connection());
    // The vehicle's row first, as every writer of its plate takes it: the reminder carries the plate
    // read here, and a plate change waiting for the row moves it with the contract's other rows.
    const std::optional<QVariantList> vehicle =
        lockedRow(call, "vehicleitem", "VehicleItemID", c.vehicleItemId, {QStringLiteral("SerialNumber")});
    // The window's plate is used only when no vehicle row was found.
    const QString plate = vehicle ? vehicle->at(0).toString().trimmed() : c.plate;
    const Collection<Customer> found = call.ShowCustomerByID(c.customerId);
    const QString status = found.isEmpty() ? QString() : found.item(1).text(QStringLiteral("Status"));
    if (!mayRent(call, status, c.customerNumber)) return refused(RentalRefusal::ServiceStopped, kServiceStoppedText);
    // The number is tested inside the unit and before the account is charged, so a duplicate costs
    // the customer nothing.
    if (!call.HireIDSerachByPactID(c.pactId).isEmpty())
        return refused(RentalRefusal::PactTaken, QStringLiteral("合同编号重复"));

    const QVariant paid = QVariant::fromValue(c.paidNow);
    if (c.fromAccount) {
        const AccountRefusal r = call.CheckMMPay(c.customerNumber, paid, c.password);
        // These are the last refusals: past this switch only a thrown error can end the commit
        // early.
        switch (r) {
        case AccountRefusal::None: break;
        case AccountRefusal::InitialPassword: return refused(RentalRefusal::InitialPassword, accountRefusalText(r));
        case AccountRefusal::BalanceShort: return refused(RentalRefusal::BalanceShort, accountRefusalText(r));
        case AccountRefusal::WrongPassword: return refused(RentalRefusal::WrongPassword, accountRefusalText(r));
        }
        // Nothing paid now leaves the account as it is.
        if (!c.paidNow.isZero()) {
            call.ZHJS(c.customerNumber, paid, 0);
            call.ZHJS1(c.customerNumber, paid, 0);
        }
        // Reported for an account payment of zero too, but not for a cash rental.
        step(RentalStep::Paid);
    }

    const QVariant rent = c.rent.toString(), deposit = c.deposit.toString(), yj = c.paidNow.toString();
    const QVariant dailyRent = QVariant::fromValue(c.dailyRent), days = QVariant::fromValue(c.days);
    const QString start = momentText(c.start), planned = momentText(c.plannedReturn);
    // The two calls order their arguments differently: the handler follows the planned return with
    // a driver, but follows the rent without one. Only the self-drive call takes a departure time.
    if (c.mode == HireMode::WithDriver)
        call.HireAddDriver(c.customerId, c.vehicleItemId, start, planned, c.handler, c.odometer, c.fuel, c.remarks,
                           deposit, c.pawn, c.pactId, c.tier, rent, c.dispatchPlace, c.driver, yj, dailyRent, days);
    else
        // Departure is now; the actual return stays empty until the settlement.
        call.HireAddNoDriver(c.customerId, c.vehicleItemId, start, planned, momentText(now), QVariant(), c.odometer,
                             c.fuel, c.remarks, deposit, c.pawn, c.pactId, c.tier, rent, c.handler, c.dispatchPlace,
                             yj, dailyRent, days);
    step(RentalStep::Hired);

    const QString way = paymentWay(c);
    call.AddSKJL(c.handler, momentText(now), c.paidNow.toString(), QStringLiteral("0"), way, c.customerNumber,
                 c.customerName, c.pactId, QStringLiteral("0"));
    step(RentalStep::Receipted);

    const Decimal owed = amountOwed(c);
    // With 800 owed and a next payment date of 10 May, the reminder falls on 10 May at midnight.
    // With nothing owed, or no valid date, it is stamped with the present moment.
    const QDateTime remindAt = owed > Decimal() && c.nextPayment.isValid() ? QDateTime(c.nextPayment, QTime(0, 0)) : now;
    call.AddFKTX(c.pactId, c.paidNow.toString(), owed.toString(), momentText(remindAt), c.remarks, way,
                 c.customerNumber, c.customerName, c.phone, plate);
    step(RentalStep::Reminded);
    // The hook for the last stage has already run, so an error thrown from it still prevents the
    // commit.
    unit.commit();
    return {};
}

}  // namespace zarv
