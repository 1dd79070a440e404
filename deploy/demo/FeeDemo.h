#pragma once
// Other fees with their ledger rows and management fees, dated back from the
// day of loading over two years, so that the expense and per-vehicle
// statistics show figures in every shop.
#include <QDate>

#include "data/ZarvExport.h"
#include "platform/db/Connection.h"

namespace zarv::deploy {

// Other fees of the demo's vehicles (several names, every shop, month by month) and the
// management fees of every shop; nothing of the other fees without vehicles.
ZARVDLL_EXPORT void loadFeeDemo(db::Connection& c, const QDate& today);

}  // namespace zarv::deploy
