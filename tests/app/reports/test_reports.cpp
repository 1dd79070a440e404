/*
 * Checks the printed reports at three levels: the catalogue of commands and designs, the layout of
 * the designs with made-up rows, and whole prints fed from the database. In a whole print a
 * DataEnvironment runs a command, its rows go with the design to renderPdf, and the text read back
 * from the PDF is compared. AppReports answers the designs' commands from small test tables, while
 * RecordPrints runs the program's own library. Both fixtures replace the shared preview handler to
 * see what would be shown, and must put the former one back. An environment outlives the call that
 * opened it until it is released, so several tests check that a print leaves none behind.
 */
#include <QPrintPreviewDialog>
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>

#include "app/reports/Reports.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/db/Decimal.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "platform/ui/Ui.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/DbTest.h"

namespace zarv::deploy {
// Gives AppReports tables of its own, so its expected prints do not depend on the program's
// vehicle and customer tables. A column added here also needs its place in the procedures below
// and in the fixture's inserts.
ZARV_SCHEMA(test_app_reports) {
    using namespace col;
    schema.addTable({QStringLiteral("t_app_vehicle"),
                     {id("id"), text("vehiclename", 20), text("plate", 20), text("color", 10), text("carsalename", 30),
                      date("datepurchased"), text("moid", 20), text("bodyid", 20), money("price"), money("deposit"),
                      number("km"), money("unitpaiy"), money("hourpaiy"), money("dailyhirecharge"), date("nssj"),
                      text("bxk", 20), text("ylf", 20), date("ysz"), number("xbys"), number("bs"), text("beijian", 30),
                      text("descri", 50), text("rshopname", 20)}});
    schema.addTable({QStringLiteral("t_app_customer"),
                     {id("id"), text("CustomerNumber", 20), text("CustomerName", 30), text("Address", 50),
                      text("Phone", 20), text("DPhone", 20), text("Age", 5), text("Sex", 2), text("Card", 20),
                      text("Licence", 20), text("Email", 30), text("PostID", 10), text("ShenHe", 10), money("Account"),
                      text("CType", 10), text("Status", 10), number("discount"), date("BDate"), date("MDate"),
                      number("LJGLS"), number("JF"), text("DBRName", 10), text("DBRSFZ", 20), text("DBRMP", 20),
                      text("DBRPhone", 20), text("Descriptio", 50)}});
}
}  // namespace zarv::deploy

namespace zarv::db {
// These procedures stand in for the program's own behind the same command names; fixtureLibrary
// makes the link. What they select must carry the field names the designs print.
ZARV_PROCEDURES(test_app_reports) {
    // The aliases turn the test table's own names into the fields of the print, such as plate into
    // SerialNumber. Rows come in order of entry, not by model, so the two 桑塔纳 of the fixture
    // arrive with the 捷达 between them and the grouping has to bring them together.
    catalog.add({QStringLiteral("test_AppVehicles"), {},
                 {{QStringLiteral("SELECT id AS vehicleitemid, vehiclename, plate AS SerialNumber, color, datepurchased, "
                                  "moid, bodyid, price AS PurchasePrice, rshopname FROM t_app_vehicle ORDER BY id")}}});
    // The parameter has the same name as in the command's definition in fixtureLibrary. The alias
    // limit is quoted because it is a reserved word in SQL.
    catalog.add({QStringLiteral("test_AppVehicleByID"), {QStringLiteral("vehicleitemid")},
                 {{QStringLiteral("SELECT vehiclename, plate AS SerialNumber, color, carsalename, datepurchased, moid, "
                                  "bodyid, deposit, km AS \"limit\", unitpaiy, hourpaiy, dailyhirecharge, nssj, bxk, ylf, "
                                  "ysz, xbys, bs, beijian, descri FROM t_app_vehicle WHERE id = :vehicleitemid")}}});
    // The list and the single record share one column list, so a customer prints the same fields
    // either way.
    const QString customers = QStringLiteral("SELECT * FROM t_app_customer ");
    catalog.add({QStringLiteral("test_AppCustomers"), {}, {{customers + QStringLiteral("ORDER BY id")}}});
    catalog.add({QStringLiteral("test_AppCustomerByID"), {QStringLiteral("CustomerID")},
                 {{customers + QStringLiteral("WHERE id = :CustomerID")}}});
}
}  // namespace zarv::db

