#pragma once
// The employees page (Frame2, lstEmployee, Toolbar3) and its dialogs: 添加,
// 修改, 察看 with its print, and 查询. The login name, password and rights
// kept on the same row belong to the rights editor; nothing here shows them.
#include "app/main/PageDialogs.h"

namespace zarv::app {

class PageHost;
struct FillContext;

// The page's filler (EmployeeSerach): every employee of every shop.
void fillEmployees(const FillContext& c);
void employeeToolbarClicked(PageHost& host, int button);
QString exportEmployees(PageHost& host);

// The fields of the add and modify dialogs; `modify` adds the status and
// lets the shop be typed.
class EmployeeForm : public RecordForm {
    Q_OBJECT
protected:
    EmployeeForm(const char* name, const QString& caption, bool modify, const WindowContext& context);
    bool passEmployeeChecks(bool modify) const;
};

class frmEmployeeAdd : public EmployeeForm {
    Q_OBJECT
public:
    explicit frmEmployeeAdd(const WindowContext& context);
    void save();
};

class frmEmployeeModify : public EmployeeForm {
    Q_OBJECT
public:
    explicit frmEmployeeModify(const WindowContext& context);
    void save();
    // Whether the user may change the employee (the page's 修改 right).
    bool mayChange() const { return mayChange_; }

private:
    bool mayChange_;
};

class frmEmployeeShow : public FormDialog {
    Q_OBJECT
public:
    explicit frmEmployeeShow(const WindowContext& context);
    bool print();

private:
    const WindowContext context_;
};

class frmEmployeeSe : public PageSearch {
    Q_OBJECT
public:
    explicit frmEmployeeSe(const WindowContext& context);
    void search() override;
};

}  // namespace zarv::app
