#include "platform/db/Connection.h"

#include "platform/db/Dialect.h"
#include "platform/db/SqliteFunctions.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QCoreApplication>
#include <QThread>
#include <QUuid>

namespace zarv::db {

namespace {

constexpr int kMaxIdlePerKey = 8;

struct Pool {
    QMutex mutex;
    QHash<QString, QStringList> idle;  // pool key -> idle connection names
};

Pool& pool() {
    static Pool* p = new Pool;  // lives to the end of the process
    return *p;
}

QString poolKeyOf(const ConnectionOptions& o) {
    // Connections are alike only with the same password, kept here as a hash.
    const QByteArray pw =
        QCryptographicHash::hash(o.password.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringList{QString::number(int(o.engine)), o.host, QString::number(o.port), o.database,
                       o.user, QString::fromLatin1(pw)}
        .join(QChar(0x1f));
}

void configureSession(QSqlDatabase& db, Engine engine) {
    QSqlQuery q(db);
    if (engine == Engine::Sqlite) {
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        installExactSums(db);
    } else {
        q.exec(QStringLiteral("SET client_encoding TO 'UTF8'"));
        q.exec(QStringLiteral("SET standard_conforming_strings TO on"));
    }
}

// A connection belongs to the thread that opened it; only those of the
// program's main thread are kept for reuse.
bool poolsHere() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool pingable(QSqlDatabase& db) {
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT 1"));
}

}  // namespace

Connection::Connection(QString name, QString poolKey, Engine engine)
    : name_(std::move(name)), poolKey_(std::move(poolKey)), engine_(engine) {}

std::unique_ptr<Connection> Connection::open(const ConnectionOptions& o) {
    const QString key = poolKeyOf(o);
    if (poolsHere()) {
        QMutexLocker lock(&pool().mutex);
        QStringList& idle = pool().idle[key];
        while (!idle.isEmpty()) {
            const QString name = idle.takeLast();
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (pingable(db)) return std::unique_ptr<Connection>(new Connection(name, key, o.engine));
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
        }
    }

    const QString name = QStringLiteral("zarv-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString failure;
    {
        QSqlDatabase db;
        if (o.engine == Engine::Sqlite) {
            if (o.database.isEmpty())
                failure = QStringLiteral("未指定数据库文件。");
            else if (!o.createIfMissing && !QFileInfo::exists(o.database))
                failure = QStringLiteral("数据库文件不存在：%1（请先用 zarvdb init 建立数据库）").arg(o.database);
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
            db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(qMax(1, o.connectTimeoutSeconds)));
        }
        if (failure.isEmpty()) {
            if (!db.isValid()) {
                failure = QStringLiteral("数据库驱动不可用：%1").arg(db.driverName());
            } else if (!db.open()) {
                const DbError e = toDbError(db.lastError());
                failure = e.description();
            } else {
                configureSession(db, o.engine);
            }
        }
    }
    if (!failure.isEmpty()) {
        if (QSqlDatabase::contains(name)) QSqlDatabase::removeDatabase(name);
        throw DbError(errc::ConnectionFailed, failure);
    }
    return std::unique_ptr<Connection>(new Connection(name, key, o.engine));
}

void Connection::closeIdle() {
    QMutexLocker lock(&pool().mutex);
    for (auto it = pool().idle.begin(); it != pool().idle.end(); ++it) {
        for (const QString& name : it.value()) {
            {
                QSqlDatabase db = QSqlDatabase::database(name, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
    }
    pool().idle.clear();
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
    if (!broken_ && poolsHere()) {
        QMutexLocker lock(&pool().mutex);
        QStringList& idle = pool().idle[poolKey_];
        if (idle.size() < kMaxIdlePerKey) {
            idle.append(name_);
            return;
        }
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

QSqlQuery Connection::newQuery() const {
    QSqlQuery q(database());
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return q;
}

void Connection::execDirect(const QString& sql) {
    QSqlQuery q = newQuery();
    if (!q.exec(sql)) throw toDbError(q.lastError());
}

void Connection::begin() {
    if (depth_ == 0)
        execDirect(Dialect::of(engine_).beginUnit());
    else
        execDirect(QStringLiteral("SAVEPOINT zarv_unit_%1").arg(depth_));
    ++depth_;
}

void Connection::commit() {
    if (depth_ <= 0) throw DbError(errc::RecordsetState, QStringLiteral("没有进行中的事务。"));
    if (depth_ == 1)
        execDirect(QStringLiteral("COMMIT"));
    else
        execDirect(QStringLiteral("RELEASE SAVEPOINT zarv_unit_%1").arg(depth_ - 1));
    --depth_;
}

void Connection::rollback() {
    if (depth_ <= 0) throw DbError(errc::RecordsetState, QStringLiteral("没有进行中的事务。"));
    --depth_;
    if (depth_ == 0) {
        execDirect(QStringLiteral("ROLLBACK"));
    } else {
        execDirect(QStringLiteral("ROLLBACK TO SAVEPOINT zarv_unit_%1").arg(depth_));
        execDirect(QStringLiteral("RELEASE SAVEPOINT zarv_unit_%1").arg(depth_));
    }
}

}  // namespace zarv::db
