#pragma once
// The search dialogs of the customer pages (frmCuDepSerach, frmCuEnpSerach):
// every change of a box, and "确定", fills the page's list again.
#include "app/common/Form.h"
#include "app/customers/CustomerPages.h"
#include "app/main/Windows.h"

namespace zarv::app::customers {

class frmCuSerach : public FormDialog {
    Q_OBJECT
public:
    frmCuSerach(const WindowContext& context, Kind kind);
    void search();

private:
    const WindowContext context_;
    Kind kind_;
};

}  // namespace zarv::app::customers
