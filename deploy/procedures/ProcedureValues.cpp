/*
 * Checks and normalises the arguments of a procedure call and wraps the small reads and writes
 * that procedure bodies repeat. The as... converters read an argument, refuse a bad one through
 * call.refuse, and write the cleaned value back with setArg, so that statements run later on the
 * same call see that value; readWhen and requireText leave the argument untouched. Code after a
 * refusal counts on refuse not returning, as several results are dereferenced or used straight
 * after it. The vehicle helpers go in order: holdVehicle takes the row first, then freeStatus
 * reads the reservations.
 */
#include "ProcedureValues.h"

#include <QSqlQuery>

namespace zarv::db {

// Names are taken as Latin-1, as in the argument lookups below, so parameter names must stay
// within that set.
QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list) out << QString::fromLatin1(n);
    return out;
}

QString text(const ProcedureCall& call, const char* param) { return call.arg(QLatin1String(param)).toString().trimmed(); }

void requireText(const ProcedureCall& call, const char* param, const QString& message) {
    if (isBlank(call.arg(QLatin1String(param)))) call.refuse(message);
}

std::optional<Decimal> asNumber(ProcedureCall& call, const char* param, const QString& caption, int places,
                                bool required, Sign sign) {
    const QVariant v = call.arg(QLatin1String(param));
    if (isBlank(v)) {
        if (required) call.refuse(QStringLiteral("%1不能为空。").arg(caption));
        // Writes a null over the argument, so that a blank text is stored as NULL and not as
        // spaces.
        call.setArg(QLatin1String(param), QVariant());
        return std::nullopt;
    }
    // The value is not blank here, so the dereference below relies on readNumber either giving a
    // number or leaving by an exception.
    const std::optional<Decimal> d = readNumber(v, caption, places, sign);
    call.setArg(QLatin1String(param), QVariant::fromValue(*d));
    return d;
}

std::optional<Decimal> asMoney(ProcedureCall& call, const char* param, const QString& caption, bool required,
                               Sign sign) {
    return asNumber(call, param, caption, 2, required, sign);
}

// With required set, asMoney cannot come back empty, so the dereference holds. Its default sign
// already rules out negative amounts, which leaves only zero to refuse here.
Decimal asPayment(ProcedureCall& call, const char* param, const QString& caption) {
    const Decimal amount = *asMoney(call, param, caption, true);
    if (amount.isZero()) call.refuse(QStringLiteral("%1必须大于 0：%2。").arg(caption, amount.toString()));
    return amount;
}

std::optional<int> asInteger(ProcedureCall& call, const char* param, const QString& caption, bool required) {
    const QVariant v = call.arg(QLatin1String(param));
    if (isBlank(v)) {
        if (required) call.refuse(QStringLiteral("%1不能为空。").arg(caption));
        call.setArg(QLatin1String(param), QVariant());
        return std::nullopt;
    }
    const std::optional<int> n = readInteger(v, caption);
    call.setArg(QLatin1String(param), *n);
    return n;
}

std::optional<DateText> readWhen(const ProcedureCall& call, const char* param, const QString& caption, bool required) {
    const QVariant v = call.arg(QLatin1String(param));
    if (isBlank(v)) {
        if (required) call.refuse(QStringLiteral("%1不能为空。").arg(caption));
        return std::nullopt;
    }
    const std::optional<DateText> d = readDateText(v);
    // No record of the business lies before 1753: year 0001 is a slip (for 2001), never a start.
    if (!d || d->date < QDate(1753, 1, 1))
        call.refuse(QStringLiteral("%1不是有效的时间：“%2”。").arg(caption, v.toString()));
    return d;
}

QDateTime moment(const DateText& d) { return QDateTime(d.date, d.hasTime ? d.time : QTime(0, 0)); }

// Equal moments pass. A date alone counts as midnight, so a start of 2024-05-01 10:00 with an end
// of 2024-05-01 is refused.
void requireInOrder(const ProcedureCall& call, const std::optional<DateText>& start,
                    const std::optional<DateText>& end, const QString& message) {
    if (start && end && moment(*end) < moment(*start)) call.refuse(message);
}

QSqlRecord firstRow(ProcedureCall& call, const QString& sql, const QVariantHash& extra) {
    QSqlQuery q = call.exec(sql, extra);
    // The record is copied out before the query is handed back, since the row can't be read from
    // it afterwards.
    QSqlRecord row = q.next() ? q.record() : QSqlRecord();
    call.release(std::move(q));
    return row;
}

