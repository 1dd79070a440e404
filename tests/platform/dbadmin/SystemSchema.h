#pragma once
// What a backup of this system holds, from the deployment's schema, as the
// windows hand it to a restore.
#include "deploy/schema/Schema.h"
#include "platform/dbadmin/DbAdmin.h"

namespace zarv::test {

inline dbadmin::SystemSchema systemSchema() {
    const deploy::Schema& schema = deploy::Schema::instance();
    dbadmin::SystemSchema out;
    out.version = schema.currentVersion();
    for (const deploy::TableDef& t : schema.tables()) out.tables.push_back({t.name, t.since});
    return out;
}

}  // namespace zarv::test
