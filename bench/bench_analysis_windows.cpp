// One operating-analysis computation of the whole fleet over a year (the
// seven sums and the profit, on one data-access object, as the window runs
// it) beside the seven statements of its sums run straight through QSqlQuery,
// over 1,000 vehicles and five years of contracts and costs of every kind.
// The PostgreSQL pair runs when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include "app/analysis/AnalysisData.h"
#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

// Dividing by this count spreads each kind of row over the fleet: 200,000 contracts make 200 a
// vehicle, 100,000 repairs make 100.
constexpr int kVehicles = 1000;
constexpr int kModels = 20;
constexpr int kFirstId = 40000;
constexpr int kContracts = 200000;
constexpr int kCosts = 100000;  // of each kind but insurance and accidents
// 1,825 days from 1 January 2020. Two of those years are leap years, so the span ends on 30
// December 2024 and no generated row reaches the upper bound of the measured year.
constexpr int kDays = 5 * 365;

// The moment of row k when count rows are spread evenly over kDays from 8:00 on the first day. The
// step is cut to whole seconds: 157,680,000 seconds over 200,000 contracts give 788. Rows
// therefore rise in time with k, and count must not be zero.
QDateTime at(int k, int count) {
    return QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(qint64(k) * (qint64(kDays) * 86400 / count));
}
// A price as text, from 50.00 to 949.99, repeating every 900 rows. The cents are padded to two
// digits, so row 7 gives 57.07 and not 57.7.
QString amount(int k) { return QStringLiteral("%1.%2").arg(50 + k % 900).arg(k % 100, 2, 10, QLatin1Char('0')); }
// Deals rows out in turn over the ids 40000 to 40999, so row 2500 goes to 40500. The ids must be
// those insertFleet was given, or the joins to vehicleitem find nothing.
int vehicleOf(int k) { return kFirstId + k % kVehicles; }

