/*
 * Stores the renting side of the demo: customers and their accounts, open contracts, an extension,
 * reservations and membership records. The loaders hand data on through the tables. loadRentalDemo
 * writes the customers, jf rows and contracts; the extension and return loaders pick contracts up
 * where Status is NULL, in HireID order, and loadMemberDemo updates the first three customers.
 * Reservations read vehicles by Status and make customers of their own if the table is empty, so
 * loadRentalDemo belongs before them. Dates count from the current day.
 */
#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "data/users/PasswordHash.h"
#include "deploy/demo/Demo.h"
#include "deploy/demo/DemoParts.h"
#include "platform/db/Command.h"
#include "platform/db/Decimal.h"

namespace zarv::deploy {

// Demo customers with member accounts on their initial password (the membership demo
// gives the first one a password of its own), a suspended and a blacklisted one, a driver, and an open contract for every
// vehicle on hire.
void loadRentalDemo(db::Connection& c) {
    // The order counts: contracts below go to the first three rows, the fourth is the suspended
    // customer, and the fifth is the one entered in hmd.
    const char* const people[][5] = {{"10001", "王建国", "13800010001", "东城店", "使用"},
                                     {"10002", "李晓梅", "13800010002", "西城店", "使用"},
                                     {"10003", "赵子龙", "13800010003", "南城店", "使用"},
                                     {"10004", "孙悟能", "13800010004", "东城店", "暂停"},
                                     {"10005", "钱多多", "13800010005", "总部", "使用"}};
    for (const auto& p : people) {
        db::runStatement(c,
                         QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, DPhone, Phone, RShop, CType, "
                                        "MyType, Status, Discount, DJZK, Account, Address, ShenHe) VALUES (?, ?, ?, ?, ?, "
                                        "'普卡会员', '个人', ?, 0.9, 1, 2000, '城区大道 9 号', '刘芳')"),
                         {QString::fromUtf8(p[0]), QString::fromUtf8(p[1]), QString::fromUtf8(p[2]), QString::fromUtf8(p[2]),
                          QString::fromUtf8(p[3]), QString::fromUtf8(p[4])});
        // loadMemberDemo changes jf with UPDATE, so a customer without this row would get no
        // balance, points or password there.
        db::runStatement(c, QStringLiteral("INSERT INTO jf (CustomerNumber, ZHYE, JF, MM) VALUES (?, 2000, 0, NULL)"),
                         {QString::fromUtf8(p[0])});
    }
    // A birthday and a wedding anniversary today, for the customer reminder.
    const QString monthDay = QDate::currentDate().toString(QStringLiteral("MM-dd"));
    db::runStatement(c, QStringLiteral("UPDATE customer SET BDate = ? WHERE CustomerNumber = '10002'"),
                     {QString(QStringLiteral("1990-") + monthDay)});
    db::runStatement(c, QStringLiteral("UPDATE customer SET MDate = ? WHERE CustomerNumber = '10003'"),
                     {QString(QStringLiteral("2015-") + monthDay)});
    // One point for each yuan paid; 500 held back at a return against violations.
    db::runStatement(c, QStringLiteral("UPDATE JFZHL SET JFZHL = 1"), {});
    db::runStatement(c, QStringLiteral("UPDATE yj SET yj = 500"), {});
    // The customer's own Status stays '使用'; the blacklisting is recorded in this row, stored
    // without a DateOff.
    db::runStatement(c,
                     QStringLiteral("INSERT INTO hmd (CustomerNumber, Reason, DateOn, CLJG, ShenHe) VALUES ('10005', "
                                    "'拖欠租金', ?, '停止服务', '刘芳')"),
                     {QString(QDate::currentDate().addDays(-30).toString(Qt::ISODate) + QStringLiteral(" 00:00:00"))});
    // loadReturnDemo and loadHomeDemo refer to this employee by name, so a change of the name has
    // to be made there too.
    db::runStatement(c,
                     QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, Status, EType, Sex, Age, Phone, Degreen, "
                                    "Address) VALUES ('周师傅', '东城店', '在岗', '司机车管员', '男', '45', '13900020001', "
                                    "'高中', '北京市东城区东直门 6 号')"),
                     {});
    QSqlQuery rented = db::runStatement(
        c, QStringLiteral("SELECT vi.VehicleItemID, vi.RShopName, vi.BS, v.DailyHireCharge, v.Deposit FROM vehicleitem vi "
                          "JOIN vehicle v ON v.VehicleID = vi.VehicleID WHERE vi.Status = '租出' ORDER BY vi.VehicleItemID"),
        {});
    // The rows are copied out first, so the inserts below do not run while this query is still
    // being stepped through.
    QVector<QVariantList> cars;
    while (rented.next())
        cars.push_back({rented.value(0), rented.value(1), rented.value(2), rented.value(3), rented.value(4)});
    const QDateTime now = QDateTime(QDate::currentDate(), QTime(9, 0));
    for (int i = 0; i < cars.size(); ++i) {
        // Cycles through the first three customers, which keeps the suspended and the blacklisted
        // one free of contracts.
        const int customer = i % 3;
        // Starts lie one to five days back, i minutes past nine. Vehicles 0 and 15 share both day
        // and customer, so the minutes are what tells their contracts apart: 09:00 against 09:15.
        const QDateTime on = now.addDays(-1 - i % 5).addSecs(i * 60);
        const QString pact = documentNumber(QStringLiteral("HT"), on, QString::fromUtf8(people[customer][0]));
        // Three to six days. Together with the start this leaves some contracts running and some
        // past their end: i = 0 began yesterday for 3 days and ends in two, i = 4 began five days
        // ago for 3 days and ended two days ago.
        const int days = 3 + i % 4;
        // Money is computed in Decimal and stored as text. At 200 a day for 3 days with a deposit
        // of 2000, HireFee is 600 and yj is 2600.
        const Decimal daily = amountOf(cars[i][3]), deposit = amountOf(cars[i][4]);
        const Decimal rent = daily * Decimal::fromInt(days);
        // CustomerID comes from the SELECT, so the first placeholder is the vehicle and the last
        // is the customer number in WHERE. If that number is not found, no contract is stored.
        // DateOffYuJu gets midnight of the end day, whereas DateOn keeps its time.
        db::runStatement(c,
                         QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, DateOn, DateOffYuJu, DateOn1, "
                                        "CGLS, HireModal, HireModal1, EmployeeName1, PCDD, RZJ, ZCTS) SELECT CustomerID, ?, "
                                        "?, ?, ?, ?, ?, '1-7日租', '自驾', '张明', ?, ?, ? FROM customer WHERE "
                                        "CustomerNumber = ?"),
                         {cars[i][0], pact, momentText(on),
                          QString(on.date().addDays(days).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")),
                          momentText(on), amountOf(cars[i][2]).toString(), cars[i][1], daily.toString(), days,
                          QString::fromUtf8(people[customer][0])});
        // The HireID is found again through PactID, so a number shared by two contracts would
        // attach a fee row to both.
        db::runStatement(c,
                         QStringLiteral("INSERT INTO hirefee (HireID, Deposit, HireFee, yj) SELECT HireID, ?, ?, ? FROM hire "
                                        "WHERE PactID = ?"),
                         {deposit.toString(), rent.toString(), (deposit + rent).toString(), pact});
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
    // What is needed later is copied out before finish(), because the query holds no record after
    // it.
    const QVariant id = first.value(0);
    const QString pact = first.value(1).toString();
    const QDateTime on = QDateTime::fromString(first.value(2).toString(), momentFormat());
    const QDate until =
        QDateTime::fromString(first.value(3).toString(), momentFormat()).date().addDays(2);
    const QString extra = (amountOf(first.value(4)) * Decimal::fromInt(2)).toString();
    const QVariantList customer{first.value(5), first.value(6)};
    first.finish();
    // The new end takes the time of departure instead of the midnight written by loadRentalDemo: a
    // contract from yesterday 09:00 for 3 days now ends four days from today at 09:00.
    db::runStatement(c, QStringLiteral("UPDATE hire SET DateOffYuJu = ?, Descriptio = '续租两天' WHERE HireID = ?"),
                     {momentText(QDateTime(until, on.time())), id});
    // XHireFee is set, while yj grows by the same sum and so remains the total of deposit, rent
    // and extra rent: with 200 a day, 2600 becomes 3000.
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
    // The steps below index up to hires[3], so they need four contracts.
    if (hires.size() < 4) return;
    db::runStatement(c,
                     QStringLiteral("UPDATE hire SET HireModal = '日租', HireModal1 = '代驾', Driver = '周师傅' "
                                    "WHERE HireID = ?"),
                     {hires[1][0]});
    const QDate today = QDate::currentDate();
    // Replaces the planned end with yesterday 18:00, which makes this contract overdue whatever
    // term it was given.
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
    // The SQL must select at least two columns, since columns 0 and 1 are read by position.
    // Results are copied before returning, which lets callers insert afterwards with no query left
    // open.
    const auto rows = [&](const char* sql) {
        QSqlQuery q = db::runStatement(c, QString::fromUtf8(sql), {});
        QVector<QVariantList> out;
        while (q.next()) out.push_back({q.value(0), q.value(1)});
        return out;
    };
    // These numbers are also the first three of loadRentalDemo, which inserts without looking for
    // them first. Running that one earlier makes this branch fall away; running it later would
    // insert the numbers a second time.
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
    // Pads the hour to two digits: at(0, 9) is today with 09:00:00, not 9:00:00.
    const auto at = [&](int days, int hour) {
        return QStringLiteral("%1 %2:00:00").arg(today.addDays(days).toString(Qt::ISODate)).arg(hour, 2, 10, QChar(u'0'));
    };
    QVector<QVariantList> booked = rows("SELECT VehicleItemID, RShopName FROM vehicleitem WHERE Status = '预定' "
                                        "ORDER BY VehicleItemID");
    const QVector<QVariantList> rented = rows("SELECT VehicleItemID, RShopName FROM vehicleitem WHERE Status = '租出' "
                                              "ORDER BY VehicleItemID");
    // Must be taken before the rented vehicles are appended, since it marks where they begin in
    // booked.
    const int later = booked.size();
    booked += rented.mid(0, 2);
    for (int i = 0; i < booked.size(); ++i) {
        // With three reserved vehicles, from is 0, 1 and 2 for them and 13 and 14 for the two
        // rented ones. Contracts of loadRentalDemo end at most five days from today, or seven when
        // extended, so day 10 or later is clear of them.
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
void loadMemberDemo(db::Connection& c, DemoLoaded& loaded) {
    const auto run = [&](const char* sql, const QVariantList& values) { db::runStatement(c, QString::fromUtf8(sql), values); };
    QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT CustomerNumber, CustomerName FROM customer ORDER BY CustomerID"), {});
    QVector<QStringList> people;
    while (q.next() && people.size() < 3) people.push_back({q.value(0).toString(), q.value(1).toString()});
    // Three customers are needed for the fixed indices below; otherwise nothing is stored and
    // loaded is left untouched.
    if (people.size() < 3) return;
    const QDate today = QDate::currentDate();
    const auto day = [&](int d) { return today.addDays(d).toString(Qt::ISODate); };
    const auto when = [&](int d, int hour) { return momentText(QDateTime(today.addDays(d), QTime(hour, 0))); };
    QString password;
    // Built as text digit by digit, so leading zeros survive and the length is six. The table
    // receives the hash; the plain digits leave through loaded.memberPassword.
    for (int i = 0; i < 6; ++i) password += QChar(u'0' + QRandomGenerator::system()->bounded(10));
    const char* const balances[] = {"1500.00", "300.00", "0.00"};
    for (int i = 0; i < 3; ++i) {
        // Balance and points are kept in customer and in jf, so both rows get the same figures:
        // points of 360, 240 and 120.
        run("UPDATE customer SET Account = ?, CType = '普卡会员', JF = ? WHERE CustomerNumber = ?",
            {QString::fromLatin1(balances[i]), 120 * (3 - i), people[i][0]});
        // The null QVariant clears MM for the second and third customer, which leaves them on the
        // initial password.
        run("UPDATE jf SET ZHYE = ?, JF = ?, MM = ? WHERE CustomerNumber = ?",
            {QString::fromLatin1(balances[i]), 120 * (3 - i), i == 0 ? QVariant(hashPassword(password)) : QVariant(),
             people[i][0]});
    }
    // Top-ups of 500, 1000 and 1500 go to the first, the second and again the first customer
    // through i % 2, while the receipts of 800.50, 900.50 and 1000.50 go to one customer each.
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
    // due is in days from today, and Descri takes the date 30 days before it: a due of 14 stores a
    // day two weeks ahead and one 16 days back.
    const auto reminder = [&](const char* paid, const char* owed, int due, const QVariant& status) {
        run("INSERT INTO fktx (HTBH, JK, YK, DateOn, Descri, FKFS, BH, MC, Phone, SN, status) "
            "VALUES (?, ?, ?, ?, ?, '现金', ?, ?, '13800010002', '京A10038', ?)",
            {contract, QString::fromLatin1(paid), QString::fromLatin1(owed), day(due), day(due - 30), people[1][0],
             people[1][1], status});
    };
    // The figures follow on from each other: 3000 less 1000 leaves 2000, and less 800 leaves 1200.
    // The null status of the second call leaves that instalment open.
    reminder("1000.00", "2000.00", -1, QStringLiteral("本期已付"));
    reminder("800.00", "1200.00", 14, QVariant());
    // The deposits are held on vehicles of the demo's fleet.
    QStringList plates;
    for (QSqlQuery v = db::runStatement(c, QStringLiteral("SELECT SerialNumber FROM vehicleitem ORDER BY VehicleItemID"), {});
         v.next();)
        plates << v.value(0).toString();
    // deposit() reads plates[6 + i] with i up to 2, hence nine. A smaller fleet also leaves out
    // what follows, including the values handed over in loaded.
    if (plates.size() < 9) return;
    // back is how many days ago the vehicle came back, five days after it went out: back = 40
    // covers 45 to 40 days ago. A null refund leaves tk, tksj, wz and status NULL together, so a
    // deposit is either waiting or fully settled.
    const auto deposit = [&](int i, int back, const QVariant& refund) {
        run("INSERT INTO dzyj (HTBH, BH, DateOn, DateOff, MC, yj, Descri, SN, tk, tksj, wz, status) "
            "VALUES (?, ?, ?, ?, ?, 2000, '', ?, ?, ?, ?, ?)",
            {QStringLiteral("HT%1%2%3").arg(today.addDays(-back - 5).toString(QStringLiteral("yyyyMMdd")), QStringLiteral("100000"), people[i][0]),
             people[i][0], when(-back - 5, 10), when(-back, 17), people[i][1], plates[6 + i],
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
    // A company customer with its member account, on the company customers' page.
    run("INSERT INTO customer (CustomerNumber, CustomerName, MyType, CType, Status, Dphone, Phone, Fax, Contract, Address, "
        "PostID, Delegate, FZRLX, Discount, DJZK, RShop, ShenHe, Account, JF, Descriptio) VALUES ('20001', '京华科技', "
        "'企业', '普卡会员', '使用', '13800020001', '01065550001', '01065550002', '周经理', '北京市海淀区中关村大街 8 号', "
        "'100080', '吴总', '法人代表', 0.9, 1, '东城店', '刘芳', 0, 0, '')",
        {});
    run("INSERT INTO jf (CustomerNumber, ZHYE, JF, MM) VALUES ('20001', 0, 0, NULL)", {});
    loaded.member = people[0][0];
    loaded.memberPassword = password;
}

}  // namespace zarv::deploy
