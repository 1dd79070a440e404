/*
 * Fills the database for the analysis tests: two shops, one model with a vehicle in each, and a
 * customer. A test then adds contracts between these through contract(), which writes a hire row
 * and its fee row.
 */
#include "tests/app/analysis/AnalysisTest.h"

namespace zarv::test {

void AnalysisTest::SetUp() {
    FleetTest::SetUp();
    // A fatal failure or skip in the base SetUp only returns from that function, so it is checked
    // before anything is inserted.
    if (HasFatalFailure() || IsSkipped()) return;
    shop(QStringLiteral("东城店"));
    shop(QStringLiteral("西城店"));
    sedan = model(QStringLiteral("Alpha"), QStringLiteral("Sedan"));
    east = vehicle(kEastPlate, sedan, QStringLiteral("东城店"));
    west = vehicle(kWestPlate, sedan, QStringLiteral("西城店"));
    wang = customer(QStringLiteral("1001"), QStringLiteral("王五"));
}

int AnalysisTest::customer(const QString& number, const QString& name) {
    exec(QStringLiteral("INSERT INTO customer (CustomerNumber, CustomerName, Status, Discount, DJZK, RShop, Account) "
                        "VALUES (?, ?, '使用', 1, 1, '东城店', 0)"),
         {number, name});
    return scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = ?"), {number}).toInt();
}

void AnalysisTest::contract(int customer, int vehicle, const QString& pact, const QString& pcdd, const QDateTime& off,
                            const QVariant& sumFee, const QString& status) {
    // The hire starts three days before off, and an empty status is stored as null.
    exec(QStringLiteral("INSERT INTO hire (CustomerID, VehicleItemID, PactID, Pawn, DateOn, DateOffYuJu, DateOff, "
                        "HireModal, PCDD, Descriptio, Status) VALUES (?, ?, ?, 'S-1', ?, ?, ?, '日租', ?, '备注', ?)"),
         {customer, vehicle, pact, off.addDays(-3).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
          off.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), off.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
          pcdd, status.isEmpty() ? QVariant() : QVariant(status)});
    // Finds the hire by its PactID, so each contract needs its own.
    exec(QStringLiteral("INSERT INTO hirefee (HireID, Deposit, SumFee) SELECT HireID, 0, ? FROM hire WHERE PactID = ?"),
         {sumFee, pact});
}

}  // namespace zarv::test
