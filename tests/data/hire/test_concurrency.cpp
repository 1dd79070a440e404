// Two desks store a contract at the same moment, each on a connection of its
// own: for the same free vehicle, or under the same contract number, exactly one
// contract is stored and the other write fails with its message. Only the
// networked engine has desks that write at once.
#include "tests/data/hire/HireFixture.h"
#include "tests/support/AtOnce.h"

namespace zarv::test {
namespace {

class ConcurrentHires : public HireFixture {
protected:
    struct Desk {
        int vehicle;
        QString pact;
        bool stored = false;
        QString refusal;
    };

    // Runs the self-drive write of every desk at once.
    void rentAtOnce(std::vector<Desk>& desks) {
        std::vector<test::Desk> writes;
        for (const Desk& d : desks)
            writes.push_back({QStringLiteral("HireAddNoDriver"),
                              {kWang, d.vehicle, QStringLiteral("2024-05-03 09:30:00"), QStringLiteral("2024-05-06 09:30:00"),
                               QVariant(), QVariant(), 200, 3, QString(), 3000, QString(), d.pact,
                               QStringLiteral("1-7日租"), 600, QStringLiteral("张三"), QStringLiteral("城东店"), 600, QVariant(),
                               QVariant()}});
        runAtOnce(options, writes);
        for (size_t i = 0; i < desks.size(); ++i) {
            desks[i].stored = writes[i].stored;
            desks[i].refusal = writes[i].refusal;
        }
    }
};

TEST_F(ConcurrentHires, OneOfTwoDesksRentingTheSameVehicleStoresItsContract) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    for (int round = 0; round < 5; ++round) {
        exec(QStringLiteral("DELETE FROM hirefee WHERE HireID IN (SELECT HireID FROM hire WHERE PactID LIKE 'HTRACE%')"));
        exec(QStringLiteral("DELETE FROM hire WHERE PactID LIKE 'HTRACE%'"));
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {kCarFree});
        std::vector<Desk> desks{{kCarFree, QStringLiteral("HTRACE%1A").arg(round)},
                                {kCarFree, QStringLiteral("HTRACE%1B").arg(round)}};
        rentAtOnce(desks);
        ASSERT_NE(desks[0].stored, desks[1].stored) << "round " << round << ": " << qPrintable(desks[0].refusal)
                                                    << " / " << qPrintable(desks[1].refusal);
        const Desk& refused = desks[0].stored ? desks[1] : desks[0];
        EXPECT_EQ(refused.refusal, QStringLiteral("车辆“京A70001”当前状态为“租出”，已不能出租，合同未保存。请另选车辆。"));
        EXPECT_EQ(count(QStringLiteral("hire"), QStringLiteral("VehicleItemID = ? AND Status IS NULL"), {kCarFree}), 1);
        EXPECT_EQ(count(QStringLiteral("hirefee"),
                        QStringLiteral("HireID IN (SELECT HireID FROM hire WHERE PactID LIKE 'HTRACE%')")),
                  1);
        EXPECT_EQ(vehicleStatus(kCarFree), QStringLiteral("租出"));
    }
}

TEST_F(ConcurrentHires, OneOfTwoDesksUsingTheSameNumberStoresItsContract) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded engine serves one desk";
    std::vector<Desk> desks{{kCarFree, QStringLiteral("HTRACE-SAME")}, {kCarFreeWest, QStringLiteral("HTRACE-SAME")}};
    rentAtOnce(desks);
    ASSERT_NE(desks[0].stored, desks[1].stored) << qPrintable(desks[0].refusal) << " / " << qPrintable(desks[1].refusal);
    const Desk& refused = desks[0].stored ? desks[1] : desks[0];
    const Desk& stored = desks[0].stored ? desks[0] : desks[1];
    EXPECT_EQ(refused.refusal, QStringLiteral("合同编号“HTRACE-SAME”已被另一份合同使用（合同编号重复），合同未保存。"));
    EXPECT_EQ(count(QStringLiteral("hire"), QStringLiteral("PactID = 'HTRACE-SAME'")), 1);
    // The refused desk's vehicle was given back with its write.
    EXPECT_EQ(vehicleStatus(refused.vehicle), QStringLiteral("待租"));
    EXPECT_EQ(vehicleStatus(stored.vehicle), QStringLiteral("租出"));
}

}  // namespace
}  // namespace zarv::test
