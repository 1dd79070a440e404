// zarvdb: the deployment's database tool.
//   zarvdb init          create the configured database or upgrade it to this version
//   zarvdb admin NAME    make the first administrator, with every right
//   zarvdb has-admin     exit 0 when an administrator exists
//   zarvdb version       the schema version of the database and of this program
//   zarvdb demo          loads demo data (shops, sellers, makes, models with prices, vehicles,
//                        reservations, repairs) once
//   zarvdb exchange init            create or upgrade the exchange database the exchange settings name
//   zarvdb exchange company NAME SHOP
//                                   register a company on the exchange with its first shop
// The database is the one the user's connection settings name.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

#include "data/connection/ConnectDB.h"
#include "data/exchange/ConnectDB1.h"
#include "data/frame/DocumentNumber.h"
#include "data/users/PasswordHash.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"

namespace {

using namespace zarv;

constexpr int kRightCount = 148;
constexpr int kExitAdminExists = 3;

std::unique_ptr<db::Connection> openSettings(ConnectionSettings s, bool create) {
    if (s.options.engine == db::Engine::Sqlite && create) {
        s.options.createIfMissing = true;
        QDir().mkpath(QFileInfo(s.options.database).absolutePath());
    }
    std::fprintf(stderr, "%s\n", qPrintable(s.connectionText));
    return db::Connection::open(s.options);
}

std::unique_ptr<db::Connection> openConfigured(bool create) {
    return openSettings(ConnectionSettings::fromStored(), create);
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

// Demo reservations: one for each reserved vehicle, two on rented ones (after their return),
// and two candidates; for customers of the demo (three are made when there are none).
void loadReservationDemo(db::Connection& c) {
    const auto rows = [&](const char* sql) {
        QSqlQuery q = db::runStatement(c, QString::fromUtf8(sql), {});
        QVector<QVariantList> out;
        while (q.next()) out.push_back({q.value(0), q.value(1)});
        return out;
    };
    if (rows("SELECT CustomerID, CustomerNumber FROM customer").isEmpty()) {
        const char* const people[][4] = {{"C0001", "王建国", "13800010001", "东城店"},
                                         {"C0002", "李晓梅", "13800010002", "西城店"},
                                         {"C0003", "赵子龙", "13800010003", "南城店"}};
        for (const auto& p : people) {
            db::runStatement(c,
                             QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, DPhone, RShop, CType, "
                                            "Status, Discount, DJZK) VALUES (?, ?, ?, ?, '个人', '使用', 1, 1)"),
                             {QString::fromUtf8(p[0]), QString::fromUtf8(p[1]), QString::fromUtf8(p[2]),
                              QString::fromUtf8(p[3])});
            db::runStatement(c, QStringLiteral("INSERT INTO jf (CustomerNumber) VALUES (?)"), {QString::fromUtf8(p[0])});
        }
    }
    const QVector<QVariantList> customers = rows("SELECT CustomerID, CustomerNumber FROM customer ORDER BY CustomerID");
    const QDate today = QDate::currentDate();
    const auto at = [&](int days, int hour) {
        return QStringLiteral("%1 %2:00:00").arg(today.addDays(days).toString(Qt::ISODate)).arg(hour, 2, 10, QChar(u'0'));
    };
    QVector<QVariantList> booked = rows("SELECT VehicleItemID, RShopName FROM vehicleitem WHERE Status = '预定' "
                                        "ORDER BY VehicleItemID");
    const QVector<QVariantList> rented = rows("SELECT VehicleItemID, RShopName FROM vehicleitem WHERE Status = '租出' "
                                              "ORDER BY VehicleItemID");
    const int later = booked.size();
    booked += rented.mid(0, 2);
    for (int i = 0; i < booked.size(); ++i) {
        const QVariantList& customer = customers[i % customers.size()];
        const int from = i < later ? 1 + i : 10 + i;  // the rented ones after they are back
        db::runStatement(c,
                         QStringLiteral("INSERT INTO yuding (YuDingNumber, VehicleItemID, CustomerID, DateOn, DateOff, "
                                        "Status, Descr, EmployeeName, Position1, Position2, Driver, PCDD) VALUES (?, ?, ?, "
                                        "?, ?, '确认', '', '张明', ?, ?, '否', ?)"),
                         {QString(QStringLiteral("YD%1%2").arg(today.addDays(-1).toString(QStringLiteral("yyyyMMdd"))).arg(i + 1) +
                                  customer[1].toString()),
                          booked[i][0], customer[0], at(from, 9), at(from + 3, 18), booked[i][1], booked[i][1],
                          booked[i][1]});
    }
    const char* const wishes[][2] = {{"凯美瑞", "东城店"}, {"GL8", "西城店"}};
    for (int i = 0; i < 2; ++i) {
        const QVariantList& customer = customers[(i + 1) % customers.size()];
        db::runStatement(c,
                         QStringLiteral("INSERT INTO hxyd (YuDingNumber, VehicleName, CustomerID, DateOn, DateOff, Status, "
                                        "Descri, Employee, RShop, Driver, DFSJ) VALUES (?, ?, ?, ?, ?, '候选', '', '刘芳', ?, "
                                        "'否', ?)"),
                         {QString(QStringLiteral("HXYD%1%2").arg(today.toString(QStringLiteral("yyyyMMdd"))).arg(i + 1) +
                                  customer[1].toString()),
                          QString::fromUtf8(wishes[i][0]), customer[0], at(5 + i, 10), at(8 + i, 10),
                          QString::fromUtf8(wishes[i][1]), at(6 + i, 10)});
    }
}

// Demo repairs: repair shops and types, an open repair of each vehicle standing "修理", and
// completed repairs of free vehicles in several shops, each with its ledger row.
void loadRepairDemo(db::Connection& c) {
    const char* const garages[][5] = {{"东风汽修厂", "北京市东城区修车路 3 号", "01067770001", "dongfeng@fix.cn", "孙师傅"},
                                      {"顺达汽车维修", "北京市西城区汽修街 9 号", "01067770002", "", "周师傅"}};
    for (const auto& g : garages)
        db::runStatement(c,
                         QStringLiteral("INSERT INTO repairshop (RepairShopName, Address, Phone, Email, Contract) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {QString::fromUtf8(g[0]), QString::fromUtf8(g[1]), QString::fromUtf8(g[2]),
                          *g[3] ? QVariant(QString::fromUtf8(g[3])) : QVariant(), QString::fromUtf8(g[4])});
    for (const char* t : {"机修", "钣金", "喷漆", "电路"})
        db::runStatement(c, QStringLiteral("INSERT INTO fixtype (FixTypeName) VALUES (?)"), {QString::fromUtf8(t)});
    const auto vehicles = [&](const char* sql) {
        QSqlQuery q = db::runStatement(c, QString::fromUtf8(sql), {});
        QVector<QVariantList> out;
        while (q.next()) out.push_back({q.value(0), q.value(1)});
        return out;
    };
    const QDateTime now = QDateTime::currentDateTime();
    const auto when = [](const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    const auto add = [&](const QVariantList& v, int n, const QDateTime& on, const QVariant& off, const QVariant& fee) {
        const QString bh = documentNumber(QStringLiteral("WX"), on);
        db::runStatement(c,
                         QStringLiteral("INSERT INTO fix (VehicleItemID, RepairShopName, EmployeeName, FixTypeName, FixName, "
                                        "DateOn, DateOffYJ, FeeYuJi, Descr, BH, DateOff, FeeFix) VALUES (?, ?, '张明', ?, ?, "
                                        "?, ?, ?, '', ?, ?, ?)"),
                         {v[0], QString::fromUtf8(garages[n % 2][0]), QString::fromUtf8(n % 2 ? "钣金" : "机修"),
                          QString::fromUtf8(n % 2 ? "前保险杠修复" : "更换刹车片"), when(on),
                          on.date().addDays(2).toString(Qt::ISODate), 300 + 50 * n, bh, off, fee});
        if (off.isValid())
            db::runStatement(c, QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, feefix, BH) VALUES (?, ?, ?, ?)"),
                             {v[1], off, fee, bh});
    };
    const QVector<QVariantList> inRepair =
        vehicles("SELECT VehicleItemID, SerialNumber FROM vehicleitem WHERE Status = '修理' ORDER BY VehicleItemID");
    for (int i = 0; i < inRepair.size(); ++i) add(inRepair[i], i, now.addDays(-1 - i).addSecs(-3600), {}, {});
    const QVector<QVariantList> done = vehicles(
        "SELECT VehicleItemID, SerialNumber FROM vehicleitem WHERE Status = '待租' ORDER BY VehicleItemID");
    for (int i = 0; i < std::min<int>(6, done.size()); ++i) {
        const QDateTime on = now.addDays(-30 + 4 * i).addSecs(-7200 - 60 * i);
        add(done[i], i, on, when(on.addDays(1)), QStringLiteral("%1.50").arg(280 + 45 * i));
    }
}

// Demo data for a look at the program: loaded into a database without vehicles only.
int cmdDemo() {
    auto c = openConfigured(false);
    QSqlQuery any = db::runStatement(*c, QStringLiteral("SELECT COUNT(*) FROM vehicleitem"), {});
    if (any.next() && any.value(0).toInt() > 0) {
        std::fprintf(stderr, "已有车辆，未载入演示数据。\n");
        return 0;
    }
    const auto run = [&](const char* sql, const QVariantList& values) {
        db::runStatement(*c, QString::fromUtf8(sql), values);
    };
    const char* const shops[] = {"东城店", "西城店", "南城店"};
    for (const char* shop : shops)
        run("INSERT INTO RShop (RShopName, Address, Phone) VALUES (?, ?, ?)",
            {QString::fromUtf8(shop), QStringLiteral("城区大道 1 号"), QStringLiteral("01066660000")});
    const char* const sellers[][4] = {{"华北汽贸", "北京市朝阳路 8 号", "01085550001", "王经理"},
                                      {"东方汽车销售", "北京市东四环 20 号", "01085550002", "李女士"},
                                      {"京城二手车行", "北京市南三环 5 号", "01085550003", "赵先生"}};
    for (const auto& r : sellers)
        run("INSERT INTO carsale (CarSaleName, Address, PostID, Phone, Contract) VALUES (?, ?, '100010', ?, ?)",
            {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]), QString::fromUtf8(r[3])});
    const char* const staff[] = {"张明", "刘芳", "陈刚"};
    for (const char* e : staff)
        run("INSERT INTO Employee (EmployeeName, Posi, Status, EType) VALUES (?, '东城店', '在岗', '职员')",
            {QString::fromUtf8(e)});
    struct Model {
        const char* make;
        const char* name;
        int day, week, month, deposit, limit;
    };
    const Model models[] = {{"大众", "桑塔纳", 180, 1100, 4200, 3000, 300}, {"大众", "帕萨特", 280, 1700, 6500, 5000, 300},
                            {"丰田", "卡罗拉", 200, 1250, 4800, 3000, 300}, {"丰田", "凯美瑞", 320, 2000, 7500, 6000, 300},
                            {"本田", "雅阁", 300, 1900, 7000, 5000, 300},   {"别克", "GL8", 450, 2800, 10500, 8000, 400}};
    QStringList makes;
    for (const Model& m : models) {
        const QString make = QString::fromUtf8(m.make);
        if (!makes.contains(make)) {
            run("INSERT INTO vehicletype (VehicleTypeName) VALUES (?)", {make});
            makes << make;
        }
        run("INSERT INTO vehicle (VehicleTypeID, VehicleName, DailyHireCharge, DailyHireChargeW, WeekHireCharge, "
            "MonthHireCharge, Deposit, \"limit\", UnitPaiy, HourPaiy, MonthHireCharge3, MonthHireCharge6, "
            "MonthHireCharge12, UnitPaiyD, HourPaiyD) SELECT VehicleTypeID, ?, ?, ?, ?, ?, ?, ?, 1.5, 30, ?, ?, ?, 2, "
            "40 FROM vehicletype WHERE VehicleTypeName = ?",
            {QString::fromUtf8(m.name), m.day, m.day - 20, m.week, m.month, m.deposit, m.limit, m.day * 2 / 3,
             m.day + 150, m.month + 4000, make});
    }
    const char* const states[] = {"待租", "待租", "租出", "待租", "预定", "修理", "待租", "租出", "调配中"};
    const char* const colours[] = {"黑", "白", "银", "红", "兰", "绿"};
    for (int i = 0; i < 36; ++i) {
        const Model& m = models[i % 6];
        const QString shop = i % 4 == 3 ? QStringLiteral("总部") : QString::fromUtf8(shops[i % 3]);
        run("INSERT INTO vehicleitem (VehicleID, SerialNumber, DatePurchased, PurchasePrice, Color, Status, MoID, BodyID, "
            "CarSaleName, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, YGF, EJWH, YSZSJ, ZWS, RShopName, GZS, "
            "SPF, BJF, DKJE, DKQS, LLV, Descri) SELECT VehicleID, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '新车', '  备胎  千斤顶', "
            "?, ?, 5000, ?, ?, ?, ?, ?, 0, 500, 300, 0, 1, 0, '' FROM vehicle WHERE VehicleName = ?",
            {QStringLiteral("京A%1").arg(10001 + i * 37), QStringLiteral("2023-%1-15").arg(i % 12 + 1, 2, 10, QChar(u'0')),
             QStringLiteral("%1.00").arg(90000 + (i % 6) * 35000), QString::fromUtf8(colours[i % 6]),
             QString::fromUtf8(states[i % 9]), QStringLiteral("EN%1").arg(500100 + i), QStringLiteral("LSV%1").arg(880100 + i),
             QString::fromUtf8(sellers[i % 3][0]), QString::fromUtf8(staff[i % 3]), QStringLiteral("2024-03-01"),
             QStringLiteral("京交运%1").arg(2000 + i), QStringLiteral("2026-%1-01").arg(i % 12 + 1, 2, 10, QChar(u'0')),
             12000 + i * 1371, QStringLiteral("2026-06-30"), QStringLiteral("2026-09-30"), QStringLiteral("2026-12-31"),
             m.make == std::string("别克") ? 7 : 5, shop, QString::fromUtf8(m.name)});
    }
    loadReservationDemo(*c);
    loadRepairDemo(*c);
    std::fprintf(stderr, "演示数据已载入：%d 辆车。\n", 36);
    return 0;
}

