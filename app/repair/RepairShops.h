#pragma once
// The repair-shop page (Frame1, lstRepair, Toolbar5) and its dialogs: 添加
// (frmAddRepair), 修改 (frmModifyRepair), 查询 (frmRepairSe) and the view
// (frmRepairShow). Repair shops belong to no shop: every user sees them all.
#include "app/main/PageDialogs.h"
#include "app/main/PageButtons.h"

namespace zarv::app {

class PageHost;
struct FillContext;

void fillRepairShops(const FillContext& c);
void repairShopToolbarClicked(PageHost& host, int button);
void deleteRepairShop(PageHost& host);
QString exportRepairShops(PageHost& host);

// The five repair-shop boxes, Text1 to Text5, and 确定 and 取消.
class RepairShopForm : public RecordForm {
    Q_OBJECT
protected:
    RepairShopForm(const char* name, const QString& title, bool change, const WindowContext& context);
    // The shop of the context's row into the boxes.
    void loadSelected();
    // The add's checks in their order.
    bool passShopChecks();
};

class frmAddRepair : public RepairShopForm {
    Q_OBJECT
public:
    explicit frmAddRepair(const WindowContext& context);
    void save();
};

class frmModifyRepair : public RepairShopForm {
    Q_OBJECT
public:
    explicit frmModifyRepair(const WindowContext& context);
    void save();
    // Without the page's right to change, the window shows the shop only.
    bool mayChange() const { return mayChange_; }

private:
    bool mayChange_;
};

// The view of the older list command, with its print.
class frmRepairShow : public RepairShopForm {
    Q_OBJECT
public:
    explicit frmRepairShow(const WindowContext& context);
    bool print();
};

class frmRepairSe : public PageSearch {
    Q_OBJECT
public:
    explicit frmRepairSe(const WindowContext& context);
    void search() override;
};

}  // namespace zarv::app
