#pragma once
// What the benchmark programs share: the generated databases (a SQLite file in
// a temporary folder and, when ZARV_BENCH_PG_HOST is set, a throw-away
// PostgreSQL database), the stored settings that point the data-access layer
// at them, the raw QSqlDatabase connections beside it, and a console reporter
// that prints the frame/raw ratio of each pair after the table.
//
// The PostgreSQL server is given by ZARV_BENCH_PG_HOST, _PORT, _USER,
// _PASSWORD and _DB (the database to connect to for creating the throw-away
// one).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"

namespace zarv {
class ZarvDBCall;
class ZarvDBCall1;
namespace db {
class Catalog;
}
}

namespace zarv::bench {

// One ratio line: the times of benchmark `frame` over those of `raw` (for a
// line of growth, the read over the larger fill over the same read over the
// program's own).
struct RatioPair {
    std::string label;    // printed before `compared`, may be empty
    std::string engine;   // "SQLite" or "PostgreSQL"
    std::string frame;
    std::string raw;
    int rowsPerCall = 0;  // above 0: the line also says what the frame adds per row
    std::string compared = "frame/raw";  // what the line compares, printed before the engine
};

// The runs of each benchmark that the frame/raw programs make when the
// command line gives no number (see Program::repetitions).
inline constexpr int kRepetitions = 9;

// Fills a table of a generated database: `count` rows, many to a statement, the
// `width` values of row k from row(k).
void insertRows(zarv::db::Connection& c, const char* table, const char* columns, int width, int count,
                const std::function<QVariantList(int)>& row);

// A moment as the database stores it: yyyy-MM-dd HH:mm:ss.
QString stamp(const QDateTime& t);

// Fills a table of a generated database in one statement that the engine runs
// itself: `count` rows, the `columns` of row k from `select`, SQL expressions
// of k (0 to count - 1) with `values` bound to their "?" in order.
void insertSeries(zarv::db::Connection& c, const char* table, const char* columns, qint64 count, const QString& select,
                  const QVariantList& values = {});

// The SQL of a moment as the database stores it (yyyy-MM-dd HH:mm:ss, as
// stamp() gives) from `seconds`, an SQL expression of whole seconds since
// 1970-01-01 00:00:00 UTC.
QString stampSql(zarv::db::Engine engine, const QString& seconds);

// The shops generated rows are spread over, row k in shop k % 8.
inline constexpr const char* kShops[] = {"城东店", "城西店", "机场店", "火车站店", "开发区店", "大学城店", "北站店", "总部"};

// `models` vehicle models and `vehicles` free vehicles with IDs from `firstId`,
// vehicle i of model i % models + 1, plate 京A and its ID, in shop i % 8.
void insertFleet(zarv::db::Connection& c, int models, int vehicles, int firstId);

// A program's databases come from its fill and, when it has one, from its
// grown fill (Program::grown): `size` names the grown fill by its size, 0 the
// program's own.

// The raw connection to the database on `engine` of the fill of `size`.
QSqlDatabase rawDatabase(zarv::db::Engine engine, int size = 0);

// False, with the benchmark skipped, when there is no PostgreSQL database.
bool havePostgres(benchmark::State& state);

// Points the stored settings (the main database's and the vehicle exchange's),
// which the data-access layer reads on every construction, at the database on
// `engine` of the fill of `size` for as long as it lives, then back at the
// SQLite file of the program's own fill.
struct SettingsPointedAt {
    explicit SettingsPointedAt(zarv::db::Engine engine, int size = 0);
    ~SettingsPointedAt();
    SettingsPointedAt(const SettingsPointedAt&) = delete;
    SettingsPointedAt& operator=(const SettingsPointedAt&) = delete;
};

// The stored settings at the PostgreSQL database of the program's own fill.
struct SettingsOnPostgres : SettingsPointedAt {
    SettingsOnPostgres() : SettingsPointedAt(zarv::db::Engine::Postgres) {}
};

// Points the data-access layer at the database on `engine` for as long as
// `onPostgres` lives: false, with the benchmark skipped, when there is none.
bool pointAt(benchmark::State& state, zarv::db::Engine engine, std::optional<SettingsOnPostgres>& onPostgres);

// The same for the fill of `size`.
bool pointAt(benchmark::State& state, zarv::db::Engine engine, int size, std::optional<SettingsPointedAt>& pointed);

// ---------------------------------------------------------------------------
// Reads through ZarvDBCall beside the same SQL straight through QSqlQuery.

struct RawStatement {
    QString sql;
    QVariantList values;
};

// Runs the statement forward only: its query, or none with the benchmark skipped.
std::optional<QSqlQuery> rawExec(benchmark::State& state, const QSqlDatabase& db, const RawStatement& raw);

// Reads every row of the statement into plain arrays: the rows, or -1 with the
// benchmark skipped.
int rawOnce(benchmark::State& state, const QSqlDatabase& db, const RawStatement& raw);

// The statement a procedure of the catalog runs, its ":Name" placeholders as "?".
QString procedureSql(const char* name, zarv::db::Engine engine, const zarv::db::Catalog* catalog = nullptr);

// The statement a search by conditions builds over `table` ("fix f": the table
// and its alias) with its vehicle and the vehicle's model joined: the columns,
// then "WHERE 1 = 1" and the conditions with their order.
QString searchWithVehicle(const QString& columns, const QString& table, const QString& conditions);

// The number of rows a ZarvDBCall method returned.
template <class Items>
int rowsOf(const Items& items) {
    benchmark::DoNotOptimize(items.items().constData());
    return items.count();
}

// One read, measured four ways: BM_<name>_Frame and _Raw on SQLite,
// _FramePostgres and _RawPostgres on PostgreSQL.
struct ListRead {
    std::string name;
    benchmark::TimeUnit unit;
    std::function<int(zarv::ZarvDBCall&, int64_t n)> frame;        // rows of the n-th call
    std::function<RawStatement(zarv::db::Engine, int64_t n)> raw;  // the n-th call's statement
    // Instead of `frame`: a read of the vehicle exchange, through ZarvDBCall1.
    std::function<int(zarv::ZarvDBCall1&, int64_t n)> exchange = {};
    // Instead of `raw`: work of several statements on the raw connection (a
    // write with its checks): the count the frame side gives, or -1 with the
    // benchmark skipped.
    std::function<int(benchmark::State&, const QSqlDatabase&, zarv::db::Engine, int64_t n)> rawWork = {};
    // The runs last by the clock, not by this program's CPU time: for reads long
    // on the server, where the program itself waits.
    bool byClock = false;
    // The rows the read gives over a fill of a size (Program::size or the grown
    // fill's), where they follow from it: a read of other rows is skipped with an
    // error.
    std::function<int(int size)> rowsAt = {};
};

// ---------------------------------------------------------------------------
// A page or window filled from its query beside the query alone, both through
// the library: what the page adds to what it reads.

struct PageOverQuery {
    std::string label;        // printed before the ratio
    std::string page, query;  // the benchmarks' names on SQLite; PostgreSQL's end in "Postgres"
    int rows = 0;             // the rows both sides read
    std::function<bool()> fill;  // one fill of the page: false when it holds the wrong rows
    std::function<int()> read;   // the query alone through a new ZarvDBCall: its rows
};

// ---------------------------------------------------------------------------

// A second fill by a program's generator at a larger size, on which some of its
// reads run again in the same interleaved repetitions: BM_<name>_Frame_<size>,
// _Raw_<size>, _FramePostgres_<size> and _RawPostgres_<size>, with their
// frame/raw lines and, per engine, a line of each side's growth over the
// program's own fill ("ShowDCXYN at 5000 vehicles over 1000 (SQLite)").
struct GrownFill {
    int size = 0;       // above Program::size
    std::string units;  // what the sizes count, e.g. "vehicles"
    std::function<void(zarv::db::Connection&)> fill;
    std::vector<std::string> reads;  // the names of the program's `reads` measured on it
};

// What a program sets up and reports.
struct Program {
    // "hire" names the SQLite file bench-hire.db, the PostgreSQL database
    // zarv_bench_hire_<pid> and the raw connections zarv-bench-hire-raw-sqlite
    // and -postgres; empty, bench.db, zarv_bench_<pid> and zarv-bench-raw-*.
    QString name;
    std::function<void(zarv::db::Connection&)> fill;  // the same rows on either engine
    bool analyzeSqlite = false;                       // ANALYZE the SQLite file once filled
    QStringList analyzePostgres;                      // tables to ANALYZE on PostgreSQL once filled
    std::vector<RatioPair> ratios;
    bool medianOfRepetitions = false;  // with repetitions, compare the medians, not the means
    // Above 0: unless the command line says otherwise, each benchmark runs
    // this many times, the runs of all of them shuffled, so that a machine
    // busy for a while slows both sides of a pair alike.
    int repetitions = 0;
    // Registered on both engines with their ratio lines; either sets nine
    // interleaved repetitions compared by their medians.
    std::vector<ListRead> reads;
    std::vector<PageOverQuery> pages;
    // The size of `fill` where the program takes one (its vehicles), for
    // ListRead::rowsAt and the growth lines.
    int size = 0;
    std::optional<GrownFill> grown;
};

// Sets up the databases, runs the benchmarks the command line selects and
// drops the databases again: the result of main().
int run(int argc, char** argv, Program program);

}  // namespace zarv::bench
