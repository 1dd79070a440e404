#include "data/exchange/ConnectDB1.h"

#include <QDir>

#include "data/connection/Messages.h"
#include "platform/settings/Settings.h"

namespace zarv {

namespace {

constexpr int kPostgresPort = 5432;

QString setting(const QString& key, const QString& def) {
    return settings::getSetting(settings::kApp1, settings::kSection, key, def);
}

}  // namespace

ConnectionSettings ConnectDB1::settings() {
    const QString address = setting(QStringLiteral("DB_Address"), QStringLiteral("127.0.0.1")).trimmed();
    const QString port = setting(QStringLiteral("DB_Port"), QStringLiteral("1433"));
    const QString name = setting(QStringLiteral("DB_Nam"), QStringLiteral("DaraVuzODA"));
    const QString uid = setting(QStringLiteral("DB_Uid"), QStringLiteral("sa"));
    const QString pwd = setting(QStringLiteral("DB_Pwd"), QString());

    ConnectionSettings s;
    db::ConnectionOptions& o = s.options;
    if (address.isEmpty()) {
        o.engine = db::Engine::Sqlite;
        const QString file = name.trimmed().isEmpty() ? QStringLiteral("DaraVuzODA") : name.trimmed();
        o.database = QDir::isAbsolutePath(file) ? file : QDir(settings::dataDir()).filePath(file + QStringLiteral(".db"));
        s.connectionText = QStringLiteral("driver={SQLite};database=%1").arg(o.database);
        return s;
    }
    o.engine = db::Engine::Postgres;
    o.host = address;
    bool ok = false;
    const int p = port.trimmed().toInt(&ok);
    // 1433 is the stored default: it means the engine's standard port.
    o.port = ok && p > 0 && p < 65536 && p != 1433 ? p : kPostgresPort;
    o.database = name;
    o.user = uid;
    o.password = pwd;
    s.connectionText =
        QStringLiteral("driver={PostgreSQL};server=%1;port=%2;uid=%3;database=%4").arg(address).arg(o.port).arg(uid, name);
    return s;
}

ConnectDB1::~ConnectDB1() { DBConnClose(); }

void ConnectDB1::Connect() {
    conn_.reset();
    try {
        const ConnectionSettings s = settings();
        text_ = s.connectionText;
        conn_ = db::Connection::open(s.options);
        errConnect_ = false;
    } catch (const db::DbError& e) {
        errConnect_ = true;
        libraryMessage(QStringLiteral("连接远程数据库出错    错误代号： %1    错误类型： %2").arg(e.number()).arg(e.description()));
    }
}

void ConnectDB1::DBConnClose() { conn_.reset(); }

}  // namespace zarv
