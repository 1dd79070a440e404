// The refuelling, stock and parts-use print dialogs over the real catalog:
// each row prints its design with the records it selects, grouped, with exact
// totals; the stock dialog's dates stand under their criterion.
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QRadioButton>

#include "app/refuel/RefuelReports.h"
#include "app/reports/Reports.h"
#include "tests/app/refuel/RefuelTest.h"
#include "tests/app/repair/PrintRows.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Checks the refuelling, stock and parts-use print dialogs against one small set of records whose
// counts and sums can be worked out by hand. The fixture stores three refuellings, three stock
// items and two issues. Tables of rows name the buttons, the picked value, the design and the
// expected lines, and checkRows runs them with the dates below. The remaining tests drive a dialog
// or printRecord directly and catch the output in a PrintCapture. The expected sums all rest on
// the fixture's records, so changing one record there shifts several rows.
const PrintDates kDates{QDate(2024, 5, 10), QDate(2024, 5, 10), QDate(2024, 5, 1), QDate(2024, 5, 20)};

class RefuelPrint : public RefuelTest {
protected:
    void SetUp() override {
        RefuelTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so without
        // this check the inserts would still run.
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi) VALUES ('李四', '东城店')"));
        // 凯美瑞 京A10001 and 京B20001, CRV 京A10002.
        refuelling(east1, QStringLiteral("JY1"), QStringLiteral("2024-05-03 09:30:00"), "70.25");
        // Falls at 10:00 on the last day of the range, so the range rows also prove that the whole
        // end day counts. Moving it to 王五 leaves 李四 with 70.25 + 50.5 = 120.75.
        const int second = refuelling(west, QStringLiteral("JY2"), QStringLiteral("2024-05-20 10:00:00"), "100");
        exec(QStringLiteral("UPDATE AddOil SET EmployeeName = '王五' WHERE AddOilID = ?"), {second});
        // Lies after both the 10 May limit and the end of the range, so it appears under "after"
        // and "all" but not under "before" or "between".
        refuelling(east2, QStringLiteral("JY3"), QStringLiteral("2024-06-10 08:00:00"), "50.5");

        const int engine = partType(QStringLiteral("发动机"));
        const int tyres = partType(QStringLiteral("轮胎"));
        const int filter = part(engine, QStringLiteral("机油滤清器"));
        const int tyre = part(tyres, QStringLiteral("子午线胎"));
        const int first = item(filter, QStringLiteral("RK1"), QStringLiteral("2024-05-03"));
        // A second dealer sets this item apart: the rows for 配件城 must find only RK1 and RK3, 120.5
        // + 120.5 = 241.
        const int other = item(filter, QStringLiteral("RK2"), QStringLiteral("2024-05-20"), QStringLiteral("华南配件"));
        item(tyre, QStringLiteral("RK3"), QStringLiteral("2024-06-10"));
        // With this price the whole stock comes to 120.5 + 99.75 + 120.5 = 340.75.
        exec(QStringLiteral("UPDATE fittingsitem SET Price = 99.75, EmployeeName = '王五' WHERE FittingsItemID = ?"),
             {other});
        // The issues are written straight into the table, which leaves the item's status alone:
        // RK1 still prints as 可用 in the stock rows. RK3 is not issued.
        for (const auto& [it, car, who] : {std::tuple{first, east1, "李四"}, std::tuple{other, west, "王五"}})
            exec(QStringLiteral("INSERT INTO fittingsuse (FittingsItemID, VehicleItemID, EmployeeName, PutDate, Descr) "
                                "VALUES (?, ?, ?, '2024-06-02', '换新')"),
                 {it, car, QString::fromUtf8(who)});
    }
};

