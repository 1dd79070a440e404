#pragma once
// The print dialogs of the refuellings (frmAddOilPrint), the stock items
// (frmFittimgItemPrint) and the parts issued (frmFitUsePrint), each over its
// family.
#include "app/reports/PrintDialog.h"

namespace zarv::reports {

PrintDialogDef refuellingPrint();
PrintDialogDef stockPrint();
PrintDialogDef partsUsePrint();

}  // namespace zarv::reports
