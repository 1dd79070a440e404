#pragma once
// The shops page (Frame16, lstRShop, Toolbar4) and its dialogs: 添加, 修改,
// 察看 with its print, and 查询.
#include "app/main/PageDialogs.h"

namespace zarv::app {

class PageHost;
struct FillContext;

// The page's filler (RShopShow): every shop.
void fillShops(const FillContext& c);
void shopToolbarClicked(PageHost& host, int button);
QString exportShops(PageHost& host);

// The eight shop fields of the add and modify dialogs.
class ShopForm : public RecordForm {
    Q_OBJECT
protected:
    ShopForm(const char* name, const QString& caption, const WindowContext& context);
    bool passShopChecks() const;
};

class frmRShopAdd : public ShopForm {
    Q_OBJECT
public:
    explicit frmRShopAdd(const WindowContext& context);
    void save();
};

class frmRShopModify : public ShopForm {
    Q_OBJECT
public:
    explicit frmRShopModify(const WindowContext& context);
    void save();
    // Whether the user may change the shop (the page's 修改 right).
    bool mayChange() const { return mayChange_; }

private:
    bool mayChange_;
};

class frmRShopShow : public FormDialog {
    Q_OBJECT
public:
    explicit frmRShopShow(const WindowContext& context);
    bool print();

private:
    const WindowContext context_;
};

class frmRShopSe : public PageSearch {
    Q_OBJECT
public:
    explicit frmRShopSe(const WindowContext& context);
    void search() override;
};

}  // namespace zarv::app
