// Working on stored reservations and candidates: the change refused on an
// overlap or reversed times, a candidate changed, booked onto a vehicle or
// given up, the two searches with their whole last day and shop rule, and a
// reservation turned into a stored rental contract.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/common/Pickers.h"
#include "app/hire/DriverArea.h"
#include "app/reservation/ReservationEdits.h"
#include "app/reservation/ReservationSearch.h"
#include "app/reservation/frmOrdDetailPr.h"
#include "app/reservation/frmYDToOK.h"
#include "app/reservation/frmYDToOK1.h"
#include "data/ZarvDBCall.h"
#include "platform/report/Preview.h"
#include "platform/report/Renderer.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/main/AppTest.h"
#include "tests/app/reservation/ReservationTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

// Every test starts from three stored reservations and one candidate, whose row ids SetUp keeps in
// a, b, w and hx. YD-A and YD-B share the east vehicle, so they can collide, while YD-W and the
// west vehicle belong to the other shop. The helpers read the tables directly, which lets a test
// compare what a window shows with what was stored.
class Changes : public ReservationTest {
protected:
    void SetUp() override {
        ReservationTest::SetUp();
        // A fatal failure or a skip in the base SetUp ends just that function, not this one.
        // Without the check the inserts below would run on a fixture that was never prepared.
        if (HasFatalFailure() || IsSkipped()) return;
        ZarvDBCall call;
        // Holds the east vehicle from 1 to 3 July and leaves the driver answer blank. A later
        // change of this reservation therefore has to fill in Combo2 before it can be saved.
        call.AddYuDing(QStringLiteral("YD-A"), east, wang, QStringLiteral("2098-07-01 10:00:00"),
                       QStringLiteral("2098-07-03 10:00:00"), QStringLiteral("确认"), QString(), QStringLiteral("张三"),
                       QStringLiteral("东城店"), QStringLiteral("东城店"), QString(), QStringLiteral("机场"));
        // Takes the same vehicle again from 10 July at ten, which is the limit a longer YD-A runs
        // into.
        call.AddYuDing(QStringLiteral("YD-B"), east, zhao, QStringLiteral("2098-07-10 10:00:00"),
                       QStringLiteral("2098-07-12 10:00:00"), QStringLiteral("确认"), QString(), QStringLiteral("张三"),
                       QStringLiteral("东城店"), QStringLiteral("东城店"), QStringLiteral("否"), QString());
        // The pickup is exactly midnight of 5 July, the first moment of the last day used in the
        // dated searches.
        call.AddYuDing(QStringLiteral("YD-W"), west, wang, QStringLiteral("2098-07-05 00:00:00"),
                       QStringLiteral("2098-07-06 09:00:00"), QStringLiteral("确认"), QString(), QStringLiteral("钱七"),
                       QStringLiteral("西城店"), QStringLiteral("西城店"), QStringLiteral("否"), QString());
        // A candidate names a wished model, here Sedan, and no vehicle. Its period begins with
        // YD-A's, so it cannot be booked onto the east vehicle while YD-A is stored.
        call.HYAddYuDing(QStringLiteral("HXYD-A"), QStringLiteral("Sedan"), wang, QStringLiteral("2098-07-01 10:00:00"),
                         QStringLiteral("2098-07-02 10:00:00"), QStringLiteral("候选"), QStringLiteral("急"),
                         QStringLiteral("张三"), QStringLiteral("东城店"), QStringLiteral("否"),
                         QStringLiteral("2098-06-30 10:00:00"));
        // The ids are looked up by number after the inserts, so no test depends on the values the
        // database hands out.
        a = id("yuding", "YuDingID", "YD-A");
        b = id("yuding", "YuDingID", "YD-B");
        w = id("yuding", "YuDingID", "YD-W");
        hx = id("hxyd", "hxydID", "HXYD-A");
    }
    // Both tables call their number column YuDingNumber, so just the table and its key column
    // vary. Those two are put into the SQL text because a placeholder can bind a value but not a
    // name.
    int id(const char* table, const char* key, const char* number) const {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE YuDingNumber = ?").arg(QLatin1String(key), QLatin1String(table)),
                      {QLatin1String(number)})
            .toInt();
    }
    // Joins both times with a slash so that a single comparison covers pickup and return.
    QString span(int reservation) const {
        return scalar(QStringLiteral("SELECT DateOn || '/' || DateOff FROM yuding WHERE YuDingID = ?"), {reservation})
            .toString();
    }
    // The word template before findChild is required because the type of win depends on W. The
    // name must belong to a QLineEdit in the window: findChild gives null otherwise, and callers
    // use the pointer at once.
    template <class W>
    static QLineEdit* box(W& win, const char* name) { return win.template findChild<QLineEdit*>(QLatin1String(name)); }
    // Two days from today at 10:30.
    static void pickPeriod(QWidget& win) {
        // Hour and minute are chosen by list position, and position 10 with position 30 gives
        // 10:30 because both lists count from zero.
        win.findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(10);
        win.findChild<QComboBox*>(QStringLiteral("Combo4"))->setCurrentIndex(30);
        win.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate::currentDate().addDays(2));
    }
    // The first page of every report `act` shows, squeezed.
    static QStringList printed(const std::function<void()>& act) {
        QStringList out;
        // The handler writes into the local list out, so the previous handler is put back before
        // this function returns. Left in place, a later preview would write to a list that no
        // longer exists.
        const report::PreviewHandler before = report::setPreviewHandler([&](report::PreviewRequest& r) {
            const QStringList pages = pdfPages(report::renderPdf(r.design, r.data));
            // A report without pages still adds an empty string, so the size of the result remains
            // the number of reports shown.
            out << (pages.isEmpty() ? QString() : squeezed(pages[0]));
        });
        act();
        report::setPreviewHandler(before);
        return out;
    }
    int a = 0, b = 0, w = 0, hx = 0;
};

