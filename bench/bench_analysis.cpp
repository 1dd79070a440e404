// The cost and income analysis over a generated fleet of 1,000 vehicles and
// five years (2019 to 2023): about 300,000 settled contracts with their fee
// rows, 1,000,000 cost documents and parts of the seven kinds and the 1,100,000 ledger
// rows they write. Each family's two-date member over 2022 (the five rental
// incomes by key, the six expenses per plate) and the operating analysis of
// 2022 for one plate and for the whole fleet (its seven sums), each through
// ZarvDBCall beside the same statements read straight through QSqlQuery; the
// table gives the absolute times, the ratios follow it.
//
// The rows are made by the engine from a series of numbers, one statement per
// table in one transaction, so that a run stays within a few minutes.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QSet>
#include <QSqlQuery>
#include <QVariantHash>
#include <array>

#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "deploy/procedures/Analysis.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

constexpr int kVehicles = 1000;
constexpr int kModels = 20;
constexpr int kCustomers = 2000;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are
constexpr int kContracts = 303000;  // every 101st still open

// --- The generated rows ------------------------------------------------------------------------

// What the fill statements write differently on the two engines.
struct Dialect {
    Engine engine;
    // FROM a series s(n) of 0 .. count - 1.
    QString numbers(int count) const {
        return engine == Engine::Postgres
                   ? QStringLiteral("generate_series(0, %1) AS s(n)").arg(count - 1)
                   : QStringLiteral("(WITH RECURSIVE s(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                                    "SELECT n FROM s) s")
                         .arg(count - 1);
    }
    // The moment `seconds` after the start of 2019, as the columns keep it.
    QString moment(const QString& seconds) const {
        return engine == Engine::Postgres
                   ? QStringLiteral("to_char(TIMESTAMP '2019-01-01' + (%1) * INTERVAL '1 second', "
                                    "'YYYY-MM-DD HH24:MI:SS')")
                         .arg(seconds)
                   : QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', '2019-01-01', '+' || (%1) || ' seconds')").arg(seconds);
    }
    // The day `days` after the first of 2019.
    QString day(const QString& days) const {
        return engine == Engine::Postgres ? QStringLiteral("to_char(DATE '2019-01-01' + (%1), 'YYYY-MM-DD')").arg(days)
                                          : QStringLiteral("date('2019-01-01', '+' || (%1) || ' days')").arg(days);
    }
};

// Writes `count` rows into `table`: `select` gives their values from n, the
// vehicle of row n joined as vi by `vehicle` (an expression of n) unless empty.
void generate(zarv::db::Connection& c, const Dialect& d, const char* table, const char* columns, int count,
              const QString& vehicle, const QString& select) {
    const QString join = vehicle.isEmpty() ? QString()
                                           : QStringLiteral(" JOIN vehicleitem vi ON vi.VehicleItemID = ") + vehicle;
    zarv::db::runStatement(c, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4%5")
                                  .arg(QLatin1String(table), QLatin1String(columns), select, d.numbers(count), join),
                           {});
}

