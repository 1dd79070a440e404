#pragma once
// Storing a new rental: everything one contract writes, on one data-access
// object in one transaction: the vehicle's row taken first, the number test,
// the member-account payment, the hire, its receipt and its payment reminder
// (on the plate the vehicle has with its row held). A refusal or a failure leaves
// the database as it was, so a retry charges at most once. Every window that
// rents a vehicle out commits through here.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

#include "data/ZarvExport.h"
#include "data/fleet/Tariff.h"
#include "platform/db/Decimal.h"

namespace zarv {

class ZarvDBCall;

inline const QString kServiceStoppedText = QStringLiteral("该用户的服务已被停止，暂时无法租车。");

struct ZARVDLL_EXPORT RentalContract {
    int customerId = 0;
    QString customerNumber;  // the stored number of the customer found, never the typed text
    QString customerName;
    QString phone;
    int vehicleItemId = 0;
    QString plate;      // as the window shows it; the reminder takes the vehicle's own
    QVariant odometer;  // the vehicle's reading at departure (CGLS); empty when not known
    QVariant fuel;      // the fuel at departure (CYL); empty when not read

    QString pactId;
    QString pawn;  // the handwritten contract's number
    QString handler;
    QDateTime start;        // start of charging
    QDateTime plannedReturn;
    QString tier;           // the hire mode stored ("1-7日租", ...)
    HireMode mode = HireMode::SelfDrive;
    QString driver;         // with driver only
    QString dispatchPlace;  // the vehicle's shop
    QString remarks;

    Decimal dailyRent;  // as the desk agreed them
    Decimal days;
    Decimal rent;
    Decimal deposit;
    Decimal paidNow;

    bool fromAccount = false;  // else cash
    QString password;          // the account password typed
    QDate nextPayment;         // the reminder's date while something is owed
};

// Why a commit stored nothing; None: it stored the contract.
enum class RentalRefusal {
    None,
    ServiceStopped,   // suspended or on the blacklist
    BadAmount,        // the amount paid now is negative or above rent and deposit
    BadOdometer,      // the reading at departure is no number or below 0
    NoDriver,         // a hire with driver without one
    PactTaken,        // the number is stored already
    InitialPassword,  // the account still has its initial password
    BalanceShort,
    WrongPassword,
};

struct ZARVDLL_EXPORT RentalOutcome {
    RentalRefusal refusal = RentalRefusal::None;
    QString message;  // what the window shows for a refusal
    bool stored() const { return refusal == RentalRefusal::None; }
};

// Amount owed: rent and deposit less what is paid now.
ZARVDLL_EXPORT Decimal amountOwed(const RentalContract& c);
// "现金方式" or "帐户付款".
ZARVDLL_EXPORT QString paymentWay(const RentalContract& c);
// Whether the customer may rent: not "暂停" and no blacklist entry in force.
ZARVDLL_EXPORT bool mayRent(ZarvDBCall& call, const QString& status, const QString& customerNumber);

// The steps of a commit, for a test that fails one on purpose.
enum class RentalStep { Paid, Hired, Receipted, Reminded };
using RentalStepHook = std::function<void(RentalStep)>;

// Commits the contract at `now` (the receipt's time, the departure of a self-drive
// hire). A refusal comes back with its message; an engine error is thrown after the
// transaction was rolled back. Throws on an unconnected object.
ZARVDLL_EXPORT RentalOutcome commitRental(ZarvDBCall& call, const RentalContract& c, const QDateTime& now,
                                          const RentalStepHook& hook = {});

}  // namespace zarv
