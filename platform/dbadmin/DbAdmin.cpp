#include "platform/dbadmin/DbAdmin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <filesystem>
#include <sqlite3.h>

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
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

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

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

// --- Embedded files ----------------------------------------------------------

class SqliteHandle {
public:
    SqliteHandle(const QString& path, int flags) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr) != SQLITE_OK) {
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

bool isSystemFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16)) return false;
    f.close();
    try {
        SqliteHandle h(path, SQLITE_OPEN_READONLY);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = ?", -1, &s,
                               nullptr) != SQLITE_OK)
            return false;
        const QByteArray marker = kMarkerTable.toUtf8();
        sqlite3_bind_text(s, 1, marker.constData(), int(marker.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(s) == SQLITE_ROW;
        sqlite3_finalize(s);
        return found;
    } catch (const db::DbError&) {
        return false;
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
        if (QFileInfo::exists(path)) fail(QStringLiteral("数据库“%1”已存在。").arg(name));
        SqliteHandle h(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        char* err = nullptr;
        sqlite3_exec(h.get(), "PRAGMA user_version = 0; VACUUM;", nullptr, nullptr, &err);
        sqlite3_free(err);
    }

    void drop(const QString& name) override {
        requireGoodName(name);
        const QString path = fileOf(name);
        if (!QFileInfo::exists(path)) fail(QStringLiteral("数据库“%1”不存在。").arg(name));
        db::Connection::closeIdle();
        if (!QFile::remove(path)) fail(QStringLiteral("数据库“%1”无法删除。").arg(name));
        for (const char* extra : {"-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(extra));
    }

    void backup(const QString& name, const QString& path, const ProgressHandler& progress) override {
        requireGoodName(name);
        const QString source = fileOf(name);
        if (!QFileInfo::exists(source)) fail(QStringLiteral("数据库“%1”不存在。").arg(name));
        writeBeside(name, path, progress, [&](const QString& part) {
            SqliteHandle from(source, SQLITE_OPEN_READONLY);
            SqliteHandle to(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            copyPages(from, to, progress, false);
        });
    }

    void restore(const QString& name, const QString& path, const ProgressHandler& progress) override {
        requireGoodName(name);
        if (!isBackup(path)) notABackup(path);
        db::Connection::closeIdle();
        SqliteHandle from(path, SQLITE_OPEN_READONLY);
        SqliteHandle to(fileOf(name), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        copyPages(from, to, progress, true);
        if (progress) progress({Event::Complete, QStringLiteral("数据库“%1”已从 %2 还原").arg(name, path)});
    }

    bool isBackup(const QString& path) override { return isSystemFile(path); }

private:
    QString fileOf(const QString& name) const { return QDir(folder_).filePath(name + QStringLiteral(".db")); }
    QString folder_;
};

// --- PostgreSQL --------------------------------------------------------------

class ServerAdmin : public Admin {
public:
    explicit ServerAdmin(const Server& s) {
        QString host = s.name;
        int port = 5432;
        static const QRegularExpression withPort(QStringLiteral("^(.*):(\\d{1,5})$"));
        if (const auto m = withPort.match(host); m.hasMatch() && !host.startsWith(QLatin1Char('/'))) {
            host = m.captured(1);
            port = m.captured(2).toInt();
        }
        options_.engine = db::Engine::Postgres;
        options_.port = port;
        options_.database = QStringLiteral("postgres");
        options_.connectTimeoutSeconds = 15;
        if (s.osLogin) {
            // The operating-system account: over the server's local socket, no password.
            options_.host = host.startsWith(QLatin1Char('/')) ? host : QString();
        } else {
            options_.host = host;
            options_.user = s.user;
            options_.password = s.password;
        }
        auto c = db::Connection::open(options_);  // throws when refused
    }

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
                           "ORDER BY oid"),
            {});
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
        c->execDirect(QStringLiteral("CREATE DATABASE ") + quoted(name));
    }

    void drop(const QString& name) override {
        requireGoodName(name);
        db::Connection::closeIdle();
        auto c = db::Connection::open(options_);
        c->execDirect(QStringLiteral("DROP DATABASE ") + quoted(name));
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
        }
        const auto done = [](const QString& line) { return line.contains(QLatin1String("dumping contents of table")); };
        writeBeside(name, path, progress, [&](const QString& part) {
            const QStringList args = {QStringLiteral("--format=custom"), QStringLiteral("--verbose"),
                                      QStringLiteral("--file=") + part, QStringLiteral("--dbname=") + name};
            runTool(QStringLiteral("pg_dump"), args, tables, done, progress, false);
        });
    }

    void restore(const QString& name, const QString& path, const ProgressHandler& progress) override {
        requireGoodName(name);
        Contents toc = contents(path);
        if (!toc.ours) notABackup(path);
        db::Connection::closeIdle();
        // Extensions belong to the server's owner: they are made when missing and
        // left out of the restore, which could not drop them.
        {
            db::ConnectionOptions o = options_;
            o.database = name;
            auto c = db::Connection::open(o);
            for (const QString& e : toc.extensions) c->execDirect(QStringLiteral("CREATE EXTENSION IF NOT EXISTS ") + quoted(e));
        }
        QTemporaryFile list;
        if (!list.open()) fail(QStringLiteral("无法写入还原清单。"));
        list.write(toc.entries.join(QLatin1Char('\n')).toUtf8());
        list.flush();
        // One transaction: a failure leaves the database as it was.
        const QStringList args = {QStringLiteral("--verbose"),   QStringLiteral("--single-transaction"),
                                  QStringLiteral("--clean"),     QStringLiteral("--if-exists"),
                                  QStringLiteral("--no-owner"),  QStringLiteral("--no-privileges"),
                                  QStringLiteral("--use-list=") + list.fileName(), QStringLiteral("--dbname=") + name, path};
        const auto done = [](const QString& line) {
            return line.contains(QLatin1String("creating")) || line.contains(QLatin1String("processing data"));
        };
        runTool(QStringLiteral("pg_restore"), args, int(toc.entries.size()), done, progress, true);
        if (progress) progress({Event::Complete, QStringLiteral("数据库“%1”已从 %2 还原").arg(name, path)});
    }

    bool isBackup(const QString& path) override { return contents(path).ours; }

private:
    struct Contents {
        bool ours = false;        // a custom-format backup holding this system's tables
        QStringList entries;      // the items to restore
        QStringList extensions;   // the extensions it needs
    };
    Contents contents(const QString& path) {
        Contents out;
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral("pg_restore"), {QStringLiteral("--list"), path});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return out;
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

    // Runs a tool with its argument list (no shell); its verbose lines count
    // the items done out of `items`.
    void runTool(const QString& tool, const QStringList& args, int items, const std::function<bool(const QString&)>& done,
                 const ProgressHandler& progress, bool restoring) {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(tool, args);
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

QString notBackupMessage(const QString& path) {
    return QStringLiteral("文件“%1”不是本系统数据库的备份，未还原。").arg(path);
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
