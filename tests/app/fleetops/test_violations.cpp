// The violations page and its windows: the entry's number, checks in order
// and question, the amount boxes, the violation with its ledger row, a
// number another desk took, the change reaching the ledger row, the delete
// asked twice, the search per keystroke with the shop rule and the whole
// last day, and the export.
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/fleetops/ViolationPage.h"
#include "app/main/frmMain.h"
#include "tests/app/fleetops/FleetOpsTest.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/main/SheetCells.h"

namespace zarv::test {
namespace {

using app::frmWZAdd;
using app::frmWZMo;
using app::frmWZSe;

// Every test starts from three seeded violations, each stored with its ledger row of fine less
// collected. They differ in what the search looks at: one on an east shop's vehicle, one on a west
// shop's, and one on a plate that belongs to no vehicle, so the full list and a search can be told
// apart.
class Violations : public FleetOpsTest {
protected:
    void SetUp() override {
        FleetOpsTest::SetUp();
        // Fine 200 and collected 50 give the ledger amount 150, which later tests expect wherever
        // the row must have stayed untouched. The returned id is kept because the change tests
        // look the record up by WZID.
        first = violation(QStringLiteral("WZ20240501093000"), kEastPlate, QStringLiteral("2024-05-01"), "200", "50",
                          QStringLiteral("张三"));
        // The time 18:30 matters: a search whose last day ended at midnight would lose this row.
        violation(QStringLiteral("WZ20240502100000"), kWestPlate, QStringLiteral("2024-05-02 18:30:00"), "100", "100",
                  QStringLiteral("李四"));
        // A plate no vehicle carries.
        violation(QStringLiteral("WZ20240503110000"), QStringLiteral("粤Z99999"), QStringLiteral("2024-05-03"), "50",
                  "0", QStringLiteral("张三丰"));
    }
    static QLineEdit* box(QWidget* d, const char* name) { return d->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // One character at a time, as typed: each changes the text once.
    static void typeIn(QLineEdit* box, const QString& text) {
        // insert() works at the cursor and emits one text change per character, where setText
        // would emit a single one. An empty text makes no change at all, so nothing that hangs on
        // a keystroke runs.
        for (const QChar ch : text) box->insert(QString(ch));
    }
    // The amount boxes check themselves whenever their text changes, so an amount that is no
    // number would show its message here, before any save.
    static void fill(QWidget* d, const QString& plate, const QString& person, const QString& fine,
                     const QString& collected) {
        box(d, "Text1")->setText(plate);
        box(d, "Text5")->setText(person);
        box(d, "Text6")->setText(fine);
        box(d, "Text8")->setText(collected);
    }
    int first = 0;
};

// Opened at the west shop, the page still shows the east vehicle's violation and the plate without
// a vehicle. The shop rule belongs to the search window, not to this list.
TEST_F(Violations, ThePageListsEveryViolationForEveryShop) {
    openViolations(QStringLiteral("西城店"));
    EXPECT_EQ(pageColumn("lstWZ", 0), QStringLiteral("WZ20240501093000,WZ20240502100000,WZ20240503110000"));
    EXPECT_EQ(pageColumn("lstWZ", 6), QStringLiteral("200.00,100.00,50.00"));
    EXPECT_EQ(pageColumn("lstWZ", 7), QStringLiteral("张三,李四,张三丰"));
}

TEST_F(Violations, TheEntryShowsItsNumberAndChecksInOrderBeforeItAsks) {
    openViolations(QStringLiteral("东城店"));
    // The clock is read before the window opens because the number is made from the opening time.
    // The check below allows two seconds between them.
    const QDateTime before = QDateTime::currentDateTime();
    frmWZAdd d(main->context(QStringLiteral("lstWZ")));
    const QString number = d.findChild<QLabel*>(QStringLiteral("Label11"))->text();
    // An assertion that stops the test, since the next lines cut off WZ and read the 14 digits as
    // a time: 20240501093000 would be 2024-05-01 09:30:00.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^WZ\\d{14}$")).match(number).hasMatch()) << number.toStdString();
    const QDateTime at = QDateTime::fromString(number.mid(2), QStringLiteral("yyyyMMddHHmmss"));
    EXPECT_LE(qAbs(at.secsTo(before)), 2);
    EXPECT_EQ(box(&d, "Text6")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(d.date("DTPicker1")->value(), QDate::currentDate());

    // The message is the one box the save must show, and focus names the field the cursor must
    // land in. A null focus marks the case that passes the checks and gets as far as the question.
    struct Case {
        const char* plate;
        const char* person;
        const char* message;
        const char* focus;
    };
    // With both boxes empty the plate is the one complained of, which proves that it is checked
    // before the person.
    const Case cases[] = {
        {"", "", "车牌号不能为空", "Text1"},
        {"", "王五", "车牌号不能为空", "Text1"},
        {"粤A10001", "", "责任人不能为空", "Text5"},
        {"粤A10001", "王五", "您是否确定要添加该项记录", nullptr},  // answered No: nothing stored
    };
    // A widget reports focus only while its window is active, so without showing and activating
    // the window the hasFocus checks below would fail.
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fill(&d, QString::fromUtf8(c.plate), QString::fromUtf8(c.person), QStringLiteral("200"), QStringLiteral("0"));
        script->shown.clear();
        // Assigned anew for each case, so an answer the previous case did not use cannot carry
        // over to the next.
        script->buttons = {ui::No};
        d.save();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        if (c.focus) {
            EXPECT_TRUE(box(&d, c.focus)->hasFocus());
        }
        // The result stays 0 until the dialog is accepted, so this shows that neither a failed
        // check nor a No closes the window as saved.
        EXPECT_EQ(d.result(), 0);
    }
    EXPECT_EQ(violations(number), 0);
    // Answering No keeps what was typed, so the clerk can correct it and save again.
    EXPECT_EQ(box(&d, "Text5")->text(), QStringLiteral("王五"));
}

TEST_F(Violations, AnAmountThatIsNoNumberIsRefusedAsTypedAndStartsAgainAtZero) {
    openViolations(QStringLiteral("东城店"));
    // Empty text and a comma as decimal sign count as no number, while a negative amount is
    // accepted.
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"12a", true}, {"", true}, {"1,5", true}, {"-30", false}, {"88.5", false}};
    for (const char* amount : {"Text6", "Text8"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(amount) + " " + c.typed);
            frmWZAdd d(main->context(QStringLiteral("lstWZ")));
            script->shown.clear();
            // Starting from a valid 7 makes each case a real change of text, the empty one too. It
            // also lets the reset to 0 be told from the opening 0.00 and from an old value left
            // standing.
            box(&d, amount)->setText(QStringLiteral("7"));
            QLineEdit* b = box(&d, amount);
            b->selectAll();
            b->setText(QString::fromUtf8(c.typed));
            // Exactly one message is expected: putting the box back to 0 is itself a text change
            // and must not raise a second one.
            EXPECT_EQ(shown(), c.refused ? QStringList{QStringLiteral("数据格式不正确")} : QStringList{});
            EXPECT_EQ(b->text(), c.refused ? QStringLiteral("0") : QString::fromUtf8(c.typed));
        }
    }
}

