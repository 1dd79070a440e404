// Pictures of the other-fee and management-fee pages over the demo data, the
// other-fee entry and the print: fee_screens DIR (under Xvfb).
#include <QApplication>

#include "app/fees/ManagementFees.h"
#include "app/fees/OtherFeePrint.h"
#include "app/fees/OtherFees.h"
#include "app/main/frmMain.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

class FeeScreens : public AppTest {};

TEST_F(FeeScreens, Take) {
    ASSERT_TRUE(loadDemo());
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->resize(1280, 800);
    m->QMainWindow::show();
    m->OpenPage(app::kOtherFeePage);
    savePicture(m, "other_fee_page.png");
    {
        app::frmOtherFeeAdd w(m->context(QStringLiteral("lstOtherFee")));
        w.resize(1000, 760);
        w.show();
        savePicture(&w, "other_fee_entry.png");
    }
    {
        app::frmOtherFeePrint w(m);
        w.show();
        savePicture(&w, "other_fee_print.png");
    }
    m->OpenPage(app::kManagementFeePage);
    savePicture(m, "management_fee_page.png");
}

}  // namespace zarv::test
