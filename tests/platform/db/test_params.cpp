// Command parameters: how a caller's value is converted for its declared type,
// how it is bound for each engine, and that it reaches the database unchanged.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>
#include <limits>
#include <optional>

#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "platform/db/Decimal.h"
#include "platform/db/RowSet.h"
#include "tests/support/DbTest.h"

// Readable failures for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// These overloads sit in the global namespace, where QString itself lives, because GoogleTest
// finds PrintTo by argument-dependent lookup. Moved into the unnamed namespace below, they would
// no longer be found, and a failed comparison would print the text in a less readable form.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace db = zarv::db;
using db::ParamType;
using zarv::Decimal;

namespace {

// Text that does not parse gives -999, a value no case here expects, so a mistyped literal shows
// up as a failed comparison.
Decimal dec(const char* text) { return Decimal::parse(QString::fromUtf8(text)).value_or(Decimal(-999, 0)); }

// The literal ends at its first NUL, so the cases with a NUL inside build their QString by hand.
QVariant text(const char* utf8) { return QString::fromUtf8(utf8); }

// ---------------------------------------------------------------- convertParameter

struct ConvertCase {
    const char* label;
    ParamType type;
    // Counted in characters after trailing blanks are dropped; 0 means no limit.
    int size;
    QVariant input;
    QVariant expected;  // compared by type and value; a null variant: the result is null
    int error = 0;      // errc number expected instead of a value
};

// Stands in ConvertCase's own namespace so that GoogleTest finds it, and a failing case is then
// named by its label.
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.label; }

// Error 0 sends the case down the value branch of the test. Passing QVariant() as expected asks
// for a null result.
ConvertCase ok(const char* label, ParamType type, int size, QVariant input, QVariant expected) {
    return ConvertCase{label, type, size, std::move(input), std::move(expected), 0};
}
// The error must not be 0, or the test would take the case for one that expects a null result. The
// empty expected value is not read, as the error branch returns first.
ConvertCase fails(const char* label, ParamType type, int size, QVariant input, int error) {
    return ConvertCase{label, type, size, std::move(input), QVariant(), error};
}

// Month, day and seconds have one digit each, so the expected texts "2024-03-05" and "14:30:07"
// also prove the zero padding.
const QDate kDay(2024, 3, 5);
const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 30, 7));

class ConvertParameter : public ::testing::TestWithParam<ConvertCase> {};

// Runs once for each case of the suites below. A refusal must carry the expected number and name
// the parameter, here "@Plate", so that a caller with many parameters can tell which one was
// refused.
TEST_P(ConvertParameter, ConvertsOrRefuses) {
    const ConvertCase& c = GetParam();
    if (c.error) {
        try {
            const QVariant v = db::convertParameter(QStringLiteral("@Plate"), c.type, c.size, c.input);
            // Reached when nothing was thrown. The failure is not fatal, so control goes on to the
            // return below.
            ADD_FAILURE() << "accepted as " << v.toString().toStdString();
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.number(), c.error) << e.what();
            EXPECT_TRUE(e.description().contains(QStringLiteral("@Plate"))) << e.what();
        }
        // Without this return a refused case would go on to the second conversion, whose exception
        // nobody here catches.
        return;
    }
    const QVariant v = db::convertParameter(QStringLiteral("@Plate"), c.type, c.size, c.input);
    // Comes before the type check because the expected QVariant() has no type, while a null result
    // may carry one. An expected empty text is not null and goes on to the comparison.
    if (c.expected.isNull()) {
        EXPECT_TRUE(v.isNull()) << v.typeName() << " " << v.toString().toStdString();
        return;
    }
    // The type is checked on its own because QVariant's equality compares numbers across types: an
    // int 40000 equals a qlonglong 40000. It is an ASSERT since comparing values of the wrong type
    // would tell nothing more.
    ASSERT_EQ(v.metaType(), c.expected.metaType()) << v.typeName();
    // Decimals are compared by their text, which drops trailing zeros (Decimal(1250, 2) reads
    // "12.5"), so the number of places they are kept with does not matter and a failure shows both
    // numbers.
    if (c.expected.metaType() == QMetaType::fromType<Decimal>())
        EXPECT_EQ(v.value<Decimal>().toString(), c.expected.value<Decimal>().toString());
    else
        EXPECT_EQ(v, c.expected) << v.toString().toStdString();
}

