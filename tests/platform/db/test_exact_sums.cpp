// SQLite's SUM and TOTAL as the connection replaces them: exact decimal sums
// of integers, binary values, numeric text and NULLs, whatever a value's kind.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>
#include <iterator>
#include <string>
#include <vector>

#include "platform/db/Decimal.h"
#include "platform/db/SqliteFunctions.h"

using zarv::Decimal;

namespace {

// An in-memory database with an untyped column, so that each value keeps its own kind.
class ExactSums : public ::testing::Test {
protected:
    void SetUp() override {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        zarv::db::installExactSums(db);
        exec(QStringLiteral("CREATE TABLE t (g INTEGER, v)"));
    }
    void TearDown() override { QSqlDatabase::removeDatabase(kName); }

    QSqlQuery exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(QSqlDatabase::database(kName));
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return q;
    }
    void insert(int group, const QVariant& value) { exec(QStringLiteral("INSERT INTO t (g, v) VALUES (?, ?)"), {group, value}); }

    // The value and SQLite's name of its kind ("integer", "real", "null").
    std::pair<QVariant, QString> read(const QString& expression, int group) {
        QSqlQuery q = exec(QStringLiteral("SELECT %1, typeof(%1) FROM t WHERE g = ?").arg(expression), {group});
        EXPECT_TRUE(q.next());
        return {q.value(0), q.value(1).toString()};
    }

    static QString text(const QVariant& v) {
        const auto d = Decimal::fromVariant(v);
        return d ? d->toString() : QStringLiteral("NULL");
    }

    static inline const QString kName = QStringLiteral("exact_sums");
};

TEST_F(ExactSums, EveryKindOfValueAddsUpExactly) {
    const QVariant null = QVariant(QMetaType::fromType<double>());
    struct Case {
        const char* name;
        QVariantList values;
        const char* sum;   // as a decimal text, or NULL
        const char* kind;  // of the sum
        const char* total = nullptr;  // TOTAL, always real: the sum, 0 without values, unless given
    } cases[] = {
        {"integers", {qlonglong(1), qlonglong(2), qlonglong(-7), qlonglong(0)}, "-4", "integer"},
        {"integers beyond a double's digits", {qlonglong(9000000000000000000LL), qlonglong(1)}, "9000000000000000001",
         "integer", "9000000000000000000"},
        {"integers past 64 bits on the way back",
         {qlonglong(4611686018427387904LL), qlonglong(4611686018427387904LL), qlonglong(-4611686018427387904LL)},
         "4611686018427387904", "integer"},
        {"binary values with two places", {0.1, 0.2, 10.05, -3.33}, "7.02", "real"},
        {"binary values with one place or none", {2.5, 10.0, -1.0}, "11.5", "real"},
        {"long fractions", {0.125, 0.0001, 1.0 / 3, 1.0 / 3}, "0.791766666", "real"},
        {"two places and long fractions mixed", {0.29, 0.001, 12.34, 0.000000001}, "12.631000001", "real"},
        {"numeric text", {QStringLiteral("12.34"), QStringLiteral("5"), QStringLiteral("0.125")}, "17.465", "real"},
        {"text that is no number counts as 0", {QStringLiteral("abc"), qlonglong(4)}, "4", "real"},
        {"only text that is no number", {QStringLiteral("abc")}, "0", "real"},
        {"NULLs left out", {null, qlonglong(3), null}, "3", "integer"},
        {"only NULLs", {null, null}, "NULL", "null"},
        {"integers, binary values and text mixed", {qlonglong(3), 0.25, QStringLiteral("1.5"), null, 0.1}, "4.85",
         "real"},
        {"large totals", {999999999999.99, 999999999999.99, 0.02}, "2000000000000", "real"},
        {"large values cancelling", {999999999999.99, -999999999999.98, 123456789.12}, "123456789.13", "real"},
        {"beyond the range of cents", {1e15, 0.5, -1e15}, "0.5", "real"},
    };
    for (int i = 0; i < int(std::size(cases)); ++i)
        for (const QVariant& v : cases[i].values) insert(i, v);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.name);
        const auto [sum, kind] = read(QStringLiteral("sum(v)"), i);
        EXPECT_EQ(text(sum).toStdString(), k.sum);
        EXPECT_EQ(kind.toStdString(), k.kind);
        const auto [total, totalKind] = read(QStringLiteral("total(v)"), i);
        EXPECT_EQ(text(total).toStdString(), k.total ? k.total : std::string(k.sum) == "NULL" ? "0" : k.sum);
        EXPECT_EQ(totalKind.toStdString(), "real");
    }
}

// Thousands of binary amounts, each group summed as Decimal sums the values it reads
// from them: no value's cents taken wrong, nothing drifting over many rows.
TEST_F(ExactSums, ManyBinaryAmountsSumAsTheirDecimals) {
    std::vector<Decimal> expected(20);
    exec(QStringLiteral("BEGIN"));
    for (int k = -5000; k < 5000; ++k) {
        const int group = (k + 5000) % 20;
        // Amounts at two places made in the ways binary arithmetic makes them, and a few with more.
        const double d = group < 5    ? k * 0.01
                         : group < 10 ? k / 100.0 + 0.1
                         : group < 15 ? k * 1.07
                                      : k * 0.001;
        insert(group, d);
        expected[group] += Decimal::fromDouble(d);
    }
    exec(QStringLiteral("COMMIT"));
    for (int group = 0; group < 20; ++group) {
        SCOPED_TRACE(group);
        EXPECT_EQ(text(read(QStringLiteral("sum(v)"), group).first), expected[group].toString());
    }
}

}  // namespace