TEST_F(Violations, ASavedViolationCarriesItsNetCostInTheLedgerAndTheFullListComesBack) {
    openViolations(QStringLiteral("东城店"));
    // A narrowed list: the save brings back the full one.
    frmWZSe se(main->context(QStringLiteral("lstWZ")));
    // The only violation of this person is on a west vehicle, so the search at the east shop finds
    // nothing. The empty list is the narrowed state that the save has to undo.
    box(&se, "Text1")->setText(QStringLiteral("李四"));
    ASSERT_EQ(pageColumn("lstWZ", 0), QString());

    // The net is the fine less the amount collected, 200.50 - 50.25 = 150.25. It goes below zero
    // when more was collected than fined: 100 - 180 = -80.
    const struct {
        const char* fine;
        const char* collected;
        const char* net;
    } cases[] = {{"200.50", "50.25", "150.25"}, {"100", "180", "-80"}, {"0.1", "0.2", "-0.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.net);
        frmWZAdd d(main->context(QStringLiteral("lstWZ")));
        const QString number = d.number();
        fill(&d, kEastPlate, QStringLiteral("王五"), QString::fromUtf8(c.fine), QString::fromUtf8(c.collected));
        d.date("DTPicker1")->setValue(QDate(2024, 6, 9));
        script->buttons = {ui::Yes};
        d.save();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(violations(number), 1);
        EXPECT_EQ(ledger(number), QString::fromUtf8(c.net));
        // Compares the start of the stored text only, so a time of day after the date does not
        // matter.
        EXPECT_TRUE(ledgerDate(number).startsWith(QStringLiteral("2024-06-09")));
        // The new number carries today's date and comes last. Together with the next check it
        // shows that the seeded rows are back in front of it.
        EXPECT_TRUE(pageColumn("lstWZ", 0).endsWith(number));
        EXPECT_TRUE(pageColumn("lstWZ", 0).startsWith(QStringLiteral("WZ20240501093000,WZ20240502100000")));
        // Numbers go down to the second, so a window opened within the same second would get the
        // number just stored and its save would be refused.
        QTest::qWait(1001);  // the next entry opens a second later
    }
}

TEST_F(Violations, ANumberAnotherDeskTookIsRefusedAndTheNextSaveTakesAFreshOneKeepingWhatWasTyped) {
    openViolations(QStringLiteral("东城店"));
    frmWZAdd d(main->context(QStringLiteral("lstWZ")));
    const QString taken = d.number();
    // Stored after the window has taken its number and before it saves, which is the moment two
    // desks collide.
    violation(taken, kWestPlate, QStringLiteral("2024-05-04"), "10", "0", QStringLiteral("他人"));
    fill(&d, kEastPlate, QStringLiteral("王五"), QStringLiteral("300"), QStringLiteral("0"));
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(d.result(), 0);
    // The question comes first and the refusal second, so the clash shows up at the save, after
    // the Yes. The size is asserted because the next line reads the second entry.
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown()[1].contains(taken)) << shown()[1].toStdString();
    EXPECT_NE(d.number(), taken);
    EXPECT_EQ(box(&d, "Text5")->text(), QStringLiteral("王五"));
    EXPECT_EQ(ledger(taken), QStringLiteral("10"));  // the other desk's row stays as it was

    // The first Yes is used up by the refused save, and the second save asks again.
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(ledger(d.number()), QStringLiteral("300"));
}

