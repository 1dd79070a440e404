// The settled contracts: the lists, the finders by key, by return date and by
// dispatch place, one contract by ID, and the rent-payment lists that hold open
// and settled contracts alike.
#include <QDate>
#include <QDateTime>

#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

// Checks the methods of ZarvDBCall that read settled contracts, using the rows HireFixture stores.
// Two helpers carry most tests: ids() reduces a result to its contract IDs in order, and
// differences() compares one record with settledEast() over a given list of column names. The
// lists declared below therefore state which columns each group of queries returns. Contracts
// 80004, 80005 and 80006 are settled and 80001 to 80003 open; 80003 and 80006 have no fee row,
// which decides whether the payment search finds them. The last test cuts the connection first and
// expects empty results.
class SettledContracts : public HireFixture {};

// The widest record: the 24 columns of kSettled24 followed by ten more, from PCDD to HireModal1.
const char* const kSettled34 =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, CheSunFee, DateOn, DateOff, CYL, Deposit, Descriptio, "
    "DFee, DriverFee, FGLS, FYL, HireFee, HireModal, OilFee, OtherFee, PactID, Pawn, SumFee, TFee, PCDD, SCF, JYF, TSF, "
    "ZJF, BZF1, BZF2, MS1, MS2, HireModal1";
const char* const kSettled24 =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, CheSunFee, DateOn, DateOff, CYL, Deposit, Descriptio, "
    "DFee, DriverFee, FGLS, FYL, HireFee, HireModal, OilFee, OtherFee, PactID, Pawn, SumFee, TFee";
// Also 24 columns, but with PCDD where kSettled24 has Pawn.
const char* const kByPlace =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, CheSunFee, DateOn, DateOff, CYL, Deposit, Descriptio, "
    "DFee, DriverFee, FGLS, FYL, HireFee, HireModal, OilFee, OtherFee, PactID, PCDD, SumFee, TFee";
// The payment lists replace Color, CGLS, CYL and MS1 of the wide record with CustomerNumber,
// XHireFee, FHireFee and Status, and leave out FGLS and FYL, which makes 32 columns.
const char* const kPayment =
    "ID, CustomerName, VehicleName, SerialNumber, CustomerNumber, XHireFee, CheSunFee, DateOn, DateOff, FHireFee, "
    "Deposit, Descriptio, DFee, DriverFee, HireFee, HireModal, OilFee, OtherFee, PactID, Pawn, SumFee, TFee, PCDD, SCF, "
    "JYF, TSF, ZJF, BZF1, BZF2, Status, MS2, HireModal1";

TEST_F(SettledContracts, ListsOfEveryShopAndOfOneShop) {
    ZarvDBCall call;
    const auto all = call.ShowCustomerOrderHis();
    // A settled contract without its fee row is listed too, so that it can be found and deleted.
    EXPECT_EQ(ids(all), (QStringList{"80004", "80005", "80006"}));
    EXPECT_EQ(differences(all.item(1), settledEast(), split(kSettled34)), QString());
    // Items count from 1, so this is 80006. Without a fee row its total reads as an empty text,
    // not as 0.
    EXPECT_EQ(all.item(3).text(QStringLiteral("SumFee")), QString());
    // The shop is the one the vehicle belongs to.
    EXPECT_EQ(ids(call.ShowCustomerOrderHisR(QStringLiteral("城东店"))), (QStringList{"80004", "80006"}));
    EXPECT_EQ(ids(call.ShowCustomerOrderHisR(QStringLiteral("城西店"))), QStringList{"80005"});
    // The head office is matched like any other shop name; it does not stand for all shops.
    EXPECT_TRUE(call.ShowCustomerOrderHisR(QStringLiteral("总部")).isEmpty());
}

TEST_F(SettledContracts, FindersByKeyReadTheFirst24Columns) {
    ZarvDBCall call;
    const auto byNumber = call.ShowCustomerOrderHisByPactID(kPactSettledEast);
    ASSERT_EQ(byNumber.count(), 1);
    EXPECT_EQ(differences(byNumber.item(1), settledEast(), split(kSettled24)), QString());
    EXPECT_EQ(ids(call.ShowCustomerOrderHisByVehicleName(QStringLiteral("Sedan"))), (QStringList{"80004", "80005", "80006"}));
    EXPECT_EQ(ids(call.ShowCustomerOrderHisByCuNumber(QStringLiteral("C0802"))), (QStringList{"80005", "80006"}));
    EXPECT_EQ(ids(call.ShowCustomerOrderHisBySerialNumber(QStringLiteral("京A70002"))), QStringList{"80005"});
    // An open contract is not found even by its exact number.
    EXPECT_TRUE(call.ShowCustomerOrderHisByPactID(kPactOpenEast).isEmpty());
    EXPECT_TRUE(call.ShowCustomerOrderHisByVehicleName(QStringLiteral("Van")).isEmpty());
}

// The IDs in expected are compared in order, so a case also fixes how its query sorts.
struct ReturnCase {
    const char* what;
    std::function<Collection<CustomerOrder>(ZarvDBCall&)> call;
    QStringList expected;
};

