/*
 * Fills the tables the repair tests start from and gives them direct access to the database, so
 * that a test can prepare or check a state without the procedures it is testing. SetUp writes
 * shops, clerks and models before the vehicles that refer to them, then repair shops and repair
 * types. Tests next add repairs or ledger rows, act through ZarvDBCall, and read the outcome with
 * vehicleStatus and ledgerFee.
 */
#include "tests/data/repair/RepairFixture.h"

#include "platform/db/Decimal.h"

namespace zarv::test {

void RepairFixture::SetUp() {
    DataFixture::SetUp();
    // A fatal failure or a skip in the base ends only the base's SetUp, so it has to be checked
    // here before rows are inserted.
    if (HasFatalFailure() || IsSkipped()) return;
    insertShops({kEast, kWest});
    insertClerks();
    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", 40001}, {"VehicleTypeName", "丰田"}});
    insert(QStringLiteral("vehicle"), {{"VehicleID", kSedan}, {"VehicleTypeID", 40001}, {"VehicleName", "Sedan"}});
    insert(QStringLiteral("vehicle"), {{"VehicleID", kVan}, {"VehicleTypeID", 40001}, {"VehicleName", "Van"}});
    const struct {
        int id, model;
        QString plate, status, shop;
    } cars[] = {{kCarEast, kSedan, kPlateEast, "待租", kEast},
                {kCarEast2, kVan, kPlateEast2, "待租", kEast},
                {kCarWest, kSedan, kPlateWest, "待租", kWest},
                {kCarOut, kSedan, kPlateOut, "租出", kEast}};
    for (const auto& c : cars) insertVehicle(c.id, c.model, c.plate, c.shop, c.status);
    insert(QStringLiteral("repairshop"), {{"RepairShopID", kShopFull}, {"RepairShopName", "东风修理厂"},
                                          {"Address", "中山路1号"}, {"Phone", "020123456"},
                                          {"Email", "dongfeng@fix.cn"}, {"Contract", "王五"}});
    // Email is left out instead of given as empty text, so the column stays NULL.
    insert(QStringLiteral("repairshop"), {{"RepairShopID", kShopNoMail}, {"RepairShopName", "西城汽修"},
                                          {"Address", "西街2号"}, {"Phone", "020654321"}, {"Contract", "赵六"}});
    insert(QStringLiteral("fixtype"), {{"FixTypeID", 72001}, {"FixTypeName", "机修"}});
    insert(QStringLiteral("fixtype"), {{"FixTypeID", 72002}, {"FixTypeName", "钣金"}});
}

int RepairFixture::addFix(int vehicle, const QString& bh, const QString& dateOn, const QString& dateOff,
                          const QString& shop, const QString& type, const QString& employee) const {
    QVariantHash row{{"VehicleItemID", vehicle}, {"RepairShopName", shop},   {"EmployeeName", employee},
                     {"FixTypeName", type},      {"FixName", "更换刹车片"}, {"DateOn", dateOn},
                     {"FeeYuJi", "300"},         {"BH", bh}};
    // End and final fee go in together: a finished repair costs 350 against the estimate of 300,
    // an open one has neither.
    if (!dateOff.isEmpty()) {
        row.insert(QStringLiteral("DateOff"), dateOff);
        row.insert(QStringLiteral("FeeFix"), QStringLiteral("350"));
    }
    insert(QStringLiteral("fix"), row);
    // The highest ID is that of the new row only while nobody else inserts repairs, so this does
    // not suit desks writing at once.
    return scalar(QStringLiteral("SELECT MAX(FixID) FROM fix")).toInt();
}

void RepairFixture::addLedgerRow(const QString& plate, const QString& bh, const QString& fee) const {
    insert(QStringLiteral("yzhs"), {{"SerialNumber", plate}, {"Dateon", "2024-05-01 10:00:00"}, {"feefix", fee}, {"BH", bh}});
}

QString RepairFixture::vehicleStatus(int vehicle) const {
    return scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {vehicle}).toString();
}

QString RepairFixture::ledgerFee(const QString& bh, const QString& plate) const {
    const QVariant v = scalar(QStringLiteral("SELECT feefix FROM yzhs WHERE BH = ? AND SerialNumber = ?"), {bh, plate});
    // Going through Decimal gives one form for comparison: 350 and 350.0 both become 350.00.
    const std::optional<Decimal> d = Decimal::fromVariant(v);
    return d ? d->toFixed(2) : QString();
}

}  // namespace zarv::test
