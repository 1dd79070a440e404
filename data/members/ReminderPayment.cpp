/*
 * Replaces an open payment reminder by a new one and books the payment and its receipt, all in one
 * unit on the caller's connection. The vehicle row is locked first, then the fee row, the old
 * reminder, the new reminder and the receipt are written in turn, and an error at any step undoes
 * them all.
 */
#include "data/members/ReminderPayment.h"

#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "data/frame/LockedRow.h"
#include "data/frame/Unit.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"

namespace zarv {

QVariant payReminder(ZarvDBCall& call, const ReminderPayment& p, const QString& now) {
    if (!call.DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，付款未保存。"));
    QVariant added;
    inOneUnit(call, [&] {
        // The contract's vehicle never changes; its row is taken before anything of the money is read.
        QString plate = p.plate;
        QSqlQuery vehicle = db::runStatement(*call.connection(),
                                             QStringLiteral("SELECT VehicleItemID FROM hire WHERE PactID = ? "
                                                            "AND VehicleItemID IS NOT NULL ORDER BY HireID"),
                                             {p.pactId.trimmed()});
        // With a blank contract number, or no vehicle on the contract, the reminder's own plate is
        // kept.
        if (!p.pactId.trimmed().isEmpty() && vehicle.next()) {
            const QVariant id = vehicle.value(0);
            // The ID is copied out before the query is finished, which frees the connection for
            // the next statement.
            vehicle.finish();
            if (const auto held = lockedRow(call, "vehicleitem", "VehicleItemID", id, {QStringLiteral("SerialNumber")}))
                plate = held->at(0).toString().trimmed();
        }
        QString feeRow;
        // Should there be several fee rows, the last one listed receives the amount; with none,
        // the fee update is skipped.
        for (const HireComplete& f : call.ShowHireFeeYJ(p.pactId)) feeRow = f.text(QStringLiteral("ID"));
        if (!feeRow.isEmpty()) call.ModifyFKTX1(feeRow, QVariant::fromValue(p.amount));
        call.ModifyFKTX(QString::number(p.reminderId));
        added = call.AddFKTX(p.pactId, p.amount.toString(), p.owedAfter.toString(), p.nextDue, p.paidOn, p.way,
                             p.customerNumber, p.customerName, p.phone, plate);
        call.AddSKJL(p.clerk, now, p.amount.toString(), QStringLiteral("0"), p.way, p.customerNumber, p.customerName,
                     p.pactId, QStringLiteral("0"));
    });
    return added;
}

}  // namespace zarv
