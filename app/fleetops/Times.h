#pragma once
// Times as the fleet operation windows take them typed: a day with a time of
// day, or a day alone; and the moment a window opens, as it shows it.
#include <QDateTime>
#include <QString>

namespace zarv::app {

inline const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Invalid when the text is neither.
inline QDateTime readTime(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd H:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd H:mm"})
        if (const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f)); d.isValid()) return d;
    const QDate d = QDate::fromString(t, Qt::ISODate);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

inline QString nowText() { return QDateTime::currentDateTime().toString(kTimeFormat); }

}  // namespace zarv::app
