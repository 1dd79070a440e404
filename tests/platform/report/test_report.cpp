/*
 * Checks report printing from placeholder text up to whole PDFs, most of them read back as text
 * through pdfPages or pdfDrawnText. The first cases need no database: they feed hand-made rows to
 * grouping, fitting, layout and rendering. The ReportPrint cases insert cars into a test table and
 * send them through a command, a DataEnvironment and a design, ending in a PDF or in a preview
 * caught by a handler. Both halves share the designs of testLibrary and the fixed print time, so
 * expected texts can be written out in full. An environment keeps its rows until it is released,
 * which is why the fixture releases it after each test.
 */
#include <QFile>
#include <QFontMetricsF>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QPrintPreviewWidget>
#include <optional>

#include "data/connection/ConnectDB.h"
#include "data/exchange/ConnectDB1.h"
#include "deploy/demo/ExchangeDemo.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/report/Builders.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Library.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "platform/report/ReportError.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/DbTest.h"

namespace zarv::deploy {
// The table behind the database cases. Its column names differ in part from the field names the
// designs use; the aliases in the procedures below bridge the two.
ZARV_SCHEMA(test_report_cars) {
    using namespace col;
    schema.addTable({QStringLiteral("t_rpt_car"),
                     {id("id"), text("vehiclename", 20), text("serialnumber", 20), text("color", 10),
                      date("datepurchased"), money("purchaseprice"), text("note", 30)}});
}
}  // namespace zarv::deploy

namespace zarv::db {
ZARV_PROCEDURES(test_report_cars) {
    // One select list for all three procedures, so any of them can feed the designs below. The
    // aliases vehicleitemid, SerialNumber and PurchasePrice are the names the columns and totals
    // refer to.
    const QString select = QStringLiteral(
        "SELECT id AS vehicleitemid, vehiclename, serialnumber AS SerialNumber, color, datepurchased, "
        "purchaseprice AS PurchasePrice, note FROM t_rpt_car ");
    // The order by id matters to the grouped tests: groups print in order of first appearance, so
    // without a fixed row order their footers could change places.
    catalog.add({QStringLiteral("test_RptCars"), {}, {{select + QStringLiteral("ORDER BY id")}}});
    catalog.add({QStringLiteral("test_RptCarByID"), {QStringLiteral("ID")},
                 {{select + QStringLiteral("WHERE id = :ID")}}});
    catalog.add({QStringLiteral("test_RptCarsByName"), {QStringLiteral("VehicleName")},
                 {{select + QStringLiteral("WHERE vehiclename = :VehicleName ORDER BY id")}}});
}
}  // namespace zarv::db

