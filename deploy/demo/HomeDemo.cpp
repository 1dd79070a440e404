/*
 * Lays dated rows over a fleet, staff and customers that are already stored, counting from the day
 * it is given, so that something falls due whatever the day of loading. Vehicles are read first,
 * and the policies and plate notes pick theirs by index from that list. Policies go through
 * addPolicy with the ZarvDBCall, while the rest is plain SQL on the connection of that same call.
 * Staff are matched by name and customers are read back for the receipts, so those rows have to be
 * stored beforehand.
 */
#include "deploy/demo/HomeDemo.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

#include "data/ZarvDBCall.h"
#include "data/insurance/InsuranceLedger.h"
#include "platform/db/Command.h"

namespace zarv::deploy {

void loadHomeDemo(ZarvDBCall& call, const QDate& today) {
    db::Connection& c = *call.connection();
    QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT VehicleItemID, SerialNumber FROM vehicleitem ORDER BY "
                                                     "VehicleItemID"),
                                   {});
    QList<std::pair<int, QString>> cars;
    while (q.next()) cars.append({q.value(0).toInt(), q.value(1).toString()});
    // An empty list must stop here, because the lookups below take an index modulo cars.size().
    if (cars.isEmpty()) return;
    const auto day = [&](int d) { return today.addDays(d).toString(Qt::ISODate); };
    const auto at = [](const QDate& d, const char* time) -> QString {
        return d.toString(Qt::ISODate) + u' ' + QLatin1String(time);
    };

    // Inspections every eleven days from three days ago, maintenance every nine from
    // the day after tomorrow: the first few of each fall inside their look-ahead.
    for (int i = 0; i < cars.size(); ++i)
        db::runStatement(c, QStringLiteral("UPDATE vehicleitem SET NSSJ = ?, EJWH = ? WHERE VehicleItemID = ?"),
                         {day(-3 + 11 * i), day(2 + 9 * i), cars[i].first});

    // Two policies of the first vehicle running out, one of the second, one of the third later,
    // stored with their ledger rows as the policy window stores them.
    const struct {
        // car is an index into cars; on and off are days from today. {0, -358, 7} gives a policy
        // that began 358 days ago and ends in a week.
        int car, on, off;
        const char* insurer;
    } policies[] = {{0, -358, 7, "平安保险"}, {0, -344, 21, "人保财险"}, {1, -340, 25, "平安保险"}, {2, -165, 200, "太平洋保险"}};
    for (int i = 0; i < 4; ++i) {
        const auto& p = policies[i];
        // The modulo makes a small fleet enough: with two vehicles, index 2 wraps to the first.
        const auto& car = cars[p.car % cars.size()];
        BuySafety policy;
        policy.let(QStringLiteral("VehicleItemID"), car.first);
        policy.let(QStringLiteral("SerialNumber"), car.second);
        policy.let(QStringLiteral("SafetyName"), QString::fromUtf8(p.insurer));
        policy.let(QStringLiteral("SafetyTypeName"), QStringLiteral("商业险"));
        policy.let(QStringLiteral("DateOn"), day(p.on));
        policy.let(QStringLiteral("DateOff"), day(p.off));
        policy.let(QStringLiteral("EmployeeName"), QStringLiteral("张明"));
        policy.let(QStringLiteral("Price"), QStringLiteral("%1.00").arg(3200 + 400 * i));
        policy.let(QStringLiteral("Description"), QString());
        policy.let(QStringLiteral("BaoDanID"), QStringLiteral("PD%1%2").arg(today.year()).arg(101 + i));
        // Date plus running number keeps the four BH values of one load apart; they end in 1 to 4.
        policy.let(QStringLiteral("BH"), QStringLiteral("BXSY%1%2").arg(today.toString(QStringLiteral("yyyyMMdd"))).arg(i + 1));
        addPolicy(call, policy);
    }

    // Driving licences: one review within the month, one later. A licence carries its holder's
    // ID number, which the staff record keeps as well.
    const struct {
        const char *name, *card;
        int due;
    } staff[] = {{"张明", "110101198501011234", 12}, {"刘芳", "110101199002022345", 90}, {"周师傅", "110101197803033456", 25}};
    // COALESCE fills License and Phone where they are NULL and leaves stored values alone, while
    // Card and NSSJ are overwritten. A name without an Employee row updates nothing; the third one
    // is the driver whom loadRentalDemo inserts.
    for (const auto& s : staff)
        db::runStatement(c, QStringLiteral("UPDATE Employee SET Card = ?, License = COALESCE(License, ?), NSSJ = ?, "
                                           "Phone = COALESCE(Phone, '01066660001') WHERE EmployeeName = ?"),
                         {QString::fromLatin1(s.card), QString::fromLatin1(s.card), day(s.due), QString::fromUtf8(s.name)});

    const struct {
        int car, on;
        const char *text, *by, *note;
    } notes[] = {{0, 1, "更换前轮胎", "张明", ""}, {3, 4, "客户反映空调异响，检查", "刘芳", "预约下周"}, {5, -2, "补办行驶证", "陈刚", "急"}};
    for (const auto& n : notes)
        db::runStatement(c, QStringLiteral("INSERT INTO txsn (SN, NR, DateOn, Employee, Descri) VALUES (?, ?, ?, ?, ?)"),
                         {cars[n.car % cars.size()].second, QString::fromUtf8(n.text), day(n.on), QString::fromUtf8(n.by),
                          QString::fromUtf8(n.note)});

    // Receipts today, earlier this month, earlier this year and last year.
    QSqlQuery people = db::runStatement(c, QStringLiteral("SELECT CustomerNumber, CustomerName FROM customer ORDER BY "
                                                          "CustomerID"),
                                        {});
    QList<QStringList> customers;
    while (people.next() && customers.size() < 3) customers.append({people.value(0).toString(), people.value(1).toString()});
    // Without customers one made-up entry takes their place, so that the modulo over customers
    // does not divide by zero.
    if (customers.isEmpty()) customers.append({QStringLiteral("10001"), QStringLiteral("散客")});
    const QDate monthStart(today.year(), today.month(), 1), yearStart(today.year(), 1, 1);
    // std::min keeps the fourth receipt out of the future: on 5 January, 15 January would still
    // lie ahead, so it is dated 5 January. The last one, 12 days before the start of the year,
    // falls on 20 December.
    const struct {
        QDate date;
        const char *time, *amount, *by;
    } receipts[] = {{today, "09:12:30", "680.00", "张明"},
                    {today, "00:05:00", "1250.50", "刘芳"},
                    {monthStart, "10:30:00", "2200.00", "张明"},
                    {std::min(yearStart.addDays(14), today), "15:45:00", "960.00", "陈刚"},
                    {yearStart.addDays(-12), "11:00:00", "3100.00", "刘芳"}};
    for (int i = 0; i < 5; ++i) {
        const auto& r = receipts[i];
        const QStringList& who = customers[i % customers.size()];
        db::runStatement(c,
                         QStringLiteral("INSERT INTO skjl (Employee, DateOn, sk, zl, SKFS, CusBH, CusName, BH, JLJF) VALUES "
                                        "(?, ?, ?, 0, '现金', ?, ?, ?, 0)"),
                         {QString::fromUtf8(r.by), at(r.date, r.time), QString::fromLatin1(r.amount), who[0], who[1],
                          QStringLiteral("HT%1%2").arg(r.date.toString(QStringLiteral("yyyyMMdd")), who[0])});
    }
}

}  // namespace zarv::deploy
