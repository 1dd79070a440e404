#pragma once
// The rows many data fixtures start from: shops, the two clerks, vehicles.
#include <QString>
#include <initializer_list>

#include "tests/support/DataFixture.h"

namespace zarv::test {

class FleetRowsFixture : public DataFixture {
protected:
    // Shops that the lists show (xs 1), by name.
    void insertShops(std::initializer_list<QString> names) const;
    // The clerks 张三 (60001) and 李四 (60002).
    void insertClerks() const;
    // A vehicle of the model at the shop.
    void insertVehicle(int id, int model, const QString& plate, const QString& shop,
                       const QString& status = QStringLiteral("待租")) const;
};

}  // namespace zarv::test
