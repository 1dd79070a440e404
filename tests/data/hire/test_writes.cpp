// The hire writes: a new contract is stored with its fee row and takes its
// vehicle, and then the on-hire lists and the lookups by number show it; a
// vehicle that is not free, a number already used, a customer that is gone or
// a value that does not fit refuses the whole write with a clear message.
#include <QDate>
#include <QDateTime>

#include "platform/db/DbError.h"
#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

// Shares the fixture's rows and adds a ready-made valid hire, so that a test states just the
// argument it varies: number, vehicle, customer or deposit.
class HireWrites : public HireFixture {
protected:
    // A self-drive hire of the free east vehicle as the rental dialog passes it.
    void rentSelfDrive(ZarvDBCall& call, const QString& pact, int vehicle = kCarFree, int customer = kWang,
                       const QVariant& deposit = QStringLiteral("3000")) {
        // The times go in as three different types on purpose of coverage: a QDateTime, a bare
        // QDate and a text without leading zeros. The first test reads them back as 2024-05-03
        // 09:30:00, 2024-05-06 00:00:00 and 2024-05-06 09:00:00, so a change to these values must
        // be made there as well.
        call.HireAddNoDriver(customer, vehicle, QDateTime(QDate(2024, 5, 3), QTime(9, 30)), QDate(2024, 5, 6),
                             QDateTime(QDate(2024, 5, 3), QTime(9, 0)), QStringLiteral("2024-5-6 9:00"), 200, 3,
                             QStringLiteral("新合同"), deposit, QStringLiteral("SG-77"), pact, QStringLiteral("1-7日租"),
                             QStringLiteral("600"), QStringLiteral("张三"), QStringLiteral("城东店"), 1234.5,
                             QStringLiteral("200"), QStringLiteral("3"));
    }
    // Tests take this count before a write and compare it afterwards, so they need not know how
    // many contracts the fixture stores.
    int contracts() const { return count(QStringLiteral("hire")); }
};

// Follows one contract through the reads that depend on it. The write itself gives nothing back
// here, so the row is found by its contract number first and its ID is then used for the other
// lookups.
TEST_F(HireWrites, ASelfDriveHireIsStoredAndTakesItsVehicle) {
    const QString pact = QStringLiteral("HT20240503093000C0801");
    ZarvDBCall call;
    rentSelfDrive(call, pact);
    // The vehicle was 待租 before. The write itself must move it to 租出, as no separate call does so.
    EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("租出"));

    const auto found = call.ShowOnHireByPactID(pact);
    ASSERT_EQ(found.count(), 1);
    // The ID is assigned when the row is stored, so it is taken from the lookup instead of being
    // written into the test.
    const int id = found.item(1).text(QStringLiteral("ID")).toInt();
    const auto one = call.ShowOnHireByID(id);
    ASSERT_EQ(one.count(), 1);
    // Checks that each argument reached its own column. A date without a time reads back as
    // midnight, and the deposit given as text and the amount given as 1234.5 both come back as
    // plain number texts.
    EXPECT_EQ(differences(one.item(1),
                          {{"ID", QString::number(id)},
                           {"CustomerName", "王五"},
                           {"VehicleName", "Sedan"},
                           {"SerialNumber", "京A70001"},
                           {"Color", "白"},
                           {"CGLS", "200"},
                           {"DateOn", "2024-05-03 09:30:00"},
                           {"dateoffyuju", "2024-05-06 00:00:00"},
                           {"YJ", "1234.5"},
                           {"Deposit", "3000"},
                           {"Descriptio", "新合同"},
                           {"HireFee", "600"},
                           {"HireModal", "1-7日租"},
                           {"PactID", pact},
                           {"Pawn", "SG-77"},
                           {"PCDD", "城东店"},
                           {"CYL", "3"},
                           {"DateOn1", "2024-05-03 09:00:00"},
                           {"DateOffYuJu1", "2024-05-06 09:00:00"}},
                          split("ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, YJ, Deposit, "
                                "Descriptio, HireFee, HireModal, PactID, Pawn, PCDD, CYL, DateOn1, DateOffYuJu1")),
              QString());
    // 80001 and 80003 are the shop's contracts from the fixture. The new one joins them at the end
    // of the list.
    EXPECT_EQ(ids(call.ShowOnHireR(QStringLiteral("城东店"))), (QStringList{"80001", "80003", QString::number(id)}));
    // The property ID holds the contract number in this lookup, not the row's ID, hence the
    // comparison with pact.
    EXPECT_EQ(texts(call.HireIDSerachByPactID(pact), "ID"), QStringList{pact});
    // The kind of hire goes with the contract; the extension finds the amount paid.
    EXPECT_EQ(scalar(QStringLiteral("SELECT HireModal1 FROM hire WHERE HireID = ?"), {id}).toString(), QStringLiteral("自驾"));
    EXPECT_EQ(texts(call.ShowDateByReHire(pact), "YJ"), QStringList{"1234.5"});
    EXPECT_TRUE(call.HireVehicleSearch(QStringLiteral("Sedan")).count() == 1);  // only the west one is free now
}

