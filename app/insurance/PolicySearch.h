#pragma once
// The policy query (frmBuySafetyHisSerach): narrows the policy page as typed,
// to the user's shop outside head office.
#include "app/common/Form.h"
#include "app/main/Windows.h"

namespace zarv::app {

class PeriodBar;

class frmBuySafetyHisSerach : public FormDialog {
    Q_OBJECT
public:
    explicit frmBuySafetyHisSerach(const WindowContext& context);
    void search();

private:
    const WindowContext context_;
    PeriodBar* period_;
};

}  // namespace zarv::app
