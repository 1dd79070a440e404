// Eight desks at once on one vehicle, mixing every writer of its status: the
// return (the window's and the single call), the swap, a reservation's add,
// change, cancel and conversion, a transfer's start, completion and cancel, a
// repair's start and completion, the withdrawal. Some desks write at once, the
// others the moment the vehicle leaves the state the round starts in, as desks
// pounce on a vehicle just returned. Whatever order their units end in, once
// the transfers and repairs left open are ended a vehicle with a reservation is
// never "待租" (renting out looks at the status alone), and one "预定" has a
// reservation. On both engines: the embedded one lets one desk write at a time.
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <thread>

#include "data/fleet/LedgerKeys.h"
#include "data/reservation/Conversion.h"
#include "data/reservation/Settlement.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"
#include "tests/data/reservation/ReservationFixture.h"
#include "tests/support/AtOnce.h"

namespace zarv::test {
namespace {

// The fixture's free car (京A70001, east), 王五 (C0801, a member) and 李 who books.
constexpr int kCar = 70001, kWangId = 40100, kLiId = 40102;
// SetUp inserts this vehicle itself. A stored swap leaves a contract on it, so startRound clears
// its rows and frees it again before the next round.
constexpr int kSwapCar = 70010;  // the swap's new vehicle, east
const QString kEast = QStringLiteral("城东店"), kWest = QStringLiteral("城西店");
const QString kPlate = QStringLiteral("京A70001");
// The contract open on the car in a round that starts with it rented, and its planned return.
constexpr int kContract = 80101;
// Later than kDeskMoment, so every return here is an early one, and earlier than the reservations,
// so none of them overlaps the open contract.
const QString kPlannedReturn = QStringLiteral("2098-08-20 09:00:00");
// Reservations of the car at the start of a round (王五's first), after the planned return.
constexpr int kRa = 90201, kRb = 90202;
// kChange moves only the start, to 08:00, and passes kRaOff on unchanged. The contract kConvert
// makes of it runs from 09:30 on the first day to 09:30 on the second, inside this period.
const QString kRaOn = QStringLiteral("2098-09-01 09:00:00"), kRaOff = QStringLiteral("2098-09-02 18:00:00");
// The moment every desk works at.
const QDateTime kDeskMoment(QDate(2098, 8, 10), QTime(11, 0));

// A new value needs its status text in statusOf and, if it stands for open work, its rows in
// startRound. The two must agree, or the round starts with a status its rows do not explain.
enum class Start { Rented, Free, Reserved, InTransfer, InRepair };

// Step takes a Round by reference only, so the name is enough here; the definition can follow the
// structs that hold steps.
struct Round;
using Step = std::function<void(ZarvDBCall&, const Round&)>;

// A desk's work: at once, or once the car has left the round's starting status.
struct Work {
    const char* what;
    Step step;
    // The default lets a desk that writes at once leave this out of its braces. Each scenario
    // needs at least one such desk: with none, the waiting desks find "all done" true at once and
    // do not wait.
    bool afterFirstChange = false;
};

// The name becomes the end of the test's name, so it must be unique in the list and made of
// letters, digits and underscores.
struct Scenario {
    const char* name;
    Start start;
    std::vector<Work> desks;  // eight
};

// googletest finds this by argument lookup and prints the scenario's name in its messages instead
// of the struct's bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

struct Round {
    // Goes into the contract, reservation and repair numbers, so what the desks store in one round
    // cannot clash with another round's numbers.
    int n;
    // startRound writes this text to the car and untilLeft compares the car's status with it after
    // trimming, so it must carry no blanks at its ends.
    QString startStatus;
    // startRound finds old payment rows by the prefix HTSR, so a contract number without it would
    // leave its rows behind. Round 3 has HTSR3; the swap, the conversion and the rental add S, C
    // and R to it.
    QString pact() const { return QStringLiteral("HTSR%1").arg(n); }
};

// The car's open transfer or open repair (0 when none).
int open(ZarvDBCall& call, const char* table, const char* key) {
    // Table and column names cannot be bound as values, so they are put into the text; the callers
    // pass literals only. The first argument fills %1 and the second %2, whatever their order in
    // the statement.
    QSqlQuery q = db::runStatement(*call.connection(),
                                   QStringLiteral("SELECT %2 FROM %1 WHERE VehicleItemID = ? AND DateOff IS NULL")
                                       .arg(QLatin1String(table), QLatin1String(key)),
                                   {kCar});
    // No row gives 0, which endWhatIsOpen reads as "nothing to end". A desk that looks after
    // another has closed the work passes this 0 on to its call.
    return q.next() ? q.value(0).toInt() : 0;
}
int openMove(ZarvDBCall& call) { return open(call, "vehiclemove", "MoveID"); }

// --- The writers, as the windows call them -------------------------------------------------

void book(ZarvDBCall& call, const Round& r, int day) {
    // booking(10) in round 3 stores YDSR3-10 for 10 September, 09:00 to 18:00. The day is padded
    // to two digits to keep the date text valid. The days used, 10 to 16, overlap neither each
    // other nor kRa and kRb.
    call.AddYuDing(QStringLiteral("YDSR%1-%2").arg(r.n).arg(day), kCar, kLiId,
                   QStringLiteral("2098-09-%1 09:00:00").arg(day, 2, 10, QLatin1Char('0')),
                   QStringLiteral("2098-09-%1 18:00:00").arg(day, 2, 10, QLatin1Char('0')), QStringLiteral("确认"),
                   QString(), QStringLiteral("张三"), kEast, kEast, QString(), kEast);
}
Step booking(int day) {
    // The day is captured by value, as the step outlives this call in the static lists below.
    return [day](ZarvDBCall& call, const Round& r) { book(call, r, day); };
}

// Must agree with the contract startRound opens: same ID, customer, contract number and starting
// 1000. kReturn and kSwap both settle from it and differ only in the SettleKind they pass.
ContractSettlement settlementOf(const Round& r) {
    ContractSettlement s;
    s.hireId = kContract;
    s.vehicleItemId = kCar;
    s.customerId = kWangId;
    s.pactId = r.pact();
    s.customerNumber = QStringLiteral("C0801");
    s.customerName = QStringLiteral("王五");
    s.plate = kPlate;
    s.actualEnd = kDeskMoment;
    s.startKm = money("1000");
    s.returnKm = money("1200");
    s.shop = kEast;
    s.clerk = QStringLiteral("张三");
    s.depositFrom = s.depositTo = QStringLiteral("2098-08-10");
    return s;
}

// The vehicle, plate and contract number vary, since three steps share this: the swap rents out
// kSwapCar, the conversion and the rental rent out kCar.
RentalContract rentalOf(int vehicle, const QString& plate, const QString& pact) {
    RentalContract c;
    c.customerId = kWangId;
    c.customerNumber = QStringLiteral("C0801");
    c.customerName = QStringLiteral("王五");
    c.vehicleItemId = vehicle;
    c.plate = plate;
    c.pactId = pact;
    c.handler = QStringLiteral("张三");
    // One day, in agreement with days = 1, and half an hour after kRa begins, so the conversion's
    // contract falls into the reservation it uses up.
    c.start = QDateTime(QDate(2098, 9, 1), QTime(9, 30));
    c.plannedReturn = QDateTime(QDate(2098, 9, 2), QTime(9, 30));
    c.tier = QStringLiteral("1-7日租");
    c.dispatchPlace = kEast;
    c.dailyRent = money("150");
    c.days = money("1");
    c.rent = money("150");
    c.deposit = money("100");
    // The rent of 150 plus the deposit of 100: the amounts have to add up if the contract is to be
    // refused for the vehicle's status and nothing else.
    c.paidNow = money("250");
    return c;
}

// A window unit's refusal (its outcome) thrown as a procedure's is, so every desk is told alike.
void storedOrThrow(const QString& refusal) {
    // An empty message means stored. Anything else travels as the error's text, so errorOf catches
    // it like a refusal from the database and HeldVehicle can compare it word for word.
    if (!refusal.isEmpty()) throw db::DbError(db::errc::ProcedureRefused, refusal);
}

const Step kReturn = [](ZarvDBCall& call, const Round& r) {
    storedOrThrow(settleContract(call, settlementOf(r), SettleKind::Return, kDeskMoment).message);
};
// Two calls one after the other: the old contract is settled, then the new vehicle is rented out.
// A refused settlement throws, so the rental is not tried. The added S keeps the new contract's
// number apart from the old one's.
const Step kSwap = [](ZarvDBCall& call, const Round& r) {
    storedOrThrow(settleContract(call, settlementOf(r), SettleKind::Swap, kDeskMoment).message);
    const RentalContract next = rentalOf(kSwapCar, QStringLiteral("京A70010"), r.pact() + QStringLiteral("S"));
    storedOrThrow(commitRental(call, next, kDeskMoment).message);
};
// Returns the same contract at the same moment and with the same 1200 as settlementOf. There is no
// outcome to unpack: a refusal arrives as an exception by itself.
const Step kReturnAtOnce = [](ZarvDBCall& call, const Round&) {
    call.HireCompleteNew(kContract, kCar, kDeskMoment, 1200, 1, QString(), kWangId, 0, 0, 0, 0, 0, 0, 0, 0,
                         kEast, 0, 0, 0, QStringLiteral("张三"), 0, 200, 0, 0, 0, 0, 0, 0, 0, QString(), QString());
};
// Works on kRa only, so it needs a start that stores it. When another desk has cancelled kRa
// first, the refusal's text is the one heldCases expects.
const Step kConvert = [](ZarvDBCall& call, const Round& r) {
    const RentalContract c = rentalOf(kCar, kPlate, r.pact() + QStringLiteral("C"));
    storedOrThrow(convertReservation(call, kRa, c, kEast, kDeskMoment).message);
};
// Keeps the number and the end startRound stored and moves the start from 09:00 to 08:00.
const Step kChange = [](ZarvDBCall& call, const Round&) {
    call.ModifyYuDing(kRa, QStringLiteral("YDSR-A"), QStringLiteral("2098-09-01 08:00:00"), kRaOff, QString(),
                      QStringLiteral("张三"), kEast, QString(), kEast);
};
// Two of these with different reservations test the last one out: only when neither reservation is
// left may the car go back to "待租".
Step cancelling(int reservation) {
    return [reservation](ZarvDBCall& call, const Round&) { call.RemoveYuDingCan(reservation, kCar); };
}
// Leaves from the east shop, where startRound puts the car before each round.
const Step kTransfer = [](ZarvDBCall& call, const Round&) {
    call.VehicleMove(kCar, kEast, kWest, kDeskMoment, QStringLiteral("2098-08-11 12:00:00"), QStringLiteral("赵司机"),
                     QStringLiteral("张三"), QString(), QStringLiteral("7"));
};
// The transfer's ID is looked up when the step runs, not when the lists are built, because it
// differs from round to round. The car arrives at the west shop, where the transfers here are
// headed.
const Step kTransferDone = [](ZarvDBCall& call, const Round&) {
    call.VehicleMoveComplete(openMove(call), kCar, kWest, kDeskMoment, QString(), QStringLiteral("7"), kWest);
};
// Competes with kTransferDone for the same open transfer in TransferEndedWhileBooked; here the car
// stays at the east shop.
const Step kTransferCancelled = [](ZarvDBCall& call, const Round&) {
    call.VehicleMoveCancel(openMove(call), kCar, kEast, QStringLiteral("7"), kWest);
};
// The ending -2 keeps this repair's number apart from WXSR0, WXSR1 and so on, which startRound
// gives the repair a round begins with.
const Step kRepair = [](ZarvDBCall& call, const Round& r) {
    call.FixAdd(QStringLiteral("城东修理厂"), kCar, QStringLiteral("张三"), QStringLiteral("保养"), QStringLiteral("换油"),
                kDeskMoment, QStringLiteral("2098-08-12"), QStringLiteral("100"), QString(),
                QStringLiteral("WXSR%1-2").arg(r.n));
};
const Step kRepairDone = [](ZarvDBCall& call, const Round&) {
    call.FixComplete(QString::number(open(call, "fix", "FixID")), QString::number(kCar), kDeskMoment,
                     QStringLiteral("80"), QString());
};
// Used by heldCases alone, once as the waiting writer and once as the desk that holds the row.
const Step kRental = [](ZarvDBCall& call, const Round& r) {
    storedOrThrow(commitRental(call, rentalOf(kCar, kPlate, r.pact() + QStringLiteral("R")), kDeskMoment).message);
};
// Names the car by its plate, not its ID, so kPlate must be the plate of kCar.
const Step kWithdraw = [](ZarvDBCall& call, const Round&) {
    call.TYAdd(kPlate, QStringLiteral("2098-08-10"), QStringLiteral("张三"), QString());
};

const std::vector<Scenario>& scenarios() {
    // Built at the first call and kept, so the references the tests take stay valid. It copies the
    // steps, which therefore have to stand above the suites in this file.
    static const std::vector<Scenario> all{
        {"ReturnedWhileBooked", Start::Rented,
         {{"return", kReturn}, {"booking", booking(10)}, {"booking", booking(12)}, {"booking", booking(14), true},
          {"transfer", kTransfer, true}, {"transfer", kTransfer, true}, {"repair", kRepair, true},
          {"withdrawal", kWithdraw, true}}},
        {"SwappedWhileBooked", Start::Rented,
         {{"swap", kSwap}, {"booking", booking(10)}, {"booking", booking(12), true}, {"booking", booking(14), true},
          {"transfer", kTransfer, true}, {"transfer", kTransfer, true}, {"repair", kRepair, true},
          {"withdrawal", kWithdraw, true}}},
        {"ReturnedInOneCallWhileBooked", Start::Rented,
         {{"return in one call", kReturnAtOnce}, {"booking", booking(10)}, {"booking", booking(12)},
          {"booking", booking(14)}, {"booking", booking(16), true}, {"transfer", kTransfer, true},
          {"transfer", kTransfer, true}, {"repair", kRepair, true}}},
        {"FreeBookedAndTransferred", Start::Free,
         {{"booking", booking(10)}, {"booking", booking(12)}, {"transfer", kTransfer}, {"transfer", kTransfer},
          {"repair", kRepair}, {"withdrawal", kWithdraw}, {"booking", booking(14), true},
          {"transfer", kTransfer, true}}},
        {"ReservationsEndedWhileTransferred", Start::Reserved,
         {{"cancel", cancelling(kRa)}, {"cancel", cancelling(kRb)}, {"change", kChange}, {"conversion", kConvert},
          {"transfer", kTransfer}, {"transfer", kTransfer}, {"booking", booking(10), true},
          {"withdrawal", kWithdraw, true}}},
        {"TransferEndedWhileBooked", Start::InTransfer,
         {{"transfer completion", kTransferDone}, {"transfer cancel", kTransferCancelled}, {"cancel", cancelling(kRa)},
          {"booking", booking(10), true}, {"booking", booking(12), true}, {"transfer", kTransfer, true},
          {"repair", kRepair, true}, {"withdrawal", kWithdraw, true}}},
        {"RepairEndedWhileBooked", Start::InRepair,
         {{"repair completion", kRepairDone}, {"booking", booking(10), true}, {"booking", booking(12), true},
          {"booking", booking(14), true}, {"transfer", kTransfer, true}, {"transfer", kTransfer, true},
          {"repair", kRepair, true}, {"withdrawal", kWithdraw, true}}},
    };
    return all;
}

class VehicleStatus : public ReservationFixture {
protected:
    void SetUp() override {
        ReservationFixture::SetUp();
        // A fatal failure or a skip in the base only leaves the base's own SetUp. Without this
        // line the inserts would go on against a fixture that was never finished.
        if (HasFatalFailure() || IsSkipped()) return;
        insert(QStringLiteral("vehicleitem"),
               {{"VehicleItemID", kSwapCar}, {"VehicleID", kSedan}, {"SerialNumber", "京A70010"}, {"Status", "待租"},
                {"RShopName", "城东店"}, {"TY", 0}});
        // The shop that kRepair and the InRepair start name.
        insert(QStringLiteral("repairshop"), {{"RepairShopName", "城东修理厂"}});
    }

