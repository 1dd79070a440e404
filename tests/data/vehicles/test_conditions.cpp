// The condition searches (vehicles, sellers, settled contracts) and the
// reservations of a plate.
#include "platform/db/DbError.h"
#include "tests/data/vehicles/VehicleFixture.h"

namespace zarv::test {
namespace {

// Runs searches built from lists of conditions over vehicles, sellers and settled contracts, and
// reads the reservations of a plate. SetUp loads fleet, sellers and contracts; each test then
// hands condition lists to a ZarvDBCall and compares the IDs that come back, in order, with those
// expected. Selected records are also compared property by property, to catch columns that are
// lost or mixed up. Conditions in one list must all hold, and a column or comparison that a search
// does not accept is an error, not an empty result.
class ConditionSearches : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        // The base SetUp can fail or skip without ending this one, and the inserts need what it
        // prepares.
        if (HasFatalFailure() || IsSkipped()) return;
        addFleet();
        addSellers();
        addContracts();
    }
};

// The value is a QVariant so that a test can pass a real date as well as text. The column is taken
// as written, including names that a search must refuse.
Condition cond(const char* column, Compare compare, const QVariant& value) {
    return {QString::fromLatin1(column), compare, value};
}

TEST_F(ConditionSearches, VehicleSearchAppliesEachConditionInTurn) {
    struct Case {
        const char* what;
        ConditionList conditions;
        QStringList ids;
    };
    // 70003 is withdrawn and 70005 has no model, so neither appears in any expected list, even
    // where its plate would match. Column names are accepted in either case, as "Status" and
    // "status" show. Wildcards work inside Contains: "A%1" finds 京A70001 because a 1 follows the A
    // at some distance.
    const Case cases[] = {
        {"no condition: every vehicle in service with a model and a make", {}, {"70001", "70002", "70004"}},
        {"model contains, without case", {cond("VehicleName", Compare::Contains, QStringLiteral("EDA"))}, {"70001", "70002"}},
        {"plate contains", {cond("SerialNumber", Compare::Contains, QStringLiteral("7000"))}, {"70001", "70002", "70004"}},
        {"plate equals the whole plate", {cond("SerialNumber", Compare::Equals, QStringLiteral("京A70001"))}, {"70001"}},
        {"plate equals part of a plate", {cond("SerialNumber", Compare::Equals, QStringLiteral("京A7000"))}, {}},
        {"status contains", {cond("Status", Compare::Contains, QStringLiteral("调配"))}, {"70004"}},
        {"status equals", {cond("status", Compare::Equals, QStringLiteral("租出"))}, {"70002"}},
        {"shop", {cond("RShopName", Compare::Equals, QStringLiteral("城东店"))}, {"70001", "70004"}},
        {"model and shop",
         {cond("VehicleName", Compare::Contains, QStringLiteral("Sedan")), cond("RShopName", Compare::Equals, QStringLiteral("城西店"))},
         {"70002"}},
        {"a per-cent sign is a wildcard", {cond("SerialNumber", Compare::Contains, QStringLiteral("A%1"))}, {"70001"}},
        {"an underscore is a wildcard", {cond("Status", Compare::Contains, QStringLiteral("_配"))}, {"70004"}},
        {"a backslash is a plain character", {cond("SerialNumber", Compare::Contains, QStringLiteral("\\"))}, {}},
        {"quotes are plain", {cond("VehicleName", Compare::Contains, QStringLiteral("' OR '1'='1"))}, {}},
    };
    ZarvDBCall call;
    for (const Case& c : cases) {
        const auto got = records(call.VehicleSearchWN(c.conditions));
        EXPECT_EQ(ids(got), c.ids) << c.what;
        // The full record is checked in every result that holds this vehicle, so a condition that
        // disturbs the other columns is noticed too.
        for (const Record& r : got)
            if (r.text(QStringLiteral("ID")) == QStringLiteral("70001")) {
                // The search does not fill the six images. With them out of the list,
                // differences() expects them to be empty.
                EXPECT_EQ(differences(r, carA(), without(vehicleRow(), {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"})),
                          QString())
                    << c.what; }
    }
}

// A column can be accepted with one comparison and refused with another: VehicleName may be
// searched with Contains but not with Equals. A date that cannot be read, such as month 13, is
// refused with the same error number.
TEST_F(ConditionSearches, ColumnsAndComparisonsOutsideTheListAreRefusedBeforeRunning) {
    struct Case {
        const char* search;
        Condition condition;
    } cases[] = {
        {"vehicles", cond("VehicleName", Compare::Equals, QStringLiteral("Sedan"))},
        {"vehicles", cond("RShopName", Compare::Contains, QStringLiteral("城"))},
        {"vehicles", cond("Color", Compare::Equals, QStringLiteral("白"))},
        {"vehicles", cond("1=1) OR (1", Compare::Equals, QStringLiteral("1"))},
        {"sellers", cond("Phone", Compare::Equals, QStringLiteral("020888"))},
        {"sellers", cond("Address", Compare::Contains, QStringLiteral("东"))},
        {"contracts", cond("dateon", Compare::Contains, QStringLiteral("2024"))},
        {"contracts", cond("pactid", Compare::Equals, QStringLiteral("HT"))},
        {"contracts", cond("status", Compare::Equals, QStringLiteral("完成"))},
        {"contracts", cond("dateon", Compare::NotBefore, QStringLiteral("2024-13-01"))},
        {"contracts", cond("dateon", Compare::NotAfter, QStringLiteral("下周"))},
    };
    ZarvDBCall call;
    for (const Case& c : cases) {
        // An accepted condition goes first, so a check that stopped after the first one would let
        // the bad one through. Sellers get the bad condition alone, since the leading one is about
        // a plate.
        const ConditionList list{cond("SerialNumber", Compare::Contains, QStringLiteral("A")), c.condition};
        // Exactly one branch runs per case. A misspelt search name would run none, and the case
        // would then fail for want of an error.
        const db::DbError e = errorOf([&] {
            if (QLatin1String(c.search) == QLatin1String("vehicles")) call.VehicleSearchWN(list);
            if (QLatin1String(c.search) == QLatin1String("sellers")) call.CarSaleSerachWN({c.condition});
            if (QLatin1String(c.search) == QLatin1String("contracts")) call.ShowCustomerOrderHisWN(list);
        });
        EXPECT_EQ(e.number(), db::errc::TypeMismatch) << c.search << " " << qPrintable(c.condition.column);
        // The message has to name the column just as the caller wrote it, so that the refused
        // condition can be found.
        EXPECT_TRUE(e.description().contains(c.condition.column)) << qPrintable(e.description());
    }
    // A refused list is refused on an unconnected object too.
    breakConnection();
    // Created after the connection is broken, which is why this part stands last. Getting
    // TypeMismatch here, and no connection error, shows that the conditions are checked before the
    // database is needed.
    ZarvDBCall unconnected;
    EXPECT_EQ(errorOf([&] { unconnected.VehicleSearchWN({cond("Color", Compare::Equals, QStringLiteral("白"))}); }).number(),
              db::errc::TypeMismatch);
}

// Contains finds its text anywhere in the column, and two conditions narrow the result: "139"
// alone gives two sellers, and adding the name "东方" leaves one.
TEST_F(ConditionSearches, SellerSearchMatchesNameAndPhoneAnywhere) {
    struct Case {
        const char* what;
        ConditionList conditions;
        QStringList ids;
    } cases[] = {
        {"no condition: every seller above 0", {}, {"40010", "40011", "40012"}},
        {"phone holds 139", {cond("Phone", Compare::Contains, QStringLiteral("139"))}, {"40010", "40011"}},
        {"name and phone",
         {cond("CarSaleName", Compare::Contains, QStringLiteral("东方")), cond("Phone", Compare::Contains, QStringLiteral("139"))},
         {"40010"}},
        {"nothing matches", {cond("CarSaleName", Compare::Contains, QStringLiteral("无"))}, {}},
    };
    ZarvDBCall call;
    for (const Case& c : cases) EXPECT_EQ(ids(records(call.CarSaleSerachWN(c.conditions))), c.ids) << c.what;
    // A seller with empty columns must still be found, with those columns reading empty.
    const auto noFax = records(call.CarSaleSerachWN({cond("CarSaleName", Compare::Contains, QStringLiteral("南站"))}));
    ASSERT_EQ(noFax.size(), 1u);
    EXPECT_EQ(differences(noFax[0], {{"ID", "40012"}, {"CarSaleName", "南站汽车"}, {"Phone", "020888"}},
                          QString::fromLatin1("ID CarSaleName Address PostID Phone Fax Email Contract Descri").split(u' ')),
              QString());
}

TEST_F(ConditionSearches, SettledContractsByConditions) {
    struct Case {
        const char* what;
        ConditionList conditions;
        QStringList ids;
    };
    // An upper limit without a time covers its whole day. Contract 80002 starts on 2024-03-10 at
    // 23:30, so it is found up to "2024-03-10", but not up to "2024-03-10 23:00:00" or up to the
    // 9th. Dates may come as text with dashes or slashes, or as a QDate. The number
    // HT2024310233000C0802 holds "0233", which is how that case finds 80002.
    const Case cases[] = {
        // Open contracts, and contracts without their fee row or their customer, never come.
        {"no condition", {}, {"80001", "80002"}},
        {"from the 5th to the 10th, the whole 10th included",
         {cond("dateon", Compare::NotBefore, QStringLiteral("2024-03-05")),
          cond("dateon", Compare::NotAfter, QStringLiteral("2024-03-10"))},
         {"80001", "80002"}},
        {"up to the 9th", {cond("dateon", Compare::NotAfter, QDate(2024, 3, 9))}, {"80001"}},
        {"up to a time", {cond("dateon", Compare::NotAfter, QStringLiteral("2024-03-10 23:00:00"))}, {"80001"}},
        {"from the 6th, written with slashes", {cond("DateOn", Compare::NotBefore, QStringLiteral("2024/3/6"))}, {"80002"}},
        {"model", {cond("vehiclename", Compare::Contains, QStringLiteral("sed"))}, {"80001", "80002"}},
        {"contract number", {cond("pactid", Compare::Contains, QStringLiteral("0233"))}, {"80002"}},
        {"customer number equals", {cond("customerNumber", Compare::Equals, QStringLiteral("C0801"))}, {"80001"}},
        {"customer number contains", {cond("customerNumber", Compare::Contains, QStringLiteral("080"))}, {"80001", "80002"}},
        {"plate equals", {cond("SerialNumber", Compare::Equals, QStringLiteral("京B70002"))}, {"80002"}},
        {"customer name", {cond("customername", Compare::Contains, QStringLiteral("王"))}, {"80001"}},
        {"shop", {cond("rshopname", Compare::Equals, QStringLiteral("城西店"))}, {"80002"}},
        {"shop without settled contracts", {cond("rshopname", Compare::Equals, QStringLiteral("机场店"))}, {}},
    };
    ZarvDBCall call;
    for (const Case& c : cases) EXPECT_EQ(ids(records(call.ShowCustomerOrderHisWN(c.conditions))), c.ids) << c.what;

    const auto all = records(call.ShowCustomerOrderHisWN({}));
    // Both records are read by index below, so any other count has to end the test here.
    ASSERT_EQ(all.size(), 2u);
    // The full set of properties this search may fill; a value in any property outside it counts
    // as a difference.
    const QStringList read = QString::fromLatin1(
                                 "ID CustomerName VehicleName SerialNumber Color DateOn DateOff CGLS CYL FGLS FYL Descriptio "
                                 "Pawn PCDD PactID HireModal Deposit HireFee TFee DFee DriverFee OtherFee CheSunFee OilFee "
                                 "SumFee SCF JYF TSF ZJF BZF1 BZF2 MS1 MS2")
                                 .split(u' ');
    EXPECT_EQ(differences(all[0], hireA(), read), QString());
    // The second contract's empty fees and vehicle colour read empty.
    EXPECT_EQ(differences(all[1],
                          {{"ID", "80002"}, {"CustomerName", "赵六"}, {"VehicleName", "Sedan GT"}, {"SerialNumber", "京B70002"},
                           {"DateOn", "2024-03-10 23:30:00"}, {"PCDD", "城西店"}, {"PactID", "HT2024310233000C0802"},
                           {"SumFee", "880"}},
                          read),
              QString());
}

TEST_F(ConditionSearches, ReservationsOfAPlateSoonestFirst) {
    ZarvDBCall call;
    const auto got = records(call.ShowYuDingBySN(QStringLiteral("京A70001")));
    // The start decides the order and not the ID: 90002 begins on 1 April and 90001 on 2 April, so
    // the higher ID comes first.
    EXPECT_EQ(ids(got), (QStringList{QStringLiteral("90002"), QStringLiteral("90001")}));
    ASSERT_EQ(got.size(), 2u);
    const QStringList read = QString::fromLatin1(
                                 "ID YuDingNumber EmployeeName DateOn DateOff Descr Status Driver RShopName Position2 "
                                 "CustomerID CustomerName VehicleItemID SerialNumber")
                                 .split(u' ');
    // This reservation has a value for every property in the list, which makes it the check that
    // each column reaches its own property.
    EXPECT_EQ(differences(got[1],
                          {{"ID", "90001"}, {"YuDingNumber", "YD2024421"}, {"EmployeeName", "张三"},
                           {"DateOn", "2024-04-02 09:00:00"}, {"DateOff", "2024-04-05 09:00:00"}, {"Descr", "机场取车"},
                           {"Status", "确认"}, {"Driver", "否"}, {"RShopName", "城东店"}, {"Position2", "机场店"},
                           {"CustomerID", "40100"}, {"CustomerName", "王五"}, {"VehicleItemID", "70001"},
                           {"SerialNumber", "京A70001"}},
                          read),
              QString());
    // No driver, remarks or customer row: those read empty, the reservation still comes.
    EXPECT_EQ(differences(got[0],
                          {{"ID", "90002"}, {"YuDingNumber", "YD2024411"}, {"DateOn", "2024-04-01 09:00:00"},
                           {"DateOff", "2024-04-01 18:00:00"}, {"Status", "确认"}, {"RShopName", "城东店"},
                           {"CustomerID", "40199"}, {"VehicleItemID", "70001"}, {"SerialNumber", "京A70001"}},
                          read),
              QString());
    // A plate without reservations to show gives a count of 0 and no error.
    EXPECT_EQ(call.ShowYuDingBySN(QStringLiteral("沪C70004")).count(), 0);
}

}  // namespace
}  // namespace zarv::test
