// The contract pages: the open contracts by the shop rule with the agreed
// daily rent and days (old contracts from their former columns), the export
// read back with its total, and the buttons without an action.
#include "tests/app/hire/ContractPagesTest.h"

namespace zarv::test {
namespace {

TEST_F(ContractPages, OpenContractsByTheShopRuleWithTheAgreedRentAndDays) {
    open(QStringLiteral("总部"));
    for (int twice = 0; twice < 2; ++twice) main->OpenPage(QStringLiteral("在租合同信息"));  // replaced, not appended
    EXPECT_EQ(column(0), QStringLiteral("HT20240501090500,HT20240502100000"));
    EXPECT_EQ(column(1), QStringLiteral("王五,李四"));
    EXPECT_EQ(column(3), QStringLiteral("京A10001,京A10002"));
    EXPECT_EQ(column(8), QStringLiteral("100.00,120.00"));  // "日租金"
    EXPECT_EQ(column(9), QStringLiteral("3,2"));      // "租车天数"
    EXPECT_EQ(column(11), QStringLiteral("1000.00,1000.00"));
    EXPECT_EQ(column(12), QStringLiteral("300.00,"));  // no rent shows an empty cell
    EXPECT_EQ(main->list(QStringLiteral("lstOnHire"))->records()->key(1),
              app::toKey(scalar(QStringLiteral("SELECT HireID FROM hire WHERE PactID = 'HT20240502100000'"))));

    open(QStringLiteral("西城店"));
    main->OpenPage(QStringLiteral("在租合同信息"));
    EXPECT_EQ(column(0), QStringLiteral("HT20240502100000"));
}

TEST_F(ContractPages, ExportHoldsEveryColumnUnderItsHeaderAndTheTotalOfTheRents) {
    QTemporaryDir dir;
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("在租合同信息"));
    QHash<QString, QString> c = exported(dir);
    const QStringList headers = {"编号",     "合同编号", "客户名称", "车辆型号",   "车牌号",   "颜色",
                                 "租车时间", "还车时间", "派车地点", "租车模式",   "日租金",   "租车天数",
                                 "手工合同号", "押金(元)", "租金(元)", "备注"};
    for (int i = 0; i < headers.size(); ++i) EXPECT_EQ(c.value(QString(QChar(u'A' + i)) + u'1'), headers[i]);
    EXPECT_FALSE(c.contains(QStringLiteral("Q1")));
    EXPECT_EQ(c.value("A2") + c.value("A3"), QStringLiteral("12"));
    EXPECT_EQ(c.value("B2"), QStringLiteral("HT20240501090500"));
    EXPECT_EQ(c.value("J2"), QStringLiteral("日租"));
    EXPECT_EQ(c.value("K2") + "/" + c.value("L2") + "/" + c.value("K3") + "/" + c.value("L3"), QStringLiteral("100/3/120/2"));
    EXPECT_EQ(c.value("M2"), QStringLiteral("S-1"));
    EXPECT_EQ(c.value("O3"), QString());
    EXPECT_EQ(c.value("N4"), QStringLiteral("总金额(元)"));
    EXPECT_EQ(c.value("O4"), QStringLiteral("300"));  // the empty rent counts 0
    EXPECT_FALSE(c.contains(QStringLiteral("A4")));

    // An empty list: the headers and the total 0 right under them.
    exec(QStringLiteral("UPDATE hire SET Status = '完成'"));
    main->OpenPage(QStringLiteral("在租合同信息"));
    c = exported(dir);
    EXPECT_EQ(c.value("B1"), QStringLiteral("合同编号"));
    EXPECT_EQ(c.value("N2") + "=" + c.value("O2"), QStringLiteral("总金额(元)=0"));
    EXPECT_FALSE(c.contains(QStringLiteral("B2")));
}

TEST_F(ContractPages, AddDeleteAndAChangeWithoutARowDoNothing) {
    open(QStringLiteral("总部"));
    main->OpenPage(QStringLiteral("在租合同信息"));
    script->shown.clear();
    for (int button : {1, 3, 5}) main->pageToolbarClicked(QStringLiteral("Toolbar11"), button);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hire")).toInt(), 3);
    EXPECT_EQ(column(0), QStringLiteral("HT20240501090500,HT20240502100000"));
}

}  // namespace
}  // namespace zarv::test
