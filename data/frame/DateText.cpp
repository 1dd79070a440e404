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
        out.time = QTime(dt.time().hour(), dt.time().minute(), dt.time().second());
        out.hasTime = true;
        return out;
    }
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.\d+)?)?)?$)"));
    const QRegularExpressionMatch m = form.match(value.toString().trimmed());
    if (!m.hasMatch()) return std::nullopt;
    out.date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!out.date.isValid()) return std::nullopt;
    if (m.capturedLength(4) > 0) {
        out.time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!out.time.isValid()) return std::nullopt;
        out.hasTime = true;
    }
    return out;
}

}  // namespace zarv
