#pragma once
// The first step of a reservation, "请输入": the customer number, typed or
// found with the finder frmCuPrCZ. "确定" finds the customer and shows the
// reservation's vehicle choice, loaded afresh each time; the entry stays open
// for another reservation of the same customer.
#include "app/hire/frmCuNumberInput.h"

namespace zarv::app {

class frmCuNumberInputPr : public hire::frmCuNumberInput {
    Q_OBJECT
public:
    explicit frmCuNumberInputPr(const WindowContext& context);

protected:
    void goOn(const hire::RentalContext& customer) override;
};

}  // namespace zarv::app
