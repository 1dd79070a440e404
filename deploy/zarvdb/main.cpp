// zarvdb: the deployment's database tool.
//   zarvdb init          create the configured database or upgrade it to this version
//   zarvdb admin NAME    make the first administrator, with every right
//   zarvdb has-admin     exit 0 when an administrator exists
//   zarvdb version       the schema version of the database and of this program
//   zarvdb demo          loads demo data (shops, sellers, makes, models with prices, vehicles,
//                        customers, open contracts, reservations, members with their accounts,
//                        reminders, deposits and blacklist entries, drivers, the tax rate and
//                        driver fee, the demo users manager and clerk with the password of
//                        ZARV_DEMO_PASSWORD, refuellings, parts dealers, parts, stock and issues,
//                        repair shops and repairs, insurers, policies and accidents, contracts
//                        due today, overdue with an inquiry and settled with fees in every shop,
//                        violations, plate notes, the e-police deposit, transfers, a transfer
//                        request and a loan, service-desk and side-business records, other
//                        fees and management fees over two years) once
//   zarvdb exchange init            create or upgrade the exchange database the exchange settings name
//   zarvdb exchange company NAME SHOP
//                                   register a company on the exchange with its first shop
//   zarvdb exchange demo            loads a small exchange (two companies with shops, offered
//                                   vehicles and requests) into an exchange without companies
//   zarvdb lookup phone FILE        makes the mobile-block file of the phone lookup from the
//                                   offline geocoder of libphonenumber
//   zarvdb lookup areas DIR FILE    makes the ID-area file of the ID lookup from the division
//                                   tables (provinces.csv, cities.csv, areas.csv) in DIR
// The database is the one the user's connection settings name.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

#include "data/ZarvDBCall.h"
#include "data/analysis/FeeLedger.h"
#include "data/connection/ConnectDB.h"
#include "data/fleet/ViolationLedger.h"
#include "data/insurance/InsuranceLedger.h"
#include "data/refuel/RefuelLedger.h"
#include "data/repair/RepairLedger.h"
#include "data/exchange/ConnectDB1.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "data/users/PasswordHash.h"
#include "deploy/demo/ContractDemo.h"
#include "deploy/demo/ExchangeDemo.h"
#include "deploy/demo/FeeDemo.h"
#include "deploy/demo/HomeDemo.h"
#include "deploy/lookup/LookupSources.h"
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

// Demo staff for the administration: shop numbers and price coefficients, the
// tax rate and the driver fee, drivers with their statuses, and two users to
// try the shop rule with, a head-office manager and a branch clerk. Their
// password comes from ZARV_DEMO_PASSWORD or is typed; with neither they get
// no login.
void loadAdminDemo(db::Connection& c) {
    const auto run = [&](const QString& sql, const QVariantList& values) { db::runStatement(c, sql, values); };
    const char* const shops[][3] = {{"总部", "S00", "1"}, {"东城店", "S01", "1"}, {"西城店", "S02", "0.95"}, {"南城店", "S03", "1.1"}};
    for (const auto& s : shops)
        run(QStringLiteral("UPDATE RShop SET BH = ?, xs = ? WHERE RShopName = ?"),
            {QString::fromUtf8(s[1]), QString::fromUtf8(s[2]), QString::fromUtf8(s[0])});
    run(QStringLiteral("DELETE FROM sl"), {});
    run(QStringLiteral("INSERT INTO sl (sl) VALUES (17)"), {});
    run(QStringLiteral("DELETE FROM DriverFee"), {});
    run(QStringLiteral("INSERT INTO DriverFee (DriverFee) VALUES (80)"), {});
    const char* const drivers[][3] = {{"孙强", "东城店", "待命"}, {"周伟", "西城店", "出车"}, {"吴磊", "南城店", "休息"}};
    for (const auto& d : drivers)
        run(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, Sex, DPhone) "
                           "VALUES (?, ?, ?, '司机车管员', '男', '13911110000')"),
            {QString::fromUtf8(d[0]), QString::fromUtf8(d[1]), QString::fromUtf8(d[2])});

    QString pwd = qEnvironmentVariable("ZARV_DEMO_PASSWORD");
    if (pwd.isEmpty() && isatty(STDIN_FILENO)) {
        pwd = readPassword("演示用户 manager 和 clerk 的密码（空：不设登录）: ");
        if (!pwd.isEmpty() && readPassword("再输一次: ") != pwd) {
            std::fprintf(stderr, "两次输入的密码不一致，演示用户不设登录。\n");
            pwd.clear();
        }
    }
    QString manager, clerk;
    for (int i = 0; i < kRightCount; ++i)
        if (i != 53 && i != 54) manager += QStringLiteral(",%1,").arg(i);
    for (int i : {1, 8, 27, 28, 29, 34, 38, 39, 42, 44, 45, 46, 47, 61, 77, 78, 79, 144})
        clerk += QStringLiteral(",%1,").arg(i);
    const bool login = !pwd.trimmed().isEmpty();
    const QVariant stored = login ? QVariant(hashPassword(pwd)) : QVariant();
    const struct {
        const char* name;
        const char* shop;
        const char* post;
        const char* user;
        const QString& powers;
    } users[] = {{"钱经理", "总部", "店长", "manager", manager}, {"郑晓", "东城店", "业务接待", "clerk", clerk}};
    for (const auto& u : users)
        run(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, UserN, Password, Powers) "
                           "VALUES (?, ?, '在岗', ?, ?, ?, ?)"),
            {QString::fromUtf8(u.name), QString::fromUtf8(u.shop), QString::fromUtf8(u.post),
             login ? QString::fromLatin1(u.user) : QString(), stored, u.powers});
    if (!login) std::fprintf(stderr, "演示用户 manager 和 clerk 未设密码，未建登录（可在 ZARV_DEMO_PASSWORD 中给出）。\n");
}

