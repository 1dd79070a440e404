// A contract by its number, the extension, the corrections of open and settled
// contracts, and the deletion of a settled contract with what belongs to it.
#include <QDate>
#include <QDateTime>

#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

// Adds nothing to the fixture but a name for this group; the contracts are set up afresh for each
// test. The tests change a contract through ZarvDBCall, then read it back through a query or
// straight from the tables.
class ContractChanges : public HireFixture {};

// Looks up the same open contract by its number in several queries. Their ID property means
// something different in each: 40100 is the customer, 70003 the car, 80001 the contract.
TEST_F(ContractChanges, AContractsCustomerVehicleAndDatesByItsNumber) {
    ZarvDBCall call;
    const auto customer = call.ShowCustomerByPactID(kPactOpenEast);
    // Stops the test when the row is missing, because the next check takes it out of the
    // collection. Positions count from 1, so item(1) is the first record.
    ASSERT_EQ(customer.count(), 1);
    // The ID card number is NULL.
    EXPECT_EQ(differences(customer.item(1),
                          {{"DJZK", "0.95"},
                           {"ID", "40100"},
                           {"CustomerName", "王五"},
                           {"Address", "东路1号"},
                           {"Phone", "010-1"},
                           {"Discount", "0.9"},
                           {"Descriptio", "老客户"},
                           {"CType", "普通"},
                           {"CustomerNumber", "C0801"},
                           {"Account", "500"}},
                          split("DJZK, ID, CustomerName, Address, Phone, Discount, Descriptio, CType, CustomerNumber, Card, "
                                "Account")),
              QString());

    // The record is put together from several rows: plate and colour from the car, the charges
    // from its model Sedan, and EmployeeName1 from the contract.
    const auto vehicle = call.ShowVeItemByReHire(kPactOpenEast);
    ASSERT_EQ(vehicle.count(), 1);
    // A self-drive contract: no driver.
    EXPECT_EQ(differences(vehicle.item(1),
                          {{"ID", "70003"},
                           {"SerialNumber", "京A70003"},
                           {"DatePurchased", "2022-01-10"},
                           {"Deposit", "3000"},
                           {"Color", "黑"},
                           {"VehicleName", "Sedan"},
                           {"DailyHireCharge", "200"},
                           {"MonthHireCharge", "4500"},
                           {"WeekHireCharge", "180"},
                           {"HourPaiy", "30"},
                           {"Limit", "300"},
                           {"UnitPaiy", "1.5"},
                           {"RShopName", "城东店"},
                           {"EmployeeName1", "张三"},
                           {"DailyHireChargeW", "170"},
                           {"MonthHireCharge3", "120"},
                           {"MonthHireCharge6", "350"},
                           {"MonthHireCharge12", "9000"}},
                          split("ID, SerialNumber, DatePurchased, Deposit, Color, VehicleName, DailyHireCharge, "
                                "MonthHireCharge, WeekHireCharge, HourPaiy, Limit, UnitPaiy, RShopName, Driver, "
                                "EmployeeName1, DailyHireChargeW, MonthHireCharge3, MonthHireCharge6, MonthHireCharge12")),
              QString());
    // The west contract has a driver stored, which shows that the empty Driver above comes from
    // the contract and not from a property that is left unfilled.
    EXPECT_EQ(texts(call.ShowVeItemByReHire(kPactOpenWest), "Driver"), QStringList{"李四"});

    const auto dates = call.ShowDateByReHire(kPactOpenEast);
    ASSERT_EQ(dates.count(), 1);
    EXPECT_EQ(differences(dates.item(1),
                          {{"ID", "80001"},
                           {"DateOn", "2024-04-01 09:00:00"},
                           {"dateoffyuju", "2024-04-05 09:00:00"},
                           {"HireModal", "1-7日租"},
                           {"PactID", kPactOpenEast},
                           {"YJ", "1000"}},
                          split("ID, DateOn, dateoffyuju, HireModal, PactID, YJ")),
              QString());
    // No amount paid stored, or no fee row: the amount reads empty, the rest is there.
    EXPECT_EQ(texts(call.ShowDateByReHire(kPactOpenWest), "YJ"), QStringList{""});
    // Getting the ID back proves that the contract is still found; a query that insisted on a fee
    // row would return no record here.
    EXPECT_EQ(texts(call.ShowDateByReHire(kPactOpenNoFee), "ID"), QStringList{"80003"});

    // Here ID holds the contract number itself, not 80005, and a settled contract is found as well
    // as an open one.
    EXPECT_EQ(texts(call.HireIDSerachByPactID(kPactSettledWest), "ID"), QStringList{kPactSettledWest});
    // The last of these is the east number without its final character, 20 of 21, so a search that
    // matched by prefix would find a contract. Unknown numbers give an empty collection, not an
    // error.
    for (const QString& unknown : {QStringLiteral("HT0"), QString(), kPactOpenEast.left(20)}) {
        EXPECT_TRUE(call.HireIDSerachByPactID(unknown).isEmpty()) << qPrintable(unknown);
        EXPECT_TRUE(call.ShowCustomerByPactID(unknown).isEmpty()) << qPrintable(unknown);
        EXPECT_TRUE(call.ShowVeItemByReHire(unknown).isEmpty()) << qPrintable(unknown);
        EXPECT_TRUE(call.ShowDateByReHire(unknown).isEmpty()) << qPrintable(unknown);
    }
}