    // The car (and the swap's vehicle) as the round starts: no reservation, transfer, repair or
    // contract but those the start names.
    void startRound(const Round& r, Start start) const {
        // The deletes on one connection: a round starts in a few milliseconds.
        auto c = raw();
        const auto exec = [&c](const QString& sql, const QVariantList& values = {}) {
            db::runStatement(*c, sql, values);
        };
        // Table and condition are joined into the text and must be literals; only the values are
        // bound.
        const auto clear = [&exec](const char* table, const char* where, const QVariantList& values) {
            exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(table), QLatin1String(where)), values);
        };
        // Writes the row directly instead of calling AddYuDing. That fixes the IDs the steps refer
        // to and leaves the car's status to the UPDATE below.
        const auto reserve = [&](int id, int customer, const QString& on, const QString& off, const char* number) {
            insert(QStringLiteral("yuding"), {{"YuDingID", id}, {"YuDingNumber", number}, {"VehicleItemID", kCar},
                                              {"CustomerID", customer}, {"DateOn", on}, {"DateOff", off},
                                              {"Status", "确认"}});
        };
        for (const char* table : {"yuding", "vehiclemove", "fix"})
            clear(table, "VehicleItemID IN (?, ?)", {kCar, kSwapCar});
        // These tables are cleared by contract number, not by vehicle, and the number's column is
        // BH in two of them and HTBH in the other two. The pattern also catches the numbers ending
        // in S, C or R.
        for (const char* table : {"skjl", "yzhs"}) clear(table, "BH LIKE 'HTSR%'", {});
        for (const char* table : {"fktx", "dzyj"}) clear(table, "HTBH LIKE 'HTSR%'", {});
        // Must come before the contracts are deleted: the subquery finds the fee rows through
        // them, and afterwards these rows could no longer be found.
        exec(QStringLiteral("DELETE FROM hirefee WHERE HireID IN (SELECT HireID FROM hire WHERE VehicleItemID IN (?, ?))"),
             {kCar, kSwapCar});
        exec(QStringLiteral("DELETE FROM hire WHERE VehicleItemID IN (?, ?)"), {kCar, kSwapCar});
        // Sets the other columns to fixed values along with the status, so no round starts from
        // what a desk of the round before left on the car.
        exec(QStringLiteral("UPDATE vehicleitem SET Status = ?, TY = 0, TYSJ = NULL, RShopName = '城东店', BS = 1000 "
                            "WHERE VehicleItemID = ?"),
             {r.startStatus, kCar});
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租', TY = 0 WHERE VehicleItemID = ?"), {kSwapCar});
        // No DateOff is given, so the contract is open. Its number comes from the round, as in
        // settlementOf.
        if (start == Start::Rented) {
            insert(QStringLiteral("hire"),
                   {{"HireID", kContract}, {"CustomerID", kWang}, {"VehicleItemID", kCar}, {"PactID", r.pact()},
                    {"DateOn", "2098-08-01 09:00:00"}, {"DateOffYuJu", kPlannedReturn}, {"CGLS", "1000"},
                    {"HireModal", "1-7日租"}, {"HireModal1", "自驾"}, {"EmployeeName1", "张三"}});
            insert(QStringLiteral("hirefee"), {{"HireID", kContract}, {"yj", "0"}});
        }
        // The car in transfer has a reservation too, and its transfer remembers "预定" as the status
        // before. Cancelling kRa on the way makes that memory out of date, which is what the two
        // transfer cases in heldCases check.
        if (start == Start::Reserved || start == Start::InTransfer)
            reserve(kRa, kWang, kRaOn, kRaOff, "YDSR-A");
        // With this second reservation, cancelling or converting kRa alone must leave the car
        // "预定".
        if (start == Start::Reserved)
            reserve(kRb, kZhao, QStringLiteral("2098-09-05 09:00:00"), QStringLiteral("2098-09-06 18:00:00"), "YDSR-B");
        // Without a DateOff the transfer counts as open, so openMove finds it.
        if (start == Start::InTransfer)
            insert(QStringLiteral("vehiclemove"),
                   {{"VehicleItemID", kCar}, {"SerialNumber", kPlate}, {"PositionNow", "城东店"}, {"PositionTo", "城西店"},
                    {"DateOn", "2098-08-10 09:00:00"}, {"DateOffYJ", "2098-08-11 09:00:00"}, {"EmployeeName", "张三"},
                    {"PriorStatus", "预定"}});
        if (start == Start::InRepair)
            insert(QStringLiteral("fix"), {{"VehicleItemID", kCar}, {"RepairShopName", "城东修理厂"},
                                           {"DateOn", "2098-08-09 09:00:00"}, {"BH", QStringLiteral("WXSR%1").arg(r.n)}});
    }

