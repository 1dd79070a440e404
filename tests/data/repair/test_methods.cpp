// The repair methods as their table declares them: the command, the parameters
// in order with their types and sizes; and what each read fills from the
// fixture's rows, a NULL column reading as an empty property.
#include <functional>

#include "data/frame/MethodTable.h"
#include "tests/data/repair/RepairFixture.h"
#include "tests/support/MethodTables.h"

namespace zarv::test {
namespace {

// SHOP has to be a macro holding a string literal, because ModifyRepairShop's row sets another
// literal right before it and the two are joined when compiled: "@RepairShopID int 0, " and then
// the five shop parameters. A change to a shop column's width made here reaches both the add row
// and the modify row. The name is dropped again after the table.
#define SHOP "@RepairShopName w 30, @Address w 50, @Phone w 30, @Email w 30, @Contract w 30"
// Names at their columns' width: repair shops 30, repair types 20, employees 30, models 30, plates 20.
const DeclaredMethod kDeclared[] = {
    {"RepairAdd", "RepairShopAdd", SHOP},
    {"ModifyRepairShop", "RepairShopModify", "@RepairShopID int 0, " SHOP},
    {"RemoveRepairShop", "RepairShopDelete", "@RepairShopID w 20"},
    {"ShowRepairShop", "RepairShopSearch", ""},
    {"RepairShopSerach", "RepairShopSerach", ""},
    {"ShowRepairShopID", "RepairShopSerach1", "@RepairShopID int 0"},
    {"RepairShopSerachByName", "RepairShopSearchByName", "@RepairShopName v 50"},
    {"RepairShopSerachByWN", "", "@RepairShopName vw 30, @Phone vw 30"},
    {"AddFixType", "FixTypeAdd", "@FixTypeName w 20"},
    {"AddFixName", "FixNameAdd", "@FixTypeID w 30, @FixName w 30"},
    {"ShowFixType", "FixTypeSerach", ""},
    {"FixNameSerach", "FixNameSerach", "@FixTypeID int 4"},
    {"ShowFixName", "ShowFixName", ""},
    {"ShowFixNameByName", "FixNameSerachByFT", "@FixTypeName c 20"},
    {"FixAdd", "FixAdd",
     "@RepairShopName w 30, @VehicleItemID w 10, @EmployeeName w 30, @FixTypeName w 20, @FixName w 100, "
     "@DateOn w 25, @DateOffYJ w 10, @FeeYuJi w 10, @Descr w 100, @bh w 100"},
    {"FixComplete", "FixComplete", "@FixID w 20, @VehicleItemID w 20, @DateOff w 20, @FeeFix w 30, @Descr w 100"},
    {"FixVehicleSearch", "FixSerachByNumber", "@SerialNumber w 20"},
    {"FixVehicleSearchByNumber", "FixSerachByNumberHis", "@SerialNumber w 20"},
    {"ShowFixHisByID", "FixHisByID", "@FixID int 4"},
    {"ShowFixHis", "FixHis", ""},
    {"ShowFixHisR", "FixHisR", "@R w 30"},
    {"ShowFixHisByRS", "FixHisByRepairShop", "@RepairShopName w 30"},
    {"ShowFixHisByRSD", "FixHisByRepairShopD", "@RepairShopName w 30, @DateOff w 30"},
    {"ShowFixHisByRSX", "FixHisByRepairShopX", "@RepairShopName w 30, @DateOff w 30"},
    {"ShowFixHisByRSIn", "FixHisByRepairShopIn", "@RepairShopName w 30, @DateOff1 w 30, @DateOff2 w 30"},
    {"VehicleSearchInFix", "VehicleSerachInFix", ""},
    {"VehicleSearchInFixR", "VehicleSerachInFixR", "@R v 50"},
    {"ShowFixHisByEmployee", "FixHisByEmployee", "@EmployeeName w 30"},
    {"ShowFixHisByWN", "", "@DateOn1 date 0, @DateOn2 date 0, @VehicleName vw 30, @SerialNumber vw 20, @R vw 30"},
    {"ShowFixHisByEmD", "FixHisByEmployeeD", "@EmployeeName w 30, @DateOff w 30"},
    {"ShowFixHisByEmX", "FixHisByEmployeeX", "@EmployeeName w 30, @DateOff w 30"},
    {"ShowFixHisByEmIn", "FixHisByEmployeeIn", "@EmployeeName w 30, @DateOff1 w 30, @DateOff2 w 30"},
    {"ShowFixHisByVe", "FixHisByVeName", "@VehicleName w 30"},
    {"ShowFixHisByVeD", "FixHisByVeNameD", "@VehicleName w 30, @DateOff w 30"},
    {"ShowFixHisByVeX", "FixHisByVeNameX", "@VehicleName w 30, @DateOff w 30"},
    {"ShowFixHisByVeIn", "FixHisByVeNameIn", "@VehicleName w 30, @DateOff1 w 30, @DateOff2 w 30"},
    {"ShowFixHisBySN", "FixHisBySN", "@SerialNumber w 20"},
    {"ShowFixHisBySND", "FixHisBySND", "@SerialNumber w 20, @DateOff w 30"},
    {"ShowFixHisBySNX", "FixHisBySNX", "@SerialNumber w 20, @DateOff w 30"},
    {"ShowFixHisBySNIn", "FixHisBySNIn", "@SerialNumber w 20, @DateOff1 w 30, @DateOff2 w 30"},
    {"ShowFixHisByFixType", "FixHisByFixType", "@FixTypeName w 20"},
    {"ShowFixHisByFixTypeD", "FixHisByFixTypeD", "@FixTypeName w 20, @DateOff w 30"},
    {"ShowFixHisByFixTypeX", "FixHisByFixTypeX", "@FixTypeName w 20, @DateOff w 30"},
    {"ShowFixHisByFixTypeIn", "FixHisByFixTypeIn", "@FixTypeName w 20, @DateOff1 w 30, @DateOff2 w 30"},
    {"ShowFixHisByDateD", "FixHisByFixDateD", "@DateOff w 30"},
    {"ShowFixHisByDateX", "FixHisByFixDateX", "@DateOff w 30"},
    {"ShowFixHisByDateIn", "FixHisByDateIn", "@DateOff1 w 30, @DateOff2 w 30"},
    {"ModifyFix", "FixUpDate",
     "@FixID int 0, @VehicleItemID int 4, @RepairShopName w 30, @EmployeeName w 50, @FixTypeName w 50, "
     "@FixName w 100, @DateOn w 30, @DateOffYJ w 30, @FeeFix w 50, @Descr w 100"},
    {"DeleteFixHis", "FixDelete", "@FixID int 0"},
    {"DeleteFixTypeByName", "FixTypeDeleteByName", "@FixTypeName w 20"},
};
#undef SHOP

// The table rows give the method, its command and its parameter list, in that order. Method names
// keep their spelling, such as RepairShopSerach, because the reads below call them by the same
// spelling.
TEST(RepairMethods, EachRunsItsCommandWithItsParametersInOrder) {
    expectDeclared("RepairAccess", kDeclared);
}

class RepairReads : public RepairFixture {};

// These are the property names a read must leave non-empty on a completed repair without remarks.
// BH is not among them: the searches that expect kFound do not fill it, while those that expect
// kListed do.
const QStringList kFound = {"DateOff", "DateOn", "EmployeeName", "FeeFix", "FixName", "FixTypeName", "ID",
                            "RepairshopName", "SerialNumber", "VehicleName"};
// kListed is built from kFound when the program starts, and objects in one file are initialised in
// the order they are written, so kFound has to stay above it.
const QStringList kListed = kFound + QStringList{"BH"};
// Email is left out because the last shop row has none. ShowRepairShopID has a list of its own
// below, since that read does not fill ID either.
const QStringList kShopFilled = {"Address", "Contract", "ID", "Phone", "RepairshopName"};

// Each read on its last row, a completed repair without remarks, an open one, or the shop
// without an e-mail: the NULL properties empty, the others filled.
TEST_F(RepairReads, ReadsFillTheirColumnsAndANullColumnReadsEmpty) {
    // This repair gets no end, so it stays open. It is the row behind
    // FixVehicleSearch(kPlateEast2), whose list has FeeYuJi but neither DateOff nor FeeFix, and it
    // puts a vehicle in repair for VehicleSearchInFix to give.
    addFix(kCarEast2, QStringLiteral("WX20240510080000"), QStringLiteral("2024-05-10 08:00:00"));
    // This is the completed repair the history reads must end on: kListed and kFound name DateOff
    // and FeeFix, which the open repair leaves empty. Changing the order of the two calls or their
    // dates can make another row the last one. Its shop, start and end also fit the search values
    // in the cases below.
    const int fix = addFix(kCarEast, QStringLiteral("WX20240503090705"), QStringLiteral("2024-05-03 09:07:05"),
                           QStringLiteral("2024-05-06 17:00:00"), QStringLiteral("西城汽修"));
    // The fixture has no repair names of its own, so this row is what ShowFixName, FixNameSerach
    // and ShowFixNameByName all find. The first takes no filter, the second goes by the type's ID
    // 72001 and the third by that type's name, 机修.
    insert(QStringLiteral("fixname"), {{"FixNameID", 73001}, {"FixTypeID", 72001}, {"FixName", "换机油"}});
    // The lower bound is text and not a QDate, so the cases also show that the searches take dates
    // as text, even ShowFixHisByWN, whose parameters are declared as dates.
    const QVariant may1 = QStringLiteral("2024-05-01");
    // Each case holds a label, the read to run and the properties expected to be filled. The
    // lambdas get the call object as an argument, copy fix and may1, and capture this only where
    // they need the fixture's plates or shop. ShowFixHisByWN shows the range at its edge: the
    // repair started on 2024-05-03 at 09:07:05 and the upper bound is 2024-05-03, so it is found
    // only if the last day counts whole.
    const std::vector<FilledCase> cases = {
        {"ShowRepairShop", [](ZarvDBCall& c) { return records(c.ShowRepairShop()); }, kShopFilled},
        {"RepairShopSerach", [](ZarvDBCall& c) { return records(c.RepairShopSerach()); }, kShopFilled},
        {"ShowRepairShopID", [](ZarvDBCall& c) { return records(c.ShowRepairShopID(kShopNoMail)); },
         {"Address", "Contract", "Phone", "RepairshopName"}},
        {"RepairShopSerachByName", [](ZarvDBCall& c) { return records(c.RepairShopSerachByName("西城汽修")); },
         kShopFilled},
        {"RepairShopSerachByWN", [](ZarvDBCall& c) { return records(c.RepairShopSerachByWN("西城", "6543")); },
         kShopFilled},
        {"ShowFixType", [](ZarvDBCall& c) { return records(c.ShowFixType()); }, {"FixTypeName", "ID"}},
        {"FixNameSerach", [](ZarvDBCall& c) { return records(c.FixNameSerach("72001")); }, {"FixName", "ID"}},
        {"ShowFixName", [](ZarvDBCall& c) { return records(c.ShowFixName()); }, {"FixName", "ID"}},
        {"ShowFixNameByName", [](ZarvDBCall& c) { return records(c.ShowFixNameByName("机修")); }, {"FixName"}},
        {"FixVehicleSearch", [this](ZarvDBCall& c) { return records(c.FixVehicleSearch(kPlateEast2)); },
         {"BH", "DateOn", "EmployeeName", "FeeYuJi", "FixName", "FixTypeName", "ID", "RepairshopName"}},
        {"FixVehicleSearchByNumber", [this](ZarvDBCall& c) { return records(c.FixVehicleSearchByNumber(kPlateEast)); },
         {"DateOff", "DateOn", "EmployeeName", "FeeFix", "FixName", "FixTypeName", "ID", "RepairshopName"}},
        {"ShowFixHisByID", [fix](ZarvDBCall& c) { return records(c.ShowFixHisByID(fix)); },
         kListed + QStringList{"VehicleItemID"}},
        {"ShowFixHis", [](ZarvDBCall& c) { return records(c.ShowFixHis()); }, kListed},
        {"ShowFixHisR", [this](ZarvDBCall& c) { return records(c.ShowFixHisR(kEast)); }, kListed},
        {"ShowFixHisByWN", [may1](ZarvDBCall& c) { return records(c.ShowFixHisByWN(may1, "2024-05-03", "", "", {})); },
         kListed},
        {"ShowFixHisByRSIn", [may1](ZarvDBCall& c) { return records(c.ShowFixHisByRSIn("西城汽修", may1, "2024-05-31")); },
         kFound},
        {"ShowFixHisByEmployee", [](ZarvDBCall& c) { return records(c.ShowFixHisByEmployee("张三")); }, kFound},
        {"ShowFixHisByVeD", [may1](ZarvDBCall& c) { return records(c.ShowFixHisByVeD("sedan", may1)); }, kFound},
        {"ShowFixHisBySNX", [this](ZarvDBCall& c) { return records(c.ShowFixHisBySNX(kPlateEast, "2024-05-07")); },
         kFound},
        {"ShowFixHisByDateIn", [may1](ZarvDBCall& c) { return records(c.ShowFixHisByDateIn(may1, "2024-05-06")); },
         kFound},
        {"VehicleSearchInFix", [](ZarvDBCall& c) { return records(c.VehicleSearchInFix()); },
         {"ID", "SerialNumber", "Status", "VehicleName", "VehicleTypeName"}},
    };
    expectFilled(cases);
}

// The shop without an e-mail is found by every search that takes it in.
TEST_F(RepairReads, AShopWithoutAnEmailIsFoundByEverySearch) {
    ZarvDBCall call;
    // The property is spelled RepairshopName, with a small s, unlike the parameter
    // @RepairShopName. The names come back in the order of the rows, and the comparisons below
    // depend on that order.
    const auto names = [](const Collection<RepairShop>& c) { return texts(c, "RepairshopName"); };
    const QStringList both = {"东风修理厂", "西城汽修"};
    EXPECT_EQ(names(call.ShowRepairShop()), both);
    EXPECT_EQ(names(call.RepairShopSerach()), both);
    // An empty search text does not narrow the search, so two of them give both shops.
    EXPECT_EQ(names(call.RepairShopSerachByWN("", "")), both);
    // A part of the name is enough here: 汽修 occurs in 西城汽修 but not in 东风修理厂.
    EXPECT_EQ(names(call.RepairShopSerachByWN("汽修", "")), QStringList{"西城汽修"});
    // The second argument is matched against a part of the phone number in the same way.
    EXPECT_EQ(names(call.RepairShopSerachByWN("", "0206")), QStringList{"西城汽修"});
    // The quote must reach the database as part of the value. No shop name contains o', so the
    // result is an empty list; a statement broken by the quote would raise an error and fail the
    // test.
    EXPECT_EQ(names(call.RepairShopSerachByWN("o'", "")), QStringList{});
    EXPECT_EQ(names(call.RepairShopSerachByName("西城汽修")), QStringList{"西城汽修"});
    EXPECT_EQ(names(call.RepairShopSerachByName("西城")), QStringList{});  // the whole name only
    EXPECT_EQ(names(call.ShowRepairShopID(kShopNoMail)), QStringList{"西城汽修"});
    // Items are counted from 1, so item(1) is the only shop found. Its missing e-mail has to read
    // as empty text.
    EXPECT_TRUE(call.ShowRepairShopID(kShopNoMail).item(1).getEmail().toString().isEmpty());
}

// Nothing runs on an object whose connection failed; the readers give nothing.
TEST_F(RepairReads, AnObjectWhoseConnectionFailedRunsNothing) {
    // The connection has to be broken before the object is made, since the test is about an object
    // that failed to connect. The assertion on DBConnected stops the test if the object connected
    // after all, as the checks below would then prove nothing.
    breakConnection();
    ZarvDBCall call;
    ASSERT_FALSE(call.DBConnected());
    // Counts are not negative, so a sum of 0 means that each of the six reads came back empty. The
    // fixture does hold shops and repair types, so a working connection would give more than 0.
    EXPECT_EQ(call.ShowRepairShop().count() + call.ShowFixHis().count() + call.ShowFixType().count() +
                  call.ShowFixHisByWN({}, {}, {}, {}, {}).count() + call.RepairShopSerachByWN({}, {}).count() +
                  call.VehicleSearchInFix().count(),
              0);
    // The writes stand outside errorOf, so they must return without raising an error. A new shop
    // name and a new type name are used, so that a duplicate cannot be the reason why nothing is
    // stored.
    call.RepairAdd("新厂", "", "", "", "");
    call.FixAdd("东风修理厂", kCarEast, "张三", "机修", "", "2024-06-01 08:00", "2024-06-02", "100", "", "WX1");
    call.AddFixType("电工");
    // The 4 is made up of the fixture's two shops and two repair types, with no repair: 2 + 0 + 2.
    // One stored row from the three writes would make it 5.
    EXPECT_EQ(count("repairshop") + count("fix") + count("fixtype"), 4);
}

}  // namespace
}  // namespace zarv::test
