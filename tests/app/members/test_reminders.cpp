// Payment reminders and the payments taken on them, payment records, and the
// deposits awaiting refund with their refund.
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/members/RecordLists.h"
#include "app/members/Settlements.h"
#include "tests/app/main/SheetCells.h"
#include "tests/app/members/MemberTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::members::RecordList;

// A list window is opened by name, and a detail window is opened over it on one record. The tests
// type into the detail window, call its pay or refund, then check both the database and the list's
// rows. The list must outlive the detail window opened from its context; the tests declare the
// list first, so it is destroyed last.
class ReminderTest : public MemberTest {
protected:
    // The cast is unchecked, so `name` must be a window whose class is RecordList, such as
    // frmTiS11 or frmTYJ. Ownership passes from the factory's pointer to the returned one, and the
    // caller closes the window by dropping it.
    std::unique_ptr<RecordList> listWindow(const char* name) {
        app::WindowContext c;
        c.session = app::Session(QStringLiteral("收银员甲"), QStringLiteral("总部"), nullptr);
        std::unique_ptr<QDialog> d = app::createWindow(QString::fromLatin1(name), c);
        return std::unique_ptr<RecordList>(static_cast<RecordList*>(d.release()));
    }
    // The window opened on the row of `id`.
    template <class W>
    std::unique_ptr<W> openOn(RecordList& list, const char* name, int id) {
        // Starting from the list's own context ties the new window to this list, which is how a
        // payment or refund can refill the rows the tests read afterwards. Just the key is set, to
        // name the record.
        app::WindowContext c = list.context();
        c.key = app::toKey(id);
        std::unique_ptr<QDialog> d = app::createWindow(QString::fromLatin1(name), c);
        // W has to be the class the factory builds for `name`; nothing checks it at run time.
        return std::unique_ptr<W>(static_cast<W*>(d.release()));
    }
    // Reads the cells from the list's model, not from the database, so a list that was not
    // refilled after a change shows up as a failure. An empty list gives an empty result, so
    // callers using first() check the row count beforehand or expect a row.
    static QStringList column(const RecordList& w, int col) {
        QStringList out;
        const app::RecordTableModel* r = w.list()->records();
        for (int i = 0; i < r->rowCount(); ++i) out << r->text(i, col);
        return out;
    }
};

