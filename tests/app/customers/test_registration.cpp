// Registration of individual and company customers: the checks in their
// order, the type presets, the number test, the store, the ID-card read.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/customers/CompanyWindows.h"
#include "app/customers/frmCusDepAdd.h"
#include "app/main/frmMain.h"
#include "platform/idcard/IdCardReader.h"
#include "platform/settings/Settings.h"
#include "tests/app/customers/CustomerTest.h"

namespace zarv::test {
namespace {

using app::customers::frmCusDepAdd;
using app::customers::frmCusEnpAdd;

// Fills only what the window does not preset: the reviewer, the shop and the balance are already
// valid. The number consists of digits, as the checks demand, and the type also sets the rate to
// 0.98.
void fillValid(frmCusDepAdd& w) {
    w.field("Text10")->setText(QStringLiteral("1001"));
    w.field("Text1")->setText(QStringLiteral("新客户"));
    w.field("Text5")->setText(QStringLiteral("13811112222"));
    w.box("Combo1")->setEditText(QStringLiteral("普卡会员"));
    w.box("Combo2")->setCurrentIndex(0);
}

// An overload, so that the shared check loop can call fillValid(w) for either window. Both rates,
// the reviewer and the shop are left as the window presets them.
void fillValid(frmCusEnpAdd& w) {
    w.field("Text13")->setText(QStringLiteral("2001"));
    w.field("Text1")->setText(QStringLiteral("新公司"));
    w.field("Text5")->setText(QStringLiteral("13811113333"));
    w.field("Text8")->setText(QStringLiteral("联系人甲"));
    w.box("Combo1")->setCurrentIndex(1);
    w.box("Combo2")->setCurrentIndex(0);
}

// The texts are UTF-8 literals. `focus` names the control that must hold the focus after the
// refused save.
struct CheckCase {
    const char* field;  // set to `value` on an otherwise valid window
    const char* value;
    const char* message;
    const char* focus;
};

// Works on either window by control name. A name that matches neither kind of control changes
// nothing, and the case then fails for want of its message.
void setField(QWidget& w, const char* name, const QString& value) {
    // An editable combo box has a line edit inside it; one whose parent is a combo box is passed
    // over, so that the box itself is set. In a fixed list, a text that is not found gives index
    // -1 and clears the selection, which is how "" empties Combo2.
    if (auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(name)); e && !qobject_cast<QComboBox*>(e->parent()))
        e->setText(value);
    else if (auto* c = w.findChild<QComboBox*>(QString::fromLatin1(name)))
        c->isEditable() ? c->setEditText(value) : c->setCurrentIndex(c->findText(value));
}

// Each test runs as a 东城店 user with full rights, and the windows get their context from his main
// window.
class RegistrationTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        main = mainFor(rightsText(), QStringLiteral("东城店"));
        // A fatal failure in SetUp keeps googletest from running the test body, which would use
        // the pointer unchecked.
        ASSERT_NE(main, nullptr);
    }
    // Each case on a window of its own, filled validly but for the case's
    // field: the save shows the case's message alone, puts the focus in the
    // case's control and leaves the window open.
    template <class Window, size_t N>
    void expectChecks(const CheckCase (&cases)[N]) {
        for (const CheckCase& c : cases) {
            Window w(main->context());
            // Shown, because the case later checks that the window is still visible.
            w.show();
            fillValid(w);
            setField(w, c.field, QString::fromUtf8(c.value));
            // Leaves only the messages of this save to compare, without those of the earlier
            // cases.
            script->shown.clear();
            w.save();
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.field << c.value;
            // focusWidget() gives the child that last asked for the focus, even if the window is
            // not active. That may be the line edit inside a combo box, so the loop climbs through
            // the parents until the expected name turns up, or ends at null.
            QWidget* focus = w.focusWidget();
            while (focus && focus->objectName() != QLatin1String(c.focus)) focus = focus->parentWidget();
            EXPECT_NE(focus, nullptr) << c.field << " focus";
            EXPECT_TRUE(w.isVisible()) << c.field << c.value;
        }
    }

    // Null until SetUp() has run; googletest builds a new fixture for each test, so nothing
    // carries over.
    app::frmMain* main = nullptr;
};

