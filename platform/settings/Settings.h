#pragma once
// Per-user application settings: a stand-in for the registry's GetSetting/SaveSetting.
// Each application name has its own ini file configDir()/<app>.ini; a section is a
// group in it. Values are texts.
//
// The key DB_Pwd (in any application and section, in any letter case) is a password:
// it never goes to the ini file but to the secret store (SecretStore.h) under the
// name "<app>/<section>/DB_Pwd". A DB_Pwd still found in an ini file is moved to the
// secret store the first time it is read.
//
// Works without a QCoreApplication. The environment is read on every call.
#include <QString>

namespace zarv::settings {

inline const QString kApp = QStringLiteral("Korvalis远程网");      // main settings
inline const QString kApp1 = QStringLiteral("Korvalis远程网1");    // exchange database settings
inline const QString kSection = QStringLiteral("SystemSetup");

// The stored text, or `defaultValue` when the key is absent. A stored empty text
// is returned as "".
QString getSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void saveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Removing a key that is absent is not an error.
void deleteSetting(const QString& app, const QString& section, const QString& key);

// Counts the saves and deletes this process made: a reader that keeps what it
// read may keep it while the count (and the files) stay the same.
unsigned long long changeCount();

// $XDG_CONFIG_HOME/Zarv, or ~/.config/Zarv when XDG_CONFIG_HOME is unset, empty or
// relative. Created when missing.
QString configDir();
// $XDG_DATA_HOME/Zarv, or ~/.local/share/Zarv likewise. Created when missing.
QString dataDir();

}  // namespace zarv::settings
