/*
 * Turns a failed statement's QSqlError into a DbError whose number and message do not depend on
 * the engine. toDbError picks the text to work from and passes it with the native code to
 * engineError, which looks first for a named length check, then maps the code through the table of
 * the engine it belongs to, and last goes by the text. A lost connection is worded by what the
 * statement was doing, since a read has nothing unsaved to report. What nothing recognises keeps
 * the engine's own text.
 */
#include "platform/db/EngineErrors.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>
#include <QSqlError>

#include "platform/db/Connection.h"

namespace zarv::db {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    kSqliteBusy = 5,
    kSqliteLocked = 6,
    kSqliteReadOnly = 8,
    kSqliteFull = 13,
    kSqliteConstraint = 19,
    kSqliteMismatch = 20,
    kSqliteTooBig = 18,
};
// SQLite's extended constraint codes.
enum SqliteConstraint {
    // Each is 19 in its low byte with the kind of constraint above it: 2067 = 8 * 256 + 19. So a
    // constraint code not listed here still ends up at kSqliteConstraint once masked.
    kSqliteCheck = 275,
    kSqliteForeignKey = 787,
    kSqliteNotNull = 1299,
    kSqlitePrimaryKey = 1555,
    kSqliteUnique = 2067,
};

const QString kDuplicate = QStringLiteral("编号重复，未保存。");
const QString kOutOfRange = QStringLiteral("数值超出允许的范围，未保存。");
const QString kBadValue = QStringLiteral("输入的数字或日期格式不正确，未保存。");
const QString kBadText = QStringLiteral("内容含有不能保存的字符，未保存。");
const QString kTooLong = QStringLiteral("内容超过允许的长度，未保存。");
const QString kMissing = QStringLiteral("必填的内容为空，未保存。");
const QString kReference = QStringLiteral("所关联的记录不存在或仍被使用，未保存。");
const QString kRule = QStringLiteral("内容不符合数据库的要求，未保存。");
const QString kBusy = QStringLiteral("数据库正忙（其他用户正在保存），未能完成，请稍后再试。");
const QString kAborted = QStringLiteral("本次操作中先前的一步已经失败，其后的操作都未保存。");
// Also the mark by which engineError knows a mapped code for a lost connection: it compares the
// message with this one, so no other mapping may use the same text.
const QString kDisconnected = QStringLiteral("与数据库的连接已中断，未保存。");
const QString kDisconnectedRead = QStringLiteral("与数据库的连接已中断，未能读取数据。");
const QString kReadOnly = QStringLiteral("数据库文件只读，未保存。");
const QString kFull = QStringLiteral("磁盘空间不足，未保存。");

struct Mapped {
    int number;
    QString message;
};

// PostgreSQL: by SQLSTATE, exact or by its class (the first two characters).
std::optional<Mapped> postgres(const QString& state) {
    static const QHash<QString, Mapped> exact{
        {QStringLiteral("23505"), {errc::Duplicate, kDuplicate}},
        {QStringLiteral("23502"), {errc::ValueMissing, kMissing}},
        {QStringLiteral("23503"), {errc::ValueRefused, kReference}},
        {QStringLiteral("23514"), {errc::ValueRefused, kRule}},
        {QStringLiteral("22003"), {errc::OutOfRange, kOutOfRange}},
        {QStringLiteral("22008"), {errc::OutOfRange, kOutOfRange}},
        {QStringLiteral("22P02"), {errc::TypeMismatch, kBadValue}},
        {QStringLiteral("22007"), {errc::TypeMismatch, kBadValue}},
        {QStringLiteral("22021"), {errc::TypeMismatch, kBadText}},
        {QStringLiteral("22P05"), {errc::TypeMismatch, kBadText}},
        {QStringLiteral("22001"), {errc::ValueTooLong, kTooLong}},
        {QStringLiteral("40001"), {errc::Busy, kBusy}},
        {QStringLiteral("40P01"), {errc::Busy, kBusy}},
        {QStringLiteral("55P03"), {errc::Busy, kBusy}},
        {QStringLiteral("57014"), {errc::Busy, kBusy}},
        {QStringLiteral("25P02"), {errc::UnitFailed, kAborted}},
    };
    const auto it = exact.constFind(state);
    if (it != exact.constEnd()) return *it;
    // Whole classes stand for a lost session here. The prefix is "57P" and not "57", because
    // 57014, a cancelled statement, leaves the connection in place and is mapped to Busy above.
    if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")))
        return Mapped{errc::ConnectionFailed, kDisconnected};
    return std::nullopt;
}

