#pragma once
// The running rental of a swap "换车": the contract's customer and vehicle,
// kept for the settlement; "提交" opens the swap settlement once per opening.
#include <QDialog>

#include "app/main/Windows.h"

class QPushButton;

namespace zarv::app {
class PageList;
}

namespace zarv::app::returns {

// What the swap's later windows take from the running rental.
struct SwapCustomer {
    QString pactId;
    QString discount;   // self-drive (Label12)
    QString discountD;  // with driver (Label20)
    QString model;      // the rented model (Label21)
    QString number;     // Label56
    QString name;       // Label57
};

class frmHC : public QDialog {
    Q_OBJECT
public:
    frmHC(const WindowContext& context, const QString& pactId);

    void submit();  // Command3 "提交"
    const SwapCustomer& customer() const { return customer_; }
    PageList* customers() const { return customers_; }
    PageList* vehicles() const { return vehicles_; }

private:
    const WindowContext context_;
    SwapCustomer customer_;
    PageList* customers_;
    PageList* vehicles_;
    QPushButton* submit_;
};

}  // namespace zarv::app::returns
