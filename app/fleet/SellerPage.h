#pragma once
// The seller page (fraCarSale, lstCarSale, Toolbar6) and its four dialogs:
// 添加, 修改, 查询 and 察看. Sellers belong to no shop.
#include "app/common/Form.h"

namespace zarv::app {

class frmMain;
struct FillContext;

// The page's filler, and the refill after a write.
void fillSellers(const FillContext& c);
void CarSaleShow(frmMain& main);
void sellerToolbarClicked(frmMain& main, int button);
void deleteSeller(frmMain& main);
QString exportSellers(frmMain& main);

// The eight seller fields, Text1 to Text8, and the two buttons.
class SellerForm : public FormDialog {
    Q_OBJECT
protected:
    SellerForm(const QString& title, const QString& okCaption, bool viewCaptions, QWidget* parent);
    // The seller of the row selected in the seller list into the fields.
    void loadSelected();
    // The checks of the add, and with `fax` the fax too.
    bool passSellerChecks(bool fax);

    QPushButton* Command1;
    QPushButton* Command2;
};

class frmCarSaleAdd : public SellerForm {
    Q_OBJECT
public:
    explicit frmCarSaleAdd(QWidget* parent = nullptr);
    void save();
};

class frmCarSaleModify : public SellerForm {
    Q_OBJECT
public:
    explicit frmCarSaleModify(QWidget* parent = nullptr);
    void save();
};

class frmCarSaleShow : public SellerForm {
    Q_OBJECT
public:
    explicit frmCarSaleShow(QWidget* parent = nullptr);
    bool print();
};

class frmCarSaleSe : public FormDialog {
    Q_OBJECT
public:
    explicit frmCarSaleSe(QWidget* parent = nullptr);
    void search();
};

}  // namespace zarv::app
