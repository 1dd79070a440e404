// The backup window on both engines: the layouts, connect, backup with its
// progress lines, an existing file replaced only after Yes, a foreign file
// refused, restore bringing the data back, a restore into a new name making its
// database, a login without CREATEDB refused up front, disconnect asked first; the
// initialisation window's create and delete, and the login it asks for
// before it replaces a database that has users; the documented set-up's
// pg_hba.conf lines; the window's sessions ended at 断开 and at closing; the
// database name kept as typed.
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include "app/admin/BackupWindow.h"
#include "data/users/PasswordHash.h"
#include "data/users/mPower.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/dbadmin/DbAdmin.h"
#include "platform/settings/Settings.h"
#include "tests/app/admin/AdminTest.h"
#include "tests/platform/dbadmin/SystemSchema.h"

namespace zarv::test {
namespace {

class Backup : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        exec(QStringLiteral("INSERT INTO RShop (RShopName) VALUES ('西城店'), ('东城店')"));
        name = databaseForBackup(options);
        open();  // a user with the backup right
    }
    template <class W = QWidget>
    W* child(QWidget& w, const char* n) const {
        return w.findChild<W*>(QString::fromLatin1(n));
    }
    void logIn(app::BackupWindow& w) { connectBackup(w, options); }
    // Picks the file through 查找... and restores it, answering Yes; what it showed.
    QStringList restoreFrom(app::BackupWindow& w, const QString& path) {
        script->files = {path};
        w.browse();
        script->shown.clear();
        script->buttons = {ui::Yes};
        w.restore();
        return shown();
    }
    void pickTestDatabase(app::BackupWindow& w) { pickDatabase(w, name); }
    int shops() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM RShop WHERE RShopName <> '总部'")).toInt(); }
    // Answers the next login the window asks for: a user name and password,
    // or Cancel for none; counts the logins asked.
    void answerLogin(std::optional<std::pair<QString, QString>> login, int tries = 300) {
        QTimer::singleShot(10, [this, login, tries] {
            auto* w = qobject_cast<app::frmRightLogin*>(QApplication::activeModalWidget());
            if (!w) {
                if (tries > 0) answerLogin(login, tries - 1);
                return;
            }
            ++loginsAsked;
            if (!login) {
                w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
                return;
            }
            w->field("Text1")->setText(login->first);
            w->field("Text2")->setText(login->second);
            w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
    }
    bool listed(app::BackupWindow& w, const QString& n) {
        QTreeWidget* list = child<QTreeWidget>(w, "lstDatabase");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == n) return true;
        return false;
    }
    void selectRow(app::BackupWindow& w, const QString& n) {
        QTreeWidget* list = child<QTreeWidget>(w, "lstDatabase");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == n) list->setCurrentItem(list->topLevelItem(i));
    }
    QString name;
    int loginsAsked = 0;
};

// The file box of both windows shows a usual path whole, a longer one as far as
// the box may grow, and always the whole path as its tooltip.
TEST(BackupFileBox, ShowsAUsualPathWholeAndTheWholePathAsItsTooltip) {
    const QString usual = QStringLiteral("/home/clerk/.local/share/Zarv/backup/Zarv.bak");
    const QString dated = QStringLiteral("/home/clerk/.local/share/Zarv/backup/Zarv_2024-07-01.bak");
    app::frmBackup backup;
    app::frmBackRest initialise;
    for (app::BackupWindow* w : {static_cast<app::BackupWindow*>(&backup), static_cast<app::BackupWindow*>(&initialise)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("txtDataFileName"));
        ASSERT_NE(box, nullptr);
        w->show();
        for (const QString& path : {usual, dated}) {
            box->setText(path);
            QCoreApplication::processEvents();
            w->adjustSize();
            const QFontMetrics& fm = box->fontMetrics();
            const int beside = box->sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
            EXPECT_GE(box->width() - beside, fm.horizontalAdvance(path)) << path.toStdString();
            EXPECT_EQ(box->toolTip(), path);
        }
        w->hide();
    }
}

