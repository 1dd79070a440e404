// Free SQL through ExecuteSql and the updatable recordset it opens.
#include <gtest/gtest.h>

#include "tests/data/frame/People.h"
#include "tests/support/DataFixture.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

using db::DbError;

// Every test starts from three rows, 甲, 乙 and 丙, inserted in that order and all with the note 'x'.
// The tests count on this: three rows match the note, two are left once one note changes, and the
// next row added gets the id 4.
class RecordsetTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // A skip in the base SetUp() returns from that function alone, so this one would go on and
        // insert without a database to insert into.
        if (IsSkipped()) return;
        for (const char* n : {"甲", "乙", "丙"})
            exec(QStringLiteral("INSERT INTO t_people (name, note) VALUES (?, 'x')"), {QString::fromUtf8(n)});
    }
};

TEST_F(RecordsetTest, ScrollsBothWaysAndCountsRows) {
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT id, name FROM t_people WHERE note = ? ORDER BY id"), {QStringLiteral("x")});
    db::Recordset& rs = call.SqlResultRs();
    ASSERT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(QStringLiteral("NAME")).toString(), QStringLiteral("甲"));  // names without case
    rs.moveLast();
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("丙"));
    // One step past the last row there is no current row. Stepping back from there lands on the
    // last row, 丙, and not on the one before it.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.value(QStringLiteral("name")), DbError);  // no current row
    rs.movePrevious();
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("丙"));
    rs.moveFirst();
    // Positions count from 1, so the first row is not 0.
    EXPECT_EQ(rs.absolutePosition(), 1);
    EXPECT_THROW(rs.value(QStringLiteral("no_such_field")), DbError);
    EXPECT_EQ(rs.fieldCount(), 2);
}

TEST_F(RecordsetTest, EmptyResultIsOpenAndAtItsEnd) {
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT id, name FROM t_people WHERE name = ?"), {QStringLiteral("nobody")});
    ASSERT_TRUE(call.SqlResultRs().isOpen());
    // An open recordset without rows is at its beginning and its end at once. A closed one throws
    // when asked for eof(), so a caller can tell "nothing found" from "not read".
    EXPECT_EQ(call.SqlResultRs().recordCount(), 0);
    EXPECT_TRUE(call.SqlResultRs().eof());
    EXPECT_TRUE(call.SqlResultRs().bof());
}

// A failure is reported to the caller with its clear message, leaves the recordset
// closed and shows no box of the library's own; the object goes on working.
TEST_F(RecordsetTest, AFailedStatementIsReportedAndLeavesItClosed) {
    // The first two cases check only that some text is reported, since the wording and number are
    // the engine's. The value in the third is 甲 followed by a null character, which is why its
    // message names character 2.
    const struct {
        const char* what;
        QString sql;
        QVariantList values;
        // A negative number marks a case the running engine accepts; the loop leaves it before the
        // statement is run.
        int number;  // 0: the engine's own
        QString message;  // empty: the engine's own text
    } cases[] = {
        {"a statement no engine takes", QStringLiteral("SELEKT nonsense FROM nowhere"), {}, 0, QString()},
        {"a table that is not there", QStringLiteral("SELECT id FROM t_nobody"), {}, 0, QString()},
        {"a value no column keeps", QStringLiteral("SELECT id FROM t_people WHERE name = ?"),
         {QString(QStringLiteral("甲") + QChar(0))}, db::errc::TypeMismatch,
         QStringLiteral("参数 ? 的内容含有不能保存的字符（第 2 个字符）。")},
        {"a number that is no number", QStringLiteral("SELECT id FROM t_people WHERE CAST(? AS INTEGER) = 1"),
         {QStringLiteral("abc")}, isPostgres() ? db::errc::TypeMismatch : -1, QStringLiteral("输入的数字或日期格式不正确，未保存。")},
    };
    // One object serves all the cases, so each failure must also leave it fit to open the next
    // recordset.
    PeopleCall call;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened afresh for each case: the recordset found closed below was then closed by the
        // failing statement and not left so by the case before.
        call.ExecuteSql(QStringLiteral("SELECT id FROM t_people"));
        ASSERT_TRUE(call.SqlResultRs().isOpen());
        if (c.number < 0) continue;  // SQLite reads "abc" as 0
        const DbError e = errorOf([&] { call.ExecuteSql(c.sql, c.values); });
        EXPECT_FALSE(e.description().isEmpty());
        if (c.number) { EXPECT_EQ(e.number(), c.number) << qPrintable(e.description()); }
        if (!c.message.isEmpty()) { EXPECT_EQ(e.description(), c.message); }
        EXPECT_FALSE(call.SqlResultRs().isOpen());
        // Throwing here keeps a loop that runs until eof() from taking a failed statement for an
        // empty result.
        EXPECT_THROW(call.SqlResultRs().eof(), DbError);
    }
    EXPECT_TRUE(messages.isEmpty());
    call.ExecuteSql(QStringLiteral("SELECT id FROM t_people"));
    EXPECT_EQ(call.SqlResultRs().recordCount(), 3);
}