// The counterpart of the self-drive write. It is given two times instead of four, and it names two
// people whose places must not be swapped.
TEST_F(HireWrites, AHireWithADriverStoresTheDriverAndNoActualTimes) {
    const QString pact = QStringLiteral("HT20240503100000C0802");
    ZarvDBCall call;
    // 王二 stands right after the times and 李四 after the shop. The first is the clerk's place and
    // the second the driver's, as the read of the vehicle below shows.
    call.HireAddDriver(kZhao, kCoupeFree, QStringLiteral("2024-05-03 10:00:00"), QStringLiteral("2024-05-04 10:00:00"),
                       QStringLiteral("王二"), QStringLiteral("400"), QStringLiteral("1"), QString(),
                       QStringLiteral("0.00"), QString(), pact, QStringLiteral("日租"), QStringLiteral("400"),
                       QStringLiteral("城西店"), QStringLiteral("李四"), QStringLiteral("400"), QStringLiteral("400"),
                       QStringLiteral("1"));
    // This write takes its vehicle just as the self-drive one does.
    EXPECT_EQ(vehicleStatus(kCoupeFree), QStringLiteral("租出"));
    const auto one = call.ShowOnHireByPactID(pact);
    ASSERT_EQ(one.count(), 1);
    const int id = one.item(1).text(QStringLiteral("ID")).toInt();
    const auto view = call.ShowOnHireByID(id);
    ASSERT_EQ(view.count(), 1);
    // No actual times were passed, so both read as empty texts and not as the planned times or a
    // zero date.
    EXPECT_EQ(view.item(1).text(QStringLiteral("DateOn1")), QString());
    EXPECT_EQ(view.item(1).text(QStringLiteral("DateOffYuJu1")), QString());
    // The deposit went in as 0.00 and reads back as 0: the amount counts, not the way it was
    // typed.
    EXPECT_EQ(view.item(1).text(QStringLiteral("Deposit")), QStringLiteral("0"));
    const auto vehicle = call.ShowVeItemByReHire(pact);
    ASSERT_EQ(vehicle.count(), 1);
    EXPECT_EQ(vehicle.item(1).text(QStringLiteral("Driver")), QStringLiteral("李四"));
    EXPECT_EQ(vehicle.item(1).text(QStringLiteral("EmployeeName1")), QStringLiteral("王二"));
    // No argument carries this word. It follows from the method called: 代驾 here and 自驾 for
    // HireAddNoDriver.
    EXPECT_EQ(scalar(QStringLiteral("SELECT HireModal1 FROM hire WHERE HireID = ?"), {id}).toString(), QStringLiteral("代驾"));
}

// One write that must be refused. The label is printed when a check fails, since all cases run
// through the same loop.
struct Refusal {
    const char* what;
    // Takes the object as an argument and does not capture one, so that the loop can hand each
    // case a new ZarvDBCall.
    std::function<void(ZarvDBCall&)> write;
    int number;
    QString message;  // the whole text, or empty where only the number is checked
};

