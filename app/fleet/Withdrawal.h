#pragma once
// Withdrawal from service: the withdrawn-vehicles page (Frame23 with lstTY and
// Toolbar2), the withdraw dialog (frmTYAdd) and the change of a withdrawal
// (frmTYUpdate).
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QLabel;
class QPushButton;

namespace zarv::app {

class NullableDate;
class PageHost;
class PageList;
struct FillContext;

// The page's filler: the withdrawn vehicles of all shops at head office, of
// the user's shop elsewhere; and the page refilled so.
void fillWithdrawn(const FillContext& c);
void refillWithdrawn(PageHost& host);
void withdrawnToolbarClicked(PageHost& host, int button);
void cancelWithdrawal(PageHost& host);
QString exportWithdrawn(PageHost& host);

class frmTYAdd : public FormDialog {
    Q_OBJECT
public:
    explicit frmTYAdd(QWidget* parent = nullptr);
    void search();  // 查询
    void picked();  // a row of the picker chosen
    void save();    // 确定
    QString plate() const;

private:
    PageList* lstVe;
    QLabel* Label7;
    QPushButton* Command6;
};

class frmTYUpdate : public FormDialog {
    Q_OBJECT
public:
    // The withdrawal of the context's row.
    explicit frmTYUpdate(const WindowContext& context);
    void save();
    // Whether the user may change the withdrawal; without the right the
    // window shows it only.
    bool mayChange() const { return mayChange_; }

private:
    const WindowContext context_;
    int id_;
    bool mayChange_;
    QPushButton* Command6;
};

}  // namespace zarv::app
