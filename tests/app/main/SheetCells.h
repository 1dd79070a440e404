#pragma once
// A workbook an export wrote, read back: the first worksheet's cells by
// reference ("A1"), shared texts resolved.
#include <QHash>
#include <QString>

namespace zarv::test {

QHash<QString, QString> readSheet(const QString& xlsx);

}  // namespace zarv::test
