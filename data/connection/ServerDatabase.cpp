#include "data/connection/ServerDatabase.h"

#include <QSqlQuery>

#include "platform/db/Command.h"

namespace zarv {

namespace {

// The server keeps names of up to 63 bytes and cuts longer ones short.
constexpr int kMaxNameBytes = 63;

QString identifier(const QString& name) {
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

[[noreturn]] void refuse(const QString& message) { throw db::DbError(db::errc::ProcedureRefused, message); }

std::unique_ptr<db::Connection> openMaintenance(db::ConnectionOptions o) {
    o.database = QStringLiteral("postgres");
    try {
        return db::Connection::open(o);
    } catch (const db::DbError& e) {
        if (e.number() != db::errc::DatabaseMissing) throw;
    }
    o.database = QStringLiteral("template1");
    return db::Connection::open(o);
}

}  // namespace

QString createDatabaseStatement(const QString& name, const QString& owner) {
    return QStringLiteral("CREATE DATABASE %1 OWNER %2 ENCODING 'UTF8' TEMPLATE template0;")
        .arg(identifier(name), identifier(owner));
}

void createServerDatabase(const db::ConnectionOptions& o, const QString& makeCommand) {
    const QString place = db::databasePlace(o);
    if (o.database.trimmed().isEmpty() || o.database.contains(QChar(0)) || o.database.toUtf8().size() > kMaxNameBytes)
        refuse(QStringLiteral("数据库名称“%1”不可用：不能为空，至多 %2 个字节。").arg(o.database).arg(kMaxNameBytes));
    const QString statement = createDatabaseStatement(o.database, o.user);
    const QString ask = QStringLiteral("请数据库管理员在服务器上运行：\n  %1\n然后再运行 %2。").arg(statement, makeCommand);

    auto c = openMaintenance(o);
    QSqlQuery may = db::runStatement(
        *c, QStringLiteral("SELECT rolsuper OR rolcreatedb FROM pg_roles WHERE rolname = current_user"), {});
    if (!may.next() || !may.value(0).toBool())
        refuse(QStringLiteral("数据库 %1 不存在，数据库登录“%2”无权建立数据库。").arg(place, o.user) + ask);
    may.finish();
    try {
        c->execDirect(statement.chopped(1));
    } catch (const db::DbError& e) {
        // Made by another meanwhile: nothing left to do.
        if (db::runStatement(*c, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {o.database}).next())
            return;
        refuse(QStringLiteral("无法建立数据库 %1：%2\n").arg(place, e.description()) + ask);
    }
}

}  // namespace zarv
