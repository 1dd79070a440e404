/*
 * Compares the time of the data-access layer with plain Qt SQL over the same generated data. run()
 * registers the benchmarks, fills a SQLite file per fill size and, where a host is set, a
 * PostgreSQL database too, runs everything and tears it down. Setup records paths, connection
 * names and options in the static BenchDatabases, where the measurements look them up by size. The
 * stored settings decide what the data-access layer opens; they rest at the SQLite file of fill 0
 * and point elsewhere only while a guard object lives.
 */
#include "bench/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <memory>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <map>
#include <optional>
#include <ostream>
#include <unistd.h>

#include "data/ZarvDBCall.h"
#include "platform/db/Catalog.h"
#include "platform/db/Command.h"
#include "platform/settings/Settings.h"

namespace zarv::bench {

// Values are bound by position, in the order of the statement's placeholders. A failure marks the
// benchmark as skipped with the driver's text, so the caller only has to stop on nullopt.
std::optional<QSqlQuery> rawExec(benchmark::State& state, const QSqlDatabase& db, const RawStatement& raw) {
    QSqlQuery q(db);
    // Must be set before the query runs; it spares the driver from keeping rows for stepping back.
    q.setForwardOnly(true);
    if (!q.prepare(raw.sql)) {
        state.SkipWithError(qPrintable(q.lastError().text()));
        return std::nullopt;
    }
    for (const QVariant& v : raw.values) q.addBindValue(v);
    if (!q.exec()) {
        state.SkipWithError(qPrintable(q.lastError().text()));
        return std::nullopt;
    }
    return q;
}

// Copies the whole result into memory as text, so the raw side has rows in hand at the end too,
// and returns their number, or -1 once rawExec() has reported a failure.
int rawOnce(benchmark::State& state, const QSqlDatabase& db, const RawStatement& raw) {
    std::optional<QSqlQuery> run = rawExec(state, db, raw);
    if (!run) return -1;
    QSqlQuery& q = *run;
    // Read once ahead of the loop, because record() builds a new description of the columns at
    // each call.
    const int columns = q.record().count();
    std::vector<std::vector<QString>> rows;
    while (q.next()) {
        std::vector<QString> row(columns);
        for (int i = 0; i < columns; ++i) row[i] = q.value(i).toString().trimmed();
        rows.push_back(std::move(row));
    }
    // Nobody reads the rows, so without this the optimizer would be free to drop work on them.
    benchmark::DoNotOptimize(rows.data());
    return int(rows.size());
}

namespace {

using zarv::settings::kApp;
using zarv::settings::kApp1;
using zarv::settings::kSection;

// The databases of one fill.
struct FillDatabases {
    QString sqliteFile;
    // Names of Qt connections, not of databases; one stays empty where its engine was not set up.
    QString rawSqlite, rawPostgres;
    bool postgres = false;                  // the throw-away database is there
    zarv::db::ConnectionOptions pgOptions;  // the throw-away database
};

struct BenchDatabases {
    QString suffix;  // "" or "-hire"
    QString pgAdminDatabase;
    // A map keeps its entries in place when others are added, so references and pointers to one
    // fill survive the setup of the next.
    std::map<int, FillDatabases> fills;  // by size, 0 the program's own
};

BenchDatabases& databases() {
    static BenchDatabases d;
    return d;
}

// The databases of the fill of `size`, or none.
const FillDatabases* fillOf(int size) {
    const auto& fills = databases().fills;
    const auto f = fills.find(size);
    return f == fills.end() ? nullptr : &f->second;
}

constexpr const char* kNoPostgres =
    "no PostgreSQL server: set ZARV_BENCH_PG_HOST, ZARV_BENCH_PG_PORT, ZARV_BENCH_PG_USER, "
    "ZARV_BENCH_PG_PASSWORD and ZARV_BENCH_PG_DB";

// ---------------------------------------------------------------------------
// Where the data-access layer connects: the stored settings, read on every construction.

void pointSettingsAtSqlite(const FillDatabases& f) {
    // Takes back the "IP" that pointSettingsAtPostgres() stores, which would otherwise outlast a
    // switch back to the file.
    zarv::settings::deleteSetting(kApp, kSection, QStringLiteral("DB_lx"));
    zarv::settings::saveSetting(kApp, kSection, QStringLiteral("DB_Nam"), f.sqliteFile);
    // The exchange's empty address is the embedded file.
    zarv::settings::saveSetting(kApp1, kSection, QStringLiteral("DB_Address"), QString());
    zarv::settings::saveSetting(kApp1, kSection, QStringLiteral("DB_Nam"), f.sqliteFile);
}

void pointSettingsAtPostgres(const FillDatabases& f) {
    const zarv::db::ConnectionOptions& o = f.pgOptions;
    zarv::settings::saveSetting(kApp, kSection, QStringLiteral("DB_lx"), QStringLiteral("IP"));
    // Both groups of settings name the same server and database, so ordinary reads and those of
    // the exchange meet the same fill.
    for (const QString& app : {kApp, kApp1}) {
        zarv::settings::saveSetting(app, kSection, QStringLiteral("DB_Address"), o.host);
        zarv::settings::saveSetting(app, kSection, QStringLiteral("DB_Port"), QString::number(o.port));
        zarv::settings::saveSetting(app, kSection, QStringLiteral("DB_Nam"), o.database);
        zarv::settings::saveSetting(app, kSection, QStringLiteral("DB_Uid"), o.user);
        zarv::settings::saveSetting(app, kSection, QStringLiteral("DB_Pwd"), o.password);
    }
}

// ---------------------------------------------------------------------------
// The databases.

// One fill's generator and what follows it.
struct Filler {
    // The function and the program are held by reference and must outlive the filler; in run()
    // both belong to its own program argument.
    int size;  // 0: the program's own
    const std::function<void(zarv::db::Connection&)>& fill;
    const Program& program;
};

// "" for the program's own fill, else "-" and the size (in "_" where names take no "-").
QString fillSuffix(int size, QChar dash = u'-') { return size ? dash + QString::number(size) : QString(); }

// How long a fill took, on the error output beside the benchmark's own context.
void reportFill(const QString& what, const QElapsedTimer& clock) {
    std::fprintf(stderr, "filled %s in %.1f s\n", qPrintable(what), double(clock.elapsed()) / 1000);
}

// Fills the file through the data-access layer's connection, gives that back, and then opens a
// separate Qt connection for the raw side, which stays open until tearDown().
void setUpSqlite(const QTemporaryDir& dir, const Filler& filler) {
    BenchDatabases& d = databases();
    // Creates the entry before anything can fail, so that tearDown() sees even a fill that was
    // only begun.
    FillDatabases& f = d.fills[filler.size];
    f.sqliteFile = dir.filePath(QStringLiteral("bench%1%2.db").arg(d.suffix, fillSuffix(filler.size)));
    f.rawSqlite = QStringLiteral("zarv-bench%1%2-raw-sqlite").arg(d.suffix, fillSuffix(filler.size));
    zarv::db::ConnectionOptions o;
    o.engine = zarv::db::Engine::Sqlite;
    o.database = f.sqliteFile;
    o.createIfMissing = true;
    {
        QElapsedTimer clock;
        clock.start();
        auto c = zarv::db::Connection::open(o);
        // The load goes faster with its pages kept in memory; the reads measured after get the
        // connection with its own cache again.
        QSqlQuery cache = zarv::db::runStatement(*c, QStringLiteral("PRAGMA cache_size"), {});
        const QString pages = cache.next() ? cache.value(0).toString() : QStringLiteral("-2000");
        // The statement was stepped once and not read to its end; it is released before the
        // connection is used further.
        cache = QSqlQuery();
        // 1048576 KiB are 1 GiB.
        c->execDirect(QStringLiteral("PRAGMA cache_size = -1048576"));
        filler.fill(*c);
        c->execDirect(QStringLiteral("PRAGMA cache_size = %1").arg(pages.toInt()));
        // Has to follow the fill, as statistics taken from empty tables would tell the query
        // planner nothing; its time counts in the reported fill.
        if (filler.program.analyzeSqlite) c->execDirect(QStringLiteral("ANALYZE"));
        reportFill(QFileInfo(f.sqliteFile).fileName(), clock);
    }  // back to the pool: the first data-access object takes it

    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), f.rawSqlite);
    raw.setDatabaseName(f.sqliteFile);
    // The exception ends the setup; run() reports it and still tears down what exists.
    if (!raw.open()) throw zarv::db::toDbError(raw.lastError());
}

