// The top-up with its receipts, the account password and the top-up and
// receipt records.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/common/PageList.h"
#include "app/members/Receipt.h"
#include "app/members/TopUp.h"
#include "app/members/TopUpRecords.h"
#include "platform/settings/Settings.h"
#include "tests/app/main/SheetCells.h"
#include "tests/app/members/MemberTest.h"
#include "tests/platform/report/PdfText.h"

namespace zarv::test {
namespace {

using app::members::frmCZ;
using app::members::frmCZGM;

// Fixture for the top-up window without a main window around it: a test builds a frmCZ straight
// from context() and calls its methods. Messages the window raises are read back with shown(), and
// script->shown.clear() starts that list afresh.
class TopUpTest : public MemberTest {
protected:
    // The user name in the session matters to the expectations: the clerk box starts at the
    // employee of this user (员工收银员甲), and the receipt prints the name itself as 收银:收银员甲.
    app::WindowContext context() {
        app::WindowContext c;
        c.session = app::Session(QStringLiteral("收银员甲"), QStringLiteral("东城店"), nullptr);
        return c;
    }
    // focusWidget() gives the child that last took the focus inside this window, even when the
    // window is not the active one, so the check does not hang on the window system. An empty text
    // means that no child has taken it.
    QString focused(QWidget& w) const { return w.focusWidget() ? w.focusWidget()->objectName() : QString(); }
    // A top-up window with the card, the amount and the clerk filled in.
    std::unique_ptr<frmCZ> filled(const QString& card, const QString& amount) {
        // Held by pointer because a QWidget can be neither copied nor moved. The card goes in
        // first and sets off the lookup, so the customer must already be in the database when this
        // is called.
        auto w = std::make_unique<frmCZ>(context());
        w->setText("Text1", card);
        w->setText("Text6", amount);
        w->setText("Combo5", QStringLiteral("甲"));
        return w;
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // A file that can't be opened gives empty bytes instead of an error, so it shows up as
        // text missing from the receipt.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(TopUpTest, TheCardNumberLooksUpTheCustomerAndTheBalanceAsItIsTyped) {
    // The last value is the opening balance, which Text7 has to show after the lookup.
    addMember(QStringLiteral("M001"), QStringLiteral("张会员"), QStringLiteral("150"));
    frmCZ w(context());
    w.show();
    // The receipt number is there before anything is typed; a stored top-up takes it over as its
    // bh.
    EXPECT_TRUE(w.text("Text10").startsWith(QStringLiteral("SKD")));
    // keyClicks sends one key at a time, so the window also passes through "M", "M0" and "M00",
    // which belong to nobody, before "M001" matches.
    QTest::keyClicks(w.field("Text1"), QStringLiteral("M001"));
    EXPECT_EQ(w.text("Text5"), QStringLiteral("张会员"));
    EXPECT_EQ(w.text("Text2"), QStringLiteral("普卡会员"));
    EXPECT_EQ(w.text("Text14"), QStringLiteral("010-6655"));
    EXPECT_DOUBLE_EQ(w.text("Text7").toDouble(), 150);
    QTest::keyClicks(w.field("Text1"), QStringLiteral("9"));  // M0019: nobody
    // The details of M001 must go as soon as the number no longer fits, or another card would
    // stand beside this customer's name and balance.
    for (const char* f : {"Text5", "Text2", "Text14", "Text7"}) EXPECT_TRUE(w.text(f).isEmpty()) << f;
}

TEST_F(TopUpTest, ChecksRunInOrderAndStoreNothing) {
    addMember(QStringLiteral("M001"), QStringLiteral("张会员"), QStringLiteral("150"));
    // Each row spoils one input and leaves the other two good, so the single message belongs to
    // that check. Zero is refused like a negative amount, although the message speaks of less than
    // 0.
    struct Case {
        const char* card;
        const char* amount;
        const char* clerk;
        const char* message;
        const char* focus;  // "" where the focus stays
    } cases[] = {
        {"", "100", "甲", "会员卡号不能为空", "Text1"},
        {"X9", "100", "甲", "会员卡号错误", ""},
        {"M001", "0", "甲", "冲值金额不能小于0", "Text6"},
        {"M001", "-5", "甲", "冲值金额不能小于0", "Text6"},
        {"M001", "100", "", "经办人不能为空", "Combo5"},
    };
    for (const Case& c : cases) {
        // A new window for each row, so that no text, focus or button state carries over from the
        // row before.
        frmCZ w(context());
        w.show();
        w.setText("Text1", QString::fromUtf8(c.card));
        w.setText("Text6", QString::fromUtf8(c.amount));
        w.setText("Combo5", QString::fromUtf8(c.clerk));
        // The focus is parked in a box no check uses. A check that moves it can then be told from
        // one that leaves it, as the unknown card X9 does.
        w.field("Text16")->setFocus();
        // Filling the boxes can raise messages of its own, as an amount that is no number does,
        // and those of earlier rows are still in the list.
        script->shown.clear();
        w.topUp();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        // *c.focus is the first character, which is the terminating zero for "", so an empty entry
        // selects the parked box.
        const QString expected = *c.focus ? QString::fromUtf8(c.focus) : QStringLiteral("Text16");
        EXPECT_EQ(focused(w), expected) << c.message;
        // After a refusal the user must be able to correct the input and try again; only a stored
        // top-up disables the button.
        EXPECT_TRUE(w.okButton()->isEnabled());
    }
    // Counted once after the loop: none of the five attempts may have left a record.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM czjl")).toInt(), 0);
}

TEST_F(TopUpTest, TheClerkIsPickedFromTheEmployeesAndStartsAtTheUser) {
    // The employee belonging to this user is named 员工收银员甲, so the start value below proves that
    // the box goes from the user to the employee and does not just show the user name.
    addUser(QStringLiteral("收银员甲"), QVariant(), rightsText());
    // An employee without a user account has to be offered as well.
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName) VALUES ('张三')"));
    frmCZ w(context());
    QComboBox* clerk = w.box("Combo5");
    EXPECT_FALSE(clerk->isEditable());
    EXPECT_EQ(clerk->currentText(), QStringLiteral("员工收银员甲"));
    // findText gives -1 for a missing entry, so 0 or more means that the name is listed.
    EXPECT_GE(clerk->findText(QStringLiteral("张三")), 0);
}

TEST_F(TopUpTest, AnAmountThatIsNoNumberIsPutBackToZero) {
    frmCZ w(context());
    // Clearing leaves "", which is no number, and the window reacts at once. Exactly one message
    // is expected: the "0" it writes back is a valid amount and must not raise a second one.
    w.field("Text6")->clear();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
    EXPECT_EQ(w.text("Text6"), QStringLiteral("0"));
}

TEST_F(TopUpTest, ATopUpRaisesBothBalancesAndPrintsTwoReceiptsWithTheBalanceBefore) {
    addMember(QStringLiteral("M001"), QStringLiteral("张会员"), QStringLiteral("150"));
    // Shop name and greeting are set before the top-up because the receipts are expected to carry
    // both.
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_MC"), QStringLiteral("北城租车"));
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_WHY"), QStringLiteral("欢迎再次光临"));
    QTemporaryDir dir;
    // The receipts go to a temporary folder that disappears with dir, which lets the test count
    // the files.
    app::members::setReceiptFolder(dir.path());
    auto filledWindow = filled(QStringLiteral("M001"), QStringLiteral("100"));
    frmCZ& w = *filledWindow;
    w.topUp();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("冲值成功")});
    // The button goes off after success, so a second click can't book the same amount again.
    EXPECT_FALSE(w.okButton()->isEnabled());
    // The balance is kept twice, in jf.ZHYE and in customer.Account. Both go from 150 to 150 + 100
    // = 250 and must stay equal.
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT ZHYE FROM jf WHERE CustomerNumber = 'M001'")), 250);
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT Account FROM customer WHERE CustomerNumber = 'M001'")), 250);
    // The record carries the number the window showed, so receipt and record can be matched.
    EXPECT_EQ(value(QStringLiteral("SELECT bh FROM czjl")).toString(), w.text("Text10"));
    EXPECT_DOUBLE_EQ(w.text("Text7").toDouble(), 250);
    const QStringList receipts = QDir(dir.path()).entryList({QStringLiteral("*.pdf")});
    // ASSERT, not EXPECT: receipts.first() further down needs at least one file.
    ASSERT_EQ(receipts.size(), 2);
    for (const QString& r : receipts) {
        // Line 11 holds the balance before the top-up.
        const QString text = squeezed(pdfDrawnText(read(dir.filePath(r))));
        // Both balances are looked for in each receipt: 额：150 is the one before and 余额250 the one
        // after the 100 was added. Taking both from the database after the write would lose the
        // 150.
        for (const char* line : {"北城", "会员卡号:", "张会员", "成功充值100", "额：150", "余额250", "收银:收银员甲", "欢迎再次光临"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << " in " << qPrintable(text);
    }
    keepPagePng(read(dir.filePath(receipts.first())), QStringLiteral("top-up-receipt"));
}

TEST_F(TopUpTest, AFailedWriteStoresNothingAndPrintsNothing) {
    addMember(QStringLiteral("M001"), QStringLiteral("张会员"), QStringLiteral("150"));
    QTemporaryDir dir;
    app::members::setReceiptFolder(dir.path());
    auto filledWindow = filled(QStringLiteral("M001"), QStringLiteral("100"));
    frmCZ& w = *filledWindow;
    // The customer row goes after the lookup: the third write is refused.
    exec(QStringLiteral("DELETE FROM customer WHERE CustomerNumber = 'M001'"));
    w.topUp();
    // ASSERT because first() on an empty list is not allowed. The wording of the failure is left
    // open; it just must not be the success message.
    ASSERT_EQ(script->shown.size(), 1);
    EXPECT_NE(shown().first(), QStringLiteral("冲值成功"));
    EXPECT_TRUE(w.okButton()->isEnabled());
    // The writes that came before the refused one have to be undone too: no czjl record stays, and
    // ZHYE is back at 150 instead of 250.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM czjl")).toInt(), 0);
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT ZHYE FROM jf WHERE CustomerNumber = 'M001'")), 150);
    // Receipts come after a successful store only, so a customer never holds one for money that
    // was not booked.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(TopUpTest, APrinterThatFailsLeavesTheTopUpStored) {
    addMember(QStringLiteral("M001"), QStringLiteral("张会员"), QStringLiteral("150"));
    // The folder does not exist, so the receipt files can't be created.
    app::members::setReceiptFolder(QStringLiteral("/nonexistent/receipts"));
    auto filledWindow = filled(QStringLiteral("M001"), QStringLiteral("20.5"));
    frmCZ& w = *filledWindow;
    w.topUp();
    // The order matters: success is reported first, then the failed print with the assurance that
    // the top-up is kept.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("冲值成功"), QStringLiteral("小票打印失败，充值已保存。")}));
    // 150 + 20.5 = 170.5 stays booked, since printing lies outside the stored change and its
    // failure takes nothing back.
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT ZHYE FROM jf WHERE CustomerNumber = 'M001'")), 170.5);
}

// --- Account password ------------------------------------------------------------------------------

class PasswordTest : public TopUpTest {
protected:
    // The password window over a top-up window showing the card number.
    QStringList change(const QString& number, const QString& old, const QString& typed, const QString& again) {
        // owner is declared before the dialog and so outlives it. Its Text1 holds the card number,
        // while Text1 of the password window is the old password.
        frmCZ owner(context());
        owner.setText("Text1", number);
        // Drops what the card lookup and earlier calls reported, so the result holds the messages
        // of this one change.
        script->shown.clear();
        std::unique_ptr<QDialog> d = app::createWindow(QStringLiteral("frmCZGM"), context().over(&owner));
        // The cast is unchecked and relies on the window name above being the one that yields a
        // frmCZGM.
        auto* w = static_cast<frmCZGM*>(d.get());
        w->setText("Text1", old);
        w->setText("Text4", typed);
        w->setText("Text13", again);
        w->change();
        return shown();
    }
    QString stored(const QString& number) const {
        return scalar(QStringLiteral("SELECT MM FROM jf WHERE CustomerNumber = ?"), {number}).toString();
    }
};

TEST_F(PasswordTest, AnInitialAccountTakesItsFirstPasswordWithoutTheOldOne) {
    // An account whose stored password equals this default counts as initial, and the window then
    // doesn't ask for the old password.
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_CSMM"), QStringLiteral("888888"));
    addMember(QStringLiteral("M001"), QStringLiteral("初始"), QStringLiteral("0"), QStringLiteral("888888"));
    const QString changed = QStringLiteral("密码修改成功.");
    // The old password is wrong here, yet the message is about the repetition: for an initial
    // account the old one is not looked at.
    EXPECT_EQ(change(QStringLiteral("M001"), QStringLiteral("anything"), QStringLiteral("1234"), QStringLiteral("4321")),
              QStringList{QStringLiteral("两次输入的密码不一致,密码修改未能成功.")});
    // The default is refused as a new password even when both entries agree; with it the account
    // would go on counting as initial.
    EXPECT_EQ(change(QStringLiteral("M001"), QString(), QStringLiteral("888888"), QStringLiteral("888888")),
              QStringList{QStringLiteral("新密码不能为缺省密码,密码修改未能成功.")});
    // Neither refused attempt may have touched the stored value.
    EXPECT_EQ(stored(QStringLiteral("M001")), QStringLiteral("888888"));
    EXPECT_EQ(change(QStringLiteral("M001"), QStringLiteral("anything"), QStringLiteral("1234"), QStringLiteral("1234")),
              QStringList{changed});
    // Stored as its hash, never in clear.
    EXPECT_NE(stored(QStringLiteral("M001")), QStringLiteral("1234"));
    EXPECT_FALSE(stored(QStringLiteral("M001")).contains(QStringLiteral("1234")));
    EXPECT_TRUE(stored(QStringLiteral("M001")).startsWith(QLatin1Char('$')));
    // From now on the old password is asked for.
    EXPECT_EQ(change(QStringLiteral("M001"), QStringLiteral("9999"), QStringLiteral("5678"), QStringLiteral("0000")),
              QStringList{QStringLiteral("原密码输入不正确.")});
    EXPECT_EQ(change(QStringLiteral("M001"), QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("5678")),
              QStringList{changed});
}

TEST_F(PasswordTest, AnOldFormPasswordVerifiesAndIsReplacedByAHash) {
    // This account holds its password in the older stored form, without the leading $ of a hash.
    addMember(QStringLiteral("M002"), QStringLiteral("老会员"), QStringLiteral("0"), QStringLiteral("51"));  // "1"
    EXPECT_EQ(change(QStringLiteral("M002"), QStringLiteral("2"), QStringLiteral("abc"), QStringLiteral("abc")),
              QStringList{QStringLiteral("原密码输入不正确.")});
    // The change needs no separate conversion: the old form is accepted once for the check, and
    // the new password is written as a hash.
    EXPECT_EQ(change(QStringLiteral("M002"), QStringLiteral("1"), QStringLiteral("abc"), QStringLiteral("abc")),
              QStringList{QStringLiteral("密码修改成功.")});
    EXPECT_TRUE(stored(QStringLiteral("M002")).startsWith(QLatin1Char('$')));
}

TEST_F(PasswordTest, AnEmptyNewPasswordIsRefusedFirstAndABoxTakesTwentyCharacters) {
    addMember(QStringLiteral("M003"), QStringLiteral("会员"), QStringLiteral("0"));
    // The empty password also differs from its repetition "y"; the single message shows that
    // emptiness is checked before the comparison.
    EXPECT_EQ(change(QStringLiteral("M003"), QStringLiteral("x"), QString(), QStringLiteral("y")),
              QStringList{QStringLiteral("输入的密码不能为空,密码修改未能成功.")});
    frmCZGM w(nullptr, QStringLiteral("M003"), {});
    for (const char* f : {"Text1", "Text4", "Text13"}) {
        // Typed as keys because a length limit has to stop the user's typing: of 21 characters the
        // last is dropped and 20 stay.
        QTest::keyClicks(w.field(f), QString(21, u'7'));
        EXPECT_EQ(w.text(f).size(), 20) << f;
        EXPECT_EQ(w.field(f)->echoMode(), QLineEdit::Password) << f;
    }
}

TEST_F(PasswordTest, ThePasswordButtonNeedsAKnownCardNumber) {
    frmCZ w(context());
    w.show();
    // Called first with an empty card box and then with a number nobody has; each call ends in its
    // own message and the focus is in the card box.
    w.changePassword();
    w.setText("Text1", QStringLiteral("NOBODY"));
    w.changePassword();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("客户卡号不能为空"), QStringLiteral("客户卡号不存在")}));
    EXPECT_EQ(focused(w), QStringLiteral("Text1"));
}

