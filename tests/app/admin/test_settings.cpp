// The small settings windows: the driver fee and status, the price
// coefficient with its fallback to 1, the tax box's revert, the company data,
// the about text and the password change.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "app/admin/DriverWindows.h"
#include "app/admin/PriceWindows.h"
#include "app/admin/SystemWindows.h"
#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "data/users/PasswordHash.h"
#include "platform/settings/Settings.h"
#include "tests/app/admin/AdminTest.h"
#include "tests/app/common/UnknownNames.h"
#include "tests/app/main/StaleSaves.h"

namespace zarv::test {
namespace {

// Seeds two shops, one driver and one other employee, then opens the main window. A test builds
// its window straight from context(), or catches the one a list opens with opened(); east and
// driver hold the ids its SQL checks need.
class Settings : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        // An empty wait, so nothing that waits through this hook holds up a test.
        mPower::setWait([](int) {});
        shop(QStringLiteral("总部"), QStringLiteral("S01"));
        // Created after head office, so it is row 1 of the coefficient list, where head office is
        // row 0.
        east = shop(QStringLiteral("东城店"), QStringLiteral("S02"));
        // The position 司机车管员 is what brings 老周 onto the driver list; 小吴 gets none here and must
        // stay off it.
        driver = employee(QStringLiteral("老周"), QStringLiteral("东城店"), QStringLiteral("司机车管员"));
        employee(QStringLiteral("小吴"), QStringLiteral("东城店"));
        open();
    }
    app::WindowContext context() { return main->context(); }
    // The window a list opens, built and kept instead of shown.
    template <class W>
    std::unique_ptr<W> opened(const char* name, const std::function<void()>& open) {
        // Stays null when the action asks for no window, which is how the tests prove that nothing
        // was opened.
        std::unique_ptr<W> out;
        const app::WindowOpener before = app::setWindowOpener(QString::fromLatin1(name), [&](const app::WindowContext& c) {
            // release() hands the window over to out. The cast is not checked at run time, so W
            // has to be the class that createWindow builds for this name.
            out.reset(static_cast<W*>(app::createWindow(QString::fromLatin1(name), c).release()));
        });
        open();
        app::setWindowOpener(QString::fromLatin1(name), before);
        return out;
    }
    int east = 0, driver = 0;
};

// One window goes through two refused saves and then a good one. A refused save leaves the dialog
// unaccepted, so the same window can be corrected and saved again.
TEST_F(Settings, DriverFeeShowsTheStoredFeeAndChecksIt) {
    exec(QStringLiteral("DELETE FROM DriverFee"));
    exec(QStringLiteral("INSERT INTO DriverFee (DriverFee) VALUES (60)"));
    app::frmDriverFee d(context());
    EXPECT_EQ(d.text("Text1").toDouble(), 60.0);
    // Shown with two places: the limit of three figures gives way to the stored amount shown whole.
    EXPECT_EQ(d.text("Text1"), QStringLiteral("60.00"));
    // "60.00" is five characters long; under a limit of three the box would cut it to "60.".
    EXPECT_EQ(d.field("Text1")->maxLength(), 5);
    // An empty box and a text that is no number each have their own message.
    for (const auto& [value, message] : {std::pair{"", "司机费用不能为空"}, std::pair{"abc", "类型错误"}}) {
        // The messages add up over the window's life; without clearing, the second round would
        // compare two messages with one.
        script->shown.clear();
        d.setText("Text1", QString::fromUtf8(value));
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(message)});
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    script->shown.clear();
    d.setText("Text1", QStringLiteral("80"));
    d.save();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Read from the table and not from the box, so it proves the write and not just the typed
    // text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DriverFee FROM DriverFee")).toDouble(), 80.0);
}