// Runs every case against the same tables and checks after each that contracts, fee rows and the
// free vehicle are as before. The cases may share rows because a refused write must leave no
// trace.
TEST_F(HireWrites, ARefusedWriteStoresNothing) {
    // Makes a write that would succeed but for the arguments the case gives. The defaults are a
    // valid deposit and start, so a case states just what is wrong with it.
    const auto selfDrive = [](int customer, int vehicle, const QString& pact, const QVariant& deposit = QStringLiteral("0"),
                              const QVariant& start = QStringLiteral("2024-05-03 09:30")) {
        // The writes run later, in the loop, when the arguments of this factory are gone. [=]
        // copies the values behind the reference parameters; capturing them by reference would
        // leave the stored function with dangling references.
        return [=](ZarvDBCall& c) {
            // The two actual times are left empty here, so a self-drive hire must be refused for
            // the reason of the case and not for these.
            c.HireAddNoDriver(customer, vehicle, start, QStringLiteral("2024-05-06"), {}, {}, 200, 3, QString(), deposit,
                              QString(), pact, QStringLiteral("1-7日租"), QStringLiteral("600"), QStringLiteral("张三"),
                              QStringLiteral("城东店"), 600, QVariant(), QVariant());
        };
    };
    // A number stays taken after its contract is settled, and letter case does not make it another
    // one. The longest number has 66 characters, 2 for HT, 14 digits and 50 of a customer number,
    // so 67 is the first length that must give ValueTooLong. Where the message is left empty, the
    // text is not compared.
    const std::vector<Refusal> cases{
        {"a vehicle on hire", selfDrive(kWang, kCarRented, QStringLiteral("HT1")), db::errc::ProcedureRefused,
         QStringLiteral("车辆“京A70003”当前状态为“租出”，已不能出租，合同未保存。请另选车辆。")},
        {"a vehicle in repair", selfDrive(kWang, kCarRepair, QStringLiteral("HT2")), db::errc::ProcedureRefused,
         QStringLiteral("车辆“京A70005”当前状态为“修理”，已不能出租，合同未保存。请另选车辆。")},
        {"a withdrawn vehicle", selfDrive(kWang, kCarWithdrawn, QStringLiteral("HT3")), db::errc::ProcedureRefused,
         QStringLiteral("车辆“京A70006”已停用，不能出租，合同未保存。")},
        {"a vehicle that is gone", selfDrive(kWang, 79999, QStringLiteral("HT4")), db::errc::ProcedureRefused,
         QStringLiteral("所选车辆不存在，合同未保存。")},
        {"a number already used by a settled contract", selfDrive(kWang, kCarFree, kPactSettledEast),
         db::errc::ProcedureRefused,
         QStringLiteral("合同编号“%1”已被另一份合同使用（合同编号重复），合同未保存。").arg(kPactSettledEast)},
        {"the same number in other letter case", selfDrive(kWang, kCarFree, kPactOpenEast.toLower()),
         db::errc::ProcedureRefused, {}},
        {"a customer that is gone", selfDrive(49999, kCarFree, QStringLiteral("HT5")), db::errc::ProcedureRefused,
         QStringLiteral("所选客户不存在，合同未保存。")},
        {"no contract number", selfDrive(kWang, kCarFree, QString()), db::errc::ProcedureRefused,
         QStringLiteral("合同编号不能为空，合同未保存。")},
        {"a deposit that is no number", selfDrive(kWang, kCarFree, QStringLiteral("HT6"), QStringLiteral("三千")),
         db::errc::TypeMismatch, {}},
        {"a start that is no time", selfDrive(kWang, kCarFree, QStringLiteral("HT7"), 0, QStringLiteral("明天")),
         db::errc::ProcedureRefused, QStringLiteral("计费起始时间不是有效的时间：“明天”。")},
        {"a number longer than any contract number", selfDrive(kWang, kCarFree, QString(67, u'1')),
         db::errc::ValueTooLong, {}},
        {"a driver's deposit that is no number",
         [](ZarvDBCall& c) {
             // The same deposit text gives another error here than in the self-drive case:
             // HireAddDriver refuses it with its own message, while HireAddNoDriver raises
             // TypeMismatch.
             c.HireAddDriver(kWang, kCarFree, QStringLiteral("2024-05-03"), QStringLiteral("2024-05-04"), QString(), 1, 1,
                             QString(), QStringLiteral("三千"), QString(), QStringLiteral("HT8"), QString(), 400, QString(),
                             QString(), 400, QVariant(), QVariant());
         },
         db::errc::ProcedureRefused, QStringLiteral("押金必须是数字：“三千”。")},
    };
    // Both counts are taken once, before the loop, so a row left behind by one case would also
    // show in those after it.
    const int before = contracts();
    const int fees = count(QStringLiteral("hirefee"));
    for (const Refusal& r : cases) {
        // A new object for each case, so nothing an earlier refusal left in the object can affect
        // the next one.
        ZarvDBCall call;
        const db::DbError e = errorOf([&] { r.write(call); });
        EXPECT_EQ(e.number(), r.number) << r.what << ": " << qPrintable(e.description());
        if (!r.message.isEmpty()) { EXPECT_EQ(e.description(), r.message) << r.what; }
        EXPECT_EQ(contracts(), before) << r.what;
        EXPECT_EQ(count(QStringLiteral("hirefee")), fees) << r.what;
        // Later cases name this vehicle again. If a refusal left it taken, they would be refused
        // for its status and no longer for their own fault.
        EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("待租")) << r.what;
    }
    // The refused vehicles must keep their own status too: a refusal neither takes them nor sets
    // them free.
    EXPECT_EQ(vehicleStatus(kCarRented), QStringLiteral("租出"));
    EXPECT_EQ(vehicleStatus(kCarRepair), QStringLiteral("修理"));
}

