// Inquiries about overdue contracts, and the open-contract finder of the
// extension, return, swap and rescue windows.
#include <QDate>
#include <QDateTime>

#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

// Stores and reads back inquiries on rental contracts and looks up the contracts themselves,
// comparing rows and their order with the fixture's known data. HireOutAsk and HTSearchByWN only
// read, while AskAdd writes the rows that AskSearchByPactID and AskSearch return, so the stores
// come first in that test. Each test makes its own ZarvDBCall. Where the connection is to be down,
// it is broken before the object is made.
class Inquiries : public HireFixture {};

TEST_F(Inquiries, TheContractAnInquiryIsAbout) {
    ZarvDBCall call;
    const auto found = call.HireOutAsk(QStringLiteral("80001"));
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(differences(found.item(1),
                          {{"PactID", kPactOpenEast},
                           {"CustomerNumber", "C0801"},
                           {"CustomerName", "王五"},
                           {"Adderss", "东路1号"},
                           {"Phone", "010-1"},
                           {"DateOn", "2024-04-01 09:00:00"},
                           {"dateoffyuju", "2024-04-05 09:00:00"},
                           {"SerialNumber", "京A70003"},
                           {"VehicleName", "Sedan"},
                           {"Discount", "0.9"},
                           {"Descriptio", "备注"},
                           {"Color", "黑"},
                           {"CustomerID", "40100"},
                           {"VehicleItemID", "70003"}},
                          split("PactID, CustomerNumber, CustomerName, Adderss, Phone, Pawn, DateOn, dateoffyuju, "
                                "SerialNumber, VehicleName, Discount, Descriptio, Color, CustomerID, VehicleItemID")),
              QString());
    // 80004 is the settled contract, so its id finds nothing. An id that is no number is an error
    // instead of an empty answer.
    EXPECT_TRUE(call.HireOutAsk(QStringLiteral("80004")).isEmpty());
    EXPECT_EQ(errorOf([&] { call.HireOutAsk(QStringLiteral("八万")); }).number(), db::errc::ProcedureRefused);
}

