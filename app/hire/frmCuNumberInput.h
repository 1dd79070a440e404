#pragma once
// The first step of a rental, "请输入": the customer number, typed or found
// with the finder frmCuCZ "查找". "确定" finds the customer and shows the
// vehicle choice, which stays as it was left until a contract is stored.
#include <QDialog>
#include <memory>

#include "app/main/Windows.h"

class QLabel;
class QLineEdit;

namespace zarv::app {
class PageList;
}

namespace zarv::app::hire {

class frmOrdCar;

class frmCuNumberInput : public QDialog {
    Q_OBJECT
public:
    explicit frmCuNumberInput(const WindowContext& context);
    ~frmCuNumberInput() override;

    void ok();    // Command1 "确定"
    void find();  // Command3 "查找"
    QLineEdit* number() const { return number_; }
    frmOrdCar* vehicleChoice() const { return choice_.get(); }

private:
    const WindowContext context_;
    QLineEdit* number_;
    QLabel* id_;
    std::unique_ptr<frmOrdCar> choice_;
    bool stored_ = false;
};

// The customer finder: customers in use (of the user's shop outside head
// office) whose number, name and phone contain what is typed; the pick goes
// back into the number box.
class frmCuCZ : public QDialog {
    Q_OBJECT
public:
    frmCuCZ(const WindowContext& context, QLineEdit* target);
    void search();
    void pick();
    PageList* list() const { return list_; }

private:
    const WindowContext context_;
    QLineEdit* target_;
    QLineEdit* number_;
    QLineEdit* name_;
    QLineEdit* phone_;
    PageList* list_;
};

}  // namespace zarv::app::hire