std::optional<Mapped> sqlite(int code, const QString& text) {
    // Full codes are tried before the low byte: masked first, 787 and 2067 would both become 19
    // and the kind of constraint would be lost.
    switch (code) {
        case kSqliteUnique:
        case kSqlitePrimaryKey:
            return Mapped{errc::Duplicate, kDuplicate};
        case kSqliteNotNull:
            return Mapped{errc::ValueMissing, kMissing};
        case kSqliteForeignKey:
            return Mapped{errc::ValueRefused, kReference};
        case kSqliteCheck:
            return Mapped{errc::ValueRefused, kRule};
    }
    // Other extended codes fall back to their primary one, e.g. 261 & 0xff = 5, which is busy.
    switch (code & 0xff) {
        case kSqliteBusy:
        case kSqliteLocked:
            return Mapped{errc::Busy, kBusy};
        case kSqliteReadOnly:
            return Mapped{errc::NotConnected, kReadOnly};
        case kSqliteFull:
            return Mapped{errc::NotConnected, kFull};
        case kSqliteTooBig:
            return Mapped{errc::ValueTooLong, kTooLong};
        case kSqliteMismatch:
            return Mapped{errc::TypeMismatch, kBadValue};
        case kSqliteConstraint:  // without its extended code: by the engine's text
            if (text.contains(QLatin1String("UNIQUE")) || text.contains(QLatin1String("PRIMARY KEY")))
                return Mapped{errc::Duplicate, kDuplicate};
            if (text.contains(QLatin1String("NOT NULL"))) return Mapped{errc::ValueMissing, kMissing};
            if (text.contains(QLatin1String("FOREIGN KEY"))) return Mapped{errc::ValueRefused, kReference};
            return Mapped{errc::ValueRefused, kRule};
    }
    return std::nullopt;
}

// A session the server ended or could not keep, told by the driver without a code.
bool lostConnection(const QString& text) {
    static const QRegularExpression lost(
        QStringLiteral("terminating connection|server closed the connection|no connection to the server|"
                       "could not (receive|send) data|"
                       "the database system is (shutting down|starting up|in recovery mode)|"
                       "SSL SYSCALL error|SSL connection has been closed"),
        QRegularExpression::CaseInsensitiveOption);
    return lost.match(text).hasMatch();
}

}  // namespace

DbError engineError(const QString& code, const QString& text, Access access) {
    // Columns are declared with named length checks: len_<column>_<size>.
    static const QRegularExpression lenCheck(QStringLiteral("len_([A-Za-z0-9_]+)_(\\d+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Looked for before the code is mapped, since a failed length check arrives as an ordinary
    // check violation (275 or 23514) and would get only the general rule message. The name part is
    // greedy and keeps its own underscores: len_unit_name_20 gives "unit_name" and 20.
    const auto m = lenCheck.match(text);
    if (m.hasMatch())
        return DbError(errc::ValueTooLong, QStringLiteral("“%1”的内容超过 %2 个字符，未保存。")
                                               .arg(m.captured(1), m.captured(2)));
    bool numeric = false;
    const int n = code.toInt(&numeric);
    // SQLite's codes are small numbers; PostgreSQL's are five characters.
    const std::optional<Mapped> mapped = numeric && code.size() < 5 ? sqlite(n, text) : postgres(code);
    // The text is searched only when the code is no number, so an unmapped numeric code keeps its
    // own number even if its message resembles a lost connection.
    const bool lost = mapped ? mapped->message == kDisconnected : !numeric && lostConnection(text);
    if (lost) return DbError(errc::ConnectionFailed, access == Access::Read ? kDisconnectedRead : kDisconnected);
    if (mapped) return DbError(mapped->number, mapped->message);
    if (text.contains(QLatin1String("database is locked"))) return DbError(errc::Busy, kBusy);
    // An all-digit code is passed on as the number, so 42601 stays 42601; one with letters, such
    // as 42P01, cannot be an int and takes the general number.
    return DbError(numeric ? n : -2147217900, text);
}

DbError toDbError(const QSqlError& error, Access access) {
    // The database's text comes first because it can hold what engineError searches for, such as
    // constraint names; the driver's text serves only when that is blank.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) text = error.driverText().trimmed();
    if (text.isEmpty()) text = error.text().trimmed();
    // The driver refuses a statement without a word only when its connection is no longer open.
    if (text.isEmpty() && error.nativeErrorCode().isEmpty())
        return DbError(errc::ConnectionFailed, access == Access::Read ? kDisconnectedRead : kDisconnected);
    return engineError(error.nativeErrorCode(), text, access);
}

}  // namespace zarv::db
