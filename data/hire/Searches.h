#pragma once
// What the contract searches share: a period of pick-up times, added to a
// condition search only when given, and the date-time the contracts keep.
#include <QString>
#include <QVariant>

#include "data/frame/Method.h"

namespace zarv::hire {

// "and <column> >= ?" for the start and "and <column> < ?" for the end of the
// period (rangeStart, rangeEnd), each when given. Throws DbError for a value
// that is no date.
void addPeriod(ConditionSearch& s, const char* column, const QVariant& from, const QVariant& to);

// A date and time as the contract tables keep it ("yyyy-MM-dd HH:mm:ss", a date
// alone at midnight); empty for an empty value. Throws DbError naming `caption`
// for a value that is no date.
QVariant storedWhen(const QVariant& value, const QString& caption);

}  // namespace zarv::hire
