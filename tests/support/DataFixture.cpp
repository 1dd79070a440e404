#include "tests/support/DataFixture.h"

namespace zarv::test {

void DataFixture::insert(const QString& table, const QVariantHash& columns) const {
    QStringList names, marks;
    QVariantList values;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')), values);
}

int DataFixture::count(const QString& table, const QString& where, const QVariantList& values) const {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(table, where.isEmpty() ? QString() : u" WHERE " + where),
                  values)
        .toInt();
}

}  // namespace zarv::test
