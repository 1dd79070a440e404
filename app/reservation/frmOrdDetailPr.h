#pragma once
// The details of a reservation, "预定细节": the customer, the chosen vehicle
// with its prices and reservations, the proposed number, dispatch place,
// remarks and the employee in charge. The window holds the vehicle against
// the other details windows while it is open; "确定" stores the reservation
// and releases the hold in one transaction, the database refusing a span
// another reservation of the vehicle shares.
#include <QDialog>

#include "app/main/Windows.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zarv::app {

class Choice;
class PageList;
class frmOrdCarPr;

class frmOrdDetailPr : public QDialog {
    Q_OBJECT
public:
    frmOrdDetailPr(const WindowContext& context, const frmOrdCarPr& choice);

    void book();   // Command1 "确定"
    bool print();  // Command4 "打印"
    bool holds() const { return holding_; }
    QLineEdit* box(const char* name) const;
    Choice* employee() const { return employee_; }
    PageList* reservations() const { return reservations_; }

protected:
    void done(int r) override;  // 取消 and the close box release the hold

private:
    void release();
    QString overlapping() const;  // the number of the first listed reservation the span meets

    const WindowContext context_;
    const frmOrdCarPr& choice_;
    PageList* customer_;
    PageList* vehicle_;
    PageList* reservations_;
    Choice* employee_;
    QLabel* status_;  // Label8
    QLabel* plate_;   // Label2
    QPushButton* ok_;
    bool holding_ = false;
};

}  // namespace zarv::app
