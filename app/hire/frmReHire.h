#pragma once
// Extending an open contract: the contract-number dialog frmReHireDialog
// "续租" with its finder frmRHCZ of the open contracts, and the extension
// frmReHire "续租", which moves the planned return to the day picked at the
// start's time of day and takes the extra rent in cash with its receipt, in
// one unit; an extra rent that is empty, no amount or negative is refused, and
// a stored extension is confirmed, the window then showing the contract's new
// planned return and paid rent. "打印" prints the extension sheet of the
// contract.
#include "app/common/Form.h"
#include "app/hire/frmCuNumberInput.h"
#include "app/main/Windows.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {
class PageList;
}

namespace zarv::app::hire {

// Open contracts whose customer number, customer name and plate contain what is
// typed, of the vehicles of the user's shop outside head office.
class frmRHCZ : public Finder {
    Q_OBJECT
public:
    frmRHCZ(const WindowContext& context, QLineEdit* target);
};

class frmReHireDialog : public QDialog {
    Q_OBJECT
public:
    explicit frmReHireDialog(const WindowContext& context);
    void ok();    // Command1 "确定": a known number opens the extension
    void find();  // Command3 "查找"
    QLineEdit* number() const { return number_; }

private:
    const WindowContext context_;
    QLineEdit* number_;
    QLabel* found_;
};

class frmReHire : public FormDialog {
    Q_OBJECT
public:
    frmReHire(const WindowContext& context, const QString& pactId);
    void commit();  // Command3 "提交"
    void print();   // Command5 "打印"

    QDateEdit* until() const { return until_; }
    PageList* customer() const { return customer_; }
    PageList* vehicle() const { return vehicle_; }

private:
    void load(const QString& pactId);
    // The contract's planned return and paid rent as stored, and its hire ID.
    void showHire(ZarvDBCall& call, const QString& pactId);
    QString hidden(const char* name) const;
    void setHiddenText(const char* name, const QString& text);

    const WindowContext context_;
    PageList* customer_;
    PageList* vehicle_;
    QDateEdit* until_;
    QPushButton* commit_;
};

}  // namespace zarv::app::hire