namespace zarv::test {
namespace {

using report::ParamKind;

// A fixed print time lets the tests compare the line 打印时间 letter by letter; the clock would change
// it with every run.
const QDateTime kPrinted(QDate(2024, 5, 1), QTime(14, 30, 0));

// ------------------------------------------------------------ the catalogue

TEST(ReportCommands, CarryTheirProcedureGroupFieldAndParametersInCallOrder) {
    struct P {
        const char* name;
        ParamKind kind;
        int size;
    };
    // An empty groupField stands for a flat command. With statement set, source is the SQL text
    // itself instead of a procedure's name. A size is given for text parameters and is 0 for
    // numbers and dates.
    const struct {
        const char* env;
        const char* command;
        const char* source;
        const char* groupField;
        std::vector<P> params;
        bool statement;
        bool exchange;
    } cases[] = {
        {"DataEnvironment1", "VehicleByID", "VehicleSerachByID", "", {{"vehicleitemid", ParamKind::Integer, 0}}, false, false},
        {"DataEnvironment1", "CarSaleByID", "CarSaleSerach1", "", {{"CarSaleID", ParamKind::Integer, 0}}, false, false},
        {"DataEnvironment1", "CusPerByID", "CustomerSerachByID", "", {{"CustomerID", ParamKind::Integer, 0}}, false, false},
        {"DataEnvironment1", "CusEnpByID", "CustomerSerachEnp1", "", {{"CustomerID", ParamKind::Text, 50}}, false, false},
        {"DataEnvironment1", "VehicleAll_Grouping", "VehicleSerach", "vehiclename", {}, false, false},
        // The procedure's own parameter name; model names as wide as their widest column.
        {"DataEnvironment1", "VehicleByName_Grouping", "VehicleItemSearch", "vehiclename",
         {{"sVehicleName", ParamKind::Text, 100}}, false, false},
        {"DataEnvironment1", "HireHisVeNameD_Grouping", "CustomerOrderHisByVeNameDateOffD", "vehiclename",
         {{"DateOff", ParamKind::Date, 0}, {"Vehiclename", ParamKind::Text, 100}}, false, false},
        {"DataEnvironment1", "HireHisVeNameIn_Grouping", "CustomerOrderHisByVeNameDateOffIn", "vehiclename",
         {{"VehicleName", ParamKind::Text, 100}, {"Date1", ParamKind::Date, 0}, {"Date2", ParamKind::Date, 0}}, false, false},
        {"DataEnvironment2", "HireHisPSND_Grouping", "CustomerOrderHisPSNOffD", "SerialNumber",
         {{"DateOff", ParamKind::Date, 0}, {"SerialNumber", ParamKind::Text, 50}}, false, false},
        {"DataEnvironment2", "OnHireByDate", "OnHireSerachByDate", "",
         {{"yy", ParamKind::Integer, 0}, {"mm", ParamKind::Integer, 0}, {"dd", ParamKind::Integer, 0}}, false, false},
        // A receipt prints the one payment row it is for.
        {"DataEnvironment3", "SKD", "select * from fktx where FKTXID = ?", "", {{"FKTXID", ParamKind::Integer, 0}}, true, false},
        {"DataEnvironment3", "TK", "select * from dzyj where DZYJID = ?", "", {{"DZYJID", ParamKind::Integer, 0}}, true, false},
        {"DataEnvironment3", "DiaoChe", "DCSQSerachByFCFID", "", {{"DCSQID", ParamKind::Text, 50}}, false, true},
    };
    const report::CommandCatalog& catalog = reports::library().commands;
    for (const auto& c : cases) {
        const report::CommandDef* d = catalog.find(QString::fromUtf8(c.env), QString::fromUtf8(c.command));
        // Stops here when the command is missing, because the lines below read through the
        // pointer.
        ASSERT_NE(d, nullptr) << c.command;
        EXPECT_EQ(d->source, QString::fromUtf8(c.source)) << c.command;
        EXPECT_EQ(d->groupField, QString::fromUtf8(c.groupField)) << c.command;
        // The flag must agree both ways: a procedure registered as a statement fails just as a
        // statement registered as a procedure does.
        EXPECT_EQ(d->kind == report::CommandKind::Statement, c.statement) << c.command;
        EXPECT_EQ(d->exchange, c.exchange) << c.command;
        // The loop below indexes both lists by the same i, so a difference in length has to end
        // the test first.
        ASSERT_EQ(d->params.size(), c.params.size()) << c.command;
        for (size_t i = 0; i < c.params.size(); ++i) {
            EXPECT_EQ(d->params[i].name, QString::fromUtf8(c.params[i].name)) << c.command << " " << i;
            EXPECT_EQ(d->params[i].kind, c.params[i].kind) << c.command << " " << i;
            EXPECT_EQ(d->params[i].size, c.params[i].size) << c.command << " " << i;
        }
    }
}

// Counts the whole catalogue, so a command that is lost, or registered under another environment,
// is noticed even if no other test names it. Whoever adds or removes a command has to change the
// numbers below.
TEST(ReportCommands, EachEnvironmentHoldsItsCommandsAndEveryDesignFindsItsOwn) {
    const report::Library& lib = reports::library();
    QHash<QString, int> perEnvironment;
    int grouped = 0;
    for (const report::CommandDef& c : lib.commands.all()) {
        // The hash starts a new environment at 0, so the first command counts as 1.
        ++perEnvironment[c.environment];
        if (c.grouped()) ++grouped;
        // The suffix _Grouping and the group field have to go together, in both directions: a flat
        // command must not bear the suffix, and a grouped one must not lack it.
        EXPECT_EQ(c.grouped(), c.name.endsWith(QStringLiteral("_Grouping"))) << qPrintable(c.name);
    }
    // With the lists of one shop's customers and reservations.
    EXPECT_EQ(perEnvironment.value(reports::kEnv1), 124);
    // With the 124 above and the 66 below this makes 217 commands, of which 108 are grouped and
    // 109 flat.
    EXPECT_EQ(perEnvironment.value(reports::kEnv2), 27);
    EXPECT_EQ(perEnvironment.value(reports::kEnv3), 66);
    EXPECT_EQ(grouped, 108);

    for (const QString& name : lib.designNames()) {
        // A design names its command by environment and name, and the lookup needs both.
        const report::Design* d = lib.design(name);
        const report::CommandDef* c = lib.commands.find(d->environment, d->command);
        ASSERT_NE(c, nullptr) << qPrintable(name);
        // A grouped command prints its groups' footers; a flat one has none.
        EXPECT_EQ(c->grouped(), d->section(report::SectionKind::GroupFooter).height > 0) << qPrintable(name);
    }
}

// Names alone do not tell which command a design runs, so the pairs are written out. A design
// bound to a neighbour's command could still print, but with other rows.
TEST(ReportDesigns, AreBoundToTheCommandsTheirWindowsRun) {
    const struct {
        const char* design;
        const char* caption;
        const char* command;
    } cases[] = {
        {"drpVehicleSerachByID", "车辆信息表", "VehicleByID"},
        {"drpVehicleSerachBySN", "车辆信息表", "VehicleBySN"},
        {"drpVehicleSerachAll", "车辆信息表", "VehicleAll_Grouping"},
        {"drpVehicleSerachByRShop", "车辆信息表", "VehicleByRShop_Grouping"},
        {"drpCarSaleByID", "汽车销售商表", "CarSaleByID"},
        {"drpCarSaleAll", "汽车销售商表", "CarSaleAll"},
        {"drpCusPerByID", "个人客户信息表", "CusPerByID"},
        {"drpCusDepByID", "客户信息表", "CusDepByID"},
        {"drpCuEnpSrerach", "企业客户信息表", "CusEnpByID"},  // one enterprise customer
        {"drpCuEnpByID", "企业客户信息表", "CusEnpAll"},      // the whole list, despite its name
        {"drpCuPerSrerach", "个人客户信息表", "CuPerAll"},
        {"drpCuDepSrerach", "单位客户信息表", "CusDepAll"},
    };
    for (const auto& c : cases) {
        const report::Design* d = reports::library().design(QString::fromUtf8(c.design));
        ASSERT_NE(d, nullptr) << c.design;
        EXPECT_EQ(d->caption, QString::fromUtf8(c.caption)) << c.design;
        // The designs listed here all belong to the first environment; a design of another one
        // would need a column for it in the table.
        EXPECT_EQ(d->environment, reports::kEnv1) << c.design;
        EXPECT_EQ(d->command, QString::fromUtf8(c.command)) << c.design;
    }
}

TEST(ReportDesigns, EveryDesignPrintsItsTitleCaptionsAndTotalsReadably) {
    const report::Library& lib = reports::library();
    for (const QString& name : lib.designNames()) {
        const report::Design& d = *lib.design(name);
        // One row of empty values, so that every section prints.
        report::Rows rows;
        // Collects the fixed captions while the loop gathers the fields, so one pass over the
        // design gives both the row to print and the texts to look for.
        QStringList labels;
        for (const report::Section& s : d.sections)
            for (const report::Control& c : s.controls) {
                // A field may be printed by several controls; column gives a negative number while
                // it is still unknown, so it becomes a column just once.
                if (!c.field.isEmpty() && rows.column(c.field) < 0) rows.columns << c.field;
                // Texts with a percent sign are left out because placeholders are replaced when
                // printing, and the raw text would not be found on the page.
                if (c.kind == report::ControlKind::Label && !c.text.contains(u'%')) labels << c.text;
            }
        // One empty value for each column gathered above; the row must not be built before the
        // columns are complete, or it would be too short.
        rows.rows.append(QVector<QVariant>(rows.columns.size()));
        const report::CommandDef* cmd = lib.commands.find(d.environment, d.command);
        ASSERT_NE(cmd, nullptr) << qPrintable(name);
        // The data must have the shape the command delivers. Group sections need the rows arranged
        // by groupField, a flat command has none.
        const report::ReportData data = cmd->grouped() ? report::grouped(d.command, rows, cmd->groupField)
                                                       : report::flat(d.command, rows);
        const QStringList pages = pdfPages(report::renderPdf(d, data, kPrinted));
        // A form longer than a page (the full rental contract) goes on over the next ones.
        const int tall = d.section(report::SectionKind::Detail).height + d.section(report::SectionKind::ReportFooter).height;
        // Page headers and footers are not in this sum, hence the wide margin: a design is held to
        // exactly one page only when its detail and report footer stay under half the paper. A
        // taller one must print at least one page.
        if (tall < report::paperHeight(d) / 2)
            ASSERT_EQ(pages.size(), 1) << qPrintable(name);
        else
            ASSERT_GE(pages.size(), 1) << qPrintable(name);
        // The pages are joined because a caption of a long form may stand on any of them. Title,
        // captions and page text all pass through squeezed, so spacing from the layout does not
        // decide the comparison.
        const QString text = squeezed(pages.join(QString()));
        // The printed title, where the design prints one (a pre-printed form has none).
        QString title;
        for (const report::Control& c : d.section(report::SectionKind::ReportHeader).controls)
            if (c.name == QStringLiteral("lblTitle")) title = squeezed(c.text);
        if (d.section(report::SectionKind::ReportHeader).height > 0) { EXPECT_TRUE(text.startsWith(title)) << qPrintable(name); }
        for (const QString& l : labels) EXPECT_TRUE(text.contains(squeezed(l))) << qPrintable(name) << " " << qPrintable(l);
    }
}

// The rows of a design's command: one row of the given values by field; a
// field that is summed holds a number.
report::ReportData oneRow(const report::Library& lib, const report::Design& d,
                          const std::function<QVariant(const report::Control&)>& value) {
    // The summed fields are gathered before any value is made, because the sum often stands in a
    // footer, after the text box that first names the field. Names are kept in lower case, so a
    // different spelling of the same field still matches.
    QSet<QString> summed;
    for (const report::Section& s : d.sections)
        for (const report::Control& c : s.controls)
            if (c.kind == report::ControlKind::Function) summed.insert(c.field.toLower());
    report::Rows rows;
    QVector<QVariant> values;
    for (const report::Section& s : d.sections)
        for (const report::Control& c : s.controls)
            if (!c.field.isEmpty() && rows.column(c.field) < 0) {
                // The first control that names a field decides its value; later controls with that
                // field print the same one, and value is not called for them.
                rows.columns << c.field;
                const QVariant v = value(c);
                // A sum over text would not work, so in a summed field a value that is no number
                // is replaced by 12: 甲 becomes 12, while 1234567.89 stays as it is.
                values << (summed.contains(c.field.toLower()) && !Decimal::parse(v.toString()) ? QVariant(12) : v);
            }
    rows.rows.append(values);
    const report::CommandDef* cmd = lib.commands.find(d.environment, d.command);
    // A fatal check is not possible in a function that returns a value. The test is marked as
    // failed and goes on, so the line below asks for cmd again before using it.
    EXPECT_NE(cmd, nullptr) << qPrintable(d.name);
    return cmd && cmd->grouped() ? report::grouped(d.command, rows, cmd->groupField) : report::flat(d.command, rows);
}

// The longest value a field prints, as the fit takes it: money at nine
// digits, a key value as the system makes or accepts it; nothing where no
// length is usual.
QString longestUsual(const report::Control& c) {
    // Two decimal places mark a money field and come first, so such a field gets the nine digits
    // whatever its name is.
    if (c.places == 2) return QStringLiteral("1234567.89");
    return reports::usualLongest(c.field);
}

// Measures the captions without printing them. A caption is wrong here if it is cut, but also if
// it had to shrink: captions must stand at the size the design gives them.
TEST(ReportDesigns, EveryCaptionAndFixedTextFitsItsBoxAtItsFont) {
    const report::Library& lib = reports::library();
    // Month, day, hour, minute and second all have two digits, so the print time is as long as it
    // gets. kPrinted, with its 5月1日, would be shorter and could hide a box that is too narrow.
    const QDateTime late(QDate(2026, 12, 15), QTime(23, 59, 59));
    int measured = 0;
    for (const QString& name : lib.designNames()) {
        const report::Design& d = *lib.design(name);
        for (const report::Section& s : d.sections)
            for (const report::Control& c : s.controls) {
                if (c.kind != report::ControlKind::Label || c.text.isEmpty()) continue;
                // The placeholders are filled in before measuring, because the printed text and
                // not the raw one has to fit. Three-digit numbers for the page and the page count
                // make that text long.
                const QString text = report::expandPlaceholders(c.text, 188, 188, late);
                const report::Fitted fit = report::fitText(c, text, QSizeF(c.width, c.height));
                // cut alone is not enough, since fitText may make the font smaller until the text
                // fits. Comparing pixel sizes with the design's own font finds that case.
                EXPECT_FALSE(fit.cut || fit.font.pixelSize() != report::reportFont(c.font).pixelSize())
                    << qPrintable(name) << " " << qPrintable(c.name) << " \"" << qPrintable(text) << "\" in "
                    << c.width << " x " << c.height;
                ++measured;
            }
    }
    // Makes sure the loops really measured something; with no designs or no labels the test would
    // otherwise pass without a single check.
    EXPECT_GT(measured, 1000);
}

// Looks at the values twice: fitText is asked for each text box by itself, then the whole design
// is printed and the values are searched in its text. Unlike a caption, a value may be printed in
// a smaller font.
TEST(ReportDesigns, EveryDesignPrintsTheLongestUsualValuesWholeOnTheirLine) {
    const report::Library& lib = reports::library();
    for (const QString& name : lib.designNames()) {
        const report::Design& d = *lib.design(name);
        QStringList usual;
        // The lambda does two jobs: it supplies the row's values and notes in usual which of them
        // must be found on the page. Just text boxes are noted, as other controls need not print
        // the value itself.
        const report::ReportData data = oneRow(lib, d, [&usual](const report::Control& c) -> QVariant {
            const QString v = longestUsual(c);
            if (!v.isEmpty() && c.kind == report::ControlKind::TextBox) usual << v;
            // A field without a usual length gets one short character, so it is filled but cannot
            // disturb the layout.
            return v.isEmpty() ? QVariant(QStringLiteral("甲")) : QVariant(v);
        });
        // Whole on one line in its box, at its font or fitted smaller; never cut.
        for (const report::Section& s : d.sections)
            for (const report::Control& c : s.controls) {
                if (c.kind != report::ControlKind::TextBox) continue;
                const QString v = longestUsual(c);
                // Without a usual longest value there is nothing to measure, so the box is passed
                // over.
                if (v.isEmpty()) continue;
                const report::Fitted fit = report::fitText(c, v, QSizeF(c.width, c.height));
                // A value broken over several lines counts as a failure like a cut one, even if
                // all of it could be read.
                EXPECT_FALSE(fit.cut || fit.lines)
                    << qPrintable(name) << " " << qPrintable(c.field) << " \"" << qPrintable(v) << "\" in " << c.width;
            }
        const QByteArray pdf = report::renderPdf(d, data, kPrinted);
        const QStringList pages = pdfDrawnPages(pdf);
        // The pages are joined with a form feed, so the end of one page and the start of the next
        // cannot together form a value that was never printed.
        const QString text = pages.join(u'\f');
        for (const QString& v : usual) EXPECT_TRUE(text.contains(v)) << qPrintable(name) << ": " << qPrintable(v);
        // One row prints on one page where all its sections together fit one.
        int tall = 0;
        for (const report::Section& s : d.sections) tall += s.height;
        // Here all sections count, headers and footers too, against the height left between the
        // margins. If they fit together, a second page for one row would mean the layout wastes
        // room or breaks too early.
        if (tall <= report::paperHeight(d) - d.marginTop - d.marginBottom) {
            EXPECT_EQ(pages.size(), 1) << qPrintable(name);
        }
        // Keeps a picture for each design, named after it, so the fitted values can also be looked
        // at.
        keepPagePng(pdf, QStringLiteral("usual-") + name);
    }
}

// The preview caption, the printed title, captions that must stand and captions that must not.
TEST(ReportDesigns, CarryTheirCaptionsTitlesAndPageNumbers) {
    const report::Library& lib = reports::library();
    // Gives the labels in the order of sections and controls. The check of the title relies on
    // that order, as it takes the first label.
    const auto labels = [](const report::Design& d) {
        QStringList out;
        for (const report::Section& s : d.sections)
            for (const report::Control& c : s.controls)
                if (c.kind == report::ControlKind::Label) out << c.text;
        return out;
    };
    // caption is the title of the preview window and title the heading on paper; they may differ,
    // as for drpan with 经营统计 and 经营统计表. has and hasNot are compared with whole labels, so 收费总计 is
    // not satisfied by a longer text that contains it.
    const struct {
        const char *design, *caption, *title;
        QStringList has, hasNot;
    } cases[] = {
        {"drpan", "经营统计", "经营统计表", {}, {}},
        {"drpMoveByID", "移库车辆", "车辆调配表", {}, {}},
        {"drpPCD", "派车单", "陪练派车单", {"派车单", "客户姓名", "收费总计"}, {"预约编号", "客户名称", "费用总计"}},
        {"drpPCJSD", "陪练结算单", "陪练结算单", {"派车单", "客户姓名", "收费总计"}, {"预约编号", "费用总计"}},
        {"drpTK", "退违章押金", "退违章押金表", {}, {}},
        {"drpTSByID", "投诉信息", "投诉信息", {"投诉内容", "经办人"}, {"所属网点"}},
        {"drpHireComplete", "收车结算表", "收车结算表", {"费用总计", "违章押金(元)", "预交金额"}, {"费用合计"}},
    };
    for (const auto& c : cases) {
        const report::Design* d = lib.design(QString::fromUtf8(c.design));
        ASSERT_NE(d, nullptr) << c.design;
        EXPECT_EQ(d->caption, QString::fromUtf8(c.caption)) << c.design;
        const QStringList l = labels(*d);
        // value(0) gives an empty text for a design without labels, so the comparison fails in the
        // ordinary way instead of reading past the end.
        EXPECT_EQ(l.value(0), QString::fromUtf8(c.title)) << c.design;
        for (const QString& t : c.has) EXPECT_TRUE(l.contains(t)) << c.design << " " << qPrintable(t);
        for (const QString& t : c.hasNot) EXPECT_FALSE(l.contains(t)) << c.design << " " << qPrintable(t);
    }
    // These designs must carry the page number as a label of its own: the text has to be exactly
    // %P, not a longer one with %P in it.
    for (const char* numbered : {"drpSafetyByID", "drpDealerByID", "drpRShopByID", "drpFix", "drpOtherFeeByID",
                                 "drpFitUseByUID", "drpJDByID", "drpAskByPactID", "drpHirePrintByPactID", "drpJY",
                                 "drpTSByID", "drpHMDByID", "drpBLByID", "drpQFByID"}) {
        const report::Design* d = lib.design(QString::fromUtf8(numbered));
        ASSERT_NE(d, nullptr) << numbered;
        EXPECT_TRUE(labels(*d).contains(QStringLiteral("%P"))) << numbered;
    }
    // The repair shop in the list layout: its captions in a row over the grid.
    const report::Design* shop = lib.design(QStringLiteral("drpRepairShopByID"));
    ASSERT_NE(shop, nullptr);
    // More than five controls in the page header show that the captions stand in a row above the
    // grid; in a layout of caption and value pairs they would be in the detail.
    EXPECT_EQ(shop->section(report::SectionKind::PageHeader).controls.size() > 5, true);
}

// A print without rows shows each of its money totals as 0.00, not a blank.
TEST(ReportDesigns, AnEmptyPrintShowsItsMoneyTotalsAsZero) {
    const report::Library& lib = reports::library();
    // Counts the designs that have money totals, not the totals themselves.
    int money = 0;
    for (const QString& name : lib.designNames()) {
        const report::Design& d = *lib.design(name);
        int totals = 0;
        // Only sums with two places in the report footer count. Counts and sums of whole numbers
        // need not show 0.00, and a group footer does not print when there are no groups.
        for (const report::Control& c : d.section(report::SectionKind::ReportFooter).controls)
            if (c.kind == report::ControlKind::Function && c.function == report::Aggregate::Sum && c.places == 2) ++totals;
        if (totals == 0) continue;
        ++money;
        // The data is built with one row first, because that creates the columns of the design.
        // Then the row and its groups are taken out, which leaves the shape of a command that
        // found nothing. Clearing the rows alone would still leave a group to print.
        report::ReportData data = oneRow(lib, d, [](const report::Control&) { return QVariant(); });
        data.rows.rows.clear();
        data.groups.clear();
        const QString text = pdfDrawnText(report::renderPdf(d, data, kPrinted));
        // At least as many, not exactly as many, because other controls may print 0.00 as well.
        EXPECT_GE(text.count(QStringLiteral("0.00")), totals) << qPrintable(name) << "\n" << qPrintable(text);
    }
    // Guards against a pass without checks, for instance if places were no longer set on the
    // totals.
    EXPECT_GT(money, 50);
}

TEST(ReportDesigns, AValueLongerThanItsBoxIsCutWithAMarkAndMovesNothing) {
    const report::Library& lib = reports::library();
    for (const QString& name : lib.designNames()) {
        const report::Design& d = *lib.design(name);
        // Fills each field with the same text. Summed fields are the exception, since oneRow puts
        // 12 there, so the totals stay numbers even in the overlong print.
        const auto every = [&](const QString& text) { return oneRow(lib, d, [&text](const report::Control&) { return text; }); };
        // Every field far longer than its box: the print keeps the pages a short value lays out, the start of each value shows.
        const QString overlong = QStringLiteral("值长长长长长长ABCDEFGHIJKLMNOPQRSTUVWXYZ0108555000长长长长长长长长长长长长长长");
        const QStringList pages = pdfDrawnPages(report::renderPdf(d, every(overlong), kPrinted));
        // The page count with one short character is the measure: if a long value pushed anything
        // down, the overlong print could need more pages than that.
        EXPECT_EQ(pages.size(), report::Renderer(d, every(QStringLiteral("甲"))).pageCount()) << qPrintable(name);
        const QString text = pages.join(u'\f');
        // The mark can be looked for only where the detail has a text box; a design without one
        // has no field there that could be cut.
        if (d.section(report::SectionKind::Detail).controls.size() > 0 &&
            std::any_of(d.section(report::SectionKind::Detail).controls.begin(),
                        d.section(report::SectionKind::Detail).controls.end(),
                        [](const report::Control& c) { return c.kind == report::ControlKind::TextBox; })) {
            // Both signs are needed: 值长 shows that the start of the value was kept, the ellipsis
            // that the reader is told about the missing rest.
            EXPECT_TRUE(text.contains(QStringLiteral("值长")) && text.contains(QStringLiteral("…"))) << qPrintable(name);
        }
    }
}

// ------------------------------------------------- the designs over a fixture

// The program's designs, their commands answered by the fixture's procedures.
report::Library fixtureLibrary() {
    // Takes over the real designs but registers just four commands, under the names the designs
    // ask for and with the test procedures behind them. A test that prints another design through
    // this library has to add its command here first.
    report::Library lib;
    lib.commands.databases = reports::databases();
    for (const QString& name : reports::library().designNames()) lib.addDesign(*reports::library().design(name));
    // The last argument is the field to group by; it has to be a column that test_AppVehicles
    // returns.
    lib.commands.add(report::grouping("DataEnvironment1", "VehicleAll_Grouping", "test_AppVehicles", "vehiclename"));
    lib.commands.add(report::procedure("DataEnvironment1", "VehicleByID", "test_AppVehicleByID", "vehicleitemid integer"));
    lib.commands.add(report::procedure("DataEnvironment1", "CusPerByID", "test_AppCustomerByID", "CustomerID integer"));
    lib.commands.add(report::procedure("DataEnvironment1", "CuPerAll", "test_AppCustomers"));
    return lib;
}

class AppReports : public DbTest {
protected:
    // The base class connects to the database and may skip the test, so the handler and the rows
    // come only after that check. Instead of showing a dialog the handler notes its title and its
    // number of rows.
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        previous_ = report::setPreviewHandler([this](report::PreviewRequest& r) {
            shown << r.dialog.windowTitle();
            shownRows << r.data.rows.rows.size();
        });
        // The three vehicles are chosen for the totals: two of one model, one of another, and a
        // single price with a fraction, so that lost decimals would show in the group and in the
        // report total.
        addVehicle("桑塔纳", "京A10001", "120000.50", "1号店");
        addVehicle("捷达", "京B20001", "90000", "2号店");
        addVehicle("桑塔纳", "京A10002", "125000", "1号店");
        // One customer with every printed field filled, so the sheet shows a value beside each
        // caption. The question marks are filled by position, so the values must keep the order of
        // the column list.
        exec(QStringLiteral("INSERT INTO t_app_customer (CustomerNumber, CustomerName, Address, Phone, DPhone, Age, Sex, "
                            "Card, Licence, Email, PostID, ShenHe, Account, CType, Status, discount, BDate, MDate, LJGLS, "
                            "JF, DBRName, DBRSFZ, DBRMP, DBRPhone, Descriptio) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {QStringLiteral("C0001"), QStringLiteral("张伟"), QStringLiteral("北京市朝阳区"), QStringLiteral("13800000001"),
              QStringLiteral("010-6500001"), QStringLiteral("35"), QStringLiteral("男"), QStringLiteral("110101198001010011"),
              QStringLiteral("D123456"), QStringLiteral("zw@example.cn"), QStringLiteral("100020"), QStringLiteral("李审"),
              QStringLiteral("500.00"), QStringLiteral("普通"), QStringLiteral("正常"), QStringLiteral("0.95"),
              QStringLiteral("1980-01-01"), QStringLiteral("2005-10-01"), QStringLiteral("1234"), QStringLiteral("88"),
              QStringLiteral("王保"), QStringLiteral("110101197001010022"), QStringLiteral("13900000002"),
              QStringLiteral("010-6500002"), QStringLiteral("老客户")});
    }
    void TearDown() override {
        report::setPreviewHandler(previous_);
        // render leaves its environment open, since the rows belong to it. It is released here, or
        // the next test would find it and its check that none exists would fail.
        report::DataEnvironment::release(reports::kEnv1);
        DbTest::TearDown();
    }
    void addVehicle(const char* name, const char* plate, const char* price, const char* shop) {
        // Engine and body number are made from the last five characters of the plate: 京A10001
        // gives M-10001 and B-10001. Each vehicle can so be recognised in these columns, while the
        // fixed values are the same for all.
        exec(QStringLiteral("INSERT INTO t_app_vehicle (vehiclename, plate, color, carsalename, datepurchased, moid, bodyid, "
                            "price, deposit, km, unitpaiy, hourpaiy, dailyhirecharge, nssj, bxk, ylf, ysz, xbys, bs, "
                            "beijian, descri, rshopname) VALUES (?, ?, '白', '华北汽贸', '2023-03-15', ?, ?, ?, 3000, 200, "
                            "1.5, 20, 180, '2024-03-15', 'YY001', 'BD002', '2024-01-31', 5000, 12345, '千斤顶', "
                            "'车况良好', ?)"),
             QVariantList{QString::fromUtf8(name), QString::fromUtf8(plate), QString(u"M-" + QString::fromUtf8(plate).right(5)),
                          QString(u"B-" + QString::fromUtf8(plate).right(5)), QString::fromUtf8(price),
                          QString::fromUtf8(shop)});
    }
    // Goes the way of a print without its window: open the environment, run the command, hand its
    // rows and the design to the renderer. The design and the command are given separately and
    // have to belong together. The environment stays open until TearDown.
    QByteArray render(const char* design, const char* command, const QVariantList& values = {}) {
        report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, reports::kEnv1);
        env.run(QString::fromUtf8(command), values);
        return report::renderPdf(*lib.design(QString::fromUtf8(design)), env.rows(QString::fromUtf8(command)), kPrinted);
    }

