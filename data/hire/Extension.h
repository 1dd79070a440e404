#pragma once
// Extending an open contract: the new planned return, the extra rent and its
// cash receipt, on one data-access object in one transaction; the days agreed
// grow by the days the return moves and the rent total by the extra rent, as
// the contract pages show them. A refusal or a failure leaves the contract and
// the receipts as they were.
#include <QDateTime>
#include <QString>

#include "data/ZarvExport.h"
#include "platform/db/Decimal.h"

namespace zarv {

class ZarvDBCall;

struct ZARVDLL_EXPORT RentalExtension {
    QString pactId;
    int hireId = 0;
    QDateTime start;          // the contract's start: its time of day carries over
    QDate until;              // the day picked
    Decimal extraRent;
    Decimal paidSoFar;
    QString remarks;
    QString handler;          // the receipt's clerk
    QString customerNumber;
    QString customerName;
};

// The new planned return: the day picked at the start's time of day.
ZARVDLL_EXPORT QDateTime extendedReturn(const RentalExtension& e);

// Stores the extension at `now` (the receipt's time). A negative extra rent is refused
// before anything is written; what the database refuses is thrown after the
// transaction was rolled back. Throws on an unconnected object.
ZARVDLL_EXPORT void extendRental(ZarvDBCall& call, const RentalExtension& e, const QDateTime& now);

}  // namespace zarv
