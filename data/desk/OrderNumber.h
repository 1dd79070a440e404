#pragma once
// Accompanied-driving order numbers: "YY" and the booking's date and time. The
// database takes a number once; a booking refused because another desk took
// its number books again under a fresh one.
#include <QDateTime>
#include <QString>

#include "data/ZarvExport.h"

namespace zarv {

class ZarvDBCall;

ZARVDLL_EXPORT QString orderNumber(const QDateTime& at);
// The number after `refused`: its moment plus one second, or `now` when that is later.
ZARVDLL_EXPORT QString freshOrderNumber(const QString& refused, const QDateTime& now);
// Whether an order holds the number.
ZARVDLL_EXPORT bool orderNumberTaken(ZarvDBCall& call, const QString& number);

}  // namespace zarv
