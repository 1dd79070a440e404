// Taking a reservation: the customer number, the vehicle choice with its shop
// rule and times, the details with their checks and the vehicle's hold, the
// overlap refused, and the candidate reservation when no vehicle is chosen.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/frmMain.h"
#include "app/reservation/frmCuNumberInputPr.h"
#include "app/reservation/frmHXYD.h"
#include "app/reservation/frmOrdCarPr.h"
#include "app/reservation/frmOrdDetailPr.h"
#include "data/ZarvDBCall.h"
#include "tests/app/reservation/ReservationTest.h"

namespace zarv::test {
namespace {

using app::frmOrdCarPr;
using app::frmOrdDetailPr;

// Adds the last steps most cases share. A test makes a frmOrdCarPr, sets its times, selects a row
// and calls choose(), and only then builds the details from it, because the details read the
// vehicle and span from the choice.
class Booking : public ReservationTest {
protected:
    // The details over a choice of the east vehicle, 10:00 on the days given, its clerk chosen.
    std::unique_ptr<frmOrdDetailPr> details(frmOrdCarPr& c, const app::WindowContext& over) {
        auto d = std::make_unique<frmOrdDetailPr>(over, c);
        d->show();
        d->employee()->list()->selectRow(0);
        d->employee()->pick();
        return d;
    }
    // Books with Yes ready as the answer and returns every message shown, joined by a bar. An
    // accepted booking does not return an empty string: it returns the confirmation question, so
    // callers compare against that text.
    QString refusalOf(frmOrdDetailPr& d) {
        script->shown.clear();
        script->buttons = {ui::Yes};
        d.book();
        return shown().join(u'|');
    }
};

TEST_F(Booking, TheNumberDialogOpensTheChoiceAndTheDetailsBookTheVehicle) {
    openPage(QStringLiteral("东城店"));
    app::frmCuNumberInputPr entry(main->context());
    entry.show();
    entry.number()->setText(QStringLiteral("1001"));
    QString stored;
    // Each handler must be registered before the call that opens its window, since a modal window
    // blocks its caller. ok() below opens the choice and runs this handler; listClicked inside it
    // opens the details and runs the inner one, so everything here happens before ok() returns.
    onModal<frmOrdCarPr>([&](frmOrdCarPr* c) {
        EXPECT_FALSE(c->findChild<QComboBox*>(QStringLiteral("Combo3"))->isEnabled());
        EXPECT_EQ(c->shop(), QStringLiteral("东城店"));
        EXPECT_EQ(plates(c->freeList()), QStringLiteral("京A10001"));
        setTimes(*c, 3, 4, "10", "30");
        onModal<frmOrdDetailPr>([&](frmOrdDetailPr* d) {
            EXPECT_TRUE(d->holds());
            // The hold is taken as the details open, before anything is booked; after the booking
            // it reads 0 again.
            EXPECT_EQ(hold(), QStringLiteral("1"));
            EXPECT_EQ(d->box("Text11")->text(), QStringLiteral("东城路1号"));
            // The number is generated by the window, so it is kept here to be compared with the
            // stored row and the page list.
            stored = d->box("Text5")->text();
            d->employee()->list()->selectRow(0);
            d->employee()->pick();
            d->box("Text4")->setText(QStringLiteral("要儿童座椅"));
            script->buttons = {ui::Yes};
            d->book();
        });
        c->freeList()->selectRow(0);
        c->listClicked(c->freeList());
        EXPECT_TRUE(c->isVisible());  // the choice stays for another booking
    });
    entry.ok();
    const QDate on = QDate::currentDate().addDays(3);
    // Only the ends of the number are checked: YD with today's date in front and the customer
    // number behind. What stands between them is left open.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("YD") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    EXPECT_TRUE(stored.endsWith(QStringLiteral("1001")));
    // One string compares nine columns at once. In SQL a NULL operand makes the whole
    // concatenation NULL, so Driver, which stays unset here, needs COALESCE, and a NULL in another
    // column fails the test. The return date is the pickup plus 4 days, at the same 10:30.
    EXPECT_EQ(scalar(QStringLiteral("SELECT YuDingNumber || '/' || DateOn || '/' || DateOff || '/' || Status || '/' || "
                                    "Position1 || '/' || Position2 || '/' || PCDD || '/' || Descr || '/' || "
                                    "COALESCE(Driver, '') FROM yuding"))
                  .toString(),
              QStringLiteral("%1/%2 10:30:00/%3 10:30:00/确认/东城店/东城店/东城路1号/要儿童座椅/")
                  .arg(stored, on.toString(Qt::ISODate), on.addDays(4).toString(Qt::ISODate)));
    // The vehicle's status and its hold are separate: booking sets the first to 预定 and clears the
    // second.
    EXPECT_EQ(vehicleStatus(east), QStringLiteral("预定"));
    EXPECT_EQ(hold(), QStringLiteral("0"));
    EXPECT_EQ(reservations(), stored);  // the page refilled
    EXPECT_EQ(entry.number()->text(), QStringLiteral("1001"));
}

TEST_F(Booking, TheFinderShowsTheMobileNumberAndHandsBackThePick) {
    openPage(QStringLiteral("东城店"));
    exec(QStringLiteral("UPDATE customer SET DPhone = '13800001001' WHERE CustomerID = ?"), {wang});
    app::frmCuNumberInputPr entry(main->context());
    onModal<app::hire::frmCuCZ>([&](app::hire::frmCuCZ* f) {
        // The finder is the renting one, used here under its own object name.
        EXPECT_EQ(f->objectName(), QStringLiteral("frmCuPrCZ"));
        // Typing is enough to filter the list, with no search button pressed; the leading digits
        // 1380 leave one row.
        f->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("1380"));
        ASSERT_EQ(f->list()->records()->rowCount(), 1);
        EXPECT_EQ(f->list()->records()->text(0, 2), QStringLiteral("13800001001"));
        f->list()->selectRow(0);
        f->pick();
    });
    entry.find();
    EXPECT_EQ(entry.number()->text(), QStringLiteral("1001"));
}

TEST_F(Booking, HeadOfficeChoosesThePickupShopABranchHasItsOwn) {
    openPage(QStringLiteral("总部"));
    {
    frmOrdCarPr c(main->context(), {wang, QStringLiteral("1001")});
    auto* shopBox = c.findChild<QComboBox*>(QStringLiteral("Combo3"));
    EXPECT_TRUE(shopBox->isEnabled());
    // With no shop chosen the free list is empty too, and confirm() stops at the missing shop.
    // Choosing one in the box refills the list with that shop's vehicles.
    EXPECT_EQ(c.shop(), QString());
    EXPECT_EQ(plates(c.freeList()), QString());
    c.confirm();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("取车位置不能为空")});
    shopBox->setCurrentIndex(shopBox->findText(QStringLiteral("西城店")));
    EXPECT_EQ(plates(c.freeList()), QStringLiteral("京A10002"));
    // A pickup after the return is refused at 确定, before anything opens.
    setTimes(c, 3, -1, "10", "0");
    // The earlier message about the shop would otherwise still be in the list and break the exact
    // comparison.
    script->shown.clear();
    c.confirm();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("时间错误")});
    }
    // The block above has closed the head office's choice before the fixture is opened again for a
    // branch.
    openPage(QStringLiteral("西城店"));
    frmOrdCarPr branch(main->context(), {wang, QStringLiteral("1001")});
    EXPECT_FALSE(branch.findChild<QComboBox*>(QStringLiteral("Combo3"))->isEnabled());
    EXPECT_EQ(branch.shop(), QStringLiteral("西城店"));
    EXPECT_EQ(plates(branch.freeList()), QStringLiteral("京A10002"));
}

