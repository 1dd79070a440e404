#pragma once
// 数据库备份 / 还原 (frmBackup) and 数据库初始化 (frmBackRest): one window with
// two sets of captions; the initialisation adds the list of databases and
// their creation and deletion. The server is named in the window (blank for
// this computer's embedded databases) and the credentials typed here are
// checked by the server and stored nowhere. The initialisation opens from the
// login, with nobody logged in: before it restores over or deletes a database
// that has users, it asks for the login of a user with the right to back up
// and restore, checked against that database's users.
#include <QDialog>
#include <memory>

#include "app/common/Form.h"
#include "app/main/Windows.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace zarv::dbadmin {
class Admin;
}

namespace zarv::app {

class BackupWindow : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Backup, Initialise };
    BackupWindow(const WindowContext& context, Kind kind);
    ~BackupWindow() override;

    bool connected() const { return admin_ != nullptr; }
    QString status() const;

    void connectServer();     // 连接
    void disconnectServer();  // 断开 (asked first)
    void chooseDatabase();    // a pick in the database choice
    void browse();            // 查找...: the file to restore
    void backup();            // 备份: the file to write, asked first when it exists
    void restore();           // 还原 / 初始化: a file no sound backup refused, then asked
    void createDatabase();    // 新建数据库
    void deleteDatabase();    // 删除数据库

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // 备份 and 还原 of the system menu need the backup right; the initialisation
    // opens at the login, before anybody is logged in.
    bool allowed();
    void setAuthentication();
    void applyLayout();
    void fillDatabases(const QString& select = QString());
    void line(const QString& text);
    bool adminFails(const std::function<void()>& step, bool prefix = true);
    QString databaseName(bool quietWhenEmpty);
    // The initialisation's login before a database with users is replaced
    // (a restore, whose errors read "Error ...") or deleted.
    bool mayReplace(const QString& name, bool restoring);
    // Closes the connection and the sessions it opened (断开, closing).
    void endSessions();

    const WindowContext context_;
    const Kind kind_;
    std::unique_ptr<dbadmin::Admin> admin_;
    QString folder_;  // the default folder of backup files
    Form form_{this};
    QLineEdit* server_;
    QRadioButton* osAuth_;
    QRadioButton* serverAuth_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLabel* userLabel_;
    QLabel* passwordLabel_;
    QLabel* serverLabel_ = nullptr;
    QPushButton* connect_;
    QPushButton* disconnect_;
    QComboBox* database_;
    QLineEdit* path_;
    QPushButton* browse_;
    QPushButton* backup_;
    QPushButton* restore_;
    QPlainTextEdit* status_;
    QTreeWidget* list_ = nullptr;
};

// The login asked for before the initialisation replaces a database with users.
class frmRightLogin : public FormDialog {
    Q_OBJECT
public:
    explicit frmRightLogin(QWidget* parent = nullptr);
    QString user() const;
    QString password() const;
};

class frmBackup : public BackupWindow {
    Q_OBJECT
public:
    explicit frmBackup(const WindowContext& context = {}) : BackupWindow(context, Kind::Backup) {}
};

class frmBackRest : public BackupWindow {
    Q_OBJECT
public:
    explicit frmBackRest(QWidget* parent = nullptr) : BackupWindow({.parent = parent}, Kind::Initialise) {}
};

}  // namespace zarv::app
