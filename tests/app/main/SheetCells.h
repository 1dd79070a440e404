#pragma once
// A workbook that an export wrote, read back with unzip.
#include <QHash>
#include <QString>

namespace zarv::test {

// The first worksheet's cells by reference ("A1"), shared texts resolved.
QHash<QString, QString> readSheet(const QString& xlsx);

}  // namespace zarv::test
