// Buying and changing a policy: the purchase's checks in order (the end before
// the start and a negative premium among them), the policy stored with its
// ledger row as one unit (a refused ledger row leaves neither), the vehicle's
// earlier policies and their print, a kind added, the change keeping the kind
// after its box was entered and moving its ledger row, the branch user's
// pickers and the view with its print.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/insurance/PolicyWindows.h"
#include "app/main/frmMain.h"
#include "tests/app/common/LinesTyping.h"
#include "tests/app/insurance/InsuranceAppTest.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Runs the purchase, change and view windows of a policy and compares the two tables they write. A
// policy is stored in BuySafety by vehicle ID, its ledger row in yzhs by plate, and the shared BH
// ties them together. The helpers open the policy page for a shop, fill a purchase that can be
// saved, store a policy by SQL and count both tables. Tests of the change store the policy first,
// open the page and then build the window from a selected row or a record ID. Questions are
// answered from script, queued before each save.
class PolicyWindows : public InsuranceAppTest {
protected:
    // Opens the main window for a shop, with the rights in missing taken away, and returns the
    // context of the policy list. Rows stored by SQL must be in the table before this call to be
    // on the page it fills.
    app::WindowContext page(const QString& shop, std::initializer_list<int> missing = {}) {
        open(shop, missing);
        main->OpenPage(QStringLiteral("保险记录"));
        return main->context(QStringLiteral("lstSafetyHis"));
    }
    // A purchase ready to be saved: vehicle, insurer, employee and details.
    static void fill(app::frmBuySafety& d) {
        ASSERT_TRUE(pick(d.vehicle(), QStringLiteral("京A00001")));
        ASSERT_TRUE(pick(d.insurer(), QStringLiteral("平安保险")));
        ASSERT_TRUE(pick(d.employee(), QStringLiteral("张三")));
        d.setText("Combo1", QStringLiteral("交强险"));
        d.setText("DTPicker1", QStringLiteral("2024-05-03"));
        d.setText("DTPicker2", QStringLiteral("2025-05-02"));
        d.setText("Text1", QStringLiteral("1200.5"));
        d.setText("Text3", QStringLiteral("PA-001"));
        d.setText("Text2", QStringLiteral("新车"));
    }
    // A policy of 950 on East's vehicle with its ledger row, past the windows; its ID.
    int storedPolicy() {
        exec(QStringLiteral("INSERT INTO BuySafety (VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, "
                            "EmployeeName, Price, Description, BaoDanID, BH) VALUES (?, '平安保险', '交强险', "
                            "'2024-05-03', '2025-05-02', '张三', 950, '', 'PA-7', 'BXF20240503090000')"),
             {east});
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, bxf, BH) VALUES ('京A00001', '2024-05-03', 950, "
                            "'BXF20240503090000')"));
        return scalar(QStringLiteral("SELECT BuySafetyID FROM BuySafety WHERE BH = 'BXF20240503090000'")).toInt();
    }
    // Gives policies and ledger rows as one text, so a single comparison covers both: 0/0 when
    // nothing was stored, while 1/0 would be a policy without its ledger row.
    QString policies() const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM BuySafety")).toString() + u'/' +
               scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs")).toString();
    }
};

