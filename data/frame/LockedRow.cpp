/*
 * Locks one row with an update that sets a column to itself, then selects the wanted columns. The
 * update must come first, and inside an open transaction, or another desk could change the row
 * between the read and the caller's write.
 */
#include "data/frame/LockedRow.h"

#include <QSqlQuery>

#include "data/frame/Frame.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"

namespace zarv {

std::optional<QVariantList> lockedRow(Frame& call, const char* table, const char* key, const QVariant& id,
                                      const QStringList& columns) {
    db::Connection* c = call.connection();
    if (!c) throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功。"));
    // Names go into the SQL text and only the id is bound; columns must not be empty.
    const QString t = QLatin1String(table), k = QLatin1String(key);
    // The row is taken by a write that changes nothing.
    db::runStatement(*c, QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3 = ?").arg(t, columns.first(), k), {id});
    QSqlQuery q =
        db::runStatement(*c, QStringLiteral("SELECT %2 FROM %1 WHERE %3 = ?").arg(t, columns.join(QStringLiteral(", ")), k),
                         {id});
    // An update that matches no row raises no error, so a missing row shows only here.
    if (!q.next()) return std::nullopt;
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) values << q.value(i);
    return values;
}

}  // namespace zarv