TEST_F(Backup, BackupChangeRestoreWithTheProgressLines) {
    app::frmBackup w;
    EXPECT_TRUE(child<QRadioButton>(w, "optWinNTAuth")->isChecked());
    EXPECT_EQ(child<QRadioButton>(w, "optWinNTAuth")->text(), QStringLiteral("操作系统身份认证"));
    EXPECT_FALSE(child<QLineEdit>(w, "txtUserName")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "cmdBackup")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(w, "txtDataFileName")->isReadOnly());

    logIn(w);
    ASSERT_TRUE(w.connected()) << shown().join(u'|').toStdString();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("连接成功。")});
    EXPECT_FALSE(child<QPushButton>(w, "cmdConnect")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(w, "cmdBackup")->isEnabled());
    pickTestDatabase(w);
    const QString path = QDir(dbadmin::defaultBackupFolder()).filePath(name + QStringLiteral(".bak"));
    EXPECT_EQ(child<QLineEdit>(w, "txtDataFileName")->text(), path);

    // 备份: the save dialog proposes the path; the lines carry the event names.
    script->shown.clear();
    script->files = {path};
    w.backup();
    ASSERT_TRUE(QFileInfo::exists(path)) << shown().join(u'|').toStdString();
    QStringList lines = w.status().split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("oBackupEvent_PercentComplete -- "))) << lines.first().toStdString();
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(QStringLiteral(" 100")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("oBackupEvent_Complete -- ")));

    // The file is there now: replaced only after Yes.
    const QDateTime written = QFileInfo(path).lastModified();
    const int before = lines.size();
    script->files = {path};
    script->buttons = {ui::No};
    w.backup();
    EXPECT_TRUE(shown().last().contains(QStringLiteral("已存在")));
    EXPECT_EQ(w.status().split(u'\n').size(), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);

    // A foreign file is refused before any question.
    const QString foreign = QDir(dbadmin::defaultBackupFolder()).filePath(QStringLiteral("notes.bak"));
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no backup");
    }
    exec(QStringLiteral("DELETE FROM RShop WHERE RShopName = '东城店'"));
    script->shown.clear();
    script->files = {foreign};
    w.browse();
    EXPECT_EQ(child<QLineEdit>(w, "txtDataFileName")->text(), foreign);
    w.restore();
    EXPECT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("不是本系统数据库的备份")));
    EXPECT_EQ(shops(), 1);

    // Restore asks, then brings the shop back.
    script->shown.clear();
    script->files = {path};
    w.browse();
    script->buttons = {ui::No};
    w.restore();
    EXPECT_EQ(shops(), 1);
    script->buttons = {ui::Yes};
    w.restore();
    EXPECT_EQ(shops(), 2) << shown().join(u'|').toStdString();
    lines = w.status().split(u'\n');
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("oRestoreEvent_Complete -- ")));
    EXPECT_TRUE(w.status().contains(QStringLiteral("oRestoreEvent_PercentComplete -- ")));
    EXPECT_TRUE(w.status().contains(QStringLiteral("oBackupEvent_Complete -- ")));  // the lines accumulate

    // 断开 asks first; Cancel keeps everything.
    script->buttons = {ui::Cancel};
    w.disconnectServer();
    EXPECT_TRUE(w.connected());
    script->buttons = {ui::Ok};
    w.disconnectServer();
    EXPECT_FALSE(w.connected());
    EXPECT_TRUE(w.status().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(w, "txtDataFileName")->text().isEmpty());
    EXPECT_TRUE(child<QPushButton>(w, "cmdConnect")->isEnabled());
}