// Follows one contract through two extensions in a row, then checks a missing fee row and the
// refusals. The return moves from April 5 to April 8 and then to April 9.
TEST_F(ContractChanges, AnExtensionMovesTheReturnAndAddsTheExtraRent) {
    ZarvDBCall call;
    // The window passes the new day with the pick-up's time of day, and the old amount paid plus the extra rent.
    call.ModifyHire(kPactOpenEast, kOpenEast, QStringLiteral("2024-04-08 09:00:00"), 12.5, QStringLiteral("1012.5"),
                    QStringLiteral("续租三天"));
    // The day comes as a QDateTime and the extra rent as text this time, where the first call
    // passed a text and a number; both forms have to work.
    call.ModifyHire(kPactOpenEast, kOpenEast, QDateTime(QDate(2024, 4, 9), QTime(9, 0)), QStringLiteral("100"),
                    QStringLiteral("1112.5"), QStringLiteral("再续一天"));
    const auto dates = call.ShowDateByReHire(kPactOpenEast);
    ASSERT_EQ(dates.count(), 1);
    EXPECT_EQ(dates.item(1).text(QStringLiteral("dateoffyuju")), QStringLiteral("2024-04-09 09:00:00"));
    // The amount paid is replaced by the one passed, not added to: adding would have given 1000 +
    // 1012.5 + 1112.5 = 3125.
    EXPECT_EQ(dates.item(1).text(QStringLiteral("YJ")), QStringLiteral("1112.5"));
    // The remark is replaced as well; nothing of 备注 or 续租三天 remains.
    EXPECT_EQ(texts(call.ShowOnHireByID(kOpenEast), "Descriptio"), QStringList{"再续一天"});
    const auto payments = call.ShowCustomerZFHisR(QStringLiteral("城东店"));
    // The extra rent, in contrast, is summed by the write: 12.5 + 100 = 112.5. The fixture stores
    // no XHireFee for this contract, so the first extension starts from nothing. The check relies
    // on the extended contract coming first in the shop's list.
    EXPECT_EQ(texts(payments, "XHireFee").first(), QStringLiteral("112.5"));

    // A contract without a fee row gets one.
    call.ModifyHire(kPactOpenNoFee, kOpenNoFee, QStringLiteral("2024-04-06 15:00:00"), 50, QStringLiteral("50"), QString());
    // The amount read empty before, as the fixture stores no fee row, so 50 can come only from the
    // row the extension added.
    EXPECT_EQ(texts(call.ShowDateByReHire(kPactOpenNoFee), "YJ"), QStringList{"50"});

    struct Case {
        const char* what;
        QString pact;
        int id;
        QString message;
    };
    // In the second case both contracts exist and are open, but the number is the east one's and
    // the ID the west one's. The write has to match both, or it would extend a contract the caller
    // did not mean.
    for (const Case& c : std::vector<Case>{
             {"a settled contract", kPactSettledEast, kSettledEast, QStringLiteral("该合同已经结算，不能续租。")},
             {"a number and ID that do not belong together", kPactOpenEast, kOpenWest,
              QStringLiteral("未找到合同编号为“%1”的合同，未能续租。").arg(kPactOpenEast)}}) {
        const db::DbError e = errorOf([&] {
            call.ModifyHire(c.pact, c.id, QStringLiteral("2024-04-20 09:00:00"), 10, QStringLiteral("10"), QString());
        });
        EXPECT_EQ(e.description(), c.message) << c.what;
    }
    // The west contract, whose ID went into the mismatched call, still has its old return.
    EXPECT_EQ(texts(call.ShowDateByReHire(kPactOpenWest), "dateoffyuju"), QStringList{"2024-04-05 18:30:00"});
    // A day that cannot be read as a date is refused with the procedure's own error number.
    EXPECT_EQ(errorOf([&] { call.ModifyHire(kPactOpenEast, kOpenEast, QStringLiteral("下周"), 10, QStringLiteral("10"), QString()); })
                  .number(),
              db::errc::ProcedureRefused);
}

