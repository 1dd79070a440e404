/*
 * Answers phone-block and area-code lookups from small SQLite files and records added areas in a
 * file of the user's own. Each public lookup builds a File, which opens a connection under a fresh
 * name, runs its query and closes the connection when it leaves scope. Failures to open, prepare
 * or execute become a db::DbError through fileError(). Nothing stays open between calls, so a
 * replaced file is seen by the next lookup.
 */
#include "platform/lookupdb/LookupDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

#include "platform/db/DbError.h"
#include "platform/settings/Settings.h"

namespace zarv::lookupdb {

namespace {

QString programFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Without an application object Qt cannot tell the program's folder, so the link to the
    // running executable is resolved instead.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

db::DbError fileError(const QString& path, const QSqlError& e) {
    bool numbered = false;
    // SQLite's own number is kept when the driver gives one; a code that is empty or not a number
    // becomes ConnectionFailed.
    const int number = e.nativeErrorCode().toInt(&numbered);
    return db::DbError(numbered ? number : db::errc::ConnectionFailed,
                       QStringLiteral("查询库 %1：%2").arg(QDir::toNativeSeparators(path), e.text()));
}

// One lookup file, open for the life of the object.
class File {
public:
    enum Mode { Read, Write };
    File(const QString& path, Mode mode)
        : path_(path), name_(QStringLiteral("zarv-lookup-%1").arg(++count())) {
        if (mode == Read && !QFileInfo(path).isFile())
            throw db::DbError(db::errc::NotConnected, QStringLiteral("找不到查询库文件：%1").arg(QDir::toNativeSeparators(path)));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(path);
        db_.setConnectOptions(mode == Read ? QStringLiteral("QSQLITE_OPEN_READONLY") : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db_.open()) {
            // A constructor that throws never reaches the destructor, so the connection is removed
            // here. The error is copied first, because close() gives up the handle that holds it.
            const QSqlError e = db_.lastError();
            close();
            throw fileError(path, e);
        }
    }
    ~File() { close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    QSqlQuery run(const QString& sql, const QVariantList& values) {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (!q.prepare(sql)) throw fileError(path_, q.lastError());
        for (const QVariant& v : values) q.addBindValue(v);
        if (!q.exec()) throw fileError(path_, q.lastError());
        return q;
    }
    QSqlDatabase& database() { return db_; }
    const QString& path() const { return path_; }

private:
    static std::atomic<int>& count() {
        static std::atomic<int> n{0};
        return n;
    }
    void close() {
        if (name_.isEmpty()) return;
        db_.close();
        // Qt wants no handle left on a connection when it is removed by name. For the same reason
        // a query must end before its File, as it does when declared after it.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
    }
    QString path_;
    QString name_;
    QSqlDatabase db_;
};

std::optional<QString> firstArea(File& file, const QString& code) {
    QSqlQuery q = file.run(QStringLiteral("SELECT DZ FROM sfz WHERE BM = ?"), {code});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

}  // namespace

// For "138" the bound is "138" followed by the highest code point: "1380000" sorts below it and
// "139" above.
QString upperBound(const QString& prefix) { return prefix + QString::fromUcs4(U"\U0010FFFF"); }

QString shippedFolder() {
    const QString given = qEnvironmentVariable("ZARV_LOOKUP_DIR");
    if (!given.isEmpty()) return given;
    return QDir::cleanPath(programFolder() + QStringLiteral("/../share/zarv/lookup"));
}

QString phoneFile() { return QDir(shippedFolder()).filePath(kPhoneFileName); }
QString areaFile() { return QDir(shippedFolder()).filePath(kAreaFileName); }
QString addedAreaFile() { return QDir(settings::dataDir()).filePath(kAddedAreaFileName); }

QVector<PhoneBlock> phoneBlocks(const QString& typed) {
    // A full number such as "13812345678" is cut to "1381234" and finds at most one block; "138"
    // finds every block that starts so.
    const QString prefix = typed.left(7);
    File file(phoneFile(), File::Read);
    QSqlQuery q = file.run(kPhoneQuery, {prefix, upperBound(prefix)});
    QVector<PhoneBlock> out;
    while (q.next()) out.push_back({q.value(0).toString(), q.value(1).toString()});
    // next() returns false both at the end and on an error, so the error is asked for before the
    // list counts as complete.
    if (q.lastError().isValid()) throw fileError(file.path(), q.lastError());
    return out;
}

std::optional<QString> areaOf(const QString& code) {
    {
        File shipped(areaFile(), File::Read);
        if (std::optional<QString> found = firstArea(shipped, code)) return found;
    }
    // No added file is the normal state until addArea() first runs; opening it for reading would
    // throw.
    if (!QFileInfo::exists(addedAreaFile())) return std::nullopt;
    File added(addedAreaFile(), File::Read);
    return firstArea(added, code);
}

void addArea(const QString& code, const QString& text) {
    File file(addedAreaFile(), File::Write);
    file.run(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + kAreaTable, {});
    // BM is the primary key, so adding a code twice throws and keeps the first text.
    file.run(QStringLiteral("INSERT INTO sfz (BM, DZ) VALUES (?, ?)"), {code, text});
}

}  // namespace zarv::lookupdb
