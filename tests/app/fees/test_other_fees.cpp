// The other-fee page and its windows: the page by shop, the entry's checks in
// their order, a fee stored with its ledger row, a change moving both to
// another vehicle and day, the delete asked twice, the live search, the
// rights on the buttons and the double-click, the view and the export.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/fees/OtherFees.h"
#include "app/main/frmMain.h"
#include "tests/app/fees/FeeTest.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

using app::frmOtherFeeAdd;
using app::frmOtherFeeModify;

// Main looks up the page's list by this name. A window's context comes from it too, so the tests
// that open a stored fee select its row before they build the window.
const QString kList = QStringLiteral("lstOtherFee");

// Holds three fees: two on vehicles of 东城店 and one on a vehicle of 西城店. The tests' counts rest on
// that split: 东城店 lists two, 西城店 one and 总部 all three.
class OtherFees : public FeeTest {
protected:
    // The base fixture is set up before any fee is entered. The amounts have none, one and two
    // decimal places, so that a page showing 20.00 can be told from a table holding 20.
    void SetUp() override {
        FeeTest::SetUp();
        // Only this fee's ID is kept, because the change and rights tests read its row by
        // OtherFeeID; a changed vehicle, clerk or day cannot hide it from them.
        eastFee = fee(east1, QStringLiteral("QTF20240501093000"), QStringLiteral("停车费"), QStringLiteral("2024-05-01"),
                      QStringLiteral("20"));
        fee(west, QStringLiteral("QTF20240502100000"), QStringLiteral("洗车费"), QStringLiteral("2024-05-02"),
            QStringLiteral("35.5"));
        fee(east2, QStringLiteral("QTF20240503110000"), QStringLiteral("过路费"), QStringLiteral("2024-05-03"),
            QStringLiteral("12.25"));
    }
    // `missing` lists the numbers of the rights to withhold. A test may call this again to go on
    // as a user of another shop or with other rights; windows built after it take their context
    // from the page opened last.
    void openPage(const QString& shop, std::initializer_list<int> missing = {}) {
        open(shop, missing);
        main->OpenPage(app::kOtherFeePage);
    }
    // Chooses the rows whose cell in `column` equals `text` exactly. Without a match nothing is
    // clicked and nothing fails here, so a wrong plate or name shows up only in the caller's later
    // expectations.
    static void pick(QWidget& d, const char* list, int column, const QString& text) {
        auto* l = d.findChild<app::PageList*>(QString::fromLatin1(list));
        for (int r = 0; r < l->records()->rowCount(); ++r)
            if (l->records()->text(r, column) == text) {
                l->selectRow(r);
                // Selecting a row from code emits no clicked signal, so it is emitted by hand;
                // what a window does on a click would not run otherwise.
                Q_EMIT l->clicked(l->currentIndex());
            }
    }
    // Like the two finders below, gives null when the window has no such child, and most callers
    // use the result unchecked.
    static QLineEdit* box(QWidget* d, const char* name) { return d->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static QComboBox* combo(QWidget* d, const char* name) {
        return d->findChild<QComboBox*>(QString::fromLatin1(name));
    }
    static QLabel* label(QWidget* d, const char* name) { return d->findChild<QLabel*>(QString::fromLatin1(name)); }
    // A table name cannot be bound as a parameter, so it is put into the SQL text; pass only
    // literals.
    int count(const char* table) const {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
    int eastFee = 0;
};

TEST_F(OtherFees, PageListsTheFeesOfTheUsersShopsVehicles) {
    openPage(QStringLiteral("东城店"));
    EXPECT_EQ(pageColumn("lstOtherFee", 0), QStringLiteral("QTF20240501093000,QTF20240503110000"));
    EXPECT_EQ(pageColumn("lstOtherFee", 4), QStringLiteral("20.00,12.25"));  // amounts with two places
    openPage(QStringLiteral("总部"));
    EXPECT_EQ(pageColumn("lstOtherFee", 1), QStringLiteral("京A10001,京B20001,京A10002"));
}

TEST_F(OtherFees, ThePickersCaptionsHaveTheirNames) {
    openPage(QStringLiteral("东城店"));
    // The change window is built on the selected fee, so the row is chosen before either window
    // takes its context.
    selectRow("lstOtherFee", QStringLiteral("QTF20240501093000"));
    frmOtherFeeAdd add(main->context(kList));
    frmOtherFeeModify modify(main->context(kList));
    const struct {
        QWidget* window;
        // Both windows use the name Label1 but caption it differently, hence an expected text for
        // each; the clerk's caption in Label9 is the same in both.
        const char* vehicle;
    } cases[] = {{&add, "选择车辆"}, {&modify, "车辆"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        ASSERT_NE(label(c.window, "Label1"), nullptr);
        ASSERT_NE(label(c.window, "Label9"), nullptr);
        EXPECT_EQ(label(c.window, "Label1")->text(), QString::fromUtf8(c.vehicle));
        EXPECT_EQ(label(c.window, "Label9")->text(), QStringLiteral("经办人:"));
    }
}

// Every case starts from a fresh, valid entry and spoils one field, so the message and the focus
// can only come from that field.
TEST_F(OtherFees, EntryChecksInOrderWithTheirFocus) {
    openPage(QStringLiteral("东城店"));
    struct Case {
        const char* field;  // "vehicle": none chosen; "clerk": none
        const char* value;
        const char* message;
        const char* focus;
    };
    // The amount passes through three checks: empty, then type, then sign. 1.234 fails on type for
    // its third decimal place, while 0 and -5 are proper numbers and fail only as not above 0.
    const Case cases[] = {
        {"Combo1", "", "费用名称不能为空", "Combo1"}, {"clerk", "", "经办人不能为空", "lstEmployee"},
        {"vehicle", "", "车辆不能为空", "lstVe"},     {"Text2", "", "费用不能为空", "Text2"},
        {"Text2", "12a", "类型不正确", "Text2"},      {"Text2", "1.234", "类型不正确", "Text2"},
        {"Text2", "0", "金额必须大于0", "Text2"},     {"Text2", "-5", "金额必须大于0", "Text2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        frmOtherFeeAdd d(main->context(kList));
        d.show();
        d.activateWindow();
        // A widget has keyboard focus only in the active window, so the focus check below would
        // fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        combo(&d, "Combo1")->setEditText(QStringLiteral("停车费"));
        box(&d, "Text2")->setText(QStringLiteral("50"));
        const QString field = QString::fromUtf8(c.field);
        // The entry window starts with no vehicle chosen, so the vehicle case simply leaves the
        // list alone.
        if (field != QStringLiteral("vehicle")) pick(d, "lstVe", 2, QStringLiteral("京A10001"));
        // The clerk is filled in from the start with the user, so a missing one has to be made by
        // clearing the label.
        if (field == QStringLiteral("clerk"))
            label(&d, "Label13")->clear();
        else if (field == QStringLiteral("Combo1"))
            combo(&d, "Combo1")->setEditText(QString());
        else if (field == QStringLiteral("Text2"))
            box(&d, "Text2")->setText(QString::fromUtf8(c.value));
        // Drops earlier messages, so that the comparison below sees only what save() shows.
        script->shown.clear();
        d.save();
        // Exactly one message: save() stops at the first failed check and never reaches its
        // question.
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        QWidget* focus = d.findChild<QWidget*>(QString::fromLatin1(c.focus));
        // The focus may sit on the named widget or on a child inside it; both count.
        EXPECT_TRUE(focus->hasFocus() || focus->isAncestorOf(QApplication::focusWidget()));
    }
    // None of the refused entries was stored: only the fixture's three fees are there.
    EXPECT_EQ(count("otherfee"), 3);
}

TEST_F(OtherFees, EntryStoresTheFeeWithItsLedgerRowAndRefillsTheShopsPage) {
    openPage(QStringLiteral("东城店"));
    frmOtherFeeAdd d(main->context(kList));
    // The shop's vehicles and clerks; the clerk starts at the user.
    EXPECT_EQ(column(&d, "lstVe", 2), QStringLiteral("京A10001,京A10002"));
    EXPECT_EQ(d.clerkName(), QStringLiteral("员工u1"));
    // Scripted answer to the prompt that searchVehicles() opens. Part of a plate is enough: 10002
    // leaves only 京A10002.
    script->texts = {QStringLiteral("10002")};
    d.searchVehicles();
    EXPECT_EQ(column(&d, "lstVe", 2), QStringLiteral("京A10002"));
    pick(d, "lstVe", 2, QStringLiteral("京A10002"));
    EXPECT_EQ(label(&d, "Label7")->text(), QStringLiteral("京A10002"));
    combo(&d, "Combo1")->setEditText(QStringLiteral("年检费"));
    box(&d, "Text2")->setText(QStringLiteral("35.5"));
    d.date("DTPicker1")->setValue(QDate(2024, 6, 2));
    // Answering No must store nothing and leave the window unaccepted with its entries, since the
    // same window is saved again below.
    script->buttons = {ui::No};
    d.save();
    EXPECT_EQ(count("otherfee"), 3);
    EXPECT_NE(d.result(), QDialog::Accepted);

    script->buttons = {ui::Yes};
    d.save();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // The number exists once the save is through. It ties the fee to its row in yzhs, so both
    // tables are read by it: three letters and 14 digits make 17, as in QTF20240501093000.
    const QString bh = d.number();
    EXPECT_TRUE(bh.startsWith(QStringLiteral("QTF")));
    EXPECT_EQ(bh.size(), 17);  // the date and time of two digits each, whole
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID FROM otherfee WHERE BH = ?"), {bh}).toInt(), east2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT EmployeeName FROM otherfee WHERE BH = ?"), {bh}).toString(),
              QStringLiteral("员工u1"));
    // The tables are expected to hold 35.5 as entered; the two places belong to the page's
    // display.
    EXPECT_EQ(amount(QStringLiteral("SELECT Fee FROM otherfee WHERE BH = ?"), {bh}), QStringLiteral("35.5"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = ?"), {bh}).toString(),
              QStringLiteral("京A10002"));
    EXPECT_EQ(amount(QStringLiteral("SELECT fee FROM yzhs WHERE BH = ?"), {bh}), QStringLiteral("35.5"));
    // The first ten characters are the day; a time after it is of no interest here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dateon FROM yzhs WHERE BH = ?"), {bh}).toString().left(10),
              QStringLiteral("2024-06-02"));
    // The page refills by the user's shop.
    EXPECT_EQ(pageColumn("lstOtherFee", 0), QStringLiteral("QTF20240501093000,QTF20240503110000,") + bh);
}

TEST_F(OtherFees, ChangeMovesTheFeeAndItsLedgerRowToAnotherVehicleAndDay) {
    openPage(QStringLiteral("东城店"));
    selectRow("lstOtherFee", QStringLiteral("QTF20240501093000"));
    frmOtherFeeModify d(main->context(kList));
    EXPECT_TRUE(d.mayChange());
    // Label7 and Label13 hold the vehicle and clerk the fee has now. Picks from the lists go to
    // Label10 and Label14, so the old and new values stand side by side until the save.
    EXPECT_EQ(label(&d, "Label7")->text(), QStringLiteral("京A10001"));
    EXPECT_EQ(label(&d, "Label13")->text(), QStringLiteral("李四"));
    EXPECT_EQ(combo(&d, "Combo1")->currentText(), QStringLiteral("停车费"));
    // Stored as 20, shown with two places; save() has to read this form back.
    EXPECT_EQ(box(&d, "Text2")->text(), QStringLiteral("20.00"));
    pick(d, "lstVe", 2, QStringLiteral("京A10002"));
    EXPECT_EQ(label(&d, "Label10")->text(), QStringLiteral("京A10002"));
    pick(d, "lstEmployee", 0, QStringLiteral("员工u1"));
    EXPECT_EQ(label(&d, "Label14")->text(), QStringLiteral("员工u1"));
    d.date("DTPicker1")->setValue(QDate(2024, 7, 9));
    box(&d, "Text2")->setText(QStringLiteral("25.75"));
    script->buttons = {ui::Yes};
    d.save();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT VehicleItemID FROM otherfee WHERE OtherFeeID = ?"), {eastFee}).toInt(), east2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT EmployeeName FROM otherfee WHERE OtherFeeID = ?"), {eastFee}).toString(),
              QStringLiteral("员工u1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DatePut FROM otherfee WHERE OtherFeeID = ?"), {eastFee}).toString().left(10),
              QStringLiteral("2024-07-09"));
    // The number keeps its old day, 20240501, though the fee moves to 2024-07-09: it identifies
    // the fee and its ledger row and does not follow the date.
    EXPECT_EQ(scalar(QStringLiteral("SELECT BH FROM otherfee WHERE OtherFeeID = ?"), {eastFee}).toString(),
              QStringLiteral("QTF20240501093000"));
    // Still one ledger row under the number, so the change did not add a second one beside the
    // old.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = 'QTF20240501093000'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = 'QTF20240501093000'")).toString(),
              QStringLiteral("京A10002"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dateon FROM yzhs WHERE BH = 'QTF20240501093000'")).toString().left(10),
              QStringLiteral("2024-07-09"));
    EXPECT_EQ(amount(QStringLiteral("SELECT fee FROM yzhs WHERE BH = 'QTF20240501093000'")), QStringLiteral("25.75"));
}

