/*
 * Reads query results forward and turns their numbers into Decimal on the way out. QueryRowSet
 * stands on its first row once constructed, and fetch() alone advances it and records a failure.
 * drain() copies the remaining rows of a source into memory, so they outlive its query.
 */
#include "platform/db/RowSet.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include "platform/db/Connection.h"
#include "platform/db/Decimal.h"

namespace zarv::db {

// With duplicate names the first column wins.
int RowSet::columnIndex(const QString& name) const {
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant RowSet::value(const QString& name) const {
    const int i = columnIndex(name);
    return i < 0 ? QVariant() : value(i);
}

// Text that does not parse as a number stays text, and nulls pass unchanged.
void normalizeValue(QVariant& value, bool numericColumn) {
    const int type = value.metaType().id();
    if ((type == QMetaType::Double || type == QMetaType::Float) && !value.isNull())  // the embedded engine's numbers
        value = QVariant::fromValue(Decimal::fromDouble(value.toDouble(), Decimal::kStoredDigits));
    else if (numericColumn && type == QMetaType::QString && !value.isNull())
        if (auto d = Decimal::parse(value.toString())) value = QVariant::fromValue(*d);
}

QueryRowSet::QueryRowSet(QSqlQuery query, KeptQueries keep) : q_(std::move(query)), keep_(std::move(keep)) {
    const QSqlRecord rec = q_.record();
    for (int i = 0; i < rec.count(); ++i) {
        names_ << rec.fieldName(i);
        const int t = rec.field(i).metaType().id();
        // The column's declared type is noted here because its values may arrive as text, which
        // alone would not show that they are numbers.
        numeric_ << (t == QMetaType::Double || t == QMetaType::Float);
    }
    fetch();
}

QueryRowSet::~QueryRowSet() {
    // A query that failed while reading is not given back for reuse.
    if (keep_ && !error_) Connection::giveBack(keep_, std::move(q_));
}

void QueryRowSet::fetch() {
    eof_ = !q_.next();
    // next() returns false both at the end and on failure; only lastError() tells them apart.
    if (eof_ && q_.lastError().isValid()) error_ = toDbError(q_.lastError(), Access::Read);
}

void QueryRowSet::moveNext() {
    if (!eof_) fetch();
}

QVariant QueryRowSet::value(int column) const {
    if (eof_ || column < 0 || column >= names_.size()) return {};
    QVariant v = q_.value(column);
    normalizeValue(v, numeric_[column]);
    return v;
}

std::unique_ptr<MemoryRowSet> MemoryRowSet::drain(RowSet& source) {
    QStringList names;
    for (int i = 0; i < source.columnCount(); ++i) names << source.columnName(i);
    auto out = std::make_unique<MemoryRowSet>(names, QVector<QVector<QVariant>>{});
    // A failed read ends this loop like a normal end; the error stays in source.readError().
    for (; !source.eof(); source.moveNext()) {
        QVector<QVariant> row(names.size());
        for (int i = 0; i < names.size(); ++i) row[i] = source.value(i);
        out->addRow(std::move(row));
    }
    return out;
}

}  // namespace zarv::db
