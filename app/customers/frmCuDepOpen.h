#pragma once
// The record window of one individual customer: shows, changes and prints
// it, and opens its document pictures and its settled contracts.
#include "app/customers/IndividualForm.h"

namespace zarv::app::customers {

class frmCuDepOpen : public IndividualForm {
    Q_OBJECT
public:
    // The customer of `customerId`; 0 takes the selected row of lstDep.
    explicit frmCuDepOpen(QWidget* parent = nullptr, int customerId = 0);

    int customerId() const { return id_; }
    void save();   // "确定"
    void print();  // "打印"
    void showPicture(int which);  // 0 to 3
    void showHistory();

private:
    void pictureClicked(int which) override { showPicture(which); }
    void load();

    int id_;
};

}  // namespace zarv::app::customers
