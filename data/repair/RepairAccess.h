#pragma once
// Repairs: repair shops, repair types and items, sending a vehicle to repair
// and completing it, the repair history, its finders and the vehicles in repair.
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT RepairAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/repair/Repair.def"
};

}  // namespace zarv