namespace zarv::test {
namespace {

using report::Aggregate;
using report::Align;

// Every design and command built by testLibrary uses this one environment name, and the fixture
// releases the same name in TearDown.
const QString kEnv = QStringLiteral("TestEnv");
// Month, day, hour, minute and second all have one digit, which shows where padding applies: the
// expected print is 2024年5月1日 9:05:03, with zeros for minutes and seconds only.
const QDateTime kPrinted(QDate(2024, 5, 1), QTime(9, 5, 3));

// The common base of the list designs: same columns and same report totals, bound to the given
// command. Callers add group fields or further columns, or replace the totals, before passing it
// to buildList.
report::ListDef carList(const char* name, const char* command) {
    report::ListDef s;
    s.name = QString::fromUtf8(name);
    s.caption = QStringLiteral("车辆信息表");
    s.environment = kEnv;
    s.command = QString::fromUtf8(command);
    s.columns = {{QStringLiteral("车牌号"), QStringLiteral("SerialNumber")},
                 {QStringLiteral("颜色"), QStringLiteral("color")},
                 {QStringLiteral("购买时间"), QStringLiteral("datepurchased")},
                 {QStringLiteral("购买价格(元)"), QStringLiteral("PurchasePrice"), Align::Right}};
    s.totals = {report::count("vehicleitemid", "车辆总数："), report::sum("PurchasePrice", "总价值(元)：")};
    return s;
}

report::Library testLibrary() {
    report::Library lib;
    // Bound as the program binds its commands: to the stored connection settings.
    lib.commands.databases = {{[] { return ConnectionSettings::fromStored().options; }, QString()},
                              {[] { return ConnectDB1::settings().options; }, QLatin1String(db::kExchangeCatalog)}};
    // CarsAll_Grouping and CarsAll run the same procedure; only the first gathers its rows by
    // vehiclename. A design has to name the command whose shape it expects.
    lib.commands.add(report::grouping("TestEnv", "CarsAll_Grouping", "test_RptCars", "vehiclename"));
    lib.commands.add(report::procedure("TestEnv", "CarsAll", "test_RptCars"));
    lib.commands.add(report::procedure("TestEnv", "CarByID", "test_RptCarByID", "ID integer"));
    // The parameter takes 10 characters while the table column holds 20, so a name can fit the
    // column and still be too long for the command. ValueLongerThanItsParameterIsRefused relies on
    // that gap.
    lib.commands.add(report::grouping("TestEnv", "CarsByName_Grouping", "test_RptCarsByName", "vehiclename",
                                      "VehicleName text 10"));

    report::ListDef grouped = carList("tstCarsGrouped", "CarsAll_Grouping");
    grouped.groupField = QStringLiteral("vehiclename");
    grouped.groupCaption = QStringLiteral("车辆名称");
    grouped.groupTotals = {report::count("vehicleitemid", "车辆数"), report::sum("PurchasePrice", "价值")};
    lib.addDesign(report::buildList(grouped));

    report::ListDef flat = carList("tstCars", "CarsAll");
    // A count tied to a field that is often NULL, so a test can tell counting rows from counting
    // filled values.
    flat.totals.push_back(report::count("note", "备注数："));
    lib.addDesign(report::buildList(flat));

    report::RecordDef rec;
    rec.name = QStringLiteral("tstCar");
    rec.caption = QStringLiteral("车辆信息表");
    rec.environment = kEnv;
    rec.command = QStringLiteral("CarByID");
    // The order decides the print: the record form sets two fields to a line, so plate and name
    // share the first line, colour and price the second, and the note stands alone on the third.
    rec.fields = {{QStringLiteral("车牌号"), QStringLiteral("SerialNumber")},
                  {QStringLiteral("车辆名称"), QStringLiteral("vehiclename")},
                  {QStringLiteral("颜色"), QStringLiteral("color")},
                  {QStringLiteral("购买价格(元)"), QStringLiteral("PurchasePrice")},
                  {QStringLiteral("备注"), QStringLiteral("note")}};
    lib.addDesign(report::buildRecord(rec));
    return lib;
}

// ---------------------------------------------------------------- pure parts

TEST(ReportPlaceholders, FillInPageNumbersAndThePrintTime) {
    // Expanded for page 2 of 3. The last two cases hold the rule for anything that is no
    // placeholder: an unknown letter after the percent sign, or a percent sign at the end, stays
    // as written.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"%p", "2"},
        {"%P", "3"},
        {"第 %p / %P 页", "第 2 / 3 页"},
        {"%p%P", "23"},
        {"%D", "2024年5月1日"},
        {"%T", "9:05:03"},
        {"打印时间:%D %T", "打印时间:2024年5月1日 9:05:03"},
        {"打印时间:", "打印时间:"},
        {"100%", "100%"},
        {"%x %", "%x %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(report::expandPlaceholders(QString::fromUtf8(c.text), 2, 3, kPrinted), QString::fromUtf8(c.expected))
            << c.text;
}

TEST(ReportGrouping, GathersRowsByTheValueTheDatabaseWouldCallEqual) {
    const struct {
        const char* name;
        QVariantList values;
        // The value expected is the spelling of the group's first row: "abc" and "ABC " fall
        // together and print as "abc". Rows are indexes into the input, in input order.
        std::vector<std::pair<QString, QVector<int>>> groups;  // value as printed, rows
    } cases[] = {
        {"three plates in order of appearance",
         {QStringLiteral("京B"), QStringLiteral("京A"), QStringLiteral("京B"), QStringLiteral("京C")},
         {{QStringLiteral("京B"), {0, 2}}, {QStringLiteral("京A"), {1}}, {QStringLiteral("京C"), {3}}}},
        {"case and trailing blanks do not count",
         {QStringLiteral("abc"), QStringLiteral("ABC "), QStringLiteral("abd")},
         {{QStringLiteral("abc"), {0, 1}}, {QStringLiteral("abd"), {2}}}},
        {"NULL is a group of its own, apart from the empty text",
         {QVariant(), QStringLiteral(""), QVariant()},
         {{QString(), {0, 2}}, {QString(), {1}}}},
        {"no rows, no groups", {}, {}},
    };
    for (const auto& c : cases) {
        report::Rows rows;
        rows.columns = {QStringLiteral("SerialNumber"), QStringLiteral("n")};
        for (const QVariant& v : c.values) rows.rows.append(QVector<QVariant>{v, 1});
        // The field is given as "serialnumber" while the column is "SerialNumber", so this also
        // checks that columns are found without regard to case.
        const report::ReportData d = report::grouped(QStringLiteral("X_Grouping"), rows, QStringLiteral("serialnumber"));
        // Has to be an ASSERT: the loop below indexes c.groups by the actual group count and would
        // run past its end on a mismatch.
        ASSERT_EQ(d.groups.size(), int(c.groups.size())) << c.name;
        for (int g = 0; g < d.groups.size(); ++g) {
            // A NULL and an empty text both display as nothing, so for that case the row lists
            // checked next are what tells the two groups apart.
            EXPECT_EQ(report::displayText(d.groups[g].value), c.groups[g].first) << c.name;
            EXPECT_EQ(d.groups[g].rows, c.groups[g].second) << c.name;
        }
    }
}

TEST(ReportGrouping, AGroupFieldTheRowsLackIsAnError) {
    report::Rows rows;
    rows.columns = {QStringLiteral("a")};
    rows.rows.append(QVector<QVariant>{1});
    try {
        report::grouped(QStringLiteral("X_Grouping"), rows, QStringLiteral("b"));
        // Reached only when grouped returns normally; without it the test would pass with no error
        // raised at all.
        FAIL() << "no error";
    } catch (const report::ReportError& e) {
        EXPECT_EQ(e.number(), report::errc::MissingField);
    }
}

TEST(ReportTextMaps, NameSharedGlyphsByTheCharactersDrawn) {
    // Keys are codes of radicals, values the ordinary characters that look the same: 0x2ECB
    // becomes 0x8F66 (车). A PDF text map naming the radical would make copied or searched text
    // differ from what was printed.
    const QHash<char16_t, char16_t> fixes = {{0x2ECB, 0x8F66}, {0x2F47, 0x65E5}, {0x2EDA, 0x9875}};
    const struct {
        const char* name;
        const char* map;
        // In a bfrange line the first two codes are glyph codes and only the third part names
        // characters. A run over 0006 to 0007 starting at 2ECB also names 2ECC for the second
        // glyph by counting on, so changing the start would rename that one too; such a run is
        // left alone.
        const char* expected;
    } cases[] = {
        {"single code", "1 beginbfchar\n<0003> <2ECB>\nendbfchar\n", "1 beginbfchar\n<0003> <8F66>\nendbfchar\n"},
        {"array of codes", "1 beginbfrange\n<0001> <0003> [<2ECB> <4E00> <2F47>]\nendbfrange\n",
         "1 beginbfrange\n<0001> <0003> [<8F66> <4E00> <65E5>]\nendbfrange\n"},
        {"run of one", "1 beginbfrange\n<0005> <0005> <2EDA>\nendbfrange\n",
         "1 beginbfrange\n<0005> <0005> <9875>\nendbfrange\n"},
        {"a longer run stays", "1 beginbfrange\n<0006> <0007> <2ECB>\nendbfrange\n",
         "1 beginbfrange\n<0006> <0007> <2ECB>\nendbfrange\n"},
        {"source codes stay", "1 beginbfrange\n<2ECB> <2ECB> <4E00>\nendbfrange\n",
         "1 beginbfrange\n<2ECB> <2ECB> <4E00>\nendbfrange\n"},
        {"outside a map nothing changes", "stream <2ECB> endstream", "stream <2ECB> endstream"},
    };
    for (const auto& c : cases) {
        QByteArray pdf(c.map);
        // Works on the array in place. In these cases four hex digits replace four, so the length
        // of the data does not change.
        report::mendTextMaps(pdf, fixes);
        EXPECT_EQ(pdf, QByteArray(c.expected)) << c.name;
    }
}

TEST(ReportTextMaps, ACharacterDrawnItselfKeepsItsName) {
    // 户 shares its glyph with the radical ⼾; with both drawn the map cannot tell them apart.
    EXPECT_EQ(report::textMapFixes(QStringLiteral("用户")).value(0x2F3E), char16_t(0x6237));
    // Once the radical itself is in the text, a fix for 0x2F3E would turn it into 户 as well, so
    // none may be offered.
    EXPECT_FALSE(report::textMapFixes(QStringLiteral("用户⼾")).contains(0x2F3E));
    EXPECT_TRUE(report::textMapFixes(QStringLiteral("ABC 123")).isEmpty());
}

// Cars of the test designs held in memory: `models` models of `each` cars, a value per column.
report::Rows carRows(int models, int each, const QString& color = QStringLiteral("白")) {
    // Ids and plates step by a hundred per model, so they stay distinct up to 100 cars each: model
    // 1, car 2 has id 102 and plate 京C30102. The tests search for these plates to find rows on a
    // page.
    report::Rows rows;
    // The same names in the same order as the select list of the procedures, so the designs work
    // on either source. The price is at index 5, which MoneyPrintsWithTwoPlaces overwrites by
    // position.
    rows.columns = {QStringLiteral("vehicleitemid"), QStringLiteral("vehiclename"), QStringLiteral("SerialNumber"),
                    QStringLiteral("color"), QStringLiteral("datepurchased"), QStringLiteral("PurchasePrice"),
                    QStringLiteral("note")};
    for (int m = 0; m < models; ++m)
        for (int i = 0; i < each; ++i)
            rows.rows.append({m * 100 + i, QStringLiteral("型%1").arg(m), QStringLiteral("京C%1").arg(30000 + m * 100 + i),
                              color, QStringLiteral("2023-03-15"), QStringLiteral("1130.5"), QString()});
    return rows;
}

TEST(ReportFit, AValueIsFittedToItsBoxSmallerOrCutWithAMark) {
    // A box 1500 wide and 380 high. The three texts below are chosen against that width at 12
    // points: one fits, one fits after shrinking, one does not fit even at the smallest size.
    const report::Control box = report::textBox(QStringLiteral("txt"), QStringLiteral("note"), QString(), 0, 0, 1500, 380,
                                                report::Font{QStringLiteral("宋体"), 12, false});
    const int full = report::reportFont(box.font).pixelSize();
    const struct {
        const char* text;
        // Cutting comes after shrinking, so a cut value is expected to be smaller as well; the
        // case of full size with a cut does not occur here.
        bool smaller, cut;
    } cases[] = {{"京A10001", false, false},
                 {"2026-12-15 09", true, false},  // a little too long: smaller
                 {"HT20260105090307C001HT20260105090307C001", true, true}};
    for (const auto& c : cases) {
        const report::Fitted fit = report::fitText(box, QString::fromUtf8(c.text), QSizeF(box.width, box.height));
        EXPECT_EQ(fit.font.pixelSize() < full, c.smaller) << c.text;
        EXPECT_EQ(fit.cut, c.cut) << c.text;
        EXPECT_FALSE(fit.lines) << c.text;
        // Shrinking has a floor, kSmallestFit as a share of the full size, cut down to whole
        // pixels as the font size is.
        EXPECT_GE(fit.font.pixelSize(), int(full * report::kSmallestFit)) << c.text;
        EXPECT_LE(QFontMetricsF(fit.font).horizontalAdvance(fit.text), box.width) << c.text;
        // A cut keeps the beginning of the value and ends in the mark; without a cut the text must
        // come back unchanged, however small the font became.
        if (c.cut) EXPECT_TRUE(fit.text.endsWith(QStringLiteral("…")) && fit.text.startsWith(QStringLiteral("HT2026")));
        else EXPECT_EQ(fit.text, QString::fromUtf8(c.text));
    }
}

// A long value leaves the lines below in place: as many rows to a page as with short values.
TEST(ReportLayout, LongValuesKeepEveryRowOneLineHigh) {
    const report::Library lib = testLibrary();
    const report::Design& d = *lib.design(QStringLiteral("tstCars"));
    // Page count of 60 cars that differ only in their colour text. If a long colour wrapped and
    // made its row higher, fewer rows would fit and the count would rise.
    const auto pages = [&d](const QString& color) {
        return report::Renderer(d, report::flat(d.command, carRows(1, 60, color))).pageCount();
    };
    const int plain = pages(QStringLiteral("白"));
    // With everything on one page, higher rows could go unnoticed; the comparison below needs a
    // list that already breaks.
    EXPECT_GT(plain, 1);
    // Far too long, and just about filling the box.
    for (const QString& color : {QString(30, u'长'), QStringLiteral("珍珠白金属漆")}) EXPECT_EQ(pages(color), plain) << qPrintable(color);
    // The count alone does not show what became of the value, so one car is printed and its text
    // must end in the mark.
    const QString text = pdfDrawnText(report::renderPdf(d, report::flat(d.command, carRows(1, 1, QString(40, u'长'))), kPrinted));
    EXPECT_TRUE(text.contains(QStringLiteral("长长…"))) << qPrintable(text);
}

// However the rows fall, a group footer stands on the page of its group's last row, and the
// report footer on the page of the last row: no page starts with a footer.
TEST(ReportLayout, FootersStayWithTheirRows) {
    const report::Library lib = testLibrary();
    const report::Design& grouped = *lib.design(QStringLiteral("tstCarsGrouped"));
    const report::Design& flat = *lib.design(QStringLiteral("tstCars"));
    // Stepping the group size one car at a time moves the page break past every position around a
    // footer, including the one where the rows just fill a page and the footer alone would spill
    // over.
    for (int each = 25; each <= 45; ++each) {
        SCOPED_TRACE(each);
        // Two groups give a footer in the middle of the report as well as one at the end, followed
        // by the report totals.
        const QStringList g = pdfPages(report::renderPdf(
            grouped, report::grouped(grouped.command, carRows(2, each), QStringLiteral("vehiclename")), kPrinted));
        // Starts at the second page, since the first one opens with the title and can't begin with
        // a carried-over footer.
        for (int p = 1; p < g.size(); ++p) {
            // The first line under the captions is a row of cars.
            QStringList lines = g[p].split(u'\n', Qt::SkipEmptyParts);
            // Takes lines off the top until the first car. Whatever is removed may be column
            // captions, but neither a group footer nor the report totals; a page left with no car
            // at all is checked to its last line.
            while (!lines.isEmpty() && !lines.front().contains(QStringLiteral("京C"))) {
                EXPECT_FALSE(lines.front().contains(QStringLiteral("车辆名称")) || lines.front().contains(QStringLiteral("车辆总数")))
                    << "page " << p + 1 << ": " << qPrintable(lines.front());
                lines.removeFirst();
            }
        }
        // The flat list gets 20 more cars, 45 to 65 in all. With each at 25 the last plate is
        // 京C30044, and it has to share the last page with the totals.
        const QStringList f = pdfPages(report::renderPdf(flat, report::flat(flat.command, carRows(1, each + 20)), kPrinted));
        EXPECT_TRUE(f.last().contains(QStringLiteral("京C%1").arg(30000 + each + 19))) << "the last row with the totals";
        EXPECT_TRUE(f.last().contains(QStringLiteral("车辆总数")));
    }
}

// Columns that their longest values make wider than the design take the
// page's whole width, then the page turned; each value prints whole.
TEST(ReportLayout, ColumnsTooWideForThePageWidenItThenTurnIt) {
    const QString number = QStringLiteral("HT2026122709000010001");
    const struct {
        int columns;
        int designed;  // the design's width
        int width;     // as built
        // Three columns fit the designed 10000 and leave it alone. Four need more than 9000 and
        // get 10906 upright; five need more than an upright page gives and get 15838 on a turned
        // one.
        bool landscape;
    } cases[] = {{3, 10000, 10000, false}, {4, 9000, 10906, false}, {5, 10000, 15838, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        report::ListDef def;
        def.name = QStringLiteral("tstWide");
        def.caption = QStringLiteral("合同");
        def.environment = QStringLiteral("DataEnvironment1");
        def.command = QStringLiteral("Wide");
        def.width = c.designed;
        report::Rows rows;
        // A single row, which the loop fills with one cell per column so that cells and column
        // names stay in step.
        rows.rows.append(QVector<QVariant>());
        for (int i = 0; i < c.columns; ++i) {
            const QString field = QStringLiteral("n%1").arg(i);
            // The last value is the longest text the column must hold. It is what makes buildList
            // widen the design; the rows themselves are not known to it.
            def.columns.push_back({QStringLiteral("合同编号"), field, report::Align::Left, 0, number});
            rows.columns << field;
            rows.rows[0] << QVariant(number);
        }
        const report::Design d = report::buildList(def);
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.landscape, c.landscape);
        // A turned page is as wide as the paper is high.
        EXPECT_EQ(report::paperWidth(d), c.landscape ? report::kPaperHeight : report::kPaperWidth);
        const QString text = pdfDrawnText(report::renderPdf(d, report::flat(d.command, rows), kPrinted));
        // A value cut to fit would lose its end and not be counted, so the count equals the
        // columns only if every number printed whole.
        EXPECT_EQ(text.count(number), c.columns) << qPrintable(text);
    }
}

// Money fields and money totals print with two places, an empty print's money total as 0.00;
// other numbers as they stand.
TEST(ReportLayout, MoneyPrintsWithTwoPlaces) {
    report::Library lib;
    // The comparison yields 0 on a match, so the price field gets 2 places and every other field
    // -1, meaning the number prints as it stands.
    lib.fieldPlaces = [](const QString& f) { return f.compare(QLatin1String("PurchasePrice"), Qt::CaseInsensitive) ? -1 : 2; };
    lib.addDesign(*testLibrary().design(QStringLiteral("tstCars")));
    // Fetched from this library, not from testLibrary: renderPdf receives only the design, so the
    // places have to reach it by way of the library it was added to.
    const report::Design& d = *lib.design(QStringLiteral("tstCars"));
    const struct {
        QVariant price;
        const char* shown;
    } cases[] = {{QStringLiteral("1130.5"), "1130.50"}, {3622, "3622.00"}, {1130.5, "1130.50"}, {QString(), ""}};
    // The price comes as text, as an integer, as a double and as a null. The null leaves its cell
    // blank while the total over it still prints 0.00.
    for (const auto& c : cases) {
        report::Rows rows = carRows(1, 1);
        rows.rows[0][5] = c.price;
        const QString page = pdfPages(report::renderPdf(d, report::flat(d.command, rows), kPrinted)).join(QString());
        const QString shown = QString::fromUtf8(c.shown);
        EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("京C30000"))), QStringLiteral("京C30000白2023-03-15") + shown);
        EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("总价值(元)："))),
                  QStringLiteral("总价值(元)：") + (shown.isEmpty() ? QStringLiteral("0.00") : shown));
    }
    // No rows at all: the money total takes its two places even here, while the count stays a
    // plain 0.
    report::Rows empty = carRows(0, 0);
    const QString page = pdfPages(report::renderPdf(d, report::flat(d.command, empty), kPrinted)).join(QString());
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("总价值(元)："))), QStringLiteral("总价值(元)：0.00"));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("车辆总数："))), QStringLiteral("车辆总数：0"));
}

