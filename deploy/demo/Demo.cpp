/*
 * Fills an empty database with a connected set of demo data, all or nothing. loadDemo opens a
 * unit, makes sure there are no vehicles yet, lets loadFleetDemo write shops, staff, models and
 * vehicles, and then runs the loaders of the other areas on the same connection. Later loaders
 * look up rows that earlier ones stored, so their order matters. The result is handed back only
 * after the commit.
 */
#include "deploy/demo/Demo.h"

#include <QSqlQuery>
#include <QStringList>
#include <string>

#include "data/ZarvDBCall.h"
#include "deploy/demo/ContractDemo.h"
#include "deploy/demo/DemoParts.h"
#include "deploy/demo/FeeDemo.h"
#include "deploy/demo/HomeDemo.h"
#include "platform/db/Command.h"

namespace zarv::deploy {

namespace {

// 36 is the smallest count divisible by 4, 6 and 9, the cycle lengths for shop, model and state
// below, so their pattern runs through exactly once. It gives each model six vehicles, each of the
// four shops nine, and 待租 sixteen.
constexpr int kVehicles = 36;

// The shops, sellers and staff, the makes and models with their prices, and the fleet.
void loadFleetDemo(db::Connection& c) {
    const auto run = [&](const char* sql, const QVariantList& values) {
        db::runStatement(c, QString::fromUtf8(sql), values);
    };
    const char* const shops[] = {"东城店", "西城店", "南城店"};
    for (const char* shop : shops)
        run("INSERT INTO RShop (RShopName, Address, Phone) VALUES (?, ?, ?)",
            {QString::fromUtf8(shop), QStringLiteral("城区大道 1 号"), QStringLiteral("01066660000")});
    // Columns: name, address, phone, Contract, fax. The names are written again as CarSaleName on
    // the vehicles, so a change here carries over to them.
    const char* const sellers[][5] = {{"华北汽贸", "北京市朝阳路 8 号", "01085550001", "王经理", "01085551001"},
                                      {"东方汽车销售", "北京市东四环 20 号", "01085550002", "李女士", "01085551002"},
                                      {"京城二手车行", "北京市南三环 5 号", "01085550003", "赵先生", "01085551003"}};
    for (const auto& r : sellers)
        run("INSERT INTO carsale (CarSaleName, Address, PostID, Phone, Contract, Fax) VALUES (?, ?, '100010', ?, ?, ?)",
            {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]), QString::fromUtf8(r[3]),
             QString::fromUtf8(r[4])});
    // With their ID numbers; the first two get their driving licences with loadHomeDemo.
    const char* const staff[][5] = {{"张明", "男", "本科", "110101198501011234", "41"},
                                    {"刘芳", "女", "大专", "110101199002022345", "36"},
                                    {"陈刚", "男", "高中", "110101198803034567", "38"}};
    for (const auto& e : staff)
        run("INSERT INTO Employee (EmployeeName, Posi, Status, EType, Sex, Degreen, License, Age, Phone, Address) VALUES "
            "(?, '东城店', '在岗', '职员', ?, ?, ?, ?, '01066660001', '北京市东城区和平里 3 号')",
            {QString::fromUtf8(e[0]), QString::fromUtf8(e[1]), QString::fromUtf8(e[2]), QString::fromUtf8(e[3]),
             QString::fromUtf8(e[4])});
    struct Model {
        const char* make;
        const char* name;
        int day, week, month, deposit, limit;
    };
    const Model models[] = {{"大众", "桑塔纳", 180, 1100, 4200, 3000, 300}, {"大众", "帕萨特", 280, 1700, 6500, 5000, 300},
                            {"丰田", "卡罗拉", 200, 1250, 4800, 3000, 300}, {"丰田", "凯美瑞", 320, 2000, 7500, 6000, 300},
                            {"本田", "雅阁", 300, 1900, 7000, 5000, 300},   {"别克", "GL8", 450, 2800, 10500, 8000, 400}};
    // Remembers the makes already stored. The model's insert selects its VehicleTypeID by make
    // name, so a second row for 大众 would store each of its later models twice. The six models need
    // four rows.
    QStringList makes;
    for (const Model& m : models) {
        const QString make = QString::fromUtf8(m.make);
        if (!makes.contains(make)) {
            run("INSERT INTO vehicletype (VehicleTypeName) VALUES (?)", {make});
            makes << make;
        }
        // `limit` is a keyword in SQL and has to stay quoted. The division is in whole numbers: a
        // day price of 280 gives 560 / 3 = 186.
        run("INSERT INTO vehicle (VehicleTypeID, VehicleName, DailyHireCharge, DailyHireChargeW, WeekHireCharge, "
            "MonthHireCharge, Deposit, \"limit\", UnitPaiy, HourPaiy, MonthHireCharge3, MonthHireCharge6, "
            "MonthHireCharge12, UnitPaiyD, HourPaiyD) SELECT VehicleTypeID, ?, ?, ?, ?, ?, ?, ?, 1.5, 30, ?, ?, ?, 2, "
            "40 FROM vehicletype WHERE VehicleTypeName = ?",
            {QString::fromUtf8(m.name), m.day, m.day - 20, m.week, m.month, m.deposit, m.limit, m.day * 2 / 3,
             m.day + 150, m.month + 4000, make});
    }
    const char* const states[] = {"待租", "待租", "租出", "待租", "预定", "修理", "待租", "租出", "调配中"};
    const char* const colours[] = {"黑", "白", "银", "红", "兰", "绿"};
    for (int i = 0; i < kVehicles; ++i) {
        // The remainders spread the fleet without random numbers, so each load gives the same
        // vehicles. For i = 3 that is the 凯美瑞 at 总部, state 待租, plate 京A10112, price 195000.00 and
        // BS 16113.
        const Model& m = models[i % 6];
        const QString shop = i % 4 == 3 ? QStringLiteral("总部") : QString::fromUtf8(shops[i % 3]);
        // The model is found by name alone, so names must be unique across makes or a vehicle
        // would be stored once per match. Months are padded to two digits to keep the dates in ISO
        // form. The make is compared as a std::string because == on two char pointers would
        // compare addresses.
        run("INSERT INTO vehicleitem (VehicleID, SerialNumber, DatePurchased, PurchasePrice, Color, Status, MoID, BodyID, "
            "CarSaleName, EmployeeName, YSZ, YLF, BXK, BeiJian, NSSJ, BS, XBYS, YGF, EJWH, YSZSJ, ZWS, RShopName, GZS, "
            "SPF, BJF, DKJE, DKQS, LLV, Descri) SELECT VehicleID, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '新车', '  备胎  千斤顶', "
            "?, ?, 5000, ?, ?, ?, ?, ?, 0, 500, 300, 0, 1, 0, '' FROM vehicle WHERE VehicleName = ?",
            {QStringLiteral("京A%1").arg(10001 + i * 37), QStringLiteral("2023-%1-15").arg(i % 12 + 1, 2, 10, QChar(u'0')),
             QStringLiteral("%1.00").arg(90000 + (i % 6) * 35000), QString::fromUtf8(colours[i % 6]),
             QString::fromUtf8(states[i % 9]), QStringLiteral("EN%1").arg(500100 + i), QStringLiteral("LSV%1").arg(880100 + i),
             QString::fromUtf8(sellers[i % 3][0]), QString::fromUtf8(staff[i % 3][0]), QStringLiteral("2024-03-01"),
             QStringLiteral("京交运%1").arg(2000 + i), QStringLiteral("2026-%1-01").arg(i % 12 + 1, 2, 10, QChar(u'0')),
             12000 + i * 1371, QStringLiteral("2026-06-30"), QStringLiteral("2026-09-30"), QStringLiteral("2026-12-31"),
             m.make == std::string("别克") ? 7 : 5, shop, QString::fromUtf8(m.name)});
    }
}

}  // namespace

