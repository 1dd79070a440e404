// Desks that make the same write at the same moment, each on a connection of
// its own, on both engines: exactly one stores it, and every other desk is told
// what a desk making the write alone afterwards is told (a taken number, name
// or plate, the status the winner left, the balance after the winner's
// payment), never an engine's own text.
#include <functional>
#include <latch>
#include <thread>

#include "tests/data/writes/WritesFixture.h"

namespace zarv::test {
namespace {

// Races several desks at one write and checks what each was told. A table of cases names the
// procedure, the arguments for each desk and a query that must read 1 afterwards. Each case
// becomes one run of the test, which starts a thread per desk, holds them at a latch and collects
// their outcomes. The losing calls are then replayed one at a time, and the two refusals must
// match word for word. The threads share the case, which they only read, and the outcome vector,
// where each has its own element.
struct Race {
    const char* name;
    const char* method;
    std::vector<Args> desks;  // one call per desk
    const char* check;        // a query that reads 1 after the race
    // A write each desk makes with the first in one unit, with these values.
    const char* pairedWith = nullptr;
    // Shared by all desks of the case, unlike `desks`, and read only when `pairedWith` is set.
    Args pairedArgs = {};
};

std::vector<Args> same(const Args& a, int desks = 4) { return std::vector<Args>(size_t(desks), a); }

// Leaves out the vehicle and the contract number, which the hire cases add so that they clash on
// just one of the two.
const Args kRaceHire{{"CustomerID", 40100}, {"DateOn", "2024-05-03 09:30:00"},
                     {"DateOffYuJu", "2024-05-06 09:30:00"}, {"Deposit", 3000}, {"HireFee", "600"}, {"yj", "600"}};
const Args kRaceCustomer{{"CustomerName", "赵六"}, {"MyType", "个人"}, {"CustomerNumber", "C0950"}};

// A case either repeats one call for all desks or points different rows at one value. In
// VehicleRented four contract numbers compete for vehicle 70001, so the number cannot be what
// clashes; in ContractNumber vehicles 70001 and 70002 compete for HT-SAME, so the vehicle cannot.
// AccountPayment sends 300 from four desks and wants 200 left in both tables, which a second
// payment going through would upset.
const std::vector<Race>& races() {
    static const std::vector<Race> all{
        {"CustomerNumber", "AddCustomers", same(kRaceCustomer),
         "SELECT COUNT(*) FROM customer WHERE CustomerNumber = 'C0950'"},
        {"CustomerRenumbered", "ModifyCustomer",
         {with(kRaceCustomer, {{"CustomerID", "40100"}, {"CustomerNumber", "C0960"}}),
          with(kRaceCustomer, {{"CustomerID", "40101"}, {"CustomerNumber", "C0960"}})},
         "SELECT COUNT(*) FROM jf WHERE CustomerNumber = 'C0960'"},
        {"ShopName", "AddRShop", same({{"RShopName", "城南店"}}), "SELECT COUNT(*) FROM RShop WHERE RShopName = '城南店'"},
        {"ShopRenamed", "ModifyRShop",
         {{{"RShopID", "41001"}, {"RShopName", "城北店"}}, {{"RShopID", "41002"}, {"RShopName", "城北店"}}},
         "SELECT COUNT(*) FROM RShop WHERE RShopName = '城北店'"},
        {"MakeName", "VehicleTypeAdd", same({{"VehicleTypeName", "Delta"}}),
         "SELECT COUNT(*) FROM vehicletype WHERE VehicleTypeName = 'Delta'"},
        {"MakeRenamed", "ModifyVehicleType",
         {{{"VehicleTypeID", "40001"}, {"VehicleTypeName", "Zeta"}}, {{"VehicleTypeID", "40002"}, {"VehicleTypeName", "Zeta"}}},
         "SELECT COUNT(*) FROM vehicletype WHERE VehicleTypeName = 'Zeta'"},
        {"Plate", "AddVehicleItem", same({{"VehicleID", "50001"}, {"Number", "京A79999"}}),
         "SELECT COUNT(*) FROM vehicleitem WHERE SerialNumber = '京A79999'"},
        {"PlateChanged", "ModifyVehicleItem",
         {{{"VehicleItemID", "70001"}, {"Number", "京A78888"}}, {{"VehicleItemID", "70002"}, {"Number", "京A78888"}}},
         "SELECT COUNT(*) FROM vehicleitem WHERE SerialNumber = '京A78888'"},
        {"ModelName", "AddVehicle",
         {{{"VehicleTypeID", 40001}, {"VehicleName", "Wagon"}}, {{"VehicleTypeID", 40002}, {"VehicleName", "Wagon"}}},
         "SELECT COUNT(*) FROM vehicle WHERE VehicleName = 'Wagon'"},
        {"BorrowedPlate", "AddJDVehicleItem", same({{"VehicleID", "50001"}, {"Number", "京B99"}, {"RShopName", "城东店"}}),
         "SELECT COUNT(*) FROM vehicleitem WHERE SerialNumber = '京B99'"},
        {"ViolationNumber", "AddWZ", same({{"BH", "WZ-9"}, {"SN", "京A70001"}, {"DateOn", "2024-05-03 10:00"}}),
         "SELECT COUNT(*) FROM wz WHERE bh = 'WZ-9'"},
        {"VehicleRented", "HireAddNoDriver",
         {with(kRaceHire, {{"VehicleItemID", 70001}, {"PactID", "HT-A"}}),
          with(kRaceHire, {{"VehicleItemID", 70001}, {"PactID", "HT-B"}}),
          with(kRaceHire, {{"VehicleItemID", 70001}, {"PactID", "HT-C"}}),
          with(kRaceHire, {{"VehicleItemID", 70001}, {"PactID", "HT-D"}})},
         "SELECT COUNT(*) FROM hire WHERE VehicleItemID = 70001"},
        {"ContractNumber", "HireAddNoDriver",
         {with(kRaceHire, {{"VehicleItemID", 70001}, {"PactID", "HT-SAME"}}),
          with(kRaceHire, {{"VehicleItemID", 70002}, {"PactID", "HT-SAME"}})},
         "SELECT COUNT(*) FROM hire WHERE PactID = 'HT-SAME'"},
        {"AccountPayment", "ZHJS", same({{"CustomerNumber", "C0801"}, {"ZHYE", 300}, {"jf", 0}}),
         "SELECT COUNT(*) FROM jf j JOIN customer c ON c.CustomerNumber = j.CustomerNumber "
         "WHERE j.CustomerNumber = 'C0801' AND j.ZHYE = 200 AND c.Account = 200",
         "ZHJS1", {{"CustomerNumber", "C0801"}, {"Account", 300}, {"jf", 0}}},
        {"Transfer", "VehicleMove",
         same({{"VehicleItemID", 70001}, {"PositionNow", "城东店"}, {"PositionTo", "East"}, {"DateOn", "2024-05-03 09:00"},
               {"DateOffYJ", "2024-05-04 09:00"}, {"EmployeeName", "张三"}}),
         "SELECT COUNT(*) FROM vehiclemove WHERE VehicleItemID = 70001"},
        {"Withdrawal", "TYAdd", same({{"SerialNumber", "京A70002"}, {"TYSJ", "2024-05-03"}}),
         "SELECT COUNT(*) FROM vehicleitem WHERE VehicleItemID = 70002 AND TY = 1"},
    };
    return all;
}

struct Outcome {
    bool stored = false;
    QString refusal;
};

// Each desk's call goes through `write`, both in the race and in the later replay, so the two
// refusals come about in the same way.
class Races : public WritesFixture, public ::testing::WithParamInterface<Race> {
protected:
    // Desk `i`'s write (with its paired one in one unit); what it was told.
    static db::DbError write(ZarvDBCall& desk, const Race& r, size_t i) {
        if (!r.pairedWith) return refusal(desk, r.method, r.desks[i]);
        desk.BeginTrans();
        db::DbError e = refusal(desk, r.method, r.desks[i]);
        // The paired write runs only if the first was accepted, so the error returned is that of
        // the first step to fail.
        if (e.number() == 0) e = refusal(desk, r.pairedWith, r.pairedArgs);
        // A unit counts as stored only once its commit succeeds; an error raised there is the
        // desk's answer like any other.
        if (e.number() == 0) return errorOf([&] { desk.CommitTrans(); });
        // Undoes the first write when the paired one was refused. The error was taken before this,
        // so the rollback does not replace it.
        desk.RollbackTrans();
        return e;
    }

