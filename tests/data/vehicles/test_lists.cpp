// The vehicle lists: which vehicles each returns, in which order, and which
// properties it fills from which columns.
#include <functional>

#include "platform/db/DbError.h"
#include "tests/data/vehicles/VehicleFixture.h"

namespace zarv::test {
namespace {

// Both plate and colour searches, and the withdrawn lists, depend on the fleet that addFleet()
// inserts before each test: 70001 to 70005, of which 70003 is withdrawn. A change to those rows
// shifts the IDs, counts and positions expected below.
class VehicleLists : public VehicleFixture {
protected:
    void SetUp() override {
        VehicleFixture::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so without
        // this check addFleet() would still run on a fixture that is not ready.
        if (HasFatalFailure() || IsSkipped()) return;
        addFleet();
    }
};

// The properties that VehicleSearchByID fills on top of vehicleRow(). They are listed even for
// vehicles without such values, because a listed property with no expected value must come back
// empty.
const QStringList kWithTiers = QStringList{QStringLiteral("MonthHireCharge12"), QStringLiteral("MonthHireCharge3"),
                                           QStringLiteral("MonthHireCharge6"), QStringLiteral("DailyHireChargeW"),
                                           QStringLiteral("GZS"), QStringLiteral("SPF"), QStringLiteral("BJF"),
                                           QStringLiteral("DKJE"), QStringLiteral("DKQS"), QStringLiteral("LLV")};

TEST_F(VehicleLists, EachListReturnsItsVehiclesAndReadsItsColumns) {
    using Call = std::function<std::vector<Record>(ZarvDBCall&)>;
    // One row of the table. The lambda in `call` hides the differing arguments of the lists, so a
    // single loop can run them all.
    struct Case {
        // Printed when a check fails. It may carry a suffix, since some lists appear twice with
        // different arguments.
        const char* list;
        Call call;
        QStringList ids;       // the vehicles, in order
        QString checked;       // the record whose properties are compared
        // Points at a complete set of values shared by several cases, so carA() and carWithdrawn()
        // must return references to objects that outlive the table. `read` narrows the set to what
        // the list fills.
        const Expected* values;
        QStringList read;      // the properties filled
    };
    // The common set of properties. Cases derive their own from it: without() takes names out, +
    // and << add some to a copy, and `row` itself stays as it is.
    const QStringList row = vehicleRow();
    // What the repair and withdrawal pickers read.
    const QStringList picker = QString::fromLatin1("ID VehicleTypeName VehicleName SerialNumber Color DatePurchased "
                                                   "PurchasePrice Status DailyHireCharge WeekHireCharge MonthHireCharge "
                                                   "Deposit Limit UnitPaiy HourPaiy MoID BodyID CarSaleName Descri")
                                   .split(u' ');
    const QString a = QStringLiteral("70001"), withdrawn = QStringLiteral("70003");
    // The expected IDs show the filters. VehicleSearch leaves out the withdrawn 70003 but keeps
    // 70005, which has no model, while VehicleSearchWN drops 70005 even with no conditions. The
    // underscore in "7000_" matches any one character, so it fits the plates of 70001 and 70005,
    // and also that of 70002, which is rented out and therefore not offered for repair.
    const std::vector<Case> cases = {
        {"VehicleSearch", [](ZarvDBCall& c) { return records(c.VehicleSearch()); },
         {"70001", "70002", "70004", "70005"}, a, &carA(), row},
        {"VehicleSearchR", [](ZarvDBCall& c) { return records(c.VehicleSearchR(QStringLiteral("城东店"))); },
         {"70001", "70004"}, a, &carA(), row},
        {"VehicleSearchWN", [](ZarvDBCall& c) { return records(c.VehicleSearchWN({})); },
         {"70001", "70002", "70004"}, a, &carA(),
         without(row, {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"})},
        {"VehicleNameSearchByStatus", [](ZarvDBCall& c) { return records(c.VehicleNameSearchByStatus(QStringLiteral("待租"))); },
         {"70001", "70005"}, a, &carA(), {"ID", "VehicleTypeName", "VehicleName", "SerialNumber"}},
        {"VehicleNameSearchByStatus1",
         [](ZarvDBCall& c) { return records(c.VehicleNameSearchByStatus1(QStringLiteral("待租"))); },
         {"70001", "70005"}, a, &carA(), {"ID", "VehicleTypeName", "VehicleName", "SerialNumber"}},
        {"VehicleSearchByID", [](ZarvDBCall& c) { return records(c.VehicleSearchByID(kCarA)); }, {"70001"}, a, &carA(),
         row + kWithTiers},
        {"ShowVeItem", [](ZarvDBCall& c) { return records(c.ShowVeItem(QStringLiteral("70001"))); }, {"70001"}, a,
         &carA(), {"ID", "SerialNumber", "DatePurchased", "PurchasePrice", "Color", "Status", "RShopName"}},
        // The whole name, without case: "Sedan GT" is another model.
        {"VehicleNameSearch", [](ZarvDBCall& c) { return records(c.VehicleNameSearch(QStringLiteral("sedan"))); },
         {"70001"}, a, &carA(), without(row, {"YSZSJ", "EJWH", "ZWS"})},
        // The withdrawn vehicle with the same plate comes first, the one in service last.
        {"VehicleNameSearchByNumber",
         [](ZarvDBCall& c) { return records(c.VehicleNameSearchByNumber(QStringLiteral("京A70001"))); },
         {"70003", "70001"}, a, &carA(), without(row, {"YSZSJ", "EJWH", "ZWS"})},
        {"VehicleNameSearchByColor", [](ZarvDBCall& c) { return records(c.VehicleNameSearchByColor(QStringLiteral("白"))); },
         {"70003", "70001"}, a, &carA(), without(row, {"YSZSJ", "EJWH", "ZWS"})},
        {"VehicleSearchToFix", [](ZarvDBCall& c) { return records(c.VehicleSearchToFix()); }, {"70001", "70005"}, a,
         &carA(), picker},
        {"VehicleSerachToFixBySN", [](ZarvDBCall& c) { return records(c.VehicleSerachToFixBySN(QStringLiteral("70001"))); },
         {"70001"}, a, &carA(), picker},
        {"VehicleSerachToFixBySN with a wildcard",
         [](ZarvDBCall& c) { return records(c.VehicleSerachToFixBySN(QStringLiteral("7000_"))); }, {"70001", "70005"}, a,
         &carA(), picker},
        {"VehicleSearchTY", [](ZarvDBCall& c) { return records(c.VehicleSearchTY()); }, {"70003"}, withdrawn,
         &carWithdrawn(), without(row, {"Image1"}) << QStringLiteral("TYSJ")},
        {"VehicleSearchTYR", [](ZarvDBCall& c) { return records(c.VehicleSearchTYR(QStringLiteral("城东店"))); },
         {"70003"}, withdrawn, &carWithdrawn(), without(row, {"Image1"}) << QStringLiteral("TYSJ")},
        {"VehicleSearchTYByID", [](ZarvDBCall& c) { return records(c.VehicleSearchTYByID(kCarWithdrawn)); }, {"70003"},
         withdrawn, &carWithdrawn(), without(row, {"Image1"}) << QStringLiteral("TYSJ")},
        // Read by its ID, a withdrawn vehicle has its front photo.
        {"VehicleSearchByID withdrawn", [](ZarvDBCall& c) { return records(c.VehicleSearchByID(kCarWithdrawn)); },
         {"70003"}, withdrawn, &carWithdrawn(), row + kWithTiers},
    };
    ZarvDBCall call;
    for (const Case& c : cases) {
        const std::vector<Record> got = c.call(call);
        // Compares the whole sequence, so a wrong order or a repeated vehicle fails too. EXPECT
        // lets the remaining cases run after a failure.
        EXPECT_EQ(ids(got), c.ids) << c.list;
        for (const Record& r : got) {
            // If the checked vehicle were absent, nothing would be compared here, but the ID check
            // above has then already failed, because `checked` is among `ids` in each case.
            if (r.text(QStringLiteral("ID")) != c.checked) continue;
            EXPECT_EQ(differences(r, *c.values, c.read), QString()) << c.list;
        }
    }
}

TEST_F(VehicleLists, NullColumnsLeaveOnlyTheirPropertiesEmpty) {
    ZarvDBCall call;
    // Vehicle B: no colour, seller, remarks or loan.
    const auto b = records(call.VehicleSearchByID(kCarB));
    // Must stop the test on failure, since b[0] is read below.
    ASSERT_EQ(b.size(), 1u);
    // Holds just the values vehicle B has. The comparison also names the colour, seller, remarks,
    // loan and tier price properties, and with no entry here they are expected to be empty.
    const Expected wantB{{"ID", "70002"}, {"VehicleTypeName", "Beta"}, {"VehicleName", "Sedan GT"}, {"SerialNumber", "京B70002"},
                         {"DatePurchased", "2022-07-01"}, {"Status", "租出"}, {"RShopName", "城西店"},
                         {"DailyHireCharge", "260"}, {"WeekHireCharge", "240"}, {"MonthHireCharge", "6000"},
                         {"Deposit", "5000"}, {"Limit", "250"}, {"UnitPaiy", "2.5"}, {"HourPaiy", "50"}};
    EXPECT_EQ(differences(b[0], wantB, vehicleRow() + kWithTiers), QString());

    // A vehicle whose model has no prices, and one without a model, are still listed.
    const auto all = records(call.VehicleSearch());
    // Guards the fixed positions used next. The order is 70001, 70002, 70004, 70005, so index 2 is
    // the vehicle whose model has no prices and index 3 the one without a model.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2].text(QStringLiteral("VehicleName")), QStringLiteral("Van"));
    // A price of 0 or an empty text would still be valid, so this tells a missing value from a
    // zero or blank one.
    EXPECT_FALSE(all[2].get(QStringLiteral("DailyHireCharge")).isValid());
    EXPECT_FALSE(all[3].get(QStringLiteral("VehicleTypeName")).isValid());
    EXPECT_EQ(all[3].text(QStringLiteral("SerialNumber")), QStringLiteral("粤E70005"));
}

// A value that matches nothing gives an empty list and no error. Only a text that cannot be turned
// into the number a parameter needs raises one, as the last check shows.
TEST_F(VehicleLists, LookupsFindNothingForValuesNoVehicleHas) {
    ZarvDBCall call;
    EXPECT_EQ(call.VehicleSearchR(QStringLiteral("无此店")).count(), 0);
    EXPECT_EQ(call.VehicleNameSearchByStatus(QStringLiteral("修理")).count(), 0);
    EXPECT_EQ(call.VehicleSearchByID(99999).count(), 0);
    EXPECT_EQ(call.ShowVeItem(QStringLiteral("99999")).count(), 0);
    EXPECT_EQ(call.VehicleNameSearchByNumber(QStringLiteral("京A7000")).count(), 0);  // whole plates only
    EXPECT_EQ(call.VehicleNameSearchByNumber(QStringLiteral(" 京A70001")).count(), 0);  // blanks in front count
    EXPECT_EQ(call.VehicleSerachToFixBySN(QStringLiteral("京B")).count(), 0);  // rented out
    // Unlike the underscore, which acts as a wildcard in this search, a backslash is looked for as
    // itself, and no plate contains one.
    EXPECT_EQ(call.VehicleSerachToFixBySN(QStringLiteral("\\")).count(), 0);   // a plain character
    EXPECT_EQ(call.VehicleSearchTYR(QStringLiteral("城西店")).count(), 0);
    EXPECT_EQ(call.VehicleSearchTYByID(kCarA).count(), 0);  // in service
    EXPECT_EQ(errorOf([&] { call.ShowVeItem(QStringLiteral("七")); }).number(), db::errc::TypeMismatch);
}

TEST_F(VehicleLists, PickListsGiveEachNameAndColourOfTheVehiclesInServiceOnce) {
    // Repeats the white of vehicle 70001 and the name Sedan, so either list would show an entry
    // twice if it did not remove duplicates. TY 0 marks a vehicle in service, TY 1 a withdrawn
    // one.
    insert(QStringLiteral("vehicleitem"), {{"VehicleItemID", 70006}, {"VehicleID", kSedanAlpha}, {"SerialNumber", "京F70006"},
                                          {"Color", "白"}, {"TY", 0}});
    // Only a withdrawn vehicle has this model and this colour.
    insert(QStringLiteral("vehicle"), {{"VehicleID", 50004}, {"VehicleTypeID", kBeta}, {"VehicleName", "Limo"}});
    insert(QStringLiteral("vehicleitem"), {{"VehicleItemID", 70007}, {"VehicleID", 50004}, {"SerialNumber", "京G70007"},
                                          {"Color", "紫"}, {"TY", 1}});
    ZarvDBCall call;
    const auto names = records(call.VehicleSearchDis());
    // Vehicle 70005 has no model and must not add a blank name. In the same way vehicle B, without
    // a colour, adds no blank entry to the colours below.
    EXPECT_EQ(texts(names, "VehicleName"), (QStringList{QStringLiteral("Sedan"), QStringLiteral("Sedan GT"), QStringLiteral("Van")}));
    // The expected value is taken from the record itself, so the name cannot differ here. What is
    // tested is that the record fills this property alone.
    for (const Record& r : names) EXPECT_EQ(differences(r, {{"VehicleName", r.text(QStringLiteral("VehicleName"))}}, {"VehicleName"}), QString());
    const auto colours = records(call.VehicleColorSearchDis());
    EXPECT_EQ(texts(colours, "Color"), (QStringList{QStringLiteral("白"), QStringLiteral("蓝"), QStringLiteral("黑")}));
    for (const Record& r : colours) EXPECT_EQ(differences(r, {{"Color", r.text(QStringLiteral("Color"))}}, {"Color"}), QString());
}

TEST_F(VehicleLists, EmptyFleetGivesEmptyLists) {
    // Removes the withdrawn vehicle as well, which is why VehicleSearchTY is empty too. The models
    // stay in their own table, so VehicleSearchDis has to take its names from vehicles, not from
    // models.
    exec(QStringLiteral("DELETE FROM vehicleitem"));
    ZarvDBCall call;
    EXPECT_EQ(call.VehicleSearch().count(), 0);
    EXPECT_EQ(call.VehicleSearchWN({}).count(), 0);
    EXPECT_EQ(call.VehicleSearchDis().count(), 0);
    EXPECT_EQ(call.VehicleColorSearchDis().count(), 0);
    EXPECT_EQ(call.VehicleSearchTY().count(), 0);
    EXPECT_EQ(call.VehicleSearchToFix().count(), 0);
}

}  // namespace
}  // namespace zarv::test
