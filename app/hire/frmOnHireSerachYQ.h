#pragma once
// "询问": an inquiry about an overdue open contract, the one of the on-hire
// list's selected row: the contract and its customer shown, one inquiry
// recorded per opening (way, time, reason, clerk, remarks), every inquiry of
// the contract listed and printed.
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QDateTimeEdit;
class QLabel;
class QPushButton;

namespace zarv::app {
class PageList;
}

namespace zarv::app::hire {

class frmOnHireSerachYQ : public FormDialog {
    Q_OBJECT
public:
    explicit frmOnHireSerachYQ(const WindowContext& context);
    void record();  // Command3 "确定"
    bool print();   // Command1 "打印"
    PageList* inquiries() const { return lstAsk; }
    QDateTimeEdit* when() const { return DTPicker1; }

private:
    void showInquiries();

    const WindowContext context_;
    QLabel* Label6;  // the customer's and the vehicle's IDs
    QLabel* Label7;
    QDateTimeEdit* DTPicker1;
    PageList* lstAsk;
    QPushButton* Command3;
};

}  // namespace zarv::app::hire
