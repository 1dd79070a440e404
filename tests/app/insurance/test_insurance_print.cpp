// The policy and accident print dialogs over the real catalog: each row
// prints its design with the records it selects, grouped or flat, with exact
// totals; the state of a policy picks its row by its exact text.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/insurance/InsuranceReports.h"
#include "app/reports/Reports.h"
#include "data/frame/DateText.h"
#include "tests/app/insurance/InsuranceAppTest.h"
#include "tests/app/repair/PrintRows.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Stores three policies and four accidents with known dates and amounts, then prints them through
// the dialogs and compares what comes out. SetUp writes the rows by plain SQL, so the dialogs find
// them as stored records. The print tests hand checkRows a dialog definition and a table that
// names the option, the value to choose, the expected design and the texts its print must hold.
// Two further tests drive a dialog by hand to check its prompts and lists. The totals in the
// tables are sums of the amounts in SetUp, so the two must be changed together.
const PrintDates kNoDates{};

class InsurancePrint : public InsuranceAppTest {
protected:
    void SetUp() override {
        InsuranceAppTest::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this test the
        // inserts below would still run on a database that was not made ready.
        if (HasFatalFailure() || IsSkipped()) return;
        // In force today: the first and the third; the second ended before.
        policy(east, "平安保险", "交强险", -30, 300, "张三", "950.50");
        policy(west, "人保财险", "商业险", -400, -35, "李四", "3000");
        policy(east, "人保财险", "商业险", -10, 3000, "张三", "2500");

        accident(false, east, "张三", "2024-05-03", "平安保险", "200");
        accident(false, west, "李四", "2024-05-20", "人保财险", "300.50");
        accident(true, east, "王五", "2024-06-01", "平安保险", "200");
        accident(true, west, "赵六", "2024-06-02", "人保财险", "150.25");
    }
    // Stores a policy whose start and end are counted in days from today. Fixed days would let a
    // policy slip from 有效 to 到期 as time passes. The number joins vehicle and start, so the east
    // vehicle's two policies, starting at -30 and -10, get different ones.
    void policy(int vehicle, const char* insurer, const char* kind, int from, int to, const char* employee,
                const char* price) {
        const QDate today = QDate::currentDate();
        exec(QStringLiteral("INSERT INTO BuySafety (VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, "
                            "EmployeeName, Price, Description, BaoDanID, BH) VALUES (?, ?, ?, ?, ?, ?, ?, '', 'BD', ?)"),
             {vehicle, QString::fromUtf8(insurer), QString::fromUtf8(kind), today.addDays(from).toString(Qt::ISODate),
              today.addDays(to).toString(Qt::ISODate), QString::fromUtf8(employee), QString::fromUtf8(price),
              QStringLiteral("BX%1%2").arg(vehicle).arg(from)});
    }
    // Stores an accident of an employee or of a customer; the flag decides which name column is
    // filled. The two loss amounts are fixed at 50 and 999, unlike any damage passed in, so a
    // total taken from the wrong column shows up.
    void accident(bool customer, int vehicle, const char* person, const char* day, const char* insurer,
                  const char* damage) {
        // The column name goes in through arg because an SQL placeholder can stand for a value but
        // not for a column.
        exec(QStringLiteral("INSERT INTO accident (VehicleItemID, %1, HappenDate, SafetyName, PLossMoney, VLossMoney, "
                            "Damage, Descri, BH) VALUES (?, ?, ?, ?, 50, 999, ?, '追尾', ?)")
                 .arg(customer ? QStringLiteral("CustomerName") : QStringLiteral("EmployeeName")),
             {vehicle, QString::fromUtf8(person), QString::fromUtf8(day), QString::fromUtf8(insurer),
              QString::fromUtf8(damage), QStringLiteral("SG%1").arg(QString::fromUtf8(day))});
    }
};

