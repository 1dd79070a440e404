// The membership windows saved while another desk stores the same record: the
// blacklist and bad-record changes, the points window (balance and points move
// by the clerk's change, whatever a top-up or a return's points added
// meanwhile), the arrears status, the account password and the points rate.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "app/members/Blacklist.h"
#include "app/members/Points.h"
#include "app/members/RiskPages.h"
#include "app/members/TopUp.h"
#include "data/ZarvDBCall.h"
#include "tests/app/main/StaleSaves.h"
#include "tests/app/members/MemberTest.h"
#include "tests/support/AtOnce.h"

namespace zarv::test {
namespace {

class MemberFreshSaves : public FreshSaves<MemberTest> {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        customer = addMember(QStringLiteral("M001"), QStringLiteral("张三"), QStringLiteral("80"));
        main = mainFor(rightsText(), QStringLiteral("总部"));
    }
    // The points window on the customer, over the points list.
    std::unique_ptr<QDialog> points() {
        app::WindowContext c;
        c.key = app::toKey(customer);
        return app::createWindow(QStringLiteral("frmJFMo"), c);
    }
    std::vector<FreshWindow> entryWindows();
    double figure(const char* sql) const { return money(QString::fromUtf8(sql), {customer}); }
    int customer = 0;
    app::frmMain* main = nullptr;
};

// The blacklist entry and the bad record, each on an entry of M001 in force or lifted.
std::vector<FreshWindow> MemberFreshSaves::entryWindows() {
    // An entry of M001 in force, or lifted: a bad record.
    const auto entry = [this](const QVariant& lifted) {
        return [this, lifted] {
            const int id = addEntry(QStringLiteral("M001"), QStringLiteral("拖欠租金"),
                                    QStringLiteral("2026-01-01 09:00:00"), lifted);
            exec(QStringLiteral("UPDATE hmd SET CLJG = '待定', Descri = '无' WHERE HMDID = ?"), {id});
            return id;
        };
    };
    return {
        {{"blacklist entry", "hmd", "HMDID", {"Text4", "CLJG", "处理结果"}, {"Text9", "Descri", "备注"}, "Command2",
          "该黑名单记录已不存在，未能修改。"},
         "黑名单信息", entry(QVariant()),
         [](const app::WindowContext& c) {
             return std::make_unique<app::members::HMDEntry>(c, app::members::HMDEntry::Update);
         }},
        {{"bad record", "hmd", "HMDID", {"Text4", "CLJG", "处理结果"}, {"Text9", "Descri", "备注"}, "Command2",
          "该不良记录已不存在，未能修改。"},
         "不良记录信息", entry(QStringLiteral("2026-02-01 09:00:00")),
         [](const app::WindowContext& c) { return std::make_unique<app::members::BadRecord>(c, true); }},
    };
}

TEST_F(MemberFreshSaves, BlacklistEntriesKeepWhatAnotherDeskStoredWhileTheyWereOpen) {
    runWindows(main, entryWindows());
}

// Every box the clerk can type into in these windows is stored by their save.
TEST_F(MemberFreshSaves, EveryBoxTheClerkCanTypeIntoIsStored) {
    sweepWindows(main, entryWindows());
    exec(QStringLiteral("UPDATE customer SET Discount = 0.9 WHERE CustomerID = ?"), {customer});
    expectEveryBoxStored(script, {"points", [&] { return points(); }, "Command1"});
    expectEveryBoxStored(
        script, {"conversion rate", [&] { return app::createWindow(QStringLiteral("frmJFZHL"), main->context()); },
                 "Command1"});
    addReminder(QStringLiteral("HT1"), QStringLiteral("M001"), QStringLiteral("300"));
    main->nodeClicked(main->node(QStringLiteral("客户欠费信息")));
    expectEveryBoxStored(
        script, {"arrears",
                 [&] { return std::make_unique<app::members::Arrears>(recordContext(customer, main), true); },
                 "Command1"});
    // The lifting writes its date and reviewer alone: the customer's name takes no typing.
    const int entry = addEntry(QStringLiteral("M001"), QStringLiteral("损坏车辆"), QStringLiteral("2026-03-01 09:00:00"),
                               QVariant());
    app::members::HMDEntry lifting(recordContext(entry, main), app::members::HMDEntry::Cancel);
    lifting.show();
    EXPECT_EQ(lifting.text("Text1"), QStringLiteral("张三"));
    EXPECT_FALSE(typeable(&lifting, lifting.field("Text1")));
    // The arrears view stores nothing: none of its boxes takes typing.
    app::members::Arrears view(recordContext(customer, main), false);
    view.show();
    for (QWidget* box : windowBoxes(&view)) EXPECT_FALSE(typeable(&view, box)) << box->objectName().toStdString();
}

// The points window: another desk's top-up (100), a return's points (50) and a
// status set on the arrears page stay while the clerk changes the rate; points and
// balance the clerk changes move by the change from what is stored now; a rate
// both changed is refused.
TEST_F(MemberFreshSaves, PointsAndBalanceMoveByTheClerksChange) {
    exec(QStringLiteral("UPDATE customer SET JF = 20, Discount = 0.9 WHERE CustomerID = ?"), {customer});
    exec(QStringLiteral("UPDATE jf SET JF = 20 WHERE CustomerNumber = 'M001'"));
    const auto otherDesks = [&] {
        ZarvDBCall desk;
        desk.ChZ(QStringLiteral("M001"), 100);
        desk.ChZ1(QStringLiteral("M001"), 100);
        desk.QFUpdate(QString::number(customer), QStringLiteral("暂停"));
        exec(QStringLiteral("UPDATE customer SET JF = JF + 50 WHERE CustomerID = ?"), {customer});
        exec(QStringLiteral("UPDATE jf SET JF = JF + 50 WHERE CustomerNumber = 'M001'"));
    };
    {
        std::unique_ptr<QDialog> d = points();
        auto* w = static_cast<app::members::frmJFMo*>(d.get());
        otherDesks();
        w->setText("txtLoginName", QStringLiteral("0.8"));
        w->setText("Text12", QStringLiteral("30"));  // 20 + 10
        w->setText("Text4", QStringLiteral("60"));   // 80 - 20
        press(*w, "Command1");
        EXPECT_EQ(w->result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }
    EXPECT_DOUBLE_EQ(figure("SELECT Discount FROM customer WHERE CustomerID = ?"), 0.8);
    EXPECT_EQ(value(QStringLiteral("SELECT Status FROM customer WHERE CustomerID = ?"), {customer}).toString(),
              QStringLiteral("暂停"));
    EXPECT_DOUBLE_EQ(figure("SELECT JF FROM customer WHERE CustomerID = ?"), 80);            // 20 + 50 + 10
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT JF FROM jf WHERE CustomerNumber = 'M001'")), 80);
    EXPECT_DOUBLE_EQ(figure("SELECT Account FROM customer WHERE CustomerID = ?"), 160);      // 80 + 100 - 20
    EXPECT_DOUBLE_EQ(money(QStringLiteral("SELECT ZHYE FROM jf WHERE CustomerNumber = 'M001'")), 160);

    std::unique_ptr<QDialog> d = points();
    auto* w = static_cast<app::members::frmJFMo*>(d.get());
    w->show();
    exec(QStringLiteral("UPDATE customer SET Discount = 0.75 WHERE CustomerID = ?"), {customer});
    otherDesks();
    w->setText("txtLoginName", QStringLiteral("0.7"));
    w->setText("Text12", QStringLiteral("90"));
    press(*w, "Command1");
    EXPECT_EQ(shown().last(), staleRefusal("折扣率", w->text("txtLoginName")));
    EXPECT_DOUBLE_EQ(w->text("txtLoginName").toDouble(), 0.75);
    EXPECT_TRUE(w->isVisible());
    EXPECT_DOUBLE_EQ(figure("SELECT JF FROM customer WHERE CustomerID = ?"), 130);
    EXPECT_DOUBLE_EQ(figure("SELECT Account FROM customer WHERE CustomerID = ?"), 260);
    // The window shows what stands; its next change moves from there.
    EXPECT_DOUBLE_EQ(w->text("Text12").toDouble(), 130);
    EXPECT_DOUBLE_EQ(w->text("Text4").toDouble(), 260);
    w->setText("Text12", QStringLiteral("135"));
    press(*w, "Command1");
    EXPECT_EQ(w->result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(figure("SELECT JF FROM customer WHERE CustomerID = ?"), 135);
    EXPECT_DOUBLE_EQ(figure("SELECT Account FROM customer WHERE CustomerID = ?"), 260);
    EXPECT_DOUBLE_EQ(figure("SELECT Discount FROM customer WHERE CustomerID = ?"), 0.75);
}

// The arrears window writes the status only: a status another desk set stays
// when the clerk leaves it, one both changed is refused, and once the arrears are
// paid the status still changes.
TEST_F(MemberFreshSaves, TheArrearsStatusKeepsAnotherDesksStatus) {
    const int reminder = addReminder(QStringLiteral("HT1"), QStringLiteral("M001"), QStringLiteral("300"));
    main->nodeClicked(main->node(QStringLiteral("客户欠费信息")));
    const auto status = [&] {
        return value(QStringLiteral("SELECT Status FROM customer WHERE CustomerID = ?"), {customer}).toString();
    };
    const auto arrears = [&] {
        return std::make_unique<app::members::Arrears>(recordContext(customer, main), true);
    };
    {
        auto w = arrears();
        exec(QStringLiteral("UPDATE customer SET Status = '暂停' WHERE CustomerID = ?"), {customer});
        press(*w, "Command1");
        EXPECT_EQ(w->result(), QDialog::Accepted) << shown().join(u'|').toStdString();
    }
    EXPECT_EQ(status(), QStringLiteral("暂停"));
    {
        auto w = arrears();
        w->show();
        exec(QStringLiteral("UPDATE customer SET Status = '冻结' WHERE CustomerID = ?"), {customer});
        w->box("Combo2")->setEditText(QStringLiteral("使用"));
        press(*w, "Command1");
        EXPECT_EQ(shown().last(), staleRefusal("状态", "冻结"));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->text("Combo2"), QStringLiteral("冻结"));
        EXPECT_EQ(w->text("Text4"), QStringLiteral("300.00"));
        EXPECT_EQ(status(), QStringLiteral("冻结"));
    }
    {
        auto w = arrears();
        exec(QStringLiteral("UPDATE fktx SET YK = 0, status = '已付' WHERE FKTXID = ?"), {reminder});
        w->box("Combo2")->setEditText(QStringLiteral("使用"));
        press(*w, "Command1");
        EXPECT_EQ(w->result(), QDialog::Accepted) << shown().join(u'|').toStdString();
        EXPECT_EQ(status(), QStringLiteral("使用"));
    }
    auto w = arrears();
    w->show();
    exec(QStringLiteral("DELETE FROM customer WHERE CustomerID = ?"), {customer});
    w->box("Combo2")->setEditText(QStringLiteral("暂停"));
    press(*w, "Command1");
    EXPECT_EQ(shown().last(), QStringLiteral("该客户已不存在，未能修改。"));
    EXPECT_TRUE(w->isVisible());
}

// The points rate, one setting: 确定 with the rate left as loaded keeps the rate
// another desk stored meanwhile, a rate both changed is refused by name and the
// window shows what stands, a rate changed on this desk alone is stored.
TEST_F(MemberFreshSaves, ThePointsRateKeepsAnotherDesksRate) {
    const auto rateWindow = [this] { return app::createWindow(QStringLiteral("frmJFZHL"), main->context()); };
    const QString rate = QStringLiteral("SELECT CAST(JFZHL * 10 AS INTEGER) FROM JFZHL");
    const StaleSave cases[] = {
        {.what = "the rate left as loaded", .open = rateWindow, .ok = "Command1",
         .other = deskRuns({{"UPDATE JFZHL SET JFZHL = 3"}}), .field = "Text1", .typed = QStringLiteral("0"),
         .check = rate, .expected = {"30"}},
        {.what = "the rate changed by both", .open = rateWindow, .ok = "Command1",
         .other = deskRuns({{"UPDATE JFZHL SET JFZHL = 4"}}), .field = "Text1", .typed = QStringLiteral("5"),
         .check = rate, .expected = {"40"}, .refusal = staleRefusal("积分转换率", "4"), .shows = QStringLiteral("4")},
        {.what = "the rate changed on this desk alone", .open = rateWindow, .ok = "Command1", .other = deskRuns({}),
         .field = "Text1", .typed = QStringLiteral("2.5"), .check = rate, .expected = {"25"}},
    };
    for (const StaleSave& c : cases) expectStaleSave(*script, c);
}

// Eight desks change one account's password at once, each knowing the old one:
// one change is stored, every other desk is told the old password no longer holds,
// and the stored password is the one that desk set.
TEST_F(MemberFreshSaves, PasswordChangesAtOnceStoreOneAndCheckTheOthersAgainstIt) {
    {
        ZarvDBCall call;
        call.ModifyMM(QStringLiteral("M001"), QStringLiteral("old-1"));
    }
    const std::vector<DeskOutcome> told = desksAtOnce(8, [](int desk, ZarvDBCall& call) {
        const app::members::PasswordRefusal r =
            app::members::changeAccountPassword(call, QStringLiteral("M001"), QStringLiteral("old-1"),
                                                QStringLiteral("new-%1").arg(desk), QStringLiteral("new-%1").arg(desk),
                                                QStringLiteral("888888"));
        return DeskOutcome{r.box == nullptr, r.message};
    });
    int stored = -1;
    for (int i = 0; i < 8; ++i) {
        if (told[size_t(i)].stored) {
            EXPECT_EQ(stored, -1) << "two desks stored";
            stored = i;
        } else {
            EXPECT_EQ(told[size_t(i)].told, QStringLiteral("原密码输入不正确.")) << i;
        }
    }
    ASSERT_NE(stored, -1);
    ZarvDBCall call;
    EXPECT_TRUE(call.VerifyMM(QStringLiteral("M001"), QStringLiteral("new-%1").arg(stored)));
    EXPECT_FALSE(call.VerifyMM(QStringLiteral("M001"), QStringLiteral("old-1")));
}

}  // namespace
}  // namespace zarv::test
