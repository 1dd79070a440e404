// The vehicle lists over a fleet of 5,000 vehicles (20 makes, 100 models, 8
// shops): VehicleSearch, VehicleSearchWN with two conditions and
// VehicleSearchByID through ZarvDBCall (a new object per call, as the windows
// use it), each beside the same SQL read straight through QSqlQuery into plain
// arrays. The program prints the frame/raw ratio of each pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (with
// ZARV_BENCH_PG_PORT, _USER, _PASSWORD and _DB, the database to connect to for
// creating a throw-away one); otherwise they are reported as skipped.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"

namespace {

using zarv::settings::kApp;
using zarv::settings::kSection;

constexpr int kVehicles = 5000;
constexpr int kMakes = 20;
constexpr int kModelsPerMake = 5;
constexpr int kFirstVehicleId = 40000;  // above the 16-bit range, as a grown fleet's are

const char* const kShops[] = {"城东店", "城西店", "机场店", "火车站店", "开发区店", "大学城店", "北站店", "总部"};
const char* const kStatuses[] = {"待租", "租出", "预定", "修理", "调配中"};
const char* const kColors[] = {"白", "黑", "银灰", "红", "蓝", "香槟"};

// The two conditions of the vehicle search window: part of a model name and the user's shop.
zarv::ConditionList searchConditions() {
    return {{QStringLiteral("VehicleName"), zarv::Compare::Contains, QStringLiteral("型3")},
            {QStringLiteral("RShopName"), zarv::Compare::Equals, QStringLiteral("城东店")}};
}

const QString kRawSqlite = QStringLiteral("zarv-bench-vehicles-raw-sqlite");
const QString kRawPostgres = QStringLiteral("zarv-bench-vehicles-raw-postgres");

struct BenchDatabases {
    QString sqliteFile;
    bool postgres = false;
    zarv::db::ConnectionOptions pgOptions;
    QString pgAdminDatabase;
};

BenchDatabases& databases() {
    static BenchDatabases d;
    return d;
}

// ---------------------------------------------------------------------------
// The fleet: the deployment's tables, the same deterministic rows on either engine.

void prepare(QSqlQuery& q, const char* sql) {
    if (!q.prepare(QString::fromUtf8(sql))) throw zarv::db::toDbError(q.lastError());
}
void run(QSqlQuery& q) {
    if (!q.exec()) throw zarv::db::toDbError(q.lastError());
}

void fillFleet(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    QSqlQuery q = c.newQuery();
    prepare(q, "INSERT INTO vehicletype (VehicleTypeID, VehicleTypeName) VALUES (?, ?)");
    for (int m = 1; m <= kMakes; ++m) {
        q.bindValue(0, m);
        q.bindValue(1, QStringLiteral("厂牌%1").arg(m));
        run(q);
    }
    prepare(q, "INSERT INTO vehicle (VehicleID, VehicleTypeID, VehicleName, DailyHireCharge, WeekHireCharge, "
               "MonthHireCharge, Deposit, \"limit\", UnitPaiy, HourPaiy) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int v = 1; v <= kMakes * kModelsPerMake; ++v) {
        q.bindValue(0, v);
        q.bindValue(1, (v - 1) / kModelsPerMake + 1);
        q.bindValue(2, QStringLiteral("车型%1").arg(v));
        q.bindValue(3, QString::number(150 + v));
        q.bindValue(4, QString::number(130 + v));
        q.bindValue(5, QString::number(3000 + 10 * v));
        q.bindValue(6, QStringLiteral("3000"));
        q.bindValue(7, QStringLiteral("300"));
        q.bindValue(8, QStringLiteral("1.5"));
        q.bindValue(9, QStringLiteral("30"));
        run(q);
    }
    prepare(q, "INSERT INTO vehicleitem (VehicleItemID, VehicleID, SerialNumber, DatePurchased, PurchasePrice, Color, "
               "Status, MoID, BodyID, CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, Image1, Image2, NSSJ, "
               "BS, XBYS, YGF, EJWH, YSZSJ, ZWS, RShopName, TY) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
    const QDate first(2016, 1, 1);
    for (int i = 0; i < kVehicles; ++i) {
        const int id = kFirstVehicleId + i;
        const QDate bought = first.addDays(i % 2900);
        int col = 0;
        q.bindValue(col++, id);
        q.bindValue(col++, i % (kMakes * kModelsPerMake) + 1);
        q.bindValue(col++, QStringLiteral("京A%1").arg(id, 6, 10, QLatin1Char('0')));
        q.bindValue(col++, bought.toString(Qt::ISODate));
        q.bindValue(col++, QStringLiteral("%1.%2").arg(80000 + (i * 7919) % 300000).arg(i % 100, 2, 10, QLatin1Char('0')));
        q.bindValue(col++, QString::fromUtf8(kColors[i % 6]));
        q.bindValue(col++, QString::fromUtf8(kStatuses[i % 5]));
        q.bindValue(col++, QStringLiteral("M%1").arg(id));
        q.bindValue(col++, QStringLiteral("B%1").arg(id));
        q.bindValue(col++, QStringLiteral("东方汽贸"));
        q.bindValue(col++, QStringLiteral("车况良好"));
        q.bindValue(col++, QStringLiteral("张三"));
        q.bindValue(col++, bought.addDays(3).toString(Qt::ISODate));
        q.bindValue(col++, QStringLiteral("YLF%1").arg(id));
        q.bindValue(col++, QStringLiteral("新车"));
        q.bindValue(col++, QStringLiteral("千斤顶、三角牌"));
        q.bindValue(col++, QStringLiteral("/photos/%1/front.jpg").arg(id));
        q.bindValue(col++, QStringLiteral("/photos/%1/left.jpg").arg(id));
        q.bindValue(col++, bought.addYears(1).toString(Qt::ISODate));
        q.bindValue(col++, QString::number(1000 + (i * 37) % 150000));
        q.bindValue(col++, QString::number(20000 + (i * 37) % 150000));
        q.bindValue(col++, bought.addMonths(6).toString(Qt::ISODate));
        q.bindValue(col++, bought.addMonths(9).toString(Qt::ISODate));
        q.bindValue(col++, bought.addMonths(12).toString(Qt::ISODate));
        q.bindValue(col++, 5);
        q.bindValue(col++, QString::fromUtf8(kShops[i % 8]));
        run(q);
    }
    unit.commit();
}

// ---------------------------------------------------------------------------
// Where a ZarvDBCall connects: the stored settings, read on every construction.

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
    d.sqliteFile = dir.filePath(QStringLiteral("bench-vehicles.db"));
    zarv::db::ConnectionOptions o;
    o.engine = zarv::db::Engine::Sqlite;
    o.database = d.sqliteFile;
    o.createIfMissing = true;
    {
        auto c = zarv::db::Connection::open(o);
        fillFleet(*c);
    }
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
    const QString name = QStringLiteral("zarv_bench_vehicles_%1").arg(QCoreApplication::applicationPid());
    {
        auto admin = zarv::db::Connection::open(pgServer(d.pgAdminDatabase));
        admin->execDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        admin->execDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    d.pgOptions = pgServer(name);
    d.postgres = true;  // from here on the database is dropped at the end
    {
        auto c = zarv::db::Connection::open(d.pgOptions);
        fillFleet(*c);
        for (const char* table : {"vehicletype", "vehicle", "vehicleitem"})
            c->execDirect(QStringLiteral("ANALYZE %1").arg(QLatin1String(table)));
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
    for (const QString& name : {kRawSqlite, kRawPostgres}) {
        if (!QSqlDatabase::contains(name)) continue;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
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
// The three lists, each through the library and through the raw engine.

struct Raw {
    QString sql;
    QVariantList values;
};

// The statement a procedure of the catalog runs, its ":Name" placeholders as "?".
QString procedureSql(const char* name, zarv::db::Engine engine) {
    const zarv::db::Procedure* p = zarv::db::Catalog::instance().find(QString::fromLatin1(name));
    const zarv::db::Step& s = p->steps.front();
    return zarv::db::translateNamed(engine == zarv::db::Engine::Postgres && !s.postgresSql.isEmpty() ? s.postgresSql
                                                                                                     : s.sql)
        .sql;
}

int vehicleIdAt(int64_t n) { return kFirstVehicleId + int((n * 7919) % kVehicles); }

enum class List { All, Conditions, ById };

int frameOnce(benchmark::State& state, List list, int64_t n) {
    zarv::ZarvDBCall call;
    if (!call.DBConnected()) {
        state.SkipWithError("the data-access object did not connect");
        return -1;
    }
    switch (list) {
        case List::All: {
            const auto items = call.VehicleSearch();
            benchmark::DoNotOptimize(items.items().constData());
            return items.count();
        }
        case List::Conditions: {
            const auto items = call.VehicleSearchWN(searchConditions());
            benchmark::DoNotOptimize(items.items().constData());
            return items.count();
        }
        case List::ById: {
            const auto items = call.VehicleSearchByID(vehicleIdAt(n));
            benchmark::DoNotOptimize(items.items().constData());
            return items.count();
        }
    }
    return -1;
}

Raw rawFor(List list, zarv::db::Engine engine, int64_t n) {
    switch (list) {
        case List::All:
            return {procedureSql("VehicleSerach", engine), {}};
        case List::Conditions: {
            const zarv::BuiltSearch s = zarv::VehiclesAccess::vehicleSearchStatement(searchConditions());
            return {s.method.text, s.values};
        }
        case List::ById:
            return {procedureSql("VehicleSerachByID", engine), {QString::number(vehicleIdAt(n))}};
    }
    return {};
}

int rawOnce(benchmark::State& state, const QSqlDatabase& db, const Raw& raw) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(raw.sql)) {
        state.SkipWithError(qPrintable(q.lastError().text()));
        return -1;
    }
    for (const QVariant& v : raw.values) q.addBindValue(v);
    if (!q.exec()) {
        state.SkipWithError(qPrintable(q.lastError().text()));
        return -1;
    }
    const int columns = q.record().count();
    std::vector<std::vector<QString>> rows;
    while (q.next()) {
        std::vector<QString> row(columns);
        for (int i = 0; i < columns; ++i) row[i] = q.value(i).toString().trimmed();
        rows.push_back(std::move(row));
    }
    benchmark::DoNotOptimize(rows.data());
    return int(rows.size());
}

// Both sides must read the same number of rows, and some.
bool sameRows(benchmark::State& state, int frame, int raw) {
    if (frame < 0 || raw < 0) return false;
    if (frame != raw || frame == 0) {
        state.SkipWithError("the library and the raw engine read different rows");
        return false;
    }
    return true;
}

void frameList(benchmark::State& state, List list, const QString& rawConnection, zarv::db::Engine engine) {
    // One untimed call of each kind first: the rows agree, and the heap has grown.
    const QSqlDatabase db = QSqlDatabase::database(rawConnection, false);
    if (!sameRows(state, frameOnce(state, list, 0), rawOnce(state, db, rawFor(list, engine, 0)))) return;
    int64_t n = 0;
    int rows = 0;
    for (auto _ : state) {
        rows = frameOnce(state, list, ++n);
        if (rows < 0) break;
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void rawList(benchmark::State& state, List list, const QString& rawConnection, zarv::db::Engine engine) {
    const QSqlDatabase db = QSqlDatabase::database(rawConnection, false);
    if (!sameRows(state, frameOnce(state, list, 0), rawOnce(state, db, rawFor(list, engine, 0)))) return;
    int64_t n = 0;
    int rows = 0;
    for (auto _ : state) {
        rows = rawOnce(state, db, rawFor(list, engine, ++n));
        if (rows < 0) break;
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

constexpr const char* kNoPostgres =
    "no PostgreSQL server: set ZARV_BENCH_PG_HOST, ZARV_BENCH_PG_PORT, ZARV_BENCH_PG_USER, "
    "ZARV_BENCH_PG_PASSWORD and ZARV_BENCH_PG_DB";

void onSqlite(benchmark::State& state, List list, bool frame) {
    (frame ? frameList : rawList)(state, list, kRawSqlite, zarv::db::Engine::Sqlite);
}

void onPostgres(benchmark::State& state, List list, bool frame) {
    if (!databases().postgres) {
        state.SkipWithError(kNoPostgres);
        return;
    }
    SettingsOnPostgres here;
    (frame ? frameList : rawList)(state, list, kRawPostgres, zarv::db::Engine::Postgres);
}

void BM_VehicleSearch_Frame(benchmark::State& s) { onSqlite(s, List::All, true); }
void BM_VehicleSearch_Raw(benchmark::State& s) { onSqlite(s, List::All, false); }
void BM_VehicleSearchWN_Frame(benchmark::State& s) { onSqlite(s, List::Conditions, true); }
void BM_VehicleSearchWN_Raw(benchmark::State& s) { onSqlite(s, List::Conditions, false); }
void BM_VehicleSearchByID_Frame(benchmark::State& s) { onSqlite(s, List::ById, true); }
void BM_VehicleSearchByID_Raw(benchmark::State& s) { onSqlite(s, List::ById, false); }
void BM_VehicleSearch_FramePostgres(benchmark::State& s) { onPostgres(s, List::All, true); }
void BM_VehicleSearch_RawPostgres(benchmark::State& s) { onPostgres(s, List::All, false); }
void BM_VehicleSearchWN_FramePostgres(benchmark::State& s) { onPostgres(s, List::Conditions, true); }
void BM_VehicleSearchWN_RawPostgres(benchmark::State& s) { onPostgres(s, List::Conditions, false); }
void BM_VehicleSearchByID_FramePostgres(benchmark::State& s) { onPostgres(s, List::ById, true); }
void BM_VehicleSearchByID_RawPostgres(benchmark::State& s) { onPostgres(s, List::ById, false); }

BENCHMARK(BM_VehicleSearch_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VehicleSearch_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VehicleSearchWN_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleSearchWN_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleSearchByID_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleSearchByID_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleSearch_FramePostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VehicleSearch_RawPostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VehicleSearchWN_FramePostgres)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleSearchWN_RawPostgres)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleSearchByID_FramePostgres)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleSearchByID_RawPostgres)->Unit(benchmark::kMicrosecond);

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
            if (runFailed(r) || r.run_type != Run::RT_Iteration) continue;
            Times& t = times_[r.run_name.function_name];
            t.real += r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            t.cpu += r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            ++t.runs;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* list : {"VehicleSearch", "VehicleSearchWN", "VehicleSearchByID"}) {
            printRatio(list, "SQLite", "_Frame", "_Raw");
            printRatio(list, "PostgreSQL", "_FramePostgres", "_RawPostgres");
        }
    }

private:
    struct Times {
        double real = 0, cpu = 0;  // seconds
        int runs = 0;
    };

    void printRatio(const char* list, const char* engine, const char* frameSuffix, const char* rawSuffix) {
        const std::string base = std::string("BM_") + list;
        const auto f = times_.find(base + frameSuffix), r = times_.find(base + rawSuffix);
        if (f == times_.end() || r == times_.end()) return;
        const double fr = f->second.real / f->second.runs, rr = r->second.real / r->second.runs;
        const double fc = f->second.cpu / f->second.runs, rc = r->second.cpu / r->second.runs;
        std::ostream& out = GetOutputStream();
        const auto flags = out.flags();
        const auto precision = out.precision();
        out << std::fixed << std::setprecision(2) << list << " frame/raw (" << engine << "): " << fr / rr
            << "x real time, " << fc / rc << "x CPU time\n";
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
