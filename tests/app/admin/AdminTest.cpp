/*
 * Builds shops and employees by SQL, opens the main window for a user with chosen rights, and
 * drives windows through their widgets' object names. For the backup window databaseForBackup()
 * comes first, as it may change options; connectBackup() then logs in with them and pickDatabase()
 * takes the name returned. open() sets the main pointer that column() and select() go through, so
 * it must run before them.
 */
#include "tests/app/admin/AdminTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "app/admin/BackupWindow.h"
#include "app/common/PageList.h"
#include "app/main/frmMain.h"
#include "platform/db/Command.h"
#include "platform/dbadmin/DbAdmin.h"
#include "platform/settings/Settings.h"

namespace zarv::test {

// On Postgres nothing changes. Otherwise /tmp/a/test.db is copied, as database "test" of folder
// /tmp/a, to Zarv.db in the data folder. Both options.database and the DB_Nam setting then name
// the copy, and the result is its base name.
QString databaseForBackup(db::ConnectionOptions& options) {
    if (testEngine() == db::Engine::Postgres) return options.database;
    const QString moved = QDir(settings::dataDir()).filePath(QStringLiteral("Zarv.db"));
    QDir().mkpath(settings::dataDir());
    dbadmin::Server here;
    here.folder = QFileInfo(options.database).absolutePath();
    dbadmin::connect(here)->backup(QFileInfo(options.database).completeBaseName(), moved, {});
    options.database = moved;
    settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Nam"), moved);
    return QStringLiteral("Zarv");
}

// On the embedded engine no field is filled and the window connects as it stands. For Postgres,
// host db1 with port 5433 is typed as db1:5433.
void connectBackup(app::BackupWindow& w, const db::ConnectionOptions& options) {
    if (testEngine() == db::Engine::Postgres) {
        const QString server = QStringLiteral("%1:%2").arg(options.host).arg(options.port);
        w.findChild<QLineEdit*>(QStringLiteral("txtServerName"))->setText(server);
        w.findChild<QRadioButton*>(QStringLiteral("optSSAuth"))->setChecked(true);
        w.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(options.user);
        w.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(options.password);
    }
    w.connectServer();
}

// setCurrentIndex() does not emit activated() as a pick by hand does, so chooseDatabase() is
// called explicitly. An unlisted name gives index -1, which clears the choice.
void pickDatabase(app::BackupWindow& w, const QString& name) {
    QComboBox* box = w.findChild<QComboBox*>(QStringLiteral("cmbDatabaseName"));
    box->setCurrentIndex(box->findText(name));
    w.chooseDatabase();
}

// A second call for the same name adds no row and returns the same ID, but overwrites number and
// phone, also when they are left out.
int AdminTest::shop(const QString& name, const QString& number, const QString& phone) {
    // Head office is there from the start.
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM RShop WHERE RShopName = ?"), {name}).toInt() == 0)
        exec(QStringLiteral("INSERT INTO RShop (RShopName, xs) VALUES (?, '1')"), {name});
    exec(QStringLiteral("UPDATE RShop SET BH = ?, Phone = ? WHERE RShopName = ?"), {number, phone, name});
    return scalar(QStringLiteral("SELECT RShopID FROM RShop WHERE RShopName = ?"), {name}).toInt();
}

int AdminTest::employee(const QString& name, const QString& shopName, const QString& post, const QString& mobile) {
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi, EType, DPhone, Status, Sex, UserN, Powers) "
                        "VALUES (?, ?, ?, ?, '在岗', '男', '', '')"),
         {name, shopName, post, mobile});
    // The highest ID is the new row's as long as IDs rise and nothing else inserts in between.
    return scalar(QStringLiteral("SELECT MAX(EmployeeID) FROM Employee")).toInt();
}

app::frmMain* AdminTest::open(const QString& shopName, std::initializer_list<int> missing) {
    main = mainFor(rightsText(missing), shopName);
    return main;
}

// Rows A and B give "A,B". An empty list gives "", as does a single empty cell.
QString AdminTest::column(const char* list, int c) const {
    const app::RecordTableModel* m = main->list(QString::fromLatin1(list))->records();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->text(r, c);
    return out.join(u',');
}

void AdminTest::select(const char* list, int row) { main->list(QString::fromLatin1(list))->selectRow(row); }

void AdminTest::expectChecks(const std::function<std::unique_ptr<app::FormDialog>()>& open,
                             const std::function<void(app::FormDialog&)>& fill, const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.message);
        // Messages of earlier cases would otherwise count against this one.
        script->shown.clear();
        std::unique_ptr<app::FormDialog> d = open();
        d->show();
        d->activateWindow();
        // Without an active window no widget has the focus and the last check would fail. A failed
        // ASSERT leaves the function, so the remaining cases are skipped.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        fill(*d);
        // Set after fill(), so the failing value replaces whatever fill() gave this field.
        d->setText(c.field, QString::fromUtf8(c.value));
        d->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.message)});
        QWidget* field = d->findChild<QWidget*>(QString::fromLatin1(c.field));
        // A compound field may have the focus in an inner widget, so a field that contains the
        // focused widget counts too.
        EXPECT_TRUE(field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()));
    }
}

QStringList AdminTest::rowOf(const QString& sql, const QVariantList& values) const {
    // Declared before the query, so the connection is destroyed after it. No row gives an empty
    // list, while a row of one NULL gives a list holding "".
    auto c = raw();
    QSqlQuery q = db::runStatement(*c, sql, values);
    QStringList out;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i) out << q.value(i).toString();
    return out;
}

}  // namespace zarv::test
