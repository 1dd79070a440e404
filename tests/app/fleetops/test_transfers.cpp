// Transfers and transfer requests: the start's checks in order and the
// database's refusals, the page's list, plate search and delete of an open
// transfer, completion and cancellation by the session's shop, the print;
// a request filed, answered by the shop asked and deleted after a question.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/common/PageList.h"
#include "app/fleetops/Requests.h"
#include "app/fleetops/Transfers.h"
#include "app/main/frmMain.h"
#include "app/reports/Reports.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/fleetops/FleetOpsTest.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/main/SheetCells.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::frmMove;

// Takes a vehicle through a transfer with the real dialogs: the start stores a vehiclemove row and
// sets the vehicle to 调配中, then a completion moves it to the new shop or a cancellation leaves it
// where it was, and both set it back to 待租. The tests read the outcome from the database and from
// the transfer page, while script supplies the answers and records the messages. A program must be
// opened for a shop before a dialog is built, and a row selected before a dialog that works on the
// page's list. The second fixture does the same for requests, which are filed, answered by the
// shop asked, and deleted.
class Transfers : public FleetOpsTest {
protected:
    void SetUp() override {
        FleetOpsTest::SetUp();
        // Two more vehicles in the states the start has to refuse, next to East's, which is free.
        rented = vehicle(QStringLiteral("粤A30003"), sedan, QStringLiteral("东城店"), QStringLiteral("租出"));
        repaired = vehicle(QStringLiteral("粤A40004"), sedan, QStringLiteral("东城店"), QStringLiteral("修理"));
        // The driver's type is 司机车管员, not plain 司机, and he still has to appear in the driver list;
        // 钱经办, a 职员, must not.
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, EType, License, Card) VALUES "
                            "('赵司机', '司机车管员', 'ID-1', 'DL-1'), ('钱经办', '职员', 'ID-2', 'DL-2')"));
        // The transfer stores the driver by ID, so the ID is kept for the comparison.
        driverId = scalar(QStringLiteral("SELECT EmployeeID FROM Employee WHERE EmployeeName = '赵司机'")).toInt();
    }
    static QLineEdit* box(QWidget* d, const char* name) { return d->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Selecting a row in code does not send a clicked signal, so the signal is sent by hand after
    // it; a dialog that fills itself on a click would otherwise see nothing.
    static void pick(QWidget* d, const char* list, int column, const QString& text) {
        auto* l = d->findChild<app::PageList*>(QString::fromLatin1(list));
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, column) == text) {
                l->selectRow(r);
                Q_EMIT l->clicked(l->model()->index(r, 0));
            }
    }
    // Everything a transfer of the plate to the shop needs, ending in an hour.
    static void fillAll(frmMove& d, const QString& plate, const QString& to) {
        pick(&d, "lstVe", 2, plate);
        d.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(to);
        // Date, hour and minute come from one moment, so an end past midnight takes its date
        // along: at 23:30 it is 0:30 of the next day. Taking today's date with the later hour
        // would put the end before the start.
        const QDateTime end = QDateTime::currentDateTime().addSecs(3600);
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(end.date());
        box(&d, "Text2")->setText(QString::number(end.time().hour()));
        box(&d, "Text3")->setText(QString::number(end.time().minute()));
        pick(&d, "lstEmployee", 0, QStringLiteral("钱经办"));
        pick(&d, "lstDriver", 0, QStringLiteral("赵司机"));
    }
    // An open transfer of East's vehicle to 西城店, started through the dialog; its ID.
    int start() {
        frmMove d(main->context());
        fillAll(d, kEastPlate, QStringLiteral("西城店"));
        script->buttons = {ui::Yes};
        d.save();
        // On failure the messages shown are printed, which tells the check that stopped the start.
        EXPECT_EQ(d.result(), QDialog::Accepted) << shown().join(u'|').toStdString();
        // Read right after the save, the highest ID is that of the transfer just stored.
        return scalar(QStringLiteral("SELECT MAX(MoveID) FROM vehiclemove")).toInt();
    }
    // Opens the program for the shop and then the page, in that order, because lstMove is found
    // through the program's main window.
    void openPage(const QString& shop, std::initializer_list<int> missing = {}) {
        open(shop, missing);
        main->OpenPage(app::kTransferPage);
    }
    // Selects by the plate in column 0 of the page. It has to be called again after the page is
    // opened anew, before a dialog takes its row from the list.
    void selectPlate(const QString& plate) {
        app::PageList* l = main->list(QStringLiteral("lstMove"));
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, 0) == plate) l->selectRow(r);
    }
    // Reads the shop from the table and not from a window, so it shows what was really stored.
    QString where(int id) const {
        return scalar(QStringLiteral("SELECT RShopName FROM vehicleitem WHERE VehicleItemID = ?"), {id}).toString();
    }
    QString status(int id) const {
        return scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {id}).toString();
    }
    int rented = 0, repaired = 0, driverId = 0;
};

