#pragma once
// The repair-history print dialog (frmFixHisPrint): its criteria, pickers and
// the four scopes of the completion date over the repair-history family.
#include "app/reports/PrintDialog.h"

namespace zarv::reports {

PrintDialogDef repairHistoryPrint();

}  // namespace zarv::reports
