#include "platform/dbadmin/DbAdmin.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <sqlite3.h>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <signal.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/settings/Settings.h"

namespace zarv::dbadmin {

namespace {

// The table every database of this system holds: its schema version.
const QString kMarkerTable = QStringLiteral("zarv_schema");
// Progress steps of an embedded backup or restore.
constexpr int kSteps = 100;
constexpr int kMinPages = 64;

[[noreturn]] void fail(const QString& message) { throw db::DbError(db::errc::ProcedureRefused, message); }

void requireGoodName(const QString& name) {
    if (checkName(name) != NameCheck::Good) fail(refusedNameMessage(name));
}

QString existsMessage(const QString& name) { return QStringLiteral("数据库“%1”已存在。").arg(name); }
QString missingMessage(const QString& name) { return QStringLiteral("数据库“%1”不存在。").arg(name); }

// Where a finished backup is written before it takes the file's place.
QString partPath(const QString& path) { return path + QStringLiteral(".part"); }

// Writes the backup of `name` beside `path` and puts it in its place when
// complete: a failure leaves what was there.
void writeBeside(const QString& name, const QString& path, const ProgressHandler& progress,
                 const std::function<void(const QString& part)>& write) {
    const QString part = partPath(path);
    QFile::remove(part);
    try {
        write(part);
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    std::error_code ec;
    std::filesystem::rename(part.toStdString(), path.toStdString(), ec);
    if (ec) {
        QFile::remove(part);
        fail(QStringLiteral("备份文件“%1”无法写入：%2").arg(path, QString::fromStdString(ec.message())));
    }
    if (progress) progress({Event::Complete, QStringLiteral("数据库“%1”已备份到 %2").arg(name, path)});
}

[[noreturn]] void notABackup(const QString& path) { fail(notBackupMessage(path)); }

// The working copies of restores: kCopyPrefix<pid>-<random> in the temp folder, so that a
// copy whose process is gone is known for one.
const QString kCopyPrefix = QStringLiteral("zarv-restore-");

bool processAlive(qint64 pid) {
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
#else
    return pid > 0;  // no way to ask: the copy stays
#endif
}

// A file of a restore's own in the temp folder, named for its process: one
// that a killed restore left is known for one and removed.
std::unique_ptr<QTemporaryFile> restoreFile() {
    return std::make_unique<QTemporaryFile>(
        QDir(QDir::tempPath())
            .filePath(kCopyPrefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")));
}

// A private copy of the file a restore reads: the bytes checked are the bytes
// restored, whatever happens to the file meanwhile. The copies that killed
// restores left go first.
std::unique_ptr<QTemporaryFile> privateCopy(const QString& path) {
    removeLeftRestoreCopies();
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) notABackup(path);
    std::unique_ptr<QTemporaryFile> copy = restoreFile();
    const auto cannot = [&] { fail(QStringLiteral("无法写入还原用的临时文件：%1").arg(copy->errorString())); };
    if (!copy->open()) cannot();
    for (QByteArray chunk; !(chunk = original.read(1 << 20)).isEmpty();)
        if (copy->write(chunk) != chunk.size()) cannot();
    if (original.error() != QFileDevice::NoError) notABackup(path);
    if (!copy->flush()) cannot();
    return copy;
}

// What a file's tables and schema version say of it, as a backup of this
// system (`shown` names it in the answer): "" when it is one this program
// may restore. `versions` are the rows of the marker table.
QString judged(const QString& shown, const QSet<QString>& tables, const QVariantList& versions,
               const SystemSchema& schema) {
    if (!tables.contains(kMarkerTable)) return notBackupMessage(shown);
    bool number = false;
    const int version = versions.size() == 1 ? versions.first().toInt(&number) : 0;
    if (!number || version < 1) return notBackupMessage(shown, QStringLiteral("没有可读的数据库版本"));
    if (version > schema.version) return newerMessage(shown, version, schema.version);
    QStringList missing;
    for (const SystemSchema::Table& t : schema.tables)
        if (t.since <= version && !tables.contains(t.name.toLower())) missing << t.name;
    if (!missing.isEmpty()) return notBackupMessage(shown, QStringLiteral("缺少表 ") + missing.join(QStringLiteral("、")));
    return QString();
}

// A schema that says nothing would let any file pass.
void requireSchema(const SystemSchema& schema) {
    if (schema.tables.empty() || schema.version < 1) fail(QStringLiteral("未给出本系统的数据表，无法检查备份。"));
}

// --- The seal of a server backup ----------------------------------------------
// An archive of the server's tool ends with a seal: a mark, the archive's
// length and its SHA-256. The tool reads past it; a restore checks the whole
// file by it (the archive itself carries no check of its own).

const QByteArray kSealMark = QByteArrayLiteral("ZARVSUM1");
constexpr qint64 kSealSize = 8 + 8 + 32;

QByteArray hashOf(QFile& f, qint64 length) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    f.seek(0);
    for (qint64 left = length; left > 0;) {
        const QByteArray chunk = f.read(std::min<qint64>(left, 1 << 20));
        if (chunk.isEmpty()) return QByteArray();
        hash.addData(chunk);
        left -= chunk.size();
    }
    return hash.result();
}

QByteArray lengthBytes(qint64 n) {
    QByteArray out(8, '\0');
    for (int i = 7; i >= 0; --i, n >>= 8) out[i] = char(n & 0xff);
    return out;
}

// Seals a finished archive and puts it on disk.
void seal(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) fail(QStringLiteral("备份文件“%1”无法写入：%2").arg(path, f.errorString()));
    const qint64 length = f.size();
    const QByteArray hash = hashOf(f, length);
    f.seek(length);
    bool written = !hash.isEmpty() && f.write(kSealMark + lengthBytes(length) + hash) == kSealSize && f.flush();
#ifdef Q_OS_UNIX
    written = written && ::fsync(f.handle()) == 0;
#endif
    if (!written) fail(QStringLiteral("备份文件“%1”无法写入：%2").arg(path, f.errorString()));
}

// Why a file's seal says it is not whole ("" when its seal holds, `sealed`
// then set, or when it has none: an archive the tool made alone, checked by
// its restore only).
QString sealRefusal(const QString& file, const QString& shown, bool* sealed) {
    *sealed = false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return notBackupMessage(shown);
    const qint64 size = f.size();
    if (size >= kSealSize) {
        f.seek(size - kSealSize);
        const QByteArray tail = f.read(kSealSize);
        if (tail.startsWith(kSealMark) && tail.mid(8, 8) == lengthBytes(size - kSealSize)) {
            *sealed = hashOf(f, size - kSealSize) == tail.mid(16);
            return *sealed ? QString() : damagedMessage(shown, QStringLiteral("校验值不符"));
        }
    }
    // A seal anywhere else: bytes were added after it, or it was damaged.
    f.seek(0);
    QByteArray carry;
    while (!f.atEnd()) {
        const QByteArray chunk = carry + f.read(1 << 20);
        if (chunk.contains(kSealMark)) return damagedMessage(shown, QStringLiteral("文件末尾有多余的数据或校验值已损坏"));
        carry = chunk.right(kSealMark.size() - 1);
    }
    return QString();
}

bool hasArchiveHeader(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(5) == QByteArrayLiteral("PGDMP");
}

// --- Embedded files ----------------------------------------------------------

class SqliteHandle {
public:
    // A backup opens read-only and unchangeable: nothing is made or read
    // beside the file (no journal, no -wal), and nothing of it is written.
    enum Kind { Live, Backup };
    SqliteHandle(const QString& path, int flags, Kind kind = Live) {
        const QByteArray file =
            kind == Live ? QFile::encodeName(path)
                         : QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
        if (kind == Backup) flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        if (sqlite3_open_v2(file.constData(), &db_, flags, nullptr) != SQLITE_OK) {
            const QString why = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
            sqlite3_close(db_);
            db_ = nullptr;
            fail(QStringLiteral("无法打开“%1”：%2").arg(path, why));
        }
        sqlite3_busy_timeout(db_, 5000);
    }
    ~SqliteHandle() { sqlite3_close(db_); }
    SqliteHandle(const SqliteHandle&) = delete;
    SqliteHandle& operator=(const SqliteHandle&) = delete;
    sqlite3* get() const { return db_; }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }

private:
    sqlite3* db_ = nullptr;
};

// Copies `from` into `to` a share of the pages at a time, one event per
// share. A failure leaves `to` as it was: its transaction is rolled back.
void copyPages(const SqliteHandle& from, const SqliteHandle& to, const ProgressHandler& progress, bool restoring) {
    sqlite3_backup* b = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!b) fail(to.error());
    int pages = kMinPages;
    int last = -1;
    int rc = SQLITE_OK;
    while (true) {
        rc = sqlite3_backup_step(b, pages);
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
        const int total = sqlite3_backup_pagecount(b);
        pages = std::max(kMinPages, total / kSteps);
        const int percent = total > 0 ? int(100LL * (total - sqlite3_backup_remaining(b)) / total) : 100;
        if (percent != last && progress) {
            progress({Event::PercentComplete, restoring ? QStringLiteral("已还原") : QStringLiteral("已备份"), percent});
            last = percent;
        }
        if (rc == SQLITE_DONE) break;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(20);
    }
    const int finish = sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) fail(QString::fromUtf8(sqlite3_errstr(rc)));
    if (finish != SQLITE_OK) fail(to.error());
}