// Writes all the rows in one unit. The fee and fittings rows find their partners by the same k +
// 1, so those ids are written explicitly and the paired row counts must stay equal.
void fill(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertFleet(c, kModels, kVehicles, kFirstId);
    // The even spacing is that of DateOff, the column the income sum selects by, with DateOn three
    // days before. One vehicle's contracts end 788,000 seconds apart, about nine days, so they do
    // not overlap. Each has the status the sum asks for.
    insertRows(c, "hire", "HireID, VehicleItemID, CustomerID, PactID, DateOn, DateOff, Status", 7, kContracts, [](int k) {
        const QDateTime off = at(k, kContracts);
        return QVariantList{k + 1, vehicleOf(k), 1, QStringLiteral("HT%1").arg(k), stamp(off.addDays(-3)), stamp(off),
                            QStringLiteral("完成")};
    });
    // Only each seventh row has a TFee and the others hold null, which the sum has to take as
    // zero. Row 7 comes to 57.07 + 20 = 77.07, row 8 to 58.08 from its HireFee alone.
    insertRows(c, "hirefee", "HireID, HireFee, TFee", 3, kContracts,
               [](int k) { return QVariantList{k + 1, amount(k), k % 7 ? QVariant() : QVariant(QStringLiteral("20"))}; });
    // Each repair is closed a day after it began. The sum leaves out rows without a DateOff, so
    // here it has the whole table to choose from by date.
    insertRows(c, "fix", "VehicleItemID, DateOn, DateOff, FeeFix, BH", 5, kCosts, [](int k) {
        const QDateTime off = at(k, kCosts);
        return QVariantList{vehicleOf(k), stamp(off.addDays(-1)), stamp(off), amount(k), QStringLiteral("WX%1").arg(k)};
    });
    insertRows(c, "AddOil", "VehicleItemID, DateOn, ZongE, BH", 4, kCosts, [](int k) {
        return QVariantList{vehicleOf(k), stamp(at(k, kCosts)), amount(k), QStringLiteral("JY%1").arg(k)};
    });
    insertRows(c, "otherfee", "VehicleItemID, DatePut, Fee, BH", 4, kCosts, [](int k) {
        return QVariantList{vehicleOf(k), at(k, kCosts).date().toString(Qt::ISODate), amount(k),
                            QStringLiteral("QT%1").arg(k)};
    });
    // With 5,000 rows the step is 31,536 seconds, and a vehicle's turn comes every 1,000 rows,
    // which puts its policies exactly 365 days apart.
    insertRows(c, "BuySafety", "VehicleItemID, DateOn, Price, BH", 4, kVehicles * 5, [](int k) {
        return QVariantList{vehicleOf(k), at(k, kVehicles * 5).date().toString(Qt::ISODate), amount(k),
                            QStringLiteral("BX%1").arg(k)};
    });
    // A piece is issued once.
    insertRows(c, "fittingsitem", "FittingsItemID, Price", 2, kCosts / 10,
               [](int k) { return QVariantList{k + 1, amount(k)}; });
    // Row k issues the piece with id k + 1. The price is not stored here; the sum fetches it from
    // fittingsitem through that id.
    insertRows(c, "fittingsuse", "FittingsItemID, VehicleItemID, PutDate", 3, kCosts / 10, [](int k) {
        return QVariantList{k + 1, vehicleOf(k), at(k, kCosts / 10).date().toString(Qt::ISODate)};
    });
    // The cost of an accident is ZF less CE, so row 0 counts 50.00 - 10 = 40.00.
    insertRows(c, "accident", "VehicleItemID, HappenDate, ZF, CE, BH", 5, kCosts / 10, [](int k) {
        return QVariantList{vehicleOf(k), stamp(at(k, kCosts / 10)), amount(k), QStringLiteral("10"),
                            QStringLiteral("SG%1").arg(k)};
    });
    // Violations name their vehicle by plate and not by id: 40005 becomes 京A040005, padded to six
    // digits. Each adds 200 - 50 = 150 to the second half of the accident statement.
    insertRows(c, "wz", "bh, SN, DateOn, WZJE, SKJE", 5, kCosts / 10, [](int k) {
        return QVariantList{QStringLiteral("WZ%1").arg(k),
                            QStringLiteral("京A%1").arg(vehicleOf(k), 6, 10, QLatin1Char('0')),
                            stamp(at(k, kCosts / 10)), QStringLiteral("200"), QStringLiteral("50")};
    });
    unit.commit();
}

// The last year of the five.
const QString kFrom = QStringLiteral("2024-01-01 00:00:00"), kTo = QStringLiteral("2025-01-01 00:00:00");

// The seven sums of the fleet between two moments, as the database adds them up.
const char* const kSums[] = {
    "SELECT COUNT(*) AS n, SUM(COALESCE(f.HireFee, 0) + COALESCE(f.TFee, 0) + COALESCE(f.DFee, 0) + "
    "COALESCE(f.DriverFee, 0) + COALESCE(f.SCF, 0) + COALESCE(f.BZF1, 0)) AS t FROM hire h LEFT JOIN vehicleitem vi "
    "ON vi.VehicleItemID = h.VehicleItemID LEFT JOIN hirefee f ON f.HireID = h.HireID WHERE h.Status = '完成' AND "
    "h.DateOff >= ? AND h.DateOff < ?",
    "SELECT COUNT(*) AS n, SUM(x.FeeFix) AS t FROM fix x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = "
    "x.VehicleItemID WHERE x.DateOff IS NOT NULL AND x.DateOff >= ? AND x.DateOff < ?",
    "SELECT COUNT(*) AS n, SUM(x.ZongE) AS t FROM AddOil x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = "
    "x.VehicleItemID WHERE 1 = 1 AND x.DateOn >= ? AND x.DateOn < ?",
    "SELECT COUNT(*) AS n, SUM(x.Price) AS t FROM BuySafety x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = "
    "x.VehicleItemID WHERE 1 = 1 AND x.DateOn >= ? AND x.DateOn < ?",
    "SELECT COUNT(*) AS n, SUM(x.Fee) AS t FROM otherfee x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = "
    "x.VehicleItemID WHERE 1 = 1 AND x.DatePut >= ? AND x.DatePut < ?",
    "SELECT COUNT(*) AS n, SUM(i.Price) AS t FROM fittingsuse x LEFT JOIN fittingsitem i ON i.FittingsItemID = "
    "x.FittingsItemID LEFT JOIN vehicleitem vi ON vi.VehicleItemID = x.VehicleItemID WHERE 1 = 1 AND x.PutDate >= ? "
    "AND x.PutDate < ?",
    "SELECT COUNT(*) AS n, SUM(CASE WHEN x.ZF IS NULL AND x.CE IS NULL THEN NULL ELSE COALESCE(x.ZF, 0) - "
    "COALESCE(x.CE, 0) END) AS t FROM accident x LEFT JOIN vehicleitem vi ON vi.VehicleItemID = x.VehicleItemID WHERE "
    "1 = 1 AND x.HappenDate >= ? AND x.HappenDate < ? UNION ALL SELECT COUNT(*) AS n, SUM(CASE WHEN x.WZJE IS NULL AND "
    "x.SKJE IS NULL THEN NULL ELSE COALESCE(x.WZJE, 0) - COALESCE(x.SKJE, 0) END) AS t FROM wz x WHERE 1 = 1 AND "
    "x.DateOn >= ? AND x.DateOn < ?",
};

