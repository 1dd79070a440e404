#pragma once
// Contracts around a given day, for a try by hand (`zarvdb demo`) and the
// pictures: in every shop with free vehicles an open contract due back that
// day and an overdue one with an inquiry, each on a vehicle of the shop that
// goes out for it, and a settled contract with its fees. Customers are those
// of the rental demo (C0001 to C0003).
#include <QDate>

#include "data/ZarvExport.h"
#include "platform/db/Connection.h"

namespace zarv::deploy {

// Writes the rows in one unit; a shop without three free vehicles is left out.
ZARVDLL_EXPORT void loadContractDemo(db::Connection& c, const QDate& today);

}  // namespace zarv::deploy
