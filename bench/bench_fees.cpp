// The per-vehicle yearly figures (ShowDCXYN) of a year over 1,000 vehicles and
// 2,000,000 ledger rows spread over two years, and the other-fee list
// (OtherFeeSearch) of 100,000 fees, each through ZarvDBCall beside the same
// statement read straight through QSqlQuery. The program prints the frame/raw
// ratio of each pair after the table. --fleet=N makes N vehicles in place of
// 1,000, with 2,000 ledger rows (over the same two years) and 100 fees each.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <cstdio>
#include <cstdlib>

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
constexpr int kModels = 20;
int ledgerRows = 2000 * fleetSize;
int feeCount = 100 * fleetSize;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are

const char* const kFeeNames[] = {"过路费", "停车费", "洗车费", "年检代办费", "车辆美容费"};

QString plate(int vehicle) { return QStringLiteral("京A%1").arg(kFirstId + vehicle, 6, 10, QLatin1Char('0')); }

void fillFees(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertFleet(c, kModels, fleetSize, kFirstId);
    zarv::db::runStatement(c, QStringLiteral("UPDATE vehicleitem SET PurchasePrice = 150000, GZS = 12820.51, SPF = 500, "
                                             "BJF = 300, DKJE = 100000, DKQS = 36, LLV = 0.0045"),
                           {});
    // Row k of vehicle k % fleetSize, in the amount column k % 5. The rows fill the same two years
    // from 1 January 2023 whatever the fleet (31 s apart for 1,000 vehicles), so a year holds
    // about 1,000 rows a vehicle at every size.
    const QDateTime start(QDate(2023, 1, 1), QTime(0, 0));
    const qint64 msApart = qint64(31000) * 1000 / fleetSize;
    insertRows(c, "yzhs", "SerialNumber, Dateon, feefix, fee, bxf, ZJ, qt, BH", 8, ledgerRows, [&](int k) {
        QVariantList row{plate(k % fleetSize), stamp(start.addMSecs(qint64(k) * msApart)), {}, {}, {}, {}, {}};
        row[2 + k % 5] = QStringLiteral("%1.%2").arg(10 + k % 900).arg(k % 100, 2, 10, QLatin1Char('0'));
        row << QStringLiteral("B%1").arg(k);
        return row;
    });
    insertRows(c, "otherfee", "OtherFeeID, VehicleItemID, EmployeeName, DatePut, OtherFeeName, Fee, Descr, BH", 8, feeCount,
               [&](int k) {
                   const QDateTime at = start.addSecs(qint64(k) * 600);
                   return QVariantList{kFirstId + k,
                                       kFirstId + k % fleetSize,
                                       QStringLiteral("张三"),
                                       at.date().toString(Qt::ISODate),
                                       QString::fromUtf8(kFeeNames[k % 5]),
                                       QString::number(10 + k % 300),
                                       k % 3 ? QString(QStringLiteral("已报销")) : QString(),
                                       QString(QStringLiteral("QTF") + at.toString(QStringLiteral("yyyyMMddHHmmss")))};
               });
    unit.commit();
}

const std::vector<ListRead> kReads = {
    {"ShowDCXYN", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowDCXYN(2024, 1, 12)); },
     [](Engine engine, int64_t) {
         return RawStatement{zarv::yearFiguresSql(engine, false),
                             {QStringLiteral("2024-01-01"), QStringLiteral("2025-01-01")}};
     }},
    {"OtherFeeSearch", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.OtherFeeSearch()); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("OtherFeeSerach", engine), {}}; }},
};

// Takes --fleet=N off the command line.
void takeFleet(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (!a.startsWith("--fleet=")) {
            argv[kept++] = argv[i];
            continue;
        }
        bool ok = false;
        const int n = a.mid(8).toInt(&ok);
        if (!ok || n < 1 || n > 100000) {
            std::fprintf(stderr, "--fleet takes a number of vehicles from 1 to 100000\n");
            std::exit(2);
        }
        fleetSize = n;
        ledgerRows = 2000 * n;
        feeCount = 100 * n;
    }
    argc = kept;
    argv[argc] = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    takeFleet(argc, argv);
    return run(argc, argv,
               {.name = QStringLiteral("fees"),
                .fill = fillFees,
                .analyzeSqlite = true,
                .analyzePostgres = {QStringLiteral("vehicleitem"), QStringLiteral("yzhs"), QStringLiteral("otherfee")},
                .reads = kReads});
}
