/*
 * Stores a small fixed fleet for tests that need vehicles to work on. SetUp adds no rows of its
 * own; a test or a derived fixture calls addFleet when it wants the fleet, so others can start
 * without it. The rows go in from parent to child: shops, makes, models, then vehicles, each
 * naming IDs or shops inserted before it.
 */
#include "tests/data/fleet/FleetFixture.h"

namespace zarv::test {

void FleetFixture::SetUp() {
    DbTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
}

// Call it once per test: the IDs are fixed constants, so a second call would insert the same ones
// again.
void FleetFixture::addFleet() const {
    insertShops({kEast, kWest});
    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", kAlpha}, {"VehicleTypeName", "Alpha"}});
    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", kBeta}, {"VehicleTypeName", "Beta"}});
    // The column name limit is quoted because LIMIT is an SQL keyword.
    insert(QStringLiteral("vehicle"), {{"VehicleID", kSedan}, {"VehicleTypeID", kAlpha}, {"VehicleName", "Sedan"},
                                       {"DailyHireCharge", "200"}, {"WeekHireCharge", "180"}, {"MonthHireCharge", "4500"},
                                       {"Deposit", "3000"}, {"\"limit\"", "300"}, {"UnitPaiy", "1.5"}, {"HourPaiy", "30"},
                                       {"Description", "标准价"}, {"DailyHireChargeW", "170"}, {"MonthHireCharge3", "120"},
                                       {"MonthHireCharge6", "350"}, {"MonthHireCharge12", "9000"}, {"UnitPaiyD", "2"},
                                       {"HourPaiyD", "40"}});
    // A model without a remark.
    insert(QStringLiteral("vehicle"), {{"VehicleID", kVan}, {"VehicleTypeID", kBeta}, {"VehicleName", "Van"},
                                       {"DailyHireCharge", "300"}, {"MonthHireCharge", "7000"}});
    // The most completely filled vehicle. Its BS of 19600 is 400 short of its XBYS of 20000, while
    // the second car, at 10000, is far from it.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kCarA}, {"VehicleID", kSedan}, {"SerialNumber", "粤A70001"}, {"DatePurchased", "2023-03-15"},
            {"PurchasePrice", "158000.5"}, {"Color", "白"}, {"Status", "待租"}, {"MoID", "M-1"}, {"BodyID", "B-1"},
            {"CarSaleName", "东方汽贸"}, {"Descri", "备注A"}, {"EmployeeName", "张三"}, {"YSZ", "2024-05-20"},
            {"YLF", "YLF-1"}, {"BXK", "BXK-1"}, {"BeiJian", "千斤顶"}, {"Image1", "/p/1.jpg"}, {"Image6", "/p/6.jpg"},
            {"NSSJ", "2024-06-30"}, {"BS", "19600"}, {"XBYS", "20000"}, {"YGF", "2024-06-14"}, {"YSZSJ", "2024-07-01"},
            {"EJWH", "2024-06-15"}, {"ZWS", 5}, {"RShopName", kEast}, {"TY", 0}});
    // No purchase price; in the other shop.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kCarB}, {"VehicleID", kSedan}, {"SerialNumber", "粤A70002"}, {"Color", "黑"},
            {"Status", "待租"}, {"DatePurchased", "2022-07-01"}, {"RShopName", kWest}, {"NSSJ", "2024-07-01"},
            {"BS", "10000"}, {"XBYS", "20000"}, {"TY", 0}});
    // Has no NSSJ, BS or XBYS, so those columns keep whatever the table gives them by default.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kCarRented}, {"VehicleID", kVan}, {"SerialNumber", "粤B70003"}, {"Color", "银"},
            {"Status", "租出"}, {"RShopName", kEast}, {"TY", 0}});
    // Its Status is 待租, as on the free cars; TY of 1 and the TYSJ date are what mark it as
    // withdrawn, so a query on Status alone would take it in.
    insert(QStringLiteral("vehicleitem"),
           {{"VehicleItemID", kCarWithdrawn}, {"VehicleID", kVan}, {"SerialNumber", "粤B70004"}, {"Status", "待租"},
            {"RShopName", kEast}, {"NSSJ", "2024-01-01"}, {"TYSJ", "2024-02-01"}, {"TY", 1}});
}

}  // namespace zarv::test
