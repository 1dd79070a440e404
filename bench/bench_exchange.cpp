// A party's request searches on the vehicle exchange over 100,000 requests
// between 200 shops of 20 companies: the requests one shop received
// (DCSQSearchByJSF), those it sent (DCSQSearchByFCF) and those it sent in
// one month (DCSQSearchByFCFY), each through ZarvDBCall1 beside the same SQL
// read straight through QSqlQuery. The program prints the frame/raw ratio of
// each pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QDateTime>

#include "bench/BenchSupport.h"
#include "data/exchange/ZarvDBCall1.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

constexpr int kRequests = 100000;
constexpr int kCompanies = 20;
constexpr int kShops = 200;
constexpr int kFirstId = 40000;

QString shopName(int s) { return QStringLiteral("网点%1").arg(s, 3, 10, QLatin1Char('0')); }
QString companyName(int c) { return QStringLiteral("公司%1").arg(c, 2, 10, QLatin1Char('0')); }
// Two requests an hour from 2020 on: about five and a half years.
QString requestedAt(int k) {
    return QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 30 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
const char* const kStates[] = {"请求", "接受", "拒绝"};

void fillExchange(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertRows(c, "DCCompany", "DCCompanyID, CompanyName", 2, kCompanies,
               [](int i) { return QVariantList{i + 1, companyName(i)}; });
    insertRows(c, "DCShop", "DCShopID, RShopName, CompanyName, Phone", 4, kShops, [](int s) {
        return QVariantList{s + 1, shopName(s), companyName(s % kCompanies), QStringLiteral("0201%1").arg(s)};
    });
    insertRows(c, "DCSQ", "DCSQID, CP, XH, SN, Color, FCF, JSF, SQSJ, YCSJ, YCTS, QTYQ, Status, Descri", 13, kRequests,
               [](int k) {
                   return QVariantList{kFirstId + k, QStringLiteral("大众"), QStringLiteral("桑塔纳"),
                                       QStringLiteral("粤A%1").arg(k % 90000 + 10000), QStringLiteral("白"),
                                       shopName(k % kShops), shopName((k * 7 + 3) % kShops), requestedAt(k),
                                       QStringLiteral("2026-01-01"), QString::number(k % 9 + 1), QStringLiteral("无"),
                                       QString::fromUtf8(kStates[k % 3]), k % 4 ? QVariant(QStringLiteral("急")) : QVariant()};
               });
    unit.commit();
}

QString shopAt(int64_t n) { return shopName(int((n * 37) % kShops)); }

const zarv::db::Catalog* exchange() { return &zarv::db::exchangeCatalog(); }

// The statement DCSQSerachByFCFSJ runs for the days from Y to D, both whole.
const QString kSentOnDays = QStringLiteral(
    "SELECT DCSQID, CP, XH, SN, Color, FCF, JSF, SQSJ, YCSJ, YCTS, QTYQ, Status, Descri FROM DCSQ "
    "WHERE FCF = ? AND SQSJ >= ? AND SQSJ < ? ORDER BY SQSJ DESC, DCSQID DESC");

int rowsOrNone(const std::optional<zarv::Collection<zarv::DCSQ>>& found) { return found ? rowsOf(*found) : -1; }

const std::vector<ListRead> kReads = {
    {"DCSQSearchByJSF", benchmark::kMicrosecond, {},
     [](Engine engine, int64_t n) { return RawStatement{procedureSql("DCSQSerachByJSF", engine, exchange()), {shopAt(n)}}; },
     [](zarv::ZarvDBCall1& call, int64_t n) { return rowsOrNone(call.DCSQSearchByJSF(shopAt(n))); }},
    {"DCSQSearchByFCF", benchmark::kMicrosecond, {},
     [](Engine engine, int64_t n) { return RawStatement{procedureSql("DCSQSerachByFCF", engine, exchange()), {shopAt(n)}}; },
     [](zarv::ZarvDBCall1& call, int64_t n) { return rowsOrNone(call.DCSQSearchByFCF(shopAt(n))); }},
    // About seven a shop in a month (48 requests a day in all).
    {"DCSQSearchByFCFY", benchmark::kMicrosecond, {},
     [](Engine, int64_t n) {
         return RawStatement{kSentOnDays, {shopAt(n), QStringLiteral("2023-03-01 00:00:00"), QStringLiteral("2023-03-31 00:00:00")}};
     },
     [](zarv::ZarvDBCall1& call, int64_t n) {
         return rowsOrNone(call.DCSQSearchByFCFY(shopAt(n), QStringLiteral("2023-03-01"), QStringLiteral("2023-03-30")));
     }},
};

}  // namespace

int main(int argc, char** argv) {
    return run(
        argc, argv,
        {.name = QStringLiteral("exchange"),
         .fill = fillExchange,
         .analyzeSqlite = true,
         .analyzePostgres = {QStringLiteral("DCCompany"), QStringLiteral("DCShop"), QStringLiteral("DCSQ")},
         .reads = kReads});
}
