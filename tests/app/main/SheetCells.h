#pragma once
// A workbook an export wrote, read back: the first worksheet's cells by
// reference ("A1"), shared texts resolved; given `types`, each cell's type
// there ("s" or "inlineStr" for a text, "" for a number); given `formats`,
// each cell's number format ("0.00" for money, "" for General).
#include <QHash>
#include <QString>
#include <QStringList>

namespace zarv::test {

QHash<QString, QString> readSheet(const QString& xlsx, QHash<QString, QString>* types = nullptr,
                                  QHash<QString, QString>* formats = nullptr);

// The cells of the column headed `header` in row `headerRow`, from the row
// below it to the last one written, by reference ("G2"); none when no cell of
// that row holds the header.
QStringList cellsUnder(const QHash<QString, QString>& cells, const QString& header, int headerRow = 1);

// Checks that each of the cells holds a number in the money format.
void expectMoney(const QString& xlsx, const QStringList& refs, const char* what);

}  // namespace zarv::test
