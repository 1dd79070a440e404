// The refuelling page and its windows: the entry's checks in their order, the
// total in the record and the ledger, a branch user's vehicles, the delete
// asked twice, the live search, the change moving the ledger row and the
// change shown only without its right.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/main/Pages.h"
#include "app/main/frmMain.h"
#include "app/refuel/RefuelPage.h"
#include "data/frame/DocumentNumber.h"
#include "tests/app/main/SheetCells.h"
#include "tests/app/refuel/RefuelTest.h"

namespace zarv::test {
namespace {

using app::frmOilAdd;

// Every test starts from three stored refuellings, two for vehicles of 东城店 and one for a vehicle
// of 西城店. A count of 3 in AddOil therefore means that nothing was added, and a branch page that
// shows the second number has leaked another shop's record.
class Refuelling : public RefuelTest {
protected:
    void SetUp() override {
        RefuelTest::SetUp();
        // The id is kept because later tests read or delete this record by AddOilID, even after
        // its fields have changed.
        eastFuel = refuelling(east1, QStringLiteral("JY20240501093000"), QStringLiteral("2024-05-01"), "70");
        refuelling(west, QStringLiteral("JY20240502100000"), QStringLiteral("2024-05-02"), "140");
        // The time of 18:00 matters to the date search: a range whose end were taken as midnight
        // at the start of 3 May would lose this row.
        refuelling(east2, QStringLiteral("JY20240503110000"), QStringLiteral("2024-05-03 18:00:00"), "35");
    }
    // The numbers in missing are rights withheld from the user: 78 is the one the entry needs and
    // 76 the one the change needs. A test may call this again to go on as a user of another shop.
    app::frmMain* openPage(const QString& shop, std::initializer_list<int> missing = {}) {
        open(shop, missing);
        main->OpenPage(app::kRefuelPage);
        return main;
    }
    // Matches the number in column 0. Without a match the selection stays as it was, so a mistyped
    // number does not fail here but in the checks that follow.
    void selectNumber(const QString& bh) {
        app::PageList* l = main->list(QStringLiteral("lstAddOil"));
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, 0) == bh) l->selectRow(r);
    }
    // Goes the way a user does: it selects the row whose plate stands in column 2, then has the
    // window take the selected row. The plate must be in the list as it is now filtered, since
    // choose() runs whether or not a row matched.
    static void pickVehicle(frmOilAdd& d, const QString& plate) {
        auto* l = d.findChild<app::PageList*>(QStringLiteral("lstVe"));
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, 2) == plate) l->selectRow(r);
        d.choose();
    }
    // An entry of 10 at 7 for 京A10001, ready to save.
    static void fillEntry(frmOilAdd& d) {
        // The total follows as 10 x 7 = 70, the figure that the tests using this helper look for.
        pickVehicle(d, QStringLiteral("京A10001"));
        box(&d, "Text2")->setText(QStringLiteral("10"));
        box(&d, "Text1")->setText(QStringLiteral("7"));
    }
    // Returns null when the window has no line edit of that name, and most callers use the result
    // unchecked.
    static QLineEdit* box(QWidget* d, const char* name) { return d->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // A null result is also used to tell the two kinds of field apart: the entry checks try a
    // combo box first and fall back to a line edit.
    static QComboBox* combo(QWidget* d, const char* name) {
        return d->findChild<QComboBox*>(QString::fromLatin1(name));
    }
    int eastFuel = 0;
};

// The same page is opened for a branch and then for 总部, which sees the rows of both shops. West's
// number falls between the two others, so the second list also checks the order.
TEST_F(Refuelling, PagesListTheUserShopsRefuellings) {
    openPage(QStringLiteral("东城店"));
    EXPECT_EQ(pageColumn("lstAddOil", 0), QStringLiteral("JY20240501093000,JY20240503110000"));
    EXPECT_EQ(pageColumn("lstAddOil", 2), QStringLiteral("京A10001,京A10002"));
    openPage(QStringLiteral("总部"));
    EXPECT_EQ(pageColumn("lstAddOil", 0), QStringLiteral("JY20240501093000,JY20240502100000,JY20240503110000"));
}