bool hasSqliteHeader(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// The first column of every row of a statement; throws with the engine's
// words when it fails (a damaged file fails here).
QVariantList firstColumn(const SqliteHandle& h, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h.get(), sql, -1, &s, nullptr) != SQLITE_OK) fail(h.error());
    QVariantList out;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (sqlite3_column_type(s, 0) == SQLITE_INTEGER)
            out << QVariant(qlonglong(sqlite3_column_int64(s, 0)));
        else
            out << QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))));
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) fail(h.error());
    return out;
}

// Why the backup file `file`, opened in `h`, is no sound backup of this
// system ("" if it is; `shown` names it): its length as its pages say, the
// engine's integrity check of all of it, then its tables and version.
QString sqliteRefusal(const SqliteHandle& h, const QString& file, const QString& shown, const SystemSchema& schema) {
    try {
        const qint64 pages = firstColumn(h, "PRAGMA page_count").value(0).toLongLong();
        const qint64 pageSize = firstColumn(h, "PRAGMA page_size").value(0).toLongLong();
        if (pages * pageSize != QFileInfo(file).size())
            return damagedMessage(shown, QStringLiteral("文件长度与数据库的页数不符"));
        const QVariantList check = firstColumn(h, "PRAGMA integrity_check");
        if (check.size() != 1 || check.first().toString() != QLatin1String("ok"))
            return damagedMessage(shown, check.value(0).toString());
        QSet<QString> tables;
        for (const QVariant& t : firstColumn(h, "SELECT name FROM sqlite_master WHERE type = 'table'"))
            tables << t.toString().toLower();
        const QVariantList versions =
            tables.contains(kMarkerTable) ? firstColumn(h, "SELECT version FROM zarv_schema") : QVariantList();
        return judged(shown, tables, versions, schema);
    } catch (const db::DbError& e) {
        return damagedMessage(shown, e.description());
    }
}

