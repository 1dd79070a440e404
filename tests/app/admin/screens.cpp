// Pictures of the employees page, the rights editor and the backup window
// after a backup: admin_screens DIR (under Xvfb, on the embedded database).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "app/admin/BackupWindow.h"
#include "app/admin/RightsEditor.h"
#include "app/main/frmMain.h"
#include "platform/dbadmin/DbAdmin.h"
#include "platform/settings/Settings.h"
#include "tests/app/admin/AdminTest.h"
#include "tests/app/main/ScreensMain.h"

namespace zarv::test {

// Adds nothing to AdminTest; the class of its own gives the test its suite name.
class AdminScreens : public AdminTest {};

TEST_F(AdminScreens, Take) {
    // The shops come first and 总部 is not among them, as it already exists; the staff below refer
    // to shops by name.
    for (const char* shopName : {"东城店", "西城店"}) shop(QString::fromUtf8(shopName));
    const struct {
        const char* name;
        const char* shop;
        const char* post;
        const char* mobile;
    } staff[] = {{"张明", "总部", "店长", "13900000001"},
                 {"刘芳", "东城店", "业务接待", "13900000002"},
                 {"陈刚", "东城店", "司机车管员", "13900000003"},
                 {"赵丽", "西城店", "业务接待", "13900000004"}};
    for (const auto& s : staff)
        employee(QString::fromUtf8(s.name), QString::fromUtf8(s.shop), QString::fromUtf8(s.post),
                 QString::fromUtf8(s.mobile));
    // There is no WHERE, so every employee gets the same details.
    exec(QStringLiteral("UPDATE Employee SET Sex = '女', License = '110101199001011234', Address = '城区大道 1 号', "
                        "Phone = '01066660000', Degreen = '本科', PyTime = '2023-03-01', NSSJ = '2026-03-01'"));
    app::frmMain* m = open();
    ASSERT_NE(m, nullptr);
    m->resize(1280, 800);
    // The qualified name calls the base class's show(), even if frmMain has its own.
    m->QMainWindow::show();
    m->OpenPage(QStringLiteral("职员信息"));
    savePicture(m, "employees_page.png");

    app::frmPower1 power(m->context());
    power.Check1(3)->setChecked(true);
    power.show();
    savePicture(&power, "rights_editor.png");

    // The embedded databases are the files of the data folder.
    const QString moved = QDir(settings::dataDir()).filePath(QStringLiteral("Zarv.db"));
    // Unlike databaseForBackup(), this copy leaves options and the DB_Nam setting as they were.
    dbadmin::Server here;
    here.folder = QFileInfo(options.database).absolutePath();
    dbadmin::connect(here)->backup(QFileInfo(options.database).completeBaseName(), moved, {});
    app::frmBackup backup;
    backup.show();
    backup.connectServer();
    // Queued before backup() asks for a file; with an empty queue the script would answer "", a
    // cancelled choice. Assigning the whole queue also drops any leftover answers.
    script->files = {QDir(dbadmin::defaultBackupFolder()).filePath(QStringLiteral("Zarv.bak"))};
    backup.backup();
    // Taken last, because the progress lines appear in the window only once backup() has run.
    savePicture(&backup, "backup_window.png");
}

}  // namespace zarv::test
