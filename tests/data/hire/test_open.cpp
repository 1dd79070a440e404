// The open contracts: the lists of every shop and of one shop, one contract,
// the condition search, the finders by due date and by key, and a customer's
// contracts. Settled contracts never show; a contract without its fee row shows
// in the lists but not in the condition search.
#include <QDate>
#include <QDateTime>

#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

// Checks every reader of open contracts against the same few fixture rows: 80001 and 80003 in one
// shop, 80002 in another, and the settled 80004 as the row that must stay out. Most tests compare
// the ids in order first and then one row column by column with openEast(), using the column lists
// below. The readers share no state between tests, and the last test breaks the connection before
// it makes its object. ShowCustomerOrder is the exception that also returns settled contracts.
class OpenContracts : public HireFixture {};

// The columns of the list readers, also used for the condition search and the due-date finders. A
// column added to those readers belongs here too.
const char* const kListColumns =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, Deposit, Descriptio, HireFee, "
    "HireModal, PactID, Pawn, PCDD, CYL";
// The columns of the finder by contract number: those above without PCDD, and with CYL in another
// place.
const char* const kFoundColumns =
    "ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, CYL, Deposit, Descriptio, HireFee, "
    "HireModal, PactID, Pawn";

TEST_F(OpenContracts, ListsOfEveryShopAndOfOneShop) {
    ZarvDBCall call;
    const auto all = call.ShowOnHire();
    EXPECT_EQ(ids(all), (QStringList{"80001", "80002", "80003"}));
    // The handwritten number is NULL and the remarks carry blanks; the amount paid and the actual times are not read.
    EXPECT_EQ(differences(all.item(1), openEast(), split(kListColumns)), QString());
    EXPECT_EQ(ids(call.ShowOnHireR(QStringLiteral("城东店"))), (QStringList{"80001", "80003"}));
    EXPECT_EQ(ids(call.ShowOnHireR(QStringLiteral("城西店"))), QStringList{"80002"});
    EXPECT_TRUE(call.ShowOnHireR(QStringLiteral("机场店")).isEmpty());
    // An empty shop name matches no shop. It does not mean every shop, as an empty condition does
    // in ShowOnHireByWN.
    EXPECT_TRUE(call.ShowOnHireR(QString()).isEmpty());
}

TEST_F(OpenContracts, OneContractByItsId) {
    ZarvDBCall call;
    const auto one = call.ShowOnHireByID(kOpenEast);
    ASSERT_EQ(one.count(), 1);
    // Reading by id gives more than the lists do: YJ, DateOn1 and DateOffYuJu1 are checked only
    // here.
    EXPECT_EQ(differences(one.item(1),
                          openEast(),
                          split("ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, DateOn, dateoffyuju, YJ, "
                                "Deposit, Descriptio, HireFee, HireModal, PactID, Pawn, PCDD, CYL, DateOn1, DateOffYuJu1")),
              QString());
    // Without a fee row the amounts read empty.
    const auto noFee = call.ShowOnHireByID(kOpenNoFee);
    // The missing fee row must not drop the contract: the row is still there with its vehicle, and
    // only the amounts are empty.
    ASSERT_EQ(noFee.count(), 1);
    EXPECT_EQ(noFee.item(1).text(QStringLiteral("YJ")), QString());
    EXPECT_EQ(noFee.item(1).text(QStringLiteral("VehicleName")), QStringLiteral("Van"));
    // A settled contract and an id that does not exist give the same empty answer, so a caller
    // cannot tell them apart by it.
    EXPECT_TRUE(call.ShowOnHireByID(kSettledEast).isEmpty());
    EXPECT_TRUE(call.ShowOnHireByID(89999).isEmpty());
}

// One search and its result, with the fields in the order of ShowOnHireByWN's arguments. The plate
// comes twice: plate is a fragment, plateExact the whole value.
struct SearchCase {
    const char* what;
    QVariant from, to;
    QString model, pact, customerNumber, plate, customerName, shop, plateExact;
    QStringList expected;
};

