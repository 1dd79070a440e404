// Every report command the program declares, against the deployment's own
// procedures (the catalog `zarvdb init` installs, the exchange's for a command
// of the exchange database; no stand-in is linked into this program): a text
// parameter is at least as wide as the columns of its name; its procedure
// exists, and takes the command's
// parameters by name and in order, each of the kind the library's methods
// give that procedure and a text at least as wide as theirs; and every command
// whose procedure exists, and every statement, runs with sample values on a
// fresh database of each engine.
#include <QDate>
#include <QSet>
#include <gtest/gtest.h>

#include <optional>

#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/report/DataEnvironment.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

using report::ParamKind;

const char* kindName(ParamKind k) {
    switch (k) {
        case ParamKind::Text:
            return "text";
        case ParamKind::Date:
            return "date";
        case ParamKind::Integer:
            return "integer";
        case ParamKind::Decimal:
            return "decimal";
    }
    return "?";
}

// The kind of a method's parameter; nullopt for one a report never passes (bytes).
std::optional<ParamKind> kindOf(db::ParamType t) {
    if (db::isTextType(t)) return ParamKind::Text;
    switch (t) {
        case db::ParamType::Integer:
            return ParamKind::Integer;
        case db::ParamType::Date:
            return ParamKind::Date;
        case db::ParamType::Single:
        case db::ParamType::Currency:
            return ParamKind::Decimal;
        default:
            return std::nullopt;
    }
}

const db::Catalog& catalogOf(const report::CommandDef& c) {
    const report::Databases& d = reports::library().commands.databases;
    return db::Catalog::named(c.exchange ? d.exchange.catalog : d.main.catalog);
}

// The widest text column of the schema by each name, in lower case.
QHash<QString, int> widestColumns() {
    QHash<QString, int> out;
    for (const deploy::TableDef& t : deploy::Schema::instance().tables())
        for (const deploy::ColumnDef& c : t.columns)
            if (c.type == deploy::ColumnType::Text) {
                int& w = out[c.name.toLower()];
                w = std::max(w, c.size);
            }
    return out;
}

QString where(const report::CommandDef& c) { return c.environment + u'.' + c.name; }

const db::Procedure* procedureOf(const report::CommandDef& c) {
    return c.kind == report::CommandKind::Procedure ? catalogOf(c).find(c.source) : nullptr;
}

TEST(ReportCommandCatalog, EveryCommandCallsAProcedureOfTheCatalogWithItsParameters) {
    const QHash<QString, int> widest = widestColumns();
    const std::vector<report::CommandDef>& commands = reports::library().commands.all();
    ASSERT_FALSE(commands.empty());
    for (const report::CommandDef& c : commands) {
        for (const report::CommandParam& q : c.params) {
            if (q.kind == ParamKind::Text && widest.contains(q.name.toLower())) {
                EXPECT_GE(q.size, widest.value(q.name.toLower()))
                    << qPrintable(where(c)) << " @" << qPrintable(q.name) << " narrower than its column";
            }
        }
        if (c.kind != report::CommandKind::Procedure) continue;
        const db::Procedure* p = procedureOf(c);
        if (!p) {
            ADD_FAILURE() << qPrintable(where(c)) << " has no procedure " << qPrintable(c.source);
            continue;
        }
        QStringList mine, theirs;
        for (const report::CommandParam& q : c.params) mine << q.name.toLower();
        for (const QString& n : p->params) theirs << n.toLower();
        EXPECT_EQ(mine.join(u','), theirs.join(u',')) << qPrintable(where(c)) << " -> " << qPrintable(p->name);
        if (mine != theirs) continue;

        for (size_t i = 0; i < c.params.size(); ++i) {
            const report::CommandParam& q = c.params[i];
            const QString at = QStringLiteral("%1 @%2").arg(where(c), q.name);
            // What the library's methods give the same procedure there.
            if (!c.exchange) {
                for (const MethodEntry& m : methodRegistry()) {
                    if (m.def.kind != db::CommandKind::StoredProcedure ||
                        m.def.text.compare(c.source, Qt::CaseInsensitive) != 0 || i >= m.def.params.size())
                        continue;
                    const Param& theirsAt = m.def.params[i];
                    const std::optional<ParamKind> kind = kindOf(theirsAt.type);
                    if (!kind) continue;
                    // A method may give a date or a number as its text; the procedure reads either.
                    const bool same = q.kind == *kind || *kind == ParamKind::Text;
                    EXPECT_TRUE(same) << qPrintable(at) << " is " << kindName(q.kind) << ", " << m.name << " passes "
                                      << kindName(*kind);
                    if (q.kind == ParamKind::Text && *kind == ParamKind::Text && theirsAt.size > 0) {
                        EXPECT_GE(q.size, theirsAt.size) << qPrintable(at) << " narrower than " << m.name << "'s";
                    }
                }
            }
        }
    }
}

// The income and expense statistics and the stored analysis rows run the
// procedures of the analysis catalog: none of them waits for its procedure.
TEST(ReportCommandCatalog, TheStatisticsCommandsFindTheirProcedures) {
    int found = 0;
    for (const report::CommandDef& c : reports::library().commands.all()) {
        const bool statistics = c.source.startsWith(QStringLiteral("InComeBy")) ||
                                c.source.startsWith(QStringLiteral("OutCome")) || c.name == QStringLiteral("ShowAnDrp");
        if (!statistics) continue;
        EXPECT_NE(procedureOf(c), nullptr) << qPrintable(where(c)) << " has no procedure " << qPrintable(c.source);
        ++found;
    }
    EXPECT_EQ(found, 34);  // 15 income, 18 expense commands and ShowAnDrp
}

// A value of each kind that every procedure takes.
QVariant sample(const report::CommandParam& p) {
    switch (p.kind) {
        case ParamKind::Date:
            return QDate(2024, 1, 31);
        case ParamKind::Integer:
            return 1;
        case ParamKind::Decimal:
            return QStringLiteral("1.5");
        case ParamKind::Text:
            break;
    }
    return QStringLiteral("1");
}

class ReportCommandRuns : public DbTest {
protected:
    void TearDown() override {
        for (const QString& env : {reports::kEnv1, reports::kEnv2, reports::kEnv3}) report::DataEnvironment::release(env);
        DbTest::TearDown();
    }
};

// Procedures and statements alike, on the database that `zarvdb init` makes.
TEST_F(ReportCommandRuns, EveryCommandRunsWithSampleValues) {
    pointExchangeHere();
    const report::CommandCatalog& catalog = reports::library().commands;
    int statements = 0;
    for (const report::CommandDef& c : catalog.all()) {
        if (c.kind == report::CommandKind::Procedure && !procedureOf(c)) continue;
        QVariantList values;
        for (const report::CommandParam& p : c.params) values << sample(p);
        report::DataEnvironment& env = report::DataEnvironment::access(catalog, c.environment);
        try {
            env.run(c.name, values);
        } catch (const db::DbError& e) {
            ADD_FAILURE() << qPrintable(where(c)) << ": " << e.number() << " " << qPrintable(e.description());
        }
        if (c.kind == report::CommandKind::Statement) ++statements;
        report::DataEnvironment::release(c.environment);
    }
    EXPECT_GT(statements, 0);
}

}  // namespace
}  // namespace zarv::test
