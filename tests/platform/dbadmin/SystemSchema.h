#pragma once
// What a backup of this system holds, from the deployment's schema, as the
// windows hand it to a restore; the server of a test database.
#include <QFileInfo>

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

// The server that holds the database of `o`, with its login; the embedded
// files in the folder of its file.
inline dbadmin::Server serverFor(const db::ConnectionOptions& o) {
    dbadmin::Server s;
    if (o.engine == db::Engine::Postgres) {
        s.name = QStringLiteral("%1:%2").arg(o.host).arg(o.port);
        s.osLogin = false;
        s.user = o.user;
        s.password = o.password;
    } else {
        s.folder = QFileInfo(o.database).absolutePath();
    }
    return s;
}

}  // namespace zarv::test
