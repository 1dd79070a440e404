// Pictures of the reservation page, the vehicle choice, the booking details
// and the reservation into rental over the demo data: reservation_screens DIR
// (under Xvfb).
#include <QApplication>
#include <QComboBox>
#include <QDir>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/reservation/frmOrdCarPr.h"
#include "app/reservation/frmOrdDetailPr.h"
#include "app/reservation/frmYDToOK1.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

class ReservationScreens : public AppTest {};

TEST_F(ReservationScreens, Take) {
    ASSERT_TRUE(loadDemo());
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    QMainWindow* window = m;
    window->resize(1300, 820);
    window->show();
    m->OpenPage(QStringLiteral("预定车辆信息"));
    savePicture(window, "reservation_page.png");

    // The id is looked up by customer number, so the pictures do not depend on the ids the demo
    // data was given.
    const int customer = scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = '10001'")).toInt();
    app::frmOrdCarPr choice(m->context(), {customer, QStringLiteral("10001")});
    auto* shop = choice.findChild<QComboBox*>(QStringLiteral("Combo3"));
    shop->setCurrentIndex(shop->findText(QStringLiteral("东城店")));
    choice.resize(760, 520);
    choice.show();
    choice.freeList()->selectRow(0);
    savePicture(&choice, "reservation_vehicle_choice.png");

    // choose() only records the selected vehicle. A click through listClicked would go on to open
    // the details as a modal window, which would hold up this run.
    choice.choose(choice.freeList());
    {
        // The block destroys the details window before the rental window is built.
        app::frmOrdDetailPr details(m->context(), choice);
        details.resize(900, 720);
        details.show();
        savePicture(&details, "reservation_details.png");
    }
    // The lowest id keeps the choice of reservation the same from run to run.
    const int first = scalar(QStringLiteral("SELECT MIN(YuDingID) FROM yuding")).toInt();
    // A copy of the context takes the key, so the main window's own context stays as it was.
    app::WindowContext c = m->context();
    c.key = app::toKey(first);
    app::frmYDToOK1 rental(c);
    rental.resize(900, 760);
    rental.show();
    // Called directly, before the picture is taken, so that its results are in it.
    rental.calculate();
    savePicture(&rental, "reservation_into_rental.png");
}

}  // namespace zarv::test