// A name typed that is not there: the restore says it will make the database,
// makes it, fills it and lists it. A login that may not create databases is
// refused before the file is checked or anything is asked.
TEST_F(Backup, RestoreIntoANewNameCreatesTheDatabase) {
    const dbadmin::Server server = serverFor(options);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zarv.bak"));
    const QString fresh = QStringLiteral("zarv_fresh_%1").arg(QCoreApplication::applicationPid());
    {
        app::frmBackup w;
        logIn(w);
        pickTestDatabase(w);
        script->files = {path};
        w.backup();
        ASSERT_TRUE(QFileInfo::exists(path)) << shown().join(u'|').toStdString();

        auto* box = child<QComboBox>(w, "cmbDatabaseName");
        box->setEditText(fresh);
        script->files = {path};
        w.browse();
        script->shown.clear();
        script->buttons = {ui::No};
        w.restore();
        const QString question =
            QStringLiteral("数据库“%1”不存在。还原将建立这个数据库并载入备份文件的数据，是否继续？").arg(fresh);
        EXPECT_EQ(shown(), QStringList{question});
        EXPECT_EQ(dbadmin::connect(server)->open(fresh), nullptr);
        script->shown.clear();
        script->buttons = {ui::Yes};
        w.restore();
        EXPECT_EQ(shown(), QStringList{question});
        EXPECT_GE(box->findText(fresh), 0);
        EXPECT_EQ(box->currentText(), fresh);
        EXPECT_EQ(child<QLineEdit>(w, "txtDataFileName")->text(), path);
        EXPECT_TRUE(w.status().split(u'\n').last().startsWith(QStringLiteral("oRestoreEvent_Complete -- ")));
    }
    {
        auto admin = dbadmin::connect(server);
        {
            std::unique_ptr<db::Connection> c = admin->open(fresh);
            ASSERT_NE(c, nullptr);
            QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT COUNT(*) FROM RShop WHERE RShopName <> '总部'"), {});
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toInt(), shops());
        }
        admin->drop(fresh);
    }

    const QString plainUser = qEnvironmentVariable("ZARV_TEST_PG_PLAIN_USER");
    if (!isPostgres() || plainUser.isEmpty()) return;
    db::ConnectionOptions plain = options;
    plain.user = plainUser;
    plain.password = qEnvironmentVariable("ZARV_TEST_PG_PLAIN_PASSWORD");
    app::frmBackup w;
    connectBackup(w, plain);
    ASSERT_TRUE(w.connected()) << shown().join(u'|').toStdString();
    for (const QString& target : {name, fresh}) {
        SCOPED_TRACE(target.toStdString());
        child<QComboBox>(w, "cmbDatabaseName")->setEditText(target);
        ASSERT_EQ(restoreFrom(w, path).size(), 1);
        EXPECT_TRUE(shown().first().contains(QStringLiteral("CREATEDB"))) << shown().first().toStdString();
        EXPECT_TRUE(w.status().isEmpty());
    }
    EXPECT_EQ(dbadmin::connect(server)->open(fresh), nullptr);
}

