// The receipt records window (frmZFJL) over 100,000 receipts: opening it runs
// the query, fills its list and sums the amounts exactly; beside it the query
// alone through ZarvDBCall. The ratio says what the window adds to its query.
// Runs offscreen; the PostgreSQL pair runs when ZARV_BENCH_PG_HOST is set (see
// BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDialog>

#include "app/main/Windows.h"
#include "app/members/TopUpRecords.h"
#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"
#include "platform/db/Decimal.h"

namespace {

constexpr int kRows = 100000;

QString stamp(int k) {
    return QDateTime(QDate(2016, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
// Amounts with cents, so that a sum through floats would drift.
QString amount(int k) { return QStringLiteral("%1.%2").arg(200 + k % 800).arg(k % 100, 2, 10, QLatin1Char('0')); }

void fill(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    zarv::bench::insertRows(c, "skjl", "skjlID, Employee, DateOn, sk, zl, SKFS, CusBH, CusName, BH, JLJF", 10, kRows,
                            [](int k) {
                                return QVariantList{40000 + k, QStringLiteral("张三"), stamp(k), amount(k),
                                                    QStringLiteral("0"), QStringLiteral("现金"),
                                                    QStringLiteral("C%1").arg(k % 10000, 6, 10, QLatin1Char('0')),
                                                    QStringLiteral("客户%1").arg(k % 10000),
                                                    QStringLiteral("HT%1").arg(k), QStringLiteral("0")};
                            });
    unit.commit();
}

QString expectedTotal() {
    zarv::Decimal sum;
    for (int k = 0; k < kRows; ++k) sum += *zarv::Decimal::parse(amount(k));
    return sum.toString();
}

// One opening of the window: false when its count or total is wrong.
bool openWindow() {
    static const QString total = expectedTotal();
    std::unique_ptr<QDialog> w = zarv::app::createWindow(QStringLiteral("frmZFJL"), {});
    auto* records = static_cast<zarv::app::members::frmCZJL*>(w.get());
    return records->count() == QString::number(kRows) && records->total() == total;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return zarv::bench::run(argc, argv,
                            {.name = QStringLiteral("member-windows"),
                             .fill = fill,
                             .analyzeSqlite = true,
                             .analyzePostgres = {QStringLiteral("skjl")},
                             .pages = {{"收款记录窗口", "BM_ReceiptWindow", "BM_ReceiptQuery", kRows, openWindow,
                                        [] { return zarv::bench::rowsOf(zarv::ZarvDBCall().ShowZFJL()); }}}});
}
