#pragma once
#include <QSqlDatabase>

namespace zarv::db {

// SQLite keeps amounts as binary numbers; its own SUM and TOTAL add them as
// such and drift (a thousand 0.01 make 9.99999999999983). These replace both
// on a connection with sums taken exactly in decimal. The connection also gets
// PostgreSQL's trim_scale, so one statement text serves both engines.
void installExactSums(QSqlDatabase& db);

}  // namespace zarv::db
