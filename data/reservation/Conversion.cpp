#include "data/reservation/Conversion.h"

#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace zarv {

RentalOutcome convertReservation(ZarvDBCall& call, int yuDingId, const RentalContract& c, const QDateTime& now,
                                 const RentalStepHook& hook) {
    if (!call.DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，合同未保存。"));
    db::Unit unit(*call.connection());
    bool found = false;
    for (const YuDing& r : call.ShowYuDingByID(QString::number(yuDingId)))
        found = found || r.getVehicleItemID().toInt() == c.vehicleItemId;
    if (!found) throw db::DbError(db::errc::ProcedureRefused, kReservationGoneText);
    // Locks the vehicle; a desk that converted it a moment ago leaves nothing to remove.
    call.RemoveYuDing(yuDingId);
    // Another customer's reservation of the vehicle within the contract's span (touching ends
    // overlap, as between reservations) keeps the vehicle from this rental.
    QSqlQuery other = db::runStatement(
        *call.connection(),
        QStringLiteral("SELECT 1 FROM yuding WHERE VehicleItemID = ? AND DateOn <= ? AND DateOff >= ?"),
        {c.vehicleItemId, momentText(c.plannedReturn), momentText(c.start)});
    if (other.next()) throw db::DbError(db::errc::ProcedureRefused, kReservationTakenText);
    const RentalOutcome out = commitRental(call, c, now, hook);
    if (out.stored()) unit.commit();
    return out;
}

}  // namespace zarv
