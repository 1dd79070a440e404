// Pictures of the vehicle choice and the rental contract window over the demo
// data: hire_screens DIR (under Xvfb).
#include <QApplication>
#include <QDir>
#include <QProcess>

#include "app/hire/frmOrdCar.h"
#include "app/hire/frmOrdDetail.h"
#include "app/main/PageList.h"
#include "app/main/frmMain.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

class HireScreens : public AppTest {};

TEST_F(HireScreens, Take) {
    QProcess demo;
    demo.start(QStringLiteral(ZARV_ZARVDB), {QStringLiteral("demo")});
    ASSERT_TRUE(demo.waitForFinished(60000));
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("东城店"));
    ASSERT_NE(m, nullptr);
    const int customer = scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = 'C0001'")).toInt();
    app::hire::frmOrdCar choice(m->context(), {customer, QStringLiteral("C0001"), 0});
    choice.resize(720, 460);
    choice.show();
    choice.list()->selectRow(0);
    QApplication::processEvents();
    choice.grab().save(QDir(outDir).filePath(QStringLiteral("vehicle_choice.png")));

    const int vehicle = app::fromKey(choice.list()->selectedKey()).toInt();
    app::hire::frmOrdDetail detail(m->context(), {customer, QStringLiteral("C0001"), vehicle});
    detail.resize(900, 760);
    detail.show();
    detail.calculate();
    QApplication::processEvents();
    detail.grab().save(QDir(outDir).filePath(QStringLiteral("rental_contract.png")));
}

}  // namespace zarv::test
