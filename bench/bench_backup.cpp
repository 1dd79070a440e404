// Backing up a database of 200,000 settled contracts on SQLite: the backup of
// platform/dbadmin, a share of the pages per step with a progress event each,
// beside one online-backup step of the whole file. The program prints the
// ratio of the two after the table.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include "bench/BenchSupport.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"
#include "platform/dbadmin/DbAdmin.h"
#include "platform/settings/Settings.h"

namespace {

constexpr int kContracts = 200000;

// Fills only the two contract tables. The customer and vehicle numbers point at no rows made here,
// which does not matter to a backup, as it copies pages and does not follow references.
void fillContracts(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    zarv::bench::insertRows(c, "hire", "HireID, CustomerID, VehicleItemID, PactID, DateOn, DateOff, Descriptio, Status",
                            8, kContracts, [](int k) {
                                return QVariantList{k + 1, k % 10000, k % 4000, QStringLiteral("HT%1").arg(k, 12, 10, QLatin1Char('0')),
                                                    QStringLiteral("2020-01-02 08:00:00"),
                                                    QStringLiteral("2020-01-04 08:30:00"), QStringLiteral("按时归还"),
                                                    QStringLiteral("完成")};
                            });
    // SumFee is HireFee plus 15.50, so row 299 holds 699 and 714.50.
    zarv::bench::insertRows(c, "hirefee", "HireID, Deposit, HireFee, SumFee", 4, kContracts, [](int k) {
        return QVariantList{k + 1, QStringLiteral("3000"), QString::number(400 + k % 300),
                            QStringLiteral("%1.50").arg(415 + k % 300)};
    });
    unit.commit();
}

// Copies a whole SQLite database through the online-backup interface. The backup must be finished
// before the two connections are closed, because SQLite will not close a connection with a backup
// still open on it.
void copyFile(const QString& from, const QString& to) {
    sqlite3 *src = nullptr, *dst = nullptr;
    sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(QFile::encodeName(to).constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    // A page count of -1 copies all the remaining pages in a single step.
    if (b) sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    sqlite3_close(dst);
    sqlite3_close(src);
}

// The generated database under a name a database may have, copied once.
QString databaseFile() {
    // Made on the first call and kept for the rest of the run. That call must come after the
    // generated database is filled and its path stored in the DB_Nam setting.
    static const QString file = [] {
        const QString generated =
            zarv::settings::getSetting(zarv::settings::kApp, zarv::settings::kSection, QStringLiteral("DB_Nam"), {});
        const QString named = QFileInfo(generated).absoluteDir().filePath(QStringLiteral("bench_backup.db"));
        // Clears a copy left by an earlier run, so the destination starts as a new file.
        QFile::remove(named);
        copyFile(generated, named);
        return named;
    }();
    return file;
}
// Both benchmarks write to this one path, beside the source, and remove the file after each copy,
// so each iteration creates its target anew.
QString target() { return databaseFile() + QStringLiteral(".bench.bak"); }

void BM_BackupOneStep(benchmark::State& state) {
    // Asked for before the loop, which keeps the one-time copy out of the timing.
    const QString from = databaseFile();
    for (auto _ : state) {
        copyFile(from, target());
        QFile::remove(target());
    }
}

void BM_BackupWithProgress(benchmark::State& state) {
    zarv::dbadmin::Server here;
    here.folder = QFileInfo(databaseFile()).absolutePath();
    // The server is given a folder and a database name without its suffix: bench_backup for
    // bench_backup.db.
    const QString name = QFileInfo(databaseFile()).completeBaseName();
    int events = 0;
    for (auto _ : state) {
        // Connecting is timed in each iteration, just as copyFile opens its connections each time.
        auto admin = zarv::dbadmin::connect(here);
        admin->backup(name, target(), [&](const zarv::dbadmin::Progress&) { ++events; });
        QFile::remove(target());
    }
    // Divides the total by the iterations: 500 events over 5 backups show as 100.
    state.counters["events"] = benchmark::Counter(events, benchmark::Counter::kAvgIterations);
}

// Wall-clock time counts the waiting for the disk, which processor time would leave out.
BENCHMARK(BM_BackupOneStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BackupWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    zarv::bench::Program program;
    program.name = QStringLiteral("backup");
    program.fill = fillContracts;
    // The first benchmark is divided by the second. They are named by text, so renaming either
    // function means changing it here too.
    program.ratios = {{"backup with progress over one step", "SQLite", "BM_BackupWithProgress", "BM_BackupOneStep"}};
    return zarv::bench::run(argc, argv, program);
}
