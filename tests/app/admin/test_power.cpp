// The rights editor: every code has its box in the groups of the one rights
// table; a box ticked alone stores ",n," and the main window with that text
// enables exactly that right's commands; the hidden 141 kept as loaded; the
// password never shown; two employees of one name; a login name in use.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>

#include "app/admin/RightsEditor.h"
#include "app/main/Rights.h"
#include "app/main/frmMain.h"
#include "data/users/PasswordHash.h"
#include "data/users/mPower.h"
#include "tests/app/admin/AdminTest.h"

namespace zarv::test {
namespace {

class Power : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        first = employee(QStringLiteral("周一"), QStringLiteral("总部"));
        second = employee(QStringLiteral("周一"), QStringLiteral("东城店"));  // the same name
        open();
    }
    QString powersOf(int id) const {
        return scalar(QStringLiteral("SELECT Powers FROM Employee WHERE EmployeeID = ?"), {id}).toString();
    }
    static void untickAll(app::frmPower1& d) {
        for (int n = 0; n < app::kRightCount; ++n) d.Check1(n)->setChecked(false);
    }
    int first = 0, second = 0;
};

TEST_F(Power, EveryCodeHasOneBoxOnItsTab) {
    app::frmPower1 d(main->context());
    QSet<int> seen;
    for (const app::RightGroup& g : app::rightGroups())
        for (const auto& [code, caption] : g.rights) {
            EXPECT_FALSE(seen.contains(code)) << code;
            seen.insert(code);
        }
    EXPECT_EQ(seen.size(), app::kRightCount);
    for (int n = 0; n < app::kRightCount; ++n) ASSERT_NE(d.Check1(n), nullptr) << n;
    const QTabWidget* tabs = d.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("基础信息"));
    EXPECT_EQ(tabs->tabText(5), QStringLiteral("客户服务"));
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(d.Check1(145)));
    EXPECT_EQ(d.Check1(145)->text(), QStringLiteral("修改"));
    EXPECT_TRUE(d.Check1(141)->isHidden());
}

TEST_F(Power, EachBoxAloneStoresItsCodeAndEnablesExactlyItsCommands) {
    const QStringList bound = app::boundCommands();
    QHash<QString, QSet<int>> rightsOf;
    for (int n = 0; n < app::kRightCount; ++n)
        for (const QString& c : app::commandsOfRight(n)) rightsOf[c].insert(n);

    app::frmPower1 d(main->context());
    app::frmMain m;
    const QString user = QStringLiteral("zy");
    for (int n = 0; n < app::kRightCount; ++n) {
        SCOPED_TRACE(n);
        script->shown.clear();
        d.Combo2()->setCurrentIndex(0);
        d.pickEmployee(0);  // 周一, the first row
        untickAll(d);
        d.Check1(n)->setChecked(true);
        d.Combo1()->setEditText(user);
        if (d.Text1()->text().isEmpty()) d.Text1()->setText(QStringLiteral("pw"));  // hashed once, then kept
        d.save();
        ASSERT_EQ(shown(), QStringList{QStringLiteral("操作完成")});
        ASSERT_EQ(powersOf(first), QStringLiteral(",%1,").arg(n));

        mPower rights;
        rights.GetPowerS(user);
        for (const QString& c : bound) m.command(c)->setEnabled(true);
        m.applyRights([&](int r) { return rights.TestPower(r); });
        for (const QString& c : bound)
            EXPECT_EQ(m.command(c)->isEnabled(), rightsOf.value(c) == QSet<int>{n}) << qPrintable(c);
    }
}

TEST_F(Power, RightsTextLoadsByItemsAndKeeps141) {
    struct Case {
        const char* stored;
        QList<int> ticked;
    };
    const Case cases[] = {
        {",10,", {10}},
        {"1,2", {}},
        {",147,x,3,,10,", {3, 10, 147}},
        {",141,,5,", {5, 141}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        exec(QStringLiteral("UPDATE Employee SET Powers = ?, Password = ? WHERE EmployeeID = ?"),
             {QString::fromLatin1(c.stored), hashPassword(QStringLiteral("old")), first});
        app::frmPower1 d(main->context());
        QList<int> ticked;
        for (int n = 0; n < app::kRightCount; ++n)
            if (d.Check1(n)->isChecked()) ticked << n;
        EXPECT_EQ(ticked, c.ticked);
        // The password box holds the placeholder; storing it untouched keeps the password.
        EXPECT_EQ(d.Text1()->text(), app::frmPower1::placeholder());
        EXPECT_EQ(d.Text1()->echoMode(), QLineEdit::Password);
        d.save();
        QString expected;
        for (int n : c.ticked) expected += QStringLiteral(",%1,").arg(n);
        EXPECT_EQ(powersOf(first), expected);
        const QString stored =
            scalar(QStringLiteral("SELECT Password FROM Employee WHERE EmployeeID = ?"), {first}).toString();
        EXPECT_TRUE(passwordMatches(stored, QStringLiteral("old")));
    }
}

TEST_F(Power, TwoEmployeesOfOneNameStayApart) {
    app::frmPower1 d(main->context());
    ASSERT_EQ(d.Combo2()->itemText(0), QStringLiteral("周一"));
    ASSERT_EQ(d.Combo2()->itemText(1), QStringLiteral("周一"));
    d.Combo2()->setCurrentIndex(1);
    d.pickEmployee(1);
    untickAll(d);
    d.Check1(3)->setChecked(true);
    d.Combo1()->setEditText(QStringLiteral("east1"));
    d.Text1()->setText(QStringLiteral("s3cret"));
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("操作完成")});
    EXPECT_EQ(powersOf(second), QStringLiteral(",3,"));
    EXPECT_EQ(powersOf(first), QString());
    const QString stored = scalar(QStringLiteral("SELECT Password FROM Employee WHERE EmployeeID = ?"), {second}).toString();
    EXPECT_TRUE(isHashedPassword(stored));
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("s3cret")));
    // After the store the first employee is shown again.
    EXPECT_EQ(d.Combo2()->currentIndex(), 0);
    EXPECT_EQ(d.Text1()->text(), QString());
}

