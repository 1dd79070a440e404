/*
 * Turns a workbook back into cells by running the unzip program for one package part at a time and
 * parsing its output as XML. Shared texts and style formats are loaded first, because worksheet
 * cells refer to both by index. The worksheet is then walked once, a cell being gathered between
 * its start and end tags and stored under its reference. Malformed style or worksheet XML shows up
 * as a failed gtest expectation, not in the return value.
 */
#include "tests/platform/excel/XlsxRead.h"

#include <QProcess>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace zarv::test {

namespace {

// With -p, unzip sends the member's bytes to standard output and extracts nothing to disk. A
// member the archive lacks gives empty output.
QByteArray unzipped(const QString& xlsx, const QString& member) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, member});
    EXPECT_TRUE(p.waitForFinished(60000));
    return p.readAllStandardOutput();
}

// A text's position in the list is the index cells use for it. Runs inside one si are joined, so
// "ab" and "c" become "abc". A workbook without this part gives an empty list.
QStringList sharedTexts(const QString& xlsx) {
    QStringList shared;
    QXmlStreamReader x(unzipped(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("si")) current.clear();
        if (x.isStartElement() && x.name() == QLatin1String("t")) current += x.readElementText();
        if (x.isEndElement() && x.name() == QLatin1String("si")) shared << current;
    }
    return shared;
}

// The number format of each cell style, by the style's index.
QVector<QString> styleFormats(const QString& xlsx) {
    // The built-in formats an export may name by number.
    QHash<int, QString> codes{{1, QStringLiteral("0")},        {2, QStringLiteral("0.00")},
                              {3, QStringLiteral("#,##0")},    {4, QStringLiteral("#,##0.00")},
                              {14, QStringLiteral("m/d/yyyy")}, {22, QStringLiteral("m/d/yyyy h:mm")}};
    QVector<QString> formats;
    QXmlStreamReader x(unzipped(xlsx, QStringLiteral("xl/styles.xml")));
    // Styles also hold xf elements under cellStyleXfs; counting those would shift the indexes that
    // cells refer to.
    bool cellStyles = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) cellStyles = false;
        if (!x.isStartElement()) continue;
        const auto attribute = [&x](const char* name) { return x.attributes().value(QLatin1String(name)).toString(); };
        if (x.name() == QLatin1String("numFmt"))
            codes.insert(attribute("numFmtId").toInt(), attribute("formatCode"));
        else if (x.name() == QLatin1String("cellXfs"))
            cellStyles = true;
        else if (cellStyles && x.name() == QLatin1String("xf"))
            formats << codes.value(attribute("numFmtId").toInt());
    }
    EXPECT_FALSE(x.hasError()) << qPrintable(x.errorString());
    return formats;
}

}  // namespace

QHash<QString, XlsxCell> readCells(const QString& xlsx) {
    const QStringList shared = sharedTexts(xlsx);
    const QVector<QString> formats = styleFormats(xlsx);
    QHash<QString, XlsxCell> cells;
    QXmlStreamReader x(unzipped(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    XlsxCell cell;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("c")) {
                ref = x.attributes().value(QStringLiteral("r")).toString();
                const int style = x.attributes().value(QStringLiteral("s")).toInt();
                cell = XlsxCell{x.attributes().value(QStringLiteral("t")).toString(), QString(), false, style,
                                formats.value(style)};
            } else if (x.name() == QLatin1String("f")) {
                cell.formula = true;
            } else if (x.name() == QLatin1String("v")) {
                cell.value = x.readElementText();
                // For a shared text, v holds an index into the list, not the text.
                if (cell.type == QLatin1String("s")) cell.value = shared.value(cell.value.toInt());
            } else if (x.name() == QLatin1String("t")) {
                // Inline text has no v element; its runs are appended one after another.
                cell.value += x.readElementText();
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            // Stored at the end tag, once the formula flag and value are known.
            cells.insert(ref, cell);
        }
    }
    EXPECT_FALSE(x.hasError()) << qPrintable(x.errorString());
    return cells;
}

}  // namespace zarv::test
