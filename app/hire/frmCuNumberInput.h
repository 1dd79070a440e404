#pragma once
// The first step of a rental, "请输入": the customer number, typed or found
// with the finder frmCuCZ "查找". "确定" finds the customer and shows the
// vehicle choice, which stays as it was left until a contract is stored.
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "app/common/Columns.h"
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

// A finder of the renting windows: three condition boxes and a list refilled
// at every keystroke by the shop rule; "确定" or a double-click puts the picked
// row's number (the property `number` of its columns) into the target box and
// closes it.
class Finder : public QDialog {
    Q_OBJECT
public:
    // The conditions and the user's shop ("" at head office) in, the list filled.
    using Fill = std::function<void(PageList&, const QStringList& conditions, const QString& shop)>;
    Finder(const WindowContext& context, QLineEdit* target, const char* name, const QStringList& captions,
           const std::vector<ColumnDef>& columns, const char* number, Fill fill);
    void search();
    void pick();
    PageList* list() const { return list_; }

private:
    const WindowContext context_;
    QLineEdit* target_;
    const char* number_;
    QList<QLineEdit*> boxes_;
    PageList* list_;
    Fill fill_;
};

// The customer finder: customers in use whose number, name and phone contain what is typed.
// The booking's finder "frmCuPrCZ" also shows the mobile number.
class frmCuCZ : public Finder {
    Q_OBJECT
public:
    frmCuCZ(const WindowContext& context, QLineEdit* target, const char* name = "frmCuCZ");
};

}  // namespace zarv::app::hire