TEST_F(RegistrationTest, IndividualChecksInTheirOrder) {
    // An empty balance is refused here with the same message as 12元, whereas the company's record
    // window takes an empty one. P1001 fails because a new number may hold digits only.
    const CheckCase cases[] = {
        {"Text10", "", "客户编号不能为空", "Text10"},   {"Text10", "P1001", "客户编号应为数字", "Text10"},
        {"Text1", "", "客户名称不能为空", "Text1"},
        {"Text6", "12a", "电话应为数字", "Text6"},      {"Text5", "", "客户手机不能为空", "Text5"},
        {"Text5", "138x", "电话应为数字", "Text5"},     {"Combo1", "", "客户类型不能为空", "Combo1"},
        {"Combo2", "", "状态不能为空", "Combo2"},       {"Combo8", "", "所属分部不能为空", "Combo8"},
        {"Combo3", "", "审核人不能为空", "Combo3"},     {"Text12", "", "类型错误", "Text12"},
        {"Text12", "12元", "类型错误", "Text12"},
    };
    expectChecks<frmCusDepAdd>(cases);
    // No refused save may leave a row behind.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM customer")).toInt(), 0);
}

TEST_F(RegistrationTest, CompanyChecksInTheirOrder) {
    // Both rates must lie from 0 to 1: 1.5, 1.01 and -0.1 fall just outside, and the limits
    // themselves are covered by the next test. An empty rate is refused here, unlike that of an
    // individual.
    const CheckCase cases[] = {
        {"Text13", "", "客户编号不能为空", "Text13"}, {"Text13", "E-1", "客户编号应为数字", "Text13"},
        {"Text1", "", "客户名称不能为空", "Text1"},
        {"Text5", "", "电话不能为空", "Text5"},       {"Text5", "abc", "电话应为数字", "Text5"},
        {"Text6", "abc", "传真应为数字", "Text6"},    {"Text8", "", "联系人不能为空", "Text8"},
        {"Text30", "", "折扣率不能为空", "Text30"},   {"Text30", "x", "折扣率应为数字", "Text30"},
        {"Text30", "1.5", "折扣率不能大于1", "Text30"}, {"Text30", "-0.1", "折扣率不能小于0", "Text30"},
        {"Text14", "", "折扣率不能为空", "Text14"},   {"Text14", "1.01", "折扣率不能大于1", "Text14"},
        {"Combo1", "", "客户类型不能为空", "Combo1"}, {"Combo2", "", "状态不能为空", "Combo2"},
        {"Combo3", "", "审核人不能为空", "Combo3"},   {"Combo8", "", "所属分部不能为空", "Combo8"},
    };
    // The template argument selects both the window and the matching fillValid().
    expectChecks<frmCusEnpAdd>(cases);
    // A balance that is no number: the message, and 0 for the next try.
    frmCusEnpAdd w(main->context());
    fillValid(w);
    w.field("Text15")->setText(QStringLiteral("abc"));
    script->shown.clear();
    w.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("类型错误")});
    // The wrong text is replaced by a valid value, so the balance no longer blocks a second save.
    EXPECT_EQ(w.field("Text15")->text(), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM customer")).toInt(), 0);
}

TEST_F(RegistrationTest, RatesZeroAndOneArePassedByTheCompanyChecks) {
    for (const char* rate : {"0", "1"}) {
        frmCusEnpAdd w(main->context());
        fillValid(w);
        // Gives 300 and 301: the %1 after the 30 is replaced by the rate, which keeps the number
        // all digits.
        w.field("Text13")->setText(QStringLiteral("30%1").arg(QString::fromLatin1(rate)));
        w.field("Text30")->setText(QString::fromLatin1(rate));
        w.field("Text14")->setText(QString::fromLatin1(rate));
        script->shown.clear();
        // Getting to the question proves that all checks were passed; the No then keeps the record
        // from being stored.
        script->buttons = {ui::No};
        w.save();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("您是否确定要添加该项记录")}) << rate;
    }
}

