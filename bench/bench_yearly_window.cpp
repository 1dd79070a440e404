// The per-vehicle yearly profit window (frmDCXY) of head office over 1,000
// vehicles and 2,000,000 ledger rows of five years: opening it reads the tax
// rate, the statistician, the year's figures and management fees, works out
// every row exactly and fills the list with its total; beside it the year's
// figures alone through ShowDCXYN. The ratio says what the window adds to
// its query. Runs offscreen; the PostgreSQL pair runs when ZARV_BENCH_PG_HOST
// is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QTreeWidget>

#include "app/analysis/YearlyWindow.h"
#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;

constexpr int kVehicles = 1000;
constexpr int kModels = 20;
constexpr int kFirstId = 40000;
constexpr int kLedger = 2000000;
const int kYear = QDate::currentDate().year();

QString amount(int k) { return QStringLiteral("%1.%2").arg(20 + k % 700).arg(k % 100, 2, 10, QLatin1Char('0')); }

void fill(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertFleet(c, kModels, kVehicles, kFirstId);
    zarv::db::runStatement(c, QStringLiteral("UPDATE vehicleitem SET PurchasePrice = 98000.50, GZS = 8000, SPF = 500, "
                                             "BJF = 1500, DKJE = 50000, DKQS = 12, LLV = 0.005"),
                           {});
    zarv::db::runStatement(c, QStringLiteral("INSERT INTO sl (sl) VALUES (5)"), {});
    // Five years back from the end of this one; each row one kind of document.
    const QDateTime first(QDate(kYear - 4, 1, 1), QTime(8, 0));
    const qint64 step = first.secsTo(QDateTime(QDate(kYear + 1, 1, 1), QTime(0, 0))) / kLedger;
    insertRows(c, "yzhs", "SerialNumber, Dateon, feefix, fee, bxf, ZJ, qt, BH", 8, kLedger, [&](int k) {
        // The plates as insertFleet writes them.
        QVariantList row{QStringLiteral("京A%1").arg(kFirstId + k % kVehicles, 6, 10, QLatin1Char('0')),
                         stamp(first.addSecs(k * step)), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                         QStringLiteral("D%1").arg(k)};
        row[2 + k % 5] = amount(k);
        return row;
    });
    for (const char* shop : kShops)
        zarv::db::runStatement(c,
                               QStringLiteral("INSERT INTO glfy (MC, Rshop, Employee, DateOn, Price) VALUES "
                                              "('房租', ?, '张三', ?, 12000)"),
                               {QString::fromUtf8(shop), QStringLiteral("%1-03-01").arg(kYear)});
    unit.commit();
}

bool openWindow() {
    zarv::app::WindowContext c;
    c.session = zarv::app::Session(QStringLiteral("bench"), zarv::app::kHeadOffice, nullptr);
    zarv::app::YearlyWindow w(zarv::app::kYearlyProfit, c);
    return w.list()->topLevelItemCount() == kVehicles + 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString year = QString::number(kYear);
    return run(argc, argv,
               {.name = QStringLiteral("yearly-window"),
                .fill = fill,
                .analyzeSqlite = true,
                .analyzePostgres = {QStringLiteral("yzhs"), QStringLiteral("vehicleitem")},
                .pages = {{"单车效益统计窗口", "BM_YearlyWindow", "BM_YearlyQuery", kVehicles, openWindow, [year] {
                               return rowsOf(zarv::ZarvDBCall().ShowDCXYN(year, QStringLiteral("1"),
                                                                           QStringLiteral("12")));
                           }}}});
}
