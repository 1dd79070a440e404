// The rental-income window's plate dimension over 1,000 plates (three settled
// contracts each): one fill runs the plate query, lists its rows and draws the
// chart of 1,000 bars into a picture; beside it the query alone through
// ZarvDBCall. The ratio says what the list and the chart add to the query.
// The first pair fills the same scope each time (the bars keep their values),
// the second switches between all dates and a start date (every total changes).
// Runs offscreen; the PostgreSQL pair runs when ZARV_BENCH_PG_HOST is set (see
// BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QDateTime>
#include <QImage>
#include <QPainter>

#include "app/analysis/StatisticsWindows.h"
#include "app/common/PageList.h"
#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

constexpr int kPlates = 1000;
constexpr int kContracts = 3 * kPlates;

void fill(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    zarv::bench::insertFleet(c, 20, kPlates, 1);
    const auto settled = [](int k) {
        return QDateTime(QDate(2020, 1, 1), QTime(9, 0)).addSecs(qint64(k) * 7200).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    zarv::bench::insertRows(c, "hire", "HireID, CustomerID, VehicleItemID, PactID, DateOn, DateOff, HireModal1, Status", 8,
                            kContracts, [&](int k) {
                                return QVariantList{k + 1, 1, k % kPlates + 1, QStringLiteral("HT%1").arg(k + 1),
                                                    QStringLiteral("2020-01-01 08:00:00"), settled(k),
                                                    QStringLiteral("自驾"), QStringLiteral("完成")};
                            });
    zarv::bench::insertRows(c, "hirefee", "HireID, HireFee", 2, kContracts, [](int k) {
        return QVariantList{k + 1, QStringLiteral("%1.%2").arg(100 + k % 900).arg(k % 100, 2, 10, QLatin1Char('0'))};
    });
    unit.commit();
}

// From the first of April every plate has one or two of its three contracts:
// every total differs from the all-dates one.
const QVariant kFrom = QDateTime(QDate(2020, 4, 1), QTime(0, 0));

zarv::app::frmBuPo& window() {
    static zarv::app::frmBuPo* w = [] {
        auto* w = new zarv::app::frmBuPo(zarv::app::WindowContext{});
        w->resize(1200, 800);
        w->show();
        return w;
    }();
    return *w;
}

// One fill of the plate dimension over the scope with its chart drawn: false
// when it lists the wrong rows.
bool fillAndDraw(const zarv::db::DateScope& scope) {
    if (!window().fill(0, scope)) return false;
    QChartView* chart = window().chart(0);
    QImage picture(chart->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    chart->render(&painter);
    return window().list(0)->records()->rowCount() == kPlates;
}

// Each call the other scope: all dates, then from the first of April.
bool alternate() {
    static bool from = false;
    from = !from;
    return from;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return zarv::bench::run(argc, argv,
                            {.name = QStringLiteral("statistics"),
                             .fill = fill,
                             .analyzeSqlite = true,
                             .analyzePostgres = {QStringLiteral("hire"), QStringLiteral("hirefee"),
                                                 QStringLiteral("vehicleitem")},
                             .pages = {{"租车收入 具体车辆 (列表与图表)", "BM_IncomeByPlateWindow", "BM_IncomeByPlateQuery",
                                        kPlates, [] { return fillAndDraw({}); },
                                        [] { return zarv::bench::rowsOf(zarv::ZarvDBCall().SNSearch()); }},
                                       {"租车收入 具体车辆 两种日期范围交替 (列表与图表)", "BM_IncomeByPlateWindowRescoped",
                                        "BM_IncomeByPlateQueryRescoped", kPlates,
                                        [] {
                                            return alternate() ? fillAndDraw({zarv::db::Scope::After, kFrom, {}})
                                                               : fillAndDraw({});
                                        },
                                        [] {
                                            zarv::ZarvDBCall call;
                                            return alternate() ? zarv::bench::rowsOf(call.SNMSearch(kFrom))
                                                               : zarv::bench::rowsOf(call.SNSearch());
                                        }}}});
}
