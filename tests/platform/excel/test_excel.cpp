/*
 * Checks the spreadsheet export from the outside: a sheet is built, written to a temporary folder
 * and read back from the file's XML, so the assertions concern what was stored. The sheets cover
 * titles, typed values, money formats and sizes beyond the old 256-column and 65536-row limits.
 * Failure cases require an error that names its cause and no file left behind. The last test runs
 * the export through scripted dialogs, with answers queued before the call and the dialogs shown
 * examined after it.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/db/Decimal.h"
#include "platform/excel/Workbook.h"
#include "platform/ui/Ui.h"
#include "tests/platform/excel/XlsxRead.h"

namespace zarv::test {
namespace {

using Cell = XlsxCell;

// Accepts the inline, shared and formula-result text types, so the tests hold whichever way the
// writer stores its strings. A number's empty type is not among them.
bool isText(const Cell& c) { return c.type == QLatin1String("inlineStr") || c.type == QLatin1String("s") || c.type == QLatin1String("str"); }

// gtest builds a new fixture for each test, so each gets its own folder, which QTemporaryDir
// deletes with its files when the test ends.
class Export : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(Export, TitleRowThenHeadersOverTheirColumnsThenTypedCells) {
    // The title takes row 1 and the headers row 2, so the two data rows land in rows 3 and 4. The
    // null values in the second one are there for the empty-cell check on C4.
    excel::Sheet s = excel::sheetOf(
        QStringLiteral("车辆信息"), {QStringLiteral("序号"), QStringLiteral("车牌号"), QStringLiteral("日租金"),
                                     QStringLiteral("购买时间"), QStringLiteral("备注"), QStringLiteral("在用")},
        {{1, QStringLiteral("京A10001"), QVariant::fromValue(*Decimal::parse(QStringLiteral("180.50"))),
          QDate(2023, 3, 15), QStringLiteral("=SUM(A1:A9)"), true},
         {2, QStringLiteral("0123"), QVariant(), QVariant(), QStringLiteral("+1-2"), false}});
    excel::write(path("cars.xlsx"), s);
    const QHash<QString, Cell> c = readCells(path("cars.xlsx"));

    EXPECT_EQ(c.value(QStringLiteral("A1")).value, QStringLiteral("车辆信息"));
    const struct {
        const char* ref;
        const char* text;
    } headers[] = {{"A2", "序号"}, {"B2", "车牌号"}, {"C2", "日租金"}, {"D2", "购买时间"}, {"E2", "备注"}, {"F2", "在用"}};
    for (const auto& h : headers) {
        EXPECT_TRUE(isText(c.value(QString::fromUtf8(h.ref)))) << h.ref;
        EXPECT_EQ(c.value(QString::fromUtf8(h.ref)).value, QString::fromUtf8(h.text)) << h.ref;
    }
    // G is the first column past the six headers, so the header row must end at F.
    EXPECT_FALSE(c.contains(QStringLiteral("G2")));

    // Text stays text, even when it looks like a formula or a number.
    const Cell formulaLike = c.value(QStringLiteral("E3"));
    EXPECT_TRUE(isText(formulaLike));
    EXPECT_FALSE(formulaLike.formula);
    EXPECT_EQ(formulaLike.value, QStringLiteral("=SUM(A1:A9)"));
    EXPECT_TRUE(isText(c.value(QStringLiteral("B4"))));
    // Stored as a number, this would lose its leading zero and come back as 123.
    EXPECT_EQ(c.value(QStringLiteral("B4")).value, QStringLiteral("0123"));
    EXPECT_TRUE(isText(c.value(QStringLiteral("E4"))));

    // Numbers, dates and truth values as such.
    EXPECT_EQ(c.value(QStringLiteral("A3")).type, QString());
    EXPECT_EQ(c.value(QStringLiteral("A3")).value, QStringLiteral("1"));
    // The number is stored without its trailing zero; showing 180.50 is a matter for the cell's
    // format.
    EXPECT_EQ(c.value(QStringLiteral("C3")).value, QStringLiteral("180.5"));
    // 1970-01-01 is serial 25569 and this date is 19431 days later: 25569 + 19431 = 45000.
    EXPECT_EQ(c.value(QStringLiteral("D3")).value, QStringLiteral("45000"));  // 2023-03-15 as a date serial
    // A date is stored as a plain number, so without a style of its own the cell would show 45000.
    EXPECT_NE(c.value(QStringLiteral("D3")).style, 0) << "a date format";
    EXPECT_EQ(c.value(QStringLiteral("F3")).type, QStringLiteral("b"));
    EXPECT_EQ(c.value(QStringLiteral("F3")).value, QStringLiteral("1"));
    EXPECT_FALSE(c.contains(QStringLiteral("C4"))) << "an empty value leaves the cell empty";
}

// Money stays a number and shows two places; other numbers keep General.
TEST_F(Export, MoneyIsANumberInTheTwoPlaceFormat) {
    // excel::money marks the amount for the two-place format. The parse result is dereferenced
    // unchecked, so the text must be a valid decimal.
    const auto amount = [](const char* text) { return excel::money(*Decimal::parse(QString::fromUtf8(text))); };
    excel::write(path("money.xlsx"),
                 excel::sheetOf(QString(), {QStringLiteral("金额"), QStringLiteral("数量")},
                                {{amount("1250.5"), 3},
                                 {amount("3000"), QVariant::fromValue(*Decimal::parse(QStringLiteral("2.5")))},
                                 {amount("-0.01"), QVariant()},
                                 {amount("1234567.89"), QVariant()}}));
    // There is no title row here, so the headers are in row 1 and the amounts in A2 to A5.
    const QHash<QString, Cell> c = readCells(path("money.xlsx"));
    const struct {
        const char* ref;
        const char* value;
    } money[] = {{"A2", "1250.5"}, {"A3", "3000"}, {"A4", "-0.01"}, {"A5", "1234567.89"}};
    for (const auto& m : money) {
        const Cell& cell = c.value(QString::fromUtf8(m.ref));
        EXPECT_EQ(cell.type, QString()) << m.ref << ": a number";
        EXPECT_EQ(cell.value, QString::fromUtf8(m.value)) << m.ref;
        EXPECT_EQ(cell.format, QString::fromUtf8(excel::kMoneyFormat)) << m.ref;
    }
    // B2 holds an integer and B3 a Decimal not passed through excel::money; neither may pick up
    // the money format, nor may the header in A1.
    EXPECT_EQ(c.value(QStringLiteral("B2")).format, QString());
    EXPECT_EQ(c.value(QStringLiteral("B3")).format, QString());
    EXPECT_EQ(c.value(QStringLiteral("A1")).format, QString());
}

TEST_F(Export, NoTitleMeansHeadersInTheFirstRow) {
    excel::write(path("plain.xlsx"), excel::sheetOf(QString(), {QStringLiteral("a"), QStringLiteral("b")}, {{1, 2}}));
    const QHash<QString, Cell> c = readCells(path("plain.xlsx"));
    // With the headers in row 1 the data starts in row 2, which puts the value 2, under header b,
    // in B2.
    EXPECT_EQ(c.value(QStringLiteral("A1")).value, QStringLiteral("a"));
    EXPECT_EQ(c.value(QStringLiteral("B2")).value, QStringLiteral("2"));
}

TEST_F(Export, NoCapOnColumnsOrRowsBelowTheFormatsOwn) {
    excel::Sheet wide;
    for (int i = 0; i < 300; ++i) wide.headers << QStringLiteral("列%1").arg(i + 1);
    wide.rowCount = 70000;
    // Values are supplied on demand, so 300 by 70000 cells need not be held in a list. Just the
    // first and last columns are filled, which still makes the sheet reach its far corner.
    wide.cell = [](int r, int c) { return c == 0 || c == 299 ? QVariant(r + 1) : QVariant(); };
    excel::write(path("big.xlsx"), wide);
    const QHash<QString, Cell> c = readCells(path("big.xlsx"));
    // KN is column 300: K is 11 and N is 14, and 11 * 26 + 14 = 300. The header row pushes the
    // last data row, index 69999, to row 70001, where the callback's r + 1 gives 70000.
    EXPECT_EQ(c.value(QStringLiteral("KN1")).value, QStringLiteral("列300"));
    EXPECT_EQ(c.value(QStringLiteral("A70001")).value, QStringLiteral("70000"));
    EXPECT_EQ(c.value(QStringLiteral("KN70001")).value, QStringLiteral("70000"));
}

TEST_F(Export, WhatCannotBeWrittenIsAnErrorAndLeavesNoFile) {
    // This sheet is valid, so in the first case the absent folder alone can cause the error.
    const excel::Sheet good = excel::sheetOf(QString(), {QStringLiteral("备注")}, {{QStringLiteral("好")}});
    const excel::Sheet tooLong = excel::sheetOf(QString(), {QStringLiteral("备注")}, {{QString(excel::kMaxTextLength + 1, u'字')}});
    // No cell callback is set: the row count by itself has to be refused.
    excel::Sheet tooMany;
    tooMany.headers = {QStringLiteral("a")};
    tooMany.rowCount = excel::kMaxRows;  // with its header row, one too many
    // The cases point at the sheets above, which must outlive the array.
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
            // The message must give the path or the limit that was broken, not merely say that
            // writing failed.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << c.name << ": " << qPrintable(e.message());
        }
        EXPECT_FALSE(QFile::exists(c.path)) << c.name;
    }
}

TEST_F(Export, ExportAsksForTheFileAddsTheSuffixAndReportsFailure) {
    const excel::Sheet s = excel::sheetOf(QString(), {QStringLiteral("a")}, {{1}});
    {
        ui::ScriptScope script;
        // The queued answer to the save dialog has no suffix, so the export must add .xlsx itself,
        // even though the suggested name ends in .xls.
        script->files.push_back(path("chosen"));
        EXPECT_EQ(excel::exportSheet(nullptr, s, QStringLiteral("车辆.xls")), path("chosen.xlsx"));
        EXPECT_TRUE(QFile::exists(path("chosen.xlsx")));
        // An ASSERT, because the next line indexes the list and must not run when it is empty.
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
        // The chosen folder does not exist, so the write fails after the dialog was answered. The
        // caller gets an empty path, as on cancelling, but here the user is also told.
        script->files.push_back(dir.filePath(QStringLiteral("absent/x.xlsx")));
        EXPECT_EQ(excel::exportSheet(nullptr, s, QString()), QString());
        ASSERT_EQ(script->messageTexts().size(), 1);
        EXPECT_TRUE(script->messageTexts()[0].contains(QStringLiteral("absent/x.xlsx")));
        // The message comes after the save dialog in the list, hence last().
        EXPECT_EQ(script->shown.last().icon, ui::Icon::Critical);
    }
}

}  // namespace
}  // namespace zarv::test