TEST_F(SettledContracts, ByReturnDateAndDispatchPlace) {
    // The cases rest on three return times: 80004 on 5 March, not later than 23:30, 80006 on 6
    // March at exactly midnight, and 80005 on 10 March after 07:59. Midnight is the edge that
    // matters: 80006 belongs to 6 March, so a period ending on 5 March must leave it out.
    const std::vector<ReturnCase> cases{
        {"a one-day period takes in the whole day",
         [](ZarvDBCall& c) { return c.ShowCustomerOrderHisByDateIn(QDate(2024, 3, 5), QDate(2024, 3, 5)); }, {"80004"}},
        {"earliest return first, midnight belongs to its day",
         [](ZarvDBCall& c) { return c.ShowCustomerOrderHisByDateIn(QDate(2024, 3, 6), QDate(2024, 3, 10)); },
         {"80006", "80005"}},
        {"dates as text",
         [](ZarvDBCall& c) { return c.ShowCustomerOrderHisByDateIn(QStringLiteral("2024-3-1"), QStringLiteral("2024/03/06")); },
         {"80004", "80006"}},
        {"an end with a time of day",
         [](ZarvDBCall& c) {
             // An end with a time of day is taken as it stands. 80005 came back later that day and
             // is left out, whereas the plain date 10 March would take in the whole day.
             return c.ShowCustomerOrderHisByDateIn(QDate(2024, 3, 1), QDateTime(QDate(2024, 3, 10), QTime(7, 59)));
         },
         {"80004", "80006"}},
        {"a start after the end finds nothing",
         [](ZarvDBCall& c) { return c.ShowCustomerOrderHisByDateIn(QDate(2024, 3, 10), QDate(2024, 3, 1)); }, {}},
        {"period and place",
         [](ZarvDBCall& c) {
             // All three contracts were returned in March, so the place alone keeps 80005 out.
             return c.ShowCustomerOrderHisByDateInPCDD(QDate(2024, 3, 1), QDate(2024, 3, 31), QStringLiteral("城东店"));
         },
         {"80004", "80006"}},
        {"place", [](ZarvDBCall& c) { return c.ShowCustomerOrderHisByPCDD(QStringLiteral("城西店")); }, {"80005"}},
        {"before a day leaves the day out",
         [](ZarvDBCall& c) { return c.ShowCustomerOrderHisByDateX(QDate(2024, 3, 6)); }, {"80004"}},
        {"after a day leaves the day out",
         [](ZarvDBCall& c) { return c.ShowCustomerOrderHisByDateD(QDate(2024, 3, 6)); }, {"80005"}},
        {"before a time", [](ZarvDBCall& c) { return c.ShowCustomerOrderHisByDateX(QStringLiteral("2024-03-06 00:00:01")); },
         {"80004", "80006"}},
        {"after a time", [](ZarvDBCall& c) { return c.ShowCustomerOrderHisByDateD(QStringLiteral("2024-03-05 23:30")); },
         {"80006", "80005"}},
    };
    ZarvDBCall call;
    for (const ReturnCase& c : cases) EXPECT_EQ(ids(c.call(call)), c.expected) << c.what;

    // The period, place and dates lists carry the dispatch place and no handwritten number ...
    const auto inPeriod = call.ShowCustomerOrderHisByDateIn(QDate(2024, 3, 5), QDate(2024, 3, 5));
    ASSERT_EQ(inPeriod.count(), 1);
    EXPECT_EQ(differences(inPeriod.item(1), settledEast(), split(kByPlace)), QString());
    // ... "before" and "after" the other way round.
    const auto before = call.ShowCustomerOrderHisByDateX(QDate(2024, 3, 6));
    ASSERT_EQ(before.count(), 1);
    EXPECT_EQ(differences(before.item(1), settledEast(), split(kSettled24)), QString());

    // Text that is no date is refused with an error that quotes it, rather than being treated as a
    // search that finds nothing.
    const db::DbError bad = errorOf([&] { call.ShowCustomerOrderHisByDateX(QStringLiteral("三月")); });
    EXPECT_EQ(bad.number(), db::errc::ProcedureRefused);
    EXPECT_EQ(bad.description(), QStringLiteral("还车日期不是有效的时间：“三月”。"));
}

TEST_F(SettledContracts, ADayIsBeforeInOrAfter) {
    ZarvDBCall call;
    // The three queries have to split the contracts without gap or overlap. For 6 March, "before"
    // gives 80004, "in" gives 80006 and "after" gives 80005. A contract found twice would make the
    // list longer, one missed would make it shorter.
    for (const QDate day : {QDate(2024, 3, 5), QDate(2024, 3, 6), QDate(2024, 3, 10)}) {
        QStringList seen = ids(call.ShowCustomerOrderHisByDateX(day)) + ids(call.ShowCustomerOrderHisByDateIn(day, day)) +
                           ids(call.ShowCustomerOrderHisByDateD(day));
        // The parts are joined as before, in and after, which need not follow the order of the
        // IDs.
        seen.sort();
        EXPECT_EQ(seen, (QStringList{"80004", "80005", "80006"})) << qPrintable(day.toString(Qt::ISODate));
    }
}

