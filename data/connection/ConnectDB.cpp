#include "data/connection/ConnectDB.h"

#include <QDir>
#include <QFileInfo>
#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include "data/connection/Messages.h"
#include "platform/settings/Settings.h"

namespace zarv {

namespace {

constexpr int kPostgresPort = 5432;

QString setting(const QString& key, const QString& def) {
    return settings::getSetting(settings::kApp, settings::kSection, key, def);
}

}  // namespace

ConnectionSettings ConnectionSettings::fromStored() {
    const QString address = setting(QStringLiteral("DB_Address"), QStringLiteral("127.0.0.1"));
    const QString port = setting(QStringLiteral("DB_Port"), QStringLiteral("1433"));
    const QString name = setting(QStringLiteral("DB_Nam"), QStringLiteral("Zarv"));
    const QString uid = setting(QStringLiteral("DB_Uid"), QStringLiteral("sa"));
    const QString pwd = setting(QStringLiteral("DB_Pwd"), QString());
    const QString lx = setting(QStringLiteral("DB_lx"), QString()).trimmed().toUpper();
    const QString erji = setting(QStringLiteral("DB_erji"), QString());

    if (lx == QLatin1String("IP") || lx == QLatin1String("ER"))
        return server(lx == QLatin1String("ER") ? ConnectDB::LookupIPAddress(erji) : address, port, name, uid, pwd);
    // A fresh install (nothing chosen yet) or "FILE": the embedded database.
    return embedded(name, QStringLiteral("Zarv"));
}

ConnectionSettings ConnectionSettings::server(const QString& host, const QString& port, const QString& name,
                                              const QString& uid, const QString& pwd) {
    ConnectionSettings s;
    db::ConnectionOptions& o = s.options;
    o.engine = db::Engine::Postgres;
    o.host = host;
    bool ok = false;
    const int p = port.trimmed().toInt(&ok);
    // 1433 is what older settings hold by default: it means the standard port.
    o.port = ok && p > 0 && p < 65536 && p != 1433 ? p : kPostgresPort;
    o.database = name;
    o.user = uid;
    o.password = pwd;
    s.connectionText =
        QStringLiteral("driver={PostgreSQL};server=%1;port=%2;uid=%3;database=%4").arg(host).arg(o.port).arg(uid, name);
    return s;
}

ConnectionSettings ConnectionSettings::embedded(const QString& name, const QString& defaultName) {
    ConnectionSettings s;
    db::ConnectionOptions& o = s.options;
    o.engine = db::Engine::Sqlite;
    const QString file = name.trimmed().isEmpty() ? defaultName : name.trimmed();
    o.database = QDir::isAbsolutePath(file) ? file : QDir(settings::dataDir()).filePath(file + QStringLiteral(".db"));
    s.connectionText = QStringLiteral("driver={SQLite};database=%1").arg(o.database);
    return s;
}

ConnectDB::~ConnectDB() { DBConnClose(); }

QString ConnectDB::LookupIPAddress(const QString& sHostName) {
    const QByteArray host = sHostName.trimmed().toUtf8();
    if (host.isEmpty()) return QString();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(host.constData(), nullptr, &hints, &res) != 0 || !res) return QString();
    QString out;
    for (addrinfo* p = res; p; p = p->ai_next) {
        if (p->ai_family != AF_INET || p->ai_addrlen < sizeof(sockaddr_in)) continue;
        const auto* bytes = reinterpret_cast<const unsigned char*>(
            &reinterpret_cast<const sockaddr_in*>(p->ai_addr)->sin_addr.s_addr);
        out = QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
        break;
    }
    freeaddrinfo(res);
    return out;
}

void ConnectDB::Connect() {
    conn_.reset();
    try {
        const ConnectionSettings s = read_();
        text_ = s.connectionText;
        conn_ = db::Connection::open(s.options);
        errConnect_ = false;
    } catch (const db::DbError& e) {
        errConnect_ = true;
        libraryMessage(QStringLiteral("连接远程数据库出错    错误代号： %1    错误类型： %2")
                           .arg(e.number())
                           .arg(e.description()));
    }
}

void ConnectDB::DBConnClose() {
    conn_.reset();
}

}  // namespace zarv
