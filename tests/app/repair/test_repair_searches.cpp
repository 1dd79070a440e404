// The repair searches into the repairs page's list: by start days, model,
// plate and the user's shop; and the finder window, one criterion by one date
// condition, its 24 cases as one table.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/repair/RepairSearches.h"
#include "tests/app/repair/RepairAppTest.h"

namespace zarv::test {
namespace {

class RepairSearches : public RepairAppTest {
protected:
    void SetUp() override {
        RepairAppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        addRepair(east, QStringLiteral("WX-A"), QStringLiteral("2024-05-10 08:00:00"),
                  QStringLiteral("2024-05-10 23:59:00"), QStringLiteral("100"));
        exec(QStringLiteral("UPDATE fix SET EmployeeName = '员工乙', FixTypeName = '钣金', RepairShopName = '顺达维修' "
                            "WHERE BH = 'WX-A'"));
        addRepair(west, QStringLiteral("WX-B"), QStringLiteral("2024-05-11 00:00:00"),
                  QStringLiteral("2024-05-11 00:00:00"), QStringLiteral("200"));
        addRepair(rented, QStringLiteral("WX-C"), QStringLiteral("2024-05-12 09:00:00"));
        open(QStringLiteral("总部"));
        main->OpenPage(QStringLiteral("维修记录"));
    }
    // The plates the page's list shows.
    QString found() const { return column(main, "lstFixHis", 2); }
};

TEST_F(RepairSearches, ConditionsTakeWholeDaysTheModelWholeAndTheUsersShop) {
    {  // the window goes before its main window
        app::frmFixHisSerach1 d(main->context(QStringLiteral("lstFixHis")));
        EXPECT_EQ(d.box("Combo1")->count(), 2);
        EXPECT_EQ(d.date("DTPicker2")->value(), QDate::currentDate().addDays(1));
        const struct {
            QDate from, to;
            const char *model, *plate, *want;
        } cases[] = {
            {QDate(2024, 5, 10), QDate(2024, 5, 10), "", "", "京A00001"},
            {QDate(2024, 5, 10), QDate(2024, 5, 12), "", "", "京A00001,京A00002,京A00003"},
            {QDate(2024, 5, 11), QDate(2024, 5, 10), "", "", ""},
            {QDate(2024, 5, 1), QDate(2024, 5, 31), "帕萨特", "", "京A00001,京A00003"},
            {QDate(2024, 5, 1), QDate(2024, 5, 31), "帕萨", "", ""},
            {QDate(2024, 5, 1), QDate(2024, 5, 31), "", "0002", "京A00002"},
        };
        for (const auto& c : cases) {
            d.date("DTPicker1")->setValue(c.from);
            d.date("DTPicker2")->setValue(c.to);
            d.setText("Combo1", QString::fromUtf8(c.model));
            d.setText("Text1", QString::fromUtf8(c.plate));
            d.search();
            EXPECT_EQ(found(), QString::fromUtf8(c.want)) << c.model << c.plate;
    }
    EXPECT_EQ(column(main, "lstFixHis", 0), QStringLiteral("WX-B"));  // with the repair number
    }

    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("维修记录"));
    app::frmFixHisSerach1 shop(main->context(QStringLiteral("lstFixHis")));
    shop.date("DTPicker1")->setValue(QDate(2024, 5, 1));
    shop.date("DTPicker2")->setValue(QDate(2024, 5, 31));
    shop.search();
    EXPECT_EQ(found(), QStringLiteral("京A00001,京A00003"));
}

TEST_F(RepairSearches, TheFinderRunsTheCaseOfItsCriterionAndDateCondition) {
    app::frmFixHisSerach d(main->context(QStringLiteral("lstFixHis")));
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.search();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择修理厂")});
    EXPECT_TRUE(d.box("Combo2")->hasFocus());
    const auto setDay = [&d](const char* picker, const QDate& day) {
        d.findChild<QDateEdit*>(QLatin1String(picker))->setDate(day);
    };
    setDay("DTPicker1", QDate(2024, 5, 10));
    setDay("DTPicker2", QDate(2024, 5, 11));
    setDay("DTPicker3", QDate(2024, 5, 10));
    setDay("DTPicker4", QDate(2024, 5, 10));
    // After the 10th: completed from the 11th on; before the 11th: on the 10th or earlier; between:
    // the 10th alone. Open repairs only without a date condition.
    const struct {
        int criterion;
        const char *picker, *value;
        const char* want[4];  // none, after, before, between
    } cases[] = {
        {0, "Combo2", "东风汽修厂", {"京A00002,京A00003", "京A00002", "", ""}},
        {1, "Combo3", "员工乙", {"京A00001", "", "京A00001", "京A00001"}},
        {2, "Combo1", "帕萨特", {"京A00001,京A00003", "", "京A00001", "京A00001"}},
        {3, "Combo4", "京A00002", {"京A00002", "京A00002", "", ""}},
        {4, "Combo5", "机修", {"京A00002,京A00003", "京A00002", "", ""}},
        {5, nullptr, nullptr, {"京A00001,京A00002,京A00003", "京A00002", "京A00001", "京A00001"}},
    };
    for (const auto& c : cases) {
        d.choose(c.criterion);
        if (c.picker) d.setText(c.picker, QString::fromUtf8(c.value));
        for (int condition = 0; condition < 4; ++condition) {
            d.setCondition(condition);
            d.search();
            EXPECT_EQ(found(), QString::fromUtf8(c.want[condition])) << c.criterion << " / " << condition;
        }
    }
    // Only the list of every repair carries the numbers.
    d.choose(5);
    d.setCondition(0);
    d.search();
    EXPECT_EQ(column(main, "lstFixHis", 0), QStringLiteral("WX-A,WX-B,WX-C"));
    d.setCondition(1);
    d.search();
    EXPECT_EQ(column(main, "lstFixHis", 0), QString());
    // A picker refilled on its criterion's choice, without doubles and with its text empty.
    d.choose(1);
    d.choose(2);
    d.choose(1);
    EXPECT_EQ(d.text("Combo3"), QString());
    EXPECT_EQ(d.box("Combo3")->count(), scalar(QStringLiteral("SELECT COUNT(*) FROM Employee")).toInt());
}

}  // namespace
}  // namespace zarv::test
