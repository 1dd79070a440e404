// What the data-access frame costs over reading the same rows straight through
// QSqlQuery: one statement over a generated table of 100,000 vehicles, run as a
// query method of a zarv::Frame subclass (a new object per call, its connection
// from the pool, rows into VehicleItem records) and by hand into plain arrays.
// The program prints the frame/raw ratio after the table.
//
// The PostgreSQL pair runs when ZARV_BENCH_PG_HOST is set (with
// ZARV_BENCH_PG_PORT, _USER, _PASSWORD and _DB, the database to connect to
// for creating a throw-away one); otherwise it is reported as skipped.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/frame/Frame.h"
#include "data/records/Records.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"

namespace {

using zarv::settings::kApp;
using zarv::settings::kSection;

constexpr int kRows = 100000;
constexpr int kColumns = 8;

constexpr const char* kSelect =
    "SELECT VehicleItemID, SerialNumber, VehicleName, Color, Status, RShopName, DatePurchased, PurchasePrice "
    "FROM bench_vehicle WHERE VehicleItemID > ?";

const QString kRawSqlite = QStringLiteral("zarv-bench-raw-sqlite");
const QString kRawPostgres = QStringLiteral("zarv-bench-raw-postgres");

struct BenchDatabases {
    QString sqliteFile;
    bool postgres = false;
    zarv::db::ConnectionOptions pgOptions;  // the throw-away database
    QString pgAdminDatabase;
};

BenchDatabases& databases() {
    static BenchDatabases d;
    return d;
}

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
// Where a Frame connects: the stored settings, read on every construction.

void pointSettingsAtSqlite() {
    zarv::settings::deleteSetting(kApp, kSection, QStringLiteral("DB_lx"));
    zarv::settings::saveSetting(kApp, kSection, QStringLiteral("DB_Nam"), databases().sqliteFile);
}

void pointSettingsAtPostgres() {
    const zarv::db::ConnectionOptions& o = databases().pgOptions;
    zarv::settings::saveSetting(kApp, kSection, QStringLiteral("DB_lx"), QStringLiteral("IP"));
    zarv::settings::saveSetting(kApp, kSection, QStringLiteral("DB_Address"), o.host);
    zarv::settings::saveSetting(kApp, kSection, QStringLiteral("DB_Port"), QString::number(o.port));
    zarv::settings::saveSetting(kApp, kSection, QStringLiteral("DB_Nam"), o.database);
    zarv::settings::saveSetting(kApp, kSection, QStringLiteral("DB_Uid"), o.user);
    zarv::settings::saveSetting(kApp, kSection, QStringLiteral("DB_Pwd"), o.password);
}

struct SettingsOnPostgres {
    SettingsOnPostgres() { pointSettingsAtPostgres(); }
    ~SettingsOnPostgres() { pointSettingsAtSqlite(); }
};

void setUpSqlite(const QTemporaryDir& dir) {
    BenchDatabases& d = databases();
    d.sqliteFile = dir.filePath(QStringLiteral("bench.db"));
    zarv::db::ConnectionOptions o;
    o.engine = zarv::db::Engine::Sqlite;
    o.database = d.sqliteFile;
    o.createIfMissing = true;
    {
        auto c = zarv::db::Connection::open(o);
        fillTable(*c);
    }  // back to the pool: the first Frame takes it
    pointSettingsAtSqlite();

    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kRawSqlite);
    raw.setDatabaseName(d.sqliteFile);
    if (!raw.open()) throw zarv::db::toDbError(raw.lastError());
}

zarv::db::ConnectionOptions pgServer(const QString& database) {
    zarv::db::ConnectionOptions o;
    o.engine = zarv::db::Engine::Postgres;
    o.host = qEnvironmentVariable("ZARV_BENCH_PG_HOST");
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("ZARV_BENCH_PG_PORT", &ok);
    o.port = ok && port > 0 ? port : 5432;
    o.user = qEnvironmentVariable("ZARV_BENCH_PG_USER");
    o.password = qEnvironmentVariable("ZARV_BENCH_PG_PASSWORD");
    o.database = database;
    return o;
}

void setUpPostgres() {
    if (qEnvironmentVariable("ZARV_BENCH_PG_HOST").isEmpty()) return;
    BenchDatabases& d = databases();
    d.pgAdminDatabase = qEnvironmentVariable("ZARV_BENCH_PG_DB", QStringLiteral("postgres"));
    const QString name = QStringLiteral("zarv_bench_%1").arg(QCoreApplication::applicationPid());
    {
        auto admin = zarv::db::Connection::open(pgServer(d.pgAdminDatabase));
        admin->execDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        admin->execDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    d.pgOptions = pgServer(name);
    d.postgres = true;  // from here on the database is dropped at the end
    {
        auto c = zarv::db::Connection::open(d.pgOptions);
        fillTable(*c);
        c->execDirect(QStringLiteral("ANALYZE bench_vehicle"));
    }

    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kRawPostgres);
    raw.setHostName(d.pgOptions.host);
    raw.setPort(d.pgOptions.port);
    raw.setDatabaseName(d.pgOptions.database);
    raw.setUserName(d.pgOptions.user);
    raw.setPassword(d.pgOptions.password);
    if (!raw.open()) throw zarv::db::toDbError(raw.lastError());
}

