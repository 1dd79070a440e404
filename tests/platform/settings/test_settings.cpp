/*
 * Checks the settings functions and the secret store beneath them against real files in temporary
 * directories. The fixture points the XDG variables at fresh folders, so saveSetting, getSetting
 * and deleteSetting work there on one ini file per app and a shared secrets.ini. Tests put a state
 * in place, through the functions or by writing the files by hand, then look at it from several
 * sides: the value returned, the raw file text, the stored secret and the file mode. Environment
 * and umask belong to the whole process, so guard objects put them back.
 */
#include "platform/settings/SecretStore.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

using namespace zarv::settings;

// Lets failure messages show texts (found by argument-dependent lookup).
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A file that can't be opened gives a null text, so searching it for a password finds nothing
// either.
QString fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Returns void because ASSERT_TRUE needs that; a failure leaves this helper, not the calling test.
// The file is closed on return, so the code under test sees the whole text. QFile creates no
// folders: the paths come from iniOf() or secretsFile(), whose configDir() call leaves the folder
// in place.
void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text.toUtf8());
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    // A failed stat gives 0, which can't pass for the expected 0600.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    // Drops the file type and keeps the permission bits: 0100600 becomes 0600.
    return st.st_mode & 07777;
}

// Asks configDir() on each call, so the path follows useFreshDirs(); a path kept from before that
// call would name the old folder.
QString iniOf(const QString& app) { return configDir() + u'/' + app + QStringLiteral(".ini"); }
QString secretsFile() { return configDir() + QStringLiteral("/secrets.ini"); }
// The entry name in the secret store, such as "HandWritten0/SystemSetup/DB_Pwd". The key part has
// this one spelling, whatever letter case the setting was saved under.
QString passwordEntry(const QString& app, const QString& section = kSection) {
    return app + u'/' + section + QStringLiteral("/DB_Pwd");
}

// Restores one environment variable at the end of a scope. It must be constructed before the
// variable is changed, since the constructor records the value to return to.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name), wasSet_(qEnvironmentVariableIsSet(name)),
                                          old_(qgetenv(name)) {}
    ~EnvGuard() {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    // Kept apart from the value because qgetenv gives an empty array both for an unset variable
    // and for one set to nothing.
    bool wasSet_;
    QByteArray old_;
};

class UmaskGuard {
public:
    // umask() sets the new mask and returns the previous one, so a single call both changes and
    // records it.
    explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(old_); }

private:
    mode_t old_;
};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { useFreshDirs(); }

    // Points the config and data homes at new empty directories.
    void useFreshDirs() {
        auto config = std::make_unique<QTemporaryDir>();
        auto data = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(config->isValid() && data->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data->path()));
        // A QTemporaryDir deletes its folder when destroyed, so ownership moves to the fixture.
        // Folders from earlier calls in the same test also stay until its end.
        dirs_.push_back(std::move(config));
        dirs_.push_back(std::move(data));
    }

private:
    // As members, both guards record the variables before SetUp() changes them. Members are
    // destroyed in reverse order, so the folders go first and the variables are restored after
    // that.
    EnvGuard configHome_{"XDG_CONFIG_HOME"};
    EnvGuard dataHome_{"XDG_DATA_HOME"};
    std::vector<std::unique_ptr<QTemporaryDir>> dirs_;
};

