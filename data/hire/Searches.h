#pragma once
// What the contract searches share: a text matched anywhere in a column and a
// period of pick-up times, each added to a condition search only when given.
#include <QString>
#include <QVariant>

#include "data/frame/Method.h"

namespace zarv::hire {

// "and <column> like ?" with the text between two "%": "%" and "_" typed in it act
// as wildcards, a backslash is a plain character. Nothing when the text is empty.
void addContains(ConditionSearch& s, const char* condition, const QString& typed);

// "and <column> >= ?" for the start and "and <column> < ?" for the end of the
// period, each when given. A date without a time of day (or at midnight) as the
// end takes in that whole day. Throws DbError for a value that is no date.
void addPeriod(ConditionSearch& s, const char* column, const QVariant& from, const QVariant& to);

// A date and time as the contract tables keep it ("yyyy-MM-dd HH:mm:ss", a date
// alone at midnight); empty for an empty value. Throws DbError naming `caption`
// for a value that is no date.
QVariant storedWhen(const QVariant& value, const QString& caption);

}  // namespace zarv::hire