    // Every desk connects first, then all write at once.
    std::vector<Outcome> atOnce(const Race& r) {
        // Sized before the threads start: each writes its own element and the vector never moves,
        // so no lock is needed.
        std::vector<Outcome> out(r.desks.size());
        // Counts one arrival per desk; with two desks, neither goes on until both have arrived.
        std::latch ready(std::ptrdiff_t(r.desks.size()));
        std::vector<std::thread> threads;
        for (size_t i = 0; i < r.desks.size(); ++i) {
            // The index is captured by value because the loop changes it while threads run. The
            // rest is by reference, which holds because the threads are joined before this
            // function returns.
            threads.emplace_back([&, i] {
                // Built inside the thread and ahead of the latch, so the time taken to connect
                // does not spread the writes apart.
                ZarvDBCall desk;
                ready.arrive_and_wait();
                const db::DbError e = write(desk, r, i);
                out[i].stored = e.number() == 0;
                out[i].refusal = e.description();
            });
        }
        for (std::thread& t : threads) t.join();
        return out;
    }
};

TEST_P(Races, OneDeskStoresTheOthersAreToldWhatALateDeskIsTold) {
    const Race& r = GetParam();
    const std::vector<Outcome> outcomes = atOnce(r);
    int stored = 0;
    for (const Outcome& o : outcomes) stored += o.stored ? 1 : 0;
    QStringList told;
    for (const Outcome& o : outcomes) told << o.refusal;
    // Stops here unless there is one winner, since the replay below relies on a stored write being
    // in place. The message lists what all desks were told.
    ASSERT_EQ(stored, 1) << qPrintable(told.join(u'/'));
    // Looks at the stored rows themselves, as a desk could be told of success without its write
    // being there, or be refused and still leave one.
    EXPECT_EQ(scalar(QString::fromUtf8(r.check)).toInt(), 1);
    for (size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i].stored) continue;
        ZarvDBCall late;
        // Repeats the loser's own call, by its index, now that nobody competes with it.
        const db::DbError alone = write(late, r, i);
        // Must be a refusal by the procedure, not another kind of error. Being refused, the replay
        // also leaves the winner's state as it was for the next loser.
        ASSERT_EQ(alone.number(), db::errc::ProcedureRefused) << qPrintable(alone.description());
        EXPECT_EQ(outcomes[i].refusal.toStdString(), alone.description().toStdString()) << "desk " << i;
    }
}

// The case name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryGuardedWrite, Races, ::testing::ValuesIn(races()),
                         [](const ::testing::TestParamInfo<Race>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zarv::test