// --- Top-up and receipt records ----------------------------------------------------------------------

TEST_F(TopUpTest, RecordWindowsNarrowByNumberWithCountAndExactTotal) {
    // The amounts are chosen for the exact total: 0.10 + 0.20 is 0.3 in decimal but
    // 0.30000000000000004 in binary floating point. The bh is put together from card and amount,
    // so the three records get different numbers.
    for (const auto& [number, amount] : {std::pair{"M001", "0.10"}, {"M001", "0.20"}, {"M002", "1000"}})
        insert(QStringLiteral("czjl"), QStringLiteral("czjlID"),
               {{"CusBH", number}, {"CusName", "会员"}, {"JE", amount}, {"DateOn", "2026-05-01 10:00:00"},
                {"Employee", "甲"}, {"bh", QVariant(QStringLiteral("SKD") + QString::fromLatin1(number) + QString::fromLatin1(amount))}});
    insert(QStringLiteral("skjl"), QStringLiteral("skjlID"),
           {{"CusBH", "M001"}, {"CusName", "会员"}, {"sk", "300"}, {"zl", "0"}, {"DateOn", "2026-05-02 10:00:00"},
            {"Employee", "甲"}, {"BH", "HT1"}});
    // A null filter leaves the filter box untouched. "M00" shows that part of a number is enough,
    // and "ZZ" that no match gives count 0 and total "0", not an empty text.
    struct Case {
        const char* window;
        const char* filter;
        const char* count;
        const char* total;
    } cases[] = {{"frmCZJL", nullptr, "3", "1000.3"}, {"frmCZJL", "M001", "2", "0.3"}, {"frmCZJL", "ZZ", "0", "0"},
                 {"frmZFJL", nullptr, "1", "300"},    {"frmZFJL", "M00", "1", "300"}};
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> d = app::createWindow(QString::fromLatin1(c.window), context());
        // Both window names are cast to frmCZJL, so the payment records window must stay this
        // class or derive from it.
        auto* w = static_cast<app::members::frmCZJL*>(d.get());
        if (c.filter) QTest::keyClicks(w->filter(), QString::fromLatin1(c.filter));
        EXPECT_EQ(w->count(), QString::fromLatin1(c.count)) << c.window << c.filter;
        EXPECT_DOUBLE_EQ(w->total().toDouble(), QString::fromLatin1(c.total).toDouble()) << c.window << c.filter;
        // The text is compared as well as the value, since rounding errors or trailing zeros would
        // show up only here.
        EXPECT_EQ(w->total(), QString::fromLatin1(c.total)) << c.window;
    }
    std::unique_ptr<QDialog> d = app::createWindow(QStringLiteral("frmZFJL"), context());
    QTemporaryDir dir;
    // The answer to the file question is laid out in advance, so the export runs without a dialog
    // waiting for a user.
    script->files = {dir.filePath(QStringLiteral("receipts.xlsx"))};
    const QString path = static_cast<app::members::frmCZJL*>(d.get())->exportRows();
    const QString cells = workbookText(path);
    for (const char* text : {"编号", "客户卡号", "合同编号", "HT1", "会员"})
        EXPECT_TRUE(cells.contains(QString::fromUtf8(text))) << text;
    // The amount as money: 300 shows "300.00".
    const QStringList money = cellsUnder(readSheet(path), QStringLiteral("金额"));
    EXPECT_EQ(money.size(), 1);
    expectMoney(path, money, "frmZFJL");
}

}  // namespace
}  // namespace zarv::test
