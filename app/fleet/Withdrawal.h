#pragma once
// Withdrawal from service: the withdrawn-vehicles page (lstTY, Toolbar2), the
// withdraw dialog (frmTYAdd) and the change of a withdrawal (frmTYUpdate).
#include "app/common/Form.h"

class QLabel;
class QPushButton;

namespace zarv::app {

class frmMain;
class NullableDate;
class PageList;
struct FillContext;

// The page's filler by the shop rule, and the same from the session.
void fillWithdrawn(const FillContext& c);
void refillWithdrawn(frmMain& main);
void withdrawnToolbarClicked(frmMain& main, int button);
void cancelWithdrawal(frmMain& main);
QString exportWithdrawn(frmMain& main);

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
    explicit frmTYUpdate(QWidget* parent = nullptr);
    void save();

private:
    QPushButton* Command6;
};

}  // namespace zarv::app