TEST(ReportPdf, ChineseTextReadsBackAsPrinted) {
    // Characters the CJK font draws with a glyph it shares with another code.
    const QString text = QStringLiteral("车辆 页 日期 月 一人 门店 长 风 见 金额 用户 手机 身份 黑名单 工厂 大小 子女");
    report::Design d;
    d.name = QStringLiteral("tstText");
    d.caption = text;
    // Only the detail section gets a height and a control, so the label is the whole text of the
    // page and the comparison can be exact.
    d.section(report::SectionKind::Detail).height = 400;
    report::Control c;
    c.kind = report::ControlKind::Label;
    c.text = text;
    c.width = 10000;
    c.height = 400;
    c.font = {QStringLiteral("宋体"), 12, false};
    d.section(report::SectionKind::Detail).controls.push_back(c);
    report::Rows rows;
    // A row without cells is enough: the detail section prints once per row, and a label reads no
    // field.
    rows.rows.append(QVector<QVariant>{});
    const QStringList pages = pdfPages(report::renderPdf(d, report::flat(QStringLiteral("x"), rows), kPrinted));
    ASSERT_EQ(pages.size(), 1);
    // Compared without blanks, since the layout mode of pdftotext may space the words differently
    // from the label.
    EXPECT_EQ(squeezed(pages[0]), squeezed(text));
}