// Connection options from the environment for the given database. A port that is unset, no number
// or not above 0 becomes 5432: "abc" and "0" both give 5432, "5433" stays.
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

void setUpPostgres(const Filler& filler) {
    // Without a host the fill's postgres flag stays false, and the PostgreSQL benchmarks are then
    // skipped with a message instead of failing.
    if (qEnvironmentVariable("ZARV_BENCH_PG_HOST").isEmpty()) return;
    BenchDatabases& d = databases();
    FillDatabases& f = d.fills[filler.size];
    f.rawPostgres = QStringLiteral("zarv-bench%1%2-raw-postgres").arg(d.suffix, fillSuffix(filler.size));
    d.pgAdminDatabase = qEnvironmentVariable("ZARV_BENCH_PG_DB", QStringLiteral("postgres"));
    // The process ID keeps runs at the same time out of each other's databases. Dashes become
    // underscores because the name goes unquoted into SQL: suffix "-hire", process 4711 and size
    // 5000 give zarv_bench_hire_4711_5000. The suffix is copied first, so the stored one keeps its
    // dash.
    const QString name = QStringLiteral("zarv_bench%1_%2%3")
                             .arg(QString(d.suffix).replace(u'-', u'_'))
                             .arg(QCoreApplication::applicationPid())
                             .arg(fillSuffix(filler.size, u'_'));
    QElapsedTimer clock;
    clock.start();
    {
        // A new database is created from a session in another one; the scope ends that use before
        // the fill connects.
        auto admin = zarv::db::Connection::open(pgServer(d.pgAdminDatabase));
        admin->execDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        admin->execDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    f.pgOptions = pgServer(name);
    f.postgres = true;  // from here on the database is dropped at the end
    {
        auto c = zarv::db::Connection::open(f.pgOptions);
        // Filling comes before VACUUM ANALYZE, which in turn comes before the checkpoint, so the
        // pages it touches are written out as well.
        filler.fill(*c);
        // As autovacuum leaves a table after a load: its statistics and the map of pages
        // whose rows every reader sees, which lets an index answer without the table.
        for (const QString& table : filler.program.analyzePostgres)
            c->execDirect(QStringLiteral("VACUUM ANALYZE %1").arg(table));
        // The load's pages written out now, not by the checkpointer while reads are timed
        // (a role needs pg_checkpoint for it; scripts/bench.sh grants it).
        try {
            c->execDirect(QStringLiteral("CHECKPOINT"));
        } catch (const zarv::db::DbError& e) {
            // Only the steadiness of the timings depends on the checkpoint, so a refusal is
            // reported and the setup goes on.
            std::fprintf(stderr, "no checkpoint after the load: %s\n", e.what());
        }
    }
    reportFill(name, clock);

    // As with SQLite, the raw side gets its own Qt connection with the same options, outside the
    // pool.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), f.rawPostgres);
    raw.setHostName(f.pgOptions.host);
    raw.setPort(f.pgOptions.port);
    raw.setDatabaseName(f.pgOptions.database);
    raw.setUserName(f.pgOptions.user);
    raw.setPassword(f.pgOptions.password);
    if (!raw.open()) throw zarv::db::toDbError(raw.lastError());
}

// Closes the raw connections, then the pooled ones, and only then drops the databases, since
// PostgreSQL refuses to drop one that still has sessions. It also runs after a failed setup, so it
// has to cope with fills that are only partly there.
void tearDown() {
    BenchDatabases& d = databases();
    for (const auto& [size, f] : d.fills)
        for (const QString& name : {f.rawSqlite, f.rawPostgres}) {
            // The name is empty without a server, and a setup that failed early never added the
            // connection.
            if (name.isEmpty() || !QSqlDatabase::contains(name)) continue;
            // false keeps Qt from opening the connection just to close it. The temporary handle is
            // gone at the end of the statement, as removeDatabase() expects no handle in use.
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    zarv::db::Connection::closeIdle();
    for (const auto& [size, f] : d.fills) {
        if (!f.postgres) continue;
        // Caught for each database, so one that cannot be dropped does not keep the rest from
        // being dropped.
        try {
            auto admin = zarv::db::Connection::open(pgServer(d.pgAdminDatabase));
            admin->execDirect(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(f.pgOptions.database));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "could not drop %s: %s\n", qPrintable(f.pgOptions.database), e.what());
        }
        // The administrative connection went back to the pool when its scope ended; this closes it
        // there.
        zarv::db::Connection::closeIdle();
    }
}

// ---------------------------------------------------------------------------
// The console table, then the ratio of each pair that ran.

template <class Run>
bool runFailed(const Run& r) {
    // The benchmark library names this member differently across versions. The test works only in
    // a template, where a missing member makes the condition false instead of stopping the build.
    if constexpr (requires { r.error_occurred; })
        return r.error_occurred;
    else
        return bool(r.skipped);
}

// Prints the usual table while gathering each benchmark's times under its name, then writes the
// ratio lines in Finalize(), when both sides of every pair have had their turn.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(OutputOptions options, const std::vector<RatioPair>& pairs, bool medianOfRepetitions)
        : ConsoleReporter(options), pairs_(pairs), medians_(medianOfRepetitions) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // A skipped run has no usable time; leaving it out also suppresses the ratio line of
            // its pair.
            if (runFailed(r)) continue;
            // The adjusted times come per iteration in the benchmark's own unit; dividing brings
            // them to seconds, so 2.5 ms become 2.5 / 1000 = 0.0025. Pairs with different units
            // can then be compared.
            const double unit = benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_type == Run::RT_Iteration) {
                // function_name is the name as registered, without endings such as the one for
                // real time, and so equals the names held in the ratio pairs.
                Times& t = times_[r.run_name.function_name];
                t.real += r.GetAdjustedRealTime() / unit;
                t.cpu += r.GetAdjustedCPUTime() / unit;
                ++t.runs;
            } else if (medians_ && r.aggregate_name == "median" && r.aggregate_unit == benchmark::kTime) {
                // Assigned, not added up: the library's median already covers all repetitions. The
                // test for a time unit keeps out aggregates given as percentages.
                Times& t = times_[r.run_name.function_name];
                t.medianReal = r.GetAdjustedRealTime() / unit;
                t.medianCpu = r.GetAdjustedCPUTime() / unit;
                t.hasMedian = true;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const RatioPair& p : pairs_) printRatio(p);
    }

