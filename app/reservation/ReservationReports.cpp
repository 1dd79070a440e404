// The reservations' report commands: every reservation, and one by its ID or its number.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(reservation_commands) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv3, "YuDingAll", "YuDingSerach"));
    c.add(procedure(kEnv3, "YuDingByID", "YuDingSerachByID", "yudingid integer"));
    c.add(procedure(kEnv3, "YuDingByNumber", "YuDingSerachByNumber", "yudingnumber text 66"));
}

}  // namespace zarv::reports
