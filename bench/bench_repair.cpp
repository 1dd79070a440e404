// The repair lists over 100,000 repairs of 5,000 vehicles in 8 shops: every
// shop's repairs (ShowFixHis), one shop's (ShowFixHisR) and the search by
// conditions over a year of start days in one shop (ShowFixHisByWN), each
// through ZarvDBCall beside the same SQL read straight through QSqlQuery. The
// program prints the frame/raw ratio of each pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QDateTime>

#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

constexpr int kRepairs = 100000;
constexpr int kVehicles = 5000;
constexpr int kModels = 50;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are

const char* const kGarages[] = {"东风汽修厂", "顺达维修", "南方汽修", "北城修理厂"};
const QString kShop = QStringLiteral("城东店");

QDateTime sentAt(int k) { return QDateTime(QDate(2016, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 53 * 60); }

void fillRepairs(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertFleet(c, kModels, kVehicles, kFirstId);
    // Every tenth repair still open.
    insertRows(c, "fix",
               "FixID, VehicleItemID, RepairShopName, EmployeeName, FixTypeName, FixName, DateOn, DateOffYJ, FeeYuJi, "
               "Descr, BH, DateOff, FeeFix",
               13, kRepairs, [](int k) {
                   const QDateTime on = sentAt(k);
                   const bool open = k % 10 == 9;
                   return QVariantList{kFirstId + k,
                                       kFirstId + k % kVehicles,
                                       QString::fromUtf8(kGarages[k % 4]),
                                       QStringLiteral("张三"),
                                       QStringLiteral("机修"),
                                       QStringLiteral("更换刹车片"),
                                       stamp(on),
                                       on.date().addDays(2).toString(Qt::ISODate),
                                       QString::number(200 + k % 300),
                                       k % 5 ? QVariant(QStringLiteral("已修好")) : QVariant(),
                                       QStringLiteral("WX%1").arg(on.toString(QStringLiteral("yyyyMMddHHmmss"))),
                                       open ? QVariant() : QVariant(stamp(on.addDays(1))),
                                       open ? QVariant() : QVariant(QString::number(250 + k % 300))};
               });
    unit.commit();
}

// The statement ShowFixHisByWN builds for a range of days and a shop.
const QString kSearch = searchWithVehicle(
    QStringLiteral("f.FixID, v.VehicleName, vi.SerialNumber, f.RepairShopName AS RepairshopName, f.FixTypeName, "
                   "f.FixName, f.DateOn, f.DateOff, f.FeeFix, f.Descr, f.EmployeeName, f.BH"),
    QStringLiteral("fix f"), QStringLiteral(" AND f.DateOn >= ? AND f.DateOn < ? AND vi.RShopName = ? ORDER BY f.FixID"));
const QDate kFrom(2020, 1, 1), kTo(2020, 12, 31);

const std::vector<ListRead> kReads = {
    {"ShowFixHis", benchmark::kMillisecond, [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowFixHis()); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("FixHis", engine), {}}; }},
    {"ShowFixHisR", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowFixHisR(kShop)); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("FixHisR", engine), {kShop}}; }},
    {"ShowFixHisByWN", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowFixHisByWN(kFrom, kTo, {}, {}, kShop)); },
     [](Engine, int64_t) {
         return RawStatement{kSearch, {kFrom.toString(Qt::ISODate), kTo.addDays(1).toString(Qt::ISODate), kShop}};
     }},
};

}  // namespace

int main(int argc, char** argv) {
    return run(
        argc, argv,
        {.name = QStringLiteral("repair"),
         .fill = fillRepairs,
         .analyzeSqlite = true,
         .analyzePostgres = {QStringLiteral("vehicle"), QStringLiteral("vehicleitem"), QStringLiteral("fix")},
         .reads = kReads});
}
