/*
 * Fills a test database with a small fleet and parts store by direct SQL and reads lists back as
 * comma-joined text that a test compares in one expectation. SetUp lets FleetTest prepare the
 * database first and then adds the vehicles whose IDs the tests use. The insert helpers return the
 * new row's ID, which feeds the next one: a part type's ID goes into part(), a part's ID into
 * item(). Rows are best inserted before a page opens, since the helpers write past the windows and
 * refresh nothing.
 */
#include "tests/app/refuel/RefuelTest.h"

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "platform/db/Decimal.h"

namespace zarv::test {

void RefuelTest::SetUp() {
    FleetTest::SetUp();
    sedan = model(QStringLiteral("丰田"), QStringLiteral("凯美瑞"));
    const int suv = model(QStringLiteral("本田"), QStringLiteral("CRV"));
    east1 = vehicle(QStringLiteral("京A10001"), sedan, QStringLiteral("东城店"));
    east2 = vehicle(QStringLiteral("京A10002"), suv, QStringLiteral("东城店"));
    west = vehicle(QStringLiteral("京B20001"), sedan, QStringLiteral("西城店"));
}

// Writes two rows that share the BH, one in AddOil and one in yzhs. The ID is looked up by that
// BH, so each refuelling needs its own. Quantity 10 and price 7 are fixed, while the total is the
// caller's and need not be 70.
int RefuelTest::refuelling(int vehicleId, const QString& bh, const QString& dateOn, const QString& total) {
    exec(
        QStringLiteral("INSERT INTO AddOil (VehicleItemID, DateOn, OilTypeName, OilName, Quentity, Price, ZongE, "
                       "EmployeeName, Descri, BGLS, BH) VALUES (?, ?, '汽油', '93#', '10', '7', ?, '李四', '', NULL, ?)"),
        {vehicleId, dateOn, total, bh});
    // The ledger row knows the vehicle by its plate, not by its ID.
    const QString plate =
        scalar(QStringLiteral("SELECT SerialNumber FROM vehicleitem WHERE VehicleItemID = ?"), {vehicleId}).toString();
    exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, fee, BH) VALUES (?, ?, ?, ?)"),
         {plate, dateOn, total, bh});
    return scalar(QStringLiteral("SELECT AddOilID FROM AddOil WHERE BH = ?"), {bh}).toInt();
}

int RefuelTest::dealer(const QString& name, const QString& phone) {
    exec(QStringLiteral("INSERT INTO dealer (DealerName, Address, Phone, Email, Contract, Descri) "
                        "VALUES (?, '南路1号', ?, 'a@b.cn', '王', '')"),
         {name, phone});
    // The highest ID is the row just added as long as IDs only grow, which also holds for the
    // three helpers below.
    return scalar(QStringLiteral("SELECT MAX(DealerID) FROM dealer")).toInt();
}

int RefuelTest::partType(const QString& name) {
    exec(QStringLiteral("INSERT INTO fittingstype (FittingsTypeName) VALUES (?)"), {name});
    return scalar(QStringLiteral("SELECT MAX(FittingsTypeID) FROM fittingstype")).toInt();
}

int RefuelTest::part(int type, const QString& name, const QString& standard) {
    exec(QStringLiteral("INSERT INTO fittings (FittingsTypeID, FittingsName, Standard, FitVehicle, Description) "
                        "VALUES (?, ?, ?, '通用', '')"),
         {type, name, standard});
    return scalar(QStringLiteral("SELECT MAX(FittingsID) FROM fittings")).toInt();
}

int RefuelTest::item(int partId, const QString& tag, const QString& date, const QString& dealerName,
                     const QString& status) {
    exec(QStringLiteral("INSERT INTO fittingsitem (FittingsID, DatePurchased, EmployeeName, Status, Price, "
                        "Description, Tag, DealerName) VALUES (?, ?, '李四', ?, 120.5, '', ?, ?)"),
         {partId, date, status, tag, dealerName});
    return scalar(QStringLiteral("SELECT MAX(FittingsItemID) FROM fittingsitem")).toInt();
}

QString RefuelTest::amount(const QString& sql, const QVariantList& values) const {
    const QVariant v = scalar(sql, values);
    const std::optional<Decimal> d = Decimal::fromVariant(v);
    // NULL gives "", a decimal its exact text, and a value that can't be read as a decimal its
    // plain text.
    return v.isNull() ? QString() : d ? d->toString() : v.toString();
}

QString RefuelTest::column(const QWidget* w, const char* list, int c) {
    const auto* l = w->findChild<app::PageList*>(QString::fromLatin1(list));
    QStringList out;
    // A list that isn't found gives "", the same as an empty one.
    for (int r = 0; l && r < l->records()->rowCount(); ++r) out << l->records()->text(r, c);
    return out.join(u',');
}

QString RefuelTest::pageColumn(const char* list, int c) const {
    // Unlike column() this has no check for a missing list, so main must be open and must know the
    // list.
    const app::RecordTableModel* m = main->list(QString::fromLatin1(list))->records();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->text(r, c);
    return out.join(u',');
}

}  // namespace zarv::test
