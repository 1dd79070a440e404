// The refuelling and store windows saved while another desk stores the same
// record: the other desk's value stays where the clerk left the field (a stock
// item's status set by an issue, an issue's vehicle and employee), a field both
// changed is refused by its caption, and a record deleted meanwhile is refused.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/frmMain.h"
#include "app/refuel/DealerPage.h"
#include "app/refuel/PartsCatalogue.h"
#include "app/refuel/PartsUse.h"
#include "app/refuel/RefuelPage.h"
#include "app/refuel/StockPage.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/refuel/RefuelTest.h"

namespace zarv::test {
namespace {

class RefuelFreshSaves : public FreshSaves<RefuelTest> {
protected:
    void SetUp() override {
        RefuelTest::SetUp();
        open(QStringLiteral("总部"));
    }
    std::vector<FreshWindow> recordWindows();
    QString text(const char* sql, const QVariant& id) const { return scalar(QString::fromUtf8(sql), {id}).toString(); }
    // Picks the row of the choice's list whose `property` reads `text`.
    static void choose(app::Choice* c, const char* property, const QString& text) {
        app::PageList* l = c->list();
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->cell(r, property) == text) l->selectRow(r);
        c->pick();
    }
};

// The dealer, the part, the stock item and the refuelling, each on a record of its own.
std::vector<FreshWindow> RefuelFreshSaves::recordWindows() {
    const int type = partType(QStringLiteral("发动机"));
    const int filter = part(type, QStringLiteral("机油滤清器"));
    return {
        {{"dealer", "dealer", "DealerID", {"Text2", "Address", "地址"}, {"Text6", "Descri", "备注"}, "Command1",
          "该经销商已不存在，未能修改。"},
         "零部件销售商信息", [this] { return dealer(QStringLiteral("配件城")); },
         [](const app::WindowContext& c) { return std::make_unique<app::frmDealerModify>(c); }},
        {{"part", "fittings", "FittingsID", {"Text2", "Standard", "规格"}, {"Text4", "Description", "备注"}, "Command1",
          "该零部件已不存在，未能修改。"},
         "", [this, type] { return part(type, QStringLiteral("火花塞")); },
         [](const app::WindowContext& c) { return std::make_unique<app::frmFittingsUpdate>(c); }},
        {{"stock item", "fittingsitem", "FittingsItemID", {"Text4", "Tag", "零部件编号"}, {"Text2", "Description", "备注"},
          "Command1", "该库存零部件已不存在，未能修改。"},
         "部件库存信息", [this, filter] { return item(filter, QStringLiteral("RK001")); },
         [](const app::WindowContext& c) { return std::make_unique<app::frmFitModify>(c); }},
        {{"refuelling", "AddOil", "AddOilID", {"Text5", "OilName", "标号"}, {"Text11", "Descri", "备注"}, "Command2",
          "该加油记录已不存在，未能修改。"},
         "加油记录",
         [this] { return refuelling(east1, QStringLiteral("JY001"), QStringLiteral("2024-05-03 10:00:00"), QStringLiteral("70")); },
         [](const app::WindowContext& c) { return std::make_unique<app::frmAddOilHisModify>(c); }},
    };
}

TEST_F(RefuelFreshSaves, EachChangeKeepsWhatAnotherDeskStoredWhileItWasOpen) { runWindows(main, recordWindows()); }

// Every box the clerk can type into in these windows and the issue's change is stored by their save.
TEST_F(RefuelFreshSaves, EveryBoxTheClerkCanTypeIntoIsStored) {
    sweepWindows(main, recordWindows());
    const int body = partType(QStringLiteral("车身"));
    part(body, QStringLiteral("车窗"));
    const int piece = item(part(body, QStringLiteral("雨刮")), QStringLiteral("RK009"));
    ZarvDBCall().AddFitUse(QString::number(piece), QString::number(east1), QStringLiteral("李四"),
                           QStringLiteral("2024-05-11"), QStringLiteral("初装"));
    const int id = scalar(QStringLiteral("SELECT MAX(FittingsUseID) FROM fittingsuse")).toInt();
    main->OpenPage(QStringLiteral("零部件领用记录"));
    expectEveryBoxStored(
        script, {"issue", [&] { return std::unique_ptr<QDialog>(new app::frmFitUseModify(recordContext(id, main))); },
                 "Command5", {}, {"Combo1", "Combo2"}});
}

// A stock item issued while its window is open stays "使用中"; a clerk both
// changed is refused by the window's caption with the name stored now.
TEST_F(RefuelFreshSaves, AStockItemKeepsTheStatusAnIssueGaveIt) {
    const int filter = part(partType(QStringLiteral("发动机")), QStringLiteral("机油滤清器"));
    const int id = item(filter, QStringLiteral("RK001"));
    main->OpenPage(QStringLiteral("部件库存信息"));
    {
        app::frmFitModify w(recordContext(id, main));
        ZarvDBCall().AddFitUse(QString::number(id), QString::number(west), QStringLiteral("李四"),
                               QStringLiteral("2024-05-11"), QString());
        w.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->setPlainText(QStringLiteral("已检"));
        press(w, "Command1");
        EXPECT_EQ(w.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }
    EXPECT_EQ(text("SELECT Status FROM fittingsitem WHERE FittingsItemID = ?", id), QStringLiteral("使用中"));
    EXPECT_EQ(text("SELECT Description FROM fittingsitem WHERE FittingsItemID = ?", id), QStringLiteral("已检"));

    app::frmFitModify w(recordContext(id, main));
    w.show();
    exec(QStringLiteral("UPDATE fittingsitem SET EmployeeName = '王五' WHERE FittingsItemID = ?"), {id});
    w.employee()->list()->selectRow(0);
    w.employee()->pick();
    ASSERT_TRUE(w.employee()->chosen());
    press(w, "Command1");
    EXPECT_EQ(shown().last(), staleRefusal("经办人", "王五"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.storedOperator(), QStringLiteral("王五"));
    EXPECT_FALSE(w.employee()->chosen());
    EXPECT_EQ(text("SELECT EmployeeName FROM fittingsitem WHERE FittingsItemID = ?", id), QStringLiteral("王五"));
}

// An issue's change: the vehicle and the employee another desk gave it stay while
// the clerk changes the remarks; a vehicle both changed is refused by its plate.
TEST_F(RefuelFreshSaves, AnIssueKeepsTheVehicleAndTheEmployeeAnotherDeskGaveIt) {
    const int filter = part(partType(QStringLiteral("发动机")), QStringLiteral("机油滤清器"));
    const int piece = item(filter, QStringLiteral("RK001"));
    ZarvDBCall().AddFitUse(QString::number(piece), QString::number(east1), QStringLiteral("李四"),
                           QStringLiteral("2024-05-11"), QStringLiteral("初装"));
    const int id = scalar(QStringLiteral("SELECT FittingsUseID FROM fittingsuse")).toInt();
    const auto stored = [&](const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM fittingsuse WHERE FittingsUseID = ?").arg(QLatin1String(column)),
                      {id})
            .toString();
    };
    main->OpenPage(QStringLiteral("零部件领用记录"));
    {
        app::frmFitUseModify w(recordContext(id, main));
        exec(QStringLiteral("UPDATE fittingsuse SET VehicleItemID = ?, EmployeeName = '王五' WHERE FittingsUseID = ?"),
             {east2, id});
        w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("复查"));
        press(w, "Command5");
        EXPECT_EQ(w.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }
    EXPECT_EQ(stored("VehicleItemID").toInt(), east2);
    EXPECT_EQ(stored("EmployeeName"), QStringLiteral("王五"));
    EXPECT_EQ(stored("Descr"), QStringLiteral("复查"));

    app::frmFitUseModify w(recordContext(id, main));
    w.show();
    exec(QStringLiteral("UPDATE fittingsuse SET VehicleItemID = ? WHERE FittingsUseID = ?"), {west, id});
    choose(w.vehicle(), "SerialNumber", QStringLiteral("京A10001"));
    w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("换车"));
    press(w, "Command5");
    EXPECT_EQ(shown().last(), staleRefusal("所用车辆", "京B20001"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("京B20001"));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("复查"));
    EXPECT_EQ(stored("VehicleItemID").toInt(), west);
    EXPECT_EQ(stored("Descr"), QStringLiteral("复查"));
    // Saved again, the clerk's vehicle goes.
    choose(w.vehicle(), "SerialNumber", QStringLiteral("京A10001"));
    press(w, "Command5");
    EXPECT_EQ(w.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    EXPECT_EQ(stored("VehicleItemID").toInt(), east1);
}

}  // namespace
}  // namespace zarv::test
