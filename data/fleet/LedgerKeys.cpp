#include "data/fleet/LedgerKeys.h"

#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

[[noreturn]] void refusePlate(const QString& text) { throw db::DbError(db::errc::ProcedureRefused, text); }

db::Connection& connectionOf(ZarvDBCall& call) {
    db::Connection* c = call.connection();
    if (!c) throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功。"));
    return *c;
}

}  // namespace

std::optional<QVariantList> lockedRow(ZarvDBCall& call, const char* table, const char* key, const QVariant& id,
                                      const QStringList& columns) {
    db::Connection& c = connectionOf(call);
    const QString t = QLatin1String(table), k = QLatin1String(key);
    // The row is taken by a write that changes nothing.
    db::runStatement(c, QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3 = ?").arg(t, columns.first(), k), {id});
    QSqlQuery q =
        db::runStatement(c, QStringLiteral("SELECT %2 FROM %1 WHERE %3 = ?").arg(t, columns.join(QStringLiteral(", ")), k),
                         {id});
    if (!q.next()) return std::nullopt;
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) values << q.value(i);
    return values;
}

std::optional<QString> lockedNumber(ZarvDBCall& call, const char* table, const char* key, const QVariant& id,
                                    const char* numberColumn) {
    const std::optional<QVariantList> r = lockedRow(call, table, key, id, {QLatin1String(numberColumn)});
    if (!r) return std::nullopt;
    return r->at(0).toString().trimmed();
}

QString lockedPlate(ZarvDBCall& call, const QVariant& vehicleItemID, const QString& given) {
    bool isNumber = false;
    const int id = vehicleItemID.toString().trimmed().toInt(&isNumber);
    if (!isNumber) refusePlate(QStringLiteral("所选车辆不存在。"));
    const std::optional<QVariantList> r = lockedRow(call, "vehicleitem", "VehicleItemID", id, {QStringLiteral("SerialNumber")});
    if (!r) refusePlate(QStringLiteral("所选车辆不存在。"));
    const QString plate = r->at(0).toString().trimmed();
    if (!given.trimmed().isEmpty() && given.trimmed().compare(plate, Qt::CaseInsensitive) != 0)
        refusePlate(QStringLiteral("车牌号“%1”不是所选车辆的车牌号（%2），未能保存。").arg(given.trimmed(), plate));
    return plate;
}

}  // namespace zarv