// Runs a part payment, a full payment and a payment of one cent, each against a fresh reminder for
// 1000. Paying does not edit the reminder's amounts in place: the old row is marked as paid and a
// new row carries what was paid and what is left.
TEST_F(ReminderTest, APaymentClosesTheReminderAndWritesItsSuccessorReceiptAndPrepaid) {
    const int member = addMember(QStringLiteral("M001"), QStringLiteral("客户M001"));
    // The contract number is the one given to the reminders below, which is how the payment window
    // is expected to arrive at the fee row created next.
    const int hire = insert(QStringLiteral("hire"), QStringLiteral("HireID"), {{"CustomerID", member}, {"PactID", "HT20260501"}, {"Status", ""}});
    const int fee = insert(QStringLiteral("hirefee"), QStringLiteral("HireFeeID"), {{"HireID", hire}, {"yj", "100"}});
    // The amount left is 1000 less the payment, shown with two decimals: 1000 - 300 gives 700.00
    // and 1000 - 0.01 gives 999.99. The successor stays on the list unless nothing is left, as in
    // the second case.
    struct Case {
        const char* paid;
        const char* owedAfter;
        bool stillOpen;
    } cases[] = {{"300", "700.00", true}, {"1000", "0.00", false}, {"0.01", "999.99", true}};
    for (const Case& c : cases) {
        const int id = addReminder(QStringLiteral("HT20260501"), QStringLiteral("M001"), QStringLiteral("1000"));
        auto list = listWindow("frmTiS11");
        auto w = openOn<app::members::frmTiS11Show>(*list, "frmTiS11Show", id);
        // The fee row is already known when the window opens, before anything is paid.
        EXPECT_EQ(w->feeRow(), QString::number(fee));
        EXPECT_DOUBLE_EQ(w->text("Text9").toDouble(), 1000);
        w->setText("Text8", QString::fromLatin1(c.paid));
        // The amount left follows the typed payment at once; pay has not been called yet.
        EXPECT_EQ(w->text("Text9"), QString::fromLatin1(c.owedAfter));
        // The cases share one fee row, so its prepaid sum grows: 100 before the first payment, 400
        // before the second and 1400 before the third. Each case therefore compares against a
        // fresh reading and not against 100.
        const double prepaidBefore = money(QStringLiteral("SELECT yj FROM hirefee WHERE HireFeeID = ?"), {fee});
        w->pay();
        EXPECT_EQ(shown(), QStringList{}) << c.paid;
        EXPECT_EQ(value(QStringLiteral("SELECT status FROM fktx WHERE FKTXID = ?"), {id}).toString(), QStringLiteral("本期已付"));
        // The id of the row written by this payment. It must be higher than the reminder's, and
        // the test stops here otherwise, because the queries below would read the wrong row.
        const int next = w->paidRow();
        ASSERT_GT(next, id);
        EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT YK FROM fktx WHERE FKTXID = ?"), {next}),
                         QString::fromLatin1(c.owedAfter).toDouble());
        EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT JK FROM fktx WHERE FKTXID = ?"), {next}),
                         QString::fromLatin1(c.paid).toDouble());
        // Receipts from earlier cases stay in the table, so the newest id is put first to reach
        // this payment's receipt.
        EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT sk FROM skjl ORDER BY skjlID DESC")), QString::fromLatin1(c.paid).toDouble());
        EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT yj FROM hirefee WHERE HireFeeID = ?"), {fee}),
                         prepaidBefore + QString::fromLatin1(c.paid).toDouble());
        // The list refilled: the paid reminder has gone, its successor is there while something is owed.
        const QStringList keys = [&] {
            // Record keys are collected instead of contract numbers, since the old reminder and
            // its successor share the same contract.
            QStringList k;
            for (int i = 0; i < list->list()->records()->rowCount(); ++i) k << list->list()->records()->key(i);
            return k;
        }();
        EXPECT_FALSE(keys.contains(app::toKey(id)));
        // In the 1000 case the successor row exists in the table with 0 owed but must not be
        // listed, while 700.00 and 999.99 keep it there.
        EXPECT_EQ(keys.contains(app::toKey(next)), c.stillOpen) << c.paid;
        // A window that has taken its payment cannot be used to take another.
        EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
        // Leaves nothing owed on this case's successor, so it does not stay open into the next
        // case.
        exec(QStringLiteral("UPDATE fktx SET YK = 0"));
    }
}

// Goes through three refusals in one window and reads the messages together at the end, so their
// order matters: the cleared amount, then the payment of zero, then the payment above the debt.
TEST_F(ReminderTest, NothingNoNumberAndMoreThanOwedAreRefusedAndTheOwedAmountIsTheReminders) {
    const int id = addReminder(QStringLiteral("HT1"), QStringLiteral("M001"), QStringLiteral("500"));
    auto list = listWindow("frmTiS11");
    auto w = openOn<app::members::frmTiS11Show>(*list, "frmTiS11Show", id);
    EXPECT_TRUE(w->field("Text6")->isReadOnly());
    // Text9 cannot be typed into, yet it still changes when Text8 does, as the -0.01 further down
    // shows.
    EXPECT_FALSE(w->field("Text9")->isEnabled());
    // Clearing the amount raises the first expected message right away and puts 0.00 back, so the
    // pay call that follows sees a zero and not an empty text.
    w->field("Text8")->clear();
    EXPECT_EQ(w->text("Text8"), QStringLiteral("0.00"));
    w->pay();
    w->setText("Text8", QStringLiteral("500.01"));  // more than is owed
    // 500 - 500.01 is shown as a negative rest; typing too much is allowed, and the refusal comes
    // from pay.
    EXPECT_EQ(w->text("Text9"), QStringLiteral("-0.01"));
    w->pay();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("类型错误"), QStringLiteral("本次付款金额必须大于0"),
                                    QStringLiteral("本次付款金额不能大于未付金额")}));
    // A refused payment leaves no trace: the reminder's status is still NULL and no receipt was
    // written.
    EXPECT_TRUE(value(QStringLiteral("SELECT status FROM fktx WHERE FKTXID = ?"), {id}).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM skjl")).toInt(), 0);
}