TEST_F(RegistrationTest, TypePresetsTheRate) {
    // The last row is a type without a preset: 会员 is part of 金卡会员 but must not match it, so the
    // rate stays at 0.7.
    const struct {
        const char* type;
        const char* rate;
    } cases[] = {{"临时", "1"}, {"普卡会员", "0.98"}, {"银卡会员", "0.95"}, {"金卡会员", "0.9"}, {"会员", "0.7"}};
    for (const auto& c : cases) {
        frmCusDepAdd w(main->context());
        // Typed before the type is set, so that a preset that did not run would leave a visible
        // 0.7.
        w.field("Text11")->setText(QStringLiteral("0.7"));
        w.box("Combo1")->setEditText(QString::fromUtf8(c.type));
        EXPECT_EQ(w.field("Text11")->text(), QString::fromUtf8(c.rate)) << c.type;
    }
}

TEST_F(RegistrationTest, PresetsReviewerAndShopOfTheUser) {
    frmCusDepAdd w(main->context());
    // Only the beginning of the reviewer's name is compared.
    EXPECT_TRUE(w.box("Combo3")->currentText().startsWith(QStringLiteral("员工")));
    EXPECT_EQ(w.box("Combo8")->currentText(), QStringLiteral("东城店"));
    // Both optional dates start out null, which lets the save tell an unset date from a chosen
    // one; the picker below starts with today.
    EXPECT_TRUE(w.date("DTPicker1")->isNull());  // birthday
    EXPECT_TRUE(w.date("DTPicker2")->isNull());  // anniversary
    EXPECT_EQ(w.date("DTPicker4")->value(), QDate::currentDate());
}

TEST_F(RegistrationTest, TakenNumberIsRefusedForBothKinds) {
    // These are the two numbers that fillValid() types, each held by the other kind: the company
    // has 1001 and the individual has 2001.
    addCustomer(QStringLiteral("企业"), QStringLiteral("1001"), QStringLiteral("旧"), QStringLiteral("东城店"));
    addCustomer(QStringLiteral("个人"), QStringLiteral("2001"), QStringLiteral("旧"), QStringLiteral("东城店"));
    frmCusDepAdd dep(main->context());
    fillValid(dep);
    dep.save();
    frmCusEnpAdd enp(main->context());
    fillValid(enp);
    enp.save();
    // One message from each save and no question: a taken number is found before the user is asked
    // to confirm.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("编号重复"), QStringLiteral("编号重复")}));
    // Just the two rows added at the start.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM customer")).toInt(), 2);
}

TEST_F(RegistrationTest, StoresTheIndividualAndRefillsTheShopsPage) {
    addDemoCustomers();
    // The page has to be open for the refill at the end to have a list to work on.
    main->OpenPage(QStringLiteral("个人客户"));
    frmCusDepAdd w(main->context());
    w.show();
    fillValid(w);
    w.field("Text6")->setText(QStringLiteral("01066668888"));
    w.field("Text28")->setText(QStringLiteral("01055557777"));
    w.field("Text2")->setText(QStringLiteral("110101199001011234"));
    w.box("Combo8")->setEditText(QStringLiteral("西城店"));  // the refill keeps to the user's shop
    w.date("DTPicker1")->setValue(QDate(1990, 1, 1));
    // One file is taken per choice, in this order: hkb.jpg for slot 0 and zp.jpg for slot 3.
    // Registration stores the paths, in Image1 and Image4, so the column number is the slot plus
    // one.
    script->files = {QStringLiteral("/pics/hkb.jpg"), QStringLiteral("/pics/zp.jpg")};
    w.choosePicture(0);
    w.choosePicture(3);
    script->shown.clear();
    // Refused first, then accepted on the same window: what was typed must survive the No.
    script->buttons = {ui::No};
    w.save();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE CustomerNumber = '1001'")).toInt(), 0);
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The question appears once for each save, with no other message between or after.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("您是否确定要添加该项记录"), QStringLiteral("您是否确定要添加该项记录")}));
    const QString n = QStringLiteral("1001");
    EXPECT_EQ(column(n, QStringLiteral("MyType")).toString(), QStringLiteral("个人"));
    EXPECT_EQ(column(n, QStringLiteral("Phone")).toString(), QStringLiteral("01066668888"));
    EXPECT_EQ(column(n, QStringLiteral("PhoneJ")).toString(), QStringLiteral("01055557777"));
    EXPECT_EQ(column(n, QStringLiteral("DPhone")).toString(), QStringLiteral("13811112222"));
    EXPECT_EQ(column(n, QStringLiteral("PostIDJ")).toString(), QStringLiteral("110101199001011234"));
    EXPECT_EQ(column(n, QStringLiteral("Discount")).toDouble(), 0.98);
    EXPECT_EQ(column(n, QStringLiteral("Age")).toString(), QStringLiteral("1990-01-01"));
    EXPECT_TRUE(column(n, QStringLiteral("MDate")).isNull());  // never set: empty, not today
    // The first ten characters are the date part, yyyy-MM-dd, so a time of day behind it does not
    // disturb the comparison.
    EXPECT_EQ(column(n, QStringLiteral("LRSJ")).toString().left(10), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(column(n, QStringLiteral("Image1")).toString(), QStringLiteral("/pics/hkb.jpg"));
    EXPECT_EQ(column(n, QStringLiteral("Image4")).toString(), QStringLiteral("/pics/zp.jpg"));
    // The save writes a second row for the customer, in jf under the same number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM jf WHERE CustomerNumber = '1001'")).toInt(), 1);
    // The branch user's page: the shop's customers, not the new one of 西城店.
    const app::RecordTableModel* r = main->list(QStringLiteral("lstDep"))->records();
    // The two rows are the demo customers of 东城店; a refill without the shop limit would list more.
    EXPECT_EQ(r->rowCount(), 2);
}

