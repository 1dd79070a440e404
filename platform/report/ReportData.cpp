/*
 * Copies a rowset into memory and, for a grouped command, sorts its rows into groups by one
 * field's value. Rows::read drains the source, and flat or grouped then takes over the result.
 * Groups hold row indexes rather than copies, so the order of the rows must not change afterwards.
 * displayText supplies both the printed form of a value and the basis of the group key.
 */
#include "platform/report/ReportData.h"

#include <QDateTime>
#include <QHash>

#include "platform/db/Decimal.h"
#include "platform/db/Moment.h"
#include "platform/db/RowSet.h"
#include "platform/report/ReportError.h"

namespace zarv::report {

namespace {

// The key two group values share when the database would call them equal.
QString groupKey(const QVariant& v) {
    // NULL needs a key of its own, since displayText gives empty text for it and it would
    // otherwise join the blank values.
    if (!v.isValid() || v.isNull()) return QStringLiteral("\x01null");
    QString s = displayText(v);
    int n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    s.truncate(n);
    // Only ASCII letters are folded: "Ab  " and "AB" both become "ab", while other letters keep
    // their case.
    for (QChar& c : s)
        if (c.unicode() < 128) c = c.toLower();
    return s;
}

}  // namespace

int Rows::column(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Rows Rows::read(db::RowSet& source) {
    Rows out;
    const int n = source.columnCount();
    for (int i = 0; i < n; ++i) out.columns << source.columnName(i);
    // Starts at the source's current row without rewinding, and leaves it at the end.
    for (; !source.eof(); source.moveNext()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) row[i] = source.value(i);
        out.rows.append(std::move(row));
    }
    return out;
}

ReportData flat(QString command, Rows rows) {
    ReportData d;
    d.command = std::move(command);
    d.rows = std::move(rows);
    return d;
}

ReportData grouped(QString command, Rows rows, const QString& groupField) {
    ReportData d;
    d.command = std::move(command);
    d.groupField = groupField;
    d.rows = std::move(rows);
    const int at = d.rows.column(groupField);
    if (at < 0) {
        if (d.rows.columns.isEmpty()) return d;  // no rowset at all: no groups
        throw ReportError(errc::MissingField,
                          QStringLiteral("命令 %1 的结果中没有分组字段 %2。").arg(d.command, groupField));
    }
    QHash<QString, int> index;
    for (int r = 0; r < d.rows.rows.size(); ++r) {
        // A row too short for the column yields an invalid value and lands in the NULL group.
        const QVariant v = d.rows.rows[r].value(at);
        const QString key = groupKey(v);
        auto it = index.find(key);
        if (it == index.end()) {
            // The size before the append is the new group's position; the group keeps the first
            // row's spelling as its value.
            it = index.insert(key, d.groups.size());
            d.groups.append(Group{v, {}});
        }
        d.groups[*it].rows.append(r);
    }
    return d;
}

QString displayText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    // Decimal's type id is not a compile-time constant, so it cannot be a case below.
    if (value.metaType() == QMetaType::fromType<Decimal>()) return value.value<Decimal>().toString();
    switch (value.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return Decimal::fromDouble(value.toDouble()).toString();
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        case QMetaType::QDateTime:
            return momentText(value.toDateTime());
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return value.toString();
    }
}

}  // namespace zarv::report
