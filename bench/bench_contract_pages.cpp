// The settled-contract page over 200,000 settled contracts (4,000 vehicles in
// 8 shops, 10,000 customers): the page's own fill (the query through ZarvDBCall
// into the page list's shared record model, as the main window fills it)
// beside the same query read straight through QSqlQuery into plain arrays; the
// heap the filled list holds beside the text of its rows; and an exact lookup
// by contract number (HireIDSerachByPactID, the extension's test, and
// ShowCustomerOrderHisByPactID) at 200,000 contracts beside the same at 2,000.
// The ratios follow the table. Runs offscreen.
//
// The page pairs run on PostgreSQL too when ZARV_BENCH_PG_HOST is set (see
// BenchSupport.h); the lookup pair and the memory figure run on SQLite.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "app/common/PageList.h"
#include "app/hire/ContractPages.h"
#include "app/main/Pages.h"
#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DocumentNumber.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"

namespace {

using namespace zarv::bench;

constexpr int kLarge = 200000;
constexpr int kSmall = 2000;
constexpr int kVehicles = 4000;
constexpr int kCustomers = 10000;
constexpr int kModels = 100;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are
constexpr int kFirstHire = 100000;

const char* const kShops[] = {"城东店", "城西店", "机场店", "火车站店", "开发区店", "大学城店", "北站店", "总部"};
const char* const kModes[] = {"1-7日租", "8-29日租", "月租", "日租"};

QString customerNumber(int c) { return QStringLiteral("C%1").arg(c, 6, 10, QLatin1Char('0')); }
QDateTime pickUp(int k) { return QDateTime(QDate(2016, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 17 * 60); }
QString pactOf(int k) { return zarv::documentNumber(QStringLiteral("HT"), pickUp(k), customerNumber(k % kCustomers)); }

// `settled` settled contracts with their fee rows, the same rows on either engine.
void fillContracts(zarv::db::Connection& c, int settled) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertRows(c, "vehicletype", "VehicleTypeID, VehicleTypeName", 2, 20,
               [](int m) { return QVariantList{m + 1, QStringLiteral("厂牌%1").arg(m + 1)}; });
    insertRows(c, "vehicle", "VehicleID, VehicleTypeID, VehicleName, DailyHireCharge, Deposit", 5, kModels, [](int v) {
        return QVariantList{v + 1, v / 5 + 1, QStringLiteral("车型%1").arg(v + 1), QString::number(150 + v),
                            QStringLiteral("3000")};
    });
    insertRows(c, "vehicleitem", "VehicleItemID, VehicleID, SerialNumber, Color, Status, RShopName, TY", 7, kVehicles,
               [](int i) {
                   return QVariantList{kFirstId + i, i % kModels + 1,
                                       QStringLiteral("京A%1").arg(kFirstId + i, 6, 10, QLatin1Char('0')),
                                       QStringLiteral("白"), QStringLiteral("待租"), QString::fromUtf8(kShops[i % 8]), 0};
               });
    insertRows(c, "customer", "CustomerID, CustomerName, CustomerNumber", 3, kCustomers, [](int i) {
        return QVariantList{kFirstId + i, QStringLiteral("客户%1").arg(i), customerNumber(i)};
    });
    insertRows(c, "hire",
               "HireID, CustomerID, VehicleItemID, PactID, Pawn, DateOn, DateOffYuJu, DateOff, CGLS, CYL, FGLS, FYL, "
               "Descriptio, HireModal, HireModal1, Status, PCDD, RZJ, ZCTS",
               19, settled, [](int k) {
                   const QDateTime on = pickUp(k);
                   const int vehicle = k % kVehicles;
                   return QVariantList{kFirstHire + k, kFirstId + k % kCustomers, kFirstId + vehicle, pactOf(k),
                                       QStringLiteral("SG%1").arg(k), stamp(on), stamp(on.addDays(2)),
                                       stamp(on.addDays(2).addSecs(1800)), QString::number(10000 + k % 90000),
                                       QStringLiteral("40"), QString::number(10400 + k % 90000), QStringLiteral("30"),
                                       QStringLiteral("按时归还"), QString::fromUtf8(kModes[k % 4]),
                                       QStringLiteral("自驾"), QStringLiteral("完成"), QString::fromUtf8(kShops[vehicle % 8]),
                                       QString::number(150 + k % 100), 2};
               });
    insertRows(c, "hirefee", "HireID, Deposit, HireFee, yj, TFee, OilFee, CheSunFee, SCF, SumFee, MS1", 10, settled,
               [](int k) {
                   return QVariantList{kFirstHire + k, QStringLiteral("3000"), QString::number(300 + k % 200),
                                       QStringLiteral("3300"), QStringLiteral("50"), QStringLiteral("35.5"),
                                       QStringLiteral("15"), QStringLiteral("30"),
                                       QStringLiteral("%1.50").arg(430 + k % 200), QStringLiteral("洗车")};
               });
    unit.commit();
}

// --- The page --------------------------------------------------------------------------------

zarv::app::PageList& settledList() {
    static zarv::app::PageList* list = [] {
        const zarv::app::ListDef* def = zarv::app::findList(QStringLiteral("lstCusOrdHis"));
        return new zarv::app::PageList(QStringLiteral("lstCusOrdHis"), def->listColumns(), true);
    }();
    return *list;
}

// The page's fill: the all-shops query into the list.
int fillPage(zarv::ZarvDBCall& call) {
    zarv::app::PageList& list = settledList();
    zarv::app::hire::settledList(list, call.ShowCustomerOrderHis());
    return list.records()->rowCount();
}

// The heap the filled list holds beside the text of its rows (UTF-16, as the
// records keep it): filled once into an empty list.
void BM_SettledPageMemory(benchmark::State& state) {
    zarv::app::PageList& list = settledList();
    double held = 0, text = 0;
    for (auto _ : state) {
        list.records()->clear();
        const size_t before = mallinfo2().uordblks;
        zarv::ZarvDBCall call;
        const zarv::Collection<zarv::CustomerOrder> rows = call.ShowCustomerOrderHis();
        zarv::app::hire::settledList(list, rows);
        held = double(mallinfo2().uordblks) - double(before);
        text = 0;
        for (const zarv::CustomerOrder& r : rows)
            for (int p = 0; p < r.propertyCount(); ++p) text += 2.0 * r.text(p).size();
    }
    state.counters["text_MB"] = text / 1e6;
    state.counters["held_MB"] = held / 1e6;
    state.counters["held/text"] = text > 0 ? held / text : 0;
}
BENCHMARK(BM_SettledPageMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// --- The lookup at two sizes ------------------------------------------------------------------------

// The database of 2,000 contracts beside the large one, made at its first use.
QString smallDatabase() {
    static const QString file = [] {
        const QString large = zarv::settings::getSetting(zarv::settings::kApp, zarv::settings::kSection,
                                                         QStringLiteral("DB_Nam"), QString());
        const QString path = QFileInfo(large).dir().filePath(QStringLiteral("bench-contracts-2000.db"));
        zarv::db::ConnectionOptions o;
        o.engine = zarv::db::Engine::Sqlite;
        o.database = path;
        o.createIfMissing = true;
        auto c = zarv::db::Connection::open(o);
        fillContracts(*c, kSmall);
        c->execDirect(QStringLiteral("ANALYZE"));
        return path;
    }();
    return file;
}

// Points the data-access layer at another database for as long as it lives.
struct OnDatabase {
    explicit OnDatabase(const QString& file)
        : before(zarv::settings::getSetting(zarv::settings::kApp, zarv::settings::kSection, QStringLiteral("DB_Nam"),
                                            QString())) {
        zarv::settings::saveSetting(zarv::settings::kApp, zarv::settings::kSection, QStringLiteral("DB_Nam"), file);
    }
    ~OnDatabase() {
        zarv::settings::saveSetting(zarv::settings::kApp, zarv::settings::kSection, QStringLiteral("DB_Nam"), before);
    }
    QString before;
};

template <class Lookup>
void lookUp(benchmark::State& state, int contracts, Lookup lookup) {
    std::unique_ptr<OnDatabase> on;
    if (contracts == kSmall) on = std::make_unique<OnDatabase>(smallDatabase());
    int64_t n = 0;
    // The number of an existing contract, spread over the whole table.
    const auto number = [contracts](int64_t i) { return pactOf(int((i * 7919) % contracts)); };
    {
        zarv::ZarvDBCall call;
        if (lookup(call, number(0)) != 1) {
            state.SkipWithError("the contract was not found");
            return;
        }
    }
    for (auto _ : state) {
        zarv::ZarvDBCall call;
        benchmark::DoNotOptimize(lookup(call, number(++n)));
    }
}

int byNumber(zarv::ZarvDBCall& call, const QString& pact) { return call.HireIDSerachByPactID(pact).count(); }
int settledByNumber(zarv::ZarvDBCall& call, const QString& pact) {
    return call.ShowCustomerOrderHisByPactID(pact).count();
}

void BM_HireIDSerachByPactID_At200000(benchmark::State& s) { lookUp(s, kLarge, byNumber); }
void BM_HireIDSerachByPactID_At2000(benchmark::State& s) { lookUp(s, kSmall, byNumber); }
void BM_ShowCustomerOrderHisByPactID_At200000(benchmark::State& s) { lookUp(s, kLarge, settledByNumber); }
void BM_ShowCustomerOrderHisByPactID_At2000(benchmark::State& s) { lookUp(s, kSmall, settledByNumber); }
BENCHMARK(BM_HireIDSerachByPactID_At200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HireIDSerachByPactID_At2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowCustomerOrderHisByPactID_At200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowCustomerOrderHisByPactID_At2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program program;
    program.name = QStringLiteral("contracts");
    program.fill = [](zarv::db::Connection& c) { fillContracts(c, kLarge); };
    program.analyzeSqlite = true;
    program.analyzePostgres = {QStringLiteral("vehicletype"), QStringLiteral("vehicle"), QStringLiteral("vehicleitem"),
                               QStringLiteral("customer"), QStringLiteral("hire"), QStringLiteral("hirefee")};
    program.reads = {{"SettledPage", benchmark::kMillisecond, [](zarv::ZarvDBCall& call, int64_t) { return fillPage(call); },
                      [](zarv::db::Engine engine, int64_t) {
                          return RawStatement{procedureSql("CustomerOrderHis", engine), {}};
                      }}};
    for (const char* lookup : {"HireIDSerachByPactID", "ShowCustomerOrderHisByPactID"}) {
        const std::string name = std::string("BM_") + lookup;
        program.ratios.push_back(
            {std::string(lookup) + " 200,000/2,000", "SQLite", name + "_At200000", name + "_At2000"});
    }
    return run(argc, argv, program);
}
