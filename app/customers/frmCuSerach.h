#pragma once
// The search dialogs of the customer pages (frmCuDepSerach, frmCuEnpSerach):
// every change of a box, and "确定", fills the page's list again.
#include <QDialog>

#include "app/customers/CustomerPages.h"
#include "app/main/Windows.h"

class QLineEdit;

namespace zarv::app::customers {

class frmCuSerach : public QDialog {
    Q_OBJECT
public:
    frmCuSerach(const WindowContext& context, Kind kind);
    void search();
    QLineEdit* field(const char* name) const;

private:
    const WindowContext context_;
    Kind kind_;
};

}  // namespace zarv::app::customers