TEST_F(PolicyWindows, PurchaseChecksInOrderWithFocus) {
    const app::WindowContext c = page(QStringLiteral("东城店"));
    app::frmBuySafety d(c);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Each step mends the fault before and shows the next check.
    const struct {
        // The steps add up on one window, so their order is the order of the checks: each step may
        // repair no more than the fault named in the case before. The amount takes several steps:
        // 12a and 1e3 are refused as wrong type, -5 as negative, and 0 passes on to the policy
        // number.
        std::function<void()> step;
        const char* message;
        const char* focus;
    } cases[] = {
        {[] {}, "投保车辆不能为空", "lstVe"},
        {[&] { pick(d.vehicle(), QStringLiteral("京A00001")); }, "保险公司不能为空", "lstSafety"},
        {[&] { pick(d.insurer(), QStringLiteral("平安保险")); }, "经办人不能为空", "lstEmployee"},
        {[&] { pick(d.employee(), QStringLiteral("张三")); }, "险种不能为空", "Combo1"},
        {[&] { d.setText("Combo1", QStringLiteral("交强险")); }, "金额不能为空", "Text1"},
        {[&] { d.setText("Text1", QStringLiteral("12a")); }, "类型错误", "Text1"},
        {[&] { d.setText("Text1", QStringLiteral("1e3")); }, "类型错误", "Text1"},
        {[&] { d.setText("Text1", QStringLiteral("-5")); }, "金额不能为负数", "Text1"},
        {[&] { d.setText("Text1", QStringLiteral("0")); }, "保单编号不能为空", "Text3"},
        {[&] {
             // Mends the missing number and brings in the next fault at once: an end of 2024-05-02
             // lies one day before the start of 2024-05-03.
             d.setText("Text3", QStringLiteral("PA-001"));
             d.setText("DTPicker1", QStringLiteral("2024-05-03"));
             d.setText("DTPicker2", QStringLiteral("2024-05-02"));
         },
         "终止日期不能早于投保日期", "DTPicker2"},
    };
    for (const auto& k : cases) {
        k.step();
        script->shown.clear();
        d.save();
        // One message and no question means that the save stopped at its first fault.
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(k.message)});
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << k.message;
        auto* target = d.findChild<QWidget*>(QLatin1String(k.focus));
        ASSERT_NE(target, nullptr) << k.focus;
        // The focus may sit on a part inside the named widget, so a focused child counts as well
        // as the widget itself.
        EXPECT_TRUE(target == focus || target->isAncestorOf(focus))
            << k.message << " focus on " << qPrintable(focus->objectName());
    }
    // None of the refused saves may have written to either table.
    EXPECT_EQ(policies(), QStringLiteral("0/0"));
    // The same day for both ends is a policy of one day; a premium of 0 is taken.
    d.setText("DTPicker2", QStringLiteral("2024-05-03"));
    script->shown.clear();
    script->buttons = {ui::Yes};
    d.save();
    // The only message left is the question itself, so neither the equal dates nor the amount of 0
    // raised one.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要添加该项记录")});
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(PolicyWindows, PurchaseStoresThePolicyWithItsLedgerRowAndRefillsTheShopsPage) {
    const app::WindowContext c = page(QStringLiteral("东城店"));
    app::frmBuySafety d(c);
    // A branch user picks from the own shop's vehicles and employees; insurers are everybody's.
    EXPECT_EQ(column(&d, "lstVe", 2), QStringLiteral("京A00001,京A00003"));
    // This employee is not among those the east shop may pick.
    EXPECT_FALSE(column(&d, "lstEmployee", 0).contains(QStringLiteral("李四")));
    EXPECT_TRUE(column(&d, "lstEmployee", 0).contains(QStringLiteral("张三")));
    EXPECT_EQ(column(&d, "lstSafety", 0), QStringLiteral("平安保险,人保财险"));
    fill(d);
    // The same window is saved twice. The No must leave both tables empty and the window
    // unaccepted, and the Yes then stores what is still in the boxes.
    script->buttons = {ui::No};
    d.save();
    EXPECT_EQ(policies(), QStringLiteral("0/0"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    script->buttons = {ui::Yes};
    d.save();
    // Everything below looks the records up by the number of the stored policy, so there is no
    // point in going on without a successful save.
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // The window makes the number itself; the test knows just its beginning and uses the rest to
    // find both rows.
    const QString bh = d.number();
    EXPECT_TRUE(bh.startsWith(QStringLiteral("BXF")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID || '|' || SafetyName || '|' || SafetyTypeName || '|' || "
                                    "DateOn || '|' || DateOff || '|' || EmployeeName || '|' || BaoDanID || '|' || "
                                    "Description FROM BuySafety WHERE BH = ?"),
                     {bh})
                  .toString(),
              QStringLiteral("%1|平安保险|交强险|2024-05-03|2025-05-02|张三|PA-001|新车").arg(east));
    // The premium is read apart from the joined text, through the helper for amounts, and must
    // equal the ledger's bxf below.
    EXPECT_EQ(amount(QStringLiteral("SELECT Price FROM BuySafety WHERE BH = ?"), {bh}), QStringLiteral("1200.5"));
    // The ledger row carries the plate where the policy carries the vehicle's ID. The date is cut
    // to its first ten characters, so a time stored behind the day does not matter.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber || '|' || SUBSTR(Dateon, 1, 10) FROM yzhs WHERE BH = ?"), {bh})
                  .toString(),
              QStringLiteral("京A00001|2024-05-03"));
    EXPECT_EQ(amount(QStringLiteral("SELECT bxf FROM yzhs WHERE BH = ?"), {bh}), QStringLiteral("1200.5"));
    // The save refilled the page behind the window, and the new policy is the single one in it.
    EXPECT_EQ(column(main, "lstSafetyHis", 0), bh);
}

