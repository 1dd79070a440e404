// Every design printed over the demo data (`zarvdb demo`) and read back: every
// value of its rows prints whole (a key on one line), and a number of records
// prints as a whole number.
#include <QDate>
#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>

#include "app/reports/Reports.h"
#include "platform/db/Decimal.h"
#include "platform/db/DbError.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Renderer.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

const QDateTime kDemoPrinted(QDate(2026, 12, 27), QTime(18, 0, 0));

class DemoPrints : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        loadDemoWith(ZARV_ZARVDB);
        if (HasFatalFailure()) return;
    }
    void TearDown() override {
        for (const QString& env : {reports::kEnv1, reports::kEnv2, reports::kEnv3}) report::DataEnvironment::release(env);
        DbTest::TearDown();
    }

    // Values of the demo for a text parameter, by its name; none where the name is not one of them.
    QVariantList candidates(const QString& param) const {
        const QString p = param.toLower();
        QString sql;
        if (p == u"pactid")
            sql = QStringLiteral("SELECT PactID FROM hire ORDER BY CASE WHEN Status IS NULL THEN 0 ELSE 1 END, HireID");
        else if (p == u"customernumber")
            sql = QStringLiteral("SELECT c.CustomerNumber FROM customer c JOIN hire h ON h.CustomerID = c.CustomerID "
                                 "ORDER BY h.HireID");
        else if (p == u"serialnumber" || p == u"sn")
            sql = QStringLiteral("SELECT vi.SerialNumber FROM vehicleitem vi JOIN hire h ON h.VehicleItemID = "
                                 "vi.VehicleItemID ORDER BY h.HireID");
        else if (p == u"vehiclename" || p == u"svehiclename")
            sql = QStringLiteral("SELECT v.VehicleName FROM vehicle v JOIN vehicleitem vi ON vi.VehicleID = v.VehicleID "
                                 "JOIN hire h ON h.VehicleItemID = vi.VehicleItemID ORDER BY h.HireID");
        QVariantList out;
        if (sql.isEmpty()) return out;
        const auto c = raw();
        QSqlQuery q = c->newQuery();
        EXPECT_TRUE(q.exec(sql)) << qPrintable(sql);
        while (q.next() && out.size() < 3)
            if (!out.contains(q.value(0))) out << q.value(0);
        return out;
    }

    // The value lists to try for a command: its dates around every demo date, its
    // texts from the demo, today for a year, month and day; none when it takes another.
    std::vector<QVariantList> tries(const report::CommandDef& c) const {
        const QDate today = QDate::currentDate();
        std::vector<QVariantList> out{{}};
        int dates = 0;
        for (const report::CommandParam& p : c.params) {
            std::vector<QVariantList> next;
            QVariantList values;
            const QString n = p.name.toLower();
            if (p.kind == report::ParamKind::Date) {
                ++dates;
                values = {QDate(2000, 1, 1), QDate(2100, 1, 1)};
            } else if (n == u"yy" || n == u"mm" || n == u"dd") {
                values = {n == u"yy" ? today.year() : n == u"mm" ? today.month() : today.day()};
            } else if (p.kind == report::ParamKind::Text) {
                values = candidates(p.name);
            }
            if (values.isEmpty()) return {};
            for (const QVariantList& head : out)
                for (const QVariant& v : values) next.push_back(head + QVariantList{v});
            out = std::move(next);
        }
        // Two dates: from the first to the last.
        if (dates == 2)
            std::erase_if(out, [&c](const QVariantList& v) {
                int first = -1;
                for (int i = 0; i < int(c.params.size()); ++i)
                    if (c.params[i].kind == report::ParamKind::Date) {
                        if (first < 0) first = i;
                        else return v[first].toDate() >= v[i].toDate();
                    }
                return false;
            });
        return out;
    }
};

TEST_F(DemoPrints, EveryDesignPrintsEveryValueWholeAndCountsAsWholeNumbers) {
    const report::Library& lib = reports::library();
    pointExchangeHere();
    int printed = 0, keys = 0;
    QStringList contracts;
    for (const QString& name : lib.designNames()) {
        const report::Design& d = *lib.design(name);
        const report::CommandDef* cmd = lib.commands.find(d.environment, d.command);
        ASSERT_NE(cmd, nullptr) << qPrintable(name);
        report::DataEnvironment& env = report::DataEnvironment::access(lib.commands, d.environment);
        const report::ReportData* data = nullptr;
        for (const QVariantList& values : tries(*cmd)) {
            try {
                env.run(d.command, values);
            } catch (const db::DbError& e) {
                ADD_FAILURE() << qPrintable(name) << ": " << qPrintable(e.description());
                break;
            }
            data = &env.rows(d.command);
            if (!data->rows.rows.isEmpty()) break;
        }
        if (!data || data->rows.rows.isEmpty()) continue;
        ++printed;
        const QByteArray pdf = report::renderPdf(d, *data, kDemoPrinted);
        const QString text = pdfDrawnText(pdf);
        // Ligatures ("ﬁ") read back as their letters.
        const auto plain = [](const QString& t) { return squeezed(t).normalized(QString::NormalizationForm_KC); };
        const QString whole = plain(text);
        for (const report::Control& c : d.section(report::SectionKind::Detail).controls) {
            if (c.kind != report::ControlKind::TextBox) continue;
            const int column = data->rows.column(c.field);
            if (column < 0) continue;
            const bool key = reports::keyOf(c.field) != reports::Key::None;
            const bool count = c.field.endsWith(QStringLiteral("记录数"));
            for (const QVector<QVariant>& row : data->rows.rows) {
                const QString v = report::displayText(row.value(column)).trimmed();
                if (v.isEmpty()) continue;
                // Whatever tells a row apart for its reader (a seller's address as much as a
                // plate): no value of the demo is cut, a wrapped one read over its lines.
                const std::optional<Decimal> amount = c.places >= 0 ? Decimal::fromVariant(row.value(column)) : std::nullopt;
                const QString shown = amount ? amount->toFixed(c.places) : v;
                EXPECT_TRUE(whole.contains(plain(shown)))
                    << qPrintable(name) << " " << qPrintable(c.field) << ": \"" << qPrintable(shown) << "\" cut";
                if (key) {
                    ++keys;
                    EXPECT_TRUE(text.contains(v)) << qPrintable(name) << " " << qPrintable(c.field) << ": \""
                                                  << qPrintable(v) << "\" not whole";
                    if (reports::keyOf(c.field) == reports::Key::Contract) contracts << v;
                }
                if (count) {
                    EXPECT_FALSE(v.contains(u'.')) << qPrintable(name) << " " << qPrintable(v);
                    EXPECT_FALSE(text.contains(v + QStringLiteral(".00"))) << qPrintable(name) << " " << qPrintable(v);
                }
            }
        }
        if (name == u"drpOnHireByAll" || name == u"drpHireHisPactID" || name == u"drpYuDingByAll" ||
            name == u"drpEmployeeAll" || name == u"drpSN" || name == u"drpHT" || name == u"drpCarSaleAll" || name == u"drpRepairShopSerach")
            keepPagePng(pdf, QStringLiteral("demo-") + name);
    }
    EXPECT_GT(printed, 100);
    EXPECT_GT(keys, 500);
    // The demo's contract numbers: "HT", the moment's fourteen digits and the five-digit customer number.
    EXPECT_TRUE(std::any_of(contracts.begin(), contracts.end(), [](const QString& c) { return c.size() == 21; }));
}

}  // namespace
}  // namespace zarv::test
