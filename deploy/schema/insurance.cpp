// Insurance: the policies bought for the fleet's vehicles.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(insurance) {
    using namespace col;
    // One row per policy; BH also marks the policy's row in the per-vehicle ledger.
    schema.addTable({QStringLiteral("BuySafety"),
                     {id("BuySafetyID"),
                      integer("VehicleItemID"),
                      text("SafetyName", 30),
                      text("SafetyTypeName", 30),
                      date("DateOn"),
                      date("DateOff"),
                      text("EmployeeName", 30),
                      money("Price"),
                      text("Description", 100),
                      text("BaoDanID", 30),
                      text("BH", 30)},
                     {{QStringLiteral("ix_buysafety_vehicle"), {QStringLiteral("VehicleItemID")}},
                      {QStringLiteral("ix_buysafety_dateoff"), {QStringLiteral("DateOff")}}},
                     2});
}

}  // namespace zarv::deploy
