// The exchange settings as ConnectDB1 reads them: defaults for absent keys,
// the port, the embedded file for an empty address, values kept whole, and a
// display text without the password.
#include <gtest/gtest.h>

#include <QDir>

#include "data/exchange/ConnectDB1.h"
#include "platform/settings/Settings.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

class ExchangeSettings : public SettingsTest {
protected:
    static void save(const char* key, const QString& value) {
        settings::saveSetting(settings::kApp1, settings::kSection, QLatin1String(key), value);
    }
};

TEST_F(ExchangeSettings, AbsentKeysTakeTheirDefaults) {
    const ConnectionSettings s = ConnectDB1::settings();
    EXPECT_EQ(s.options.engine, db::Engine::Postgres);
    EXPECT_EQ(s.options.host, "127.0.0.1");
    EXPECT_EQ(s.options.port, 5432);  // the stored default 1433 means the standard port
    EXPECT_EQ(s.options.database, "DaraVuzODA");
    EXPECT_EQ(s.options.user, "sa");
    EXPECT_EQ(s.options.password, "");
}

TEST_F(ExchangeSettings, ThePortAndValuesKeptWhole) {
    struct Case {
        QString port;
        int used;
    };
    for (const Case& c : {Case{"6543", 6543}, Case{"1433", 5432}, Case{"", 5432}, Case{"端口", 5432}, Case{"70000", 5432}}) {
        save("DB_Port", c.port);
        EXPECT_EQ(ConnectDB1::settings().options.port, c.used) << c.port.toStdString();
    }
    save("DB_Nam", QStringLiteral("ex;change"));
    save("DB_Uid", QStringLiteral("a;uid=sa"));
    save("DB_Pwd", QStringLiteral("p;w=d"));
    const ConnectionSettings s = ConnectDB1::settings();
    EXPECT_EQ(s.options.database, "ex;change");
    EXPECT_EQ(s.options.user, "a;uid=sa");
    EXPECT_EQ(s.options.password, "p;w=d");
    EXPECT_FALSE(s.connectionText.contains("p;w=d")) << s.connectionText.toStdString();
    EXPECT_FALSE(s.connectionText.contains("pwd", Qt::CaseInsensitive));
}

TEST_F(ExchangeSettings, AnEmptyAddressMeansTheEmbeddedFile) {
    save("DB_Address", QString());
    EXPECT_EQ(ConnectDB1::settings().options.engine, db::Engine::Sqlite);
    EXPECT_EQ(ConnectDB1::settings().options.database, QDir(settings::dataDir()).filePath("DaraVuzODA.db"));
    save("DB_Nam", QStringLiteral("/tmp/exchange-elsewhere.db"));
    EXPECT_EQ(ConnectDB1::settings().options.database, "/tmp/exchange-elsewhere.db");
}

// The kept reading every exchange object starts from follows a save at once,
// and stays apart from the main connection's.
TEST_F(ExchangeSettings, TheKeptReadingFollowsASave) {
    save("DB_Address", QString());
    save("DB_Nam", QStringLiteral("/tmp/exchange-first.db"));
    EXPECT_EQ(ConnectDB1::current().options.database, "/tmp/exchange-first.db");
    save("DB_Nam", QStringLiteral("/tmp/exchange-second.db"));
    EXPECT_EQ(ConnectDB1::current().options.database, "/tmp/exchange-second.db");
    EXPECT_NE(ConnectionSettings::current().options.database, "/tmp/exchange-second.db");
}

TEST_F(ExchangeSettings, ThePasswordGoesToTheSecretStore) {
    save("DB_Pwd", QStringLiteral("geheim"));
    QFile ini(QDir(settings::configDir()).filePath(settings::kApp1 + QStringLiteral(".ini")));
    if (ini.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(ini.readAll().contains("geheim"));
    }
    EXPECT_EQ(ConnectDB1::settings().options.password, "geheim");
}

}  // namespace
}  // namespace zarv::test
