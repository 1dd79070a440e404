// The repair-history print dialog over the real catalog: each criterion in
// each scope prints its design with the repairs it selects, grouped, with
// exact totals; an empty picker, an empty result and a missing right.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/main/frmMain.h"
#include "app/repair/RepairReports.h"
#include "app/reports/Reports.h"
#include "platform/report/DataEnvironment.h"
#include "tests/app/repair/PrintRows.h"
#include "tests/app/repair/RepairAppTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

class RepairPrint : public RepairAppTest {
protected:
    void SetUp() override {
        RepairAppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // 帕萨特 京A00001 twice, GL8 京A00002 once.
        repair(east, "WX1", "东风汽修厂", "员工甲", "机修", "2024-05-03", "120.50");
        repair(west, "WX2", "东风汽修厂", "员工乙", "钣金", "2024-05-20", "300");
        repair(east, "WX3", "顺达维修", "员工甲", "钣金", "2024-06-10", "80.25");
    }
    // Writes a closed repair straight into the table, without a ledger row or a change of the
    // vehicle's status. Start and expected end are the same for every repair, so only the real end
    // can tell them apart in the date scopes.
    void repair(int vehicle, const char* bh, const char* shop, const char* employee, const char* type,
                const char* dateOff, const char* fee) {
        exec(QStringLiteral("INSERT INTO fix (VehicleItemID, RepairShopName, EmployeeName, FixTypeName, FixName, DateOn, "
                            "DateOffYJ, FeeYuJi, Descr, BH, DateOff, FeeFix) VALUES (?, ?, ?, ?, '换刹车片', "
                            "'2024-05-01', '2024-05-06', 300, '', ?, ?, ?)"),
             {vehicle, QString::fromUtf8(shop), QString::fromUtf8(employee), QString::fromUtf8(type),
              QString::fromUtf8(bh), QString::fromUtf8(dateOff), QString::fromUtf8(fee)});
    }
};

// The first two days are both 10 May and serve the scopes after and before a day: the repair ended
// on 3 May falls on one side, those of 20 May and 10 June on the other. The last two bound the
// range from 1 to 20 May, whose last day is also the end of a repair.
const PrintDates kDates{QDate(2024, 5, 10), QDate(2024, 5, 10), QDate(2024, 5, 1), QDate(2024, 5, 20)};

