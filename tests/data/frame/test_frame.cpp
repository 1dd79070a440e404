/*
 * Tests the data-access frame through PeopleCall against a real table, along with the small
 * helpers for field text and document numbers. Most cases write rows, read them back as
 * collections and compare by position, which works because the main query orders by id. Others
 * provoke a failure and check two things: what the caller is told, and what is left in the table.
 * The fixture supplies direct SQL and the list of messages shown, so results can be checked
 * without the object under test. Collections count from 1, the arrays of expected values from 0.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/frame/DocumentNumber.h"
#include "data/frame/TrimField.h"
#include "platform/db/Decimal.h"
#include "tests/data/frame/People.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

using db::DbError;

class FrameTest : public DbTest {
protected:
    // Rows written as literals, past the parameters, so that stored blanks stay.
    void addRaw(const QString& name, const QString& note, const QString& amount = QStringLiteral("NULL")) {
        // The texts go between quotes as they are, so they must not hold a quote themselves. The
        // amount stands without quotes, which lets NULL or a number be passed.
        exec(QStringLiteral("INSERT INTO t_people (name, note, amount) VALUES ('%1', '%2', %3)").arg(name, note, amount));
    }
};

TEST_F(FrameTest, FailedConnectionShowsTwoMessagesThenStaysInert) {
    addRaw(QStringLiteral("张三"), QStringLiteral("x"));
    // The break has to come before the object is made, since it connects, and shows its messages,
    // while it is created.
    breakConnection();
    PeopleCall call;
    // An ASSERT, because the next lines index into the list and would run past its end if a
    // message were missing.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("连接远程数据库出错    错误代号： "))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("    错误类型： ")));
    EXPECT_EQ(messages[1], QStringLiteral("数据库连接不成功"));
    EXPECT_FALSE(call.DBConnected());

    EXPECT_EQ(call.all().count(), 0);
    EXPECT_EQ(call.byName(QStringLiteral("张三")).count(), 0);
    EXPECT_EQ(call.broken().count(), 0);  // the guard comes before anything can fail
    // Without a connection a write is dropped quietly and reads give empty collections, but
    // opening a unit or counting the rows of the closed result throws.
    EXPECT_NO_THROW(call.add(QStringLiteral("李四"), QStringLiteral("y"), QStringLiteral("1")));
    call.ExecuteSql(QStringLiteral("SELECT * FROM t_people"));
    EXPECT_FALSE(call.SqlResultRs().isOpen());
    EXPECT_THROW(call.SqlResultRs().recordCount(), DbError);
    EXPECT_THROW(call.BeginTrans(), DbError);
    EXPECT_EQ(messages.size(), 2);  // nothing more after the two of creation

    // The fixture's own query still works after the break. One row is the one added at the start,
    // so 李四 was not stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM t_people")).toInt(), 1);
}

TEST_F(FrameTest, ConnectedObjectReadsRowsInOrder) {
    PeopleCall call;
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_TRUE(call.DBConnected());
    // The amount is given once as text and once as an integer; both have to pass through the same
    // currency parameter.
    call.add(QStringLiteral("张三"), QStringLiteral("a"), QStringLiteral("12.50"));
    call.add(QStringLiteral("李四"), QStringLiteral("b"), 7);
    const auto rows = call.all();
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.item(1).text(CustomerOrder::P_CustomerName), QStringLiteral("张三"));
    EXPECT_EQ(rows.item(1).text(CustomerOrder::P_HireFee), QStringLiteral("12.5"));  // plain decimal form on both engines
    EXPECT_EQ(rows.item(2).text(CustomerOrder::P_HireFee), QStringLiteral("7"));
    EXPECT_EQ(rows.item(2).text(CustomerOrder::P_ID), QStringLiteral("2"));
    // Every filled property holds text.
    EXPECT_EQ(rows.item(2).get(CustomerOrder::P_ID).metaType().id(), QMetaType::QString);
}

TEST_F(FrameTest, NullAndMissingColumnsLeaveOnlyTheirPropertyEmpty) {
    addRaw(QStringLiteral("王五"), QStringLiteral("n"));  // amount and born are NULL
    addRaw(QStringLiteral("赵六"), QStringLiteral("m"), QStringLiteral("3"));
    PeopleCall call;
    const auto rows = call.all();
    ASSERT_EQ(rows.count(), 2);
    EXPECT_TRUE(rows.item(1).isEmpty(CustomerOrder::P_HireFee));
    EXPECT_TRUE(rows.item(1).isEmpty(CustomerOrder::P_DateOn));
    EXPECT_EQ(rows.item(1).text(CustomerOrder::P_CustomerName), QStringLiteral("王五"));
    EXPECT_EQ(rows.item(2).text(CustomerOrder::P_HireFee), QStringLiteral("3"));

    const auto missing = call.withMissingColumn();
    ASSERT_EQ(missing.count(), 2);
    // Color has no column behind it and stays empty, while the name mapped after it is still read.
    EXPECT_TRUE(missing.item(1).isEmpty(CustomerOrder::P_Color));
    EXPECT_EQ(missing.item(2).text(CustomerOrder::P_CustomerName), QStringLiteral("赵六"));
}

TEST_F(FrameTest, StrictColumnsRefuseNull) {
    // The row leaves amount and born NULL. The ordinary reader would only leave those properties
    // empty; the strict one has to throw.
    addRaw(QStringLiteral("王五"), QStringLiteral("n"));
    PeopleCall call;
    try {
        call.allStrict();
        FAIL() << "a NULL column passed a strict reader";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), 94);
    }
}

// Whole numbers are read as their digits, each row's own whatever the row before held.
TEST_F(FrameTest, WholeNumbersReadAsTheirDigitsRowAfterRow) {
    // The ids stand in ascending order because all() sorts by id and the loop compares by
    // position. Their lengths run from one digit to ten, so digits left over from another row
    // would show. 2147483647 is the largest value of a 32-bit integer.
    const int ids[] = {-5, 7, 40, 123456789, 2147483647};
    PeopleCall call;
    for (const int id : ids) call.addWithId(id, QStringLiteral("n%1").arg(id));
    const auto rows = call.all();
    ASSERT_EQ(rows.count(), int(std::size(ids)));
    for (int i = 0; i < rows.count(); ++i) {
        // Comparing whole QVariants checks the type as well as the digits: the property has to
        // hold text, not a number.
        EXPECT_EQ(rows.item(i + 1).get(CustomerOrder::P_ID), QVariant(QString::number(ids[i]))) << ids[i];
        EXPECT_EQ(rows.item(i + 1).text(CustomerOrder::P_CustomerName), QStringLiteral("n%1").arg(ids[i]));
    }
}

TEST_F(FrameTest, ValuesLoseOnlyTheirOuterSpaces) {
    // Only the ordinary space is cut, and only at the ends: tabs and the full-width space stay,
    // and so does the space inside "a b".
    struct Case {
        QString stored;
        QString read;
    } cases[] = {
        {QStringLiteral("  abc  "), QStringLiteral("abc")},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("\tabc\t"), QStringLiteral("\tabc\t")},
        {QStringLiteral("　全角　"), QStringLiteral("　全角　")},
        {QStringLiteral(" a b "), QStringLiteral("a b")},
    };
    for (const Case& c : cases) addRaw(QStringLiteral("n"), c.stored);
    PeopleCall call;
    const auto rows = call.all();
    ASSERT_EQ(rows.count(), int(std::size(cases)));
    for (int i = 0; i < rows.count(); ++i) {
        EXPECT_EQ(rows.item(i + 1).text(CustomerOrder::P_Descriptio), cases[i].read) << i;
        EXPECT_FALSE(rows.item(i + 1).isEmpty(CustomerOrder::P_Descriptio));  // "" is a value, not empty
    }
}

TEST_F(FrameTest, NoMatchGivesAnEmptyCollection) {
    PeopleCall call;
    EXPECT_EQ(call.byName(QStringLiteral("nobody")).count(), 0);
    EXPECT_EQ(call.byNote(QStringLiteral("nothing")).count(), 0);
}

TEST_F(FrameTest, SetupFailureIsSilentOnlyWhereTheMethodSaysSo) {
    PeopleCall call;
    EXPECT_EQ(call.brokenSilent().count(), 0);
    try {
        call.broken();
        FAIL() << "a failing command was not reported";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::errc::UnknownProcedure);
        EXPECT_FALSE(e.description().isEmpty());
    }
    EXPECT_TRUE(messages.isEmpty());  // errors go to the caller, not to message boxes
}

TEST_F(FrameTest, RowThatCannotBeFetchedFailsTheMethodLikeItsCommand) {
    PeopleCall call;
    // Four rows, so that the failure at id 3 comes with two good rows before it and one after.
    for (int i = 1; i <= 4; ++i) call.addWithId(i, QStringLiteral("p%1").arg(i));
    EXPECT_THROW(call.failingAtThirdRow(false), DbError);  // not two rows as if there were no more
    // The silent form gives an empty collection and not the two rows that could be read: a partial
    // result is never passed off as a full one.
    EXPECT_EQ(call.failingAtThirdRow(true).count(), 0);
    EXPECT_EQ(call.all().count(), 4);  // the object goes on working
}

TEST_F(FrameTest, QuotesAndPatternCharactersReachTheDatabaseUnchanged) {
    PeopleCall call;
    // If this text were pasted into the SQL, its quote would end the string and the rest would run
    // as a command. The count of 2 at the end shows that the table was not emptied.
    const QString tricky = QStringLiteral("O'B'); DELETE FROM t_people;--");
    call.add(tricky, QStringLiteral("50%_off"), QStringLiteral("1"));
    call.add(QStringLiteral("other"), QStringLiteral("50 off"), QStringLiteral("1"));
    const auto byName = call.byName(tricky);
    ASSERT_EQ(byName.count(), 1);
    EXPECT_EQ(byName.item(1).text(CustomerOrder::P_CustomerName), tricky);
    // Read as a pattern, 50%_off would match "50 off" too, with nothing for % and the blank for _.
    // One hit shows that the text is compared literally.
    EXPECT_EQ(call.byNote(QStringLiteral("50%_off")).count(), 1);
    EXPECT_EQ(call.all().count(), 2);
}

TEST_F(FrameTest, TextComparesWithoutTrailingBlanksOrLatinCase) {
    PeopleCall call;
    call.add(QStringLiteral("Zhang San"), QStringLiteral("n"), QStringLiteral("1"));
    // Case and trailing blanks are ignored when comparing, so these calls find the row stored as
    // "Zhang San".
    EXPECT_EQ(call.byName(QStringLiteral("zhang san   ")).count(), 1);
    EXPECT_EQ(call.byName(QStringLiteral("ZHANG SAN")).count(), 1);
    EXPECT_EQ(call.byName(QStringLiteral(" Zhang San")).count(), 0);  // leading blanks count
}

TEST_F(FrameTest, OverlongTextIsRefusedNotCut) {
    PeopleCall call;
    try {
        // One character more than the 30 declared for @Name. The call has to fail as a whole, and
        // the count of 0 below shows that no shortened name was stored.
        call.add(QString(31, QChar(u'车')), QStringLiteral("n"), QStringLiteral("1"));
        FAIL() << "31 characters went into a 30-character parameter";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::errc::ValueTooLong);
    }
    EXPECT_EQ(call.all().count(), 0);
}

TEST_F(FrameTest, FailedProcedureStoresNothing) {
    PeopleCall call;
    call.addRefusingDuplicates(QStringLiteral("张三"));
    try {
        // The procedure inserts first and checks afterwards, so a second row exists for a moment.
        // The count of 1 below shows that the refusal took it back.
        call.addRefusingDuplicates(QStringLiteral("张三"));
        FAIL() << "the guard did not refuse";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::errc::ProcedureRefused);
        EXPECT_EQ(e.description(), QStringLiteral("此人已登记"));
    }
    EXPECT_EQ(call.all().count(), 1);
    // The same refusal as above, now unreported: no exception, and still no second row.
    EXPECT_NO_THROW(call.addSilently(QStringLiteral("张三")));
    EXPECT_EQ(call.all().count(), 1);
}

TEST_F(FrameTest, TransactionsMakeSeveralWritesOneUnit) {
    {
        PeopleCall call;
        call.BeginTrans();
        call.add(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1"));
        call.add(QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("1"));
        // Both inserts belong to the unit, so the rollback takes away a and b together.
        call.RollbackTrans();
        EXPECT_EQ(call.all().count(), 0);

        call.BeginTrans();
        call.add(QStringLiteral("c"), QStringLiteral("1"), QStringLiteral("1"));
        // The first d is accepted. The second is refused inside the open unit, which must stay
        // usable, so the commit keeps c and one d, and that makes 2.
        call.addRefusingDuplicates(QStringLiteral("d"));
        // A procedure that fails inside the unit rolls back only itself.
        EXPECT_THROW(call.addRefusingDuplicates(QStringLiteral("d")), DbError);
        call.CommitTrans();
    }
    // Counted after the object is gone and past its connection, so the rows are there because of
    // the commit.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM t_people")).toInt(), 2);

    {
        // An object released with its unit open leaves nothing behind.
        PeopleCall call;
        // No commit follows. Leaving the block destroys the object, and the count has to stay at
        // 2, without e.
        call.BeginTrans();
        call.add(QStringLiteral("e"), QStringLiteral("1"), QStringLiteral("1"));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM t_people")).toInt(), 2);
}

TEST_F(FrameTest, TwoObjectsHoldTwoConnections) {
    PeopleCall a, b;
    ASSERT_TRUE(a.DBConnected() && b.DBConnected());
    EXPECT_NE(a.connection(), b.connection());
    // Two objects could differ and still use one Qt connection, which Qt tells apart by name, so
    // the names are compared as well.
    EXPECT_NE(a.connection()->database().connectionName(), b.connection()->database().connectionName());
}

TEST_F(FrameTest, FailedUnitsLeaveNoPreparedStatementsOnPooledSessions) {
    if (!isPostgres()) GTEST_SKIP() << "only the server keeps prepared statements per session";
    // Gives -1 when the query itself fails, so that a failed count is not mistaken for zero
    // statements.
    auto statementsOf = [](PeopleCall& call) {
        QSqlQuery q = call.connection()->newQuery();  // run directly: prepares nothing of its own
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")) && q.next() ? q.value(0).toInt() : -1;
    };
    {
        PeopleCall seed;
        // Takes id 1, so that each later insert with that id breaks the key in the database.
        seed.addWithId(1, QStringLiteral("张三"));
    }
    {
        // One object kept for many saves, each refused by the database.
        PeopleCall call;
        const int before = statementsOf(call);
        // Without this check two failed counts would both be -1 and pass as equal at the end.
        ASSERT_GE(before, 0);
        // Each round fails twice, once in the procedure's own unit and once inside a unit of the
        // caller. A single statement left by each failure would add 200 to the count.
        for (int i = 0; i < 100; ++i) {
            EXPECT_THROW(call.addWithId(1, QStringLiteral("李四")), DbError);  // the procedure's own unit
            call.BeginTrans();
            EXPECT_THROW(call.addWithId(1, QStringLiteral("王五")), DbError);
            call.RollbackTrans();
        }
        EXPECT_EQ(statementsOf(call), before);
    }
    // An object per save, as the windows make them.
    for (int i = 0; i < 100; ++i) {
        PeopleCall call;
        EXPECT_THROW(call.addWithId(1, QStringLiteral("赵六")), DbError);
    }
    PeopleCall next;
    // A session taken over from the objects above must carry none of their statements, so the
    // count is compared with 0 and not with an earlier one.
    EXPECT_EQ(statementsOf(next), 0);
    EXPECT_EQ(next.all().count(), 1);
}

TEST(TrimFieldTest, TurnsValuesIntoPlainText) {
    // No value and empty text are different results: nulls, typed or not, and binary data give
    // nullopt, while a string of blanks gives "". Numbers lose what is not needed: 0.1 + 0.2 is
    // slightly more than 0.3 as a double but reads 0.3, and 1250 with two decimals reads 12.5.
    struct Case {
        QVariant in;
        std::optional<QString> out;
    } cases[] = {
        {QVariant(), std::nullopt},
        {QVariant(QMetaType::fromType<QString>()), std::nullopt},
        {QVariant(QByteArray("\x01\x02")), std::nullopt},
        {QVariant(40000), QStringLiteral("40000")},
        {QVariant(0.1 + 0.2), QStringLiteral("0.3")},
        {QVariant(12.5), QStringLiteral("12.5")},
        {QVariant::fromValue(Decimal(1250, 2)), QStringLiteral("12.5")},
        {QVariant(QStringLiteral("  x  ")), QStringLiteral("x")},
        {QVariant(QStringLiteral("    ")), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimField(c.in), c.out) << c.in.toString().toStdString();
}

TEST(DocumentNumberTest, PadsEveryPartSoTwoMomentsNeverCollide) {
    // 2026-01-11 01:02:03 and 2026-11-01 10:20:03 gave the same digits without padding.
    const QString a = documentNumber(QStringLiteral("HT"), QDateTime(QDate(2026, 1, 11), QTime(1, 2, 3)), QStringLiteral("C001"));
    const QString b = documentNumber(QStringLiteral("HT"), QDateTime(QDate(2026, 11, 1), QTime(10, 20, 3)), QStringLiteral("C001"));
    EXPECT_EQ(a, QStringLiteral("HT20260111010203C001"));
    EXPECT_EQ(b, QStringLiteral("HT20261101102003C001"));
    // With false the seconds are left out: 05:06:07 gives 0506, followed directly by the 9. Two
    // such numbers within one minute differ only by prefix and last part.
    EXPECT_EQ(documentNumber(QStringLiteral("YD"), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), QStringLiteral("9"), false),
              QStringLiteral("YD2026030405069"));
}

// A window asking again in the same second, or with the clock set back, never
// gets a number it was given before; a later moment gives its own number.
TEST(NumberSourceTest, NeverOffersANumberTwice) {
    const QDateTime t(QDate(2026, 5, 6), QTime(7, 8, 9));
    struct Step {
        QDateTime now;
        const char* number;
    };
    // The steps share one source, so their order matters. After four of them the last number given
    // stands at 07:08:12; the fifth asks at 07:08:39, which is later, and gets its own time.
    const Step steps[] = {
        {t, "WZ20260506070809"},
        {t, "WZ20260506070810"},                 // the same second: one on
        {t.addMSecs(500), "WZ20260506070811"},   // within it: one further
        {t.addSecs(-60), "WZ20260506070812"},    // the clock set back
        {t.addSecs(30), "WZ20260506070839"},     // past the last one: as it is
    };
    NumberSource numbers(QStringLiteral("WZ"));
    for (const Step& s : steps) EXPECT_EQ(numbers.next(s.now), QString::fromLatin1(s.number));
    // A source with another prefix is not moved on by the numbers given above: its first one is
    // the plain document number of the moment.
    EXPECT_EQ(NumberSource(QStringLiteral("JY")).next(t), documentNumber(QStringLiteral("JY"), t));
}

}  // namespace
}  // namespace zarv::test
