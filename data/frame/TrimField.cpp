/*
 * Picks the text by the variant's runtime type, so that numbers, booleans and dates each get one
 * fixed form, and then strips plain spaces. A text of nothing but spaces comes out as an empty
 * string, not as nullopt.
 */
#include "data/frame/TrimField.h"

#include <QDate>
#include <QDateTime>

#include "data/frame/DateText.h"
#include "platform/db/Decimal.h"

namespace zarv {

std::optional<QString> TrimField(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    QString text;
    switch (v.metaType().id()) {
        case QMetaType::QString:  // most values
            text = v.toString();
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:  // IDs and counts
            text = QString::number(v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            text = Decimal::fromDouble(v.toDouble()).toString();
            break;
        case QMetaType::Bool:
            text = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            break;
        case QMetaType::QDate:
            text = v.toDate().toString(Qt::ISODate);
            break;
        case QMetaType::QDateTime:
            text = momentText(v.toDateTime());
            break;
        case QMetaType::QByteArray:
            // QVariant could convert bytes to a string, so without this case the default branch
            // would return them as text.
            return std::nullopt;
        default:
            // Decimal gets its type id at run time, so it cannot be a case label.
            if (v.metaType() == QMetaType::fromType<Decimal>()) {
                text = v.value<Decimal>().toString();
                break;
            }
            if (!v.canConvert<QString>()) return std::nullopt;
            text = v.toString();
    }
    // For "  ab " b stops at 2 and e at 4, which leaves "ab"; for spaces only, b reaches e and the
    // text is empty.
    int b = 0, e = text.size();
    while (b < e && text.at(b) == u' ') ++b;
    while (e > b && text.at(e - 1) == u' ') --e;
    if (b == 0 && e == text.size()) return text;  // shared, not copied
    return text.mid(b, e - b);
}

}  // namespace zarv