// Six criteria in four scopes make 24 rows, each with its own design.
TEST_F(RepairPrint, EachCriterionAndScopePrintsItsRepairsGrouped) {
    // A row gives the criterion's button, the scope's button, the picked value, the design, its
    // grouping name and the lines the page must hold. Option9 takes everything, Option6 after the
    // day, Option7 before it and Option8 the range. For 钣金 that is 300 + 80.25 = 380.25 in full,
    // and 300.00 in the range, which ends before 10 June. GL8 before 10 May finds 0, as its one
    // repair ended on 20 May.
    const std::vector<PrintRow> rows = {
        {"Option1", "Option9", "东风汽修厂", "drpFixHisByRepairSop", "FixHisByRepairShop_Grouping",
         {"修理厂名东风汽修厂", "维修记录数：2", "费用总计(元):420.50",
          "京A00001东风汽修厂机修换刹车片2024-05-012024-05-03120.50员工甲"}},
        {"Option1", "Option6", "东风汽修厂", "drpFixHisByRepairSopD", "FixHisByRepairShopD_Grouping",
         {"修理厂名东风汽修厂", "维修记录数：1", "费用总计(元):300.00"}},
        {"Option1", "Option7", "东风汽修厂", "drpFixHisByRepairSopX", "FixHisByRepairShopX_Grouping",
         {"维修记录数：1", "费用总计(元):120.50"}},
        // The second day counts whole.
        {"Option1", "Option8", "东风汽修厂", "drpFixHisByRepairSopIn", "FixHisByRepairShopIn_Grouping",
         {"维修记录数：2", "费用总计(元):420.50"}},
        {"Option2", "Option9", "员工甲", "drpFixHisByEmAll", "FixHisByEmployeeAll_Grouping",
         {"经办人员工甲", "维修记录数：2", "费用总计(元):200.75",
          "京A00001东风汽修厂机修换刹车片2024-05-012024-05-03120.50"}},
        {"Option2", "Option6", "员工甲", "drpFixHisByEmD", "FixHisByEmployeeD_Grouping",
         {"维修记录数：1", "费用总计(元):80.25"}},
        {"Option2", "Option7", "员工甲", "drpFixHisByEmX", "FixHisByEmployeeX_Grouping",
         {"维修记录数：1", "费用总计(元):120.50"}},
        {"Option2", "Option8", "员工乙", "drpFixHisByEmIn", "FixHisByEmployeeIn_Grouping",
         {"经办人员工乙", "维修记录数：1", "费用总计(元):300.00"}},
        {"Option3", "Option9", "帕萨特", "drpFixHisByVehicleAll", "FixHisByVehicleAll_Grouping",
         {"车辆名称帕萨特", "维修记录数：2", "费用总计(元):200.75"}},
        {"Option3", "Option6", "帕萨特", "drpFixHisByVehicleD", "FixHisByVehicleD_Grouping",
         {"维修记录数：1", "费用总计(元):80.25"}},
        {"Option3", "Option7", "GL8", "drpFixHisByVehicleX", "FixHisByVehicleX_Grouping", {"维修记录数：0"}},
        {"Option3", "Option8", "GL8", "drpFixHisByVehicleIn", "FixHisByVehicleIn_Grouping",
         {"车辆名称GL8", "维修记录数：1", "费用总计(元):300.00"}},
        {"Option4", "Option9", "京A00001", "drpFixHisBySNAll", "FixHisBySNAll_Grouping",
         {"车牌号京A00001", "维修记录数：2", "费用总计(元):200.75",
          "修理厂名维修类别维修内容开始时间结束时间费用总计经办人"}},
        {"Option4", "Option6", "京A00001", "drpFixHisBySND", "FixHisBySND_Grouping", {"维修记录数：1"}},
        {"Option4", "Option7", "京A00001", "drpFixHisBySNX", "FixHisBySNX_Grouping",
         {"维修记录数：1", "费用总计(元):120.50"}},
        {"Option4", "Option8", "京A00002", "drpFixHisBySNIn", "FixHisBySNIn_Grouping",
         {"车牌号京A00002", "维修记录数：1"}},
        {"Option10", "Option9", "钣金", "drpFixHisByFixNameAll", "FixHisByFixNameAll_Grouping",
         {"维修类别钣金", "维修记录数：2", "费用总计(元):380.25"}},
        {"Option10", "Option6", "钣金", "drpFixHisByFixNameD", "FixHisByFixNameD_Grouping", {"维修记录数：2"}},
        {"Option10", "Option7", "机修", "drpFixHisByFixNameX", "FixHisByFixNameX_Grouping",
         {"维修类别机修", "维修记录数：1"}},
        {"Option10", "Option8", "钣金", "drpFixHisByFixNameIn", "FixHisByFixNameIn_Grouping",
         {"维修记录数：1", "费用总计(元):300.00"}},
        // Time alone: no picker, grouped by the day the repair ended.
        {"Option5", "Option9", nullptr, "drpFixHisByDateAll", "FixHisByDateAll_Grouping",
         {"维修记录数：3", "费用总计(元):500.75"}},
        {"Option5", "Option6", nullptr, "drpFixHisByDateD", "FixHisByDateD_Grouping",
         {"维修记录数：2", "费用总计(元):380.25"}},
        {"Option5", "Option7", nullptr, "drpFixHisByDateX", "FixHisByDateX_Grouping",
         {"维修记录数：1", "费用总计(元):120.50"}},
        {"Option5", "Option8", nullptr, "drpFixHisByDateIn", "FixHisByDateIn_Grouping",
         {"维修记录数：2", "费用总计(元):420.50"}},
    };
    checkRows(reports::repairHistoryPrint(), kDates, rows);
}

