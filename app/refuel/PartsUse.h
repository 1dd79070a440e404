#pragma once
// The issue of a stock item to a vehicle (frmFitUse, "部件领用"), the change
// (frmFitUseModify) and view (frmFitUseShow) of an issue, the parts-use page
// (Frame7, lstFitUseHis, with 查询 and 修改) and its search (frmFitUseSerach).
#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "app/reports/RecordView.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace zarv::app {

class Choice;
class PageHost;
class PageList;
struct FillContext;

void fillUses(const FillContext& c);  // SafetyFittingUse
void useToolbarClicked(PageHost& host, int button);

// The pickers the issue and its change share: part type and name, the stock
// items of the name, the vehicles with their plate search, the employees with
// their name search, and the note.
class IssueForm : public FormDialog {
    Q_OBJECT
public:
    void typePicked();  // a type chosen: its part names
    void namePicked();  // a name chosen: its stock items
    void searchVehicles();
    Choice* item() const { return item_; }
    Choice* vehicle() const { return vehicle_; }
    Choice* employee() const { return employee_; }

protected:
    // `vehicleLabel` and `employeeLabel` show the chosen plate and name.
    IssueForm(const char* name, const QString& title, const WindowContext& context, const char* vehicleLabel,
              const char* employeeLabel);

    const WindowContext context_;
    QVBoxLayout* side_;  // the column the windows add their own parts to
    Choice* item_;
    Choice* vehicle_;
    Choice* employee_;
};

class frmFitUse : public IssueForm {
    Q_OBJECT
public:
    explicit frmFitUse(const WindowContext& context);
    void save();
    bool print();
    bool saved() const;

private:
    QPushButton* Command5;
};

class frmFitUseModify : public IssueForm {
    Q_OBJECT
public:
    explicit frmFitUseModify(const WindowContext& context);
    void save();

private:
    QLabel* Label8;   // the plate it holds
    QLabel* Label11;  // the employee it names
    QString vehicleId_, itemId_;
    QString partType_, partName_;  // the type and name of the part it holds
};

class frmFitUseShow : public RecordView {
    Q_OBJECT
public:
    explicit frmFitUseShow(const WindowContext& context);
};

class frmFitUseSerach : public FormDialog {
    Q_OBJECT
public:
    explicit frmFitUseSerach(const WindowContext& context);
    // The criterion (1 all records, 2 to 5) with its frame shown.
    void criterion(int option);
    void search();

private:
    const WindowContext context_;
    QRadioButton* options_[5];
    QGroupBox* frames_[4];
};

}  // namespace zarv::app
