#pragma once
// The first step of a rental, "请输入": the customer number, typed or found
// with the finder frmCuCZ "查找". "确定" finds the customer and shows the
// vehicle choice, which stays as it was left until a contract is stored.
#include <QDialog>
#include <memory>

#include "app/hire/Rental.h"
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

protected:
    // Another road from the same entry: the window's and its finder's names,
    // and what "确定" opens for the customer found (goOn).
    frmCuNumberInput(const WindowContext& context, const char* name, const char* finderName);
    virtual void goOn(const RentalContext& customer);
    const WindowContext& context() const { return context_; }

private:
    const WindowContext context_;
    const char* finderName_ = "frmCuCZ";
    QLineEdit* number_;
    QLabel* id_;
    std::unique_ptr<frmOrdCar> choice_;
    bool stored_ = false;
};

// The customer finder: customers in use (of the user's shop outside head
// office) whose number, name and phone contain what is typed; the pick goes
// back into the number box. The finder "frmCuPrCZ" also shows the mobile number.
class frmCuCZ : public QDialog {
    Q_OBJECT
public:
    frmCuCZ(const WindowContext& context, QLineEdit* target, const char* name = "frmCuCZ");
    void search();
    void pick();
    PageList* list() const { return list_; }

private:
    const WindowContext context_;
    QLineEdit* target_;
    const bool mobile_;
    QLineEdit* number_;
    QLineEdit* name_;
    QLineEdit* phone_;
    PageList* list_;
};

}  // namespace zarv::app::hire
