// zarvdb: the deployment's database tool.
//   zarvdb init          create the configured database or upgrade it to this version
//   zarvdb admin NAME    make the first administrator, with every right
//   zarvdb has-admin     exit 0 when an administrator exists
//   zarvdb version       the schema version of the database and of this program
//   zarvdb demo          loads the demo data (deploy/demo/Demo.h) into a database without
//                        vehicles; the demo users get the password of ZARV_DEMO_PASSWORD
//   zarvdb exchange init            create or upgrade the exchange database the exchange settings name
//   zarvdb exchange company NAME SHOP
//                                   register a company on the exchange with its first shop
//   zarvdb exchange demo            loads a small exchange (two companies with shops, offered
//                                   vehicles and requests) into an exchange without companies
//   zarvdb lookup phone FILE        makes the mobile-block file of the phone lookup from the
//                                   offline geocoder of libphonenumber
//   zarvdb lookup areas DIR FILE    makes the ID-area file of the ID lookup from the division
//                                   tables (provinces.csv, cities.csv, areas.csv) in DIR
// The database is the one the user's connection settings name. A server's
// password comes from ZARV_DB_PASSWORD, else the secret store, else (when the
// server asks for one and a terminal is there) a prompt; zarvdb stores none.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

#include "data/ZarvDBCall.h"
#include "data/connection/ConnectDB.h"
#include "data/connection/ServerDatabase.h"
#include "data/exchange/ConnectDB1.h"
#include "data/users/PasswordHash.h"
#include "deploy/demo/Demo.h"
#include "deploy/demo/ExchangeDemo.h"
#include "deploy/lookup/LookupSources.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"
#include "platform/settings/Settings.h"

