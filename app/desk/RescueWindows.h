#pragma once
// Rescue calls: the contract-number entry (frmJYInput) with its finder of open
// contracts (frmJYCZ), the acceptance (frmJYSL), the change (frmJYUpdate), the
// view with its print (frmJYShow) and the search over the page (frmJYSe).
#include "app/common/Columns.h"
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QLabel;
class QPushButton;

namespace zarv::app {

class PageList;
class PeriodBar;

class frmJYInput : public FormDialog {
    Q_OBJECT
public:
    explicit frmJYInput(const WindowContext& context);
    // 确定: the acceptance of a known contract, else "未知的合同编号".
    void confirm();
    // 查找: the finder, which may put a number in the box.
    void find();
    // The contract number the last check found ("" none).
    QString found() const;

private:
    const WindowContext context_;
    QLabel* Label1;
};

// A finder: three boxes that search at every change, the rows found, and 确定 (or a
// double-click) that puts the chosen row's number (the property `number`, also
// the rows' key) into the box it was opened for.
class NumberFinder : public FormDialog {
    Q_OBJECT
public:
    virtual void search() = 0;
    void choose();
    PageList* lstCU;

protected:
    NumberFinder(QWidget* parent, const char* name, QLineEdit* target, const std::vector<Field>& boxes,
                 const std::vector<ColumnDef>& columns, const char* number);
    const char* const number_;

private:
    QLineEdit* target_;
};

class frmJYCZ : public NumberFinder {
    Q_OBJECT
public:
    frmJYCZ(QWidget* parent, QLineEdit* target);
    void search() override;
};

// The rescue boxes the acceptance and the change share, and the shop lookup.
class RescueForm : public FormDialog {
    Q_OBJECT
protected:
    RescueForm(const char* name, const QString& title, const WindowContext& context);
    // The clerk box from the employees, at the user's own name; the shop box the user's shop
    // outside head office, a listed shop at head office.
    void fillPeople();
    // The manager and telephone of the shop in the box.
    void lookUpShop();
    const WindowContext context_;
    QPushButton* Command2;
};

class frmJYSL : public RescueForm {
    Q_OBJECT
public:
    frmJYSL(const WindowContext& context, const QString& pactId);
    void save();
    bool print();
};

class frmJYUpdate : public RescueForm {
    Q_OBJECT
public:
    explicit frmJYUpdate(const WindowContext& context);
    void save();
    bool mayChange() const { return mayChange_; }

private:
    bool mayChange_;
};

class frmJYShow : public FormDialog {
    Q_OBJECT
public:
    explicit frmJYShow(const WindowContext& context);
    bool print();

private:
    const WindowContext context_;
};

// The search dialogs of the rescue and complaint pages: the day range, three texts, 查询
// and 取消; every change of a text searches again.
class DeskSearch : public FormDialog {
    Q_OBJECT
public:
    virtual void search() = 0;

protected:
    DeskSearch(const char* name, const WindowContext& context, const char* third);
    const WindowContext context_;
    PeriodBar* period_;
};

class frmJYSe : public DeskSearch {
    Q_OBJECT
public:
    explicit frmJYSe(const WindowContext& context);
    void search() override;
};

}  // namespace zarv::app
