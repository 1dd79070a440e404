/*
 * Checks how stored settings turn into a database connection, first as plain values and then on a
 * live engine. The first tests store keys with put() and compare what
 * ConnectionSettings::fromStored() makes of them, without opening anything. The later ones create
 * ConnectDB, ZarvDBCall and ZarvDBCall1 objects and judge them by the connection they hold and by
 * the texts collected in messages. Settings take effect when such an object connects, so a test
 * has to change them, or call breakConnection(), before it creates the object. The last tests do
 * the same on several threads, where pooled connections belong to one thread and close with it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QSqlQuery>
#include <latch>
#include <thread>

#include "data/ZarvDBCall.h"
#include "data/connection/ConnectDB.h"
#include "data/exchange/ZarvDBCall1.h"
#include "platform/settings/Settings.h"
#include "tests/support/DataFixture.h"
#include "tests/support/DbTest.h"
#include "tests/support/NoServer.h"

namespace zarv::test {
namespace {

using settings::kApp;
using settings::kSection;

// Writes into the main database's settings, kApp. The exchange database keeps its own under kApp1,
// so tests that need those call saveSetting() themselves.
void put(const char* key, const QString& value) { settings::saveSetting(kApp, kSection, QString::fromLatin1(key), value); }

// The tests count on starting without stored values: the first one clears nothing and still
// expects the defaults.
class ConnectionSettingsTest : public SettingsTest {};

TEST_F(ConnectionSettingsTest, NothingStoredMeansTheEmbeddedFile) {
    const ConnectionSettings s = ConnectionSettings::fromStored();
    EXPECT_EQ(s.options.engine, db::Engine::Sqlite);
    EXPECT_EQ(s.options.database, QDir(settings::dataDir()).filePath(QStringLiteral("Zarv.db")));
}

TEST_F(ConnectionSettingsTest, ServerEntryInForceUsesTheStoredValuesOrTheirDefaults) {
    // DB_lx alone is stored, so the values checked below, apart from the engine, are the defaults
    // for missing keys.
    put("DB_lx", QStringLiteral("IP"));
    const ConnectionSettings s = ConnectionSettings::fromStored();
    EXPECT_EQ(s.options.engine, db::Engine::Postgres);
    EXPECT_EQ(s.options.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s.options.user, QStringLiteral("sa"));
    EXPECT_EQ(s.options.password, QString());
    EXPECT_EQ(s.options.database, QStringLiteral("Zarv"));
    EXPECT_EQ(s.options.port, 5432);  // the old default 1433 means the engine's own port
}

TEST_F(ConnectionSettingsTest, PortIsUsedAndJoinedTextCannotAddAttributes) {
    // 6543 is taken as stored. An empty text, "abc" and 70000, which is above the highest TCP port
    // 65535, fall back to 5432 instead of raising an error.
    struct Case {
        QString port;
        int expected;
    } ports[] = {{QStringLiteral("6543"), 6543}, {QStringLiteral("1433"), 5432}, {QString(), 5432},
                 {QStringLiteral("abc"), 5432}, {QStringLiteral("70000"), 5432}};
    put("DB_lx", QStringLiteral("IP"));
    for (const Case& c : ports) {
        put("DB_Port", c.port);
        EXPECT_EQ(ConnectionSettings::fromStored().options.port, c.expected) << c.port.toStdString();
    }
    // A semicolon separates attributes in a joined connection text. Had the name been split there,
    // the host below would read "evil" instead of the default, and the password would have lost
    // its second half.
    put("DB_Nam", QStringLiteral("zarv;host=evil"));
    put("DB_Pwd", QStringLiteral("s3cret;uid=root"));
    const ConnectionSettings s = ConnectionSettings::fromStored();
    EXPECT_EQ(s.options.database, QStringLiteral("zarv;host=evil"));  // one value, not an attribute
    EXPECT_EQ(s.options.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s.options.password, QStringLiteral("s3cret;uid=root"));
    // The password is handed on in options, but the joined text must not contain it.
    EXPECT_FALSE(s.connectionText.contains(QStringLiteral("s3cret")));
}

TEST_F(ConnectionSettingsTest, SslModeGoesToTheServerConnectionAsStored) {
    struct Case {
        const char* stored;  // nullptr: not stored
        QString expected;
    } cases[] = {{nullptr, QString()},  // libpq's own default
                 {"", QString()},
                 {"require", QStringLiteral("require")},
                 {" Verify-Full ", QStringLiteral("verify-full")},
                 {"disable", QStringLiteral("disable")}};
    put("DB_lx", QStringLiteral("IP"));
    // The first case removes the key and the second stores an empty text; both must give an empty
    // mode. " Verify-Full " shows that outer blanks and letter case are dropped before the mode is
    // handed on.
    for (const Case& c : cases) {
        if (c.stored)
            put("DB_SslMode", QString::fromUtf8(c.stored));
        else
            settings::deleteSetting(kApp, kSection, QStringLiteral("DB_SslMode"));
        EXPECT_EQ(ConnectionSettings::fromStored().options.sslMode, c.expected) << (c.stored ? c.stored : "(none)");
    }
    // DB_SslMode still holds "disable" from the last case, so the empty result comes from the
    // chosen engine and not from a missing value.
    put("DB_lx", QStringLiteral("FILE"));
    EXPECT_EQ(ConnectionSettings::fromStored().options.sslMode, QString());  // the embedded file has no TLS
}

TEST_F(ConnectionSettingsTest, SecondLevelDomainIsResolvedFirst) {
    put("DB_lx", QStringLiteral("ER"));
    put("DB_Address", QStringLiteral("10.9.9.9"));
    put("DB_erji", QStringLiteral("localhost"));
    EXPECT_EQ(ConnectionSettings::fromStored().options.host, QStringLiteral("127.0.0.1"));
    // One that does not resolve stays the name, which the open names as not found
    // (an empty address would be the local server).
    put("DB_erji", QStringLiteral(" no-such-host.invalid "));
    // The blanks around the stored name are gone as well, although the name could not be resolved.
    EXPECT_EQ(ConnectionSettings::fromStored().options.host, QStringLiteral("no-such-host.invalid"));
}

TEST(LookupIPAddress, GivesDottedAddressOrNothing) {
    // A dotted address comes back unchanged. The top-level domain "invalid" is reserved and never
    // resolves, so that case does not depend on the network the test runs in. The empty answer is
    // how a caller learns of a failed lookup.
    struct Case {
        const char* name;
        const char* address;
    } cases[] = {{"127.0.0.1", "127.0.0.1"}, {"10.0.0.1", "10.0.0.1"}, {"localhost", "127.0.0.1"},
                 {"no-such-host.invalid", ""}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ConnectDB::LookupIPAddress(QString::fromLatin1(c.name)), QString::fromLatin1(c.address)) << c.name;
}

class ConnectDBTest : public DbTest {};

TEST_F(ConnectDBTest, ConnectsFromTheSettings) {
    ConnectDB c;
    // Before Connect() the object counts as failed: ErrConnect() is true and the pointer is null.
    // Code that asks too early therefore sees an error and not a connection that looks usable.
    EXPECT_TRUE(c.ErrConnect());
    EXPECT_EQ(c.DBConnect(), nullptr);
    c.Connect();
    EXPECT_FALSE(c.ErrConnect());
    ASSERT_NE(c.DBConnect(), nullptr);
    EXPECT_TRUE(c.DBConnect()->database().isOpen());
    EXPECT_TRUE(messages.isEmpty());
    c.DBConnClose();
    EXPECT_EQ(c.DBConnect(), nullptr);
    c.DBConnClose();  // twice: nothing happens
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ConnectDBTest, FailureIsShownOnceWithNumberAndDescription) {
    // Has to come before Connect(), which reads the settings that this call spoils.
    breakConnection();
    ConnectDB c;
    c.Connect();
    EXPECT_TRUE(c.ErrConnect());
    EXPECT_EQ(c.DBConnect(), nullptr);
    ASSERT_EQ(messages.size(), 1);
    const QString prefix = QStringLiteral("连接远程数据库出错    错误代号： ");
    ASSERT_TRUE(messages[0].startsWith(prefix));
    // The box consists of the prefix, the number, this label and the description. The number is
    // whatever stands between the two labels, and toInt() reports through its flag whether that is
    // a whole number.
    const int typeAt = messages[0].indexOf(QStringLiteral("    错误类型： "));
    ASSERT_GT(typeAt, prefix.size());
    bool numeric = false;
    messages[0].mid(prefix.size(), typeAt - prefix.size()).toInt(&numeric);
    EXPECT_TRUE(numeric) << messages[0].toStdString();
    // The label is 10 characters long: four blanks, four characters, the colon and one blank. A
    // box longer than typeAt + 10 therefore has text after the label.
    EXPECT_GT(messages[0].size(), typeAt + 10);  // the engine's description follows
    // The settings name a database that is not there: said so, on both engines, never in the engine's words.
    EXPECT_TRUE(messages[0].endsWith(db::missingDatabaseMessage(ConnectionSettings::fromStored().options)))
        << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(QStringLiteral("does not exist"))) << messages[0].toStdString();
    // Closing an object that never got a connection must not add a second box.
    c.DBConnClose();
    EXPECT_EQ(messages.size(), 1);
}

// A server that cannot be reached, of either database: said once, with its
// address and port and the page of the settings window that holds them, then
// the object's own word; never libpq's.
TEST_F(ConnectDBTest, UnreachableServerNamesItAndTheSettingsPage) {
    const int none = portWithoutServer();
    // app selects the settings and the class under test, head is the start of the description, and
    // page is the settings page that the box has to name.
    struct Case {
        const char* label;
        QString app, host, head, page;
    };
    const Case cases[] = {
        {"main, nothing on the port", kApp, QStringLiteral("127.0.0.1"),
         QStringLiteral("无法连接数据库服务器 127.0.0.1（端口 %1）：连接被拒绝").arg(none), QStringLiteral("“本地数据库”页")},
        {"main, unknown name", kApp, QStringLiteral("no-such-host.invalid"),
         QStringLiteral("找不到数据库服务器 no-such-host.invalid（端口 %1）").arg(none), QStringLiteral("“本地数据库”页")},
        {"exchange, nothing on the port", settings::kApp1, QStringLiteral("127.0.0.1"),
         QStringLiteral("无法连接数据库服务器 127.0.0.1（端口 %1）：连接被拒绝").arg(none), QStringLiteral("“远程数据库”页")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The checks below use fixed positions in messages, so the texts of the previous case must
        // go first.
        messages.clear();
        settingsAtServer(c.app, c.host, none);
        // ZarvDBCall reads the settings of kApp and ZarvDBCall1 those of kApp1. The object is a
        // temporary, so the answer is kept and the object is gone before the messages are checked.
        const bool connected = c.app == kApp ? ZarvDBCall().DBConnected() : ZarvDBCall1().DBConnected();
        EXPECT_FALSE(connected);
        ASSERT_EQ(messages.size(), 2) << messages.join(u'|').toStdString();
        const QString box = messages[0];
        EXPECT_TRUE(box.startsWith(QStringLiteral("连接远程数据库出错    错误代号： %1    错误类型： %2")
                                       .arg(db::errc::ServerUnreachable)
                                       .arg(c.head)))
            << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("检查连接设置中的服务器地址"))) << box.toStdString();
        EXPECT_TRUE(box.endsWith(QStringLiteral("服务器地址和端口在“设置”（系统参数设置）的%1中。").arg(c.page)))
            << box.toStdString();
        // Apart from the host no Latin words may be left in the box; libpq's own text is English
        // and would show up here.
        EXPECT_EQ(latinWords(box, {c.host}), QStringList()) << box.toStdString();
        EXPECT_EQ(messages[1], QStringLiteral("数据库连接不成功"));
    }
}

TEST_F(ConnectDBTest, WrongPasswordIsRefusedAndNeverShown) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded file has no login";
    // Nothing but the password changes, so the server is still reached and it is the login that
    // fails.
    settings::saveSetting(kApp, kSection, QStringLiteral("DB_Pwd"), QStringLiteral("wrong-pass-xyz"));
    ConnectDB c;
    c.Connect();
    EXPECT_TRUE(c.ErrConnect());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages[0].contains(QStringLiteral("wrong-pass-xyz")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("密码不对"))) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(QStringLiteral("password authentication failed"))) << messages[0].toStdString();
}

TEST_F(ConnectDBTest, MissingPasswordSendsTheUserToTheSettingsWindow) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded file has no login";
    settings::deleteSetting(kApp, kSection, QStringLiteral("DB_Pwd"));
    ConnectDB c;
    c.Connect();
    EXPECT_TRUE(c.ErrConnect());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("没有给出密码。请在“设置”中填写数据库登录密码。")))
        << messages[0].toStdString();
    // "fe_sendauth" is how libpq's own text for a missing password begins; the user must see the
    // program's wording instead.
    EXPECT_FALSE(messages[0].contains(QStringLiteral("fe_sendauth"))) << messages[0].toStdString();
}

TEST_F(ConnectDBTest, SslModeReachesTheServerConnection) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded file has no TLS";
    // The test server offers no TLS: "disable" connects, "require" is refused by libpq.
    put("DB_SslMode", QStringLiteral("disable"));
    {
        ConnectDB c;
        c.Connect();
        ASSERT_FALSE(c.ErrConnect());
        EXPECT_TRUE(c.DBConnect()->database().connectOptions().contains(QStringLiteral("sslmode=disable")));
    }
    EXPECT_TRUE(messages.isEmpty());
    // "require" is a valid mode and fails at the connection. The other two are not modes at all
    // and are refused with a message about the setting; the text after the semicolon must not
    // become a host.
    struct Case {
        const char* mode;
        const char* shown;  // part of the message
    } refused[] = {{"require", "SSL"}, {"require;host=10.9.9.9", "加密连接方式"}, {"on", "加密连接方式"}};
    for (const Case& r : refused) {
        SCOPED_TRACE(r.mode);
        messages.clear();
        put("DB_SslMode", QString::fromUtf8(r.mode));
        ConnectDB c;
        c.Connect();
        EXPECT_TRUE(c.ErrConnect());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(r.shown))) << messages[0].toStdString();
    }
}

TEST_F(ConnectDBTest, SettingsChangedOutsideTheProgramAreReadByTheNextObject) {
    {
        // This object reads the settings and leaves a working connection in the pool, so that the
        // second object below could wrongly reuse either.
        ConnectDB c;
        c.Connect();
        ASSERT_FALSE(c.ErrConnect());
    }
    // Another program (or the user) edits the file; this process saved nothing.
    {
        // QSettings writes its changes at the latest when it is destroyed. The enclosing block
        // makes sure the file is complete before the next object looks at it.
        QSettings ini(settings::configDir() + u'/' + kApp + QStringLiteral(".ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("SystemSetup/DB_Nam"),
                     isPostgres() ? QStringLiteral("zarv_no_such_database") : QStringLiteral("/nonexistent/zarv.db"));
    }
    ConnectDB c;
    c.Connect();
    // Success here would mean that the old settings or the pooled connection had been used in
    // spite of the changed file.
    EXPECT_TRUE(c.ErrConnect());
    EXPECT_EQ(messages.size(), 1);
}

// The name of the connection a new data-access object holds.
QString connectionOfANewObject() {
    // The object ends on return and gives its connection back, so two calls on one thread show
    // whether the pool hands out the same connection again.
    ZarvDBCall call;
    return call.DBConnected() ? call.connection()->database().connectionName() : QString();
}

TEST_F(ConnectDBTest, WorkerThreadsPoolTheirOwnConnections) {
    const QString mainThread = connectionOfANewObject();
    ASSERT_FALSE(mainThread.isEmpty());
    QString first[2], second[2];
    // released tells the main thread that both workers have used their pools; done keeps the
    // workers alive until the main thread has asked for its own connection once more. Without done
    // a worker could end, and close its connection, too early.
    std::latch released(2), done(1);
    auto worker = [&](int i) {
        first[i] = connectionOfANewObject();
        second[i] = connectionOfANewObject();
        released.count_down();
        done.wait();  // both threads' pools hold their connection now
    };
    std::thread a(worker, 0), b(worker, 1);
    released.wait();
    const QString mainAgain = connectionOfANewObject();
    done.count_down();
    a.join();
    b.join();

    // The arrays are read after join(), so the workers no longer write to them. By then Qt must
    // not know the workers' connection names any more.
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(first[i].isEmpty());
        EXPECT_EQ(second[i], first[i]) << "thread " << i << " opened a new connection for its second object";
        EXPECT_NE(first[i], mainThread);
        EXPECT_FALSE(QSqlDatabase::contains(first[i])) << "closed when its thread ended";
    }
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(mainAgain, mainThread);
    EXPECT_TRUE(messages.isEmpty());
}

// Threads that end holding pooled connections of both databases, one after
// another and several at once, each reading the kept settings just saved: every
// connection of a thread closes with it, and nothing is shown.
TEST_F(ConnectDBTest, ThreadsEndingWithPooledConnectionsCloseThemAll) {
    pointExchangeHere();
    {
        // Fills the main thread's pool before the list is taken. The comparison after each round
        // then shows just what ended threads have left behind.
        ZarvDBCall call;
        ZarvDBCall1 exchange;
    }
    QStringList before = QSqlDatabase::connectionNames();
    before.sort();
    // held keeps one main connection busy, so call needs a second one. After go() the thread takes
    // an exchange connection again and ends with several connections in its pool.
    const auto desk = [](int, const std::function<void()>& go) {
        ZarvDBCall held;  // open while the others are given back to the pool
        {
            ZarvDBCall call;
            ZarvDBCall1 exchange;
            EXPECT_TRUE(held.DBConnected() && call.DBConnected() && exchange.DBConnected());
        }
        go();
        ZarvDBCall1 again;
        EXPECT_TRUE(again.DBConnected());
    };
    for (int round = 0; round < 24; ++round) {
        // Saved again: the next objects read the settings anew, on every thread at once.
        settings::saveSetting(settings::kApp1, kSection, QStringLiteral("DB_Nam"), options.database);
        put("DB_Nam", options.database);
        // Rounds 2, 5, 8 and so on up to 23 run six threads at once, the other sixteen rounds a
        // single thread.
        atOnce(round % 3 == 2 ? 6 : 1, desk);
        // The order of connectionNames() is not defined, so both lists are sorted before they are
        // compared.
        QStringList after = QSqlDatabase::connectionNames();
        after.sort();
        ASSERT_EQ(after, before) << "round " << round;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

// Objects on several threads that cannot connect at once each show their messages.
TEST_F(ConnectDBTest, FailuresOnSeveralThreadsAtOnceAreEachShown) {
    breakConnection();
    atOnce(6, [](int, const std::function<void()>& go) {
        go();
        ZarvDBCall call;
        EXPECT_FALSE(call.DBConnected());
    });
    // Six threads with two texts each: the box about the connection and the object's own word,
    // which is counted below.
    ASSERT_EQ(messages.size(), 12);
    EXPECT_EQ(messages.count(QStringLiteral("数据库连接不成功")), 6);
}

}  // namespace
}  // namespace zarv::test
