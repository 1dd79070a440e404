// The accident page's two lists over 50,000 accidents of each kind: filling
// lstAccE and lstAccC as the page fills them for head office (the query, then
// the list's model and its column widths), beside the query alone through
// ZarvDBCall. The ratio says what the list adds to its query. Offscreen; the
// PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>

#include "app/common/PageList.h"
#include "app/insurance/AccidentPage.h"
#include "app/main/Pages.h"
#include "app/main/Session.h"
#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

constexpr int kPerKind = 50000;
constexpr int kVehicles = 2000;

void fill(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    zarv::bench::insertRows(c, "vehicleitem", "VehicleItemID, SerialNumber, RShopName", 3, kVehicles, [](int i) {
        return QVariantList{1 + i, QStringLiteral("京B%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("总部")};
    });
    // Even rows name an employee, odd ones a customer.
    zarv::bench::insertRows(
        c, "accident",
        "VehicleItemID, EmployeeName, CustomerName, HappenDate, VLossLevel, VLossMoney, PLossMoney, DSZFY, QTFY, Site, "
        "SafetyName, PFJE, Damage, CE, CCF, ZF, BH",
        17, 2 * kPerKind, [](int k) {
            const bool employee = k % 2 == 0;
            return QVariantList{1 + k % kVehicles,
                                employee ? QVariant(QStringLiteral("职员%1").arg(k % 30)) : QVariant(),
                                employee ? QVariant() : QVariant(QStringLiteral("客户%1").arg(k % 700)),
                                QDate(2015, 1, 1).addDays(k % 4000).toString(Qt::ISODate),
                                QStringLiteral("车门凹陷"),
                                QStringLiteral("%1.25").arg(100 + k % 300),
                                QStringLiteral("40"),
                                QStringLiteral("%1").arg(60 + k % 300),
                                QStringLiteral("0.25"),
                                QStringLiteral("人民路%1号").arg(k % 90),
                                QStringLiteral("大地保险"),
                                QStringLiteral("150"),
                                QStringLiteral("150"),
                                QStringLiteral("-50"),
                                QStringLiteral("35"),
                                QStringLiteral("35"),
                                QStringLiteral("SG%1").arg(k)};
        });
    unit.commit();
}

const zarv::app::Session kHeadOffice{QStringLiteral("bench"), zarv::app::kHeadOffice, nullptr};

zarv::app::PageList* list(zarv::AccidentKind kind) {
    const zarv::app::ListDef* def = zarv::app::findList(zarv::app::accidentList(kind));
    static zarv::app::PageList* lists[2] = {};
    zarv::app::PageList*& l = lists[kind == zarv::AccidentKind::Employee ? 0 : 1];
    if (!l) l = new zarv::app::PageList(QLatin1String(def->name), def->listColumns(), def->sorts);
    return l;
}

// One fill of the list of `kind`: false when it holds the wrong rows.
bool fillList(zarv::AccidentKind kind) {
    zarv::app::PageList* l = list(kind);
    zarv::app::fillAccidentList(*l, kind, kHeadOffice);
    return l->records()->rowCount() == kPerKind;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return zarv::bench::run(
        argc, argv,
        {.name = QStringLiteral("accident-page"),
         .fill = fill,
         .analyzeSqlite = true,
         .analyzePostgres = {QStringLiteral("vehicleitem"), QStringLiteral("accident")},
         .pages = {
             {"lstAccE", "BM_AccEList", "BM_AccEQuery", kPerKind, [] { return fillList(zarv::AccidentKind::Employee); },
              [] { return zarv::bench::rowsOf(zarv::ZarvDBCall().ShowAccidentE()); }},
             {"lstAccC", "BM_AccCList", "BM_AccCQuery", kPerKind, [] { return fillList(zarv::AccidentKind::Customer); },
              [] { return zarv::bench::rowsOf(zarv::ZarvDBCall().ShowAccidentC()); }}}});
}
