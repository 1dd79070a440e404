/*
 * Files a loan and adds its vehicle to the fleet, the loan first, inside a single inOneUnit call.
 */
#include "data/fleet/LoanUnit.h"

#include "data/ZarvDBCall.h"
#include "data/frame/Unit.h"

namespace zarv {

void addLoan(ZarvDBCall& call, const Loan& l, const QString& shop) {
    inOneUnit(call, [&] {
        call.AddJD(l.modelId, l.permit, l.lender, l.address, l.contact, l.phone, l.mobile, l.plate, l.dateOn, l.dateOff,
                   l.amount, l.colour, l.engine, l.frame, l.licence, l.policy, l.spares, l.remark, l.employee);
        // The vehicle enters as "待租". Both calls take the same texts in different orders, so check
        // each position when changing either.
        call.AddJDVehicleItem(l.modelId, l.plate, l.colour, QStringLiteral("待租"), l.engine, l.frame, l.remark,
                              l.employee, l.licence, l.policy, l.permit, l.spares, shop);
    });
}

}  // namespace zarv