TEST_F(Violations, AChangeMovesTheLedgerRowToItsNewPlateDateAndAmountUnderTheSameNumber) {
    openViolations(QStringLiteral("东城店"));
    const QString bh = QStringLiteral("WZ20240501093000");
    // The window takes its violation from the row selected in lstWZ, so the selection has to come
    // before the context is made.
    selectNumber(bh);
    frmWZMo d(main->context(QStringLiteral("lstWZ")));
    EXPECT_EQ(d.number(), bh);
    EXPECT_EQ(box(&d, "Text1")->text(), kEastPlate);
    EXPECT_EQ(box(&d, "Text6")->text(), QStringLiteral("200.00"));
    EXPECT_EQ(d.date("DTPicker1")->value(), QDate(2024, 5, 1));

    // The amounts are checked as the entry checks them, before anything is written.
    script->shown.clear();
    box(&d, "Text8")->setText(QStringLiteral("五十"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("数据格式不正确")});
    EXPECT_EQ(box(&d, "Text8")->text(), QStringLiteral("0"));

    box(&d, "Text1")->setText(kWestPlate);
    box(&d, "Text6")->setText(QStringLiteral("260"));
    box(&d, "Text8")->setText(QStringLiteral("10.5"));
    d.date("DTPicker1")->setValue(QDate(2024, 5, 20));
    script->shown.clear();
    script->buttons = {ui::Yes};
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要修改该项记录")});
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The net is worked out again from the new amounts: 260 - 10.5 = 249.5.
    EXPECT_EQ(ledger(bh), QStringLiteral("249.5"));
    EXPECT_TRUE(ledgerDate(bh).startsWith(QStringLiteral("2024-05-20")));
    // The ledger row is looked up by the unchanged number, so finding the new plate there shows
    // that the row was updated in place.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SerialNumber FROM yzhs WHERE BH = ?"), {bh}).toString(), kWestPlate);
    EXPECT_EQ(scalar(QStringLiteral("SELECT bh FROM wz WHERE WZID = ?"), {first}).toString(), bh);
}