// ---------------------------------------------------------- over a database

class ReportPrint : public DbTest {
protected:
    // Replaces the preview window by a handler that notes what would have been shown, so show and
    // print run without anyone to close a dialog. When the base class skips or fails, nothing is
    // installed.
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        previous_ = report::setPreviewHandler([this](report::PreviewRequest& r) {
            shownTitles << r.dialog.windowTitle();
            const auto* view = r.dialog.findChild<QPrintPreviewWidget*>();
            // A dialog without a preview widget is noted as false instead of being dereferenced.
            previewFitsWidth << (view && view->zoomMode() == QPrintPreviewWidget::FitToWidth);
            shownDesigns << r.design.name;
            shownRows << r.data.rows.rows.size();
            if (paintPreview) {
                // What the preview paints, as the printer would receive it.
                r.printer.setOutputFormat(QPrinter::PdfFormat);
                r.printer.setOutputFileName(dir.filePath(QStringLiteral("preview.pdf")));
                // Raising the signal by hand runs the painting connected to the dialog without
                // opening it, and the output lands in preview.pdf under the fixture's directory.
                Q_EMIT r.dialog.paintRequested(&r.printer);
            }
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is.
        report::setPreviewHandler(previous_);
        // Rows and connection are held under the name, beyond the test that made them. Without the
        // release the next test could print this one's cars.
        report::DataEnvironment::release(kEnv);
        DbTest::TearDown();
    }
    void addCar(const char* name, const char* plate, const QVariant& price, const QVariant& note = {}) {
        // A price or note that is not given is bound as a null of type string, which stores NULL
        // instead of an empty text.
        exec(QStringLiteral("INSERT INTO t_rpt_car (vehiclename, serialnumber, color, datepurchased, purchaseprice, note) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {QString::fromUtf8(name), QString::fromUtf8(plate), QStringLiteral("白"), QStringLiteral("2023-03-15"),
              price.isValid() ? price : QVariant(QMetaType::fromType<QString>()),
              note.isValid() ? note : QVariant(QMetaType::fromType<QString>())});
    }
    // Two models, two and three cars, interleaved.
    void addFleet() {
        // The sums the tests expect: 桑塔纳 100.50 + 200 = 300.5, 捷达 150.25 + 50 = 200.25 with the
        // NULL price left out, together 500.75. The notes are on two cars of different models.
        addCar("桑塔纳", "京A10001", QStringLiteral("100.50"), QStringLiteral("新车"));
        addCar("捷达", "京B20001", QStringLiteral("150.25"));
        addCar("桑塔纳", "京A10002", QStringLiteral("200"));
        addCar("捷达", "京B20002", QVariant(), QStringLiteral("待修"));
        addCar("捷达", "京B20003", QStringLiteral("50"));
    }
    // Runs the command explicitly with the given values and then prints the rows that run left in
    // the environment. The environment stays open until TearDown.
    QByteArray render(const QString& design, const QString& command, const QVariantList& values = {}) {
        report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, kEnv);
        env.run(command, values);
        return report::renderPdf(*lib.design(design), env.rows(command), kPrinted);
    }
    // Ids are given by the database on insert, so tests look them up by plate.
    int carId(const char* plate) {
        return scalar(QStringLiteral("SELECT id FROM t_rpt_car WHERE serialnumber = ?"), {QString::fromUtf8(plate)}).toInt();
    }

