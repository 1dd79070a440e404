#include "data/connection/ConnectDB.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <arpa/inet.h>
#include <array>
#include <netdb.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>

#include "data/connection/Messages.h"
#include "platform/settings/Settings.h"

namespace zarv {

namespace {

constexpr int kPostgresPort = 5432;

QString setting(const QString& key, const QString& def) {
    return settings::getSetting(settings::kApp, settings::kSection, key, def);
}

// A settings file as the system sees it: another process's edit changes it.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};

    static FileStamp of(const QString& path) {
        FileStamp f;
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) return f;
        f.exists = true;
        f.device = st.st_dev;
        f.inode = st.st_ino;
        f.size = st.st_size;
        f.modified = st.st_mtim;
        f.changed = st.st_ctim;
        return f;
    }
    bool operator==(const FileStamp& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The settings folder, looked up again only when the variables that name it change.
QString configDir() {
    static QMutex mutex;
    static QString lastKey, lastDir;
    const QString key = qEnvironmentVariable("XDG_CONFIG_HOME") + QChar(0) + qEnvironmentVariable("HOME");
    QMutexLocker lock(&mutex);
    if (lastDir.isEmpty() || key != lastKey) {
        lastDir = settings::configDir();
        lastKey = key;
    }
    return lastDir;
}

// Everything a reading of the connection settings depends on: the saves of
// this process, the settings folder, its ini file and its secrets file.
struct SettingsStamp {
    unsigned long long changes = 0;
    QString dir;
    std::array<FileStamp, 2> files;

    static SettingsStamp now(const QString& app) {
        SettingsStamp s;
        s.changes = settings::changeCount();  // before the files: a save after it shows next time
        s.dir = configDir();
        s.files = {FileStamp::of(s.dir + u'/' + app + QStringLiteral(".ini")),
                   FileStamp::of(s.dir + QStringLiteral("/secrets.ini"))};
        return s;
    }
    bool operator==(const SettingsStamp& o) const { return changes == o.changes && dir == o.dir && files == o.files; }
};

struct KeptSettings {
    QMutex mutex;
    std::optional<SettingsStamp> stamp;
    ConnectionSettings settings;
};

// One kept reading per settings file: the main connection's and the exchange's.
KeptSettings& keptFor(const QString& app) {
    static KeptSettings* main = new KeptSettings;  // used by every thread to the end of the process
    static KeptSettings* exchange = new KeptSettings;
    return app == settings::kApp ? *main : *exchange;
}

// The password of usePassword, when one was given.
struct GivenPassword {
    QMutex mutex;
    std::optional<QString> password;
};
GivenPassword& givenPassword() {
    static GivenPassword* given = new GivenPassword;  // used by every thread to the end of the process
    return *given;
}

std::optional<QString> passwordGiven() {
    GivenPassword& g = givenPassword();
    QMutexLocker lock(&g.mutex);
    return g.password;
}

bool sameOptions(const db::ConnectionOptions& a, const db::ConnectionOptions& b) {
    return a.engine == b.engine && a.host == b.host && a.port == b.port && a.database == b.database &&
           a.user == b.user && a.password == b.password && a.sslMode == b.sslMode;
}

}  // namespace

ConnectionSettings ConnectionSettings::fromStored() {
    const QString address = setting(QStringLiteral("DB_Address"), QStringLiteral("127.0.0.1"));
    const QString port = setting(QStringLiteral("DB_Port"), QStringLiteral("1433"));
    const QString name = setting(QStringLiteral("DB_Nam"), QStringLiteral("Zarv"));
    const QString uid = setting(QStringLiteral("DB_Uid"), QStringLiteral("sa"));
    const std::optional<QString> given = passwordGiven();
    const QString pwd = given ? *given : setting(QStringLiteral("DB_Pwd"), QString());
    const QString lx = setting(QStringLiteral("DB_lx"), QString()).trimmed().toUpper();
    const QString erji = setting(QStringLiteral("DB_erji"), QString());

    if (lx == QLatin1String("IP") || lx == QLatin1String("ER")) {
        // A second-level domain that does not resolve stays the name: the open names
        // it as not found, never the local server an empty address would mean.
        const QString resolved = lx == QLatin1String("ER") ? ConnectDB::LookupIPAddress(erji) : address;
        ConnectionSettings s = server(lx == QLatin1String("ER") && resolved.isEmpty() ? erji.trimmed() : resolved,
                                      port, name, uid, pwd);
        s.options.sslMode = setting(QStringLiteral("DB_SslMode"), QString()).trimmed().toLower();
        return s;
    }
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

namespace {

// Reads the settings afresh and keeps the reading.
ConnectionSettings readAndKeep(const QString& app, SettingsReader read) {
    KeptSettings& k = keptFor(app);
    SettingsStamp stamp = SettingsStamp::now(app);
    ConnectionSettings s = read();
    QMutexLocker lock(&k.mutex);
    k.settings = s;
    k.stamp = std::move(stamp);
    return s;
}

}  // namespace

ConnectionSettings ConnectionSettings::kept(const QString& app, SettingsReader read) {
    KeptSettings& k = keptFor(app);
    const SettingsStamp stamp = SettingsStamp::now(app);
    {
        QMutexLocker lock(&k.mutex);
        if (k.stamp && *k.stamp == stamp) return k.settings;
    }
    return readAndKeep(app, read);
}

void ConnectionSettings::usePassword(const QString& password) {
    {
        GivenPassword& g = givenPassword();
        QMutexLocker lock(&g.mutex);
        g.password = password;
    }
    KeptSettings& k = keptFor(settings::kApp);
    QMutexLocker lock(&k.mutex);
    k.stamp.reset();  // the next reading takes it
}

ConnectionSettings ConnectionSettings::current() { return kept(settings::kApp, &ConnectionSettings::fromStored); }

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
    // The program's password, address and port are the ones the settings window
    // stores: a server that cannot be reached, now or when a connection lost in
    // use is opened again, is said with the page that holds them.
    const QString page = read_ == &ConnectionSettings::current ? QStringLiteral("本地数据库")
                                                               : QStringLiteral("远程数据库");
    const auto withPlace = [&](db::ConnectionOptions o) {
        o.placeHint = QStringLiteral("服务器地址和端口在“设置”（系统参数设置）的“%1”页中。").arg(page);
        return o;
    };
    try {
        const ConnectionSettings s = read_();
        text_ = s.connectionText;
        try {
            conn_ = db::Connection::open(withPlace(s.options));
        } catch (const db::DbError&) {
            if (read_ != &ConnectionSettings::current) throw;  // other readers read afresh each time
            // What was kept may be out of date (a password changed in the secret
            // store, a host name that resolves anew): once more on a fresh reading.
            const ConnectionSettings fresh = readAndKeep(settings::kApp, &ConnectionSettings::fromStored);
            if (sameOptions(fresh.options, s.options)) throw;
            text_ = fresh.connectionText;
            conn_ = db::Connection::open(withPlace(fresh.options));
        }
        errConnect_ = false;
    } catch (const db::DbError& e) {
        errConnect_ = true;
        const QString where =
            e.number() == db::errc::PasswordMissing ? QStringLiteral("请在“设置”中填写数据库登录密码。") : QString();
        libraryMessage(QStringLiteral("连接远程数据库出错    错误代号： %1    错误类型： %2")
                           .arg(e.number())
                           .arg(e.description() + where));
    }
}

void ConnectDB::DBConnClose() {
    conn_.reset();
}

}  // namespace zarv