    report::Library lib = fixtureLibrary();
    ui::ScriptScope script;
    QStringList shown;
    QVector<int> shownRows;

private:
    report::PreviewHandler previous_;
};

// Follows three rows through the grouping to the page. The models are entered as 桑塔纳, 捷达, 桑塔纳, and
// must come out as two groups.
TEST_F(AppReports, VehicleListPrintsEachModelWithItsCountAndValue) {
    const QByteArray pdf = render("drpVehicleSerachAll", "VehicleAll_Grouping");
    keepPagePng(pdf, QStringLiteral("drpVehicleSerachAll"));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    // The heading must be the very first text of the page, the page number at the end of the test
    // the very last.
    EXPECT_TRUE(squeezed(page).startsWith(QStringLiteral("车辆信息表")));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("车牌号"))), QStringLiteral("车牌号颜色购买时间发动机号车身号购买价格(元)"));
    // Money with two places, also in the group and report totals.
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("京A10001"))), QStringLiteral("京A10001白2023-03-15M-10001B-10001120000.50"));
    // The group holds 120000.50 and 125000, which makes 245000.50. The model's name stands in the
    // group's line and not in the vehicle rows, so lineWith finds the right line by it.
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("桑塔纳"))), QStringLiteral("车辆名称桑塔纳车辆数2价值245000.50"));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("捷达"))), QStringLiteral("车辆名称捷达车辆数1价值90000.00"));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("车辆总数："))), QStringLiteral("车辆总数：3"));
    // Both groups together: 245000.50 and 90000 make 335000.50.
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("总价值(元)："))), QStringLiteral("总价值(元)：335000.50"));
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("打印时间:"))), QStringLiteral("打印时间:2024年5月1日14:30:00"));
    EXPECT_TRUE(squeezed(page).endsWith(QStringLiteral("第1/1页")));
}