    // Each test has its own library, so designs, commands and settings added in one do not show up
    // in another.
    report::Library lib = testLibrary();
    QTemporaryDir dir;
    // Off by default, as painting costs a render; a test sets it before calling show.
    bool paintPreview = false;
    QList<bool> previewFitsWidth;
    QStringList shownTitles, shownDesigns;
    QVector<int> shownRows;

private:
    report::PreviewHandler previous_;
};

TEST_F(ReportPrint, GroupedListPrintsEachGroupWithItsFunctionsAndTheReportTotals) {
    addFleet();
    const QByteArray pdf = render(QStringLiteral("tstCarsGrouped"), QStringLiteral("CarsAll_Grouping"));
    keepPagePng(pdf, QStringLiteral("report_grouped_list"));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];

    EXPECT_TRUE(squeezed(page).startsWith(QStringLiteral("车辆信息表"))) << qPrintable(page);
    for (const char* caption : {"车牌号", "颜色", "购买时间", "购买价格(元)"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_TRUE(squeezed(lineWith(page, QStringLiteral("京A10001"))).contains(QStringLiteral("2023-03-15")));
    // This library has no fieldPlaces, so 100.50 prints as 100.5. MoneyPrintsWithTwoPlaces covers
    // the other case.
    EXPECT_TRUE(squeezed(lineWith(page, QStringLiteral("京A10001"))).endsWith(QStringLiteral("100.5")));

    // One footer per model, in the order the models first come, with count and sum.
    const QString santana = squeezed(lineWith(page, QStringLiteral("桑塔纳")));
    const QString jetta = squeezed(lineWith(page, QStringLiteral("捷达")));
    // The count takes in every row of the group, the sum only the prices present: 捷达 has 3 cars
    // but the value of two.
    EXPECT_EQ(santana, QStringLiteral("车辆名称桑塔纳车辆数2价值300.5"));
    EXPECT_EQ(jetta, QStringLiteral("车辆名称捷达车辆数3价值200.25"));
    EXPECT_LT(page.indexOf(QStringLiteral("桑塔纳")), page.indexOf(QStringLiteral("捷达")));
    // The detail lines of a group stand above its footer.
    EXPECT_LT(page.indexOf(QStringLiteral("京A10002")), page.indexOf(QStringLiteral("桑塔纳")));
    // 京B20001 was inserted second, between the two 桑塔纳 cars. Its place below their footer shows
    // that rows are gathered by group and not merely broken where the name changes.
    EXPECT_GT(page.indexOf(QStringLiteral("京B20001")), page.indexOf(QStringLiteral("桑塔纳")));

    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("车辆总数："))), QStringLiteral("车辆总数：5"));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("总价值(元)："))), QStringLiteral("总价值(元)：500.75"));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("打印时间:"))), QStringLiteral("打印时间:2024年5月1日9:05:03"));
    EXPECT_TRUE(squeezed(page).endsWith(QStringLiteral("第1/1页")));
}

