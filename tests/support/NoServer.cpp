#include "tests/support/NoServer.h"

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
    for (const QString& a : allowed) text.remove(a);
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{4,}"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) found << it.next().captured();
    return found;
}

}  // namespace zarv::test