int cmdExchangeInit() {
    auto c = openSettings(ConnectDB1::settings(), true);
    const int from = deploy::Schema::versionOf(*c);
    deploy::Schema::instance().init(*c);
    std::fprintf(stderr, "共享数据库版本 %d -> %d\n", from, deploy::Schema::instance().currentVersion());
    return 0;
}

// A company and its first shop, from which it registers its other shops.
int cmdExchangeCompany(const QString& company, const QString& shop) {
    const QString name = company.trimmed(), first = shop.trimmed();
    if (name.isEmpty() || name.size() > 50 || first.isEmpty() || first.size() > 30) {
        std::fprintf(stderr, "公司名称（至多 50 字）和网点名称（至多 30 字）不能为空。\n");
        return 2;
    }
    auto c = openSettings(ConnectDB1::settings(), false);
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

int usage() {
    std::fprintf(stderr, "用法: zarvdb init | admin NAME | has-admin | version | demo | exchange init | exchange company NAME SHOP\n");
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
        if (cmd == QLatin1String("demo")) return cmdDemo();
        if (cmd == QLatin1String("exchange") && args.size() == 2 && args[1] == QLatin1String("init"))
            return cmdExchangeInit();
        if (cmd == QLatin1String("exchange") && args.size() == 4 && args[1] == QLatin1String("company"))
            return cmdExchangeCompany(args[2], args[3]);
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