TEST_F(PolicyWindows, ARefusedLedgerRowLeavesNoPolicyAndKeepsTheWindow) {
    const app::WindowContext c = page(QStringLiteral("总部"));
    // Makes writes to the ledger fail, so the save breaks down after the user has agreed. The
    // policy must then be absent too, and the window must keep its text for another try.
    refuseWrites(QStringLiteral("yzhs"));
    app::frmBuySafety d(c);
    fill(d);
    script->buttons = {ui::Yes};
    script->shown.clear();
    d.save();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(shown().size(), 2);  // the question, then the refusal
    EXPECT_EQ(policies(), QStringLiteral("0/0"));
    EXPECT_EQ(d.text("Text3"), QStringLiteral("PA-001"));
}

TEST_F(PolicyWindows, HistoryListsTheVehiclesPoliciesAndPrintsTheOneClicked) {
    exec(QStringLiteral("INSERT INTO BuySafety (VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, "
                        "EmployeeName, Price, Description, BaoDanID, BH) VALUES (?, '人保财险', '商业险', '2023-05-03', "
                        "'2024-05-02', '张三', 880, '上年', 'RB-9', 'BXF20230503100000')"),
         {east});
    const app::WindowContext c = page(QStringLiteral("总部"));
    app::frmBuySafety d(c);
    // Without a vehicle there is nothing to list, and print refuses with a message and returns
    // false.
    d.showHistory();  // no vehicle yet: nothing
    EXPECT_EQ(column(&d, "lstSafetyHis", 1), QString());
    script->shown.clear();
    EXPECT_FALSE(d.print());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择要打印的车辆投保内容")});
    ASSERT_TRUE(pick(d.vehicle(), QStringLiteral("京A00001")));
    // Picking a vehicle puts its plate in the label, but the history is filled by showHistory.
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("京A00001"));
    d.showHistory();
    // Column 1 is the policy number. This list belongs to the purchase window, though it has the
    // same object name as the one on the main page.
    EXPECT_EQ(column(&d, "lstSafetyHis", 1), QStringLiteral("RB-9"));
    auto* his = d.findChild<app::PageList*>(QStringLiteral("lstSafetyHis"));
    his->selectRow(0);
    // The click takes over the selected policy as the one to print; selecting the row is not
    // enough in itself to stand for the user's click, so both steps are made here.
    d.historyClicked();
    // Joins the pages and squeezes the text, so that each label stands directly before its value
    // in the strings compared below.
    const QString page = squeezed(pdfPages(printed([&] { return d.print(); })).join(QString()));
    EXPECT_TRUE(page.startsWith(QStringLiteral("车辆保险表")));
    for (const char* s : {"车牌号京A00001", "投保公司人保财险", "所投险种商业险", "投保日期2023-05-03", "终止日期2024-05-02",
                          "经办人张三", "备注上年"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(s))) << s;
}