// The cases share one database and run in order, so the one that really deletes must stay last;
// the two before it need the fee still there.
TEST_F(OtherFees, DeleteIsAskedTwiceAndTakesTheLedgerRowWithIt) {
    const struct {
        // Answers in the order the questions come, then the rows expected in each table. A first
        // No ends the matter, so its case holds a single answer.
        std::vector<ui::Button> answers;
        int fees, ledger;
    } cases[] = {{{ui::No}, 3, 3}, {{ui::Yes, ui::No}, 3, 3}, {{ui::Yes, ui::Yes}, 2, 2}};
    openPage(QStringLiteral("东城店"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.size());
        // The page is refilled after each round, so the row is selected anew.
        selectRow("lstOtherFee", QStringLiteral("QTF20240501093000"));
        script->shown.clear();
        script->buttons.assign(c.answers.begin(), c.answers.end());
        // Button 5 of this toolbar deletes; 4, used further down, exports.
        main->pageToolbarClicked(QStringLiteral("Toolbar17"), 5);
        // One question for each answer and nothing more, so a finished delete shows no closing
        // message.
        EXPECT_EQ(shown().size(), int(c.answers.size()));
        EXPECT_EQ(count("otherfee"), c.fees);
        EXPECT_EQ(count("yzhs"), c.ledger);
        // Refilled by the user's shop whatever the answers.
        EXPECT_EQ(pageColumn("lstOtherFee", 0).count(u'Q'), c.fees - 1);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yzhs WHERE BH = 'QTF20240501093000'")).toInt(), 0);
}

TEST_F(OtherFees, SearchFollowsTheTypingWithinTheShop) {
    openPage(QStringLiteral("总部"));
    {
        // The inner block destroys this window before the test goes on as a user of another shop.
        app::frmOtherFeeSerach d(main->context(kList));
        // No search() follows: the change of text alone must refill the page.
        box(&d, "Text3")->setText(QStringLiteral("京A"));
        EXPECT_EQ(pageColumn("lstOtherFee", 1), QStringLiteral("京A10001,京A10002"));
        // Each box is emptied before the next is tried, so that a result comes from one filter
        // alone.
        box(&d, "Text3")->clear();
        QTest::keyClicks(combo(&d, "Combo1")->lineEdit(), QStringLiteral("CR"));
        EXPECT_EQ(pageColumn("lstOtherFee", 1), QStringLiteral("京A10002"));
        combo(&d, "Combo1")->lineEdit()->clear();
        // keyClicks works on plain characters with key codes; a Chinese one has none, so the event
        // carries it as text with an unknown key. 车 is in 停车费 and 洗车费 but not in 过路费.
        QTest::sendKeyEvent(QTest::Click, combo(&d, "Combo2")->lineEdit(), Qt::Key_unknown, QStringLiteral("车"),
                            Qt::NoModifier);
        EXPECT_EQ(pageColumn("lstOtherFee", 2), QStringLiteral("停车费,洗车费"));
        combo(&d, "Combo2")->lineEdit()->clear();
        // The days count only when ticked; the last one whole.
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2024, 5, 2));
        d.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2024, 5, 3));
        d.search();
        // Both days are set but Check1 is not ticked, so all three fees remain.
        EXPECT_EQ(pageColumn("lstOtherFee", 0).count(u'Q'), 3);
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        d.search();
        // From 2024-05-02 to 2024-05-03 only the fee of 2024-05-01 drops out.
        EXPECT_EQ(pageColumn("lstOtherFee", 0), QStringLiteral("QTF20240502100000,QTF20240503110000"));
    }
    openPage(QStringLiteral("西城店"));
    app::frmOtherFeeSerach branch(main->context(kList));
    // With no filter at all the search still keeps to the shop and finds its one fee.
    branch.search();
    EXPECT_EQ(pageColumn("lstOtherFee", 0), QStringLiteral("QTF20240502100000"));
}

