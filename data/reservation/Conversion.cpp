#include "data/reservation/Conversion.h"

#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/frame/LockedRow.h"
#include "data/hire/ShopRule.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace zarv {

RentalOutcome convertReservation(ZarvDBCall& call, int yuDingId, const RentalContract& c, const QString& shop,
                                 const QDateTime& now, const RentalStepHook& hook) {
    if (!call.DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，合同未保存。"));
    db::Unit unit(*call.connection());
    // The vehicle's row first: a desk that converted or cancelled the reservation before is seen
    // in what is read next, and none does so before this unit ends.
    lockedRow(call, "vehicleitem", "VehicleItemID", c.vehicleItemId, {QStringLiteral("Status")});
    bool found = false;
    bool customersOwn = false;
    QString number;
    for (const YuDing& r : call.ShowYuDingByID(QString::number(yuDingId))) {
        if (r.getVehicleItemID().toInt() != c.vehicleItemId) continue;
        found = true;
        customersOwn = r.getCustomerID().toInt() == c.customerId;
        number = r.getYuDingNumber().toString().trimmed();
    }
    if (!found) throw db::DbError(db::errc::ProcedureRefused, kReservationGoneText);
    // The contract is the reserving customer's, not one made out to another.
    if (!customersOwn)
        throw db::DbError(db::errc::ProcedureRefused, QStringLiteral("所给的客户与预定“%1”不符，合同未保存。").arg(number));
    call.RemoveYuDing(yuDingId);
    // Where it stands now, with its row held: a transfer finished since the reservation counts.
    if (!standsAtShop(call, c.vehicleItemId, shop)) throw db::DbError(db::errc::ProcedureRefused, kOtherShopText);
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
