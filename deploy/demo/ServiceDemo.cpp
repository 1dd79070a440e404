/*
 * Stores what happens to the fleet in service: refuelling and parts, repairs, insurance and
 * accidents, violations and transfers. Records that carry ledger rows go through the ledger
 * functions with the ZarvDBCall, and the rest is inserted directly on the connection of the same
 * call. The vehicles must be there first, since the loaders read vehicleitem and spread their
 * records over it by index or by Status. loadFleetOpsDemo ends by adding a borrowed vehicle
 * standing '待租', so a loader run after it would find one vehicle more.
 */
#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QVector>
#include <algorithm>
#include <utility>

#include "data/ZarvDBCall.h"
#include "data/fleet/ViolationLedger.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "data/insurance/InsuranceLedger.h"
#include "data/refuel/RefuelLedger.h"
#include "data/repair/RepairLedger.h"
#include "deploy/demo/DemoParts.h"
#include "platform/db/Command.h"

namespace zarv::deploy {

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
    // The modulo below needs at least one vehicle; without one, the dealers and parts are left out
    // as well.
    if (cars.isEmpty()) return;
    const QDateTime first(QDate::currentDate().addDays(-20), QTime(8, 30));
    const char* const grades[] = {"93#", "97#", "93#", "其它"};
    const char* const staff[] = {"张明", "刘芳", "陈刚"};
    for (int i = 0; i < 12; ++i) {
        // The step of 5 spreads the records: twelve vehicles get one refuelling each, in the order
        // 0, 5, 10, 3 and so on.
        const QVariantList& car = cars[(i * 5) % cars.size()];
        // Each record is a day and 25 minutes after the one before: the last, i = 11, falls nine
        // days ago at 13:05.
        const QDateTime at = first.addDays(i).addSecs(i * 1500);
        const QString bh = QStringLiteral("JY") + at.toString(QStringLiteral("yyyyMMddHHmmss"));
        // The price is held in cents and cycles through 780, 805 and 830; the two-digit padding
        // below turns 805 into 8.05, where plain digits would give 8.5.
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
        // Types repeat in parts, so a type is added when it is not there yet. A second row of the
        // same name would make the next statement store the part twice, since it selects by
        // FittingsTypeName.
        run(QStringLiteral("INSERT INTO fittingstype (FittingsTypeName) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM "
                           "fittingstype WHERE FittingsTypeName = ?)"),
            {QString::fromUtf8(p[0]), QString::fromUtf8(p[0])});
        run(QStringLiteral("INSERT INTO fittings (FittingsTypeID, FittingsName, Standard, FitVehicle, Description) SELECT "
                           "FittingsTypeID, ?, ?, ?, '' FROM fittingstype WHERE FittingsTypeName = ?"),
            {QString::fromUtf8(p[1]), QString::fromUtf8(p[2]), QString::fromUtf8(p[3]), QString::fromUtf8(p[0])});
    }
    // Ten items over five parts make two of each, tagged RK1001 to RK1010. The part is looked up
    // by name, so the names in parts have to differ.
    for (int i = 0; i < 10; ++i)
        run(QStringLiteral("INSERT INTO fittingsitem (FittingsID, DatePurchased, EmployeeName, Status, Price, Description, "
                           "Tag, DealerName) SELECT FittingsID, ?, ?, '可用', ?, '', ?, ? FROM fittings WHERE FittingsName = ?"),
            {QDate::currentDate().addDays(-30 + i).toString(Qt::ISODate), QString::fromUtf8(staff[i % 3]),
             QString::number(45 + i * 30), QStringLiteral("RK%1").arg(1001 + i), QString::fromUtf8(dealers[i % 3][0]),
             QString::fromUtf8(parts[i % 5][1])});
    for (int i = 0; i < 2; ++i) {
        // Same tag formula as for the stock above, so the first two items, RK1001 and RK1002, are
        // the ones issued.
        const QString tag = QStringLiteral("RK%1").arg(1001 + i);
        run(QStringLiteral("INSERT INTO fittingsuse (FittingsItemID, VehicleItemID, EmployeeName, PutDate, Descr) SELECT "
                           "FittingsItemID, ?, ?, ?, '保养更换' FROM fittingsitem WHERE Tag = ?"),
            {cars[i * 3][0], QString::fromUtf8(staff[i]), QDate::currentDate().addDays(-5 + i).toString(Qt::ISODate), tag});
        // The stock row has to follow the issue, or the part would be in use and still '可用'.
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
    // An empty Email in garages is stored as NULL, not as empty text.
    for (const auto& g : garages)
        db::runStatement(c,
                         QStringLiteral("INSERT INTO repairshop (RepairShopName, Address, Phone, Email, Contract) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {QString::fromUtf8(g[0]), QString::fromUtf8(g[1]), QString::fromUtf8(g[2]),
                          *g[3] ? QVariant(QString::fromUtf8(g[3])) : QVariant(), QString::fromUtf8(g[4])});
    for (const char* t : {"机修", "钣金", "喷漆", "电路"})
        db::runStatement(c, QStringLiteral("INSERT INTO fixtype (FixTypeName) VALUES (?)"), {QString::fromUtf8(t)});
    // Copies two columns into a list, so that the loops below can write while no select is open.
    const auto vehicles = [&](const char* sql) {
        QSqlQuery q = db::runStatement(c, QString::fromUtf8(sql), {});
        QVector<QVariantList> out;
        while (q.next()) out.push_back({q.value(0), q.value(1)});
        return out;
    };
    const QDateTime now = QDateTime::currentDateTime();
    const auto garage = [&](int n) { return QString::fromUtf8(garages[n % 2][0]); };
    // type and job turn on the same parity, which keeps them matched: even n is brake work under
    // '机修', odd n is bumper work under '钣金'.
    const auto type = [](int n) { return QString::fromUtf8(n % 2 ? "钣金" : "机修"); };
    const auto job = [](int n) { return QString::fromUtf8(n % 2 ? "前保险杠修复" : "更换刹车片"); };
    const auto due = [](const QDateTime& on) { return on.date().addDays(2).toString(Qt::ISODate); };
    // The vehicles standing "修理" came so with the fleet: their open repairs are stored as they stand.
    const QVector<QVariantList> inRepair =
        vehicles("SELECT VehicleItemID, SerialNumber FROM vehicleitem WHERE Status = '修理' ORDER BY VehicleItemID");
    for (int i = 0; i < inRepair.size(); ++i) {
        const QDateTime on = now.addDays(-1 - i).addSecs(-3600);
        // The estimate and FeeFix take the same sum, 300 for the first vehicle and 50 more for
        // each one after it.
        db::runStatement(c,
                         QStringLiteral("INSERT INTO fix (VehicleItemID, RepairShopName, EmployeeName, FixTypeName, FixName, "
                                        "DateOn, DateOffYJ, FeeYuJi, FeeFix, Descr, BH) VALUES (?, ?, '张明', ?, ?, ?, ?, ?, ?, "
                                        "'', ?)"),
                         {inRepair[i][0], garage(i), type(i), job(i), momentText(on), due(on), 300 + 50 * i, 300 + 50 * i,
                          documentNumber(QStringLiteral("WX"), on)});
    }
    // Read once before the loop, so whatever the repairs do to a vehicle's Status cannot change
    // which vehicles are taken.
    const QVector<QVariantList> done = vehicles(
        "SELECT VehicleItemID, SerialNumber FROM vehicleitem WHERE Status = '待租' ORDER BY VehicleItemID");
    for (int i = 0; i < std::min<int>(6, done.size()); ++i) {
        // Repairs start four days apart, from 30 to 10 days back, and are completed a day later,
        // so the completion lies in the past for each of the six.
        const QDateTime on = now.addDays(-30 + 4 * i).addSecs(-7200 - 60 * i);
        const QString bh = documentNumber(QStringLiteral("WX"), on);
        const QString vehicle = done[i][0].toString();
        call.FixAdd(garage(i), vehicle.toInt(), QStringLiteral("张明"), type(i), job(i), momentText(on), due(on),
                    QString::number(300 + 50 * i), QString(), bh);
        // The number generated above leads back to the stored repair, whose FixID completeRepair
        // needs. If no row is found, the vehicle is passed over and the loop goes on with the
        // next.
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
    // Steps of four, so n numbers the policies: vehicles 0, 4 and 8 give n = 0, 1 and 2, ending in
    // 120, 7 and 140 days. The odd ones stay inside 30 days up to n = 11, where 5 + 22 makes 27.
    for (int i = 0; i < cars.size(); i += 4) {
        const int n = i / 4;
        // Every other policy runs out within the next 30 days.
        const QDate off = n % 2 ? today.addDays(5 + n * 2) : today.addDays(120 + n * 10);
        // First and last day both count, hence the added day: a policy ending 10 March 2026 began
        // 11 March 2025.
        const QDate on = off.addYears(-1).addDays(1);
        // n serves as the minute to keep the numbers apart. QTime takes minutes up to 59, which
        // covers 240 vehicles.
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
    // Six accidents at most, and none without vehicles, so the modulo below never divides by zero.
    for (int i = 0; i < std::min<int>(6, cars.size()); ++i) {
        // One flag decides the number prefix, which of the two name fields is filled and the kind
        // passed to addAccident; these have to agree.
        const bool byCustomer = i % 2 == 1;
        const QVariantList& car = cars[(i * 7 + 2) % cars.size()];
        const QDateTime at(today.addDays(-40 + i * 6), QTime(14, 10 + i));
        const QString bh = documentNumber(byCustomer ? QStringLiteral("SGC") : QStringLiteral("SGE"), at);
        // For i = 1, third 250 and medical 100 make costs of 350; paid is 380, so CE is 30. For i
        // = 2 it is 300 and 200 against 460, and CE turns negative, -40.
        const int third = 200 + i * 50, medical = i * 100, paid = 300 + i * 80, callOut = 80, towing = 120 + i * 10;
        const int costs = third + medical;
        const auto number = [](int v) { return QString::number(v); };
        Accident a;
        // ZF adds up call-out and towing, the remaining charges being 0; for i = 1 that is 80 +
        // 130 = 210. PLossLevel follows medical, so the first accident, with 0, is the one without
        // an injury.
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
// stores them), plate notes, a closed and an open transfer (of the vehicle standing
// "调配中"), a transfer request and a borrowed vehicle with its loan.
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
        // With a step of 7 and ten vehicles, the eight violations land on 0, 7, 4, 1, 8, 5, 2 and
        // 9, no vehicle twice.
        const QVariantList& car = cars[(i * 7) % cars.size()];
        const QDateTime at = first.addDays(i * 4).addSecs(i * 1800);
        const QString bh = documentNumber(QStringLiteral("WZ"), at);
        // Fines run through 100, 150, 200 and 250. Collected is 0 for i = 0, 3 and 6 and the full
        // fine otherwise, so both settled and outstanding ones appear: i = 1 has 150 of 150, i = 3
        // has 0 of 250.
        const int fine = 100 + 50 * (i % 4), collected = i % 3 ? fine : 0;
        // The values go in by position, so their order has to stay as addViolation reads them.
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
    const QDateTime now = QDateTime::currentDateTime();
    // A transfer ended twelve days ago brought the second vehicle to its shop; the vehicle
    // standing "调配中" is on its way.
    const auto transfer = [&](const QVariantList& car, bool open) {
        // The vehicle's stored shop is the end of a closed transfer but the start of an open one.
        // Hence the two swap places in the insert: a closed transfer runs from other to here, an
        // open one from here to other.
        const QString here = car[2].toString();
        const QString other = here == QStringLiteral("东城店") ? QStringLiteral("西城店") : QStringLiteral("东城店");
        // An open transfer left three hours ago and is expected five hours after leaving, so in
        // two hours. The closed one arrived after four hours, one before it was expected.
        const QDateTime on = open ? now.addSecs(-3 * 3600) : now.addDays(-12);
        // An open transfer is stored with DateOff and Result as NULL.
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
    // The loan and the borrowed vehicle both need a VehicleID, so without a model neither is
    // stored.
    if (!m.next()) return;
    const QVariant model = m.value(0);
    // The loan and the vehicleitem row below describe one vehicle, so plate, colour, MoID, BodyID
    // and BXK must be the same in both. The loan runs from five days ago to 25 days ahead.
    run(QStringLiteral("INSERT INTO jd (VehicleID, BXK, JDName, address, Contract, Phone, MPhone, SerialNumber, Dateon, "
                       "Dateoff, jdje, Color, MoID, BodyID, ysz, ylf, beijian, Descri, Employee) VALUES (?, '京交运9001', "
                       "'顺达租车公司', '北京市通州区运河路 2 号', '孙经理', '01069990001', '13900000001', '京C90001', ?, ?, "
                       "'3000', '白', 'EN900001', 'LSV900001', '', 'BD900001', '  备胎  千斤顶', '旺季借用', '张明')"),
        {model, momentText(now.addDays(-5)), momentText(now.addDays(25))});
    // Borrowed, not bought: its purchase price 0, as the vehicle window takes it.
    run(QStringLiteral("INSERT INTO vehicleitem (VehicleID, SerialNumber, Color, Status, MoID, BodyID, Descri, EmployeeName, "
                       "YLF, BXK, BeiJian, RShopName, Status1, TY, PurchasePrice) VALUES (?, '京C90001', '白', '待租', "
                       "'EN900001', 'LSV900001', '旺季借用', '张明', 'BD900001', '京交运9001', '  备胎  千斤顶', '东城店', "
                       "'0', 0, 0)"),
        {model});
}

}  // namespace zarv::deploy