private:
    struct Times {
        double real = 0, cpu = 0;  // seconds, summed over the repetitions
        int runs = 0;
        double medianReal = 0, medianCpu = 0;  // seconds
        bool hasMedian = false;

        // Guards the division by runs in realTime() and cpuTime(), which must not be called when
        // this is false.
        bool valid() const { return hasMedian || runs > 0; }
        // The median when there is one, else the mean.
        double realTime() const { return hasMedian ? medianReal : real / runs; }
        double cpuTime() const { return hasMedian ? medianCpu : cpu / runs; }
    };

    // Writes nothing unless both sides have times, for example when a filter on the command line
    // left one of them out.
    void printRatio(const RatioPair& p) {
        const auto f = times_.find(p.frame), r = times_.find(p.raw);
        if (f == times_.end() || r == times_.end() || !f->second.valid() || !r->second.valid()) return;
        const double fr = f->second.realTime(), rr = r->second.realTime();
        const double fc = f->second.cpuTime(), rc = r->second.cpuTime();
        std::ostream& out = GetOutputStream();
        // The stream is shared with the rest of the output, so its format is put back at the end.
        const auto flags = out.flags();
        const auto precision = out.precision();
        out << std::fixed << std::setprecision(2);
        if (!p.label.empty()) out << p.label << ' ';
        out << p.compared << " (" << p.engine << "): " << fr / rr << "x real time, " << fc / rc << "x CPU time";
        // Seconds become microseconds: 3 ms against 2 ms over 100 rows print 1.50x and 0.001 * 1e6
        // / 100 = 10.00 us per row. A faster frame gives a negative figure.
        if (p.rowsPerCall > 0) out << "; the frame adds " << (fr - rr) * 1e6 / p.rowsPerCall << " us per row";
        out << '\n';
        out.flags(flags);
        out.precision(precision);
    }

    std::vector<RatioPair> pairs_;
    bool medians_;
    std::map<std::string, Times> times_;
};

