// Deposits held against violations: awaiting refund, refunded and settled,
// across every reader, and the rules of a refund.
#include <functional>

#include "tests/data/members/MembersFixture.h"

namespace zarv::test {
namespace {

class Deposits : public MembersFixture {
protected:
    // A column that is NULL reads as an empty text. The checks on status and Descri below count on
    // this when they compare with QString().
    QString column(const char* name, int id) const {
        return scalar(QStringLiteral("SELECT %1 FROM dzyj WHERE DZYJID = ?").arg(QLatin1String(name)), {id}).toString();
    }
};

// The expected IDs are compared in order, which is how the row with 91004 before 91001 checks the
// sorting by return date.
struct DepositReader {
    const char* what;
    std::function<Collection<DZYJ>(ZarvDBCall&)> read;
    QStringList ids;
};

TEST_F(Deposits, EachReaderTakesTheDepositsOfItsState) {
    // The readers whose names end in 1 return refunded deposits, their namesakes those awaiting
    // refund, while ShowDTKByID takes a deposit in either state. 91002 was refunded with 0 and
    // still counts as refunded: what matters is that a refund is written, not how much it was.
    const std::vector<DepositReader> cases{
        {"awaiting refund, oldest return first", [](ZarvDBCall& c) { return c.ShowDTK(); }, {"91004", "91001"}},
        {"awaiting refund of the customer", [](ZarvDBCall& c) { return c.ShowDTKByCBH(QStringLiteral("C0801")); },
         {"91001"}},
        {"awaiting refund of the contract", [this](ZarvDBCall& c) { return c.ShowDTKByHBH(kPactSettledWest); },
         {"91004"}},
        {"a refunded deposit by its ID", [](ZarvDBCall& c) { return c.ShowDTKByID(QString::number(kRefunded)); },
         {"91002"}},
        {"an ID without a deposit", [](ZarvDBCall& c) { return c.ShowDTKByID(QStringLiteral("99999")); }, {}},
        {"refunded, a refund of 0 among them", [](ZarvDBCall& c) { return c.ShowDTK1(); }, {"91002", "91003"}},
        {"refunded of the customer", [](ZarvDBCall& c) { return c.ShowDTKByCBH1(QStringLiteral("C0801")); }, {"91002"}},
        {"refunded of the contract", [this](ZarvDBCall& c) { return c.ShowDTKByHBH1(kPactSettledWest); }, {"91003"}},
        {"refunded of a customer with none", [](ZarvDBCall& c) { return c.ShowDTKByCBH1(QStringLiteral("C0803")); }, {}},
        {"an empty number matches no number held", [](ZarvDBCall& c) { return c.ShowDTKByCBH(QString()); }, {}},
    };
    ZarvDBCall call;
    for (const DepositReader& c : cases) EXPECT_EQ(ids(c.read(call)), c.ids) << c.what;

    const auto held = call.ShowDTKByID(QString::number(kHeld));
    ASSERT_EQ(held.count(), 1);
    // Descri, TK, WZ and TKSJ are in the list of properties without an expected value, since
    // nothing has been recorded for a deposit still held.
    EXPECT_EQ(differences(held.item(1),
                          {{"ID", "91001"}, {"HTBH", kPactSettledEast}, {"BH", "C0801"}, {"MC", "王五"}, {"SN", "京A70001"},
                           {"YJ", "500"}, {"DateOn", "2024-03-01 10:00:00"}, {"DateOff", "2024-03-05 23:30:00"}},
                          split("ID, BH, DateOn, DateOff, Descri, TK, HTBH, YJ, MC, SN, WZ, TKSJ")),
              QString());
    // A refund of 0 must read as 0 and not as empty, or it could not be told from a deposit still
    // awaiting its refund.
    EXPECT_EQ(texts(call.ShowDTKByID(QString::number(kRefunded)), "TK"), QStringList{"0"});
}

// A code of 0 means that the call threw nothing. An empty message means that the text of the error
// is not compared.
struct Refund {
    const char* what;
    int deposit;
    QString amount;
    QString violations;
    int code;  // 0: recorded
    QString message;
};

TEST_F(Deposits, ARefundIsRecordedOnceAndNeverAboveTheDeposit) {
    // The order matters, as several rows use the same deposit. The refusals come first and must
    // leave it unrefunded; the full 500 comes last, because after it any other attempt would be
    // refused as a second refund. 500.01 is one cent too much, while exactly 500 passes.
    const std::vector<Refund> cases{
        {"above the deposit", kHeld, "500.01", "", db::errc::ProcedureRefused,
         QStringLiteral("退款金额（500.01 元）不能超过押金金额（500.00 元）。")},
        {"negative", kHeld, "-1", "", db::errc::ProcedureRefused, QStringLiteral("退款金额不能为负数：“-1”。")},
        {"nothing back without a violation written", kHeld, "0", "", db::errc::ProcedureRefused,
         QStringLiteral("退款金额为 0 时，请写明违章情况。")},
        {"a second refund", kRefunded, "10", "", db::errc::ProcedureRefused,
         QStringLiteral("该押金已经退款，不能再次退款。")},
        {"a settled deposit", kSettled, "10", "", db::errc::ProcedureRefused,
         QStringLiteral("该押金已经退款，不能再次退款。")},
        {"a deposit that is gone", 99999, "10", "", db::errc::ProcedureRefused,
         QStringLiteral("该押金记录已不存在，退款未保存。")},
        {"an amount that is no number", kHeld, "五百", "", db::errc::TypeMismatch, {}},
        {"nothing back for a violation", kHeldWest, "0", "闯红灯", 0, {}},
        {"the whole deposit", kHeld, "500", "", 0, {}},
    };
    ZarvDBCall call;
    // The same cases run through ModifyDZYJ and then through DZYJJS, so both commands are held to
    // the same rules and the same messages.
    for (const bool settle : {false, true}) {
        // The first pass refunds these two deposits, so they are set back to awaiting refund
        // before the second. The refunded and the settled deposit are left alone, as their cases
        // are refused.
        exec(QStringLiteral("UPDATE dzyj SET tk = NULL, tksj = NULL, wz = NULL, status = NULL, Descri = NULL WHERE DZYJID IN (?, ?)"),
             {kHeld, kHeldWest});
        for (const Refund& c : cases) {
            const db::DbError e = errorOf([&] {
                if (settle)
                    call.DZYJJS(QString::number(c.deposit), c.amount, QStringLiteral("2024-05-03"), c.violations);
                else
                    call.ModifyDZYJ(QString::number(c.deposit), c.amount, QStringLiteral("2024-05-03"), c.violations,
                                    QStringLiteral("已退"));
            });
            EXPECT_EQ(e.number(), c.code) << c.what << (settle ? " (settled)" : "") << ": " << qPrintable(e.description());
            if (!c.message.isEmpty()) {
                EXPECT_EQ(e.description(), c.message) << c.what;
            }
        }
        // 500 is the amount of the last row, so none of the refused amounts was kept.
        EXPECT_DOUBLE_EQ(amount(column("tk", kHeld)), 500);
        EXPECT_EQ(column("wz", kHeldWest), QStringLiteral("闯红灯"));
        EXPECT_EQ(column("tksj", kHeld), QStringLiteral("2024-05-03 00:00:00"));
        // Settling marks the deposit and leaves its remarks; the other writes the remarks only.
        EXPECT_EQ(column("status", kHeld), settle ? QStringLiteral("已结清") : QString());
        EXPECT_EQ(column("Descri", kHeld), settle ? QString() : QStringLiteral("已退"));
    }
    // The loop has refunded this deposit with 0, and the time passed here is empty. Two rules are
    // broken at once, and the answer shows that the earlier refund is checked before the time.
    EXPECT_EQ(errorOf([&] { call.DZYJJS(QString::number(kHeldWest), QStringLiteral("1"), QString(), {}); }).description(),
              QStringLiteral("该押金已经退款，不能再次退款。"));
    // Clearing tk alone is enough to open the deposit again, although wz is still filled from the
    // loop. The same call now gets as far as the empty time.
    exec(QStringLiteral("UPDATE dzyj SET tk = NULL WHERE DZYJID = ?"), {kHeldWest});
    EXPECT_EQ(errorOf([&] { call.DZYJJS(QString::number(kHeldWest), QStringLiteral("1"), QString(), {}); }).description(),
              QStringLiteral("退款时间不能为空。"));
}

}  // namespace
}  // namespace zarv::test