TEST_F(AppReports, VehicleRecordPrintsItsValuesInTwoColumns) {
    // The key is looked up by the plate, because the database gives out the numbers and the test
    // should not assume them.
    const int id = scalar(QStringLiteral("SELECT id FROM t_app_vehicle WHERE plate = ?"), {QStringLiteral("京B20001")}).toInt();
    const QByteArray pdf = render("drpVehicleSerachByID", "VehicleByID", {id});
    keepPagePng(pdf, QStringLiteral("drpVehicleSerachByID"));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    // Each text is one printed line with two pairs of caption and value. Money gets two places,
    // 3000 becoming 3000.00 and 1.5 becoming 1.50, while the kilometres 200 and 5000 stay plain
    // numbers.
    const char* const lines[] = {
        "车辆名称捷达车牌号京B20001",
        "颜色白经销商华北汽贸",
        "购买时间2023-03-15发动机号M-20001",
        "车身号B-20001押金(元)3000.00",
        "日限制公里数200超距金额(元)1.50",
        "超时金额(元)20.00日租金(元)180.00",
        "年审时间2024-03-15营运证号YY001",
        "保单号BD002缴养路费日2024-01-31",
        "保养公里数5000表公里数12345",
        "备件千斤顶备注车况良好",
    };
    // The lines are collected first and then searched, so their order on the page does not matter,
    // but each one has to match completely.
    QStringList printed;
    for (const QString& line : page.split(u'\n')) printed << squeezed(line);
    for (const char* l : lines) EXPECT_TRUE(printed.contains(QString::fromUtf8(l))) << l;
    EXPECT_EQ(squeezed(lineWith(page, QStringLiteral("打印时间:"))), QStringLiteral("打印时间:2024年5月1日14:30:00"));
}

