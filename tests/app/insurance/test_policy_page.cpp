// The policy page: the fillers by the shop rule, the delete asked twice (the
// policy with the ledger rows of its number only), the export read back and
// the query narrowing the page as typed within the user's shop.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/common/NullableDate.h"
#include "app/insurance/PolicySearch.h"

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "platform/db/Decimal.h"
#include "tests/app/main/SheetCells.h"
#include "tests/app/repair/RepairAppTest.h"

namespace zarv::test {
namespace {

// Checks the policy page with one policy of the east shop and one of the west. SetUp stores each
// policy with a ledger row in yzhs under the same number, and adds one ledger row without a
// number. The tests choose the user by opening the main window for a shop, open the page and then
// act through the list, the toolbar or the query dialog. What the user sees is read from the list,
// and what is really stored is counted in the tables, since a shop's list hides the other shop's
// rows.
class PolicyPage : public RepairAppTest {
protected:
    void SetUp() override {
        RepairAppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        policy(east, "京A00001", "BXF2024531000", "2024-05-03", "1200.5");
        policy(west, "京A00002", "BXF2024610800", "2024-06-01", "980");
        // This row shares the plate of the first policy but has an empty number, so a delete that
        // went by plate instead of number would wrongly take it.
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, feefix, BH) VALUES ('京A00001', "
                            "'2024-05-01 10:00:00', 80, '')"));
    }
    // Stores a policy and its ledger row, tied by bh. The policy number proper is PA followed by
    // bh, so the two numbers can be told apart in the list and in the export.
    void policy(int vehicleId, const char* plate, const char* bh, const char* on, const char* price) {
        exec(QStringLiteral("INSERT INTO BuySafety (VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, "
                            "EmployeeName, Price, Description, BaoDanID, BH) VALUES (?, '平安保险', '交强险', ?, "
                            "'2025-05-02', '员工甲', ?, '', ?, ?)"),
             {vehicleId, QString::fromUtf8(on), QString::fromUtf8(price), QString(QStringLiteral("PA") + QLatin1String(bh)),
              QString::fromUtf8(bh)});
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, fee, BH) VALUES (?, ?, ?, ?)"),
             {QString::fromUtf8(plate), QString::fromUtf8(on), QString::fromUtf8(price), QString::fromUtf8(bh)});
    }
    QString numbers() const { return column(main, "lstSafetyHis", 0); }
};

// The same page is filled twice, for head office and for a branch; the policy's vehicle decides
// which shop it belongs to.
TEST_F(PolicyPage, HeadOfficeSeesEveryShopsPoliciesAShopItsOwn) {
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("保险记录"));
    EXPECT_EQ(numbers(), QStringLiteral("BXF2024531000,BXF2024610800"));
    EXPECT_EQ(column(main, "lstSafetyHis", 3), QStringLiteral("京A00001,京A00002"));
    open(QStringLiteral("西城店"));
    main->OpenPage(QStringLiteral("保险记录"));
    EXPECT_EQ(numbers(), QStringLiteral("BXF2024610800"));
}

TEST_F(PolicyPage, DeleteAsksTwiceTakesTheLedgerRowOfItsNumberAndRefillsByTheShop) {
    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("保险记录"));
    ASSERT_EQ(numbers(), QStringLiteral("BXF2024531000"));
    // policiesLeft counts the whole table, not the list: 2 after either No and 1 after two Yes
    // answers, which is the west shop's policy that this user does not see.
    const struct {
        std::deque<int> answers;
        int questions;
        int policiesLeft;
    } cases[] = {{{ui::No}, 1, 2}, {{ui::Yes, ui::No}, 2, 2}, {{ui::Yes, ui::Yes}, 2, 1}};
    for (const auto& c : cases) {
        // The row is selected anew for each case, since the delete works on the selection.
        main->list(QStringLiteral("lstSafetyHis"))->selectRow(0);
        script->shown.clear();
        script->buttons = c.answers;
        main->pageToolbarClicked(QStringLiteral("Toolbar16"), 5);
        EXPECT_EQ(shown().size(), c.questions);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BuySafety")).toInt(), c.policiesLeft);
    }
    EXPECT_EQ(numbers(), QString());  // refilled with the east shop's policies only
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = 'BXF2024531000'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs")).toInt(), 2);  // the other policy's and the unnumbered
}

