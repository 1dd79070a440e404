// The contract lists over 200,000 settled contracts and 500 open ones (4,000
// vehicles in 8 shops, 10,000 customers): the on-hire list (ShowOnHire), the
// settled contracts of one shop (ShowCustomerOrderHisR, about 25,000 rows) and
// a settled contract by its number (ShowCustomerOrderHisByPactID) through
// ZarvDBCall (a new object per call, as the windows use it), each beside the
// same SQL read straight through QSqlQuery into plain arrays. The program
// prints the frame/raw ratio of each pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h);
// otherwise they are reported as skipped.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DocumentNumber.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

constexpr int kSettled = 200000;
constexpr int kOpen = 500;
constexpr int kVehicles = 4000;
constexpr int kCustomers = 10000;
constexpr int kMakes = 20;
constexpr int kModelsPerMake = 5;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are
constexpr int kFirstSettledHire = 100000;
constexpr int kFirstOpenHire = 400000;

const char* const kModes[] = {"1-7日租", "8-29日租", "月租", "日租"};
const QString kShop = QStringLiteral("城东店");

// ---------------------------------------------------------------------------
// The contracts: the deployment's tables, the same deterministic rows on either engine.

QString customerNumber(int c) { return QStringLiteral("C%1").arg(c, 6, 10, QLatin1Char('0')); }
QDateTime pickUp(int k) { return QDateTime(QDate(2016, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 17 * 60); }
// The contract number of settled contract k, as the rental window makes it.
QString settledNumber(int k) { return zarv::documentNumber(QStringLiteral("HT"), pickUp(k), customerNumber(k % kCustomers)); }

void fillContracts(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertRows(c, "vehicletype", "VehicleTypeID, VehicleTypeName", 2, kMakes,
               [](int m) { return QVariantList{m + 1, QStringLiteral("厂牌%1").arg(m + 1)}; });
    insertRows(c, "vehicle", "VehicleID, VehicleTypeID, VehicleName, DailyHireCharge, Deposit", 5, kMakes * kModelsPerMake,
               [](int v) {
                   return QVariantList{v + 1, v / kModelsPerMake + 1, QStringLiteral("车型%1").arg(v + 1),
                                       QString::number(150 + v), QStringLiteral("3000")};
               });
    // The first kOpen vehicles are on hire.
    insertRows(c, "vehicleitem", "VehicleItemID, VehicleID, SerialNumber, Color, Status, RShopName, TY", 7, kVehicles,
               [](int i) {
                   return QVariantList{kFirstId + i, i % (kMakes * kModelsPerMake) + 1,
                                       QStringLiteral("京A%1").arg(kFirstId + i, 6, 10, QLatin1Char('0')),
                                       QStringLiteral("白"), i < kOpen ? QStringLiteral("租出") : QStringLiteral("待租"),
                                       QString::fromUtf8(kShops[i % 8]), 0};
               });
    insertRows(c, "customer", "CustomerID, CustomerName, CustomerNumber, DPhone", 4, kCustomers, [](int i) {
        return QVariantList{kFirstId + i, QStringLiteral("客户%1").arg(i), customerNumber(i),
                            QStringLiteral("139%1").arg(i, 8, 10, QLatin1Char('0'))};
    });
    const char* const hireColumns =
        "HireID, CustomerID, VehicleItemID, PactID, Pawn, DateOn, DateOffYuJu, DateOff, CGLS, CYL, FGLS, FYL, "
        "Descriptio, HireModal, HireModal1, Status, PCDD";
    insertRows(c, "hire", hireColumns, 17, kSettled, [](int k) {
        const QDateTime on = pickUp(k);
        const int vehicle = k % kVehicles;
        return QVariantList{kFirstSettledHire + k, kFirstId + k % kCustomers, kFirstId + vehicle, settledNumber(k),
                            QStringLiteral("SG%1").arg(k), stamp(on), stamp(on.addDays(2)), stamp(on.addDays(2).addSecs(1800)),
                            QStringLiteral("200"), QStringLiteral("2"), QString::number(10000 + k % 90000),
                            QStringLiteral("30"), QStringLiteral("按时归还"), QString::fromUtf8(kModes[k % 4]),
                            QStringLiteral("自驾"), QStringLiteral("完成"), QString::fromUtf8(kShops[vehicle % 8])};
    });
    const char* const feeColumns =
        "HireID, Deposit, HireFee, yj, TFee, DFee, DriverFee, OtherFee, CheSunFee, OilFee, SumFee, SCF, JYF, TSF, ZJF, "
        "BZF1, BZF2, MS1, MS2";
    insertRows(c, "hirefee", feeColumns, 19, kSettled, [](int k) {
        return QVariantList{kFirstSettledHire + k, QStringLiteral("3000"), QString::number(400 + k % 300),
                            QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                            QStringLiteral("0"), QStringLiteral("15"), QStringLiteral("0"),
                            QStringLiteral("%1.50").arg(415 + k % 300), QStringLiteral("0"), QStringLiteral("0"),
                            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                            QStringLiteral("洗车"), QVariant()};
    });
    insertRows(c, "hire", "HireID, CustomerID, VehicleItemID, PactID, DateOn, DateOffYuJu, CGLS, CYL, HireModal, PCDD", 10,
               kOpen, [](int k) {
                   const QDateTime on = pickUp(kSettled + k);
                   return QVariantList{kFirstOpenHire + k, kFirstId + k % kCustomers, kFirstId + k,
                                       zarv::documentNumber(QStringLiteral("HT"), on, customerNumber(k % kCustomers)),
                                       stamp(on), stamp(on.addDays(3)), QStringLiteral("200"), QStringLiteral("3"),
                                       QStringLiteral("1-7日租"), QString::fromUtf8(kShops[k % 8])};
               });
    insertRows(c, "hirefee", "HireID, Deposit, HireFee, yj", 4, kOpen, [](int k) {
        return QVariantList{kFirstOpenHire + k, QStringLiteral("3000"), QStringLiteral("600"), QStringLiteral("600")};
    });
    unit.commit();
}

// ---------------------------------------------------------------------------
// The three reads, each through the library and through the raw engine.

QString numberAt(int64_t n) { return settledNumber(int((n * 7919) % kSettled)); }

const std::vector<ListRead> kReads = {
    {"ShowOnHire", benchmark::kMillisecond, [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowOnHire()); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("OnHireSerach", engine), {}}; }},
    {"ShowCustomerOrderHisR", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowCustomerOrderHisR(kShop)); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("CustomerOrderHisr", engine), {kShop}}; }},
    {"ShowCustomerOrderHisByPactID", benchmark::kMicrosecond,
     [](zarv::ZarvDBCall& call, int64_t n) { return rowsOf(call.ShowCustomerOrderHisByPactID(numberAt(n))); },
     [](Engine engine, int64_t n) {
         return RawStatement{procedureSql("CustomerOrderHisByPactID", engine), {numberAt(n)}};
     }},
};

}  // namespace

int main(int argc, char** argv) {
    return run(
        argc, argv,
        {.name = QStringLiteral("hire"),
         .fill = fillContracts,
         .analyzeSqlite = true,
         .analyzePostgres = {QStringLiteral("vehicletype"), QStringLiteral("vehicle"), QStringLiteral("vehicleitem"),
                             QStringLiteral("customer"), QStringLiteral("hire"), QStringLiteral("hirefee")},
         .reads = kReads});
}