TEST_F(ContractChanges, ASettledContractIsCorrectedWithItsPlaceButKeepsItsOtherFees) {
    ZarvDBCall call;
    // Nearly all arguments are text and go by position, so two swapped ones would still compile.
    // The amounts differ from one another and from the stored ones, so a swap or an omission shows
    // below. The times come without seconds and are read back with :00.
    call.ModifyHireHis(QStringLiteral("80004"), QStringLiteral("2024-03-01 11:00"), QStringLiteral("2024-03-05 22:00"),
                       QStringLiteral("210"), QStringLiteral("12700"), QStringLiteral("5"), QStringLiteral("28.5"),
                       QStringLiteral("2500"), QStringLiteral("SG-1A"), QStringLiteral("8-29日租"), QStringLiteral("1050"),
                       QStringLiteral("11"), QStringLiteral("21"), QStringLiteral("30"), QStringLiteral("16"),
                       QStringLiteral("26"), QStringLiteral("1200.25"), QString(100, u'注'), QStringLiteral("1.5"),
                       QStringLiteral("2.5"), QStringLiteral("3.5"), QStringLiteral("4.5"), QStringLiteral("6.5"),
                       QStringLiteral("7.5"), QStringLiteral("洗车"), QStringLiteral("停车费"), QStringLiteral("机场店"));
    const auto one = call.ShowCustomerOrderHisByID(kSettledEast);
    ASSERT_EQ(one.count(), 1);
    // Starts from a copy of the contract as seeded and overwrites what the call changed, so
    // whatever is not in the list of changes is checked for having stayed the same.
    Expected now = settledEast();
    const Expected changes{{"DateOn", "2024-03-01 11:00:00"}, {"DateOff", "2024-03-05 22:00:00"}, {"CGLS", "210"},
                           {"FGLS", "12700"},  {"CYL", "5"},        {"FYL", "28.5"},          {"Deposit", "2500"},
                           {"Pawn", "SG-1A"},  {"HireModal", "8-29日租"}, {"HireFee", "1050"}, {"TFee", "11"},
                           {"DFee", "21"},     {"DriverFee", "30"}, {"CheSunFee", "16"},      {"OilFee", "26"},
                           {"SumFee", "1200.25"}, {"Descriptio", QString(100, u'注')}, {"SCF", "1.5"}, {"JYF", "2.5"},
                           {"TSF", "3.5"},     {"ZJF", "4.5"},      {"BZF1", "6.5"},          {"BZF2", "7.5"},
                           {"MS1", "洗车"},     {"MS2", "停车费"}, {"PCDD", "机场店"}};
    // Assigning by key also adds entries the seeded map lacks, here MS1, which was empty before
    // the correction.
    for (const auto& [k, v] : changes) now[k] = v;
    // OtherFee and HireModal1 are read but are not among the changes, so they must still be 5 and
    // 自驾.
    EXPECT_EQ(differences(one.item(1), now,
                          split("ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, CheSunFee, DateOn, DateOff, CYL, "
                                "Deposit, Descriptio, DFee, DriverFee, FGLS, FYL, HireFee, HireModal, OilFee, OtherFee, "
                                "PactID, Pawn, SumFee, TFee, PCDD, SCF, JYF, TSF, ZJF, BZF1, BZF2, MS1, MS2, HireModal1")),
              QString());

    // A settled contract without a fee row gets one.
    call.ModifyHireHis(QStringLiteral("80006"), QStringLiteral("2024-03-05 12:00"), QStringLiteral("2024-03-06 00:00"), {},
                       {}, {}, {}, {}, {}, QStringLiteral("日租"), QStringLiteral("300"), {}, {}, {}, {}, {},
                       QStringLiteral("300"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    // The total was empty until now, so 300 shows that the fee row was written and is joined to
    // the contract.
    EXPECT_EQ(texts(call.ShowCustomerOrderHisByID(kSettledNoFee), "SumFee"), QStringList{"300"});

    struct Case {
        const char* what;
        QString id;
        QString fee;
        int number;
    };
    // 80001 is on hire, 89999 was not stored by the fixture, and 80005 is a settled contract whose
    // fee alone is at fault. The first two carry a valid fee, so the refusal must come from the
    // contract.
    for (const Case& c : std::vector<Case>{{"an open contract", QStringLiteral("80001"), QStringLiteral("1"),
                                            db::errc::ProcedureRefused},
                                           {"a contract that is gone", QStringLiteral("89999"), QStringLiteral("1"),
                                            db::errc::ProcedureRefused},
                                           {"a fee that is no number", QStringLiteral("80005"), QStringLiteral("一百"),
                                            db::errc::ProcedureRefused}}) {
        const db::DbError e = errorOf([&] {
            call.ModifyHireHis(c.id, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"), {}, {}, {}, {}, {}, {},
                               QString(), c.fee, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
        });
        EXPECT_EQ(e.number(), c.number) << c.what << ": " << qPrintable(e.description());
    }
    // Repeats the bad fee to check the wording: the message has to name the field and quote the
    // text as it was typed.
    EXPECT_EQ(errorOf([&] {
                  call.ModifyHireHis(QStringLiteral("80005"), QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"), {},
                                     {}, {}, {}, {}, {}, QString(), QStringLiteral("一百"), {}, {}, {}, {}, {}, {}, {}, {},
                                     {}, {}, {}, {}, {}, {}, {}, {});
              }).description(),
              QStringLiteral("租金必须是数字：“一百”。"));
    // The refused call carried March 1 as the start; the stored March 8 shows that nothing was
    // written before the fee was rejected.
    EXPECT_EQ(texts(call.ShowCustomerOrderHisByID(kSettledWest), "DateOn"), QStringList{"2024-03-08 08:00:00"});
    // A correction let through on the open contract would have given it a DateOff, which contracts
    // on hire do not have here.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT DateOff FROM hire WHERE HireID = ?"), {kOpenEast}).isNull());
}

// The counterpart for contracts still on hire: it moves the planned return instead of the actual
// one, and refuses a settled contract.
TEST_F(ContractChanges, AnOpenContractIsCorrected) {
    ZarvDBCall call;
    // Amounts are passed as numbers here, where the settled correction takes text; 210.0 has to
    // read back as 210, without decimals.
    call.ModifyOnHireHis(QStringLiteral("80001"), QStringLiteral("2024-04-01 10:00"), QStringLiteral("2024-04-06 10:00"),
                         210.0, 5.0, 1100.0, 2800.0, QStringLiteral("SG-3"), QString(20, u'式'), 1200.0,
                         QStringLiteral("改过"), QStringLiteral("机场店"));
    const auto one = call.ShowOnHireByID(kOpenEast);
    ASSERT_EQ(one.count(), 1);
    Expected now = openEast();
    // The key dateoffyuju is in lower case because the record spells it so. Pawn is a new entry,
    // as the open east contract is seeded without one.
    for (const auto& [k, v] : Expected{{"DateOn", "2024-04-01 10:00:00"}, {"dateoffyuju", "2024-04-06 10:00:00"},
                                       {"CGLS", "210"}, {"CYL", "5"}, {"YJ", "1100"}, {"Deposit", "2800"},
                                       {"Pawn", "SG-3"}, {"HireModal", QString(20, u'式')}, {"HireFee", "1200"},
                                       {"Descriptio", "改过"}, {"PCDD", "机场店"}})
        now[k] = v;
    // DateOn1 and DateOffYuJu1 are read too and not among the changes: DateOffYuJu1 must stay at
    // April 5 although dateoffyuju moves to April 6.
    EXPECT_EQ(differences(one.item(1), now,
                          split("ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, YJ, Deposit, "
                                "Descriptio, HireFee, HireModal, PactID, Pawn, PCDD, CYL, DateOn1, DateOffYuJu1")),
              QString());
    const db::DbError settled = errorOf([&] {
        call.ModifyOnHireHis(QStringLiteral("80004"), QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"), {}, {}, {},
                             {}, {}, QString(), {}, {}, {});
    });
    EXPECT_EQ(settled.description(), QStringLiteral("该合同已经结算，不能修改。"));
    EXPECT_EQ(texts(call.ShowCustomerOrderHisByID(kSettledEast), "DateOn"), QStringList{"2024-03-01 10:00:00"});
}

// Gives two settled contracts the same kinds of rows, deletes one contract, and uses the other's
// rows to show that the deletion went by contract number.
TEST_F(ContractChanges, DeletingASettledContractTakesWhatBelongsToIt) {
    // Receipts, reminders, deposits, inquiries and ledger rows of the settled east contract, and of another contract.
    for (const QString& pact : {kPactSettledEast, kPactSettledWest}) {
        insert(QStringLiteral("skjl"), {{"BH", pact}, {"sk", "100"}});
        insert(QStringLiteral("fktx"), {{"HTBH", pact}, {"YK", "10"}});
        insert(QStringLiteral("dzyj"), {{"HTBH", pact}, {"yj", "500"}});
        insert(QStringLiteral("ask"), {{"PactID", pact}, {"AskModal", "电话询问"}});
    }
    insert(QStringLiteral("yzhs"), {{"BH", kPactSettledEast}, {"SerialNumber", "京A70001"}, {"ZJ", "800"}});
    // The same number on another plate, and a row without a number.
    insert(QStringLiteral("yzhs"), {{"BH", kPactSettledEast}, {"SerialNumber", "京A70002"}, {"ZJ", "50"}});
    // This row has the plate of the deleted contract's car, so a deletion that went by plate would
    // wrongly take it.
    insert(QStringLiteral("yzhs"), {{"BH", ""}, {"SerialNumber", "京A70001"}, {"feefix", "30"}});

    ZarvDBCall call;
    call.DeleteHireHis(kSettledEast);
    EXPECT_EQ(count(QStringLiteral("hire"), QStringLiteral("HireID = ?"), {kSettledEast}), 0);
    EXPECT_EQ(count(QStringLiteral("hirefee"), QStringLiteral("HireID = ?"), {kSettledEast}), 0);
    // The tables name the column for the contract number differently, so each is paired with its
    // own.
    for (const auto& [table, column] :
         std::vector<std::pair<QString, QString>>{{"skjl", "BH"}, {"fktx", "HTBH"}, {"dzyj", "HTBH"}, {"ask", "PactID"}}) {
        EXPECT_EQ(count(table, column + QStringLiteral(" = ?"), {kPactSettledEast}), 0) << qPrintable(table);
        EXPECT_EQ(count(table, column + QStringLiteral(" = ?"), {kPactSettledWest}), 1) << qPrintable(table);
    }
    // Every row of the contract's number goes, on whatever plate; the row without a number stays.
    EXPECT_EQ(count(QStringLiteral("yzhs")), 1);
    // Among the three rows inserted above, feefix is set just in the one without a number, so this
    // tells which row is left.
    EXPECT_EQ(count(QStringLiteral("yzhs"), QStringLiteral("feefix IS NOT NULL")), 1);
    // The list holds settled contracts, and 80004 is gone from it. The open ones are not expected
    // here although they are still stored.
    EXPECT_EQ(ids(call.ShowCustomerOrderHis()), (QStringList{"80005", "80006"}));
    // Deleting the record of a finished hire leaves the car's status as it was.
    EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("待租"));

    // A settled contract without a fee row goes too.
    call.DeleteHireHis(kSettledNoFee);
    EXPECT_EQ(ids(call.ShowCustomerOrderHis()), QStringList{"80005"});

    // Counted after the two deletions, when four of the six contracts are left, so the refused
    // calls below can be checked for removing nothing.
    const int contracts = count(QStringLiteral("hire"));
    const db::DbError open = errorOf([&] { call.DeleteHireHis(kOpenEast); });
    EXPECT_EQ(open.description(), QStringLiteral("该合同尚未结算，车辆仍在租，不能删除。"));
    EXPECT_EQ(errorOf([&] { call.DeleteHireHis(89999); }).description(), QStringLiteral("该合同已不存在，未能删除。"));
    EXPECT_EQ(count(QStringLiteral("hire")), contracts);
    // The refused deletion must not leave half its work behind: the fee row is still there along
    // with the contract.
    EXPECT_EQ(count(QStringLiteral("hirefee"), QStringLiteral("HireID = ?"), {kOpenEast}), 1);
    EXPECT_EQ(vehicleStatus(kCarRented), QStringLiteral("租出"));
}

TEST_F(ContractChanges, AnUnconnectedObjectChangesNothing) {
    // Has to come before the object is made, so that the object finds no connection.
    breakConnection();
    ZarvDBCall call;
    call.ModifyHire(kPactOpenEast, kOpenEast, QStringLiteral("2024-04-20 09:00:00"), 10, QStringLiteral("10"), QString());
    // The dates are no dates at all, and still no error is expected: without a connection the call
    // returns quietly, and the queries further down give empty collections.
    call.ModifyOnHireHis(QStringLiteral("80001"), QStringLiteral("x"), QStringLiteral("y"), {}, {}, {}, {}, {}, QString(),
                         {}, {}, {});
    call.DeleteHireHis(kSettledEast);
    EXPECT_TRUE(call.ShowCustomerByPactID(kPactOpenEast).isEmpty());
    EXPECT_TRUE(call.HireIDSerachByPactID(kPactOpenEast).isEmpty());
    // The helpers still reach the database after the break, so the tables themselves can be
    // checked: three open and three settled contracts, as seeded.
    EXPECT_EQ(count(QStringLiteral("hire")), 6);
    // April 5 is the seeded return; an extension that got through would have made it April 20.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOffYuJu FROM hire WHERE HireID = ?"), {kOpenEast}).toString(),
              QStringLiteral("2024-04-05 09:00:00"));
}

}  // namespace
}  // namespace zarv::test