// A null that knows its type, unlike QVariant(), which is invalid. Conversion has to accept both
// forms.
const QVariant kNullText(QMetaType::fromType<QString>());

// Trailing ordinary blanks go first and the size is checked afterwards: "ABC   " fits size 3,
// while " ABC" has four characters and is too long. Tabs and full-width blanks are content and
// stay. Length counts code points, not QChars: "𠮷野" takes three QChars but fits size 2. Too much
// text gives ValueTooLong; a NUL, an unpaired surrogate or a noncharacter gives TypeMismatch, even
// where no size limit applies.
INSTANTIATE_TEST_SUITE_P(
    Text, ConvertParameter,
    ::testing::Values(
        ok("trailing blanks dropped", ParamType::VarWChar, 0, text("京A12345   "), text("京A12345")),
        ok("leading blanks stay", ParamType::VarWChar, 0, text("  京A"), text("  京A")),
        ok("trailing tab stays", ParamType::VarChar, 0, text("AB\t"), text("AB\t")),
        ok("full-width blank stays", ParamType::WChar, 0, text("张三\u3000"), text("张三\u3000")),
        ok("blanks only become empty", ParamType::Char, 10, text("   "), text("")),
        ok("fixed-length text is trimmed too", ParamType::Char, 10, text("AB   "), text("AB")),
        ok("date as text", ParamType::VarWChar, 0, kDay, text("2024-03-05")),
        ok("date and time as text", ParamType::VarWChar, 0, kMoment, text("2024-03-05 14:30:07")),
        ok("integer as text", ParamType::VarWChar, 0, 40000, text("40000")),
        ok("double as text at 15 digits", ParamType::VarWChar, 0, 0.1 + 0.2, text("0.3")),
        ok("NaN as text keeps its name", ParamType::VarWChar, 0, std::numeric_limits<double>::quiet_NaN(), text("nan")),
        ok("decimal as text", ParamType::VarChar, 0, QVariant::fromValue(Decimal(1250, 2)), text("12.5")),
        ok("exactly the size", ParamType::VarWChar, 5, text("ABCDE"), text("ABCDE")),
        ok("trailing blanks do not count", ParamType::VarWChar, 3, text("ABC   "), text("ABC")),
        ok("size 0 has no limit", ParamType::VarWChar, 0, QString(5000, u'长'), QString(5000, u'长')),
        ok("Chinese counted in characters", ParamType::VarWChar, 2, text("张三"), text("张三")),
        ok("character outside the BMP counts once", ParamType::VarWChar, 2, text("𠮷野"), text("𠮷野")),
        fails("outside the BMP, one too many", ParamType::VarWChar, 1, text("𠮷野"), db::errc::ValueTooLong),
        fails("one character too many", ParamType::VarWChar, 5, text("ABCDEF"), db::errc::ValueTooLong),
        fails("Chinese one too many", ParamType::WChar, 2, text("张三丰"), db::errc::ValueTooLong),
        fails("leading blanks count", ParamType::VarChar, 3, text(" ABC"), db::errc::ValueTooLong),
        fails("a NUL inside", ParamType::VarWChar, 0, QString(QStringLiteral("京A") + QChar(u'\0') + QStringLiteral("1")),
              db::errc::TypeMismatch),
        fails("a NUL alone", ParamType::Char, 10, QString(QChar(u'\0')), db::errc::TypeMismatch),
        fails("a lone high surrogate", ParamType::VarWChar, 0, QString(QChar(char16_t(0xD842))), db::errc::TypeMismatch),
        fails("a lone low surrogate after text", ParamType::WChar, 0,
              QString(QStringLiteral("张") + QChar(char16_t(0xDFB7))), db::errc::TypeMismatch),
        // Noncharacters: the last two code points of every plane and U+FDD0 to U+FDEF.
        fails("U+FFFE", ParamType::VarWChar, 0, QString(QStringLiteral("京A") + QChar(char16_t(0xFFFE))),
              db::errc::TypeMismatch),
        fails("U+FFFF", ParamType::WChar, 10, QString(QChar(char16_t(0xFFFF))), db::errc::TypeMismatch),
        fails("U+FDD0", ParamType::VarWChar, 0, QString(QChar(char16_t(0xFDD0))), db::errc::TypeMismatch),
        fails("U+FDEF", ParamType::VarWChar, 0, QString(QChar(char16_t(0xFDEF))), db::errc::TypeMismatch),
        fails("U+1FFFE", ParamType::VarWChar, 0, QString::fromUcs4(U"\U0001FFFE"), db::errc::TypeMismatch),
        fails("U+10FFFF", ParamType::VarWChar, 0, QString::fromUcs4(U"A\U0010FFFF"), db::errc::TypeMismatch),
        ok("their neighbours are characters", ParamType::VarWChar, 0,
           QString::fromUcs4(U"\uFDCF\uFDF0\uFFFD\U0001FFFD\U00020000"),
           QString::fromUcs4(U"\uFDCF\uFDF0\uFFFD\U0001FFFD\U00020000")),
        ok("null stays null", ParamType::VarWChar, 10, QVariant(), QVariant()),
        ok("typed null stays null", ParamType::Char, 10, kNullText, QVariant())));

