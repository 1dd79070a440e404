// Pictures of the return settlement (both of its tabs), the swap settlement
// and the swap's new contract over the demo data: return_screens DIR (under Xvfb).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>

#include "app/main/frmMain.h"
#include "app/returns/FeeTab.h"
#include "app/returns/frmHCJS.h"
#include "app/returns/frmOrderEnd.h"
#include "app/returns/frmXCDet.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

// Builds three windows one after another over the loaded demo data and stores a picture of each at
// a fixed size, with two of the first. Contract, model, customer and vehicle are looked up in the
// database, so the pictures follow the demo data. Nothing is submitted, so the contracts stay open
// and `first` can serve both the swap settlement and the new contract.
class ReturnScreens : public AppTest {};

TEST_F(ReturnScreens, Take) {
    ASSERT_TRUE(loadDemo(ZARV_ZARVDB));
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    // The contract with a driver, and the first one.
    const QString withDriver =
        scalar(QStringLiteral("SELECT PactID FROM hire WHERE Status IS NULL AND HireModal1 = '代驾'")).toString();
    const QString first = scalar(QStringLiteral("SELECT MIN(PactID) FROM hire WHERE Status IS NULL")).toString();
    // Pending layout and paint events run before the grab, so the picture has the texts just set.
    const auto save = [](QWidget& w, const char* name) {
        QApplication::processEvents();
        w.grab().save(QDir(outDir).filePath(QString::fromLatin1(name)));
    };

    app::returns::frmOrderEnd settle(m->context(), withDriver);
    settle.resize(860, 720);
    settle.show();
    // The reading back is the stored reading out plus 620, say 8800 to 9420, because the
    // computation refuses one below the reading out.
    settle.box("Text1")->setText(
        QString::number(scalar(QStringLiteral("SELECT CGLS FROM hire WHERE PactID = ?"), {withDriver}).toInt() + 620));
    settle.box("Text5")->setText(QStringLiteral("32"));
    settle.calculate();
    // Set after calculate(), which offers a rent of its own in this box.
    settle.fees()->box("Text64")->setText(QStringLiteral("600"));
    save(settle, "return_settlement_fees.png");
    // The window opens on tab 2, the fees pictured above; tab 1 has to be chosen.
    settle.tabs()->setCurrentIndex(1);
    save(settle, "return_settlement_return.png");

    const QString model = scalar(QStringLiteral("SELECT v.VehicleName FROM hire h JOIN vehicleitem vi ON vi.VehicleItemID = "
                                                "h.VehicleItemID JOIN vehicle v ON v.VehicleID = vi.VehicleID WHERE "
                                                "h.PactID = ?"),
                                 {first})
                              .toString();
    // The order of the values matters: the contract comes first and the model fourth; the last
    // two, the customer's number and name, stay empty here.
    const app::returns::SwapCustomer c{first, QStringLiteral("0.9"), QStringLiteral("1"), model, QString(), QString()};
    app::returns::frmHCJS swap(m->context(), c);
    swap.resize(860, 640);
    swap.show();
    swap.box("Text1")->setText(
        QString::number(scalar(QStringLiteral("SELECT CGLS FROM hire WHERE PactID = ?"), {first}).toInt() + 300));
    swap.box("Text5")->setText(QStringLiteral("35"));
    swap.calculate();
    save(swap, "swap_settlement.png");

    const int customer = scalar(QStringLiteral("SELECT CustomerID FROM hire WHERE PactID = ?"), {first}).toInt();
    const int vehicle = scalar(QStringLiteral("SELECT MIN(VehicleItemID) FROM vehicleitem WHERE Status = '待租' AND "
                                              "RShopName = '总部'"))
                            .toInt();
    app::returns::frmXCDet contract(m->context(), customer, vehicle);
    contract.resize(900, 760);
    contract.show();
    contract.calculate();
    save(contract, "swap_contract.png");
}

}  // namespace zarv::test
