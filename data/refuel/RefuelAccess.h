#pragma once
// Refuelling and the spare-parts store: refuellings and their finders, part
// types and parts, dealers, stock items and their finders, and the issue of
// stock items to vehicles.
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT RefuelAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/refuel/Refuel.def"
};

}  // namespace zarv
