/*
 * Builds and upgrades a database through Schema inside the test process, and again through the
 * zarvdb tool started as a child process, on SQLite or PostgreSQL, whichever the test settings
 * name. The results are read back by SQL, exit code and printed text. The fixtures stack: one can
 * set the database back to an old state, the next runs the tool with a chosen environment, and the
 * last adds a PostgreSQL login and database of its own. What they share is the database, the
 * stored settings and the version row in zarv_schema, which upgrade tests reset to 1 before they
 * call init.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>

#include "data/ZarvDBCall.h"
#include "data/connection/ConnectDB.h"
#include "data/connection/ServerDatabase.h"
#include "data/exchange/ConnectDB1.h"
#include "data/exchange/ZarvDBCall1.h"
#include "data/users/PasswordHash.h"
#include "deploy/demo/ExchangeDemo.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"
#include "platform/db/Decimal.h"
#include "platform/settings/Settings.h"
#include "tests/support/DbTest.h"
#include "tests/support/NoServer.h"

namespace zarv::test {
namespace {

using db::DbError;
using deploy::Schema;
using deploy::IndexDef;
using deploy::TableDef;
namespace col = deploy::col;

// The tool's fixtures derive from this one, because the old state with shared model names is
// needed both for an upgrade in this process and for one run by the tool.
class SchemaTest : public DbTest {
protected:
    // Puts the database back to before model names were unique across makes, holding models of
    // the given names under two makes.
    void backToSharedModelNames(db::Connection& c, const QStringList& alpha, const QStringList& beta) const {
        // The unique index has to go first, or the same name under a second make would be refused
        // by the inserts below.
        c.execDirect(QStringLiteral("DROP INDEX ux_vehicle_name"));
        c.execDirect(QStringLiteral("DELETE FROM zarv_schema"));
        // Version 1 makes the next init take this for an old database and run its later steps
        // again, the one that makes the index included.
        db::runStatement(c, QStringLiteral("INSERT INTO zarv_schema (version) VALUES (?)"), {1});
        // The keys are written out because the inserts below refer to makes 1 and 2.
        exec(QStringLiteral("INSERT INTO vehicletype (VehicleTypeID, VehicleTypeName) VALUES (1, 'Alpha'), (2, 'Beta')"));
        for (const QString& name : alpha)
            exec(QStringLiteral("INSERT INTO vehicle (VehicleTypeID, VehicleName) VALUES (1, ?)"), {name});
        for (const QString& name : beta)
            exec(QStringLiteral("INSERT INTO vehicle (VehicleTypeID, VehicleName) VALUES (2, ?)"), {name});
    }
};

TEST_F(SchemaTest, InitCreatesEveryTableAndIsRepeatable) {
    auto c = raw();
    // The version is read before this test calls init, so the database arrives from the fixture
    // already set up.
    EXPECT_EQ(Schema::versionOf(*c), Schema::instance().currentVersion());
    for (const TableDef& t : Schema::instance().tables()) {
        QSqlQuery q = c->newQuery();
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.name))) << t.name.toStdString();
    }
    // A row put in between the two calls shows that a repeated init neither makes the tables anew
    // nor empties them.
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName) VALUES ('keep')"));
    Schema::instance().init(*c);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Employee")).toInt(), 1);
}

TEST_F(SchemaTest, UpgradeAddsNewTablesAndColumnsAndKeepsRows) {
    auto c = raw();
    // Tables left behind by a run that was cut short would otherwise hide whether init makes them.
    c->execDirect(QStringLiteral("DROP TABLE IF EXISTS t_up_a"));
    c->execDirect(QStringLiteral("DROP TABLE IF EXISTS t_up_b"));
    c->execDirect(QStringLiteral("DELETE FROM zarv_schema"));
    // The version row must not be above 1 here: v1 knows no later version, and init refuses a
    // database newer than its schema.
    db::runStatement(*c, QStringLiteral("INSERT INTO zarv_schema (version) VALUES (?)"), {1});

    Schema v1;
    v1.addTable({QStringLiteral("t_up_a"), {col::id("id"), col::text("name", 10)}});
    // The row says version 1 already, yet init still has to make the missing table, since the
    // insert below needs it.
    v1.init(*c);
    c->execDirect(QStringLiteral("INSERT INTO t_up_a (name) VALUES ('old')"));

    Schema v2;
    // The same table with two columns that count from version 2. The row written under v1 must
    // survive, and it takes 'ok' for state from the column's default.
    v2.addTable({QStringLiteral("t_up_a"),
                 {col::id("id"), col::text("name", 10), col::since(2, col::money("fee")),
                  col::since(2, col::withDefault(col::text("state", 5), "'ok'"))}});
    // The last value is the version the table belongs to. The seed after it belongs to version 2
    // as well, so it runs when the database passes from 1 to 2.
    v2.addTable({QStringLiteral("t_up_b"), {col::id("id")}, {}, 2});
    v2.addSeed({2, QStringLiteral("t_up_b"), {QStringLiteral("INSERT INTO t_up_b DEFAULT VALUES")}});
    v2.init(*c);
    EXPECT_EQ(Schema::versionOf(*c), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM t_up_a")).toString(), QStringLiteral("old"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT state FROM t_up_a")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM t_up_b")).toInt(), 1);

    v2.init(*c);  // at its version already: seeds do not run twice
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM t_up_b")).toInt(), 1);
    // v1 goes no further than version 1 and the database now stands at 2, so init has to throw
    // rather than go back.
    EXPECT_THROW(v1.init(*c), DbError);  // an older program does not touch a newer database
    c->execDirect(QStringLiteral("DROP TABLE t_up_a"));
    c->execDirect(QStringLiteral("DROP TABLE t_up_b"));
}

// Widening is checked through what a rebuilt table could lose: its rows, their keys, the other
// columns' limits and the numbering of new rows.
TEST_F(SchemaTest, UpgradeWidensAColumnAndKeepsTheRowsWithTheirKeys) {
    auto c = raw();
    c->execDirect(QStringLiteral("DROP TABLE IF EXISTS t_up_w"));
    c->execDirect(QStringLiteral("DELETE FROM zarv_schema"));
    db::runStatement(*c, QStringLiteral("INSERT INTO zarv_schema (version) VALUES (?)"), {1});
    // Declared by both schemas under the same name, so the upgrade has to cope with an index that
    // is on the table before and after.
    const IndexDef byName{QStringLiteral("ix_t_up_w_name"), {QStringLiteral("name")}};
    Schema v1;
    v1.addTable({QStringLiteral("t_up_w"), {col::id("id"), col::text("name", 4), col::text("other", 4)}, {byName}});
    v1.init(*c);
    // An explicit key, far from 1, shows whether the row is copied with its own key or numbered
    // again.
    c->execDirect(QStringLiteral("INSERT INTO t_up_w (id, name, other) VALUES (7, 'abcd', 'x')"));
    // Six characters against a limit of four: the old limit is really enforced, so the same text
    // going in after the upgrade proves the change.
    EXPECT_THROW(c->execDirect(QStringLiteral("INSERT INTO t_up_w (name) VALUES ('abcdef')")), DbError);

    Schema v2;
    // name grows from 4 to 6 while other keeps its 4, and fee is added in the same step, so
    // widening and adding a column have to work together.
    v2.addTable({QStringLiteral("t_up_w"),
                 {col::id("id"), col::widened(2, col::text("name", 6)), col::text("other", 4),
                  col::since(2, col::money("fee"))},
                 {byName}});
    // No version is set by hand: the highest number on a part of the schema, here the 2 of the
    // widened and the new column, becomes the current one.
    EXPECT_EQ(v2.currentVersion(), 2);
    v2.init(*c);
    EXPECT_EQ(Schema::versionOf(*c), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM t_up_w WHERE id = 7")).toString(), QStringLiteral("abcd"));
    // Goes in without a key, straight after the copied row 7, so it has to become 8. It stands
    // before the refused inserts because a failed insert can use up a number of a PostgreSQL
    // sequence.
    c->execDirect(QStringLiteral("INSERT INTO t_up_w (name, other) VALUES ('abcdef', 'y')"));
    EXPECT_THROW(c->execDirect(QStringLiteral("INSERT INTO t_up_w (name) VALUES ('abcdefg')")), DbError);
    // The limit of the column that was not widened holds too: five characters do not fit into
    // four.
    EXPECT_THROW(c->execDirect(QStringLiteral("INSERT INTO t_up_w (other) VALUES ('abcde')")), DbError);
    // New keys follow the highest copied.
    EXPECT_EQ(scalar(QStringLiteral("SELECT id FROM t_up_w WHERE name = 'abcdef'")).toInt(), 8);
    v2.init(*c);  // at its version: made anew no more
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM t_up_w")).toInt(), 2);
    c->execDirect(QStringLiteral("DROP TABLE t_up_w"));
}

TEST_F(SchemaTest, OverlongTextIsRefusedWithItsColumnAndSize) {
    try {
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, UserN) VALUES (?, ?)"),
             {QStringLiteral("a"), QString(26, u'x')});
        // Reached only if the insert went through. FAIL ends the test, so the checks in the catch
        // block are not passed over in silence.
        FAIL() << "26 characters went into a 25-character column";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::errc::ValueTooLong);
        EXPECT_TRUE(e.description().contains(QStringLiteral("25")));
        // Case is ignored because PostgreSQL folds an unquoted column name to lower case and would
        // report usern.
        EXPECT_TRUE(e.description().contains(QStringLiteral("UserN"), Qt::CaseInsensitive));
    }
    // Exactly 25 characters fit, although each of them takes three bytes in UTF-8: the limit
    // counts characters, not bytes.
    EXPECT_NO_THROW(exec(QStringLiteral("INSERT INTO Employee (EmployeeName, UserN) VALUES (?, ?)"),
                         {QStringLiteral("b"), QString(25, u'名')}));
}

TEST_F(SchemaTest, TextEqualityAndLikeIgnoreLatinCase) {
    // One row serves all the cases, so each count is either 0 or 1. EmployeeName has a space and
    // UserN has none, which keeps the two columns' patterns apart.
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, UserN) VALUES (?, ?)"), {QStringLiteral("Li Lei"), QStringLiteral("LiLei")});
    // The where text is put into the statement as it stands and the value is bound. "lile" finds
    // nothing because equality takes the whole value, while "li%" needs only the beginning.
    struct Case {
        const char* where;
        QVariant value;
        int count;
    } cases[] = {
        {"UserN = ?", QStringLiteral("lilei"), 1},
        {"UserN = ?", QStringLiteral("LILEI"), 1},
        {"UserN = ?", QStringLiteral("lile"), 0},
        {"EmployeeName LIKE ?", QStringLiteral("%lei%"), 1},
        {"EmployeeName LIKE ?", QStringLiteral("li%"), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE %1").arg(QString::fromLatin1(c.where)), {c.value}).toInt(),
                  c.count)
            << c.where << " " << c.value.toString().toStdString();
}

TEST_F(SchemaTest, UserNameBelongsToOneAccount) {
    const QString add = QStringLiteral("INSERT INTO Employee (EmployeeName, UserN) VALUES (?, ?)");
    exec(add, {QStringLiteral("a"), QStringLiteral("boss")});
    try {
        // Differs from the first name in case alone and must still count as the same one, reported
        // as Duplicate and not as some other error.
        exec(add, {QStringLiteral("b"), QStringLiteral("BOSS")});
        FAIL() << "a second account took the user name";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::errc::Duplicate);
    }
    // Null user names do not clash with each other, so any number of employees can be without a
    // login. With the first account that makes three rows; the refused one left nothing.
    exec(add, {QStringLiteral("c"), QString()});  // employees without a login
    exec(add, {QStringLiteral("d"), QString()});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Employee")).toInt(), 3);
}

TEST_F(SchemaTest, AnIndexOfOneEngineCarriesItsColumnsThereAndIsDroppedOnTheOther) {
    auto c = raw();
    // The engine the test is not running on, needed to declare an index that must not exist here.
    const db::Engine other = isPostgres() ? db::Engine::Sqlite : db::Engine::Postgres;
    // Reads the statement an index was made with from the engine's own catalogue. An index that is
    // not there gives an empty string, which the checks below use as the sign of absence.
    const auto definition = [this](const char* index) {
        return scalar(isPostgres() ? QStringLiteral("SELECT indexdef FROM pg_indexes WHERE indexname = ?")
                                   : QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"),
                      {QString::fromLatin1(index)})
            .toString();
    };
    // The ledger's index for the yearly figures is each engine's own; the one taken off is gone.
    EXPECT_EQ(definition("ix_yzhs_plate_date_amounts").isEmpty(), isPostgres());
    // On PostgreSQL the folded index is there and the plain one is not; on SQLite it is the other
    // way round.
    EXPECT_EQ(definition("ix_yzhs_folded_plate_date_amounts").isEmpty(), !isPostgres());
    EXPECT_TRUE(definition("ix_yzhs_date_plate_amounts").isEmpty());

    c->execDirect(QStringLiteral("DROP TABLE IF EXISTS t_ix"));
    c->execDirect(QStringLiteral("DELETE FROM zarv_schema"));
    db::runStatement(*c, QStringLiteral("INSERT INTO zarv_schema (version) VALUES (?)"), {1});
    Schema v1;
    // In v1 this index names no engine, so it is made here whichever engine runs. That gives v2
    // something to drop.
    v1.addTable({QStringLiteral("t_ix"), {col::text("k", 10), col::money("n"), col::date("d")},
                 {{QStringLiteral("ix_t_ix_other"), {QStringLiteral("k"), QStringLiteral("d")}}}});
    v1.init(*c);
    ASSERT_FALSE(definition("ix_t_ix_other").isEmpty());

    Schema v2;
    v2.addTable({QStringLiteral("t_ix"), {col::text("k", 10), col::money("n"), col::date("d")}});
    // Meant for the running engine, so it must appear. The included columns are carried for
    // reading and are not part of the search key where the engine can tell the two apart.
    v2.addIndex(QStringLiteral("t_ix"), {.name = QStringLiteral("ix_t_ix_mine"),
                                         .columns = {QStringLiteral("d")},
                                         .since = 2,
                                         .include = {QStringLiteral("k"), QStringLiteral("n")},
                                         .engine = engine()});
    // The same name as in v1, now kept for the other engine. The upgrade has to remove the index
    // that version 1 made here.
    v2.addIndex(QStringLiteral("t_ix"), {.name = QStringLiteral("ix_t_ix_other"),
                                         .columns = {QStringLiteral("k"), QStringLiteral("d")},
                                         .since = 2,
                                         .engine = other});
    v2.init(*c);
    EXPECT_EQ(Schema::versionOf(*c), 2);
    const QString mine = definition("ix_t_ix_mine");
    // SQLite has no INCLUDE clause, so there the extra columns follow as ordinary key columns: d
    // with k and n becomes (d,k,n).
    EXPECT_TRUE(mine.contains(isPostgres() ? QStringLiteral("(d) INCLUDE (k, n)") : QStringLiteral("(d,k,n)"))) << mine.toStdString();
    EXPECT_TRUE(definition("ix_t_ix_other").isEmpty());
    v2.init(*c);  // again: nothing to make or drop
    EXPECT_FALSE(definition("ix_t_ix_mine").isEmpty());

    Schema v3;  // takes the index off again
    v3.addTable({QStringLiteral("t_ix"), {col::text("k", 10), col::money("n"), col::date("d")}});
    // An index taken off stays in the schema by name, with the version that drops it; its columns
    // are no longer needed. That 3 also raises the current version to 3.
    v3.addIndex(QStringLiteral("t_ix"), {.name = QStringLiteral("ix_t_ix_mine"), .since = 2, .dropped = 3});
    EXPECT_EQ(v3.currentVersion(), 3);
    v3.init(*c);
    EXPECT_EQ(Schema::versionOf(*c), 3);
    EXPECT_TRUE(definition("ix_t_ix_mine").isEmpty());
    c->execDirect(QStringLiteral("DROP TABLE t_ix"));
}

TEST_F(SchemaTest, UpgradeStopsOnModelNamesTwoMakesShareAndNamesThem) {
    auto c = raw();
    const int current = Schema::instance().currentVersion();
    // Sedan and SEDAN, and Wagon twice, are shared between the makes; Van and Coupe each belong to
    // one. The message must name the first two and leave the others out.
    backToSharedModelNames(*c, {QStringLiteral("Sedan"), QStringLiteral("Van"), QStringLiteral("Wagon")},
                           {QStringLiteral("SEDAN"), QStringLiteral("Coupe"), QStringLiteral("Wagon")});
    try {
        Schema::instance().init(*c);
        // ADD_FAILURE does not end the test, so the version and the repaired upgrade are still
        // checked below.
        ADD_FAILURE() << "the upgrade went on with shared model names";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::errc::Duplicate);
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("以下车辆型号名称被多个车辆厂牌同时使用"))) << e.what();
        // Either spelling may be the one reported, since both count as the same name.
        EXPECT_TRUE(e.description().contains(QStringLiteral("Sedan"), Qt::CaseInsensitive)) << e.what();
        EXPECT_TRUE(e.description().contains(QStringLiteral("Wagon"))) << e.what();
        EXPECT_FALSE(e.description().contains(QStringLiteral("Van"))) << e.what();
        EXPECT_FALSE(e.description().contains(QStringLiteral("Coupe"))) << e.what();
    }
    EXPECT_EQ(Schema::versionOf(*c), 1);  // nothing of the upgrade stays

    // The second make's models become "SEDAN B", "Coupe B" and "Wagon B", which no longer meet the
    // first make's names, so the same upgrade can now finish.
    exec(QStringLiteral("UPDATE vehicle SET VehicleName = VehicleName || ' B' WHERE VehicleTypeID = 2"));
    Schema::instance().init(*c);
    EXPECT_EQ(Schema::versionOf(*c), current);
    // 'van' under make 2 clashes with Van under make 1. This shows that the unique index is back,
    // spans the makes and ignores case.
    EXPECT_THROW(exec(QStringLiteral("INSERT INTO vehicle (VehicleTypeID, VehicleName) VALUES (2, 'van')")), DbError);
}

// Runs the real zarvdb program against the test's database and settings. Since it is a process of
// its own, the tests learn of its work only through the exit code, the two output streams and the
// database.
class ZarvdbTest : public SchemaTest {
protected:
    // Waits for the tool, keeps its standard output in out and returns its exit code. Standard
    // error goes to err if a string is given, replacing what an earlier run left there.
    int run(const QStringList& args, const QByteArray& password = QByteArray(), QString* err = nullptr,
            const QByteArray& demoPassword = QByteArray()) {
        QProcess p;
        start(p, args, password, demoPassword);
        p.waitForFinished(120000);
        if (err) *err = QString::fromUtf8(p.readAllStandardError());
        out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitCode();
    }
    // Starts the tool as run() does, without waiting for it.
    void start(QProcess& p, const QStringList& args, const QByteArray& password = QByteArray(),
               const QByteArray& demoPassword = QByteArray()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Null and empty differ here: a null password leaves the variable alone, an empty one sets
        // it to nothing. The test of the empty administrator password relies on this.
        if (!password.isNull()) env.insert(QStringLiteral("ZARV_ADMIN_PASSWORD"), QString::fromUtf8(password));
        if (!demoPassword.isNull()) env.insert(QStringLiteral("ZARV_DEMO_PASSWORD"), QString::fromUtf8(demoPassword));
        // Applied last, so an entry here wins over both the inherited environment and the password
        // arguments.
        for (auto it = moreEnv.cbegin(); it != moreEnv.cend(); ++it) {
            if (it.value().isNull())
                env.remove(it.key());
            else
                env.insert(it.key(), it.value());
        }
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZARVDB_PATH), args);
        // With its input closed, a tool that wants to ask for a password meets the end of input
        // instead of waiting for an answer.
        p.closeWriteChannel();
    }
    QHash<QString, QString> moreEnv;  // set in the tool's environment; a null value removes the variable
    QString out;                      // what the last run printed
};

// The exit codes carry the answers: has-admin gives 0 when there is an administrator and 1 when
// there is none; admin gives 2 for an empty password and 3 when the first administrator already
// exists.
TEST_F(ZarvdbTest, MakesTheFirstAdministratorWithEveryRightAndAHashedPassword) {
    QString err;
    // has-admin also exits with 1 when it cannot open the database, so this success is what lets
    // the 1 below mean that no administrator is there.
    EXPECT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 0) << err.toStdString();
    EXPECT_EQ(run({QStringLiteral("has-admin")}), 1);
    EXPECT_EQ(run({QStringLiteral("admin"), QStringLiteral("boss")}, QByteArray("")), 2);  // no empty password
    EXPECT_EQ(run({QStringLiteral("has-admin")}), 1);
    EXPECT_EQ(run({QStringLiteral("admin"), QStringLiteral("boss")}, "Pa ss-1", &err), 0) << err.toStdString();
    // The password must not come back in the messages of the tool.
    EXPECT_FALSE(err.contains(QStringLiteral("Pa ss-1")));
    EXPECT_EQ(run({QStringLiteral("has-admin")}), 0);
    EXPECT_EQ(run({QStringLiteral("admin"), QStringLiteral("other")}, "x"), 3);

    const QString stored = scalar(QStringLiteral("SELECT Password FROM Employee WHERE UserN = ?"), {QStringLiteral("boss")}).toString();
    EXPECT_TRUE(isHashedPassword(stored));
    // Spaces at the end of a typed password are ignored, while the space inside it and the case of
    // its letters count.
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("Pa ss-1   ")));
    EXPECT_FALSE(passwordMatches(stored, QStringLiteral("pa ss-1")));
    const QString powers = scalar(QStringLiteral("SELECT Powers FROM Employee WHERE UserN = ?"), {QStringLiteral("boss")}).toString();
    // Each right is stored between two commas of its own, which is why neighbours show a double
    // comma. The list runs from 0 to 147.
    EXPECT_TRUE(powers.startsWith(QStringLiteral(",0,,1,,2,")));
    EXPECT_TRUE(powers.endsWith(QStringLiteral(",146,,147,")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Posi FROM Employee WHERE UserN = ?"), {QStringLiteral("boss")}).toString(),
              QStringLiteral("总部"));
}

// The demo users log in but are no administrators: the set-up still makes the
// first administrator, who alone holds the rights editor and backup.
TEST_F(ZarvdbTest, DemoUsersWithALoginLeaveTheFirstAdministratorToBeMade) {
    QString err;
    ASSERT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 0) << err.toStdString();
    // Only with a demo password do the demo users get a login; runs without one, as in the tests
    // below, load the data alone.
    ASSERT_EQ(run({QStringLiteral("demo")}, QByteArray(), &err, "demo-pw"), 0) << err.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE UserN IN ('manager', 'clerk') AND Password IS "
                                    "NOT NULL"))
                  .toInt(),
              2);
    // Asked after the demo has been loaded, because the two logins it made must not be taken for
    // an administrator.
    EXPECT_EQ(run({QStringLiteral("has-admin")}), 1);
    EXPECT_EQ(run({QStringLiteral("admin"), QStringLiteral("admin")}, "Adm-1", &err), 0) << err.toStdString();
    EXPECT_EQ(run({QStringLiteral("has-admin")}), 0);
    const QString powers =
        scalar(QStringLiteral("SELECT Powers FROM Employee WHERE UserN = ?"), {QStringLiteral("admin")}).toString();
    // Searching with both commas keeps 0 from being found inside 10, or 53 inside a longer number.
    for (int right : {53, 54, 0, 147}) EXPECT_TRUE(powers.contains(QStringLiteral(",%1,").arg(right))) << right;
}

TEST_F(ZarvdbTest, DemoDataReservesEveryReservedVehicleAndSomeRentedOnes) {
    QString err;
    ASSERT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 0) << err.toStdString();
    ASSERT_EQ(run({QStringLiteral("demo")}, QByteArray(), &err), 0) << err.toStdString();
    // At least one reserved vehicle must exist, or the check below, that none is without a
    // reservation, would hold of itself.
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem WHERE Status = '预定'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem WHERE Status = '预定' AND VehicleItemID NOT IN "
                                    "(SELECT VehicleItemID FROM yuding)"))
                  .toInt(),
              0);
    // A vehicle can be out and booked for later at the same time, so the demo needs reservations
    // on rented vehicles too.
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM yuding y JOIN vehicleitem vi ON vi.VehicleItemID = y.VehicleItemID "
                                    "WHERE vi.Status = '租出'"))
                  .toInt(),
              0);
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM hxyd h JOIN customer c ON c.CustomerID = h.CustomerID")).toInt(), 0);
}

// The demo customers can be rented to and booked: numbers of digits, as the renting dialogs
// take them; each on its page (the blacklisted one too); points accrue; the customer reminder
// has a birthday and an anniversary today.
TEST_F(ZarvdbTest, DemoCustomersPassTheRentingDialogsAndShowOnTheirPages) {
    QString err;
    ASSERT_EQ(run({QStringLiteral("demo")}, QByteArray(), &err), 0) << err.toStdString();
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM customer")).toInt(), 0);
    // Looks for numbers the dialogs would not take: empty ones and those with a letter C, a dash
    // or a space.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE CustomerNumber = '' OR CustomerNumber LIKE '%C%' "
                                    "OR CustomerNumber LIKE '%-%' OR CustomerNumber LIKE '% %'"))
                  .toInt(),
              0);
    ZarvDBCall call;
    const QStringList blacklisted = [&] {
        QStringList out;
        for (const HMD& h : call.HMDSearch()) out << h.text(QStringLiteral("CustomerNumber"));
        return out;
    }();
    // Ends the test on an empty list, since the loop over it further down would then check
    // nothing.
    ASSERT_FALSE(blacklisted.isEmpty());
    QStringList listed;
    for (const Customer& c : call.ShowCustomersDep()) listed << c.text(QStringLiteral("CustomerNumber"));
    for (const Customer& c : call.ShowCustomersEnp()) listed << c.text(QStringLiteral("CustomerNumber"));
    // The two pages together must come to the number of customers. One who is missing from both,
    // or shown on both, changes the sum.
    EXPECT_EQ(listed.size(), scalar(QStringLiteral("SELECT COUNT(*) FROM customer")).toInt());
    for (const QString& n : blacklisted) EXPECT_TRUE(listed.contains(n)) << n.toStdString();
    EXPECT_GT(call.ShowJFZHL().item(1).text(QStringLiteral("JFZHL")).toDouble(), 0);
    EXPECT_GE(call.ShowCustomersByWH(QDate::currentDate().toString(Qt::ISODate)).count(), 2);
}

// Every shop has a contract due back today and an overdue one with an inquiry, on
// vehicles that are out, and a settled one with its fees.
TEST_F(ZarvdbTest, DemoContractsAreDueTodayOverdueAndSettledInEveryShop) {
    QString err;
    ASSERT_EQ(run({QStringLiteral("demo")}, QByteArray(), &err), 0) << err.toStdString();
    // ISO text sorts in the order of the dates, so it can be bound as a bound of a range on either
    // engine.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Ends in AND, so each query below adds just its own condition. The shop is always the first
    // bound value, as its placeholder stands here.
    const QString from = QStringLiteral(" FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID "
                                        "WHERE vi.RShopName = ? AND ");
    for (const char* shop : {"东城店", "西城店", "南城店", "总部"}) {
        const QString s = QString::fromUtf8(shop);
        // From today up to but not including tomorrow, so a contract counts at whatever hour of
        // the day it is due. Status is NULL while a contract is open.
        EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*)") + from +
                             QStringLiteral("h.Status IS NULL AND h.DateOffYuJu >= ? AND h.DateOffYuJu < ?"),
                         {s, today, QDate::currentDate().addDays(1).toString(Qt::ISODate)})
                      .toInt(),
                  0)
            << shop;
        // Overdue means due before today began. The inquiry is found through the contract's PactID
        // in ask.
        EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*)") + from +
                             QStringLiteral("h.Status IS NULL AND h.DateOffYuJu < ? AND h.PactID IN (SELECT PactID FROM ask)"),
                         {s, today})
                      .toInt(),
                  0)
            << shop;
        // A sum above the rent proves that further fees were entered, not just the rent itself.
        EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*)") + from +
                             QStringLiteral("h.Status = '完成' AND h.DateOff IS NOT NULL AND h.HireID IN "
                                            "(SELECT HireID FROM hirefee WHERE SumFee > HireFee)"),
                         {s})
                      .toInt(),
                  0)
            << shop;
    }
    // An open contract's vehicle is out; a vehicle out has one open contract.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = h.VehicleItemID "
                                    "WHERE h.Status IS NULL AND vi.Status <> '租出'"))
                  .toInt(),
              0);
    // Compares the number of open contracts with 1, which catches both a rented vehicle without
    // one and a vehicle let twice. The query before this one looks from the contract's side.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem vi WHERE vi.Status = '租出' AND (SELECT COUNT(*) "
                                    "FROM hire h WHERE h.VehicleItemID = vi.VehicleItemID AND h.Status IS NULL) <> 1"))
                  .toInt(),
              0);
}

// The demo's documents reach the per-vehicle ledger as the windows write them: each ledger
// column sums to the documents it sums, and the settled contracts' rent side and the home
// view's policies come to their hand-worked figures.
TEST_F(ZarvdbTest, DemoLedgerColumnsEqualTheDocumentsTheySum) {
    // The demo writes both the documents and the ledger. The test adds up each side on its own and
    // compares the totals.
    QString err;
    ASSERT_EQ(run({QStringLiteral("demo")}, QByteArray(), &err), 0) << err.toStdString();
    // Brings every sum to two decimals as text, so both engines' number types compare exactly. A
    // sum over no rows is NULL and becomes 0.00.
    const auto total = [this](const QString& sql) {
        return Decimal::fromVariant(scalar(sql)).value_or(Decimal()).toFixed(2);
    };
    const auto ledger = [&](const char* column) {
        return total(QStringLiteral("SELECT SUM(%1) FROM yzhs").arg(QLatin1String(column)));
    };
    // Turns "f.OilFee f.JYF" into "COALESCE(f.OilFee, 0) + COALESCE(f.JYF, 0)". Without this a
    // single NULL would make the whole row's sum NULL, and SUM would leave that row out.
    const auto sumOf = [](const char* columns) {
        QStringList parts;
        for (const QString& c : QString::fromLatin1(columns).split(u' ')) parts << QStringLiteral("COALESCE(%1, 0)").arg(c);
        return parts.join(QStringLiteral(" + "));
    };
    // Only finished contracts have reached the ledger's ZJ and qt columns, so open ones are kept
    // out of the documents' side as well.
    const QString settled = QStringLiteral(" FROM hirefee f JOIN hire h ON h.HireID = f.HireID WHERE h.Status = '完成'");
    const struct {
        const char* column;
        QString documents;
    } columns[] = {
        // Completed repairs, accidents (rescue total less the settlement difference), violations.
        {"feefix", QStringLiteral("SELECT (SELECT COALESCE(SUM(FeeFix), 0) FROM fix WHERE DateOff IS NOT NULL) + "
                                  "(SELECT COALESCE(SUM(COALESCE(ZF, 0) - COALESCE(CE, 0)), 0) FROM accident) + "
                                  "(SELECT COALESCE(SUM(COALESCE(WZJE, 0) - COALESCE(SKJE, 0)), 0) FROM wz)")},
        {"fee", QStringLiteral("SELECT (SELECT COALESCE(SUM(ZongE), 0) FROM AddOil) + "
                               "(SELECT COALESCE(SUM(Fee), 0) FROM otherfee)")},
        {"bxf", QStringLiteral("SELECT SUM(Price) FROM BuySafety")},
        {"ZJ", QStringLiteral("SELECT SUM(%1)").arg(sumOf("f.HireFee f.TFee f.DFee f.DriverFee f.SCF f.BZF1")) + settled},
        {"qt", QStringLiteral("SELECT SUM(%1)").arg(sumOf("f.OilFee f.CheSunFee f.JYF f.TSF f.ZJF f.BZF2")) + settled},
    };
    // Goes over the whole ledger without a filter, so a ledger entry without its document shows up
    // as well as a document without its entry.
    for (const auto& c : columns) EXPECT_EQ(ledger(c.column), total(c.documents)) << c.column;
    // Rents 3 days of 180, 280, 200 and 320, each with 60 overtime and no distance fee (the
    // customers are of a member grade): 2940 + 240; each with 45.50 fuel and 35 tolls on the
    // other side.
    EXPECT_EQ(ledger("ZJ"), QStringLiteral("3180.00"));
    // Four contracts at 80.50 each make 322.00. Fixed figures catch what the loop above cannot:
    // documents and ledger that are wrong in the same way.
    EXPECT_EQ(ledger("qt"), QStringLiteral("322.00"));
    // The home view's policies: 3200 + 3600 + 4000 + 4400.
    EXPECT_EQ(total(QStringLiteral("SELECT SUM(bxf) FROM yzhs WHERE BH LIKE 'BXSY%'")), QStringLiteral("15200.00"));
    // Every row is on a plate of the fleet.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE SerialNumber NOT IN "
                                    "(SELECT SerialNumber FROM vehicleitem)"))
                  .toInt(),
              0);
}

// Dated from the day it is loaded, the demo gives every list of the home view rows.
TEST_F(ZarvdbTest, DemoDataFillsEveryListOfTheHomeView) {
    QString err;
    ASSERT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 0) << err.toStdString();
    ASSERT_EQ(run({QStringLiteral("demo")}, QByteArray(), &err), 0) << err.toStdString();
    const QDate today = QDate::currentDate();
    const QString day = today.toString(Qt::ISODate);
    // The first moment of the year. The lists of this year and last year are measured from it,
    // each spanning one full year.
    const QDateTime year(QDate(today.year(), 1, 1), QTime(0, 0));
    ZarvDBCall call;
    // All the lists are fetched while this table is being filled, on the data the demo has just
    // loaded. The label tells which one was empty when a check fails.
    const struct {
        const char* what;
        int rows;
    } lists[] = {
        {"free", call.VehicleSearchByDZYD().count()},
        {"rented", call.VehicleNameSearchByStatus1(QStringLiteral("租出")).count()},
        {"reserved", call.VehicleNameSearchByStatus(QStringLiteral("预定")).count()},
        {"inspection", call.VehicleSearchByNS(day).count()},
        {"insurance", call.VehicleSearchByBX(day).count()},
        {"maintenance", call.VehicleSearchByEJWH(day).count()},
        {"licence", call.ShowEmByNS(day).count()},
        {"plate notes", call.ShowTXSN().count()},
        {"payment reminders", call.ShowFKTX1().count()},
        {"deposits", call.ShowDTK().count()},
        {"receipts today", call.ShowZFJLDT(QDateTime(today, QTime(0, 0)), QDateTime(today.addDays(1), QTime(0, 0))).count()},
        {"receipts this year", call.ShowZFJLDT(year, year.addYears(1)).count()},
        {"receipts last year", call.ShowZFJLDT(year.addYears(-1), year).count()},
    };
    for (const auto& l : lists) EXPECT_GT(l.rows, 0) << l.what;
    // The inspections fall due one after another, not all at once.
    EXPECT_LT(call.VehicleSearchByNS(day).count(), call.VehicleSearchByDZYD().count());
}

TEST_F(ZarvdbTest, InitStopsOnSharedModelNamesAndListsThem) {
    {
        // The connection is given up at the end of this block and closed by closeIdle after it, so
        // none of this test's connections stands open while the tool changes the schema.
        auto c = raw();
        backToSharedModelNames(*c, {QStringLiteral("Sedan")}, {QStringLiteral("Sedan"), QStringLiteral("Van")});
    }
    db::Connection::closeIdle();
    QString err;
    // Van belongs to one make alone, so the tool's message must name Sedan and not Van.
    EXPECT_NE(run({QStringLiteral("init")}, QByteArray(), &err), 0);
    EXPECT_TRUE(err.contains(QStringLiteral("以下车辆型号名称被多个车辆厂牌同时使用"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Sedan"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("Van"))) << err.toStdString();

    // Renaming the model of one make is enough to end the clash; the same command then goes
    // through.
    exec(QStringLiteral("UPDATE vehicle SET VehicleName = 'Sedan GT' WHERE VehicleTypeID = 2 AND VehicleName = 'Sedan'"));
    db::Connection::closeIdle();
    EXPECT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 0) << err.toStdString();
}

TEST_F(ZarvdbTest, DemoDataGivesEachModelANameOfItsOwn) {
    QString err;
    ASSERT_EQ(run({QStringLiteral("demo")}, QByteArray(), &err), 0) << err.toStdString();
    // The company's 36, and the vehicle it borrowed with its loan.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem WHERE SerialNumber NOT IN "
                                    "(SELECT SerialNumber FROM jd)"))
                  .toInt(),
              36);
    // The borrowed vehicle must agree with its loan in both the plate and the model, not just in
    // one of them.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem vi JOIN jd ON jd.SerialNumber = vi.SerialNumber "
                                    "AND jd.VehicleID = vi.VehicleID")).toInt(),
              1);
    // With a single model the check for shared names below would hold of itself.
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicle")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT VehicleName FROM vehicle GROUP BY VehicleName "
                                    "HAVING COUNT(*) > 1) shared"))
                  .toInt(),
              0);
    // Every vehicle found its model by name.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehicleitem WHERE VehicleID IS NULL")).toInt(), 0);
}

// The demo exchange goes into an exchange without companies only; requests
// filed after it are numbered after its own.
TEST_F(ZarvdbTest, ExchangeDemoLoadsOnceAndNewRequestsFollowIt) {
    using Demo = deploy::ExchangeDemo;
    // The exchange is pointed at the test's own database, which is why its tables can be counted
    // with the same scalar() as the others.
    pointExchangeHere();
    QString err;
    ASSERT_EQ(run({QStringLiteral("exchange"), QStringLiteral("demo")}, QByteArray(), &err), 0) << err.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DCCompany")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DCSQ")).toInt(), 3);
    // The second run succeeds as well but adds nothing: companies are there already, so the counts
    // stay at three shops and three requests.
    ASSERT_EQ(run({QStringLiteral("exchange"), QStringLiteral("demo")}, QByteArray(), &err), 0) << err.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DCShop")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DCSQ")).toInt(), 3);

    // Connections from before the tool ran are closed, so the calls below start on fresh ones.
    db::Connection::closeIdle();
    ZarvDBCall1 call;
    ASSERT_TRUE(call.DBConnected());
    call.AddDCSQ("本田", "雅阁", "粤A9", "黑", Demo::kEast2, Demo::kSouth, "2024-06-01 10:00", "2024-06-02", "1", "无",
                 "请求", "", Demo::kEastCo, Demo::kEast2);
    // The demo's requests have keys fixed in advance. If the numbering did not move past them, a
    // new request could meet a key already taken.
    EXPECT_GT(scalar(QStringLiteral("SELECT MAX(DCSQID) FROM DCSQ")).toInt(), Demo::kEast2ToSouth);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DCSQ")).toInt(), 4);
}

// Every command names a database that is not there as missing, with the command that makes
// it, never with the engine's own text; the exchange's commands name the exchange's.
TEST_F(ZarvdbTest, AMissingDatabaseIsNamedAsMissingByEveryCommand) {
    pointExchangeHere();
    breakConnection();
    // Breaks the exchange's setting after the main one, so both name a missing database. On SQLite
    // the file lies in a directory that does not exist, so it cannot be created by opening it
    // either.
    settings::saveSetting(settings::kApp1, settings::kSection, QStringLiteral("DB_Nam"),
                          isPostgres() ? QStringLiteral("zarv_no_such_exchange")
                                       : QFileInfo(options.database).absolutePath() + QStringLiteral("/absent/exchange.db"));
    // Taken from the stored settings after they were changed above; read earlier, the texts would
    // name the databases that do exist.
    const QString main = db::missingDatabaseMessage(ConnectionSettings::fromStored().options);
    const QString exchange =
        db::missingDatabaseMessage(ConnectDB1::settings().options, QStringLiteral("zarvdb exchange init"));
    // Differs from the main message in the command it recommends, which is how the cases tell that
    // a command spoke of the right database.
    struct Case {
        QStringList args;
        QString says;
    };
    const Case cases[] = {
        {{QStringLiteral("version")}, main},
        {{QStringLiteral("has-admin")}, main},
        {{QStringLiteral("admin"), QStringLiteral("boss")}, main},
        {{QStringLiteral("demo")}, main},
        {{QStringLiteral("exchange"), QStringLiteral("demo")}, exchange},
        {{QStringLiteral("exchange"), QStringLiteral("company"), QStringLiteral("东方"), QStringLiteral("一店")}, exchange},
    };
    for (const Case& c : cases) {
        QString err;
        // A password is given to every command, because admin would otherwise have a reason to
        // stop before it opens the database.
        EXPECT_EQ(run(c.args, "Pw-1", &err), 1) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(err.contains(c.says)) << c.args.join(u' ').toStdString() << ": " << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("does not exist"))) << err.toStdString();
    }
    if (!isPostgres()) {
        // On SQLite, opening a missing file could create it. None of the commands may leave such
        // an empty database behind.
        EXPECT_FALSE(QFileInfo::exists(ConnectionSettings::fromStored().options.database));
    }
}

// A server that cannot be reached is named, with its port and the settings file that holds
// them, by every command; the exchange's by its own file (on a fresh home the exchange is
// this computer's server: here on a port where nothing listens). Never in libpq's words.
TEST_F(ZarvdbTest, AnUnreachableServerIsNamedWithItsSettingsFileByEveryCommand) {
    const int none = portWithoutServer();
    // Indexed by Case::file, so each case states which of the two settings files the message has
    // to name.
    const QString fileOf[] = {QDir(settings::configDir()).filePath(settings::kApp + QStringLiteral(".ini")),
                              QDir(settings::configDir()).filePath(settings::kApp1 + QStringLiteral(".ini"))};
    // The exchange's port is set once here, whereas the main settings are written again for each
    // case in the loop.
    settings::saveSetting(settings::kApp1, settings::kSection, QStringLiteral("DB_Port"), QString::number(none));
    // With a password at hand no command stops for want of one, so the connection itself is what
    // fails.
    moreEnv.insert(QStringLiteral("ZARV_DB_PASSWORD"), QStringLiteral("Pw-db-1"));
    struct Case {
        QStringList args;
        QString host;
        int file;  // 0 the main settings, 1 the exchange's
        QString says;
    };
    // The expected text holds the error number, the address and the port, so a message that leaves
    // one of them out fails.
    const QString refused = QStringLiteral("错误 %1：无法连接数据库服务器 127.0.0.1（端口 %2）：连接被拒绝")
                                .arg(db::errc::ServerUnreachable)
                                .arg(none);
    // Names under .invalid are reserved and never resolve. This gives the case of an unknown host,
    // as against a known one that refuses the connection.
    const QString local = QStringLiteral("127.0.0.1"), unknown = QStringLiteral("no-such-host.invalid");
    const Case cases[] = {
        {{QStringLiteral("init")}, local, 0, refused},
        {{QStringLiteral("init")}, unknown, 0, QStringLiteral("找不到数据库服务器 no-such-host.invalid（端口 %1）").arg(none)},
        {{QStringLiteral("version")}, local, 0, refused},
        {{QStringLiteral("has-admin")}, local, 0, refused},
        {{QStringLiteral("admin"), QStringLiteral("boss")}, local, 0, refused},
        {{QStringLiteral("demo")}, local, 0, refused},
        {{QStringLiteral("exchange"), QStringLiteral("init")}, local, 1, refused},
        {{QStringLiteral("exchange"), QStringLiteral("demo")}, local, 1, refused},
        {{QStringLiteral("exchange"), QStringLiteral("company"), QStringLiteral("东方"), QStringLiteral("一店")}, local, 1,
         refused},
    };
    for (const Case& c : cases) {
        const std::string label = c.args.join(u' ').toStdString() + " at " + c.host.toStdString();
        settingsAtServer(settings::kApp, c.host, none);
        QString err;
        EXPECT_EQ(run(c.args, "Pw-1", &err), 1) << label;
        EXPECT_TRUE(err.contains(c.says)) << label << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("服务器地址和端口在设置文件 %1 中").arg(fileOf[c.file])))
            << label << ": " << err.toStdString();
        // Collects the Latin words of the message apart from those listed, which belong there: the
        // file, the host and the names of settings. Any word left over would come from the driver
        // or the library.
        EXPECT_EQ(latinWords(err, {fileOf[c.file], c.host, QStringLiteral("SystemSetup"), QStringLiteral("DB_Address"),
                                   QStringLiteral("DB_erji"), QStringLiteral("DB_Port")}),
                  QStringList())
            << label << ": " << err.toStdString();
    }
}

// A server stopped under a command, at several moments of it: the terminal
// reads zarvdb's own line in Chinese (the lost connection, or the server that
// is not there), never Qt's, its driver's or libpq's words.
TEST_F(ZarvdbTest, AServerStoppedUnderACommandIsSaidInChineseAlone) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded file has no server to stop (runs once, with the server tests)";
    // A server of its own can be stopped without disturbing the one the other tests use.
    OwnServer server;
    if (!server.ready()) GTEST_SKIP() << "no PostgreSQL 15 server programs to start a server of its own";
    settingsAtServer(settings::kApp, QStringLiteral("127.0.0.1"), server.port());
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Uid"), QStringLiteral("postgres"));
    const QString file = QDir(settings::configDir()).filePath(settings::kApp + QStringLiteral(".ini"));
    // Counts the runs that the stop really cut short; without it the test could pass with every
    // demo finished in time.
    int cut = 0;
    for (const int ms : {100, 250, 400, 600}) {
        SCOPED_TRACE(ms);
        // The first pass finds the server running; later ones start it again after the stop of the
        // pass before.
        ASSERT_TRUE(server.ready() || server.start());
        // Each moment gets a database of its own, made by init, so the demo does not meet what a
        // stopped run left behind.
        const QString database = QStringLiteral("zarv_stopped_%1").arg(ms);
        settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Nam"), database);
        QString err;
        ASSERT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 0) << err.toStdString();
        QProcess demo;
        start(demo, {QStringLiteral("demo")}, QByteArray(), "Pw-demo-1");
        // The demo was started without waiting, so the stop falls at about this many milliseconds
        // into its work.
        QThread::msleep(ms);
        server.stop();
        ASSERT_TRUE(demo.waitForFinished(120000));
        err = QString::fromUtf8(demo.readAllStandardError());
        // A demo that ended before the stop exits with 0 and needs no error line. The check for
        // foreign words below covers both outcomes.
        if (demo.exitCode() != 0) {
            ++cut;
            EXPECT_TRUE(err.startsWith(QStringLiteral("错误 "))) << err.toStdString();
        }
        // manager and clerk are allowed because a demo that gets far enough may name the logins it
        // made.
        EXPECT_EQ(latinWords(err, {file, database, QStringLiteral("SystemSetup"), QStringLiteral("DB_Address"),
                                   QStringLiteral("DB_erji"), QStringLiteral("DB_Port"), QStringLiteral("manager"),
                                   QStringLiteral("clerk")}),
                  QStringList())
            << err.toStdString();
    }
    // At least one of the four moments has to hit a running command, however fast the machine is.
    EXPECT_GT(cut, 0) << "no stop fell within the command";
}

// A login of the test's own, with a password the server asks for over TCP, and the
// database it is to own, with a name that only quoting keeps whole; both go after the test.
class ZarvdbLoginTest : public ZarvdbTest {
protected:
    // Stands inside single quotes in the CREATE ROLE statement below, so it must not hold a quote
    // itself. The space in it checks that the password is passed on whole.
    static constexpr const char* kPassword = "Login-pw 7";

    void SetUp() override {
        ZarvdbTest::SetUp();
        if (!isPostgres()) GTEST_SKIP() << "the embedded file has no login";
        // Roles and databases are shared by the whole server, so the process id keeps test
        // programs running side by side apart.
        const qint64 pid = QCoreApplication::applicationPid();
        role = QStringLiteral("zarv_login_%1").arg(pid);
        target = QStringLiteral("Zarv \"Shop\" %1").arg(pid);
        settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Uid"), role);
        settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Nam"), target);
        // The settings keep no password, so the tool has to take it from the variable set below.
        settings::deleteSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Pwd"));
        moreEnv.insert(QStringLiteral("ZARV_DB_PASSWORD"), QString::fromLatin1(kPassword));
    }
    void TearDown() override {
        // TearDown runs after a skip in SetUp too; an empty role shows that nothing was set up
        // that would need to go.
        if (isPostgres() && !role.isEmpty()) {
            db::Connection::closeIdle();
            try {
                if (exists()) {
                    // PostgreSQL cannot drop the database a session is connected to, so the owner
                    // connects to postgres instead. FORCE ends the sessions still open on the
                    // target.
                    db::ConnectionOptions owner = asRole(QStringLiteral("postgres"));
                    db::Connection::open(owner)->execDirect(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(quoted(target)));
                }
            } catch (const DbError& e) {
                // The error is reported without leaving TearDown, so the role and the base fixture
                // are still cleaned up.
                ADD_FAILURE() << e.what();
            }
            // Closes the connection just used under the login, then drops the role. The database
            // has to be gone by now, as PostgreSQL refuses to drop a role that still owns one.
            db::Connection::closeIdle();
            raw()->execDirect(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        }
        ZarvdbTest::TearDown();
    }
    // mayCreate decides whether the login may make databases, which is what separates the tests
    // where init succeeds from the one where it is refused.
    void makeRole(bool mayCreate) const {
        raw()->execDirect(QStringLiteral("CREATE ROLE %1 LOGIN %2 PASSWORD '%3'")
                 .arg(role, mayCreate ? QStringLiteral("CREATEDB") : QString(), QString::fromLatin1(kPassword)));
    }
    // The test's own connection options with the user, password and database replaced; host and
    // port stay as they are.
    db::ConnectionOptions asRole(const QString& database) const {
        db::ConnectionOptions o = options;
        o.user = role;
        o.password = QString::fromLatin1(kPassword);
        o.database = database;
        return o;
    }
    bool exists() const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {target}).toInt() == 1;
    }
    // Doubles the quotes inside a name and puts it in quotes, as SQL asks: Shop "A" becomes "Shop
    // ""A""". The name is taken by value because replace() changes it in place.
    static QString quoted(QString name) { return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"'; }

    QString role, target;
};

TEST_F(ZarvdbLoginTest, InitMakesTheMissingDatabaseForALoginThatMayAndPutsTheSchemaIn) {
    makeRole(true);
    QString err;
    ASSERT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 0) << err.toStdString();
    ASSERT_TRUE(exists());
    QSqlQuery made = db::runStatement(
        *raw(), QStringLiteral("SELECT pg_encoding_to_char(encoding), pg_get_userbyid(datdba) FROM pg_database WHERE datname = ?"),
        {target});
    ASSERT_TRUE(made.next());
    EXPECT_EQ(made.value(0).toString().toStdString(), "UTF8");
    // The database must belong to the login that ran init, not to the account the tests themselves
    // use.
    EXPECT_EQ(made.value(1).toString().toStdString(), role.toStdString());
    made.finish();
    {
        auto c = db::Connection::open(asRole(target));
        EXPECT_EQ(Schema::versionOf(*c), Schema::instance().currentVersion());
        // citext came from the schema, made by the owning login: nothing of template1 came along.
        QSqlQuery ext = db::runStatement(
            *c, QStringLiteral("SELECT pg_get_userbyid(extowner) FROM pg_extension WHERE extname = 'citext'"), {});
        ASSERT_TRUE(ext.next());
        EXPECT_EQ(ext.value(0).toString().toStdString(), role.toStdString());
    }
    db::Connection::closeIdle();
    // A second init finds the database there and at its version, says so and still exits with 0.
    EXPECT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("已是版本"))) << err.toStdString();
    EXPECT_EQ(run({QStringLiteral("version")}), 0);
    // The version command prints two numbers, and after an init both are the current version.
    EXPECT_EQ(out.trimmed(), QStringLiteral("%1 %1").arg(Schema::instance().currentVersion()));
}

TEST_F(ZarvdbLoginTest, InitWithoutTheRightNamesTheDatabaseAndTheStatementAndMakesNothing) {
    // The login exists and can connect, so what fails is the making of the database and not the
    // logging in.
    makeRole(false);
    QString err;
    EXPECT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("数据库 %1（").arg(target))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("无权建立数据库"))) << err.toStdString();
    // The message has to give the statement ready to run, with the database and its owner filled
    // in.
    EXPECT_TRUE(err.contains(createDatabaseStatement(target, role))) << err.toStdString();
    // Spells the quoted name out by hand, so a mistake in createDatabaseStatement cannot hide in
    // both the message and the expected text.
    EXPECT_TRUE(err.contains(QStringLiteral("CREATE DATABASE \"Zarv \"\"Shop\"\" "))) << err.toStdString();
    EXPECT_FALSE(exists());
}

// The password: the variable before the secret store; none anywhere and no terminal to ask
// at is refused with the variable's name; a wrong one is said plainly; none is ever printed.
TEST_F(ZarvdbLoginTest, PasswordComesFromTheVariableBeforeTheStoreAndAMissingOneNamesIt) {
    makeRole(true);
    QString err;
    // Run with the password that SetUp put in the variable, so the database is there and the cases
    // below differ only in where the password comes from.
    ASSERT_EQ(run({QStringLiteral("init")}, QByteArray(), &err), 0) << err.toStdString();
    const QString right = QString::fromLatin1(kPassword);
    struct Case {
        QString stored, variable;  // null: none
        int rc;
        QString says;
    };
    // The second case has a wrong password in the store and the right one in the variable; its
    // success proves which of them is taken first. The third shows that the store is used once the
    // variable is gone.
    const Case cases[] = {
        {QString(), right, 0, QString()},
        {QStringLiteral("stored-wrong-1"), right, 0, QString()},
        {right, QString(), 0, QString()},
        {QString(), QString(), 1, QStringLiteral("ZARV_DB_PASSWORD")},
        {QString(), QStringLiteral("typed-wrong-2"), 1, QStringLiteral("密码不对")},
    };
    for (const Case& c : cases) {
        const std::string label = QString(c.stored + u'|' + c.variable).toStdString();
        // Taken out and not just left alone, because the password stored by the case before would
        // otherwise still answer.
        if (c.stored.isNull())
            settings::deleteSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Pwd"));
        else
            settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Pwd"), c.stored);
        // A null string here makes start() remove the variable from the tool's environment, even
        // if the tests themselves were started with it.
        moreEnv.insert(QStringLiteral("ZARV_DB_PASSWORD"), c.variable);
        EXPECT_EQ(run({QStringLiteral("version")}, QByteArray(), &err), c.rc) << label << ": " << err.toStdString();
        if (c.rc == 0) {
            EXPECT_EQ(out.trimmed(), QStringLiteral("%1 %1").arg(Schema::instance().currentVersion())) << label;
        }
        EXPECT_TRUE(err.contains(c.says)) << label << ": " << err.toStdString();
        // The first two are the words of libpq and of the server, which must not reach the
        // terminal; the other two are the wrong passwords tried above.
        for (const char* raw : {"fe_sendauth", "password authentication failed", "stored-wrong-1", "typed-wrong-2"})
            EXPECT_FALSE(err.contains(QLatin1String(raw))) << label << ": " << err.toStdString();
    }
}

}  // namespace
}  // namespace zarv::test