// The server ends the object's session: the next free query says the connection was lost
// and nothing could be read (no word of anything unsaved).
TEST_F(RecordsetTest, ASessionTheServerEndedIsReportedAsALostConnection) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine has no server";
    PeopleCall call;
    // The number has to be asked for through the call itself, because pg_backend_pid() names the
    // session that runs it. Asked on another connection, it would end the wrong session.
    call.ExecuteSql(QStringLiteral("SELECT pg_backend_pid() AS pid"));
    const int pid = call.SqlResultRs().value(QStringLiteral("pid")).toInt();
    exec(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
    const DbError e = errorOf([&] { call.ExecuteSql(QStringLiteral("SELECT id FROM t_people")); });
    EXPECT_EQ(e.number(), db::errc::ConnectionFailed);
    // Only the fixed beginning is compared; what follows it depends on the server the tests run
    // against.
    EXPECT_TRUE(e.description().startsWith(QStringLiteral("与数据库的连接已中断，未能读取数据。连接的是数据库服务器 ")))
        << qPrintable(e.description());
    EXPECT_FALSE(call.SqlResultRs().isOpen());
}

TEST_F(RecordsetTest, ChangedFieldIsWrittenBackEvenWhenTheKeyIsNotSelected) {
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT name, note FROM t_people WHERE name = ?"), {QStringLiteral("乙")});
    db::Recordset& rs = call.SqlResultRs();
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.fieldCount(), 2);  // the key fetched for writing back stays out of sight
    // The apostrophe would end the literal if the value were pasted into the UPDATE as it stands.
    rs.setValue(QStringLiteral("note"), QStringLiteral("it's changed"));
    rs.update();
    EXPECT_EQ(scalar(QStringLiteral("SELECT note FROM t_people WHERE name = ?"), {QStringLiteral("乙")}).toString(),
              QStringLiteral("it's changed"));
    // Two of the three rows still hold 'x', so the write reached the one row it was meant for.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM t_people WHERE note = 'x'")).toInt(), 2);
}