// Follows one status from the list into the dialog, through a refused and an accepted save, and
// back to the list. The save changes the Employee row only; the list keeps what it read until its
// refresh action runs.
TEST_F(Settings, DriverStatusChangesOneDriverAndTheListWaitsForRefresh) {
    app::frmDriverStatus list(context());
    // This pointer is used again after the refresh, so the refresh has to refill this same model
    // for the last check to see the new status.
    app::RecordTableModel* rows = list.list()->records();
    ASSERT_EQ(rows->rowCount(), 1);  // only the drivers
    EXPECT_EQ(rows->text(0, 0), QStringLiteral("老周"));
    EXPECT_EQ(rows->text(0, 1), QStringLiteral("在岗"));

    // The menu's actions are found by object name and triggered directly, so no popup has to be
    // opened.
    QMenu* fgc = list.findChild<QMenu*>(QStringLiteral("fgc"));
    ASSERT_NE(fgc, nullptr);
    QAction* modify = fgc->findChild<QAction*>(QStringLiteral("mnuSM"));
    // Without a current row 修改状态 does nothing.
    EXPECT_EQ(opened<app::frmDriverStatusModify>("frmDriverStatusModify", [&] { modify->trigger(); }), nullptr);

    list.list()->selectRow(0);
    auto d = opened<app::frmDriverStatusModify>("frmDriverStatusModify", [&] { modify->trigger(); });
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text("Text1"), QStringLiteral("老周"));
    EXPECT_EQ(d->text("Combo1"), QStringLiteral("在岗"));
    d->setText("Combo1", QString());
    d->save();
    // Nothing before this save showed a message, not even the trigger without a row, so the list
    // holds exactly this one.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("状态不能为空")});
    d->setText("Combo1", QStringLiteral("外地培训"));  // any typed status
    d->save();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Employee WHERE EmployeeID = ?"), {driver}).toString(),
              QStringLiteral("外地培训"));
    // The database already has 外地培训 here, while the row still shows the status from the last fill.
    EXPECT_EQ(rows->text(0, 1), QStringLiteral("在岗"));
    fgc->findChild<QAction*>(QStringLiteral("mnuDriverStatusRe"))->trigger();
    EXPECT_EQ(rows->text(0, 1), QStringLiteral("外地培训"));
}

// Refused text does not stay in the box: it is put back to 1 and the window stays open for another
// try. The accepted 0.9 is then looked for in both RShop and the list's own column.
TEST_F(Settings, CoefficientFallsBackToOneAndIsStoredAsTyped) {
    app::frmWD list(context());
    EXPECT_EQ(list.list()->records()->rowCount(), 2);
    // With no row selected the editor does not open and 内容为空 is shown, unlike the driver list,
    // which stays silent.
    EXPECT_EQ(opened<app::frmWDWH>("frmWDWH", [&] { list.openEditor(); }), nullptr);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("内容为空")});

    list.list()->selectRow(1);
    auto d = opened<app::frmWDWH>("frmWDWH", [&] { list.openEditor(); });
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text("Text7"), QStringLiteral("S02"));
    EXPECT_FALSE(d->field("Text1")->isEnabled());
    // Empty text counts as a wrong type here and not as a missing value, and a comma is not read
    // as a decimal point, so "1,2" is refused just as "abc" is.
    for (const char* bad : {"", "abc", "1,2"}) {
        script->shown.clear();
        d->setText("Text5", QString::fromLatin1(bad));
        d->save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")}) << bad;
        EXPECT_EQ(d->text("Text5"), QStringLiteral("1")) << bad;
    }
    script->shown.clear();
    d->setText("Text5", QStringLiteral("0.9"));
    d->save();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT xs FROM RShop WHERE RShopID = ?"), {east}).toDouble(), 0.9);
    EXPECT_EQ(list.list()->records()->text(1, 7).toDouble(), 0.9);  // refilled at once
}