TEST_F(PolicyPage, ExportWritesEachHeaderOverItsOwnColumn) {
    QTemporaryDir dir;
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("保险记录"));
    script->files = {dir.filePath(QStringLiteral("policies.xlsx"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar16"), 4);
    const QHash<QString, QString> c = readSheet(dir.filePath(QStringLiteral("policies.xlsx")));
    const QStringList headers = {"编号",     "投保公司", "车辆型号", "车牌号",   "险种", "投保日期",
                                 "终止日期", "金额(元)", "经办人",   "保单编号", "备注"};
    // The list itself supplies the expected row, and here sheet and list columns have the same
    // order: list column 0 goes to A, column 7 to H.
    const app::RecordTableModel& rows = *main->list(QStringLiteral("lstSafetyHis"))->records();
    for (int i = 0; i < headers.size(); ++i) {
        const QString col(QChar(u'A' + i));
        EXPECT_EQ(c.value(col + u'1'), headers[i]);
        // The amount goes as a number: 1200.50 in the list, 1200.5 in the money format.
        const QString shown = rows.text(0, i);
        EXPECT_EQ(c.value(col + u'2'), col == u"H" ? Decimal::parse(shown)->toString() : shown) << qPrintable(col);
    }
    expectMoney(dir.filePath(QStringLiteral("policies.xlsx")), {"H2", "H3"}, "lstSafetyHis");
    EXPECT_EQ(c.value("A2"), QStringLiteral("BXF2024531000"));
    // J holds the policy number and A the record's number; they differ by the PA in front, so
    // swapped columns would be noticed.
    EXPECT_EQ(c.value("J3"), QStringLiteral("PABXF2024610800"));
    EXPECT_FALSE(c.contains("A4"));
}

TEST_F(PolicyPage, QueryNarrowsThePageAsTypedWithinTheShop) {
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("保险记录"));
    {
        app::frmBuySafetyHisSerach d(main->context(QStringLiteral("lstSafetyHis")));
        d.field("Text3")->setText(QStringLiteral("京A"));
        EXPECT_EQ(numbers(), QStringLiteral("BXF2024531000,BXF2024610800"));
        // This text alone leaves the west policy; it is emptied again so that the dates are tested
        // without it.
        d.box("Combo1")->setEditText(QStringLiteral("GL"));
        EXPECT_EQ(numbers(), QStringLiteral("BXF2024610800"));
        d.box("Combo1")->setEditText(QString());
        // The range tests the start day, both ends included, from the next query on.
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2024, 5, 3));
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2024, 5, 31));
        // Setting the dates does not refill the page: both policies are still listed until search
        // runs. Then 2024-05-03 is kept, as it lies on the lower end, and 2024-06-01 falls after
        // the upper end of 2024-05-31.
        EXPECT_EQ(numbers(), QStringLiteral("BXF2024531000,BXF2024610800"));
        d.search();
        EXPECT_EQ(numbers(), QStringLiteral("BXF2024531000"));
        // A range that ends before it starts gives an empty list, even though a policy starts on
        // its upper end, 2024-06-01.
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2024, 6, 2));
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2024, 6, 1));
        d.search();
        EXPECT_EQ(numbers(), QString());
    }
    open(QStringLiteral("西城店"));
    main->OpenPage(QStringLiteral("保险记录"));
    app::frmBuySafetyHisSerach d(main->context(QStringLiteral("lstSafetyHis")));
    // For head office this text matched both policies. Here it leaves one, so the query narrows
    // within the shop's rows and does not replace the shop rule.
    d.field("Text3")->setText(QStringLiteral("京A"));
    EXPECT_EQ(numbers(), QStringLiteral("BXF2024610800"));
}

}  // namespace
}  // namespace zarv::test
