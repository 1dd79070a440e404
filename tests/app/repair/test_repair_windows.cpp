// Sending a vehicle to repair (the checks as a table, the repair stored and the
// vehicle in repair), completing it with a repair picked by the keyboard (its
// ledger row, the vehicle free again), a change that moves a repair to another
// vehicle, and the prints of a repair and of a repair shop.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/repair/RepairShops.h"
#include "app/repair/RepairWindows.h"
#include "app/reports/Reports.h"
#include "data/repair/RepairLedger.h"
#include "platform/report/DataEnvironment.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/common/LinesTyping.h"
#include "tests/app/repair/RepairAppTest.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// The widget or a part of it (a date box's text) has the focus.
bool focused(QWidget* w) { return w && (w->hasFocus() || w->isAncestorOf(QApplication::focusWidget())); }

// Null when the window has no list of that name. Callers use the result directly, so the name must
// be right.
app::PageList* listOf(QWidget* w, const char* name) { return w->findChild<app::PageList*>(QLatin1String(name)); }

// Selects the row whose column holds the text; false when none does.
bool pick(app::PageList* list, int col, const QString& text) {
    // The whole text must match, and the first matching row wins.
    for (int r = 0; r < list->records()->rowCount(); ++r)
        if (list->records()->text(r, col) == text) {
            // Only moves the selection. The tests call vehiclePicked, shopPicked or historyPicked
            // afterwards to make the window take the row over.
            list->selectRow(r);
            return true;
        }
    return false;
}

// The tests work as the head office, which sees the free vehicles of both shops, with the repairs
// page open behind the window so that a save can be seen in its list.
class SendToRepair : public RepairAppTest {
protected:
    void SetUp() override {
        RepairAppTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        open(QStringLiteral("总部"));
        main->OpenPage(QStringLiteral("维修记录"));
    }
    // A window with everything filled in that a save needs.
    std::unique_ptr<app::frmVehicleFix> ready() {
        // Held by pointer so that each case gets a fresh window of its own and can drop it.
        auto d = std::make_unique<app::frmVehicleFix>(main->context(QStringLiteral("lstFixHis")));
        d->show();
        d->activateWindow();
        // EXPECT rather than ASSERT, because a fatal assertion of GoogleTest returns without a
        // value and does not compile in a function that has to return the window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        EXPECT_TRUE(pick(listOf(d.get(), "lstVe"), 2, QStringLiteral("京A00001")));
        d->vehiclePicked();
        EXPECT_TRUE(pick(listOf(d.get(), "lstRepair"), 0, QStringLiteral("顺达维修")));
        d->shopPicked();
        d->refreshTypes();
        d->setText("Combo2", QStringLiteral("机修"));
        d->setText("Text6", QStringLiteral("更换刹车片"));
        // Fixed days, with the start on 3 May and the expected end on 4 May, so the order of the
        // two does not depend on the day the test runs.
        d->setText("Text1", QStringLiteral("2024-05-03 09:07:05"));
        d->date("DTPicker1")->setValue(QDate(2024, 5, 4));
        d->setText("Text2", QStringLiteral("300"));
        return d;
    }
};

// Checks what the window fills in by itself, then that a shop's user is offered only the vehicles
// of that shop.
TEST_F(SendToRepair, OpensWithANumberTheUserAndTheFreeVehicles) {
    {  // the window goes before its main window
        app::frmVehicleFix d(main->context(QStringLiteral("lstFixHis")));
        EXPECT_TRUE(d.text("Text3").startsWith(QStringLiteral("WX")));
        // Two letters and fourteen digits, as in WX20240503090705. A month or hour written with
        // one digit would make the text shorter.
        EXPECT_EQ(d.text("Text3").size(), 16);  // two digits for every part
        EXPECT_EQ(d.text("Combo1"), QStringLiteral("员工u1"));
        EXPECT_EQ(d.date("DTPicker1")->value(), QDate::currentDate().addDays(1));
        // The rented 京A00003 is left out, since only free vehicles can be sent to repair.
        EXPECT_EQ(column(&d, "lstVe", 2), QStringLiteral("京A00001,京A00002"));
        EXPECT_EQ(column(&d, "lstRepair", 0), QStringLiteral("东风汽修厂,顺达维修"));
    }

    open(QStringLiteral("西城店"));
    // Opened without naming a list this time; the window still fills its own lists.
    app::frmVehicleFix shop(main->context());
    EXPECT_EQ(column(&shop, "lstVe", 2), QStringLiteral("京A00002"));
}

