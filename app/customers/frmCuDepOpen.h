#pragma once
// The record window of one individual customer: shows, changes and prints
// it, and opens its document pictures and its settled contracts.
#include <QDialog>

#include "app/main/Windows.h"

class QComboBox;
class QLineEdit;

namespace zarv::app {
class NullableDate;
}

namespace zarv::app::customers {

class frmCuDepOpen : public QDialog {
    Q_OBJECT
public:
    // The customer of the context's row.
    explicit frmCuDepOpen(const WindowContext& context);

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

    const WindowContext context_;
    int id_;
    bool loading_ = false;
};

}  // namespace zarv::app::customers
