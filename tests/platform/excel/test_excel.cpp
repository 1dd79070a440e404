#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "platform/db/Decimal.h"
#include "platform/excel/Workbook.h"
#include "platform/ui/Ui.h"

namespace zarv::test {
namespace {

// A cell as the workbook stores it.
struct Cell {
    QString type;  // "inlineStr", "s", "b" or "" for a number
    QString value;
    bool formula = false;
    int style = 0;
};

QByteArray unzipped(const QString& xlsx, const QString& member) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, member});
    EXPECT_TRUE(p.waitForFinished(60000));
    return p.readAllStandardOutput();
}

// The cells of the first worksheet by reference ("A1"), text resolved.
QHash<QString, Cell> readSheet(const QString& xlsx) {
    QStringList shared;
    {
        QXmlStreamReader x(unzipped(xlsx, QStringLiteral("xl/sharedStrings.xml")));
        QString current;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) current.clear();
            if (x.isStartElement() && x.name() == QLatin1String("t")) current += x.readElementText();
            if (x.isEndElement() && x.name() == QLatin1String("si")) shared << current;
        }
    }
    QHash<QString, Cell> cells;
    QXmlStreamReader x(unzipped(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    Cell cell;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("c")) {
                ref = x.attributes().value(QStringLiteral("r")).toString();
                cell = Cell{x.attributes().value(QStringLiteral("t")).toString(), QString(), false,
                            x.attributes().value(QStringLiteral("s")).toInt()};
            } else if (x.name() == QLatin1String("f")) {
                cell.formula = true;
            } else if (x.name() == QLatin1String("v")) {
                cell.value = x.readElementText();
                if (cell.type == QLatin1String("s")) cell.value = shared.value(cell.value.toInt());
            } else if (x.name() == QLatin1String("t")) {
                cell.value += x.readElementText();
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            cells.insert(ref, cell);
        }
    }
    EXPECT_FALSE(x.hasError()) << qPrintable(x.errorString());
    return cells;
}

bool isText(const Cell& c) { return c.type == QLatin1String("inlineStr") || c.type == QLatin1String("s") || c.type == QLatin1String("str"); }

class Export : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(Export, TitleRowThenHeadersOverTheirColumnsThenTypedCells) {
    excel::Sheet s = excel::sheetOf(
        QStringLiteral("车辆信息"), {QStringLiteral("序号"), QStringLiteral("车牌号"), QStringLiteral("日租金"),
                                     QStringLiteral("购买时间"), QStringLiteral("备注"), QStringLiteral("在用")},
        {{1, QStringLiteral("京A10001"), QVariant::fromValue(*Decimal::parse(QStringLiteral("180.50"))),
          QDate(2023, 3, 15), QStringLiteral("=SUM(A1:A9)"), true},
         {2, QStringLiteral("0123"), QVariant(), QVariant(), QStringLiteral("+1-2"), false}});
    excel::write(path("cars.xlsx"), s);
    const QHash<QString, Cell> c = readSheet(path("cars.xlsx"));

    EXPECT_EQ(c.value(QStringLiteral("A1")).value, QStringLiteral("车辆信息"));
    const struct {
        const char* ref;
        const char* text;
    } headers[] = {{"A2", "序号"}, {"B2", "车牌号"}, {"C2", "日租金"}, {"D2", "购买时间"}, {"E2", "备注"}, {"F2", "在用"}};
    for (const auto& h : headers) {
        EXPECT_TRUE(isText(c.value(QString::fromUtf8(h.ref)))) << h.ref;
        EXPECT_EQ(c.value(QString::fromUtf8(h.ref)).value, QString::fromUtf8(h.text)) << h.ref;
    }
    EXPECT_FALSE(c.contains(QStringLiteral("G2")));

    // Text stays text, even when it looks like a formula or a number.
    const Cell formulaLike = c.value(QStringLiteral("E3"));
    EXPECT_TRUE(isText(formulaLike));
    EXPECT_FALSE(formulaLike.formula);
    EXPECT_EQ(formulaLike.value, QStringLiteral("=SUM(A1:A9)"));
    EXPECT_TRUE(isText(c.value(QStringLiteral("B4"))));
    EXPECT_EQ(c.value(QStringLiteral("B4")).value, QStringLiteral("0123"));
    EXPECT_TRUE(isText(c.value(QStringLiteral("E4"))));

