#pragma once
// The bad-records page (lstBL) with its view (frmBLShow) and modify
// (frmBLUpdate) windows, and the arrears page (lstQF, Toolbar25) with its view
// (frmQFShow) and status (frmQFUpdate) windows.
#include "app/common/Form.h"
#include "app/main/Windows.h"

class QPushButton;

namespace zarv::app {
class PageHost;
}

namespace zarv::app::members {

void BLShow(PageHost& host);
void AccountCustomer(PageHost& host);
// Toolbar25: button 3 (修改) changes the selected customer's status; the others do nothing.
void arrearsToolbar(PageHost& host, int button);

class BadRecord : public FormDialog {
    Q_OBJECT
public:
    BadRecord(const WindowContext& context, bool modify);
    void save();   // "确定" of frmBLUpdate
    void print();  // "打印" of frmBLShow

private:
    const WindowContext context_;
};

class Arrears : public FormDialog {
    Q_OBJECT
public:
    Arrears(const WindowContext& context, bool modify);
    void save();   // "确定" of frmQFUpdate
    void print();  // "打印" of frmQFShow

private:
    const WindowContext context_;
};

}  // namespace zarv::app::members
