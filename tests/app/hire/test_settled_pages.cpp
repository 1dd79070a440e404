// The settled-contract and rent-payment pages: the fillers by the shop rule
// with the agreed rent and days, the delete asked twice and refilled (an open
// contract refused), and the exports read back with every column and the total.
#include "tests/app/hire/ContractPagesTest.h"

namespace zarv::test {
namespace {

// Opens the two contract pages as head office or as a shop, then compares list columns, deletes
// through the page toolbar and reads exported sheets back cell by cell. SetUp adds a second
// settled contract and gives both settled ones the same extra fees, so the expected sums can be
// worked out from the rent. Four contracts exist at the start, two open and two settled. Deleting
// needs a selected row and the scripted answers in place before the toolbar click, since the click
// asks its questions straight away.
class SettledPages : public ContractPages {
protected:
    void SetUp() override {
        ContractPages::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // A settled contract of the east stored before RZJ and ZCTS.
        contract(zhao, east, "HT20240301080000", QStringLiteral("完成"), "150", "4", QVariant(), QVariant(), 600);
        // Chooses by status, so it reaches the settled contract of the base as well as the one
        // just added.
        exec(QStringLiteral("UPDATE hire SET DateOff = '2024-04-03 10:00:00', FYL = 35 WHERE Status = '完成'"));
        // SumFee becomes rent plus 20, which is 200 and 620 for rents of 180 and 600. BZF2 is set
        // to 5 but left out of the sum, so the two can be told apart.
        exec(QStringLiteral("UPDATE hirefee SET CheSunFee = 20, SumFee = HireFee + 20, BZF2 = 5 WHERE HireID IN "
                            "(SELECT HireID FROM hire WHERE Status = '完成')"));
    }
    int contracts() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM hire")).toInt(); }
};

TEST_F(SettledPages, HeadOfficeSeesEveryShopsContractsAShopItsVehiclesOnes) {
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("结算合同信息"));
    EXPECT_EQ(column(0, "lstCusOrdHis"), QStringLiteral("HT20240401080000,HT20240301080000"));
    // The second contract has neither RZJ nor ZCTS, so its 150.00 here and its 4 days below must
    // come from the values agreed when it was made.
    EXPECT_EQ(column(9, "lstCusOrdHis"), QStringLiteral("90.00,150.00"));  // "日租金"
    EXPECT_EQ(column(11, "lstCusOrdHis"), QStringLiteral("2,4"));    // "租车天数"
    EXPECT_EQ(column(19, "lstCusOrdHis"), QStringLiteral("20.00,20.00"));  // "高速(元)"
    EXPECT_EQ(column(26, "lstCusOrdHis"), QStringLiteral("200.00,620.00"));
    main->OpenPage(QStringLiteral("租金费用支付信息"));
    EXPECT_EQ(column(0, "lstZF"), QStringLiteral("HT20240501090500,HT20240502100000,HT20240401080000,HT20240301080000"));
    EXPECT_EQ(column(1, "lstZF"), QStringLiteral("1001,1002,1001,1003"));
    // The two open contracts come first and have an empty status.
    EXPECT_EQ(column(7, "lstZF"), QStringLiteral(",,完成,完成"));

