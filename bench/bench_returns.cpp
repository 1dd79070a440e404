// The contract finder of a return or a swap over 200,000 settled and 2,000 open
// contracts (4,000 vehicles in 8 shops, 10,000 customers): the open contracts
// of one shop as the finder first lists them, and those whose plate contains a
// typed text, through ZarvDBCall (a new object per call, as the finder uses
// it), each beside the same SQL read straight through QSqlQuery. The program
// prints the frame/raw ratio of each pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h);
// otherwise they are reported as skipped.
#include <benchmark/benchmark.h>

#include <QDateTime>

#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "data/frame/Contains.h"
#include "data/frame/DocumentNumber.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;

constexpr int kSettled = 200000;
constexpr int kOpen = 2000;
constexpr int kVehicles = 4000;
constexpr int kCustomers = 10000;
constexpr int kFirstId = 40000;
constexpr int kFirstOpenHire = 400000;

const char* const kShops[] = {"城东店", "城西店", "机场店", "火车站店", "开发区店", "大学城店", "北站店", "总部"};
const QString kShop = QStringLiteral("城东店");

QString customerNumber(int c) { return QStringLiteral("C%1").arg(c, 6, 10, QLatin1Char('0')); }
QDateTime pickUp(int k) { return QDateTime(QDate(2016, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 17 * 60); }

void fillContracts(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    // The first kOpen vehicles are on hire.
    insertRows(c, "vehicleitem", "VehicleItemID, SerialNumber, Status, RShopName, TY", 5, kVehicles, [](int i) {
        return QVariantList{kFirstId + i, QStringLiteral("京A%1").arg(kFirstId + i, 6, 10, QLatin1Char('0')),
                            i < kOpen ? QStringLiteral("租出") : QStringLiteral("待租"), QString::fromUtf8(kShops[i % 8]), 0};
    });
    insertRows(c, "customer", "CustomerID, CustomerName, CustomerNumber", 3, kCustomers, [](int i) {
        return QVariantList{kFirstId + i, QStringLiteral("客户%1").arg(i), customerNumber(i)};
    });
    insertRows(c, "hire", "HireID, CustomerID, VehicleItemID, PactID, DateOn, DateOff, Status", 7, kSettled, [](int k) {
        const QDateTime on = pickUp(k);
        return QVariantList{100000 + k, kFirstId + k % kCustomers, kFirstId + k % kVehicles,
                            zarv::documentNumber(QStringLiteral("HT"), on, customerNumber(k % kCustomers)), stamp(on),
                            stamp(on.addDays(2)), QStringLiteral("完成")};
    });
    insertRows(c, "hire", "HireID, CustomerID, VehicleItemID, PactID, DateOn", 5, kOpen, [](int k) {
        const QDateTime on = pickUp(kSettled + k);
        return QVariantList{kFirstOpenHire + k, kFirstId + k % kCustomers, kFirstId + k,
                            zarv::documentNumber(QStringLiteral("HT"), on, customerNumber(k % kCustomers)), stamp(on)};
    });
    unit.commit();
}

const QString kOpenRows = QStringLiteral(
    "select h.PactID, c.CustomerName, vi.SerialNumber from hire h join customer c on c.CustomerID = h.CustomerID "
    "join vehicleitem vi on vi.VehicleItemID = h.VehicleItemID where h.Status is null");
const QString kOrder = QStringLiteral(" order by h.HireID");
// A plate's digits that some hundred open contracts share.
QString platePart(int64_t n) { return QStringLiteral("4%1").arg(n % 20, 2, 10, QLatin1Char('0')); }

const std::vector<ListRead> kReads = {
    {"HTSearchByWN_Shop", benchmark::kMicrosecond,
     [](zarv::ZarvDBCall& call, int64_t) {
         return rowsOf(call.HTSearchByWN(QString(), QString(), QString(), kShop));
     },
     [](zarv::db::Engine, int64_t) {
         return RawStatement{kOpenRows + QStringLiteral(" and vi.RShopName = ?") + kOrder, {kShop}};
     }},
    {"HTSearchByWN_Plate", benchmark::kMicrosecond,
     [](zarv::ZarvDBCall& call, int64_t n) {
         return rowsOf(call.HTSearchByWN(QString(), QString(), platePart(n), QString()));
     },
     [](zarv::db::Engine, int64_t n) {
         return RawStatement{kOpenRows + QStringLiteral(" and ") +
                                              zarv::containsSql(QStringLiteral("vi.SerialNumber")) + kOrder,
                                          {zarv::containsPattern(platePart(n))}};
     }},
};

}  // namespace

int main(int argc, char** argv) {
    return run(
        argc, argv,
        {.name = QStringLiteral("returns"),
         .fill = fillContracts,
         .analyzeSqlite = true,
         .analyzePostgres = {QStringLiteral("vehicleitem"), QStringLiteral("customer"), QStringLiteral("hire")},
         .reads = kReads});
}