// Covers the state on opening, the refusal to print without a shop, and which pickers are read
// again when their criterion is chosen once more.
TEST_F(RepairPrint, OpensOnTheShopsAndAsksForAShopFirst) {
    reports::PrintDialog dlg(reports::repairHistoryPrint());
    // Needed for the visibility check below, since a child of a window that is not shown never
    // counts as visible.
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("打印"));
    auto* shops = dlg.findChild<QComboBox*>(QStringLiteral("Combo2"));
    ASSERT_NE(shops, nullptr);
    EXPECT_TRUE(shops->isVisible());
    EXPECT_EQ(shops->count(), 2);
    // Two shops are offered but none is chosen beforehand, which is what makes the first print ask
    // for one.
    EXPECT_EQ(shops->currentText(), QString());
    EXPECT_TRUE(dlg.findChild<QRadioButton*>(QStringLiteral("Option9"))->isChecked());
    dlg.grab().save(artefactPath(QStringLiteral("frmFixHisPrint.png")));

    // Has to exist before print is called, since it is what records the printed designs, rows and
    // pages.
    PrintCapture prints;
    dlg.print();
    EXPECT_EQ(prints.designs, QStringList());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择修理厂")});
    // The picker can be typed into, so the focus may rest on the combo box or on the line edit
    // inside it. Both count.
    EXPECT_TRUE(dlg.focusWidget() == shops || dlg.focusWidget() == shops->lineEdit());

    // Back on the shops after another criterion: the shop chosen stays, the list is not read again.
    shops->setEditText(QStringLiteral("东风汽修厂"));
    // A third shop in the table makes a new read visible: the count would become 3, so a count of
    // 2 shows the list was left alone.
    exec(QStringLiteral("INSERT INTO repairshop (RepairShopName) VALUES ('新开修理厂')"));
    dlg.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
    dlg.findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
    EXPECT_EQ(shops->currentText(), QStringLiteral("东风汽修厂"));
    EXPECT_EQ(shops->count(), 2);
    // A click on the employees reads them again.
    auto* employees = dlg.findChild<QComboBox*>(QStringLiteral("Combo3"));
    dlg.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
    employees->setEditText(QStringLiteral("员工甲"));
    // Leaves the employees for another criterion, so that the next click is a real return to them.
    // The emptied text then shows that the picker was filled anew, unlike the shops.
    dlg.findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
    dlg.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
    EXPECT_EQ(employees->currentText(), QString());
}

// A typed name that is not in the list counts as a choice. The report is printed with a count of
// 0, and no message appears.
TEST_F(RepairPrint, AValueThatNamesNoRepairPrintsAnEmptyReport) {
    reports::PrintDialog dlg(reports::repairHistoryPrint());
    dlg.findChild<QComboBox*>(QStringLiteral("Combo2"))->setEditText(QStringLiteral("没有的修理厂"));
    PrintCapture prints;
    dlg.print();
    // Fatal on purpose: without exactly one print, the reads of pages[0] below would go past the
    // end of an empty list.
    ASSERT_EQ(prints.designs, QStringList{QStringLiteral("drpFixHisByRepairSop")});
    EXPECT_EQ(prints.rows, QVector<int>{0});
    EXPECT_TRUE(hasLine(prints.pages[0], QStringLiteral("维修记录数：0")));
    EXPECT_TRUE(prints.pages[0].startsWith(QStringLiteral("车辆维修表")));
    EXPECT_TRUE(script->messageTexts().isEmpty());
}

// The three repairs ended on three different days, so the report has three groups on one page,
// each under its own captions.
TEST_F(RepairPrint, TheWholeHistoryByDayRepeatsItsCaptionsOverEveryDay) {
    reports::PrintDialog dlg(reports::repairHistoryPrint());
    dlg.findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
    PrintCapture prints;
    dlg.print();
    ASSERT_EQ(prints.designs, QStringList{QStringLiteral("drpFixHisByDateAll")});
    // Keeps a picture of the page for a person to look at. It decides nothing in the test.
    keepPagePng(prints.lastPdf, QStringLiteral("drpFixHisByDateAll"));
    const QString captions = QStringLiteral("车牌号修理厂名维修类别维修内容开始时间结束时间费用经办人");
    // Counts only lines equal to the whole caption text. Three days give 3, while captions printed
    // once for the page would give 1.
    EXPECT_EQ(prints.pages[0].split(u'\n').count(captions), 3);
    for (const char* day : {"结束时间2024-05-03", "结束时间2024-05-20", "结束时间2024-06-10"})
        EXPECT_TRUE(hasLine(prints.pages[0], QString::fromUtf8(day))) << day;
}

}  // namespace
}  // namespace zarv::test
