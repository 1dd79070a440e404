// IDs above the 16-bit range reach the database, whether the parameter is a
// number or a text and the argument a C++ int or a text. The sizes and kinds
// of every parameter are checked over the method registry.
#include "tests/data/vehicles/VehicleFixture.h"

namespace zarv::test {
namespace {

class VehicleParameters : public VehicleFixture {};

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