// The print goes by the number in Text5 and not by the booking being made. Nothing is saved here,
// so the 2098 pickup on the page has to come from the stored YD-A.
TEST_F(Changes, TheBookingWindowsPrintTheReservationOfTheirNumber) {
    openPage(QStringLiteral("东城店"));
    app::frmOrdCarPr c(main->context(), {wang, QStringLiteral("1001")});
    c.freeList()->selectRow(0);
    c.choose(c.freeList());
    // The detail window is built on the vehicle window, so a vehicle is chosen there first.
    // Declaring c before d also means that d is destroyed first.
    app::frmOrdDetailPr d(main->context(), c);
    d.box("Text5")->setText(QStringLiteral("YD-A"));
    const QStringList pages = printed([&] { d.print(); });
    // Stops the test here if the count is wrong, because pages[0] is read next.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("车辆预定表"))) << qPrintable(pages[0]);
    // The page text has its blanks squeezed out, which is why the date and the hour run together
    // as 2098-07-0110:00:00.
    for (const char* part : {"预定编号YD-A", "客户名称王五", "车牌号京A10001", "取车时间2098-07-0110:00:00", "经办人张三"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(part))) << part << qPrintable(pages[0]);
    d.reject();
}

// Each case opens a new window on YD-A, types over the times and the driver, and saves. A refused
// case must leave the stored period alone, which the next case relies on, so the one case that is
// stored comes last.
TEST_F(Changes, AChangeIsRefusedOnAnOverlapOrAReturnBeforeThePickup) {
    openPage(QStringLiteral("东城店"));
    // A return at the very moment of the next pickup already counts as an overlap: YD-B starts on
    // 10 July at 10:00 and the fifth case ends then. The last case overlaps YD-A's own old period
    // and still passes, so a reservation does not block itself.
    const struct {
        const char* name;
        const char* on;
        const char* off;
        const char* driver;
        const char* message;  // "" stored
    } cases[] = {
        {"letters", "abc", "2098-07-03 10:00:00", "否", "类型错误"},
        {"no return", "2098-07-01 10:00:00", "", "否", "还车时间不能为空"},
        {"reversed", "2098-07-03 10:00:00", "2098-07-01 10:00:00", "否", "时间错误"},
        {"no driver", "2098-07-01 10:00:00", "2098-07-03 10:00:00", "", "是否配司机"},
        {"onto the next one", "2098-07-01 10:00:00", "2098-07-10 10:00:00", "否", "对不起，该车在所选时间段已被预定。"},
        {"a day longer", "2098-07-01 10:00:00", "2098-07-04 10:00:00", "是", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        app::frmYuDingModify m(recordContext(a, main));
        // Checked before anything is typed, so the shop shown comes from the stored reservation.
        EXPECT_EQ(m.text("Combo3"), QStringLiteral("东城店"));
        m.setText("Text3", QString::fromLatin1(k.on));
        m.setText("Text7", QString::fromLatin1(k.off));
        m.setText("Combo2", QString::fromUtf8(k.driver));
        script->shown.clear();
        // Assigned again for each case, which replaces any answer left over from the one before.
        script->buttons = {ui::Yes};
        m.save();
        const QString told = shown().join(u'|');
        // Tests the first character: an empty message marks the case that is stored, so there is
        // no refusal to look for.
        if (*k.message) {
            EXPECT_TRUE(told.contains(QString::fromUtf8(k.message))) << qPrintable(told);
        }
        // The period is checked after refusals too. A message alone would not show that nothing
        // was written.
        EXPECT_EQ(span(a), *k.message ? QStringLiteral("2098-07-01 10:00:00/2098-07-03 10:00:00")
                                      : QStringLiteral("2098-07-01 10:00:00/2098-07-04 10:00:00"));
    }
    // YD-A was stored with a blank driver and the refused cases typed other values, so 是 can only
    // come from the last case.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Driver FROM yuding WHERE YuDingID = ?"), {a}).toString(), QStringLiteral("是"));
    EXPECT_EQ(reservations(), QStringLiteral("YD-A,YD-B"));  // refilled by the shop rule
}

// Another desk changes the reservation (or the candidate) while the window is open: its return
// stays when the clerk changes the remarks, and a return changed here too is refused by name, with
// nothing stored and the window showing the stored return.
TEST_F(Changes, AChangeKeepsWhatAnotherDeskStoredWhileItWasOpen) {
    openPage(QStringLiteral("东城店"));
    // Both windows go through the same steps, and the table holds what differs: the table name,
    // its key column, the row and the remarks column, which is Descr in one and Descri in the
    // other. The factory returns the common FormDialog type, so the loop needs no knowledge of the
    // window.
    const struct {
        const char* what;
        const char* table;
        const char* key;
        int row;
        const char* remarks;  // the remarks column
        std::function<std::unique_ptr<app::FormDialog>(const app::WindowContext&)> open;
    } cases[] = {
        {"reservation", "yuding", "YuDingID", a, "Descr",
         [](const app::WindowContext& c) { return std::make_unique<app::frmYuDingModify>(c); }},
        {"candidate", "hxyd", "hxydID", hx, "Descri",
         [](const app::WindowContext& c) { return std::make_unique<app::frmYDHWMo>(c); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const int row = k.row;
        // Reads one column of the case's row straight from the table. Blanks at either end are
        // trimmed, so padding does not count as a difference.
        const auto stored = [&](const char* column) {
            return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                              .arg(QLatin1String(column), QLatin1String(k.table), QLatin1String(k.key)),
                          {row})
                .toString()
                .trimmed();
        };
        // Writes to the table behind the window's back, so the open window goes on holding the
        // return it read when it was opened.
        const auto anotherDesk = [&](const char* off) {
            exec(QStringLiteral("UPDATE %1 SET DateOff = ? WHERE %2 = ?").arg(QLatin1String(k.table), QLatin1String(k.key)),
                 {QString::fromLatin1(off), row});
        };
        {
            // The window has to be opened before the other desk writes. It then still shows the
            // old return, and a save that wrote back all its boxes would undo the 4 July stored
            // meanwhile.
            std::unique_ptr<app::FormDialog> m = k.open(recordContext(row, main));
            anotherDesk("2098-07-04 10:00:00");
            m->setText("Text10", QStringLiteral("改为机场取车"));
            m->setText("Combo2", QStringLiteral("否"));  // YD-A was booked without saying
            script->shown.clear();
            script->buttons = {ui::Yes};
            m->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            // Accepted shows that the save went through, since the clerk did not touch the return
            // and there is no conflict to refuse.
            EXPECT_EQ(m->result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));
        }
        EXPECT_EQ(stored("DateOff"), QStringLiteral("2098-07-04 10:00:00"));
        EXPECT_EQ(stored(k.remarks), QStringLiteral("改为机场取车"));

        // Now both sides change the same field. The window reads 4 July, the other desk stores 5
        // July and the clerk types 6 July, so the stored value matches neither what was read nor
        // what was typed.
        std::unique_ptr<app::FormDialog> m = k.open(recordContext(row, main));
        // Shown for the sake of the isVisible check below: a window that was never shown would be
        // invisible whether or not the refusal kept it open.
        m->show();
        anotherDesk("2098-07-05 10:00:00");
        m->setText("Text7", QStringLiteral("2098-07-06 10:00:00"));
        m->setText("Combo2", QStringLiteral("否"));
        script->shown.clear();
        script->buttons = {ui::Yes};
        m->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // Only the last message is compared, which leaves room for a question asked before the
        // refusal.
        EXPECT_EQ(shown().last(), QStringLiteral("“还车时间”已被其他用户改为“2098-07-05 10:00:00”，未保存。"
                                                 "窗口已重新读出该记录，请核对后再修改。"));
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(stored("DateOff"), QStringLiteral("2098-07-05 10:00:00"));
        EXPECT_EQ(m->text("Text7"), QStringLiteral("2098-07-05 10:00:00"));
    }
}

// Every box the clerk can type into in the reservation's and the candidate's change is stored by their save.
TEST_F(Changes, EveryBoxOfTheChangesIsStored) {
    openPage(QStringLiteral("东城店"));
    // YD-B is used because it already has a driver answer, which a change demands. Its empty
    // remarks and place are filled here, so those boxes have a stored value to start from.
    exec(QStringLiteral("UPDATE yuding SET Descr = '无', PCDD = '机场' WHERE YuDingID = ?"), {b});
    exec(QStringLiteral("UPDATE hxyd SET Descri = '无', DFSJ = '2098-06-30 12:00:00' WHERE hxydID = ?"), {hx});
    // The entries hold factories and not windows, so a window can be opened afresh on the stored
    // row. The lambdas capture this test's fixture and must be run before the test ends.
    const SavedWindow windows[] = {
        {"reservation", [&] { return std::unique_ptr<QDialog>(new app::frmYuDingModify(recordContext(b, main))); },
         "Command1"},
        {"candidate", [&] { return std::unique_ptr<QDialog>(new app::frmYDHWMo(recordContext(hx, main))); }, "Command1"},
    };
    for (const SavedWindow& k : windows) expectEveryBoxStored(script, k);
}

// Follows one candidate all the way: two refused changes, one stored change, a refused booking and
// then a successful one. The later steps depend on the 5 July return stored in the first block.
TEST_F(Changes, ACandidateIsChangedOrBookedOntoAVehicleInOneStep) {
    openPage(QStringLiteral("东城店"));
    {
        app::frmYDHWMo m(recordContext(hx, main));
        EXPECT_TRUE(box(m, "Text1")->isReadOnly());
        // A day before the pickup of 1 July 10:00, so the times are reversed.
        m.setText("Text7", QStringLiteral("2098-06-30 10:00:00"));
        script->buttons = {ui::Yes};
        m.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("时间错误")});
        // The return is made valid again first, so that the missing answer time is the one thing
        // left to refuse.
        m.setText("Text7", QStringLiteral("2098-07-05 10:00:00"));
        m.setText("Text4", QString());
        script->shown.clear();
        m.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});  // an answer time is needed
        m.setText("Text4", QStringLiteral("2098-06-30 12:00:00"));
        script->shown.clear();
        script->buttons = {ui::Yes};
        m.save();
        // The table holds a single candidate, so the query can do without a condition.
        EXPECT_EQ(scalar(QStringLiteral("SELECT DateOff || '/' || DFSJ FROM hxyd")).toString(),
                  QStringLiteral("2098-07-05 10:00:00/2098-06-30 12:00:00"));
    }
    // The east vehicle is reserved 1-3 July: booking the candidate onto it is refused, the candidate stays.
    app::frmYDHWZ z(recordContext(hx, main));
    // The vehicle is offered although YD-A has it reserved. The overlap is found when the row is
    // clicked, not when the list is filled.
    ASSERT_EQ(plates(z.freeList()), QStringLiteral("京A10001"));
    z.freeList()->selectRow(0);
    script->shown.clear();
    script->buttons = {ui::Yes};
    z.listClicked(z.freeList());
    EXPECT_TRUE(shown().join(u'|').contains(QStringLiteral("对不起，该车在所选时间段已被预定。")));
    // Booking removes a candidate and adds a reservation, so both counts are checked: a refusal
    // must leave neither half done.
    EXPECT_EQ(rows("hxyd"), 1);
    EXPECT_EQ(rows("yuding"), 3);

    // With YD-A gone the vehicle is free until YD-B on 10 July, and the candidate's 1 to 5 July
    // fits.
    exec(QStringLiteral("DELETE FROM yuding WHERE YuDingID = ?"), {a});
    app::frmYDHWZ again(recordContext(hx, main));
    again.freeList()->selectRow(0);
    script->buttons = {ui::Yes};
    again.listClicked(again.freeList());
    EXPECT_EQ(rows("hxyd"), 0);
    // The new reservation keeps the candidate's number and changed return, with the candidate's
    // shop in all three places. Customer and vehicle together single it out, because YD-B is
    // another customer's and YD-W is on the west vehicle.
    EXPECT_EQ(scalar(QStringLiteral("SELECT YuDingNumber || '/' || Status || '/' || Position1 || '/' || Position2 || '/' "
                                    "|| PCDD || '/' || DateOn || '/' || DateOff FROM yuding WHERE CustomerID = ? AND "
                                    "VehicleItemID = ?"),
                     {wang, east})
                  .toString(),
              QStringLiteral("HXYD-A/确认/东城店/东城店/东城店/2098-07-01 10:00:00/2098-07-05 10:00:00"));
    EXPECT_EQ(candidates(), QString());
    // Inserted last yet listed first, because the list goes by pickup time: 1 July comes before 10
    // July.
    EXPECT_EQ(reservations(), QStringLiteral("HXYD-A,YD-B"));
}

