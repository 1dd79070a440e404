// The insurance and accident lists over 50,000 policies and 50,000 accidents
// (half of each kind) of 5,000 vehicles in 8 shops: the page lists of every
// shop and of one (ShowBuySafeSerach, ShowBuySafeSerachR, ShowAccidentE,
// ShowAccidentER, ShowAccidentC, ShowAccidentCR), the condition queries with a
// range of days and a shop (ShowBuySafeSerachWN, ShowAccidentEByWN,
// ShowAccidentCWN) and the insurance reminder (VehicleSearchByBX), each through
// ZarvDBCall beside the same SQL read straight through QSqlQuery. The program
// prints the frame/raw ratio of each pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QDate>

#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

// Both counts come to ten rows per vehicle. kPolicies / kVehicles is also the number of years
// covered, because coverFrom moves on one year after each kVehicles policies.
constexpr int kPolicies = 50000;
constexpr int kAccidents = 50000;
constexpr int kVehicles = 5000;
constexpr int kModels = 50;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are

const char* const kInsurers[] = {"平安保险", "人保财险", "太平保险", "大地保险"};
const QString kShop = QStringLiteral("城东店");
// Three of the ten years: the policies with k / kVehicles of 3, 4 and 5 start in this range,
// 15,000 before the shop narrows them down.
const QString kFrom = QStringLiteral("2019-01-01");
const QString kTo = QStringLiteral("2021-12-31");
// The limit 30 days on is 2026-01-14. Each vehicle's last policy ends on 2025-12-31 or later, so
// those that began on 1 to 15 January 2025 are due, about 4 percent of the vehicles. The day has
// to stay near the end of the generated cover for the reminder to find a moderate number of rows.
const QDate kReminderDay(2025, 12, 15);

QString iso(const QDate& d) { return d.toString(Qt::ISODate); }
// Each vehicle is insured a year at a time from its own day of 2016 on.
QDate coverFrom(int k) { return QDate(2016, 1, 1).addDays((k % kVehicles) * 7 % 365).addYears(k / kVehicles); }

void fillInsurance(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    // The policies and accidents below build their VehicleItemID from the same kFirstId and
    // kVehicles that are passed here. If the two drift apart, the joins lose rows.
    insertFleet(c, kModels, kVehicles, kFirstId);
    insertRows(c, "BuySafety",
               "BuySafetyID, VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, EmployeeName, Price, "
               "Description, BaoDanID, BH",
               11, kPolicies, [](int k) {
                   // For k = 5001 this is vehicle 1 in its second year: 7 days after 1 January
                   // 2016 and one year on, so 2017-01-08, with the cover ending on 2018-01-07.
                   // Policy 10001 carries on the next day.
                   const QDate on = coverFrom(k);
                   // kVehicles is a multiple of 4 and of 5, so a vehicle keeps the same insurer
                   // and the same empty or filled Description through all its policies. The type
                   // still varies, because 5000 is not a multiple of 3.
                   return QVariantList{kFirstId + k,
                                       kFirstId + k % kVehicles,
                                       QString::fromUtf8(kInsurers[k % 4]),
                                       k % 3 ? QStringLiteral("商业险") : QStringLiteral("交强险"),
                                       iso(on),
                                       iso(on.addYears(1).addDays(-1)),
                                       QStringLiteral("张三"),
                                       QStringLiteral("%1.50").arg(900 + k % 2000),
                                       k % 5 ? QVariant(QStringLiteral("续保")) : QVariant(),
                                       QStringLiteral("BD%1").arg(k),
                                       QStringLiteral("BXF%1").arg(k)};
               });
    insertRows(c, "accident",
               "AccidentID, VehicleItemID, EmployeeName, CustomerName, HappenDate, VLossLevel, PLossLevel, VLossMoney, "
               "PLossMoney, Site, Reason, SafetyName, Damage, VZong, Descri, PFJE, CE, DSZFY, QTFY, CCF, TCF, ZF, BH",
               23, kAccidents, [](int k) {
                   // Exactly one of the two names is filled and the other is null. The searches
                   // test the name with <> '', which is not true for null, so each kind finds its
                   // own 25,000 accidents.
                   const bool employee = k % 2 == 0;
                   // Halving k first gives both accidents of a pair to one vehicle: k = 10000 and
                   // 10001 both fall on vehicle 0 again, and each vehicle gets five of either
                   // kind. With plain k % kVehicles, even vehicles would have only employee
                   // accidents and odd ones only customer accidents.
                   return QVariantList{kFirstId + k,
                                       kFirstId + k / 2 % kVehicles,
                                       employee ? QVariant(QStringLiteral("职员%1").arg(k % 40)) : QVariant(),
                                       employee ? QVariant() : QVariant(QStringLiteral("客户%1").arg(k % 900)),
                                       iso(QDate(2016, 1, 1).addDays(k % 3650)),
                                       QStringLiteral("前杠刮擦"),
                                       QStringLiteral("无"),
                                       QStringLiteral("175"),
                                       QStringLiteral("50"),
                                       QStringLiteral("中山路"),
                                       QStringLiteral("追尾"),
                                       QString::fromUtf8(kInsurers[k % 4]),
                                       QStringLiteral("200"),
                                       QStringLiteral("175"),
                                       k % 7 ? QVariant(QStringLiteral("已报案")) : QVariant(),
                                       QStringLiteral("200"),
                                       QStringLiteral("25"),
                                       QStringLiteral("100"),
                                       QStringLiteral("25"),
                                       QStringLiteral("30"),
                                       QStringLiteral("20"),
                                       QStringLiteral("50"),
                                       QStringLiteral("SG%1").arg(k)};
               });
    unit.commit();
}