TEST_F(AppReports, CustomerRecordPrintsFromItsWindowAndReleasesTheEnvironment) {
    const int id = scalar(QStringLiteral("SELECT id FROM t_app_customer")).toInt();
    // Prints the way a window does, with no parent window and the fixture's library. printRecord
    // finds the command through the design and passes the key on as its parameter.
    EXPECT_TRUE(reports::printRecord(nullptr, QStringLiteral("drpCusPerByID"), {id}, lib));
    EXPECT_EQ(shown, QStringList{QStringLiteral("个人客户信息表")});
    EXPECT_EQ(shownRows, QVector<int>{1});
    // Has to be asked before render below, which opens the same environment again and keeps it
    // open.
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));
    // A print that succeeds must not leave a message behind.
    EXPECT_TRUE(script->messageTexts().isEmpty());

    const QByteArray pdf = render("drpCusPerByID", "CusPerByID", {id});
    keepPagePng(pdf, QStringLiteral("drpCusPerByID"));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("客户编号"))), QStringLiteral("客户编号C0001客户名称张伟"));
    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("担保人名"))), QStringLiteral("担保人名王保身份证号110101197001010022"));
}

TEST_F(AppReports, FailedPrintIsReportedWithTheErrorsNumberAndText) {
    // The command expects an integer, so x1 is refused as a wrong type. The failure must end in a
    // message and the answer false, with no preview and no environment left open.
    EXPECT_FALSE(reports::printRecord(nullptr, QStringLiteral("drpCusPerByID"), {QStringLiteral("x1")}, lib));
    ASSERT_EQ(script->messageTexts().size(), 1);
    EXPECT_TRUE(script->messageTexts()[0].startsWith(QStringLiteral("错误代号： %1    错误类型： ").arg(db::errc::TypeMismatch)));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));

    // Now the statement is right but the database is gone, so the error comes from another place
    // and has to be handled the same way.
    breakConnection();
    EXPECT_FALSE(reports::showList(nullptr, QStringLiteral("drpCuPerSrerach"), lib));
    // The messages add up over the test: one from the refused key, one from the broken connection.
    EXPECT_EQ(script->messageTexts().size(), 2);
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));
}

