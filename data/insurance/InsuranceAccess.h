#pragma once
// Insurance and accidents: the insurers and insurance kinds, and the policies
// bought for the fleet's vehicles with their lists and finders.
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT InsuranceAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/insurance/Insurance.def"
};

}  // namespace zarv
