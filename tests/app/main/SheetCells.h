#pragma once
// A workbook an export wrote, read back: the first worksheet's cells by
// reference ("A1"), shared texts resolved; given `types`, each cell's type
// there ("s" or "inlineStr" for a text, "" for a number).
#include <QHash>
#include <QString>

namespace zarv::test {

QHash<QString, QString> readSheet(const QString& xlsx, QHash<QString, QString>* types = nullptr);

}  // namespace zarv::test
