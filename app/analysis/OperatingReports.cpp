// The printed operating analysis: the command that reads the stored rows.
#include "app/reports/Reports.h"

namespace zarv::reports {

ZARV_REPORTS(operating_analysis) { library.commands.add(report::procedure(kEnv3, "ShowAnDrp", "AnDrpShow")); }

}  // namespace zarv::reports