TEST_F(OtherFees, RightsGovernTheButtonsTheDoubleClickAndTheSave) {
    // The first pass has every right, the second lacks right 100, the one to change. The window
    // opens in both, but without that right it only shows the fee.
    for (const bool changes : {true, false}) {
        SCOPED_TRACE(changes);
        const struct {
            bool opens, changes;
        } c{true, changes};
        if (changes)
            openPage(QStringLiteral("东城店"));
        else
            openPage(QStringLiteral("东城店"), {100});
        EXPECT_EQ(main->command(QStringLiteral("Toolbar17.Buttons(3)"))->isEnabled(), c.changes);
        selectRow("lstOtherFee", QStringLiteral("QTF20240501093000"));
        // Catches the window the double-click opens and owns it from here on; null means that none
        // opened.
        std::unique_ptr<QDialog> w = windowOpenedBy(QStringLiteral("frmOtherFeeModify"),
                                                    [&] { main->listDoubleClicked(main->list(kList)); });
        ASSERT_EQ(w != nullptr, c.opens);
        auto* d = qobject_cast<frmOtherFeeModify*>(w.get());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->mayChange(), c.changes);
        EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled(), c.changes);
        // save() is called directly, past the disabled button, to prove that it checks the right
        // itself: 权限限制 is shown and the stored 20 survives the typed 99.
        if (!c.changes) {
            box(d, "Text2")->setText(QStringLiteral("99"));
            d->save();
            EXPECT_EQ(shown().last(), QStringLiteral("权限限制"));
            EXPECT_EQ(amount(QStringLiteral("SELECT Fee FROM otherfee WHERE OtherFeeID = ?"), {eastFee}),
                      QStringLiteral("20"));
        }
    }
    // Without the view right the double-click opens nothing.
    openPage(QStringLiteral("总部"), {99});
    // Right 99 is the one to view. A row is selected all the same, so that nothing but the missing
    // right can keep the window shut.
    selectRow("lstOtherFee", QStringLiteral("QTF20240501093000"));
    EXPECT_EQ(windowOpenedBy(QStringLiteral("frmOtherFeeModify"), [&] { main->listDoubleClicked(main->list(kList)); }),
              nullptr);
}

