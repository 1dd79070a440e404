// zarvdb: the deployment's database tool.
//   zarvdb init          create the configured database or upgrade it to this version
//   zarvdb admin NAME    make the first administrator, with every right
//   zarvdb has-admin     exit 0 when an administrator exists
//   zarvdb version       the schema version of the database and of this program
// The database is the one the user's connection settings name.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

#include "data/connection/ConnectDB.h"
#include "data/users/PasswordHash.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"

namespace {

using namespace zarv;

constexpr int kRightCount = 148;
constexpr int kExitAdminExists = 3;

std::unique_ptr<db::Connection> openConfigured(bool create) {
    ConnectionSettings s = ConnectionSettings::fromStored();
    if (s.options.engine == db::Engine::Sqlite && create) {
        s.options.createIfMissing = true;
        QDir().mkpath(QFileInfo(s.options.database).absolutePath());
    }
    std::fprintf(stderr, "%s\n", qPrintable(s.connectionText));
    return db::Connection::open(s.options);
}

QString readPassword(const char* prompt) {
    std::fprintf(stderr, "%s", prompt);
    termios old{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::fprintf(stderr, "\n");
    }
    return line;
}

bool hasAdmin(db::Connection& c) {
    QSqlQuery q = db::runStatement(
        c, QStringLiteral("SELECT COUNT(*) FROM Employee WHERE UserN <> '' AND Password IS NOT NULL AND Powers LIKE ?"),
        {QStringLiteral("%,%1,%").arg(kRightCount - 1)});
    return q.next() && q.value(0).toInt() > 0;
}

int cmdInit() {
    auto c = openConfigured(true);
    const int from = deploy::Schema::versionOf(*c);
    deploy::Schema::instance().init(*c);
    std::fprintf(stderr, "数据库版本 %d -> %d\n", from, deploy::Schema::instance().currentVersion());
    return 0;
}

int cmdAdmin(const QString& name) {
    if (name.trimmed().isEmpty() || name.size() > 25) {
        std::fprintf(stderr, "用户名不能为空，且不超过 25 个字符。\n");
        return 2;
    }
    auto c = openConfigured(false);
    if (hasAdmin(*c)) {
        std::fprintf(stderr, "已有管理员，未新建。\n");
        return kExitAdminExists;
    }
    QString pwd = qEnvironmentVariable("ZARV_ADMIN_PASSWORD");
    if (pwd.isEmpty()) {
        pwd = readPassword("管理员密码: ");
        if (readPassword("再输一次: ") != pwd) {
            std::fprintf(stderr, "两次输入的密码不一致。\n");
            return 2;
        }
    }
    if (pwd.trimmed().isEmpty()) {
        std::fprintf(stderr, "密码不能为空（可在 ZARV_ADMIN_PASSWORD 中给出）。\n");
        return 2;
    }
    QString powers;
    for (int i = 0; i < kRightCount; ++i) powers += QStringLiteral(",%1,").arg(i);
    db::runStatement(*c,
                     QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, UserN, Password, Powers) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {name.trimmed(), QStringLiteral("总部"), QStringLiteral("在岗"), QStringLiteral("管理员"), name.trimmed(),
                      hashPassword(pwd), powers});
    std::fprintf(stderr, "管理员 %s 已建立。\n", qPrintable(name.trimmed()));
    return 0;
}

int usage() {
    std::fprintf(stderr, "用法: zarvdb init | admin NAME | has-admin | version\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return usage();
    try {
        const QString cmd = args[0];
        if (cmd == QLatin1String("init")) return cmdInit();
        if (cmd == QLatin1String("admin") && args.size() == 2) return cmdAdmin(args[1]);
        if (cmd == QLatin1String("has-admin")) {
            auto c = openConfigured(false);
            return hasAdmin(*c) ? 0 : 1;
        }
        if (cmd == QLatin1String("version")) {
            auto c = openConfigured(false);
            std::printf("%d %d\n", deploy::Schema::versionOf(*c), deploy::Schema::instance().currentVersion());
            return 0;
        }
        return usage();
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "错误 %d：%s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
}