    // What the desks left open is ended, as the shops end it.
    static void endWhatIsOpen(const Round& r) {
        ZarvDBCall call;
        // errorOf takes a refusal here instead of letting it end the test; the caller judges by
        // the status the car has afterwards.
        if (openMove(call)) errorOf([&] { kTransferDone(call, r); });
        if (open(call, "fix", "FixID")) errorOf([&] { kRepairDone(call, r); });
    }

    // Returns once the car's status is no longer `was`, or once `over` says the desks that write
    // at once are done, or after a second.
    static void untilLeft(ZarvDBCall& call, const QString& was, const std::function<bool()>& over) {
        using namespace std::chrono_literals;
        // Up to 1000 turns with a pause of a millisecond each; the queries' own time comes on top.
        // `over` is asked first, so a desk starting late does not read or sleep at all.
        for (int i = 0; i < 1000 && !over(); ++i) {
            QSqlQuery q = db::runStatement(*call.connection(),
                                           QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {kCar});
            if (q.next() && q.value(0).toString().trimmed() != was) return;
            std::this_thread::sleep_for(1ms);
        }
    }

    // The vehicles that break the rule, each with its status and reservations.
    QString broken() const {
        auto c = raw();
        // Looks at every vehicle, so the base fixture's own must keep the rule as well. Other
        // statuses pass with any number of reservations: a rented car may be booked for later.
        QSqlQuery q = db::runStatement(
            *c,
            QStringLiteral("SELECT vi.SerialNumber, vi.Status, (SELECT COUNT(*) FROM yuding y WHERE y.VehicleItemID = "
                           "vi.VehicleItemID) AS n FROM vehicleitem vi WHERE (vi.Status = '待租' AND EXISTS (SELECT 1 FROM "
                           "yuding y WHERE y.VehicleItemID = vi.VehicleItemID)) OR (vi.Status = '预定' AND NOT EXISTS "
                           "(SELECT 1 FROM yuding y WHERE y.VehicleItemID = vi.VehicleItemID)) ORDER BY vi.VehicleItemID"),
            {});
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1 %2 with %3 reservations").arg(q.value(0).toString().trimmed(),
                                                                    q.value(1).toString().trimmed(), q.value(2).toString());
        // Empty when the rule holds, which is how both tests read it.
        return out.join(QStringLiteral("; "));
    }
};

