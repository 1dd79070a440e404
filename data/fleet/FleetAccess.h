#pragma once
// Fleet operations: vehicles awaiting hire, model prices, the per-vehicle
// ledger, the e-police deposit, reservation holds, management-fee totals,
// due-date reminders, transfers and transfer requests, loans, violations,
// withdrawal from service, plate notes and the pick lists.
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT FleetAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/fleet/Fleet.def"
};

}  // namespace zarv
