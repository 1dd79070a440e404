#pragma once
// The rows a unit that changes a contract's money takes, in the lock order:
// the contract's vehicle, then its fee row (when it has one).
#include <vector>

#include "data/ZarvExport.h"
#include "data/frame/FreshSave.h"

namespace zarv {

class ZarvDBCall;

// For a save over the contract read again (storedAgain); none when the contract is gone.
ZARVDLL_EXPORT std::vector<RowKey> contractRows(ZarvDBCall& call, int hireId);

}  // namespace zarv