// Each case takes a complete window, spoils one field and expects one message with the focus on
// that field. The vehicle and shop checks follow on windows that were never filled.
TEST_F(SendToRepair, SaveChecksInOrder) {
    // The spoiling is a function, so a case can set any field. The start of 5 May at 00:00 is the
    // first moment past the expected day, 4 May, while the same-day check at the end uses 18:00 on
    // that day and passes.
    const struct {
        const char* what;
        std::function<void(app::frmVehicleFix&)> spoil;
        const char* message;
        const char* focus;
    } cases[] = {
        {"no type", [](app::frmVehicleFix& d) { d.setText("Combo2", QString()); }, "维修类别选择不能为空", "Combo2"},
        {"no content", [](app::frmVehicleFix& d) { d.setText("Text6", QString()); }, "维修内容选择不能为空", "Text6"},
        {"start after the expected day",
         [](app::frmVehicleFix& d) { d.setText("Text1", QStringLiteral("2024-05-05 00:00:00")); }, "预计结束时间有误",
         "DTPicker1"},
        {"no estimate", [](app::frmVehicleFix& d) { d.setText("Text2", QString()); }, "预计费用不能为空", "Text2"},
        {"estimate no number", [](app::frmVehicleFix& d) { d.setText("Text2", QStringLiteral("30元")); }, "类型错误",
         "Text2"},
        {"estimate below 0", [](app::frmVehicleFix& d) { d.setText("Text2", QStringLiteral("-1")); }, "费用不能小于0",
         "Text2"},
        {"no number", [](app::frmVehicleFix& d) { d.setText("Text3", QString()); }, "维修编号不能为空", "Text3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for every case, so that a field spoiled earlier cannot set off the wrong
        // message.
        auto d = ready();
        c.spoil(*d);
        script->shown.clear();
        d->save();
        // Comparing the full list shows that the save stopped at this check: a second message or
        // the question would make the list longer.
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(focused(d->findChild<QWidget*>(QLatin1String(c.focus))));
    }
    // Without a vehicle, a repair shop, or with one in repair.
    app::frmVehicleFix empty(main->context(QStringLiteral("lstFixHis")));
    empty.save();
    // The messages are not cleared in this part, so only the last one belongs to this save.
    EXPECT_EQ(shown().last(), QStringLiteral("车辆不能为空"));
    auto noShop = std::make_unique<app::frmVehicleFix>(main->context(QStringLiteral("lstFixHis")));
    pick(listOf(noShop.get(), "lstVe"), 2, QStringLiteral("京A00001"));
    noShop->vehiclePicked();
    noShop->save();
    EXPECT_EQ(shown().last(), QStringLiteral("修理厂不能为空"));
    // The expected day itself counts whole.
    auto sameDay = ready();
    sameDay->setText("Text1", QStringLiteral("2024-05-04 18:00:00"));
    script->shown.clear();
    // Reaching the question proves that all checks passed. The No then keeps the table empty, so
    // the count below covers every window of this test.
    script->buttons = {ui::No};
    sameDay->save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要添加该项记录")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fix")).toInt(), 0);
}

