/*
 * Gives each database test a clean schema and settings that lead to it, on SQLite or PostgreSQL.
 * SetUp() first redirects the settings folders, then prepares the database and saves how to reach
 * it, so code under test connects through its ordinary settings. The raw helpers use `options`
 * directly and don't depend on those settings. On PostgreSQL all tests of a program share one
 * database, which is reset between them.
 */
#include "tests/support/DbTest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <cstdlib>

#include "data/connection/Messages.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"
#include "platform/settings/Settings.h"

namespace zarv::test {

namespace {

using settings::kApp;
using settings::kSection;

// The default host applies only when the variable is unset, not when it is empty. An unset or
// non-numeric port gives 0.
db::ConnectionOptions serverOptions(const QString& database) {
    db::ConnectionOptions o;
    o.engine = db::Engine::Postgres;
    o.host = qEnvironmentVariable("ZARV_TEST_PG_HOST", QStringLiteral("127.0.0.1"));
    o.port = qEnvironmentVariableIntValue("ZARV_TEST_PG_PORT");
    o.user = qEnvironmentVariable("ZARV_TEST_PG_USER");
    o.password = qEnvironmentVariable("ZARV_TEST_PG_PASSWORD");
    o.database = database;
    return o;
}

// One database per test program on the server, dropped when the program ends.
struct ServerDatabase {
    QString name;
    bool schemaReady = false;
    ServerDatabase() {
        // The process id and a random number keep programs running side by side apart, as in
        // zt_4242_17. Names can't be bound as parameters, so this one is put into the SQL text; it
        // holds only letters, digits and underscores.
        name = QStringLiteral("zt_%1_%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->bounded(1000000));
        auto admin = db::Connection::open(serverOptions(qEnvironmentVariable("ZARV_TEST_PG_DB")));
        admin->execDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    static ServerDatabase& get() {
        // Never deleted, so the exit handler can still read the name. The handler is registered
        // only once the database has been created.
        static ServerDatabase* d = [] {
            auto* p = new ServerDatabase;
            std::atexit([] { drop(); });
            return p;
        }();
        return *d;
    }
    static void drop() {
        // PostgreSQL refuses to drop a database that still has sessions, so idle connections are
        // closed first.
        db::Connection::closeIdle();
        try {
            auto admin = db::Connection::open(serverOptions(qEnvironmentVariable("ZARV_TEST_PG_DB")));
            admin->execDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(get().name));
        } catch (...) {
        }
        db::Connection::closeIdle();
    }
};

void pointXdgAt(const QTemporaryDir& dir) {
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("ZARV_SECRET_BACKEND", "file");
}

}  // namespace

// Only the exact text "postgres" selects the server; an unset variable or another value means
// SQLite.
db::Engine testEngine() {
    return qEnvironmentVariable("ZARV_TEST_ENGINE") == QLatin1String("postgres") ? db::Engine::Postgres
                                                                                 : db::Engine::Sqlite;
}

void DbTest::SetUp() {
    // A suite that zarv_add_test runs on one engine only (ONCE) must read no database.
    if (const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        const char* suite = info->test_suite_name();
        // The variable is a list split at colons and compared by whole name: "A:B" matches the
        // suites A and B, but not AB.
        ASSERT_FALSE(qEnvironmentVariable("ZARV_TEST_ONCE").split(u':').contains(QLatin1String(suite)))
            << suite << " reads a database: it runs on both engines, not ONCE";
    }
    ASSERT_TRUE(dir_.isValid());
    // Must come before the first saveSetting below, or the test's values would land in the user's
    // own settings.
    pointXdgAt(dir_);
    messages.clear();
    setMessageSink([this](const QString& text) { messages << text; });
    if (isPostgres()) {
        if (qEnvironmentVariable("ZARV_TEST_PG_USER").isEmpty()) {
            // Under CI a missing server is a failure, never a quiet skip.
            if (qEnvironmentVariableIsSet("CI")) FAIL() << "no PostgreSQL test server in ZARV_TEST_PG_*";
            GTEST_SKIP() << "no PostgreSQL test server (scripts/test.sh starts one)";
        }
        ServerDatabase& sdb = ServerDatabase::get();
        options = serverOptions(sdb.name);
        auto c = db::Connection::open(options);
        if (!sdb.schemaReady) {
            deploy::Schema::instance().init(*c);
            // Set only after init() returns, so if it throws, the next test tries init() again.
            sdb.schemaReady = true;
        } else {
            deploy::Schema::instance().reset(*c);
        }
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_lx"), QStringLiteral("IP"));
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_Address"), options.host);
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_Port"), QString::number(options.port));
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_Nam"), options.database);
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_Uid"), options.user);
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_Pwd"), options.password);
    } else {
        options = db::ConnectionOptions{};
        options.engine = db::Engine::Sqlite;
        options.database = dir_.filePath(QStringLiteral("zarv.db"));
        options.createIfMissing = true;
        auto c = db::Connection::open(options);
        deploy::Schema::instance().init(*c);
        options.createIfMissing = false;
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_Nam"), options.database);
    }
}

void DbTest::TearDown() {
    // The sink holds a pointer to this fixture and must go before the fixture does. GoogleTest
    // runs TearDown even when SetUp failed or skipped.
    setMessageSink({});
    db::Connection::closeIdle();
}

std::unique_ptr<db::Connection> DbTest::raw() const { return db::Connection::open(options); }

void DbTest::exec(const QString& sql, const QVariantList& values) const {
    auto c = raw();
    db::runStatement(*c, sql, values);
}

QVariant DbTest::scalar(const QString& sql, const QVariantList& values) const {
    auto c = raw();
    // The query is declared after its connection and so is destroyed before it. No row gives an
    // invalid QVariant, which count() turns into 0.
    QSqlQuery q = db::runStatement(*c, sql, values);
    return q.next() ? q.value(0) : QVariant();
}

// Changes only the saved name, so raw(), exec() and scalar() still reach the database through
// `options`.
void DbTest::breakConnection() {
    if (isPostgres()) {
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_Nam"), QStringLiteral("zarv_no_such_database"));
    } else {
        // Nothing here creates the folder "absent", and SQLite doesn't create missing folders, so
        // opening fails.
        settings::saveSetting(kApp, kSection, QStringLiteral("DB_Nam"), dir_.filePath(QStringLiteral("absent/zarv.db")));
    }
}

void DbTest::pointExchangeHere() const {
    const auto save = [](const char* key, const QString& value) {
        settings::saveSetting(settings::kApp1, kSection, QLatin1String(key), value);
    };
    // An empty address is the embedded file.
    save("DB_Address", isPostgres() ? options.host : QString());
    if (isPostgres()) {
        save("DB_Port", QString::number(options.port));
        save("DB_Uid", options.user);
        save("DB_Pwd", options.password);
    }
    save("DB_Nam", options.database);
}

void loadDemoWith(const char* zarvdb) {
    QProcess demo;
    // The child process inherits this environment, and with it the redirected settings folders, so
    // SetUp() must have run.
    demo.start(QString::fromUtf8(zarvdb), {QStringLiteral("demo")});
    // Waits up to two minutes; a program that can't be started fails here too.
    ASSERT_TRUE(demo.waitForFinished(120000));
    ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
}

void SettingsTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    pointXdgAt(dir_);
}

}  // namespace zarv::test
