#pragma once
// The older modify forms: frmCusDepMod and frmCusEnpMod show the selected
// customer of their page and check the entries, but store nothing; their
// "确定" refills the page and closes. DlgModifyCustomer edits a customer's
// fields in memory for its caller.
#include <QDialog>
#include <QVariant>
#include <vector>

#include "app/customers/CustomerPages.h"
#include "app/main/Windows.h"

class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace zarv::app::customers {

// One box of a form: caption, control name, kind, limit and the property it shows.
struct FormField {
    enum Kind { Text, Editable, PickOnly, Hidden };
    const char* caption;
    const char* name;
    Kind kind;
    int maxLength;
    const char* property;
    QStringList items = {};
};

class TableForm : public QDialog {
    Q_OBJECT
public:
    QLineEdit* field(const char* name) const;
    QComboBox* box(const char* name) const;
    // The box's text, whatever its kind.
    QString text(const char* name) const;
    void setText(const char* name, const QString& value);

protected:
    TableForm(QWidget* parent, const char* name, const QString& caption, const std::vector<FormField>& fields,
              const char* okName, const char* cancelName);
    void fillFrom(const Record& r);
    void choosePicture(const char* pathField);
    void addPictureButtons(const char* const names[4], const char* const paths[4]);

    std::vector<FormField> fields_;
    QPushButton* ok_ = nullptr;
    QVBoxLayout* top_ = nullptr;
};

// The reviewer list: every employee's name.
QStringList employeeNames();
// A date text as the older forms take it: empty, or a date.
bool isDateText(const QString& text);

class frmCusDepMod : public TableForm {
    Q_OBJECT
public:
    // The customer of the context's row.
    explicit frmCusDepMod(const WindowContext& context);
    void save();

private:
    const WindowContext context_;
};

class frmCusEnpMod : public TableForm {
    Q_OBJECT
public:
    explicit frmCusEnpMod(const WindowContext& context);
    void save();

private:
    const WindowContext context_;
};

// The fields DlgModifyCustomer edits, named by their Customer properties.
struct CustomerFields {
    QString CustomerName, Address, Licence, Card, Phone, Email, Discount, Descriptio, MyType, CustomerNumber, CType,
        Status, ShenHe;
    QVariant Account;
    QString Sex, Age, Dphone;
    QVariant MDate, BDate;
    QString DBRName, DBRSFZ, DBRMP, DBRPhone, Image1, Image2, Image3, Image4, LJGLS, JF;
};

class DlgModifyCustomer : public TableForm {
    Q_OBJECT
public:
    explicit DlgModifyCustomer(QWidget* parent = nullptr);
    // Shows the fields; on "确定" writes the entries back and returns true.
    bool ShowDialog(CustomerFields& f);
    // Checks, tests the number unless the caption is "修改", keeps the entries.
    void confirmEntries();
    bool confirmed() const { return ok_flag_; }
    void put(const CustomerFields& f);
    CustomerFields entries() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool ok_flag_ = false;
};

}  // namespace zarv::app::customers
