#pragma once
// Member points: the list (frmJFGL) with its export and the modify window
// (frmJFMo), and the points conversion rate (frmJFZHL).
#include <QDialog>

#include "app/common/Form.h"
#include "app/main/Windows.h"

class QPushButton;

namespace zarv::app {
class PageList;
}

namespace zarv::app::members {

class frmJFGL : public QDialog {
    Q_OBJECT
public:
    explicit frmJFGL(const WindowContext& context);
    void ShowCustomerJF();
    void modify();  // the double-click and "修改" of the list's menu
    QString exportRows();
    PageList* list() const { return list_; }

private:
    const WindowContext context_;
    PageList* list_;
};

class frmJFMo : public FormDialog {
    Q_OBJECT
public:
    explicit frmJFMo(const WindowContext& context);
    void save();  // "确定"

private:
    const WindowContext context_;
    frmJFGL* owner_;
    QVariant accountRead_;  // the balance shown at opening: the save moves it by what was changed
};

class frmJFZHL : public FormDialog {
    Q_OBJECT
public:
    explicit frmJFZHL(const WindowContext& context);
    void save();  // "确定"

private:
    const WindowContext context_;
};

}  // namespace zarv::app::members
