#pragma once
// A server database made as the deployment tool makes it: UTF-8, from
// template0, owned by the login that connects to it.
#include <QString>

#include "data/ZarvExport.h"
#include "platform/db/Connection.h"

namespace zarv {

// The one statement that makes the database `name` owned by `owner`, both
// quoted as identifiers.
ZARVDLL_EXPORT QString createDatabaseStatement(const QString& name, const QString& owner);

// Makes the database the options name, through the server's maintenance
// database ("postgres", else "template1") with the same login. Throws
// db::DbError: when the login may not create databases, the text names the
// database and gives the statement for an administrator to run, then
// `makeCommand` again.
ZARVDLL_EXPORT void createServerDatabase(const db::ConnectionOptions& options, const QString& makeCommand);

}  // namespace zarv