// The statements the condition queries build for a range of days and a shop.
const QString kPolicySearch = searchWithVehicle(
    QStringLiteral("b.BuySafetyID, b.SafetyName, b.SafetyTypeName, b.DateOn, b.DateOff, b.EmployeeName, b.Price, "
                   "vi.SerialNumber, v.VehicleName, b.Description, b.BaoDanID, b.BH"),
    QStringLiteral("BuySafety b"),
    QStringLiteral(" AND b.DateOn >= ? AND b.DateOn < ? AND vi.RShopName = ? ORDER BY b.BuySafetyID"));
// The argument is a column name, pasted into both the select list and the condition, so it must be
// a name fixed in the code and not a value. The three question marks take the values of range() in
// its order.
QString accidentSearch(const char* person) {
    return QStringLiteral(
               "SELECT a.AccidentID, vi.SerialNumber, a.%1, a.VehicleItemID, a.EmployeeID, a.SafetyID, a.HappenDate, "
               "a.PLossLevel, a.PLossMoney, a.VLossLevel, a.VLossMoney, a.SafetyName, a.Site, a.Damage, a.Reason, "
               "a.Descri, a.PoliceSlant, a.CountSlant, a.BH, a.BTF, a.CCF, a.CE, a.DSZFY, a.DSZQK, a.PFJE, a.QTF, "
               "a.QTFY, a.QTQK, a.QXF, a.SYF, a.TCF, a.ZF FROM accident a "
               "JOIN vehicleitem vi ON vi.VehicleItemID = a.VehicleItemID WHERE a.%1 <> '' "
               "AND a.HappenDate >= ? AND a.HappenDate < ? AND vi.RShopName = ? ORDER BY a.AccidentID")
        .arg(QLatin1String(person));
}
// The insurance reminder's statement, 30 days ahead.
const QString kReminder = QStringLiteral(
    "SELECT b.BuySafetyID AS buysafetyID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Status, "
    "vi.RShopName, b.DateOff, vi.Descri, vi.EmployeeName FROM BuySafety b "
    "JOIN vehicleitem vi ON vi.VehicleItemID = b.VehicleItemID LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID "
    "LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID WHERE vi.TY = 0 AND b.DateOff IS NOT NULL "
    "AND b.DateOff <> '' AND b.DateOff <= ? AND NOT EXISTS (SELECT 1 FROM BuySafety n "
    "WHERE n.VehicleItemID = b.VehicleItemID AND n.DateOff > ?) ORDER BY b.DateOff, b.BuySafetyID");