TEST_F(ReportPrint, RecordDesignPrintsEachValueBesideItsCaption) {
    addFleet();
    const QByteArray pdf = render(QStringLiteral("tstCar"), QStringLiteral("CarByID"), {carId("京B20001")});
    keepPagePng(pdf, QStringLiteral("report_record"));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    EXPECT_TRUE(squeezed(page).startsWith(QStringLiteral("车辆信息表")));
    // The whole line is compared, so this also fixes that two fields share a line and in which
    // order.
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("车牌号"))), QStringLiteral("车牌号京B20001车辆名称捷达"));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("颜色"))), QStringLiteral("颜色白购买价格(元)150.25"));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("备注"))), QStringLiteral("备注"));  // NULL prints empty
    EXPECT_FALSE(page.contains(QStringLiteral("京A10001")));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("打印时间:"))), QStringLiteral("打印时间:2024年5月1日9:05:03"));
    EXPECT_FALSE(page.contains(QStringLiteral("页")));  // this form carries no page numbers
}

TEST_F(ReportPrint, KeyWithoutRecordPrintsTitleAndFooterOnly) {
    addFleet();
    // No car has this id, so the run succeeds with no rows. The exact comparison proves that the
    // field captions, which belong to a record, are left out too.
    const QStringList pages = pdfPages(render(QStringLiteral("tstCar"), QStringLiteral("CarByID"), {999999}));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(squeezed(pages[0]), QStringLiteral("车辆信息表打印时间:2024年5月1日9:05:03"));
}

TEST_F(ReportPrint, EmptyRowsetPrintsCaptionsAndTotalsWithoutGroups) {
    // No car was added. Column captions and report totals do not depend on rows, group footers do.
    const QStringList pages = pdfPages(render(QStringLiteral("tstCarsGrouped"), QStringLiteral("CarsAll_Grouping")));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("购买价格(元)")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("车辆名称")));
    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("车辆总数："))), QStringLiteral("车辆总数：0"));
    // Blank rather than 0: without fieldPlaces the sum of no rows has no value to print. With two
    // places set for the field it would read 0.00.
    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("总价值(元)："))), QStringLiteral("总价值(元)："));
}