TEST_F(AppReports, ListOfTheReportMenuRunsItsOwnCommand) {
    // Only the design is named; the list's command, CuPerAll, comes from the design. The one row
    // is the single customer of the fixture.
    EXPECT_TRUE(reports::showList(nullptr, QStringLiteral("drpCuPerSrerach"), lib));
    EXPECT_EQ(shown, QStringList{QStringLiteral("个人客户信息表")});
    EXPECT_EQ(shownRows, QVector<int>{1});
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));
}

// The vehicle and seller windows' prints through the deployment's own procedures.
class RecordPrints : public DbTest {
protected:
    // The handler draws the PDF at once, inside the preview request. printRecord releases the
    // environment before it returns, so afterwards its rows would no longer be there to print.
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        previous_ = report::setPreviewHandler([this](report::PreviewRequest& r) {
            shownDesign = r.design.name;
            pdf = report::renderPdf(r.design, r.data, kPrinted);
        });
    }
    void TearDown() override {
        report::setPreviewHandler(previous_);
        DbTest::TearDown();
    }
    // Each line is squeezed by itself and ends with a line break again, so a test can put \n after
    // a text to demand that nothing follows it on that line. Without a page the result is not a
    // crash but a failed check and nearly empty text.
    QString printed() const {
        const QStringList pages = pdfPages(pdf);
        EXPECT_EQ(pages.size(), 1);
        QString out;
        for (const QString& line : pages.value(0).split(u'\n')) out += squeezed(line) + u'\n';
        return out;
    }

    ui::ScriptScope script;
    QString shownDesign;
    QByteArray pdf;

