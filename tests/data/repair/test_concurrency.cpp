// Desks at once, each with a data-access object of its own: sending one
// vehicle stores one repair; completing one repair stores one completion and
// one ledger row. Only the networked engine has desks that write at once.
#include "data/repair/RepairLedger.h"
#include "tests/data/repair/RepairFixture.h"

namespace zarv::test {
namespace {

class ConcurrentRepairs : public RepairFixture {
protected:
    // The outcome of one desk: either stored is true or refusal holds the description of the
    // database error.
    struct Desk {
        bool stored = false;
        QString refusal;
    };
    // Each desk's write, all starting together.
    std::vector<Desk> atOnceDo(int n, const std::function<void(ZarvDBCall&, int)>& write) {
        // Sized before the desks start, so each one writes only its own element and the vector
        // never moves.
        std::vector<Desk> desks(static_cast<size_t>(n));
        atOnce(n, [&](int i, const std::function<void()>& go) {
            Desk& d = desks[size_t(i)];
            try {
                ZarvDBCall call;
                // The data-access object is made before this call, which keeps its set-up out of
                // the race between the writes.
                go();
                write(call, i);
                // Reached only when write returned without throwing.
                d.stored = true;
            } catch (const db::DbError& e) {
                d.refusal = e.description();
            }
        });
        return desks;
    }
    static int stored(const std::vector<Desk>& desks) {
        int n = 0;
        for (const Desk& d : desks) n += d.stored ? 1 : 0;
        return n;
    }
};

TEST_F(ConcurrentRepairs, SendingOneVehicleFromEightDesksStoresOneRepair) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    const std::vector<Desk> desks = atOnceDo(8, [&](ZarvDBCall& call, int i) {
        call.FixAdd(QStringLiteral("东风修理厂"), kCarEast, QStringLiteral("张三"), QStringLiteral("机修"),
                    QStringLiteral("desk %1").arg(i), QStringLiteral("2024-05-03 09:00"), QStringLiteral("2024-05-04"),
                    QStringLiteral("100"), QString(), QStringLiteral("WX-DESK%1").arg(i));
    });
    // Which desk wins is left open. The others must all get the business refusal, so a different
    // database error would fail the test.
    EXPECT_EQ(stored(desks), 1);
    for (const Desk& d : desks)
        if (!d.stored) { EXPECT_EQ(d.refusal, QStringLiteral("该车已在修理中")); }
    EXPECT_EQ(count("fix"), 1);
    EXPECT_EQ(vehicleStatus(kCarEast), QStringLiteral("修理"));
}

TEST_F(ConcurrentRepairs, CompletingOneRepairFromEightDesksStoresOneCompletionAndOneLedgerRow) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    {
        // The block ends the preparing object's life before the desks start.
        ZarvDBCall call;
        call.FixAdd(QStringLiteral("东风修理厂"), kCarEast, QStringLiteral("张三"), QStringLiteral("机修"), QString(),
                    QStringLiteral("2024-05-03 09:00"), QStringLiteral("2024-05-04"), QStringLiteral("100"), QString(),
                    QStringLiteral("WX-ONE"));
    }
    const QString fix = scalar(QStringLiteral("SELECT FixID FROM fix")).toString();
    const std::vector<Desk> desks = atOnceDo(8, [&](ZarvDBCall& call, int i) {
        // Each desk offers a fee of its own, 300 to 307, so a repair and a ledger row written by
        // different desks would show different amounts.
        completeRepair(call, fix, QString::number(kCarEast), QStringLiteral("2024-05-06 17:00"),
                       QString::number(300 + i), QString());
    });
    EXPECT_EQ(stored(desks), 1);
    for (const Desk& d : desks)
        if (!d.stored) { EXPECT_EQ(d.refusal, QStringLiteral("该维修记录已完成，不能重复完成。")); }
    EXPECT_EQ(count("yzhs"), 1);
    // Compared as numbers, so the text form of the two columns does not matter; whole amounts of
    // this size are exact in a double.
    EXPECT_EQ(scalar(QStringLiteral("SELECT FeeFix FROM fix")).toString().toDouble(),
              scalar(QStringLiteral("SELECT feefix FROM yzhs")).toString().toDouble());
    // Completing the repair frees the vehicle again.
    EXPECT_EQ(vehicleStatus(kCarEast), QStringLiteral("待租"));
}

}  // namespace
}  // namespace zarv::test
