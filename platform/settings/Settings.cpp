#include "platform/settings/Settings.h"

#include "platform/settings/SecretStore.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <atomic>

namespace zarv::settings {

namespace {

Q_LOGGING_CATEGORY(lcSettings, "zarv.settings")

const QString kSecretKey = QStringLiteral("DB_Pwd");

std::atomic<unsigned long long> changes{0};

// Counts a change once it is written.
struct CountChange {
    ~CountChange() { ++changes; }
};

bool isSecretKey(const QString& key) {
    return key.compare(kSecretKey, Qt::CaseInsensitive) == 0;
}

QString secretName(const QString& app, const QString& section) {
    return app + u'/' + section + u'/' + kSecretKey;
}

// <base>/Zarv, where <base> is the XDG variable when it holds an absolute path,
// else the fallback below the home directory.
QString xdgDir(const char* variable, const QString& fallbackBelowHome) {
    QString base = qEnvironmentVariable(variable);
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + u'/' + fallbackBelowHome;
    const QString dir = QDir::cleanPath(base + QStringLiteral("/Zarv"));
    if (!QDir().mkpath(dir))
        qCWarning(lcSettings) << "cannot create directory" << dir;
    return dir;
}

QString iniPath(const QString& app) {
    return configDir() + u'/' + app + QStringLiteral(".ini");
}

class Ini {
public:
    Ini(const QString& app, const QString& section) : settings_(iniPath(app), QSettings::IniFormat) {
        if (!section.isEmpty())
            settings_.beginGroup(section);
    }
    QSettings& operator*() { return settings_; }
    QSettings* operator->() { return &settings_; }

    // Writes pending changes; warns when the file could not be written.
    void flush() {
        settings_.sync();
        if (settings_.status() != QSettings::NoError)
            qCWarning(lcSettings) << "cannot write" << settings_.fileName();
    }

private:
    QSettings settings_;
};

// Ini keys of the group that name the password (the file may spell it in any case).
QStringList secretKeysIn(QSettings& ini) {
    QStringList found;
    for (const QString& key : ini.childKeys())
        if (isSecretKey(key))
            found << key;
    return found;
}

// A value of a hand-written file may have been read as a list ("a, b").
QString asText(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// Moves a password still held by the ini file into the secret store. Returns the
// value found, or nullopt when the file holds none.
std::optional<QString> migrateSecret(const QString& app, const QString& section) {
    Ini ini(app, section);
    const QStringList keys = secretKeysIn(*ini);
    if (keys.isEmpty())
        return std::nullopt;
    // The exact spelling wins over other letter cases.
    const QString source = keys.contains(kSecretKey) ? kSecretKey : keys.first();
    const QString value = asText(ini->value(source));
    if (!writeSecret(secretName(app, section), value)) {
        qCWarning(lcSettings) << "cannot move the password of" << app << section
                              << "to the secret store; it stays in" << ini->fileName();
        return value;
    }
    for (const QString& key : keys)
        ini->remove(key);
    ini.flush();
    return value;
}

}  // namespace

QString configDir() {
    return xdgDir("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString dataDir() {
    return xdgDir("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString getSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue) {
    if (isSecretKey(key)) {
        if (std::optional<QString> legacy = migrateSecret(app, section))
            return *legacy;
        return readSecret(secretName(app, section)).value_or(defaultValue);
    }
    Ini ini(app, section);
    const QVariant value = ini->value(key);
    if (!value.isValid())
        return defaultValue;
    return asText(value);
}

unsigned long long changeCount() { return changes.load(); }

void saveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    const CountChange counted;
    if (isSecretKey(key)) {
        if (!writeSecret(secretName(app, section), value)) {
            qCWarning(lcSettings) << "cannot store the password of" << app << section;
            return;
        }
        // An older copy in the ini file would otherwise win on the next read.
        Ini ini(app, section);
        const QStringList stale = secretKeysIn(*ini);
        if (!stale.isEmpty()) {
            for (const QString& k : stale)
                ini->remove(k);
            ini.flush();
        }
        return;
    }
    Ini ini(app, section);
    ini->setValue(key, value);
    ini.flush();
}

void deleteSetting(const QString& app, const QString& section, const QString& key) {
    const CountChange counted;
    Ini ini(app, section);
    if (isSecretKey(key)) {
        if (!removeSecret(secretName(app, section)))
            qCWarning(lcSettings) << "cannot remove the password of" << app << section;
        const QStringList stale = secretKeysIn(*ini);
        if (stale.isEmpty())
            return;
        for (const QString& k : stale)
            ini->remove(k);
    } else {
        if (!ini->contains(key))
            return;
        ini->remove(key);
    }
    ini.flush();
}

}  // namespace zarv::settings