class StatusRaces : public VehicleStatus, public ::testing::WithParamInterface<Scenario> {};

QString statusOf(Start s) {
    // Without a default the compiler can warn when a new start is missing here; the empty text
    // below serves only values outside the enum.
    switch (s) {
    case Start::Rented: return QStringLiteral("租出");
    case Start::Free: return QStringLiteral("待租");
    case Start::Reserved: return QStringLiteral("预定");
    case Start::InTransfer: return QStringLiteral("调配中");
    case Start::InRepair: return QStringLiteral("修理");
    }
    return {};
}

TEST_P(StatusRaces, AVehicleWithAReservationIsNeverFreeToRent) {
    const Scenario& s = GetParam();
    // The order in which the desks' units end differs from run to run, so each scenario is
    // repeated, always from a freshly reset car.
    constexpr int kRounds = 8;
    QStringList broke;
    for (int n = 0; n < kRounds; ++n) {
        const Round r{n, statusOf(s.start)};
        startRound(r, s.start);
        int atOnce = 0;
        // In ReturnedWhileBooked the return and two bookings start at once, so this is 3 and the
        // other five desks wait.
        for (const Work& w : s.desks) atOnce += w.afterFirstChange ? 0 : 1;
        std::atomic<int> done{0};
        const std::vector<DeskOutcome> told = desksAtOnce(int(s.desks.size()), [&](int i, ZarvDBCall& call) {
            const Work& w = s.desks[size_t(i)];
            // The second way out matters when the desks at once are all refused: the status then
            // never changes, and the wait would run its full length.
            if (w.afterFirstChange) untilLeft(call, r.startStatus, [&] { return done == atOnce; });
            const db::DbError e = errorOf([&] { w.step(call, r); });
            // Reached after a refusal too, since errorOf has caught it. Counting successes only
            // would keep the waiting desks polling.
            if (!w.afterFirstChange) ++done;
            return DeskOutcome{e.number() == 0, e.description()};
        });
        // Has to come before broken(), which passes over cars in transfer or repair: only ending
        // the work shows which status the car falls back to.
        endWhatIsOpen(r);
        if (const QString wrong = broken(); !wrong.isEmpty()) {
            QStringList desks;
            // Pairs outcome i with desk i of the scenario, so a failure tells who stored and who
            // was refused.
            for (size_t i = 0; i < told.size(); ++i)
                desks << QStringLiteral("%1 %2").arg(QLatin1String(s.desks[i].what),
                                                    told[i].stored ? QStringLiteral("stored") : told[i].told);
            broke << QStringLiteral("round %1: %2 (%3)").arg(n).arg(wrong, desks.join(QStringLiteral(", ")));
        }
    }
    EXPECT_TRUE(broke.isEmpty()) << broke.size() << " of " << kRounds << " rounds: " << qPrintable(broke.join(u'\n'));
}

