// The service desk's and side businesses' report commands: the rescue of a
// contract, a complaint, a job seeker with a car, a used car, a driving lesson.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(desk_commands) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv3, "JYByHireID", "JiuYuanSearchByHireID", "HireID text 66"));
    c.add(procedure(kEnv3, "TSByID", "TSSearchByID", "tsid integer"));
    c.add(procedure(kEnv3, "DCQZByID", "DCSearchbyID", "DCID integer"));
    c.add(procedure(kEnv3, "SCarByID", "SCarSearchByID", "CarID integer"));
    c.add(procedure(kEnv3, "PCD", "PJSearchByYW", "ywbh text 50"));
}

}  // namespace zarv::reports
