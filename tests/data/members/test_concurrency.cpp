// Two desks at once, each on a connection of its own and in its own
// transaction: paying one reminder or refunding one deposit stores one; two
// top-ups of one account both count, its two balances equal; one receipt
// number is stored once. Only the networked engine has desks that write at once
// there. Top-ups while the points window saves run on both engines.
#include <functional>
#include <memory>

#include "platform/db/Command.h"
#include "platform/db/Decimal.h"
#include "tests/data/members/MembersFixture.h"
#include "tests/support/AtOnce.h"

namespace zarv::test {
namespace {

// Most tests here describe their desks as lists of procedure calls for deskAtOnce(). The last one
// goes through ZarvDBCall and desksAtOnce(), because it checks the window's own save against the
// top-ups.
class ConcurrentDesks : public MembersFixture {
protected:
    // values must stand in the order of the procedure's parameters, because the parameter names
    // are made from the index alone.
    struct Call {
        const char* procedure;
        QVariantList values;
    };
    // calls is what the desk has to do; stored and refusal are what came of it. refusal stays
    // empty for a desk that was stored.
    struct Desk {
        std::vector<Call> calls;
        bool stored = false;
        QString refusal;
    };

    // Runs every desk's calls as one transaction, all desks starting together.
    void deskAtOnce(std::vector<Desk>& desks) {
        // Each desk writes to its own element of the vector, which does not grow while they run,
        // so the results need no lock.
        atOnce(int(desks.size()), [&](int i, const std::function<void()>& go) {
            Desk& d = desks[size_t(i)];
            try {
                // The connection is opened inside the desk's own function. Desks that shared one
                // would share its transaction too, and there would be nothing to compete for.
                auto connection = db::Connection::open(options);
                std::vector<std::unique_ptr<db::Command>> commands;
                // The commands are built before go(), so that slow preparation does not spread the
                // desks out and only the transactions overlap. They are declared after the
                // connection and therefore destroyed before it.
                for (const Call& c : d.calls) {
                    auto cmd = std::make_unique<db::Command>(*connection, db::CommandKind::StoredProcedure,
                                                             QLatin1String(c.procedure));
                    for (int v = 0; v < c.values.size(); ++v)
                        cmd->append(QStringLiteral("@p%1").arg(v), db::ParamType::VarWChar, 0, c.values[v]);
                    commands.push_back(std::move(cmd));
                }
                go();
                connection->begin();
                // An error in any call or in the commit undoes the whole desk, including calls
                // that had already succeeded. The outer catch takes what fails outside this block,
                // such as opening the connection, and also an error from rollback() itself.
                try {
                    for (auto& cmd : commands) cmd->executeNoRecords();
                    connection->commit();
                    // Set after commit() has returned, so a desk whose commit fails does not count
                    // as stored.
                    d.stored = true;
                } catch (const db::DbError& e) {
                    connection->rollback();
                    d.refusal = e.description();
                }
            } catch (const db::DbError& e) {
                d.refusal = e.description();
            }
        });
    }

    // Meant for two desks. Which one wins is left to chance, so the check asks that their results
    // differ and then reads the refusal of the loser. ASSERT_NE leaves this helper but not the
    // test that called it.
    void expectOneStored(const std::vector<Desk>& desks, const QString& refusal) {
        ASSERT_NE(desks[0].stored, desks[1].stored) << qPrintable(desks[0].refusal) << " / " << qPrintable(desks[1].refusal);
        EXPECT_EQ((desks[0].stored ? desks[1] : desks[0]).refusal, refusal);
    }
};

TEST_F(ConcurrentDesks, PayingOneReminderStoresOnePayment) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    // FKTXAdd runs before ModifyFKTX in one transaction. If the desk refused were not rolled back
    // as a whole, its row of 2024-06-02 would stay and the count below would be 2.
    const Call rest{"FKTXAdd", {kPactOpenEast, 100, 200, QStringLiteral("2024-06-02"), QStringLiteral("2024-05-03"),
                                QStringLiteral("现金"), QStringLiteral("C0801"), QStringLiteral("王五"), QString(), QString()}};
    const Call paid{"ModifyFKTX", {kOpen}};
    std::vector<Desk> desks{{{rest, paid}}, {{rest, paid}}};
    deskAtOnce(desks);
    expectOneStored(desks, QStringLiteral("该付款提醒已经付款或已无欠款，不能再次付款。"));
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("DateOn = '2024-06-02 00:00:00'")), 1);
    EXPECT_EQ(count(QStringLiteral("fktx"), QStringLiteral("FKTXID = ? AND status = '本期已付'"), {kOpen}), 1);
}

