/*
 * Reads dates from values or text into DateText, and turns them into the text bounds of a
 * half-open period. Every reader goes through readDateText, so all accept the same forms and give
 * nullopt for the rest. The bounds are compared as text, which is why they have a fixed width and
 * stop at seconds.
 */
#include "data/frame/DateText.h"

#include <QRegularExpression>

namespace zarv {

std::optional<DateText> readDateText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    DateText out;
    if (value.metaType().id() == QMetaType::QDate) {
        out.date = value.toDate();
        return out.date.isValid() ? std::optional(out) : std::nullopt;
    }
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid()) return std::nullopt;
        out.date = dt.date();
        // Milliseconds are dropped, as the text form drops a fraction of a second.
        out.time = QTime(dt.time().hour(), dt.time().minute(), dt.time().second());
        out.hasTime = true;
        return out;
    }
    // The time is optional as a whole, and so are its seconds; "2024-5-3 9:30" matches, a lone
    // hour does not.
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.\d+)?)?)?$)"));
    const QRegularExpressionMatch m = form.match(value.toString().trimmed());
    if (!m.hasMatch()) return std::nullopt;
    // The pattern checks digits only; a day such as 2024-02-30 is refused by QDate.
    out.date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!out.date.isValid()) return std::nullopt;
    if (m.capturedLength(4) > 0) {
        // Without seconds the sixth capture is empty and toInt gives 0.
        out.time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!out.time.isValid()) return std::nullopt;
        out.hasTime = true;
    }
    return out;
}

std::optional<QDateTime> readMoment(const QString& text) {
    const std::optional<DateText> d = readDateText(text);
    if (!d) return std::nullopt;
    return QDateTime(d->date, d->hasTime ? d->time : QTime(0, 0));
}

namespace {

// A midnight time cannot be told from a day given alone, so both count as the whole day.
bool wholeDay(const DateText& d) { return !d.hasTime || d.time == QTime(0, 0); }

// Zero-padded parts make text order the same as time order.
QString instant(const QDate& day, const QTime& time) {
    return day.toString(Qt::ISODate) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

// A whole day's bound is its date alone: "2024-06-04" sorts after every time of
// 06-03 and before every time of 06-04, and equals a date column's 06-04.
QString rangeStart(const DateText& from) { return wholeDay(from) ? from.isoDate() : instant(from.date, from.time); }

QString rangeEnd(const DateText& to) {
    const QTime next = to.time.addSecs(1);  // wraps to midnight after 23:59:59
    // A time of day includes its own second: 09:30:15 ends at 09:30:16, and 23:59:59 at the next
    // date. Without the midnight test, that last case would give 00:00:00 of the same day and cut
    // the period off.
    if (wholeDay(to) || next == QTime(0, 0)) return to.date.addDays(1).toString(Qt::ISODate);
    return instant(to.date, next);
}

std::optional<QString> rangeStart(const QVariant& from) {
    const std::optional<DateText> d = readDateText(from);
    return d ? std::optional(rangeStart(*d)) : std::nullopt;
}

std::optional<QString> rangeEnd(const QVariant& to) {
    const std::optional<DateText> d = readDateText(to);
    return d ? std::optional(rangeEnd(*d)) : std::nullopt;
}

}  // namespace zarv
