// The service desk's searches: the consultation search (ShowZXWN) over 100,000
// consultations, by category alone and by a year and a part of the enquirer's
// name, through ZarvDBCall beside the same SQL read straight through
// QSqlQuery; and the phone lookup's three-digit prefix over the full
// mobile-block file (lookupdb::phoneBlocks, which opens the file for each
// lookup as the window does) beside the same SQL on a connection kept open.
// The program prints the ratio of each pair after the table.
//
// The block file is the one the set-up made (build/share/zarv/lookup, or
// ZARV_LOOKUP_DIR); without it the phone pair is skipped. The PostgreSQL
// pairs of the search run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>

#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "data/frame/Contains.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"
#include "platform/lookupdb/LookupDb.h"

namespace {

constexpr int kConsultations = 100000;

const char* const kCategories[] = {"车辆咨询", "价格咨询", "网点咨询", "业务咨询", "会员咨询", "其它咨询"};

QString stamp(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

void fillDesk(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    const QDateTime first(QDate(2015, 1, 1), QTime(8, 0));
    zarv::bench::insertRows(c, "zx", "zxid, lx, mc, dateon, zxr, phone, descri", 7, kConsultations, [&](int k) {
        return QVariantList{k + 1,
                            QString::fromUtf8(kCategories[k % 6]),
                            QStringLiteral("内容%1").arg(k % 20),
                            stamp(first.addSecs(qint64(k) * 53 * 60)),
                            QStringLiteral("咨询人%1").arg(k % 1000),
                            QStringLiteral("1391%1").arg(k, 7, 10, QLatin1Char('0')),
                            k % 4 ? QStringLiteral("回电") : QStringLiteral("")};
    });
    unit.commit();
}

using zarv::bench::RawStatement;
using zarv::bench::rowsOf;
using zarv::db::Engine;

const QString kHead = QStringLiteral(
    "SELECT zxid AS ZXID, lx, mc, dateon AS DateOn, phone AS Phone, zxr AS ZXR, descri AS Descri FROM zx WHERE zxid > 0");
const QString kOrder = QStringLiteral(" ORDER BY zxid");

// The n-th call's category, and its year with a part of a name held by 100 enquirers.
QString categoryAt(int64_t n) { return QString::fromUtf8(kCategories[n % 6]); }
int yearAt(int64_t n) { return 2015 + int(n % 9); }
QString namePartAt(int64_t n) { return QStringLiteral("人%1").arg(int(n % 10) + 1); }

const std::vector<zarv::bench::ListRead> kReads = {
    {"ShowZXWN_Category", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t n) {
         return rowsOf(call.ShowZXWN(false, {}, {}, categoryAt(n), {}, {}, {}));
     },
     [](Engine, int64_t n) {
         return RawStatement{kHead + QStringLiteral(" AND ") + zarv::containsSql(QStringLiteral("lx")) + kOrder,
                             {zarv::containsPattern(categoryAt(n))}};
     }},
    {"ShowZXWN_YearAndName", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t n) {
         return rowsOf(call.ShowZXWN(true, QDate(yearAt(n), 1, 1), QDate(yearAt(n), 12, 31), {}, {}, namePartAt(n), {}));
     },
     [](Engine, int64_t n) {
         return RawStatement{kHead + QStringLiteral(" AND dateon >= ? AND dateon < ? AND ") +
                                 zarv::containsSql(QStringLiteral("zxr")) + kOrder,
                             {QStringLiteral("%1-01-01 00:00:00").arg(yearAt(n)),
                              QStringLiteral("%1-01-01 00:00:00").arg(yearAt(n) + 1), zarv::containsPattern(namePartAt(n))}};
     }},
};

// The three-digit prefixes of the mobile ranges, one per call in turn.
const char* const kPrefixes[] = {"130", "131", "132", "133", "135", "136", "137", "138", "139", "150", "151",
                                 "152", "153", "155", "156", "157", "158", "159", "180", "186", "187", "189"};
QString prefixAt(int64_t n) { return QLatin1String(kPrefixes[n % std::size(kPrefixes)]); }

bool haveBlockFile(benchmark::State& state) {
    if (QFileInfo::exists(zarv::lookupdb::phoneFile())) return true;
    state.SkipWithError(qPrintable(QStringLiteral("no block file %1: scripts/setup.sh makes it").arg(zarv::lookupdb::phoneFile())));
    return false;
}

int lookUp(int64_t n) {
    const QVector<zarv::lookupdb::PhoneBlock> blocks = zarv::lookupdb::phoneBlocks(prefixAt(n));
    benchmark::DoNotOptimize(blocks.constData());
    return int(blocks.size());
}

RawStatement prefixStatement(int64_t n) {
    return {zarv::lookupdb::kPhoneQuery, {prefixAt(n), zarv::lookupdb::upperBound(prefixAt(n))}};
}

// The same file kept open, read-only, for the raw side.
QSqlDatabase blockFile() {
    const QString name = QStringLiteral("zarv-bench-blocks-raw");
    if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(zarv::lookupdb::phoneFile());
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.open();
    return db;
}

void BM_PhonePrefix_Lookup(benchmark::State& state) {
    if (!haveBlockFile(state)) return;
    if (lookUp(0) != zarv::bench::rawOnce(state, blockFile(), prefixStatement(0)) || lookUp(0) == 0) {
        state.SkipWithError("the lookup and the raw engine read different rows");
        return;
    }
    int64_t n = 0, rows = 0;
    for (auto _ : state) rows += lookUp(++n);
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

void BM_PhonePrefix_Raw(benchmark::State& state) {
    if (!haveBlockFile(state)) return;
    const QSqlDatabase db = blockFile();
    int64_t n = 0, rows = 0;
    for (auto _ : state) rows += zarv::bench::rawOnce(state, db, prefixStatement(++n));
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
    zarv::bench::Program program;
    program.name = QStringLiteral("desk");
    program.fill = fillDesk;
    program.analyzeSqlite = true;
    program.analyzePostgres = {QStringLiteral("zx")};
    program.reads = kReads;
    benchmark::RegisterBenchmark("BM_PhonePrefix_Lookup", BM_PhonePrefix_Lookup)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PhonePrefix_Raw", BM_PhonePrefix_Raw)->Unit(benchmark::kMillisecond);
    program.ratios.push_back(
        {"a three-digit prefix over the block file", "SQLite", "BM_PhonePrefix_Lookup", "BM_PhonePrefix_Raw"});
    return zarv::bench::run(argc, argv, program);
}