TEST_F(PolicyWindows, AddedKindIsListedWhenTheBoxIsEnteredAgainKeepingItsText) {
    const app::WindowContext c = page(QStringLiteral("总部"));
    app::frmBuySafety d(c);
    QComboBox* kinds = d.box("Combo1");
    // The table starts with 2 kinds. No answer at all and an empty answer both leave it at 2; a
    // name makes it 3.
    const struct {
        std::optional<QString> answer;
        int kinds;
    } cases[] = {{std::nullopt, 2}, {QString(), 2}, {QStringLiteral("盗抢险"), 3}};
    for (const auto& k : cases) {
        script->texts = {k.answer};
        d.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM safetytype")).toInt(), k.kinds);
    }
    // A kind typed by hand that is not in the table: refilling the list must not replace it with a
    // listed one.
    kinds->setEditText(QStringLiteral("自定险"));
    d.refreshKinds();  // what entering the box does
    EXPECT_EQ(kinds->count(), 3);
    EXPECT_EQ(kinds->currentText(), QStringLiteral("自定险"));
}

TEST_F(PolicyWindows, ChangeKeepsWhatWasNotChosenAgainAndMovesItsLedgerRow) {
    storedPolicy();
    // A second ledger row with the same plate and day but another number. It must keep its 70 when
    // the policy moves, so the change has to find its row by number.
    exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, fee, BH) VALUES ('京A00001', '2024-05-03', 70, 'X1')"));
    const app::WindowContext before = page(QStringLiteral("东城店"));
    main->list(QStringLiteral("lstSafetyHis"))->selectRow(0);
    // The context is taken again after the row is selected, since the window loads the selected
    // policy.
    app::frmBuySafetyModify d(main->context(QStringLiteral("lstSafetyHis")));
    EXPECT_TRUE(d.mayChange());
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Label17"))->text(), QStringLiteral("平安保险"));
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Label15"))->text(), QStringLiteral("张三"));
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("京A00001"));
    EXPECT_EQ(d.text("Combo1"), QStringLiteral("交强险"));
    // The change offers a branch user the same vehicles as the purchase does: those of the own
    // shop.
    EXPECT_EQ(column(&d, "lstVe", 2), QStringLiteral("京A00001,京A00003"));
    d.refreshKinds();  // entering the kind box keeps the kind
    EXPECT_EQ(d.text("Combo1"), QStringLiteral("交强险"));
    // A negative premium and an end before the start are refused here too.
    for (const auto& [box, value, message] : {std::tuple{"Text1", "-1", "金额不能为负数"},
                                              std::tuple{"DTPicker2", "2024-05-01", "终止日期不能早于投保日期"}}) {
        // The good value is kept and put back after the refusal, so the second round fails for its
        // own reason alone. The stored start is 2024-05-03, so an end of 2024-05-01 is too early.
        const QString was = d.text(box);
        d.setText(box, QLatin1String(value));
        script->shown.clear();
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(message)});
        d.setText(box, was);
    }
    // Just the vehicle is picked again. Insurer and employee are left alone in their lists, so the
    // save must take them from the stored policy.
    ASSERT_TRUE(pick(d.vehicle(), QStringLiteral("京A00003")));
    d.setText("DTPicker1", QStringLiteral("2024-05-10"));
    d.setText("Text1", QStringLiteral("990.25"));
    script->buttons = {ui::Yes};
    d.save();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // No condition is needed, as there is a single policy. Its vehicle and start are new, while
    // insurer, kind, employee and number are the old ones.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID || '|' || SafetyName || '|' || SafetyTypeName || '|' || "
                                    "EmployeeName || '|' || DateOn || '|' || BH FROM BuySafety"))
                  .toString(),
              QStringLiteral("%1|平安保险|交强险|张三|2024-05-10|BXF20240503090000").arg(rented));
    // The ledger row is found under its old number, with the plate of the new vehicle and the new
    // start day.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber || '|' || SUBSTR(Dateon, 1, 10) FROM yzhs WHERE BH = ?"),
                     {QStringLiteral("BXF20240503090000")})
                  .toString(),
              QStringLiteral("京A00003|2024-05-10"));
    EXPECT_EQ(amount(QStringLiteral("SELECT bxf FROM yzhs WHERE BH = 'BXF20240503090000'")), QStringLiteral("990.25"));
    EXPECT_EQ(amount(QStringLiteral("SELECT fee FROM yzhs WHERE BH = 'X1'")), QStringLiteral("70"));
    // Column 3 is the plate; the page was refilled by the save.
    EXPECT_EQ(column(main, "lstSafetyHis", 3), QStringLiteral("京A00003"));
}