TEST_F(RecordsetTest, BinaryFieldIsWrittenAndReadInChunks) {
    QByteArray picture(70000, '\0');
    // 7 and 256 have no common factor, so the bytes run through all 256 values. That includes
    // zeros and values above 127, which a detour through text would cut short or alter.
    for (int i = 0; i < picture.size(); ++i) picture[i] = char(i * 7 % 256);
    {
        // The writing object is gone before the reading one is made, so the bytes compared below
        // come from the database and not from a recordset's memory.
        PeopleCall call;
        call.ExecuteSql(QStringLiteral("SELECT * FROM t_people WHERE name = ?"), {QStringLiteral("甲")});
        db::Recordset& rs = call.SqlResultRs();
        ASSERT_EQ(rs.recordCount(), 1);
        rs.appendChunk(QStringLiteral("pic"), picture.left(30000));
        // The second chunk is added after the first, 30000 bytes and then 40000; replacing it
        // would leave a size of 40000.
        rs.appendChunk(QStringLiteral("pic"), picture.mid(30000));
        rs.update();
    }
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT id, pic FROM t_people WHERE name = ?"), {QStringLiteral("甲")});
    db::Recordset& rs = call.SqlResultRs();
    ASSERT_EQ(rs.actualSize(QStringLiteral("pic")), picture.size());
    QByteArray back;
    // Each getChunk() goes on where the last one stopped and gives an empty array when nothing is
    // left, which ends the loop. The 70000 bytes come as four pieces of 16384 and one of 4464.
    for (QByteArray part; !(part = rs.getChunk(QStringLiteral("pic"), 16384)).isEmpty();) back += part;
    EXPECT_EQ(back, picture);
}

TEST_F(RecordsetTest, AddNewStoresARowWithItsNewKey) {
    PeopleCall call;
    // The condition is never true: the recordset has its fields but no rows, which is all addNew()
    // needs.
    call.ExecuteSql(QStringLiteral("SELECT id, name, note FROM t_people WHERE 1 = 0"));
    db::Recordset& rs = call.SqlResultRs();
    rs.addNew();
    rs.setValue(QStringLiteral("name"), QStringLiteral("丁"));
    rs.setValue(QStringLiteral("note"), QStringLiteral("new"));
    rs.update();
    // The key the database gave is readable from the new row right after update(), without a
    // second query.
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT note FROM t_people WHERE id = 4")).toString(), QStringLiteral("new"));
    EXPECT_EQ(rs.recordCount(), 1);
}

TEST_F(RecordsetTest, WritesThatCannotLandFailVisibly) {
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT id, name FROM t_people WHERE name = ?"), {QStringLiteral("丙")});
    db::Recordset& rs = call.SqlResultRs();
    // The row goes away behind the open recordset, which still holds it. setValue() therefore
    // succeeds, and only update() can notice that there is no row left to write.
    exec(QStringLiteral("DELETE FROM t_people WHERE name = ?"), {QStringLiteral("丙")});
    rs.setValue(QStringLiteral("name"), QStringLiteral("戊"));
    try {
        rs.update();
        FAIL() << "an update of a deleted row passed";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::errc::RowNotFound);
    }

    // Too long for its column: refused, nothing stored.
    call.ExecuteSql(QStringLiteral("SELECT id, name FROM t_people WHERE name = ?"), {QStringLiteral("甲")});
    // 31 characters, one more than the 30 the message must name. The call stands outside the try
    // block, so the refusal has to come from update() and not from here.
    call.SqlResultRs().setValue(QStringLiteral("name"), QString(31, u'长'));
    try {
        call.SqlResultRs().update();
        FAIL() << "an over-long value was stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::errc::ValueTooLong);
        EXPECT_TRUE(e.description().contains(QStringLiteral("30"))) << e.description().toStdString();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM t_people WHERE name = ?"), {QStringLiteral("甲")}).toInt(), 1);

    // A statement over two tables reads but does not write back.
    call.ExecuteSql(QStringLiteral("SELECT a.id, a.name FROM t_people a JOIN t_people b ON a.id = b.id"));
    ASSERT_TRUE(call.SqlResultRs().isOpen());
    EXPECT_FALSE(call.SqlResultRs().updatable());
    // Setting a field is not refused even here; only update() throws. Code that must know
    // beforehand has to ask updatable().
    call.SqlResultRs().setValue(QStringLiteral("name"), QStringLiteral("x"));
    EXPECT_THROW(call.SqlResultRs().update(), DbError);
}

}  // namespace
}  // namespace zarv::test
