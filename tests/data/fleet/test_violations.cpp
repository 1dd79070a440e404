// A violation and its ledger row as one unit: stored, changed and deleted
// together, and a refused ledger write leaves the violation as it was.
#include "data/fleet/ViolationLedger.h"
#include "platform/db/Decimal.h"
#include "tests/data/fleet/FleetFixture.h"

namespace zarv::test {
namespace {

const QString kCarAPlate = QStringLiteral("粤A70001");
const QString kCarBPlate = QStringLiteral("粤A70002");
const QString kBh = QStringLiteral("WZ20240601090000");

// Each test starts with the vehicles of addFleet in place, acts through ZarvDBCall, and mostly
// checks with plain SQL on wz and yzhs, so that each table is seen on its own.
class ViolationUnit : public FleetFixture {
protected:
    void SetUp() override {
        FleetFixture::SetUp();
        // A fatal failure or a skip in the base SetUp ends only that function, not this one, so it
        // has to be asked for before addFleet touches the database.
        if (HasFatalFailure() || IsSkipped()) return;
        addFleet();
    }
    // Only plate, date, fine and amount collected vary between the tests; the other fields are
    // fixed or empty.
    static Violation of(const QString& plate, const QString& date, const QString& fine, const QString& collected) {
        return {plate, date, QStringLiteral("路口"), QStringLiteral("超速"), QString(), QStringLiteral("王五"), fine,
                QString(), collected, QString()};
    }
    // Going through Decimal gives the plain form of the amount, so 200.10 less 50 is compared as
    // 150.1. A NULL comes back as a null string.
    QString net(const QString& bh) const {
        const QVariant v = scalar(QStringLiteral("SELECT feefix FROM yzhs WHERE BH = ?"), {bh});
        return v.isNull() ? QString() : Decimal::fromVariant(v)->toString();
    }
    // A column name cannot be bound like a value, so it is put into the text; pass literals only.
    QString wz(const char* column) const {
        return scalar(QStringLiteral("SELECT %1 FROM wz WHERE bh = ?").arg(QLatin1String(column)), {kBh}).toString();
    }
    // The id is what change and delete are called with, so ask for it after the add. Items count
    // from 1.
    QString stored() const {
        ZarvDBCall call;
        return call.ShowWZ().count() ? call.ShowWZ().item(1).getID().toString() : QString();
    }
};

TEST_F(ViolationUnit, TheViolationAndItsRowAreStoredChangedAndDeletedTogether) {
    ZarvDBCall call;
    addViolation(call, kBh, of(kCarAPlate, "2024-06-01", "200.10", "50"));
    EXPECT_EQ(net(kBh), QStringLiteral("150.1"));
    const QString id = stored();
    modifyViolation(call, id, of(kCarBPlate, "2024-06-05", "80", "100"));
    // 80 less 100: the net goes below zero when more was collected than the fine.
    EXPECT_EQ(net(kBh), QStringLiteral("-20"));
    EXPECT_EQ(wz("SN"), kCarBPlate);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Dateon FROM yzhs WHERE BH = ?"), {kBh}).toString().startsWith("2024-06-05"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = ?"), {kBh}).toString(), kCarBPlate);
    deleteViolation(call, id);
    EXPECT_EQ(count("wz") + count("yzhs"), 0);
}

TEST_F(ViolationUnit, ARefusedLedgerWriteLeavesTheViolationAsItWas) {
    ZarvDBCall call;
    // The ledger already holds a row of the number: the add of the row is refused.
    exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, feefix, BH) VALUES (?, '2024-06-01', 9, ?)"),
         {kCarAPlate, kBh});
    EXPECT_EQ(errorOf([&] { addViolation(call, kBh, of(kCarAPlate, "2024-06-01", "200", "0")); }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(count("wz"), 0);
    EXPECT_EQ(net(kBh), QStringLiteral("9"));
    // The planted row has to go, or the next add under the same number would be refused too.
    exec(QStringLiteral("DELETE FROM yzhs"));

    addViolation(call, kBh, of(kCarAPlate, "2024-06-01", "200", "0"));
    const QString id = stored();
    // Two rows of the number: the change of the row is refused.
    exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, feefix, BH) VALUES ('粤A79999', '2024-06-01', 1, ?)"),
         {kBh});
    // Plate, date and fine all differ from the stored ones, so a half-made change would show in
    // the checks below.
    EXPECT_EQ(errorOf([&] { modifyViolation(call, id, of(kCarBPlate, "2024-07-01", "999", "0")); }).number(),
              db::errc::ProcedureRefused);
    EXPECT_EQ(wz("SN"), kCarAPlate);
    EXPECT_EQ(wz("WZJE").toDouble(), 200);
    EXPECT_TRUE(wz("DateOn").startsWith(QStringLiteral("2024-06-01")));
    EXPECT_EQ(count("wz"), 1);
    // The object goes on working after the rollbacks.
    EXPECT_EQ(call.ShowWZ().count(), 1);
}

TEST_F(ViolationUnit, AmountsThatAreNoNumberStoreNothing) {
    ZarvDBCall call;
    // The first pair spells out its type so that the list's type can be deduced. 1e2 is refused
    // although it could be read as 100.
    for (const auto& [fine, collected] : {std::pair{"abc", "0"}, {"100", ""}, {"1e2", "0"}}) {
        SCOPED_TRACE(fine);
        EXPECT_EQ(errorOf([&] { addViolation(call, kBh, of(kCarAPlate, "2024-06-01", fine, collected)); }).number(),
                  db::errc::TypeMismatch);
    }
    EXPECT_EQ(count("wz") + count("yzhs"), 0);
}

}  // namespace
}  // namespace zarv::test