// Every box the clerk can type into in the violation's change is stored by its save.
TEST_F(Violations, EveryBoxOfTheChangeIsStored) {
    openViolations(QStringLiteral("东城店"));
    // The window is opened by record id instead of by the selected row, so the helper can build it
    // without touching the list.
    expectEveryBoxStored(
        script, {"violation", [&] { return std::unique_ptr<QDialog>(new frmWZMo(recordContext(first, main))); },
                 "Command1", {{"Text1", {kWestPlate}}}});
}

// Another desk stores the violation while 修改 is open. A plate change of its vehicle (the
// statements the vehicle edit runs) stays when the clerk changes the place; another desk's fine
// stays when the clerk changes the amount collected, and the ledger row is the fine less it
// (320 - 70 = 250); a fine both changed is refused by name, nothing stored; a violation deleted
// is refused.
TEST_F(Violations, AChangeKeepsWhatAnotherDeskStoredMeanwhile) {
    openViolations(QStringLiteral("东城店"));
    // Builds a new window on the same record for each case, so that it loads what the previous
    // case left in the database.
    const auto window = [&] { return std::unique_ptr<QDialog>(new frmWZMo(recordContext(first, main))); };
    const QString renamed = QStringLiteral("粤A10009");
    const auto plateChange =
        deskRuns({{"UPDATE vehicleitem SET SerialNumber = ? WHERE VehicleItemID = ?", {renamed, east}},
                  {"UPDATE wz SET SN = ? WHERE SN = ?", {renamed, kEastPlate}},
                  {"UPDATE yzhs SET SerialNumber = ? WHERE SerialNumber = ?", {renamed, kEastPlate}}});
    // Sets the fine and its ledger amount together, as the two must agree. The caller works out
    // the second from the amount collected at that point: 320 - 50 = 270, later 300 - 70 = 230.
    const auto fine = [this](int to, int ledgerAmount) {
        return deskRuns({{"UPDATE wz SET WZJE = ? WHERE WZID = ?", {to, first}},
                         {"UPDATE yzhs SET feefix = ? WHERE BH = 'WZ20240501093000'", {ledgerAmount}}});
    };
    // Reads the violation and its ledger row at once, joined by number. The casts drop the
    // decimals, so the amounts compare as plain whole numbers.
    const QString row = QStringLiteral(
        "SELECT w.SN, w.DD, CAST(w.WZJE AS INTEGER), CAST(w.SKJE AS INTEGER), y.SerialNumber, "
        "CAST(y.feefix AS INTEGER) FROM wz w JOIN yzhs y ON y.BH = w.bh WHERE w.WZID = ?");
    // The order matters, as each case builds on the one before: the new plate and place stay from
    // the first, the collected 70 from the second. The deletion has to come last, and it counts
    // rows because the joined query would return none.
    const StaleSave cases[] = {
        {.what = "the place changed over a plate change", .open = window, .ok = "Command1", .other = plateChange,
         .field = "Text2", .typed = QStringLiteral("中山路口"), .check = row, .checkValues = {first},
         .expected = {renamed, "中山路口", "200", "50", renamed, "150"}},
        {.what = "the amount collected changed over another desk's fine", .open = window, .ok = "Command1",
         .other = fine(320, 270), .field = "Text8", .typed = QStringLiteral("70"), .check = row,
         .checkValues = {first}, .expected = {renamed, "中山路口", "320", "70", renamed, "250"}},
        {.what = "the fine changed by both", .open = window, .ok = "Command1", .other = fine(300, 230),
         .field = "Text6", .typed = QStringLiteral("260"), .check = row, .checkValues = {first},
         .expected = {renamed, "中山路口", "300", "70", renamed, "230"}, .refusal = staleRefusal("违章金额", "300.00"),
         .shows = QStringLiteral("300.00")},
        {.what = "the violation deleted", .open = window, .ok = "Command1",
         .other = deskRuns({{"DELETE FROM wz WHERE WZID = ?", {first}},
                            {"DELETE FROM yzhs WHERE BH = 'WZ20240501093000'"}}),
         .field = "Text2", .typed = QStringLiteral("别处"),
         .check = QStringLiteral("SELECT COUNT(*) FROM wz WHERE WZID = ?"), .checkValues = {first}, .expected = {"0"},
         .refusal = QStringLiteral("该违章记录已不存在，未能修改。")},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

TEST_F(Violations, WithoutTheModifyRightTheChangeOnlyShowsTheViolation) {
    openViolations(QStringLiteral("东城店"), {110});
    selectNumber(QStringLiteral("WZ20240501093000"));
    frmWZMo d(main->context(QStringLiteral("lstWZ")));
    EXPECT_TRUE(box(&d, "Text1")->isReadOnly());
    script->shown.clear();
    // save() is called directly, past the locked boxes, to show that it checks the right itself.
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
    EXPECT_EQ(ledger(QStringLiteral("WZ20240501093000")), QStringLiteral("150"));
}

TEST_F(Violations, TheDeleteIsAskedTwiceAndRemovesTheViolationWithItsLedgerRow) {
    // Only the last case removes the row, so the earlier ones find it still there. A No to the
    // first question ends the matter without the second.
    const struct {
        std::deque<int> answers;
        int questions;
        bool removed;
    } cases[] = {{{ui::No}, 1, false}, {{ui::Yes, ui::No}, 2, false}, {{ui::Yes, ui::Yes}, 2, true}};
    const QString bh = QStringLiteral("WZ20240501093000");
    openViolations(QStringLiteral("东城店"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questions);
        frmWZSe se(main->context(QStringLiteral("lstWZ")));
        // Leaves at most the east violation in the list, so the three rows counted after a refused
        // delete can only come from a refill.
        box(&se, "Text3")->setText(QStringLiteral("A1"));
        selectNumber(bh);
        script->shown.clear();
        script->buttons = c.answers;
        app::deleteViolation(*main);
        EXPECT_EQ(shown().size(), c.questions);
        EXPECT_EQ(violations(bh), c.removed ? 0 : 1);
        EXPECT_EQ(ledger(bh), c.removed ? QString() : QStringLiteral("150"));
        // Refilled with every violation, whatever the answers.
        EXPECT_EQ(pageColumn("lstWZ", 0).split(u',').size(), c.removed ? 2 : 3);
    }
    // No row selected: nothing is asked.
    script->shown.clear();
    // The refill may leave a row selected, so the selection is cleared explicitly.
    main->list(QStringLiteral("lstWZ"))->clearSelection();
    app::deleteViolation(*main);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Violations, TheSearchRunsPerKeystrokeWithinTheUserShopAndTakesTheWholeLastDay) {
    // One minute before midnight, to catch a period that stops short of the end of its last day.
    violation(QStringLiteral("WZ20240502235900"), kEastPlate, QStringLiteral("2024-05-02 23:59:00"), "70", "0",
              QStringLiteral("王五"));
    struct Case {
        const char* shop;
        const char* plate;
        const char* person;
        bool dated;
        QDate from, to;
        const char* found;
    };
    const QDate d1(2024, 5, 1), d2(2024, 5, 2);
    // A search for 张 finds 张三 but not 张三丰, whose plate has no vehicle. The empty dates stand in
    // rows that leave the period unticked, so they are not used.
    const Case cases[] = {
        // Only violations of vehicles; at a branch, vehicles now at the branch.
        {"总部", "", "", false, {}, {}, "WZ20240501093000,WZ20240502100000,WZ20240502235900"},
        {"东城店", "", "", false, {}, {}, "WZ20240501093000,WZ20240502235900"},
        {"西城店", "", "", false, {}, {}, "WZ20240502100000"},
        {"总部", "A2", "", false, {}, {}, "WZ20240502100000"},
        {"总部", "", "张", false, {}, {}, "WZ20240501093000"},
        {"总部", "粤A", "李", false, {}, {}, "WZ20240502100000"},
        // The last day counts whole; a first day after the last finds nothing.
        {"总部", "", "", true, d2, d2, "WZ20240502100000,WZ20240502235900"},
        {"总部", "", "", true, d1, d1, "WZ20240501093000"},
        {"总部", "", "", true, d2, d1, ""},
        // A typed % is a wildcard, as a search for anything containing it.
        {"总部", "%", "", false, {}, {}, "WZ20240501093000,WZ20240502100000,WZ20240502235900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + "/" + c.plate + "/" + c.person);
        openViolations(QString::fromUtf8(c.shop));
        frmWZSe d(main->context(QStringLiteral("lstWZ")));
        d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(c.dated);
        // The period is set before the typing because a change of dates does not search by itself.
        if (c.dated) {
            d.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(c.from);
            d.findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(c.to);
        }
        // Typed key by key: each keystroke searches with what the window holds.
        typeIn(box(&d, "Text3"), QString::fromUtf8(c.plate));
        typeIn(box(&d, "Text1"), QString::fromUtf8(c.person));
        // With both boxes empty no key was typed and so no search has run. It is started by hand
        // here, which covers the dated cases too.
        if (!*c.plate && !*c.person) d.search();
        EXPECT_EQ(pageColumn("lstWZ", 0), QString::fromUtf8(c.found));
    }
}

TEST_F(Violations, ChangingOnlyTheDatesWaitsForTheNextSearch) {
    openViolations(QStringLiteral("总部"));
    frmWZSe d(main->context(QStringLiteral("lstWZ")));
    typeIn(box(&d, "Text3"), QStringLiteral("粤"));
    const QString all = pageColumn("lstWZ", 0);
    d.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    EXPECT_EQ(pageColumn("lstWZ", 0), all);
    // Emptying the box searches once more, with the period now.
    box(&d, "Text3")->clear();
    // The period still has the dates the window opened with, and none of the seeded 2024
    // violations falls in it, so the list comes out empty.
    EXPECT_EQ(pageColumn("lstWZ", 0), QString());
}

TEST_F(Violations, TheExportWritesTheNumberedRowsUnderTheListHeaders) {
    openViolations(QStringLiteral("总部"));
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("wz"))};
    const QString file = app::exportViolations(*main);
    ASSERT_FALSE(file.isEmpty());
    const QHash<QString, QString> c = readSheet(file);
    // The first 编号 heads the running row number and the second the violation's own number, which
    // moves the page's columns one to the right: the person, column 7 on the page, lands in I.
    const QStringList headers = {"编号", "编号", "车牌号", "违章时间", "地点", "原因", "处理地点",
                                 "违章金额", "责任人", "处理方法", "收款金额", "备注"};
    for (int i = 0; i < headers.size(); ++i)
        EXPECT_EQ(c.value(QChar(u'A' + i) + QStringLiteral("1")), headers[i]) << i;
    EXPECT_EQ(c.value(QStringLiteral("A2")), QStringLiteral("1"));
    EXPECT_EQ(c.value(QStringLiteral("B2")), QStringLiteral("WZ20240501093000"));
    EXPECT_EQ(c.value(QStringLiteral("I4")), QStringLiteral("张三丰"));
    // Rows 2 to 4 hold the three violations, so an empty A5 shows that nothing follows them.
    EXPECT_EQ(c.value(QStringLiteral("A5")), QString());
}

}  // namespace
}  // namespace zarv::test
