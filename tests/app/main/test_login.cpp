// The login window: the check, the session it holds, leaving and the settings.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "app/main/Main.h"
#include "app/main/Session.h"
#include "app/main/Windows.h"
#include "app/main/frmLogin.h"
#include "app/main/frmMain.h"
#include "data/connection/ConnectDB.h"
#include "data/users/PasswordHash.h"
#include "platform/settings/Settings.h"
#include "tests/app/main/AppTest.h"
#include "tests/support/NoServer.h"

namespace zarv::test {
namespace {

using app::Session;

// The one text every refused login must show, whether the name or the password was at fault. The
// unreachable-database test checks that it is absent.
const QString kRefused = QStringLiteral("对不起，您所输入的账号或密码有误");

QString dlm() {
    return settings::getSetting(settings::kApp, settings::kSection, QStringLiteral("dlm"), QStringLiteral("<none>"));
}

class LoginTest : public AppTest {};

// Types and clicks through real key and mouse events, then follows one login to its effects: the
// hidden login window, the session, the stored name and the main window's status panels.
TEST_F(LoginTest, GoodLoginHoldsTheSessionAndOpensTheMainWindow) {
    addUser(QStringLiteral("wang"), hashPassword(QStringLiteral("secret 1")), QStringLiteral(",1,"));
    login = std::make_unique<app::frmLogin>();
    login->show();
    QTest::keyClicks(login->Combo1()->lineEdit(), QStringLiteral("wang"));
    QTest::keyClicks(login->Text2(), QStringLiteral("secret 1"));
    QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

    app::frmMain* m = login->mainWindow();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(Session::current().userName(), QStringLiteral("wang"));
    EXPECT_EQ(Session::current().shop(), QStringLiteral("东城店"));
    EXPECT_EQ(login->Label5()->text(), QStringLiteral("东城店"));
    // isVisibleTo asks whether the label would show if its window did. Plain isVisible would be
    // false for any child here, since the login window is already hidden.
    EXPECT_FALSE(login->Label5()->isVisibleTo(login.get()));  // the shop is never shown
    // The account was added with the rights text ",1,", so right 1 is held and right 2 is not.
    EXPECT_TRUE(Session::current().holds(1));
    EXPECT_FALSE(Session::current().holds(2));
    EXPECT_EQ(dlm(), QStringLiteral("wang"));
    EXPECT_EQ(m->panelText(4), QStringLiteral("操作者:wang"));
    EXPECT_EQ(m->panelText(5), QStringLiteral("所属分部:  东城店"));
    EXPECT_EQ(app::frmMain::instance(), m);
}

TEST_F(LoginTest, RefusedLoginsSayTheSameAndKeepTheWindow) {
    addUser(QStringLiteral("li"), hashPassword(QStringLiteral(" pad")), QStringLiteral(",1,"));
    addUser(QStringLiteral("zhao"), hashPassword(QStringLiteral("right")), QStringLiteral(",1,"));
    struct Case {
        const char* user;
        const char* password;
    } cases[] = {
        {"zhao", "wrong"},  // wrong password
        {"zhao", ""},       // empty password
        {"li", " pad"},     // stored so, but a password may not begin with a blank
        {"zhao", "   "},    // blanks only
        {"nobody", "right"},
        {"", "right"},
    };
    for (const Case& c : cases) {
        // The messages of the previous case must go first, because the check below expects exactly
        // one entry.
        script->shown.clear();
        // Drops the previous case's window, so the visibility and text checks below read the
        // window of this attempt.
        login.reset();
        EXPECT_EQ(logIn(QString::fromUtf8(c.user), QString::fromUtf8(c.password)), nullptr) << c.user;
        // Asserted rather than expected, because first() below needs a list that is not empty.
        ASSERT_EQ(shown(), QStringList{kRefused}) << c.user << "/" << c.password;
        EXPECT_EQ(script->shown.first().title, QStringLiteral("提示"));
        EXPECT_EQ(script->shown.first().icon, ui::Icon::Information);
        EXPECT_TRUE(login->isVisible());
        EXPECT_EQ(login->Combo1()->currentText(), QString::fromUtf8(c.user));  // both boxes keep their text
        EXPECT_EQ(login->Text2()->text(), QString::fromUtf8(c.password));
    }
    // Checked once after all six cases: a name stored by any of them would still be found here.
    EXPECT_EQ(dlm(), QStringLiteral("<none>"));
}

// Two accounts of different shops use the window in turn, the first refused and the second let in,
// so the shop left by the first attempt must be replaced by the second.
TEST_F(LoginTest, SecondAttemptLooksTheShopUpAgain) {
    addUser(QStringLiteral("a"), hashPassword(QStringLiteral("pa")), QStringLiteral(",1,"), QStringLiteral("西城店"));
    // This password goes into the table without hashPassword, so the row starts out in clear text.
    addUser(QStringLiteral("boss"), QStringLiteral("clear9"), QStringLiteral(",1,"), QStringLiteral("总部"));
    EXPECT_EQ(logIn(QStringLiteral("a"), QStringLiteral("bad")), nullptr);
    // The shop is filled in although the password was wrong, so its lookup does not wait for the
    // password check to succeed.
    EXPECT_EQ(login->Label5()->text(), QStringLiteral("西城店"));
    // A password still stored in clear is accepted once and stored hashed.
    ASSERT_NE(logIn(QStringLiteral("boss"), QStringLiteral("clear9")), nullptr);
    EXPECT_EQ(Session::current().shop(), QStringLiteral("总部"));
    EXPECT_TRUE(Session::current().isHeadOffice());
    // Reads the row itself, since a successful login alone would not show that the clear text was
    // replaced.
    EXPECT_TRUE(isHashedPassword(scalar(QStringLiteral("SELECT Password FROM Employee WHERE UserN = 'boss'")).toString()));
}

// A database that cannot be reached (a server with nothing on its port, a name
// that does not resolve, no such database): the attempt says the connection's
// failure once, as the shop lookup's object says it, and nothing more: never that
// the name or password was wrong.
TEST_F(LoginTest, UnreachableDatabaseSaysOnlyTheConnectionsFailure) {
    // Added while the database can still be reached. The account exists and "right" is its
    // password, so a refusal would be plainly untrue for that attempt.
    addUser(QStringLiteral("zhao"), hashPassword(QStringLiteral("right")), QStringLiteral(",1,"));
    const int none = portWithoutServer();
    struct Case {
        const char* label;
        QString host;  // empty: the test's database, missing
        QString says;
    } cases[] = {
        {"missing database", QString(), QStringLiteral("不存在，请先用 zarvdb init 建立数据库。")},  // first: the test's engine
        {"nothing on the port", QStringLiteral("127.0.0.1"),
         QStringLiteral("无法连接数据库服务器 127.0.0.1（端口 %1）：连接被拒绝").arg(none)},
        {"unknown name", QStringLiteral("no-such-host.invalid"),
         QStringLiteral("找不到数据库服务器 no-such-host.invalid（端口 %1）").arg(none)},
    };
    // An empty host breaks the test's own database; the other cases point the stored settings at
    // another server. Nothing in the loop sets them back, which is why the missing database has to
    // come first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.host.isEmpty())
            breakConnection();
        else
            settingsAtServer(settings::kApp, c.host, none);
        // The correct and the empty password must give the same two messages, which shows that the
        // connection's failure is reported before the password matters.
        for (const char* password : {"right", ""}) {
            script->shown.clear();
            login.reset();
            EXPECT_EQ(logIn(QStringLiteral("zhao"), QString::fromLatin1(password)), nullptr);
            const QStringList seen = shown();
            ASSERT_EQ(seen.size(), 2) << seen.join(u'|').toStdString();
            EXPECT_TRUE(seen[0].startsWith(QStringLiteral("连接远程数据库出错    错误代号： "))) << seen[0].toStdString();
            EXPECT_TRUE(seen[0].contains(c.says)) << seen[0].toStdString();
            // Worked out inside the loop because each case changes the stored settings the place
            // is derived from.
            const QString place = db::databasePlace(ConnectionSettings::fromStored().options);
            // The place, the host and the command are the only Latin words allowed in the message;
            // an empty result means no other, such as raw driver text, got in.
            EXPECT_EQ(latinWords(seen[0], {place, c.host, QStringLiteral("zarvdb init")}), QStringList())
                << seen[0].toStdString();
            EXPECT_EQ(seen[1], QStringLiteral("数据库连接不成功"));
            EXPECT_FALSE(seen.contains(kRefused));
            EXPECT_TRUE(login->isVisible());
            EXPECT_TRUE(login->Label5()->text().isEmpty());
        }
    }
}

// A name is put in the box first, so that storing it on leaving would show up in the last check of
// the setting.
TEST_F(LoginTest, LeavingEndsTheProgramWithoutStoringTheName) {
    login = std::make_unique<app::frmLogin>();
    login->show();
    login->Combo1()->setEditText(QStringLiteral("zhao"));
    QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    login->close();
    // The count adds up: one for the button and one for closing the window, so both ways out end
    // the program.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(dlm(), QStringLiteral("<none>"));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(LoginTest, SettingsButtonOpensTheConnectionSettingsModally) {
    int opened = 0;
    QWidget* over = nullptr;
    const app::WindowOpener before =
        app::setWindowOpener(QStringLiteral("frmSysSetup"), [&](const app::WindowContext& c) { ++opened, over = c.parent; });
    login = std::make_unique<app::frmLogin>();
    QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    app::setWindowOpener(QStringLiteral("frmSysSetup"), before);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(over, login.get());
}

// The program's own drawing, not the toolkit's default nor a blank, on the
// login window (through the program's icon) and on the main window.
TEST_F(LoginTest, WindowsShowTheProgramsOwnIcon) {
    // The pixel positions below hold for this 48 by 48 rendering only: (1, 1) lies in the corner
    // and (24, 4) at the middle of the top edge.
    const QImage own = app::programIcon().pixmap(48, 48).toImage();
    ASSERT_FALSE(own.isNull()) << "the icon's resource or the SVG icon engine is missing";
    EXPECT_EQ(qAlpha(own.pixel(1, 1)), 0);     // the rounded corner
    EXPECT_EQ(qAlpha(own.pixel(24, 4)), 255);  // the ground
    EXPECT_NE(own.pixel(24, 4), own.pixel(20, 30));  // the car on it

    app::useProgramIcon();
    addUser(QStringLiteral("wang"), hashPassword(QStringLiteral("pw")), QStringLiteral(",1,"));
    app::frmMain* m = logIn(QStringLiteral("wang"), QStringLiteral("pw"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(login->windowIcon().pixmap(48, 48).toImage(), own);
    EXPECT_EQ(m->windowIcon().pixmap(48, 48).toImage(), own);
    // The icon belongs to the whole application and would otherwise carry over into later tests.
    QApplication::setWindowIcon(QIcon());
}

}  // namespace
}  // namespace zarv::test