// The command line with the program's repetitions added where it sets none.
std::vector<char*> withRepetitions(int argc, char** argv, int repetitions) {
    // The returned list points into these strings, so they must outlive the call; a second call
    // would replace them and invalidate the first list's pointers.
    static std::vector<std::string> added;
    std::vector<char*> args(argv, argv + argc);
    // Compares the beginning only, so "--benchmark_repetitions" also finds
    // "--benchmark_repetitions=5"; the program's own name at index 0 is passed over.
    const auto given = [&](const char* flag) {
        for (int i = 1; i < argc; ++i)
            if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
        return false;
    };
    // A count given by the user wins, and then none of the other flags is added either.
    if (repetitions <= 0 || given("--benchmark_repetitions")) return args;
    added = {"--benchmark_repetitions=" + std::to_string(repetitions)};
    // Interleaving spreads the repetitions of both sides over the whole run, so a slow spell of
    // the machine does not fall on one side alone.
    if (!given("--benchmark_enable_random_interleaving")) added.push_back("--benchmark_enable_random_interleaving=true");
    if (!given("--benchmark_report_aggregates_only") && !given("--benchmark_display_aggregates_only"))
        added.push_back("--benchmark_display_aggregates_only=true");
    // Pointers are taken only once the list is complete, as a later push_back could move the
    // strings.
    for (std::string& a : added) args.push_back(a.data());
    return args;
}