// Every box the clerk can type into in the policy's change is stored by its save.
TEST_F(PolicyWindows, EveryBoxOfTheChangeIsStored) {
    const int id = storedPolicy();
    page(QStringLiteral("东城店"));
    // Each window the helper asks for is opened on the same record by its ID, and Command3 is the
    // button that saves it.
    expectEveryBoxStored(
        script, {"policy", [&] { return std::unique_ptr<QDialog>(new app::frmBuySafetyModify(recordContext(id, main))); },
                 "Command3"});
}

// The remarks of the purchase and of the change are a box of several lines with
// a scroll bar: typed with a line break up to 100 characters, stored as typed
// and loaded back whole into the change.
// Another desk stores the policy while 修改 is open. A plate change of its vehicle (the statements
// the vehicle edit runs) stays when the clerk changes the remarks, the ledger row on the new
// plate; another desk's premium stays when the clerk changes the policy number; a premium both
// changed is refused by name, nothing stored; a policy deleted is refused.
TEST_F(PolicyWindows, ChangeKeepsWhatAnotherDeskStoredMeanwhile) {
    const int id = storedPolicy();
    page(QStringLiteral("东城店"));
    const auto window = [&] { return std::unique_ptr<QDialog>(new app::frmBuySafetyModify(recordContext(id, main))); };
    // Changes the premium in both tables, so the policy and its ledger row still agree after the
    // other desk's change. The ID is captured by value, because the statements run later, from
    // inside the cases.
    const auto premium = [id](int to) {
        return deskRuns({{"UPDATE BuySafety SET Price = ? WHERE BuySafetyID = ?", {to, id}},
                         {"UPDATE yzhs SET bxf = ? WHERE BH = 'BXF20240503090000'", {to}}});
    };
    // Joins the policy to its ledger row, so one result row covers both tables. The casts turn the
    // amounts into whole numbers, to be compared as 950 rather than in the form they are stored
    // in.
    const QString row = QStringLiteral(
        "SELECT b.Description, b.BaoDanID, CAST(b.Price AS INTEGER), y.SerialNumber, CAST(y.bxf AS INTEGER) "
        "FROM BuySafety b JOIN yzhs y ON y.BH = b.BH WHERE b.BuySafetyID = ?");
    // The cases share one policy and follow on from each other. The first leaves 续保 and the new
    // plate, the second adds PA-8 beside a premium of 1000. In the third the clerk's 1200 is
    // refused, so both tables keep 1100. The last one deletes the policy and its ledger row, and a
    // count of 0 shows that the save did not write it again.
    const StaleSave cases[] = {
        {.what = "the remarks changed over a plate change", .open = window, .ok = "Command3",
         .other = deskRuns({{"UPDATE vehicleitem SET SerialNumber = '京A00091' WHERE VehicleItemID = ?", {east}},
                            {"UPDATE yzhs SET SerialNumber = '京A00091' WHERE SerialNumber = '京A00001'"}}),
         .field = "Text2", .typed = QStringLiteral("续保"), .check = row, .checkValues = {id},
         .expected = {"续保", "PA-7", "950", "京A00091", "950"}},
        {.what = "the number changed over another desk's premium", .open = window, .ok = "Command3",
         .other = premium(1000), .field = "Text3", .typed = QStringLiteral("PA-8"), .check = row, .checkValues = {id},
         .expected = {"续保", "PA-8", "1000", "京A00091", "1000"}},
        {.what = "the premium changed by both", .open = window, .ok = "Command3", .other = premium(1100),
         .field = "Text1", .typed = QStringLiteral("1200"), .check = row, .checkValues = {id},
         .expected = {"续保", "PA-8", "1100", "京A00091", "1100"}, .refusal = staleRefusal("金额(元)", "1100"),
         .shows = QStringLiteral("1100")},
        {.what = "the policy deleted", .open = window, .ok = "Command3",
         .other = deskRuns({{"DELETE FROM BuySafety WHERE BuySafetyID = ?", {id}},
                            {"DELETE FROM yzhs WHERE BH = 'BXF20240503090000'"}}),
         .field = "Text2", .typed = QStringLiteral("再改"),
         .check = QStringLiteral("SELECT COUNT(*) FROM BuySafety WHERE BuySafetyID = ?"), .checkValues = {id},
         .expected = {"0"}, .refusal = QStringLiteral("该保险记录已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

// The fill comes first because its own remark is then replaced by the long one. The text that
// typePastLimit returns for the limit of 100 is what the table and the change window are compared
// with.
TEST_F(PolicyWindows, RemarksTakeSeveralLinesUpToTheirLimitInThePurchaseAndTheChange) {
    const app::WindowContext c = page(QStringLiteral("东城店"));
    app::frmBuySafety d(c);
    fill(d);
    d.show();
    const QString typed = typePastLimit(d, "Text2", 100);
    script->buttons = {ui::Yes};
    d.save();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Description FROM BuySafety WHERE BH = ?"), {d.number()}).toString(), typed);

    // The purchase refilled the page, and its policy is the only one there, so row 0 is the one
    // just saved.
    main->list(QStringLiteral("lstSafetyHis"))->selectRow(0);
    app::frmBuySafetyModify change(main->context(QStringLiteral("lstSafetyHis")));
    // A box of several lines is reached through lines; a null here would mean that the change has
    // no such box for its remarks.
    ASSERT_NE(change.lines("Text2"), nullptr);
    EXPECT_EQ(change.text("Text2"), typed);
}

TEST_F(PolicyWindows, ChangeWithoutTheRightOpensReadOnlyAndTheViewPrints) {
    exec(QStringLiteral("INSERT INTO BuySafety (VehicleItemID, SafetyName, SafetyTypeName, DateOn, DateOff, "
                        "EmployeeName, Price, Description, BaoDanID, BH) VALUES (?, '平安保险', '交强险', '2024-05-03', "
                        "'2025-05-02', '张三', 950, '续保', 'PA-7', 'BXF20240503090000')"),
         {west});
    // Opens the page for a user without right 95, after the policy was stored so that the list
    // holds it.
    page(QStringLiteral("总部"), {95});
    main->list(QStringLiteral("lstSafetyHis"))->selectRow(0);
    {
        app::frmBuySafetyModify d(main->context(QStringLiteral("lstSafetyHis")));
        EXPECT_FALSE(d.mayChange());
        EXPECT_TRUE(d.lines("Text2")->isReadOnly());
        EXPECT_EQ(d.text("Text2"), QStringLiteral("续保"));
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
        script->shown.clear();
        // Save is called past the disabled button and must refuse by itself, with the one message
        // about the right.
        d.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    }
    // The view opens on the row that is still selected and needs no right to change. It belongs to
    // the west vehicle, so the plate shown and printed must be 京A00002.
    app::frmBuySafetyHisOpen view(main->context(QStringLiteral("lstSafetyHis")));
    EXPECT_EQ(view.text("Text1"), QStringLiteral("平安保险"));
    EXPECT_EQ(view.text("Text4"), QStringLiteral("交强险"));
    EXPECT_EQ(view.text("Text3"), QStringLiteral("京A00002"));
    EXPECT_EQ(view.text("Text10"), QStringLiteral("PA-7"));
    const QString printedPage = squeezed(pdfPages(printed([&] { return view.print(); })).join(QString()));
    EXPECT_TRUE(printedPage.startsWith(QStringLiteral("车辆保险表")));
    for (const char* s : {"车牌号京A00002", "投保公司平安保险", "所投险种交强险", "经办人张三", "备注续保"})
        EXPECT_TRUE(printedPage.contains(QString::fromUtf8(s))) << s;
}

}  // namespace
}  // namespace zarv::test