    open(QStringLiteral("西城店"));
    main->OpenPage(QStringLiteral("结算合同信息"));
    EXPECT_EQ(column(0, "lstCusOrdHis"), QStringLiteral("HT20240401080000"));
    main->OpenPage(QStringLiteral("租金费用支付信息"));
    EXPECT_EQ(column(0, "lstZF"), QStringLiteral("HT20240502100000,HT20240401080000"));
}

TEST_F(SettledPages, DeleteAsksTwiceRefillsByTheShopRuleAndRefusesAnOpenContract) {
    open(QStringLiteral("东城店"));
    const struct {
        const char* page;
        const char* toolbar;
        const char* list;
        std::deque<int> answers;
        int questions;
        // The number of contracts remaining over all shops, not the rows in the list.
        int left;
    } cases[] = {{"结算合同信息", "Toolbar10", "lstCusOrdHis", {ui::No}, 1, 4},
                 {"结算合同信息", "Toolbar10", "lstCusOrdHis", {ui::Yes, ui::No}, 2, 4},
                 {"结算合同信息", "Toolbar10", "lstCusOrdHis", {ui::Yes, ui::Yes}, 2, 3}};
    for (const auto& c : cases) {
        main->OpenPage(QString::fromUtf8(c.page));
        main->list(QString::fromLatin1(c.list))->selectRow(0);
        script->shown.clear();
        // Must be set before the click. A first No ends the matter after one question, a No to the
        // second after two, and neither deletes anything.
        script->buttons = c.answers;
        main->pageToolbarClicked(QString::fromLatin1(c.toolbar), 5);
        EXPECT_EQ(shown().size(), c.questions) << c.answers.size();
        EXPECT_EQ(contracts(), c.left);
    }
    EXPECT_EQ(column(0, "lstCusOrdHis"), QString());  // refilled: the east's one settled contract is gone
    // The fee row goes with its contract, leaving three of four.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hirefee")).toInt(), 3);

    // The east's open contract on the rent-payment page is refused, and stays.
    main->OpenPage(QStringLiteral("租金费用支付信息"));
    ASSERT_EQ(column(0, "lstZF"), QStringLiteral("HT20240501090500"));
    main->list(QStringLiteral("lstZF"))->selectRow(0);
    script->shown.clear();
    // Both questions are answered with Yes, so it is the open contract that prevents the delete;
    // the refusal is the third message, after the two questions.
    script->buttons = {ui::Yes, ui::Yes};
    main->pageToolbarClicked(QStringLiteral("Toolbar27"), 5);
    ASSERT_EQ(shown().size(), 3);
    EXPECT_TRUE(shown().last().contains(QStringLiteral("该合同尚未结算，车辆仍在租，不能删除。"))) << shown().last().toStdString();
    EXPECT_EQ(contracts(), 3);
    EXPECT_EQ(column(0, "lstZF"), QStringLiteral("HT20240501090500"));
}

TEST_F(SettledPages, ExportsHoldEveryColumnUnderItsOwnHeaderAndTheSettledTotal) {
    QTemporaryDir dir;
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("结算合同信息"));
    QHash<QString, QString> c = exported(dir, "Toolbar10");
    // Turns a column counted from 0 and a sheet row counted from 1 into a cell name: 25 gives Z,
    // 26 gives AA and 29 gives AD. It holds c by reference, so it reads the second export once c
    // is assigned anew.
    auto cellAt = [&c](int column, int row) {
        const QString letters = column < 26 ? QString(QChar(u'A' + column))
                                            : QString(QChar(u'A' + column / 26 - 1)) + QChar(u'A' + column % 26);
        return c.value(letters + QString::number(row));
    };
    // The sheet starts with a running number, so its columns lie one to the right of the list's:
    // the rent of list column 9 is in column 10 here.
    EXPECT_EQ(cellAt(0, 1) + cellAt(1, 1), QStringLiteral("编号合同编号"));
    EXPECT_EQ(cellAt(13, 1), QStringLiteral("回车油量"));
    EXPECT_EQ(cellAt(20, 1), QStringLiteral("高速(元)"));
    EXPECT_EQ(cellAt(26, 1) + cellAt(27, 1) + cellAt(28, 1), QStringLiteral("备注费用2(元)费用总计(元)备注"));
    // A cell that is absent reads as an empty string, which shows that the header ends at column
    // 28.
    EXPECT_EQ(cellAt(29, 1), QString());
    EXPECT_EQ(cellAt(10, 3) + "/" + cellAt(12, 3), QStringLiteral("150/4"));
    EXPECT_EQ(cellAt(20, 2) + "/" + cellAt(26, 2) + "/" + cellAt(27, 3), QStringLiteral("20/5/620"));
    EXPECT_EQ(cellAt(14, 4), QStringLiteral("总金额(元)"));
    // The total adds the rents, 180 + 600, and not the sums with the extra fees, which would give
    // 820.
    EXPECT_EQ(cellAt(15, 4), QStringLiteral("780"));

    main->OpenPage(QStringLiteral("租金费用支付信息"));
    c = exported(dir, "Toolbar27");
    // The blank at the end belongs to the header and is compared with it.
    EXPECT_EQ(cellAt(5, 1), QStringLiteral("车牌号 "));
    EXPECT_EQ(cellAt(19, 1), QStringLiteral("高速(元)"));
    EXPECT_EQ(cellAt(26, 1) + cellAt(27, 1), QStringLiteral("费用总计(元)备注"));
    EXPECT_EQ(cellAt(2, 3), QStringLiteral("1002"));
    EXPECT_EQ(cellAt(8, 4), QStringLiteral("完成"));
    EXPECT_EQ(cellAt(19, 5), QStringLiteral("20"));
    // Row 1 is the header, so the fourth contract, with running number 4, stands in row 5.
    EXPECT_EQ(cellAt(0, 5), QStringLiteral("4"));
    EXPECT_FALSE(c.contains(QStringLiteral("A6")));  // no total row
}

}  // namespace
}  // namespace zarv::test
