#pragma once
// The service desk and the side businesses: rescue calls, complaints and
// consultations with their searches; job seekers with a car, used cars for
// sale and accompanied-driving orders.
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT DeskAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/desk/Desk.def"
};

}  // namespace zarv