// The first row's insurer has 3000 and 2500, giving 5500; the employee has 950.50 and 2500, giving
// 3450.5. Option5 comes twice because its two states lead to different designs. The row without a
// value takes all three policies, 6450.5.
TEST_F(InsurancePrint, EachCriterionPrintsItsPolicies) {
    const std::vector<PrintRow> rows = {
        {"Option1", nullptr, "人保财险", "drpBuySafetyBySafetyName", "BuySafetyBySafetyName_Grouping",
         {"车牌号经办人保险名称投保时间终止时间金额(元)备注", "保险公司名称人保财险", "保险记录总数:2",
          "总金额(元):5500"}},
        {"Option2", nullptr, "张三", "drpBuySafetyByEm", "BuySafetyByEm_Grouping",
         {"车牌号保险公司保险名称投保时间终止时间金额(元)备注", "经办人张三", "保险记录总数:2",
          "总金额(元):3450.5"}},
        {"Option3", nullptr, "商业险", "drpBuySafetyBySafetyType", "BuySafetyBySafetyType_Grouping",
         {"车牌号经办人保险公司名称投保时间终止时间金额(元)备注", "保险名称商业险", "保险记录总数:2"}},
        {"Option4", nullptr, "京A00002", "drpBuySafetyBySN", "BuySafetyBySN_Grouping",
         {"保险公司名称经办人保险名称投保时间终止时间金额(元)备注", "车牌号京A00002", "保险记录总数:1",
          "总金额(元):3000"}},
        {"Option5", nullptr, "有效", "drpBuySafetyByDateIn", "BuySafetyByDateIn_Grouping",
         {"车牌号京A00001", "保险记录总数:2", "总金额(元):3450.5"}},
        {"Option5", nullptr, "到期", "drpBuySafetyByDateOut", "BuySafetyByDateOut_Grouping",
         {"车牌号京A00002", "保险记录总数:1", "总金额(元):3000"}},
        {"Option6", nullptr, nullptr, "drpBuySafetyAll", "BuySafetyAll_Grouping",
         {"保险公司名称保险名称投保时间终止时间金额(元)经办人备注", "车牌号京A00001", "车牌号京A00002",
          "保险记录总数:3", "总金额(元):6450.5"}},
    };
    checkRows(reports::policyPrint(), kNoDates, rows);
}