TEST_F(OtherFees, ViewShowsTheStoredFee) {
    openPage(QStringLiteral("总部"));
    selectRow("lstOtherFee", QStringLiteral("QTF20240502100000"));
    app::frmOtherFeeShow d(main->context(kList));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("察看"));
    EXPECT_EQ(box(&d, "Text1")->text(), QStringLiteral("京B20001"));
    EXPECT_EQ(box(&d, "Text2")->text(), QStringLiteral("洗车费"));
    EXPECT_EQ(box(&d, "Text4")->text(), QStringLiteral("35.50"));
    EXPECT_EQ(box(&d, "Text5")->text(), QStringLiteral("李四"));
}

TEST_F(OtherFees, ExportPutsHeadersOverTheirColumnsAmountsAsNumbersAndNoTotalRow) {
    openPage(QStringLiteral("总部"));
    QTemporaryDir dir;
    // Scripted answer to the file dialog, given without an ending; the export must add .xlsx, as
    // the path below expects.
    script->files = {dir.filePath(QStringLiteral("fees"))};
    main->pageToolbarClicked(QStringLiteral("Toolbar17"), 4);
    const QString path = dir.filePath(QStringLiteral("fees.xlsx"));
    const QHash<QString, QString> c = readSheet(path);
    const char* headers[] = {"编号", "车牌号", "费用名称", "产生时间", "金额(元)", "经办人", "备注"};
    // Headers fill A1 to G1, the letter counted up from A: i = 4 gives E1, the amount. The fees
    // follow in rows 2 to 4.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(c.value(QStringLiteral("%1%2").arg(QChar(u'A' + i)).arg(1)), QString::fromUtf8(headers[i]));
    EXPECT_EQ(c.value("B2"), QStringLiteral("京A10001"));
    // The cell holds the plain value 35.5, not the page's text 35.50.
    EXPECT_EQ(c.value("E3"), QStringLiteral("35.5"));
    // Three fees and nothing under them.
    EXPECT_FALSE(c.value("E4").isEmpty());
    // Row 5 would be the place of a total, so these cells must not even exist.
    for (const char* ref : {"A5", "D5", "E5"}) EXPECT_FALSE(c.contains(QLatin1String(ref))) << ref;
    const QStringList numbers = numberCells(path);
    for (const char* ref : {"E2", "E3", "E4", "A2"}) EXPECT_TRUE(numbers.contains(QLatin1String(ref))) << ref;
    EXPECT_FALSE(numbers.contains(QStringLiteral("B2")));
    expectMoney(path, {"E2", "E3", "E4"}, "lstOtherFee");
}

}  // namespace
}  // namespace zarv::test
