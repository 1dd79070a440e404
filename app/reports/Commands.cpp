#include "app/reports/Reports.h"

namespace zarv::reports {

// The commands of the areas not built yet (the statistics, the operating
// analysis, the other fees), each with its procedure and its parameters in
// call order; an area that lands takes its commands into its own folder. And
// the request print of the vehicle exchange, which has no area of the program.
ZARV_REPORTS(areas_to_come) {
    report::CommandCatalog& c = library.commands;
    using report::procedure;

    // Other fees
    c.add(procedure(kEnv3, "OtherFeeAll", "OtherFeeSerach"));
    c.add(procedure(kEnv3, "OtherFeeByID", "OtherFeeSerachByID", "otherfeeid integer"));
    c.add(procedure(kEnv3, "OtherFeeByName", "OtherFeeSerachByName", "otherfeename text 50"));
    c.add(procedure(kEnv3, "OtherFeeBySN", "OtherFeeSerachBySN", "SerialNumber text 50"));
    c.add(procedure(kEnv3, "OtherFeeByEm", "OtherFeeSerachByEm", "employeename text 30"));
    c.add(procedure(kEnv3, "OtherFeeByDateM", "OtherFeeSerachByDateM", "dateput date"));
    c.add(procedure(kEnv3, "OtherFeeByDateIn", "OtherFeeSerachByDateIn", "dateput1 date, dateput2 date"));

    {
        // On the vehicle-exchange database.
        report::CommandDef d = procedure(kEnv3, "DiaoChe", "DCSQSerachByFCFID", "DCSQID text 50");
        d.exchange = true;
        c.add(std::move(d));
    }
}

}  // namespace zarv::reports
