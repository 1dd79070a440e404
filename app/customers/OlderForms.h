#pragma once
// The older modify forms: frmCusDepMod and frmCusEnpMod show the selected
// customer of their page and check the entries, but store nothing; their
// "确定" refills the page and closes. DlgModifyCustomer edits a customer's
// fields in memory for its caller's add, and stores a change itself.
#include <QVariant>
#include <array>
#include <vector>

#include "app/common/Form.h"
#include "app/customers/CustomerPages.h"
#include "app/main/Windows.h"

namespace zarv::app::customers {

// The fields in a grid, two to a row, over 确定 and 取消; the four picture
// buttons fill the hidden path fields, in this order.
class TableForm : public FormDialog {
    Q_OBJECT
protected:
    TableForm(QWidget* parent, const char* name, const QString& caption, const std::vector<Field>& fields,
              const char* okName, const char* cancelName, const std::array<const char*, 4>& pictureNames,
              const std::array<const char*, 4>& pathFields);
    QPushButton* ok_ = nullptr;
};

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
    // A change: shows the customer of `id` as stored, its balance read-only;
    // false, said over the parent, when it cannot be read.
    bool loadCustomer(int id);
    // Shows the dialog as it stands; true on "确定".
    bool ShowDialog();
    // Stores the change over the customer as stored now (docs/rules.md): a field
    // the clerk left as stored, one another desk changed too refused (StaleEdit),
    // the dialog then showing the customer as it stands.
    void store(ZarvDBCall& call, int id);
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
