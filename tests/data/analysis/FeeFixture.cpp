/*
 * Stores a small rental fleet with two other fees and their ledger rows, and reads them back in a
 * compact form for tests. SetUp first lets the base fixture prepare, then inserts shops, clerks
 * and models before the vehicles and fees that refer to them. A fee and its ledger row share one
 * BH, which is what ledger() and feeId() search by.
 */
#include "tests/data/analysis/FeeFixture.h"

#include <QSqlQuery>

#include "platform/db/Command.h"
#include "platform/db/Decimal.h"
#include "platform/db/Dialect.h"

namespace zarv::test {

void FeeFixture::SetUp() {
    FleetRowsFixture::SetUp();
    // A fatal failure or a skip in the base SetUp only returns from that call, so without this
    // check the inserts would run on a setup that did not finish.
    if (HasFatalFailure() || IsSkipped()) return;
    insertShops({kEast, kWest});
    insertClerks();
    insert(QStringLiteral("vehicle"), {{"VehicleID", kSedan}, {"VehicleName", "Sedan"}});
    insert(QStringLiteral("vehicle"), {{"VehicleID", kVan}, {"VehicleName", "Van"}});
    insertVehicle(kCarEast, kSedan, kPlateEast, kEast);
    insertVehicle(kCarWest, kSedan, kPlateWest, kWest);
    insertVehicle(kVanEast, kVan, kPlateVan, kEast);
    insert(QStringLiteral("otherfee"), {{"OtherFeeID", kFeeMay},
                                        {"VehicleItemID", kCarEast},
                                        {"EmployeeName", "张三"},
                                        {"DatePut", "2024-05-31"},
                                        {"OtherFeeName", "过路费"},
                                        {"Fee", "12.5"},
                                        {"BH", kMayBH}});
    insert(QStringLiteral("otherfee"), {{"OtherFeeID", kFeeJune},
                                        {"VehicleItemID", kCarWest},
                                        {"EmployeeName", "李四"},
                                        {"DatePut", "2024-06-01"},
                                        {"OtherFeeName", "洗车费"},
                                        {"Fee", "30"},
                                        {"Descr", "精洗"},
                                        {"BH", kJuneBH}});
    insert(QStringLiteral("yzhs"),
           {{"SerialNumber", kPlateEast}, {"Dateon", "2024-05-31"}, {"fee", "12.5"}, {"BH", kMayBH}});
    insert(QStringLiteral("yzhs"),
           {{"SerialNumber", kPlateWest}, {"Dateon", "2024-06-01"}, {"fee", "30"}, {"BH", kJuneBH}});
    for (const char* name : {"过路费", "洗车费"}) insert(QStringLiteral("otherfeename"), {{"OtherFeeName", name}});
    // Fees stored later come after the fixture's, on either engine.
    auto c = raw();
    // The fees above bring their own OtherFeeID, so the numbering has to be moved past 84002
    // before a test stores a fee that leaves its ID to the database.
    db::Dialect::of(*c).numberAfterHighest(*c, QStringLiteral("otherfee"), QStringLiteral("OtherFeeID"));
}

QString FeeFixture::amount(const QVariant& v) {
    const std::optional<Decimal> d = Decimal::fromVariant(v);
    // A value that gives no decimal becomes an empty string and so stays distinct from a zero
    // amount; a stored 0.30 comes out as 0.3.
    return d ? d->normalized().toString() : QString();
}

QStringList FeeFixture::ledger(const QString& bh) const {
    auto c = raw();
    QSqlQuery q = db::runStatement(
        *c, QStringLiteral("SELECT SerialNumber, Dateon, fee FROM yzhs WHERE BH = ? ORDER BY YZHSID"), {bh});
    QStringList out;
    while (q.next())
        out << QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(), amount(q.value(2)));
    return out;
}

int FeeFixture::feeId(const QString& bh) const {
    return scalar(QStringLiteral("SELECT OtherFeeID FROM otherfee WHERE BH = ?"), {bh}).toInt();
}

}  // namespace zarv::test
