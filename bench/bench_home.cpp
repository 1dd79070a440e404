// The home view's start-up fill over 200,000 receipts, 5,000 vehicles and
// 20,000 payment reminders (with deposits, policies, staff and plate notes):
// the eleven lists filled through ZarvDBCall into their views, the receipts
// counted and summed exactly, beside the same eleven statements read raw into
// plain arrays. Runs offscreen; the PostgreSQL pair runs when
// ZARV_BENCH_PG_HOST is set (see BenchSupport.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <optional>

#include "app/main/Home.h"
#include "bench/BenchSupport.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Connection.h"

namespace {

using namespace zarv::bench;
using zarv::db::Engine;

// The counts hang together: reminders take their plate from k % kVehicles, while deposits and
// notes count plates straight up from 40000. So kDeposits and kNotes must not exceed kVehicles if
// each of their plates is to belong to a vehicle.
constexpr int kVehicles = 5000;
constexpr int kReceipts = 200000;
constexpr int kReminders = 20000;
constexpr int kDeposits = 5000;
constexpr int kNotes = 2000;
constexpr int kStaff = 300;
// A fixed day keeps the number of due rows the same on each run. The generated dates, the limits
// bound to the raw statements and the clock that measure gives to Home are all taken from it.
const QDate kToday(2026, 6, 15);

const char* const kStatuses[] = {"待租", "租出", "预定", "修理", "待租"};

QString day(int d) { return kToday.addDays(d).toString(Qt::ISODate); }
QString stamp(int k) {
    return QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(qint64(k) * 900).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
// At least 100.00 for each row number, so the condition YK > 0 drops no reminder. The cents are
// padded to two digits: k = 905 gives 105.05, not 105.5.
QString amount(int k) { return QStringLiteral("%1.%2").arg(100 + k % 900).arg(k % 100, 2, 10, QLatin1Char('0')); }

void fill(zarv::db::Connection& c) {
    zarv::deploy::Schema::instance().init(c);
    zarv::db::Unit unit(c);
    insertRows(c, "vehicletype", "VehicleTypeID, VehicleTypeName", 2, 20,
               [](int k) { return QVariantList{k + 1, QStringLiteral("厂牌%1").arg(k + 1)}; });
    insertRows(c, "vehicle", "VehicleID, VehicleTypeID, VehicleName, DailyHireCharge, Deposit", 5, 100, [](int k) {
        return QVariantList{k + 1, k / 5 + 1, QStringLiteral("车型%1").arg(k + 1), QString::number(150 + k),
                            QStringLiteral("3000")};
    });
    // Inspections, maintenance and policies spread over two years around the day: a few percent fall due.
    insertRows(c, "vehicleitem",
               "VehicleItemID, VehicleID, SerialNumber, DatePurchased, PurchasePrice, Color, Status, MoID, BodyID, "
               "EmployeeName, RShopName, NSSJ, EJWH, Descri, TY",
               15, kVehicles, [](int k) {
                   // NSSJ runs from 20 days before kToday to 709 after. As 7 and 730 share no
                   // factor, 730 vehicles in a row take each day once, and the 51 days from -20 to
                   // 30 fall due, about 7 percent. EJWH does the same with 11: the 25 days from
                   // -10 to 14, about 3 percent. TY must be 0, because the reminder statements
                   // keep only such vehicles.
                   return QVariantList{40000 + k, k % 100 + 1, QStringLiteral("京A%1").arg(40000 + k),
                                       QStringLiteral("2023-05-01"), QStringLiteral("98000.00"), QStringLiteral("白"),
                                       QString::fromUtf8(kStatuses[k % 5]), QStringLiteral("M%1").arg(k),
                                       QStringLiteral("B%1").arg(k), QStringLiteral("张三"), QStringLiteral("城东店"),
                                       day(-20 + (k * 7) % 730), day(-10 + (k * 11) % 730), QStringLiteral("车况良好"), 0};
               });
    // One policy per vehicle, ending between 15 days before kToday and 714 after; 46 of those 730
    // days lie within the 30-day limit. With no second policy to a vehicle, the NOT EXISTS test in
    // the policy statement removes none of these rows.
    insertRows(c, "BuySafety", "BuySafetyID, VehicleItemID, SafetyName, DateOn, DateOff, BH", 6, kVehicles, [](int k) {
        return QVariantList{k + 1, 40000 + k, QStringLiteral("平安"), day(-365 + (k * 13) % 730 - 365),
                            day(-15 + (k * 13) % 730), QStringLiteral("BX%1").arg(k)};
    });
    insertRows(c, "Employee", "EmployeeName, Posi, Card, NSSJ, Phone, EType", 6, kStaff, [](int k) {
        return QVariantList{QStringLiteral("员工%1").arg(k), QStringLiteral("城东店"), QStringLiteral("JZ%1").arg(k),
                            day((k * 17) % 400), QStringLiteral("139%1").arg(k), QStringLiteral("司机")};
    });
    // The home view's receipt count is compared with kReceipts in measure, so this must stay the
    // only insert into skjl.
    insertRows(c, "skjl", "skjlID, Employee, DateOn, sk, zl, SKFS, CusBH, CusName, BH, JLJF", 10, kReceipts, [](int k) {
        return QVariantList{1 + k, QStringLiteral("张三"), stamp(k), amount(k), QStringLiteral("0"),
                            QStringLiteral("现金"), QStringLiteral("C%1").arg(k % 10000, 6, 10, QLatin1Char('0')),
                            QStringLiteral("客户%1").arg(k % 10000), QStringLiteral("HT%1").arg(k), QStringLiteral("0")};
    });
    // Half the payment reminders open.
    insertRows(c, "fktx", "FKTXID, HTBH, JK, YK, DateOn, BH, MC, Phone, SN, FKFS, status", 11, kReminders, [](int k) {
        // An even k leaves the status null, which gives 10,000 rows to the statement asking for
        // status is null. Plates start again after kVehicles rows, so four reminders share each
        // vehicle.
        return QVariantList{1 + k, QStringLiteral("HT%1").arg(k), QStringLiteral("500"), amount(k), day(k % 60),
                            QStringLiteral("C%1").arg(k), QStringLiteral("客户%1").arg(k), QStringLiteral("138"),
                            QStringLiteral("京A%1").arg(40000 + k % kVehicles), QStringLiteral("现金"),
                            k % 2 ? QVariant(QStringLiteral("本期已付")) : QVariant()};
    });
    insertRows(c, "dzyj", "DZYJID, HTBH, BH, MC, SN, yj, DateOn, DateOff, tk", 9, kDeposits, [](int k) {
        return QVariantList{1 + k, QStringLiteral("HT%1").arg(k), QStringLiteral("C%1").arg(k),
                            QStringLiteral("客户%1").arg(k), QStringLiteral("京A%1").arg(40000 + k),
                            QStringLiteral("2000"), stamp(k), stamp(k + 300),
                            k % 3 ? QVariant() : QVariant(QStringLiteral("2000"))};
    });
    // The days repeat after 300 notes, so six or seven notes share a date. The order among them is
    // open, which does not matter to a check that only counts rows.
    insertRows(c, "txsn", "TXSNID, SN, NR, DateOn, Employee, Descri", 6, kNotes, [](int k) {
        return QVariantList{1 + k, QStringLiteral("京A%1").arg(40000 + k), QStringLiteral("提醒%1").arg(k),
                            day(-(k % 300)), QStringLiteral("张三"), QString()};
    });
    unit.commit();
}

// ---------------------------------------------------------------------------
// The raw side: the statements the eleven queries run, every column read as text.

using Raw = RawStatement;

// The limit day itself is due, since the statements compare with <=. ISO text sorts in date order,
// so comparing text is enough: until(30) is 2026-07-15.
QString until(int days) { return day(days); }

// The limits and statuses here must match what the home view asks for, or the row check in measure
// ends the benchmark. Values are listed in the order of the question marks.
std::vector<Raw> rawStatements(Engine engine) {
    // Two markers are needed because the selected column can carry an alias and the conditions
    // cannot: in the second use %1 becomes vi.EJWH AS ejwh, while %2 becomes plain EJWH in all
    // four places.
    const QString reminderHead = QStringLiteral(
        "SELECT vi.VehicleItemID AS VehicleitemID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, vi.Status, "
        "vi.RShopName, %1, vi.Descri, vi.EmployeeName FROM vehicleitem vi LEFT JOIN vehicle v ON v.VehicleID = "
        "vi.VehicleID LEFT JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID WHERE vi.TY = 0 AND vi.%2 IS NOT "
        "NULL AND vi.%2 <> '' AND vi.%2 <= ? ORDER BY vi.%2, vi.VehicleItemID");
    return {
        {QStringLiteral("select * from skjl order by DateOn desc, skjlID desc"), {}},
        {procedureSql("DZYJSJ", engine), {}},
        {QStringLiteral("select * from fktx where status is null and YK > 0 order by FKTXID"), {}},
        {procedureSql("VehicleItemSearchByDZYD", engine), {}},
        {procedureSql("VehicleItemSearchByStatus", engine), {QStringLiteral("预定")}},
        {procedureSql("VehicleItemSearchByStatus1", engine), {QStringLiteral("租出")}},
        {reminderHead.arg(QStringLiteral("vi.NSSJ"), QStringLiteral("NSSJ")), {until(30)}},
        {procedureSql("EmSerachByNS", engine), {day(0)}},
        {QStringLiteral("SELECT b.BuySafetyID AS buysafetyID, t.VehicleTypeName, v.VehicleName, vi.SerialNumber, "
                        "vi.Status, vi.RShopName, b.DateOff, vi.Descri, vi.EmployeeName FROM BuySafety b JOIN vehicleitem "
                        "vi ON vi.VehicleItemID = b.VehicleItemID LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID LEFT "
                        "JOIN vehicletype t ON t.VehicleTypeID = v.VehicleTypeID WHERE vi.TY = 0 AND b.DateOff IS NOT "
                        "NULL AND b.DateOff <> '' AND b.DateOff <= ? AND NOT EXISTS (SELECT 1 FROM BuySafety n WHERE "
                        "n.VehicleItemID = b.VehicleItemID AND n.DateOff > ?) ORDER BY b.DateOff, b.BuySafetyID"),
         {until(30), until(30)}},
        {reminderHead.arg(QStringLiteral("vi.EJWH AS ejwh"), QStringLiteral("EJWH")), {until(14)}},
        {QStringLiteral("select * from txsn order by dateon desc"), {}},
    };
}

// Every row of every statement into plain arrays: the rows read, or -1.
int readRaw(benchmark::State& state, const QSqlDatabase& db, const std::vector<Raw>& statements) {
    // The first failed statement ends the read, so a partial total is never returned as if it were
    // a row count.
    int total = 0;
    for (const Raw& raw : statements) {
        const int rows = rawOnce(state, db, raw);
        if (rows < 0) return -1;
        total += rows;
    }
    return total;
}

// ---------------------------------------------------------------------------
// The frame side: the dashboard in its two frames, filled as at start-up.

struct Board {
    // Member order matters: the frames need the window as their parent, and home needs both
    // frames. Destruction runs the other way, so home goes while its frames still exist, and the
    // window then deletes them as its children.
    QWidget window;
    QWidget* frame31 = new QWidget(&window);
    QGroupBox* frame35 = new QGroupBox(&window);
    zarv::app::Home home{frame31, frame35, {}, nullptr};

    // The rows of the eleven lists.
    int rows() {
        int n = home.freeList()->records()->rowCount() + home.rentedList()->records()->rowCount() +
                home.reservedList()->records()->rowCount();
        for (const char* l : {"lstCK", "ListView10", "ListView5", "ListView6", "ListView7", "ListView8", "ListView9",
                              "lstCGNR"})
            n += home.list(QLatin1String(l))->records()->rowCount();
        return n;
    }
};

void measure(benchmark::State& state, Engine engine, bool frame) {
    // Declared ahead of the board and therefore destroyed after it, so what pointAt puts here
    // outlives the home view that reads under it.
    std::optional<SettingsOnPostgres> onPostgres;
    if (!pointAt(state, engine, onPostgres)) return;
    // Without this the home view's limits would follow the real date, and its lists could differ
    // in length from the raw reads.
    zarv::app::Home::setClock([] { return kToday; });
    const QSqlDatabase db = rawDatabase(engine);
    const std::vector<Raw> statements = rawStatements(engine);
    // One board serves all iterations, so building the widgets is left out of the timing.
    Board board;
    // One untimed fill of each kind: the rows agree, and the heap has grown.
    board.home.startUp();
    const int raw = readRaw(state, db, statements);
    if (raw < 0) return;
    if (board.rows() != raw || board.home.label(QStringLiteral("Label28"))->text() != QString::number(kReceipts)) {
        state.SkipWithError("the dashboard and the raw engine read different rows");
        return;
    }
    for (auto _ : state) {
        if (frame)
            board.home.startUp();
        else if (readRaw(state, db, statements) < 0)
            return;
    }
    // Both kinds count the rows of the raw warm-up read, so their rates refer to the same amount
    // of data.
    state.SetItemsProcessed(state.iterations() * raw);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so the variable must be set
    // first. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program program;
    program.name = QStringLiteral("home");
    program.fill = fill;
    program.analyzeSqlite = true;
    program.analyzePostgres = {QStringLiteral("skjl"), QStringLiteral("vehicleitem"), QStringLiteral("fktx"),
                               QStringLiteral("BuySafety"), QStringLiteral("dzyj"), QStringLiteral("txsn")};
    // Each name is used twice, to register a benchmark and to find it again for the ratio, so both
    // uses read it from this table.
    const struct {
        const char *frame, *raw, *engine;
        Engine id;
    } pairs[] = {{"BM_HomeStartUp_Frame", "BM_HomeStartUp_Raw", "SQLite", Engine::Sqlite},
                 {"BM_HomeStartUp_FramePostgres", "BM_HomeStartUp_RawPostgres", "PostgreSQL", Engine::Postgres}};
    for (const auto& p : pairs) {
        // The callback runs later, inside run, so it copies id and frame instead of referring to
        // loop variables that are gone by then.
        for (const bool frame : {true, false})
            benchmark::RegisterBenchmark(frame ? p.frame : p.raw,
                                         [id = p.id, frame](benchmark::State& s) { measure(s, id, frame); })
                ->Unit(benchmark::kMillisecond);
        program.ratios.push_back({"主界面启动", p.engine, p.frame, p.raw});
    }
    program.medianOfRepetitions = true;
    program.repetitions = kRepetitions;
    return run(argc, argv, program);
}
