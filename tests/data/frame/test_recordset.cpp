// Free SQL through ExecuteSql and the updatable recordset it opens.
#include <gtest/gtest.h>

#include "tests/data/frame/People.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

using db::DbError;

class RecordsetTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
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
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.value(QStringLiteral("name")), DbError);  // no current row
    rs.movePrevious();
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("丙"));
    rs.moveFirst();
    EXPECT_EQ(rs.absolutePosition(), 1);
    EXPECT_THROW(rs.value(QStringLiteral("no_such_field")), DbError);
    EXPECT_EQ(rs.fieldCount(), 2);
}

TEST_F(RecordsetTest, EmptyResultIsOpenAndAtItsEnd) {
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT id, name FROM t_people WHERE name = ?"), {QStringLiteral("nobody")});
    ASSERT_TRUE(call.SqlResultRs().isOpen());
    EXPECT_EQ(call.SqlResultRs().recordCount(), 0);
    EXPECT_TRUE(call.SqlResultRs().eof());
    EXPECT_TRUE(call.SqlResultRs().bof());
}

TEST_F(RecordsetTest, RejectedStatementLeavesItClosedWithoutMessage) {
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT id FROM t_people"));
    ASSERT_TRUE(call.SqlResultRs().isOpen());
    call.ExecuteSql(QStringLiteral("SELEKT nonsense FROM nowhere"));
    EXPECT_FALSE(call.SqlResultRs().isOpen());
    EXPECT_THROW(call.SqlResultRs().eof(), DbError);
    EXPECT_TRUE(messages.isEmpty());
    // The object goes on working after a rejected statement.
    call.ExecuteSql(QStringLiteral("SELECT id FROM t_people"));
    EXPECT_EQ(call.SqlResultRs().recordCount(), 3);
}

TEST_F(RecordsetTest, ChangedFieldIsWrittenBackEvenWhenTheKeyIsNotSelected) {
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT name, note FROM t_people WHERE name = ?"), {QStringLiteral("乙")});
    db::Recordset& rs = call.SqlResultRs();
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.fieldCount(), 2);  // the key fetched for writing back stays out of sight
    rs.setValue(QStringLiteral("note"), QStringLiteral("it's changed"));
    rs.update();
    EXPECT_EQ(scalar(QStringLiteral("SELECT note FROM t_people WHERE name = ?"), {QStringLiteral("乙")}).toString(),
              QStringLiteral("it's changed"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM t_people WHERE note = 'x'")).toInt(), 2);
}

TEST_F(RecordsetTest, BinaryFieldIsWrittenAndReadInChunks) {
    QByteArray picture(70000, '\0');
    for (int i = 0; i < picture.size(); ++i) picture[i] = char(i * 7 % 256);
    {
        PeopleCall call;
        call.ExecuteSql(QStringLiteral("SELECT * FROM t_people WHERE name = ?"), {QStringLiteral("甲")});
        db::Recordset& rs = call.SqlResultRs();
        ASSERT_EQ(rs.recordCount(), 1);
        rs.appendChunk(QStringLiteral("pic"), picture.left(30000));
        rs.appendChunk(QStringLiteral("pic"), picture.mid(30000));
        rs.update();
    }
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT id, pic FROM t_people WHERE name = ?"), {QStringLiteral("甲")});
    db::Recordset& rs = call.SqlResultRs();
    ASSERT_EQ(rs.actualSize(QStringLiteral("pic")), picture.size());
    QByteArray back;
    for (QByteArray part; !(part = rs.getChunk(QStringLiteral("pic"), 16384)).isEmpty();) back += part;
    EXPECT_EQ(back, picture);
}

TEST_F(RecordsetTest, AddNewStoresARowWithItsNewKey) {
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT id, name, note FROM t_people WHERE 1 = 0"));
    db::Recordset& rs = call.SqlResultRs();
    rs.addNew();
    rs.setValue(QStringLiteral("name"), QStringLiteral("丁"));
    rs.setValue(QStringLiteral("note"), QStringLiteral("new"));
    rs.update();
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT note FROM t_people WHERE id = 4")).toString(), QStringLiteral("new"));
    EXPECT_EQ(rs.recordCount(), 1);
}

TEST_F(RecordsetTest, WritesThatCannotLandFailVisibly) {
    PeopleCall call;
    call.ExecuteSql(QStringLiteral("SELECT id, name FROM t_people WHERE name = ?"), {QStringLiteral("丙")});
    db::Recordset& rs = call.SqlResultRs();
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
    call.SqlResultRs().setValue(QStringLiteral("name"), QStringLiteral("x"));
    EXPECT_THROW(call.SqlResultRs().update(), DbError);
}

}  // namespace
}  // namespace zarv::test
