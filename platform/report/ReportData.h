#pragma once
// The rows a report prints: a command's rowset held in memory and, for a
// grouped command, its rows gathered by the value of the group field.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace zarv::db {
class RowSet;
}

namespace zarv::report {

struct Rows {
    QStringList columns;
    QVector<QVector<QVariant>> rows;

    // Column names compare without case, as the database's do; -1 when absent.
    int column(const QString& name) const;
    static Rows read(db::RowSet& source);
};

struct Group {
    QVariant value;     // the group field's value
    QVector<int> rows;  // the group's rows, indexes into Rows::rows, in the rowset's order
};

struct ReportData {
    QString command;     // the command that gave the rows
    Rows rows;           // every row (a grouped command: the child rows)
    QString groupField;  // empty for a flat command
    QVector<Group> groups;

    bool grouped() const { return !groupField.isEmpty(); }
};

// A flat rowset.
ReportData flat(QString command, Rows rows);
// One group per distinct value of the field, in the order the values first
// appear; each group keeps its rows in the rowset's order. Texts compare as the
// database compares them: trailing blanks and Latin case do not count.
// Throws db::DbError when the rowset has columns but not the field.
ReportData grouped(QString command, Rows rows, const QString& groupField);

// The general format a value prints in: numbers in their plain digits, texts
// as they stand, empty for NULL.
QString displayText(const QVariant& value);

}  // namespace zarv::report