TEST_F(ReportPrint, ThreePagePrintNumbersEveryPageOfThree) {
    for (int i = 0; i < 90; ++i) {
        // Plates run from 京C30000 to 京C30089, so the first and the last row can be looked for on
        // the first and the last page.
        const QByteArray plate = "京C" + QByteArray::number(30000 + i);
        addCar("富康", plate.constData(), QStringLiteral("1.01"));
    }
    report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, kEnv);
    // The rows are asked for with no run before, which is allowed for a command without
    // parameters. The renderer's own count is checked first, apart from what pdftotext finds.
    const report::Renderer r(*lib.design(QStringLiteral("tstCars")), env.rows(QStringLiteral("CarsAll")));
    ASSERT_EQ(r.pageCount(), 3);
    const QStringList pages = pdfPages(render(QStringLiteral("tstCars"), QStringLiteral("CarsAll")));
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(squeezed(pages[p]).endsWith(QStringLiteral("第%1/3页").arg(p + 1))) << p;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("购买价格(元)"))) << "captions head every page";
    }
    EXPECT_TRUE(squeezed(pages[0]).startsWith(QStringLiteral("车辆信息表")));
    // The title belongs to the report and stands on the first page only, whereas the column
    // captions are repeated on each page.
    EXPECT_FALSE(squeezed(pages[1]).contains(QStringLiteral("车辆信息表")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("车辆总数：")));
    EXPECT_EQ(squeezed(lineWith(pages[2], QStringLiteral("车辆总数："))), QStringLiteral("车辆总数：90"));
    // 90 times 1.01 is 90.9, with no trace of binary rounding in the printed sum.
    EXPECT_EQ(squeezed(lineWith(pages[2], QStringLiteral("总价值(元)："))), QStringLiteral("总价值(元)：90.9"));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("京C30000")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("京C30089")));
}

TEST_F(ReportPrint, CountAnchoredToAFieldCountsRowsWhereItIsEmpty) {
    addFleet();  // two of five cars carry a note
    const QStringList pages = pdfPages(render(QStringLiteral("tstCars"), QStringLiteral("CarsAll")));
    ASSERT_EQ(pages.size(), 1);
    // The count is 5, not 2: the field only says where the function belongs, and rows with a NULL
    // note count like the others.
    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("备注数："))), QStringLiteral("备注数：5"));
}

TEST_F(ReportPrint, FieldTheRowsLackIsAnErrorOfThePrint) {
    addFleet();
    report::ListDef s = carList("tstBroken", "CarsAll");
    // The procedure returns no such column. That can't be noticed when the design is built or
    // added, only when it meets the rows.
    s.columns.push_back({QStringLiteral("里程"), QStringLiteral("mileage")});
    lib.addDesign(report::buildList(s));
    try {
        lib.show(QStringLiteral("tstBroken"), nullptr);
        FAIL() << "no error";
    } catch (const report::ReportError& e) {
        EXPECT_EQ(e.number(), report::errc::MissingField);
        EXPECT_TRUE(e.description().contains(QStringLiteral("mileage")));
    }
    // The error comes before the preview handler is called, so no half-made report is ever
    // offered.
    EXPECT_TRUE(shownDesigns.isEmpty());
}

TEST_F(ReportPrint, SumOverTextIsRefusedNotGuessed) {
    addCar("桑塔纳", "京A10001", QStringLiteral("100"), QStringLiteral("abc"));
    report::ListDef s = carList("tstSumText", "CarsAll");
    // Replaces the two usual totals, so the text column is the only thing that can fail.
    s.totals = {report::sum("note", "合计：")};
    lib.addDesign(report::buildList(s));
    report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, kEnv);
    try {
        // Setting up the renderer is enough to raise the error; no page has to be drawn first.
        report::Renderer r(*lib.design(QStringLiteral("tstSumText")), env.rows(QStringLiteral("CarsAll")));
        FAIL() << "no error";
    } catch (const report::ReportError& e) {
        EXPECT_EQ(e.number(), report::errc::NotANumber);
    }
}

TEST_F(ReportPrint, ShowRunsAParameterlessCommandItselfAndPaintsThePreview) {
    addFleet();
    paintPreview = true;
    // No run comes before it: show fetches the rows of a command without parameters by itself.
    lib.show(QStringLiteral("tstCarsGrouped"), nullptr);
    EXPECT_EQ(shownTitles, QStringList{QStringLiteral("车辆信息表")});
    EXPECT_EQ(shownRows, QVector<int>{5});
    EXPECT_EQ(previewFitsWidth, QList<bool>{true}) << "the preview opens a page as wide as its window";
    // Unlike print, show leaves the environment open, so that further designs can use the same
    // rows.
    EXPECT_TRUE(report::DataEnvironment::exists(kEnv)) << "the caller releases it";

    QFile f(dir.filePath(QStringLiteral("preview.pdf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList pages = pdfPages(f.readAll());
    ASSERT_EQ(pages.size(), 1);

    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("车辆总数："))), QStringLiteral("车辆总数：5"));
    EXPECT_TRUE(squeezed(pages[0]).endsWith(QStringLiteral("第1/1页")));
}

TEST_F(ReportPrint, SeveralDesignsPrintTheRowsOfOneRun) {
    addFleet();
    report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, kEnv);
    // This command has a parameter, so it must be run with its value before show; show itself has
    // none to give.
    env.run(QStringLiteral("CarsByName_Grouping"), {QStringLiteral("捷达")});
    report::ListDef again = carList("tstJetta", "CarsByName_Grouping");
    again.groupField = QStringLiteral("vehiclename");
    again.groupCaption = QStringLiteral("车辆名称");
    lib.addDesign(report::buildList(again));
    lib.show(QStringLiteral("tstJetta"), nullptr);
    lib.show(QStringLiteral("tstJetta"), nullptr);
    EXPECT_EQ(shownRows, (QVector<int>{3, 3}));
    // Both calls to show print the rows already held. A second run would cost another query and
    // could bring different rows into the second report.
    EXPECT_EQ(env.runs(), 1);
}

