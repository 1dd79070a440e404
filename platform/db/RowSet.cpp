#include "platform/db/RowSet.h"

#include <QSqlField>
#include <QSqlRecord>

#include "platform/db/Decimal.h"

namespace zarv::db {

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

QVariant normalizeValue(const QVariant& raw, bool numericColumn) {
    if (raw.isNull()) return raw;
    const int type = raw.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float)  // the embedded engine's numbers
        return QVariant::fromValue(Decimal::fromDouble(raw.toDouble(), Decimal::kStoredDigits));
    if (numericColumn && !raw.isNull() && raw.metaType().id() == QMetaType::QString) {
        if (auto d = Decimal::parse(raw.toString())) return QVariant::fromValue(*d);
    }
    return raw;
}

QueryRowSet::QueryRowSet(QSqlQuery query) : q_(std::move(query)) {
    const QSqlRecord rec = q_.record();
    for (int i = 0; i < rec.count(); ++i) {
        names_ << rec.fieldName(i);
        const int t = rec.field(i).metaType().id();
        numeric_ << (t == QMetaType::Double || t == QMetaType::Float);
    }
    eof_ = !q_.next();
}

void QueryRowSet::moveNext() {
    if (!eof_) eof_ = !q_.next();
}

QVariant QueryRowSet::value(int column) const {
    if (eof_ || column < 0 || column >= names_.size()) return {};
    return normalizeValue(q_.value(column), numeric_[column]);
}

std::unique_ptr<MemoryRowSet> MemoryRowSet::drain(RowSet& source) {
    QStringList names;
    for (int i = 0; i < source.columnCount(); ++i) names << source.columnName(i);
    auto out = std::make_unique<MemoryRowSet>(names, QVector<QVector<QVariant>>{});
    for (; !source.eof(); source.moveNext()) {
        QVector<QVariant> row(names.size());
        for (int i = 0; i < names.size(); ++i) row[i] = source.value(i);
        out->addRow(std::move(row));
    }
    return out;
}

}  // namespace zarv::db
