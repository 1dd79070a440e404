// The fee windows saved while another desk stores the same fee: the other desk's
// value stays where the clerk left the field (a management fee's amount, an other
// fee's vehicle with its ledger row), a field both changed is refused by its
// caption, and a fee deleted meanwhile is refused.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/fees/ManagementFees.h"
#include "app/fees/OtherFees.h"
#include "app/main/frmMain.h"
#include "data/analysis/FeeLedger.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/fees/FeeTest.h"

namespace zarv::test {
namespace {

class FeeFreshSaves : public FreshSaves<FeeTest> {
protected:
    std::vector<FreshWindow> recordWindows();
    void SetUp() override {
        FeeTest::SetUp();
        open(QStringLiteral("总部"));
    }
};

// The management fee and the other fee, each on a fee of its own.
std::vector<FreshWindow> FeeFreshSaves::recordWindows() {
    return {
        {{"management fee", "glfy", "GLFYID", {"Combo1", "MC", "费用名称"}, {"Text8", "Descri", "备注"}, "Command1",
          "该管理费记录已不存在，未能修改。"},
         "管理费信息",
         [this] {
             return managementFee(QStringLiteral("水电费"), QStringLiteral("东城店"), QStringLiteral("2024-05-01"),
                                  QStringLiteral("150"));
         },
         [](const app::WindowContext& c) { return std::make_unique<app::frmGLFShow>(c); }},
        {{"other fee", "otherfee", "OtherFeeID", {"Combo1", "OtherFeeName", "费用名称"}, {"Text3", "Descr", "备注"},
          "Command6", "该其它费用记录已不存在，未能修改。"},
         "其它费用记录",
         [this] {
             return fee(east1, QStringLiteral("QTF20240501093000"), QStringLiteral("停车费"), QStringLiteral("2024-05-01"),
                        QStringLiteral("20"));
         },
         [](const app::WindowContext& c) { return std::make_unique<app::frmOtherFeeModify>(c); }},
    };
}

TEST_F(FeeFreshSaves, EachChangeKeepsWhatAnotherDeskStoredWhileItWasOpen) {
    runWindows(main, recordWindows());
}

// Every box the clerk can type into in these windows is stored by their save.
TEST_F(FeeFreshSaves, EveryBoxTheClerkCanTypeIntoIsStored) { sweepWindows(main, recordWindows()); }

// The amount another desk stored stays while the clerk changes the remarks; an
// amount both changed is refused with what it holds now.
TEST_F(FeeFreshSaves, AManagementFeeKeepsAnotherDesksAmount) {
    const int id = managementFee(QStringLiteral("水电费"), QStringLiteral("东城店"), QStringLiteral("2024-05-01"),
                                 QStringLiteral("150"));
    main->OpenPage(QStringLiteral("管理费信息"));
    const auto price = [&] { return amount(QStringLiteral("SELECT Price FROM glfy WHERE GLFYID = ?"), {id}); };
    {
        app::frmGLFShow w(recordContext(id, main));
        exec(QStringLiteral("UPDATE glfy SET Price = 180.5 WHERE GLFYID = ?"), {id});
        w.findChild<QLineEdit*>(QStringLiteral("Text8"))->setText(QStringLiteral("五月"));
        press(w, "Command1");
        EXPECT_EQ(w.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }
    EXPECT_EQ(price(), QStringLiteral("180.5"));
    app::frmGLFShow w(recordContext(id, main));
    w.show();
    exec(QStringLiteral("UPDATE glfy SET Price = 190 WHERE GLFYID = ?"), {id});
    w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("200"));
    press(w, "Command1");
    EXPECT_EQ(shown().last(), staleRefusal("金额", "190"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("190"));
    EXPECT_EQ(price(), QStringLiteral("190"));
}

// An other fee moved to another vehicle while the window is open stays on it, its
// ledger row with it; a vehicle both changed is refused by the plate it has now.
TEST_F(FeeFreshSaves, AnOtherFeeKeepsTheVehicleAnotherDeskGaveIt) {
    const QString bh = QStringLiteral("QTF20240501093000");
    const int id = fee(east1, bh, QStringLiteral("停车费"), QStringLiteral("2024-05-01"), QStringLiteral("20"));
    main->OpenPage(QStringLiteral("其它费用记录"));
    const auto ledger = [&]() -> QString {
        return scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = ?"), {bh}).toString() + u'|' +
               amount(QStringLiteral("SELECT fee FROM yzhs WHERE BH = ?"), {bh});
    };
    const auto vehicleOfFee = [&] {
        return scalar(QStringLiteral("SELECT VehicleItemID FROM otherfee WHERE OtherFeeID = ?"), {id}).toInt();
    };
    const auto otherDesk = [&](int vehicle) {
        ZarvDBCall call;
        modifyOtherFee(call, id, vehicle, QStringLiteral("李四"), QStringLiteral("2024-05-01"), QStringLiteral("停车费"),
                       QStringLiteral("20"), QString());
    };
    {
        app::frmOtherFeeModify w(recordContext(id, main));
        otherDesk(east2);
        w.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("25.50"));
        press(w, "Command6");
        EXPECT_EQ(w.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }
    EXPECT_EQ(vehicleOfFee(), east2);
    EXPECT_EQ(ledger(), QStringLiteral("京A10002|25.5"));

    app::frmOtherFeeModify w(recordContext(id, main));
    w.show();
    otherDesk(west);
    app::PageList* vehicles = w.vehicle()->list();
    for (int r = 0; r < vehicles->records()->rowCount(); ++r)
        if (vehicles->cell(r, "SerialNumber") == QStringLiteral("京A10001")) vehicles->selectRow(r);
    w.vehicle()->pick();
    ASSERT_TRUE(w.vehicle()->chosen());
    press(w, "Command6");
    EXPECT_EQ(shown().last(), staleRefusal("车辆", "京B20001"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label7"))->text(), QStringLiteral("京B20001"));
    EXPECT_FALSE(w.vehicle()->chosen());
    EXPECT_EQ(vehicleOfFee(), west);
    EXPECT_EQ(ledger(), QStringLiteral("京B20001|20"));
}

}  // namespace
}  // namespace zarv::test
