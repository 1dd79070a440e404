#pragma once
// Condition lists: what a condition search takes from a window. Each condition
// names a column of the search's fixed list, a comparison that column allows
// and a value; the search appends one AND term per condition, in order, each
// value bound as a parameter. Anything outside the list is refused before a
// statement is built.
#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

#include "data/ZarvExport.h"
#include "data/frame/Method.h"

namespace zarv {

enum class Compare {
    Equals,
    Contains,   // the value anywhere in the column, as every contains-search (Contains.h)
    NotBefore,  // a date column at or after the value
    NotAfter,   // a date column at or before the value; a day given alone takes in that whole day
};

struct Condition {
    QString column;  // as the search names it; case does not count
    Compare compare;
    QVariant value;  // text, or for a date column a date, a date-time or their text
};

using ConditionList = QList<Condition>;

// A column a condition search may filter on.
struct SearchColumn {
    const char* name;  // what callers name it
    const char* sql;   // the column in the statement
    std::vector<Compare> compares;
    bool date = false;  // NotBefore and NotAfter compare dates
};

// A condition search: the statement up to its fixed conditions (ending in a
// WHERE clause), the searchable columns, and what follows the conditions.
struct SearchDef {
    const char* head;
    std::vector<SearchColumn> columns;
    const char* tail = "";
};

struct BuiltSearch {
    MethodDef method;
    QVariantList values;
};

// The statement and its values; throws DbError for a column or comparison the
// search does not allow, or a date it cannot read.
ZARVDLL_EXPORT BuiltSearch buildSearch(const SearchDef& def, const ConditionList& conditions);

// Adds the condition only when the window filled the value in.
ZARVDLL_EXPORT void addWhenGiven(ConditionList& list, const char* column, Compare compare, const QVariant& value);
// Adds the condition for any text typed, blanks alone included (searches whose
// blanks still search); only an empty text adds none.
ZARVDLL_EXPORT void addWhenTyped(ConditionList& list, const char* column, Compare compare, const QString& value);
// The days from `from` to `to`, both whole (each bound when given), while the
// search's date box is ticked.
ZARVDLL_EXPORT void addDaysWhenTicked(ConditionList& list, bool ticked, const char* column, const QVariant& from,
                                      const QVariant& to);

// Refuses a text longer than the column it is matched against, naming the parameter.
ZARVDLL_EXPORT void requireFits(const char* param, int size, const QString& value);

}  // namespace zarv
