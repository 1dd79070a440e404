#pragma once
// The rows a save over a customer takes, in the order every writer of a
// member's balance takes them: the member account, then the customer.
#include "data/ZarvExport.h"
#include "data/frame/FreshSave.h"

namespace zarv {

class ZarvDBCall;

// Takes the member account (jf) of the number the customer holds now, when it
// has one, inside the caller's unit.
ZARVDLL_EXPORT void takeMemberAccount(ZarvDBCall& call, int customerId);

// The customer as stored now, read by `read` (the window's own query) inside
// the save's unit once its member account and then its row are taken; a
// customer gone meanwhile refuses the save.
template <class Read>
auto storedCustomer(ZarvDBCall& call, int id, Read read) {
    takeMemberAccount(call, id);
    return storedAgain(call, {{"customer", "CustomerID", id}}, read, QStringLiteral("该客户已不存在，未能修改。"));
}

}  // namespace zarv
