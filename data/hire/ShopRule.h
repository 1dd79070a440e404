#pragma once
// Where a new contract may be made: at the shop where its vehicle stands.
#include <QString>

#include "data/ZarvExport.h"

namespace zarv {

class ZarvDBCall;

inline const QString kOtherShopText = QStringLiteral("所选车辆不在当前店面，请先执行调配流程或者另选其它车辆。");

// Whether the vehicle stands at `shop` as the database holds it now, the two
// shop names alike character for character. Head office ("总部") is a shop like
// the others: it makes contracts on its own vehicles, and another shop's vehicle
// comes over by a transfer first. Renting out (from its vehicle choice or a
// vehicle view), a swap's new vehicle and a reservation into a rental keep it. False for a vehicle that is not there.
ZARVDLL_EXPORT bool standsAtShop(ZarvDBCall& call, int vehicleItemId, const QString& shop);

}  // namespace zarv
