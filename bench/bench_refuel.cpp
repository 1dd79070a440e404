// The refuelling and stock lists over 100,000 refuellings of 5,000 vehicles in
// 8 shops and 50,000 stock items of 500 parts: every shop's refuellings
// (ShowAddOil), one shop's (ShowAddOilR), the search with two conditions (from
// a day on, one shop: ShowAddOilWN) and the items of one part name
// (ShowFittingInStoreByName), each through ZarvDBCall beside the same SQL read
// straight through QSqlQuery. The program prints the frame/raw ratio of each
// pair after the table.
//
// The refuelling page's list is measured too: lstAddOil filled from every
// refuelling (the query and the list's model, as the page's filler does it)
// beside the query alone; the page should fill within 1.5 times its query.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "app/common/PageList.h"
#include "app/main/Pages.h"
#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

constexpr int kRefuellings = 100000;
constexpr int kVehicles = 5000;
constexpr int kModels = 50;
constexpr int kItems = 50000;
constexpr int kParts = 500;
constexpr int kTypes = 20;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are

const QString kShop = QStringLiteral("城东店");
const QString kFrom = QStringLiteral("2020-01-01");

QDateTime refuelledAt(int k) { return QDateTime(QDate(2016, 1, 1), QTime(7, 0)).addSecs(qint64(k) * 47 * 60); }
QString fen(int cents) { return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0')); }
QString partName(int p) { return QStringLiteral("零件%1").arg(p); }

void fillStore(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertFleet(c, kModels, kVehicles, kFirstId);
    insertRows(c, "AddOil",
               "AddOilID, VehicleItemID, DateOn, OilTypeName, OilName, Price, Quentity, ZongE, EmployeeName, Descri, "
               "BGLS, BH",
               12, kRefuellings, [](int k) {
                   const QDateTime at = refuelledAt(k);
                   return QVariantList{kFirstId + k,        kFirstId + k % kVehicles,
                                       stamp(at),           QStringLiteral("汽油"),
                                       QStringLiteral("93#"), QStringLiteral("7.35"),
                                       QString::number(20 + k % 40), fen((20 + k % 40) * 735),
                                       QStringLiteral("张三"), k % 5 ? QVariant(QStringLiteral("加满")) : QVariant(),
                                       QString::number(10000 + k), QStringLiteral("JY%1").arg(at.toString("yyyyMMddHHmmss"))};
               });
    insertRows(c, "fittingstype", "FittingsTypeID, FittingsTypeName", 2, kTypes,
               [](int t) { return QVariantList{t + 1, QStringLiteral("类别%1").arg(t + 1)}; });
    insertRows(c, "fittings", "FittingsID, FittingsTypeID, FittingsName, Standard, FitVehicle", 5, kParts, [](int p) {
        return QVariantList{p + 1, p % kTypes + 1, partName(p % (kParts / 2)), QStringLiteral("S-%1").arg(p),
                            QStringLiteral("通用")};
    });
    insertRows(c, "fittingsitem",
               "FittingsItemID, FittingsID, DatePurchased, EmployeeName, Status, Price, Description, Tag, DealerName", 9,
               kItems, [](int i) {
                   return QVariantList{kFirstId + i, i % kParts + 1, QDate(2018, 1, 1).addDays(i % 2000).toString(Qt::ISODate),
                                       QStringLiteral("李四"), QStringLiteral("可用"), QString::number(10 + i % 90),
                                       QVariant(), QStringLiteral("T%1").arg(i), QStringLiteral("东方配件")};
               });
    unit.commit();
}

// The statement ShowAddOilWN builds for a first day and a shop.
const QString kSearch = searchWithVehicle(
    QStringLiteral("a.AddOilID, a.DateOn, a.Price, a.Quentity, a.ZongE, a.Descri, v.VehicleName, vi.SerialNumber, "
                   "a.EmployeeName, vi.RShopName, a.OilTypeName, a.OilName, a.BH"),
    QStringLiteral("AddOil a"), QStringLiteral(" AND a.DateOn >= ? AND vi.RShopName = ? ORDER BY a.AddOilID"));

QString partAt(int64_t n) { return partName(int((n * 7919) % (kParts / 2))); }

const std::vector<ListRead> kReads = {
    {"ShowAddOil", benchmark::kMillisecond, [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowAddOil()); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("AddOilSreach", engine), {}}; }},
    {"ShowAddOilR", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowAddOilR(kShop)); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("AddOilSreachR", engine), {kShop}}; }},
    {"ShowAddOilWN", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowAddOilWN(kFrom, {}, {}, {}, kShop)); },
     [](Engine, int64_t) { return RawStatement{kSearch, {kFrom, kShop}}; }},
    {"ShowFittingInStoreByName", benchmark::kMicrosecond,
     [](zarv::ZarvDBCall& call, int64_t n) { return rowsOf(call.ShowFittingInStoreByName(partAt(n))); },
     [](Engine engine, int64_t n) {
         return RawStatement{procedureSql("FittingsInStoreSerachByName", engine), {partAt(n)}};
     }},
};

// The page's filler: ShowAddOil into the list's model with the page's columns.
void BM_lstAddOil_Fill(benchmark::State& state) {
    const zarv::app::ListDef& def = zarv::app::listDef(QStringLiteral("lstAddOil"));
    const QStringList columns = def.properties();
    zarv::app::RecordTableModel model(def.listColumns());
    for (auto _ : state) {
        zarv::ZarvDBCall call;
        model.setRecords(call.ShowAddOil(), columns);
        if (model.rowCount() != kRefuellings) state.SkipWithError("the list did not take every refuelling");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("BM_lstAddOil_Fill", BM_lstAddOil_Fill)->Unit(benchmark::kMillisecond);
    return run(
        argc, argv,
        {.name = QStringLiteral("refuel"),
         .fill = fillStore,
         .analyzeSqlite = true,
         .analyzePostgres = {QStringLiteral("vehicle"), QStringLiteral("vehicleitem"), QStringLiteral("AddOil"),
                             QStringLiteral("fittingstype"), QStringLiteral("fittings"),
                             QStringLiteral("fittingsitem")},
         .ratios = {{"lstAddOil filled over its query", "SQLite", "BM_lstAddOil_Fill", "BM_ShowAddOil_Frame"}},
         .reads = kReads});
}