// One writer of the car's status waits for its row while another desk holds it and changes the
// car's reservations (or rents it), then commits: the writer decides on what that desk stored.
struct Held {
    const char* name;
    Start start;
    Step unit;
    Step meanwhile;  // on the desk holding the row
    const char* status;  // the car's, once what is open is ended
    const char* told;    // "" when the writer stored
};

const char* const kStored = "";
const std::vector<Held>& heldCases() {
    // In most cases the car is booked or loses kRa while the writer waits. RepairStart, Rental and
    // Withdrawal must then refuse, as the car is no longer free. ReservationAdd waits for a rental
    // and is stored all the same: the car stays "租出" with a reservation. ReservationCancel ends
    // kRa after kRb has gone, so none is left and the car is "待租". Conversion finds kRa cancelled,
    // but kRb keeps the car "预定".
    static const std::vector<Held> all{
        {"ReturnAtTheWindow", Start::Rented, kReturn, booking(10), "预定", kStored},
        {"ReturnInOneCall", Start::Rented, kReturnAtOnce, booking(10), "预定", kStored},
        {"Swap", Start::Rented, kSwap, booking(10), "预定", kStored},
        {"TransferStart", Start::Free, kTransfer, booking(10), "预定", kStored},
        {"TransferCompletion", Start::InTransfer, kTransferDone, cancelling(kRa), "待租", kStored},
        {"TransferCancel", Start::InTransfer, kTransferCancelled, cancelling(kRa), "待租", kStored},
        {"RepairStart", Start::Free, kRepair, booking(10), "预定", "该车辆当前状态为“预定”，不能送修。"},
        {"ReservationCancel", Start::Reserved, cancelling(kRa), cancelling(kRb), "待租", kStored},
        {"ReservationAdd", Start::Free, booking(10), kRental, "租出", kStored},
        {"Conversion", Start::Reserved, kConvert, cancelling(kRa), "预定", "该预定已生效或已取消，不能再次生效。"},
        {"Rental", Start::Free, kRental, booking(10), "预定",
         "车辆“京A70001”当前状态为“预定”，已不能出租，合同未保存。请另选车辆。"},
        {"Withdrawal", Start::Free, kWithdraw, booking(10), "预定", "该车辆当前状态为“预定”，不能退营。"},
    };
    return all;
}

