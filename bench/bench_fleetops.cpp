// The violations page over 200,000 violations: its filler (WZShow) fills the
// page list from the query; beside it the query alone through ZarvDBCall. The
// ratio says what the page adds to its query. Runs offscreen; the PostgreSQL
// pair runs when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>

#include "app/common/PageList.h"
#include "app/fleetops/ViolationPage.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/main/Session.h"
#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

constexpr int kRows = 200000;

void fill(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    zarv::bench::insertRows(
        c, "wz", "WZID, bh, SN, DateOn, DD, YY, CLDD, ZRR, WZJE, CLFF, SKJE, Descri", 12, kRows, [](int k) {
            const QDateTime at = QDateTime(QDate(2016, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 900);
            return QVariantList{40000 + k, QStringLiteral("WZ%1").arg(at.toString(QStringLiteral("yyyyMMddHHmmss"))),
                                QStringLiteral("粤A%1").arg(k % 5000, 5, 10, QLatin1Char('0')),
                                at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QStringLiteral("深南大道路口"),
                                QStringLiteral("闯红灯"), QStringLiteral("交警支队"), QStringLiteral("司机%1").arg(k % 300),
                                QStringLiteral("%1").arg(100 + k % 400), QStringLiteral("罚款"),
                                QStringLiteral("%1").arg(k % 100), QString()};
        });
    unit.commit();
}

// The main window's pages as far as the filler needs them: one page list.
class Host : public zarv::app::PageHost {
public:
    Host() : list_(QStringLiteral("lstWZ"), zarv::app::listDef(QStringLiteral("lstWZ")).listColumns(), false) {}
    QWidget* hostWidget() override { return &list_; }
    zarv::app::PageList* list(const QString& name) const override {
        return name == list_.objectName() ? const_cast<zarv::app::PageList*>(&list_) : nullptr;
    }
    QString frameTitle(const QString&) const override { return QString(); }
    QString currentPage() const override { return zarv::app::kViolationPage; }
    void refill(const QString&) override {}
    const zarv::app::Session& session() const override { return session_; }

private:
    zarv::app::PageList list_;
    zarv::app::Session session_;
};

// One fill of the page into a fresh host: false when it holds the wrong rows.
bool fillPage() {
    static const zarv::app::Filler filler = zarv::app::pageFiller(zarv::app::kViolationPage);
    Host host;
    filler({host, true, QString(), QDate::currentDate()});
    return host.list(QStringLiteral("lstWZ"))->records()->rowCount() == kRows;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return zarv::bench::run(argc, argv,
                            {.name = QStringLiteral("fleetops"),
                             .fill = fill,
                             .analyzeSqlite = true,
                             .analyzePostgres = {QStringLiteral("wz")},
                             .pages = {{"交通违章记录页", "BM_ViolationPage", "BM_ViolationQuery", kRows, fillPage,
                                        [] { return zarv::bench::rowsOf(zarv::ZarvDBCall().ShowWZ()); }}}});
}
