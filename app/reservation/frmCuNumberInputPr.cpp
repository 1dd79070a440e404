/*
 * Reuses the hire side's customer number entry for reservations: goOn hands the customer's ID and
 * number to a modal vehicle choice and returns when that closes.
 */
#include "app/reservation/frmCuNumberInputPr.h"

#include "app/reservation/frmOrdCarPr.h"

namespace zarv::app {

frmCuNumberInputPr::frmCuNumberInputPr(const WindowContext& context)
    : frmCuNumberInput(context, "frmCuNumberInputPr", "frmCuPrCZ") {}

void frmCuNumberInputPr::goOn(const hire::RentalContext& customer) {
    frmOrdCarPr choice(context().over(this), {customer.customerId, customer.customerNumber});
    choice.exec();
}

ZARV_WINDOWS(reservationRoad) { windows.add<frmCuNumberInputPr>("frmCuNumberInputPr"); }

}  // namespace zarv::app
