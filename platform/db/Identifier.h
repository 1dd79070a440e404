#pragma once
// A database, role or table name written into a statement as a quoted
// identifier: its letter case kept, an inner quote doubled.
#include <QString>

namespace zarv::db {

inline QString quotedIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

}  // namespace zarv::db
