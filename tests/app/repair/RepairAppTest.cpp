/*
 * Seeds the database for the repair tests and gives them helpers to add a repair and read back
 * results. The base fixture runs first, then vehicles, repair shops and repair types are inserted,
 * and the ids are kept in members for the tests to use.
 */
#include "tests/app/repair/RepairAppTest.h"

#include "app/common/PageList.h"

namespace zarv::test {

void RepairAppTest::SetUp() {
    FleetTest::SetUp();
    // A fatal failure or a skip in the base only returns from its own SetUp(), so it must be asked
    // for here before anything is inserted.
    if (HasFatalFailure() || IsSkipped()) return;
    const int sedan = model(QStringLiteral("大众"), QStringLiteral("帕萨特"));
    const int van = model(QStringLiteral("别克"), QStringLiteral("GL8"));
    east = vehicle(QStringLiteral("京A00001"), sedan, QStringLiteral("东城店"));
    west = vehicle(QStringLiteral("京A00002"), van, QStringLiteral("西城店"));
    rented = vehicle(QStringLiteral("京A00003"), sedan, QStringLiteral("东城店"), QStringLiteral("租出"));
    exec(QStringLiteral("INSERT INTO repairshop (RepairShopName, Address, Phone, Email, Contract) "
                        "VALUES ('东风汽修厂', '东路3号', '01067770001', 'df@fix.cn', '孙师傅')"));
    // This shop has no Email, so tests can cover a shop that lacks one.
    exec(QStringLiteral("INSERT INTO repairshop (RepairShopName, Address, Phone, Contract) "
                        "VALUES ('顺达维修', '西街9号', '01067770002', '周师傅')"));
    shopFull = scalar(QStringLiteral("SELECT RepairShopID FROM repairshop WHERE RepairShopName = '东风汽修厂'")).toInt();
    shopNoMail = scalar(QStringLiteral("SELECT RepairShopID FROM repairshop WHERE RepairShopName = '顺达维修'")).toInt();
    exec(QStringLiteral("INSERT INTO fixtype (FixTypeName) VALUES ('机修')"));
    exec(QStringLiteral("INSERT INTO fixtype (FixTypeName) VALUES ('钣金')"));
}

// An empty dateOff makes an open repair: the date is stored as NULL and the vehicle's status
// becomes 修理. With a date the status is left alone. An empty fee is stored as NULL too, not as 0.
int RepairAppTest::addRepair(int vehicleId, const QString& bh, const QString& dateOn, const QString& dateOff,
                             const QString& fee) {
    exec(QStringLiteral("INSERT INTO fix (VehicleItemID, RepairShopName, EmployeeName, FixTypeName, FixName, DateOn, "
                        "DateOffYJ, FeeYuJi, Descr, BH, DateOff, FeeFix) VALUES (?, '东风汽修厂', '员工甲', '机修', "
                        "'换刹车片', ?, '2024-05-06', 300, '', ?, ?, ?)"),
         {vehicleId, dateOn, bh, dateOff.isEmpty() ? QVariant() : QVariant(dateOff),
          fee.isEmpty() ? QVariant() : QVariant(fee)});
    if (dateOff.isEmpty())
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '修理' WHERE VehicleItemID = ?"), {vehicleId});
    // The new id is found by its number, so bh must differ from those already stored.
    return scalar(QStringLiteral("SELECT FixID FROM fix WHERE BH = ?"), {bh}).toInt();
}

QString RepairAppTest::status(int vehicleId) const {
    return scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {vehicleId}).toString();
}

// A missing list gives a text of its own, so it cannot pass for an empty one. No rows and a single
// row with an empty cell both give an empty string.
QString RepairAppTest::column(const QObject* owner, const char* list, int col) {
    const auto* l = owner->findChild<app::PageList*>(QLatin1String(list));
    if (!l) return QStringLiteral("(no list)");
    QStringList out;
    for (int r = 0; r < l->records()->rowCount(); ++r) out << l->records()->text(r, col);
    return out.join(u',');
}

}  // namespace zarv::test