class FileAdmin : public Admin {
public:
    explicit FileAdmin(QString folder) : folder_(std::move(folder)) {
        if (!QDir().mkpath(folder_)) fail(QStringLiteral("无法打开数据文件夹“%1”。").arg(folder_));
    }

    std::vector<DatabaseInfo> databases() override {
        std::vector<DatabaseInfo> out;
        for (const QFileInfo& f : QDir(folder_).entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name))
            if (checkName(f.completeBaseName()) == NameCheck::Good)
                out.push_back({f.completeBaseName(), f.absoluteFilePath()});
        return out;
    }

    void create(const QString& name) override {
        requireGoodName(name);
        const QString path = fileOf(name);
        if (QFileInfo::exists(path)) fail(existsMessage(name));
        SqliteHandle h(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        char* err = nullptr;
        sqlite3_exec(h.get(), "PRAGMA user_version = 0; VACUUM;", nullptr, nullptr, &err);
        sqlite3_free(err);
    }

    void drop(const QString& name) override {
        requireGoodName(name);
        const QString path = fileOf(name);
        if (!QFileInfo::exists(path)) fail(missingMessage(name));
        db::Connection::closeIdle();
        if (!QFile::remove(path)) fail(QStringLiteral("数据库“%1”无法删除。").arg(name));
        removeFiles(path);
    }

    void backup(const QString& name, const QString& path, const ProgressHandler& progress) override {
        requireGoodName(name);
        const QString source = fileOf(name);
        if (!QFileInfo::exists(source)) fail(missingMessage(name));
        writeBeside(name, path, progress, [&](const QString& part) {
            SqliteHandle from(source, SQLITE_OPEN_READONLY);
            SqliteHandle to(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            copyPages(from, to, progress, false);
        });
    }

    QString refusal(const QString& path, const SystemSchema& schema) override {
        requireSchema(schema);
        if (!hasSqliteHeader(path)) return notBackupMessage(path);
        try {
            SqliteHandle h(path, 0, SqliteHandle::Backup);
            return sqliteRefusal(h, path, path, schema);
        } catch (const db::DbError& e) {
            return damagedMessage(path, e.description());
        }
    }

    void restore(const QString& name, const QString& path, const SystemSchema& schema,
                 const ProgressHandler& progress) override {
        requireGoodName(name);
        requireSchema(schema);
        if (const QString why = restoreTarget(name).refusal; !why.isEmpty()) fail(why);
        if (!hasSqliteHeader(path)) notABackup(path);
        const std::unique_ptr<QTemporaryFile> copy = privateCopy(path);
        SqliteHandle from(copy->fileName(), 0, SqliteHandle::Backup);
        if (const QString why = sqliteRefusal(from, copy->fileName(), path, schema); !why.isEmpty()) fail(why);
        db::Connection::closeIdle();
        // One write transaction of the live file: a failure rolls it back,
        // an interruption leaves a journal that the next opening rolls back.
        const QString live = fileOf(name);
        const bool existed = QFileInfo::exists(live);
        try {
            SqliteHandle to(live, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            copyPages(from, to, progress, true);
        } catch (...) {
            if (!existed) removeFiles(live);
            throw;
        }
        if (progress) progress({Event::Complete, QStringLiteral("数据库“%1”已从 %2 还原").arg(name, path)});
    }

    RestoreTarget restoreTarget(const QString& name) override {
        requireGoodName(name);
        RestoreTarget out;
        out.exists = QFileInfo::exists(fileOf(name));
        const QFileInfo folder(folder_);
        if (!folder.isDir() || !folder.isWritable() || (out.exists && !QFileInfo(fileOf(name)).isWritable()))
            out.refusal = QStringLiteral("数据库“%1”所在的文件夹“%2”或其文件不可写入，未还原。").arg(name, folder_);
        return out;
    }

    std::unique_ptr<db::Connection> open(const QString& name) override {
        requireGoodName(name);
        if (!QFileInfo::exists(fileOf(name))) return nullptr;
        db::ConnectionOptions o;
        o.engine = db::Engine::Sqlite;
        o.database = fileOf(name);
        return db::Connection::open(o);
    }

private:
    QString fileOf(const QString& name) const { return QDir(folder_).filePath(name + QStringLiteral(".db")); }
    // A database file and the engine's files beside it.
    static void removeFiles(const QString& path) {
        QFile::remove(path);
        for (const char* extra : {"-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(extra));
    }
    QString folder_;
};

// --- PostgreSQL --------------------------------------------------------------

// Where the window's own statements may run, in the order tried: the
// deployment's database (which the desks' pg_hba.conf lines let its login
// into), then the server's own.
QStringList maintenanceDatabases(const QString& first) {
    QStringList out;
    if (checkName(first) == NameCheck::Good) out << first;
    for (const QString& d : {QStringLiteral("postgres"), QStringLiteral("template1")})
        if (!out.contains(d)) out << d;
    return out;
}

// How long a check waits for another one that holds its scratch database.
constexpr int kScratchWaitMs = 60000;

class ServerAdmin : public Admin {
public:
    explicit ServerAdmin(const Server& s) {
        QString host = s.name;
        int port = 5432;
        static const QRegularExpression withPort(QStringLiteral("^(.*):(\\d{1,5})$"));
        // A socket folder takes a port too: the server's socket in it is named for its port.
        if (const auto m = withPort.match(host); m.hasMatch()) {
            host = m.captured(1);
            port = m.captured(2).toInt();
        }
        options_.engine = db::Engine::Postgres;
        options_.port = port;
        options_.connectTimeoutSeconds = 15;
        if (s.osLogin) {
            // The operating-system account: over the server's local socket, no password.
            options_.host = host.startsWith(QLatin1Char('/')) ? host : QString();
        } else {
            options_.host = host;
            options_.user = s.user;
            options_.password = s.password;
        }
        maintenance_ = maintenanceDatabases(s.database);
        options_.database = firstOpen(maintenance_);  // throws when refused
    }
    // Its sessions end with it: none holds a database that another desk would
    // delete or restore over.
    ~ServerAdmin() override { db::Connection::closeIdle(options_); }

    std::vector<DatabaseInfo> databases() override {
        auto c = db::Connection::open(options_);
        QString root;
        try {
            QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT current_setting('data_directory')"), {});
            if (q.next()) root = q.value(0).toString();
        } catch (const db::DbError&) {
            // Only a privileged login may read where the server keeps its files.
        }
        QSqlQuery q = db::runStatement(
            *c,
            QStringLiteral("SELECT datname, oid FROM pg_database WHERE NOT datistemplate AND datname <> 'postgres' "
                           "AND left(datname, ?) <> ? ORDER BY oid"),
            {int(qstrlen(kScratchPrefix)), QString::fromLatin1(kScratchPrefix)});
        std::vector<DatabaseInfo> out;
        const QString server = QStringLiteral("%1:%2").arg(options_.host.isEmpty() ? QStringLiteral("localhost")
                                                                                      : options_.host)
                                   .arg(options_.port);
        while (q.next()) {
            const QString name = q.value(0).toString();
            const QString location = root.isEmpty() ? QString(server + QLatin1Char('/') + name)
                                                    : QString(root + QStringLiteral("/base/") + q.value(1).toString());
            out.push_back({name, location});
        }
        return out;
    }

    void create(const QString& name) override {
        requireGoodName(name);
        auto c = db::Connection::open(options_);
        const Rights r = rights(*c, name);
        if (r.exists) fail(existsMessage(name));
        if (!r.mayCreate) fail(QStringLiteral("登录“%1”没有建立数据库的权限（CREATEDB），数据库“%2”未建立。").arg(r.login, name));
        createDatabase(*c, name);
    }

    void drop(const QString& name) override {
        requireGoodName(name);
        db::Connection::closeIdle();
        Rights r;
        {
            auto c = db::Connection::open(options_);
            r = rights(*c, name);
        }
        if (!r.exists) fail(missingMessage(name));
        if (!r.owns) fail(QStringLiteral("登录“%1”不是数据库“%2”的所有者，不能删除它。").arg(r.login, name));
        // Nobody may be in a database that is dropped, this window neither: it
        // moves to another database for the drop and stays there.
        db::ConnectionOptions from = options_;
        if (name == options_.database) {
            QStringList others = maintenance_;
            others.removeAll(name);
            try {
                from.database = firstOpen(others);
            } catch (const db::DbError& e) {
                fail(cannotReach(e, r, others.first(),
                                 QStringLiteral("本窗口连接着数据库“%1”，要从服务器上的另一个数据库删除它，未删除。").arg(name)));
            }
            db::Connection::closeIdle();
        }
        auto c = db::Connection::open(from);
        // A session closed a moment ago (this window's own) is listed until its
        // server process has ended: it is given two seconds, as the server itself
        // waits for those at the drop.
        int sessions = 0;
        for (int tries = 0; tries < 20; ++tries) {
            QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = ?"), {name});
            sessions = q.next() ? q.value(0).toInt() : 0;
            if (sessions == 0) break;
            QThread::msleep(100);
        }
        if (sessions > 0)
            fail(QStringLiteral("数据库“%1”正在使用中（%2 个连接），不能删除。请先关闭连接它的程序。").arg(name).arg(sessions));
        c->execDirect(QStringLiteral("DROP DATABASE ") + db::quotedIdentifier(name));
        options_ = from;
    }

    void backup(const QString& name, const QString& path, const ProgressHandler& progress) override {
        requireGoodName(name);
        int tables = 0;
        {
            db::ConnectionOptions o = options_;
            o.database = name;
            auto c = db::Connection::open(o);
            QSqlQuery q = db::runStatement(
                *c,
                QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE schemaname NOT IN ('pg_catalog', "
                               "'information_schema')"),
                {});
            if (q.next()) tables = q.value(0).toInt();
            // The dump reads every table: a login that may not is told so before it starts.
            QSqlQuery closed = db::runStatement(
                *c,
                QStringLiteral("SELECT current_user, tablename FROM pg_tables WHERE schemaname NOT IN ('pg_catalog', "
                               "'information_schema') AND NOT has_table_privilege(format('%I.%I', schemaname, "
                               "tablename), 'SELECT') ORDER BY tablename"),
                {});
            if (closed.next())
                fail(QStringLiteral("登录“%1”不能读取数据库“%2”的表 %3，未备份：备份要有数据库所有者的权限或读取每个表的权限。")
                         .arg(closed.value(0).toString(), name, closed.value(1).toString()));
        }
        const auto done = [](const QString& line) { return line.contains(QLatin1String("dumping contents of table")); };
        writeBeside(name, path, progress, [&](const QString& part) {
            const QStringList args = {QStringLiteral("--format=custom"), QStringLiteral("--verbose"),
                                      QStringLiteral("--file=") + part, QStringLiteral("--dbname=") + name};
            runTool(QStringLiteral("pg_dump"), args, tables, done, progress, false);
            seal(part);
        });
    }

    QString refusal(const QString& path, const SystemSchema& schema) override {
        requireSchema(schema);
        return checked(path, path, schema);
    }

    void restore(const QString& name, const QString& path, const SystemSchema& schema,
                 const ProgressHandler& progress) override {
        requireGoodName(name);
        requireSchema(schema);
        const RestoreTarget target = restoreTarget(name);
        if (!target.refusal.isEmpty()) fail(target.refusal);
        const std::unique_ptr<QTemporaryFile> copy = privateCopy(path);
        if (const QString why = checked(copy->fileName(), path, schema); !why.isEmpty()) fail(why);
        const Contents toc = contents(copy->fileName());
        db::Connection::closeIdle();
        if (!target.exists) create(name);
        // What the restore makes belongs to the database's owner, as what it
        // replaces did, whichever login with the owner's rights restores it.
        QString owner;
        {
            auto c = db::Connection::open(options_);
            owner = rights(*c, name).owner;
        }
        QStringList extra{QStringLiteral("--clean"), QStringLiteral("--if-exists")};
        if (!owner.isEmpty()) extra << QStringLiteral("--role=") + owner;
        try {
            restoreInto(name, copy->fileName(), toc, extra, progress);
        } catch (...) {
            // A database made for this restore goes with it.
            if (!target.exists) {
                try {
                    drop(name);
                } catch (const std::exception&) {
                }
            }
            throw;
        }
        if (progress) progress({Event::Complete, QStringLiteral("数据库“%1”已从 %2 还原").arg(name, path)});
    }

    RestoreTarget restoreTarget(const QString& name) override {
        requireGoodName(name);
        Rights r;
        {
            auto c = db::Connection::open(options_);
            r = rights(*c, name);
        }
        RestoreTarget out;
        out.exists = r.exists;
        if (!r.exists && !r.mayCreate)
            out.refusal = QStringLiteral("数据库“%1”不存在，登录“%2”没有建立数据库的权限（CREATEDB），未还原。")
                              .arg(name, r.login);
        else if (!r.mayCreate)
            out.refusal = noScratchMessage(r.login);
        else if (r.exists && !r.owns)
            out.refusal = QStringLiteral("登录“%1”不是数据库“%2”的所有者，不能还原它，未还原。").arg(r.login, name);
        if (!out.refusal.isEmpty()) return out;
        // The restore opens sessions in both: each line the server lacks is said at once.
        const QString scratch = checkDatabaseFor(options_.database);
        const QStringList unreachable = {
            refusedSession(name, r, QStringLiteral("还原要连接数据库“%1”，未还原。").arg(name)),
            refusedSession(scratch, r, checkPurpose(scratch)),
        };
        for (const QString& why : unreachable)
            if (!why.isEmpty()) out.refusal += (out.refusal.isEmpty() ? QString() : QStringLiteral("\n")) + why;
        return out;
    }

    std::unique_ptr<db::Connection> open(const QString& name) override {
        requireGoodName(name);
        {
            auto c = db::Connection::open(options_);
            QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name});
            if (!q.next()) return nullptr;
        }
        db::ConnectionOptions o = options_;
        o.database = name;
        try {
            return db::Connection::open(o);
        } catch (const db::DbError& e) {
            if (e.number() != db::errc::NoServerLine) throw;
            auto c = db::Connection::open(options_);
            throw db::DbError(e.number(), cannotReach(e, rights(*c, name), name, QString()));
        }
    }

private:
    // What the login may do with a database.
    struct Rights {
        QString login;           // the server's name of the login
        bool mayCreate = false;  // CREATEDB, or a superuser
        bool exists = false;
        bool owns = false;       // the owner's rights: its owner, a member of the owning role, a superuser
        QString owner;           // the owning role
        QString address;         // this computer's address as the server sees it ("": the local socket)
    };

    static Rights rights(db::Connection& c, const QString& name) {
        Rights out;
        QSqlQuery q = db::runStatement(
            c,
            QStringLiteral("SELECT current_user, rolcreatedb OR rolsuper, d.datname IS NOT NULL, "
                           "COALESCE(pg_has_role(d.datdba, 'USAGE'), false), pg_get_userbyid(d.datdba), "
                           "COALESCE(host(inet_client_addr()), '') FROM pg_roles r "
                           "LEFT JOIN pg_database d ON d.datname = ? WHERE r.rolname = current_user"),
            {name});
        if (!q.next()) return out;
        out.login = q.value(0).toString();
        out.mayCreate = q.value(1).toBool();
        out.exists = q.value(2).toBool();
        out.owns = q.value(3).toBool();
        out.owner = q.value(4).toString();
        out.address = q.value(5).toString();
        return out;
    }

    // The first of `names` the server lets the login into. When none does, its
    // first refusal; a missing database only when nothing else was met.
    QString firstOpen(const QStringList& names) const {
        std::optional<db::DbError> refused, missing;
        for (const QString& name : names) {
            db::ConnectionOptions o = options_;
            o.database = name;
            try {
                db::Connection::open(o);
                return name;
            } catch (const db::DbError& e) {
                if (e.number() != db::errc::NoServerLine && e.number() != db::errc::DatabaseMissing) throw;
                std::optional<db::DbError>& kept = e.number() == db::errc::NoServerLine ? refused : missing;
                if (!kept) kept = e;
            }
        }
        throw refused ? *refused : *missing;
    }

    // The pg_hba.conf line that lets this login from this computer into `database`.
    QString serverLine(const Rights& r, const QString& database) const {
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
        const QString login = plain.match(r.login).hasMatch() ? r.login : db::quotedIdentifier(r.login);
        if (r.address.isEmpty())
            return QStringLiteral("local  %1  %2  %3")
                .arg(database, login, options_.password.isEmpty() ? QStringLiteral("peer") : QStringLiteral("scram-sha-256"));
        return QStringLiteral("host  %1  %2  %3/%4  scram-sha-256")
            .arg(database, login, r.address, r.address.contains(QLatin1Char(':')) ? QStringLiteral("128") : QStringLiteral("32"));
    }

    // What is said when the server would not open a session in `database`: the
    // connection's own words, what the session was for, and the line it lacks.
    QString cannotReach(const db::DbError& e, const Rights& r, const QString& database, const QString& purpose) const {
        QString out = e.description() + purpose;
        if (e.number() == db::errc::NoServerLine)
            out += QStringLiteral("请服务器管理员在 pg_hba.conf 中加上这一行，再重新载入配置（SELECT pg_reload_conf();）：\n  ") +
                   serverLine(r, database);
        return out;
    }

    // Why the server would not let the login into `database` ("" when it does,
    // or would once the database is made), as cannotReach says it. The session
    // tried is closed again: nothing stays in a database about to be replaced.
    QString refusedSession(const QString& database, const Rights& r, const QString& purpose) const {
        db::ConnectionOptions o = options_;
        o.database = database;
        try {
            db::Connection::open(o);
        } catch (const db::DbError& e) {
            return e.number() == db::errc::DatabaseMissing ? QString() : cannotReach(e, r, database, purpose);
        }
        db::Connection::closeIdle();
        return QString();
    }

    static QString checkPurpose(const QString& scratch) {
        return QStringLiteral("还原前要在临时数据库“%1”中检查备份文件，未还原。").arg(scratch);
    }

    static QString noScratchMessage(const QString& login) {
        return QStringLiteral("登录“%1”没有建立数据库的权限（CREATEDB），未还原：还原前要在一个临时数据库中检查备份文件。"
                              "请以有 CREATEDB 权限的登录连接。")
            .arg(login);
    }

    // A new database is made from template1, which no other session may be in:
    // this program's idle ones go first.
    static void createDatabase(db::Connection& c, const QString& name) {
        db::Connection::closeIdle();
        c.execDirect(QStringLiteral("CREATE DATABASE ") + db::quotedIdentifier(name));
    }

    struct Contents {
        bool listed = false;      // a custom-format archive the tool reads
        bool ours = false;        // holding this system's marker table
        QStringList entries;      // the items to restore
        QStringList extensions;   // the extensions it needs
        QString error;            // the tool's words when it could not list it
    };

    // One transaction: a failure or an interruption leaves the database as it was.
    void restoreInto(const QString& name, const QString& file, const Contents& toc, const QStringList& extra,
                     const ProgressHandler& progress) {
        // Extensions belong to the server's owner: they are made when missing and
        // left out of the restore, which could not drop them.
        {
            db::ConnectionOptions o = options_;
            o.database = name;
            auto c = db::Connection::open(o);
            for (const QString& e : toc.extensions) {
                QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = ?"), {e});
                if (!q.next()) c->execDirect(QStringLiteral("CREATE EXTENSION ") + db::quotedIdentifier(e));
            }
        }
        const std::unique_ptr<QTemporaryFile> list = restoreFile();
        if (!list->open() || list->write(toc.entries.join(QLatin1Char('\n')).toUtf8()) < 0 || !list->flush())
            fail(QStringLiteral("无法写入还原清单。"));
        QStringList args = {QStringLiteral("--verbose"), QStringLiteral("--single-transaction")};
        args << extra;
        args << QStringLiteral("--no-owner") << QStringLiteral("--no-privileges")
             << QStringLiteral("--use-list=") + list->fileName() << QStringLiteral("--dbname=") + name
             << QFileInfo(file).absoluteFilePath();
        const auto done = [](const QString& line) {
            return line.contains(QLatin1String("creating")) || line.contains(QLatin1String("processing data"));
        };
        runTool(QStringLiteral("pg_restore"), args, int(toc.entries.size()), done, progress, true);
    }

    // Why the archive `file` (named `shown` to the user) is no sound backup of
    // this system: its seal and contents list, then the whole archive restored
    // into the scratch database, whose tables and version are read. What keeps
    // the check from running (a right, a session the server refuses, a sealed
    // archive the server cannot restore) throws.
    QString checked(const QString& file, const QString& shown, const SystemSchema& schema) {
        bool sealed = false;
        if (const QString why = sealRefusal(file, shown, &sealed); !why.isEmpty()) return why;
        const Contents toc = contents(file);
        // A sealed file is as its backup wrote it: what fails on it is the server's tools.
        const auto notDamaged = [&](const QString& what) {
            fail(QStringLiteral("备份文件“%1”的校验值相符，但%2，未还原。").arg(shown, what));
        };
        if (!toc.listed && hasArchiveHeader(file)) {
            if (sealed) notDamaged(QStringLiteral("本机的 pg_restore 读不出它的内容清单（%1）").arg(toc.error));
            return damagedMessage(shown, QStringLiteral("无法读出内容清单"));
        }
        if (!toc.listed || !toc.ours) return notBackupMessage(shown);
        const QString scratch = checkDatabaseFor(options_.database);
        // The check's own session holds its scratch database until it is dropped.
        const std::unique_ptr<db::Connection> holder = db::Connection::open(options_);
        const Rights r = rights(*holder, scratch);
        if (!r.mayCreate) fail(noScratchMessage(r.login));
        hold(*holder, scratch);
        struct Dropped {
            db::Connection& holder;
            const QString& name;
            ~Dropped() {
                try {
                    db::Connection::closeIdle();
                    holder.execDirect(QStringLiteral("DROP DATABASE IF EXISTS ") + db::quotedIdentifier(name));
                } catch (const std::exception&) {
                }
                try {
                    db::runStatement(holder, QStringLiteral("SELECT pg_advisory_unlock(?, hashtext(?))"), {kScratchLock, name});
                } catch (const std::exception&) {
                }
            }
        } dropped{*holder, scratch};
        dropLeftScratch(*holder, scratch);
        try {
            createDatabase(*holder, scratch);
        } catch (const db::DbError& e) {
            fail(QStringLiteral("无法建立检查备份用的临时数据库“%1”：%2").arg(scratch, e.description()));
        }
        db::ConnectionOptions o = options_;
        o.database = scratch;
        std::unique_ptr<db::Connection> c;
        try {
            c = db::Connection::open(o);
        } catch (const db::DbError& e) {
            fail(cannotReach(e, r, scratch, checkPurpose(scratch)));
        }
        try {
            restoreInto(scratch, file, toc, {}, {});
        } catch (const db::DbError& e) {
            if (sealed) notDamaged(QStringLiteral("在临时数据库“%1”中检查还原时失败（%2）").arg(scratch, e.description()));
            return damagedMessage(shown, e.description());
        }
        QSet<QString> tables;
        QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public'"), {});
        while (q.next()) tables << q.value(0).toString().toLower();
        QVariantList versions;
        if (tables.contains(kMarkerTable)) {
            QSqlQuery v = db::runStatement(*c, QStringLiteral("SELECT version FROM public.zarv_schema"), {});
            while (v.next()) versions << v.value(0);
        }
        return judged(shown, tables, versions, schema);
    }

    // Takes the check's lock on its scratch database, waiting a while for a
    // check that holds it.
    static void hold(db::Connection& c, const QString& scratch) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT pg_try_advisory_lock(?, hashtext(?))"),
                                           {kScratchLock, scratch});
            if (q.next() && q.value(0).toBool()) return;
            if (waited.elapsed() > kScratchWaitMs)
                fail(QStringLiteral("另一个还原正在临时数据库“%1”中检查备份文件，未还原。请等它结束后再试。").arg(scratch));
            QThread::msleep(200);
        }
    }

    // Drops what checks cut short left: this check's scratch database, whose
    // lock it holds now (a killed check's session may take a moment to end),
    // and those of earlier versions, named for their process, that no session holds.
    static void dropLeftScratch(db::Connection& c, const QString& scratch) {
        for (int tries = 1;; ++tries) {
            try {
                c.execDirect(QStringLiteral("DROP DATABASE IF EXISTS ") + db::quotedIdentifier(scratch));
                break;
            } catch (const db::DbError& e) {
                if (tries == 25)
                    fail(QStringLiteral("临时数据库“%1”是中断的检查留下的，但无法删除（%2），未还原。请数据库管理员删除它。")
                             .arg(scratch, e.description()));
                QThread::msleep(200);
            }
        }
        static const QRegularExpression earlier(QStringLiteral("^") + QLatin1String(kScratchPrefix) +
                                                QStringLiteral("\\d+_\\d+$"));
        QStringList left;
        {
            QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT datname FROM pg_database WHERE left(datname, ?) = ?"),
                                           {int(qstrlen(kScratchPrefix)), QString::fromLatin1(kScratchPrefix)});
            while (q.next())
                if (earlier.match(q.value(0).toString()).hasMatch()) left << q.value(0).toString();
        }
        for (const QString& name : left) {
            try {
                // An advisory lock counts in its own database only: one a session holds in
                // another database (a check connected elsewhere) is looked up in pg_locks.
                QSqlQuery held = db::runStatement(
                    c,
                    QStringLiteral("SELECT 1 FROM pg_locks WHERE locktype = 'advisory' AND objsubid = 2 AND "
                                   "classid::bigint = ? AND objid::bigint = (hashtext(?)::bigint & 4294967295)"),
                    {kScratchLock, name});
                if (held.next()) continue;
                held.finish();
                QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT pg_try_advisory_lock(?, hashtext(?))"),
                                               {kScratchLock, name});
                if (!q.next() || !q.value(0).toBool()) continue;
                q.finish();
                try {
                    c.execDirect(QStringLiteral("DROP DATABASE IF EXISTS ") + db::quotedIdentifier(name));
                } catch (const db::DbError&) {
                }
                db::runStatement(c, QStringLiteral("SELECT pg_advisory_unlock(?, hashtext(?))"), {kScratchLock, name});
            } catch (const db::DbError&) {
            }
        }
    }

    Contents contents(const QString& path) {
        Contents out;
        QProcess p;
        start(p, QStringLiteral("pg_restore"), {QStringLiteral("--list"), QFileInfo(path).absoluteFilePath()});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            out.error = QString::fromUtf8(p.readAllStandardError()).trimmed();
            if (out.error.isEmpty()) out.error = p.errorString();
            return out;
        }
        out.listed = true;
        static const QRegularExpression extension(QStringLiteral("^\\d+; \\d+ \\d+ EXTENSION - (\\S+)"));
        static const QRegularExpression ofExtension(QStringLiteral("^\\d+; \\d+ \\d+ COMMENT - EXTENSION "));
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
            if (const auto m = extension.match(line); m.hasMatch()) {
                // A name read from the file is taken only as a plain identifier.
                if (checkName(m.captured(1)) == NameCheck::Good) out.extensions << m.captured(1);
                continue;
            }
            if (ofExtension.match(line).hasMatch()) continue;
            out.entries << line;
            if (line.contains(QStringLiteral(" TABLE public ") + kMarkerTable + QLatin1Char(' '))) out.ours = true;
        }
        return out;
    }

    // The tools get the connection in their environment: the password never
    // stands in an argument.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"PGPASSWORD", "PGHOST", "PGPORT", "PGUSER", "PGDATABASE", "PGSERVICE", "PGPASSFILE"})
            env.remove(QLatin1String(v));
        if (!options_.host.isEmpty()) env.insert(QStringLiteral("PGHOST"), options_.host);
        env.insert(QStringLiteral("PGPORT"), QString::number(options_.port));
        if (!options_.user.isEmpty()) env.insert(QStringLiteral("PGUSER"), options_.user);
        if (!options_.password.isEmpty()) env.insert(QStringLiteral("PGPASSWORD"), options_.password);
        env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QString::number(options_.connectTimeoutSeconds));
        env.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c lock_timeout=30000"));
        return env;
    }

    // Starts a tool with its argument list (no shell). It ends with this
    // program: a backup cut short is never completed unseen, and a restore's
    // transaction is rolled back.
    void start(QProcess& p, const QString& tool, const QStringList& args) const {
        p.setProcessEnvironment(environment());
#ifdef Q_OS_LINUX
        p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
        p.start(tool, args);
    }

    // Runs a tool with its argument list (no shell); its verbose lines count
    // the items done out of `items`.
    void runTool(const QString& tool, const QStringList& args, int items, const std::function<bool(const QString&)>& done,
                 const ProgressHandler& progress, bool restoring) {
        QProcess p;
        start(p, tool, args);
        if (!p.waitForStarted(30000)) fail(QStringLiteral("无法启动 %1。").arg(tool));
        QString pending, errors;
        int count = 0, last = -1;
        const auto lines = [&](bool all) {
            pending += QString::fromUtf8(p.readAllStandardError());
            qsizetype nl;
            while ((nl = pending.indexOf(QLatin1Char('\n'))) >= 0 || (all && !pending.isEmpty())) {
                const QString line = nl >= 0 ? pending.left(nl) : pending;
                pending = nl >= 0 ? pending.mid(nl + 1) : QString();
                if (line.contains(QLatin1String("error")) || line.contains(QLatin1String("错误")))
                    errors += line + QLatin1Char('\n');
                if (!done(line)) continue;
                ++count;
                const int percent = items > 0 ? std::min(99, int(100LL * count / items)) : 99;
                if (percent != last && progress) {
                    progress({Event::PercentComplete, restoring ? QStringLiteral("已还原") : QStringLiteral("已备份"),
                              percent});
                    last = percent;
                }
            }
        };
        while (!p.waitForFinished(100)) {
            if (p.state() == QProcess::NotRunning) break;
            lines(false);
        }
        lines(true);
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            fail(QStringLiteral("%1 失败：%2").arg(tool, errors.trimmed().isEmpty() ? p.errorString() : errors.trimmed()));
        if (progress) progress({Event::PercentComplete, restoring ? QStringLiteral("已还原") : QStringLiteral("已备份"), 100});
    }

    db::ConnectionOptions options_;
    QStringList maintenance_;  // where its own statements may run, in the order tried
};

}  // namespace