TEST_F(SettingsTest, DirectoriesFollowTheEnvironmentOfEachCall) {
    // The fixture guards just the two XDG variables, so HOME needs a guard here.
    EnvGuard home("HOME");
    QTemporaryDir homeDir, xdgDir;
    ASSERT_TRUE(homeDir.isValid() && xdgDir.isValid());
    qputenv("HOME", QFile::encodeName(homeDir.path()));

    struct Case {
        const char* name;
        std::optional<QString> xdg;  // nullopt: unset
        QString expectedConfig;
        QString expectedData;
    };
    // An XDG path counts only when it is absolute. Unset, empty and "rel" all fall back to HOME,
    // with .config for the configuration and .local/share for the data.
    const Case cases[] = {
        {"absolute XDG path", xdgDir.path(), xdgDir.path() + "/Zarv", xdgDir.path() + "/Zarv"},
        {"unset", std::nullopt, homeDir.path() + "/.config/Zarv", homeDir.path() + "/.local/share/Zarv"},
        {"empty", QString(), homeDir.path() + "/.config/Zarv", homeDir.path() + "/.local/share/Zarv"},
        {"relative XDG path", QStringLiteral("rel"), homeDir.path() + "/.config/Zarv",
         homeDir.path() + "/.local/share/Zarv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            // The "empty" case holds a QString(), so the optional has a value and the variable is
            // set to nothing; only nullopt unsets it.
            if (c.xdg)
                qputenv(var, QFile::encodeName(*c.xdg));
            else
                qunsetenv(var);
        }
        // cleanPath evens out doubled or trailing slashes, so only the place itself is compared.
        EXPECT_EQ(QDir::cleanPath(configDir()), QDir::cleanPath(c.expectedConfig));
        EXPECT_EQ(QDir::cleanPath(dataDir()), QDir::cleanPath(c.expectedData));
        // The temporary folders start out empty, so these hold only because configDir() and
        // dataDir() create what they return; they must come after those calls.
        EXPECT_TRUE(QDir(c.expectedConfig).exists());
        EXPECT_TRUE(QDir(c.expectedData).exists());
    }
}

TEST_F(SettingsTest, AbsentKeyGivesTheDefaultButStoredEmptyTextDoesNot) {
    // One ordinary key and the password key, because the two are stored in different files and
    // must behave alike.
    for (const QString& key : {QStringLiteral("Server"), QStringLiteral("DB_Pwd")}) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(getSetting(kApp, kSection, key, QStringLiteral("dflt")), QStringLiteral("dflt"));
        EXPECT_TRUE(getSetting(kApp, kSection, key).isNull());

        // Saving a null text still stores an entry: the next read must give an empty text and not
        // "dflt". Only deleteSetting brings the default back.
        saveSetting(kApp, kSection, key, QString());
        const QString stored = getSetting(kApp, kSection, key, QStringLiteral("dflt"));
        EXPECT_TRUE(stored.isEmpty()) << stored.toStdString();

        deleteSetting(kApp, kSection, key);
        EXPECT_EQ(getSetting(kApp, kSection, key, QStringLiteral("dflt")), QStringLiteral("dflt"));
    }
}

