#pragma once
// Times as the fleet operation windows take them typed: a day with a time of
// day, or a day alone.
#include <QDateTime>
#include <QString>

#include "data/frame/DateText.h"

namespace zarv::app {

// Invalid when the text is neither.
inline QDateTime readTime(const QString& text) {
    const QString t = text.trimmed();
    for (const QString& f : {momentFormat(), QStringLiteral("yyyy-MM-dd H:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm"),
                             QStringLiteral("yyyy-MM-dd H:mm")})
        if (const QDateTime d = QDateTime::fromString(t, f); d.isValid()) return d;
    const QDate d = QDate::fromString(t, Qt::ISODate);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

// A check's fault: the text makes no time.
inline bool notTime(const QString& text) { return !readTime(text).isValid(); }

}  // namespace zarv::app