// The first half types into the box key by key to watch it fall back to 1; the second half answers
// the question with No and then Yes to show that only Yes stores the rate.
TEST_F(Settings, TaxBoxRevertsToOneAndStoresAfterTheQuestion) {
    exec(QStringLiteral("DELETE FROM sl"));
    exec(QStringLiteral("INSERT INTO sl (sl) VALUES ('17')"));
    app::frmSL d(context());
    QLineEdit* box = d.field("Text1");
    EXPECT_EQ(box->text().toDouble(), 17.0);
    box->selectAll();
    // The minus sign replaces the whole selection and leaves no number behind, so the box falls
    // back to 1.
    QTest::keyClicks(box, QStringLiteral("-"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    // Without the selection the keys would be added to the 1 already there instead of replacing
    // it.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("13"));
    EXPECT_EQ(box->text(), QStringLiteral("13"));
    // The first backspace turns 13 into 1, the second empties the box, and the empty box becomes 1
    // again.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    box->setText(QStringLiteral("13"));

    // The answer No must leave the stored 17 alone although the box already says 13.
    script->buttons = {ui::No};
    d.save();
    EXPECT_EQ(scalar(QStringLiteral("SELECT sl FROM sl")).toDouble(), 17.0);
    script->buttons = {ui::Yes};
    d.save();
    // The messages were not cleared between the two saves, so the question appears once for each.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("您是否确定要修改该项设置"), QStringLiteral("您是否确定要修改该项设置")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT sl FROM sl")).toDouble(), 13.0);
    // The test calls no show(), so it is the result that tells: a stored rate does not accept the
    // dialog.
    EXPECT_TRUE(d.isVisible() || d.result() != QDialog::Accepted);  // stays open
}

// The tax window stays open after a save and saves again: what it stored is
// its load, so no save of its own is taken for another desk's, and a rate
// another desk stores between two saves stays while the clerk leaves the box.
TEST_F(Settings, TaxWindowStoresAgainAndAgainWhileOpen) {
    exec(QStringLiteral("DELETE FROM sl"));
    exec(QStringLiteral("INSERT INTO sl (sl) VALUES ('17')"));
    app::frmSL d(context());
    // The rate goes in as the text '17'; the cast makes the comparison independent of how the
    // column holds it.
    const QString rate = QStringLiteral("SELECT CAST(sl AS INTEGER) FROM sl");
    // The second round is the telling one: the table holds 18 by then, so a window still comparing
    // with the 17 it first loaded would take its own save for another desk's.
    for (const int typed : {18, 19, 20}) {
        SCOPED_TRACE(typed);
        script->shown.clear();
        script->buttons = {ui::Yes};
        d.setText("Text1", QString::number(typed));
        d.save();
        // Exactly one message means the question was asked and no refusal followed it.
        EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要修改该项设置")});
        EXPECT_EQ(scalar(rate).toInt(), typed);
    }
    // The box still says 20, the rate this window stored last, so it counts as untouched: the save
    // keeps the 6 and brings it into the box.
    exec(QStringLiteral("UPDATE sl SET sl = 6"));
    script->shown.clear();
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要修改该项设置")});
    EXPECT_EQ(scalar(rate).toInt(), 6);
    EXPECT_EQ(d.text("Text1"), QStringLiteral("6"));
    script->buttons = {ui::Yes};
    // The 6 is now what the window counts as loaded, so typing 21 is a plain change and goes
    // through.
    d.setText("Text1", QStringLiteral("21"));
    d.save();
    EXPECT_EQ(scalar(rate).toInt(), 21);
}

// A fresh save that writes a loaded field it did not give for merging would
// bring back what the window loaded: it is refused, stores nothing and names
// the field to the tests.
TEST_F(Settings, AFreshSaveOfAFieldLeftOffItsListIsRefused) {
    exec(QStringLiteral("DELETE FROM sl"));
    exec(QStringLiteral("INSERT INTO sl (sl) VALUES ('17')"));
    // Two boxes are bound to the same SL column, but save() offers only Text1 for merging while
    // its callback writes Text2. That mismatch is what the form has to catch.
    struct Window : app::FormDialog {
        Window() {
            // The report checked below begins with this object name.
            setObjectName(QStringLiteral("twoBoxes"));
            form_.line(new QHBoxLayout(this), {{"税率", "Text1", app::Field::Number, "SL"},
                                                {"税率", "Text2", app::Field::Number, "SL"}});
            ZarvDBCall call;
            for (const SL& s : call.ShowSL()) form_.load(s);
        }
        void save() {
            ZarvDBCall call;
            // Reads the setting again at save time, so the form can compare what stands now with
            // what it loaded.
            const auto stored = [](ZarvDBCall& c) {
                return storedSetting(c, "sl", "sl", [](ZarvDBCall& r) { return r.ShowSL(); });
            };
            // The names at the end are the fields given for merging. written() is asked for Text2,
            // which is not among them, and so throws before ModifySL can run.
            form_.writeFreshWith(call, stored, [&] { call.ModifySL(form_.written("Text2")); }, "Text1");
        }
    } w;
    // Moves the stored rate away from the loaded 17, so a write that slipped through would show as
    // 17 in the last check.
    exec(QStringLiteral("UPDATE sl SET sl = 6"));
    // Has to exist before the save, since it collects the names reported while that save runs.
    UnknownNames unknown;
    EXPECT_THROW(w.save(), db::DbError);
    EXPECT_EQ(unknown.seen, QStringList{QStringLiteral("twoBoxes: written():Text2")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT CAST(sl AS INTEGER) FROM sl")).toInt(), 6);
}

// Another desk stores a setting while its window is open: the fee, the driver's status and the
// coefficient stay where the clerk left them as loaded (or changed something else); one both
// changed is refused by name and the window shows what stands; a driver deleted is refused.
TEST_F(Settings, SettingWindowsKeepWhatAnotherDeskStoredMeanwhile) {
    // These are factories and not finished windows, because each case needs a window that loads
    // the values as they stand when its turn comes.
    const auto fee = [&] { return std::unique_ptr<QDialog>(new app::frmDriverFee(context())); };
    const auto status = [&] {
        // recordContext gives the window its employee id directly, so no list has to be opened and
        // no row selected.
        return std::unique_ptr<QDialog>(new app::frmDriverStatusModify(recordContext(driver, main)));
    };
    const auto coefficient = [&] { return std::unique_ptr<QDialog>(new app::frmWDWH(recordContext(east, main))); };
    const auto tax = [&] { return std::unique_ptr<QDialog>(new app::frmSL(context())); };
    const char* driverStatus = "UPDATE Employee SET Status = ? WHERE EmployeeID = ?";
    // Scaled to whole hundredths so the check compares plain integers: a fee of 80 reads as 8000.
    const QString feeRow = QStringLiteral("SELECT CAST(DriverFee * 100 AS INTEGER) FROM DriverFee");
    const QString statusRow = QStringLiteral("SELECT Status FROM Employee WHERE EmployeeID = ?");
    // The address is read along with the coefficient to show that storing one leaves the other
    // alone. The coefficient is scaled by ten, so 0.9 reads as 9 and 1.2 as 12.
    const QString shopRow = QStringLiteral("SELECT Address, CAST(xs * 10 AS INTEGER) FROM RShop WHERE RShopID = ?");
    const QString taxRow = QStringLiteral("SELECT CAST(sl AS INTEGER) FROM sl");
    // The cases share one database and run in order, so each starts from what the one before left:
    // the fee of 80 is what the second case loads before the other desk makes it 90 and the typed
    // 70 is refused. Where a field is left as loaded, typed repeats the loaded value, so the other
    // desk's value stands. The deleted driver comes last because the status cases need that row.
    const StaleSave cases[] = {
        {.what = "the fee left as loaded", .open = fee, .ok = "Command1",
         .other = deskRuns({{"UPDATE DriverFee SET DriverFee = 80"}}), .field = "Text1",
         .typed = QStringLiteral("0.00"), .check = feeRow, .expected = {"8000"}},
        {.what = "the fee changed by both", .open = fee, .ok = "Command1",
         .other = deskRuns({{"UPDATE DriverFee SET DriverFee = 90"}}), .field = "Text1", .typed = QStringLiteral("70"),
         .check = feeRow, .expected = {"9000"}, .refusal = staleRefusal("司机费用(元/天)", "90.00"),
         .shows = QStringLiteral("90.00")},
        {.what = "the status left as loaded", .open = status, .ok = "Command1",
         .other = deskRuns({{driverStatus, {"出车", driver}}}), .field = "Combo1", .typed = QStringLiteral("在岗"),
         .check = statusRow, .checkValues = {driver}, .expected = {"出车"}},
        {.what = "the status changed by both", .open = status, .ok = "Command1",
         .other = deskRuns({{driverStatus, {"待命", driver}}}), .field = "Combo1", .typed = QStringLiteral("休息"),
         .check = statusRow, .checkValues = {driver}, .expected = {"待命"}, .refusal = staleRefusal("状态", "待命"),
         .shows = QStringLiteral("待命")},
        {.what = "the coefficient changed over the shop window's address", .open = coefficient, .ok = "Command1",
         .other = deskRuns({{"UPDATE RShop SET Address = '东路8号' WHERE RShopID = ?", {east}}}), .field = "Text5",
         .typed = QStringLiteral("0.9"), .check = shopRow, .checkValues = {east}, .expected = {"东路8号", "9"}},
        {.what = "the coefficient changed by both", .open = coefficient, .ok = "Command1",
         .other = deskRuns({{"UPDATE RShop SET xs = 1.2 WHERE RShopID = ?", {east}}}), .field = "Text5",
         .typed = QStringLiteral("1.5"), .check = shopRow, .checkValues = {east}, .expected = {"东路8号", "12"},
         .refusal = staleRefusal("价格系数", "1.2"), .shows = QStringLiteral("1.2")},
        {.what = "the tax rate left as loaded", .open = tax, .ok = "Command1",
         .other = deskRuns({{"UPDATE sl SET sl = 6"}}), .field = "Text1", .typed = QStringLiteral("0"),
         .check = taxRow, .expected = {"6"}},
        {.what = "the tax rate changed by both", .open = tax, .ok = "Command1",
         .other = deskRuns({{"UPDATE sl SET sl = 9"}}), .field = "Text1", .typed = QStringLiteral("13"),
         .check = taxRow, .expected = {"9"}, .refusal = staleRefusal("税率", "9"), .shows = QStringLiteral("9")},
        {.what = "the driver deleted", .open = status, .ok = "Command1",
         .other = deskRuns({{"DELETE FROM Employee WHERE EmployeeID = ?", {driver}}}), .field = "Combo1",
         .typed = QStringLiteral("休息"), .check = QStringLiteral("SELECT COUNT(*) FROM Employee WHERE EmployeeID = ?"),
         .checkValues = {driver}, .expected = {"0"}, .refusal = QStringLiteral("该员工已不存在，未能修改状态。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

// Every box the clerk can type into in the setting windows is stored by their save.
TEST_F(Settings, EveryBoxTheClerkCanTypeIntoIsStored) {
    // Puts one known rate in the table, so the tax window has a row to load.
    exec(QStringLiteral("DELETE FROM sl"));
    exec(QStringLiteral("INSERT INTO sl (sl) VALUES ('17')"));
    // Each entry gives a label for failures, a factory for the window and the object name of its
    // save button. A new setting window is covered only once it is added here.
    const SavedWindow windows[] = {
        {"driver fee", [&] { return std::unique_ptr<QDialog>(new app::frmDriverFee(context())); }, "Command1"},
        {"driver status",
         [&] { return std::unique_ptr<QDialog>(new app::frmDriverStatusModify(recordContext(driver, main))); },
         "Command1"},
        {"coefficient", [&] { return std::unique_ptr<QDialog>(new app::frmWDWH(recordContext(east, main))); },
         "Command1"},
        {"tax rate", [&] { return std::unique_ptr<QDialog>(new app::frmSL(context())); }, "Command1"},
    };
    for (const SavedWindow& k : windows) expectEveryBoxStored(script, k);
}

// These values go to the application settings and not to a table, so the test reads them back with
// getSetting and then through a second window.
TEST_F(Settings, CompanyDataIsStoredAsTyped) {
    {
        // The inner scope destroys the first window before anything is read back, so the values
        // can only come from the settings store.
        app::frmJBZL d(context());
        for (const char* f : {"Text1", "Text2", "Text3", "Text4", "Text5"}) EXPECT_EQ(d.text(f), QString()) << f;
        d.setText("Text1", QStringLiteral("顺达租车"));
        // The spaces at both ends are deliberate: the text must be stored without trimming.
        d.setText("Text4", QStringLiteral(" 欢迎再来 "));
        d.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("数据设置完成！")});
    }
    using settings::getSetting;
    // Text1 is kept under DB_MC and Text4 under DB_WHY. The default is empty, so a value that was
    // not stored fails the comparison.
    EXPECT_EQ(getSetting(settings::kApp, settings::kSection, QStringLiteral("DB_MC"), {}), QStringLiteral("顺达租车"));
    EXPECT_EQ(getSetting(settings::kApp, settings::kSection, QStringLiteral("DB_WHY"), {}), QStringLiteral(" 欢迎再来 "));
    app::frmJBZL again(context());
    EXPECT_EQ(again.text("Text1"), QStringLiteral("顺达租车"));
}

TEST_F(Settings, AboutShowsTheTitleAndVersion) {
    app::frmAbout d(main);
    const QString text = d.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
    // The prefix ends in a space; the size check after it asks for some text behind that space
    // without fixing the version, so a new version does not break the test.
    EXPECT_TRUE(text.startsWith(QStringLiteral("汽车租赁管理系统 "))) << text.toStdString();
    EXPECT_GT(text.size(), QStringLiteral("汽车租赁管理系统 ").size());
}

// Takes one window through its checks in order: a wrong old password, two new ones that differ,
// then a good change. Each step relies on what the one before left in the boxes.
TEST_F(Settings, PasswordChangeChecksTheOldThenTheTwinThenStoresHashed) {
    const QString user = app::Session::current().userName();
    app::frmPasswordChange d(context());
    d.show();
    d.activateWindow();
    // A widget has keyboard focus only in an active window, so the hasFocus checks below mean
    // nothing until this wait has succeeded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.text("Text1"), user);
    EXPECT_FALSE(d.field("Text1")->isEnabled());
    EXPECT_EQ(d.field("Text2")->echoMode(), QLineEdit::Password);

    // A wrong old password speaks first; the new fields keep their text.
    d.setText("Text2", QStringLiteral("nope"));
    // The two new passwords differ on purpose: 密码错误 as the only message proves that the old
    // password is checked before the pair is compared.
    d.setText("Text3", QStringLiteral("a1"));
    d.setText("Text4", QStringLiteral("b2"));
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("密码错误")});
    EXPECT_TRUE(d.field("Text2")->hasFocus());
    EXPECT_EQ(d.text("Text3"), QStringLiteral("a1"));

    script->shown.clear();
    // Only the old password is corrected; the new fields still hold a1 and b2, so the save now
    // gets as far as comparing them.
    d.setText("Text2", QStringLiteral("pw"));
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("两次输入的新密码不一致")});
    // A mismatch empties both new fields and puts the focus on the first, while a wrong old
    // password left them filled.
    EXPECT_EQ(d.text("Text3"), QString());
    EXPECT_EQ(d.text("Text4"), QString());
    EXPECT_TRUE(d.field("Text3")->hasFocus());

    script->shown.clear();
    d.setText("Text3", QStringLiteral("new-pw"));
    d.setText("Text4", QStringLiteral("new-pw"));
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("密码修改成功")});
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Read by user name, because the stored text is what matters here: it has to look like a hash
    // and also match the new password.
    const QString stored = scalar(QStringLiteral("SELECT Password FROM Employee WHERE UserN = ?"), {user}).toString();
    EXPECT_TRUE(isHashedPassword(stored));
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("new-pw")));
}