TEST_F(Transfers, TheStartChecksInOrderAndStoresAnOpenTransferWithTheDriver) {
    open(QStringLiteral("总部"));
    // Sets the status alone, without a transfer row, so the count of transfers can still be
    // checked against 0 further down.
    exec(QStringLiteral("UPDATE vehicleitem SET Status = '调配中' WHERE VehicleItemID = ?"), {west});
    frmMove d(main->context());
    // The pickers show the licence text under 身份证号 and the card under 驾照号.
    EXPECT_EQ(column(&d, "lstDriver", 3), QStringLiteral("ID-1"));
    EXPECT_EQ(column(&d, "lstDriver", 4), QStringLiteral("DL-1"));
    struct Case {
        std::function<void(frmMove&)> change;  // applied to a fully filled dialog
        const char* message;
    };
    // The returned function copies the two pointers and not the texts, so the arguments must
    // outlive the table of cases, as string literals do.
    const auto setBox = [](const char* name, const char* text) {
        return [=](frmMove& w) { box(&w, name)->setText(QString::fromUtf8(text)); };
    };
    // Each change spoils one thing in a dialog that is otherwise complete, so the single message
    // names the check that caught it. Hour 25 is out of range, 6a is no number, a start in 2099
    // lies after an end one hour from now, and 明天 is not a time at all.
    const Case cases[] = {
        {[](frmMove& w) { pick(&w, "lstVe", 2, kWestPlate); }, "车辆正在调配，操作无法进行"},
        {[](frmMove& w) { pick(&w, "lstVe", 2, QStringLiteral("粤A30003")); }, "车辆已租出，操作无法进行"},
        {[](frmMove& w) { pick(&w, "lstVe", 2, QStringLiteral("粤A40004")); }, "车辆正在修理，操作无法进行"},
        {[](frmMove& w) { w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(-1); }, "请选择调配至"},
        {setBox("Text2", ""), "请填写预计结束时间"},
        {setBox("Text3", ""), "请填写预计结束时间"},
        {setBox("Text2", "25"), "时间错误"},
        {setBox("Text3", "6a"), "时间错误"},
        {setBox("Text1", "2099-01-01 00:00:00"), "时间错误"},
        {setBox("Text1", "明天"), "类型错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new dialog for every case keeps the change of one case from reaching the next.
        frmMove w(main->context());
        fillAll(w, kEastPlate, QStringLiteral("西城店"));
        c.change(w);
        script->shown.clear();
        w.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
    }
    // Nothing chosen: the vehicle first; then the employee in charge, then the driver.
    script->shown.clear();
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择要调配的车辆")});
    {
        frmMove w(main->context());
        fillAll(w, kEastPlate, QStringLiteral("西城店"));
        w.findChild<app::PageList*>(QStringLiteral("lstEmployee"))->records()->clear();
        // Filled except for the two people, so the save gets past the vehicle, the shop and the
        // times and stops at the employee in charge. With him picked, the same dialog stops at the
        // driver.
        auto* fresh = new frmMove(main->context());
        pick(fresh, "lstVe", 2, kEastPlate);
        fresh->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("西城店"));
        box(fresh, "Text2")->setText(QStringLiteral("23"));
        box(fresh, "Text3")->setText(QStringLiteral("59"));
        script->shown.clear();
        fresh->save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择经办人")});
        pick(fresh, "lstEmployee", 0, QStringLiteral("钱经办"));
        script->shown.clear();
        fresh->save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择司机")});
        delete fresh;
    }
    // None of the refused saves above may have left a row behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehiclemove")).toInt(), 0);

    // No keeps it open; Yes stores it with the driver's ID, the vehicle in transfer.
    frmMove w(main->context());
    fillAll(w, kEastPlate, QStringLiteral("西城店"));
    EXPECT_EQ(w.plate(), kEastPlate);
    EXPECT_EQ(w.shopNow(), QStringLiteral("东城店"));
    script->shown.clear();
    // The first save is answered No and the second Yes on the same dialog, without filling it
    // again, so No must also keep what was entered.
    script->buttons = {ui::No};
    w.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要添加该项记录")});
    EXPECT_EQ(w.result(), 0);
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // EmployeeID holds the driver, 赵司机, and not the employee in charge, 钱经办.
    EXPECT_EQ(scalar(QStringLiteral("SELECT EmployeeID FROM vehiclemove")).toString(), QString::number(driverId));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PositionTo FROM vehiclemove")).toString(), QStringLiteral("西城店"));
    EXPECT_EQ(status(east), QStringLiteral("调配中"));
}

