#pragma once
// The other-fee print (frmOtherFeePrint): every fee, or those of one plate,
// fee name or clerk, or of a count-back date scope (the last N months, the
// last N days, between two days), each printed by its member of the
// other-fee family.
#include "app/reports/PrintDialog.h"

namespace zarv::app {

reports::PrintDialogDef otherFeePrint();

class frmOtherFeePrint : public reports::PrintDialog {
    Q_OBJECT
public:
    explicit frmOtherFeePrint(QWidget* parent = nullptr);
};

}  // namespace zarv::app