// Each case gets a fresh window with valid figures, spoils one field and expects exactly one
// message. Any further message, such as the question before storing, would make the comparison
// fail.
TEST_F(Refuelling, EntryChecksInOrderWithTheirFocus) {
    openPage(QStringLiteral("东城店"));
    struct Case {
        const char* field;  // nullptr: no vehicle chosen
        const char* value;
        const char* message;
        const char* focus;
    };
    // An empty box and a wrong one have different messages. A single blank counts as wrong, not as
    // empty; a unit after the figure and a comma as the decimal sign are wrong too.
    const Case cases[] = {
        {nullptr, "", "车辆不能为空", "lstVe"},       {"Combo3", "", "经办人不能为空", "Combo3"},
        {"Combo2", "", "燃料类型不能为空", "Combo2"}, {"Combo1", "", "燃料标号不能为空", "Combo1"},
        {"Text2", "", "加油量不能为空", "Text2"},     {"Text2", " ", "类型错误", "Text2"},
        {"Text2", "12升", "类型错误", "Text2"},       {"Text1", "", "油价不能为空", "Text1"},
        {"Text1", "6,8", "类型错误", "Text1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        frmOilAdd d(main->context(QStringLiteral("lstAddOil")));
        d.show();
        d.activateWindow();
        // hasFocus() is true only in the active window, so the focus check below would mean
        // nothing before this wait has succeeded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // The vehicle comes first so that nothing its choice may fill in can replace the value
        // that the case sets afterwards.
        if (c.field) pickVehicle(d, QStringLiteral("京A10001"));
        box(&d, "Text2")->setText(QStringLiteral("12.5"));
        box(&d, "Text1")->setText(QStringLiteral("6.8"));
        if (c.field) {
            if (QComboBox* cb = combo(&d, c.field))
                cb->setEditText(QString::fromUtf8(c.value));
            else
                box(&d, c.field)->setText(QString::fromUtf8(c.value));
        }
        script->shown.clear();
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        QWidget* focus = d.findChild<QWidget*>(QString::fromLatin1(c.focus));
        // In a list or an editable combo box the keyboard focus may sit on an inner widget, so a
        // focused descendant counts as well.
        EXPECT_TRUE(focus->hasFocus() || focus->isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AddOil")).toInt(), 3);
}

// Follows one entry from the vehicle search to storing, on a single window. The refused question
// in the middle must leave the fields alone, because the second save stores what was typed before
// the first.
TEST_F(Refuelling, EntryStoresTheTotalInRecordAndLedgerAndRefillsTheShopsPage) {
    openPage(QStringLiteral("东城店"));
    frmOilAdd d(main->context(QStringLiteral("lstAddOil")));
    // A branch user is offered the shop's vehicles only, also by a search.
    EXPECT_EQ(column(&d, "lstVe", 2), QStringLiteral("京A10001,京A10002"));
    // Each search takes its text from the script. An empty text brings back all the vehicles of
    // the shop.
    script->texts = {QStringLiteral("")};
    d.search();
    EXPECT_EQ(column(&d, "lstVe", 2), QStringLiteral("京A10001,京A10002"));
    // This text is part of 京B20001, a plate of the other shop, so the empty result shows that the
    // shop limit holds during a search too.
    script->texts = {QStringLiteral("B2")};
    d.search();
    EXPECT_EQ(column(&d, "lstVe", 2), QString());
    script->texts = {QStringLiteral("10002")};
    d.search();
    pickVehicle(d, QStringLiteral("京A10002"));
    EXPECT_EQ(d.plate(), QStringLiteral("京A10002"));
    // These three are filled without the test typing them, so an entry needs only the vehicle and
    // the figures.
    EXPECT_EQ(combo(&d, "Combo3")->currentText(), QStringLiteral("员工u1"));
    EXPECT_EQ(combo(&d, "Combo2")->currentText(), QStringLiteral("汽油"));
    EXPECT_EQ(combo(&d, "Combo1")->currentText(), QStringLiteral("93#"));

    // The odometer: a letter, or nothing, is refused and leaves 0.
    QLineEdit* odometer = box(&d, "Text3");
    odometer->setFocus();
    QTest::keyClicks(odometer, QStringLiteral("x"));
    // The list was not cleared since the window opened, so this also shows that the searches above
    // raised no message, not even the one without a result.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
    EXPECT_EQ(odometer->text(), QStringLiteral("0"));
    // Whatever clearing leaves in the box, the digits typed next must read 12345 and not 012345.
    odometer->clear();
    QTest::keyClicks(odometer, QStringLiteral("12345"));
    EXPECT_EQ(odometer->text(), QStringLiteral("12345"));

    box(&d, "Text2")->setText(QStringLiteral("12.5"));
    box(&d, "Text1")->setText(QStringLiteral("6.8"));
    d.date("DTPicker1")->setValue(QDate(2024, 6, 2));
    script->shown.clear();
    // With No the record count stays at 3 and the typed quantity remains in its box.
    script->buttons = {ui::No};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要添加该项记录")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AddOil")).toInt(), 3);
    EXPECT_EQ(box(&d, "Text2")->text(), QStringLiteral("12.5"));

    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QString bh = d.number();
    EXPECT_TRUE(bh.startsWith(QStringLiteral("JY")));
    // 12.5 x 6.8 = 85. The total is never typed, and the ledger's fee must carry the same figure
    // under the same number.
    EXPECT_EQ(amount(QStringLiteral("SELECT ZongE FROM AddOil WHERE BH = ?"), {bh}), QStringLiteral("85"));
    EXPECT_EQ(amount(QStringLiteral("SELECT fee FROM yzhs WHERE BH = ?"), {bh}), QStringLiteral("85"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = ?"), {bh}).toString(),
              QStringLiteral("京A10002"));
    EXPECT_EQ(amount(QStringLiteral("SELECT BGLS FROM AddOil WHERE BH = ?"), {bh}), QStringLiteral("12345"));
    EXPECT_EQ(pageColumn("lstAddOil", 0), QStringLiteral("JY20240501093000,JY20240503110000,") + bh);
    // Column 8 holds one total for each of the shop's three rows. Skipping the first two leaves
    // the new one, shown with two decimals although the database check above reads 85.
    EXPECT_EQ(pageColumn("lstAddOil", 8).section(u',', 2), QStringLiteral("85.00"));
}

// The entry stores, then refills the refuelling page: a refill that fails is
// shown once and the window closes all the same, the refuelling stored.
TEST_F(Refuelling, ARefillThatFailsIsShownAndTheStoredEntryCloses) {
    openPage(QStringLiteral("东城店"));
    frmOilAdd d(main->context(QStringLiteral("lstAddOil")));
    fillEntry(d);
    // The filler is replaced only after the page has been opened, so the first fill works and just
    // the refill after storing throws. The former filler is kept because the replacement would
    // otherwise stay registered for later tests.
    const app::Filler before =
        app::setPageFiller(app::kRefuelPage, [](const app::FillContext&) { throw std::runtime_error("list gone"); });
    script->shown.clear();
    script->buttons = {ui::Yes};
    // This check catches an exception and lets the test go on, so the former filler is put back
    // even when save() throws.
    EXPECT_NO_THROW(d.save());
    app::setPageFiller(app::kRefuelPage, before);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("您是否确定要添加该项记录"), QStringLiteral("错误类型： list gone")}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(amount(QStringLiteral("SELECT ZongE FROM AddOil WHERE BH = ?"), {d.number()}), QStringLiteral("70"));
}

