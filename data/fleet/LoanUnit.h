#pragma once
// A vehicle loan and the fleet vehicle it adds, written as one unit on the
// object's connection: a loan whose vehicle is refused (a plate already in
// service, a model that is gone) stores nothing.
#include <QString>

#include "data/ZarvExport.h"

namespace zarv {

class ZarvDBCall;

// The loan as its windows hand it on, every value as text.
struct Loan {
    QString modelId, permit, lender, address, contact, phone, mobile, plate, dateOn, dateOff, amount, colour, engine,
        frame, policy, spares, remark, employee, licence;
};

// AddJD with AddJDVehicleItem: the vehicle free for hire at `shop`, the licence number with the loan and the vehicle.
ZARVDLL_EXPORT void addLoan(ZarvDBCall& call, const Loan& loan, const QString& shop);

}  // namespace zarv