// On the set-up of the administration guide (pg_hba.conf lines for named
// databases, none for postgres) the window connects in the deployment's
// database of the settings and backs it up; a restore whose check database has
// no line is refused before any question with the line it needs, never as a
// damaged file. A deployment's database without a line is named when nothing lets it in.
TEST_F(Backup, TheDocumentedSetUpConnectsInTheDeploymentsDatabase) {
    const std::optional<dbadmin::Server> desk = documentedLogin(options, "DESK");
    if (!desk) {
        if (isPostgres() && qEnvironmentVariableIsSet("CI")) FAIL() << "no documented set-up in ZARV_TEST_PG_SITE_*";
        GTEST_SKIP() << "no documented set-up on this engine or test server";
    }
    const auto logInAsDesk = [&](app::BackupWindow& w) {
        child<QLineEdit>(w, "txtServerName")->setText(desk->name);
        child<QRadioButton>(w, "optSSAuth")->setChecked(true);
        child<QLineEdit>(w, "txtUserName")->setText(desk->user);
        child<QLineEdit>(w, "txtPassword")->setText(desk->password);
        w.connectServer();
    };
    {
        settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Nam"), QStringLiteral("Zarv"));
        app::frmBackup w;
        script->shown.clear();
        logInAsDesk(w);
        EXPECT_FALSE(w.connected());
        ASSERT_EQ(shown().size(), 1);
        // The settings' database is named first: its line is the one the desks need.
        EXPECT_TRUE(shown().first().contains(QStringLiteral("连接数据库“Zarv”"))) << shown().first().toStdString();
    }
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Nam"), desk->database);
    app::frmBackup w;
    script->shown.clear();
    logInAsDesk(w);
    ASSERT_TRUE(w.connected()) << shown().join(u'|').toStdString();
    pickDatabase(w, desk->database);
    EXPECT_EQ(child<QComboBox>(w, "cmbDatabaseName")->currentText(), desk->database);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("desk.bak"));
    script->files = {path};
    w.backup();
    ASSERT_TRUE(QFileInfo::exists(path)) << shown().join(u'|').toStdString();
    EXPECT_TRUE(w.status().split(u'\n').last().startsWith(QStringLiteral("oBackupEvent_Complete -- ")));

    ASSERT_EQ(restoreFrom(w, path).size(), 1);
    const QString check = dbadmin::checkDatabaseFor(desk->database);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("还原前要在临时数据库“%1”中检查备份文件，未还原。").arg(check)));
    EXPECT_TRUE(shown().first().endsWith(documentedLine(check, desk->user))) << shown().first().toStdString();
    EXPECT_FALSE(shown().first().contains(QStringLiteral("已损坏")));
    EXPECT_FALSE(w.status().contains(QStringLiteral("oRestoreEvent")));
}

// The initialisation's delete says a failure by its description alone, the
// look for users before it included: here a database the desks' line does not
// let the login into.
TEST_F(Backup, TheInitialisationsDeleteSaysItsFailureAlone) {
    const std::optional<dbadmin::Server> desk = documentedLogin(options, "DESK");
    if (!desk) GTEST_SKIP() << "no documented set-up on this engine or test server";
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Nam"), desk->database);
    app::frmBackRest w;
    child<QLineEdit>(w, "txtServerName")->setText(desk->name);
    child<QRadioButton>(w, "optSSAuth")->setChecked(true);
    child<QLineEdit>(w, "txtUserName")->setText(desk->user);
    child<QLineEdit>(w, "txtPassword")->setText(desk->password);
    w.connectServer();
    ASSERT_TRUE(w.connected()) << shown().join(u'|').toStdString();
    selectRow(w, name);
    script->shown.clear();
    script->buttons = {ui::Yes};
    w.deleteDatabase();
    ASSERT_EQ(shown().size(), 2) << shown().join(u'|').toStdString();
    EXPECT_TRUE(shown().last().startsWith(QStringLiteral("要先看数据库“%1”是否已有用户：服务器不接受").arg(name)))
        << shown().last().toStdString();
    EXPECT_TRUE(listed(w, name));
}

TEST_F(Backup, WrongLoginIsRefusedByTheServer) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded files have no login";
    app::frmBackup w;
    child<QLineEdit>(w, "txtServerName")->setText(QStringLiteral("%1:%2").arg(options.host).arg(options.port));
    child<QRadioButton>(w, "optSSAuth")->setChecked(true);
    child<QLineEdit>(w, "txtUserName")->setText(options.user);
    child<QLineEdit>(w, "txtPassword")->setText(QStringLiteral("wrong"));
    w.connectServer();
    EXPECT_FALSE(w.connected());
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(QStringLiteral("Error ")));
    // Choosing the operating-system login empties the typed login.
    child<QRadioButton>(w, "optWinNTAuth")->setChecked(true);
    EXPECT_TRUE(child<QLineEdit>(w, "txtPassword")->text().isEmpty());
}

