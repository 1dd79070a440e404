/*
 * Reads the exchange settings and turns them into embedded or server connection settings. The
 * constructor hands current to ConnectDB, and current passes settings on as the function that does
 * the reading.
 */
#include "data/exchange/ConnectDB1.h"

#include "platform/settings/Settings.h"

namespace zarv {

namespace {

const QString kDefaultName = QStringLiteral("DaraVuzODA");

QString exchangeSetting(const QString& key, const QString& def) {
    return settings::getSetting(settings::kApp1, settings::kSection, key, def);
}

}  // namespace

ConnectionSettings ConnectDB1::settings() {
    // Trimmed so that an address of blanks counts as empty. The default is a server address, so
    // the embedded file is chosen only by an address stored blank.
    const QString address = exchangeSetting(QStringLiteral("DB_Address"), QStringLiteral("127.0.0.1")).trimmed();
    const QString port = exchangeSetting(QStringLiteral("DB_Port"), QStringLiteral("1433"));
    const QString name = exchangeSetting(QStringLiteral("DB_Nam"), kDefaultName);
    const QString uid = exchangeSetting(QStringLiteral("DB_Uid"), QStringLiteral("sa"));
    const QString pwd = exchangeSetting(QStringLiteral("DB_Pwd"), QString());
    if (address.isEmpty()) return ConnectionSettings::embedded(name, kDefaultName);
    return ConnectionSettings::server(address, port, name, uid, pwd);
}

ConnectionSettings ConnectDB1::current() { return ConnectionSettings::kept(settings::kApp1, &ConnectDB1::settings); }

}  // namespace zarv
