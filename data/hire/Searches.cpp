#include "data/hire/Searches.h"

#include <QDateTime>

#include "data/frame/DateText.h"
#include "platform/db/DbError.h"

namespace zarv::hire {

namespace {

const QString kStamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");

std::optional<DateText> readOrRefuse(const QVariant& value, const QString& caption) {
    const std::optional<DateText> d = readDateText(value);
    if (!d)
        throw db::DbError(db::errc::TypeMismatch,
                          QStringLiteral("%1不是有效的日期：“%2”。").arg(caption, value.toString()));
    return d;
}

bool isBlank(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace

void addContains(ConditionSearch& s, const char* condition, const QString& typed) {
    if (typed.isEmpty()) return;
    QString pattern = typed;
    pattern.replace(u'\\', QStringLiteral("\\\\"));
    s.bind(condition, {"@Condition", adVarWChar, 0}, QString(u'%' + pattern + u'%'));
}

void addPeriod(ConditionSearch& s, const char* column, const QVariant& from, const QVariant& to) {
    const QString col = QString::fromUtf8(column);
    if (!isBlank(from)) {
        const DateText d = *readOrRefuse(from, QStringLiteral("起始日期"));
        const QString start = QDateTime(d.date, d.hasTime ? d.time : QTime(0, 0)).toString(kStamp);
        s.bind(qPrintable(QStringLiteral("and %1 >= ?").arg(col)), {"@From", adVarWChar, 0}, start);
    }
    if (!isBlank(to)) {
        const DateText d = *readOrRefuse(to, QStringLiteral("截止日期"));
        const QDateTime end = !d.hasTime || d.time == QTime(0, 0) ? d.date.addDays(1).startOfDay()
                                                                   : QDateTime(d.date, d.time).addSecs(1);
        s.bind(qPrintable(QStringLiteral("and %1 < ?").arg(col)), {"@To", adVarWChar, 0}, end.toString(kStamp));
    }
}

QVariant storedWhen(const QVariant& value, const QString& caption) {
    if (isBlank(value)) return QVariant();
    const DateText d = *readOrRefuse(value, caption);
    return QDateTime(d.date, d.hasTime ? d.time : QTime(0, 0)).toString(kStamp);
}

}  // namespace zarv::hire