// Both windows are opened while 500 is owed, so the second one holds an outdated view when it
// pays. The refusal has to come from the state of the stored reminder, because nothing in the
// second window itself has changed.
TEST_F(ReminderTest, TwoWindowsPayingOneReminderStoreOnePayment) {
    const int id = addReminder(QStringLiteral("HT1"), QStringLiteral("M001"), QStringLiteral("500"));
    auto list = listWindow("frmTiS11");
    auto first = openOn<app::members::frmTiS11Show>(*list, "frmTiS11Show", id);
    auto second = openOn<app::members::frmTiS11Show>(*list, "frmTiS11Show", id);
    first->setText("Text8", QStringLiteral("100"));
    second->setText("Text8", QStringLiteral("200"));
    first->pay();
    second->pay();
    ASSERT_EQ(script->shown.size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("已经付款"))) << qPrintable(shown().first());
    // Two rows are the original reminder and the successor from the first payment. A second stored
    // payment would have added another.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM fktx")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM skjl")).toInt(), 1);
    // The refused window keeps its button, unlike a window whose payment was stored.
    EXPECT_TRUE(second->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
    // Stops here on an empty list, since the next line takes the first cell. What remains is the
    // successor, owing 500 - 100 = 400; the second window's 200 would have left 300.
    ASSERT_EQ(list->list()->records()->rowCount(), 1);
    EXPECT_DOUBLE_EQ(column(*list, 5).first().toDouble(), 400);
}

