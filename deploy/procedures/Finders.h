// Finders of the procedure catalogs: a record row, one whole-value match (or
// none) and one date scope, in a given order. Date scopes: "D" after the
// given day, "X" before it, "In" from the first day to the second, both whole;
// a time of day given counts to its second.
#pragma once

#include "ProcedureValues.h"
#include "platform/db/Scope.h"

namespace zarv::db {

// The date parameters of a scope: none, `one`, or `first` and `second`.
QStringList scopeParams(Scope s, const char* one, const char* first, const char* second);

// " AND <column> ..." for the scope, its bounds put in `values`.
QString scopeSql(ProcedureCall& call, Scope s, const QString& column, const QStringList& params,
                 const QString& caption, QVariantHash& values);

struct Finder {
    const char* name;
    const QString* row;
    const char* match;       // the column matched, nullptr for none
    const char* param;       // its parameter
    bool matchIsId;          // the parameter is a record ID given as text
    Scope scope;
    const char* dateColumn;
    const char* dateParam;   // of D, X and the one day
    const char* dateParam1;  // of In
    const char* dateParam2;
    const char* order;
};

// Registers the finder; `row` must outlive the catalog.
void addFinder(Catalog& catalog, const Finder& f);

}  // namespace zarv::db
