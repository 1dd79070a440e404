#pragma once
// A workbook an export wrote, read back from its XML: the cells of the first
// worksheet by reference ("A1"), shared texts resolved, each with the number
// format its style gives.
#include <QHash>
#include <QString>

namespace zarv::test {

struct XlsxCell {
    QString type;  // "inlineStr", "s" or "str" for a text, "b" for a truth value, "" for a number
    QString value;
    bool formula = false;
    int style = 0;
    QString format;  // the number format's code ("0.00", "yyyy-mm-dd"); "" for General
};

QHash<QString, XlsxCell> readCells(const QString& xlsx);

}  // namespace zarv::test
