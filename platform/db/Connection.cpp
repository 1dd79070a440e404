#include "platform/db/Connection.h"

#include "platform/db/Dialect.h"
#include "platform/db/SqliteFunctions.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>
#include <QUuid>
#include <libpq-fe.h>
#include <locale.h>

namespace zarv::db {

namespace {

// libpq's own words for a failed open, off unless QT_LOGGING_RULES="zarv.db.connect.debug=true".
Q_LOGGING_CATEGORY(lcConnect, "zarv.db.connect", QtInfoMsg)
// The server's notices and libpq's own (a session the server ended while idle),
// which libpq would print on stderr: off unless QT_LOGGING_RULES="zarv.db.notice.debug=true".
Q_LOGGING_CATEGORY(lcNotice, "zarv.db.notice", QtInfoMsg)

void noticeToLog(void*, const char* message) { qCDebug(lcNotice).noquote() << QString::fromUtf8(message).trimmed(); }

void quietNotices(QSqlDatabase& db) {
    // The driver's handle: a PGconn* (registered under its struct's name).
    const QVariant handle = db.driver()->handle();
    const char* type = handle.isValid() ? handle.typeName() : nullptr;
    if (!type || (qstrcmp(type, "pg_conn*") != 0 && qstrcmp(type, "PGconn*") != 0)) return;
    if (PGconn* pg = *static_cast<PGconn* const*>(handle.constData())) PQsetNoticeProcessor(pg, &noticeToLog, nullptr);
}

constexpr int kMaxIdlePerKey = 8;
// A connection given back less than this long ago is handed out unchecked;
// one idle for longer is checked first (servers and firewalls end idle sessions).
constexpr qint64 kTrustedIdleMs = 30000;

// The libpq sslmode values; nothing else reaches the connection options.
const QStringList& sslModes() {
    static const QStringList modes{QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                   QStringLiteral("require"), QStringLiteral("verify-ca"),
                                   QStringLiteral("verify-full")};
    return modes;
}

qint64 nowMs() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

void closeAndRemove(const QString& name) {
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace

// The prepared queries of one embedded connection, reset and keyed by their
// text, a bounded number, the oldest let go first. Used only on the
// connection's thread; emptied before the connection closes.
class PreparedStatements {
public:
    static constexpr int kMax = 32;

    std::optional<QSqlQuery> take(const QString& key) {
        const auto it = kept_.find(key);
        if (it == kept_.end()) return std::nullopt;
        std::optional<QSqlQuery> q(std::move(it.value()));
        kept_.erase(it);
        order_.removeOne(key);
        return q;
    }
    void keep(const QString& key, QSqlQuery&& q) {
        if (kept_.contains(key)) return;  // a second use of the same text at once: one is enough
        if (order_.size() >= kMax) kept_.remove(order_.takeFirst());
        kept_.insert(key, std::move(q));
        order_.append(key);
    }
    void clear() {
        kept_.clear();
        order_.clear();
    }

private:
    QHash<QString, QSqlQuery> kept_;
    QStringList order_;
};

namespace {

QString preparedKey(const QString& sql, bool forwardOnly) { return (forwardOnly ? u'f' : u's') + sql; }

// The idle connections of one thread.
struct Pool {
    struct Idle {
        QString name;
        qint64 since;  // nowMs() when it was given back
        std::shared_ptr<PreparedStatements> prepared;
    };
    QHash<QString, QList<Idle>> idle;  // pool key -> idle connections, the latest last

    static void close(Idle& i) {
        i.prepared.reset();  // its queries go before the connection
        closeAndRemove(i.name);
    }
    void closeAll() {
        for (QList<Idle>& list : idle)
            for (Idle& i : list) close(i);
        idle.clear();
    }
    // Those whose key begins with `prefix`.
    void closeWhere(const QString& prefix) {
        for (auto it = idle.begin(); it != idle.end();) {
            if (!it.key().startsWith(prefix)) {
                ++it;
                continue;
            }
            for (Idle& i : it.value()) close(i);
            it = idle.erase(it);
        }
    }
    ~Pool() { closeAll(); }
};

// The calling thread's pool; none without an application. Those of the
// program's main thread live to the end of the process, those of another
// thread close when it ends.
Pool* poolHere() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    if (QThread::currentThread() == app->thread()) {
        static Pool* main = new Pool;
        return main;
    }
    thread_local Pool pool;
    return &pool;
}

// The server and login of a pool key, which the database follows.
QString serverKeyOf(const ConnectionOptions& o) {
    // Connections are alike only with the same password, kept here as a hash.
    const QByteArray pw =
        QCryptographicHash::hash(o.password.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringList{QString::number(int(o.engine)), o.host, QString::number(o.port), o.user, o.sslMode,
                       QString::fromLatin1(pw), QString()}
        .join(QChar(0x1f));
}

QString poolKeyOf(const ConnectionOptions& o) { return serverKeyOf(o) + o.database; }

void configureSession(QSqlDatabase& db, Engine engine) {
    QSqlQuery q(db);
    if (engine == Engine::Sqlite) {
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        installExactSums(db);
    } else {
        quietNotices(db);
        q.exec(QStringLiteral("SET client_encoding TO 'UTF8'"));
        q.exec(QStringLiteral("SET standard_conforming_strings TO on"));
        // The server's notices ("... does not exist, skipping") would go to stderr through libpq.
        q.exec(QStringLiteral("SET client_min_messages TO warning"));
        // The library's statements are short reads and writes. Where a grown fleet lifts a
        // plan's cost over the server's thresholds, compiling it takes longer than it saves:
        // a quarter of a second of the yearly figures at 5,000 vehicles, to save a tenth.
        q.exec(QStringLiteral("SET jit TO off"));
    }
}

// The server as the user's settings name it: its address (本机 for the local
// socket) and port.
QString serverNamed(const ConnectionOptions& o) {
    const bool local = o.host.isEmpty() || o.host.startsWith(u'/');
    return QStringLiteral("数据库服务器 %1（端口 %2）").arg(local ? QStringLiteral("本机") : o.host).arg(o.port);
}

const QString kLookAtServer = QStringLiteral("请确认数据库服务器已启动，并检查连接设置中的服务器地址和端口。");

// A server that could not be reached, by libpq's words for why (in its own
// language: see OwnWords), and what the user reads of it: `said` with the
// server's name for %1, then what to look at.
struct Unreached {
    const char* pattern;
    const char* said;
    const char* lookAt;  // nullptr: kLookAtServer
};
const Unreached kUnreached[] = {
    {"could not translate host name", "找不到%1：服务器名称无法解析为地址。",
     "请检查连接设置中的服务器地址是否写对，以及这台计算机的网络和域名解析。"},
    {"Connection refused|on socket .* failed: No such file or directory",
     "无法连接%1：连接被拒绝，这个端口上没有数据库服务器在运行。", nullptr},
    {"timeout expired|Connection timed out", "无法连接%1：服务器没有应答（等待超时）。",
     "请确认数据库服务器已启动，并检查连接设置中的服务器地址和端口，以及其间的网络和防火墙。"},
    {"No route to host|Network is unreachable|Network is down|Host is down|Cannot assign requested address",
     "无法连接%1：网络不通，到达不了这个地址。", "请检查连接设置中的服务器地址，以及这台计算机的网络。"},
    {"server closed the connection unexpectedly|Connection reset by peer|could not send startup packet|"
     "could not receive data from server|received invalid response|expected authentication request",
     "无法连接%1：对方没有应答就关闭了连接。",
     "请确认这个地址和端口上运行的是 PostgreSQL 数据库服务器，并检查连接设置中的服务器地址和端口。"},
};

// libpq's and the C library's texts in their own words while a server
// connection opens on this thread, whatever language the desk speaks, so that
// refusedAtOpen can tell them apart; the user reads what it says instead. Only
// this thread's messages change, and only meanwhile.
class OwnWords {
public:
    OwnWords() {
        const locale_t base = duplocale(uselocale(locale_t(nullptr)));
        if (!base) return;
        plain_ = newlocale(LC_MESSAGES_MASK, "C", base);
        if (!plain_) {
            freelocale(base);
            return;
        }
        before_ = uselocale(plain_);
    }
    ~OwnWords() {
        if (!plain_) return;
        uselocale(before_);
        freelocale(plain_);
    }
    OwnWords(const OwnWords&) = delete;
    OwnWords& operator=(const OwnWords&) = delete;

private:
    locale_t plain_ = locale_t(nullptr);
    locale_t before_ = locale_t(nullptr);
};

// Opens; a server's refusal comes in libpq's own words.
bool openInOwnWords(QSqlDatabase& db, Engine engine) {
    if (engine != Engine::Postgres) return db.open();
    const OwnWords words;
    return db.open();
}

// Why the server would not open the session, said plainly where the server or
// libpq named the cause (by SQLSTATE when the driver passes it, else by libpq's text);
// any other failure as the engine's error.
DbError refusedAtOpen(const QSqlError& error, const ConnectionOptions& o) {
    const QString code = error.nativeErrorCode();
    const QString text = error.databaseText() + u' ' + error.driverText();
    qCDebug(lcConnect).noquote() << o.host << o.port << o.database << code << text;
    // Compiled at each failure only: opens fail seldom, on any thread.
    const auto says = [&](const char* state, const char* pattern) {
        return (!code.isEmpty() && code == QLatin1String(state)) ||
               QRegularExpression(QLatin1String(pattern)).match(text).hasMatch();
    };
    if (says("3D000", "database \".*\" does not exist"))
        return DbError(errc::DatabaseMissing, missingDatabaseMessage(o));
    if (says("", "no password supplied"))
        return DbError(errc::PasswordMissing,
                       QStringLiteral("服务器要求数据库登录“%1”的密码，但没有给出密码。").arg(o.user));
    if (says("28P01", "password authentication failed"))
        return DbError(errc::LoginRefused,
                       QStringLiteral("服务器拒绝了数据库登录“%1”：密码不对，或服务器上没有这个登录。").arg(o.user));
    if (says("", "no pg_hba\\.conf entry"))
        return DbError(errc::NoServerLine,
                       QStringLiteral("服务器不接受从这台计算机以数据库登录“%1”连接数据库“%2”"
                                      "（服务器的 pg_hba.conf 中没有相应的一行）。")
                           .arg(o.user, o.database));
    if (says("", "role \".*\" does not exist"))
        return DbError(errc::LoginRefused, QStringLiteral("服务器上没有数据库登录“%1”。").arg(o.user));
    if (says("", "is not permitted to log in"))
        return DbError(errc::LoginRefused, QStringLiteral("数据库登录“%1”没有登录的权利（LOGIN）。").arg(o.user));
    if (says("42501", "permission denied for database"))
        return DbError(errc::LoginRefused,
                       QStringLiteral("数据库登录“%1”无权连接数据库“%2”（CONNECT）。").arg(o.user, o.database));
    if (says("57P03", "the database system is (starting up|shutting down|in recovery mode|not (yet )?accepting)"))
        return DbError(errc::ServerUnreachable,
                       serverNamed(o) + QStringLiteral("正在启动或停止，暂不接受连接。请稍后再试；一直如此时，") +
                           kLookAtServer + o.placeHint);
    if (says("53300", "too many clients already|remaining connection slots are reserved"))
        return DbError(errc::ServerUnreachable, serverNamed(o) + QStringLiteral("的连接数已满。请稍后再试，"
                                                                                "或请数据库管理员提高服务器的 max_connections。"));
    if (says("", "too many connections for role"))
        return DbError(errc::ServerUnreachable, serverNamed(o) + QStringLiteral("上数据库登录“%1”的连接数已满。请稍后再试，"
                                                                                "或请数据库管理员提高这个登录的 CONNECTION LIMIT。")
                                                                     .arg(o.user));
    if (says("", "too many connections for database|is not currently accepting connections"))
        return DbError(errc::ServerUnreachable, serverNamed(o) + QStringLiteral("上的数据库“%1”暂不接受更多的连接。请稍后再试，"
                                                                                "或请数据库管理员检查这个数据库的 CONNECTION LIMIT 和 ALLOW_CONNECTIONS。")
                                                                     .arg(o.database));
    if (says("", "server does not support SSL"))
        return DbError(errc::ServerUnreachable,
                       serverNamed(o) + QStringLiteral("不接受加密连接（SSL），而连接设置要求加密（DB_SslMode=%1）。"
                                                       "请数据库管理员在服务器上启用 SSL，或修改 DB_SslMode。")
                                            .arg(o.sslMode));
    if (says("", "certificate verify failed|server certificate|root certificate file"))
        return DbError(errc::ServerUnreachable,
                       serverNamed(o) + QStringLiteral("的证书未通过检查（DB_SslMode=%1）。请检查 ~/.postgresql/root.crt "
                                                       "中的证书，以及连接设置中的服务器地址是否就是证书上的名称。")
                                            .arg(o.sslMode));
    for (const Unreached& u : kUnreached)
        if (says("", u.pattern))
            return DbError(errc::ServerUnreachable, QString::fromUtf8(u.said).arg(serverNamed(o)) +
                                                        (u.lookAt ? QString::fromUtf8(u.lookAt) : kLookAtServer) +
                                                        o.placeHint);
    // libpq's words for any other cause stay in the debug log (above).
    return DbError(errc::ServerUnreachable, QStringLiteral("无法连接%1：服务器没有接受连接。").arg(serverNamed(o)) +
                                                kLookAtServer + o.placeHint);
}

bool pingable(QSqlDatabase& db) {
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT 1"));
}

}  // namespace

Connection::Connection(QString name, QString poolKey, const ConnectionOptions& options)
    : name_(std::move(name)),
      poolKey_(std::move(poolKey)),
      engine_(options.engine),
      shown_(options),
      thread_(QThread::currentThread()) {
    shown_.password.clear();
}

std::unique_ptr<Connection> Connection::open(const ConnectionOptions& o) {
    const QString key = poolKeyOf(o);
    if (Pool* pool = poolHere()) {
        const auto found = pool->idle.find(key);
        if (found != pool->idle.end()) {
            QList<Pool::Idle>& idle = found.value();
            while (!idle.isEmpty()) {
                Pool::Idle i = idle.takeLast();
                QSqlDatabase db = QSqlDatabase::database(i.name, false);
                const bool trusted = nowMs() - i.since < kTrustedIdleMs && db.isOpen();
                if (trusted || pingable(db)) {
                    std::unique_ptr<Connection> c(new Connection(i.name, key, o));
                    c->unchecked_ = trusted;
                    c->prepared_ = std::move(i.prepared);
                    return c;
                }
                i.prepared.reset();
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(i.name);
            }
        }
    }

    const QString name = QStringLiteral("zarv-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString failure;
    int failureNumber = errc::ConnectionFailed;
    {
        QSqlDatabase db;
        if (o.engine == Engine::Sqlite) {
            if (o.database.isEmpty())
                failure = QStringLiteral("未指定数据库文件。");
            else if (!o.createIfMissing && !QFileInfo::exists(o.database)) {
                failure = missingDatabaseMessage(o);
                failureNumber = errc::DatabaseMissing;
            }
            if (failure.isEmpty()) {
                db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(o.database);
                db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
            }
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            // Each value is set on its own, never joined into one text the driver re-parses.
            db.setHostName(o.host);
            db.setPort(o.port);
            db.setDatabaseName(o.database);
            db.setUserName(o.user);
            db.setPassword(o.password);
            QString connectOptions = QStringLiteral("connect_timeout=%1").arg(qMax(1, o.connectTimeoutSeconds));
            if (!o.sslMode.isEmpty()) {
                if (!sslModes().contains(o.sslMode))
                    failure = QStringLiteral("加密连接方式“%1”无效，可用：%2。").arg(o.sslMode, sslModes().join(u'、'));
                connectOptions += QStringLiteral(";sslmode=") + o.sslMode;
            }
            db.setConnectOptions(connectOptions);
        }
        if (failure.isEmpty()) {
            if (!db.isValid()) {
                failure = QStringLiteral("数据库驱动不可用：%1").arg(db.driverName());
            } else if (!openInOwnWords(db, o.engine)) {
                const DbError e = o.engine == Engine::Postgres ? refusedAtOpen(db.lastError(), o)
                                                               : toDbError(db.lastError());
                failure = e.description();
                if (o.engine == Engine::Postgres) failureNumber = e.number();
            } else {
                configureSession(db, o.engine);
            }
        }
    }
    if (!failure.isEmpty()) {
        if (QSqlDatabase::contains(name)) QSqlDatabase::removeDatabase(name);
        throw DbError(failureNumber, failure);
    }
    std::unique_ptr<Connection> c(new Connection(name, key, o));
    if (o.engine == Engine::Sqlite) c->prepared_ = std::make_shared<PreparedStatements>();
    return c;
}

QString databasePlace(const ConnectionOptions& o) {
    if (o.engine == Engine::Sqlite) return o.database;
    return QStringLiteral("%1（%2:%3）").arg(o.database, o.host).arg(o.port);
}

QString missingDatabaseMessage(const ConnectionOptions& o, const QString& makeCommand) {
    return QStringLiteral("数据库 %1 不存在，请先用 %2 建立数据库。").arg(databasePlace(o), makeCommand);
}

void Connection::closeIdle() {
    if (Pool* pool = poolHere()) pool->closeAll();
}

void Connection::closeIdle(const ConnectionOptions& server) {
    if (Pool* pool = poolHere()) pool->closeWhere(serverKeyOf(server));
}

Connection::~Connection() {
    while (depth_ > 0) {
        try {
            rollback();
        } catch (...) {
            broken_ = true;
            break;
        }
    }
    held_.clear();
    Pool* pool = broken_ || QThread::currentThread() != thread_ ? nullptr : poolHere();
    if (pool && !leavesStatementsBehind()) {
        QList<Pool::Idle>& idle = pool->idle[poolKey_];
        if (idle.size() < kMaxIdlePerKey) {
            idle.append({name_, nowMs(), std::move(prepared_)});
            return;
        }
    }
    prepared_.reset();
    closeAndRemove(name_);
}

// After a failed unit a server session may still hold statements of queries
// let go while the unit could not free them: such a session is not pooled.
bool Connection::leavesStatementsBehind() {
    if (!failed_ || engine_ != Engine::Postgres) return false;
    QSqlQuery q = newQuery();
    return !q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")) || !q.next() ||
           q.value(0).toInt() > 0;
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

QSqlQuery Connection::newQuery() const {
    QSqlQuery q(database());
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return q;
}

void Connection::execDirect(const QString& sql) {
    QSqlQuery q = newQuery();
    bool ok = q.exec(sql);
    if (!ok && reopenIfLost()) {
        q = newQuery();
        ok = q.exec(sql);
    }
    if (!ok) {
        const DbError e = failure(q.lastError(), sql);
        if (depth_ > 0) failedInUnit(std::move(q));
        throw e;
    }
    statementDone();
}

DbError Connection::failure(const QSqlError& error, const QString& sql) const {
    const DbError e = toDbError(error, depth_ == 0 && isQuery(sql) ? Access::Read : Access::Write);
    if (!reopenRefused_) {
        // A session lost in use names its server, as a refusal at connect does.
        if (e.number() == errc::ConnectionFailed && engine_ == Engine::Postgres)
            return DbError(e.number(), e.description() + QStringLiteral("连接的是%1。").arg(serverNamed(shown_)) +
                                           kLookAtServer + shown_.placeHint);
        return e;
    }
    return DbError(reopenRefused_->number(), e.description() + reopenRefused_->description());
}

bool isQuery(const QString& sql) {
    const QString head = sql.trimmed().left(6).toLower();
    return head == QLatin1String("select") || head.left(4) == QLatin1String("with");
}

bool Connection::reopenIfLost() {
    if (!unchecked_ || depth_ > 0) return false;
    unchecked_ = false;
    QSqlDatabase db = database();
    if (pingable(db)) return false;  // the connection works: the statement itself failed
    if (prepared_) prepared_->clear();
    db.close();
    if (!openInOwnWords(db, engine_)) {
        // The server is gone, not only this session: failure() says it as open() would.
        broken_ = true;
        reopenRefused_ = engine_ == Engine::Postgres ? refusedAtOpen(db.lastError(), shown_) : toDbError(db.lastError());
        return false;
    }
    configureSession(db, engine_);
    return true;
}

std::optional<QSqlQuery> Connection::takePrepared(const QString& sql, bool forwardOnly) {
    if (!prepared_) return std::nullopt;
    return prepared_->take(preparedKey(sql, forwardOnly));
}

KeptQueries Connection::keeper() const {
    if (!prepared_) return {};
    return {prepared_, thread_};
}

void Connection::giveBack(const KeptQueries& to, QSqlQuery&& query) {
    if (!to || to.thread != QThread::currentThread() || query.lastError().isValid()) return;
    const std::shared_ptr<PreparedStatements> store = to.store.lock();
    if (!store) return;  // the connection has closed
    const QString key = preparedKey(query.lastQuery(), query.isForwardOnly());
    query.finish();
    store->keep(key, std::move(query));
}

void Connection::failedInUnit(QSqlQuery&& failed) {
    failed_ = true;
    if (engine_ == Engine::Postgres) held_.push_back(std::move(failed));
}

// The transaction is usable again: the held queries can let go of their statements.
void Connection::unitEnded() { held_.clear(); }

void Connection::begin() {
    if (depth_ == 0)
        execDirect(Dialect::of(engine_).beginUnit());
    else
        execDirect(QStringLiteral("SAVEPOINT zarv_unit_%1").arg(depth_));
    ++depth_;
    pairedAt_.push_back(paired_);
}

void Connection::countPaired(const QString& key, int step, const QString& message) {
    Paired& p = paired_[key];
    p.count += step;
    p.message = message;
}

void Connection::commit() {
    if (depth_ <= 0) throw DbError(errc::RecordsetState, QStringLiteral("没有进行中的事务。"));
    if (depth_ == 1) {
        for (const auto& [key, p] : paired_)
            if (p.count != 0) {
                const QString message = p.message;
                rollback();
                throw DbError(errc::ProcedureRefused, message);
            }
        execDirect(QStringLiteral("COMMIT"));
        paired_.clear();
    } else {
        execDirect(QStringLiteral("RELEASE SAVEPOINT zarv_unit_%1").arg(depth_ - 1));
    }
    pairedAt_.pop_back();
    --depth_;
    unitEnded();
}

void Connection::rollback() {
    if (depth_ <= 0) throw DbError(errc::RecordsetState, QStringLiteral("没有进行中的事务。"));
    paired_ = pairedAt_.back();
    pairedAt_.pop_back();
    --depth_;
    if (depth_ == 0) {
        execDirect(QStringLiteral("ROLLBACK"));
    } else {
        execDirect(QStringLiteral("ROLLBACK TO SAVEPOINT zarv_unit_%1").arg(depth_));
        execDirect(QStringLiteral("RELEASE SAVEPOINT zarv_unit_%1").arg(depth_));
    }
    unitEnded();
}

}  // namespace zarv::db