TEST_F(RegistrationTest, ARateLeftEmptyIsStoredAsTheFullPrice) {
    // Empty and blank both count as no rate and are stored as 1, while 0.8 is stored as typed. The
    // records really are stored, so each case needs a number of its own.
    const struct {
        const char* number;
        const char* typed;
        double stored;
    } cases[] = {{"1001", "", 1}, {"1002", "  ", 1}, {"1003", "0.8", 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        frmCusDepAdd w(main->context());
        fillValid(w);
        w.field("Text10")->setText(QString::fromLatin1(c.number));
        // Set after fillValid(), whose type has already preset 0.98; in the other order the preset
        // would overwrite the typed text.
        w.field("Text11")->setText(QString::fromLatin1(c.typed));
        script->buttons = {ui::Yes};
        w.save();
        // A fatal check, since a refused save leaves no row whose rate could be read.
        ASSERT_EQ(w.result(), QDialog::Accepted) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(column(QString::fromLatin1(c.number), QStringLiteral("Discount")).toDouble(), c.stored);
    }
}

TEST_F(RegistrationTest, StoresTheCompany) {
    frmCusEnpAdd w(main->context());
    fillValid(w);
    // Text6 goes to Phone, Text22 to PhoneJ, and Text5 from fillValid() to DPhone. The
    // individual's window takes PhoneJ from Text28 instead.
    w.field("Text6")->setText(QStringLiteral("01012345678"));
    w.field("Text22")->setText(QStringLiteral("01087654321"));
    w.field("Text14")->setText(QStringLiteral("0.8"));
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const QString n = QStringLiteral("2001");
    EXPECT_EQ(column(n, QStringLiteral("MyType")).toString(), QStringLiteral("企业"));
    EXPECT_EQ(column(n, QStringLiteral("Phone")).toString(), QStringLiteral("01012345678"));
    EXPECT_EQ(column(n, QStringLiteral("PhoneJ")).toString(), QStringLiteral("01087654321"));
    EXPECT_EQ(column(n, QStringLiteral("DPhone")).toString(), QStringLiteral("13811113333"));
    EXPECT_EQ(column(n, QStringLiteral("DJZK")).toDouble(), 0.8);
    // Nothing was entered for this column; the value comes from the window's own preset.
    EXPECT_EQ(column(n, QStringLiteral("FZRLX")).toString(), QStringLiteral("法人代表"));
}

TEST_F(RegistrationTest, UnconnectedSaveKeepsTheWindowAndWhatWasTyped) {
    frmCusDepAdd w(main->context());
    w.show();
    fillValid(w);
    // Broken only after the window has been built and filled, so its presets are in place and the
    // save alone meets the lost connection.
    breakConnection();
    script->buttons = {ui::Yes};
    w.save();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.field("Text10")->text(), QStringLiteral("1001"));
    // Looks for this one message among those shown, so others beside it do not fail the test.
    EXPECT_TRUE(shown().contains(QStringLiteral("数据库连接不成功，记录未保存。")));
}

