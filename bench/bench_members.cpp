// The membership lists over 100,000 payment reminders, 100,000 receipts and
// 100,000 top-ups (10,000 customers): the open reminders (ShowFKTX1, about
// 25,000 rows), every payment record newest first (ShowFKJL), every receipt
// newest first (ShowZFJL), a month of receipts (ShowZFJLDT, about 4,300 rows)
// and the top-ups of a number fragment (ShowCZJLBH, 1,000 rows) through
// ZarvDBCall (a new object per call, as the windows use it), each beside the
// same SQL read straight through QSqlQuery into plain arrays. The program
// prints the frame/raw ratio of each pair after the table.
//
// The PostgreSQL pairs run when ZARV_BENCH_PG_HOST is set (see BenchSupport.h);
// otherwise they are reported as skipped.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "bench/BenchSupport.h"
#include "data/ZarvDBCall.h"
#include "data/frame/Contains.h"
#include "data/frame/DocumentNumber.h"
#include "data/frame/MethodTable.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

constexpr int kRows = 100000;
constexpr int kCustomers = 10000;
constexpr int kFirstId = 40000;  // above the 16-bit range, as a grown database's are

QString customerNumber(int c) { return QStringLiteral("C%1").arg(c, 6, 10, QLatin1Char('0')); }
// Row k of each table, ten minutes after row k - 1, from 2016 on.
QDateTime at(int k) { return QDateTime(QDate(2016, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 10 * 60); }
QString contractOf(int k) { return zarv::documentNumber(QStringLiteral("HT"), at(k), customerNumber(k % kCustomers)); }

void fillMembers(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    // One reminder in four open; the others paid, or cleared at the contract's return.
    insertRows(c, "fktx", "FKTXID, HTBH, JK, YK, DateOn, Descri, FKFS, BH, MC, Phone, SN, status", 12, kRows, [](int k) {
        const int state = k % 4;
        return QVariantList{kFirstId + k, contractOf(k), QStringLiteral("500"),
                            state == 2 ? QStringLiteral("0") : QString::number(100 + k % 900), stamp(at(k)),
                            QStringLiteral("首付"), QStringLiteral("现金"), customerNumber(k % kCustomers),
                            QStringLiteral("客户%1").arg(k % kCustomers), QStringLiteral("010-%1").arg(k % kCustomers),
                            QStringLiteral("京A%1").arg(k % 4000, 5, 10, QLatin1Char('0')),
                            state == 1 ? QVariant(QStringLiteral("本期已付")) : QVariant()};
    });
    insertRows(c, "skjl", "skjlID, Employee, DateOn, sk, zl, SKFS, CusBH, CusName, BH, JLJF", 10, kRows, [](int k) {
        return QVariantList{kFirstId + k, QStringLiteral("张三"), stamp(at(k)), QString::number(200 + k % 800),
                            QStringLiteral("0"), QStringLiteral("现金"), customerNumber(k % kCustomers),
                            QStringLiteral("客户%1").arg(k % kCustomers), contractOf(k), QStringLiteral("0")};
    });
    insertRows(c, "czjl", "czjlID, JE, DateOn, Employee, CusBH, CusName, Descri, bh", 8, kRows, [](int k) {
        return QVariantList{kFirstId + k, QString::number(100 + k % 50 * 10), stamp(at(k)), QStringLiteral("张三"),
                            customerNumber(k % kCustomers), QStringLiteral("客户%1").arg(k % kCustomers),
                            QStringLiteral("充值"), zarv::documentNumber(QStringLiteral("SKD"), at(k))};
    });
    unit.commit();
}

// ---------------------------------------------------------------------------
// The five reads, each through the library and through the raw engine.

// The statement a method of the table runs.
QString methodSql(const char* name) { return zarv::findMethod(QLatin1String(name))->def.text; }

// A month of receipts, a different one each call: its first day and the next month's.
QDate monthAt(int64_t n) { return QDate(2016, 2, 1).addMonths(int(n % 20)); }
QString bound(const QDate& d) { return d.startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
// A number fragment held by 100 customers' numbers (1,000 top-ups).
QString fragmentAt(int64_t n) { return QStringLiteral("C00%1").arg(int(n % 100), 2, 10, QLatin1Char('0')); }

const std::vector<ListRead> kReads = {
    {"ShowFKTX1", benchmark::kMillisecond, [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowFKTX1()); },
     [](Engine, int64_t) { return RawStatement{methodSql("ShowFKTX1"), {}}; }},
    {"ShowFKJL", benchmark::kMillisecond, [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowFKJL()); },
     [](Engine, int64_t) { return RawStatement{methodSql("ShowFKJL"), {}}; }},
    {"ShowZFJL", benchmark::kMillisecond, [](zarv::ZarvDBCall& call, int64_t) { return rowsOf(call.ShowZFJL()); },
     [](Engine, int64_t) { return RawStatement{methodSql("ShowZFJL"), {}}; }},
    {"ShowZFJLDT", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t n) {
         return rowsOf(call.ShowZFJLDT(monthAt(n), monthAt(n).addMonths(1)));
     },
     [](Engine, int64_t n) {
         return RawStatement{methodSql("ShowZFJLDT"), {bound(monthAt(n)), bound(monthAt(n).addMonths(1))}};
     }},
    {"ShowCZJLBH", benchmark::kMillisecond,
     [](zarv::ZarvDBCall& call, int64_t n) { return rowsOf(call.ShowCZJLBH(fragmentAt(n))); },
     [](Engine, int64_t n) {
         return RawStatement{QStringLiteral("select * from czjl where ") + zarv::containsSql(QStringLiteral("CusBH")) +
                                 QStringLiteral(" order by czjlID"),
                             {zarv::containsPattern(fragmentAt(n))}};
     }},
};

}  // namespace

int main(int argc, char** argv) {
    return run(
        argc, argv,
        {.name = QStringLiteral("members"),
         .fill = fillMembers,
         .analyzeSqlite = true,
         .analyzePostgres = {QStringLiteral("fktx"), QStringLiteral("skjl"), QStringLiteral("czjl")},
         .reads = kReads});
}