// Blanks on both sides of numeric text are ignored here, though plain text keeps its leading ones.
// The range is that of a signed 32-bit int, and a value one step outside, such as 2147483648, is
// refused instead of wrapping. The smallest value is written as -2147483647 - 1 because 2147483648
// does not fit an int literal, and the expected value must be an int.
INSTANTIATE_TEST_SUITE_P(
    Integer, ConvertParameter,
    ::testing::Values(
        ok("int", ParamType::Integer, 0, 42, 42),
        ok("above 16 bits, no wrap", ParamType::Integer, 0, 40000, 40000),
        ok("text", ParamType::Integer, 0, text("40000"), 40000),
        ok("text with blanks", ParamType::Integer, 0, text(" -12 "), -12),
        ok("whole double", ParamType::Integer, 0, 41.0, 41),
        ok("decimal", ParamType::Integer, 0, QVariant::fromValue(Decimal(12, 0)), 12),
        ok("largest", ParamType::Integer, 0, qlonglong(2147483647), 2147483647),
        ok("smallest", ParamType::Integer, 0, text("-2147483648"), int(-2147483647 - 1)),
        fails("non-numeric text", ParamType::Integer, 0, text("abc"), db::errc::TypeMismatch),
        fails("text with letters after", ParamType::Integer, 0, text("12abc"), db::errc::TypeMismatch),
        fails("above 32 bits", ParamType::Integer, 0, qlonglong(2147483648LL), db::errc::TypeMismatch),
        fails("below 32 bits", ParamType::Integer, 0, qlonglong(-2147483649LL), db::errc::TypeMismatch),
        fails("text above 32 bits", ParamType::Integer, 0, text("3000000000"), db::errc::TypeMismatch),
        fails("double above 32 bits", ParamType::Integer, 0, 3e9, db::errc::TypeMismatch),
        ok("null stays null", ParamType::Integer, 0, QVariant(QMetaType::fromType<int>()), QVariant())));

