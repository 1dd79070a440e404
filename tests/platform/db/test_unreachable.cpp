// A server that cannot be reached, said in Chinese with its address and port and
// what to look at, whatever libpq said and in whatever language the desk speaks;
// a server whose connections are full, and one that stopped under a connection
// in use, said the same way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "tests/support/NoServer.h"

namespace zarv::test {
namespace {

// A listening socket on 127.0.0.1 that answers no one: it never takes a
// connection, or (`closing`) takes each and closes it at once.
class DeafServer {
public:
    explicit DeafServer(bool closing) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) != 0)
            return;
        port_ = ntohs(a.sin_port);
        if (closing)
            closer_ = std::thread([this] {
                while (!stop_) {
                    pollfd p{fd_, POLLIN, 0};
                    if (::poll(&p, 1, 50) > 0) {
                        const int c = ::accept(fd_, nullptr, nullptr);
                        if (c >= 0) ::close(c);
                    }
                }
            });
    }
    ~DeafServer() {
        stop_ = true;
        if (closer_.joinable()) closer_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread closer_;
};

db::ConnectionOptions at(const QString& host, int port) {
    db::ConnectionOptions o;
    o.engine = db::Engine::Postgres;
    o.host = host;
    o.port = port;
    o.database = QStringLiteral("zarv");
    o.user = QStringLiteral("zarv_app");
    o.password = QStringLiteral("Secret-pw-9");
    o.connectTimeoutSeconds = 1;
    return o;
}

// Every way of not reaching a server, each said as such.
void expectEachSaid() {
    QTemporaryDir socketDir;  // a local socket folder with no server in it
    const DeafServer silent(false), closing(true);
    const int none = portWithoutServer();
    struct Case {
        const char* label;
        db::ConnectionOptions options;
        QString head;  // how the message begins
        QString why;
    };
    const Case cases[] = {
        {"refused", at(QStringLiteral("127.0.0.1"), none),
         QStringLiteral("无法连接数据库服务器 127.0.0.1（端口 %1）：").arg(none), QStringLiteral("连接被拒绝")},
        {"local socket", at(socketDir.path(), none), QStringLiteral("无法连接数据库服务器 本机（端口 %1）：").arg(none),
         QStringLiteral("连接被拒绝")},
        {"unknown name", at(QStringLiteral("no-such-host.invalid"), 5432),
         QStringLiteral("找不到数据库服务器 no-such-host.invalid（端口 5432）："), QStringLiteral("无法解析")},
        {"no answer", at(QStringLiteral("127.0.0.1"), silent.port()),
         QStringLiteral("无法连接数据库服务器 127.0.0.1（端口 %1）：").arg(silent.port()), QStringLiteral("等待超时")},
        {"closed at once", at(QStringLiteral("127.0.0.1"), closing.port()),
         QStringLiteral("无法连接数据库服务器 127.0.0.1（端口 %1）：").arg(closing.port()), QStringLiteral("关闭了连接")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            db::Connection::open(c.options);
            ADD_FAILURE() << "opened";
        } catch (const db::DbError& e) {
            const QString said = e.description();
            EXPECT_EQ(e.number(), db::errc::ServerUnreachable) << said.toStdString();
            EXPECT_TRUE(said.startsWith(c.head)) << said.toStdString();
            EXPECT_TRUE(said.contains(c.why)) << said.toStdString();
            EXPECT_TRUE(said.contains(QStringLiteral("服务器地址"))) << said.toStdString();
            EXPECT_FALSE(said.contains(c.options.password));
            EXPECT_EQ(latinWords(said, {c.options.host, QStringLiteral("PostgreSQL")}), QStringList())
                << said.toStdString();
        }
    }
}

TEST(UnreachableServer, EachWayOfNotReachingItIsSaidWithTheServerAndPort) { expectEachSaid(); }

