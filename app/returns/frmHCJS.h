#pragma once
// The swap settlement "换车结算": the running contract settled as if its
// vehicle came back now. The rent incurred is the contract's agreed daily
// rent for the days used unless the clerk types another; "时间计算" shows the
// tier of the days used and prices the overtime and the distance beyond the
// allowance by the model's tariff; "提交" refuses an actual end before the start
// ("时间错误"), computes anew what the time or a reading changed since
// "时间计算" (for the clerk to check), and stores the settlement in one
// unit (one whose contract was extended or paid meanwhile, or whose vehicle's
// plate changed, is refused, and the window reads the contract again, says
// what changed and computes it anew from what is stored); "选车" (after the
// submit) chooses the new vehicle; "打印" prints the settlement.
#include <QDialog>

#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "app/returns/Settle.h"
#include "app/returns/frmHC.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zarv::app::returns {

class FeeTab;

class frmHCJS : public QDialog {
    Q_OBJECT
public:
    frmHCJS(const WindowContext& context, const SwapCustomer& customer);
    // Refused, with "权限限制", without the right to swap.
    int exec() override;

    bool calculate();      // Command2 "时间计算"; false when a check refused
    void submit();         // Command1 "提交"
    void chooseVehicle();  // Command3 "选车"
    void print();          // Command5 "打印"

    FeeTab* fees() const { return fees_; }
    QLineEdit* box(const char* name) const;
    QString text(const char* name) const;
    QTabWidget* tabs() const { return tabs_; }
    int customerId() const;

private:
    void build();
    void load();

    const WindowContext context_;
    const SwapCustomer customer_;
    Form form_{this};
    ComputedInputs computed_{this, {"Text12", "Text1", "Text5"}};
    QTabWidget* tabs_ = nullptr;
    FeeTab* fees_ = nullptr;
    QComboBox* shop_ = nullptr;
    QComboBox* clerk_ = nullptr;
    QPushButton* submit_ = nullptr;
    QPushButton* choose_ = nullptr;
};

}  // namespace zarv::app::returns