TEST_F(Transfers, ARefusalFromTheDatabaseIsShownAndTheDialogStaysOpen) {
    open(QStringLiteral("东城店"));
    frmMove d(main->context());
    // The vehicle already stands in 东城店. The dialog's own checks let this pass and ask the
    // question; the refusal comes when the transfer is stored.
    fillAll(d, kEastPlate, QStringLiteral("东城店"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(d.result(), 0);
    // The question comes first and the refusal second. The size is asserted because the next line
    // reads the second message.
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown()[1].contains(QStringLiteral("调配至与当前位置相同"))) << shown()[1].toStdString();
    // The vehicle is still free, so a refused start does not leave it marked as in transfer.
    EXPECT_EQ(status(east), QStringLiteral("待租"));
}

TEST_F(Transfers, CompletionAndCancellationActForTheSessionsShop) {
    open(QStringLiteral("总部"));
    const int move = start();
    // The order matters: the two refused attempts must leave the transfer open, or the last one
    // would have nothing to complete.
    const struct {
        const char* shop;
        bool complete;
        const char* outcome;  // nullptr: ended; else part of the refusal
    } cases[] = {
        {"东城店", true, "其他店面不能操作"},  // the shop the vehicle leaves does not complete it
        {"东城店", false, "其他店面不能操作"},
        {"西城店", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + (c.complete ? " complete" : " cancel"));
        openPage(QString::fromUtf8(c.shop));
        selectPlate(kEastPlate);
        script->shown.clear();
        script->buttons = {ui::Yes};
        // The context names the list, so the window works on the row selected there.
        std::unique_ptr<QDialog> w = app::createWindow(
            c.complete ? QStringLiteral("frmMoveComplete") : QStringLiteral("frmMoveCancel"),
            main->context(QStringLiteral("lstMove")));
        // createWindow returns a plain QDialog, which has no save(); the cast goes to the type
        // that belongs to the name passed above.
        if (c.complete)
            static_cast<app::frmMoveComplete*>(w.get())->save();
        else
            static_cast<app::frmMoveCancel*>(w.get())->save();
        if (c.outcome) {
            EXPECT_EQ(w->result(), 0);
            // Two messages, the question answered Yes and then the refusal, so the shop is judged
            // after the question.
            ASSERT_EQ(shown().size(), 2);
            EXPECT_TRUE(shown()[1].contains(QString::fromUtf8(c.outcome))) << shown()[1].toStdString();
            EXPECT_EQ(status(east), QStringLiteral("调配中"));
        } else {
            EXPECT_EQ(w->result(), QDialog::Accepted);
            // Completing is what moves the vehicle: its shop becomes the target of the transfer
            // and its status goes back to free.
            EXPECT_EQ(where(east), QStringLiteral("西城店"));
            EXPECT_EQ(status(east), QStringLiteral("待租"));
            EXPECT_FALSE(pageColumn("lstMove", 5).isEmpty());  // the page shows its end
        }
    }
    // Ended: completing or cancelling again is refused before any question.
    selectPlate(kEastPlate);
    for (const char* name : {"frmMoveComplete", "frmMoveCancel"}) {
        script->shown.clear();
        std::unique_ptr<QDialog> w = app::createWindow(QLatin1String(name), main->context(QStringLiteral("lstMove")));
        if (QLatin1String(name) == QLatin1String("frmMoveComplete"))
            static_cast<app::frmMoveComplete*>(w.get())->save();
        else
            static_cast<app::frmMoveCancel*>(w.get())->save();
        // Exactly one message, hence no question before it. The two windows word the refusal
        // differently, so the name decides which text is expected.
        EXPECT_EQ(shown(), QStringList{QLatin1String(name) == QLatin1String("frmMoveComplete")
                                           ? QStringLiteral("调配操作已完成")
                                           : QStringLiteral("移库操作已完成")});
    }
    EXPECT_GT(move, 0);
}

// The completion's remark, typed fresh, is stored with the transfer's end.
TEST_F(Transfers, EveryBoxOfTheCompletionIsStored) {
    open(QStringLiteral("总部"));
    const int move = start();
    openPage(QStringLiteral("西城店"));
    // The window opens on the transfer by its ID, with no row selected on the page. The stored row
    // is read with the end time and the remark, the two columns this save is expected to fill.
    expectEveryBoxStored(
        script, {.what = "completion",
                 .open = [&] { return std::unique_ptr<QDialog>(new app::frmMoveComplete(recordContext(move, main))); },
                 .ok = "Command1",
                 .stored = [&] {
                     return storedRow(QStringLiteral("SELECT DateOff, Descri FROM vehiclemove WHERE MoveID = ?"),
                                      {move});
                 }});
}

// The completion opened on an open transfer that another desk cancels (the statements the
// cancel runs) or deletes meanwhile: the completion reads the transfer again in its unit and is
// refused, storing nothing.
TEST_F(Transfers, ACompletionOverATransferEndedMeanwhileIsRefused) {
    open(QStringLiteral("总部"));
    int move = start();
    openPage(QStringLiteral("西城店"));
    // Captures move by reference, so the same function opens the second transfer once move has
    // been assigned again below.
    const auto window = [&] { return std::unique_ptr<QDialog>(new app::frmMoveComplete(recordContext(move, main))); };
    // The other desk sets the end time, which is what the completion then finds, and it frees the
    // vehicle as well, without which the second start below would be refused. The check expects 取消
    // and 东城店: neither the result nor the vehicle's place was overwritten.
    expectStaleSave(*script,
                    {.what = "cancelled meanwhile", .open = window, .ok = "Command1",
                     .other = deskRuns({{"UPDATE vehiclemove SET DateOff = '2024-06-01 10:00:00', Result = '取消' "
                                         "WHERE MoveID = ?",
                                         {move}},
                                        {"UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?", {east}}}),
                     .field = "Text4", .typed = QStringLiteral("已到店"),
                     .check = QStringLiteral("SELECT m.Result, v.RShopName FROM vehiclemove m JOIN vehicleitem v "
                                             "ON v.VehicleItemID = m.VehicleItemID WHERE m.MoveID = ?"),
                     .checkValues = {move}, .expected = {"取消", "东城店"},
                     .refusal = QStringLiteral("调配操作已完成")});
    // Returns to the session that starts transfers; the completion that follows again needs the
    // receiving shop.
    open(QStringLiteral("总部"));
    move = start();
    openPage(QStringLiteral("西城店"));
    // Here the row itself is gone, so the refusal has its own wording, and the count of 0 shows
    // that the save did not bring the transfer back.
    expectStaleSave(*script,
                    {.what = "deleted meanwhile", .open = window, .ok = "Command1",
                     .other = deskRuns({{"DELETE FROM vehiclemove WHERE MoveID = ?", {move}}}), .field = "Text4",
                     .typed = QStringLiteral("已到店"),
                     .check = QStringLiteral("SELECT COUNT(*) FROM vehiclemove WHERE MoveID = ?"),
                     .checkValues = {move}, .expected = {"0"}, .refusal = QStringLiteral("该调配记录已不存在。")});
    // Neither refused completion moved the vehicle to 西城店.
    EXPECT_EQ(where(east), QStringLiteral("东城店"));
}

TEST_F(Transfers, ACancelledTransferLeavesTheVehicleWhereItWasAndItsRemarkIsOnlyShown) {
    open(QStringLiteral("总部"));
    start();
    // The session is 总部, which is neither end of the transfer. Its cancellation goes through,
    // while that of 东城店 is refused in the test of the shops.
    openPage(QStringLiteral("总部"));
    selectPlate(kEastPlate);
    app::frmMoveCancel d(main->context(QStringLiteral("lstMove")));
    EXPECT_TRUE(box(&d, "Text4")->isReadOnly());
    // The place shown is the shop the vehicle leaves, which is also where it must still be after
    // the cancellation.
    EXPECT_EQ(box(&d, "Text3")->text(), QStringLiteral("东城店"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Unlike a completion, this leaves the shop alone and changes the status back.
    EXPECT_EQ(where(east), QStringLiteral("东城店"));
    EXPECT_EQ(status(east), QStringLiteral("待租"));
}

TEST_F(Transfers, AnOpenTransferIsNotDeletedAndTheSearchFindsAPlatesTransfers) {
    open(QStringLiteral("总部"));
    start();
    openPage(QStringLiteral("总部"));
    EXPECT_EQ(pageColumn("lstMove", 0), kEastPlate);
    EXPECT_EQ(pageColumn("lstMove", 2), QStringLiteral("西城店"));
    // 查询 by plate.
    script->texts = {kWestPlate};
    app::transferToolbarClicked(*main, 2);
    EXPECT_EQ(pageColumn("lstMove", 0), QString());
    // Opening the page again lifts the search; otherwise East's row would not be there to select.
    main->OpenPage(app::kTransferPage);
    selectPlate(kEastPlate);
    script->shown.clear();
    script->buttons = {ui::Yes, ui::Yes};
    app::deleteTransfer(*main);
    // The refusal is looked for as the last message, after whatever the delete has asked.
    EXPECT_EQ(shown().last(), QStringLiteral("无法删除，操作未完成，您可以取消该调配操作。"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehiclemove")).toInt(), 1);

    // Ends the transfer directly in the table. No condition is needed, as there is one row.
    exec(QStringLiteral("UPDATE vehiclemove SET DateOff = '2024-06-01 12:00:00'"));
    // The page is loaded again after the change, so the row selected for the delete is the ended
    // transfer.
    main->OpenPage(app::kTransferPage);
    selectPlate(kEastPlate);
    script->buttons = {ui::Yes, ui::Yes};
    app::deleteTransfer(*main);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM vehiclemove")).toInt(), 0);
    // The row must leave the page as well as the table, with no reload by the test.
    EXPECT_EQ(pageColumn("lstMove", 0), QString());
}

TEST_F(Transfers, TheExportWritesTheNumberedRowsUnderTheTransferHeaders) {
    open(QStringLiteral("总部"));
    start();
    openPage(QStringLiteral("总部"));
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("move"))};
    const QString file = app::exportTransfers(*main);
    ASSERT_FALSE(file.isEmpty());
    const QHash<QString, QString> c = readSheet(file);
    const QStringList row1 = {"编号", "车牌号", "当前位置", "调配至", "开始时间", "预计结束时间", "结束时间", "司机", "经办人", "备注"};
    // Cell names run from A1 for index 0 to J1 for index 9, so both the texts and their order are
    // checked.
    for (int i = 0; i < row1.size(); ++i) EXPECT_EQ(c.value(QChar(u'A' + i) + QStringLiteral("1")), row1[i]);
    EXPECT_EQ(c.value(QStringLiteral("A2")), QStringLiteral("1"));
    EXPECT_EQ(c.value(QStringLiteral("B2")), kEastPlate);
    EXPECT_EQ(c.value(QStringLiteral("D2")), QStringLiteral("西城店"));
    // Column G is 结束时间. An open transfer has no end, and the cell must be empty and not hold a
    // date of its own.
    EXPECT_EQ(c.value(QStringLiteral("G2")), QString());  // still open
}

TEST_F(Transfers, TheViewPrintsTheTransferAsAPdf) {
    open(QStringLiteral("总部"));
    start();
    QByteArray pdf;
    // Replaces the preview window with a function that renders the report into pdf, so nothing
    // waits on the screen. The handler set before is returned and must be put back, because this
    // one refers to a variable of the test.
    const report::PreviewHandler before =
        report::setPreviewHandler([&pdf](report::PreviewRequest& r) { pdf = report::renderPdf(r.design, r.data); });
    openPage(QStringLiteral("总部"));
    selectPlate(kEastPlate);
    app::frmMoveVSerach view(main->context(QStringLiteral("lstMove")));
    // The row stores the driver's ID, so the name in the box shows that the view looks the
    // employee up.
    EXPECT_EQ(box(&view, "Text7")->text(), QStringLiteral("赵司机"));
    // The handler runs within print(), so pdf is filled when it returns.
    EXPECT_TRUE(view.print());
    report::setPreviewHandler(before);
    const QStringList pages = pdfPages(pdf);
    // Asserted before the first page is read, and it also pins the form to a single page.
    ASSERT_EQ(pages.size(), 1);
    const QString text = squeezed(pages[0]);
    for (const QString& s : {QStringLiteral("车辆调配表"), kEastPlate, QStringLiteral("东城店"), QStringLiteral("西城店"),
                             QStringLiteral("赵司机"), QStringLiteral("钱经办")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString();
}

// Works on requests in the askmove table. One test takes a request through its dialogs from filing
// to deletion; the others begin with a stored request and look at the answer window alone.
class Requests : public FleetOpsTest {
protected:
    // A request of 东城店 for the west vehicle, stored, and the program open at 西城店, the shop asked.
    int storedRequest() {
        // Inserted with the status 请求, the one a filed request has, and an empty remark, so a
        // remark found later must come from the test.
        exec(QStringLiteral("INSERT INTO askmove (RShop1, RShop2, QQSJ, Status, Descri, SerialNumber) "
                            "VALUES ('东城店', '西城店', '2024-06-01 10:00:00', '请求', '', ?)"),
             {kWestPlate});
        // The answer is accepted only from the shop asked, so tests that save an answer need this
        // session.
        open(QStringLiteral("西城店"));
        return scalar(QStringLiteral("SELECT MAX(AskMoveID) FROM askmove")).toInt();
    }
};

TEST_F(Requests, ARequestIsFiledAnsweredByTheShopAskedAndDeletedAfterAQuestion) {
    open(QStringLiteral("东城店"));
    {
        // The block ends the form and the list before the loop below opens the program for other
        // shops.
        app::frmAskMove f(main->context());
        struct Case {
            const char* field;
            const char* value;
            const char* message;
        } checks[] = {
            {"Combo1", "", "申请方不能为空"},
            {"Combo2", "", "接受方不能为空"},
            {"Text1", "", "车辆不能为空"},
            {"Text2", "2024-02-30 10:00:00", "类型错误"},
        };
        for (const Case& c : checks) {
            SCOPED_TRACE(c.message);
            // The four boxes are set to good values before one is spoiled, so a case does not
            // inherit the fault of the one before it.
            f.setText("Combo1", QStringLiteral("东城店"));
            f.setText("Combo2", QStringLiteral("西城店"));
            f.setText("Text1", kWestPlate);
            f.setText("Text2", QStringLiteral("2024-06-01 10:00:00"));
            f.setText(c.field, QString::fromUtf8(c.value));
            script->shown.clear();
            f.save();
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        }
        // The last case left a bad time in Text2: 2024-02-30 has the right form but is no day of
        // the calendar. The other three boxes still hold good values.
        f.setText("Text2", QStringLiteral("2024-06-01 10:00:00"));
        script->buttons = {ui::Yes};
        f.save();
        ASSERT_EQ(f.result(), QDialog::Accepted);

        app::frmAskMoveShow list(main->context());
        EXPECT_EQ(column(&list, "lstAskMove", 4), QStringLiteral("请求"));
    }
    // The answer comes only from the shop asked, and only as 接受 or 拒绝.
    const struct {
        const char* shop;
        const char* answer;
        const char* outcome;  // nullptr: stored
    } answers[] = {{"东城店", "接受", "其他店面不能受理"}, {"西城店", "", "请选择受理结果"}, {"西城店", "拒绝", nullptr}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.shop);
        open(QString::fromUtf8(a.shop));
        app::frmAskMoveShow l(main->context());
        l.list()->selectRow(0);
        app::WindowContext c = main->context().over(&l);
        // The answer window gets its request through the key, taken from the selected row, so the
        // row must be selected first.
        c.key = l.list()->selectedKey();
        app::frmAskMoveSL d(c);
        EXPECT_EQ(d.text("Text1"), kWestPlate);
        d.setText("Combo3", QString::fromUtf8(a.answer));
        script->shown.clear();
        script->buttons = {ui::Yes};
        d.save();
        if (a.outcome) {
            EXPECT_EQ(d.result(), 0);
            // Searches the joined messages, so the refusal is found whether or not a question came
            // before it.
            EXPECT_TRUE(shown().join(u'|').contains(QString::fromUtf8(a.outcome))) << shown().join(u'|').toStdString();
        } else {
            EXPECT_EQ(d.result(), QDialog::Accepted);
            // The list below the dialog is read without a reload, so the save must have refreshed
            // it.
            EXPECT_EQ(column(&l, "lstAskMove", 4), QStringLiteral("拒绝"));
        }
    }
    // 删除 asks first; No keeps the request.
    app::frmAskMoveShow l(main->context());
    l.list()->selectRow(0);
    script->shown.clear();
    script->buttons = {ui::No};
    l.remove();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要删除该项记录")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM askmove")).toInt(), 1);
    // The row is not selected again, so a No must leave the selection in place for this second
    // attempt.
    script->buttons = {ui::Yes};
    l.remove();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM askmove")).toInt(), 0);
    EXPECT_EQ(column(&l, "lstAskMove", 0), QString());
    // Nothing selected: the view says so.
    script->shown.clear();
    // The delete has emptied the list, so there is no row to open, and the message must appear
    // instead of a window.
    l.open();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("内容为空")});
}

