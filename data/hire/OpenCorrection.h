#pragma once
// The correction of an open contract (OnHireUpdate) as one unit: the contract's
// vehicle row first, as a settlement and a payment on a reminder take it, then
// the amount paid as stored now. The amount paid moves by what the clerk changed
// in the window, so that a payment stored since the window read the contract
// stays in it; every other value is written as typed.
#include <QString>
#include <QVariant>

#include "data/ZarvExport.h"

namespace zarv {

class ZarvDBCall;

struct OpenCorrection {
    int hireId = 0;
    QVariant dateOn, plannedReturn, dailyRent, days;
    QString paid;      // 已交金额 as typed
    QString paidRead;  // as the window read it
    QVariant deposit, pawn;
    QString hireModal;
    QVariant rent, remarks, dispatchPlace;
};

// Stores the correction; what the procedure refuses (a settled contract, a value
// that is no number) is thrown after the unit was rolled back.
ZARVDLL_EXPORT void correctOpenContract(ZarvDBCall& call, const OpenCorrection& c);

}  // namespace zarv
