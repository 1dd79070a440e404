/*
 * Turns a reservation into a contract by reusing the rental window. The reservation's customer and
 * vehicle are looked up before the base class is built, and the overrides then supply the right
 * that is asked, the conversion that stores and the printouts. The ID from the context serves both
 * the lookup and the store.
 */
#include "app/reservation/frmYDToOK1.h"

#include "app/hire/DriverArea.h"
#include "app/reports/Reports.h"
#include "app/reservation/ReservationKit.h"
#include "data/ZarvDBCall.h"
#include "data/reservation/Conversion.h"

namespace zarv::app {

hire::RentalContext reservationRental(int yuDingId) {
    hire::RentalContext r;
    // Without a row the loop does not run and a default RentalContext goes back.
    for (const YuDing& y : ZarvDBCall().ShowYuDingByID(QString::number(yuDingId))) {
        r.customerId = y.getCustomerID().toInt();
        r.vehicleItemId = y.getVehicleItemID().toInt();
    }
    return r;
}

frmYDToOK1::frmYDToOK1(const WindowContext& context)
    : frmOrdDetail(context, reservationRental(context.id()), "frmYDToOK1", QStringLiteral("预订生效"),
                   [context, this] { context.refill(this); }, true),
      yuDingId_(context.id()) {
    driverArea()->setPickerName(QStringLiteral("frmDriverSerachPr"));
}

bool frmYDToOK1::mayCommit() { return context().allows(Right::ReservationConfirm, this); }

RentalOutcome frmYDToOK1::store(ZarvDBCall& call, const RentalContract& c, const QDateTime& now) {
    return convertReservation(call, yuDingId_, c, context().session.shop(), now);
}

void frmYDToOK1::print() {
    const QString number = text(hire::contract::kNumber.name);
    // Stops at the first design whose printRecord returns false; the later ones are then not
    // tried.
    for (const char* design : {"drpHireCar", "drpHireCar1", "drpHireCar2", "drpHireCarYCD"})
        if (!reports::printRecord(this, QString::fromLatin1(design), {number})) return;
}

ZARV_WINDOWS(reservationRental) { windows.add<frmYDToOK1>("frmYDToOK1"); }

}  // namespace zarv::app