// Every box the clerk can type into in the answer to a request is stored by its save.
TEST_F(Requests, EveryBoxOfTheAnswerIsStored) {
    const int id = storedRequest();
    // The result and the time are typed fresh, never loaded: the row read back shows them.
    expectEveryBoxStored(
        script, {.what = "answer",
                 .open =
                     [&] {
                         auto d = std::make_unique<app::frmAskMoveSL>(recordContext(id, main));
                         d->setText("Combo3", QStringLiteral("接受"));  // an answer needs its result
                         return std::unique_ptr<QDialog>(d.release());
                     },
                 .ok = "Command1",
                 .stored = [&] {
                     return storedRow(QStringLiteral("SELECT Status, SLSJ, Descri FROM askmove WHERE AskMoveID = ?"), {id});
                 }});
}

// Another desk answers the request while 请求受理 is open: its remark stays when the clerk
// answers; a remark both changed is refused by name; a request deleted is refused.
TEST_F(Requests, TheAnswerKeepsWhatAnotherDeskStoredMeanwhile) {
    const int id = storedRequest();
    // Presets the result, because a save without one stops at 请选择受理结果 and the cases that type a
    // remark would not reach the comparison with the stored row.
    const auto window = [&] {
        auto d = std::make_unique<app::frmAskMoveSL>(recordContext(id, main));
        d->setText("Combo3", QStringLiteral("接受"));
        return std::unique_ptr<QDialog>(d.release());
    };
    // What the other desk runs: its placeholders take the remark and then the request's ID.
    const char* answer =
        "UPDATE askmove SET Status = '接受', SLSJ = '2024-06-01 11:00:00', Descri = ? WHERE AskMoveID = ?";
    const QString row = QStringLiteral("SELECT Status, Descri FROM askmove WHERE AskMoveID = ?");
    // The cases follow one another on the same request. In the first the clerk types a result and
    // leaves the remark alone, so 拒绝 is stored and 司机已出发 stays. The second opens on that remark,
    // the desk writes 改派 and the clerk 暂缓, so nothing of the clerk's is stored, not even his
    // result, which would equal the desk's 接受. The delete comes last because the others need the
    // row.
    const StaleSave cases[] = {
        {.what = "answered over another desk's remark", .open = window, .ok = "Command1",
         .other = deskRuns({{answer, {"司机已出发", id}}}), .field = "Combo3", .typed = QStringLiteral("拒绝"),
         .check = row, .checkValues = {id}, .expected = {"拒绝", "司机已出发"}},
        {.what = "the remark changed by both", .open = window, .ok = "Command1",
         .other = deskRuns({{answer, {"改派", id}}}), .field = "Text3", .typed = QStringLiteral("暂缓"), .check = row,
         .checkValues = {id}, .expected = {"接受", "改派"}, .refusal = staleRefusal("备注", "改派"),
         .shows = QStringLiteral("改派")},
        {.what = "the request deleted", .open = window, .ok = "Command1",
         .other = deskRuns({{"DELETE FROM askmove WHERE AskMoveID = ?", {id}}}), .field = "Text3",
         .typed = QStringLiteral("暂缓"), .check = QStringLiteral("SELECT COUNT(*) FROM askmove WHERE AskMoveID = ?"),
         .checkValues = {id}, .expected = {"0"}, .refusal = QStringLiteral("该调配请求已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

}  // namespace
}  // namespace zarv::test
