#pragma once
// The parts stock page (Frame8, lstFitInStore, with 查询 and 修改), the stock
// search (frmFittimgItemSerach) and the stock item's change (frmFitModify)
// and view (frmFitShow). Stock items carry no shop.
#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "app/reports/RecordView.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QDateEdit;

namespace zarv::app {

class Choice;
class PageHost;
struct FillContext;

void fillStock(const FillContext& c);  // FittingInStore
void stockToolbarClicked(PageHost& host, int button);

class frmFitModify : public FormDialog {
    Q_OBJECT
public:
    explicit frmFitModify(const WindowContext& context);
    void save();
    Choice* employee() const { return employee_; }
    QString storedOperator() const;

private:
    const WindowContext context_;
    QLabel* Label3;  // the stored operator
    Choice* employee_;
};

class frmFitShow : public RecordView {
    Q_OBJECT
public:
    explicit frmFitShow(const WindowContext& context);
};

class frmFittimgItemSerach : public FormDialog {
    Q_OBJECT
public:
    explicit frmFittimgItemSerach(const WindowContext& context);
    // The criterion (1 to 5) with its frame shown and its box refilled.
    void criterion(int option);
    // The date scope (7 to 9).
    void scope(int option);
    void search();

private:
    const WindowContext context_;
    QRadioButton* options_[5];
    QGroupBox* frames_[5];
    QRadioButton* scopes_[3];
    QDateEdit* pickers_[4];  // DTPicker2 to DTPicker5
};

}  // namespace zarv::app