NameCheck checkName(const QString& name) {
    static const QRegularExpression good(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    bool number = false;
    name.toDouble(&number);
    if (name.isEmpty() || number) return NameCheck::Silent;
    return good.match(name).hasMatch() ? NameCheck::Good : NameCheck::Refused;
}

QString refusedNameMessage(const QString& name) {
    return QStringLiteral("数据库名称“%1”不可用：只能由字母、数字和下划线组成，以字母或下划线开头，最多 63 个字符。")
        .arg(name);
}

QString notBackupMessage(const QString& path, const QString& why) {
    if (why.isEmpty()) return QStringLiteral("文件“%1”不是本系统数据库的备份，未还原。").arg(path);
    return QStringLiteral("文件“%1”不是本系统数据库的备份（%2），未还原。").arg(path, why);
}

QString damagedMessage(const QString& path, const QString& why) {
    return QStringLiteral("备份文件“%1”已损坏（%2），未还原。").arg(path, why);
}

QString newerMessage(const QString& path, int version, int known) {
    return QStringLiteral("备份文件“%1”的数据库版本（%2）比本程序新（%3），未还原。请先升级程序。")
        .arg(path)
        .arg(version)
        .arg(known);
}

int removeLeftRestoreCopies(const QString& folder) {
    const QDir dir(folder.isEmpty() ? QDir::tempPath() : folder);
    static const QRegularExpression named(QStringLiteral("^") + QRegularExpression::escape(kCopyPrefix) +
                                          QStringLiteral("(\\d+)-[^/]+$"));
    // Copies named before they carried their process: no restore runs for a day.
    static const QRegularExpression unnamed(QStringLiteral("^") + QRegularExpression::escape(kCopyPrefix) +
                                            QStringLiteral("[A-Za-z0-9]{6}$"));
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    int removed = 0;
    for (const QFileInfo& file : dir.entryInfoList({kCopyPrefix + u'*'}, QDir::Files | QDir::Hidden)) {
        bool left = false;
        if (const QRegularExpressionMatch m = named.match(file.fileName()); m.hasMatch()) {
            bool number = false;
            const qint64 pid = m.captured(1).toLongLong(&number);
            left = number && !processAlive(pid);
        } else {
            left = unnamed.match(file.fileName()).hasMatch() && file.lastModified() < dayAgo;
        }
        if (left) removed += QFile::remove(file.absoluteFilePath());
    }
    return removed;
}

QString checkDatabaseFor(const QString& connectedTo) {
    return QString(QString::fromLatin1(kScratchPrefix) + connectedTo).left(63);
}

QString defaultBackupFolder() {
    const QString folder = QDir(settings::dataDir()).filePath(QStringLiteral("backup"));
    QDir().mkpath(folder);
    return folder;
}

std::unique_ptr<Admin> connect(const Server& server) {
    if (server.name.trimmed().isEmpty())
        return std::make_unique<FileAdmin>(server.folder.isEmpty() ? settings::dataDir() : server.folder);
    return std::make_unique<ServerAdmin>(server);
}

}  // namespace zarv::dbadmin