TEST_F(OpenContracts, ConditionSearchTakesEveryGivenCondition) {
    // The dates are held against the pick-up: 80001 on 1 April at 09:00, 80002 on 3 April at
    // 10:00. An end without a time covers its whole day, so 1 April to 1 April finds 80001. An end
    // with a time is taken to the minute and includes it: 09:59 on the 3rd misses 80002, 10:00
    // finds it. Conditions are joined by and: Sedan alone gives 80001, 0802 alone gives 80002,
    // together none.
    const std::vector<SearchCase> cases{
        {"no condition: open contracts with a fee row", {}, {}, {}, {}, {}, {}, {}, {}, {}, {"80001", "80002"}},
        {"the vehicle's shop", {}, {}, {}, {}, {}, {}, {}, "城东店", {}, {"80001"}},
        {"the plate exactly", {}, {}, {}, {}, {}, {}, {}, {}, "京B70004", {"80002"}},
        {"a fragment of the plate is not the plate", {}, {}, {}, {}, {}, {}, {}, {}, "B70004", {}},
        {"a fragment of the contract number", {}, {}, {}, "0403", {}, {}, {}, {}, {}, {"80002"}},
        {"model contains", {}, {}, "eda", {}, {}, {}, {}, {}, {}, {"80001"}},
        {"customer number contains", {}, {}, {}, {}, "0802", {}, {}, {}, {}, {"80002"}},
        {"a quote is a character", {}, {}, {}, {}, {}, {}, "'", {}, {}, {"80002"}},
        {"an underscore is a wildcard", {}, {}, {}, {}, {}, "A7000_", {}, {}, {}, {"80001"}},
        {"a percent sign is a wildcard", {}, {}, {}, {}, {}, "京%4", {}, {}, {}, {"80002"}},
        {"a backslash is a character", {}, {}, {}, {}, {}, "\\", {}, {}, {}, {}},
        {"conditions together", {}, {}, "Sedan", {}, "0802", {}, {}, {}, {}, {}},
        {"the whole of the last day", QDate(2024, 4, 1), QDate(2024, 4, 1), {}, {}, {}, {}, {}, {}, {}, {"80001"}},
        {"a date as text", QStringLiteral("2024-04-02"), QStringLiteral("2024/4/3"), {}, {}, {}, {}, {}, {}, {}, {"80002"}},
        {"an end with a time of day", QDate(2024, 4, 1), QDateTime(QDate(2024, 4, 3), QTime(9, 59)), {}, {}, {}, {}, {}, {},
         {}, {"80001"}},
        {"an end at the pick-up time itself", QDate(2024, 4, 3), QDateTime(QDate(2024, 4, 3), QTime(10, 0)), {}, {}, {}, {},
         {}, {}, {}, {"80002"}},
        {"only a start", QDate(2024, 4, 2), {}, {}, {}, {}, {}, {}, {}, {}, {"80002"}},
    };
    ZarvDBCall call;
    for (const SearchCase& c : cases) {
        const auto found = call.ShowOnHireByWN(c.from, c.to, c.model, c.pact, c.customerNumber, c.plate, c.customerName,
                                               c.shop, c.plateExact);
        EXPECT_EQ(ids(found), c.expected) << c.what;
    }
    const auto one = call.ShowOnHireByWN({}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("京A70003"));
    ASSERT_EQ(one.count(), 1);
    // The condition search also reads Dphone, which the lists are not checked for, so it is
    // appended to the shared columns.
    EXPECT_EQ(differences(one.item(1), openEast(), split(kListColumns) << QStringLiteral("Dphone")), QString());
    // Text that is no date raises an error instead of counting as no condition, which would widen
    // the search to every contract.
    EXPECT_EQ(errorOf([&] { call.ShowOnHireByWN(QStringLiteral("昨天"), {}, {}, {}, {}, {}, {}, {}, {}); }).number(),
              db::errc::TypeMismatch);
}

TEST_F(OpenContracts, DueOnADayAndOverdueAtADate) {
    ZarvDBCall call;
    // Numbers or their text; the dispatch place is read.
    const auto due = call.ShowOnHireByDate(2024, 4, 5);
    // Only the day counts, not the time: 80001 is due at 09:00 on the 5th and is found by the date
    // alone.
    EXPECT_EQ(ids(due), (QStringList{"80001", "80002"}));
    EXPECT_EQ(differences(due.item(1), openEast(), split(kListColumns)), QString());
    EXPECT_EQ(ids(call.ShowOnHireByDate(QStringLiteral("2024"), QStringLiteral("4"), QStringLiteral("04"))),
              QStringList{"80003"});
    EXPECT_EQ(ids(call.ShowOnHireByDateR(2024, 4, 5, QStringLiteral("城西店"))), QStringList{"80002"});
    EXPECT_TRUE(call.ShowOnHireByDate(2024, 4, 6).isEmpty());
    // 30 February has valid parts but is no date. It is refused, and the message repeats the three
    // numbers as given.
    const db::DbError bad = errorOf([&] { call.ShowOnHireByDate(2024, 2, 30); });
    EXPECT_EQ(bad.number(), db::errc::ProcedureRefused);
    EXPECT_EQ(bad.description(), QStringLiteral("到期日期不是有效的日期：2024年2月30日。"));

    // Due on the day itself is due, not overdue; a time of day moves the line.
    EXPECT_EQ(ids(call.ShowOnHireByDateOut(QDate(2024, 4, 5))), QStringList{"80003"});
    EXPECT_EQ(ids(call.ShowOnHireByDateOut(QDateTime(QDate(2024, 4, 5), QTime(12, 0)))), (QStringList{"80003", "80001"}));
    EXPECT_EQ(ids(call.ShowOnHireByDateOut(QStringLiteral("2024-04-06"))), (QStringList{"80003", "80001", "80002"}));
    EXPECT_EQ(ids(call.ShowOnHireByDateOutR(QDate(2024, 4, 6), QStringLiteral("城西店"))), QStringList{"80002"});
    EXPECT_TRUE(call.ShowOnHireByDateOut(QDate(2024, 4, 4)).isEmpty());
}

