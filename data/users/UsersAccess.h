#pragma once
// Users, employees, drivers, shops and the tax rate.
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT UsersAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/users/Users.def"
};

}  // namespace zarv
