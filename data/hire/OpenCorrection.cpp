#include "data/hire/OpenCorrection.h"

#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "data/fleet/LedgerKeys.h"
#include "data/frame/Unit.h"
#include "platform/db/Command.h"
#include "platform/db/Decimal.h"

namespace zarv {

void correctOpenContract(ZarvDBCall& call, const OpenCorrection& c) {
    inOneUnit(call, [&] {
        db::Connection& conn = *call.connection();
        QSqlQuery vehicle =
            db::runStatement(conn, QStringLiteral("SELECT VehicleItemID FROM hire WHERE HireID = ?"), {c.hireId});
        if (vehicle.next()) {
            const QVariant id = vehicle.value(0);
            vehicle.finish();
            lockedRow(call, "vehicleitem", "VehicleItemID", id, {QStringLiteral("SerialNumber")});
        }
        QString paid = c.paid;
        const std::optional<Decimal> typed = Decimal::parse(c.paid.trimmed()), read = Decimal::parse(c.paidRead.trimmed());
        if (typed && read) {
            QSqlQuery stored = db::runStatement(conn, QStringLiteral("SELECT yj FROM hirefee WHERE HireID = ?"), {c.hireId});
            const Decimal now = stored.next() ? Decimal::fromVariant(stored.value(0)).value_or(Decimal()) : *read;
            paid = (*typed + (now - *read)).toString();
        }
        call.ModifyOnHireHis(QString::number(c.hireId), c.dateOn, c.plannedReturn, c.dailyRent, c.days, paid, c.deposit,
                             c.pawn, c.hireModal, c.rent, c.remarks, c.dispatchPlace);
    });
}

}  // namespace zarv
