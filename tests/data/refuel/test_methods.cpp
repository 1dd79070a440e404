// The refuelling and parts methods as their table declares them: the command,
// the parameters in order with their types and sizes; and what each read fills
// from the fixture's rows, a NULL column reading as an empty property.
#include <functional>

#include "data/frame/MethodTable.h"
#include "tests/data/refuel/RefuelFixture.h"
#include "tests/support/MethodTables.h"

namespace zarv::test {
namespace {

// Names at their columns' width: names 30, plates 50.
const DeclaredMethod kDeclared[] = {
    {"AddOil", "OilAdd",
     "@VehicleItemID int 5, @DateOn w 30, @OilTypeName w 25, @OilName w 25, @Price w 20, @Quentity w 50, "
     "@ZongE single 50, @EmployeeName w 30, @Descri w 100, @BGLS w 100, @bh w 100"},
    {"ModifyAddOil", "OilAddUpdate",
     "@AddOilID int 0, @DateOn w 30, @OilName w 25, @Price w 30, @Quentity w 30, @ZongE w 50, @Descri w 100, "
     "@bgls w 100"},
    {"DeleteAddOil", "OilAddDelete", "@AddOilID int 0"},
    {"ShowAddOilHis", "AddOilHis", "@VehicleItemID int 10"},
    {"ShowAddOil", "AddOilSreach", ""},
    {"ShowAddOilR", "AddOilSreachR", "@R w 30"},
    {"ShowAddOilID", "AddOilSreachByID", "@AddOilID w 30"},
    {"ShowAddOilWN", "",
     "@DateOn1 date 0, @DateOn2 date 0, @VehicleName vw 30, @SerialNumber vw 50, @RshopName vw 50"},
    {"AddFitsType", "FittingsTypeAdd", "@FittingsTypeName w 30"},
    {"RemoveFitsType", "FittingsTypeDelete", "@FittingsTypeName w 30, @FittingsTypeID int 4"},
    {"ShowFitType", "FittingsTypeSerach", ""},
    {"ShowFittingTypeID", "FittingsTypeIDSerach", "@FittingsTypeName w 30"},
    {"AddFittings", "FittingsAdd",
     "@FittingsTypeID int 10, @FittingsName w 30, @Standard w 30, @FitVehicle w 30, @Description w 100"},
    {"ModifyFittings", "FittingsUpdate",
     "@FittingsID int 20, @FittingsName w 30, @Standard w 30, @FitVehicle w 30, @Description w 100"},
    {"DeleteFittings", "FittingsDelete", "@FittingsID int 0"},
    {"ShowFittingByID", "FittingsSerachByID", "@FittingsID int 4"},
    {"ShowFitByType", "FittingsSerachByType", "@FittingsTypeID int 4"},
    {"ShowFittingsName", "FittingsSerach", ""},
    {"ShowFittingsNameByTypeName", "FittingsSerachByName", "@FittingsTypeName w 30"},
    {"AddDealer", "DearlerAdd",
     "@DealerName w 30, @Address w 50, @Phone w 15, @Email w 30, @Contract w 15, @Descri w 100"},
    {"ModifyDealer", "DearlerUpdate",
     "@DealerID w 20, @DealerName w 30, @Address w 50, @Phone w 15, @Email w 30, @Contract w 15, @Descri w 100"},
    {"RemoveDealer", "DearlerDelete", "@DealerID int 0"},
    {"ShowDealer", "DealerSerach", ""},
    {"DealerSerach1", "DearlerSerach1", "@DealerID int 4"},
    {"DealerSerachWN", "", "@DealerName vw 30, @Phone vw 15"},
    {"FittingsItemAdd", "FittingsItemAdd",
     "@FittingsID w 10, @DatePurchased w 20, @EmployeeName w 30, @Status w 50, @Price w 50, @Description w 100, "
     "@Tag w 30, @DealerName w 30"},
    {"ModifyFittingsItem", "FittingsItemUpdate",
     "@FittingsItemID w 10, @DatePurchased w 20, @EmployeeName w 30, @Status w 50, @Price w 50, @Description w 100, "
     "@Tag w 30"},
    {"RemoveFittingItem", "FittingsItemDelete", "@FittingsItemID w 20"},
    {"ShowFittingInStore", "FittingsInStoreSerach", ""},
    {"ShowInStoreByFittingID", "InStoreSerachByFittingsID", "@FittingsID int 4"},
    {"ShowInStoreByFittingItemID", "InStoreSerachByFittingsItemID", "@FittingsItemID int 4"},
    {"AddFitUse", "FittingsUseAdd",
     "@FittingsItemID w 30, @VehicleItemID w 50, @EmployeeName w 30, @PutDate w 20, @Descr w 100"},
    {"ModifyFitUse", "FittingsUseUpdate",
     "@FittingsUseID int 0, @FittingsItemID int 4, @FittingsItemID1 int 4, @VehicleItemID int 4, "
     "@EmployeeName w 30, @PutDate w 30, @Descr w 100"},
    {"ModifyFitUse1", "FittingsUseUpdate1",
     "@FittingsUseID int 0, @VehicleItemID int 4, @EmployeeName w 30, @PutDate w 30, @Descr w 100"},
    {"DeleteFitUse", "FittingsUseDelete", "@FittingsUseID int 0"},
    {"ShowFittingUse", "FittingsUseSerach", ""},
    {"ShowFittingUseBySN", "FittingsUseSerachBySN", "@SerialNumber w 50"},
    {"ShowFittingUseByName", "FittingsUseSerachByName", "@FittingsName w 30"},
    {"ShowFittingUseByType", "FittingsUseSerachByType", "@FittingsTypeName w 30"},
    {"ShowFittingUseByEm", "FittingsUseSerachByEm", "@Employeename w 30"},
    {"ShowFittingUseByID", "FittingsUseSerachByID", "@FittingsUseID w 15"},
    {"ShowFittingInStoreByDate", "FittingsInStoreSerachByDate", "@DatePurchased w 30"},
    {"ShowFittingInStoreByDateD", "FittingsInStoreSerachByDateD", "@DatePurchased w 30"},
    {"ShowFittingInStoreByDateX", "FittingsInStoreSerachByDateX", "@DatePurchased w 30"},
    {"ShowFittingInStoreByDateIn", "FittingsInStoreSerachByDateIn", "@DatePurchased1 w 30, @DatePurchased2 w 30"},
    {"ShowFittingInStoreByName", "FittingsInStoreSerachByName", "@FittingsName w 30"},
    {"ShowFittingInStoreByDealerName", "FittingsInStoreSerachByDealerName", "@DealerName w 30"},
    {"ShowFittingInStoreByEmployeeName", "FittingsInStoreSerachByEmployeeName", "@EmployeeName w 30"},
    {"ShowFittingInStoreByType", "FittingsInStoreSerachByType", "@FittingsTypeName w 30"},
    {"ShowFittingInStoreByID", "FittingsInStoreSerachByID", "@FittingsItemID w 15"},
    {"ShowAddOilBySN", "AddOilSreachBySN", "@SerialNumber w 50"},
    {"ShowAddOilBySND", "AddOilSreachBySND", "@SerialNumber w 50, @DateOn w 30"},
    {"ShowAddOilBySNX", "AddOilSreachBySNX", "@SerialNumber w 50, @DateOn w 30"},
    {"ShowAddOilBySNIn", "AddOilSreachBySNIn", "@SerialNumber w 50, @DateOn1 w 30, @DateOn2 w 30"},
    {"ShowAddOilByVe", "AddOilSreachByVe", "@VehicleName w 30"},
    {"ShowAddOilByVeD", "AddOilSreachByVeD", "@VehicleName w 30, @DateOn w 30"},
    {"ShowAddOilByVeX", "AddOilSreachByVeX", "@VehicleName w 30, @DateOn w 30"},
    {"ShowAddOilByVeIn", "AddOilSreachByVeIn", "@VehicleName w 30, @DateOn1 w 30, @DateOn2 w 30"},
    {"ShowAddOilByEm", "AddOilSreachByEm", "@EmployeeName w 30"},
    {"ShowAddOilByEmD", "AddOilSreachByEmD", "@EmployeeName w 30, @DateOn w 30"},
    {"ShowAddOilByEmX", "AddOilSreachByEmX", "@EmployeeName w 30, @DateOn w 30"},
    {"ShowAddOilByEmIn", "AddOilSreachByEmIn", "@EmployeeName w 30, @DateOn1 w 30, @DateOn2 w 30"},
    {"ShowAddOilByDateD", "AddOilSreachByDateD", "@DateOn w 30"},
    {"ShowAddOilByDateX", "AddOilSreachByDateX", "@DateOn w 30"},
    {"ShowAddOilByDateIn", "AddOilSreachByDateIn", "@DateOn1 w 30, @DateOn2 w 30"},
};

// Runs without the fixture, since it looks at declarations and needs no rows. A row of kDeclared
// holds the method, its command and its parameters as name, type and size. ShowAddOilWN and
// DealerSerachWN have parameters but an empty command, while reads such as ShowDealer have a
// command and no parameters. A method whose declaration changes needs the same change in its row,
// including the order of the parameters.
TEST(RefuelMethods, EachRunsItsCommandWithItsParametersInOrder) {
    expectDeclared("RefuelAccess", kDeclared);
}

// Adds nothing to the fixture but a suite name. GoogleTest builds a new fixture object and runs
// SetUp for each test, so the item and issue added in one test are not carried in members to the
// next.
class RefuelReads : public RefuelFixture {};

// What the full lists fill for the plain refuelling. Descri is missing on purpose: that row has no
// remark, so the property has to read empty.
const QStringList kOilListFilled = {"BGLS", "BH", "DateOn", "EmployeeName", "ID", "OilName", "OilTypeName", "Price",
                                    "Quentity", "SerialNumber", "VehicleName", "ZongE"};
// The finders by plate, model, employee and date fill the same properties as the lists except BGLS
// and BH, although the row has values for both.
const QStringList kOilFoundFilled = {"DateOn", "EmployeeName", "ID", "OilName", "OilTypeName", "Price", "Quentity",
                                     "SerialNumber", "VehicleName", "ZongE"};
// addItem gives a value to every column it writes, so a stock item shows no empty property here.
// FittingsName and FittingsTypeName are not in the item's row; they belong to the part and its
// type, reached through FittingsID.
const QStringList kItemFilled = {"DatePurchased", "DealerName", "Description", "EmployeeName", "FittingsName",
                                 "FittingsTypeName", "ID", "Price", "Status", "Tag"};

// Each read on the row with the NULL column: that property empty, the others filled.
TEST_F(RefuelReads, ReadFillTheirColumnsAndANullColumnReadsEmpty) {
    ZarvDBCall seed;
    // This one item serves both the in-store reads and the issue reads. It is issued in the next
    // step, so the in-store reads are expected to list it even then. It belongs to the engine
    // part, which is why those cases can expect a type name and the name 滤清器.
    const int item = addItem(kFilterEngine, QStringLiteral("T-1"));
    // The last argument is a null QString, so the issue has no remark, and the names expected of
    // an issue below include none. The vehicle is the east car, whose plate and model supply
    // SerialNumber and VehicleName.
    seed.AddFitUse(QString::number(item), QString::number(kCarEast), QStringLiteral("张三"), QStringLiteral("2024-05-12"),
                   QString());
    // No WHERE is needed because the fixture stores no issues, so the table holds just the one
    // added above. A second issue added before this line would make the ID ambiguous.
    const int use = scalar(QStringLiteral("SELECT FittingsUseID FROM fittingsuse")).toInt();
    // Used as both ends of a date range. The plain refuelling took place at 09:30 on that day, so
    // it is found only if the end date covers its whole day and does not stop at midnight.
    const QVariant may1 = QStringLiteral("2024-05-01");
    // The properties shared by the three issue reads. ShowFittingUse adds the model's name, and
    // ShowFittingUseByID adds the IDs of the employee, item and vehicle.
    const QStringList issue = {"DealerName", "EmployeeName", "FittingsName", "FittingsTypeName", "ID", "PutDate",
                               "SerialNumber", "Tag"};
    // A case holds the read's name, the call, the position of the row to look at and the
    // properties expected to be filled. Positions count from 0, unlike Collection::item, which
    // counts from 1: ShowDealer uses 1 to reach the second dealer, the one without an e-mail. Some
    // arguments also test matching: "sedan" has to find the model Sedan, the date 2024-04-30 has
    // to let 1 May through, and 西城 has to find 西城汽配 while the empty phone sets no condition.
    const std::vector<FilledCase> cases = {
        {"ShowAddOil", [](ZarvDBCall& c) { return records(c.ShowAddOil()); }, 0, kOilListFilled},
        {"ShowAddOilR", [this](ZarvDBCall& c) { return records(c.ShowAddOilR(kEast)); }, 0, kOilListFilled},
        {"ShowAddOilWN", [](ZarvDBCall& c) { return records(c.ShowAddOilWN({}, {}, {}, {}, {})); }, 0,
         {"BH", "DateOn", "EmployeeName", "ID", "OilName", "OilTypeName", "Price", "Quentity", "SerialNumber",
          "VehicleName", "ZongE"}},
        {"ShowAddOilID", [](ZarvDBCall& c) { return records(c.ShowAddOilID(kRefuelPlain)); }, 0,
         {"BGLS", "DateOn", "EmployeeID", "EmployeeName", "ID", "OilName", "OilTypeName", "Price", "Quentity",
          "SerialNumber", "VehicleItemID", "VehicleName", "ZongE"}},
        {"ShowAddOilHis", [](ZarvDBCall& c) { return records(c.ShowAddOilHis(kCarEast)); }, 0,
         {"DateOn", "EmployeeName", "ID", "Price", "Quentity", "ZongE"}},
        {"ShowAddOilBySN", [this](ZarvDBCall& c) { return records(c.ShowAddOilBySN(kPlateEast)); }, 0, kOilFoundFilled},
        {"ShowAddOilByVeD", [](ZarvDBCall& c) { return records(c.ShowAddOilByVeD("sedan", "2024-04-30")); }, 0,
         kOilFoundFilled},
        {"ShowAddOilByEm", [](ZarvDBCall& c) { return records(c.ShowAddOilByEm("张三")); }, 0, kOilFoundFilled},
        {"ShowAddOilByDateIn", [may1](ZarvDBCall& c) { return records(c.ShowAddOilByDateIn(may1, may1)); }, 0,
         kOilFoundFilled},
        {"ShowDealer", [](ZarvDBCall& c) { return records(c.ShowDealer()); }, 1,
         {"Address", "Contract", "DealerName", "ID", "Phone"}},
        {"DealerSerach1", [](ZarvDBCall& c) { return records(c.DealerSerach1(QString::number(kDealerNoMail))); }, 0,
         {"Address", "Contract", "DealerName", "Phone"}},
        {"DealerSerachWN", [](ZarvDBCall& c) { return records(c.DealerSerachWN("西城", "")); }, 0,
         {"Address", "Contract", "DealerName", "ID", "Phone"}},
        {"ShowFitType", [](ZarvDBCall& c) { return records(c.ShowFitType()); }, 0, {"FittingsTypeName", "ID"}},
        {"ShowFittingTypeID", [](ZarvDBCall& c) { return records(c.ShowFittingTypeID("车身")); }, 0,
         {"FittingsTypeName", "ID"}},
        {"ShowFitByType", [](ZarvDBCall& c) { return records(c.ShowFitByType(kTypeBody)); }, 0,
         {"FitVehicle", "FittingsName", "ID", "Standard"}},
        {"ShowFittingByID", [](ZarvDBCall& c) { return records(c.ShowFittingByID(kFilterEngine)); }, 0,
         {"Description", "FitVehicle", "FittingsName", "ID", "Standard"}},
        {"ShowFittingsName", [](ZarvDBCall& c) { return records(c.ShowFittingsName()); }, 1, {"FittingsName", "ID"}},
        {"ShowFittingsNameByTypeName", [](ZarvDBCall& c) { return records(c.ShowFittingsNameByTypeName("发动机")); }, 0,
         {"FittingsName"}},
        {"ShowFittingInStore", [](ZarvDBCall& c) { return records(c.ShowFittingInStore()); }, 0, kItemFilled},
        {"ShowInStoreByFittingItemID", [item](ZarvDBCall& c) { return records(c.ShowInStoreByFittingItemID(item)); },
         0, kItemFilled + QStringList{"EmployeeID"}},
        {"ShowFittingInStoreByName", [](ZarvDBCall& c) { return records(c.ShowFittingInStoreByName("滤清器")); }, 0,
         kItemFilled},
        {"ShowFittingUse", [](ZarvDBCall& c) { return records(c.ShowFittingUse()); }, 0,
         issue + QStringList{"VehicleName"}},
        {"ShowFittingUseByEm", [](ZarvDBCall& c) { return records(c.ShowFittingUseByEm("张三")); }, 0, issue},
        {"ShowFittingUseByID", [use](ZarvDBCall& c) { return records(c.ShowFittingUseByID(use)); }, 0,
         issue + QStringList{"EmployeeID", "FittingsItemID", "VehicleItemID"}},
    };
    // Building the table reads nothing, as the calls sit in lambdas; they run when expectFilled
    // hands them a ZarvDBCall. The captured item and use IDs must therefore be set before the
    // table is built, and the rows must still be there now.
    expectFilled(cases);
}

TEST_F(RefuelReads, ValuesComeBackTrimmedAndIdsAsText) {
    ZarvDBCall call;
    const Collection<OilAdd> all = call.ShowAddOil();
    // An ASSERT, because the lines below take items 1 and 2 and make no sense with fewer rows.
    ASSERT_EQ(all.count(), 2);
    // The fixture stores this grade as " 93# ", so the equality holds only if the blanks at both
    // ends are removed on reading.
    EXPECT_EQ(all.item(1).getOilName().toString(), QStringLiteral("93#"));
    // The column was filled from an int, yet callers compare and pass on the ID as text, so it has
    // to come back as plain digits.
    EXPECT_EQ(all.item(1).getID().toString(), QString::number(kRefuelPlain));
    // The price has to return with the digits it was given, without padding zeros or a binary
    // approximation such as 7.3499999.
    EXPECT_EQ(all.item(1).getPrice().toString(), QStringLiteral("7.35"));
    // The second refuelling is 30.5 at 8.1, which makes exactly 247.05; a total that passed
    // through rounding or a different scale would show up here.
    EXPECT_EQ(all.item(2).getZongE().toString(), QStringLiteral("247.05"));
    // A time is given as year-month-day, a blank and the time with its seconds. The seconds are
    // written even when they are zero, so texts in this form also sort by time.
    EXPECT_EQ(all.item(2).getDateOn().toString(), QStringLiteral("2024-05-31 18:00:00"));
}

// Nothing runs on an object whose connection failed; the readers give nothing.
TEST_F(RefuelReads, AnObjectWhoseConnectionFailedRunsNothing) {
    // The connection is broken before the object is built, so it starts out unconnected instead of
    // losing a working connection halfway. The assertion after it makes sure the rest really tests
    // that state.
    breakConnection();
    ZarvDBCall call;
    ASSERT_FALSE(call.DBConnected());
    // A count cannot be below zero, so a sum of zero means that each of the five readers came back
    // empty. The two searches are included because they name no procedure in the table and could
    // take another path than the plain reads.
    EXPECT_EQ(call.ShowAddOil().count() + call.ShowFittingInStore().count() + call.ShowDealer().count() +
                  call.ShowAddOilWN({}, {}, {}, {}, {}).count() + call.DealerSerachWN({}, {}).count(),
              0);
    // This writer reports through its return value, and an invalid QVariant tells the caller that
    // nothing was stored. The arguments are otherwise acceptable, with a part type that exists, so
    // the missing connection is the reason.
    EXPECT_FALSE(call.AddFittings(kTypeEngine, "新件", "X", "通用", "").isValid());
    // This writer and the two after it give no result that is looked at; they must simply return.
    // An exception leaving one of them would fail the test.
    call.AddOil(kCarEast, "2024-06-01 08:00", "汽油", "93#", "7", "10", 70, "张三", "", "", "JY1");
    call.AddDealer("新商", "", "", "", "", "");
    call.FittingsItemAdd(kFilterEngine, "2024-06-01", "张三", "可用", "1", "", "T", "东方配件");
    // The counts do not go through the unconnected object, so they show what the tables really
    // hold: the two refuellings of the fixture and nothing from the call above.
    EXPECT_EQ(count("AddOil"), 2);
    EXPECT_EQ(count("dealer"), 2);
    // The fixture has two parts and no stock items, so the sum stays at 2 + 0. Either the refused
    // part or the refused item, if stored, would raise it to 3.
    EXPECT_EQ(count("fittings") + count("fittingsitem"), 2);
}

}  // namespace
}  // namespace zarv::test