TEST_F(Backup, InitialisationCreatesAndDeletesWithTheirQuestions) {
    app::frmBackRest w;
    logIn(w);
    ASSERT_TRUE(w.connected());
    QTreeWidget* list = child<QTreeWidget>(w, "lstDatabase");
    const auto listed = [&](const QString& n) { return this->listed(w, n); };
    EXPECT_TRUE(listed(name));
    const QString fresh = QStringLiteral("zarv_new_%1").arg(QCoreApplication::applicationPid());

    // Cancelled, numeric and listed names stop without a word; a bad name is refused.
    script->shown.clear();
    script->texts = {std::nullopt, QStringLiteral("2024"), name, QStringLiteral("a-b")};
    for (int i = 0; i < 3; ++i) w.createDatabase();
    EXPECT_TRUE(shown().isEmpty());
    w.createDatabase();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("a-b")));

    script->shown.clear();
    script->texts = {fresh};
    w.createDatabase();
    EXPECT_TRUE(listed(fresh)) << shown().join(u'|').toStdString();
    EXPECT_EQ(child<QComboBox>(w, "cmbDatabaseName")->currentText(), fresh);  // the choice follows
    // It says what it made, and where.
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(QStringLiteral("数据库“%1”已建立：").arg(fresh))) << shown().first().toStdString();
    EXPECT_TRUE(shown().first().contains(isPostgres() ? QStringLiteral(":%1").arg(options.port) : fresh + QStringLiteral(".db")))
        << shown().first().toStdString();

    // Delete: nothing selected is said; No keeps it; Yes deletes it.
    list->setCurrentItem(nullptr);
    script->shown.clear();
    w.deleteDatabase();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("要删除的数据库名称不能为空。 ")});
    selectRow(w, fresh);
    script->shown.clear();
    script->buttons = {ui::No};
    w.deleteDatabase();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("你是否确定要删除数据库 ") + fresh + QStringLiteral(" ?")});
    EXPECT_TRUE(listed(fresh));
    script->buttons = {ui::Yes};
    w.deleteDatabase();
    EXPECT_FALSE(listed(fresh)) << shown().join(u'|').toStdString();
}

// The sessions of the test database but the asking one.
QSet<int> sessionsIn(db::Connection& c, const QString& database) {
    QSet<int> out;
    QSqlQuery q = db::runStatement(
        c, QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = ? AND pid <> pg_backend_pid()"), {database});
    while (q.next()) out << q.value(0).toInt();
    return out;
}

// 断开 and closing the window (the title bar, Esc) end the sessions it
// opened: none stays in the database, where another desk's delete would be
// refused "正在使用中".
TEST_F(Backup, DisconnectingAndClosingEndTheWindowsSessions) {
    if (!isPostgres()) GTEST_SKIP() << "the embedded files have no sessions";
    const std::function<void(app::BackupWindow&)> ends[] = {
        [this](app::BackupWindow& w) {
            script->buttons = {ui::Ok};
            w.disconnectServer();
        },
        [](app::BackupWindow& w) { w.close(); },
        [](app::BackupWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); },
    };
    int round = 0;
    for (const auto& end : ends) {
        SCOPED_TRACE(round++);
        auto asking = raw();
        const QSet<int> before = sessionsIn(*asking, name);
        app::frmBackRest w;
        w.show();
        logIn(w);
        ASSERT_TRUE(w.connected()) << shown().join(u'|').toStdString();
        pickTestDatabase(w);
        QTemporaryDir dir;
        script->files = {dir.filePath(QStringLiteral("held.bak"))};
        w.backup();
        const QSet<int> windows = sessionsIn(*asking, name) - before;
        ASSERT_FALSE(windows.isEmpty()) << "the window opened no session in the database";
        end(w);
        EXPECT_FALSE(w.connected());
        // A session's server process ends a moment after its connection closes.
        QSet<int> left = windows;
        for (int tries = 0; tries < 40 && !left.isEmpty(); ++tries) {
            QThread::msleep(50);
            left = sessionsIn(*asking, name) & windows;
        }
        EXPECT_TRUE(left.isEmpty()) << left.size() << " of the window's sessions stayed";
    }
}