// A good save first, then a second window whose list of vehicles has gone stale before it saves.
TEST_F(SendToRepair, ASaveStoresTheRepairAndTheVehicleIsInRepair) {
    auto d = ready();
    // Read before the save, to compare it with the number in the page's list afterwards.
    const QString number = d->text("Text3");
    script->buttons = {ui::Yes};
    d->save();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(status(east), QStringLiteral("修理"));
    EXPECT_EQ(column(main, "lstFixHis", 0), number);
    EXPECT_EQ(scalar(QStringLiteral("SELECT RepairShopName FROM fix")).toString(), QStringLiteral("顺达维修"));
    // Nothing in ready sets the employee, so the name stored is the one the window filled in for
    // the user.
    EXPECT_EQ(scalar(QStringLiteral("SELECT EmployeeName FROM fix")).toString(), QStringLiteral("员工u1"));

    // The same vehicle again, as listed before: refused by the database, nothing stored.
    exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {east});
    auto again = std::make_unique<app::frmVehicleFix>(main->context(QStringLiteral("lstFixHis")));
    pick(listOf(again.get(), "lstVe"), 2, QStringLiteral("京A00001"));
    again->vehiclePicked();
    // Back in repair after the window has picked it. The window still shows the vehicle as free,
    // so the refusal has to come from the database at the save.
    exec(QStringLiteral("UPDATE vehicleitem SET Status = '修理' WHERE VehicleItemID = ?"), {east});
    pick(listOf(again.get(), "lstRepair"), 0, QStringLiteral("东风汽修厂"));
    again->shopPicked();
    again->setText("Combo2", QStringLiteral("机修"));
    again->setText("Text6", QStringLiteral("x"));
    again->setText("Text2", QStringLiteral("1"));
    // A number of its own, so that a clash with the first repair's number cannot be the reason for
    // the refusal.
    again->setText("Text3", QStringLiteral("WX-AGAIN"));
    script->shown.clear();
    script->buttons = {ui::Yes};
    again->save();
    EXPECT_TRUE(shown().join(u' ').contains(QStringLiteral("该车已在修理中")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fix")).toInt(), 1);
}

// The count goes from 2 to 3 with the added type and back to 2 with the deleted one. The empty
// answer at the end leaves it at 2.
TEST_F(SendToRepair, RepairTypesAreAddedAndDeletedAndTheShownTypeStays) {
    app::frmVehicleFix d(main->context(QStringLiteral("lstFixHis")));
    // The answer for the next text question, queued before addType asks it.
    script->texts = {QStringLiteral("电路")};
    d.addType();
    EXPECT_EQ(d.box("Combo2")->count(), 3);
    d.setText("Combo2", QStringLiteral("钣金"));
    // Reads the types again. A plain refill would empty the box, so the shown text has to be put
    // back.
    d.refreshTypes();
    EXPECT_EQ(d.text("Combo2"), QStringLiteral("钣金"));
    script->buttons = {ui::Yes};
    d.deleteType();
    EXPECT_EQ(d.box("Combo2")->count(), 2);
    script->texts = {QString()};
    d.addType();  // an empty answer stores nothing
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fixtype")).toInt(), 2);
}

// Adds nothing to the base on purpose: each test writes its repairs first and then logs in and
// opens the page, so that the list already holds them.
class CompleteRepair : public RepairAppTest {};

// Two open repairs of one vehicle (written past the windows): the one selected with the
// keyboard is completed, and the vehicle stays in repair for the other.
TEST_F(CompleteRepair, TheRepairSelectedByKeyboardIsCompletedWithItsLedgerRow) {
    const int first = addRepair(east, QStringLiteral("WX20240501080000"), QStringLiteral("2024-05-01 08:00:00"));
    const int fix = addRepair(east, QStringLiteral("WX20240503090705"), QStringLiteral("2024-05-03 09:07:05"));
    open(QStringLiteral("东城店"));
    main->OpenPage(QStringLiteral("维修记录"));
    app::frmFixComplete d(main->context(QStringLiteral("lstFixHis")));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // One row for the vehicle, although two of its repairs are open.
    EXPECT_EQ(column(&d, "lstVe", 2), QStringLiteral("京A00001"));
    // Saved before any vehicle is picked, to see the refusal. The window stays usable for the rest
    // of the test.
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("所选车辆不在维修中")});

    listOf(&d, "lstVe")->selectRow(0);
    d.vehiclePicked();
    EXPECT_EQ(column(&d, "lstReHis", 8), QStringLiteral("WX20240501080000,WX20240503090705"));
    app::PageList* repairs = listOf(&d, "lstReHis");
    repairs->setFocus();
    // Moves from row 0 to row 1 with no call of a picked method, so the window must follow the
    // keyboard by itself. The enabled button and the repair that is completed both show that it
    // did.
    QTest::keyClick(repairs, Qt::Key_Down);
    // Fatal, because a selection still on row 0 would complete the other repair and make all later
    // checks misleading.
    ASSERT_EQ(repairs->selectedRow(), 1);
    EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());

    script->shown.clear();
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("修理费用不能为空")});
    d.setText("Text1", QStringLiteral("2024-05-06 17:30:00"));
    d.setText("Text2", QStringLiteral("352.5"));
    // The remark: several lines, no hundred-and-first character.
    const QString typed = typePastLimit(d, "Text3", 100);
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Descr FROM fix WHERE FixID = ?"), {fix}).toString(), typed);
    // The earlier repair is still open, so completing this one must not free the vehicle.
    EXPECT_EQ(status(east), QStringLiteral("修理"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DateOff FROM fix WHERE FixID = ?"), {fix}).toString(),
              QStringLiteral("2024-05-06 17:30:00"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT DateOff FROM fix WHERE FixID = ?"), {first}).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = 'WX20240503090705' AND "
                                    "SerialNumber = '京A00001'"))
                  .toInt(),
              1);
    // Two rows in list order: the first repair has no end, hence nothing before the comma, and the
    // second has the end just typed.
    EXPECT_EQ(column(main, "lstFixHis", 7), QStringLiteral(",2024-05-06 17:30:00"));
}

