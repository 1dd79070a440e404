#pragma once
// The seller page (fraCarSale, lstCarSale, Toolbar6) and its four dialogs:
// 添加, 修改, 查询 and 察看. Sellers belong to no shop.
#include "app/main/PageDialogs.h"

namespace zarv::app {

class PageHost;
struct FillContext;

// The page's filler, and the refill after a delete.
void fillSellers(const FillContext& c);
void CarSaleShow(PageHost& host);
void sellerToolbarClicked(PageHost& host, int button);
void deleteSeller(PageHost& host);
QString exportSellers(PageHost& host);

// The eight seller fields, Text1 to Text8, and the two buttons.
class SellerForm : public RecordForm {
    Q_OBJECT
protected:
    SellerForm(const char* name, const QString& title, const QString& okCaption, bool viewCaptions,
               const WindowContext& context);
    // The seller of the context's row into the fields.
    void loadSelected();
    // The checks of the add, and with `fax` the fax too.
    bool passSellerChecks(bool fax);
};

class frmCarSaleAdd : public SellerForm {
    Q_OBJECT
public:
    explicit frmCarSaleAdd(const WindowContext& context);
    void save();
};

class frmCarSaleModify : public SellerForm {
    Q_OBJECT
public:
    explicit frmCarSaleModify(const WindowContext& context);
    void save();
    // Whether the user may change the seller; without the right the window
    // shows it only.
    bool mayChange() const { return mayChange_; }

private:
    bool mayChange_;
};

class frmCarSaleShow : public SellerForm {
    Q_OBJECT
public:
    explicit frmCarSaleShow(const WindowContext& context);
    bool print();
};

class frmCarSaleSe : public PageSearch {
    Q_OBJECT
public:
    explicit frmCarSaleSe(const WindowContext& context);
    void search() override;
};

}  // namespace zarv::app
