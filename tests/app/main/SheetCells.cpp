#include "tests/app/main/SheetCells.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

namespace zarv::test {

namespace {

QByteArray unzipped(const QString& xlsx, const QString& member) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, member});
    EXPECT_TRUE(p.waitForFinished(60000));
    return p.readAllStandardOutput();
}

}  // namespace

// The first worksheet's cells by reference ("A1"), shared texts resolved.
QHash<QString, QString> readSheet(const QString& xlsx, QHash<QString, QString>* types) {
    QStringList shared;
    QXmlStreamReader s(unzipped(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == QLatin1String("si")) current.clear();
        if (s.isStartElement() && s.name() == QLatin1String("t")) current += s.readElementText();
        if (s.isEndElement() && s.name() == QLatin1String("si")) shared << current;
    }
    QHash<QString, QString> cells;
    QXmlStreamReader x(unzipped(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QStringLiteral("r")).toString();
            type = x.attributes().value(QStringLiteral("t")).toString();
            if (types) types->insert(ref, type);
        } else if (x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            cells.insert(ref, type == QLatin1String("s") ? shared.value(v.toInt()) : v);
        } else if (x.name() == QLatin1String("t")) {
            cells[ref] += x.readElementText();
        }
    }
    return cells;
}

}  // namespace zarv::test