TEST_F(SettledContracts, OneSettledContractById) {
    ZarvDBCall call;
    const auto one = call.ShowCustomerOrderHisByID(kSettledEast);
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(differences(one.item(1), settledEast(), split(kSettled34)), QString());
    // The ID of an open contract and an ID that does not exist both give an empty result and no
    // error.
    EXPECT_TRUE(call.ShowCustomerOrderHisByID(kOpenEast).isEmpty());
    EXPECT_TRUE(call.ShowCustomerOrderHisByID(89999).isEmpty());
}

TEST_F(SettledContracts, RentPaymentsHoldOpenAndSettledContracts) {
    ZarvDBCall call;
    const auto all = call.ShowCustomerZFHis();
    EXPECT_EQ(ids(all), (QStringList{"80001", "80002", "80003", "80004", "80005", "80006"}));
    // Open contracts show an empty status here, so only the settled ones carry 完成.
    EXPECT_EQ(texts(all, "Status"), (QStringList{"", "", "", "完成", "完成", "完成"}));
    EXPECT_EQ(differences(all.item(4), settledEast(), split(kPayment)), QString());
    EXPECT_EQ(ids(call.ShowCustomerZFHisR(QStringLiteral("城西店"))), (QStringList{"80002", "80005"}));
    // A shop name of 40 characters that no vehicle has gives an empty list and no error.
    EXPECT_EQ(ids(call.ShowCustomerZFHisR(QString(40, u'店'))), QStringList{});
}

TEST_F(SettledContracts, RentPaymentSearchTakesEveryGivenCondition) {
    ZarvDBCall call;
    // An empty argument means that the condition is not set, so this call returns everything the
    // search can reach.
    const auto none = call.ShowCustomerZFHisWN({}, {}, {}, {}, {}, {}, {}, {});
    // Only contracts with a fee row; every column but the second hire mode.
    EXPECT_EQ(ids(none), (QStringList{"80001", "80002", "80004", "80005"}));
    Expected noSecondMode = settledEast();
    // kPayment still names the column, so it is taken out of the expected record instead of the
    // list.
    noSecondMode.erase(QStringLiteral("HireModal1"));
    EXPECT_EQ(differences(none.item(3), noSecondMode, split(kPayment)), QString());
    // 80005 was returned on 10 March but is found for 8 March, so this period is not matched
    // against the return date.
    EXPECT_EQ(ids(call.ShowCustomerZFHisWN(QDate(2024, 3, 8), QDate(2024, 3, 8), {}, {}, {}, {}, {}, {})),
              QStringList{"80005"});
    // Part of a text is enough: "Sed" finds Sedan, and below "0802" finds customer C0802.
    // Conditions given together must all hold.
    EXPECT_EQ(ids(call.ShowCustomerZFHisWN({}, {}, QStringLiteral("Sed"), {}, {}, {}, {}, QStringLiteral("城东店"))),
              (QStringList{"80001", "80004"}));
    EXPECT_EQ(ids(call.ShowCustomerZFHisWN({}, {}, {}, QStringLiteral("2024030"), QStringLiteral("0802"), {}, {}, {})),
              QStringList{"80005"});
    // The underscore matches any one character, so 京_7 finds 京A70002. The single quote is searched
    // for as ordinary text and does not end the SQL string.
    EXPECT_EQ(ids(call.ShowCustomerZFHisWN({}, {}, {}, {}, {}, QStringLiteral("京_7"), QStringLiteral("'"), {})),
              (QStringList{"80002", "80005"}));
}

// The connection is broken before the object is created. From then on each reader returns an empty
// collection and throws nothing.
TEST_F(SettledContracts, AnUnconnectedObjectSendsNothing) {
    breakConnection();
    ZarvDBCall call;
    EXPECT_TRUE(call.ShowCustomerOrderHis().isEmpty());
    EXPECT_TRUE(call.ShowCustomerOrderHisR(QStringLiteral("城东店")).isEmpty());
    EXPECT_TRUE(call.ShowCustomerOrderHisBySerialNumber(QStringLiteral("京A70002")).isEmpty());
    // These texts are no dates, yet no error is raised: without a connection the values are never
    // judged.
    EXPECT_TRUE(call.ShowCustomerOrderHisByDateIn(QStringLiteral("x"), QStringLiteral("y")).isEmpty());
    EXPECT_TRUE(call.ShowCustomerOrderHisByDateD(QDate(2024, 3, 6)).isEmpty());
    EXPECT_TRUE(call.ShowCustomerOrderHisByID(kSettledEast).isEmpty());
    EXPECT_TRUE(call.ShowCustomerZFHis().isEmpty());
    EXPECT_TRUE(call.ShowCustomerZFHisWN(QStringLiteral("x"), {}, {}, {}, {}, {}, {}, {}).isEmpty());
}

}  // namespace
}  // namespace zarv::test