void fillAnalysis(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    const Dialect d{c.engine()};
    zarv::db::Unit unit(c);
    insertFleet(c, kModels, kVehicles, kFirstId);
    insertRows(c, "customer", "CustomerID, CustomerName, MyType", 3, kCustomers, [](int i) {
        return QVariantList{i + 1, QStringLiteral("客户%1").arg(i + 1), i % 5 ? QStringLiteral("个人") : QStringLiteral("单位")};
    });
    const QString byN = QStringLiteral("%1 + s.n % %2").arg(kFirstId).arg(kVehicles);
    // A contract settled every 520 seconds, two days after it began.
    generate(c, d, "hire", "HireID, CustomerID, VehicleItemID, PactID, DateOn, DateOff, HireModal1, Status", kContracts,
             byN,
             QStringLiteral("s.n + 1, s.n % %1 + 1, vi.VehicleItemID, 'HT' || s.n, %2, CASE WHEN s.n % 101 = 100 THEN "
                            "NULL ELSE %3 END, CASE WHEN s.n % 3 = 0 THEN '代驾' ELSE '自驾' END, CASE WHEN s.n % 101 "
                            "= 100 THEN NULL ELSE '完成' END")
                 .arg(kCustomers)
                 .arg(d.moment(QStringLiteral("s.n * 520")), d.moment(QStringLiteral("s.n * 520 + 172800"))));
    generate(c, d, "hirefee", "HireID, HireFee, TFee, DriverFee, SCF, OilFee", kContracts, byN,
             QStringLiteral("s.n + 1, 200 + s.n % 300 + (s.n % 100) * 0.01, CASE WHEN s.n % 7 = 0 THEN 50 END, CASE "
                            "WHEN s.n % 3 = 0 THEN 100 END, 20, 35.5"));
    // Repairs, every twentieth still open; refuellings; a policy a vehicle a year;
    // other fees and parts issued by the day; accidents and violations.
    generate(c, d, "fix", "FixID, VehicleItemID, DateOn, DateOff, FeeFix, BH", 100000,
             QStringLiteral("%1 + s.n * 7 % %2").arg(kFirstId).arg(kVehicles),
             QStringLiteral("s.n + 1, vi.VehicleItemID, %1, CASE WHEN s.n % 20 = 19 THEN NULL ELSE %2 END, CASE WHEN "
                            "s.n % 20 = 19 THEN NULL ELSE 300 + s.n % 500 END, 'WX' || s.n")
                 .arg(d.moment(QStringLiteral("s.n * 1577")), d.moment(QStringLiteral("s.n * 1577 + 86400"))));
    generate(c, d, "AddOil", "AddOilID, VehicleItemID, DateOn, ZongE, BH", 500000, byN,
             QStringLiteral("s.n + 1, vi.VehicleItemID, %1, 200.5 + s.n % 150, 'JY' || s.n")
                 .arg(d.moment(QStringLiteral("s.n * 315"))));
    generate(c, d, "BuySafety", "BuySafetyID, VehicleItemID, DateOn, DateOff, Price, BH", 5 * kVehicles, byN,
             QStringLiteral("s.n + 1, vi.VehicleItemID, %1, %2, 3000 + s.n % 1000, 'BX' || s.n")
                 .arg(d.day(QStringLiteral("s.n / %1 * 365 + s.n % 360").arg(kVehicles)),
                      d.day(QStringLiteral("s.n / %1 * 365 + s.n % 360 + 364").arg(kVehicles))));
    generate(c, d, "otherfee", "OtherFeeID, VehicleItemID, DatePut, OtherFeeName, Fee, BH", 100000,
             QStringLiteral("%1 + s.n * 11 % %2").arg(kFirstId).arg(kVehicles),
             QStringLiteral("s.n + 1, vi.VehicleItemID, %1, '停车费', 50 + s.n % 200, 'QT' || s.n")
                 .arg(d.day(QStringLiteral("s.n / 55"))));
    // Each piece is issued once.
    generate(c, d, "fittingsitem", "FittingsItemID, Price, Status", 100000, {},
             QStringLiteral("s.n + 1, 20.125 + s.n % 300, '已用'"));
    generate(c, d, "fittingsuse", "FittingsUseID, FittingsItemID, VehicleItemID, PutDate", 100000,
             QStringLiteral("%1 + s.n * 13 % %2").arg(kFirstId).arg(kVehicles),
             QStringLiteral("s.n + 1, s.n + 1, vi.VehicleItemID, %1").arg(d.day(QStringLiteral("s.n / 55"))));
    generate(c, d, "accident", "AccidentID, VehicleItemID, HappenDate, ZF, CE, BH", 20000,
             QStringLiteral("%1 + s.n * 3 % %2").arg(kFirstId).arg(kVehicles),
             QStringLiteral("s.n + 1, vi.VehicleItemID, %1, 500 + s.n % 1000, s.n % 100, 'SG' || s.n")
                 .arg(d.moment(QStringLiteral("s.n * 7888"))));
    generate(c, d, "wz", "WZID, bh, SN, DateOn, WZJE, SKJE", 75000,
             QStringLiteral("%1 + s.n * 17 % %2").arg(kFirstId).arg(kVehicles),
             QStringLiteral("s.n + 1, 'WZ' || s.n, vi.SerialNumber, %1, 200 + s.n % 3 * 50, s.n % 2 * 200")
                 .arg(d.moment(QStringLiteral("s.n * 2103"))));

    // The ledger rows the documents wrote: one per settled contract and per cost
    // document, parts aside.
    const auto ledger = [&c](const char* column, const char* select) {
        zarv::db::runStatement(
            c, QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, %1, BH) %2").arg(QLatin1String(column), QLatin1String(select)),
            {});
    };
    ledger("ZJ",
           "SELECT vi.SerialNumber, h.DateOff, f.HireFee + COALESCE(f.TFee, 0) + COALESCE(f.DriverFee, 0) + f.SCF, "
           "h.PactID FROM hire h JOIN hirefee f ON f.HireID = h.HireID JOIN vehicleitem vi ON vi.VehicleItemID = "
           "h.VehicleItemID WHERE h.Status = '完成'");
    ledger("feefix", "SELECT vi.SerialNumber, x.DateOff, x.FeeFix, x.BH FROM fix x JOIN vehicleitem vi ON "
                     "vi.VehicleItemID = x.VehicleItemID WHERE x.DateOff IS NOT NULL");
    ledger("fee", "SELECT vi.SerialNumber, x.DateOn, x.ZongE, x.BH FROM AddOil x JOIN vehicleitem vi ON "
                  "vi.VehicleItemID = x.VehicleItemID");
    ledger("bxf", "SELECT vi.SerialNumber, x.DateOn, x.Price, x.BH FROM BuySafety x JOIN vehicleitem vi ON "
                  "vi.VehicleItemID = x.VehicleItemID");
    ledger("fee", "SELECT vi.SerialNumber, x.DatePut, x.Fee, x.BH FROM otherfee x JOIN vehicleitem vi ON "
                  "vi.VehicleItemID = x.VehicleItemID");
    ledger("feefix", "SELECT vi.SerialNumber, x.HappenDate, x.ZF - x.CE, x.BH FROM accident x JOIN vehicleitem vi ON "
                     "vi.VehicleItemID = x.VehicleItemID");
    ledger("feefix", "SELECT x.SN, x.DateOn, x.WZJE - x.SKJE, x.bh FROM wz x");
    unit.commit();
}

