/*
 * Seeds one model and a vehicle in each of two shops, then offers helpers to write violations and
 * to read results back from the tables or from the lists on screen. A violation is a pair of rows,
 * one in wz and one in yzhs, tied by the number bh, and the readers look rows up by that number.
 * Helpers that go through main need an open() first.
 */
#include "tests/app/fleetops/FleetOpsTest.h"

#include "app/common/PageList.h"
#include "app/fleetops/ViolationPage.h"
#include "app/main/frmMain.h"
#include "platform/db/Decimal.h"

namespace zarv::test {

void FleetOpsTest::SetUp() {
    FleetTest::SetUp();
    shop(QStringLiteral("东城店"));
    shop(QStringLiteral("西城店"));
    sedan = model(QStringLiteral("大众"), QStringLiteral("桑塔纳"));
    east = vehicle(kEastPlate, sedan, QStringLiteral("东城店"));
    west = vehicle(kWestPlate, sedan, QStringLiteral("西城店"));
}

// With a fine of 150 and 20 collected, the ledger row gets 130. The ID is looked up by bh, so a
// test should give each violation its own number.
int FleetOpsTest::violation(const QString& bh, const QString& plate, const QString& dateOn, const QString& fine,
                            const QString& collected, const QString& person) {
    exec(QStringLiteral("INSERT INTO wz (bh, SN, DateOn, DD, YY, ZRR, WZJE, SKJE) VALUES (?, ?, ?, '路口', '闯红灯', ?, ?, ?)"),
         {bh, plate, dateOn, person, fine, collected});
    // Both amounts are dereferenced right after parsing, so they must be valid decimal texts; an
    // empty string will not do.
    const Decimal net = *Decimal::parse(fine) - *Decimal::parse(collected);
    exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, feefix, BH) VALUES (?, ?, ?, ?)"),
         {plate, dateOn, net.toString(), bh});
    return scalar(QStringLiteral("SELECT WZID FROM wz WHERE bh = ?"), {bh}).toInt();
}

QString FleetOpsTest::ledger(const QString& bh) const {
    const QVariant v = scalar(QStringLiteral("SELECT feefix FROM yzhs WHERE BH = ?"), {bh});
    // No row yields an empty text, which a test can tell from an amount of zero.
    if (v.isNull()) return QString();
    return Decimal::fromVariant(v)->toString();
}

QString FleetOpsTest::ledgerDate(const QString& bh) const {
    return scalar(QStringLiteral("SELECT Dateon FROM yzhs WHERE BH = ?"), {bh}).toString();
}

int FleetOpsTest::violations(const QString& bh) const {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM wz WHERE bh = ?"), {bh}).toInt();
}

// Joins the cells with commas, so one comparison covers the values, their number and their order.
// The list is found by its object name below w and must exist.
QString FleetOpsTest::column(const QWidget* w, const char* list, int column) {
    const auto* l = w->findChild<app::PageList*>(QString::fromLatin1(list));
    QStringList out;
    for (int r = 0; r < l->records()->rowCount(); ++r) out << l->records()->text(r, column);
    return out.join(u',');
}

QString FleetOpsTest::pageColumn(const char* list, int col) const {
    const app::RecordTableModel* m = main->list(QString::fromLatin1(list))->records();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->text(r, col);
    return out.join(u',');
}

// Compares bh with column 0. If no row matches, the selection stays as it was.
void FleetOpsTest::selectNumber(const QString& bh) const {
    app::PageList* l = main->list(QStringLiteral("lstWZ"));
    for (int r = 0; r < l->records()->rowCount(); ++r)
        if (l->records()->text(r, 0) == bh) l->selectRow(r);
}

void FleetOpsTest::openViolations(const QString& shopName, std::initializer_list<int> missing) {
    open(shopName, missing);
    main->OpenPage(app::kViolationPage);
}

}  // namespace zarv::test
