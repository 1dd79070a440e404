#pragma once
// Servers that are not there, for the messages of a connection that cannot be made.
#include <QString>
#include <QStringList>

namespace zarv::test {

// A port on 127.0.0.1 where nothing listens (one that was free a moment ago).
int portWithoutServer();
// Points the connection settings of `app` (settings::kApp or kApp1) at the
// PostgreSQL server `host`:`port`.
void settingsAtServer(const QString& app, const QString& host, int port);
// The words of four or more Latin letters in `text`, but for those `allowed`
// holds: what an engine's own English would leave in a message.
QStringList latinWords(QString text, const QStringList& allowed = {});

}  // namespace zarv::test
