#pragma once
// The older commands and fillers of the customer lists (ListView1 of every
// kind, lstDep, lstEnp), registered with the customer pages.
#include <QString>

namespace zarv::app::customers {

// The hire guard of the customer deletes: "" when the customer has no hire
// record, else the ID of the last one. Throws when the check fails.
QString CanCusDeleShow(int customerId);

}  // namespace zarv::app::customers