TEST_F(Settings, PasswordStillInClearIsAcceptedAndReplacedByItsHash) {
    const QString user = app::Session::current().userName();
    // Puts an unhashed password in the row, so the old-password check has to accept clear text as
    // well as a hash.
    exec(QStringLiteral("UPDATE Employee SET Password = 'plain' WHERE UserN = ?"), {user});
    app::frmPasswordChange d(context());
    d.setText("Text2", QStringLiteral("plain"));
    d.setText("Text3", QStringLiteral("x9"));
    d.setText("Text4", QStringLiteral("x9"));
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("密码修改成功")});
    const QString stored = scalar(QStringLiteral("SELECT Password FROM Employee WHERE UserN = ?"), {user}).toString();
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("x9")));
    // The new password must not be stored as typed, even though the one it replaces was in clear.
    EXPECT_NE(stored, QStringLiteral("x9"));
}

// A trigger makes the database reject each update of Employee, so the password passes the window's
// own checks and fails only at the write.
TEST_F(Settings, RefusedPasswordStoreSaysSoAndStaysOpen) {
    const QString user = app::Session::current().userName();
    const QString before = scalar(QStringLiteral("SELECT Password FROM Employee WHERE UserN = ?"), {user}).toString();
    // The database turns the write away.
    if (isPostgres()) {
        // A PostgreSQL trigger can only call a function, so that is created first. Its body is
        // itself a quoted string, which is why the quotes around refused are doubled.
        raw()->execDirect(QStringLiteral("CREATE FUNCTION refuse_write() RETURNS trigger AS "
                            "'BEGIN RAISE EXCEPTION ''refused''; END' LANGUAGE plpgsql"));
        raw()->execDirect(QStringLiteral("CREATE TRIGGER no_password BEFORE UPDATE ON Employee FOR EACH ROW "
                            "EXECUTE FUNCTION refuse_write()"));
    } else {
        // Here the trigger carries its body itself, and RAISE(ABORT) fails the update and undoes
        // it.
        exec(QStringLiteral("CREATE TRIGGER no_password BEFORE UPDATE ON Employee "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    // Cleans up in its destructor, so the trigger also goes when the ASSERT below leaves the test
    // early; left behind on PostgreSQL it would refuse later updates of Employee.
    const struct Drop {
        std::function<void()> run;
        ~Drop() { run(); }
    } drop{[this] {
        if (!isPostgres()) return;
        // The trigger has to go first, since PostgreSQL does not drop a function that a trigger
        // still depends on.
        raw()->execDirect(QStringLiteral("DROP TRIGGER IF EXISTS no_password ON Employee"));
        raw()->execDirect(QStringLiteral("DROP FUNCTION IF EXISTS refuse_write()"));
    }};
    app::frmPasswordChange d(context());
    d.setText("Text2", QStringLiteral("pw"));
    d.setText("Text3", QStringLiteral("n1"));
    d.setText("Text4", QStringLiteral("n1"));
    d.save();
    // Stops the test when there is no message, because first() on an empty list is not allowed.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_NE(shown().first(), QStringLiteral("密码修改成功"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The typed password stays in the box, so the clerk can try again without entering it anew.
    EXPECT_EQ(d.text("Text3"), QStringLiteral("n1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Password FROM Employee WHERE UserN = ?"), {user}).toString(), before);
}

}  // namespace
}  // namespace zarv::test
