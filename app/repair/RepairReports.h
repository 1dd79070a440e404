#pragma once
// The repair-history print dialog (frmFixHisPrint): its criteria, pickers and
// the four scopes of the completion date over the repair-history family.
#include "app/reports/PrintDialog.h"

namespace zarv::reports {

PrintDialogDef repairHistoryPrint();

// The four scopes of the completion date, "无时间限制" first and chosen, with
// their date pickers DTPicker1 to DTPicker4 (the refuelling dialog has them too).
void completionScopes(PrintDialogDef& d);

}  // namespace zarv::reports