TEST_F(Booking, HourAndMinuteTakeWholeNumbersInTheirRange) {
    openPage(QStringLiteral("东城店"));
    frmOrdCarPr c(main->context(), {wang, QStringLiteral("1001")});
    // Each text goes into both boxes, because their ranges differ: 24 is too large for an hour and
    // becomes 0, but stays 24 as a minute, while 60 becomes 0 in both. Fractions, signs, letters
    // and an empty box also end as 0.
    const struct {
        const char* typed;
        const char* hour;    // what the hour box then holds
        const char* minute;  // and the minute box
    } cases[] = {{"0", "0", "0"},  {"23", "23", "23"}, {"24", "0", "24"}, {"59", "0", "59"}, {"60", "0", "0"},
                 {"9.5", "0", "0"}, {"-1", "0", "0"},  {"a", "0", "0"},   {"", "0", "0"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        // Starting from 7 tells a reset from an ignored entry: if a bad text merely restored the
        // old value, the box would show 7 and not 0.
        for (const char* box : {"Text1", "Text2"}) c.findChild<QLineEdit*>(QLatin1String(box))->setText(QStringLiteral("7"));
        c.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromLatin1(k.typed));
        c.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QString::fromLatin1(k.typed));
        EXPECT_EQ(c.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QLatin1String(k.hour));
        EXPECT_EQ(c.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QLatin1String(k.minute));
        EXPECT_EQ(c.start().time(), QTime(QByteArray(k.hour).toInt(), QByteArray(k.minute).toInt()));
    }
    // Bad entries are corrected silently, without a message.
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Booking, TheChecksOfABookingComeInTheirOrder) {
    openPage(QStringLiteral("东城店"));
    // The contract is finished and belongs to another customer and vehicle, yet its number still
    // counts as taken: a reservation may not reuse any number found in hire.
    exec(QStringLiteral("INSERT INTO hire (PactID, CustomerID, VehicleItemID, Status) VALUES ('HT-TAKEN', ?, ?, '完成')"),
         {zhao, west});
    // The first row breaks four rules at once, being suspended, without number or clerk, and with
    // the return before the pickup, yet only the suspension is reported. The other rows break one
    // rule each. A null focus means the focused widget is not checked.
    const struct {
        const char* name;
        int customer;
        const char* number;
        bool clerk;
        int returnAfter;  // days after the pickup
        const char* message;
        const char* focus;
    } cases[] = {
        {"suspended first", li, "", false, -1, "该用户的服务已被停止，暂时无法租车。", nullptr},
        {"no number", wang, "", true, 1, "预定编号不能为空", "Text5"},
        {"no clerk", wang, "YD-1", false, 1, "经办人不能为空", "lstEmployee"},
        {"a contract's number", wang, "HT-TAKEN", true, 1, "合同编号重复", nullptr},
        {"return before pickup", wang, "YD-1", true, -1, "时间错误", nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        frmOrdCarPr c(main->context(), {k.customer, QStringLiteral("1001")});
        setTimes(c, 3, k.returnAfter, "10", "0");
        c.freeList()->selectRow(0);
        c.choose(c.freeList());
        frmOrdDetailPr d(main->context(), c);
        d.show();
        if (k.clerk) {
            d.employee()->list()->selectRow(0);
            d.employee()->pick();
        }
        // Replaces the number the window filled in by itself, which is how the empty case comes
        // about.
        d.box("Text5")->setText(QString::fromLatin1(k.number));
        script->shown.clear();
        d.book();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(k.message)});
        if (k.focus) { EXPECT_EQ(d.focusWidget()->objectName(), QLatin1String(k.focus)); }
        // Gives the hold back; every round opens a new window on the same vehicle, and a hold left
        // over would get in its way.
        d.reject();
    }
    // No refused booking may leave a row, and no closed window a hold.
    EXPECT_EQ(rows("yuding"), 0);
    EXPECT_EQ(hold(), QStringLiteral("0"));
}