// A ledger refusing the number leaves no refuelling; the window stays open and
// the next try takes a new number.
TEST_F(Refuelling, ARefusedLedgerWriteLeavesNothingAndTheNextTryTakesANewNumber) {
    openPage(QStringLiteral("东城店"));
    frmOilAdd d(main->context(QStringLiteral("lstAddOil")));
    fillEntry(d);
    // The number is built from the clock. Taking those of this second and the next four makes the
    // save below collide as long as it runs within that time.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int s = 0; s < 5; ++s) taken << documentNumber(QStringLiteral("JY"), now.addSecs(s));
    // The fee of 1 marks these rows: the seeded ones carry 70, 140 and 35, so the later DELETE
    // removes the blocking rows only.
    for (const QString& bh : taken)
        exec(QStringLiteral("INSERT INTO yzhs (SerialNumber, Dateon, fee, BH) VALUES ('京A10001', '2024-01-01', 1, ?)"),
             {bh});
    script->buttons = {ui::Yes};
    d.save();
    // The two messages are the question and the refusal. The check is fatal because the rest of
    // the test assumes that the first try failed.
    ASSERT_EQ(shown().size(), 2);
    EXPECT_NE(d.result(), QDialog::Accepted);
    const QString first = d.number();
    EXPECT_TRUE(taken.contains(first));
    // The ledger refused its row, so the refuelling that belongs to it must be gone as well; one
    // without the other would leave the two tables apart.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AddOil")).toInt(), 3);

    exec(QStringLiteral("DELETE FROM yzhs WHERE fee = 1"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The first number is free again after the DELETE, so only a number made anew for each try can
    // pass here.
    EXPECT_NE(d.number(), first);
    EXPECT_EQ(amount(QStringLiteral("SELECT fee FROM yzhs WHERE BH = ?"), {d.number()}), QStringLiteral("70"));
}

// Without a selected vehicle the history stays empty silently, while printing says what is missing
// and returns false.
TEST_F(Refuelling, HistoryAndItsPrintNeedARow) {
    openPage(QStringLiteral("东城店"));
    frmOilAdd d(main->context(QStringLiteral("lstAddOil")));
    d.showHistory();  // no vehicle row selected: nothing
    EXPECT_EQ(column(&d, "lstAddOilHis", 0), QString());
    EXPECT_FALSE(d.print());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择要打印的加油纪录")});
    auto* l = d.findChild<app::PageList*>(QStringLiteral("lstVe"));
    // Row 0 is 京A10001, whose only refuelling has the total 70.
    l->selectRow(0);
    d.showHistory();
    EXPECT_EQ(column(&d, "lstAddOilHis", 2), QStringLiteral("70.00"));
}

TEST_F(Refuelling, DeleteAsksTwiceTakesTheLedgerRowsAndRefillsByShop) {
    openPage(QStringLiteral("东城店"));
    selectNumber(QStringLiteral("JY20240501093000"));
    // The second question is answered with No, which must keep both the record and its ledger row.
    script->buttons = {ui::Yes, ui::No};
    main->pageToolbarClicked(QStringLiteral("Toolbar14"), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs")).toInt(), 3);

    EXPECT_EQ(pageColumn("lstAddOil", 0), QStringLiteral("JY20240501093000,JY20240503110000"));

    // Selecting again keeps the second run independent of whether the selection survived the
    // refused one.
    selectNumber(QStringLiteral("JY20240501093000"));
    script->shown.clear();
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar14"), 5);
    EXPECT_EQ(shown(),
              (QStringList{QStringLiteral("您是否确定要删除该项记录"), QStringLiteral("您是否确定要删除该项记录")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AddOil WHERE AddOilID = ?"), {eastFuel}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = 'JY20240501093000'")).toInt(), 0);
    // The refill after the delete must keep the shop limit: 西城店's row would otherwise appear here.
    EXPECT_EQ(pageColumn("lstAddOil", 0), QStringLiteral("JY20240503110000"));
}

TEST_F(Refuelling, SearchRunsAsTypedWithinTheShopAndTakesTheWholeLastDay) {
    openPage(QStringLiteral("总部"));
    {
        // The block closes this window before the page is opened for the other user.
        app::frmAddOilSerach d(main->context(QStringLiteral("lstAddOil")));
        EXPECT_EQ(combo(&d, "Combo1")->count(), 2);
        // No search() follows the typing up to the dates, so the page must refill on the change of
        // text itself. 京A leaves out 京B20001.
        box(&d, "Text3")->setText(QStringLiteral("京A"));
        EXPECT_EQ(pageColumn("lstAddOil", 0), QStringLiteral("JY20240501093000,JY20240503110000"));
        box(&d, "Text3")->clear();
        EXPECT_EQ(pageColumn("lstAddOil", 2), QStringLiteral("京A10001,京B20001,京A10002"));
        QTest::keyClicks(combo(&d, "Combo1")->lineEdit(), QStringLiteral("CR"));
        EXPECT_EQ(pageColumn("lstAddOil", 2), QStringLiteral("京A10002"));
        // Left in place, the model text would narrow the date searches below to a single row.
        combo(&d, "Combo1")->lineEdit()->clear();

        // The pickers count only when ticked; the last day counts whole.
        auto* from = d.findChild<QDateEdit*>(QStringLiteral("DTPicker1"));
        auto* to = d.findChild<QDateEdit*>(QStringLiteral("DTPicker2"));
        from->setDate(QDate(2024, 5, 2));
        to->setDate(QDate(2024, 5, 3));
        d.search();
        // Two commas mean three rows: the dates set above are ignored while the box is unticked.
        EXPECT_EQ(pageColumn("lstAddOil", 0).count(u','), 2);
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        d.search();
        EXPECT_EQ(pageColumn("lstAddOil", 0), QStringLiteral("JY20240502100000,JY20240503110000"));
        // The range now starts on 4 May and ends on 3 May. It finds nothing, and the ends are not
        // swapped.
        from->setDate(QDate(2024, 5, 4));
        d.search();
        EXPECT_EQ(pageColumn("lstAddOil", 0), QString());
    }

    // A branch user finds only the shop's.
    openPage(QStringLiteral("西城店"));
    app::frmAddOilSerach branch(main->context(QStringLiteral("lstAddOil")));
    branch.search();
    EXPECT_EQ(pageColumn("lstAddOil", 0), QStringLiteral("JY20240502100000"));
}

TEST_F(Refuelling, ChangeChecksInOrder) {
    openPage(QStringLiteral("东城店"));
    selectNumber(QStringLiteral("JY20240501093000"));
    struct Case {
        const char* field;
        const char* value;
        const char* message;
    };
    // Month 13 is refused as a wrong type, like letters or Chinese numerals in a figure.
    const Case cases[] = {
        {"Text5", "", "燃料标号不能为空"}, {"Text7", "", "加油量不能为空"},   {"Text7", "5L", "类型错误"},
        {"Text8", "", "燃料价格不能为空"}, {"Text8", "a", "类型错误"},        {"Text9", "", "总金额不能为空"},
        {"Text9", "七十", "类型错误"},     {"Text6", "", "加油时间不能为空"}, {"Text6", "2024-13-01", "类型错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each window opens on the record selected above, so the fields a case leaves alone hold
        // stored values and only the spoiled one can raise the message.
        app::frmAddOilHisModify d(main->context(QStringLiteral("lstAddOil")));
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        box(&d, c.field)->setText(QString::fromUtf8(c.value));
        script->shown.clear();
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(box(&d, c.field)->hasFocus());
    }
}

TEST_F(Refuelling, ChangeKeepsTheTypedTotalMovesTheLedgerRowAndNoKeepsTheEdits) {
    openPage(QStringLiteral("东城店"));
    selectNumber(QStringLiteral("JY20240501093000"));
    app::frmAddOilHisModify d(main->context(QStringLiteral("lstAddOil")));
    EXPECT_TRUE(d.mayChange());
    EXPECT_EQ(box(&d, "Text2")->text(), QStringLiteral("京A10001"));
    EXPECT_FALSE(box(&d, "Text2")->isEnabled());
    box(&d, "Text7")->setText(QStringLiteral("20"));
    // A total typed here is stored as it stands, unlike in the entry, where it is worked out from
    // quantity and price.
    box(&d, "Text9")->setText(QStringLiteral("150.5"));
    box(&d, "Text6")->setText(QStringLiteral("2024-05-20 08:30:00"));
    script->buttons = {ui::No};
    d.save();
    EXPECT_EQ(box(&d, "Text9")->text(), QStringLiteral("150.5"));
    EXPECT_EQ(amount(QStringLiteral("SELECT ZongE FROM AddOil WHERE AddOilID = ?"), {eastFuel}), QStringLiteral("70"));

    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(amount(QStringLiteral("SELECT ZongE FROM AddOil WHERE AddOilID = ?"), {eastFuel}),
              QStringLiteral("150.5"));
    EXPECT_EQ(amount(QStringLiteral("SELECT fee FROM yzhs WHERE BH = 'JY20240501093000'")), QStringLiteral("150.5"));
    // The first 16 characters reach to the minute, so the check does not depend on how seconds are
    // returned.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dateon FROM yzhs WHERE BH = 'JY20240501093000'")).toString().left(16),
              QStringLiteral("2024-05-20 08:30"));
    // The changed time is now later than that of the other row, yet the row keeps its place: the
    // page is not ordered by time.
    EXPECT_EQ(pageColumn("lstAddOil", 0), QStringLiteral("JY20240501093000,JY20240503110000"));
}

// The rights are checked where the write runs, whoever opened the window.
TEST_F(Refuelling, WithoutTheAddRightTheEntrySavesNothing) {
    openPage(QStringLiteral("东城店"), {78});
    frmOilAdd d(main->context(QStringLiteral("lstAddOil")));
    fillEntry(d);
    // The Yes is ready so that a save which wrongly went on to the question would store a fourth
    // record and be noticed.
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AddOil")).toInt(), 3);
}

TEST_F(Refuelling, WithoutTheChangeRightTheDoubleClickShowsTheRecordOnly) {
    openPage(QStringLiteral("东城店"), {76});
    selectNumber(QStringLiteral("JY20240501093000"));
    app::frmAddOilHisModify d(main->context(QStringLiteral("lstAddOil")));
    EXPECT_FALSE(d.mayChange());
    EXPECT_EQ(box(&d, "Text9")->text(), QStringLiteral("70.00"));
    EXPECT_TRUE(box(&d, "Text9")->isReadOnly());
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
    // setText() works on a read-only box, and calling save() goes round the disabled button. What
    // is tested is therefore the check inside save(), not the state of the widgets.
    box(&d, "Text9")->setText(QStringLiteral("1"));
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    EXPECT_EQ(amount(QStringLiteral("SELECT ZongE FROM AddOil WHERE AddOilID = ?"), {eastFuel}), QStringLiteral("70"));
}

TEST_F(Refuelling, ExportPutsEachHeaderOverItsColumn) {
    openPage(QStringLiteral("东城店"));
    QTemporaryDir dir;
    // The name is given without an extension, and the sheet is then read from oil.xlsx.
    script->files = {dir.filePath(QStringLiteral("oil"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar14"), 4);
    const QHash<QString, QString> c = readSheet(dir.filePath(QStringLiteral("oil.xlsx")));
    const char* headers[] = {"编号",     "编号",       "车辆型号", "车牌号",     "燃料类别", "标号",
                             "加油时间", "加油量(升)", "单价(元)", "总金额(元)", "经办人",   "备注"};
    // Runs over the cells A1 to L1. The header 编号 stands twice because column A counts the rows
    // and column B holds the document number.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(c.value(QStringLiteral("%1%2").arg(QChar(u'A' + i)).arg(1)), QString::fromUtf8(headers[i]));
    EXPECT_FALSE(c.contains("M1"));
    // Row 1 holds the headers, so the second refuelling is in row 3 and its counter reads 2.
    EXPECT_EQ(c.value("A3"), QStringLiteral("2"));
    EXPECT_EQ(c.value("B3"), QStringLiteral("JY20240503110000"));
    EXPECT_EQ(c.value("D3"), QStringLiteral("京A10002"));
    EXPECT_EQ(c.value("J3"), QStringLiteral("35"));
    EXPECT_EQ(c.value("K3"), QStringLiteral("李四"));
}

}  // namespace
}  // namespace zarv::test
