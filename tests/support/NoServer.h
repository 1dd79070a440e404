#pragma once
// Servers that are not there, for the messages of a connection that cannot be
// made, and a server of a test's own that it may fill up or stop.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/db/Connection.h"

namespace zarv::test {

// A port on 127.0.0.1 where nothing listens (one that was free a moment ago).
int portWithoutServer();
// Points the connection settings of `app` (settings::kApp or kApp1) at the
// PostgreSQL server `host`:`port`.
void settingsAtServer(const QString& app, const QString& host, int port);
// The words of four or more Latin letters in `text`, but for those `allowed`
// holds: what an engine's own English would leave in a message.
QStringList latinWords(QString text, const QStringList& allowed = {});

// A PostgreSQL server of its own in a temporary folder, on 127.0.0.1 with
// trust for its superuser postgres, started with `settings` (e.g. a tiny
// max_connections); run as the server's account when the test runs as root.
// Not ready when the server's programs are missing.
class OwnServer {
public:
    explicit OwnServer(const QStringList& settings = {});
    ~OwnServer();
    bool ready() const { return ready_; }
    int port() const { return port_; }
    bool start();
    void stop();
    // Its database postgres as its superuser.
    db::ConnectionOptions options() const;

private:
    bool run(const QString& program, const QStringList& args, bool asServer = true) const;
    QTemporaryDir dir_;
    QStringList settings_;
    QString ctl_, data_;
    int port_ = 0;
    bool made_ = false;
    bool ready_ = false;
};

}  // namespace zarv::test