// Currency and Single both become Decimal. The double 0.1 + 0.2 is really 0.30000000000000004 and
// must arrive as 0.3. Text with an exponent, NaN and infinity are refused. The largest amount,
// 9999999999.99, is what a NUMERIC(12,2) column such as the one in t_scratch holds: ten digits
// before the point and two after. 10000000000 needs an eleventh and is refused before it reaches
// the database.
INSTANTIATE_TEST_SUITE_P(
    Number, ConvertParameter,
    ::testing::Values(
        ok("currency from double", ParamType::Currency, 0, 0.1, QVariant::fromValue(dec("0.1"))),
        ok("currency from sum of doubles", ParamType::Currency, 0, 0.1 + 0.2, QVariant::fromValue(dec("0.3"))),
        ok("currency from text", ParamType::Currency, 0, text("12.50"), QVariant::fromValue(dec("12.5"))),
        ok("currency from int", ParamType::Currency, 0, 40000, QVariant::fromValue(dec("40000"))),
        ok("currency from decimal", ParamType::Currency, 0, QVariant::fromValue(dec("-7.25")),
           QVariant::fromValue(dec("-7.25"))),
        ok("single from double", ParamType::Single, 0, 0.85, QVariant::fromValue(dec("0.85"))),
        ok("single from text", ParamType::Single, 0, text("0.125"), QVariant::fromValue(dec("0.125"))),
        fails("currency from non-numeric text", ParamType::Currency, 0, text("abc"), db::errc::TypeMismatch),
        fails("single from non-numeric text", ParamType::Single, 0, text("1e3"), db::errc::TypeMismatch),
        fails("currency from NaN", ParamType::Currency, 0, std::numeric_limits<double>::quiet_NaN(), db::errc::TypeMismatch),
        fails("single from infinity", ParamType::Single, 0, std::numeric_limits<double>::infinity(), db::errc::TypeMismatch),
        ok("the largest amount a column keeps", ParamType::Currency, 0, text("9999999999.99"),
           QVariant::fromValue(dec("9999999999.99"))),
        fails("an amount no column keeps", ParamType::Currency, 0, text("10000000000"), db::errc::TypeMismatch),
        fails("a negative amount no column keeps", ParamType::Single, 0, text("-12345678901234567.89"),
              db::errc::TypeMismatch),
        ok("null stays null", ParamType::Currency, 0, QVariant(), QVariant())));

// The result is text, not a QDateTime, in one form for every input: a date without a time gets
// 00:00:00, and the ISO "T" becomes a blank. That form is accepted as input too, so a value read
// back can be passed on again. February 2024 has 29 days, so the 30th is refused.
INSTANTIATE_TEST_SUITE_P(
    Date, ConvertParameter,
    ::testing::Values(
        ok("date", ParamType::Date, 0, kDay, text("2024-03-05 00:00:00")),
        ok("date and time", ParamType::Date, 0, kMoment, text("2024-03-05 14:30:07")),
        ok("ISO date text", ParamType::Date, 0, text("2024-03-05"), text("2024-03-05 00:00:00")),
        ok("ISO date-time text", ParamType::Date, 0, text("2024-03-05T14:30:07"), text("2024-03-05 14:30:07")),
        ok("the text it writes", ParamType::Date, 0, text("2024-03-05 14:30:07"), text("2024-03-05 14:30:07")),
        fails("not a date", ParamType::Date, 0, text("abc"), db::errc::TypeMismatch),
        fails("no such day", ParamType::Date, 0, text("2024-02-30"), db::errc::TypeMismatch),
        ok("null stays null", ParamType::Date, 0, QVariant(), QVariant())));

// The length 3 is given explicitly because the first byte is zero; without it QByteArray would
// stop there and the case would test an empty array.
INSTANTIATE_TEST_SUITE_P(
    Binary, ConvertParameter,
    ::testing::Values(
        ok("bytes", ParamType::Binary, 0, QByteArray("\x00\xff\x01", 3), QByteArray("\x00\xff\x01", 3)),
        ok("null stays null", ParamType::Binary, 0, QVariant(), QVariant())));

// ---------------------------------------------------------------- bindValue