// Here the hindrance comes from an earlier write of the same object and not from the fixture,
// first through the vehicle and then through the number.
TEST_F(HireWrites, ASecondRentalOfTheVehicleOrOfTheNumberIsRefused) {
    ZarvDBCall call;
    rentSelfDrive(call, QStringLiteral("HT20240503093000C0801"));
    // The number differs in one digit, 093001 for 093000, so the vehicle's status is what refuses
    // this one.
    const db::DbError again = errorOf([&] { rentSelfDrive(call, QStringLiteral("HT20240503093001C0801")); });
    EXPECT_EQ(again.description(), QStringLiteral("车辆“京A70001”当前状态为“租出”，已不能出租，合同未保存。请另选车辆。"));
    // The vehicle is a free one this time, which leaves the number as the reason. The vehicle must
    // then stay free, as checked below.
    const db::DbError sameNumber =
        errorOf([&] { rentSelfDrive(call, QStringLiteral("HT20240503093000C0801"), kCarFreeWest); });
    EXPECT_EQ(sameNumber.number(), db::errc::ProcedureRefused);
    EXPECT_EQ(vehicleStatus(kCarFreeWest), QStringLiteral("待租"));
    // Both numbers tried begin with HT20240503, so the count of 1 covers the refused second number
    // as well.
    EXPECT_EQ(count(QStringLiteral("hire"), QStringLiteral("PactID LIKE 'HT20240503%'")), 1);
}

// The number has 66 characters in all. Each lookup must return it whole, since a column or
// parameter that cut it would make two long numbers look alike.
TEST_F(HireWrites, AWholeContractNumberWithALongCustomerNumberIsKept) {
    // "HT", fourteen digits and a company customer number of 50 characters.
    const QString pact = QStringLiteral("HT20240503093000") + QString(50, u'企');
    ZarvDBCall call;
    rentSelfDrive(call, pact);
    EXPECT_EQ(texts(call.HireIDSerachByPactID(pact), "ID"), QStringList{pact});
    EXPECT_EQ(texts(call.ShowOnHireByPactID(pact), "PactID"), QStringList{pact});
    EXPECT_EQ(texts(call.ShowDateByReHire(pact), "PactID"), QStringList{pact});
    // The customer is found through the contract's row: C0801 is nowhere in this number, which
    // ends in fifty other characters.
    EXPECT_EQ(texts(call.ShowCustomerByPactID(pact), "CustomerNumber"), QStringList{"C0801"});
    // A shortened number is another number.
    EXPECT_TRUE(call.HireIDSerachByPactID(pact.left(20)).isEmpty());
}

// Without a connection the writes do nothing and raise nothing, and the reads give empty
// collections. Callers have to ask DBConnected() if they want to know.
TEST_F(HireWrites, AnUnconnectedObjectStoresNothingAndReportsNothing) {
    // Comes before the object is made, so that the object has no connection from the start.
    breakConnection();
    ZarvDBCall call;
    EXPECT_FALSE(call.DBConnected());
    const int before = contracts();
    // Neither write is wrapped in errorOf, so an error raised by one of them would end the test as
    // a failure. That is how the silence is checked.
    rentSelfDrive(call, QStringLiteral("HT20240503093000C0801"));
    call.HireAddDriver(kWang, kCarFree, QStringLiteral("2024-05-03"), QStringLiteral("2024-05-04"), QString(), 1, 1,
                       QString(), QStringLiteral("0"), QString(), QStringLiteral("HT9"), QString(), 1, QString(), QString(),
                       1, QVariant(), QVariant());
    EXPECT_EQ(contracts(), before);
    EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("待租"));
    // The fixture has pledge kinds and this vehicle, so the empty results come from the lost
    // connection and not from empty tables.
    EXPECT_TRUE(call.ShowPawn().isEmpty());
    EXPECT_TRUE(call.ShowVeItemByID(QString::number(kCarFree)).isEmpty());
}

}  // namespace
}  // namespace zarv::test