// Start, end and shop, in the order in which kPolicySearch and accidentSearch expect them. The end
// is compared with <, so kTo itself cannot be bound: 2021-12-31 would then be left out. Both texts
// must stay readable dates, since the results are dereferenced directly.
QVariantList range() { return {*zarv::rangeStart(QVariant(kFrom)), *zarv::rangeEnd(QVariant(kTo)), kShop}; }

// For reads whose text depends on the engine; the searches and the reminder use one text for both
// engines and so ignore that argument.
RawStatement procedure(const char* name, Engine engine, QVariantList values = {}) {
    return RawStatement{procedureSql(name, engine), std::move(values)};
}

// In each entry the second function must ask for the same rows as the first, with the same shop,
// days and conditions, or the ratio compares unequal work. The number passed to both goes unused,
// because each call here repeats the same read.
const std::vector<ListRead> kReads = {
    {"ShowBuySafeSerach", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowBuySafeSerach()); },
     [](Engine engine, int64_t) { return procedure("BuySafetyShow", engine); }},
    {"ShowBuySafeSerachR", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowBuySafeSerachR(kShop)); },
     [](Engine engine, int64_t) { return procedure("BuySafetyShowR", engine, {kShop}); }},
    {"ShowAccidentE", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowAccidentE()); },
     [](Engine engine, int64_t) { return procedure("AccidentSerach", engine); }},
    {"ShowAccidentER", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowAccidentER(kShop)); },
     [](Engine engine, int64_t) { return procedure("AccidentSerachR", engine, {kShop}); }},
    {"ShowAccidentC", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowAccidentC()); },
     [](Engine engine, int64_t) { return procedure("AccidentSerachC", engine); }},
    {"ShowAccidentCR", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowAccidentCR(kShop)); },
     [](Engine engine, int64_t) { return procedure("AccidentSerachCR", engine, {kShop}); }},
    {"ShowBuySafeSerachWN", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowBuySafeSerachWN(true, kFrom, kTo, {}, {}, kShop)); },
     [](Engine, int64_t) { return RawStatement{kPolicySearch, range()}; }},
    {"ShowAccidentEByWN", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) {
         // One more flag stands before the range switch than in ShowAccidentCWN. The raw statement
         // has conditions for the name, the days and the shop alone, so the flag and the empty
         // arguments must not narrow the result further.
         return rowsOf(call.ShowAccidentEByWN(false, true, kFrom, kTo, {}, {}, {}, kShop));
     },
     [](Engine, int64_t) { return RawStatement{accidentSearch("EmployeeName"), range()}; }},
    {"ShowAccidentCWN", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowAccidentCWN(true, kFrom, kTo, {}, {}, {}, kShop)); },
     [](Engine, int64_t) { return RawStatement{accidentSearch("CustomerName"), range()}; }},
    {"VehicleSearchByBX", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.VehicleSearchByBX(kReminderDay)); },
     [](Engine, int64_t) {
         // The call is given the day itself, while the raw statement needs the finished limit,
         // bound twice. The second use only rules out vehicles with a policy ending after the
         // limit, so the older policies of a vehicle that is due are returned as well.
         const QString until = iso(kReminderDay.addDays(30));
         return RawStatement{kReminder, {until, until}};
     }},
};

}  // namespace

// Designated initializers must follow the order in which the members of the struct are declared,
// so a new entry has to go in its proper place.
int main(int argc, char** argv) {
    return run(
        argc, argv,
        {.name = QStringLiteral("insurance"),
         .fill = fillInsurance,
         .analyzeSqlite = true,
         .analyzePostgres = {QStringLiteral("vehicle"), QStringLiteral("vehicleitem"), QStringLiteral("BuySafety"),
                             QStringLiteral("accident")},
         .reads = kReads});
}
