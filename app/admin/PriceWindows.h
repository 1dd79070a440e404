#pragma once
// Two numbers under 业务设置: each shop's price coefficient (the list and its
// editor) and the single tax rate in percent.
#include "app/common/Form.h"
#include "app/main/Windows.h"

namespace zarv::app {

class PageList;

class frmWD : public QDialog {
    Q_OBJECT
public:
    explicit frmWD(const WindowContext& context);
    // Fills the list with every shop; on opening and after a stored coefficient.
    void RShopShow();
    // The double-click: the editor for the current row, "内容为空" without one.
    void openEditor();
    PageList* list() const { return lstRShop_; }

private:
    const WindowContext context_;
    PageList* lstRShop_;
};

class frmWDWH : public FormDialog {
    Q_OBJECT
public:
    explicit frmWDWH(const WindowContext& context);
    void save();

private:
    const WindowContext context_;
};

class frmSL : public FormDialog {
    Q_OBJECT
public:
    explicit frmSL(const WindowContext& context);
    // Asks, then stores the rate; the dialog stays open.
    void save();
};

}  // namespace zarv::app
