// The member account: its password in every stored form, the account rule of
// a payment, top-ups into both copies of the balance, the balance, points and
// points rate set by hand.
#include <QDateTime>
#include <functional>

#include "data/users/PasswordHash.h"
#include "tests/data/members/MembersFixture.h"

namespace zarv::test {
namespace {

class Accounts : public MembersFixture {
protected:
    // Writes the column directly and so bypasses the hashing of ModifyMM. That is how a test can
    // plant an old form, a clear text or NULL.
    void storePassword(const QVariant& stored) const {
        exec(QStringLiteral("UPDATE jf SET MM = ? WHERE CustomerNumber = 'C0801'"), {stored});
    }
    // NULL and an empty text both read back as an empty string here.
    QString stored() const { return jf("MM", QStringLiteral("C0801")); }
};

struct PasswordForm {
    const char* what;
    QVariant stored;
    // An account may count as initial because of this setting: the stored text 8888 is initial
    // when the setting is 8888, and is not when the setting is empty.
    QString initialSetting;  // DB_CSMM
    // The answer IsInitialMM must give while the stored form is in place.
    bool initial;
    QString right;           // a typed password that verifies ("" for none)
    QStringList wrong;
};

TEST_F(Accounts, APasswordVerifiesInEveryStoredForm) {
    // An account still on its initial password does not verify, even with that password typed.
    // Trailing blanks typed after a password do not count, but a leading blank does. Typing the
    // stored text of an old form, such as 51, is refused too.
    const std::vector<PasswordForm> cases{
        {"hashed", hashPassword(QStringLiteral("secret")), {}, false, "secret", {"Secret", "secre", ""}},
        {"hashed, the typed text's trailing blanks not counted", hashPassword(QStringLiteral("secret")), {}, false,
         "secret  ", {" secret"}},
        {"the old form of 1", QStringLiteral("51"), {}, false, "1", {"2", "51", ""}},
        {"the old form of 123", QStringLiteral("535251"), QStringLiteral("8888"), false, "123", {"321", "535251"}},
        {"opened by this system: empty", QString(), {}, true, {}, {"", "1"}},
        {"opened by this system: no value", QVariant(), QStringLiteral("8888"), true, {}, {"", "8888"}},
        {"the initial password in clear", QStringLiteral("8888"), QStringLiteral("8888"), true, {}, {"8888", ""}},
        {"a clear text that is no old form", QStringLiteral("8888"), {}, false, {}, {"8888"}},
    };
    ZarvDBCall call;
    for (const PasswordForm& c : cases) {
        setInitialPassword(c.initialSetting);
        for (const QString& typed : c.wrong) {
            // The stored form is put back for each wrong password, so one attempt cannot influence
            // the next.
            storePassword(c.stored);
            EXPECT_EQ(call.IsInitialMM(QStringLiteral("C0801")), c.initial) << c.what;
            EXPECT_FALSE(call.VerifyMM(QStringLiteral("C0801"), typed)) << c.what << ": " << qPrintable(typed);
            // A failed attempt must leave the column as it was. Only a password that verifies may
            // change the stored form.
            EXPECT_EQ(stored(), c.stored.toString()) << c.what;
        }
        // Rows without a right password end here, as there is nothing that could verify.
        if (c.right.isEmpty()) continue;
        // Put back once more so that the first call below meets the form under test, and the
        // second one the hash that the first has left.
        storePassword(c.stored);
        EXPECT_TRUE(call.VerifyMM(QStringLiteral("C0801"), c.right)) << c.what;
        // Verified once, the account holds the hash of what was typed, and that still verifies.
        EXPECT_TRUE(isHashedPassword(stored())) << c.what;
        EXPECT_TRUE(call.VerifyMM(QStringLiteral("C0801"), c.right)) << c.what;
        EXPECT_FALSE(call.IsInitialMM(QStringLiteral("C0801"))) << c.what;
    }
    // C0803 is a customer without a member account. The three calls must raise the same error for
    // it, rather than answer false or return a refusal that looks like a wrong password.
    for (const auto& ask : std::vector<std::function<void()>>{
             [&] { call.IsInitialMM(QStringLiteral("C0803")); }, [&] { call.VerifyMM(QStringLiteral("C0803"), {}); },
             [&] { call.CheckMMPay(QStringLiteral("C0803"), 1, {}); }}) {
        const db::DbError e = errorOf(ask);
        EXPECT_EQ(e.number(), db::errc::ProcedureRefused);
        EXPECT_EQ(e.description(), QStringLiteral("客户编号“C0803”没有会员帐户。"));
    }
}

TEST_F(Accounts, NoRecordCarriesThePassword) {
    // A password is stored first, so a record that did carry it would have something to show.
    storePassword(hashPassword(QStringLiteral("secret")));
    ZarvDBCall call;
    const auto account = call.ShowCustomersZHByNumber(QStringLiteral("C0801"));
    ASSERT_EQ(account.count(), 1);
    EXPECT_EQ(differences(account.item(1), {{"ZHYE", "500"}, {"JF", "10"}}, split("ZHYE, JF")), QString());
}

struct PaymentCheck {
    const char* what;
    QVariant stored;
    QVariant amount;
    QString typed;
    AccountRefusal refusal;
};

// The order matters because several rules can fail at once and only the first is reported: initial
// password, then balance, then typed password. The balance is 500 throughout.
TEST_F(Accounts, ThePaymentRuleRefusesInItsOrder) {
    const QString hashed = hashPassword(QStringLiteral("pay"));
    // In the first row 900 is too much and x is wrong, yet the initial password is reported.
    // 500.01 is more than 500 and is reported before the wrong password. Exactly 500 is enough, so
    // only then does the typed text decide.
    const std::vector<PaymentCheck> cases{
        {"the initial password before the balance", QString(), 900, "x", AccountRefusal::InitialPassword},
        {"the balance before the password", hashed, QStringLiteral("500.01"), "x", AccountRefusal::BalanceShort},
        {"the whole balance, a wrong password", hashed, 500, "x", AccountRefusal::WrongPassword},
        {"the whole balance", hashed, QStringLiteral("500.00"), "pay", AccountRefusal::None},
        {"an old form pays", QStringLiteral("51"), 20, "1", AccountRefusal::None},
    };
    ZarvDBCall call;
    for (const PaymentCheck& c : cases) {
        storePassword(c.stored);
        // The check takes nothing off the balance: after the whole 500 has been accepted, the next
        // row's 20 is accepted as well.
        EXPECT_EQ(call.CheckMMPay(QStringLiteral("C0801"), c.amount, c.typed), c.refusal) << c.what;
    }
    EXPECT_EQ(accountRefusalText(AccountRefusal::InitialPassword),
              QStringLiteral("该会员还未修改缺省密码,操作无法进行,请先修改密码。"));
    EXPECT_EQ(accountRefusalText(AccountRefusal::BalanceShort), QStringLiteral("帐户余额小于本次应收款金额。"));
    EXPECT_EQ(accountRefusalText(AccountRefusal::WrongPassword), QStringLiteral("输入的密码错误,请重新输入。"));
    EXPECT_TRUE(accountRefusalText(AccountRefusal::None).isEmpty());
    // An amount that is no number raises an error. It is not one of the refusals, which are
    // returned as values.
    EXPECT_EQ(errorOf([&] { call.CheckMMPay(QStringLiteral("C0801"), QStringLiteral("五百"), {}); }).number(),
              db::errc::TypeMismatch);
}

TEST_F(Accounts, ANewPasswordIsStoredAsItsHash) {
    // The initial password must be known here, because one of the refused cases below tries to set
    // it as the new password.
    setInitialPassword(QStringLiteral("8888"));
    ZarvDBCall call;
    call.ModifyMM(QStringLiteral("C0801"), QStringLiteral("新密码1"));
    EXPECT_TRUE(isHashedPassword(stored()));
    EXPECT_LE(stored().size(), 100);
    EXPECT_TRUE(call.VerifyMM(QStringLiteral("C0801"), QStringLiteral("新密码1")));
    // With a password of its own the account is no longer refused as initial, so a payment of 1
    // goes through.
    EXPECT_EQ(call.CheckMMPay(QStringLiteral("C0801"), 1, QStringLiteral("新密码1")), AccountRefusal::None);

    const QString before = stored();
    // Three blanks count as empty. The initial password is refused as a new one, since the account
    // would count as initial again and could not pay.
    const struct {
        QString number, password;
        QString message;
    } refused[] = {
        {"C0801", "", QStringLiteral("输入的密码不能为空,密码修改未能成功.")},
        {"C0801", "   ", QStringLiteral("输入的密码不能为空,密码修改未能成功.")},
        {"C0801", "8888", QStringLiteral("新密码不能是初始密码,密码修改未能成功.")},
        {"C0803", "x", QStringLiteral("客户编号“C0803”没有会员帐户，密码修改未能成功。")},
    };
    for (const auto& r : refused)
        EXPECT_EQ(errorOf([&] { call.ModifyMM(r.number, r.password); }).description(), r.message) << qPrintable(r.password);
    // None of the four refusals may have replaced the hash set above.
    EXPECT_EQ(stored(), before);
}

TEST_F(Accounts, ATopUpReachesBothCopiesOfTheBalance) {
    // The number is SKD followed by the date and time to the second, each part padded with zeros:
    // 9:05:07 becomes 090507. Two top-ups within one second would therefore get the same number.
    const QString receipt = receiptNumber(QDateTime(QDate(2024, 5, 3), QTime(9, 5, 7)));
    EXPECT_EQ(receipt, QStringLiteral("SKD20240503090507"));
    ZarvDBCall call;
    // A top-up is three writes: the record, ChZ and ChZ1. They belong in one transaction, because
    // a failure between them would leave a record without its money, or two balances that differ.
    call.BeginTrans();
    call.AddCZJL(QStringLiteral("100.5"), QStringLiteral("2024-05-03 09:05:07"), QStringLiteral("张三"),
                 QStringLiteral("C0801"), QStringLiteral("王五"), QString(), receipt);
    call.ChZ(QStringLiteral("C0801"), QStringLiteral("100.5"));
    call.ChZ1(QStringLiteral("C0801"), QStringLiteral("100.5"));
    call.CommitTrans();
    // 500 + 100.5 = 600.5 in both copies.
    EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0801"))), 600.5);
    EXPECT_DOUBLE_EQ(amount(customer("Account", QStringLiteral("C0801"))), 600.5);
    EXPECT_EQ(count(QStringLiteral("czjl"), QStringLiteral("bh = ?"), {receipt}), 1);

    // A customer without a member account gets one that starts from the customer's balance.
    call.ChZ(QStringLiteral("C0803"), 30);
    // Both copies end at 80, which is the customer's 50 plus 30. Had the new account started from
    // nothing, it would show only 30.
    call.ChZ1(QStringLiteral("C0803"), 30);
    EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0803"))), 80);
    EXPECT_DOUBLE_EQ(amount(customer("Account", QStringLiteral("C0803"))), 80);
    // An account opened this way has no password of its own yet, so the payment rule refuses it
    // until one is set.
    EXPECT_TRUE(call.IsInitialMM(QStringLiteral("C0803")));
}

TEST_F(Accounts, ATopUpThatIsRefusedLeavesNothing) {
    // An empty message means that only the error number is checked for that row.
    const struct {
        const char* what;
        QVariant amount;
        QString receipt;
        QString number;
        int code;
        QString message;
    } cases[] = {
        {"nothing", 0, "SKD1", "C0801", db::errc::ProcedureRefused, QStringLiteral("充值金额必须大于 0：0。")},
        {"a negative amount", -5, "SKD1", "C0801", db::errc::ProcedureRefused, QStringLiteral("充值金额不能为负数：“-5”。")},
        {"an amount that is no number", QStringLiteral("一百"), "SKD1", "C0801", db::errc::TypeMismatch, {}},
        {"a receipt number used before", 10, "SKD20240501100000", "C0801", db::errc::ProcedureRefused,
         QStringLiteral("充值单号“SKD20240501100000”已被使用（单号重复），充值未保存。")},
        {"no receipt number", 10, "", "C0801", db::errc::ProcedureRefused, QStringLiteral("充值单号不能为空，充值未保存。")},
        {"a number without a customer", 10, "SKD2", "X0000", db::errc::ProcedureRefused,
         QStringLiteral("客户编号“X0000”没有客户资料，充值未成功。")},
    };
    ZarvDBCall call;
    for (const auto& c : cases) {
        // Each case gets its own transaction, as a real top-up does. The lambda ends at the first
        // call that raises an error, and the rollback removes whatever an earlier call had
        // written.
        call.BeginTrans();
        const db::DbError e = errorOf([&] {
            call.AddCZJL(c.amount, QStringLiteral("2024-05-03 09:05:07"), {}, c.number, {}, {}, c.receipt);
            call.ChZ(c.number, c.amount);
            call.ChZ1(c.number, c.amount);
        });
        call.RollbackTrans();
        EXPECT_EQ(e.number(), c.code) << c.what;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(e.description(), c.message) << c.what;
        }
    }
    // ChZ and ChZ1 are called here on their own and outside a transaction, so each must refuse 0
    // and negative amounts by itself and not rely on AddCZJL having done so.
    for (const char* refused : {"0", "-1"}) {
        EXPECT_EQ(errorOf([&] { call.ChZ(QStringLiteral("C0801"), QString::fromLatin1(refused)); }).number(),
                  db::errc::ProcedureRefused);
        EXPECT_EQ(errorOf([&] { call.ChZ1(QStringLiteral("C0801"), QString::fromLatin1(refused)); }).number(),
                  db::errc::ProcedureRefused);
    }
    // Only the three top-ups of the fixture remain, and both balances are still 500.
    EXPECT_EQ(count(QStringLiteral("czjl")), 3);
    EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0801"))), 500);
    EXPECT_DOUBLE_EQ(amount(customer("Account", QStringLiteral("C0801"))), 500);
}

// The balance set by hand moves both copies by the one amount that takes the
// customer row to it: a copy that differs is moved, never overwritten.
TEST_F(Accounts, ABalanceSetByHandMovesBothCopiesByOneAmount) {
    // Makes the copies differ by 20: 480 in jf, 500 in customer. The gap must survive both changes
    // below.
    exec(QStringLiteral("UPDATE jf SET ZHYE = 480 WHERE CustomerNumber = 'C0801'"));
    ZarvDBCall call;
    call.ModifyAcc(QStringLiteral("C0801"), 600);  // 500 to 600: both up 100
    // 480 + 100 = 580. Writing the new balance into both copies would give 600 here and hide the
    // difference.
    EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0801"))), 580);
    EXPECT_DOUBLE_EQ(amount(customer("Account", QStringLiteral("C0801"))), 600);
    call.ModifyAcc(QStringLiteral("C0801"), 100);  // both down 500
    // 580 - 500 = 80, while the customer row goes from 600 to the 100 asked for.
    EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0801"))), 80);
    EXPECT_DOUBLE_EQ(amount(customer("Account", QStringLiteral("C0801"))), 100);
}

TEST_F(Accounts, BalanceAndPointsSetByHandKeepBothCopiesEqual) {
    ZarvDBCall call;
    call.ModifyAcc(QStringLiteral("C0801"), 321.5);
    EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0801"))), 321.5);
    EXPECT_DOUBLE_EQ(amount(customer("Account", QStringLiteral("C0801"))), 321.5);
    // A number without a customer is reported and not passed over, and a balance below zero is
    // refused before it can reach either copy.
    EXPECT_EQ(errorOf([&] { call.ModifyAcc(QStringLiteral("X0000"), 1); }).description(),
              QStringLiteral("客户编号“X0000”没有客户资料，账户金额未能修改。"));
    EXPECT_EQ(errorOf([&] { call.ModifyAcc(QStringLiteral("C0801"), -1); }).description(),
              QStringLiteral("账户金额不能为负数：“-1”。"));

    // The points window opened at 321.5 and stores 800; a top-up of 100 came in meanwhile and stays.
    call.ChZ(QStringLiteral("C0801"), 100);
    call.ChZ1(QStringLiteral("C0801"), 100);
    // The last argument is the balance the window had read, so the change is 800 - 321.5 = 478.5.
    // Added to the present 421.5 it gives 900. Storing 800 as it stands would lose the top-up of
    // 100.
    call.ModifyJF(QString::number(kWang), QStringLiteral("0.85"), QStringLiteral("会员"), QStringLiteral("暂停"),
                  QStringLiteral("800"), QStringLiteral("25"), QStringLiteral("321.5"));
    const auto changed = call.ShowCustomersByJFID(kWang);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(differences(changed.item(1),
                          {{"ID", "40100"}, {"CustomerName", "王五"}, {"Address", "东路1号"}, {"Phone", "010-1"},
                           {"CustomerNumber", "C0801"}, {"CType", "会员"}, {"Status", "暂停"}, {"LJGLS", "0"},
                           {"JF", "25"}, {"Account", "900"}, {"Discount", "0.85"}},
                          split("ID, CustomerName, Address, Phone, CustomerNumber, Email, CType, Status, LJGLS, JF, "
                                "Account, Discount")),
              QString());
    EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0801"))), 900);
    EXPECT_DOUBLE_EQ(amount(jf("JF", QStringLiteral("C0801"))), 25);
    struct Refused {
        QString id, discount;
        // The balance typed in the window, and the balance the window had read when it opened.
        // ModifyJF applies the difference between them.
        QVariant typed, read;
        QString message;
    };
    // The rows fail on the discount, the customer, the missing earlier balance and the result, in
    // that order. In the last row the change is 0 - 1000 = -1000, and 900 - 1000 would be below
    // zero.
    for (const Refused& r : std::vector<Refused>{
             {QString::number(kWang), QStringLiteral("1.5"), 1, 1, QStringLiteral("折扣率必须在 0 到 1 之间：1.5。")},
             {QStringLiteral("99999"), QStringLiteral("0.9"), 1, 1, QStringLiteral("该客户已不存在，未能修改。")},
             {QString::number(kWang), QStringLiteral("0.9"), 1, {}, QStringLiteral("修改前的账户金额不能为空。")},
             // Opened at 1000 and lowered to 0, but 900 is all there is now.
             {QString::number(kWang), QStringLiteral("0.9"), 0, 1000,
              QStringLiteral("账户金额现为 900.00 元，按所改金额调整 -1000.00 元后将为负数，未能修改。")}}) {
        const db::DbError e = errorOf([&] {
            call.ModifyJF(r.id, r.discount, QStringLiteral("会员"), QStringLiteral("使用"), r.typed, {}, r.read);
        });
        EXPECT_EQ(e.number(), db::errc::ProcedureRefused) << qPrintable(r.message);
        EXPECT_EQ(e.description(), r.message);
    }
    // Still 900: a refused change leaves the balance alone, even where the other values were
    // valid.
    EXPECT_DOUBLE_EQ(amount(customer("Account", QStringLiteral("C0801"))), 900);
    EXPECT_TRUE(call.ShowCustomersByJFID(99999).isEmpty());
}

TEST_F(Accounts, ThePointsRateIsANumberNotBelowZero) {
    ZarvDBCall call;
    call.ModifyJFZHL(QStringLiteral("1.5"));
    EXPECT_EQ(texts(call.ShowJFZHL(), "JFZHL"), QStringList{"1.5"});
    // Zero is a valid rate; only values below it are refused.
    call.ModifyJFZHL(QStringLiteral("0"));
    EXPECT_EQ(texts(call.ShowJFZHL(), "JFZHL"), QStringList{"0"});
    EXPECT_EQ(errorOf([&] { call.ModifyJFZHL(QStringLiteral("-1")); }).description(),
              QStringLiteral("积分转换率不能为负数：“-1”。"));
    EXPECT_EQ(errorOf([&] { call.ModifyJFZHL(QStringLiteral("一")); }).number(), db::errc::ProcedureRefused);
    // With the table empty there is no row to update, so ModifyJFZHL has to create one. The checks
    // compare the whole list, so a second row left beside the first would fail them.
    exec(QStringLiteral("DELETE FROM JFZHL"));
    call.ModifyJFZHL(QStringLiteral("2"));
    EXPECT_EQ(texts(call.ShowJFZHL(), "JFZHL"), QStringList{"2"});
}

TEST_F(Accounts, AnUnconnectedObjectWritesNothingAndChecksNothing) {
    // The connection is broken before the object is made, so it starts out unconnected.
    breakConnection();
    ZarvDBCall call;
    // These writes return without an error and a query gives an empty collection, so a caller
    // cannot tell from them that nothing was done.
    call.ChZ(QStringLiteral("C0801"), 100);
    call.ModifyMM(QStringLiteral("C0801"), QStringLiteral("x"));
    call.ModifyFKTX(QString::number(kOpen));
    EXPECT_TRUE(call.ShowFKTX1().isEmpty());
    // The payment check does raise an error, since a quiet return could be taken for consent to
    // the payment.
    EXPECT_EQ(errorOf([&] { call.CheckMMPay(QStringLiteral("C0801"), 1, {}); }).number(), db::errc::NotConnected);
    EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0801"))), 500);
    // The one reminder with a status is the fixture's paid one; kOpen must not have gained one.
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("status IS NOT NULL")), 1);
}

}  // namespace
}  // namespace zarv::test