    // Numbers, dates and truth values as such.
    EXPECT_EQ(c.value(QStringLiteral("A3")).type, QString());
    EXPECT_EQ(c.value(QStringLiteral("A3")).value, QStringLiteral("1"));
    EXPECT_EQ(c.value(QStringLiteral("C3")).value, QStringLiteral("180.5"));
    EXPECT_EQ(c.value(QStringLiteral("D3")).value, QStringLiteral("45000"));  // 2023-03-15 as a date serial
    EXPECT_NE(c.value(QStringLiteral("D3")).style, 0) << "a date format";
    EXPECT_EQ(c.value(QStringLiteral("F3")).type, QStringLiteral("b"));
    EXPECT_EQ(c.value(QStringLiteral("F3")).value, QStringLiteral("1"));
    EXPECT_FALSE(c.contains(QStringLiteral("C4"))) << "an empty value leaves the cell empty";
}

TEST_F(Export, NoTitleMeansHeadersInTheFirstRow) {
    excel::write(path("plain.xlsx"), excel::sheetOf(QString(), {QStringLiteral("a"), QStringLiteral("b")}, {{1, 2}}));
    const QHash<QString, Cell> c = readSheet(path("plain.xlsx"));
    EXPECT_EQ(c.value(QStringLiteral("A1")).value, QStringLiteral("a"));
    EXPECT_EQ(c.value(QStringLiteral("B2")).value, QStringLiteral("2"));
}

TEST_F(Export, NoCapOnColumnsOrRowsBelowTheFormatsOwn) {
    excel::Sheet wide;
    for (int i = 0; i < 300; ++i) wide.headers << QStringLiteral("列%1").arg(i + 1);
    wide.rowCount = 70000;
    wide.cell = [](int r, int c) { return c == 0 || c == 299 ? QVariant(r + 1) : QVariant(); };
    excel::write(path("big.xlsx"), wide);
    const QHash<QString, Cell> c = readSheet(path("big.xlsx"));
    EXPECT_EQ(c.value(QStringLiteral("KN1")).value, QStringLiteral("列300"));
    EXPECT_EQ(c.value(QStringLiteral("A70001")).value, QStringLiteral("70000"));
    EXPECT_EQ(c.value(QStringLiteral("KN70001")).value, QStringLiteral("70000"));
}

TEST_F(Export, WhatCannotBeWrittenIsAnErrorAndLeavesNoFile) {
    const excel::Sheet good = excel::sheetOf(QString(), {QStringLiteral("备注")}, {{QStringLiteral("好")}});
    const excel::Sheet tooLong = excel::sheetOf(QString(), {QStringLiteral("备注")}, {{QString(excel::kMaxTextLength + 1, u'字')}});
    excel::Sheet tooMany;
    tooMany.headers = {QStringLiteral("a")};
    tooMany.rowCount = excel::kMaxRows;  // with its header row, one too many
    const struct {
        const char* name;
        const excel::Sheet* sheet;
        QString path;
        const char* says;
    } cases[] = {
        {"folder that is not there", &good, dir.filePath(QStringLiteral("absent/out.xlsx")), "absent/out.xlsx"},
        {"text over the cell's limit", &tooLong, path("long.xlsx"), "32767"},
        {"more rows than a sheet holds", &tooMany, path("rows.xlsx"), "1048576"},
    };
    for (const auto& c : cases) {
        try {
            excel::write(c.path, *c.sheet);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const excel::WriteError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << c.name << ": " << qPrintable(e.message());
        }
        EXPECT_FALSE(QFile::exists(c.path)) << c.name;
    }
}

TEST_F(Export, ExportAsksForTheFileAddsTheSuffixAndReportsFailure) {
    const excel::Sheet s = excel::sheetOf(QString(), {QStringLiteral("a")}, {{1}});
    {
        ui::ScriptScope script;
        script->files.push_back(path("chosen"));
        EXPECT_EQ(excel::exportSheet(nullptr, s, QStringLiteral("车辆.xls")), path("chosen.xlsx"));
        EXPECT_TRUE(QFile::exists(path("chosen.xlsx")));
        ASSERT_EQ(script->shown.size(), 1);
        EXPECT_EQ(script->shown[0].kind, ui::Shown::SaveFile);
        EXPECT_TRUE(script->messageTexts().isEmpty());
    }
    {
        ui::ScriptScope script;  // cancelled: nothing written, nothing said
        EXPECT_EQ(excel::exportSheet(nullptr, s, QStringLiteral("车辆.xlsx")), QString());
        EXPECT_TRUE(script->messageTexts().isEmpty());
    }
    {
        ui::ScriptScope script;
        script->files.push_back(dir.filePath(QStringLiteral("absent/x.xlsx")));
        EXPECT_EQ(excel::exportSheet(nullptr, s, QString()), QString());
        ASSERT_EQ(script->messageTexts().size(), 1);
        EXPECT_TRUE(script->messageTexts()[0].contains(QStringLiteral("absent/x.xlsx")));
        EXPECT_EQ(script->shown.last().icon, ui::Icon::Critical);
    }
}

}  // namespace
}  // namespace zarv::test