TEST_F(SettingsTest, TextsRoundTripThroughTheAppsIniFile) {
    const QString values[] = {
        QStringLiteral("北京市朝阳区建国路88号"),
        QStringLiteral("host, 1433"),          // ini list syntax
        QStringLiteral("@Invalid()"),          // QSettings' own type markers
        QStringLiteral("@ByteArray(x)"),
        QStringLiteral("a=b;#not a comment"),
        QStringLiteral("  padded  "),
        QStringLiteral("line 1\nline 2"),
        QStringLiteral("C:\\Zarv\\数据"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("true"),
        QStringLiteral("0"),
    };
    int i = 0;
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        // Each value gets a key of its own (键0, 键1 and so on), so all of them end up together in
        // one file, and keys outside ASCII are tried as well.
        const QString key = QStringLiteral("键%1").arg(i++);
        saveSetting(kApp, kSection, key, value);
        EXPECT_EQ(getSetting(kApp, kSection, key), value);
    }
    // Looks at the file itself: the Chinese text must stand there as plain UTF-8, readable in an
    // editor, which the round trip alone wouldn't show.
    const QString text = fileText(iniOf(kApp));
    EXPECT_TRUE(text.contains(QStringLiteral("[SystemSetup]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("北京市朝阳区建国路88号"))) << text.toStdString();
}

TEST_F(SettingsTest, HandWrittenValuesAreReadAsText) {
    struct Case {
        const char* line;
        QString expected;
    };
    const Case cases[] = {
        {"Server=plain", QStringLiteral("plain")},
        {"Server=host, 1433", QStringLiteral("host, 1433")},
        {"Server=\"host, 1433\"", QStringLiteral("host, 1433")},
        {"Server=服务器", QStringLiteral("服务器")},
        {"Server=", QString("")},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QString app = QStringLiteral("HandWritten%1").arg(i++);  // a file of its own
        // Writes the line as a person would, without the quoting saveSetting might add; "host,
        // 1433" must come back whole and not as a list of two.
        writeFile(iniOf(app), QStringLiteral("[SystemSetup]\n") + QString::fromUtf8(c.line) + u'\n');
        const QString got = getSetting(app, kSection, QStringLiteral("Server"), QStringLiteral("dflt"));
        EXPECT_EQ(got, c.expected);
        // Qt compares a null and an empty QString as equal, so the line "Server=" needs this check
        // to show that the key was found.
        EXPECT_FALSE(got.isNull());
    }
}

TEST_F(SettingsTest, AppsAndSectionsAreKeptApart) {
    struct Place {
        QString app;
        QString section;
        QString value;
    };
    // The second and third places each differ from the first in one part only, the app or the
    // section, so a store that ignored either part would mix up two values.
    const Place places[] = {
        {kApp, kSection, QStringLiteral("主库")},
        {kApp1, kSection, QStringLiteral("交换库")},
        {kApp, QStringLiteral("Other"), QStringLiteral("别处")},
    };
    for (const QString& key : {QStringLiteral("Server"), QStringLiteral("DB_Pwd")}) {
        SCOPED_TRACE(key.toStdString());
        // Everything is saved before anything is read; if two places shared an entry, the later
        // value would show up under the earlier one. Appending the key also tells the two rounds
        // apart, as in "主库Server" and "主库DB_Pwd".
        for (const Place& p : places)
            saveSetting(p.app, p.section, key, p.value + key);
        for (const Place& p : places)
            EXPECT_EQ(getSetting(p.app, p.section, key), p.value + key);

        deleteSetting(places[0].app, places[0].section, key);
        EXPECT_EQ(getSetting(places[0].app, places[0].section, key, QStringLiteral("gone")),
                  QStringLiteral("gone"));
        for (const Place& p : {places[1], places[2]})
            EXPECT_EQ(getSetting(p.app, p.section, key), p.value + key);
    }
    EXPECT_NE(iniOf(kApp), iniOf(kApp1));
    EXPECT_TRUE(QFile::exists(iniOf(kApp1)));
}

TEST_F(SettingsTest, PasswordNeverReachesTheIniFile) {
    // Any letter case of the key names the password.
    for (const QString& key : {QStringLiteral("DB_Pwd"), QStringLiteral("db_pwd")}) {
        SCOPED_TRACE(key.toStdString());
        // A new start for each spelling, so the second round can't find the password stored by the
        // first.
        useFreshDirs();
        for (const QString& app : {kApp, kApp1}) {
            const QString password = QStringLiteral("密码-s3cret-") + app;
            saveSetting(app, kSection, QStringLiteral("Server"), QStringLiteral("srv"));
            saveSetting(app, kSection, key, password);

            const QString ini = fileText(iniOf(app));
            // Finding the ordinary value proves that the ini file was written and read, which
            // gives the two absence checks below their meaning.
            EXPECT_TRUE(ini.contains(QStringLiteral("srv"))) << ini.toStdString();
            EXPECT_FALSE(ini.contains(QStringLiteral("pwd"), Qt::CaseInsensitive)) << ini.toStdString();
            // Searches for the ASCII part of the password, which would be recognisable even if the
            // Chinese characters were written in some escaped form.
            EXPECT_FALSE(ini.contains(QStringLiteral("s3cret"))) << ini.toStdString();

            // Reads under "DB_Pwd" even when the save used "db_pwd": both spellings must lead to
            // the same entry.
            EXPECT_EQ(getSetting(app, kSection, QStringLiteral("DB_Pwd")), password);
            EXPECT_EQ(readSecret(passwordEntry(app)), password);
        }
    }
}

TEST_F(SettingsTest, PasswordLeftInAnIniFileMovesToTheSecretStore) {
    struct Case {
        const char* name;
        QString iniKey;
        std::optional<QString> storedBefore;
    };
    const Case cases[] = {
        {"only in the ini file", QStringLiteral("DB_Pwd"), std::nullopt},
        {"ini file overrides an older secret", QStringLiteral("DB_Pwd"), QStringLiteral("older")},
        {"other letter case", QStringLiteral("db_PWD"), std::nullopt},
    };
    const QString legacy = QStringLiteral("legacy-密码");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshDirs();
        if (c.storedBefore) {
            ASSERT_TRUE(writeSecret(passwordEntry(kApp), *c.storedBefore));
        }
        // Written directly, because saveSetting would keep the password out of the ini file.
        // "Server" stands beside it to show that the move leaves other keys alone.
        writeFile(iniOf(kApp), QStringLiteral("[SystemSetup]\nServer=srv\n") + c.iniKey + u'=' + legacy + u'\n');

        // This read does the moving, so it has to come before the checks of the files. In the
        // second case the ini value wins over "older" and replaces it in the store.
        EXPECT_EQ(getSetting(kApp, kSection, QStringLiteral("DB_Pwd")), legacy);

        const QString ini = fileText(iniOf(kApp));
        EXPECT_FALSE(ini.contains(QStringLiteral("pwd"), Qt::CaseInsensitive)) << ini.toStdString();
        EXPECT_FALSE(ini.contains(legacy)) << ini.toStdString();
        EXPECT_EQ(getSetting(kApp, kSection, QStringLiteral("Server")), QStringLiteral("srv"));
        EXPECT_EQ(readSecret(passwordEntry(kApp)), legacy);
        // The ini copy is gone by now, so this second read is answered from the secret store.
        EXPECT_EQ(getSetting(kApp, kSection, QStringLiteral("DB_Pwd")), legacy);
        EXPECT_EQ(modeOf(secretsFile()), 0600u);
    }
}

TEST_F(SettingsTest, SecretsFileIsReadableByItsOwnerOnly) {
    enum class Op { Save, Read, Remove };
    struct Case {
        const char* name;
        mode_t umask;
        std::optional<mode_t> existingMode;  // nullopt: no file yet
        Op op;
    };
    // Whatever the umask or the mode found, each case must end at 0600. The owner's missing write
    // permission in 0400 must not stop a save either.
    const Case cases[] = {
        {"new file, usual umask", 022, std::nullopt, Op::Save},
        {"new file, umask letting everybody in", 0, std::nullopt, Op::Save},
        {"world-readable file, written", 022, 0644, Op::Save},
        {"world-writable file, only read", 0, 0666, Op::Read},
        {"group-readable file, entry removed", 022, 0640, Op::Remove},
        {"read-only file, written", 022, 0400, Op::Save},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshDirs();
        // Lives for one round of the loop, so each case starts from the umask the process had
        // before.
        UmaskGuard mask(c.umask);
        if (c.existingMode) {
            writeFile(secretsFile(), QStringLiteral("[secrets]\nearlier=x\n"));
            // The umask limits only the mode a file is created with: under 022 the helper's file
            // starts without write permission for group and others. An explicit chmod gives
            // exactly the mode the case asks for.
            ASSERT_EQ(::chmod(QFile::encodeName(secretsFile()).constData(), *c.existingMode), 0);
        }
        switch (c.op) {
        case Op::Save:
            saveSetting(kApp, kSection, QStringLiteral("DB_Pwd"), QStringLiteral("pw"));
            EXPECT_EQ(getSetting(kApp, kSection, QStringLiteral("DB_Pwd")), QStringLiteral("pw"));
            break;
        // Reading alone must tighten the file too, here from 0666.
        case Op::Read:
            EXPECT_EQ(readSecret(QStringLiteral("earlier")), QStringLiteral("x"));
            break;
        case Op::Remove:
            EXPECT_TRUE(removeSecret(QStringLiteral("earlier")));
            EXPECT_EQ(readSecret(QStringLiteral("earlier")), std::nullopt);
            break;
        }
        // The mode is shown in octal as well, since the plain comparison would print 0600 as 384.
        EXPECT_EQ(modeOf(secretsFile()), 0600u) << std::oct << modeOf(secretsFile());
    }
}

TEST_F(SettingsTest, SavingOrDeletingThePasswordLeavesNoEarlierCopy) {
    struct Case {
        const char* name;
        bool copyInIni;                   // a hand-written DB_Pwd is also in the ini file
        std::optional<QString> newValue;  // nullopt: the password is deleted
    };
    const Case cases[] = {
        {"deleted from the secret store", false, std::nullopt},
        {"deleted with a copy in the ini file", true, std::nullopt},
        {"replaced with a copy in the ini file", true, QStringLiteral("new-密码")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshDirs();
        // Three entries: the password to remove, another app's password that shares secrets.ini
        // with it, and an ordinary key that shares its ini file. The last two must survive.
        saveSetting(kApp, kSection, QStringLiteral("DB_Pwd"), QStringLiteral("to-forget"));
        saveSetting(kApp1, kSection, QStringLiteral("DB_Pwd"), QStringLiteral("to-keep"));
        saveSetting(kApp, kSection, QStringLiteral("Server"), QStringLiteral("srv"));
        // Comes after the saves, since it replaces the whole ini file; the password then exists
        // both in the store and in the ini file.
        if (c.copyInIni)
            writeFile(iniOf(kApp), QStringLiteral("[SystemSetup]\nServer=srv\nDB_Pwd=ini-copy\n"));

        if (c.newValue)
            saveSetting(kApp, kSection, QStringLiteral("DB_Pwd"), *c.newValue);
        else
            deleteSetting(kApp, kSection, QStringLiteral("DB_Pwd"));

        EXPECT_EQ(getSetting(kApp, kSection, QStringLiteral("DB_Pwd"), QStringLiteral("dflt")),
                  c.newValue.value_or(QStringLiteral("dflt")));
        // Both sides are optionals, so one comparison covers the replaced password and the deleted
        // one, where each is nullopt.
        EXPECT_EQ(readSecret(passwordEntry(kApp)), c.newValue);
        // Searches the raw files, so an old password left anywhere in their text is noticed, even
        // where no lookup would return it.
        EXPECT_FALSE(fileText(secretsFile()).contains(QStringLiteral("to-forget")));
        EXPECT_FALSE(fileText(iniOf(kApp)).contains(QStringLiteral("ini-copy")));
        EXPECT_EQ(getSetting(kApp1, kSection, QStringLiteral("DB_Pwd")), QStringLiteral("to-keep"));
        EXPECT_EQ(getSetting(kApp, kSection, QStringLiteral("Server")), QStringLiteral("srv"));
    }
}

TEST_F(SettingsTest, DesktopSecretStoreIsNotUsedWithoutAnApplication) {
    EnvGuard backend("ZARV_SECRET_BACKEND");
    EnvGuard bus("DBUS_SESSION_BUS_ADDRESS");
    // With the variable unset, the store has to choose its backend itself. The bus address leads
    // nowhere, so no real desktop store can be reached from the test.
    qunsetenv("ZARV_SECRET_BACKEND");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    EXPECT_EQ(secretBackendName(), QStringLiteral("file"));
    ASSERT_TRUE(writeSecret(QStringLiteral("a/b/DB_Pwd"), QStringLiteral("v")));
    EXPECT_EQ(readSecret(QStringLiteral("a/b/DB_Pwd")), QStringLiteral("v"));
    // Shows that the secret really went into the file, beyond what the backend's name says.
    EXPECT_TRUE(QFile::exists(secretsFile()));
}

}  // namespace
