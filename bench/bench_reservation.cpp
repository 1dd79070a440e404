// The reservation lists over 100,000 reservations of 5,000 vehicles in 8
// shops: the page's every-shop list (ShowYuDing) and one shop's (ShowYuDingR);
// and the overlap test of a vehicle with 1,000 reservations: the list the
// booking window tests against (ShowYuDingBySN) and a booking the database
// refuses for its overlap (AddYuDing) beside the same unit of statements run
// and rolled back through the raw engine. Each read through ZarvDBCall beside
// the same SQL read straight through QSqlQuery. The program prints the
// frame/raw ratio of each pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

constexpr int kReservations = 100000;
constexpr int kVehicles = 5000;
constexpr int kBusyReservations = 1000;  // of the first vehicle
constexpr int kModels = 50;
constexpr int kCustomers = 2000;
constexpr int kFirstId = 40000;

const QString kShop = QStringLiteral("城东店");

QString plate(int i) { return QStringLiteral("京A%1").arg(kFirstId + i, 6, 10, QLatin1Char('0')); }

// Reservation k: the busy vehicle's first thousand, a day each a week apart; the rest spread
// over the other vehicles, each vehicle's a fortnight apart.
int vehicleOf(int k) { return k < kBusyReservations ? 0 : 1 + (k - kBusyReservations) % (kVehicles - 1); }
QDateTime pickupOf(int k) {
    const QDateTime base(QDate(2090, 1, 1), QTime(9, 0));
    return k < kBusyReservations ? base.addDays(7LL * k)
                                 : base.addDays(14LL * ((k - kBusyReservations) / (kVehicles - 1)));
}

void fillReservations(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertRows(c, "vehicle", "VehicleID, VehicleName", 2, kModels,
               [](int v) { return QVariantList{v + 1, QStringLiteral("车型%1").arg(v + 1)}; });
    insertRows(c, "vehicleitem", "VehicleItemID, VehicleID, SerialNumber, Status, RShopName, TY", 6, kVehicles, [](int i) {
        return QVariantList{kFirstId + i, i % kModels + 1, plate(i), QStringLiteral("预定"), QString::fromUtf8(kShops[i % 8]), 0};
    });
    insertRows(c, "customer", "CustomerID, CustomerNumber, CustomerName, Status", 4, kCustomers, [](int i) {
        return QVariantList{kFirstId + i, QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')),
                            QStringLiteral("客户%1").arg(i), QStringLiteral("使用")};
    });
    insertRows(c, "yuding",
               "YuDingID, YuDingNumber, VehicleItemID, CustomerID, DateOn, DateOff, Status, Descr, EmployeeName, "
               "Position1, Position2, Driver, PCDD",
               13, kReservations, [](int k) {
                   const QDateTime on = pickupOf(k);
                   const QString shop = QString::fromUtf8(kShops[vehicleOf(k) % 8]);
                   return QVariantList{kFirstId + k,
                                       QStringLiteral("YD%1-%2").arg(on.toString(QStringLiteral("yyyyMMddHHmmss"))).arg(k),
                                       kFirstId + vehicleOf(k),
                                       kFirstId + k % kCustomers,
                                       stamp(on),
                                       stamp(on.addDays(1)),
                                       QStringLiteral("确认"),
                                       k % 3 ? QVariant(QStringLiteral("接机")) : QVariant(),
                                       QStringLiteral("张三"),
                                       shop,
                                       shop,
                                       QStringLiteral("否"),
                                       shop};
               });
    unit.commit();
}

// A day of the busy vehicle's last reservation: refused by the overlap guard.
const QString kOn = stamp(pickupOf(kBusyReservations - 1).addSecs(3600));
const QString kOff = stamp(pickupOf(kBusyReservations - 1).addSecs(7200));
const QString kTaken = QStringLiteral("对不起，该车在所选时间段已被预定。");
QString bookingNumber(int64_t n) { return QStringLiteral("YD-BENCH-%1").arg(n); }

// The refused booking as the library runs it, statement by statement on the raw
// connection: in a unit, the vehicle's lock and row, the customer, the number,
// the overlap found, and the rollback. 1 when the overlap was found.
int refusedBookingRaw(benchmark::State& state, const QSqlDatabase& db, Engine engine, int64_t n) {
    const RawStatement checks[] = {
        {QStringLiteral("UPDATE vehicleitem SET Status = Status WHERE VehicleItemID = ?"), {kFirstId}},
        {QStringLiteral("SELECT SerialNumber, Status, TY FROM vehicleitem WHERE VehicleItemID = ?"), {kFirstId}},
        {QStringLiteral("SELECT 1 FROM customer WHERE CustomerID = ?"), {kFirstId}},
        {QStringLiteral("SELECT 1 FROM yuding WHERE YuDingNumber = ? AND YuDingID <> ?"), {bookingNumber(n), 0}},
        {QStringLiteral("SELECT 1 FROM yuding WHERE VehicleItemID = ? AND YuDingID <> ? AND DateOn <= ? AND DateOff >= ?"),
         {kFirstId, 0, kOff, kOn}},
    };
    // The unit's ends are run as they stand: PostgreSQL prepares no BEGIN.
    const auto direct = [&](const QString& sql) {
        QSqlQuery q(db);
        if (q.exec(sql)) return true;
        state.SkipWithError(qPrintable(q.lastError().text()));
        return false;
    };
    if (!direct(engine == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) return -1;
    int found = 0;
    for (const RawStatement& check : checks)
        if ((found = rawOnce(state, db, check)) < 0) break;
    if (!direct(QStringLiteral("ROLLBACK"))) return -1;
    return found;
}

const std::vector<ListRead> kReads = {
    {"ShowYuDing", benchmark::kMillisecond, [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowYuDing()); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("YuDingSerach", engine), {}}; }},
    {"ShowYuDingR", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowYuDingR(kShop)); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("YuDingSerachR", engine), {kShop}}; }},
    {"ShowYuDingBySN", benchmark::kMicrosecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowYuDingBySN(plate(0))); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("ShowYuDingBySN", engine), {plate(0)}}; }},
    {.name = "AddYuDingOverlap",
     .unit = benchmark::kMicrosecond,
     .frame =
         [](zarv::ZarvDBCall& call, int64_t n) {
             try {
                 call.AddYuDing(bookingNumber(n), kFirstId, kFirstId, kOn, kOff, QStringLiteral("确认"), QString(),
                                QStringLiteral("张三"), kShop, kShop, QString(), kShop);
             } catch (const zarv::db::DbError& e) {
                 return e.description() == kTaken ? 1 : 0;  // refused for its overlap, as it must be
             }
             return 0;
         },
     .rawWork = refusedBookingRaw},
};

}  // namespace

int main(int argc, char** argv) {
    return run(argc, argv,
                            {.name = QStringLiteral("reservation"),
                             .fill = fillReservations,
                             .analyzeSqlite = true,
                             .analyzePostgres = {QStringLiteral("vehicle"), QStringLiteral("vehicleitem"),
                                                 QStringLiteral("customer"), QStringLiteral("yuding")},
                             .reads = kReads});
}