TEST(BindValue, DecimalsGoAsTextToPostgresAndAsNumbersToSqlite) {
    // Postgres gets the digits as text, so no binary fraction comes between. SQLite gets the
    // double nearest to 0.3, the same one the literal 0.3 means, which is why exact equality holds
    // below.
    const QVariant amount = QVariant::fromValue(dec("0.3"));
    const QVariant pg = db::bindValue(db::Engine::Postgres, amount);
    EXPECT_EQ(pg.metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(pg.toString(), QStringLiteral("0.3"));
    const QVariant lite = db::bindValue(db::Engine::Sqlite, amount);
    EXPECT_EQ(lite.metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(lite.toDouble(), 0.3);
}

// The value lies above 2^53 (9007199254740992), where doubles are two apart: as a double it would
// become 12345678901234568. The two zeros after the point show that being whole is decided by the
// value, not by how it was written.
TEST(BindValue, WholeDecimalsGoToSqliteAsExactIntegers) {
    const QVariant lite = db::bindValue(db::Engine::Sqlite, QVariant::fromValue(dec("12345678901234567.00")));
    EXPECT_EQ(lite.metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(lite.toLongLong(), 12345678901234567LL);
}

TEST(BindValue, NullsStayNullAndOtherValuesPass) {
    for (const db::Engine e : {db::Engine::Sqlite, db::Engine::Postgres}) {
        EXPECT_TRUE(db::bindValue(e, QVariant()).isNull());
        EXPECT_TRUE(db::bindValue(e, QVariant()).isValid());  // typed, so the driver binds a NULL
        // The quote is not doubled: the value is bound, not pasted into the SQL.
        EXPECT_EQ(db::bindValue(e, text("O'Brien")), text("O'Brien"));
        EXPECT_EQ(db::bindValue(e, 40000), QVariant(40000));
    }
}

// ---------------------------------------------------------------- on the database

class ParamsOnDb : public zarv::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        auto c = raw();
        c->execDirect(
            QStringLiteral("CREATE TABLE IF NOT EXISTS t_scratch (id INTEGER, name TEXT, amount NUMERIC(12,2))"));
        // CREATE TABLE IF NOT EXISTS keeps a table left by an earlier test, rows included, so each
        // test empties it first.
        c->execDirect(QStringLiteral("DELETE FROM t_scratch"));
    }

    // The SQL has bare "?" marks, so parameters match by position and must be appended in the
    // order id, name, amount. Both values pass through convertParameter's rules: a name over 50
    // characters or an amount outside the column's range is refused, and a null stays null.
    void insert(db::Connection& c, int id, const QVariant& name, const QVariant& amount) {
        db::Command cmd(c, db::CommandKind::Text,
                        QStringLiteral("INSERT INTO t_scratch (id, name, amount) VALUES (?, ?, ?)"));
        cmd.append(QStringLiteral("@id"), ParamType::Integer, 0, id);
        cmd.append(QStringLiteral("@name"), ParamType::VarWChar, 50, name);
        cmd.append(QStringLiteral("@amount"), ParamType::Currency, 0, amount);
        cmd.executeNoRecords();
    }

    // Reads one value through the layer's row set, as the record classes do.
    QVariant readOne(db::Connection& c, const QString& sql, const QVariant& param = {}) {
        // The statement must yield at least one row, as the first column of the first row is
        // returned. An aggregate does so even when nothing matches.
        db::Command cmd(c, db::CommandKind::Text, sql);
        // Tests for valid, not for null: the default argument means no parameter at all, while a
        // typed null would still be bound.
        if (param.isValid()) cmd.append(QStringLiteral("@p"), ParamType::VarWChar, 0, param);
        auto rows = cmd.execute();
        EXPECT_FALSE(rows->eof()) << sql.toStdString();
        return rows->value(0);
    }
};

TEST_F(ParamsOnDb, TextWithQuotesAndWildcardsArrivesUnchanged) {
    // Each name holds something that SQL, LIKE, an escape rule or a placeholder parser could take
    // as syntax: quotes, "%", "_", a backslash, "?" and ":x", or a comment start.
    const QStringList names = {QStringLiteral("O'Brien"),    QStringLiteral("100% 'off'"),  QStringLiteral("50%"),
                               QStringLiteral("a_b"),        QStringLiteral("back\\slash"), QStringLiteral("?:x"),
                               QStringLiteral("\"双\"引号"), QStringLiteral("--; DROP")};
    auto c = raw();
    // Ids start at 1, so names[i] is stored under id i + 1, which the lookups below rely on.
    for (int i = 0; i < names.size(); ++i) insert(*c, i + 1, names[i], 1);

    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        // Only the number is put into this SQL, so it checks what was stored; the two queries
        // after it also send the name as a parameter.
        EXPECT_EQ(readOne(*c, QStringLiteral("SELECT name FROM t_scratch WHERE id = %1").arg(i + 1)).toString(),
                  names[i]);
        // Compared as a value, "%" and "_" match only themselves.
        EXPECT_EQ(readOne(*c, QStringLiteral("SELECT COUNT(*) FROM t_scratch WHERE name = ?"), names[i]).toInt(), 1);
        EXPECT_EQ(readOne(*c, QStringLiteral("SELECT id FROM t_scratch WHERE name = ?"), names[i]).toInt(), i + 1);
    }
}

