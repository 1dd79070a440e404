// The rules every search and write shares: the ends of a date range, the
// contains-pattern, document numbers and the engines' dialect.
#include <gtest/gtest.h>

#include "data/frame/Contains.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/db/Command.h"
#include "platform/db/Dialect.h"
#include "tests/support/DbTest.h"

namespace zarv::deploy {
// The tables the database tests below read. t_moments keeps each moment both as a date-time and as
// a date, so that one range can be tried on both kinds of column.
ZARV_SCHEMA(test_rules) {
    using namespace col;
    schema.addTable({QStringLiteral("t_words"), {id("id"), text("word", 30)}});
    schema.addTable({QStringLiteral("t_moments"), {id("id"), datetime("at"), date("day")}});
}
}  // namespace zarv::deploy

namespace zarv::db {
// Uses the same containsSql() condition as the statement in the test below, but with a named
// parameter, so that both ways of searching can be held to one list of expected words.
ZARV_PROCEDURES(test_rules) {
    catalog.add({QStringLiteral("test_WordsContaining"), {QStringLiteral("Part")},
                 {{QStringLiteral("SELECT word FROM t_words WHERE %1 ORDER BY id")
                       .arg(containsSql(QStringLiteral("word"), QStringLiteral(":Part")))}}});
}
}  // namespace zarv::db

