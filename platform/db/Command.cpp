/*
 * Turns callers' values into a few parameter types and runs statements with them on a Connection.
 * Values pass two steps: convertParameter, which knows no engine, yields null, text, int, Decimal
 * or bytes, and bindValue gives them the engine's form just before execution. Text statements,
 * from a Command or from a direct runStatement call, end in run(), which reuses a kept prepared
 * query where there is one, retries once on a session lost while idle, and throws a DbError on
 * failure. Stored procedures go to the Catalog instead.
 */
#include "platform/db/Command.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <cmath>

#include "platform/db/Catalog.h"
#include "platform/db/Decimal.h"
#include "platform/db/Dialect.h"
#include "platform/db/Moment.h"

namespace zarv::db {

namespace {

// Exclusive on both sides: 9999999999.99 passes, 10000000000 and -10000000000 are refused.
constexpr std::int64_t kNumberLimit = 10'000'000'000;

// Only U+0020 goes; tabs and full-width blanks stay. Text of blanks alone comes back empty.
QString rtrimBlanks(QString s) {
    int n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    s.truncate(n);
    return s;
}

[[noreturn]] void mismatch(const QString& name, const QVariant& v) {
    throw DbError(errc::TypeMismatch,
                  QStringLiteral("参数 %1 的值“%2”类型不符。").arg(name, v.toString()));
}

QString textOf(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::QDate:
            return v.toDate().toString(Qt::ISODate);
        case QMetaType::QDateTime:
            return momentText(v.toDateTime());
        case QMetaType::Double:
        case QMetaType::Float: {
            // NaN and the infinities keep their names, so that a number check refuses them.
            const auto d = Decimal::fromVariant(v);
            return d ? d->toString() : QString::number(v.toDouble());
        }
        case QMetaType::Bool:
            // Spelled with a capital, where QVariant's own conversion would give "true" and
            // "false".
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            // Decimal's metatype id is not a compile-time constant, so it cannot be a case label
            // above.
            if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
            return v.toString();
    }
}

// The position (from 1) of the first character that the engines do not store alike, 0 when
// there is none: a NUL, half of a surrogate pair, or a noncharacter (U+FDD0 to U+FDEF and the
// last two code points of every plane), which SQLite keeps in some columns as U+FFFD.
qsizetype unstorableAt(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(c, text[i + 1]) : c.unicode();
        if (c.isNull() || (c.isSurrogate() && !pair) || QChar::isNonCharacter(code)) return i + 1;
        // Steps over the low half, which on its own would look unpaired and be refused.
        if (pair) ++i;
    }
    return 0;
}

// Refused, never cut or replaced.
void refuseUnstorable(const QString& name, const QString& text) {
    // Positions start at 1, so a bad first character still counts as true here.
    if (const qsizetype at = unstorableAt(text))
        throw DbError(errc::TypeMismatch, QStringLiteral("参数 %1 的内容含有不能保存的字符（第 %2 个字符）。").arg(name).arg(at));
}

}  // namespace

// Date is left out, although convertParameter turns dates into text as well.
bool isTextType(ParamType t) {
    return t == ParamType::Char || t == ParamType::WChar || t == ParamType::VarChar || t == ParamType::VarWChar;
}

