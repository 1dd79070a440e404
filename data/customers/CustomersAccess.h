#pragma once
// The data-access methods of this subsystem, joined into ZarvDBCall.
#include "data/frame/Frame.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT CustomersAccess : public virtual Frame {
public:
};

}  // namespace zarv
