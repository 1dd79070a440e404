#pragma once
// The return settlement "还车结算": the contract with its customer, vehicle
// and advance, the return (actual end, readings, the shop and the clerk, who
// is the logged-in user), the fees with their live totals, the rent incurred
// at the contract's agreed daily rent for the days used unless the clerk types
// another. "计算费用" prices overtime and distance beyond the allowance at
// HourPaiy and UnitPaiy, a contract with driver too; "提交" refuses an actual end
// before the start ("时间错误"), computes anew what the time or a reading
// changed since "计算费用" (for the clerk to check), and stores the settlement
// in one unit (a refusal or failure stores nothing and leaves it enabled);
// a settlement whose contract was extended or paid meanwhile, or whose
// vehicle's plate changed, is refused and the window reads the contract again,
// says what changed and computes it anew from what is stored; "打印" prints
// the settlement sheet the database holds. The two receipts print the
// settlement as it stands.
#include <QDialog>

#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "app/returns/Settle.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {
class PageList;
}

namespace zarv::app::returns {

class FeeTab;

class frmOrderEnd : public QDialog {
    Q_OBJECT
public:
    frmOrderEnd(const WindowContext& context, const QString& pactId);
    // Refused, with "权限限制", without the right to take a car back.
    int exec() override;

    bool calculate();  // Command1 "计算费用"; false when a check refused
    void submit();     // Command6 "提交"
    void print();      // Command5 "打印"
    void PrintAccountReceipt();
    void PrintCashReceipt();

    FeeTab* fees() const { return fees_; }
    QLineEdit* box(const char* name) const;
    QString text(const char* name) const;
    QTabWidget* tabs() const { return tabs_; }

private:
    void build();
    void load(const QString& pactId);
    // The contract's vehicle into its list and the boxes and labels that show it.
    void showVehicle(ZarvDBCall& call, const QString& pactId);
    void endTimeChanged();
    void fuelChanged();

    const WindowContext context_;
    Form form_{this};
    ComputedInputs computed_{this, {"Text12", "Text1", "Text5"}};
    PageList* customers_ = nullptr;
    PageList* vehicles_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    FeeTab* fees_ = nullptr;
    QComboBox* shop_ = nullptr;
    QComboBox* clerk_ = nullptr;
    QRadioButton* account_ = nullptr;
    QPushButton* calc_ = nullptr;
    QPushButton* submit_ = nullptr;
};

}  // namespace zarv::app::returns
