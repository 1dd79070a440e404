// The vehicle lists over a fleet of 5,000 vehicles (20 makes, 100 models, 8
// shops): VehicleSearch, VehicleSearchWN with two conditions and
// VehicleSearchByID through ZarvDBCall (a new object per call, as the windows
// use it), each beside the same SQL read straight through QSqlQuery into plain
// arrays, and the vehicle window's save over what is stored now beside the save
// that wrote back every field as loaded. The program prints the ratio of each
// pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h);
// otherwise they are reported as skipped.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <utility>

#include "app/common/PageList.h"
#include "app/fleet/frmVeUpdate.h"
#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "data/frame/Unit.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

constexpr int kVehicles = 5000;
constexpr int kMakes = 20;
constexpr int kModelsPerMake = 5;
constexpr int kFirstVehicleId = 40000;  // above the 16-bit range, as a grown fleet's are

const char* const kStatuses[] = {"待租", "租出", "预定", "修理", "调配中"};
const char* const kColors[] = {"白", "黑", "银灰", "红", "蓝", "香槟"};

// The two conditions of the vehicle search window: part of a model name and the user's shop.
zarv::ConditionList searchConditions() {
    return {{QStringLiteral("VehicleName"), zarv::Compare::Contains, QStringLiteral("型3")},
            {QStringLiteral("RShopName"), zarv::Compare::Equals, QStringLiteral("城东店")}};
}

// ---------------------------------------------------------------------------
// The fleet: the deployment's tables, the same deterministic rows on either engine.

void prepare(QSqlQuery& q, const char* sql) {
    if (!q.prepare(QString::fromUtf8(sql))) throw zarv::db::toDbError(q.lastError());
}
void run(QSqlQuery& q) {
    if (!q.exec()) throw zarv::db::toDbError(q.lastError());
}

void fillFleet(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    QSqlQuery q = c.newQuery();
    prepare(q, "INSERT INTO vehicletype (VehicleTypeID, VehicleTypeName) VALUES (?, ?)");
    for (int m = 1; m <= kMakes; ++m) {
        q.bindValue(0, m);
        q.bindValue(1, QStringLiteral("厂牌%1").arg(m));
        run(q);
    }
    prepare(q, "INSERT INTO vehicle (VehicleID, VehicleTypeID, VehicleName, DailyHireCharge, WeekHireCharge, "
               "MonthHireCharge, Deposit, \"limit\", UnitPaiy, HourPaiy) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int v = 1; v <= kMakes * kModelsPerMake; ++v) {
        q.bindValue(0, v);
        q.bindValue(1, (v - 1) / kModelsPerMake + 1);
        q.bindValue(2, QStringLiteral("车型%1").arg(v));
        q.bindValue(3, QString::number(150 + v));
        q.bindValue(4, QString::number(130 + v));
        q.bindValue(5, QString::number(3000 + 10 * v));
        q.bindValue(6, QStringLiteral("3000"));
        q.bindValue(7, QStringLiteral("300"));
        q.bindValue(8, QStringLiteral("1.5"));
        q.bindValue(9, QStringLiteral("30"));
        run(q);
    }
    prepare(q, "INSERT INTO vehicleitem (VehicleItemID, VehicleID, SerialNumber, DatePurchased, PurchasePrice, Color, "
               "Status, MoID, BodyID, CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian, Image1, Image2, NSSJ, "
               "BS, XBYS, YGF, EJWH, YSZSJ, ZWS, RShopName, TY) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
    const QDate first(2016, 1, 1);
    for (int i = 0; i < kVehicles; ++i) {
        const int id = kFirstVehicleId + i;
        const QDate bought = first.addDays(i % 2900);
        int col = 0;
        q.bindValue(col++, id);
        q.bindValue(col++, i % (kMakes * kModelsPerMake) + 1);
        q.bindValue(col++, QStringLiteral("京A%1").arg(id, 6, 10, QLatin1Char('0')));
        q.bindValue(col++, bought.toString(Qt::ISODate));
        q.bindValue(col++, QStringLiteral("%1.%2").arg(80000 + (i * 7919) % 300000).arg(i % 100, 2, 10, QLatin1Char('0')));
        q.bindValue(col++, QString::fromUtf8(kColors[i % 6]));
        q.bindValue(col++, QString::fromUtf8(kStatuses[i % 5]));
        q.bindValue(col++, QStringLiteral("M%1").arg(id));
        q.bindValue(col++, QStringLiteral("B%1").arg(id));
        q.bindValue(col++, QStringLiteral("东方汽贸"));
        q.bindValue(col++, QStringLiteral("车况良好"));
        q.bindValue(col++, QStringLiteral("张三"));
        q.bindValue(col++, bought.addDays(3).toString(Qt::ISODate));
        q.bindValue(col++, QStringLiteral("YLF%1").arg(id));
        q.bindValue(col++, QStringLiteral("新车"));
        q.bindValue(col++, QStringLiteral("千斤顶、三角牌"));
        q.bindValue(col++, QStringLiteral("/photos/%1/front.jpg").arg(id));
        q.bindValue(col++, QStringLiteral("/photos/%1/left.jpg").arg(id));
        q.bindValue(col++, bought.addYears(1).toString(Qt::ISODate));
        q.bindValue(col++, QString::number(1000 + (i * 37) % 150000));
        q.bindValue(col++, QString::number(20000 + (i * 37) % 150000));
        q.bindValue(col++, bought.addMonths(6).toString(Qt::ISODate));
        q.bindValue(col++, bought.addMonths(9).toString(Qt::ISODate));
        q.bindValue(col++, bought.addMonths(12).toString(Qt::ISODate));
        q.bindValue(col++, 5);
        q.bindValue(col++, QString::fromUtf8(kShops[i % 8]));
        run(q);
    }
    unit.commit();
}

// ---------------------------------------------------------------------------
// The three lists, each through the library and through the raw engine.

int vehicleIdAt(int64_t n) { return kFirstVehicleId + int((n * 7919) % kVehicles); }

const std::vector<ListRead> kReads = {
    {"VehicleSearch", benchmark::kMillisecond, [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.VehicleSearch()); },
     [](Engine engine, int64_t) { return RawStatement{procedureSql("VehicleSerach", engine), {}}; }},
    {"VehicleSearchWN", benchmark::kMicrosecond,
     [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.VehicleSearchWN(searchConditions())); },
     [](Engine, int64_t) {
         const zarv::BuiltSearch s = zarv::VehiclesAccess::vehicleSearchStatement(searchConditions());
         return RawStatement{s.method.text, s.values};
     }},
    {"VehicleSearchByID", benchmark::kMicrosecond,
     [](zarv::ZarvDBCall& call, int64_t n) { return rowsOf(call.VehicleSearchByID(vehicleIdAt(n))); },
     [](Engine engine, int64_t n) {
         return RawStatement{procedureSql("VehicleSerachByID", engine), {QString::number(vehicleIdAt(n))}};
     }},
};

