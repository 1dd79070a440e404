/*
 * Writes the member account's number back unchanged, which holds its row until the caller's
 * transaction ends; a customer without an account matches nothing.
 */
#include "data/customers/CustomerRows.h"

#include "data/ZarvDBCall.h"
#include "platform/db/Command.h"

namespace zarv {

void takeMemberAccount(ZarvDBCall& call, int customerId) {
    db::runStatement(*call.connection(),
                     QStringLiteral("UPDATE jf SET CustomerNumber = CustomerNumber WHERE CustomerNumber = "
                                    "(SELECT CustomerNumber FROM customer WHERE CustomerID = ?)"),
                     {customerId});
}

}  // namespace zarv
