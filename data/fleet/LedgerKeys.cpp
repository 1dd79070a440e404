/*
 * Reads a row's number or plate through lockedRow, so that the caller works with the stored text
 * and not with what was typed.
 */
#include "data/fleet/LedgerKeys.h"

#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

[[noreturn]] void refusePlate(const QString& text) { throw db::DbError(db::errc::ProcedureRefused, text); }

}  // namespace

std::optional<QString> lockedNumber(ZarvDBCall& call, const char* table, const char* key, const QVariant& id,
                                    const char* numberColumn) {
    // No row gives nullopt, which the caller can tell from a row whose number is blank.
    const std::optional<QVariantList> r = lockedRow(call, table, key, id, {QLatin1String(numberColumn)});
    if (!r) return std::nullopt;
    return r->at(0).toString().trimmed();
}

QString lockedPlate(ZarvDBCall& call, const QVariant& vehicleItemID, const QString& given) {
    bool isNumber = false;
    const int id = vehicleItemID.toString().trimmed().toInt(&isNumber);
    // Text that is no whole number gets the same message as an id without a row.
    if (!isNumber) refusePlate(QStringLiteral("所选车辆不存在。"));
    const std::optional<QVariantList> r = lockedRow(call, "vehicleitem", "VehicleItemID", id, {QStringLiteral("SerialNumber")});
    if (!r) refusePlate(QStringLiteral("所选车辆不存在。"));
    const QString plate = r->at(0).toString().trimmed();
    // A blank plate skips the comparison. Otherwise case and outer blanks are ignored: " ab123 "
    // matches a stored "AB123", and "AB123" is returned.
    if (!given.trimmed().isEmpty() && given.trimmed().compare(plate, Qt::CaseInsensitive) != 0)
        refusePlate(QStringLiteral("车牌号“%1”不是所选车辆的车牌号（%2），未能保存。").arg(given.trimmed(), plate));
    return plate;
}

}  // namespace zarv