// Demo customers with member accounts on their initial password (the membership demo
// gives the first one a password of its own), a suspended and a blacklisted one, a driver, and an open contract for every
// vehicle on hire.
void loadRentalDemo(db::Connection& c) {
    const char* const people[][5] = {{"10001", "王建国", "13800010001", "东城店", "使用"},
                                     {"10002", "李晓梅", "13800010002", "西城店", "使用"},
                                     {"10003", "赵子龙", "13800010003", "南城店", "使用"},
                                     {"10004", "孙悟能", "13800010004", "东城店", "暂停"},
                                     {"10005", "钱多多", "13800010005", "总部", "使用"}};
    for (const auto& p : people) {
        db::runStatement(c,
                         QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, DPhone, Phone, RShop, CType, "
                                        "MyType, Status, Discount, DJZK, Account, Address) VALUES (?, ?, ?, ?, ?, '普卡会员', "
                                        "'个人', ?, 0.9, 1, 2000, '城区大道 9 号')"),
                         {QString::fromUtf8(p[0]), QString::fromUtf8(p[1]), QString::fromUtf8(p[2]), QString::fromUtf8(p[2]),
                          QString::fromUtf8(p[3]), QString::fromUtf8(p[4])});
        db::runStatement(c, QStringLiteral("INSERT INTO jf (CustomerNumber, ZHYE, JF, MM) VALUES (?, 2000, 0, NULL)"),
                         {QString::fromUtf8(p[0])});
    }
    // A birthday and a wedding anniversary today, for the customer reminder.
    const QString monthDay = QDate::currentDate().toString(QStringLiteral("MM-dd"));
    db::runStatement(c, QStringLiteral("UPDATE customer SET BDate = ? WHERE CustomerNumber = '10002'"),
                     {QString(QStringLiteral("1990-") + monthDay)});
    db::runStatement(c, QStringLiteral("UPDATE customer SET MDate = ? WHERE CustomerNumber = '10003'"),
                     {QString(QStringLiteral("2015-") + monthDay)});
    // One point for each yuan paid.
    db::runStatement(c, QStringLiteral("UPDATE JFZHL SET JFZHL = 1"), {});
    db::runStatement(c,
                     QStringLiteral("INSERT INTO hmd (CustomerNumber, Reason, DateOn, CLJG) VALUES ('10005', '拖欠租金', ?, "
                                    "'停止服务')"),
                     {QString(QDate::currentDate().addDays(-30).toString(Qt::ISODate) + QStringLiteral(" 00:00:00"))});
    db::runStatement(c,
                     QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, Sex, Age, Phone) VALUES "
                                    "('周师傅', '东城店', '在岗', '司机车管员', '男', '45', '13900020001')"),
                     {});
    QSqlQuery rented = db::runStatement(
        c, QStringLiteral("SELECT vi.VehicleItemID, vi.RShopName, vi.BS, v.DailyHireCharge, v.Deposit FROM vehicleitem vi "
                          "JOIN vehicle v ON v.VehicleID = vi.VehicleID WHERE vi.Status = '租出' ORDER BY vi.VehicleItemID"),
        {});
    QVector<QVariantList> cars;
    while (rented.next())
        cars.push_back({rented.value(0), rented.value(1), rented.value(2), rented.value(3), rented.value(4)});
    const QDateTime now = QDateTime(QDate::currentDate(), QTime(9, 0));
    for (int i = 0; i < cars.size(); ++i) {
        const int customer = i % 3;
        const QDateTime on = now.addDays(-1 - i % 5).addSecs(i * 60);
        const QString pact = documentNumber(QStringLiteral("HT"), on, QString::fromUtf8(people[customer][0]));
        const int days = 3 + i % 4;
        const QString rent = QString::number(cars[i][3].toInt() * days);
        db::runStatement(c,
                         QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, DateOn, DateOffYuJu, DateOn1, "
                                        "CGLS, HireModal, HireModal1, EmployeeName1, PCDD, RZJ, ZCTS) SELECT CustomerID, ?, "
                                        "?, ?, ?, ?, ?, '1-7日租', '自驾', '张明', ?, ?, ? FROM customer WHERE "
                                        "CustomerNumber = ?"),
                         {cars[i][0], pact, momentText(on),
                          QString(on.date().addDays(days).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")),
                          momentText(on), cars[i][2], cars[i][1], cars[i][3], days,
                          QString::fromUtf8(people[customer][0])});
        db::runStatement(c,
                         QStringLiteral("INSERT INTO hirefee (HireID, Deposit, HireFee, yj) SELECT HireID, ?, ?, ? FROM hire "
                                        "WHERE PactID = ?"),
                         {cars[i][4], rent, QString::number(cars[i][4].toInt() + rent.toInt()), pact});
    }
}

// A demo extension: the first open contract runs two days longer, its extra rent paid in cash
// with its receipt.
void loadExtensionDemo(db::Connection& c) {
    QSqlQuery first = db::runStatement(
        c, QStringLiteral("SELECT h.HireID, h.PactID, h.DateOn, h.DateOffYuJu, h.RZJ, c.CustomerNumber, c.CustomerName "
                          "FROM hire h JOIN customer c ON c.CustomerID = h.CustomerID WHERE h.Status IS NULL "
                          "ORDER BY h.HireID"),
        {});
    if (!first.next()) return;
    const QVariant id = first.value(0);
    const QString pact = first.value(1).toString();
    const QDateTime on = QDateTime::fromString(first.value(2).toString(), momentFormat());
    const QDate until =
        QDateTime::fromString(first.value(3).toString(), momentFormat()).date().addDays(2);
    const QString extra = QString::number(first.value(4).toDouble() * 2, 'f', 2);
    const QVariantList customer{first.value(5), first.value(6)};
    first.finish();
    db::runStatement(c, QStringLiteral("UPDATE hire SET DateOffYuJu = ?, Descriptio = '续租两天' WHERE HireID = ?"),
                     {momentText(QDateTime(until, on.time())), id});
    db::runStatement(c, QStringLiteral("UPDATE hirefee SET XHireFee = ?, yj = yj + ? WHERE HireID = ?"), {extra, extra, id});
    db::runStatement(c,
                     QStringLiteral("INSERT INTO skjl (Employee, DateOn, sk, zl, SKFS, CusBH, CusName, BH, JLJF) VALUES "
                                    "('张明', ?, ?, 0, '现金方式', ?, ?, ?, '0')"),
                     {zarv::now(), extra, customer[0],
                      customer[1], pact});
}