TEST_F(Changes, ACandidateWithNoVehicleInSightCanBeGivenUp) {
    openPage(QStringLiteral("东城店"));
    // Puts every vehicle under repair, which empties the list of free vehicles.
    exec(QStringLiteral("UPDATE vehicleitem SET Status = '维修'"));
    app::frmYDHWZ z(recordContext(hx, main));
    ASSERT_EQ(plates(z.freeList()), QString());
    // No comes first because it must keep the candidate for the second round. The clicks go to
    // different lists, so either one can lead to the question when no vehicle is free.
    script->buttons = {ui::No};
    z.listClicked(z.onHireList());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("还是没有符合要求的车辆,是否确定要取消候选预定？")});
    EXPECT_EQ(rows("hxyd"), 1);
    script->buttons = {ui::Yes};
    z.listClicked(z.freeList());
    EXPECT_EQ(rows("hxyd"), 0);
    EXPECT_EQ(candidates(), QString());
}

TEST_F(Changes, TheSearchesTakeInTheWholeLastDayAndKeepABranchToItsShop) {
    // The expected numbers stand in order of pickup and not of storing: YD-W was stored last but
    // lies between YD-A and YD-B.
    const struct {
        const char* shop;
        const char* typed;  // customer name
        bool dated;
        const char* found;
    } cases[] = {
        {"总部", "", false, "YD-A,YD-W,YD-B"},
        {"总部", "王", false, "YD-A,YD-W"},
        {"总部", "", true, "YD-A,YD-W"},  // 1 to 5 July: the 5th's midnight and its last second count
        {"东城店", "", false, "YD-A,YD-B"},
        {"西城店", "王", false, "YD-W"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.shop) + k.typed);
        // The page is opened anew for the shop before the search is built, since the search takes
        // its context from the main window.
        openPage(QString::fromUtf8(k.shop));
        app::ReservationSearch s(main->context(), app::ReservationSearch::Reservations);
        // The dates are filled in for all cases but limit the result only when this box is ticked.
        // That is why the undated head office search also finds YD-B, picked up on 10 July.
        s.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(k.dated);
        s.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2098, 7, 1));
        s.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2098, 7, 5));
        s.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QString::fromUtf8(k.typed));
        s.search();
        EXPECT_EQ(reservations(), QString::fromUtf8(k.found));
    }
    // Moves YD-W from the first moment of 5 July to its last second. An upper limit set at the
    // midnight that begins the day would lose it.
    exec(QStringLiteral("UPDATE yuding SET DateOn = '2098-07-05 23:59:59' WHERE YuDingID = ?"), {w});
    openPage(QStringLiteral("总部"));
    app::ReservationSearch s(main->context(), app::ReservationSearch::Reservations);
    s.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    s.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2098, 7, 1));
    s.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2098, 7, 5));
    s.search();
    EXPECT_EQ(reservations(), QStringLiteral("YD-A,YD-W"));
    // Candidates: typing searches at once, by the wished model.
    app::ReservationSearch c(main->context(), app::ReservationSearch::Candidates);
    // The one candidate wishes a Sedan, so part of another model's name leaves the list empty.
    c.findChild<QComboBox*>(QStringLiteral("Combo1"))->lineEdit()->setText(QStringLiteral("Wag"));
    c.search();
    EXPECT_EQ(candidates(), QString());
    // The model box is emptied before this search, so Wag no longer holds back the Sedan candidate
    // and the text in Text2 is what limits the list.
    c.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("100"));
    c.findChild<QComboBox*>(QStringLiteral("Combo1"))->lineEdit()->clear();
    c.search();
    EXPECT_EQ(candidates(), QStringLiteral("HXYD-A"));
    EXPECT_EQ(s.findChild<QLineEdit*>(QStringLiteral("Text3")) != nullptr, true);
    EXPECT_EQ(c.findChild<QLineEdit*>(QStringLiteral("Text3")), nullptr);  // no plate box for candidates
}

