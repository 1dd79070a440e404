// The fleet operations' report commands: the transfers, one transfer, one loan.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(fleetops_commands) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv3, "MoveAll", "VehicleMoveSerach"));
    c.add(procedure(kEnv3, "MoveByID", "VehicleMoveSerachByID", "moveid integer"));
    c.add(procedure(kEnv3, "JDByID", "JDSearchByID", "jdid integer"));
}

}  // namespace zarv::reports