TEST_F(Power, LoginNameOfAnotherAccountIsRefused) {
    const QString taken = app::Session::current().userName();
    app::frmPower1 d(main->context());
    d.pickEmployee(0);
    d.Check1(1)->setChecked(true);
    d.Text1()->setText(QStringLiteral("pw"));
    for (const QString& name : QStringList{taken, taken.toUpper() + QStringLiteral("  ")}) {
        script->shown.clear();
        d.Combo1()->setEditText(name);
        d.save();
        ASSERT_EQ(shown().size(), 1);
        EXPECT_TRUE(shown().first().contains(QStringLiteral("已被其他用户使用"))) << shown().first().toStdString();
        EXPECT_EQ(powersOf(first), QString());
    }
    // An empty password box is refused first.
    script->shown.clear();
    d.Text1()->clear();
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("密码不能为空")});
}

// An employee without a login (none, empty or blanks) is no row of the login
// list in either editor; the logins there are listed once each.
TEST_F(Power, TheLoginListSkipsEmployeesWithoutALogin) {
    exec(QStringLiteral("UPDATE Employee SET UserN = NULL WHERE EmployeeID = ?"), {first});
    exec(QStringLiteral("UPDATE Employee SET UserN = '   ' WHERE EmployeeID = ?"), {second});
    const int noLogin = employee(QStringLiteral("周三"), QStringLiteral("总部"));  // UserN ''
    exec(QStringLiteral("UPDATE Employee SET UserN = 'zs4' WHERE EmployeeID = ?"),
         {employee(QStringLiteral("周四"), QStringLiteral("总部"))});
    const int logins = scalar(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE TRIM(UserN) <> ''")).toInt();
    app::frmPower1 d(main->context());
    app::frmPower older(main->context());
    for (const app::RightsEditor* editor : {static_cast<app::RightsEditor*>(&d), static_cast<app::RightsEditor*>(&older)}) {
        SCOPED_TRACE(editor->objectName().toStdString());
        const QComboBox* list = editor->Combo1();
        EXPECT_EQ(list->count(), logins);
        for (int i = 0; i < list->count(); ++i) EXPECT_FALSE(list->itemText(i).trimmed().isEmpty()) << i;
        EXPECT_GE(list->findText(QStringLiteral("zs4")), 0);
        EXPECT_GE(editor->Combo2()->findData(noLogin), 0);  // still an employee to pick
    }
}

TEST_F(Power, OlderEditorWritesTheRightOfTheSameMeaning) {
    exec(QStringLiteral("UPDATE Employee SET Powers = ',5,,28,,141,', UserN = 'old1', Password = ? WHERE EmployeeID = ?"),
         {hashPassword(QStringLiteral("pw")), first});
    app::frmPower d(main->context());
    EXPECT_EQ(d.Combo2()->currentText(), QStringLiteral("周一"));
    EXPECT_TRUE(d.Check1(0)->isChecked());    // 客户信息 查看: right 28
    EXPECT_TRUE(d.Check1(11)->isChecked());   // 员工信息 删除: right 5
    EXPECT_FALSE(d.Check1(152)->isEnabled());  // a reminder alone has no right of its own
    EXPECT_FALSE(d.Check1(40)->isEnabled());
    EXPECT_EQ(app::frmPower::rightOf(70), 0);
    d.Check1(0)->setChecked(false);
    d.Check1(70)->setChecked(true);  // 服务网络 添加: right 0
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("操作完成")});
    EXPECT_EQ(powersOf(first), QStringLiteral(",0,,5,,141,"));  // 141 has no box here: kept

    // Typing a login name loads its employee; a name of nobody is not stored.
    d.Combo1()->setEditText(app::Session::current().userName());
    EXPECT_EQ(d.Combo2()->currentText(), QStringLiteral("员工") + app::Session::current().userName());
    script->shown.clear();
    d.Combo2()->setEditText(QStringLiteral("无此人"));
    d.save();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("没有名为“无此人”的职员")});
}

}  // namespace
}  // namespace zarv::test
