// The vehicles a new contract may take (free and in service, by model or by
// make), the vehicle read for the contract dialog, and the pledge kinds.
#include "tests/data/hire/HireFixture.h"

namespace zarv::test {
namespace {

// Adds nothing to HireFixture. The class exists so that the tests below carry their own suite name
// while they share the fixture's rows and helpers.
class HireVehicles : public HireFixture {};

// The expected texts of vehicle 70001, keyed by property name. One table serves all the reads:
// each test passes the names it wants compared, so a key such as YSZ can stand here although only
// the lists by make are checked for it. Status1 has no entry, and the contract dialog test relies
// on that for its empty mark, so adding one would change what that test expects.
const Expected& freeEast() {
    static const Expected e{{"ID", "70001"},
                            {"VehicleTypeName", "Alpha"},
                            {"VehicleName", "Sedan"},
                            {"SerialNumber", "京A70001"},
                            {"Color", "白"},
                            {"Status", "待租"},
                            {"DatePurchased", "2023-03-15"},
                            {"PurchasePrice", "158000"},
                            {"RShopName", "城东店"},
                            {"DailyHireCharge", "200"},
                            {"WeekHireCharge", "180"},
                            {"MonthHireCharge", "4500"},
                            {"Deposit", "3000"},
                            {"Limit", "300"},
                            {"UnitPaiy", "1.5"},
                            {"HourPaiy", "30"},
                            {"MoID", "M-1"},
                            {"BodyID", "B-1"},
                            {"CarSaleName", "东方汽贸"},
                            {"Descri", "车况好"},
                            {"EmployeeName", "张三"},
                            {"YSZ", "2023-03-20"},
                            {"YLF", "YLF-1"},
                            {"BXK", "BXK-1"},
                            {"BeiJian", "千斤顶"},
                            {"DailyHireChargeW", "170"},
                            {"MonthHireCharge3", "120"},
                            {"MonthHireCharge6", "350"},
                            {"MonthHireCharge12", "9000"}};
    return e;
}

// Three searches by model run on the same rows: the plain one, the one for a reservation, and the
// latter narrowed to a shop. The first two must find the same vehicles and differ in the columns
// compared.
TEST_F(HireVehicles, FreeVehiclesOfAModel) {
    ZarvDBCall call;
    // Not the vehicles on hire, in repair or withdrawn.
    const auto all = call.HireVehicleSearch(QStringLiteral("Sedan"));
    // The order counts too. Items are numbered from 1, so item(1) below is 70001 and item(2) is
    // 70002, the vehicle without a purchase date.
    EXPECT_EQ(ids(all), (QStringList{"70001", "70002"}));
    EXPECT_EQ(differences(all.item(1), freeEast(),
                          split("ID, VehicleName, SerialNumber, Status, DatePurchased, DailyHireCharge, WeekHireCharge, "
                                "MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, RShopName, VehicleTypeName")),
              QString());
    // A vehicle without a purchase date is listed with that field empty.
    EXPECT_EQ(all.item(2).text(QStringLiteral("DatePurchased")), QString());

    // Compared with the first search, Color is checked here in place of Status and
    // VehicleTypeName.
    const auto forReservation = call.HireVehicleSearch1(QStringLiteral("Sedan"));
    EXPECT_EQ(ids(forReservation), (QStringList{"70001", "70002"}));
    EXPECT_EQ(differences(forReservation.item(1), freeEast(),
                          split("ID, VehicleName, SerialNumber, Color, DatePurchased, DailyHireCharge, WeekHireCharge, "
                                "MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, RShopName")),
              QString());
    // Of the two free sedans, 70001 belongs to 城东店, so the shop condition leaves 70002 alone.
    EXPECT_EQ(ids(call.HireVehicleSearch1R(QStringLiteral("Sedan"), QStringLiteral("城西店"))), QStringList{"70002"});
    EXPECT_TRUE(call.HireVehicleSearch1R(QStringLiteral("Coupe"), QStringLiteral("城东店")).isEmpty());
    EXPECT_TRUE(call.HireVehicleSearch(QStringLiteral("Van")).isEmpty());
    // The model name is passed as given: blanks before it make another name.
    EXPECT_TRUE(call.HireVehicleSearch(QStringLiteral(" Sedan")).isEmpty());
}

// Both searches by make must give the same vehicles and the same full row, so one list of names
// serves both comparisons.
TEST_F(HireVehicles, FreeVehiclesOfAMake) {
    ZarvDBCall call;
    const QStringList row =
        split("ID, VehicleTypeName, VehicleName, SerialNumber, Color, DatePurchased, PurchasePrice, Status, RShopName, "
              "DailyHireCharge, WeekHireCharge, MonthHireCharge, Deposit, Limit, UnitPaiy, HourPaiy, MoID, BodyID, "
              "CarSaleName, Descri, EmployeeName, YSZ, YLF, BXK, BeiJian");
    const auto alpha = call.VehicleSearchByTypeDZ(QStringLiteral("Alpha"));
    EXPECT_EQ(ids(alpha), (QStringList{"70001", "70002"}));
    EXPECT_EQ(differences(alpha.item(1), freeEast(), row), QString());
    // The make is given in lower case here, while the rows say Alpha: this search must find it
    // whatever the letter case.
    const auto alpha1 = call.VehicleSearchByTypeDZ1(QStringLiteral("alpha"));
    EXPECT_EQ(ids(alpha1), (QStringList{"70001", "70002"}));
    EXPECT_EQ(differences(alpha1.item(1), freeEast(), row), QString());
    EXPECT_EQ(ids(call.VehicleSearchByTypeDZ(QStringLiteral("Beta"))), QStringList{"70007"});
    EXPECT_TRUE(call.VehicleSearchByTypeDZ(QStringLiteral("Gamma")).isEmpty());
}

// Reads one vehicle by its ID, passed as text. The three outcomes to keep apart are a row, an
// empty collection and an error.
TEST_F(HireVehicles, TheVehicleOfANewContract) {
    ZarvDBCall call;
    const auto one = call.ShowVeItemByID(QStringLiteral("70001"));
    // An ASSERT, because item(1) below needs a record to be there.
    ASSERT_EQ(one.count(), 1);
    // Not held by a reservation window: the mark reads empty.
    EXPECT_EQ(differences(one.item(1), freeEast(),
                          split("ID, SerialNumber, DatePurchased, Deposit, Color, VehicleName, DailyHireCharge, "
                                "MonthHireCharge, WeekHireCharge, HourPaiy, Limit, UnitPaiy, RShopName, Status1, "
                                "DailyHireChargeW, MonthHireCharge3, MonthHireCharge6, MonthHireCharge12")),
              QString());
    // Sets the mark straight in the table, so the next read shows that Status1 comes from the row
    // and is not a fixed empty text.
    exec(QStringLiteral("UPDATE vehicleitem SET Status1 = '1' WHERE VehicleItemID = ?"), {kCarFree});
    EXPECT_EQ(texts(call.ShowVeItemByID(QStringLiteral("70001")), "Status1"), QStringList{"1"});
    // A well-formed ID without a row is no error and gives an empty collection, whereas a text
    // that is no number raises TypeMismatch.
    EXPECT_TRUE(call.ShowVeItemByID(QStringLiteral("79999")).isEmpty());
    EXPECT_EQ(errorOf([&] { call.ShowVeItemByID(QStringLiteral("七万")); }).number(), db::errc::TypeMismatch);
}

// The kinds are expected in a set order, and the row added below must come last for the checks on
// last() to hold.
TEST_F(HireVehicles, PledgeKinds) {
    ZarvDBCall call;
    EXPECT_EQ(texts(call.ShowPawn(), "PawnName"),
              (QStringList{"身份证", "驾驶证", "户口本", "护照", "营业执照"}));
    // A kind without a name reads as an empty name and does not spoil the list.
    exec(QStringLiteral("INSERT INTO pawn (PawnName) VALUES (NULL)"));
    const auto withNull = call.ShowPawn();
    // Five kinds from the fixture and the nameless one make 6: the row is kept, not skipped.
    EXPECT_EQ(withNull.count(), 6);
    EXPECT_EQ(withNull.last().text(QStringLiteral("PawnName")), QString());
    // The ID is filled, so the empty name above belongs to the stored row and not to a blank
    // record.
    EXPECT_FALSE(withNull.last().text(QStringLiteral("ID")).isEmpty());
    exec(QStringLiteral("DELETE FROM pawn"));
    // An empty table gives an empty collection, not an error.
    EXPECT_TRUE(call.ShowPawn().isEmpty());
}

}  // namespace
}  // namespace zarv::test
