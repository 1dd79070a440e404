/*
 * Creates a PostgreSQL database in a fixed order: the name is checked before a connection is
 * opened, the login's right to create is asked before the attempt, and a failed attempt still
 * counts as success if the database turns out to exist. One statement text serves both for
 * execution and for the advice in a refusal. Refusals carry ProcedureRefused, while a failure to
 * connect keeps the number of the first connection error.
 */
#include "data/connection/ServerDatabase.h"

#include <QSqlQuery>

#include "platform/db/Command.h"
#include "platform/db/Identifier.h"

namespace zarv {

namespace {

// The server keeps names of up to 63 bytes and cuts longer ones short.
constexpr int kMaxNameBytes = 63;

[[noreturn]] void refuse(const QString& message) { throw db::DbError(db::errc::ProcedureRefused, message); }

// The server's maintenance database, "postgres", else "template1"; when neither
// opens, the first one's refusal, said as the reason.
std::unique_ptr<db::Connection> openMaintenance(db::ConnectionOptions o, const QString& place) {
    o.database = QStringLiteral("postgres");
    try {
        return db::Connection::open(o);
    } catch (const db::DbError& first) {
        o.database = QStringLiteral("template1");
        try {
            return db::Connection::open(o);
        } catch (const db::DbError&) {
            throw db::DbError(first.number(), QStringLiteral("数据库 %1 不存在；为建立它需要连接服务器的数据库 postgres"
                                                             "（或 template1），但未能连接：%2")
                                                  .arg(place, first.description()));
        }
    }
}

}  // namespace

QString createDatabaseStatement(const QString& name, const QString& owner) {
    // template0 accepts an encoding other than its own; template1 would be refused on a server
    // whose default is not UTF-8.
    return QStringLiteral("CREATE DATABASE %1 OWNER %2 ENCODING 'UTF8' TEMPLATE template0;")
        .arg(db::quotedIdentifier(name), db::quotedIdentifier(owner));
}

void createServerDatabase(const db::ConnectionOptions& o, const QString& makeCommand) {
    const QString place = db::databasePlace(o);
    // The limit counts UTF-8 bytes, not characters: 21 Chinese characters of three bytes make 63
    // and pass, 22 make 66 and are refused.
    if (o.database.trimmed().isEmpty() || o.database.contains(QChar(0)) || o.database.toUtf8().size() > kMaxNameBytes)
        refuse(QStringLiteral("数据库名称“%1”不可用：不能为空，至多 %2 个字节。").arg(o.database).arg(kMaxNameBytes));
    const QString statement = createDatabaseStatement(o.database, o.user);
    const QString ask = QStringLiteral("请数据库管理员在服务器上运行：\n  %1\n然后再运行 %2。").arg(statement, makeCommand);

    auto c = openMaintenance(o, place);
    QSqlQuery may = db::runStatement(
        *c, QStringLiteral("SELECT rolsuper OR rolcreatedb FROM pg_roles WHERE rolname = current_user"), {});
    if (!may.next() || !may.value(0).toBool())
        refuse(QStringLiteral("数据库 %1 不存在，数据库登录“%2”无权建立数据库。").arg(place, o.user) + ask);
    may.finish();
    try {
        // Drops the closing semicolon, which only the text shown to an administrator needs.
        c->execDirect(statement.chopped(1));
    } catch (const db::DbError& e) {
        // Made by another meanwhile: nothing left to do.
        if (db::runStatement(*c, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {o.database}).next())
            return;
        refuse(QStringLiteral("无法建立数据库 %1：%2\n").arg(place, e.description()) + ask);
    }
}

}  // namespace zarv