TEST_F(RefuelPrint, EachCriterionAndScopePrintsItsRefuellingsGrouped) {
    // Option9 takes all dates, Option6 those after the limit, Option7 those before it and Option8
    // the range. For 李四, Option6 leaves only the June refuelling, 50.50, and Option7 only the one
    // of 3 May, 70.25. 凯美瑞 covers two plates, 70.25 + 100 = 170.25. A choice that matches nothing
    // still prints a page, with a count of 0.
    const std::vector<PrintRow> rows = {
        {"Option2", "Option9", "李四", "drpAddOilByEmAll", "AddOilByEmAll_Grouping",
         {"车辆名称车牌号燃料类别标号加油量单价(元)总计(元)加油时间备注", "经办人李四", "记录数:2",
          "费用总计(元):120.75"}},
        {"Option2", "Option6", "李四", "drpAddOilByEmD", "AddOilByEmD_Grouping", {"记录数:1", "费用总计(元):50.50"}},
        {"Option2", "Option7", "李四", "drpAddOilByEmX", "AddOilByEmX_Grouping", {"记录数:1", "费用总计(元):70.25"}},
        {"Option2", "Option8", "王五", "drpAddOilByEmIn", "AddOilByEmIn_Grouping",
         {"经办人王五", "记录数:1", "费用总计(元):100.00"}},
        {"Option3", "Option9", "凯美瑞", "drpAddOilByVeAll", "AddOilByVeAll_Grouping",
         {"车牌号燃料类别标号加油量单价金额总计加油时间经办人备注", "车辆名称凯美瑞", "记录数:2",
          "费用总计(元):170.25"}},
        {"Option3", "Option6", "凯美瑞", "drpAddOilByVeD", "AddOilByVeD_Grouping", {"记录数:1", "费用总计(元):100.00"}},
        {"Option3", "Option7", "CRV", "drpAddOilByVeX", "AddOilByVeX_Grouping", {"记录数:0"}},
        {"Option3", "Option8", "凯美瑞", "drpAddOilByVeIn", "AddOilByVeIn_Grouping",
         {"记录数:2", "费用总计(元):170.25"}},
        {"Option4", "Option9", "京A10001", "drpAddOilBySNAll", "AddOilBySNAll_Grouping",
         {"车辆名称燃料类别标号加油量单价金额总计加油时间经办人备注", "车牌号京A10001", "记录数:1",
          "费用总计(元):70.25"}},
        {"Option4", "Option6", "京A10001", "drpAddOilBySND", "AddOilBySND_Grouping", {"记录数:0"}},
        {"Option4", "Option7", "京A10001", "drpAddOilBySNX", "AddOilBySNX_Grouping", {"记录数:1"}},
        {"Option4", "Option8", "京B20001", "drpAddOilBySNIn", "AddOilBySNIn_Grouping",
         {"车牌号京B20001", "记录数:1", "费用总计(元):100.00"}},
        {"Option5", "Option9", nullptr, "drpAddOilByDateAll", "AddOilAll_Grouping",
         {"车辆名称车牌号燃料类别标号加油量单价(元)总计(元)经办人备注", "记录数:3", "费用总计(元):220.75"}},
        {"Option5", "Option6", nullptr, "drpAddOilByDateD", "AddOilByDateD_Grouping",
         {"记录数:2", "费用总计(元):150.50"}},
        {"Option5", "Option7", nullptr, "drpAddOilByDateX", "AddOilByDateX_Grouping",
         {"记录数:1", "费用总计(元):70.25"}},
        {"Option5", "Option8", nullptr, "drpAddOilByDateIn", "AddOilByDateIn_Grouping",
         {"记录数:2", "费用总计(元):170.25"}},
    };
    // The "after" and "before" limits are both 10 May and the range runs from 1 to 20 May, so the
    // three refuellings split differently under each scope.
    checkRows(reports::refuellingPrint(), kDates, rows);
}

