#pragma once
// What the contract searches share: a period of pick-up times, added to a
// condition search only when given, and the date-time the contracts keep.
#include <QString>
#include <QVariant>

#include "data/frame/Method.h"

namespace zarv::hire {

// How wide a contract number's parameter is: "HT", fourteen digits of date and
// time, a customer number of up to 50.
constexpr int kPactID = 66;

// "and <column> >= ?" for the start and "and <column> < ?" for the end of the
// period (rangeStart, rangeEnd), each when given. Throws DbError for a value
// that is no date.
void addPeriod(ConditionSearch& s, const char* column, const QVariant& from, const QVariant& to);

// What the contract finders over hire h, vehicle v, vehicleitem vi and
// customer c ask, each when given: the pick-up period (h.DateOn); the model,
// contract number, customer number, plate and customer name containing the
// text typed; the vehicle's shop itself.
void addContractConditions(ConditionSearch& s, const QVariant& from, const QVariant& to, const QString& vehicleName,
                           const QString& pactId, const QString& customerNumber, const QString& serialNumber,
                           const QString& customerName, const QString& shop);

// A date and time as the contract tables keep it ("yyyy-MM-dd HH:mm:ss", a date
// alone at midnight); empty for an empty value. Throws DbError naming `caption`
// for a value that is no date.
QVariant storedWhen(const QVariant& value, const QString& caption);

}  // namespace zarv::hire
