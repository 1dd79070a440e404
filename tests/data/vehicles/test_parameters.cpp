// Each method hands its arguments, in order, to parameters of the declared
// names, kinds and sizes: a text one character over a parameter's size is
// refused naming that parameter, a text of its size is not, and a text that is
// no number is refused by a number parameter.
#include "tests/data/vehicles/VehicleFixture.h"
#include "tests/support/ParameterCheck.h"

namespace zarv::test {
namespace {

std::vector<MethodCase> cases() {
    return {
        {"AddVehicleItem",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AddVehicleItem(s(a, 0), s(a, 1), s(a, 2), a[3], s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8), s(a, 9),
                              s(a, 10), s(a, 11), s(a, 12), s(a, 13), s(a, 14), a[15], a[16], a[17], a[18], a[19], a[20],
                              a[21], a[22], a[23], a[24], s(a, 25), s(a, 26), s(a, 27), s(a, 28), a[29], a[30], a[31],
                              a[32], a[33], a[34]);
         },
         {{"@VehicleID", Text, 30},     {"@Number", Text, 50},      {"@DatePurchased", Text, 50},
          {"@PurchasePrice", Number},   {"@Color", Text, 30},       {"@Status", Text, 30},
          {"@MoID", Text, 30},          {"@BodyID", Text, 30},      {"@CarSaleName", Text, 20},
          {"@Descri", Text, 100},       {"@EmployeeName", Text, 20}, {"@YSZ", Text, 30},
          {"@YLF", Text, 30},           {"@BXK", Text, 30},         {"@BeiJian", Text, 100},
          {"@Image1", Text, 100},       {"@Image2", Text, 100},     {"@Image3", Text, 100},
          {"@Image4", Text, 100},       {"@NSSJ", Text, 30},        {"@BS", Text, 10},
          {"@XBYS", Text, 100},         {"@Image5", Text, 100},     {"@Image6", Text, 100},
          {"@YGF", Text, 30},           {"@EJWH", Text, 30},        {"@YSZSJ", Text, 30},
          {"@zws", Text, 30},           {"@rshopname", Text, 30},   {"@gzs", Text, 30},
          {"@spf", Text, 30},           {"@bjf", Text, 30},         {"@dkje", Text, 30},
          {"@dkqs", Text, 30},          {"@llv", Text, 30}}},
        {"DeleteVehicleItem", [](ZarvDBCall& c, const QVariantList& a) { c.DeleteVehicleItem(s(a, 0)); },
         {{"@VehicleItemID", Integer}}},
        {"ModifyVehicleItem",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.ModifyVehicleItem(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8),
                                 s(a, 9), s(a, 10), s(a, 11), s(a, 12), a[13], a[14], a[15], a[16], a[17], a[18], a[19],
                                 a[20], a[21], a[22], a[23], a[24], s(a, 25), a[26], a[27], a[28], a[29], a[30], a[31]);
         },
         {{"@VehicleItemID", Integer}, {"@Number", Text, 30},      {"@DatePurchased", Text, 50},
          {"@Color", Text, 50},        {"@PurchasePrice", Text, 100}, {"@MoID", Text, 30},
          {"@BodyID", Text, 50},       {"@Descri", Text, 100},     {"@EmployeeName", Text, 10},
          {"@YSZ", Text, 30},          {"@YLF", Text, 30},         {"@BXK", Text, 30},
          {"@BeiJian", Text, 100},     {"@Image1", Text, 100},     {"@Image2", Text, 100},
          {"@Image3", Text, 100},      {"@Image4", Text, 100},     {"@NSSJ", Text, 30},
          {"@BS", Text, 10},           {"@XBYS", Text, 100},       {"@CarSaleName", Text, 100},
          {"@YGF", Text, 30},          {"@YSZSJ", Text, 30},       {"@EJWH", Text, 30},
          {"@zws", Text, 30},          {"@rshopname", Text, 30},   {"@gzs", Text, 30},
          {"@spf", Text, 30},          {"@bjf", Text, 30},         {"@dkje", Text, 30},
          {"@dkqs", Text, 30},         {"@llv", Text, 30}}},
        {"VehicleSearchR", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleSearchR(s(a, 0)); },
         {{"@Rshopname", Text, 50}}},
        {"AddManu",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AddManu(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6));
         },
         {{"@ManufacturerName", Text, 50}, {"@Phone", Text, 10}, {"@Address", Text, 50}, {"@Email", Text, 20},
          {"@Sale", Text, 50}, {"@Contact", Text, 50}, {"@Phone1", Text, 10}}},
        {"VehicleTypeAdd", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleTypeAdd(s(a, 0)); },
         {{"@VehicleTypeName", Text, 50}}},
        {"DeleteVehicleType", [](ZarvDBCall& c, const QVariantList& a) { c.DeleteVehicleType(s(a, 0)); },
         {{"@VehicleTypeID", Integer}}},
        {"ModifyVehicleType", [](ZarvDBCall& c, const QVariantList& a) { c.ModifyVehicleType(s(a, 0), s(a, 1)); },
         {{"@VehicleTypeID", Integer}, {"@VehicleTypeName", Text, 30}}},
        {"ShowVeID", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVeID(s(a, 0)); }, {{"@VehicleTypeName", Text, 30}}},
        {"ShowVehicleName27", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVehicleName27(s(a, 0)); },
         {{"@VehicleTypeName", Text, 30}}},
        {"ShowVehicleName", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVehicleName(s(a, 0)); },
         {{"@VehicleTypeName", Text, 15}}},
        {"ShowVehicleNameList", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVehicleNameList(s(a, 0)); },
         {{"@VehicleTypeName", Text, 15}}},
        {"VehicleNameSearchByStatus", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleNameSearchByStatus(s(a, 0)); },
         {{"@Status", Text, 10}}},
        {"VehicleNameSearchByStatus1", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleNameSearchByStatus1(s(a, 0)); },
         {{"@Status", Text, 10}}},
        {"ShowVeItem", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVeItem(s(a, 0)); }, {{"@VehicleItemID", Integer}}},
        {"AddVehicle", [](ZarvDBCall& c, const QVariantList& a) { c.AddVehicle(a[0].toInt(), s(a, 1)); },
         {{"@VehicleTypeID", Fixed}, {"@VehicleName", Text, 30}}},
        {"ModifyVehicle",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.ModifyVehicle(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6));
         },
         {{"@VehicleName", Text, 30}, {"@DailyHireCharge", Text, 50}, {"@WeekHireCharge", Text, 50},
          {"@MonthHireCharge", Text, 20}, {"@Deposit", Text, 30}, {"@Limit", Text, 30}, {"@UnitPaiy", Text, 50}}},
        {"RemoveVehicle", [](ZarvDBCall& c, const QVariantList& a) { c.RemoveVehicle(s(a, 0), a[1].toInt()); },
         {{"@VehicleName", Text, 20}, {"@VehicleTypeID", Fixed}}},
        {"GetFee", [](ZarvDBCall& c, const QVariantList& a) { c.GetFee(s(a, 0)); }, {{"@VehicleName", Text, 10}}},
        {"ShowVehicle", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVehicle(s(a, 0)); },
         {{"@VehicleTypeID", Text, 30}}},
        {"ShowVehicle1", [](ZarvDBCall& c, const QVariantList& a) { c.ShowVehicle1(s(a, 0)); },
         {{"@VehicleName", Text, 30}}},
        {"AddCarSale",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.AddCarSale(s(a, 0), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7));
         },
         {{"@CarSaleName", Text, 50}, {"@Address", Text, 50}, {"@PostID", Text, 50}, {"@Phone", Text, 50},
          {"@Fax", Text, 50}, {"@Email", Text, 20}, {"@Contract", Text, 30}, {"@Descri", Text, 100}}},
        {"ModifyCarSale",
         [](ZarvDBCall& c, const QVariantList& a) {
             c.ModifyCarSale(a[0].toInt(), s(a, 1), s(a, 2), s(a, 3), s(a, 4), s(a, 5), s(a, 6), s(a, 7), s(a, 8));
         },
         {{"@CarSaleID", Fixed}, {"@CarSaleName", Text, 50}, {"@Address", Text, 50}, {"@PostID", Text, 30},
          {"@Phone", Text, 30}, {"@Fax", Text, 30}, {"@Email", Text, 30}, {"@Contract", Text, 30},
          {"@Descri", Text, 100}}},
        {"CarSaleSerach1", [](ZarvDBCall& c, const QVariantList& a) { c.CarSaleSerach1(s(a, 0)); },
         {{"@CarSaleID", Integer}}},
        {"VehicleNameSearch", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleNameSearch(s(a, 0)); },
         {{"@sVehicleName", Text, 20}}},
        {"VehicleNameSearchByNumber", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleNameSearchByNumber(s(a, 0)); },
         {{"@Number", Text, 15}}},
        {"VehicleNameSearchByColor", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleNameSearchByColor(s(a, 0)); },
         {{"@Color", Text, 10}}},
        {"VehicleSerachToFixBySN", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleSerachToFixBySN(s(a, 0)); },
         {{"@SerialNumber", Text, 50}}},
        {"VehicleSearchTYR", [](ZarvDBCall& c, const QVariantList& a) { c.VehicleSearchTYR(s(a, 0)); },
         {{"@R", Text, 50}}},
        {"ShowYuDingBySN", [](ZarvDBCall& c, const QVariantList& a) { c.ShowYuDingBySN(s(a, 0)); },
         {{"@SerialNumber", Text, 30}}},
    };
}

