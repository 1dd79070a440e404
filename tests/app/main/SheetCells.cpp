/*
 * Flattens the cells read from a workbook into maps by reference, finds a column in such a map by
 * its header, and checks cells for the money format. The map from readSheet can go to cellsUnder,
 * and the references it returns to expectMoney, which reads the workbook again for types and
 * formats.
 */
#include "tests/app/main/SheetCells.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/excel/Workbook.h"
#include "tests/platform/excel/XlsxRead.h"

namespace zarv::test {

QHash<QString, QString> readSheet(const QString& xlsx, QHash<QString, QString>* types, QHash<QString, QString>* formats) {
    QHash<QString, QString> cells;
    const QHash<QString, XlsxCell> read = readCells(xlsx);
    for (auto c = read.begin(); c != read.end(); ++c) {
        if (types) types->insert(c.key(), c->type);
        if (formats) formats->insert(c.key(), c->format);
        // An empty cell is left out here, though types and formats still list it.
        if (!c->value.isEmpty()) cells.insert(c.key(), c->value);
    }
    return cells;
}

QStringList cellsUnder(const QHash<QString, QString>& cells, const QString& header, int headerRow) {
    static const QRegularExpression ref(QStringLiteral("^([A-Z]+)([0-9]+)$"));
    QString column;
    int last = 0;
    for (auto c = cells.begin(); c != cells.end(); ++c) {
        const QRegularExpressionMatch m = ref.match(c.key());
        if (m.captured(2).toInt() == headerRow && c.value() == header) column = m.captured(1);
        last = std::max(last, m.captured(2).toInt());
    }
    QStringList out;
    if (column.isEmpty()) return out;
    // Counting up gives row order, which the hash lacks. With the header in G1 and values in G2
    // and G4, the result is G2, G4.
    for (int row = headerRow + 1; row <= last; ++row)
        if (cells.contains(column + QString::number(row))) out << column + QString::number(row);
    return out;
}

void expectMoney(const QString& xlsx, const QStringList& refs, const char* what) {
    EXPECT_FALSE(refs.isEmpty()) << what << ": no money cells";
    const QHash<QString, XlsxCell> cells = readCells(xlsx);
    for (const QString& r : refs) {
        const XlsxCell c = cells.value(r);
        EXPECT_EQ(c.type, QString()) << what << " " << qPrintable(r) << " \"" << qPrintable(c.value) << "\": a number";
        EXPECT_EQ(c.format, QString::fromUtf8(excel::kMoneyFormat)) << what << " " << qPrintable(r);
    }
}

}  // namespace zarv::test