// An open repair is moved first, which changes the status of both vehicles, then a completed one,
// which changes only its ledger row.
TEST_F(CompleteRepair, AChangeMovesTheRepairAndItsLedgerRowToTheVehiclePicked) {
    const int open1 = addRepair(east, QStringLiteral("WX-OPEN"), QStringLiteral("2024-05-03 09:00:00"));
    const int done = addRepair(rented, QStringLiteral("WX-DONE"), QStringLiteral("2024-04-01 09:00:00"),
                               QStringLiteral("2024-04-02 10:00:00"), QStringLiteral("200"));
    // addRepair was given only the repair, so the ledger row that the change must carry along is
    // written here with the same BH.
    exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, feefix, BH) VALUES ('京A00003', '2024-04-02 10:00:00', "
                        "200, 'WX-DONE')"));
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("维修记录"));
    ASSERT_TRUE(pick(main->list(QStringLiteral("lstFixHis")), 0, QStringLiteral("WX-OPEN")));
    {
        app::frmVehicleFixModify d(main->context(QStringLiteral("lstFixHis")));
        EXPECT_EQ(d.text("Combo1"), QStringLiteral("员工甲"));  // the employee in charge stays
        EXPECT_EQ(d.text("Text6"), QStringLiteral("2024-05-06"));
        ASSERT_TRUE(pick(listOf(&d, "lstVe"), 2, QStringLiteral("京A00002")));
        d.vehiclePicked();
        d.setText("Text2", QStringLiteral("0"));
        script->buttons = {ui::Yes};
        d.save();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // Both sides of the move: the vehicle left behind is free again, and the one picked is in
    // repair.
    EXPECT_EQ(status(east), QStringLiteral("待租"));
    EXPECT_EQ(status(west), QStringLiteral("修理"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID FROM fix WHERE FixID = ?"), {open1}).toInt(), west);

    // Found by its number, not by its position, since the page's list may have been filled again
    // after the first save.
    ASSERT_TRUE(pick(main->list(QStringLiteral("lstFixHis")), 0, QStringLiteral("WX-DONE")));
    app::frmVehicleFixModify d(main->context(QStringLiteral("lstFixHis")));
    ASSERT_TRUE(pick(listOf(&d, "lstVe"), 2, QStringLiteral("京A00001")));
    d.vehiclePicked();
    d.setText("Text2", QStringLiteral("260"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = 'WX-DONE'")).toString(),
              QStringLiteral("京A00001"));
    // The new cost of 260 replaces the 200 in the ledger, while the day of the ledger row, checked
    // next, stays the day the repair ended.
    EXPECT_EQ(scalar(QStringLiteral("SELECT feefix FROM yzhs WHERE BH = 'WX-DONE'")).toDouble(), 260.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dateon FROM yzhs WHERE BH = 'WX-DONE'")).toString(),
              QStringLiteral("2024-04-02 10:00:00"));
    EXPECT_EQ(status(east), QStringLiteral("待租"));  // a completed repair takes no vehicle
    (void)done;
}

// Every box the clerk can type into in the repair's change is stored by its save.
TEST_F(CompleteRepair, EveryBoxOfTheChangeIsStored) {
    // Written before the login with a cost of its own, so that the window's cost box starts with a
    // value.
    const int fix = addRepair(east, QStringLiteral("WX-OPEN"), QStringLiteral("2024-05-03 09:00:00"), QString(),
                              QStringLiteral("500"));
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("维修记录"));
    expectEveryBoxStored(
        script, {"repair", [&] { return std::unique_ptr<QDialog>(new app::frmVehicleFixModify(recordContext(fix, main))); },
                 "Command6"});
}

// Another desk stores the repair while 修改 is open. The completion (its unit) stores the cost,
// the remark and the end: the clerk, typing the same cost and changing the content, keeps the
// completion's remark and its ledger row of 800. Another desk's change of the cost is refused
// when the clerk changed it too, nothing stored; a repair deleted is refused.
TEST_F(CompleteRepair, AChangeKeepsWhatAnotherDeskStoredMeanwhile) {
    const int fix = addRepair(east, QStringLiteral("WX-OPEN"), QStringLiteral("2024-05-03 09:00:00"));
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("维修记录"));
    const auto window = [&] {
        return std::unique_ptr<QDialog>(new app::frmVehicleFixModify(recordContext(fix, main)));
    };
    // A window in which the cost is already typed when the other desk acts. The cast is sound
    // because window always builds this class.
    const auto costTyped = [&] {
        std::unique_ptr<QDialog> d = window();
        static_cast<app::frmVehicleFixModify*>(d.get())->setText("Text2", QStringLiteral("800"));
        return d;
    };
    // The other desk's work is done by the function behind the completion, over its own database
    // call, so the repair, the remark and the ledger row change together.
    const auto completion = [&] {
        ZarvDBCall call;
        completeRepair(call, QString::number(fix), QString::number(east), QStringLiteral("2024-05-06 17:30:00"),
                       QStringLiteral("800"), QStringLiteral("刹车盘也换了"));
    };
    // The left join returns the repair even when it has no ledger row. The casts drop the
    // decimals, so a stored 800.0 reads as 800 and matches the expected text.
    const QString row = QStringLiteral(
        "SELECT f.FixName, CAST(f.FeeFix AS INTEGER), f.Descr, y.SerialNumber, CAST(y.feefix AS INTEGER) "
        "FROM fix f LEFT JOIN yzhs y ON y.BH = f.BH WHERE f.FixID = ?");
    // The cases share one repair and must keep their order. In the first, both desks arrive at
    // 800, so there is no conflict and the new content is stored beside the completion's remark.
    // In the second the other desk stores 850 and the clerk's 900 is refused, so 850 stays in both
    // tables. The third deletes the repair.
    const StaleSave cases[] = {
        {.what = "the content changed over the completion", .open = costTyped, .ok = "Command6", .other = completion,
         .field = "Text7", .typed = QStringLiteral("换刹车片和刹车盘"), .check = row, .checkValues = {fix},
         .expected = {"换刹车片和刹车盘", "800", "刹车盘也换了", "京A00001", "800"}},
        {.what = "the cost changed by both", .open = window, .ok = "Command6",
         .other = deskRuns({{"UPDATE fix SET FeeFix = 850 WHERE FixID = ?", {fix}},
                            {"UPDATE yzhs SET feefix = 850 WHERE BH = 'WX-OPEN'"}}),
         .field = "Text2", .typed = QStringLiteral("900"), .check = row, .checkValues = {fix},
         .expected = {"换刹车片和刹车盘", "850", "刹车盘也换了", "京A00001", "850"},
         .refusal = staleRefusal("费用(元)", "850.00"), .shows = QStringLiteral("850.00")},
        {.what = "the repair deleted", .open = window, .ok = "Command6",
         .other = deskRuns({{"DELETE FROM fix WHERE FixID = ?", {fix}}, {"DELETE FROM yzhs WHERE BH = 'WX-OPEN'"}}),
         .field = "Text7", .typed = QStringLiteral("再改"),
         .check = QStringLiteral("SELECT COUNT(*) FROM fix WHERE FixID = ?"), .checkValues = {fix}, .expected = {"0"},
         .refusal = QStringLiteral("该维修记录已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

// Both prints are caught as PDF by a preview handler and read back as text: first a repair picked
// from the vehicle's history, then a single repair shop.
TEST_F(CompleteRepair, PrintsOfARepairAndOfARepairShopReadBack) {
    const int fix = addRepair(east, QStringLiteral("WX-P"), QStringLiteral("2024-05-03 09:00:00"),
                              QStringLiteral("2024-05-04 10:00:00"), QStringLiteral("350"));
    QByteArray pdf;
    // The handler writes into the local pdf, so the former handler must be set again before this
    // test ends. Each print replaces the bytes of the one before.
    const report::PreviewHandler before =
        report::setPreviewHandler([&](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("维修记录"));
    app::frmVehicleFix d(main->context(QStringLiteral("lstFixHis")));
    // Nothing is picked yet, so print gives a message and returns false without reaching the
    // handler.
    EXPECT_FALSE(d.print());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择维修纪录")});
    pick(listOf(&d, "lstVe"), 2, QStringLiteral("京A00001"));
    d.vehiclePicked();
    // Fills the history list with the repairs of the picked vehicle, the completed one among them.
    // It therefore has to come after vehiclePicked and before the row is selected.
    d.showHistory();
    listOf(&d, "lstReHis")->selectRow(0);
    d.historyPicked();
    EXPECT_TRUE(d.print());
    QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(squeezed(pages[0]).startsWith(QStringLiteral("车辆维修表")));
    EXPECT_TRUE(squeezed(pages[0]).contains(QStringLiteral("车牌号京A00001")));
    EXPECT_TRUE(squeezed(pages[0]).contains(QStringLiteral("修理厂名东风汽修厂")));
    // The data opened for the report must be gone once the print is done.
    EXPECT_FALSE(report::DataEnvironment::exists(reports::kEnv1));

    main->OpenPage(QStringLiteral("汽修厂信息"));
    main->list(QStringLiteral("lstRepair"))->selectRow(1);
    app::frmRepairShow shop(main->context(QStringLiteral("lstRepair")));
    EXPECT_TRUE(shop.print());
    report::setPreviewHandler(before);
    // Read again from the same variable, which now holds the second print. The pages of the first
    // are overwritten.
    pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(squeezed(pages[0]).startsWith(QStringLiteral("维修厂表")));
    // The one shop in the list layout: the captions in a row, its values on the line below.
    EXPECT_EQ(squeezed(lineWith(pages[0], QStringLiteral("维修厂名"))), QStringLiteral("维修厂名地址电话电子邮件联系人"));
    // The line starts with the name and ends with the contact, the first and last of the captions
    // above, so the values stand in the captions' order.
    EXPECT_TRUE(squeezed(lineWith(pages[0], QStringLiteral("顺达维修"))).startsWith(QStringLiteral("顺达维修")));
    EXPECT_TRUE(squeezed(lineWith(pages[0], QStringLiteral("顺达维修"))).endsWith(QStringLiteral("周师傅")));
    (void)fix;
}

}  // namespace
}  // namespace zarv::test
