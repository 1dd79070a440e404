#pragma once
// Customers of both kinds: writes, lists, lookups, condition searches, the
// delete test and the member account.
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT CustomersAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/customers/Customers.def"
};

}  // namespace zarv
