#pragma once
// Amounts and other numbers as the columns keep them: money to two places,
// other numbers to four, both within ±9,999,999,999 and a fraction
// (NUMERIC(12,2) and NUMERIC(14,4)). What callers hand over (a number, a
// decimal or its text) is read here once, and refused with a message that
// names the field before any engine sees it.
#include <QString>
#include <QVariant>
#include <optional>

#include "data/ZarvExport.h"
#include "platform/db/Decimal.h"

namespace zarv {

// Whether a value may be below zero. A refund, a debit or a correction is
// signed by the write that makes it, so the amounts handed over are not.
enum class Sign { NotNegative, Any };

// Reads `value`, which may have up to `places` places (0 to 4): nullopt for a
// blank value. Refuses (DbError ProcedureRefused) text that is no number
// ("abc"), NaN and infinities, a value beyond what the columns keep (a double
// of 1e300 too), more places than `places` (0.005 as an amount: nothing is
// rounded without a word), and a negative value where `sign` forbids it.
ZARVDLL_EXPORT std::optional<Decimal> readNumber(const QVariant& value, const QString& caption, int places,
                                                 Sign sign = Sign::NotNegative);

// What a statement binds for the value: the number read, or NULL when blank.
ZARVDLL_EXPORT QVariant storedNumber(const QVariant& value, const QString& caption, int places,
                                     Sign sign = Sign::NotNegative);

// The same for a 32-bit integer column (a count, a number of instalments).
ZARVDLL_EXPORT std::optional<int> readInteger(const QVariant& value, const QString& caption,
                                              Sign sign = Sign::NotNegative);

// An argument a method reads as a whole number itself (a year, a month), text or number:
// refused naming its caption (DbError TypeMismatch) outside low to high.
ZARVDLL_EXPORT int wholeArgument(const QVariant& value, const QString& caption, int low, int high);

}  // namespace zarv
