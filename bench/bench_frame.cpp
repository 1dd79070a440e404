// What the data-access frame costs over reading the same rows straight through
// QSqlQuery: one statement over a generated table of 100,000 vehicles, run as a
// query method of a zarv::Frame subclass (a new object per call, its connection
// from the pool, rows into VehicleItem records) and by hand into plain arrays.
// The program prints the frame/raw ratio after the table.
//
// The PostgreSQL pair runs when ZARV_BENCH_PG_HOST is set (see BenchSupport.h);
// otherwise it is reported as skipped.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <array>
#include <vector>

#include "bench/BenchSupport.h"
#include "data/frame/Frame.h"
#include "data/records/Records.h"
#include "platform/db/Connection.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 8;

constexpr const char* kSelect =
    "SELECT VehicleItemID, SerialNumber, VehicleName, Color, Status, RShopName, DatePurchased, PurchasePrice "
    "FROM bench_vehicle WHERE VehicleItemID > ?";

// ---------------------------------------------------------------------------
// The generated table: the same deterministic rows on either engine.

void fillTable(zarv::db::Connection& c) {
    c.execDirect(QStringLiteral("DROP TABLE IF EXISTS bench_vehicle"));
    c.execDirect(QStringLiteral(
        "CREATE TABLE bench_vehicle (VehicleItemID INTEGER PRIMARY KEY, SerialNumber TEXT, VehicleName TEXT, "
        "Color TEXT, Status TEXT, RShopName TEXT, DatePurchased TEXT, PurchasePrice NUMERIC(12,2))"));

    static const char* const names[] = {"大众帕萨特", "丰田卡罗拉", "本田雅阁", "别克君威", "日产轩逸", "奥迪A6", "现代索纳塔"};
    static const char* const colors[] = {"白", "黑", "银灰", "红", "蓝", "香槟"};
    static const char* const statuses[] = {"在库", "出租", "维修", "预订"};
    static const char* const shops[] = {"城东店", "城西店", "机场店", "火车站店", "总店"};
    const QDate firstPurchase(2015, 1, 1);

    zarv::db::Unit unit(c);
    {
        QSqlQuery q = c.newQuery();
        if (!q.prepare(QStringLiteral(
                "INSERT INTO bench_vehicle (VehicleItemID, SerialNumber, VehicleName, Color, Status, RShopName, "
                "DatePurchased, PurchasePrice) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")))
            throw zarv::db::toDbError(q.lastError());
        for (int i = 1; i <= kRows; ++i) {
            const qint64 cents = 5000000 + (qint64(i) * 7919) % 30000000;
            q.bindValue(0, i);
            q.bindValue(1, QStringLiteral("SN%1").arg(i, 8, 10, QLatin1Char('0')));
            q.bindValue(2, QString(QString::fromUtf8(names[i % 7]) + QStringLiteral(" %1").arg(i % 100)));
            q.bindValue(3, QString::fromUtf8(colors[i % 6]));
            q.bindValue(4, QString::fromUtf8(statuses[i % 4]));
            q.bindValue(5, QString::fromUtf8(shops[i % 5]));
            q.bindValue(6, firstPurchase.addDays(i % 3000).toString(Qt::ISODate));
            q.bindValue(7, QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0')));
            if (!q.exec()) throw zarv::db::toDbError(q.lastError());
        }
    }
    unit.commit();
}

// ---------------------------------------------------------------------------
// The two ways of reading the rows.

class BenchVehicles : public zarv::Frame {
public:
    zarv::Collection<zarv::VehicleItem> ItemsAfter(int id) const {
        static const zarv::Query<zarv::VehicleItem> q{
            zarv::statement(kSelect, {{"@ID", zarv::adInteger, 4}}),
            "ID=VehicleItemID, SerialNumber, VehicleName, Color, Status, RShopName, DatePurchased, PurchasePrice"};
        return run(q, {id});
    }
};

// One call of each kind: false, with the reason in the state, when it failed.
// The first call in the process also grows the heap to hold the rows (a few
// hundred megabytes of records for the frame), which costs more than the call
// itself; every benchmark makes one untimed call first so that only calls on a
// grown heap are timed.

bool frameOnce(benchmark::State& state) {
    BenchVehicles frame;
    if (!frame.DBConnected()) {
        state.SkipWithError("the frame did not connect");
        return false;
    }
    const zarv::Collection<zarv::VehicleItem> items = frame.ItemsAfter(0);
    if (items.count() != kRows) {
        state.SkipWithError("the frame returned the wrong number of rows");
        return false;
    }
    benchmark::DoNotOptimize(items.last());
    return true;
}

bool rawOnce(benchmark::State& state, const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        state.SkipWithError(qPrintable(q.lastError().text()));
        return false;
    }
    q.addBindValue(0);
    if (!q.exec()) {
        state.SkipWithError(qPrintable(q.lastError().text()));
        return false;
    }
    std::vector<std::array<QString, kColumns>> rows;
    while (q.next()) {
        std::array<QString, kColumns> row;
        for (int i = 0; i < kColumns; ++i) row[i] = q.value(i).toString();
        rows.push_back(std::move(row));
    }
    if (rows.size() != size_t(kRows)) {
        state.SkipWithError("the query returned the wrong number of rows");
        return false;
    }
    benchmark::DoNotOptimize(rows.back());
    return true;
}

void frameQuery(benchmark::State& state) {
    if (!frameOnce(state)) return;  // warm-up
    for (auto _ : state)
        if (!frameOnce(state)) break;
    state.SetItemsProcessed(state.iterations() * kRows);
}

void rawQuery(benchmark::State& state, zarv::db::Engine engine) {
    const QSqlDatabase db = zarv::bench::rawDatabase(engine);
    const QString sql = QString::fromUtf8(kSelect);
    if (!rawOnce(state, db, sql)) return;  // warm-up
    for (auto _ : state)
        if (!rawOnce(state, db, sql)) break;
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_FrameQuery(benchmark::State& state) { frameQuery(state); }

void BM_RawQuery(benchmark::State& state) { rawQuery(state, zarv::db::Engine::Sqlite); }

void BM_FramePostgres(benchmark::State& state) {
    if (!zarv::bench::havePostgres(state)) return;
    zarv::bench::SettingsOnPostgres onPostgres;
    frameQuery(state);
}

void BM_RawPostgres(benchmark::State& state) {
    if (!zarv::bench::havePostgres(state)) return;
    rawQuery(state, zarv::db::Engine::Postgres);
}

BENCHMARK(BM_FrameQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPostgres)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    zarv::bench::Program program;
    program.fill = fillTable;
    program.analyzePostgres = {QStringLiteral("bench_vehicle")};
    program.ratios = {{"", "SQLite", "BM_FrameQuery", "BM_RawQuery", kRows},
                      {"", "PostgreSQL", "BM_FramePostgres", "BM_RawPostgres", kRows}};
    program.medianOfRepetitions = true;
    program.repetitions = zarv::bench::kRepetitions;
    return zarv::bench::run(argc, argv, program);
}