// For returns and swaps: the fuel at departure of every open demo contract, the second with
// a driver, the third overdue, the fourth with an amount still owed.
void loadReturnDemo(db::Connection& c) {
    db::runStatement(c, QStringLiteral("UPDATE hire SET CYL = '40' WHERE Status IS NULL"), {});
    QSqlQuery open = db::runStatement(
        c, QStringLiteral("SELECT HireID, PactID FROM hire WHERE Status IS NULL ORDER BY HireID"), {});
    QVector<QVariantList> hires;
    while (open.next()) hires.push_back({open.value(0), open.value(1)});
    if (hires.size() < 4) return;
    db::runStatement(c,
                     QStringLiteral("UPDATE hire SET HireModal = '日租', HireModal1 = '代驾', Driver = '周师傅' "
                                    "WHERE HireID = ?"),
                     {hires[1][0]});
    const QDate today = QDate::currentDate();
    db::runStatement(c, QStringLiteral("UPDATE hire SET DateOffYuJu = ? WHERE HireID = ?"),
                     {QString(today.addDays(-1).toString(Qt::ISODate) + QStringLiteral(" 18:00:00")), hires[2][0]});
    db::runStatement(c,
                     QStringLiteral("INSERT INTO fktx (HTBH, JK, YK, DateOn, BH, MC, SN) SELECT h.PactID, 500, 300, ?, "
                                    "c.CustomerNumber, c.CustomerName, vi.SerialNumber FROM hire h JOIN customer c ON "
                                    "c.CustomerID = h.CustomerID JOIN vehicleitem vi ON vi.VehicleItemID = "
                                    "h.VehicleItemID WHERE h.HireID = ?"),
                     {QString(today.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")), hires[3][0]});
}

// Demo reservations: one for each reserved vehicle (the first picked up today), two on rented
// ones (after their return), and two candidates; for customers of the demo (three are made
// when there are none).
void loadReservationDemo(db::Connection& c) {
    const auto rows = [&](const char* sql) {
        QSqlQuery q = db::runStatement(c, QString::fromUtf8(sql), {});
        QVector<QVariantList> out;
        while (q.next()) out.push_back({q.value(0), q.value(1)});
        return out;
    };
    if (rows("SELECT CustomerID, CustomerNumber FROM customer").isEmpty()) {
        const char* const people[][4] = {{"10001", "王建国", "13800010001", "东城店"},
                                         {"10002", "李晓梅", "13800010002", "西城店"},
                                         {"10003", "赵子龙", "13800010003", "南城店"}};
        for (const auto& p : people) {
            db::runStatement(c,
                             QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, DPhone, RShop, CType, "
                                            "MyType, Status, Discount, DJZK) VALUES (?, ?, ?, ?, '普卡会员', '个人', "
                                            "'使用', 1, 1)"),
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
        // The first is picked up today (one to turn into a rental), the rented ones after they are back.
        const int from = i < later ? i : 10 + i;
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

// Demo membership: balances (the first customer's account with a password made
// now and told once, the second on its initial one), top-ups and receipts, a
// contract paid in instalments with what is still owed, deposits awaiting and
// refunded, blacklist entries in force and lifted.
void loadMemberDemo(db::Connection& c) {
    const auto run = [&](const char* sql, const QVariantList& values) { db::runStatement(c, QString::fromUtf8(sql), values); };
    QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT CustomerNumber, CustomerName FROM customer ORDER BY CustomerID"), {});
    QVector<QStringList> people;
    while (q.next() && people.size() < 3) people.push_back({q.value(0).toString(), q.value(1).toString()});
    if (people.size() < 3) return;
    const QDate today = QDate::currentDate();
    const auto day = [&](int d) { return today.addDays(d).toString(Qt::ISODate); };
    const auto when = [&](int d, int hour) { return momentText(QDateTime(today.addDays(d), QTime(hour, 0))); };
    QString password;
    for (int i = 0; i < 6; ++i) password += QChar(u'0' + QRandomGenerator::system()->bounded(10));
    const char* const balances[] = {"1500.00", "300.00", "0.00"};
    for (int i = 0; i < 3; ++i) {
        run("UPDATE customer SET Account = ?, CType = '普卡会员', JF = ? WHERE CustomerNumber = ?",
            {QString::fromLatin1(balances[i]), 120 * (3 - i), people[i][0]});
        run("UPDATE jf SET ZHYE = ?, JF = ?, MM = ? WHERE CustomerNumber = ?",
            {QString::fromLatin1(balances[i]), 120 * (3 - i), i == 0 ? QVariant(hashPassword(password)) : QVariant(),
             people[i][0]});
    }
    for (int i = 0; i < 3; ++i) {
        run("INSERT INTO czjl (JE, DateOn, Employee, CusBH, CusName, Descri, bh) VALUES (?, ?, '张明', ?, ?, '', ?)",
            {QStringLiteral("%1.00").arg(500 * (i + 1)), when(-20 + i, 10), people[i % 2][0], people[i % 2][1],
             QStringLiteral("SKD%1%2").arg(today.addDays(-20 + i).toString(QStringLiteral("yyyyMMdd"))).arg(i + 1)});
        run("INSERT INTO skjl (Employee, DateOn, sk, zl, SKFS, CusBH, CusName, BH, JLJF) "
            "VALUES ('张明', ?, ?, 0, '现金', ?, ?, ?, 0)",
            {when(-10 + i, 15), QStringLiteral("%1.50").arg(800 + i * 100), people[i][0], people[i][1],
             QStringLiteral("HT%1%2").arg(today.addDays(-10 + i).toString(QStringLiteral("yyyyMMdd")), people[i][0])});
    }
    // A contract of the second customer paid in two instalments so far, 1200 still owed.
    const QString contract = QStringLiteral("HT%1%2%3").arg(today.addDays(-30).toString(QStringLiteral("yyyyMMdd")), QStringLiteral("090000"), people[1][0]);
    const auto reminder = [&](const char* paid, const char* owed, int due, const QVariant& status) {
        run("INSERT INTO fktx (HTBH, JK, YK, DateOn, Descri, FKFS, BH, MC, Phone, SN, status) "
            "VALUES (?, ?, ?, ?, ?, '现金', ?, ?, '13800010002', '京A10038', ?)",
            {contract, QString::fromLatin1(paid), QString::fromLatin1(owed), day(due), day(due - 30), people[1][0],
             people[1][1], status});
    };
    reminder("1000.00", "2000.00", -1, QStringLiteral("本期已付"));
    reminder("800.00", "1200.00", 14, QVariant());
    const auto deposit = [&](int i, int back, const QVariant& refund) {
        run("INSERT INTO dzyj (HTBH, BH, DateOn, DateOff, MC, yj, Descri, SN, tk, tksj, wz, status) "
            "VALUES (?, ?, ?, ?, ?, 2000, '', ?, ?, ?, ?, ?)",
            {QStringLiteral("HT%1%2%3").arg(today.addDays(-back - 5).toString(QStringLiteral("yyyyMMdd")), QStringLiteral("100000"), people[i][0]),
             people[i][0], when(-back - 5, 10), when(-back, 17), people[i][1], QStringLiteral("京A1%1").arg(111 * (i + 1)),
             refund, refund.isNull() ? QVariant() : QVariant(when(-2, 11)),
             refund.isNull() ? QVariant() : QVariant(QStringLiteral("无违章")),
             refund.isNull() ? QVariant() : QVariant(QStringLiteral("已结清"))});
    };
    deposit(0, 3, QVariant());
    deposit(2, 8, QVariant());
    deposit(1, 40, QStringLiteral("2000.00"));
    run("INSERT INTO hmd (CustomerNumber, Reason, CLJG, ShenHe, DateOn, Descri) VALUES (?, '拖欠租金', '停止租车', '张明', ?, '')",
        {people[2][0], when(-5, 0)});
    run("INSERT INTO hmd (CustomerNumber, Reason, CLJG, ShenHe, DateOn, DateOff, Employee, Descri) "
        "VALUES (?, '还车逾期', '已补缴', '刘芳', ?, ?, '陈刚', '')",
        {people[0][0], when(-60, 0), when(-30, 0)});
    std::fprintf(stderr, "会员 %s 的帐户密码：%s（只显示这一次）。\n", qPrintable(people[0][0]), qPrintable(password));
}

// Demo refuellings with their ledger rows in every shop (stored as the refuelling window
// stores them), parts dealers, part types and parts, stock items and two of them issued to vehicles.
void loadRefuelDemo(ZarvDBCall& call) {
    db::Connection& c = *call.connection();
    const auto run = [&](const QString& sql, const QVariantList& values) { db::runStatement(c, sql, values); };
    QVector<QVariantList> cars;
    QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT VehicleItemID, SerialNumber FROM vehicleitem ORDER BY "
                                                     "VehicleItemID"),
                                   {});
    while (q.next()) cars.push_back({q.value(0), q.value(1)});
    if (cars.isEmpty()) return;
    const QDateTime first(QDate::currentDate().addDays(-20), QTime(8, 30));
    const char* const grades[] = {"93#", "97#", "93#", "其它"};
    const char* const staff[] = {"张明", "刘芳", "陈刚"};
    for (int i = 0; i < 12; ++i) {
        const QVariantList& car = cars[(i * 5) % cars.size()];
        const QDateTime at = first.addDays(i).addSecs(i * 1500);
        const QString bh = QStringLiteral("JY") + at.toString(QStringLiteral("yyyyMMddHHmmss"));
        const int litres = 30 + i * 3, cents = 780 + (i % 3) * 25;
        addRefuelling(call, car[0].toInt(), car[1].toString(), momentText(at), QStringLiteral("汽油"),
                      QString::fromUtf8(grades[i % 4]),
                      QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0')),
                      QString::number(litres), QString::fromUtf8(staff[i % 3]), QString(),
                      QString::number(15000 + i * 420), bh);
    }
    const char* const dealers[][4] = {{"华南汽车配件", "广州市天河路 18 号", "02087650001", "陈经理"},
                                      {"北方汽配城", "北京市丰台路 6 号", "01067650002", "周先生"},
                                      {"东方零部件", "上海市浦东大道 9 号", "02157650003", "吴女士"}};
    for (const auto& d : dealers)
        run(QStringLiteral("INSERT INTO dealer (DealerName, Address, Phone, Email, Contract, Descri) VALUES (?, ?, ?, '', "
                           "?, '')"),
            {QString::fromUtf8(d[0]), QString::fromUtf8(d[1]), QString::fromUtf8(d[2]), QString::fromUtf8(d[3])});
    const char* const parts[][4] = {{"发动机", "机油滤清器", "W712", "通用"},   {"发动机", "火花塞", "BKR6E", "通用"},
                                    {"制动", "刹车片", "前轮", "凯美瑞"},       {"制动", "刹车盘", "后轮", "帕萨特"},
                                    {"车身", "后视镜", "左侧", "GL8"}};
    for (const auto& p : parts) {
        run(QStringLiteral("INSERT INTO fittingstype (FittingsTypeName) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM "
                           "fittingstype WHERE FittingsTypeName = ?)"),
            {QString::fromUtf8(p[0]), QString::fromUtf8(p[0])});
        run(QStringLiteral("INSERT INTO fittings (FittingsTypeID, FittingsName, Standard, FitVehicle, Description) SELECT "
                           "FittingsTypeID, ?, ?, ?, '' FROM fittingstype WHERE FittingsTypeName = ?"),
            {QString::fromUtf8(p[1]), QString::fromUtf8(p[2]), QString::fromUtf8(p[3]), QString::fromUtf8(p[0])});
    }
    for (int i = 0; i < 10; ++i)
        run(QStringLiteral("INSERT INTO fittingsitem (FittingsID, DatePurchased, EmployeeName, Status, Price, Description, "
                           "Tag, DealerName) SELECT FittingsID, ?, ?, '可用', ?, '', ?, ? FROM fittings WHERE FittingsName = ?"),
            {QDate::currentDate().addDays(-30 + i).toString(Qt::ISODate), QString::fromUtf8(staff[i % 3]),
             QString::number(45 + i * 30), QStringLiteral("RK%1").arg(1001 + i), QString::fromUtf8(dealers[i % 3][0]),
             QString::fromUtf8(parts[i % 5][1])});
    for (int i = 0; i < 2; ++i) {
        const QString tag = QStringLiteral("RK%1").arg(1001 + i);
        run(QStringLiteral("INSERT INTO fittingsuse (FittingsItemID, VehicleItemID, EmployeeName, PutDate, Descr) SELECT "
                           "FittingsItemID, ?, ?, ?, '保养更换' FROM fittingsitem WHERE Tag = ?"),
            {cars[i * 3][0], QString::fromUtf8(staff[i]), QDate::currentDate().addDays(-5 + i).toString(Qt::ISODate), tag});
        run(QStringLiteral("UPDATE fittingsitem SET Status = '使用中' WHERE Tag = ?"), {tag});
    }
}

// Demo repairs: repair shops and types, an open repair of each vehicle standing "修理", and
// completed repairs of free vehicles in several shops, each sent to repair and completed as
// the repair windows do it, with its ledger row.
void loadRepairDemo(ZarvDBCall& call) {
    db::Connection& c = *call.connection();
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
    const auto garage = [&](int n) { return QString::fromUtf8(garages[n % 2][0]); };
    const auto type = [](int n) { return QString::fromUtf8(n % 2 ? "钣金" : "机修"); };
    const auto job = [](int n) { return QString::fromUtf8(n % 2 ? "前保险杠修复" : "更换刹车片"); };
    const auto due = [](const QDateTime& on) { return on.date().addDays(2).toString(Qt::ISODate); };
    // The vehicles standing "修理" came so with the fleet: their open repairs are stored as they stand.
    const QVector<QVariantList> inRepair =
        vehicles("SELECT VehicleItemID, SerialNumber FROM vehicleitem WHERE Status = '修理' ORDER BY VehicleItemID");
    for (int i = 0; i < inRepair.size(); ++i) {
        const QDateTime on = now.addDays(-1 - i).addSecs(-3600);
        db::runStatement(c,
                         QStringLiteral("INSERT INTO fix (VehicleItemID, RepairShopName, EmployeeName, FixTypeName, FixName, "
                                        "DateOn, DateOffYJ, FeeYuJi, Descr, BH) VALUES (?, ?, '张明', ?, ?, ?, ?, ?, '', ?)"),
                         {inRepair[i][0], garage(i), type(i), job(i), momentText(on), due(on), 300 + 50 * i,
                          documentNumber(QStringLiteral("WX"), on)});
    }
    const QVector<QVariantList> done = vehicles(
        "SELECT VehicleItemID, SerialNumber FROM vehicleitem WHERE Status = '待租' ORDER BY VehicleItemID");
    for (int i = 0; i < std::min<int>(6, done.size()); ++i) {
        const QDateTime on = now.addDays(-30 + 4 * i).addSecs(-7200 - 60 * i);
        const QString bh = documentNumber(QStringLiteral("WX"), on);
        const QString vehicle = done[i][0].toString();
        call.FixAdd(garage(i), vehicle.toInt(), QStringLiteral("张明"), type(i), job(i), momentText(on), due(on),
                    QString::number(300 + 50 * i), QString(), bh);
        QSqlQuery f = db::runStatement(c, QStringLiteral("SELECT FixID FROM fix WHERE BH = ?"), {bh});
        if (!f.next()) continue;
        completeRepair(call, f.value(0).toString(), vehicle, momentText(on.addDays(1)),
                       QStringLiteral("%1.50").arg(280 + 45 * i), QString());
    }
}

// Demo insurance: insurers and kinds, a policy for every fourth vehicle (some ending within
// 30 days, for the insurance reminder), and accidents of both kinds, each stored with its
// ledger row as the policy and accident windows store them.
void loadInsuranceDemo(ZarvDBCall& call) {
    db::Connection& c = *call.connection();
    const auto run = [&](const QString& sql, const QVariantList& values) { db::runStatement(c, sql, values); };
    const char* const insurers[][5] = {{"平安保险", "深圳市福田路 1 号", "518000", "95511", "刘经理"},
                                       {"人保财险", "北京市西城路 2 号", "100032", "95518", "赵经理"},
                                       {"太平洋保险", "上海市浦东路 3 号", "200120", "95500", "钱经理"}};
    for (const auto& i : insurers)
        run(QStringLiteral("INSERT INTO safety (SafetyName, Address, PostID, Phone, Contract, Descri) VALUES (?, ?, ?, "
                           "?, ?, '')"),
            {QString::fromUtf8(i[0]), QString::fromUtf8(i[1]), QString::fromUtf8(i[2]), QString::fromUtf8(i[3]),
             QString::fromUtf8(i[4])});
    const char* const kinds[] = {"交强险", "商业险", "第三者责任险", "车损险"};
    for (const char* k : kinds)
        run(QStringLiteral("INSERT INTO safetytype (SafetyTypeName) VALUES (?)"), {QString::fromUtf8(k)});
    QVector<QVariantList> cars;
    QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT VehicleItemID, SerialNumber FROM vehicleitem ORDER BY "
                                                     "VehicleItemID"),
                                   {});
    while (q.next()) cars.push_back({q.value(0), q.value(1)});
    const char* const staff[] = {"张明", "刘芳", "陈刚"};
    const QDate today = QDate::currentDate();
    for (int i = 0; i < cars.size(); i += 4) {
        const int n = i / 4;
        // Every other policy runs out within the next 30 days.
        const QDate off = n % 2 ? today.addDays(5 + n * 2) : today.addDays(120 + n * 10);
        const QDate on = off.addYears(-1).addDays(1);
        const QString bh = documentNumber(QStringLiteral("BXF"), QDateTime(on, QTime(9, n)));
        const QString price = QStringLiteral("%1.50").arg(900 + n * 130);
        BuySafety p;
        p.let(QStringLiteral("VehicleItemID"), cars[i][0]);
        p.let(QStringLiteral("SerialNumber"), cars[i][1]);
        p.let(QStringLiteral("SafetyName"), QString::fromUtf8(insurers[n % 3][0]));
        p.let(QStringLiteral("SafetyTypeName"), QString::fromUtf8(kinds[n % 4]));
        p.let(QStringLiteral("DateOn"), on.toString(Qt::ISODate));
        p.let(QStringLiteral("DateOff"), off.toString(Qt::ISODate));
        p.let(QStringLiteral("EmployeeName"), QString::fromUtf8(staff[n % 3]));
        p.let(QStringLiteral("Price"), price);
        p.let(QStringLiteral("Description"), QString());
        p.let(QStringLiteral("BaoDanID"), QStringLiteral("BD%1").arg(70001 + n));
        p.let(QStringLiteral("BH"), bh);
        addPolicy(call, p);
    }
    const char* const customers[] = {"王强", "李娜"};
    for (int i = 0; i < std::min<int>(6, cars.size()); ++i) {
        const bool byCustomer = i % 2 == 1;
        const QVariantList& car = cars[(i * 7 + 2) % cars.size()];
        const QDateTime at(today.addDays(-40 + i * 6), QTime(14, 10 + i));
        const QString bh = documentNumber(byCustomer ? QStringLiteral("SGC") : QStringLiteral("SGE"), at);
        const int third = 200 + i * 50, medical = i * 100, paid = 300 + i * 80, callOut = 80, towing = 120 + i * 10;
        const int costs = third + medical;
        const auto number = [](int v) { return QString::number(v); };
        Accident a;
        const std::pair<const char*, QVariant> values[] = {
            {"VehicleItemID", car[0]},
            {"SerialNumber", car[1]},
            {"EmployeeName", byCustomer ? QString() : QString::fromUtf8(staff[i % 3])},
            {"CustomerName", byCustomer ? QString::fromUtf8(customers[i % 2]) : QString()},
            {"HappenDate", at.toString(QStringLiteral("yyyy-MM-dd"))},
            {"VLossLevel", QStringLiteral("后保险杠受损")},
            {"PLossLevel", medical ? QStringLiteral("轻伤一人") : QStringLiteral("无")},
            {"VLossMoney", number(costs)},
            {"PLossMoney", number(medical)},
            {"Site", QStringLiteral("长安街%1号路口").arg(10 + i)},
            {"Reason", QStringLiteral("追尾")},
            {"PoliceSlant", QStringLiteral("对方全责")},
            {"CountSlant", QString()},
            {"SafetyName", QString::fromUtf8(insurers[i % 3][0])},
            {"Damage", number(paid)},
            {"Descri", QString()},
            {"PFJE", number(paid)},
            {"CE", number(paid - costs)},
            {"DSZQK", QStringLiteral("对方车辆受损")},
            {"DSZFY", number(third)},
            {"QTQK", QString()},
            {"QTFY", number(0)},
            {"CCF", number(callOut)},
            {"TCF", number(towing)},
            {"QXF", number(0)},
            {"BTF", number(0)},
            {"SYF", number(0)},
            {"QTF", number(0)},
            {"ZF", number(callOut + towing)},
            {"BH", bh},
        };
        for (const auto& [name, value] : values) a.let(QLatin1String(name), value);
        addAccident(call, byCustomer ? AccidentKind::Customer : AccidentKind::Employee, a);
    }
}

// Demo fleet operations: violations with their ledger rows (stored as the violation window
// stores them), plate notes, the e-police deposit, a closed and an open transfer (of the
// vehicle standing "调配中"), a transfer request and a borrowed vehicle with its loan.
void loadFleetOpsDemo(ZarvDBCall& call) {
    db::Connection& c = *call.connection();
    const auto run = [&](const QString& sql, const QVariantList& values) { return db::runStatement(c, sql, values); };
    QVector<QVariantList> cars;
    QSqlQuery q = run(QStringLiteral("SELECT VehicleItemID, SerialNumber, RShopName, Status FROM vehicleitem "
                                     "ORDER BY VehicleItemID"),
                      {});
    while (q.next()) cars.push_back({q.value(0), q.value(1), q.value(2), q.value(3)});
    if (cars.isEmpty()) return;
    const QDateTime first(QDate::currentDate().addDays(-40), QTime(9, 15));
    const char* const places[][3] = {{"长安街与东单路口", "闯红灯", "东城交警大队"},
                                     {"二环路德胜门", "超速 20%", "西城交警大队"},
                                     {"南三环木樨园桥", "违章停车", "丰台交警大队"}};
    const char* const people[] = {"张明", "刘芳", "陈刚"};
    for (int i = 0; i < 8; ++i) {
        const QVariantList& car = cars[(i * 7) % cars.size()];
        const QDateTime at = first.addDays(i * 4).addSecs(i * 1800);
        const QString bh = documentNumber(QStringLiteral("WZ"), at);
        const int fine = 100 + 50 * (i % 4), collected = i % 3 ? fine : 0;
        addViolation(call, bh,
                     {car[1].toString(), at.toString(QStringLiteral("yyyy-MM-dd")), QString::fromUtf8(places[i % 3][0]),
                      QString::fromUtf8(places[i % 3][1]), QString::fromUtf8(places[i % 3][2]),
                      QString::fromUtf8(people[i % 3]), QString::number(fine), QStringLiteral("罚款扣分"),
                      QString::number(collected), QString()});
    }
    const char* const notes[][2] = {{"换机油", "保养部"}, {"续保险", "请联系保险公司"}, {"更换轮胎", ""}};
    for (int i = 0; i < 3; ++i)
        run(QStringLiteral("INSERT INTO txsn (sn, nr, DateOn, Employee, Descri) VALUES (?, ?, ?, ?, ?)"),
            {cars[i * 2][1], QString::fromUtf8(notes[i][0]), QDate::currentDate().addDays(3 + i * 5).toString(Qt::ISODate),
             QString::fromUtf8(people[i]), QString::fromUtf8(notes[i][1])});
    run(QStringLiteral("UPDATE yj SET yj = 500"), {});
    const QDateTime now = QDateTime::currentDateTime();
    // A transfer ended twelve days ago brought the second vehicle to its shop; the vehicle
    // standing "调配中" is on its way.
    const auto transfer = [&](const QVariantList& car, bool open) {
        const QString here = car[2].toString();
        const QString other = here == QStringLiteral("东城店") ? QStringLiteral("西城店") : QStringLiteral("东城店");
        const QDateTime on = open ? now.addSecs(-3 * 3600) : now.addDays(-12);
        run(QStringLiteral("INSERT INTO vehiclemove (VehicleItemID, SerialNumber, PositionNow, PositionTo, DateOn, "
                           "DateOffYJ, DateOff, Driver, EmployeeName, Descri, PriorStatus, Result) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?, '张明', '刘芳', ?, '待租', ?)"),
            {car[0], car[1], open ? here : other, open ? other : here, momentText(on), momentText(on.addSecs(5 * 3600)),
             open ? QVariant() : QVariant(momentText(on.addSecs(4 * 3600))),
             open ? QStringLiteral("调往分店") : QStringLiteral("已到达"),
             open ? QVariant() : QVariant(QStringLiteral("完成"))});
    };
    if (cars.size() > 1) transfer(cars[1], false);
    for (const QVariantList& car : cars)
        if (car[3].toString() == QStringLiteral("调配中")) {
            transfer(car, true);
            break;
        }
    run(QStringLiteral("INSERT INTO askmove (RShop1, RShop2, QQSJ, Status, Descri, SerialNumber) VALUES "
                       "('西城店', '东城店', ?, '请求', '周末用车高峰', ?)"),
        {momentText(now.addDays(-1)), cars[0][1]});
    QSqlQuery m = run(QStringLiteral("SELECT VehicleID FROM vehicle ORDER BY VehicleID"), {});
    if (!m.next()) return;
    const QVariant model = m.value(0);
    run(QStringLiteral("INSERT INTO jd (VehicleID, BXK, JDName, address, Contract, Phone, MPhone, SerialNumber, Dateon, "
                       "Dateoff, jdje, Color, MoID, BodyID, ysz, ylf, beijian, Descri, Employee) VALUES (?, '京交运9001', "
                       "'顺达租车公司', '北京市通州区运河路 2 号', '孙经理', '01069990001', '13900000001', '京C90001', ?, ?, "
                       "'3000', '白', 'EN900001', 'LSV900001', '', 'BD900001', '  备胎  千斤顶', '旺季借用', '张明')"),
        {model, momentText(now.addDays(-5)), momentText(now.addDays(25))});
    run(QStringLiteral("INSERT INTO vehicleitem (VehicleID, SerialNumber, Color, Status, MoID, BodyID, Descri, EmployeeName, "
                       "YLF, BXK, BeiJian, RShopName, Status1, TY) VALUES (?, '京C90001', '白', '待租', 'EN900001', "
                       "'LSV900001', '旺季借用', '张明', 'BD900001', '京交运9001', '  备胎  千斤顶', '东城店', '0', 0)"),
        {model});
}

// Demo service desk: rescue calls on open contracts and complaints of customers in several
// shops, a consultation of every category, job seekers with a car, used cars for sale and
// accompanied-driving orders booked, dispatched and settled.
void loadDeskDemo(db::Connection& c) {
    const auto run = [&](const char* sql, const QVariantList& values) {
        db::runStatement(c, QString::fromUtf8(sql), values);
    };
    const QDateTime now = QDateTime::currentDateTime();
    const char* const shops[] = {"东城店", "西城店", "南城店"};
    const char* const asked[][2] = {{"爆胎，需换备胎", "已派人换胎"}, {"电瓶亏电无法启动", "已搭电"},
                                    {"追尾事故，需拖车", "已拖至修理厂"}, {"钥匙锁在车内", "已送备用钥匙"}};
    QSqlQuery hires = db::runStatement(
        c, QStringLiteral("SELECT h.PactID, cu.CustomerName, cu.Phone, v.VehicleName, vi.SerialNumber, vi.RShopName "
                          "FROM hire h JOIN customer cu ON cu.CustomerID = h.CustomerID JOIN vehicleitem vi ON "
                          "vi.VehicleItemID = h.VehicleItemID LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID "
                          "WHERE h.Status IS NULL ORDER BY h.HireID"),
        {});
    for (int i = 0; hires.next() && i < 6; ++i) {
        const QString shop = hires.value(5).toString() == QStringLiteral("总部") ? QString::fromUtf8(shops[i % 3])
                                                                                 : hires.value(5).toString();
        run("INSERT INTO jy (Customer, Phone, HireID, VehicleName, SerialNumber, JYNR, CLJG, Employee, SLSJ, Descri, "
            "address, Rshop) VALUES (?, ?, ?, ?, ?, ?, ?, '张明', ?, '', ?, ?)",
            {hires.value(1), hires.value(2), hires.value(0), hires.value(3), hires.value(4),
             QString::fromUtf8(asked[i % 4][0]), QString::fromUtf8(asked[i % 4][1]),
             momentText(now.addDays(-i).addSecs(-3000 * i)),
             QStringLiteral("京通快速路 %1 公里处").arg(3 + i * 2), shop});
    }
    const char* const complaints[][3] = {{"车内有烟味", "已重新清洁并致歉", "满意"},
                                         {"还车等候时间过长", "已优化还车流程", "基本满意"},
                                         {"押金退还慢", "已加急办理", "满意"}};
    QSqlQuery customers = db::runStatement(
        c, QStringLiteral("SELECT CustomerName, Address, Phone FROM customer ORDER BY CustomerID"), {});
    for (int i = 0; customers.next() && i < 3; ++i)
        run("INSERT INTO ts (Customer, address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, Descri) VALUES (?, ?, ?, ?, ?, "
            "?, ?, ?, '')",
            {customers.value(0), customers.value(1), customers.value(2), QString::fromUtf8(complaints[i][0]),
             QString::fromUtf8(complaints[i][1]), QString::fromUtf8(shops[i]), momentText(now.addDays(-2 * i - 1)),
             QString::fromUtf8(complaints[i][2])});
    const char* const consultations[][3] = {{"车辆咨询", "车型咨询", "赵先生"},   {"价格咨询", "租车价格及押金费用咨询", "钱女士"},
                                            {"网点咨询", "租车网点咨询", "孙先生"}, {"业务咨询", "租车所需证件咨询", "李女士"},
                                            {"会员咨询", "会员积分咨询", "周先生"}, {"其它咨询", "救援服务咨询", "吴女士"}};
    for (int i = 0; i < 6; ++i)
        run("INSERT INTO zx (lx, mc, dateon, zxr, phone, descri) VALUES (?, ?, ?, ?, ?, '')",
            {QString::fromUtf8(consultations[i][0]), QString::fromUtf8(consultations[i][1]),
             momentText(now.addDays(-i).addSecs(-1800 * i)), QString::fromUtf8(consultations[i][2]),
             QStringLiteral("1391000%1").arg(1000 + i)});
    run("INSERT INTO dc (CName, Age, Sex, JL, XL, SFZ, JSZ, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, Descri) "
        "VALUES ('郑强', '1985-06-12', '男', '12', '高中', '110101198506120011', 'J110101850612', '北京市丰台区', "
        "'13520001111', '捷达', '京B12345', '2019-04-01', 'FD190401', 'CS190401', '白', '可长期合作')",
        {});
    run("INSERT INTO dc (CName, Age, Sex, JL, XL, SFZ, JSZ, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, Descri) "
        "VALUES ('冯丽', '1990-02-03', '女', '8', '大专', '110102199002030022', 'J110102900203', '北京市海淀区', "
        "'13520002222', '卡罗拉', '京C67890', '2021-09-15', 'FD210915', 'CS210915', '银', '')",
        {});
    run("INSERT INTO scar (CName, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, SJ, Descri) VALUES ('陈东', "
        "'北京市朝阳区', '13600003333', '桑塔纳', '京D11111', '2016-05-20', 'FD160520', 'CS160520', '黑', '35000', "
        "'车况良好')",
        {});
    run("INSERT INTO scar (CName, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, SJ, Descri) VALUES ('褚红', "
        "'北京市通州区', '13600004444', '雅阁', '京E22222', '2018-11-02', 'FD181102', 'CS181102', '白', '面议', '')",
        {});
    const char* const learners[] = {"卫新", "蒋安", "沈宁"};
    for (int i = 0; i < 3; ++i) {
        const QDateTime booked = now.addDays(-3 + i).addSecs(-60 * i);
        run("INSERT INTO pj (YWBH, CName, Phone, YYSJ) VALUES (?, ?, ?, ?)",
            {documentNumber(QStringLiteral("YY"), booked), QString::fromUtf8(learners[i]),
             QStringLiteral("1370000%1").arg(5000 + i), momentText(booked.addDays(1))});
        if (i == 2) continue;  // booked only
        run("UPDATE pj SET SN = '京A10001', PCSJ = ?, jg = 60, Employee = '陈刚', YSJE = 100, Descri = '' WHERE YWBH = ?",
            {momentText(booked.addDays(1)), documentNumber(QStringLiteral("YY"), booked)});
        if (i == 0)
            run("UPDATE pj SET SLSJ = 2, qyf = 30, JSCF = 120, SumFee = 150, XLZJ = '倒车入库已掌握' WHERE YWBH = ?",
                {documentNumber(QStringLiteral("YY"), booked)});
    }
}

// Demo data for a look at the program: loaded into a database without vehicles only.
int cmdDemo() {
    // The documents go through the units the windows store them with, on this one connection.
    ZarvDBCall call;
    if (!call.DBConnected()) {
        std::fprintf(stderr, "数据库连接不成功，未载入演示数据。\n");
        return 1;
    }
    db::Connection* const c = call.connection();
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
    loadAdminDemo(*c);
    loadRentalDemo(*c);
    loadExtensionDemo(*c);
    loadReturnDemo(*c);
    loadReservationDemo(*c);
    loadMemberDemo(*c);
    loadRefuelDemo(call);
    loadRepairDemo(call);
    deploy::loadContractDemo(call, QDate::currentDate());
    deploy::loadHomeDemo(call, QDate::currentDate());
    loadInsuranceDemo(call);
    loadFleetOpsDemo(call);
    loadDeskDemo(*c);
    deploy::loadFeeDemo(call, QDate::currentDate());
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

int cmdExchangeDemo() {
    auto c = openSettings(ConnectDB1::settings(), false);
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
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return usage();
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