TEST_F(ReminderTest, TheReceiptShowsThePaymentItWasPrintedFor) {
    const int id = addReminder(QStringLiteral("HT77"), QStringLiteral("M001"), QStringLiteral("500"));
    addReminder(QStringLiteral("HT88"), QStringLiteral("M002"), QStringLiteral("400"));  // the same amounts paid
    auto list = listWindow("frmTiS11");
    auto w = openOn<app::members::frmTiS11Show>(*list, "frmTiS11Show", id);
    w->setText("Text8", QStringLiteral("100"));
    w->pay();
    // Added after the payment, so its id is higher than the paid row's, and then given the same
    // 100 paid and 400 owed. A receipt that took the newest row or matched on amounts would print
    // HT88; going by the row's key is what yields HT77.
    const int other = addReminder(QStringLiteral("HT88"), QStringLiteral("M002"), QStringLiteral("400"));
    exec(QStringLiteral("UPDATE fktx SET JK = 100 WHERE FKTXID = ?"), {other});
    // The key is the row the payment wrote, not the reminder's `id`, because the paid amount
    // stands on that new row.
    const QByteArray pdf = renderRecord("drpFK", "SKD", w->paidRow());
    keepPagePng(pdf, QStringLiteral("drpFK"));
    const QString text = squeezed(pdfPages(pdf).join(u'\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("收款单")));
    EXPECT_TRUE(text.contains(QStringLiteral("HT77")));
    EXPECT_FALSE(text.contains(QStringLiteral("HT88")));
    // The rest after the payment, 500 - 100.
    EXPECT_TRUE(text.contains(QStringLiteral("400")));
}

// The same row is read through two lists: the reminders show when its rest falls due, and the
// payment records show when its money was taken.
TEST_F(ReminderTest, PaymentRecordsShowWhenEachPaymentWasTaken) {
    const int id = addReminder(QStringLiteral("HT5"), QStringLiteral("M001"), QStringLiteral("500"));
    auto reminders = listWindow("frmTiS11");
    auto w = openOn<app::members::frmTiS11Show>(*reminders, "frmTiS11Show", id);
    w->setText("Text8", QStringLiteral("200"));
    // The day is read on both sides of the payment and either value is accepted below, so a run
    // that passes midnight does not fail.
    const QString before = QDate::currentDate().toString(Qt::ISODate);
    w->pay();
    const QString after = QDate::currentDate().toString(Qt::ISODate);
    ASSERT_GT(w->paidRow(), id);
    // The due date is taken from the window instead of being worked out here, so the list is held
    // to the very date the window showed.
    const QString due = w->date("DTPicker5")->text();
    // The rest is due in 30 days: the reminders say so under "付款时间".
    ASSERT_EQ(reminders->list()->records()->rowCount(), 1);
    EXPECT_TRUE(column(*reminders, 6).first().startsWith(due)) << qPrintable(column(*reminders, 6).first());
    // The payment records give the day it was paid; the row stored without that time shows its date.
    auto records = listWindow("frmTiS12");
    // The payment's row comes first with 200.00, and the original reminder follows with 0.00
    // because nothing was paid on that row itself. The dates below rely on this order.
    ASSERT_EQ(column(*records, 3), (QStringList{"200.00", "0.00"}));
    const QStringList when = column(*records, 4);
    EXPECT_TRUE(when.value(0).startsWith(before) || when.value(0).startsWith(after)) << qPrintable(when.join(u','));
    EXPECT_TRUE(when.value(1).startsWith(QStringLiteral("2026-06-01"))) << qPrintable(when.join(u','));
}

// Runs the same query steps against both lists. The ticks and fields pair up crosswise: Check2
// applies Text1, the customer number, and Check1 applies Text2, the contract number.
TEST_F(ReminderTest, QueryByOneTickAllWithNoneNothingWithBoth) {
    addReminder(QStringLiteral("HT1"), QStringLiteral("M001"), QStringLiteral("1000"));
    addReminder(QStringLiteral("HT2"), QStringLiteral("M002"), QStringLiteral("900"));
    const int paid = addReminder(QStringLiteral("HT2"), QStringLiteral("M002"), QStringLiteral("50"));
    // Marked as paid, this row disappears from the open reminders but stays among the payment
    // records. M002 is therefore expected once in the first list and twice in the second.
    exec(QStringLiteral("UPDATE fktx SET status = '本期已付' WHERE FKTXID = ?"), {paid});
    for (const char* window : {"frmTiS11", "frmTiS12"}) {
        auto list = listWindow(window);
        // The customer number stands in the first column of the reminders and in the second column
        // of the records.
        const int numberColumn = QLatin1String(window) == QLatin1String("frmTiS11") ? 0 : 1;
        // The list's definition names its query window, and the list's context makes the query
        // fill this list.
        std::unique_ptr<QDialog> d = app::createWindow(QString::fromLatin1(list->def().query), list->context());
        auto* q = static_cast<app::members::RecordListQuery*>(d.get());
        q->check("Check2")->setChecked(true);
        q->field("Text1")->setText(QStringLiteral("M002"));
        q->run();
        const QStringList reminders{QStringLiteral("M002")}, records{QStringLiteral("M002"), QStringLiteral("M002")};
        EXPECT_EQ(column(*list, numberColumn), numberColumn == 0 ? reminders : records) << window;
        q->check("Check1")->setChecked(true);
        // The result of the previous query stays in place; the list is neither emptied nor
        // narrowed further.
        q->run();  // both ticked: nothing
        EXPECT_EQ(column(*list, numberColumn), numberColumn == 0 ? reminders : records) << window;
        q->check("Check2")->setChecked(false);
        q->field("Text2")->setText(QStringLiteral("HT1"));
        q->run();
        EXPECT_EQ(column(*list, numberColumn), QStringList{QStringLiteral("M001")}) << window;
        q->check("Check1")->setChecked(false);
        q->run();
        // Without a tick the texts still standing in the fields are ignored: two open reminders,
        // or three records including the paid one.
        EXPECT_EQ(list->list()->records()->rowCount(), numberColumn == 0 ? 2 : 3) << window;
    }
}

TEST_F(ReminderTest, ExportsWriteTheirHeadersRowsAndExactTotal) {
    addReminder(QStringLiteral("HT1"), QStringLiteral("M001"), QStringLiteral("0.10"));
    addReminder(QStringLiteral("HT2"), QStringLiteral("M002"), QStringLiteral("0.20"));
    QTemporaryDir dir;
    // The first header must be the amount's column, because the money cells are looked up under
    // it.
    struct Case {
        const char* window;
        const char* headers[3];
    } cases[] = {{"frmTiS11", {"未付金额", "电话", "金额总计(元)"}}, {"frmTiS12", {"付款金额", "合同编号", "金额总计(元)"}}};
    for (const Case& c : cases) {
        auto list = listWindow(c.window);
        // Queues the path that the export gets as its answer when it asks for a file.
        script->files = {dir.filePath(QString::fromLatin1(c.window) + QStringLiteral(".xlsx"))};
        const QString path = list->exportRows();
        const QString cells = workbookText(path);
        // The amounts and their total, under the amount's header, as money.
        const QStringList money = cellsUnder(readSheet(path), QString::fromUtf8(c.headers[0]));
        // Two rows and the total below them.
        EXPECT_EQ(money.size(), 3) << c.window;
        expectMoney(path, money, c.window);
        for (const char* h : c.headers) EXPECT_TRUE(cells.contains(QString::fromUtf8(h))) << c.window << h;
        EXPECT_TRUE(cells.contains(QStringLiteral("HT2"))) << c.window;
        // 0.1 + 0.2 exactly for the reminders; nothing paid yet in the records.
        if (QLatin1String(c.window) == QLatin1String("frmTiS11")) {
            // Adding 0.1 and 0.2 as doubles gives 0.30000000000000004, so a cell holding exactly
            // 0.3 shows that the total is not a plain floating-point sum.
            EXPECT_TRUE(cells.contains(QStringLiteral("<v>0.3</v>"))) << qPrintable(cells);
        }
    }
    // Nothing deletes a reminder.
    auto list = listWindow("frmTiS11");
    EXPECT_FALSE(list->findChild<QAction*>(QStringLiteral("Toolbar13.Buttons(3)"))->isEnabled());
}

// --- Deposits ---------------------------------------------------------------------------------------

TEST_F(ReminderTest, RefundsAreCheckedAgainstTheDepositAndTheViolations) {
    // Each deposit is 500, so a refund may lie between 0 and 500 inclusive. Zero is accepted just
    // when violations are filled in, which is why it appears once refused and once stored.
    struct Case {
        const char* amount;
        const char* violations;
        const char* message;  // nullptr: stored
    } cases[] = {
        {"-1", "", "退款金额不能小于0"},
        {"500.01", "", "退款金额不能大于押金金额"},
        {"0", "", "退款金额为0时请填写违章情况"},
        {"0", "闯红灯一次", nullptr},
        {"500", "", nullptr},
        {"120.5", "", nullptr},
    };
    for (const Case& c : cases) {
        // A new deposit for each case; both ways out of the loop delete it, so the list opened
        // next holds exactly one row.
        const int id = addDeposit(QStringLiteral("HT9"), QStringLiteral("M009"), QStringLiteral("500"));
        auto list = listWindow("frmTYJ");
        ASSERT_EQ(list->list()->records()->rowCount(), 1);
        auto w = openOn<app::members::frmTYJShow>(*list, "frmTYJShow", id);
        w->setText("Text8", QString::fromLatin1(c.amount));
        w->setText("Text6", QString::fromUtf8(c.violations));
        // Drops messages raised while the fields were being filled, leaving those from the refund
        // itself.
        script->shown.clear();
        w->refund();
        if (c.message) {
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.amount;
            // The refund column stays NULL after a refusal, which keeps it apart from a stored
            // refund of 0. The button stays usable so the amount can be corrected.
            EXPECT_TRUE(value(QStringLiteral("SELECT tk FROM dzyj WHERE DZYJID = ?"), {id}).isNull());
            EXPECT_TRUE(w->refundButton()->isEnabled());
            exec(QStringLiteral("DELETE FROM dzyj"));
            continue;
        }
        EXPECT_EQ(shown(), QStringList{}) << c.amount;
        EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT tk FROM dzyj WHERE DZYJID = ?"), {id}), QString::fromLatin1(c.amount).toDouble());
        EXPECT_EQ(value(QStringLiteral("SELECT status FROM dzyj WHERE DZYJID = ?"), {id}).toString(), QStringLiteral("已结清"));
        EXPECT_FALSE(w->refundButton()->isEnabled());
        EXPECT_EQ(list->list()->records()->rowCount(), 0);  // the awaiting list refilled
        exec(QStringLiteral("DELETE FROM dzyj"));
    }
}

// Opens two windows before either refunds, so the second still believes the deposit is unpaid. The
// 300 stored first must survive the attempt with 400.
TEST_F(ReminderTest, ARefundedDepositOpensWithoutRefundAndASecondRefundIsRefused) {
    const int id = addDeposit(QStringLiteral("HT9"), QStringLiteral("M009"), QStringLiteral("500"));
    auto list = listWindow("frmTYJ");
    auto first = openOn<app::members::frmTYJShow>(*list, "frmTYJShow", id);
    auto second = openOn<app::members::frmTYJShow>(*list, "frmTYJShow", id);
    first->setText("Text8", QStringLiteral("300"));
    first->refund();
    second->setText("Text8", QStringLiteral("400"));
    second->refund();
    ASSERT_EQ(script->shown.size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("已经退款"))) << qPrintable(shown().first());
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT tk FROM dzyj WHERE DZYJID = ?"), {id}), 300);
    // The key still opens the deposit though the awaiting list has dropped it; the window then
    // comes up with its refund button already disabled.
    auto again = openOn<app::members::frmTYJShow>(*list, "frmTYJShow", id);
    EXPECT_FALSE(again->refundButton()->isEnabled());
    // The refunded records list it with its refund, and their export totals it.
    auto records = listWindow("frmTYJJL");
    ASSERT_EQ(records->list()->records()->rowCount(), 1);
    EXPECT_DOUBLE_EQ(column(*records, 8).first().toDouble(), 300);
    QTemporaryDir dir;
    script->files = {dir.filePath(QStringLiteral("refunds.xlsx"))};
    const QString path = records->exportRows();
    const QString cells = workbookText(path);
    for (const char* text : {"退款金额", "违章情况", "金额总计(元)", "HT9", "<v>300</v>"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(text))) << text;
    // The deposit, the refund and the refunds' total as money.
    const QHash<QString, QString> sheet = readSheet(path);
    // Joins the cells of both amount columns so that one call checks the number format of deposits
    // and refunds alike.
    expectMoney(path, cellsUnder(sheet, QStringLiteral("押金金额")) + cellsUnder(sheet, QStringLiteral("退款金额")),
                "frmTYJJL");
    // With a single refund in the list, the total equals that refund.
    EXPECT_EQ(sheet.value(QStringLiteral("J3")), QStringLiteral("300"));
}

TEST_F(ReminderTest, TheRefundFormPrintsTheDepositAsStored) {
    const int id = addDeposit(QStringLiteral("HT9"), QStringLiteral("M009"), QStringLiteral("500"));
    // Written straight to the table with no refund window involved, so the printed 120 and
    // violation text can come from nowhere but the stored row.
    exec(QStringLiteral("UPDATE dzyj SET tk = 120, tksj = '2026-06-01 10:00:00', WZ = '超速' WHERE DZYJID = ?"), {id});
    const QByteArray pdf = renderRecord("drpTK", "TK", id);
    const QString text = squeezed(pdfPages(pdf).join(u'\n'));
    for (const char* t : {"退违章押金表", "HT9", "京B5678", "超速", "退款金额", "120"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << qPrintable(text);
}

}  // namespace
}  // namespace zarv::test
