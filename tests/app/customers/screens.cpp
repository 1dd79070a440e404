// Pictures of the customer page with demo customers and of the individual
// registration window: customer_screens DIR (under Xvfb).
#include <QApplication>
#include <QScreen>

#include "app/customers/frmCusDepAdd.h"
#include "app/main/frmMain.h"
#include "tests/app/customers/CustomerTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

class CustomerScreens : public CustomerTest {};

TEST_F(CustomerScreens, Take) {
    addDemoCustomers();
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->resize(1280, 800);
    m->QMainWindow::show();
    m->OpenPage(QStringLiteral("个人客户"));
    savePicture(m, "customer_page.png");
    m->OpenPage(QStringLiteral("集体客户"));
    savePicture(m, "company_page.png");
    app::customers::frmCusDepAdd w(m->context());
    w.show();
    savePicture(&w, "individual_registration.png");
}

}  // namespace zarv::test