QVariant convertParameter(const QString& name, ParamType type, int size, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QVariant();
    switch (type) {
        case ParamType::Char:
        case ParamType::WChar:
        case ParamType::VarChar:
        case ParamType::VarWChar: {
            // Trimming comes before the length check, so trailing blanks never use up the size:
            // "abc  " fits a size of 3.
            const QString text = rtrimBlanks(textOf(value));
            refuseUnstorable(name, text);
            // Counted in characters, as the columns' length checks count them.
            if (size > 0 && text.size() > size && QStringView(text).toUcs4().size() > size)
                throw DbError(errc::ValueTooLong,
                              QStringLiteral("参数 %1 的内容超过 %2 个字符。").arg(name).arg(size));
            return text;
        }
        case ParamType::Integer: {
            bool ok = false;
            qlonglong n = 0;
            switch (value.metaType().id()) {
                case QMetaType::Double:
                case QMetaType::Float: {
                    const double d = value.toDouble();
                    // NaN fails both comparisons and is refused. The bounds are a little wider
                    // than an int because rounding follows: 2147483647.4 becomes 2147483647 and
                    // passes, 2147483647.5 becomes 2147483648 and fails the range check below.
                    ok = d > -2147483649.0 && d < 2147483648.0;
                    n = qRound64(d);
                    break;
                }
                case QMetaType::QString:
                    // The whole text must be an integer: "12.5" and empty text are refused, while
                    // the double 12.5 is rounded to 13.
                    n = value.toString().trimmed().toLongLong(&ok);
                    break;
                default:
                    if (value.metaType() == QMetaType::fromType<Decimal>()) {
                        const Decimal d = value.value<Decimal>();
                        n = d.rounded(0).units() * 1;
                        ok = d.rounded(0).scale() == 0;
                    } else {
                        n = value.toLongLong(&ok);
                    }
            }
            // Checked while still 64 bits wide, so 3000000000 is refused instead of wrapping when
            // narrowed to int.
            if (!ok || n < INT32_MIN || n > INT32_MAX) mismatch(name, value);
            return int(n);
        }
        case ParamType::Single:
        case ParamType::Currency: {
            const auto d = Decimal::fromVariant(value);
            if (!d)
                throw DbError(errc::TypeMismatch,
                              QStringLiteral("参数 %1 的值“%2”不是数字。").arg(name, value.toString()));
            // No amount or number column keeps ten thousand million or more (a double far
            // beyond that, such as 1e300, would not even fit the decimal).
            const bool binary = value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float;
            if (*d >= Decimal::fromInt(kNumberLimit) || *d <= Decimal::fromInt(-kNumberLimit) ||
                (binary && std::fabs(value.toDouble()) >= double(kNumberLimit)))
                throw DbError(errc::TypeMismatch,
                              QStringLiteral("参数 %1 的值“%2”超出允许的范围。").arg(name, value.toString()));
            // Stays a Decimal, since the form to bind depends on the engine; bindValue chooses it.
            return QVariant::fromValue(*d);
        }
        case ParamType::Date: {
            QDateTime dt;
            if (value.metaType().id() == QMetaType::QDate)
                dt = value.toDate().startOfDay();
            else if (value.metaType().id() == QMetaType::QDateTime)
                dt = value.toDateTime();
            else {
                const QString s = value.toString().trimmed();
                dt = QDateTime::fromString(s, Qt::ISODate);
                // Text that neither parse accepts, empty text included, leaves dt invalid and is
                // refused below.
                if (!dt.isValid()) dt = QDate::fromString(s, Qt::ISODate).startOfDay();
            }
            if (!dt.isValid()) mismatch(name, value);
            // A QDate becomes the start of its day here, whereas a text parameter keeps it as a
            // bare date (see textOf).
            return momentText(dt);
        }
        case ParamType::Binary:
            // The size is not applied to bytes; only text is measured against it.
            return value.toByteArray();
    }
    // Reached only by a type code outside the enumerators, whose value passes unchanged.
    return value;
}

QVariant bindValue(Engine engine, const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return Dialect::of(engine).decimalValue(v.value<Decimal>());
    // convertParameter's null carries no type, so each null is bound as a text null, whatever the
    // parameter's type.
    if (v.isNull() || !v.isValid()) return QVariant(QMetaType::fromType<QString>());
    // A statement's own values meet the parameters' rule for text too.
    if (v.metaType().id() == QMetaType::QString) refuseUnstorable(QStringLiteral("?"), v.toString());
    return v;
}

