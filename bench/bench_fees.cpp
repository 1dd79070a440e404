// The per-vehicle yearly figures (ShowDCXYN) of a year over 1,000 vehicles and
// 2,000,000 ledger rows spread over two years, and the other-fee list
// (OtherFeeSearch) of 100,000 fees, each through ZarvDBCall beside the same
// statement read straight through QSqlQuery. The program prints the frame/raw
// ratio of each pair after the table. --fleet=N makes N vehicles in place of
// 1,000, with 2,000 ledger rows (over the same two years) and 100 fees each.
// --grown=N (more than the fleet) fills second databases the same way with N
// vehicles and runs ShowDCXYN on them too, in the same interleaved
// repetitions, with a line per engine of how much longer the library and the
// raw statement take there ("ShowDCXYN at 5000 vehicles over 1000").
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTimeZone>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "data/analysis/YearFigures.h"
#include "data/frame/MethodTable.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

int fleetSize = 1000;
int grownSize = 0;  // --grown: a second fill of that many vehicles
constexpr int kModels = 20;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are

const char* const kFeeNames[] = {"过路费", "停车费", "洗车费", "年检代办费", "车辆美容费"};

// The rows of a fleet of `fleet` vehicles: 2,000 ledger rows and 100 other fees a vehicle.
void fillFees(zarv::db::Connection& c, int fleet) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertFleet(c, kModels, fleet, kFirstId);
    zarv::db::runStatement(c, QStringLiteral("UPDATE vehicleitem SET PurchasePrice = 150000, GZS = 12820.51, SPF = 500, "
                                             "BJF = 300, DKJE = 100000, DKQS = 36, LLV = 0.0045"),
                           {});
    const Engine engine = c.engine();
    const qint64 start = QDateTime(QDate(2023, 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    // Row k of vehicle k % fleet (plate 京A and its six-digit ID), in the amount column k % 5,
    // 10 + k % 900 and k % 100 cents. The rows fill the same two years from 1 January 2023
    // whatever the fleet (31 s apart for 1,000 vehicles, each moment cut to the second), so a
    // year holds about 1,000 rows a vehicle at every size.
    const qint64 msApart = qint64(31000) * 1000 / fleet;
    // The six digits of an ID below 1,000,000 (139,999 at most here) and the two of the cents
    // are those after the 1 of a number one digit longer.
    const QString amount = QStringLiteral(
        "cast(cast(10 + k % 900 AS text) || '.' || substr(cast(100 + k % 100 AS text), 2) AS numeric)");
    QStringList ledger{QStringLiteral("'京A' || substr(cast(1000000 + ? + k % ? AS text), 2)"),
                       stampSql(engine, QStringLiteral("? + k * ? / 1000"))};
    for (int column = 0; column < 5; ++column)
        ledger << QStringLiteral("CASE WHEN k % 5 = %1 THEN %2 END").arg(column).arg(amount);
    ledger << QStringLiteral("'B' || cast(k AS text)");
    insertSeries(c, "yzhs", "SerialNumber, Dateon, feefix, fee, bxf, ZJ, qt, BH", qint64(2000) * fleet,
                 ledger.join(QStringLiteral(", ")), {kFirstId, fleet, start, msApart});
    // Fee k of vehicle k % fleet on the day of 1 January 2023 plus k times ten minutes, its
    // number that moment's digits; two in three marked repaid.
    const QString at = stampSql(engine, QStringLiteral("? + k * 600"));
    insertSeries(c, "otherfee", "OtherFeeID, VehicleItemID, EmployeeName, DatePut, OtherFeeName, Fee, Descr, BH",
                 qint64(100) * fleet,
                 QStringLiteral("? + k, ? + k % ?, '张三', substr(%1, 1, 10), "
                                "CASE k % 5 WHEN 0 THEN ? WHEN 1 THEN ? WHEN 2 THEN ? WHEN 3 THEN ? ELSE ? END, "
                                "10 + k % 300, CASE WHEN k % 3 <> 0 THEN '已报销' END, "
                                "'QTF' || replace(replace(replace(%1, '-', ''), ' ', ''), ':', '')")
                     .arg(at),
                 {kFirstId, kFirstId, fleet, start, QString::fromUtf8(kFeeNames[0]), QString::fromUtf8(kFeeNames[1]),
                  QString::fromUtf8(kFeeNames[2]), QString::fromUtf8(kFeeNames[3]), QString::fromUtf8(kFeeNames[4]),
                  start});
    unit.commit();
}

const std::vector<ListRead> kReads = {
    {.name = "ShowDCXYN",
     .unit = benchmark::kMillisecond,
     .frame = [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowDCXYN(2024, 1, 12)); },
     .raw =
         [](Engine engine, int64_t) {
             return RawStatement{zarv::yearFiguresSql(engine, false),
                                 {QStringLiteral("2024-01-01"), QStringLiteral("2025-01-01")}};
         },
     .rowsAt = [](int fleet) { return fleet; }},  // a record a vehicle
    {.name = "OtherFeeSearch",
     .unit = benchmark::kMillisecond,
     .frame = [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.OtherFeeSearch()); },
     .raw = [](Engine engine, int64_t) { return RawStatement{procedureSql("OtherFeeSerach", engine), {}}; },
     .rowsAt = [](int fleet) { return 100 * fleet; }},
};

// A number of vehicles from 1 to 100,000 given as --<flag>=N, or exits.
int vehicles(const QByteArray& arg, const char* flag) {
    bool ok = false;
    const int n = arg.mid(int(std::strlen(flag)) + 3).toInt(&ok);
    if (!ok || n < 1 || n > 100000) {
        std::fprintf(stderr, "--%s takes a number of vehicles from 1 to 100000\n", flag);
        std::exit(2);
    }
    return n;
}

// Takes --fleet=N and --grown=N off the command line.
void takeFleet(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a.startsWith("--fleet="))
            fleetSize = vehicles(a, "fleet");
        else if (a.startsWith("--grown="))
            grownSize = vehicles(a, "grown");
        else
            argv[kept++] = argv[i];
    }
    if (grownSize && grownSize <= fleetSize) {
        std::fprintf(stderr, "--grown takes more vehicles than the fleet's %d\n", fleetSize);
        std::exit(2);
    }
    argc = kept;
    argv[argc] = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    takeFleet(argc, argv);
    Program program{.name = QStringLiteral("fees"),
                    .fill = [](zarv::db::Connection& c) { fillFees(c, fleetSize); },
                    .analyzeSqlite = true,
                    .analyzePostgres = {QStringLiteral("vehicleitem"), QStringLiteral("yzhs"), QStringLiteral("otherfee")},
                    .reads = kReads,
                    .size = fleetSize};
    if (grownSize)
        program.grown = GrownFill{.size = grownSize,
                                  .units = "vehicles",
                                  .fill = [](zarv::db::Connection& c) { fillFees(c, grownSize); },
                                  .reads = {"ShowDCXYN"}};
    return run(argc, argv, std::move(program));
}
