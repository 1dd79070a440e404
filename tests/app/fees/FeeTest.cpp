/*
 * Writes fee records straight into the database, bypassing the entry windows, and reads back what
 * the pages and exports make of them. An other fee needs two matching rows, in otherfee and in the
 * ledger yzhs, tied by BH; a management fee here is one glfy row.
 */
#include "tests/app/fees/FeeTest.h"

#include <QProcess>
#include <QXmlStreamReader>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"

namespace zarv::test {

int FeeTest::fee(int vehicleId, const QString& bh, const QString& name, const QString& day, const QString& amount,
                 const QString& clerk) {
    exec(QStringLiteral("INSERT INTO otherfee (VehicleItemID, EmployeeName, DatePut, OtherFeeName, Fee, Descr, BH) "
                        "VALUES (?, ?, ?, ?, ?, '', ?)"),
         {vehicleId, clerk, day, name, amount, bh});
    // The ledger names the vehicle by plate, not by ID, so the plate is fetched first.
    const QString plate =
        scalar(QStringLiteral("SELECT SerialNumber FROM vehicleitem WHERE VehicleItemID = ?"), {vehicleId}).toString();
    exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, fee, BH) VALUES (?, ?, ?, ?)"), {plate, day, amount, bh});
    // The ID is found again through BH, so each call needs a number not yet used.
    return scalar(QStringLiteral("SELECT OtherFeeID FROM otherfee WHERE BH = ?"), {bh}).toInt();
}

int FeeTest::managementFee(const QString& name, const QString& shop, const QString& day, const QString& amount) {
    exec(QStringLiteral("INSERT INTO glfy (MC, Rshop, Employee, DateOn, Price, Descri) VALUES (?, ?, '王五', ?, ?, '')"),
         {name, shop, day, amount});
    // With no document number to search by, the highest ID is taken as the new row.
    return scalar(QStringLiteral("SELECT MAX(GLFYID) FROM glfy")).toInt();
}

void FeeTest::selectRow(const char* list, const QString& text) {
    app::PageList* l = main->list(QString::fromLatin1(list));
    // No break: among equal texts the last row is selected, and without a match the selection
    // stays.
    for (int r = 0; r < l->records()->rowCount(); ++r)
        if (l->records()->text(r, 0) == text) l->selectRow(r);
}

QStringList FeeTest::numberCells(const QString& xlsx) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
    p.waitForFinished(60000);
    QXmlStreamReader x(p.readAllStandardOutput());
    QStringList out;
    while (!x.atEnd()) {
        x.readNext();
        // A cell without a t attribute is numeric by default: r="K2" alone yields K2, while t="s"
        // marks text and is skipped.
        if (x.isStartElement() && x.name() == QLatin1String("c") && x.attributes().value(QStringLiteral("t")).isEmpty())
            out << x.attributes().value(QStringLiteral("r")).toString();
    }
    return out;
}

}  // namespace zarv::test
