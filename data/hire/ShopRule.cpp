/*
 * Reads the vehicle's row afresh and compares its shop name exactly; without a row the answer
 * stays false.
 */
#include "data/hire/ShopRule.h"

#include "data/ZarvDBCall.h"

namespace zarv {

bool standsAtShop(ZarvDBCall& call, int vehicleItemId, const QString& shop) {
    bool here = false;
    for (const VehicleItem& v : call.ShowVeItemByID(QString::number(vehicleItemId)))
        here = v.text(QStringLiteral("RShopName")) == shop;
    return here;
}

}  // namespace zarv