TEST_F(ConcurrentDesks, RefundingOneDepositStoresOneRefund) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    // The two desks refund different amounts, so the stored value shows whose refund it is: 400
    // must go with the first desk and 500 with the second. Equal amounts would hide a loser that
    // overwrote the winner.
    std::vector<Desk> desks{{{{"DZYJJS", {kHeld, 400, QStringLiteral("2024-05-03"), QString()}}}},
                            {{{"DZYJJS", {kHeld, 500, QStringLiteral("2024-05-04"), QString()}}}}};
    deskAtOnce(desks);
    expectOneStored(desks, QStringLiteral("该押金已经退款，不能再次退款。"));
    const double refunded = amount(scalar(QStringLiteral("SELECT tk FROM dzyj WHERE DZYJID = ?"), {kHeld}).toString());
    EXPECT_DOUBLE_EQ(refunded, desks[0].stored ? 400 : 500);
}

TEST_F(ConcurrentDesks, TwoTopUpsOfOneAccountBothCount) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    // A top-up is three calls in one transaction: the receipt, then ChZ and ChZ1 for the two
    // copies of the balance. Leaving one out would make the copies differ.
    const auto topUp = [](const char* receipt, int amount) {
        return Desk{{{"AddCZJL", {amount, QStringLiteral("2024-05-03 09:00:00"), QStringLiteral("张三"),
                                  QStringLiteral("C0801"), QStringLiteral("王五"), QString(), QLatin1String(receipt)}},
                     {"ChZ", {QStringLiteral("C0801"), amount}},
                     {"ChZ1", {QStringLiteral("C0801"), amount}}}};
    };
    for (int round = 0; round < 3; ++round) {
        std::vector<Desk> desks{topUp("SKD-A", 100), topUp("SKD-B", 250)};
        // Both receipt numbers are used again in every round and may be stored once, so the rows
        // of the round before have to go. The balance is not set back: from 500 it goes to 850,
        // 1200 and 1550.
        exec(QStringLiteral("DELETE FROM czjl WHERE bh LIKE 'SKD-%'"));
        deskAtOnce(desks);
        ASSERT_TRUE(desks[0].stored && desks[1].stored) << qPrintable(desks[0].refusal) << " / " << qPrintable(desks[1].refusal);
        EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0801"))), 500 + 350 * (round + 1));
        EXPECT_EQ(jf("ZHYE", QStringLiteral("C0801")), customer("Account", QStringLiteral("C0801")));
    }
}

TEST_F(ConcurrentDesks, OneReceiptNumberIsStoredOnce) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    const Call receipt{"AddCZJL", {100, QStringLiteral("2024-05-03 09:00:00"), QString(), QStringLiteral("C0801"),
                                   QString(), QString(), QStringLiteral("SKD20240503090000")}};
    const Call account{"ChZ", {QStringLiteral("C0801"), 100}};
    // The receipt comes first, so the desk with the repeated number is refused and its 100 does
    // not count: 500 becomes 600, not 700. ChZ1 is not called here, so the check looks at ZHYE
    // alone.
    std::vector<Desk> desks{{{receipt, account}}, {{receipt, account}}};
    deskAtOnce(desks);
    expectOneStored(desks, QStringLiteral("充值单号“SKD20240503090000”已被使用（单号重复），充值未保存。"));
    EXPECT_EQ(count(QStringLiteral("czjl"), QStringLiteral("bh = 'SKD20240503090000'")), 1);
    EXPECT_DOUBLE_EQ(amount(jf("ZHYE", QStringLiteral("C0801"))), 600);
}