TEST_F(ReportPrint, PrintReleasesTheEnvironmentWhetherOrNotTheCommandRuns) {
    addFleet();
    // print takes the values, runs the command, shows the design and releases the environment, all
    // in one call.
    lib.print(QStringLiteral("tstCar"), {carId("京A10002")}, nullptr);
    EXPECT_EQ(shownRows, QVector<int>{1});
    EXPECT_FALSE(report::DataEnvironment::exists(kEnv));

    // The parameter is declared as an integer, so text that is no number fails the run. The
    // release has to happen on this path as well.
    EXPECT_THROW(lib.print(QStringLiteral("tstCar"), {QStringLiteral("not a number")}, nullptr), db::DbError);
    EXPECT_FALSE(report::DataEnvironment::exists(kEnv));
    // A missing value is refused like a bad one; it is not taken as NULL.
    EXPECT_THROW(lib.print(QStringLiteral("tstCar"), {}, nullptr), db::DbError);
    EXPECT_EQ(shownRows.size(), 1) << "nothing shown after a failed run";
}

TEST_F(ReportPrint, ValueLongerThanItsParameterIsRefused) {
    addFleet();
    report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, kEnv);
    try {
        // Four times three characters make 12, against the 10 the parameter allows. Cutting the
        // value down would quietly search for another name.
        env.run(QStringLiteral("CarsByName_Grouping"), {QStringLiteral("桑塔纳桑塔纳桑塔纳桑塔纳")});
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::errc::ValueTooLong);
    }
    // A refused run must not leave the command marked as run, or a later print would take it for
    // one that found nothing.
    EXPECT_FALSE(env.hasRun(QStringLiteral("CarsByName_Grouping")));
}

TEST_F(ReportPrint, NextPrintAfterAReleaseConnectsWithTheSettingsThenStored) {
    addFleet();
    {
        // The environment is released at the end of this block, and with it the connection that
        // still works. Breaking the settings first, or releasing later, would leave the old
        // connection in use.
        report::EnvironmentRelease release(kEnv);
        report::DataEnvironment::access(lib.commands, kEnv).run(QStringLiteral("CarsAll"), {});
    }
    breakConnection();
    report::EnvironmentRelease release(kEnv);
    // Access after the release starts a new environment, which reads the stored settings again,
    // now the broken ones. That the run fails shows nothing was kept from the first.
    EXPECT_THROW(report::DataEnvironment::access(lib.commands, kEnv).run(QStringLiteral("CarsAll"), {}), db::DbError);
}

TEST_F(ReportPrint, UnknownCommandOrDesignIsAnError) {
    report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, kEnv);
    try {
        env.run(QStringLiteral("NoSuchCommand"), {});
        FAIL();
    } catch (const db::DbError& e) {
        // Both errors are caught as db::DbError though their numbers come from report::errc, so a
        // caller needs only one handler for database and report failures.
        EXPECT_EQ(e.number(), report::errc::UnknownCommand);
    }
    try {
        lib.show(QStringLiteral("drpNoSuchDesign"), nullptr);
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), report::errc::UnknownDesign);
    }
}

// The report layer knows no database of its own: commands bound to none fail
// with that, and nothing connects.
TEST_F(ReportPrint, CommandsBoundToNoDatabaseAreAnError) {
    // A fresh library whose list of databases stays empty; the command itself is the same as in
    // testLibrary and would run there.
    report::Library unbound;
    unbound.commands.add(report::procedure("TestEnv", "CarsAll", "test_RptCars"));
    try {
        report::DataEnvironment::access(unbound.commands, kEnv).run(QStringLiteral("CarsAll"), {});
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), report::errc::NoDatabase);
    }
}

// A command of the vehicle exchange runs the exchange's procedure on the
// exchange database, whatever the main connection's settings say.
TEST_F(ReportPrint, ExchangeCommandRunsOnTheExchangeDatabase) {
    using Demo = deploy::ExchangeDemo;
    pointExchangeHere();
    Demo::load(*raw());
    // From here the main connection can't be opened, so a successful run can only have used the
    // exchange settings.
    breakConnection();
    report::CommandDef request = report::procedure("TestEnv", "DiaoChe", "DCSQSerachByFCFID", "DCSQID text 50");
    // This flag sends the command to the second entry of the library's databases, with the
    // exchange's own settings and catalog.
    request.exchange = true;
    lib.commands.add(std::move(request));
    // The procedure is unknown to the default catalog, so finding it below also proves that the
    // exchange catalog was searched.
    ASSERT_EQ(db::Catalog::instance().find(QStringLiteral("DCSQSerachByFCFID")), nullptr);

    report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, kEnv);
    env.run(QStringLiteral("DiaoChe"), {QString::number(Demo::kSouthToEast)});
    const report::Rows& rows = env.rows(QStringLiteral("DiaoChe")).rows;
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.rows[0].value(rows.column(QStringLiteral("FCF"))).toString(), Demo::kSouth);
    EXPECT_EQ(rows.rows[0].value(rows.column(QStringLiteral("JSF"))).toString(), Demo::kEast1);
    // The counter-check in the same environment: a command without the flag still goes to the main
    // connection and fails.
    EXPECT_THROW(env.run(QStringLiteral("CarsAll"), {}), db::DbError);
}

}  // namespace
}  // namespace zarv::test
