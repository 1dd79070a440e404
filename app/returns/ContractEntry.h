#pragma once
// The first step of a return and of a swap: the number of a running contract,
// typed or found with the finder "查找", which shows first. "确定" checks the
// number (outside head office only an open contract of a vehicle of the
// user's shop) and opens the next window over the entry, which keeps the
// number while that window is open.
#include <QDialog>

#include "app/hire/frmCuNumberInput.h"
#include "app/main/Windows.h"

class QLabel;
class QLineEdit;

namespace zarv::app {
class PageList;
}

namespace zarv::app::returns {

class ContractEntry : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Return, Swap };
    ContractEntry(const WindowContext& context, Kind kind);

    void ok();    // Command1 "确定"
    void find();  // Command3 "查找"
    QLineEdit* number() const { return number_; }
    // Whether a contract of that number may be settled here.
    bool known(const QString& pactId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const WindowContext context_;
    const Kind kind_;
    QLineEdit* number_;
    QLabel* result_;
    bool shown_ = false;
};

// The return's entry "请输入"; "确定" opens the settlement "还车结算".
class frmCuNumberInputHuan : public ContractEntry {
    Q_OBJECT
public:
    explicit frmCuNumberInputHuan(const WindowContext& context) : ContractEntry(context, Kind::Return) {}
};

// The swap's entry "换车"; "确定" opens the running rental.
class frmHCInput : public ContractEntry {
    Q_OBJECT
public:
    explicit frmHCInput(const WindowContext& context) : ContractEntry(context, Kind::Swap) {}
};

// The finder "查找": the open contracts (of the user's shop outside head
// office) whose customer number, customer name and plate contain what is
// typed, searched at every change; the pick goes back into the number box.
class ContractFinder : public hire::Finder {
    Q_OBJECT
public:
    ContractFinder(const WindowContext& context, QLineEdit* target, const char* name);
};

class frmHCCZ : public ContractFinder {
    Q_OBJECT
public:
    frmHCCZ(const WindowContext& context, QLineEdit* target) : ContractFinder(context, target, "frmHCCZ") {}
};

class frmRHCC1 : public ContractFinder {
    Q_OBJECT
public:
    frmRHCC1(const WindowContext& context, QLineEdit* target) : ContractFinder(context, target, "frmRHCC1") {}
};

}  // namespace zarv::app::returns
