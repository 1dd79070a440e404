#pragma once
// The windows of one contract opened from the contract pages: the open
// contract's view frmOnHireShow "查看" (read-only; prints the on-hire sheet,
// starts a return), its correction frmOnHireModify "修改", and the settled
// contract's correction frmHireHisModify "修改". A correction checks its boxes
// in order, asks, writes, refills its page by the shop rule and closes.
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QPushButton;

namespace zarv::app::hire {

class frmOnHireShow : public FormDialog {
    Q_OBJECT
public:
    explicit frmOnHireShow(const WindowContext& context);
    void print();      // Command1 "打印"
    void giveBack();   // Command3 "还车"

private:
    const WindowContext context_;
};

class frmOnHireModify : public FormDialog {
    Q_OBJECT
public:
    explicit frmOnHireModify(const WindowContext& context);
    void save();  // Command1 "确定"

private:
    const WindowContext context_;
    QString paidRead_;  // 已交金额 as the window read it
};

class frmHireHisModify : public FormDialog {
    Q_OBJECT
public:
    explicit frmHireHisModify(const WindowContext& context);
    void save();  // Command2 "确定"

private:
    const WindowContext context_;
    bool loading_ = false;
};

}  // namespace zarv::app::hire
