#pragma once
// The drivers' settings under 业务设置 / 员工: the single driver fee per day,
// and the drivers' list with the change of one driver's status.
#include "app/common/Form.h"
#include "app/main/Windows.h"

namespace zarv::app {

class PageList;

class frmDriverFee : public FormDialog {
    Q_OBJECT
public:
    explicit frmDriverFee(const WindowContext& context);
    void save();
};

class frmDriverStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmDriverStatus(const WindowContext& context);
    // Fills the list with every driver (EmployeeSerach); only on opening and 刷新.
    void EmployeeSerach();
    // 修改状态: the status dialog for the current row, nothing without one.
    void modifyStatus();
    PageList* list() const { return lstEmployee_; }

private:
    const WindowContext context_;
    PageList* lstEmployee_;
};

class frmDriverStatusModify : public FormDialog {
    Q_OBJECT
public:
    explicit frmDriverStatusModify(const WindowContext& context);
    void save();

private:
    const WindowContext context_;
};

}  // namespace zarv::app