// A desk whose messages are in Chinese: libpq and the C library would say it in
// their translations, which the layer still tells apart.
TEST(UnreachableServer, ADeskInChineseGetsTheSameMessages) {
    QTemporaryDir locales;
    const QString made = locales.filePath(QStringLiteral("zh_CN.UTF-8"));
    QProcess def;
    def.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("zh_CN"), QStringLiteral("-f"),
                                            QStringLiteral("UTF-8"), made});
    if (!def.waitForFinished(60000) || !QDir(made).exists()) GTEST_SKIP() << "no zh_CN locale can be made here";
    const std::string before = std::setlocale(LC_ALL, nullptr);
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    const bool chinese = std::setlocale(LC_ALL, "zh_CN.UTF-8") != nullptr &&
                         std::strcmp(std::strerror(ECONNREFUSED), "Connection refused") != 0;
    if (chinese) expectEachSaid();
    std::setlocale(LC_ALL, before.c_str());
    qunsetenv("LOCPATH");
    if (!chinese) GTEST_SKIP() << "the C library has no Chinese messages here";
}

// The server's connections are full: said with the server and port, numbered
// as every refusal at connect; a connection freed lets the next one in.
TEST(ServerRefusals, AServerAtMaxConnectionsIsSaidWithTheConnectNumber) {
    OwnServer server({QStringLiteral("max_connections=2"), QStringLiteral("superuser_reserved_connections=0")});
    if (!server.ready()) GTEST_SKIP() << "no PostgreSQL 15 server programs to start a server of its own";
    std::vector<std::unique_ptr<db::Connection>> held;
    db::ConnectionOptions o = server.options();
    o.placeHint = QStringLiteral("服务器地址和端口在设置文件 x.ini 中。");
    for (int i = 0; i < 2; ++i) ASSERT_NO_THROW(held.push_back(db::Connection::open(o)));
    try {
        db::Connection::open(o);
        ADD_FAILURE() << "a third session opened";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::errc::ServerUnreachable) << e.what();
        EXPECT_EQ(e.description(),
                  QStringLiteral("数据库服务器 127.0.0.1（端口 %1）的连接数已满。请稍后再试，或请数据库管理员提高服务器的 "
                                 "max_connections。")
                      .arg(server.port()));
    }
    held.pop_back();
    db::Connection::closeIdle(o);
    EXPECT_NO_THROW(held.push_back(db::Connection::open(o)));
}

// A connection given back a moment ago is handed out unchecked; when the
// server has stopped meanwhile, its first statement says the lost connection
// and the refusal an open would say: the server, its port, what to look at
// and where it is set.
TEST(ServerRefusals, AServerStoppedUnderAConnectionGivenBackAMomentAgoIsNamed) {
    OwnServer server;
    if (!server.ready()) GTEST_SKIP() << "no PostgreSQL 15 server programs to start a server of its own";
    db::ConnectionOptions o = server.options();
    o.placeHint = QStringLiteral("服务器地址和端口在设置文件 x.ini 中。");
    {
        // Given back to the pool, one for each round.
        auto first = db::Connection::open(o);
        auto second = db::Connection::open(o);
    }
    server.stop();
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "prepared");
        try {
            auto c = db::Connection::open(o);
            if (direct)
                c->execDirect(QStringLiteral("SELECT 1"));
            else
                db::runStatement(*c, QStringLiteral("SELECT ?"), {1});
            ADD_FAILURE() << "ran";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.number(), db::errc::ServerUnreachable) << e.what();
            EXPECT_TRUE(e.description().startsWith(
                QStringLiteral("与数据库的连接已中断，未能读取数据。无法连接数据库服务器 127.0.0.1（端口 %1）：连接被拒绝")
                    .arg(server.port())))
                << e.what();
            EXPECT_TRUE(e.description().endsWith(o.placeHint)) << e.what();
        }
    }
    db::Connection::closeIdle(o);
}

// The server's notices (a WARNING) and libpq's own go to the debug log, never
// to the terminal that libpq would print them on.
TEST(ServerRefusals, TheServersNoticesStayOffTheTerminal) {
    OwnServer server;
    if (!server.ready()) GTEST_SKIP() << "no PostgreSQL 15 server programs to start a server of its own";
    QTemporaryDir dir;
    const QString caught = dir.filePath(QStringLiteral("stderr"));
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(QFile::encodeName(caught).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    {
        auto c = db::Connection::open(server.options());
        c->execDirect(QStringLiteral("DO $$BEGIN RAISE WARNING 'probe of the notices'; END$$"));
    }
    db::Connection::closeIdle(server.options());
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    QFile f(caught);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray());
}

}  // namespace
}  // namespace zarv::test