TEST_F(RefuelPrint, EachCriterionPrintsItsStockItems) {
    // Scope buttons are numbered differently here: Option7 is after, Option8 before and Option9
    // the range, and only Option5 uses them. After 10 May come RK2 and RK3, in the range RK1 and
    // RK2. Both sums are 220.25, so the part names in the first of these rows tell them apart.
    // Labels have a full-width colon, and sums are not padded to two decimals.
    const std::vector<PrintRow> rows = {
        {"Option1", nullptr, "发动机", "drpFittingsItemByType", "FittingsItemByType_Grouping",
         {"入库编号经销商部件名称购入时间状态经办人价格备注", "部件类别发动机", "库存记录总数：2",
          "总金额(元)：220.25"}},
        {"Option2", nullptr, "机油滤清器", "drpFittingsItemByName", "FittingsItemByName_Grouping",
         {"入库编号部件类别经销商购入时间状态经办人价格备注", "部件名称机油滤清器", "库存记录总数：2",
          "RK1发动机配件城2024-05-03可用李四120.5"}},
        {"Option3", nullptr, "配件城", "drpFittingsItemByDealer", "FittingsItemByDealer_Grouping",
         {"经销商配件城", "库存记录总数：2", "总金额(元)：241"}},
        {"Option4", nullptr, "王五", "drpFittingsItemByEmployee", "FittingsItemByEmployee_Grouping",
         {"入库编号部件类别部件名称购入时间状态经销商价格备注", "经办人王五", "库存记录总数：1",
          "总金额(元)：99.75"}},
        {"Option5", "Option7", nullptr, "drpFittingsItemByDateD", "FittingsItemByDateD_Grouping",
         {"部件名称机油滤清器", "部件名称子午线胎", "库存记录总数：2", "总金额(元)：220.25"}},
        {"Option5", "Option8", nullptr, "drpFittingsItemByDateX", "FittingsItemByDateX_Grouping",
         {"库存记录总数：1", "总金额(元)：120.5"}},
        {"Option5", "Option9", nullptr, "drpFittingsItemByDateIn", "FittingsItemByDateIn_Grouping",
         {"库存记录总数：2", "总金额(元)：220.25"}},
        {"Option10", nullptr, nullptr, "drpFittingsItemByAll", "FittingsItemAll_Grouping",
         {"入库编号经销商部件类别购入时间状态经办人价格备注", "库存记录总数：3", "总金额(元)：340.75"}},
    };
    checkRows(reports::stockPrint(), kDates, rows);
}

TEST_F(RefuelPrint, TheStockDatesStandUnderTheirCriterionAndNoneIsChosenAtFirst) {
    reports::PrintDialog dlg(reports::stockPrint());
    // isVisible() is true only inside a shown window, so without show() the checks on the date
    // buttons would mean nothing.
    dlg.show();
    auto* after = dlg.findChild<QRadioButton*>(QStringLiteral("Option7"));
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->isVisible());
    dlg.findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
    EXPECT_TRUE(after->isVisible());
    // Choosing the date criterion reveals the scopes but must not preselect one. The print below
    // depends on that.
    for (const char* name : {"Option7", "Option8", "Option9"})
        EXPECT_FALSE(dlg.findChild<QRadioButton*>(QLatin1String(name))->isChecked()) << name;
    dlg.grab().save(artefactPath(QStringLiteral("frmFittimgItemPrint.png")));
    // No scope: nothing prints and nothing is said.
    PrintCapture prints;
    dlg.print();
    EXPECT_TRUE(prints.designs.isEmpty());
    EXPECT_TRUE(shown().isEmpty());
    dlg.findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
    EXPECT_FALSE(after->isVisible());
    // Back on the type criterion with no type picked, print() does speak up. The comparison takes
    // the whole message list, so it also confirms that the silent attempt before added nothing.
    dlg.print();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择零部件类别")});
}

