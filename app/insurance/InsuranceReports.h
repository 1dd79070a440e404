#pragma once
// The print dialogs of the policies (frmBuySafetyPrint) and of the accidents
// of employees (frmAccidentEPrint) and of customers (frmAccidentCPrint), each
// over its family.
#include "app/reports/PrintDialog.h"

namespace zarv::reports {

PrintDialogDef policyPrint();
PrintDialogDef employeeAccidentPrint();
PrintDialogDef customerAccidentPrint();

}  // namespace zarv::reports
