#pragma once
// The record window of one individual customer: shows, changes and prints
// it, and opens its document pictures and its settled contracts.
#include "app/customers/IndividualForm.h"

namespace zarv::app::customers {

class frmCuDepOpen : public IndividualForm {
    Q_OBJECT
public:
    // The customer of the context's row.
    explicit frmCuDepOpen(const WindowContext& context);

    int customerId() const { return id_; }
    // Whether the user may change the customer; without the right the
    // window shows the record only.
    bool mayChange() const { return mayChange_; }
    void save();   // "确定"
    void print();  // "打印"
    void showPicture(int which);  // 0 to 3
    void showHistory();

private:
    void pictureClicked(int which) override { showPicture(which); }
    void load();

    int id_;
    bool mayChange_;
};

}  // namespace zarv::app::customers
