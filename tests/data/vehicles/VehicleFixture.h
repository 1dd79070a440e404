#pragma once
// A small fleet on the test database: three makes (one without a name), the
// models "Sedan" and "Sedan GT" under two makes, a model without prices, vehicles with NULL
// columns, a withdrawn vehicle that shares a plate with one in service, a
// vehicle without a model, sellers, customers, settled and open contracts and
// reservations. Every ID is above 32,767.
#include <QStringList>
#include <QVariantHash>
#include <map>
#include <vector>

#include "data/ZarvDBCall.h"
#include "tests/support/DataFixture.h"

namespace zarv::test {

// Property name to the text a list reads back; a property absent here reads empty.
using Expected = std::map<QString, QString>;

class VehicleFixture : public DataFixture {
protected:
    void SetUp() override;

    void addFleet() const;
    void addSellers() const;
    void addContracts() const;
    // On PostgreSQL, numbers the next new rows of the tables above the IDs the fixture gave.
    void numberAfterFixture(const QStringList& tables) const;

    // The IDs of the fleet.
    static constexpr int kAlpha = 40001, kBeta = 40002, kNameless = 40003;
    static constexpr int kSedanAlpha = 50001, kSedanBeta = 50002, kVanAlpha = 50003;
    static constexpr int kCarA = 70001, kCarB = 70002, kCarWithdrawn = 70003, kCarD = 70004, kCarNoModel = 70005;
    static constexpr int kSellerEast = 40010, kSellerWest = 40011, kSellerNoFax = 40012;
    static constexpr int kCustomerWang = 40100, kCustomerZhao = 40101;
    static constexpr int kHireA = 80001, kHireB = 80002, kHireOpen = 80003, kHireNoFee = 80004,
                         kHireNoCustomer = 80005;

    // What the lists read back for the vehicles, the models and the settled contracts.
    static const Expected& carA();
    static const Expected& carWithdrawn();
    static const Expected& sedanAlpha();
    static const Expected& hireA();
};

// The IDs of the records, in order.
QStringList ids(const std::vector<Record>& rs);
QStringList texts(const std::vector<Record>& rs, const char* property);

// Each property of `read` is the expected text, every other property of the
// record is empty. Returns a description of the differences ("" when none).
QString differences(const Record& r, const Expected& values, const QStringList& read);

// The property lists of the vehicle reads.
QStringList vehicleRow();
QStringList without(QStringList list, const QStringList& gone);

}  // namespace zarv::test