// Eight desks top up one account while a ninth stores the points window, which
// read the balance when it opened and raised it by 50 by hand: every top-up counts
// beside the window's change, both copies of the balance stay equal, and no desk is
// turned away (the window's save takes the two copies in the top-ups' order).
TEST_F(ConcurrentDesks, TopUpsWhileThePointsWindowSavesAllCount) {
    constexpr int kTopUps = 8;
    // Money is added up as Decimal, so that the comparison is exact to the last digit. The sum is
    // carried from round to round, because nothing sets the account back.
    Decimal expected = *Decimal::parse(customer("Account", QStringLiteral("C0801")));
    for (int round = 0; round < 4; ++round) {
        // The window is opened anew in each round, before the desks start, so the balance it holds
        // is out of date as soon as one top-up is committed.
        const Collection<Customer> opened = ZarvDBCall().ShowCustomersByJFID(kWang);
        ASSERT_EQ(opened.count(), 1);
        const QVariant read = QVariant::fromValue(*Decimal::parse(opened.item(1).text(QStringLiteral("Account"))));
        // ModifyJF gets both the balance typed and the balance read. In the first round these are
        // 550 and 500: storing 550 as it stands would wipe out top-ups already committed, whereas
        // the difference of 50 can be added to them.
        const QVariant typed = QVariant::fromValue(read.value<Decimal>() + Decimal::fromInt(50));
        // Desks 0 to 7 top up, and the last index, 8, is the window.
        const std::vector<DeskOutcome> desks = desksAtOnce(kTopUps + 1, [&](int i, ZarvDBCall& call) {
            if (i == kTopUps) {
                call.ModifyJF(QString::number(kWang), QStringLiteral("0.9"), QStringLiteral("会员"), QStringLiteral("使用"),
                              typed, QString::number(100 + round), read);
                return DeskOutcome{true, {}};
            }
            const QVariant amount = QVariant::fromValue(Decimal::fromInt(10 * (i + 1)));
            call.BeginTrans();
            try {
                call.AddCZJL(amount, QStringLiteral("2024-05-03 09:00:00"), QStringLiteral("张三"), QStringLiteral("C0801"),
                             QStringLiteral("王五"), QString(), QStringLiteral("SKD-%1-%2").arg(round).arg(i));
                call.ChZ(QStringLiteral("C0801"), amount);
                call.ChZ1(QStringLiteral("C0801"), amount);
                call.CommitTrans();
            } catch (const db::DbError&) {
                // The error is thrown on after the rollback, so that the desk does not return as
                // stored.
                call.RollbackTrans();
                throw;
            }
            return DeskOutcome{true, {}};
        });
        for (int i = 0; i <= kTopUps; ++i) EXPECT_TRUE(desks[size_t(i)].stored) << i << ": " << qPrintable(desks[size_t(i)].told);
        // The top-ups of 10, 20 and so on to 80 make 360, and the window adds 50, so each round
        // raises the balance by 410: from 500 to 910, 1320, 1730 and 2140.
        expected += Decimal::fromInt(10 * (1 + kTopUps) * kTopUps / 2 + 50);
        // Both sides go through Decimal's own text form, so a column that writes the same amount
        // with other decimals still matches. Text that is no number becomes a default Decimal and
        // fails the comparison.
        const auto stored = [](const QString& text) {
            return Decimal::parse(text).value_or(Decimal()).toString().toStdString();
        };
        EXPECT_EQ(stored(jf("ZHYE", QStringLiteral("C0801"))), expected.toString().toStdString()) << "round " << round;
        EXPECT_EQ(stored(customer("Account", QStringLiteral("C0801"))), expected.toString().toStdString()) << "round " << round;
        // The window passes another value in each round, so this shows that its save of this very
        // round was stored.
        EXPECT_DOUBLE_EQ(amount(jf("JF", QStringLiteral("C0801"))), 100 + round);
    }
    // Round and desk are both part of the receipt number, so the 32 receipts do not collide and
    // none has to be deleted between rounds.
    EXPECT_EQ(count(QStringLiteral("czjl"), QStringLiteral("bh LIKE 'SKD-%'")), 4 * kTopUps);
}

}  // namespace
}  // namespace zarv::test