TEST_F(Booking, ASpanSharingAnInstantWithAnotherIsRefused) {
    openPage(QStringLiteral("东城店"));
    // The new span: 10:00 on the 3rd day to 10:00 on the 5th.
    const QDate d0 = QDate::currentDate().addDays(3);
    // Days count from the pickup day, so 0 is our pickup and 2 our return: at(2, "10:01:00") is
    // one minute after our span ends.
    const auto at = [&](int day, const char* time) -> QString {
        return d0.addDays(day).toString(Qt::ISODate) + QLatin1Char(' ') + QLatin1String(time);
    };
    // Both ends belong to a span, so meeting at exactly 10:00 is an overlap. A gap of one minute
    // on either side, 10:01 after our end or 09:59 before our start, is enough to be accepted.
    const struct {
        const char* name;
        int onDay;
        const char* on;
        int offDay;
        const char* off;
        bool refused;
    } cases[] = {
        {"starts at our end", 2, "10:00:00", 4, "10:00:00", true},
        {"ends at our start", -2, "10:00:00", 0, "10:00:00", true},
        {"starts a minute after our end", 2, "10:01:00", 4, "10:00:00", false},
        {"ends a minute before our start", -2, "10:00:00", 0, "09:59:00", false},
        {"inside ours", 0, "12:00:00", 1, "12:00:00", true},
        {"covering ours", -1, "10:00:00", 3, "10:00:00", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Clears the previous round, so the counts below are 1 for the other booking alone and 2
        // when ours is added.
        exec(QStringLiteral("DELETE FROM yuding"));
        // Written through the database call, not a window, and before our window opens, so the
        // overlap already exists when the details are made.
        ZarvDBCall().AddYuDing(QStringLiteral("YD-OTHER"), east, zhao, at(k.onDay, k.on), at(k.offDay, k.off),
                               QStringLiteral("确认"), QString(), QStringLiteral("张三"), QStringLiteral("东城店"),
                               QStringLiteral("东城店"), QString(), QString());
        frmOrdCarPr c(main->context(), {wang, QStringLiteral("1001")});
        setTimes(c, 3, 2, "10", "0");
        c.freeList()->selectRow(0);
        c.choose(c.freeList());
        auto d = details(c, main->context());
        d->box("Text5")->setText(QStringLiteral("YD-NEW"));
        // A refused span shows the refusal alone, so it is found before the user is asked to
        // confirm. An accepted one shows just the question.
        EXPECT_EQ(refusalOf(*d), k.refused ? QStringLiteral("对不起，该车在所选时间段已被预定。")
                                           : QStringLiteral("您是否确定要提交该项记录"));
        EXPECT_EQ(rows("yuding"), k.refused ? 1 : 2);
        // A refused window stays open and keeps its hold until rejected; a successful booking has
        // already released it.
        if (k.refused) d->reject();
    }
}

TEST_F(Booking, TheDatabaseRefusesASpanBookedAfterTheWindowOpened) {
    openPage(QStringLiteral("东城店"));
    frmOrdCarPr c(main->context(), {wang, QStringLiteral("1001")});
    setTimes(c, 3, 2, "10", "0");
    c.freeList()->selectRow(0);
    c.choose(c.freeList());
    auto d = details(c, main->context());
    // The other booking takes exactly the span of the choice, and goes in only after the details
    // are open, so the window was built while the vehicle was still free.
    const QString on = momentText(c.start()), off = momentText(c.end());
    ZarvDBCall().AddYuDing(QStringLiteral("YD-OTHER"), east, zhao, on, off, QStringLiteral("确认"), QString(),
                           QStringLiteral("张三"), QStringLiteral("东城店"), QStringLiteral("东城店"), QString(),
                           QString());
    const QString told = refusalOf(*d);
    // Looks for the refusal inside the text, since other messages, such as the confirmation, may
    // be shown along with it.
    EXPECT_TRUE(told.contains(QStringLiteral("对不起，该车在所选时间段已被预定。"))) << qPrintable(told);
    // The one row is the other booking; ours was not stored. The window remains open with its
    // hold, so the user can still act on it, and rejecting it frees the vehicle.
    EXPECT_EQ(rows("yuding"), 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(hold(), QStringLiteral("1"));  // still this window's
    d->reject();
    EXPECT_EQ(hold(), QStringLiteral("0"));
}

TEST_F(Booking, TheHoldIsRefusedToASecondWindowReleasedByEachWayOutAndTakenOverWhenOld) {
    openPage(QStringLiteral("东城店"));
    frmOrdCarPr c(main->context(), {wang, QStringLiteral("1001")});
    c.freeList()->selectRow(0);
    c.choose(c.freeList());
    app::WindowContext other = main->context();
    // Same page and vehicle but another session, which is what makes the second window a rival for
    // the hold and not its owner.
    other.session = app::Session(QStringLiteral("other"), QStringLiteral("东城店"), nullptr);

    // The cancel button and closing the window must both release the hold, or the vehicle would
    // stay blocked for other users.
    const struct {
        const char* way;
        std::function<void(frmOrdDetailPr&)> leave;
    } ways[] = {
        {"取消", [](frmOrdDetailPr& d) { d.findChild<QPushButton*>(QStringLiteral("Command2"))->click(); }},
        {"close box", [](frmOrdDetailPr& d) { d.close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        frmOrdDetailPr first(main->context(), c);
        first.show();
        ASSERT_TRUE(first.holds());
        script->shown.clear();
        {
            // The hold is tried in the constructor, so the refusal appears without show() being
            // called. The window still exists afterwards, but its Command1 button is disabled.
            frmOrdDetailPr second(other, c);
            EXPECT_FALSE(second.holds());
            EXPECT_EQ(shown(), QStringList{QStringLiteral("该车辆当前正在被其他客户预定，操作不能进行，请选择其它车辆。")});
            EXPECT_FALSE(second.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
            second.reject();
        }
        EXPECT_EQ(hold(), QStringLiteral("1"));  // the refused window left it alone
        w.leave(first);
        EXPECT_EQ(hold(), QStringLiteral("0"));
    }

    // A hold older than the setting no longer blocks; its window then leaves the new holder's hold.
    frmOrdDetailPr stale(main->context(), c);
    ASSERT_TRUE(stale.holds());
    // Moves the hold's start back 31 * 60 = 1860 seconds in place of waiting. The age is kept in
    // vehiclehold, while hold() reads the mark on the vehicle itself.
    exec(QStringLiteral("UPDATE vehiclehold SET DateOn = ?"),
         {QDateTime::currentDateTime().addSecs(-31 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    script->shown.clear();
    // The takeover is silent: the new window gets the hold and no message appears.
    frmOrdDetailPr next(other, c);
    EXPECT_TRUE(next.holds());
    EXPECT_TRUE(shown().isEmpty());
    // The order matters: the old window must close while the new one holds the vehicle, to show
    // that a window gives up only a hold that is still its own.
    stale.reject();
    EXPECT_EQ(hold(), QStringLiteral("1"));
    next.reject();
    EXPECT_EQ(hold(), QStringLiteral("0"));
}

TEST_F(Booking, WithNoVehicleChosenACandidateIsTakenWithItsAnswerTime) {
    openPage(QStringLiteral("西城店"));
    // The choice of hours becomes a date counted forward from the pickup, not from now. With the
    // pickup on day 3 at 09:30, 48 gives day 5 at 09:30; 72 stores no answer time.
    const struct {
        const char* hours;
        int answerDays;  // after the pickup; 0: none
    } cases[] = {{"24", 1}, {"48", 2}, {"72", 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.hours);
        // Leaves one row per round, so the query below reads the candidate just saved and the page
        // list ends with a single number.
        exec(QStringLiteral("DELETE FROM hxyd"));
        frmOrdCarPr c(main->context(), {wang, QStringLiteral("1001")});
        c.show();
        setTimes(c, 3, 2, "9", "30");
        auto* models = c.findChild<QComboBox*>(QStringLiteral("Combo2"));
        // The model is added by hand, so the test does not rely on which models the box offers.
        models->addItem(QStringLiteral("Sedan"));
        models->setCurrentIndex(0);
        app::frmHXYD h(main->context(), c);
        EXPECT_FALSE(h.findChild<QComboBox*>(QStringLiteral("Combo2"))->isEnabled());  // the branch's own shop
        h.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(QString::fromLatin1(k.hours));
        // The tick is stored as 是 in Driver, the column that a plain booking leaves unset.
        h.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        h.employee()->list()->selectRow(0);
        h.employee()->pick();
        script->buttons = {ui::Yes};
        h.save();
        // The expected time is derived from the choice's own start, so it carries the same hour
        // and minute; no answer time is expected as an empty string, matching the COALESCE below.
        const QString answer = k.answerDays ? momentText(c.start().addDays(k.answerDays)) : QString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleName || '/' || DateOn || '/' || DateOff || '/' || Status || '/' "
                                        "|| RShop || '/' || Driver || '/' || COALESCE(DFSJ, '') FROM hxyd"))
                      .toString(),
                  QStringLiteral("Sedan/%1/%2/候选/西城店/是/%3").arg(momentText(c.start()), momentText(c.end()), answer));
        // save() closes the window as accepted by itself, though it was never run as a modal
        // dialog.
        EXPECT_EQ(h.result(), QDialog::Accepted);
    }
    // The page has refilled its candidate list after the save and shows the last round's number.
    EXPECT_EQ(candidates(), scalar(QStringLiteral("SELECT YuDingNumber FROM hxyd")).toString());
    // A suspended customer is refused before anything else, whatever is left empty.
    frmOrdCarPr c(main->context(), {li, QStringLiteral("1002")});
    app::frmHXYD h(main->context(), c);
    script->shown.clear();
    h.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("该用户的服务已被停止，暂时无法租车。")});
}

}  // namespace
}  // namespace zarv::test