// Adds a simulated card reader. The stored setting selects it, and the environment variable
// ZARV_SIM_CARD steers what it does; unset, it reads a good card.
class CardReadTest : public RegistrationTest {
protected:
    void SetUp() override {
        RegistrationTest::SetUp();
        // Written before a window is opened, since readCard() finds the reader through this
        // setting.
        settings::saveSetting(settings::kApp, settings::kSection, idcard::kSettingKey,
                              QStringLiteral(ZARV_SIM_READER));
    }
    void TearDown() override {
        // The variable belongs to the process and the setting to the settings store, so both would
        // outlive the test and affect later ones if they stayed.
        qunsetenv("ZARV_SIM_CARD");
        settings::deleteSetting(settings::kApp, settings::kSection, idcard::kSettingKey);
        RegistrationTest::TearDown();
    }
};

TEST_F(CardReadTest, FillsTheWindowFromTheCard) {
    frmCusDepAdd w(main->context());
    w.readCard();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(w.field("Text1")->text(), QStringLiteral("张三"));
    EXPECT_EQ(w.box("Combo4")->currentText(), QStringLiteral("男"));
    // Agrees with the digits 19850312 inside the card's number below.
    EXPECT_EQ(w.date("DTPicker1")->value(), QDate(1985, 3, 12));
    EXPECT_EQ(w.field("Text27")->text(), QStringLiteral("北京市东城区东四大街1号"));
    EXPECT_EQ(w.field("Text2")->text(), QStringLiteral("110101198503120012"));
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
}

TEST_F(CardReadTest, FailedReadsSayWhyAndClearOnlyNameSexAndPhoto) {
    // The three ways to fail come one after another: abc is no port at all, 1002 cannot be
    // initialised, and 1001 starts up but finds no card.
    const struct {
        const char* port;
        bool card;
        const char* message;
    } cases[] = {{"abc", true, "端口错误"}, {"1002", true, "初始化设备失败"}, {"1001", false, "读卡失败"}};
    for (const auto& c : cases) {
        qunsetenv("ZARV_SIM_CARD");
        frmCusDepAdd w(main->context());
        // Fills name, sex and photo, so that the failed read has something to clear.
        w.readCard();  // a good read first
        // Replaces the number from the card by one typed by hand, which a failed read must leave
        // alone.
        w.field("Text2")->setText(QStringLiteral("手填号码"));
        w.findChild<QLineEdit*>(QStringLiteral("Text1_9"))->setText(QString::fromLatin1(c.port));
        script->shown.clear();
        // "none" makes the simulated reader act as if no card lay on it; the two port errors keep
        // a card, so that their cause is the port alone.
        qputenv("ZARV_SIM_CARD", c.card ? "" : "none");
        w.readCard();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)}) << c.port;
        // value(0) gives a default entry if nothing was shown, where an index would run past the
        // end.
        EXPECT_EQ(script->shown.value(0).icon, ui::Icon::None);
        EXPECT_TRUE(w.field("Text1")->text().isEmpty());
        EXPECT_TRUE(w.box("Combo4")->currentText().isEmpty());
        EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
        EXPECT_EQ(w.field("Text2")->text(), QStringLiteral("手填号码"));
        qunsetenv("ZARV_SIM_CARD");
    }
}

TEST_F(CardReadTest, WithoutAReaderSaysSo) {
    // SetUp() has already registered the simulated reader, so it is removed again before the read.
    settings::deleteSetting(settings::kApp, settings::kSection, idcard::kSettingKey);
    frmCusDepAdd w(main->context());
    w.readCard();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("没有可用的身份证读卡器")});
}

}  // namespace
}  // namespace zarv::test