TEST_F(Changes, AReservationBecomesAStoredContractOnceWithItsDriverPicker) {
    openPage(QStringLiteral("东城店"));
    // Leaves YD-A as the only reservation, so the conversion should empty both the table and the
    // list on the page.
    exec(QStringLiteral("DELETE FROM yuding WHERE YuDingID <> ?"), {a});
    app::frmYDToOK1 win(recordContext(a, main));
    win.show();
    EXPECT_EQ(win.windowTitle(), QStringLiteral("预订生效"));
    EXPECT_EQ(win.driverArea()->pickerName(), QStringLiteral("frmDriverSerachPr"));
    pickPeriod(win);
    // The order matters: the period is picked, the amounts are calculated from it, and then commit
    // stores the contract.
    win.calculate();
    script->buttons = {ui::Yes};
    win.commit();
    // One commit has to do all of this together: drop the reservation, mark the vehicle as rented
    // out, and write one fktx row and one hire row for the same customer.
    EXPECT_EQ(rows("yuding"), 0);
    EXPECT_EQ(vehicleStatus(east), QStringLiteral("租出"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM fktx")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CustomerID FROM hire")).toInt(), wang);
    // The button is disabled after storing, so the same window cannot store the contract a second
    // time.
    EXPECT_FALSE(win.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(reservations(), QString());
    // 打印: the four documents of the stored contract, one after another.
    const QStringList pages = printed([&] { win.findChild<QPushButton*>(QStringLiteral("Command4"))->click(); });
    // The loop below reads pages[0] to pages[3], so a wrong count has to end the test here.
    ASSERT_EQ(pages.size(), 4);
    const char* titles[] = {"租车单", "车辆交接单", "汽车租赁合同", "车辆检验单"};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pages[i].startsWith(QString::fromUtf8(titles[i]))) << qPrintable(pages[i]);
    for (const QString& page : pages) EXPECT_TRUE(page.contains(QStringLiteral("京A10001"))) << qPrintable(page);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("客户名称王五"))) << qPrintable(pages[0]);

    // Another desk's window on the same reservation is refused and stores nothing.
    exec(QStringLiteral("INSERT INTO yuding (YuDingNumber, VehicleItemID, CustomerID, DateOn, DateOff, Status) "
                        "VALUES ('YD-C', ?, ?, '2098-08-01 10:00:00', '2098-08-02 10:00:00', '确认')"),
         {west, wang});
    const int c = id("yuding", "YuDingID", "YD-C");
    // Opened while YD-C still exists and committed after it was deleted. The commit has to look at
    // the reservation again, since what the window read on opening is out of date by then.
    app::frmYDToOK1 late(recordContext(c, main));
    exec(QStringLiteral("DELETE FROM yuding"));
    pickPeriod(late);
    box(late, "Text2")->setText(QStringLiteral("5000"));  // the departure reading the window asks for
    late.calculate();
    script->shown.clear();
    script->buttons = {ui::Yes};
    late.commit();
    EXPECT_TRUE(shown().join(u'|').contains(QStringLiteral("该预定已生效或已取消，不能再次生效。")));
    // The one contract is that of the first window, so the refused commit added none.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hire")).toInt(), 1);
}