// --- The reads ---------------------------------------------------------------------------------

const QString kFrom = QStringLiteral("2022-01-01"), kTo = QStringLiteral("2022-12-31");
const QString kPlate = QStringLiteral("京A%1").arg(kFirstId + 123, 6, 10, QLatin1Char('0'));

// A procedure's statement with its placeholders bound: the year of 2022, the plate.
RawStatement rawOf(const char* procedure) {
    const zarv::db::NamedSql named = zarv::db::translateNamed(zarv::db::analysisStatement(QLatin1String(procedure)));
    const QVariantHash values{{QStringLiteral("scopefrom"), *zarv::rangeStart(QVariant(kFrom))},
                              {QStringLiteral("scopeto"), *zarv::rangeEnd(QVariant(kTo))},
                              {QStringLiteral("oneplate"), kPlate}};
    RawStatement raw{named.sql, {}};
    for (const QString& key : named.keys) raw.values << values.value(key);
    return raw;
}

// Reads every row of a statement whose first column is the key, as rawOnce does:
// the keys, blanks and case aside (a kind of two tables gives a key a row from each).
int rawKeys(benchmark::State& state, const QSqlDatabase& db, const RawStatement& raw) {
    std::optional<QSqlQuery> run = rawExec(state, db, raw);
    if (!run) return -1;
    QSqlQuery& q = *run;
    std::vector<std::array<QString, 3>> rows;
    while (q.next()) rows.push_back({q.value(0).toString().trimmed(), q.value(1).toString(), q.value(2).toString()});
    QSet<QString> keys;
    for (const auto& row : rows) keys.insert(row[0].toLower());
    benchmark::DoNotOptimize(rows.data());
    return int(keys.size());
}

// A two-date member over 2022 beside its procedure's statement.
ListRead yearRead(const char* member, const char* procedure,
                  std::function<int(zarv::ZarvDBCall&, const QVariant&, const QVariant&)> read) {
    return {member, benchmark::kMillisecond,
            [read](zarv::ZarvDBCall& call, int64_t) { return read(call, kFrom, kTo); },
            [raw = rawOf(procedure)](Engine, int64_t) { return raw; }};
}

// The same for a kind of two tables: the raw side counts the keys.
ListRead yearReadOfTwo(const char* member, const char* procedure,
                       std::function<int(zarv::ZarvDBCall&, const QVariant&, const QVariant&)> read) {
    ListRead r = yearRead(member, procedure, std::move(read));
    r.rawWork = [raw = r.raw(Engine::Sqlite, 0)](benchmark::State& state, const QSqlDatabase& db, Engine, int64_t) {
        return rawKeys(state, db, raw);
    };
    return r;
}

