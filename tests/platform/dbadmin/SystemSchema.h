#pragma once
// What a backup of this system holds, from the deployment's schema, as the
// windows hand it to a restore; the server of a test database.
#include <QFileInfo>
#include <optional>

#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"
#include "platform/dbadmin/DbAdmin.h"

namespace zarv::test {

inline dbadmin::SystemSchema systemSchema() {
    const deploy::Schema& schema = deploy::Schema::instance();
    dbadmin::SystemSchema out;
    out.version = schema.currentVersion();
    for (const deploy::TableDef& t : schema.tables()) out.tables.push_back({t.name, t.since});
    return out;
}

// The server that holds the database of `o`, with its login, connecting
// there as the window does; the embedded files in the folder of its file.
inline dbadmin::Server serverFor(const db::ConnectionOptions& o) {
    dbadmin::Server s;
    if (o.engine == db::Engine::Postgres) {
        s.name = QStringLiteral("%1:%2").arg(o.host).arg(o.port);
        s.osLogin = false;
        s.user = o.user;
        s.password = o.password;
        s.database = o.database;
    } else {
        s.folder = QFileInfo(o.database).absolutePath();
    }
    return s;
}

// A login of the test server's documented set-up (scripts/pg-test.sh), `who`
// SITE or DESK, with the database it owns as the window's; none when the
// server has no such set-up.
inline std::optional<dbadmin::Server> documentedLogin(const db::ConnectionOptions& o, const char* who) {
    const QString host = qEnvironmentVariable("ZARV_TEST_PG_SITE_HOST");
    const QString user = qEnvironmentVariable(qPrintable(QStringLiteral("ZARV_TEST_PG_%1_USER").arg(QLatin1String(who))));
    if (o.engine != db::Engine::Postgres || host.isEmpty() || user.isEmpty()) return std::nullopt;
    dbadmin::Server s;
    s.name = QStringLiteral("%1:%2").arg(host).arg(o.port);
    s.osLogin = false;
    s.user = user;
    s.password = qEnvironmentVariable(qPrintable(QStringLiteral("ZARV_TEST_PG_%1_PASSWORD").arg(QLatin1String(who))));
    s.database = user;
    return s;
}

// The line a restore names for `login` into `database` over the set-up's address.
inline QString documentedLine(const QString& database, const QString& login) {
    return QStringLiteral("host  %1  %2  %3/128  scram-sha-256")
        .arg(database, login, qEnvironmentVariable("ZARV_TEST_PG_SITE_HOST"));
}

}  // namespace zarv::test