// The database box keeps what the clerk typed, a part of a listed name or one
// in other letter case, also after Enter; the path stays. A pick from the
// list takes the listed name and its path.
TEST_F(Backup, TheDatabaseBoxKeepsTheTypedName) {
    app::frmBackup w;
    w.show();
    logIn(w);
    ASSERT_TRUE(w.connected()) << shown().join(u'|').toStdString();
    pickTestDatabase(w);
    auto* box = child<QComboBox>(w, "cmbDatabaseName");
    auto* path = child<QLineEdit>(w, "txtDataFileName");
    const QString chosen = path->text();
    for (const QString& typed : {name.left(name.size() - 1), name.toUpper()}) {
        SCOPED_TRACE(typed.toStdString());
        box->lineEdit()->clear();
        box->lineEdit()->setFocus();
        QTest::keyClicks(box->lineEdit(), typed);
        EXPECT_EQ(box->currentText(), typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(box->currentText(), typed);
        EXPECT_EQ(path->text(), chosen);
    }
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), name);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), name);
    EXPECT_EQ(box->currentIndex(), box->findText(name));
}

}  // namespace
}  // namespace zarv::test

namespace zarv::test {
namespace {

TEST_F(Backup, InitialisationAsksARightedLoginBeforeItReplacesADatabaseWithUsers) {
    addUser(QStringLiteral("keeper"), hashPassword(QStringLiteral("pw")), rightsText());
    addUser(QStringLiteral("clerk"), hashPassword(QStringLiteral("pw")), rightsText({53}));
    addUser(QStringLiteral("elder"), QStringLiteral("clear"), rightsText());  // a password still in clear
    app::frmBackRest w;
    logIn(w);
    ASSERT_TRUE(w.connected());
    pickTestDatabase(w);
    const QString path = QDir(dbadmin::defaultBackupFolder()).filePath(QStringLiteral("users.bak"));
    script->files = {path};
    w.backup();
    ASSERT_TRUE(QFileInfo::exists(path)) << shown().join(u'|').toStdString();
    exec(QStringLiteral("DELETE FROM RShop WHERE RShopName = '东城店'"));
    script->files = {path};
    w.browse();

    // Each refused: the database keeps its one shop.
    const QString wrong = QStringLiteral("对不起，您所输入的账号或密码有误，或该用户没有备份与还原的权限。");
    const struct {
        std::optional<std::pair<QString, QString>> login;
        QStringList says;
    } refused[] = {
        {std::nullopt, {}},
        {std::pair{QStringLiteral("keeper"), QStringLiteral("wrong")}, {wrong}},
        {std::pair{QStringLiteral("keeper"), QStringLiteral(" pw")}, {wrong}},
        {std::pair{QStringLiteral("nobody"), QStringLiteral("pw")}, {wrong}},
        {std::pair{QStringLiteral("clerk"), QStringLiteral("pw")}, {wrong}},  // no right 53
    };
    const QString question = QStringLiteral("还原将以备份文件替换数据库“%1”的全部数据，是否继续？").arg(name);
    for (const auto& c : refused) {
        SCOPED_TRACE(c.login ? c.login->first.toStdString() + "/" + c.login->second.toStdString() : "cancelled");
        script->shown.clear();
        script->buttons = {ui::Yes};
        loginsAsked = 0;
        answerLogin(c.login);
        w.restore();
        EXPECT_EQ(loginsAsked, 1);
        EXPECT_EQ(shown(), QStringList{question} + c.says);
        EXPECT_EQ(shops(), 1);
        // Nor is it deleted.
        selectRow(w, name);
        script->buttons = {ui::Yes};
        answerLogin(c.login);
        w.deleteDatabase();
        EXPECT_EQ(loginsAsked, 2);
        EXPECT_TRUE(listed(w, name));
        EXPECT_EQ(shops(), 1);
    }

    // A user with right 53, or one whose password is still in clear, restores.
    for (const auto& [user, password] : {std::pair{QStringLiteral("keeper"), QStringLiteral("pw ")},
                                         std::pair{QStringLiteral("elder"), QStringLiteral("clear")}}) {
        exec(QStringLiteral("DELETE FROM RShop WHERE RShopName = '东城店'"));
        script->shown.clear();
        script->buttons = {ui::Yes};
        loginsAsked = 0;
        answerLogin(std::pair{user, password});
        w.restore();
        EXPECT_EQ(loginsAsked, 1);
        EXPECT_EQ(shops(), 2) << shown().join(u'|').toStdString();
        EXPECT_TRUE(w.status().split(u'\n').last().startsWith(QStringLiteral("oRestoreEvent_Complete -- ")));
    }

    // A database without users is filled without a login; once it has users, its deletion asks.
    const QString fresh = QStringLiteral("zarv_users_%1").arg(QCoreApplication::applicationPid());
    script->texts = {fresh};
    w.createDatabase();
    ASSERT_TRUE(listed(w, fresh)) << shown().join(u'|').toStdString();
    loginsAsked = 0;
    EXPECT_EQ(restoreFrom(w, path),
              QStringList{QStringLiteral("还原将以备份文件替换数据库“%1”的全部数据，是否继续？").arg(fresh)});
    selectRow(w, fresh);
    script->buttons = {ui::Yes};
    answerLogin(std::pair{QStringLiteral("keeper"), QStringLiteral("pw")});
    w.deleteDatabase();
    EXPECT_EQ(loginsAsked, 1);
    EXPECT_FALSE(listed(w, fresh)) << shown().join(u'|').toStdString();
}

}  // namespace
}  // namespace zarv::test

