/*
 * Fills the tables for the insurance tests before each test runs: shops and a model first, then
 * the vehicles, insurers, a kind and the policies. The rows carry the fixed IDs of the fixture
 * class, by which the tests name them. A policy points to its vehicle by ID but holds the insurer
 * and the kind as plain names.
 */
#include "tests/data/insurance/InsuranceFixture.h"

namespace zarv::test {

void InsuranceFixture::SetUp() {
    DataFixture::SetUp();
    // A fatal failure in the base SetUp ends just that function, so without this check the inserts
    // would go on against a database that is not ready.
    if (HasFatalFailure() || IsSkipped()) return;
    insertShops({kEast, kWest});
    insert(QStringLiteral("vehicle"), {{"VehicleID", kSedan}, {"VehicleName", "Sedan"}});
    insertVehicle(kCarEast, kSedan, kPlateEast, kEast);
    insertVehicle(kCarWest, kSedan, kPlateWest, kWest);
    // No model row has the ID 59999, so reads that look up the model find none for this vehicle.
    insertVehicle(kCarNoModel, 59999, QStringLiteral("粤C70003"), kEast);
    // A name stored with blanks around it.
    insert(QStringLiteral("safety"), {{"SafetyID", kInsurerFull}, {"SafetyName", " 平安保险 "}, {"Address", "深圳福田"},
                                      {"PostID", "518000"}, {"Phone", "95511"}, {"Fax", "0755-1"},
                                      {"Email", "pa@pa.cn"}, {"Contract", "王五"}, {"Descri", "合作"}});
    insert(QStringLiteral("safety"), {{"SafetyID", kInsurerBare}, {"SafetyName", "人保财险"}, {"Address", "北京"},
                                      {"PostID", "100000"}, {"Phone", "95518"}, {"Email", "picc@picc.cn"},
                                      {"Contract", "赵六"}});
    insert(QStringLiteral("safetytype"), {{"SafetyTypeID", 73001}, {"SafetyTypeName", "交强险"}});
    insert(QStringLiteral("BuySafety"),
           {{"BuySafetyID", kPolicyEast}, {"VehicleItemID", kCarEast}, {"SafetyName", "平安保险"},
            {"SafetyTypeName", "交强险"}, {"DateOn", "2024-01-01"}, {"DateOff", "2024-12-31"},
            {"EmployeeName", "张三"}, {"Price", "950.5"}, {"Description", "续保"}, {"BaoDanID", "PA-1"},
            {"BH", "BXF2024111"}});
    // No notes.
    insert(QStringLiteral("BuySafety"),
           {{"BuySafetyID", kPolicyWest}, {"VehicleItemID", kCarWest}, {"SafetyName", "人保财险"},
            {"SafetyTypeName", "商业险"}, {"DateOn", "2024-03-15"}, {"DateOff", "2025-03-14"},
            {"EmployeeName", "李四"}, {"Price", "3200"}, {"BaoDanID", "RB-2"}, {"BH", "BXF2024315"}});
    // Differs from the first policy in its vehicle, whose model is missing.
    insert(QStringLiteral("BuySafety"),
           {{"BuySafetyID", kPolicyNoModel}, {"VehicleItemID", kCarNoModel}, {"SafetyName", "平安保险"},
            {"SafetyTypeName", "交强险"}, {"DateOn", "2024-01-01"}, {"DateOff", "2024-12-31"},
            {"EmployeeName", "张三"}, {"Price", "900"}, {"Description", "无型号"}, {"BaoDanID", "PA-3"},
            {"BH", "BXF2024113"}});
}

}  // namespace zarv::test
