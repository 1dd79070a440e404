#pragma once
// The insurer page (Frame6, lstSafety, Toolbar7) and its dialogs: 添加
// (frmSafetyAdd), 修改 (frmSafetyModify), 查询 (frmBuySafetySe) and the view
// (frmSafetyShow). Insurers belong to no shop: every user sees them all.
#include "app/main/PageDialogs.h"

namespace zarv::app {

class PageHost;
struct FillContext;

void fillInsurers(const FillContext& c);
void insurerToolbarClicked(PageHost& host, int button);
void deleteInsurer(PageHost& host);
QString exportInsurers(PageHost& host);

// The eight insurer boxes, Text1 to Text8, and 确定 and 取消.
class InsurerForm : public RecordForm {
    Q_OBJECT
protected:
    InsurerForm(const char* name, const QString& title, const WindowContext& context);
    // The insurer of the context's row into the boxes.
    void loadSelected();
    // The checks of both dialogs in their order.
    bool passInsurerChecks();
};

class frmSafetyAdd : public InsurerForm {
    Q_OBJECT
public:
    explicit frmSafetyAdd(const WindowContext& context);
    void save();
};

class frmSafetyModify : public InsurerForm {
    Q_OBJECT
public:
    explicit frmSafetyModify(const WindowContext& context);
    void save();
    // Without the page's right to change, the window shows the insurer only.
    bool mayChange() const { return mayChange_; }

private:
    bool mayChange_;
};

// The view of the older list command, with its print.
class frmSafetyShow : public InsurerForm {
    Q_OBJECT
public:
    explicit frmSafetyShow(const WindowContext& context);
    bool print();
};

class frmBuySafetySe : public PageSearch {
    Q_OBJECT
public:
    explicit frmBuySafetySe(const WindowContext& context);
    void search() override;
};

}  // namespace zarv::app
