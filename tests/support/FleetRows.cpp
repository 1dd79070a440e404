/*
 * Each helper writes its rows straight through insert, one call a row, and fills in only the
 * columns named here.
 */
#include "tests/support/FleetRows.h"

namespace zarv::test {

void FleetRowsFixture::insertShops(std::initializer_list<QString> names) const {
    for (const QString& name : names) insert(QStringLiteral("RShop"), {{"RShopName", name}, {"xs", 1}});
}

void FleetRowsFixture::insertClerks() const {
    insert(QStringLiteral("Employee"), {{"EmployeeID", 60001}, {"EmployeeName", "张三"}});
    insert(QStringLiteral("Employee"), {{"EmployeeID", 60002}, {"EmployeeName", "李四"}});
}

// The shop is stored by its name, so the same text has to be given to insertShops for the two rows
// to match.
void FleetRowsFixture::insertVehicle(int id, int model, const QString& plate, const QString& shop,
                                     const QString& status) const {
    insert(QStringLiteral("vehicleitem"), {{"VehicleItemID", id}, {"VehicleID", model}, {"SerialNumber", plate},
                                           {"Status", status}, {"RShopName", shop}, {"TY", 0}});
}

}  // namespace zarv::test
