// Pictures of the vehicle choice, the rental contract window, the extension of
// the demo's extended contract, a settled contract's correction, the contract
// pages (due back today, overdue, settled), the settled view and the overdue
// inquiry over the demo data: hire_screens DIR (under Xvfb).
#include <QApplication>

#include "app/common/PageList.h"
#include "app/hire/ContractWindows.h"
#include "app/hire/frmHireHisOpen.h"
#include "app/hire/frmOnHireSerachYQ.h"
#include "app/hire/frmOrdCar.h"
#include "app/hire/frmOrdDetail.h"
#include "app/hire/frmReHire.h"
#include "app/main/frmMain.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

// Adds nothing to the base fixture, so each test loads the demo data itself before it opens a
// window.
class HireScreens : public AppTest {};

TEST_F(HireScreens, Take) {
    ASSERT_TRUE(loadDemo());
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("东城店"));
    ASSERT_NE(m, nullptr);
    const int customer = scalar(QStringLiteral("SELECT CustomerID FROM customer WHERE CustomerNumber = '10001'")).toInt();
    app::hire::frmOrdCar choice(m->context(), {customer, QStringLiteral("10001"), 0});
    choice.resize(720, 460);
    choice.show();
    // The selected row decides the vehicle: its key is read below and handed to the contract
    // window, so both pictures show the same choice.
    choice.list()->selectRow(0);
    savePicture(&choice, "vehicle_choice.png");

    const int vehicle = app::fromKey(choice.list()->selectedKey()).toInt();
    app::hire::frmOrdDetail detail(m->context(), {customer, QStringLiteral("10001"), vehicle});
    detail.resize(900, 760);
    detail.show();
    // Run before the picture so that it shows the contract with its amounts worked out.
    detail.calculate();
    savePicture(&detail, "rental_contract.png");

    // The demo's extended contract is found by its remark. Its picture has to be taken before the
    // update below turns the same contract into a settled one.
    const QString extended = scalar(QStringLiteral("SELECT PactID FROM hire WHERE Descriptio = '续租两天'")).toString();
    app::hire::frmReHire extension(m->context(), extended);
    extension.resize(640, 460);
    extension.show();
    savePicture(&extension, "extension.png");

    // A settled contract: the first open one returned for the picture.
    exec(QStringLiteral("UPDATE hire SET Status = '完成', DateOff = DateOffYuJu, FGLS = '13000', FYL = '40' WHERE PactID = ?"),
         {extended});
    // The correction window opens by HireID, while the extension above took the PactID, so the id
    // is looked up here.
    const int hire = scalar(QStringLiteral("SELECT HireID FROM hire WHERE PactID = ?"), {extended}).toInt();
    // With all other fees at zero the total equals the rent, so the picture shows sums that agree.
    exec(QStringLiteral("UPDATE hirefee SET SumFee = HireFee, DriverFee = 0, TFee = 0, DFee = 0, OilFee = 0, CheSunFee = 0 "
                        "WHERE HireID = ?"),
         {hire});
    app::hire::frmHireHisModify correction(recordContext(hire, m));
    correction.resize(760, 620);
    correction.show();
    savePicture(&correction, "settled_correction.png");
}

TEST_F(HireScreens, ContractPages) {
    ASSERT_TRUE(loadDemo());
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("总部"));
    ASSERT_NE(m, nullptr);
    m->resize(1280, 800);
    // The qualified call runs QMainWindow's own show, whatever frmMain declares under that name.
    m->QMainWindow::show();
    // The due and overdue pages share one list, so a row is selected again after each page is
    // opened.
    const struct {
        const char* page;
        const char* list;
        const char* file;
    } pages[] = {{"到期合同信息", "lstOnHire", "due_contracts.png"},
                 {"逾期合同信息", "lstOnHire", "overdue_contracts.png"},
                 {"结算合同信息", "lstCusOrdHis", "settled_contracts.png"}};
    for (const auto& p : pages) {
        m->OpenPage(QString::fromUtf8(p.page));
        // Does not stop the test, so an empty page is reported and the remaining pictures are
        // still taken.
        EXPECT_GT(m->list(QString::fromLatin1(p.list))->records()->rowCount(), 0) << p.page;
        m->list(QString::fromLatin1(p.list))->selectRow(0);
        savePicture(m, p.file);
    }
    // Relies on the loop ending with the settled page: the row selected there is the contract this
    // window shows.
    app::hire::frmHireHisOpen view(m->context(QStringLiteral("lstCusOrdHis")));
    view.show();
    savePicture(&view, "settled_view.png");

    // The loop left the settled page open, so the overdue page is opened again to give the inquiry
    // an overdue contract.
    m->OpenPage(QStringLiteral("逾期合同信息"));
    m->list(QStringLiteral("lstOnHire"))->selectRow(0);
    app::hire::frmOnHireSerachYQ inquiry(m->context(QStringLiteral("lstOnHire")));
    inquiry.resize(900, 680);
    inquiry.show();
    savePicture(&inquiry, "overdue_inquiry.png");
}

}  // namespace zarv::test