namespace {

// Runs a prepared query with the values of this use.
bool runPrepared(QSqlQuery& q, Connection& c, const QVariantList& values) {
    // A kept query may still hold the values of its last use, so callers must give one value for
    // each placeholder.
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, bindValue(c.engine(), values[i]));
    return q.exec();
}

bool prepareAndRun(QSqlQuery& q, Connection& c, const QString& sql, const QVariantList& values, bool forwardOnly) {
    // Qt wants this set before the query is prepared. A kept query already has the right setting,
    // because the flag is part of its key.
    q.setForwardOnly(forwardOnly);
    return q.prepare(sql) && runPrepared(q, c, values);
}

QSqlQuery run(Connection& c, const QString& sql, const QVariantList& values, bool forwardOnly) {
    // Taking removes the query from the store, so a nested run of the same text gets a query of
    // its own.
    std::optional<QSqlQuery> kept = c.takePrepared(sql, forwardOnly);
    QSqlQuery q = kept ? std::move(*kept) : c.newQuery();
    bool ok = kept ? runPrepared(q, c, values) : prepareAndRun(q, c, sql, values, forwardOnly);
    // True only outside a unit, when an idle connection handed out unchecked proved dead and was
    // opened again. The old query belonged to the closed session, so a new one is prepared, and a
    // second failure is final.
    if (!ok && c.reopenIfLost()) {
        q = c.newQuery();
        ok = prepareAndRun(q, c, sql, values, forwardOnly);
    }
    if (!ok) {
        // Built before the query is moved away below, since it reads the query's last error.
        // Within a unit, failedInUnit holds a Postgres query until the unit ends, when its server
        // statement can be freed.
        const DbError e = c.failure(q.lastError(), sql);
        if (c.depth() > 0) c.failedInUnit(std::move(q));
        throw e;
    }
    c.statementDone();
    return q;
}

}  // namespace

QSqlQuery runStatement(Connection& c, const QString& sql, const QVariantList& values, bool forwardOnly) {
    // Callers walk rows while running other statements: where those would drop
    // the rows not read yet, the rows come whole.
    return run(c, sql, values, forwardOnly && Dialect::of(c).forwardOnlyKeepsRows());
}

QSqlQuery runStatement(Connection& c, const QString& sql, const QVariantList& values, Reading reading) {
    // Skips the dialect's check, so the caller must finish these rows before running anything else
    // on the connection; otherwise unread rows may be lost.
    if (reading == Reading::AtOnce) return run(c, sql, values, true);
    return runStatement(c, sql, values);
}

void Command::append(const QString& name, ParamType type, int size, const QVariant& value) {
    // Conversion runs before the append, so a refused value leaves the list as it was. For a text
    // command the order of appending decides the placeholder, and the name serves only in
    // messages.
    params_.append(Parameter{name, type, size, convertParameter(name, type, size, value)});
}

const Catalog& Command::procedures() const { return catalog_ ? *catalog_ : Catalog::instance(); }

std::unique_ptr<RowSet> Command::execute(Reading reading) {
    if (kind_ == CommandKind::StoredProcedure) return procedures().run(conn_, text_, params_, reading);
    QVariantList values;
    for (const Parameter& p : params_) values << p.value;
    QSqlQuery q = runStatement(conn_, text_, values, reading);
    // A statement that yields no rows, such as an UPDATE, still gives the caller an empty row set.
    if (!q.isSelect()) return std::make_unique<MemoryRowSet>();
    // The keeper holds what Connection::giveBack needs to store the query for reuse; it is empty
    // on a Postgres connection, which keeps no prepared queries.
    return std::make_unique<QueryRowSet>(std::move(q), conn_.keeper());
}

void Command::executeNoRecords() {
    if (kind_ == CommandKind::StoredProcedure) {
        procedures().run(conn_, text_, params_);
        return;
    }
    QVariantList values;
    for (const Parameter& p : params_) values << p.value;
    // The returned query is dropped at once, so even a SELECT leaves no rows open.
    runStatement(conn_, text_, values);
}

}  // namespace zarv::db