void PrintTo(const Held& h, std::ostream* os) { *os << h.name; }

class HeldVehicle : public VehicleStatus, public ::testing::WithParamInterface<Held> {};

TEST_P(HeldVehicle, TheWriterDecidesOnWhatWasStoredWhileItWaited) {
    const Held& c = GetParam();
    const Round r{0, statusOf(c.start)};
    startRound(r, c.start);
    ZarvDBCall holder;
    // The transaction comes first, because a row lock lasts no longer than the transaction it is
    // taken in. It is still open when the holder goes to whileHeld.
    holder.BeginTrans();
    // Fatal on failure: without the lock the writer would not have to wait, and the case would
    // prove nothing.
    ASSERT_TRUE(lockedRow(holder, "vehicleitem", "VehicleItemID", kCar, {QStringLiteral("Status")}));
    const DeskOutcome told = whileHeld(
        options, holder, [&](ZarvDBCall& h) { c.meanwhile(h, r); },
        [&](ZarvDBCall& call) {
            c.unit(call, r);
            // Reached only when the unit did not throw; a refusal leaves the lambda as an
            // exception.
            return DeskOutcome{true, QString()};
        });
    EXPECT_EQ(told.told.toStdString(), std::string(c.told));
    // The expected statuses are those after this step. In TransferStart the car is in transfer
    // until here and "预定" once it has arrived.
    endWhatIsOpen(r);
    EXPECT_EQ(vehicleStatus(kCar).toStdString(), std::string(c.status));
    EXPECT_EQ(broken().toStdString(), "");
}

// The last part of each test's name is the case's own, so a single case can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(EveryStatusWriter, HeldVehicle, ::testing::ValuesIn(heldCases()),
                         [](const ::testing::TestParamInfo<Held>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(EveryStatusWriter, StatusRaces, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zarv::test