private:
    report::PreviewHandler previous_;
};

TEST_F(RecordPrints, VehicleWindowPrintsTheVehicleOnScreen) {
    exec(QStringLiteral("INSERT INTO vehicletype (VehicleTypeName) VALUES ('大众')"));
    // A vehicle needs its model and the model its type, so the rows are made in that order and
    // each key is read back for the next insert.
    const QVariant type = scalar(QStringLiteral("SELECT VehicleTypeID FROM vehicletype"));
    exec(QStringLiteral("INSERT INTO vehicle (VehicleTypeID, VehicleName, DailyHireCharge, Deposit, \"limit\", UnitPaiy, "
                        "HourPaiy) VALUES (?, '桑塔纳', 180, 3000, 200, 1.5, 20)"),
         {type});
    const QVariant model = scalar(QStringLiteral("SELECT VehicleID FROM vehicle"));
    // Two vehicles that differ just in their plates: every other value would look right even if
    // the wrong one were printed.
    for (const char* plate : {"京A10001", "京A10002"})
        exec(QStringLiteral("INSERT INTO vehicleitem (VehicleID, SerialNumber, DatePurchased, PurchasePrice, Color, Status, "
                            "MoID, BodyID, CarSaleName, Descri, BeiJian, TY) VALUES (?, ?, '2023-03-15', 120000, '白', "
                            "'待租', 'M1', 'B1', '华北汽贸', '车况良好', '千斤顶', 0)"),
             {model, QString::fromUtf8(plate)});
    // The second vehicle is asked for, so a print that took the first row, whatever the key, would
    // be noticed.
    const QVariant id = scalar(QStringLiteral("SELECT VehicleItemID FROM vehicleitem WHERE SerialNumber = ?"),
                               {QStringLiteral("京A10002")});

    ASSERT_TRUE(reports::printRecord(nullptr, QStringLiteral("drpVehicleSerachByID"), {id})) << qPrintable(script->messageTexts().join(u'|'));
    EXPECT_EQ(shownDesign, QStringLiteral("drpVehicleSerachByID"));
    const QString text = printed();
    // Name and plate come from different tables, the model and the single vehicle, so this line
    // also shows that the procedure joins them.
    EXPECT_TRUE(text.contains(QStringLiteral("车辆名称桑塔纳车牌号京A10002\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("颜色白经销商华北汽贸\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("日限制公里数200超距金额(元)1.50\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("京A10001")));
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));
}

TEST_F(RecordPrints, SellerWindowPrintsTheSellerOnScreen) {
    exec(QStringLiteral("INSERT INTO carsale (CarSaleName, Address, PostID, Phone, Fax, Email, Contract, Descri) "
                        "VALUES ('华北汽贸', '北京市丰台区', '100070', '010-1', '010-2', 'hb@example.cn', '刘经理', '长期合作')"));
    // The seller is found by name, since its key is given by the database.
    const QVariant id = scalar(QStringLiteral("SELECT CarSaleID FROM carsale WHERE CarSaleName = ?"), {QStringLiteral("华北汽贸")});
    ASSERT_TRUE(reports::printRecord(nullptr, QStringLiteral("drpCarSaleByID"), {id})) << qPrintable(script->messageTexts().join(u'|'));
    const QString text = printed();
    EXPECT_TRUE(text.startsWith(QStringLiteral("汽车销售商表\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("销售商名华北汽贸地址北京市丰台区\n")));
    // The contact person is stored in the column Contract and the remark in Descri; the line
    // checks that both reach their captions.
    EXPECT_TRUE(text.contains(QStringLiteral("联系人刘经理备注长期合作\n")));
}

// The reservation sheets run the reservation procedures; the number is taken whole.
TEST_F(RecordPrints, ReservationSheetsFindTheirReservations) {
    // The number has 66 characters, more than the 50 given to other text parameters. If it were
    // shortened on its way to the procedure, YuDingByNumber would find nothing.
    const QString number = QStringLiteral("YD") + QString(64, u'5');
    exec(QStringLiteral("INSERT INTO yuding (YuDingID, YuDingNumber, VehicleItemID, CustomerID, DateOn, DateOff) "
                        "VALUES (41000, ?, 1, 1, '2098-05-01 09:00:00', '2098-05-02 09:00:00')"),
         {number});
    report::DataEnvironment& env = report::DataEnvironment::access(reports::library().commands, reports::kEnv3);
    // Releases the environment at the end of the test, also when it is left early. The fixture's
    // TearDown does not do this for the third environment.
    const report::EnvironmentRelease release(reports::kEnv3);
    // Runs a command and lists the YuDingID of its rows, so one comparison shows both which
    // reservations came and how many.
    const auto ids = [&](const char* command, const QVariantList& values) {
        env.run(QString::fromLatin1(command), values);
        const report::Rows& rows = env.rows(QString::fromLatin1(command)).rows;
        QStringList out;
        for (const auto& row : rows.rows) out << row.value(rows.column(QStringLiteral("YuDingID"))).toString();
        return out;
    };
    // The same reservation is reached in three ways: in the full list, by key and by number. The
    // list has to hold exactly this one.
    EXPECT_EQ(ids("YuDingAll", {}), QStringList{"41000"});
    EXPECT_EQ(ids("YuDingByID", {41000}), QStringList{"41000"});
    EXPECT_EQ(ids("YuDingByNumber", {number}), QStringList{"41000"});
}

// The company sheet prints the mobile and the landline each under its own caption.
TEST_F(RecordPrints, CompanyWindowPrintsTheMobileAndTheLandline) {
    // Three different numbers are stored, so each can be told apart on the sheet: Phone is the
    // landline, DPhone the mobile, and PhoneJ a third that must not take the place of either.
    exec(QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, MyType, Phone, DPhone, PhoneJ) "
                        "VALUES ('E0001', '华北物流', '企业', '01085550001', '13900001111', '01085550002')"));
    const QVariant id = scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = 'E0001'"));
    // The key goes in as text because the command of this sheet, CusEnpByID, declares its
    // parameter as text, unlike the sheet for individuals.
    ASSERT_TRUE(reports::printRecord(nullptr, QStringLiteral("drpCuEnpSrerach"), {id.toString()}))
        << qPrintable(script->messageTexts().join(u'|'));
    const QString text = printed();
    EXPECT_TRUE(text.contains(QStringLiteral("手机13900001111"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("电话01085550001"))) << qPrintable(text);
    // Catches the two numbers being exchanged, with the landline printed as the mobile.
    EXPECT_FALSE(text.contains(QStringLiteral("手机01085550001")));
}

// The individual customer's sheet through the deployment's own procedure.
TEST_F(RecordPrints, CustomerWindowPrintsTheCustomerOnScreen) {
    exec(QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, MyType, Phone, Address, DBRName) "
                        "VALUES ('P0001', '张伟', '个人', '13800000001', '北京市朝阳区', '王保')"));
    // A second customer of the same kind, so that the missing 李娜 at the end proves the sheet was
    // limited to the key.
    exec(QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, MyType) VALUES ('P0002', '李娜', '个人')"));
    const QVariant id = scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = 'P0001'"));
    ASSERT_TRUE(reports::printRecord(nullptr, QStringLiteral("drpCusPerByID"), {id}))
        << qPrintable(script->messageTexts().join(u'|'));
    EXPECT_EQ(shownDesign, QStringLiteral("drpCusPerByID"));
    const QString text = printed();
    EXPECT_TRUE(text.startsWith(QStringLiteral("个人客户信息表\n"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("客户编号P0001客户名称张伟\n"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("担保人名王保"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("李娜")));
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));
}

}  // namespace
}  // namespace zarv::test