TEST_F(RefuelPrint, TheStockOfOneDayHasItsDesignThoughNoWindowShowsIt) {
    PrintCapture prints;
    // Goes past the dialogs and names the design itself, with the day as its parameter. Only RK2
    // was bought on 20 May, hence one record and 99.75.
    ASSERT_TRUE(reports::printRecord(nullptr, QStringLiteral("drpFittingsItemByDate"), {QDate(2024, 5, 20)}));
    // Fatal on purpose: the lines below index pages[0], which needs a captured print.
    ASSERT_EQ(prints.designs, QStringList{QStringLiteral("drpFittingsItemByDate")});
    EXPECT_TRUE(hasLine(prints.pages[0], QStringLiteral("部件名称机油滤清器")));
    EXPECT_TRUE(hasLine(prints.pages[0], QStringLiteral("库存记录总数：1")));
    EXPECT_TRUE(hasLine(prints.pages[0], QStringLiteral("总金额(元)：99.75")));
}

TEST_F(RefuelPrint, EachCriterionPrintsItsPartsIssued) {
    // This dialog has no scopes, so the second field is empty throughout. Both issued items are
    // 机油滤清器 of type 发动机, so type and name each find two, while plate and employee separate them
    // into 120.5 and 99.75.
    const std::vector<PrintRow> rows = {
        {"Option1", nullptr, nullptr, "drpFitUseAll", "FitUseAll",
         {"部件编号车牌号部件类别零部件名经办人领用时间价格(元)备注", "记录总数:2", "总金额(元):220.25"}},
        {"Option2", nullptr, "京A10001", "drpFitUseBySN", "FitUseBySN_Grouping",
         {"车牌号京A10001", "记录总数:1", "总金额(元):120.5", "RK1京A10001发动机机油滤清器李四2024-06-02120.5换新"}},
        {"Option3", nullptr, "发动机", "drpFitUseByType", "FitUseByType_Grouping",
         {"零部件类别发动机", "记录总数:2", "总金额(元):220.25"}},
        {"Option4", nullptr, "机油滤清器", "drpFitUseByName", "FitUseByName_Grouping",
         {"零部件名称机油滤清器", "记录总数:2"}},
        {"Option5", nullptr, "王五", "drpFitUseByEm", "FitUseByEm_Grouping",
         {"经办人王五", "记录总数:1", "总金额(元):99.75"}},
    };
    checkRows(reports::partsUsePrint(), kDates, rows);
}

TEST_F(RefuelPrint, EmptyPickersSayWhatIsMissing) {
    // Each case pairs a dialog with the picker of its opening criterion and the message due when
    // nothing is picked there.
    const struct {
        reports::PrintDialogDef def;
        const char* combo;
        const char* message;
    } cases[] = {
        {reports::refuellingPrint(), "Combo3", "请选择经办人"},
        {reports::stockPrint(), "Combo1", "请选择零部件类别"},
        {reports::partsUsePrint(), "Combo1", "车牌号不能为空"},
    };
    for (const auto& c : cases) {
        // Messages pile up in the shared script. Without clearing, the exact comparison below
        // would fail from the second dialog on.
        script->shown.clear();
        reports::PrintDialog dlg(c.def);
        dlg.show();
        auto* combo = dlg.findChild<QComboBox*>(QLatin1String(c.combo));
        ASSERT_NE(combo, nullptr) << c.combo;
        // No criterion has been clicked, so the picker must already be visible when the dialog
        // opens.
        EXPECT_TRUE(combo->isVisible()) << c.combo;
        // A filled list shows that the message comes from a missing choice and not from a lack of
        // entries.
        EXPECT_GT(combo->count(), 0) << c.combo;  // filled at load
        PrintCapture prints;
        dlg.print();
        EXPECT_TRUE(prints.designs.isEmpty());
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        // In an editable combo box the focus may sit in its inner line edit, so either widget
        // counts as the picker having focus.
        EXPECT_TRUE(dlg.focusWidget() == combo || dlg.focusWidget() == combo->lineEdit()) << c.combo;
        if (c.def.className == QStringLiteral("frmAddOilPrint"))
            dlg.grab().save(artefactPath(QStringLiteral("frmAddOilPrint.png")));
    }
}

}  // namespace
}  // namespace zarv::test
