#pragma once
// Buying a policy for a vehicle (frmBuySafety, with the vehicle's earlier
// policies and their print), changing one (frmBuySafetyModify) and the view of
// the older list command (frmBuySafetyHisOpen). A policy and its ledger row
// are written together; the vehicles and employees offered are the user's
// shop's outside head office.
#include "app/common/Checks.h"
#include "app/common/Form.h"
#include "app/insurance/InsurancePickers.h"
#include "app/main/Windows.h"
#include "app/reports/RecordView.h"
#include "data/frame/DocumentNumber.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QPushButton;
class QTabWidget;

namespace zarv::app {

// The policy page, as its delete names it and the windows refill it.
inline const QString kPolicyPage = QStringLiteral("保险记录");

class PolicyEditor : public FormDialog {
    Q_OBJECT
public:
    void searchInsurers();   // 选择 of the insurers: by name
    void searchEmployees();  // 选择 of the employees: by name
    void searchVehicles();   // 选择 of the vehicles: by plate
    void refreshKinds();     // the kinds anew, keeping the text shown
    void addKind();          // 添加: a new kind of insurance

    Choice* insurer() const { return insurer_; }
    Choice* employee() const { return employee_; }
    Choice* vehicle() const { return vehicle_; }

protected:
    // The tabs of the insurers and the employees, each picked into its label.
    PolicyEditor(const char* name, const QString& title, const WindowContext& context, const char* insurerTab,
                 const char* employeeTab);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The head of a picker: caption, the value shown (and, given, 修改为 and
    // the new value) and its search button.
    QHBoxLayout* pickerHead(const QString& caption, QLabel* shown, QLabel* changed, QPushButton* search);
    // A tab of insurers or employees: its head (the value shown, and given
    // 修改为 and the new value) over its list; the choice goes to the last label.
    Choice* pickerTab(QWidget* tab, PageList* list, const QString& caption, const char* shownName, const char* newName);
    // The vehicle frame's head and list, the new vehicle into `picked`.
    QVBoxLayout* vehicleFrame(QWidget* frame, const QString& caption, QLabel* current, QLabel* picked);
    // The kind, dates, policy number, premium and remarks.
    QWidget* detailFrame(int numberLimit);
    // The checks of the details both dialogs share, from the kind on.
    std::vector<FieldCheck> detailChecks(const QString& kindMessage) const;
    // The policy's values from the boxes.
    BuySafety detailsOf() const;

    const WindowContext context_;
    QTabWidget* SSTab1;
    PageList* lstSafety;
    PageList* lstEmployee;
    PageList* lstVe = nullptr;
    Choice* insurer_ = nullptr;
    Choice* employee_ = nullptr;
    Choice* vehicle_ = nullptr;
    QWidget* insurerTab_;
    QWidget* employeeTab_;
};

class frmBuySafety : public PolicyEditor {
    Q_OBJECT
public:
    explicit frmBuySafety(const WindowContext& context);
    void showHistory();     // 保险记录 of the chosen vehicle
    void historyClicked();  // a row of lstSafetyHis
    bool print();           // 打印 the policy last clicked
    void save();            // 确定
    // The number the last save tried ("" before any).
    const QString& number() const { return number_; }

private:
    PageList* lstSafetyHis;
    QString historyId_;
    QString number_;
    NumberSource numbers_{QStringLiteral("BXF")};
};

class frmBuySafetyModify : public PolicyEditor {
    Q_OBJECT
public:
    explicit frmBuySafetyModify(const WindowContext& context);
    void save();
    bool mayChange() const { return mayChange_; }

private:
    bool mayChange_;
    BuySafety stored_;
    QString number_;  // the policy's number, its ledger row's
    QPushButton* Command3;
};

class frmBuySafetyHisOpen : public RecordView {
    Q_OBJECT
public:
    explicit frmBuySafetyHisOpen(const WindowContext& context);
};

}  // namespace zarv::app