std::optional<DemoLoaded> loadDemo(ZarvDBCall& call, const QDate& today, const QString& userPassword) {
    // The documents go through the units the windows store them with, on this one connection,
    // inside one unit of the whole demo: cut off anywhere, it leaves nothing behind, and the
    // next demo loads it whole. On a server a second demo waits here until the first is done.
    db::Connection& c = *call.connection();
    db::Unit unit(c);
    // This lock conflicts with itself and with writers of the table but lets plain reads through,
    // and PostgreSQL holds it until the transaction ends. It has to come before the count:
    // otherwise two demos could both see zero vehicles and both load.
    if (c.engine() == db::Engine::Postgres)
        c.execDirect(QStringLiteral("LOCK TABLE vehicleitem IN SHARE ROW EXCLUSIVE MODE"));
    const auto vehicles = [&c] {
        QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT COUNT(*) FROM vehicleitem"), {});
        return q.next() ? q.value(0).toInt() : 0;
    };
    // Leaves without a commit; nothing has been written up to here.
    if (vehicles() > 0) return std::nullopt;
    loadFleetDemo(c);
    DemoLoaded loaded;
    // A password of blanks alone counts as none for this flag, while loadStaffDemo receives the
    // text untrimmed.
    loaded.logins = !userPassword.trimmed().isEmpty();
    loadStaffDemo(c, userPassword);
    // Must run before loadContractDemo, which looks for customers 10001 to 10003 and returns
    // without writing when it finds none of them. The contracts stored here are also the ones it
    // moves when a shop has no free vehicle.
    loadRentalDemo(c);
    loadExtensionDemo(c);
    loadReturnDemo(c);
    loadReservationDemo(c);
    loadMemberDemo(c, loaded);
    loadRefuelDemo(call);
    loadRepairDemo(call);
    loadContractDemo(call, today);
    loadHomeDemo(call, today);
    loadInsuranceDemo(call);
    loadFleetOpsDemo(call);
    loadDeskDemo(c);
    // Spreads its fees over the vehicles and shops it finds, so running it last takes in those
    // that the loaders above have added.
    loadFeeDemo(call, today);
    // Counted again rather than taken from kVehicles, since other loaders add to the fleet.
    loaded.vehicles = vehicles();  // the fleet and the borrowed vehicle
    unit.commit();
    return loaded;
}

}  // namespace zarv::deploy
