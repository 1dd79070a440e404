/*
 * Seeds one small, fixed set of rows by inserting straight into the tables, so the tests start
 * from known data without relying on the methods they check. Rows go in parents first: shops and
 * the model before the vehicles, vehicles before their refuellings, part types before parts. Stock
 * items are not part of the seed; a test adds the ones it needs with addItem and can follow their
 * state with itemStatus.
 */
#include "tests/data/refuel/RefuelFixture.h"

namespace zarv::test {

void RefuelFixture::SetUp() {
    DataFixture::SetUp();
    // A fatal failure or a skip inside the base SetUp ends only that function, so it has to be
    // asked for here. Without this line the inserts would run on after a failed or skipped set-up.
    if (HasFatalFailure() || IsSkipped()) return;
    insertShops({kEast, kWest});
    insertClerks();
    insert(QStringLiteral("vehicle"), {{"VehicleID", kSedan}, {"VehicleName", "Sedan"}});
    insertVehicle(kCarEast, kSedan, kPlateEast, kEast);
    insertVehicle(kCarWest, kSedan, kPlateWest, kWest);
    // No remark; a grade stored with blanks around it.
    insert(QStringLiteral("AddOil"),
           {{"AddOilID", kRefuelPlain}, {"VehicleItemID", kCarEast}, {"DateOn", "2024-05-01 09:30:00"},
            {"OilTypeName", "汽油"}, {"OilName", " 93# "}, {"Price", "7.35"}, {"Quentity", "40"}, {"ZongE", "294"},
            {"EmployeeName", "张三"}, {"BGLS", "12000"}, {"BH", "JY20240501093000"}});
    // At 18:00 on the last day of May.
    insert(QStringLiteral("AddOil"),
           {{"AddOilID", kRefuelEvening}, {"VehicleItemID", kCarWest}, {"DateOn", "2024-05-31 18:00:00"},
            {"OilTypeName", "汽油"}, {"OilName", "97#"}, {"Price", "8.1"}, {"Quentity", "30.5"}, {"ZongE", "247.05"},
            {"EmployeeName", "李四"}, {"Descri", "晚班"}, {"BGLS", "8000"}, {"BH", "JY20240531180000"}});
    insert(QStringLiteral("dealer"), {{"DealerID", kDealerFull}, {"DealerName", "东方配件"}, {"Address", "中山路1号"},
                                      {"Phone", "020123456"}, {"Email", "east@parts.cn"}, {"Contract", "王五"},
                                      {"Descri", "老客户"}});
    // The Email column is left out of the list instead of being given as an empty text, which
    // keeps this dealer apart from one whose address was entered blank.
    insert(QStringLiteral("dealer"), {{"DealerID", kDealerNoMail}, {"DealerName", "西城汽配"}, {"Address", "西街2号"},
                                      {"Phone", "020654321"}, {"Contract", "赵六"}});
    insert(QStringLiteral("fittingstype"), {{"FittingsTypeID", kTypeEngine}, {"FittingsTypeName", "发动机"}});
    insert(QStringLiteral("fittingstype"), {{"FittingsTypeID", kTypeBody}, {"FittingsTypeName", "车身"}});
    insert(QStringLiteral("fittings"), {{"FittingsID", kFilterEngine}, {"FittingsTypeID", kTypeEngine},
                                        {"FittingsName", "滤清器"}, {"Standard", "A-1"}, {"FitVehicle", "Sedan"},
                                        {"Description", "机油滤"}});
    // No note.
    insert(QStringLiteral("fittings"), {{"FittingsID", kFilterBody}, {"FittingsTypeID", kTypeBody},
                                        {"FittingsName", "滤清器"}, {"Standard", "B-2"}, {"FitVehicle", "通用"}});
}

int RefuelFixture::addItem(int part, const QString& tag, const QString& status) const {
    insert(QStringLiteral("fittingsitem"), {{"FittingsID", part}, {"DatePurchased", "2024-05-10"}, {"EmployeeName", "张三"},
                                            {"Status", status}, {"Price", "35.5"}, {"Description", "备用"},
                                            {"Tag", tag}, {"DealerName", "东方配件"}});
    // The new row is found again by its tag alone, so each call within a test needs a tag of its
    // own.
    return scalar(QStringLiteral("SELECT FittingsItemID FROM fittingsitem WHERE Tag = ?"), {tag}).toInt();
}

QString RefuelFixture::itemStatus(int item) const {
    return scalar(QStringLiteral("SELECT Status FROM fittingsitem WHERE FittingsItemID = ?"), {item}).toString();
}

}  // namespace zarv::test
