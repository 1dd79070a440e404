// The contract lists over 200,000 settled contracts and 500 open ones (4,000
// vehicles in 8 shops, 10,000 customers): the on-hire list (ShowOnHire), the
// settled contracts of one shop (ShowCustomerOrderHisR, about 25,000 rows) and
// a settled contract by its number (ShowCustomerOrderHisByPactID) through
// ZarvDBCall (a new object per call, as the windows use it), each beside the
// same SQL read straight through QSqlQuery into plain arrays. The program
// prints the frame/raw ratio of each pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (with
// ZARV_BENCH_PG_PORT, _USER, _PASSWORD and _DB, the database to connect to for
// creating a throw-away one); otherwise they are reported as skipped.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/ZarvDBCall.h"
#include "data/frame/TrimField.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"

namespace {

using zarv::settings::kApp;
using zarv::settings::kSection;

constexpr int kSettled = 200000;
constexpr int kOpen = 500;
constexpr int kVehicles = 4000;
constexpr int kCustomers = 10000;
constexpr int kMakes = 20;
constexpr int kModelsPerMake = 5;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are
constexpr int kFirstSettledHire = 100000;
constexpr int kFirstOpenHire = 400000;
constexpr int kRowsPerInsert = 400;

const char* const kShops[] = {"城东店", "城西店", "机场店", "火车站店", "开发区店", "大学城店", "北站店", "总部"};
const char* const kModes[] = {"1-7日租", "8-29日租", "月租", "日租"};
const QString kShop = QStringLiteral("城东店");

const QString kRawSqlite = QStringLiteral("zarv-bench-hire-raw-sqlite");
const QString kRawPostgres = QStringLiteral("zarv-bench-hire-raw-postgres");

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
// The contracts: the deployment's tables, the same deterministic rows on either engine.

QString customerNumber(int c) { return QStringLiteral("C%1").arg(c, 6, 10, QLatin1Char('0')); }
QDateTime pickUp(int k) { return QDateTime(QDate(2016, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 17 * 60); }
QString stamp(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
// The contract number of settled contract k, as the rental window makes it.
QString settledNumber(int k) { return zarv::documentNumber(QStringLiteral("HT"), pickUp(k), customerNumber(k % kCustomers)); }

// Inserts `count` rows, many to a statement, each row's values from `row`.
void insertRows(zarv::db::Connection& c, const char* table, const char* columns, int width, int count,
                const std::function<QVariantList(int)>& row) {
    QStringList marks;
    for (int i = 0; i < width; ++i) marks << QStringLiteral("?");
    const QString one = u'(' + marks.join(u',') + u')';
    for (int from = 0; from < count; from += kRowsPerInsert) {
        const int n = std::min(kRowsPerInsert, count - from);
        QStringList rows;
        QVariantList values;
        for (int i = 0; i < n; ++i) {
            rows << one;
            values << row(from + i);
        }
        zarv::db::runStatement(c, QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                                      .arg(QLatin1String(table), QLatin1String(columns), rows.join(u',')),
                               values);
    }
}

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
    d.sqliteFile = dir.filePath(QStringLiteral("bench-hire.db"));
    zarv::db::ConnectionOptions o;
    o.engine = zarv::db::Engine::Sqlite;
    o.database = d.sqliteFile;
    o.createIfMissing = true;
    {
        auto c = zarv::db::Connection::open(o);
        fillContracts(*c);
        c->execDirect(QStringLiteral("ANALYZE"));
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
    const QString name = QStringLiteral("zarv_bench_hire_%1").arg(QCoreApplication::applicationPid());
    {
        auto admin = zarv::db::Connection::open(pgServer(d.pgAdminDatabase));
        admin->execDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        admin->execDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    d.pgOptions = pgServer(name);
    d.postgres = true;  // from here on the database is dropped at the end
    {
        auto c = zarv::db::Connection::open(d.pgOptions);
        fillContracts(*c);
        for (const char* table : {"vehicletype", "vehicle", "vehicleitem", "customer", "hire", "hirefee"})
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
// The three reads, each through the library and through the raw engine.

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

QString numberAt(int64_t n) { return settledNumber(int((n * 7919) % kSettled)); }

enum class List { OnHire, ShopHistory, ByNumber };

int frameOnce(benchmark::State& state, List list, int64_t n) {
    zarv::ZarvDBCall call;
    if (!call.DBConnected()) {
        state.SkipWithError("the data-access object did not connect");
        return -1;
    }
    switch (list) {
        case List::OnHire: {
            const auto items = call.ShowOnHire();
            benchmark::DoNotOptimize(items.items().constData());
            return items.count();
        }
        case List::ShopHistory: {
            const auto items = call.ShowCustomerOrderHisR(kShop);
            benchmark::DoNotOptimize(items.items().constData());
            return items.count();
        }
        case List::ByNumber: {
            const auto items = call.ShowCustomerOrderHisByPactID(numberAt(n));
            benchmark::DoNotOptimize(items.items().constData());
            return items.count();
        }
    }
    return -1;
}

Raw rawFor(List list, zarv::db::Engine engine, int64_t n) {
    switch (list) {
        case List::OnHire:
            return {procedureSql("OnHireSerach", engine), {}};
        case List::ShopHistory:
            return {procedureSql("CustomerOrderHisr", engine), {kShop}};
        case List::ByNumber:
            return {procedureSql("CustomerOrderHisByPactID", engine), {numberAt(n)}};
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

void BM_ShowOnHire_Frame(benchmark::State& s) { onSqlite(s, List::OnHire, true); }
void BM_ShowOnHire_Raw(benchmark::State& s) { onSqlite(s, List::OnHire, false); }
void BM_ShowCustomerOrderHisR_Frame(benchmark::State& s) { onSqlite(s, List::ShopHistory, true); }
void BM_ShowCustomerOrderHisR_Raw(benchmark::State& s) { onSqlite(s, List::ShopHistory, false); }
void BM_ShowCustomerOrderHisByPactID_Frame(benchmark::State& s) { onSqlite(s, List::ByNumber, true); }
void BM_ShowCustomerOrderHisByPactID_Raw(benchmark::State& s) { onSqlite(s, List::ByNumber, false); }
void BM_ShowOnHire_FramePostgres(benchmark::State& s) { onPostgres(s, List::OnHire, true); }
void BM_ShowOnHire_RawPostgres(benchmark::State& s) { onPostgres(s, List::OnHire, false); }
void BM_ShowCustomerOrderHisR_FramePostgres(benchmark::State& s) { onPostgres(s, List::ShopHistory, true); }
void BM_ShowCustomerOrderHisR_RawPostgres(benchmark::State& s) { onPostgres(s, List::ShopHistory, false); }
void BM_ShowCustomerOrderHisByPactID_FramePostgres(benchmark::State& s) { onPostgres(s, List::ByNumber, true); }
void BM_ShowCustomerOrderHisByPactID_RawPostgres(benchmark::State& s) { onPostgres(s, List::ByNumber, false); }

BENCHMARK(BM_ShowOnHire_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowOnHire_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowCustomerOrderHisR_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowCustomerOrderHisR_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowCustomerOrderHisByPactID_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowCustomerOrderHisByPactID_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowOnHire_FramePostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowOnHire_RawPostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowCustomerOrderHisR_FramePostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowCustomerOrderHisR_RawPostgres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowCustomerOrderHisByPactID_FramePostgres)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowCustomerOrderHisByPactID_RawPostgres)->Unit(benchmark::kMicrosecond);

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
        for (const char* list : {"ShowOnHire", "ShowCustomerOrderHisR", "ShowCustomerOrderHisByPactID"}) {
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