// ---------------------------------------------------------------------------
// The vehicle window's save over what is stored now (the vehicle's row taken and
// the vehicle read again before the write) beside the save as it was, every field
// written back as the window loaded it: what keeping another desk's changes costs.

// The window opened on the first vehicle, its colour changed: what its 确定 writes.
// The same rows on either engine: one window serves both. Every save writes the
// whole row again, so the same change each time costs what a new one would;
// another colour each time would read, to the next save as loaded, as another
// desk's change.
const std::vector<zarv::FieldEdit>& colourChanged() {
    static const std::vector<zarv::FieldEdit> edits = [] {
        zarv::app::WindowContext context;
        context.key = zarv::app::toKey(kFirstVehicleId);
        zarv::app::frmVeUpdate window(context);
        window.findChild<QComboBox*>(QStringLiteral("Combo3"))->setEditText(QStringLiteral("红"));
        return window.edits();
    }();
    return edits;
}

// The save as it was: every field written back as the window shows it, in a unit.
template <size_t... I>
void saveAsShown(zarv::ZarvDBCall& call, const std::vector<zarv::FieldEdit>& edits, std::index_sequence<I...>) {
    zarv::inOneUnit(call, [&] { call.ModifyVehicleItem(QString::number(kFirstVehicleId), edits[I].typed...); });
}

const std::vector<PageOverQuery> kSaves = {
    {"车辆修改的保存 (再读后只写改动/照读入写回)", "BM_VehicleSaveFresh", "BM_VehicleSaveAsLoaded", 1,
     [] {
         zarv::ZarvDBCall call;
         zarv::app::modifyVehicleFresh(call, kFirstVehicleId, colourChanged());
         return true;
     },
     [] {
         zarv::ZarvDBCall call;
         saveAsShown(call, colourChanged(), std::make_index_sequence<31>());
         return 1;
     }},
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return run(
        argc, argv,
        {.name = QStringLiteral("vehicles"),
         .fill = fillFleet,
         .analyzePostgres = {QStringLiteral("vehicletype"), QStringLiteral("vehicle"), QStringLiteral("vehicleitem")},
         .reads = kReads,
         .pages = kSaves});
}
