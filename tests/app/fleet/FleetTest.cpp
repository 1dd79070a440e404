/*
 * Builds the rows the vehicle tests need with direct SQL and logs in the user they run as. A
 * vehicle needs a model, so model() comes first and its ID goes into vehicle(). open() sets
 * `main`, which plates() reads, so a test must open before asking for plates.
 */
#include "tests/app/fleet/FleetTest.h"

#include "app/common/PageList.h"
#include "app/main/frmMain.h"

namespace zarv::test {

// The make is inserted only when its name is new, so several models can share one.
int FleetTest::model(const QString& make, const QString& name) {
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM vehicletype WHERE VehicleTypeName = ?"), {make}).toInt() == 0)
        exec(QStringLiteral("INSERT INTO vehicletype (VehicleTypeName) VALUES (?)"), {make});
    const int type =
        scalar(QStringLiteral("SELECT VehicleTypeID FROM vehicletype WHERE VehicleTypeName = ?"), {make}).toInt();
    exec(QStringLiteral(
             "INSERT INTO vehicle (VehicleTypeID, VehicleName, DailyHireCharge, Deposit) VALUES (?, ?, 200, 3000)"),
         {type, name});
    // The newest row is taken to be the one just inserted, which holds while nothing else writes
    // to the table.
    return scalar(QStringLiteral("SELECT MAX(VehicleID) FROM vehicle")).toInt();
}

int FleetTest::vehicle(const QString& plate, int modelId, const QString& shop, const QString& status) {
    exec(QStringLiteral(
             "INSERT INTO vehicleitem (VehicleID, SerialNumber, Status, RShopName, Color, DatePurchased, "
             "PurchasePrice, Descri, Image1, Image4, Image5) VALUES (?, ?, ?, ?, '白', '2024-03-05', 98000.50, "
             "'备注', '/p/front.jpg', '/p/rear.jpg', '/p/under.jpg')"),
         {modelId, plate, status, shop});
    // Found again by plate, so a test should not give two vehicles the same one.
    return scalar(QStringLiteral("SELECT VehicleItemID FROM vehicleitem WHERE SerialNumber = ?"), {plate}).toInt();
}

void FleetTest::seller(const QString& name) {
    exec(QStringLiteral("INSERT INTO carsale (CarSaleName) VALUES (?)"), {name});
}

void FleetTest::shop(const QString& name) { exec(QStringLiteral("INSERT INTO RShop (RShopName) VALUES (?)"), {name}); }

QString FleetTest::plates(const char* list) const {
    const app::RecordTableModel* m = main->list(QString::fromLatin1(list))->records();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->text(r, 2);
    return out.join(u',');
}

app::frmMain* FleetTest::open(const QString& shopName, std::initializer_list<int> missing) {
    main = mainFor(rightsText(missing), shopName);
    return main;
}

}  // namespace zarv::test
