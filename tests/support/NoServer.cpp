/*
 * Provides a loopback port without a listener, settings that point at a chosen server, and a
 * private PostgreSQL server. The constructor of OwnServer picks a port, creates the data folder's
 * contents and starts the server. After that stop() and start() work on the same folder and port,
 * so a test can take the server away and bring it back. made_ says that initdb succeeded, and
 * start() does nothing without it; ready_ says that the last start succeeded.
 */
#include "tests/support/NoServer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/settings/Settings.h"

namespace zarv::test {

int portWithoutServer() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    int port = 1;
    // The zeroed address asks for port 0, so the kernel picks a free one and getsockname reads it
    // back. If a step fails the answer stays 1.
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

void settingsAtServer(const QString& app, const QString& host, int port) {
    const auto put = [&](const char* key, const QString& value) {
        settings::saveSetting(app, settings::kSection, QLatin1String(key), value);
    };
    if (app == settings::kApp) put("DB_lx", QStringLiteral("IP"));
    put("DB_Address", host);
    put("DB_Port", QString::number(port));
}

QStringList latinWords(QString text, const QStringList& allowed) {
    // An allowed text is cut out even from inside a longer word: with "Post" allowed, "Postgres"
    // leaves "gres", which still has four letters and is reported.
    for (const QString& a : allowed) text.remove(a);
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{4,}"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) found << it.next().captured();
    return found;
}

OwnServer::OwnServer(const QStringList& settings) : settings_(settings) {
    const QString bin = QStringLiteral("/usr/lib/postgresql/15/bin");
    const QString initdb = bin + QStringLiteral("/initdb");
    ctl_ = bin + QStringLiteral("/pg_ctl");
    if (!QFile::exists(initdb) || !QFile::exists(ctl_) || !dir_.isValid()) return;
    data_ = dir_.filePath(QStringLiteral("data"));
    // PostgreSQL refuses to run as root, so its programs run as postgres, who must own the folder
    // first. The chown itself needs root, hence the false.
    if (::getuid() == 0 && !run(QStringLiteral("chown"), {QStringLiteral("postgres"), dir_.path()}, false)) return;
    port_ = portWithoutServer();
    made_ = run(initdb, {QStringLiteral("-D"), data_, QStringLiteral("-U"), QStringLiteral("postgres"),
                         QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                         QStringLiteral("--no-sync")});
    start();
}

// The server has to be down before dir_, destroyed after this body, removes the folder it runs in.
OwnServer::~OwnServer() { stop(); }

bool OwnServer::start() {
    if (!made_) return false;
    // All of these become one -o argument joined by spaces, so a setting such as max_connections=5
    // is passed on as "-c max_connections=5".
    QStringList options{QStringLiteral("-c listen_addresses=127.0.0.1"), QStringLiteral("-p %1").arg(port_),
                        QStringLiteral("-c unix_socket_directories=") + dir_.path(), QStringLiteral("-c fsync=off")};
    for (const QString& s : settings_) options << QStringLiteral("-c ") + s;
    // With -w pg_ctl waits for the start to complete, so a test can connect as soon as ready_ is
    // true.
    ready_ = run(ctl_, {QStringLiteral("-D"), data_, QStringLiteral("-w"), QStringLiteral("-l"),
                        dir_.filePath(QStringLiteral("server.log")), QStringLiteral("-o"), options.join(u' '),
                        QStringLiteral("start")});
    return ready_;
}

void OwnServer::stop() {
    if (ready_)
        run(ctl_, {QStringLiteral("-D"), data_, QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
                   QStringLiteral("stop")});
    ready_ = false;
}

db::ConnectionOptions OwnServer::options() const {
    db::ConnectionOptions o;
    o.engine = db::Engine::Postgres;
    o.host = QStringLiteral("127.0.0.1");
    o.port = port_;
    o.database = QStringLiteral("postgres");
    o.user = QStringLiteral("postgres");
    o.connectTimeoutSeconds = 5;
    return o;
}

bool OwnServer::run(const QString& program, const QStringList& args, bool asServer) const {
    QProcess p;
    // The postgres account may have no access to the directory the test was started in.
    p.setWorkingDirectory(QStringLiteral("/"));
    if (asServer && ::getuid() == 0)
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args);
    else
        p.start(program, args);
    // A program that can't be started, takes over two minutes, crashes or returns a code other
    // than 0 counts as failed.
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace zarv::test
