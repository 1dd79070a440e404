#pragma once
// The fleet vehicle's fields, laid out once: the add dialog and the modify
// dialog are this form with their own lists, checks and save.
#include "app/common/Form.h"

#include "app/main/Windows.h"

class QComboBox;
class QPushButton;
class QTabWidget;

namespace zarv::app {

class VehicleForm : public FormDialog {
    Q_OBJECT
public:
    // "增加": the spare-parts text, two spaces and the part picked.
    void addPart();

protected:
    enum class Mode { Add, Modify };
    VehicleForm(Mode mode, const WindowContext& context);

    // Sellers, employees and shops, each in the order the call gives them.
    void fillLists();

    QComboBox* Combo1;  // make
    QComboBox* Combo2;  // model
    QPushButton* photoButtons[6];
    QPushButton* Command3;  // 增加: a spare part to the list
    QPushButton* okButton;
    QPushButton* cmdCancle;
    QPushButton* Command9;  // 设置 (add) or 查看租车记录 (modify)
    QTabWidget* tabs;
    const WindowContext context_;
};

}  // namespace zarv::app
