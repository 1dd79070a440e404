/*
 * Checks a window's edits against the record as stored now and takes the rows that the save
 * depends on. The rows come first, through takeRows, then the record is read again, and freshTexts
 * settles each field from that reading. Either step refuses by throwing, so the caller's unit must
 * still be open to be rolled back.
 */
#include "data/frame/FreshSave.h"

#include "data/frame/LockedRow.h"
#include "data/frame/TrimField.h"
#include "platform/db/Command.h"

#include <QSqlQuery>

namespace zarv {

namespace {

QString staleMessage(const QString& caption, const QString& stored) {
    return QStringLiteral("“%1”已被其他用户改为“%2”，未保存。窗口已重新读出该记录，请核对后再修改。")
        .arg(caption, stored.isEmpty() ? QStringLiteral("（空）") : stored);
}

}  // namespace

StaleEdit::StaleEdit(const QString& caption, const QString& stored, const Record& record)
    : db::DbError(db::errc::ProcedureRefused, staleMessage(caption, stored)),
      caption_(caption),
      stored_(stored),
      record_(std::make_shared<const Record>(record)) {}

QStringList freshTexts(const Record& stored, const std::vector<FieldEdit>& edits) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(edits.size()));
    for (const FieldEdit& e : edits) {
        const QString raw = stored.text(e.property);
        const QString bare = TrimField(raw).value_or(QString());
        const QString now = e.shown ? e.shown(bare) : bare;
        // With two places shown, loaded and typed 12.50 against a stored 13 gives 13.00; typed
        // 14.00 instead would throw, since 13.00 is neither the loaded nor the typed text.
        if (e.typed == e.loaded)
            out << (e.shown ? now : raw);
        else if (now == e.loaded || now == e.typed)
            out << e.typed;
        else
            throw StaleEdit(e.caption, now, stored);
    }
    return out;
}

std::vector<RowKey> vehicleFirst(Frame& call, const char* table, const char* key, const QVariant& id) {
    QSqlQuery q = db::runStatement(
        *call.connection(),
        QStringLiteral("SELECT VehicleItemID FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(key)), {id});
    // An empty list makes takeRows pass without locking; storedAgain then refuses when its own
    // read finds nothing.
    if (!q.next()) return {};
    std::vector<RowKey> rows;
    if (!q.value(0).isNull()) rows.push_back({"vehicleitem", "VehicleItemID", q.value(0)});
    rows.push_back({table, key, id});
    return rows;
}

void takeRows(Frame& call, const std::vector<RowKey>& rows, const QString& gone) {
    for (const RowKey& r : rows) {
        // Without an id the update has no WHERE and an empty table passes, which lets
        // storedSetting return an empty record.
        if (r.id.isNull()) {
            if (!call.connection()) throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功。"));
            const QString t = QLatin1String(r.table), k = QLatin1String(r.key);
            db::runStatement(*call.connection(), QStringLiteral("UPDATE %1 SET %2 = %2").arg(t, k), {});
            continue;
        }
        if (!lockedRow(call, r.table, r.key, r.id, {QString::fromLatin1(r.key)}))
            throw db::DbError(db::errc::RowNotFound, gone);
    }
}

}  // namespace zarv