TEST(ConfirmationTariff, SixTiersByTheDayCountWithTheirRents) {
    // Checks both sides of each boundary, such as 29 and 30 days or 364 and 365. Zero days belong
    // to no tier and give an empty name.
    const struct {
        int days;
        const char* tier;
    } tiers[] = {{0, ""},       {1, "日租"},    {29, "日租"},   {30, "月租"},    {59, "月租"},   {60, "二月租"},
                 {89, "二月租"}, {90, "三月租"}, {179, "三月租"}, {180, "半年租"}, {364, "半年租"}, {365, "年租"}};
    for (const auto& t : tiers) EXPECT_EQ(app::confirmationTier(t.days), QString::fromUtf8(t.tier)) << t.days;

    // The result of parse is dereferenced without a check, so the helper is meant for well-formed
    // amounts like those written in this test.
    const auto money = [](const char* t) { return *Decimal::parse(QString::fromLatin1(t)); };
    app::ConfirmationRates r;
    // In the order of the tiers: 200 is the daily rate, 1500 the monthly one, 1035 and 1005 are
    // monthly rates for two and three months.
    const char* rates[] = {"200", "1500", "1035", "1005", "3000", "6000"};
    for (int i = 0; i < 6; ++i) r.rate[i] = money(rates[i]);
    // Whole months are charged at the tier's rate, and days over or under them at a thirtieth of
    // it. 61 days make 2 x 1035 + 34 = 2104, 91 days make 3 x 1005 + 34 = 3049, and 25 days make
    // 1500 - 5 x 50 = 1250. The day rate is rounded to a whole number with halves going to the
    // even neighbour, so 34.5 and 33.5 both become 34.
    const struct {
        const char* tier;
        int days;
        const char* discount;
        const char* rent;
    } rents[] = {
        {"日租", 10, "0.9", "1800"},
        {"月租", 45, "1", "2250"},      // 50 a day over 15 days and the month
        {"月租", 30, "0.95", "1425"},   // the month alone
        {"二月租", 61, "1", "2104"},     // 1035 / 30 = 34.5: 34
        {"三月租", 91, "1", "3049"},     // 1005 / 30 = 33.5: 34
        {"月租", 25, "1", "1250"},      // fewer days than the tier lowers the rent
        {"", 10, "1", nullptr},
    };
    for (const auto& k : rents) {
        SCOPED_TRACE(std::string(k.tier) + " " + std::to_string(k.days));
        const std::optional<Decimal> rent = app::confirmationRent(r, QString::fromUtf8(k.tier), k.days, money(k.discount));
        // A null rent marks the case without a tier: no value may come back, and there is nothing
        // further to compare.
        if (!k.rent) {
            EXPECT_FALSE(rent.has_value());
            continue;
        }
        ASSERT_TRUE(rent.has_value());
        // Compared in normalized form because the table writes its amounts without decimals.
        EXPECT_EQ(rent->normalized().toString(), QLatin1String(k.rent));
    }
}