namespace zarv::test {
namespace {

std::vector<int> loginWaits;
void recordLoginWait(int ms) { loginWaits.push_back(ms); }
QDateTime standingClock() { return QDateTime(QDate(2024, 5, 3), QTime(9, 0)); }

// The initialisation's login counts in the same throttle as the program's login:
// the fourth wrong password in a row waits, and the login window then goes on from
// that count.
TEST_F(Backup, InitialisationLoginCountsWithTheProgramLogin) {
    addUser(QStringLiteral("keeper"), hashPassword(QStringLiteral("pw")), rightsText());
    app::frmBackRest w;
    logIn(w);
    ASSERT_TRUE(w.connected());
    pickTestDatabase(w);
    const QString path = QDir(dbadmin::defaultBackupFolder()).filePath(QStringLiteral("throttle.bak"));
    script->files = {path};
    w.backup();
    ASSERT_TRUE(QFileInfo::exists(path)) << shown().join(u'|').toStdString();
    script->files = {path};
    w.browse();

    loginWaits.clear();
    const mPower::Wait before = mPower::setWait(&recordLoginWait);
    const mPower::Clock clock = mPower::setClock(&standingClock);
    std::vector<std::vector<int>> waits;
    for (int i = 0; i < 4; ++i) {
        loginWaits.clear();
        script->buttons = {ui::Yes};
        answerLogin(std::pair{QStringLiteral("keeper"), QStringLiteral("wrong")});
        w.restore();
        waits.push_back(loginWaits);
    }
    loginWaits.clear();
    EXPECT_FALSE(mPower().TestPwd(QStringLiteral("keeper"), QStringLiteral("wrong")));
    waits.push_back(loginWaits);
    mPower::setWait(before);
    mPower::setClock(clock);
    // The clock stands: the login waits out the initialisation's delay, then its own.
    const std::vector<std::vector<int>> expected{{}, {}, {}, {500}, {500, 1500}};
    EXPECT_EQ(waits, expected);
}

}  // namespace
}  // namespace zarv::test
