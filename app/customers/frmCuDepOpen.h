#pragma once
// The record window of one individual customer: shows, changes and prints
// it, and opens its document pictures and its settled contracts.
#include <QDialog>

class QComboBox;
class QLineEdit;

namespace zarv::app {
class NullableDate;
}

namespace zarv::app::customers {

class frmCuDepOpen : public QDialog {
    Q_OBJECT
public:
    // The customer of `customerId`; 0 takes the selected row of lstDep.
    explicit frmCuDepOpen(QWidget* parent = nullptr, int customerId = 0);

    int customerId() const { return id_; }
    void save();   // "确定"
    void print();  // "打印"
    void showPicture(int which);  // 0 to 3
    void showHistory();

    QLineEdit* field(const char* name) const;
    QComboBox* box(const char* name) const;
    NullableDate* date(const char* name) const;

private:
    void load();
    bool checked();

    int id_;
    bool loading_ = false;
};

}  // namespace zarv::app::customers
