#pragma once
// The individual customer's fields, laid out once: the registration
// (frmCusDepAdd) and the record window (frmCuDepOpen) are this form with
// their own buttons, load and save.
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QGridLayout;
class QPushButton;

namespace zarv::app::customers {

class IndividualForm : public FormDialog {
    Q_OBJECT
public:
    // Sets 审核人 to the employee name of the user name.
    void ShowTJY(const QString& userName);

protected:
    // The record window keeps the number shown only, has a home post code
    // box and its own name for the ID-card box.
    IndividualForm(const WindowContext& context, const char* name, const QString& caption, bool record);
    // The checks of a save, in their order.
    bool checked(bool record) const;
    // The type presets the rate, unless a record is being loaded.
    void applyType();
    virtual void pictureClicked(int which) = 0;

    const WindowContext context_;
    QGridLayout* grid_ = nullptr;  // the grid of the type, the rate and the dates
    QPushButton* ok_ = nullptr;
    QPushButton* second_ = nullptr;   // 读卡 or 打印
    QPushButton* history_ = nullptr;  // the record window's 查看租车记录
    bool loading_ = false;
};

}  // namespace zarv::app::customers