class VehicleParameters : public VehicleFixture {};

TEST_F(VehicleParameters, EachArgumentGoesToItsParameterWithItsSizeAndKind) {
    checkEachParameter(cases(), QStringLiteral("1"));
}

TEST_F(VehicleParameters, IdsAboveThe16BitRangeReachTheDatabase) {
    addFleet();
    addSellers();
    ZarvDBCall call;
    EXPECT_EQ(ids(records(call.VehicleSearchByID(kCarA))), QStringList{QStringLiteral("70001")});
    EXPECT_EQ(ids(records(call.ShowVeItem(QStringLiteral("70001")))), QStringList{QStringLiteral("70001")});
    EXPECT_EQ(ids(records(call.VehicleSearchTYByID(kCarWithdrawn))), QStringList{QStringLiteral("70003")});
    EXPECT_EQ(texts(records(call.ShowVehicle(QString::number(kAlpha))), "VehicleName"),
              (QStringList{QStringLiteral("Sedan"), QStringLiteral("Van")}));
    EXPECT_EQ(texts(records(call.CarSaleSerach1(QString::number(kSellerEast))), "CarSaleName"),
              QStringList{QStringLiteral("东方汽贸")});
    call.RemoveCarSale(kSellerWest);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM carsale WHERE CarSaleID = ?"), {kSellerWest}).toInt(), 0);
    call.ModifyCarSale(kSellerNoFax, QStringLiteral("南站汽车"), {}, {}, QStringLiteral("020999"), {}, {}, {}, {});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Phone FROM carsale WHERE CarSaleID = ?"), {kSellerNoFax}).toString(),
              QStringLiteral("020999"));
}

}  // namespace
}  // namespace zarv::test