// False only when another format such as json is asked for. Comparing sizeof flag - 1 characters
// leaves out the terminating zero, so whatever follows the equals sign is compared with "console".
bool consoleFormat(int argc, char** argv) {
    static const char flag[] = "--benchmark_format=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, sizeof flag - 1) == 0 && std::strcmp(argv[i] + sizeof flag - 1, "console") != 0)
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// The reads of registerListReads().

// Reads through a new ZarvDBCall, as the windows use it: the rows, or -1.
template <class Call, class Read>
int readThrough(benchmark::State& state, const Read& read, int64_t n) {
    // Constructed anew at each call, so reading the settings and getting a connection are part of
    // the measured time.
    Call call;
    if (!call.DBConnected()) {
        state.SkipWithError("the data-access object did not connect");
        return -1;
    }
    return read(call, n);
}

int frameOnce(benchmark::State& state, const ListRead& read, int64_t n) {
    // A read that has an exchange function uses it and never its frame function.
    if (read.exchange) return readThrough<zarv::ZarvDBCall1>(state, read.exchange, n);
    return readThrough<zarv::ZarvDBCall>(state, read.frame, n);
}

// Both sides must read the same number of rows, and some.
bool sameRows(benchmark::State& state, int frame, int raw) {
    // A negative count means that side has already reported its failure, which a second message
    // would only hide.
    if (frame < 0 || raw < 0) return false;
    // Equal counts of 0 are refused too, since a read that finds nothing measures nothing.
    if (frame != raw || frame == 0) {
        state.SkipWithError("the library and the raw engine read different rows");
        return false;
    }
    return true;
}

// One side of a read over the fill of `size`, which gives `rows` rows (-1: any number).
void measure(benchmark::State& state, const ListRead& read, zarv::db::Engine engine, bool frame, int size, int rows) {
    // Lives until the function returns, which keeps the settings on this fill during the whole
    // loop and puts them back on every way out.
    std::optional<SettingsPointedAt> pointed;
    if (!pointAt(state, engine, size, pointed)) return;
    // One untimed call of each kind first: the rows agree, and the heap has grown.
    const QSqlDatabase db = rawDatabase(engine, size);
    // A read with rawWork does its raw side itself; otherwise the statement from raw() runs
    // through rawOnce().
    const auto rawSide = [&](int64_t n) {
        return read.rawWork ? read.rawWork(state, db, engine, n) : rawOnce(state, db, read.raw(engine, n));
    };
    // The untimed calls use n = 0 and the loop counts from 1, so a read that varies its arguments
    // by n starts the timing with fresh ones.
    const int first = frameOnce(state, read, 0);
    if (!sameRows(state, first, rawSide(0))) return;
    if (rows >= 0 && first != rows) {
        state.SkipWithError(("read " + std::to_string(first) + " rows of the fill's " + std::to_string(rows)).c_str());
        return;
    }
    int64_t n = 0;
    int got = 0;
    for (auto _ : state) {
        ++n;
        got = frame ? frameOnce(state, read, n) : rawSide(n);
        // The failing call has already marked the state as skipped, after which the loop may be
        // left early.
        if (got < 0) break;
    }
    // Uses the last call's count for every iteration, so the rate holds where a read returns the
    // same number of rows for each n.
    state.SetItemsProcessed(state.iterations() * got);
}

// Times either the filling of the page or its bare query, over the program's own fill only.
void measurePage(benchmark::State& state, const PageOverQuery& p, zarv::db::Engine engine, bool page) {
    std::optional<SettingsOnPostgres> onPostgres;
    if (!pointAt(state, engine, onPostgres)) return;
    // One untimed run of each first: the first read of a fresh file also loads its pages.
    if (!p.fill() || p.read() != p.rows) {
        state.SkipWithError("the page or its query holds the wrong number of rows");
        return;
    }
    for (auto _ : state) {
        // Checked within the timing at each iteration: the page by its own answer, the query by
        // its exact row count.
        if (page ? !p.fill() : p.read() != p.rows) {
            state.SkipWithError("the page or its query holds the wrong number of rows");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * p.rows);
}

// The engines a pair runs on, with the names of its lines and the ends of its benchmarks' names.
struct Side {
    zarv::db::Engine engine;
    const char* engineName;
    const char* suffix;
};
// The order here sets the order of registration and of the ratio lines; SQLite's empty suffix
// leaves its benchmark names without an ending.
constexpr Side kSides[] = {{zarv::db::Engine::Sqlite, "SQLite", ""}, {zarv::db::Engine::Postgres, "PostgreSQL", "Postgres"}};

// The name of one side of a read on one engine over the fill of `size`.
std::string readName(const ListRead& read, const Side& side, bool frame, int size) {
    // A read "List" on PostgreSQL at size 5000 becomes BM_List_FramePostgres_5000. Registration
    // and ratio pairs both take the name from here; a difference between them would silently lose
    // the ratio line.
    return "BM_" + read.name + (frame ? "_Frame" : "_Raw") + side.suffix + (size ? '_' + std::to_string(size) : "");
}

// Registers both sides of `read` on one engine over the fill of `size`, whose `fillSize` is known
// (above 0) or not.
void registerRead(const ListRead& read, const Side& side, int size, int fillSize) {
    // Without rowsAt or a known size the result is -1, and measure() then accepts any count on
    // which both sides agree.
    const int rows = read.rowsAt && fillSize > 0 ? read.rowsAt(fillSize) : -1;
    for (const bool frame : {true, false}) {
        // The read is captured by copy, because the benchmark runs long after this function has
        // returned.
        auto* b = benchmark::RegisterBenchmark(readName(read, side, frame, size).c_str(),
                                               [read, engine = side.engine, frame, size, rows](benchmark::State& s) {
                                                   measure(s, read, engine, frame, size, rows);
                                               });
        b->Unit(read.unit);
        // CPU time counts this process only; by the clock, work done in a database server is
        // included when the number of iterations is chosen.
        if (read.byClock) b->UseRealTime();
    }
}

// Registers the benchmarks of `reads` (all on SQLite, then all on PostgreSQL,
// each followed by its run over the grown fill where it has one) and adds a
// ratio line per read and engine to `program`, and where a read grows, the
// frame/raw lines over the grown fill and the growth lines of both sides.
void registerListReads(Program& program, const std::vector<ListRead>& reads) {
    // Points into program, as reads does when run() calls; the function changes only the ratios,
    // the repetitions and the median flag, so both stay valid.
    const GrownFill* grown = program.grown ? &*program.grown : nullptr;
    const auto grows = [grown](const ListRead& read) {
        return grown && std::find(grown->reads.begin(), grown->reads.end(), read.name) != grown->reads.end();
    };
    for (const Side& side : kSides)
        for (const ListRead& read : reads) {
            registerRead(read, side, 0, program.size);
            if (grows(read)) registerRead(read, side, grown->size, grown->size);
        }
    program.medianOfRepetitions = true;  // on a busy machine the median of repetitions says more
    program.repetitions = kRepetitions;
    for (const ListRead& read : reads) {
        for (const Side& side : kSides)
            program.ratios.push_back(
                {read.name, side.engineName, readName(read, side, true, 0), readName(read, side, false, 0)});
        if (!grows(read)) continue;
        const int n = grown->size;
        // With size 5000, units "rows" and a program size of 500 the texts are "at 5000 rows" and
        // "at 5000 rows over 500".
        const std::string at = "at " + std::to_string(n) + ' ' + grown->units;
        const std::string over = at + " over " + std::to_string(program.size);
        for (const Side& side : kSides)
            program.ratios.push_back(
                {read.name + ' ' + at, side.engineName, readName(read, side, true, n), readName(read, side, false, n)});
        // Here both names of a pair belong to the same side, the large fill first, so the ratio is
        // growth: 2.00x means twice the time of the small fill. The 0 leaves out the cost per row.
        for (const Side& side : kSides)
            for (const bool frame : {true, false})
                program.ratios.push_back({frame ? read.name : read.name + " raw", side.engineName,
                                          readName(read, side, frame, n), readName(read, side, frame, 0), 0, over});
    }
}

// Registers the benchmarks of `pages` (all on SQLite, then all on PostgreSQL)
// and adds a ratio line per page and engine to `program`.
void registerPages(Program& program, const std::vector<PageOverQuery>& pages) {
    for (const Side& side : kSides)
        for (const PageOverQuery& p : pages) {
            const std::string suffix = side.suffix;
            for (const bool page : {true, false})
                benchmark::RegisterBenchmark(((page ? p.page : p.query) + suffix).c_str(),
                                             [p, engine = side.engine, page](benchmark::State& s) {
                                                 measurePage(s, p, engine, page);
                                             })
                    ->Unit(benchmark::kMillisecond);
            // The row count makes printRatio() add what the page costs per row beyond its query.
            program.ratios.push_back({p.label, side.engineName, p.page + suffix, p.query + suffix, p.rows});
        }
    program.medianOfRepetitions = true;
    program.repetitions = kRepetitions;
}

}  // namespace

// ---------------------------------------------------------------------------

void insertRows(zarv::db::Connection& c, const char* table, const char* columns, int width, int count,
                const std::function<QVariantList(int)>& row) {
    // Some 250 values a statement: the SQLite driver looks each value's name up in a list as
    // long as the statement's, so far longer statements fill quadratically slower.
    const int rowsPerInsert = std::max(1, 250 / width);
    // width must equal the number of columns and of values each call of row returns, since the
    // placeholders are laid out from it alone.
    QStringList marks;
    for (int i = 0; i < width; ++i) marks << QStringLiteral("?");
    const QString one = u'(' + marks.join(u',') + u')';
    for (int from = 0; from < count; from += rowsPerInsert) {
        // The last statement takes what is left: with 6 columns a statement holds 250 / 6 = 41
        // rows, so 100 rows go as 41, 41 and 18. Wider than 250 columns, it still takes one row.
        const int n = std::min(rowsPerInsert, count - from);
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

// table must be a name and an alias parted by a space: "contract c" gives "c" for the join. The
// conditions are appended right after 1 = 1, so each needs its leading " AND ".
QString searchWithVehicle(const QString& columns, const QString& table, const QString& conditions) {
    return QStringLiteral("SELECT %1 FROM %2 JOIN vehicleitem vi ON vi.VehicleItemID = %3.VehicleItemID "
                          "JOIN vehicle v ON v.VehicleID = vi.VehicleID WHERE 1 = 1%4")
        .arg(columns, table, table.section(u' ', 1), conditions);
}

// The same layout as stampSql() produces, so times bound as values and times computed in SQL
// compare as text.
QString stamp(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Lets the database generate the rows itself, which spares binding values for each. select may use
// k, which runs from 0 to count - 1: a count of 3 gives 0, 1 and 2 on both engines.
void insertSeries(zarv::db::Connection& c, const char* table, const char* columns, qint64 count, const QString& select,
                  const QVariantList& values) {
    // Needed for SQLite, whose recursion yields its first row before it tests the limit and would
    // insert one row for a count of 0.
    if (count <= 0) return;
    const QString series =
        c.engine() == zarv::db::Engine::Postgres
            ? QStringLiteral("WITH s(k) AS (SELECT generate_series(0, cast(? AS bigint) - 1))")
            : QStringLiteral("WITH RECURSIVE s(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM s WHERE k + 1 < ?)");
    // The series stands first in the text, so count is bound ahead of the values for select. All
    // parts are filled in by one arg() call, so a percent sign inside select is not taken for a
    // place to fill.
    zarv::db::runStatement(c, QStringLiteral("%1 INSERT INTO %2 (%3) SELECT %4 FROM s")
                                  .arg(series, QLatin1String(table), QLatin1String(columns), select),
                           QVariantList{count} + values);
}

// seconds is an SQL expression for seconds since 1970, and both forms give UTC: 86400 becomes
// 1970-01-02 00:00:00. Naming the zone keeps PostgreSQL from using the session's own.
QString stampSql(zarv::db::Engine engine, const QString& seconds) {
    return engine == zarv::db::Engine::Postgres
               ? QStringLiteral("to_char(to_timestamp(%1) AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS')").arg(seconds)
               : QStringLiteral("datetime(%1, 'unixepoch')").arg(seconds);
}

QSqlDatabase rawDatabase(zarv::db::Engine engine, int size) {
    const FillDatabases* f = fillOf(size);
    if (!f) return {};
    // false returns the connection as setup left it, without trying to open it; an unknown size
    // gives an invalid handle above.
    return QSqlDatabase::database(engine == zarv::db::Engine::Postgres ? f->rawPostgres : f->rawSqlite, false);
}

// Vehicles are spread evenly over models and shops by remainder: with 10 models the vehicles at
// index 0 and 10 both get model 1. With firstId 1 the first plate is 京A000001. models must be
// above 0 when there are vehicles.
void insertFleet(zarv::db::Connection& c, int models, int vehicles, int firstId) {
    insertRows(c, "vehicle", "VehicleID, VehicleName", 2, models,
               [](int v) { return QVariantList{v + 1, QStringLiteral("车型%1").arg(v + 1)}; });
    insertRows(c, "vehicleitem", "VehicleItemID, VehicleID, SerialNumber, Status, RShopName, TY", 6, vehicles,
               [models, firstId](int i) {
                   return QVariantList{firstId + i, i % models + 1,
                                       QStringLiteral("京A%1").arg(firstId + i, 6, 10, QLatin1Char('0')),
                                       QStringLiteral("待租"), QString::fromUtf8(kShops[i % 8]), 0};
               });
}

bool havePostgres(benchmark::State& state) {
    // Looks at the program's own fill only; for a grown fill the pointAt() with a size makes the
    // test.
    const FillDatabases* f = fillOf(0);
    if (f && f->postgres) return true;
    state.SkipWithError(kNoPostgres);
    return false;
}

SettingsPointedAt::SettingsPointedAt(zarv::db::Engine engine, int size) {
    // at() throws for a size without a fill, so pointAt() looks the size up before it constructs
    // this.
    const FillDatabases& f = databases().fills.at(size);
    if (engine == zarv::db::Engine::Postgres)
        pointSettingsAtPostgres(f);
    else
        pointSettingsAtSqlite(f);
}

// Goes back to the resting place whatever the constructor chose, because the next benchmark may
// rely on it without setting anything.
SettingsPointedAt::~SettingsPointedAt() { pointSettingsAtSqlite(databases().fills.at(0)); }

bool pointAt(benchmark::State& state, zarv::db::Engine engine, std::optional<SettingsOnPostgres>& onPostgres) {
    // SQLite needs no guard, as the settings already rest at its file; the caller's optional then
    // stays empty.
    if (engine != zarv::db::Engine::Postgres) return true;
    if (!havePostgres(state)) return false;
    onPostgres.emplace();
    return true;
}

// The caller owns the optional, and the settings stay pointed at the fill for as long as it lives.
// False means the benchmark is already marked as skipped and the caller just returns.
bool pointAt(benchmark::State& state, zarv::db::Engine engine, int size, std::optional<SettingsPointedAt>& pointed) {
    const FillDatabases* f = fillOf(size);
    if (!f) {
        state.SkipWithError(("no fill of " + std::to_string(size)).c_str());
        return false;
    }
    if (engine == zarv::db::Engine::Postgres && !f->postgres) {
        state.SkipWithError(kNoPostgres);
        return false;
    }
    // The settings rest at the SQLite file of the program's own fill.
    if (engine == zarv::db::Engine::Postgres || size != 0) pointed.emplace(engine, size);
    return true;
}

// Gives the first step's text for the engine, with named parameters turned into the driver's form,
// so the raw side can run the same SQL. The name must be in the catalog and have at least one
// step; without a catalog the shared one is used.
QString procedureSql(const char* name, zarv::db::Engine engine, const zarv::db::Catalog* catalog) {
    const zarv::db::Procedure* p = (catalog ? *catalog : zarv::db::Catalog::instance()).find(QString::fromLatin1(name));
    const zarv::db::Step& s = p->steps.front();
    return zarv::db::translateNamed(s.textFor(engine)).sql;
}

// Returns 1 for an unknown argument, no temporary folder or an exception, else 0. A skipped
// benchmark does not change the status.
int run(int argc, char** argv, Program program) {
    if (!program.reads.empty()) registerListReads(program, program.reads);
    if (!program.pages.empty()) registerPages(program, program.pages);
    std::vector<char*> args = withRepetitions(argc, argv, program.repetitions);
    // Counted before the null pointer is added, so argv ends in a null beyond argc, as it does for
    // main().
    argc = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    // Asked before Initialize(), which takes the flags it knows out of argv.
    const bool console = consoleFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Comes before any folder or database exists, so this return has nothing to tear down.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // A program with widgets brings its own application object.
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

    // Removes the folder with the SQLite files and settings when run() returns, which is after
    // tearDown() has closed them.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(dir.errorString()));
        return 1;
    }
    // Set before the first setting is stored, so the benchmark's settings go to the temporary
    // folder and the user's own stay as they were.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("ZARV_SECRET_BACKEND", "file");

    BenchDatabases& d = databases();
    d.suffix = program.name.isEmpty() ? QString() : u'-' + program.name;
    // 0 is the key of the program's own fill, whatever program.size says; the grown one is kept
    // under its real size.
    std::vector<Filler> fillers{{0, program.fill, program}};
    if (program.grown) fillers.push_back({program.grown->size, program.grown->fill, program});
    int status = 0;
    try {
        for (const Filler& f : fillers) setUpSqlite(dir, f);
        for (const Filler& f : fillers) setUpPostgres(f);
        // The resting place must be set before the first benchmark, since reads of fill 0 on
        // SQLite take it for granted.
        pointSettingsAtSqlite(d.fills.at(0));
        if (console) {
            RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                         : benchmark::ConsoleReporter::OO_Tabular,
                                   program.ratios, program.medianOfRepetitions);
            // A reporter passed in replaces the one for the requested format, so it is used for
            // console output only and json or csv come without ratio lines.
            benchmark::RunSpecifiedBenchmarks(&reporter);
        } else {
            benchmark::RunSpecifiedBenchmarks();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark database setup failed: %s\n", e.what());
        status = 1;
    }
    // Outside the try block, so databases made before a failure are dropped too.
    tearDown();
    benchmark::Shutdown();
    return status;
}

}  // namespace zarv::bench
