// Eight desks issue the same stock item at once, each on a connection of its
// own: one issue is stored, the others are refused. Only the networked engine
// has desks that write at once.
#include <latch>
#include <thread>

#include "platform/db/Command.h"
#include "tests/data/refuel/RefuelFixture.h"

namespace zarv::test {
namespace {

class ConcurrentIssues : public RefuelFixture {};

TEST_F(ConcurrentIssues, EightDesksIssuingOneItemStoreOneIssue) {
    // GTEST_SKIP returns from the test body, so no item is added and no thread started on the
    // other engine.
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    constexpr int kDesks = 8;
    for (int round = 0; round < 3; ++round) {
        // A new item per round, tagged RACE0 to RACE2, so no round meets an item issued by an
        // earlier one.
        const int item = addItem(kFilterEngine, QStringLiteral("RACE%1").arg(round));
        struct Desk {
            bool stored = false;
            QString refusal;
        };
        // The vector has its full size before the threads start and each thread writes only its
        // own element, so no lock is needed.
        std::vector<Desk> desks(kDesks);
        std::latch ready(kDesks);
        std::vector<std::thread> threads;
        for (int d = 0; d < kDesks; ++d) {
            // The desk number is captured by value because the loop goes on changing d; the rest
            // is shared by reference and outlives the threads, which are joined below.
            threads.emplace_back([&, d] {
                try {
                    auto connection = db::Connection::open(options);
                    db::Command cmd(*connection, db::CommandKind::StoredProcedure, QStringLiteral("FittingsUseAdd"));
                    // Odd desks ask for the east car and even ones for the west, so the rivals
                    // differ in vehicle and remark and share only the item.
                    const QVariantList values{QString::number(item), QString::number(d % 2 ? kCarEast : kCarWest),
                                              QStringLiteral("张三"), QStringLiteral("2024-06-01"),
                                              QStringLiteral("desk %1").arg(d)};
                    for (int i = 0; i < values.size(); ++i)
                        cmd.append(QStringLiteral("@p%1").arg(i), db::ParamType::VarWChar, 0, values[i]);
                    // Connecting and filling the command are done before this point, so the eight
                    // calls start as close together as possible.
                    ready.arrive_and_wait();
                    cmd.executeNoRecords();
                    desks[size_t(d)].stored = true;
                } catch (const db::DbError& e) {
                    desks[size_t(d)].refusal = e.description();
                }
            });
        }
        // Joining first makes the results of all desks visible here and ends their use of the
        // locals.
        for (std::thread& t : threads) t.join();
        int stored = 0;
        for (const Desk& d : desks) {
            if (d.stored)
                ++stored;
            else
                EXPECT_EQ(d.refusal, QStringLiteral("该零部件（编号 %1）已被领用，不能重复领用。").arg(item));
        }
        // The desks' own reports, the stored rows and the item's status must agree: a second
        // success, a second row or an unchanged status each fails separately.
        EXPECT_EQ(stored, 1) << "round " << round;
        EXPECT_EQ(count("fittingsuse", "FittingsItemID = ?", {item}), 1);
        EXPECT_EQ(itemStatus(item), QStringLiteral("使用中"));
    }
}

}  // namespace
}  // namespace zarv::test
