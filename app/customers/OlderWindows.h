#pragma once
// The older customer windows over ListView1: the lookup by number or name
// (frmCuPerSerach), the view of the selected customer (frmCuPerOpen) and the
// viewers of the picture files whose paths the customer holds (frmCuPic to
// frmCuPic3).
#include "app/common/Form.h"

#include "app/main/Windows.h"
#include "data/records/Records.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace zarv::app::customers {

class frmCuPerSerach : public QDialog {
    Q_OBJECT
public:
    // Fills the host's ListView1.
    explicit frmCuPerSerach(const WindowContext& context);
    void CuNumber();
    void CuName();
    void search();  // "确定"
    void ShowCustomerByNumber(const QString& number);
    void ShowCustomerByName(const QString& name);
    QComboBox* box(const char* name) const;
    QRadioButton* option(const char* name) const;

private:
    void fillView(const Collection<Customer>& records);
    const WindowContext context_;
};

class frmCuPerOpen : public FormDialog {
    Q_OBJECT
public:
    // The customer of the context's row.
    explicit frmCuPerOpen(const WindowContext& context);
    void print();
    void showPicture(int which);  // 0 to 3

private:
    int id_;
};

// Shows the picture file of a path; a file that cannot be loaded says so.
class frmCuPic : public QDialog {
    Q_OBJECT
public:
    frmCuPic(QWidget* parent, const QString& name, const QString& path);
    bool hasPicture() const;

private:
    QLabel* picture_;
};

}  // namespace zarv::app::customers
