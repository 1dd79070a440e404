#pragma once
// Other fees, stored with their ledger rows as the other-fee window stores
// them, and management fees, dated back from the
// day of loading over two years, so that the expense and per-vehicle
// statistics show figures in every shop.
#include <QDate>

#include "data/ZarvExport.h"

namespace zarv {
class ZarvDBCall;
}

namespace zarv::deploy {

// Other fees of the demo's vehicles (several names, every shop, month by month) and the
// management fees of every shop; nothing of the other fees without vehicles.
ZARVDLL_EXPORT void loadFeeDemo(ZarvDBCall& call, const QDate& today);

}  // namespace zarv::deploy
