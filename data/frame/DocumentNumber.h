#pragma once
// Document and contract numbers, made here and nowhere else.
#include <QDateTime>
#include <QString>

#include "data/ZarvExport.h"

namespace zarv {

// The prefix, then year, month, day, hour, minute (and second) with two digits
// each, then the suffix. Two moments never give the same number.
ZARVDLL_EXPORT QString documentNumber(const QString& prefix, const QDateTime& at,
                                      const QString& suffix = QString(), bool withSeconds = true);

}  // namespace zarv
