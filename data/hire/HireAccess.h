#pragma once
// Rental contracts: the on-hire lists and finders, the vehicles free for hire,
// the hire writes, the settled-contract lists and finders, the lookups by
// contract number, extensions, corrections and deletion, the overdue
// inquiries, the money taken on a contract and the rent-payment lists.
//
// Open contracts have an empty status, settled ones "完成". Text keys of the
// finders (plate, model, customer and contract number, shop) match the whole
// value; the condition searches match their texts anywhere, "%" and "_"
// typed in them acting as wildcards, and take in the whole of a "to" day.
// Contract numbers are passed whole, up to 66 characters (the prefix, the
// date and time and the customer number).
#include "data/frame/MethodTable.h"
#include "data/records/Records.h"

namespace zarv {

class ZARVDLL_EXPORT HireAccess : public virtual Frame {
public:
#define ZARV_METHODS_DECLARE
#include "data/hire/Hire.def"
#define ZARV_METHODS_DECLARE
#include "data/hire/Contracts.def"
};

}  // namespace zarv
