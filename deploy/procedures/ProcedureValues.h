// Small helpers shared by the catalog procedure bodies: parameter lists, the
// checks and conversions of argument values, and single-row reads.
#pragma once

#include <QDateTime>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>

#include <functional>
#include <initializer_list>
#include <optional>

#include "data/frame/Blank.h"
#include "data/frame/Contains.h"
#include "data/frame/DateText.h"
#include "data/frame/Numbers.h"
#include "platform/db/Catalog.h"
#include "platform/db/Decimal.h"

namespace zarv::db {

// Parameter names as a procedure declares them.
QStringList names(std::initializer_list<const char*> list);

// An argument as trimmed text.
QString text(const ProcedureCall& call, const char* param);

// Refuses with `message` when the argument is blank.
void requireText(const ProcedureCall& call, const char* param, const QString& message);

// A number column: blank stores NULL (refused with "<caption>不能为空。" when
// required); otherwise it must be a number that the column keeps (readNumber:
// not "abc", NaN or an infinity, within ±9,999,999,999 and a fraction, at
// most `places` places, not negative unless `sign` allows it) and is stored
// and returned as that number.
std::optional<Decimal> asNumber(ProcedureCall& call, const char* param, const QString& caption, int places,
                                bool required = false, Sign sign = Sign::NotNegative);
// An amount: asNumber with two places.
std::optional<Decimal> asMoney(ProcedureCall& call, const char* param, const QString& caption, bool required = false,
                               Sign sign = Sign::NotNegative);
// An amount paid (a payment, a top-up): asMoney, required, and above 0.
Decimal asPayment(ProcedureCall& call, const char* param, const QString& caption);
// A 32-bit integer column (a count of seats, of instalments), as asNumber.
std::optional<int> asInteger(ProcedureCall& call, const char* param, const QString& caption, bool required = false);

// Reads a date or time argument without changing it: blank gives none (refused
// when required), anything else must read as a date or time on or after 1753-01-01.
std::optional<DateText> readWhen(const ProcedureCall& call, const char* param, const QString& caption, bool required);
// The instant a date or time stands for: a date alone at its midnight.
QDateTime moment(const DateText& d);
// Refuses with `message` when the end lies before the start; nothing to compare
// when either is missing.
void requireInOrder(const ProcedureCall& call, const std::optional<DateText>& start,
                    const std::optional<DateText>& end, const QString& message);

// The first row of a query, or an empty record when it finds none.
QSqlRecord firstRow(ProcedureCall& call, const QString& sql, const QVariantHash& extra = {});

// A vehicle's row taken to the end of the unit by a statement of its own, then read: its
// SerialNumber, Status, TY, RShopName and BS (an empty record when it is gone). Every writer of
// a vehicle's status takes it so before it reads the status or the vehicle's reservations, each
// in a later statement: on PostgreSQL a statement that waited for the row re-reads that row
// alone, not the rows its subqueries read, so a decision taken in the waiting statement itself
// would miss a reservation stored meanwhile.
QSqlRecord holdVehicle(ProcedureCall& call, const QVariant& vehicle);
// The status of a vehicle that is free again, read with its row held: "预定" while it has a
// reservation, else "待租".
QString freeStatus(ProcedureCall& call, const QVariant& vehicle);

// Refuse with `message` when the query finds a row / finds none / changes none.
void refuseIfFound(ProcedureCall& call, const QString& sql, const QString& message);
void refuseIfMissing(ProcedureCall& call, const QString& sql, const QString& message);
void updateOrRefuse(ProcedureCall& call, const QString& sql, const QString& message);
// Runs a write that a unique key of the schema guards. The check before it
// refuses a key already stored; when another desk stores the same key in the
// meantime, the database refuses this write, and it is refused with the same
// `message`. Gives the number of rows written.
int writeUnique(ProcedureCall& call, const QString& sql, const QString& message, const QVariantHash& extra = {});
// The same where the message names what the database holds now, read once the write is refused
// (the write runs as a step of its own, so that the unit can still read).
int writeUnique(ProcedureCall& call, const QString& sql, const std::function<QString()>& message,
                const QVariantHash& extra = {});

// The ISO text a date or time column keeps: the date alone when no time was given, always
// the date, or always date and time (a date alone at 00:00:00).
enum class WhenForm { AsGiven, Date, DateTime };
// A date or time column: blank stores NULL (refused when required); anything else must read
// as a date or time and is stored in `form`.
std::optional<DateText> asWhen(ProcedureCall& call, const char* param, const QString& caption, bool required,
                               WhenForm form = WhenForm::AsGiven);

// A record ID, handed over as a number or as its decimal text; refused blank
// or not a whole number, and passed on as an int.
int asRecordId(ProcedureCall& call, const char* param, const QString& caption);

}  // namespace zarv::db
