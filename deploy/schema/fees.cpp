// Other fees: a cost of a vehicle that is neither a repair, a refuelling, a
// policy, a part nor an accident. Its number (BH) keys its row in the
// per-vehicle ledger, so one number names one fee.
#include "deploy/schema/Schema.h"

namespace zarv::deploy {

ZARV_SCHEMA(fees) {
    using namespace col;
    schema.addTable({.name = QStringLiteral("otherfee"),
                     .columns = {id("OtherFeeID"), integer("VehicleItemID"), text("EmployeeName", 30), date("DatePut"),
                                 text("OtherFeeName", 50), money("Fee"), text("Descr", 100), text("BH", 100)},
                     .indexes = {{.name = QStringLiteral("ux_otherfee_bh"),
                                  .columns = {QStringLiteral("BH")},
                                  .unique = true,
                                  .since = 8},
                                 {.name = QStringLiteral("ix_otherfee_vehicle_date"),
                                  .columns = {QStringLiteral("VehicleItemID"), QStringLiteral("DatePut")},
                                  .since = 8},
                                 {.name = QStringLiteral("ix_otherfee_date"),
                                  .columns = {QStringLiteral("DatePut")},
                                  .since = 8}},
                     .since = 8});
}

}  // namespace zarv::deploy