TEST_F(Changes, TheConfirmationFormStoresItsContractThroughTheConversion) {
    openPage(QStringLiteral("东城店"));
    app::frmYDToOK f(recordContext(a, main));
    // The form opens with one day and the daily tier, before any return has been picked.
    EXPECT_EQ(f.labelText("Label9"), QStringLiteral("1"));
    EXPECT_EQ(f.labelText("Label12"), QStringLiteral("日租"));
    f.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate::currentDate().addDays(10));
    f.calculate();
    EXPECT_EQ(f.box("Text8")->text(), QStringLiteral("625.00"));  // 125 a day, 王五's discount 0.5
    EXPECT_EQ(f.box("Text10")->text(), QStringLiteral("1000.00"));
    // The sum of the two amounts above: 625.00 + 1000.00.
    EXPECT_EQ(f.box("Text9")->text(), QStringLiteral("1625.00"));
    EXPECT_EQ(f.box("Text1")->text(), QStringLiteral("0.00"));
    script->buttons = {ui::Yes};
    // The departure reading is still empty, so this commit is refused and the form stays usable
    // for the second attempt.
    f.commit();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("出车公里数不能为空")});
    f.box("Text2")->setText(QStringLiteral("8800"));
    f.employee()->list()->selectRow(0);
    f.employee()->pick();
    script->shown.clear();
    f.commit();
    // The list of shown messages also collects questions, so an empty one means that the commit
    // neither refused nor asked anything.
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
    // Ten days lie below the 30 where the monthly tier begins, so the contract keeps the daily
    // one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT HireModal FROM hire")).toString(), QStringLiteral("日租"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yuding WHERE YuDingID = ?"), {a}).toInt(), 0);
    EXPECT_EQ(vehicleStatus(east), QStringLiteral("租出"));
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
}

}  // namespace
}  // namespace zarv::test