QSqlRecord holdVehicle(ProcedureCall& call, const QVariant& vehicle) {
    const QVariantHash key{{QStringLiteral("HeldVehicle"), vehicle}};
    // Assigning Status to itself changes no value, yet as a write it locks the row until the
    // transaction ends.
    call.exec(QStringLiteral("UPDATE vehicleitem SET Status = Status WHERE VehicleItemID = :HeldVehicle"), key);
    return firstRow(call,
                    QStringLiteral("SELECT SerialNumber, Status, TY, RShopName, BS FROM vehicleitem "
                                   "WHERE VehicleItemID = :HeldVehicle"),
                    key);
}

QString freeStatus(ProcedureCall& call, const QVariant& vehicle) {
    // A row found gives a record with one field, so isEmpty is true exactly when no reservation
    // exists.
    return firstRow(call, QStringLiteral("SELECT 1 FROM yuding WHERE VehicleItemID = :HeldVehicle"),
                    {{QStringLiteral("HeldVehicle"), vehicle}})
                   .isEmpty()
               ? QStringLiteral("待租")
               : QStringLiteral("预定");
}

namespace {

// Whether the statement finds a row.
bool finds(ProcedureCall& call, const QString& sql) {
    QSqlQuery q = call.exec(sql);
    const bool found = q.next();
    // Handed back before the callers decide, so a refusal doesn't leave the query open.
    call.release(std::move(q));
    return found;
}

}  // namespace

void refuseIfFound(ProcedureCall& call, const QString& sql, const QString& message) {
    if (finds(call, sql)) call.refuse(message);
}

void refuseIfMissing(ProcedureCall& call, const QString& sql, const QString& message) {
    if (!finds(call, sql)) call.refuse(message);
}

void updateOrRefuse(ProcedureCall& call, const QString& sql, const QString& message) {
    if (call.execCount(sql) < 1) call.refuse(message);
}

int writeUnique(ProcedureCall& call, const QString& sql, const QString& message, const QVariantHash& extra) {
    try {
        return call.execCount(sql, extra);
    } catch (const DbError& e) {
        // Only a duplicate key becomes a refusal; other database errors go on to the caller
        // unchanged.
        if (e.number() == errc::Duplicate) call.refuse(message);
        throw;
    }
}

int writeUnique(ProcedureCall& call, const QString& sql, const std::function<QString()>& message,
                const QVariantHash& extra) {
    try {
        // A step of its own, so that the unit can still read after the database refused the write.
        Unit step(call.connection());
        const int written = call.execCount(sql, extra);
        step.commit();
        return written;
    } catch (const DbError& e) {
        // The step has gone out of scope uncommitted by the time this handler runs, so message()
        // may query the database. It is called for duplicates only.
        if (e.number() == errc::Duplicate) call.refuse(message());
        throw;
    }
}

std::optional<DateText> asWhen(ProcedureCall& call, const char* param, const QString& caption, bool required,
                               WhenForm form) {
    const QVariant given = call.arg(QLatin1String(param));
    // Tested ahead of readWhen so that an unreadable value is refused as a bad date, not as a bad
    // time. A readable date before 1753 still gets readWhen's wording.
    if (form == WhenForm::Date && !isBlank(given) && !readDateText(given))
        call.refuse(QStringLiteral("%1不是有效的日期：“%2”。").arg(caption, given.toString()));
    const std::optional<DateText> d = readWhen(call, param, caption, required);
    QVariant stored;
    if (d) {
        // Midnight is filled in on a copy: 2024-05-01 is stored with 00:00:00, while the returned
        // value still has hasTime false.
        DateText kept = *d;
        if (form == WhenForm::DateTime && !kept.hasTime) {
            kept.time = QTime(0, 0);
            kept.hasTime = true;
        }
        stored = form == WhenForm::Date ? kept.isoDate() : kept.iso();
    }
    call.setArg(QLatin1String(param), stored);
    return d;
}

int asRecordId(ProcedureCall& call, const char* param, const QString& caption) {
    const QVariant v = call.arg(QLatin1String(param));
    bool ok = false;
    // Going through text accepts both 42 and " 42 "; "12.5" and 3000000000, which overflows an
    // int, fail.
    const int id = v.toString().trimmed().toInt(&ok);
    // Blank text fails the conversion too, so it is tested first to get its own message.
    if (isBlank(v)) call.refuse(QStringLiteral("%1不能为空。").arg(caption));
    if (!ok) call.refuse(QStringLiteral("%1无效：“%2”。").arg(caption, v.toString()));
    call.setArg(QLatin1String(param), id);
    return id;
}

}  // namespace zarv::db
