// What the user reads when an engine itself refuses a statement that no check
// before it foresaw: one clear message per class of error, on both engines.
#include "platform/db/Command.h"
#include "platform/db/EngineErrors.h"
#include "tests/data/writes/WritesFixture.h"

namespace zarv::test {
namespace {

// Provokes refusals and lost connections on live connections, then compares the number and the
// Chinese description of the DbError that comes back. The fixture tests take connections from
// raw(), run statements through db::runStatement or execDirect, and catch the error with errorOf.
// Where PostgreSQL and SQLite behave differently, isPostgres() picks the setup or skips the check.
// Two plain tests at the end pass engine codes and texts straight to db::engineError, so they need
// no connection. Settings and units opened on a connection are undone before a test ends.
class EngineErrors : public WritesFixture {};

// One refused statement with its bound values and the error it must give; what names the case in a
// failure.
struct EngineCase {
    const char* what;
    QString sql;
    QVariantList values;
    bool bothEngines;  // otherwise SQLite stores what PostgreSQL refuses
    int number;
    QString message;
};

TEST_F(EngineErrors, EachClassHasItsClearMessage) {
    // The values sit just past what is accepted where that matters: 51 characters go into address,
    // whose message names a limit of 50.
    const std::vector<EngineCase> cases{
        {"a duplicate key", QStringLiteral("INSERT INTO vehicletype (VehicleTypeName) VALUES (?)"), {QStringLiteral("alpha")},
         true, db::errc::Duplicate, QStringLiteral("编号重复，未保存。")},
        {"a required value left empty", QStringLiteral("INSERT INTO jf (CustomerNumber) VALUES (?)"), {QVariant()}, true,
         db::errc::ValueMissing, QStringLiteral("必填的内容为空，未保存。")},
        {"a text longer than its column", QStringLiteral("UPDATE jd SET address = ? WHERE JDID = 43001"), {QString(51, u'路')},
         true, db::errc::ValueTooLong, QStringLiteral("“address”的内容超过 50 个字符，未保存。")},
        {"a number beyond its column", QStringLiteral("UPDATE yj SET yj = CAST(? AS NUMERIC)"),
         {QStringLiteral("100000000000")}, false, db::errc::OutOfRange, QStringLiteral("数值超出允许的范围，未保存。")},
        {"a number that is no number", QStringLiteral("UPDATE vehicleitem SET TY = CAST(? AS INTEGER)"),
         {QStringLiteral("abc")}, false, db::errc::TypeMismatch, QStringLiteral("输入的数字或日期格式不正确，未保存。")},
    };
    auto c = raw();
    for (const EngineCase& k : cases) {
        // The statement runs before the engine check below, so on SQLite the PostgreSQL-only cases
        // are executed too and just their outcome goes unjudged.
        const db::DbError e = errorOf([&] { db::runStatement(*c, k.sql, k.values); });
        if (!k.bothEngines && !isPostgres()) continue;
        EXPECT_EQ(e.number(), k.number) << k.what << ": " << qPrintable(e.description());
        EXPECT_EQ(e.description().toStdString(), k.message.toStdString()) << k.what;
    }
}

TEST_F(EngineErrors, AStepAfterAFailedOneInAUnitSaysSo) {
    if (!isPostgres()) GTEST_SKIP() << "SQLite goes on after a failed statement";
    auto c = raw();
    // The unit must be open before the failing cast: PostgreSQL then refuses every later statement
    // until the rollback. Outside a unit the next statement would simply succeed.
    c->begin();
    EXPECT_EQ(errorOf([&] { db::runStatement(*c, QStringLiteral("SELECT CAST('x' AS INTEGER)"), {}); }).number(),
              db::errc::TypeMismatch);
    // SELECT 1 is valid in itself, so its refusal can come only from the failed cast before it.
    const db::DbError e = errorOf([&] { db::runStatement(*c, QStringLiteral("SELECT 1"), {}); });
    EXPECT_EQ(e.number(), db::errc::UnitFailed);
    EXPECT_EQ(e.description(), QStringLiteral("本次操作中先前的一步已经失败，其后的操作都未保存。"));
    c->rollback();
}

TEST_F(EngineErrors, ADeskThatWaitsTooLongForAnotherIsToldTheDatabaseIsBusy) {
    auto holder = raw();
    auto waiter = raw();
    // On SQLite the holder does nothing beyond this begin(), so the test relies on begin() itself
    // to keep the other connection from writing.
    holder->begin();
    if (isPostgres()) {
        // This mode conflicts with every other lock on the table and lasts until the holder's unit
        // ends, so the waiter's UPDATE cannot proceed.
        holder->execDirect(QStringLiteral("LOCK TABLE yj IN ACCESS EXCLUSIVE MODE"));
        waiter->execDirect(QStringLiteral("SET lock_timeout = '50ms'"));
    } else {
        waiter->execDirect(QStringLiteral("PRAGMA busy_timeout = 50"));
    }
    // Both steps are inside the lambda because either may be the one refused: the table lock stops
    // the UPDATE, while a locked file can already stop begin().
    const db::DbError e = errorOf([&] {
        waiter->begin();
        db::runStatement(*waiter, QStringLiteral("UPDATE yj SET yj = 1"), {});
    });
    EXPECT_EQ(e.number(), db::errc::Busy) << qPrintable(e.description());
    EXPECT_EQ(e.description(), QStringLiteral("数据库正忙（其他用户正在保存），未能完成，请稍后再试。"));
    // When begin() itself was refused there is no unit to roll back, hence the look at depth().
    if (waiter->depth() > 0) waiter->rollback();
    holder->rollback();
    // The short wait belongs to the session and would otherwise stay with the connection if it is
    // used again.
    waiter->execDirect(isPostgres() ? QStringLiteral("RESET lock_timeout") : QStringLiteral("PRAGMA busy_timeout = 10000"));
}

// A desk's connection is lost (the server ends its session, or the embedded
// file's handle is gone): a read says nothing could be read, a write, or any
// statement of a unit, says nothing was saved; never the engine's text.
// The loss said alone on a file; on a server, the server named after it.
void expectLost(const db::DbError& e, const QString& loss, bool server) {
    if (!server) {
        EXPECT_EQ(e.description(), loss);
        return;
    }
    // The address and port are read from the test's environment, so the expected text follows
    // whichever server the run uses.
    EXPECT_EQ(e.description(), loss + QStringLiteral("连接的是数据库服务器 %1（端口 %2）。请确认数据库服务器已启动，"
                                                     "并检查连接设置中的服务器地址和端口。")
                                          .arg(qEnvironmentVariable("ZARV_TEST_PG_HOST"),
                                               qEnvironmentVariable("ZARV_TEST_PG_PORT")));
}

TEST_F(EngineErrors, ALostConnectionIsToldAsALostReadOrALostWrite) {
    const QString lostRead = QStringLiteral("与数据库的连接已中断，未能读取数据。");
    const QString lostWrite = QStringLiteral("与数据库的连接已中断，未保存。");
    // The message depends on the statement and on the unit: a query starting with WITH still
    // counts as a read, but a plain SELECT inside a unit gets the write message, since the unit's
    // work is lost with it.
    const struct {
        const char* what;
        bool inUnit;
        QString sql;
        QString message;
    } cases[] = {
        {"a read", false, QStringLiteral("SELECT COUNT(*) FROM vehicleitem"), lostRead},
        {"a read of a common table", false,
         QStringLiteral("WITH v AS (SELECT ID FROM vehicleitem) SELECT COUNT(*) FROM v"), lostRead},
        {"a write", false, QStringLiteral("UPDATE jd SET address = address WHERE JDID = 43001"), lostWrite},
        {"a read inside a unit", true, QStringLiteral("SELECT COUNT(*) FROM vehicleitem"), lostWrite},
        {"a write inside a unit", true, QStringLiteral("UPDATE jd SET address = address WHERE JDID = 43001"), lostWrite},
    };
    // A session of its own, so that it survives ending the desk's session and can serve every
    // case.
    auto admin = raw();
    // Loses the desk's connection after a first statement, which tells the pool's
    // own check of a connection handed out unchecked apart.
    const auto lose = [&](db::Connection& desk, bool inUnit) {
        // On PostgreSQL this first statement also fetches the backend's process id, which the
        // termination below needs; on SQLite the value goes unused.
        QSqlQuery q = db::runStatement(
            desk, isPostgres() ? QStringLiteral("SELECT pg_backend_pid()") : QStringLiteral("SELECT 1"), {});
        ASSERT_TRUE(q.next());
        const int pid = q.value(0).toInt();
        q.finish();
        // The unit is opened while the connection still works; the loss then falls between begin()
        // and the tested statement.
        if (inUnit) desk.begin();
        if (isPostgres())
            db::runStatement(*admin, QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
        else
            desk.database().close();
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Declared outside the block so the error outlives the broken connection, which is
        // released before the checks.
        db::DbError e(0, QString());
        {
            auto desk = raw();
            lose(*desk, k.inUnit);
            e = errorOf([&] { db::runStatement(*desk, k.sql, {}); });
        }
        EXPECT_EQ(e.number(), db::errc::ConnectionFailed) << qPrintable(e.description());
        expectLost(e, k.message, isPostgres());
    }
    // Direct statements follow the same split, and nothing was written.
    for (const bool write : {false, true}) {
        db::DbError e(0, QString());
        {
            auto desk = raw();
            lose(*desk, false);
            e = errorOf([&] { desk->execDirect(write ? QStringLiteral("DELETE FROM jd") : QStringLiteral("SELECT 1")); });
        }
        expectLost(e, write ? lostWrite : lostRead, isPostgres());
    }
    // Had the DELETE been repeated on a fresh connection after the loss, jd would be empty and
    // this count 0.
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM jd")).toInt(), 0);
}

TEST(EngineErrorTexts, ALostConnectionWithoutItsCodeIsToldAsOne) {
    // With an empty code, the text alone has to identify the loss; Access::Read selects the
    // wording for a read.
    EXPECT_EQ(db::engineError(QString(), QStringLiteral("server closed the connection unexpectedly"), db::Access::Read)
                  .description(),
              QStringLiteral("与数据库的连接已中断，未能读取数据。"));
    for (const char* text : {"FATAL:  terminating connection due to administrator command\nserver closed the connection "
                             "unexpectedly\n\tThis probably means the server terminated abnormally",
                             "server closed the connection unexpectedly", "no connection to the server",
                             "could not receive data from server: Connection reset by peer",
                             "FATAL:  the database system is shutting down"}) {
        // Without an access argument the loss is told as a write, so the user hears that nothing
        // was saved.
        const db::DbError e = db::engineError(QString(), QString::fromLatin1(text));
        EXPECT_EQ(e.number(), db::errc::ConnectionFailed) << text;
        EXPECT_EQ(e.description(), QStringLiteral("与数据库的连接已中断，未保存。")) << text;
    }
}

TEST(EngineErrorTexts, UnknownClassesKeepTheEnginesText) {
    // 42601 is PostgreSQL's syntax error, a class without a message of its own, so the engine's
    // text passes through unchanged.
    const db::DbError e = db::engineError(QStringLiteral("42601"), QStringLiteral("syntax error at or near \"x\""));
    EXPECT_EQ(e.description(), QStringLiteral("syntax error at or near \"x\""));
    // SQLite's numeric result codes go through the same function as PostgreSQL's five-character
    // states, with no argument saying which engine spoke.
    EXPECT_EQ(db::engineError(QStringLiteral("2067"), QStringLiteral("UNIQUE constraint failed: t.c")).number(),
              db::errc::Duplicate);
    EXPECT_EQ(db::engineError(QStringLiteral("5"), QStringLiteral("database is locked")).number(), db::errc::Busy);
    EXPECT_EQ(db::engineError(QStringLiteral("08006"), QStringLiteral("server closed the connection")).description(),
              QStringLiteral("与数据库的连接已中断，未保存。"));
}

}  // namespace
}  // namespace zarv::test