// One amount starts as a double and the other as text, so both ways into a Currency parameter meet
// in the same sum.
TEST_F(ParamsOnDb, AmountsStoredAndSummedComeBackExact) {
    auto c = raw();
    insert(*c, 1, text("a"), 0.1);
    insert(*c, 2, text("b"), text("0.2"));

    const auto one = Decimal::fromVariant(readOne(*c, QStringLiteral("SELECT amount FROM t_scratch WHERE id = 1")));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->toString(), QStringLiteral("0.1"));

    // Added as plain doubles, 0.1 and 0.2 give 0.30000000000000004; the sum read back must be
    // exactly 0.3, both as text and as a value.
    const auto total = Decimal::fromVariant(readOne(*c, QStringLiteral("SELECT SUM(amount) AS total FROM t_scratch")));
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(total->toString(), QStringLiteral("0.3"));
    EXPECT_EQ(*total, dec("0.3"));
}

// Stores both ends of the range that conversion accepts, and the smallest step of the column.
TEST_F(ParamsOnDb, TheLargestAmountsComeBackExact) {
    auto c = raw();
    insert(*c, 1, text("a"), text("9999999999.99"));
    insert(*c, 2, text("b"), text("-9999999999.99"));
    insert(*c, 3, text("c"), text("0.01"));
    for (const auto& [id, expected] : {std::pair{1, "9999999999.99"}, {2, "-9999999999.99"}, {3, "0.01"}}) {
        const auto d =
            Decimal::fromVariant(readOne(*c, QStringLiteral("SELECT amount FROM t_scratch WHERE id = %1").arg(id)));
        ASSERT_TRUE(d.has_value());
        // toFixed(2) writes both places, so the result can be compared with the very text that was
        // inserted.
        EXPECT_EQ(d->toFixed(2), QString::fromLatin1(expected));
    }
}

TEST_F(ParamsOnDb, SumsOverManyRowsStayExact) {
    auto c = raw();
    // One transaction around all 1002 inserts spares a commit for each row.
    c->begin();
    for (int i = 0; i < 1000; ++i) insert(*c, i, text("p"), text("0.01"));
    // Whole amounts in a group of their own, so that a sum without any fraction is covered too: 3
    // + 4 reads "7".
    insert(*c, 1000, text("q"), 3);
    insert(*c, 1001, text("q"), 4);
    c->commit();
    struct Case {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"SELECT SUM(amount) FROM t_scratch WHERE name = 'p'", "10"},
        {"SELECT SUM(amount) FROM t_scratch WHERE name = 'q'", "7"},
        {"SELECT SUM(amount) - 9.99 FROM t_scratch WHERE name = 'p'", "0.01"},
    };
    // A thousand times 0.01 must read "10", though adding 0.01 repeatedly in binary drifts. The
    // third query goes on calculating with the sum: in doubles 10 - 9.99 falls slightly short of
    // 0.01, yet the value read must be exactly "0.01".
    for (const Case& k : cases) {
        const auto sum = Decimal::fromVariant(readOne(*c, QString::fromLatin1(k.sql)));
        ASSERT_TRUE(sum.has_value()) << k.sql;
        EXPECT_EQ(sum->toString(), QString::fromLatin1(k.expected)) << k.sql;
    }
    // SUM over no rows gives one row holding NULL, not 0, and the row set must pass that on as a
    // null.
    EXPECT_TRUE(readOne(*c, QStringLiteral("SELECT SUM(amount) FROM t_scratch WHERE name = 'none'")).isNull());
}

TEST_F(ParamsOnDb, NullParameterIsStoredAsNull) {
    auto c = raw();
    // Both values are invalid QVariants, so this covers the whole path: conversion keeps them null
    // and binding gives the driver a typed NULL.
    insert(*c, 1, QVariant(), QVariant());
    // IS NULL is needed because "= NULL" matches no row. Had the name been stored as empty text or
    // the amount as 0, the count would be 0.
    EXPECT_EQ(
        readOne(*c, QStringLiteral("SELECT COUNT(*) FROM t_scratch WHERE name IS NULL AND amount IS NULL")).toInt(), 1);
}

}  // namespace