// Runs the statements of kSums one after another and returns how many were read, not how many rows
// came back: the accident statement gives two rows, one from each table, and still counts once.
int rawSums(benchmark::State& state, const QSqlDatabase& db, Engine, int64_t) {
    int read = 0;
    for (const char* sql : kSums) {
        QSqlQuery q(db);
        // Set before the statement runs, so that Qt need not keep rows already passed.
        q.setForwardOnly(true);
        const QString text = QString::fromUtf8(sql);
        q.prepare(text);
        // Each part of a statement takes the two bounds.
        for (int i = 0; i < int(text.count(u'?')); i += 2) {
            // Positions go in pairs, the lower bound first: 0 and 1 for most statements, 0 to 3
            // for the accident one. The loop counts question marks in the text, so a statement may
            // hold none but its placeholders, and always an even number.
            q.bindValue(i, kFrom);
            q.bindValue(i + 1, kTo);
        }
        // A failed statement ends the whole measurement with the database's message, and -1 stands
        // for no count.
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            return -1;
        }
        while (q.next()) benchmark::DoNotOptimize(q.value(1).toString());
        ++read;
    }
    return read;
}

// Takes its figures from databaseFigures and leaves the call object it is handed unused. Subject
// gets nothing but its dates. The last day given is 31 December, while the raw statements stop
// before 1 January; both mean the whole of 2024.
int computeFleetYear(zarv::ZarvDBCall&, int64_t) {
    using namespace zarv::app::analysis;
    Subject s;
    // To the whole last day.
    s.dates = {zarv::db::Scope::Between, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 12, 31), QTime(0, 0))};
    const Figures f = compute(*databaseFigures(), s);
    // Keeps the compiler from dropping a computation whose result is not otherwise used.
    benchmark::DoNotOptimize(f.profit);
    return kFigures;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication is built, since its constructor picks the platform plugin. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The raw statement of the pair is left empty because rawSums does that side's work, with
    // seven statements in place of one.
    return run(argc, argv,
               {.name = QStringLiteral("analysis-windows"),
                .fill = fill,
                .analyzeSqlite = true,
                .analyzePostgres = {QStringLiteral("hire"), QStringLiteral("hirefee"), QStringLiteral("fix"),
                                    QStringLiteral("AddOil"), QStringLiteral("otherfee"), QStringLiteral("BuySafety"),
                                    QStringLiteral("fittingsuse"), QStringLiteral("accident"), QStringLiteral("wz")},
                .reads = {{"OperatingFleetYear", benchmark::kMillisecond, computeFleetYear,
                           [](Engine, int64_t) { return RawStatement{}; }, {}, rawSums}}});
}