TEST_F(Inquiries, StoredInquiriesOfAContractAndOfAll) {
    ZarvDBCall call;
    // The 6 April inquiry is stored before the 5 April one, so the order of storing differs from
    // the order of HappenDate and the check below can tell them apart.
    call.AskAdd(kPactOpenEast, kWang, kCarRented, QStringLiteral("电话询问"), QStringLiteral("堵车"), QStringLiteral("明天还"),
                QStringLiteral("张三"), QStringLiteral("2024-04-06 10:15"));
    call.AskAdd(kPactOpenEast, kWang, kCarRented, QStringLiteral("拜访"), QStringLiteral("出差"), QString(),
                QStringLiteral("李四"), QStringLiteral("2024-04-05 16:00:00"));
    call.AskAdd(kPactOpenWest, kZhao, kVanRentedWest, QStringLiteral("电话询问"), QStringLiteral("忘了"), QString(),
                QStringLiteral("张三"), QStringLiteral("2024-04-06 09:00:00"));

    const auto ofContract = call.AskSearchByPactID(kPactOpenEast);
    // In the order they were made.
    EXPECT_EQ(texts(ofContract, "HappenDate"), (QStringList{"2024-04-05 16:00:00", "2024-04-06 10:15:00"}));
    const Record& later = ofContract.item(2);
    // The ID is given by the database and not known here, so it is compared with itself and
    // checked separately for not being empty.
    EXPECT_EQ(differences(later,
                          {{"ID", later.text(QStringLiteral("ID"))},
                           {"PactID", kPactOpenEast},
                           {"CustomerNumber", "C0801"},
                           {"CustomerName", "王五"},
                           {"AskModal", "电话询问"},
                           {"Reson", "堵车"},
                           {"EmployeeName", "张三"},
                           {"Descri", "明天还"},
                           {"SerialNumber", "京A70003"},
                           {"HappenDate", "2024-04-06 10:15:00"}},
                          split("ID, PactID, CustomerNumber, CustomerName, AskModal, Reson, EmployeeName, Descri, "
                                "SerialNumber, HappenDate")),
              QString());
    EXPECT_FALSE(later.text(QStringLiteral("ID")).isEmpty());
    // Across contracts the order is still by time: east on the 5th at 16:00, west on the 6th at
    // 09:00, east on the 6th at 10:15.
    EXPECT_EQ(texts(call.AskSearch(), "PactID"), (QStringList{kPactOpenEast, kPactOpenWest, kPactOpenEast}));
    EXPECT_TRUE(call.AskSearchByPactID(kPactOpenNoFee).isEmpty());
    // A time that cannot be read is refused before anything is kept, which is why the count below
    // is still 3.
    EXPECT_EQ(errorOf([&] {
                  call.AskAdd(kPactOpenEast, kWang, kCarRented, QString(), QString(), QString(), QString(),
                              QStringLiteral("昨天"));
              }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(call.AskSearch().count(), 3);
}

// One search and its result. The four texts stand in the order of HTSearchByWN's arguments, and an
// empty one sets no condition.
struct FinderCase {
    const char* what;
    QString number, name, plate, shop;
    QStringList expected;  // contract numbers
};

TEST_F(Inquiries, TheOpenContractFinder) {
    // Fragments match anywhere in the value, and all given conditions must hold. "A7000_" finds
    // 京A70003 because the underscore stands for one character, the 3. The contract without a fee
    // row is found here, unlike in ShowOnHireByWN.
    const std::vector<FinderCase> cases{
        {"nothing typed: every open contract", {}, {}, {}, {}, {kPactOpenEast, kPactOpenWest, kPactOpenNoFee}},
        {"a shop user", {}, {}, {}, "城东店", {kPactOpenEast, kPactOpenNoFee}},
        {"a fragment of the customer number", "0802", {}, {}, {}, {kPactOpenWest}},
        {"a fragment of the name with a quote", {}, "'六", {}, {}, {kPactOpenWest}},
        {"a fragment of the plate", {}, {}, "D7", {}, {kPactOpenNoFee}},
        {"an underscore is a wildcard", {}, {}, "A7000_", {}, {kPactOpenEast}},
        {"all together", "C08", "王", "京", "城东店", {kPactOpenEast, kPactOpenNoFee}},
        {"nothing matches", {}, {}, "京A70001", {}, {}},
    };
    ZarvDBCall call;
    for (const FinderCase& c : cases) {
        const auto found = call.HTSearchByWN(c.number, c.name, c.plate, c.shop);
        EXPECT_EQ(texts(found, "PactID"), c.expected) << c.what;
    }
    const auto one = call.HTSearchByWN({}, {}, QStringLiteral("京A70003"), {});
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(differences(one.item(1), {{"PactID", kPactOpenEast}, {"CustomerName", "王五"}, {"SerialNumber", "京A70003"}},
                          split("PactID, CustomerName, SerialNumber")),
              QString());
}

TEST_F(Inquiries, AContractWithoutItsCustomerIsNotFound) {
    // kZhao is the customer of the west contract. With that row gone the finder drops the contract
    // instead of showing it with an empty name.
    exec(QStringLiteral("DELETE FROM customer WHERE CustomerID = ?"), {kZhao});
    ZarvDBCall call;
    EXPECT_EQ(texts(call.HTSearchByWN({}, {}, {}, {}), "PactID"), (QStringList{kPactOpenEast, kPactOpenNoFee}));
}

TEST_F(Inquiries, AnUnconnectedObjectSendsNothing) {
    breakConnection();
    ZarvDBCall call;
    // Without a connection the store returns quietly, with no error for the caller to catch.
    call.AskAdd(kPactOpenEast, kWang, kCarRented, QStringLiteral("电话询问"), QStringLiteral("堵车"), QString(),
                QStringLiteral("张三"), QStringLiteral("2024-04-06 10:15"));
    EXPECT_TRUE(call.HireOutAsk(QStringLiteral("80001")).isEmpty());
    EXPECT_TRUE(call.AskSearch().isEmpty());
    EXPECT_TRUE(call.HTSearchByWN({}, {}, {}, {}).isEmpty());
    // The count is read by the fixture and not through the unconnected object, so 0 means that no
    // row was stored.
    EXPECT_EQ(count(QStringLiteral("ask")), 0);
}

}  // namespace
}  // namespace zarv::test
