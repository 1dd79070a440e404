#pragma once
// The correction of an open contract (OnHireUpdate) as one unit: the contract's
// vehicle row first, as a settlement, an extension and a payment on a reminder
// take it, then its fee row, then the contract read again as stored now. Each
// value goes as the clerk typed it where the clerk changed it and as stored now
// where the clerk left it (an extension's planned return, days and rent stay);
// a value both changed is refused (StaleEdit). The amount paid moves by what the
// clerk changed, so that a payment stored since the window read the contract
// stays in it.
#include <QString>
#include <QVariant>
#include <vector>

#include "data/ZarvExport.h"
#include "data/frame/FreshSave.h"

namespace zarv {

class ZarvDBCall;

struct OpenCorrection {
    int hireId = 0;
    // As the window loaded and shows them (FieldEdit of the properties of
    // ShowOnHireByID's record).
    FieldEdit dateOn, plannedReturn, dailyRent, days;
    QString paid;      // 已交金额 as typed
    QString paidRead;  // as the window read it
    FieldEdit deposit, pawn, hireModal, rent, remarks, dispatchPlace;
};

// Stores the correction; what the procedure refuses (a settled contract, a value
// that is no number), a contract that is gone and a value both changed are thrown
// after the unit was rolled back.
ZARVDLL_EXPORT void correctOpenContract(ZarvDBCall& call, const OpenCorrection& c);

}  // namespace zarv
