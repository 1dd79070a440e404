#pragma once
// What the user reads when an engine refuses a statement: every class of
// engine error that a write can meet (a duplicate key, a number or text the
// column cannot take, a lock held too long, a lost connection) maps to one
// clear message here, on both engines. Errors of no known class keep the
// engine's text.
#include <QString>

#include "platform/db/DbError.h"

namespace zarv::db {

// The error for an engine's code (PostgreSQL's SQLSTATE, SQLite's result code,
// either as text) and its message; a lost connection is told by `access` as a
// lost write (nothing saved) or a lost read. toDbError (Connection.h) reads
// both from a failed statement and gives them here.
DbError engineError(const QString& code, const QString& text, Access access = Access::Write);

}  // namespace zarv::db