TEST_F(OpenContracts, FindersByCustomerPlateModelAndNumber) {
    ZarvDBCall call;
    EXPECT_EQ(ids(call.ShowOnHireByCN(QStringLiteral("C0801"))), (QStringList{"80001", "80003"}));
    // The plate is stored with a capital A, so this finder ignores case.
    EXPECT_EQ(ids(call.ShowOnHireBySN(QStringLiteral("京a70003"))), QStringList{"80001"});
    EXPECT_EQ(ids(call.ShowOnHireByVN(QStringLiteral("Van"))), (QStringList{"80002", "80003"}));
    const auto byNumber = call.ShowOnHireByPactID(kPactOpenEast);
    ASSERT_EQ(byNumber.count(), 1);
    // No customer number and no dispatch place.
    EXPECT_EQ(differences(byNumber.item(1), openEast(), split(kFoundColumns)), QString());
    EXPECT_TRUE(call.ShowOnHireByPactID(kPactSettledEast).isEmpty());
    // Unlike the condition search, this finder wants the whole customer number; the fragment C08
    // finds nothing.
    EXPECT_TRUE(call.ShowOnHireByCN(QStringLiteral("C08")).isEmpty());
    EXPECT_TRUE(call.ShowOnHireBySN(QString()).isEmpty());
}

TEST_F(OpenContracts, ACustomersVehiclesOnHireAndAllItsContracts) {
    ZarvDBCall call;
    const auto onHire = call.ZuLinZhong(QStringLiteral("40100"));
    // Only the vehicles still out are listed. The same customer's settled contract appears in
    // ShowCustomerOrder below.
    EXPECT_EQ(texts(onHire, "SerialNumber"), (QStringList{"京A70003", "京D70008"}));
    EXPECT_EQ(differences(onHire.item(1), openEast(), split("CustomerName, VehicleName, SerialNumber, DateOn")), QString());
    EXPECT_TRUE(call.ZuLinZhong(QStringLiteral("40102")).isEmpty());
    EXPECT_EQ(errorOf([&] { call.ZuLinZhong(QStringLiteral("王五")); }).number(), db::errc::TypeMismatch);

    const auto all = call.ShowCustomerOrder(QStringLiteral("40100"));
    EXPECT_EQ(ids(all), (QStringList{"80001", "80003", "80004"}));
    // The third row is the settled contract, so the columns filled at settlement, such as DateOff
    // and SumFee, are checked on it.
    EXPECT_EQ(differences(all.item(3), settledEast(),
                          split("ID, CustomerName, VehicleName, SerialNumber, Color, CGLS, CheSunFee, DateOn, DateOff, CYL, "
                                "Deposit, Descriptio, DFee, DriverFee, FGLS, FYL, HireFee, HireModal, OilFee, OtherFee, "
                                "PactID, Pawn, SumFee, TFee")),
              QString());
    EXPECT_TRUE(call.ShowCustomerOrder(QStringLiteral("40102")).isEmpty());
}

TEST_F(OpenContracts, AnUnconnectedObjectSendsNothing) {
    breakConnection();
    ZarvDBCall call;
    EXPECT_FALSE(call.DBConnected());
    EXPECT_TRUE(call.ShowOnHire().isEmpty());
    EXPECT_TRUE(call.ShowOnHireR(QStringLiteral("城东店")).isEmpty());
    EXPECT_TRUE(call.ShowOnHireByID(kOpenEast).isEmpty());
    // The same kind of bad date raises TypeMismatch on a connected object. Here the missing
    // connection is noticed first and the answer is just empty.
    EXPECT_TRUE(call.ShowOnHireByWN(QStringLiteral("不是日期"), {}, {}, {}, {}, {}, {}, {}, {}).isEmpty());
    EXPECT_TRUE(call.ShowOnHireByDate(2024, 4, 5).isEmpty());
    EXPECT_TRUE(call.ShowOnHireByDateOutR(QDate(2024, 4, 6), QStringLiteral("城西店")).isEmpty());
    EXPECT_TRUE(call.ShowOnHireByPactID(kPactOpenEast).isEmpty());
    EXPECT_TRUE(call.ShowCustomerOrder(QStringLiteral("40100")).isEmpty());
    // This one has no empty answer that would not mislead: it fails.
    EXPECT_EQ(errorOf([&] { call.ZuLinZhong(QStringLiteral("40100")); }).number(), db::errc::NotConnected);
}

}  // namespace
}  // namespace zarv::test