void tearDown() {
    if (QSqlDatabase::contains(kRawSqlite)) {
        QSqlDatabase::database(kRawSqlite, false).close();
        QSqlDatabase::removeDatabase(kRawSqlite);
    }
    if (QSqlDatabase::contains(kRawPostgres)) {
        QSqlDatabase::database(kRawPostgres, false).close();
        QSqlDatabase::removeDatabase(kRawPostgres);
    }
    zarv::db::Connection::closeIdle();
    BenchDatabases& d = databases();
    if (d.postgres) {
        try {
            auto admin = zarv::db::Connection::open(pgServer(d.pgAdminDatabase));
            admin->execDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(d.pgOptions.database));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "could not drop %s: %s\n", qPrintable(d.pgOptions.database), e.what());
        }
        zarv::db::Connection::closeIdle();
    }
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

void rawQuery(benchmark::State& state, const QString& connectionName) {
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    const QString sql = QString::fromUtf8(kSelect);
    if (!rawOnce(state, db, sql)) return;  // warm-up
    for (auto _ : state)
        if (!rawOnce(state, db, sql)) break;
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_FrameQuery(benchmark::State& state) { frameQuery(state); }

void BM_RawQuery(benchmark::State& state) { rawQuery(state, kRawSqlite); }

constexpr const char* kNoPostgres =
    "no PostgreSQL server: set ZARV_BENCH_PG_HOST, ZARV_BENCH_PG_PORT, ZARV_BENCH_PG_USER, "
    "ZARV_BENCH_PG_PASSWORD and ZARV_BENCH_PG_DB";

void BM_FramePostgres(benchmark::State& state) {
    if (!databases().postgres) {
        state.SkipWithError(kNoPostgres);
        return;
    }
    SettingsOnPostgres onPostgres;
    frameQuery(state);
}

void BM_RawPostgres(benchmark::State& state) {
    if (!databases().postgres) {
        state.SkipWithError(kNoPostgres);
        return;
    }
    rawQuery(state, kRawPostgres);
}

BENCHMARK(BM_FrameQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPostgres)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The console table, then the ratio of each frame/raw pair that ran.

template <class Run>
bool runFailed(const Run& r) {
    if constexpr (requires { r.error_occurred; })
        return r.error_occurred;
    else
        return bool(r.skipped);
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (runFailed(r)) continue;
            Times& t = times_[r.run_name.function_name];
            if (r.run_type == Run::RT_Iteration) {
                t.real += r.GetAdjustedRealTime();
                t.cpu += r.GetAdjustedCPUTime();
                ++t.runs;
            } else if (r.aggregate_name == "median" && r.aggregate_unit == benchmark::kTime) {
                t.medianReal = r.GetAdjustedRealTime();
                t.medianCpu = r.GetAdjustedCPUTime();
                t.hasMedian = true;
            } else {
                continue;
            }
            t.unit = r.time_unit;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        printRatio("SQLite", "BM_FrameQuery", "BM_RawQuery");
        printRatio("PostgreSQL", "BM_FramePostgres", "BM_RawPostgres");
    }

private:
    struct Times {
        double real = 0, cpu = 0;  // sums over the repetitions
        int runs = 0;
        double medianReal = 0, medianCpu = 0;
        bool hasMedian = false;
        benchmark::TimeUnit unit = benchmark::kNanosecond;

        bool valid() const { return hasMedian || runs > 0; }
        // The median when there were repetitions, else the mean.
        double realTime() const { return hasMedian ? medianReal : real / runs; }
        double cpuTime() const { return hasMedian ? medianCpu : cpu / runs; }
    };

    void printRatio(const char* engine, const std::string& frame, const std::string& raw) {
        const auto f = times_.find(frame), r = times_.find(raw);
        if (f == times_.end() || r == times_.end() || !f->second.valid() || !r->second.valid() ||
            f->second.unit != r->second.unit)
            return;
        const double fr = f->second.realTime(), rr = r->second.realTime();
        const double fc = f->second.cpuTime(), rc = r->second.cpuTime();
        const double usPerRow = (fr - rr) * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                benchmark::GetTimeUnitMultiplier(f->second.unit) / kRows;
        std::ostream& out = GetOutputStream();
        const auto flags = out.flags();
        const auto precision = out.precision();
        out << std::fixed << std::setprecision(2) << "frame/raw (" << engine << "): " << fr / rr
            << "x real time, " << fc / rc << "x CPU time; the frame adds " << usPerRow << " us per row\n";
        out.flags(flags);
        out.precision(precision);
    }

    std::map<std::string, Times> times_;
};

bool consoleFormat(int argc, char** argv) {
    static const char flag[] = "--benchmark_format=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, sizeof flag - 1) == 0 && std::strcmp(argv[i] + sizeof flag - 1, "console") != 0)
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool console = consoleFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QCoreApplication app(argc, argv);

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(dir.errorString()));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("ZARV_SECRET_BACKEND", "file");

    int status = 0;
    try {
        setUpSqlite(dir);
        setUpPostgres();
        if (console) {
            RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                         : benchmark::ConsoleReporter::OO_Tabular);
            benchmark::RunSpecifiedBenchmarks(&reporter);
        } else {
            benchmark::RunSpecifiedBenchmarks();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark database setup failed: %s\n", e.what());
        status = 1;
    }
    tearDown();
    benchmark::Shutdown();
    return status;
}
