#pragma once
// Dates and times as the database stores and compares them: ISO text. What
// callers hand over (a date or date-time value, or text such as "2024-05-03",
// "2024-5-3 9:30" or "2024/05/03 09:30:00") is read here once.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "data/ZarvExport.h"
#include "platform/db/Moment.h"

namespace zarv {

// The moment of now as it is stored (receipts, entries, stamps).
inline QString now() { return momentText(QDateTime::currentDateTime()); }

struct DateText {
    QDate date;
    QTime time;
    bool hasTime = false;
    QString isoDate() const { return date.toString(Qt::ISODate); }
    QString isoDateTime() const { return momentText(QDateTime(date, time)); }
    // The date alone when no time was given.
    QString iso() const { return hasTime ? isoDateTime() : isoDate(); }
};

// nullopt for an empty value and for one that is no date.
ZARVDLL_EXPORT std::optional<DateText> readDateText(const QVariant& value);

// A typed or stored moment (any form readDateText takes; a date alone is its
// midnight); nullopt for an empty text and one that is no date.
ZARVDLL_EXPORT std::optional<QDateTime> readMoment(const QString& text);

// The bounds of a period, compared as "column >= start AND column < end", as
// text that sorts right against date and date-time columns alike. A day given
// alone, or at midnight, counts whole; a time of day counts to its second.
ZARVDLL_EXPORT QString rangeStart(const DateText& from);
ZARVDLL_EXPORT QString rangeEnd(const DateText& to);  // the first instant after the period
// The same for a value as callers hand it over; nullopt where readDateText has none.
ZARVDLL_EXPORT std::optional<QString> rangeStart(const QVariant& from);
ZARVDLL_EXPORT std::optional<QString> rangeEnd(const QVariant& to);

}  // namespace zarv