namespace {

using namespace zarv;

constexpr int kExitAdminExists = 3;

// What init did to the database, in one line.
void reportInit(const char* what, const ConnectionSettings& s, int from) {
    const int to = deploy::Schema::instance().currentVersion();
    const QString name = db::databasePlace(s.options);
    if (from == 0)
        std::fprintf(stderr, "%s %s 已建立（版本 %d）。\n", what, qPrintable(name), to);
    else if (from == to)
        std::fprintf(stderr, "%s %s 已是版本 %d。\n", what, qPrintable(name), to);
    else
        std::fprintf(stderr, "%s %s 已从版本 %d 升级到 %d。\n", what, qPrintable(name), from, to);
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

const char* const kPasswordVariable = "ZARV_DB_PASSWORD";
const QString kInit = QStringLiteral("zarvdb init");
const QString kExchangeInit = QStringLiteral("zarvdb exchange init");

QString givenPassword() { return qEnvironmentVariable(kPasswordVariable); }

// Where a server's address and port are set for zarvdb: the settings file of `app`.
QString settingsFileOf(const QString& app) {
    const QString file = QDir(settings::configDir()).filePath(app + QStringLiteral(".ini"));
    if (app == settings::kApp)
        return QStringLiteral("服务器地址和端口在设置文件 %1 中（[%2] 的 DB_Address 或 DB_erji，以及 DB_Port）。")
            .arg(file, settings::kSection);
    return QStringLiteral("服务器地址和端口在设置文件 %1 中（[%2] 的 DB_Address 和 DB_Port；DB_Address "
                          "为空时用本机的数据库文件）。")
        .arg(file, settings::kSection);
}

// Opens the database of the settings of `app`; with `create`, makes it when
// missing (a file, or on the server when the login may). `makeCommand` is the
// command the messages of a missing database name. A password typed at the
// prompt is put in `typed`.
std::unique_ptr<db::Connection> openDatabase(ConnectionSettings s, const QString& app, const QString& makeCommand,
                                             bool create, QString* typed = nullptr) {
    db::ConnectionOptions& o = s.options;
    o.placeHint = settingsFileOf(app);
    const bool server = o.engine == db::Engine::Postgres;
    if (server && !givenPassword().isEmpty()) o.password = givenPassword();
    if (!server && create) {
        o.createIfMissing = true;
        QDir().mkpath(QFileInfo(o.database).absolutePath());
    }
    bool prompted = false, created = false;
    for (;;) {
        try {
            return db::Connection::open(o);
        } catch (const db::DbError& e) {
            if (e.number() == db::errc::PasswordMissing && !prompted && givenPassword().isEmpty() &&
                isatty(STDIN_FILENO)) {
                prompted = true;
                o.password = readPassword(qPrintable(QStringLiteral("数据库登录“%1”的密码: ").arg(o.user)));
                if (typed) *typed = o.password;
                if (!o.password.isEmpty()) continue;
            }
            if (e.number() == db::errc::PasswordMissing)
                throw db::DbError(e.number(), e.description() +
                                                  QStringLiteral("请在环境变量 %1 中给出数据库登录密码，"
                                                                 "或在终端上运行 zarvdb 输入。")
                                                      .arg(QLatin1String(kPasswordVariable)));
            if (e.number() == db::errc::DatabaseMissing && create && server && !created) {
                created = true;
                createServerDatabase(o, makeCommand);
                continue;
            }
            if (e.number() == db::errc::DatabaseMissing)
                throw db::DbError(e.number(), db::missingDatabaseMessage(o, makeCommand));
            throw;
        }
    }
}

// The main database; a password typed at the prompt serves the data-access
// objects of this run too.
std::unique_ptr<db::Connection> openConfigured(bool create) {
    QString typed;
    auto c = openDatabase(ConnectionSettings::fromStored(), settings::kApp, kInit, create, &typed);
    if (!typed.isEmpty()) ConnectionSettings::usePassword(typed);
    return c;
}

// An administrator: a login that holds the rights editor's right, and so can
// give every other right. The demo users are ordinary users.
constexpr int kRightsEditorRight = 54;

bool hasAdmin(db::Connection& c) {
    QSqlQuery q = db::runStatement(
        c, QStringLiteral("SELECT COUNT(*) FROM Employee WHERE UserN <> '' AND Password IS NOT NULL AND Powers LIKE ?"),
        {QStringLiteral("%,%1,%").arg(kRightsEditorRight)});
    return q.next() && q.value(0).toInt() > 0;
}

int cmdInit() {
    const ConnectionSettings s = ConnectionSettings::fromStored();
    auto c = openConfigured(true);
    const int from = deploy::Schema::versionOf(*c);
    deploy::Schema::instance().init(*c);
    reportInit("数据库", s, from);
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
    for (int i = 0; i < deploy::kRightCount; ++i) powers += QStringLiteral(",%1,").arg(i);
    db::runStatement(*c,
                     QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, UserN, Password, Powers) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {name.trimmed(), QStringLiteral("总部"), QStringLiteral("在岗"), QStringLiteral("管理员"), name.trimmed(),
                      hashPassword(pwd), powers});
    std::fprintf(stderr, "管理员 %s 已建立。\n", qPrintable(name.trimmed()));
    return 0;
}

// The demo users' password: ZARV_DEMO_PASSWORD, or typed twice at a terminal; empty for none.
QString demoPassword() {
    QString pwd = qEnvironmentVariable("ZARV_DEMO_PASSWORD");
    if (pwd.isEmpty() && isatty(STDIN_FILENO)) {
        pwd = readPassword("演示用户 manager 和 clerk 的密码（空：不设登录）: ");
        if (!pwd.isEmpty() && readPassword("再输一次: ") != pwd) {
            std::fprintf(stderr, "两次输入的密码不一致，演示用户不设登录。\n");
            pwd.clear();
        }
    }
    return pwd;
}

// Demo data for a look at the program: loaded into a database without vehicles only.
int cmdDemo() {
    openConfigured(false);  // a missing database or password said as the other commands say it
    ZarvDBCall call;
    if (!call.DBConnected()) {
        std::fprintf(stderr, "数据库连接不成功，未载入演示数据。\n");
        return 1;
    }
    QSqlQuery any = db::runStatement(*call.connection(), QStringLiteral("SELECT COUNT(*) FROM vehicleitem"), {});
    const bool empty = any.next() && any.value(0).toInt() == 0;
    any.finish();
    const std::optional<deploy::DemoLoaded> loaded =
        empty ? deploy::loadDemo(call, QDate::currentDate(), demoPassword()) : std::nullopt;
    if (!loaded) {
        std::fprintf(stderr, "已有车辆，未载入演示数据。\n");
        return 0;
    }
    if (!loaded->logins)
        std::fprintf(stderr, "演示用户 manager 和 clerk 未设密码，未建登录（可在 ZARV_DEMO_PASSWORD 中给出）。\n");
    if (!loaded->memberPassword.isEmpty())
        std::fprintf(stderr, "会员 %s 的帐户密码：%s（只显示这一次）。\n", qPrintable(loaded->member),
                     qPrintable(loaded->memberPassword));
    std::fprintf(stderr, "演示数据已载入 %s：%d 辆车。\n",
                 qPrintable(db::databasePlace(ConnectionSettings::fromStored().options)), loaded->vehicles);
    return 0;
}

int cmdExchangeInit() {
    const ConnectionSettings s = ConnectDB1::settings();
    auto c = openDatabase(s, settings::kApp1, kExchangeInit, true);
    const int from = deploy::Schema::versionOf(*c);
    deploy::Schema::instance().init(*c);
    reportInit("共享数据库", s, from);
    return 0;
}

// A company and its first shop, from which it registers its other shops.
int cmdExchangeCompany(const QString& company, const QString& shop) {
    const QString name = company.trimmed(), first = shop.trimmed();
    if (name.isEmpty() || name.size() > 50 || first.isEmpty() || first.size() > 30) {
        std::fprintf(stderr, "公司名称（至多 50 字）和网点名称（至多 30 字）不能为空。\n");
        return 2;
    }
    auto c = openDatabase(ConnectDB1::settings(), settings::kApp1, kExchangeInit, false);
    db::Unit unit(*c);
    if (db::runStatement(*c, QStringLiteral("SELECT 1 FROM DCCompany WHERE CompanyName = ?"), {name}).next()) {
        std::fprintf(stderr, "公司“%s”已在共享网上。\n", qPrintable(name));
        return 1;
    }
    db::runStatement(*c, QStringLiteral("INSERT INTO DCCompany (CompanyName) VALUES (?)"), {name});
    db::runStatement(*c, QStringLiteral("INSERT INTO DCShop (RShopName, CompanyName) VALUES (?, ?)"), {first, name});
    unit.commit();
    std::fprintf(stderr, "公司“%s”已登记，网点“%s”。\n", qPrintable(name), qPrintable(first));
    return 0;
}

int cmdExchangeDemo() {
    auto c = openDatabase(ConnectDB1::settings(), settings::kApp1, kExchangeInit, false);
    QSqlQuery any = db::runStatement(*c, QStringLiteral("SELECT COUNT(*) FROM DCCompany"), {});
    if (any.next() && any.value(0).toInt() > 0) {
        std::fprintf(stderr, "共享网上已有公司，未载入演示数据。\n");
        return 0;
    }
    deploy::ExchangeDemo::load(*c);
    std::fprintf(stderr, "演示数据已载入：公司“%s”和“%s”。\n", qPrintable(deploy::ExchangeDemo::kEastCo),
                 qPrintable(deploy::ExchangeDemo::kSouthCo));
    return 0;
}

int cmdLookupPhone(const QString& file) {
    const int rows = deploy::writePhoneBlocks(file, deploy::geocoderRegions());
    std::fprintf(stderr, "手机号段 %d 个：%s\n", rows, qPrintable(file));
    return 0;
}

int cmdLookupAreas(const QString& folder, const QString& file) {
    const int rows = deploy::writeAreas(file, deploy::readDivisions(folder));
    std::fprintf(stderr, "身份证地区 %d 个：%s\n", rows, qPrintable(file));
    return 0;
}

int usage() {
    std::fprintf(stderr, "用法: zarvdb init | admin NAME | has-admin | version | demo | exchange init | exchange company NAME SHOP | "
                         "exchange demo | lookup phone FILE | lookup areas DIR FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The terminal shows zarvdb's own lines only: Qt's and its SQL driver's
    // warnings (a server stopped under a command) are shown only where
    // QT_LOGGING_RULES asks for them, which comes after these rules.
    QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false\n*.critical=false"));
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return usage();
    // Before any reading of the settings: the secret store is not asked.
    if (!givenPassword().isEmpty()) ConnectionSettings::usePassword(givenPassword());
    try {
        const QString cmd = args[0];
        if (cmd == QLatin1String("init")) return cmdInit();
        if (cmd == QLatin1String("demo")) return cmdDemo();
        if (cmd == QLatin1String("exchange") && args.size() == 2 && args[1] == QLatin1String("init"))
            return cmdExchangeInit();
        if (cmd == QLatin1String("exchange") && args.size() == 2 && args[1] == QLatin1String("demo"))
            return cmdExchangeDemo();
        if (cmd == QLatin1String("exchange") && args.size() == 4 && args[1] == QLatin1String("company"))
            return cmdExchangeCompany(args[2], args[3]);
        if (cmd == QLatin1String("lookup") && args.size() == 3 && args[1] == QLatin1String("phone"))
            return cmdLookupPhone(args[2]);
        if (cmd == QLatin1String("lookup") && args.size() == 4 && args[1] == QLatin1String("areas"))
            return cmdLookupAreas(args[2], args[3]);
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
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "错误：%s\n", e.what());
        return 1;
    }
}