namespace zarv::test {
namespace {

// The first column of every row, without the blanks stored after it.
QStringList column(db::RowSet& rows) {
    // Reads from the current row on and leaves the set at its end, so a second call on the same
    // set would give an empty list. trimmed() also takes blanks off the front; a test word that
    // begins with one would not compare equal.
    QStringList out;
    for (; !rows.eof(); rows.moveNext()) out << rows.value(0).toString().trimmed();
    return out;
}

// The two bounds make a half-open range: the start belongs to it, the end does not. The end is
// therefore the first moment after the value, one day on for a day and one second on for a time.
TEST(RangeBounds, ADayGivenAloneCountsWholeATimeToItsSecond) {
    struct Case {
        const char* what;
        QVariant value;
        const char* start;
        const char* end;
    };
    // A bound that falls on midnight is written as a date alone. 23:59:59 on 2024-06-03 plus one
    // second gives 2024-06-04, while 9:30 gives 09:30:01 on the same day. Midnight as input cannot
    // be told from a day without a time, so it counts as the whole day.
    const Case cases[] = {
        {"a date", QDate(2024, 6, 3), "2024-06-03", "2024-06-04"},
        {"date text without padding", QStringLiteral("2024-6-3"), "2024-06-03", "2024-06-04"},
        {"the last day of a month", QStringLiteral("2024/06/30"), "2024-06-30", "2024-07-01"},
        {"a leap day", QStringLiteral("2024-02-29"), "2024-02-29", "2024-03-01"},
        {"the last day of a year", QStringLiteral("2023-12-31"), "2023-12-31", "2024-01-01"},
        {"midnight counts the whole day", QDateTime(QDate(2024, 6, 3), QTime(0, 0)), "2024-06-03", "2024-06-04"},
        {"midnight as text", QStringLiteral("2024-06-03 00:00:00"), "2024-06-03", "2024-06-04"},
        {"one second past midnight", QStringLiteral("2024-06-03 00:00:01"), "2024-06-03 00:00:01", "2024-06-03 00:00:02"},
        {"a time of day", QStringLiteral("2024-06-03 9:30"), "2024-06-03 09:30:00", "2024-06-03 09:30:01"},
        {"the last second of a day", QStringLiteral("2024-06-03 23:59:59"), "2024-06-03 23:59:59", "2024-06-04"},
        {"the last second of a month", QDateTime(QDate(2024, 6, 30), QTime(23, 59, 59)), "2024-06-30 23:59:59",
         "2024-07-01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rangeStart(c.value), QString::fromLatin1(c.start)) << c.what;
        EXPECT_EQ(rangeEnd(c.value), QString::fromLatin1(c.end)) << c.what;
    }
    // What cannot be read as a date gives no bound at all, rather than an open or a guessed one:
    // null, empty text, a thirteenth month, the hour 24 and a word. A caller has to test the
    // result before using it.
    for (const QVariant& bad : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("2024-13-01")),
                                QVariant(QStringLiteral("2024-06-03 24:00")), QVariant(QStringLiteral("昨天"))}) {
        EXPECT_EQ(rangeStart(bad), std::nullopt) << bad.toString().toStdString();
        EXPECT_EQ(rangeEnd(bad), std::nullopt) << bad.toString().toStdString();
    }
}

class SharedRules : public DbTest {};

// The bounds hold against date-time and date columns alike on both engines.
TEST_F(SharedRules, RangeBoundsTakeInWholeDaysOfBothColumnKinds) {
    // Inserted in this order, the rows get the ids 1 to 7, which the expected lists below refer
    // to. Moving or adding a row in the middle changes those lists.
    const char* const moments[][2] = {
        {"2024-06-02 23:59:59", "2024-06-02"}, {"2024-06-03 00:00:00", "2024-06-03"},
        {"2024-06-03 09:30:00", "2024-06-03"}, {"2024-06-03 23:59:59", "2024-06-03"},
        {"2024-06-04 00:00:00", "2024-06-04"}, {"2024-06-30 23:59:59", "2024-06-30"},
        {"2024-07-01 00:00:00", "2024-07-01"},
    };
    for (const auto& m : moments)
        exec(QStringLiteral("INSERT INTO t_moments (at, day) VALUES (?, ?)"),
             {QString::fromLatin1(m[0]), QString::fromLatin1(m[1])});
    struct Case {
        const char* what;
        QVariant from, to;
        QStringList at, day;  // rows found by the date-time column and by the date column
    };
    // A date column compares as midnight of its day, which is why the two lists can differ. From
    // 09:30 on 2024-06-03 the date 2024-06-03 lies before the start, so rows 2 to 4 drop out and
    // only 5 is found by day. Up to 09:30 the end is 09:30:01 and the same date lies below it, so
    // row 4 is found by day although its time, 23:59:59, is too late for the date-time column.
    const Case cases[] = {
        {"one whole day", QDate(2024, 6, 3), QDate(2024, 6, 3), {"2", "3", "4"}, {"2", "3", "4"}},
        {"to midnight takes in that day", QStringLiteral("2024-06-02"), QStringLiteral("2024-06-03 00:00:00"),
         {"1", "2", "3", "4"}, {"1", "2", "3", "4"}},
        {"to a time of day", QStringLiteral("2024-06-03"), QStringLiteral("2024-06-03 09:30:00"), {"2", "3"},
         {"2", "3", "4"}},
        {"to the last second of a day", QStringLiteral("2024-06-03"), QStringLiteral("2024-06-03 23:59:59"),
         {"2", "3", "4"}, {"2", "3", "4"}},
        {"from a time of day", QStringLiteral("2024-06-03 09:30"), QStringLiteral("2024-06-04"), {"3", "4", "5"},
         {"5"}},
        {"to a month's end", QStringLiteral("2024-06-04"), QStringLiteral("2024-06-30"), {"5", "6"}, {"5", "6"}},
    };
    // Both bounds are dereferenced unchecked, so each case must hold values that can be read as
    // dates. The column name cannot be bound like a value; arg() puts it in, filling both %1 marks
    // at once.
    const auto found = [&](const char* col, const Case& c) {
        QStringList ids;
        auto conn = raw();
        QSqlQuery q = db::runStatement(
            *conn, QStringLiteral("SELECT id FROM t_moments WHERE %1 >= ? AND %1 < ? ORDER BY id").arg(QLatin1String(col)),
            {*rangeStart(c.from), *rangeEnd(c.to)});
        while (q.next()) ids << q.value(0).toString();
        return ids;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(found("at", c), c.at) << c.what;
        EXPECT_EQ(found("day", c), c.day) << c.what;
    }
}

// One pattern rule, the same through a statement and through a catalog procedure.
TEST_F(SharedRules, ContainsKeepsWildcardsAndTakesTheEscapeCharacterPlainly) {
    // Written as literals, so that the stored trailing blanks stay.
    for (const char* word : {"50%折", "5000折", "a_b", "axb", "C:\\数据", "C:数据", "Abc  ", "O'Neil", "张 三", "张三"})
        exec(QStringLiteral("INSERT INTO t_words (word) VALUES ('%1')")
                 .arg(QString::fromUtf8(word).replace(u'\'', QStringLiteral("''"))));
    struct Case {
        const char* what;
        const char* typed;
        // In the order of insertion, since both queries sort by id, and without trailing blanks,
        // since column() removes them.
        QStringList words;
    };
    // The wildcards work as typed: in "50%折" the sign stands for the "00" of 5000折 and also for
    // the sign itself in 50%折. The backslash does not take that power away, so "\%" asks for a
    // backslash followed by anything and finds C:\数据 alone.
    const Case cases[] = {
        {"a per-cent sign alone matches every word", "%",
         {"50%折", "5000折", "a_b", "axb", "C:\\数据", "C:数据", "Abc", "O'Neil", "张 三", "张三"}},
        {"a per-cent sign is any run of characters", "50%折", {"50%折", "5000折"}},
        {"an underscore is any one character", "a_b", {"a_b", "axb"}},
        {"the escape character is a plain character", "\\", {"C:\\数据"}},
        {"the escape character inside the text", "C:\\数", {"C:\\数据"}},
        {"a backslash before a wildcard is still a character", "\\%", {"C:\\数据"}},
        {"Latin case and blanks stored after a word do not count", "aBC", {"Abc"}},
        {"a quote is a plain character", "O'N", {"O'Neil"}},
        {"nothing matches", "数据库", {}},
    };
    auto conn = raw();
    const auto byStatement = [&](const QString& typed) {
        db::Command cmd(*conn, db::CommandKind::Text,
                        QStringLiteral("SELECT word FROM t_words WHERE %1 ORDER BY id").arg(containsSql(QStringLiteral("word"))));
        // A statement needs the typed text made into a pattern by containsPattern() first. The
        // procedure below is handed the text just as it was typed.
        cmd.append(QStringLiteral("@Part"), db::ParamType::VarWChar, 0, containsPattern(typed));
        return column(*cmd.execute());
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(byStatement(typed), c.words) << c.what << " (statement)";
        db::Command byProcedure(*conn, db::CommandKind::StoredProcedure, QStringLiteral("test_WordsContaining"));
        byProcedure.append(QStringLiteral("@Part"), db::ParamType::VarWChar, 30, typed);
        EXPECT_EQ(column(*byProcedure.execute()), c.words) << c.what << " (procedure)";
    }
    // Blanks typed after the text do not count, in a statement as in a procedure (whose
    // text arguments come without trailing blanks); a blank inside the text is a character.
    EXPECT_EQ(byStatement(QStringLiteral("张 ")), (QStringList{QStringLiteral("张 三"), QStringLiteral("张三")}));
    // With a character after it the blank has to match, so 张三 is no longer found.
    EXPECT_EQ(byStatement(QStringLiteral("张 三")), QStringList{QStringLiteral("张 三")});
}

TEST_F(SharedRules, RowsWrittenWithTheirOwnKeysAreFollowedByTheNextKey) {
    // The higher key goes in first, so a rule that followed the last row written would give 8 and
    // not 42.
    exec(QStringLiteral("INSERT INTO t_words (id, word) VALUES (41, 'a'), (7, 'b')"));
    auto c = raw();
    // Has to run after the rows with their own keys and before the next plain insert. On
    // PostgreSQL a sequence does not move when a key is given explicitly, so without this call it
    // would go on from its old place and in time reach a key already taken.
    db::Dialect::of(*c).numberAfterHighest(*c, QStringLiteral("t_words"), QStringLiteral("id"));
    exec(QStringLiteral("INSERT INTO t_words (word) VALUES ('c')"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT id FROM t_words WHERE word = 'c'")).toInt(), 42);
}

// Moments that give the same digits without padding give different numbers.
TEST(DocumentNumbers, MomentsThatOnlyPaddingTellsApartGetTheirOwnNumbers) {
    struct Case {
        const char* what;
        QDateTime a, b;
        const char* numberA;
        const char* numberB;
        bool withSeconds;
    };
    // Each pair gives one and the same run of digits when written without padding: January 11 and
    // November 1 of 2024 are both 2024111, and 1:23:04 and 12:03:04 are both 1234. Two digits for
    // each part keep them apart, as 20240111 and 20241101.
    const Case cases[] = {
        {"month and day", QDateTime(QDate(2024, 1, 11), QTime(9, 5, 7)), QDateTime(QDate(2024, 11, 1), QTime(9, 5, 7)),
         "HT20240111090507C01", "HT20241101090507C01", true},
        {"day and hour", QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0)), QDateTime(QDate(2024, 3, 11), QTime(2, 0, 0)),
         "HT20240301120000C01", "HT20240311020000C01", true},
        {"hour and minute", QDateTime(QDate(2024, 3, 5), QTime(1, 23, 4)), QDateTime(QDate(2024, 3, 5), QTime(12, 3, 4)),
         "HT20240305012304C01", "HT20240305120304C01", true},
        {"minute and second", QDateTime(QDate(2024, 3, 5), QTime(10, 1, 23)),
         QDateTime(QDate(2024, 3, 5), QTime(10, 12, 3)), "HT20240305100123C01", "HT20240305101203C01", true},
        {"without seconds", QDateTime(QDate(2024, 1, 2), QTime(3, 45)), QDateTime(QDate(2024, 12, 3), QTime(4, 5)),
         "HT202401020345C01", "HT202412030405C01", false},
    };
    for (const Case& c : cases) {
        // The number is the prefix, the digits of the moment and the suffix: 14 digits with
        // seconds, 12 without.
        const QString a = documentNumber(QStringLiteral("HT"), c.a, QStringLiteral("C01"), c.withSeconds);
        const QString b = documentNumber(QStringLiteral("HT"), c.b, QStringLiteral("C01"), c.withSeconds);
        EXPECT_EQ(a, QString::fromLatin1(c.numberA)) << c.what;
        EXPECT_EQ(b, QString::fromLatin1(c.numberB)) << c.what;
        // Guards the table itself: two equal numbers entered for one pair by mistake could pass
        // the checks above.
        EXPECT_NE(a, b) << c.what;
    }
}

}  // namespace
}  // namespace zarv::test