#define ZARV_YEAR(Member, Procedure) \
    yearRead(#Member, Procedure, [](zarv::ZarvDBCall& c, const QVariant& a, const QVariant& b) { return rowsOf(c.Member(a, b)); })

// The seven sums of the operating analysis for 2022, for the plate or the fleet:
// the frame's members beside the statements of their procedures, one by one.
ListRead analysisYear(const char* name, bool onePlate) {
    static const char* const kinds[] = {"", "Fix", "AddOil", "Safety", "Other", "Fitting", "Accident"};
    std::vector<RawStatement> statements;
    for (const char* kind : kinds)
        statements.push_back(rawOf(qPrintable(QStringLiteral("An%1BySN%2In").arg(QLatin1String(kind),
                                                                                 onePlate ? QString() : QStringLiteral("A")))));
    return {name,
            benchmark::kMillisecond,
            [onePlate](zarv::ZarvDBCall& c, int64_t) {
                if (onePlate)
                    return rowsOf(c.AnBySNIn(kFrom, kTo, kPlate)) + rowsOf(c.AnFixBySNIn(kFrom, kTo, kPlate)) +
                           rowsOf(c.AnAddOilBySNIn(kFrom, kTo, kPlate)) + rowsOf(c.AnBuySafetyBySNIn(kFrom, kTo, kPlate)) +
                           rowsOf(c.AnOtherFeeBySNIn(kFrom, kTo, kPlate)) +
                           rowsOf(c.AnFittingsBySNIn(kFrom, kTo, kPlate)) + rowsOf(c.AnAccBySNIn(kFrom, kTo, kPlate));
                return rowsOf(c.AnBySNAIn(kFrom, kTo)) + rowsOf(c.AnFixBySNAIn(kFrom, kTo)) +
                       rowsOf(c.AnAddOilBySNAIn(kFrom, kTo)) + rowsOf(c.AnBuySafetyBySNAIn(kFrom, kTo)) +
                       rowsOf(c.AnOtherFeeBySNAIn(kFrom, kTo)) + rowsOf(c.AnFittingsBySNAIn(kFrom, kTo)) +
                       rowsOf(c.AnAccBySNAIn(kFrom, kTo));
            },
            {},
            {},
            // Each statement read whole: one sum each, as the frame gives.
            [statements](benchmark::State& state, const QSqlDatabase& db, Engine, int64_t) {
                int sums = 0;
                for (const RawStatement& raw : statements) {
                    if (rawOnce(state, db, raw) < 0) return -1;
                    ++sums;
                }
                return sums;
            }};
}

std::vector<ListRead> reads() {
    std::vector<ListRead> all{
        ZARV_YEAR(VNInSearch, "InComeByVNIn"),
        ZARV_YEAR(SNInSearch, "InComeBySNIn"),
        ZARV_YEAR(CuInSearch, "InComeByCuIn"),
        ZARV_YEAR(CuTypeInSearch, "InComeByCuTypeIn"),
        ZARV_YEAR(HireModalInSearch, "InComeByHireModalIn"),
        ZARV_YEAR(SNFixSearchIn, "OutComeFixBySNIn"),
        ZARV_YEAR(SNAddOilSearchIn, "OutComeAddOilBySNIn"),
        ZARV_YEAR(SNSafetySearchIn, "OutComeSafetyBySNIn"),
        ZARV_YEAR(SNOtherFeeSearchIn, "OutComeOtherFeeBySNIn"),
        ZARV_YEAR(SNFitSearchIn, "OutComeFittingBySNIn"),
        yearReadOfTwo("SNAccSearchIn", "OutComeAccidentBySNIn",
                      [](zarv::ZarvDBCall& c, const QVariant& a, const QVariant& b) { return rowsOf(c.SNAccSearchIn(a, b)); }),
        analysisYear("AnalysisYearOfPlate", true),
        analysisYear("AnalysisYearOfFleet", false),
    };
    for (ListRead& r : all) r.byClock = true;  // on PostgreSQL the server does the work
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    return run(argc, argv,
               {.name = QStringLiteral("analysis"),
                .fill = fillAnalysis,
                .analyzeSqlite = true,
                .analyzePostgres = {QStringLiteral("vehicle"), QStringLiteral("vehicleitem"), QStringLiteral("customer"),
                                    QStringLiteral("hire"), QStringLiteral("hirefee"), QStringLiteral("fix"),
                                    QStringLiteral("AddOil"), QStringLiteral("BuySafety"), QStringLiteral("otherfee"),
                                    QStringLiteral("fittingsitem"), QStringLiteral("fittingsuse"),
                                    QStringLiteral("accident"), QStringLiteral("wz"), QStringLiteral("yzhs")},
                .reads = reads()});
}