TEST_F(InsurancePrint, AStateOtherThanTheTwoPrintsNothingAndSaysNothing) {
    reports::PrintDialog dlg(reports::policyPrint());
    dlg.show();
    dlg.findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
    auto* state = dlg.findChild<QComboBox*>(QStringLiteral("Combo5"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->count(), 2);
    EXPECT_EQ(state->itemText(0), QStringLiteral("有效"));
    EXPECT_EQ(state->itemText(1), QStringLiteral("到期"));
    // Collects the designs of all three prints below, so its emptiness at the end covers the
    // missing choice as well as the two odd texts.
    PrintCapture prints;
    dlg.print();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择状态")});
    // The first text is a state with a trailing space, the second a word the list lacks. The
    // messages are not cleared in between, so a final size of 1 means that neither print added
    // one.
    for (const char* text : {"有效 ", "过期"}) {
        state->setEditText(QString::fromUtf8(text));
        dlg.print();
    }
    EXPECT_TRUE(prints.designs.isEmpty());
    EXPECT_EQ(shown().size(), 1);
}

// The totals add Damage: 200 + 300.50 = 500.50 for employees and 200 + 150.25 = 350.25 for
// customers. Both kinds use the same vehicles and insurers, so a count of 1 for a plate shows that
// the other kind's accident was left out.
TEST_F(InsurancePrint, EachCriterionPrintsTheAccidentsOfItsKind) {
    const std::vector<PrintRow> employees = {
        {"Option1", nullptr, "京A00001", "drpAccEBySN", "AccEBySN_Grouping",
         {"责任人投保公司发生时间医疗费用金额赔付金额", "车牌号京A00001", "事故违章记录数:1", "赔付总计(元):200.00",
          "张三平安保险2024-05-0350.00999.00200.00"}},
        {"Option2", nullptr, "李四", "drpAccEByEm", "AccEByEm_Grouping",
         {"车牌号投保公司发生时间医疗费用金额赔付金额备注", "责任人李四", "事故违章记录数:1",
          "赔付总计(元):300.50"}},
        {"Option3", nullptr, "平安保险", "drpAccEBySafety", "AccEBySafety_Grouping",
         {"车牌号责任人发生时间医疗费用金额赔付金额备注", "投保公司平安保险", "事故违章记录数:1"}},
        {"Option4", nullptr, nullptr, "drpAccEByAll", "AccEByAll",
         {"车牌号责任人发生时间投保公司医疗费用金额赔付金额", "京A00001张三2024-05-03平安保险50.00999.00200.00",
          "事故违章记录数:2", "赔付总计(元):500.50"}},
    };
    checkRows(reports::employeeAccidentPrint(), kNoDates, employees);

    const std::vector<PrintRow> customers = {
        {"Option1", nullptr, "京A00002", "drpAccCBySN", "AccCBySN_Grouping",
         {"责任人投保公司发生时间医疗费用金额赔付金额备注", "车牌号京A00002", "事故违章记录数:1",
          "赔付总计(元):150.25"}},
        {"Option2", nullptr, "王五", "drpAccCByCu", "AccCByCu_Grouping",
         {"车牌号投保公司发生时间医疗费用金额赔付金额备注", "责任人王五", "事故违章记录数:1",
          "赔付总计(元):200.00"}},
        {"Option3", nullptr, "人保财险", "drpAccCBySafety", "AccCBySafety_Grouping",
         {"车牌号责任人发生时间医疗费用金额赔付金额", "投保公司人保财险", "事故违章记录数:1"}},
        {"Option4", nullptr, nullptr, "drpAccCByAll", "AccCByAll",
         {"车牌号责任人投保公司医疗费用金额赔付金额备注", "京A00001王五平安保险50.00999.00200.00追尾",
          "事故违章记录数:2", "赔付总计(元):350.25"}},
    };
    checkRows(reports::customerAccidentPrint(), kNoDates, customers);
}

TEST_F(InsurancePrint, TheAccidentDialogsOpenOnThePlatesAndListTheirOwnPeople) {
    const struct {
        reports::PrintDialogDef def;
        const char* title;
        const char* person;
    } cases[] = {
        {reports::employeeAccidentPrint(), "打印条件", "张三"},
        {reports::customerAccidentPrint(), "查询条件", "王五"},
    };
    for (const auto& c : cases) {
        script->shown.clear();
        reports::PrintDialog dlg(c.def);
        dlg.show();
        auto* plates = dlg.findChild<QComboBox*>(QStringLiteral("Combo1"));
        ASSERT_NE(plates, nullptr);
        EXPECT_TRUE(plates->isVisible());
        // Three entries are expected although the accidents stored above use two vehicles, so the
        // list is not drawn from those accidents.
        EXPECT_EQ(plates->count(), 3);
        PrintCapture prints;
        dlg.print();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择车牌号")});
        // An editable combo box can pass its focus on to its line edit, so either one counts.
        EXPECT_TRUE(dlg.focusWidget() == plates || dlg.focusWidget() == plates->lineEdit());
        dlg.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
        auto* people = dlg.findChild<QComboBox*>(QStringLiteral("Combo2"));
        EXPECT_NE(people->findText(QString::fromUtf8(c.person)), -1) << c.person;
        EXPECT_TRUE(prints.designs.isEmpty());
        if (c.def.className == QStringLiteral("frmAccidentCPrint"))
            dlg.grab().save(artefactPath(QStringLiteral("frmAccidentCPrint.png")));
    }
}

}  // namespace
}  // namespace zarv::test
