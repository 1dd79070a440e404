#pragma once
// The statement of the per-vehicle yearly figures, which each engine words in
// its own way.
#include <QString>

#include "data/ZarvExport.h"
#include "platform/db/Connection.h"

namespace zarv {

// Parameters: the first day of the period and the first day after it, then with
// `oneShop` the shop the vehicles belong to now.
ZARVDLL_EXPORT const QString& yearFiguresSql(db::Engine engine, bool oneShop);

}  // namespace zarv
