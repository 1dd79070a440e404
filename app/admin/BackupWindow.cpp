/*
 * Runs backup, restore, creation and deletion of databases from one dialog, over a single
 * dbadmin::Admin held in admin_. Connecting creates that object and fills the database choice.
 * Whether it exists decides which controls are enabled, so applyLayout has to follow each change
 * of it. Backup and restore check the name, settle the file and ask the user, then call the admin
 * object inside adminFails, which turns an exception into a message box. Their progress comes back
 * as lines in the status box. Restoring or deleting in the initialisation also passes mayReplace,
 * which looks into the target database itself.
 */
#include "app/admin/BackupWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "data/users/PasswordHash.h"
#include "data/users/mPower.h"
#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/dbadmin/DbAdmin.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kProgram = QStringLiteral("汽车租赁管理系统");
const QString kServerTitle = QStringLiteral("Server Connection");

// What a backup of this system's database holds: the deployment's tables.
dbadmin::SystemSchema systemSchema() {
    const deploy::Schema& schema = deploy::Schema::instance();
    dbadmin::SystemSchema out;
    out.version = schema.currentVersion();
    for (const deploy::TableDef& t : schema.tables()) out.tables.push_back({t.name, t.since});
    return out;
}

// Whether the database has users: employees with a login name.
bool hasUsers(db::Connection& c) {
    // A database without the table, such as an empty new one, has no users; the count below would
    // fail on it, so the table is looked for first.
    if (!c.database().tables().contains(QStringLiteral("employee"), Qt::CaseInsensitive)) return false;
    // A NULL or blank login name drops out here: the comparison is not true for either, so such
    // employees do not count as users.
    QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT COUNT(*) FROM Employee WHERE TRIM(UserN) <> ''"), {});
    return q.next() && q.value(0).toInt() > 0;
}

// Whether the login is one of the database's users holding the right, by the
// login's rules: a password typed that does not start with a blank, trailing
// blanks counting in neither, a password still in clear accepted; every
// answer costs one hash check, and the tries count in the login's throttle.
bool loginHolds(db::Connection& c, const QString& user, const QString& password, int right) {
    // Two answers are kept apart: the throttle is told whether the password matched, the caller
    // whether the matching user also holds the right. A good password without the right therefore
    // returns false here, yet counts as a match for the throttle.
    bool holds = false;
    mPower::throttled(c, user, [&] {
        bool checked = false;
        bool matched = false;
        // A blank login, an empty password or one starting with a blank skips the query. Both
        // flags then stay false, so the try counts as a failed one and still reaches the hash
        // check below.
        if (!user.trimmed().isEmpty() && !password.isEmpty() && password.front() != u' ') {
            QSqlQuery q = db::runStatement(
                c, QStringLiteral("SELECT Password, Powers FROM Employee WHERE UserN = ? ORDER BY EmployeeID"), {user});
            // Several employees may share a login name. Rows are tried by EmployeeID until a
            // password matches, and the rights of that row alone decide; a later row with the same
            // password is not looked at.
            while (q.next()) {
                if (q.value(0).isNull()) continue;
                const QString stored = q.value(0).toString();
                // Records whether a hashed password was among those compared. An unknown login, or
                // one whose passwords are all in clear, leaves it false and is made up for after
                // the loop.
                checked = checked || isHashedPassword(stored);
                if (!passwordMatches(stored, password)) continue;
                matched = true;
                // The commas on both sides keep one code from being found inside another: right 7
                // looks for ",7,", which ",17,71," does not contain. The stored list needs a comma
                // at its start and end too, or its first and last codes are missed.
                holds = q.value(1).toString().contains(QStringLiteral(",%1,").arg(right));
                break;
            }
        }
        // Spends the hash check that no stored password called for, so the time taken does not
        // tell an unknown login from a wrong password.
        if (!checked) checkAgainstNothing(password);
        return matched;
    });
    return holds;
}

// The backup file box as wide as this many digits.
constexpr int kPathFigures = 40;

// A progress line under its event's name: "oBackupEvent_PercentComplete -- 已备份 40".
QString progressLine(const char* source, const dbadmin::Progress& p) {
    // The caller passes the event source's name, so a finished restore reads
    // "oRestoreEvent_Complete -- " and its message. Complete leaves the switch for the last
    // return, which gives every event value a line.
    const QString head = QString::fromLatin1(source);
    switch (p.event) {
        case dbadmin::Event::PercentComplete:
            return QStringLiteral("%1_PercentComplete -- %2 %3").arg(head, p.message).arg(p.percent);
        case dbadmin::Event::NextMedia:
            return QStringLiteral("%1_NextMedia -- %2").arg(head, p.message);
        case dbadmin::Event::Complete:
            break;
    }
    return QStringLiteral("%1_Complete -- %2").arg(head, p.message);
}

}  // namespace

// Builds both kinds of window from the same widgets. serverLabel_ is made only for the backup kind
// and list_ only for the initialisation; each stays null in the other kind, so code using them has
// to test first.
BackupWindow::BackupWindow(const WindowContext& context, Kind kind)
    : QDialog(context.parent), context_(context), kind_(kind) {
    const bool backup = kind == Kind::Backup;
    setObjectName(backup ? QStringLiteral("frmBackup") : QStringLiteral("frmBackRest"));
    setWindowTitle(backup ? QStringLiteral("数据库备份 / 还原") : QStringLiteral("数据库初始化"));
    auto* top = new QVBoxLayout(this);

    auto* info = new QGroupBox(backup ? QStringLiteral("数据库服务器") : QStringLiteral("数据库服务器名称"), this);
    info->setObjectName(QStringLiteral("frmConnectionInfo"));
    auto* infoRow = new QHBoxLayout(info);
    server_ = named<QLineEdit>("txtServerName", info);
    server_->setPlaceholderText(QStringLiteral("空白：本机的数据库文件"));
    if (backup) {
        serverLabel_ = named<QLabel>(QStringLiteral("Server:"), "lblServer", info);
        infoRow->addWidget(serverLabel_);
    }
    infoRow->addWidget(server_);
    top->addWidget(info);

    auto* auth = new QGroupBox(QStringLiteral("身份认证"), this);
    auth->setObjectName(QStringLiteral("frmAuthorization"));
    auto* authGrid = new QGridLayout(auth);
    osAuth_ = new QRadioButton(QStringLiteral("操作系统身份认证"), auth);
    osAuth_->setObjectName(QStringLiteral("optWinNTAuth"));
    serverAuth_ = new QRadioButton(QStringLiteral("数据库服务器身份认证"), auth);
    serverAuth_->setObjectName(QStringLiteral("optSSAuth"));
    userLabel_ = named<QLabel>(QStringLiteral("登录名称"), "lblUserName", auth);
    user_ = named<QLineEdit>("txtUserName", auth);
    passwordLabel_ = named<QLabel>(backup ? QStringLiteral("登录密码") : QStringLiteral("密码"), "lblPassword", auth);
    password_ = named<QLineEdit>("txtPassword", auth);
    password_->setEchoMode(QLineEdit::Password);
    authGrid->addWidget(osAuth_, 0, 0, 1, 2);
    authGrid->addWidget(serverAuth_, 1, 0, 1, 2);
    authGrid->addWidget(userLabel_, 2, 0);
    authGrid->addWidget(user_, 2, 1);
    authGrid->addWidget(passwordLabel_, 3, 0);
    authGrid->addWidget(password_, 3, 1);
    top->addWidget(auth);

    connect_ = button(QStringLiteral("连接"), "cmdConnect", this);
    disconnect_ = button(QStringLiteral("断开"), "cmdDisconnect", this);
    top->addLayout(buttonRow({connect_, disconnect_}));

    auto* grid = new QGridLayout;
    grid->addWidget(named<QLabel>(backup ? QStringLiteral("Database To Backup/Restore:")
                                      : QStringLiteral("选择要初始化的数据库:"),
                               "Label2", this),
                    0, 0);
    database_ = new QComboBox(this);
    database_->setObjectName(QStringLiteral("cmbDatabaseName"));
    // Typing is allowed because a restore may name a database that does not exist yet. NoInsert
    // keeps such a name from joining the list when Enter is pressed.
    database_->setEditable(true);
    database_->setInsertPolicy(QComboBox::NoInsert);
    // The box keeps what is typed: the names that begin so are offered in a
    // list to pick from, and only a pick or the exact name (letter case
    // included) takes a listed one.
    auto* names = new QCompleter(database_->model(), database_);
    names->setCompletionMode(QCompleter::PopupCompletion);
    names->setCaseSensitivity(Qt::CaseSensitive);
    database_->setCompleter(names);
    database_->setEditText(backup ? QStringLiteral("Zarv") : QString());
    grid->addWidget(database_, 0, 1, 1, 2);
    grid->addWidget(named<QLabel>(backup ? QStringLiteral("文件路径") : QStringLiteral("备份文件路径:"), "Label3", this), 1, 0);
    path_ = named<QLineEdit>("txtDataFileName", this);
    path_->setReadOnly(true);  // filled by the default folder or a file dialog
    // Wide enough for a usual path, wider for a long one; the whole path as the tooltip.
    fitBox(path_, kPathFigures);
    // textChanged also fires for setText, so a path set by the default folder or a file dialog
    // resizes the box just as well.
    connect(path_, &QLineEdit::textChanged, this, [this](const QString& path) {
        fitBoxToText(path_);
        path_->setToolTip(path);
    });
    grid->addWidget(path_, 1, 1);
    browse_ = button(QStringLiteral("查找..."), "cmdBrowse", this);
    grid->addWidget(browse_, 1, 2);
    top->addLayout(grid);

    backup_ = button(backup ? QStringLiteral("备份") : QStringLiteral("Backup"), "cmdBackup", this);
    restore_ = button(backup ? QStringLiteral("还原") : QStringLiteral("初始化"), "cmdRestore", this);
    top->addLayout(buttonRow({backup_, restore_}));

    if (!backup) {
        auto* frame = new QGroupBox(QStringLiteral("数据库"), this);
        frame->setObjectName(QStringLiteral("Frame1"));
        auto* v = new QVBoxLayout(frame);
        list_ = new QTreeWidget(frame);
        list_->setObjectName(QStringLiteral("lstDatabase"));
        list_->setHeaderLabels({QStringLiteral("数据库名称"), QStringLiteral("文件路径")});
        list_->setRootIsDecorated(false);
        v->addWidget(list_);
        // These two buttons are not members and applyLayout does not switch them off, so they can
        // be pressed while disconnected. createDatabase and deleteDatabase test the connection
        // themselves for that reason.
        QPushButton* add = button(QStringLiteral("新建数据库"), "Command1", frame);
        QPushButton* remove = button(QStringLiteral("删除数据库"), "Command2", frame);
        v->addLayout(buttonRow({add, remove}));
        connect(add, &QPushButton::clicked, this, &BackupWindow::createDatabase);
        connect(remove, &QPushButton::clicked, this, &BackupWindow::deleteDatabase);
        top->addWidget(frame);
    }

    top->addWidget(named<QLabel>(backup ? QStringLiteral("状态进度") : QStringLiteral("执行状态:"), "lblQueryResults", this));
    status_ = new QPlainTextEdit(this);
    status_->setObjectName(QStringLiteral("txtStatus"));
    status_->setReadOnly(true);
    top->addWidget(status_);

    // The two radio buttons share a parent and exclude each other, so this one toggles on a switch
    // in either direction and its signal alone is enough.
    connect(osAuth_, &QRadioButton::toggled, this, &BackupWindow::setAuthentication);
    connect(connect_, &QPushButton::clicked, this, &BackupWindow::connectServer);
    connect(disconnect_, &QPushButton::clicked, this, &BackupWindow::disconnectServer);
    // activated fires only for a user's pick, not for setCurrentIndex, which is why fillDatabases
    // calls chooseDatabase itself.
    connect(database_, &QComboBox::activated, this, &BackupWindow::chooseDatabase);
    connect(browse_, &QPushButton::clicked, this, &BackupWindow::browse);
    connect(backup_, &QPushButton::clicked, this, &BackupWindow::backup);
    connect(restore_, &QPushButton::clicked, this, &BackupWindow::restore);

    // Checking the button already runs setAuthentication through the connection above, so this has
    // to stay after the creation of all the widgets it touches.
    osAuth_->setChecked(true);
    setAuthentication();
    applyLayout();
}

// Defined here because the header only forward-declares dbadmin::Admin, and unique_ptr needs the
// complete type to delete it.
BackupWindow::~BackupWindow() = default;

QString BackupWindow::status() const { return status_->toPlainText(); }

// Choosing the operating system's login empties the name and password, so connectServer cannot
// pass on leftovers typed for the other mode.
void BackupWindow::setAuthentication() {
    const bool os = osAuth_->isChecked();
    if (os) {
        user_->clear();
        password_->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{userLabel_, passwordLabel_, user_, password_})
        w->setEnabled(!os && !connected());
}

// Derives the enabled controls from connected(): what names the server and the login is open only
// while disconnected, what works on a database only while connected. It is also called after a
// close, so it must not rely on the state before.
void BackupWindow::applyLayout() {
    const bool on = connected();
    connect_->setEnabled(!on);
    // Enter connects as long as there is no connection, and stops doing so afterwards.
    connect_->setDefault(!on);
    for (QWidget* w : std::initializer_list<QWidget*>{disconnect_, backup_, restore_, browse_, database_, path_})
        w->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{osAuth_, serverAuth_, server_}) w->setEnabled(!on);
    if (serverLabel_) serverLabel_->setEnabled(!on);
    if (list_) list_->setEnabled(on);
    // The same condition as in setAuthentication: the login can be typed only while disconnected
    // and with the server's own authentication chosen. The two have to be changed together.
    const bool typed = !on && serverAuth_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{userLabel_, passwordLabel_, user_, password_}) w->setEnabled(typed);
}

// Runs one step under the wait cursor and returns true when it failed, after showing the reason;
// callers just stop and add no message of their own. With prefix set, a reason "x" is shown as
// "Error x". Only std::exception is caught, so a step must not throw anything else.
bool BackupWindow::adminFails(const std::function<void()>& step, bool prefix) {
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        step();
        QApplication::restoreOverrideCursor();
        return false;
    } catch (const std::exception& e) {
        // Override cursors stack, so each set needs one restore on either way out; here it comes
        // before the message box, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        const QString why = QString::fromUtf8(e.what());
        ui::error(this, prefix ? QStringLiteral("Error ") + why : why, kProgram);
        return true;
    }
}

void BackupWindow::connectServer() {
    dbadmin::Server s;
    s.name = server_->text();
    s.osLogin = osAuth_->isChecked();
    s.user = user_->text();
    s.password = password_->text();
    // The deployment's database, which the desks' pg_hba.conf lines let its login into.
    s.database = settings::getSetting(settings::kApp, settings::kSection, QStringLiteral("DB_Nam"), QStringLiteral("Zarv"));
    // The new connection is held locally and moved into admin_ only once it has succeeded, so a
    // failure leaves the window disconnected with its typed values in place.
    std::unique_ptr<dbadmin::Admin> admin;
    if (adminFails([&] { admin = dbadmin::connect(s); })) return;
    admin_ = std::move(admin);
    // Has to be set before fillDatabases, which ends in chooseDatabase and builds the proposed
    // file path from this folder.
    folder_ = dbadmin::defaultBackupFolder();
    fillDatabases();
    ui::service().message(this, kServerTitle, QStringLiteral("连接成功。"), ui::Ok, ui::Icon::Information);
    applyLayout();
    status_->clear();
}

// Reloads the choice and, in the initialisation, the list, then selects the given name. The names
// are fetched before anything is cleared, so a failed query leaves both as they were.
void BackupWindow::fillDatabases(const QString& select) {
    std::vector<dbadmin::DatabaseInfo> all;
    if (adminFails([&] { all = admin_->databases(); })) return;
    database_->clear();
    for (const dbadmin::DatabaseInfo& d : all) database_->addItem(d.name);
    if (list_) {
        list_->clear();
        for (const dbadmin::DatabaseInfo& d : all) {
            auto* row = new QTreeWidgetItem(list_, {d.name, d.location});
            row->setData(0, Qt::UserRole, d.name);
        }
    }
    if (database_->count() == 0) return;
    // findText returns -1 for a name that is not there, which max turns into 0, the first entry;
    // an empty name selects the first one as well.
    const int at = select.isEmpty() ? 0 : std::max(0, database_->findText(select));
    database_->setCurrentIndex(at);
    chooseDatabase();
}

// Proposes the default file for the chosen name: folder "/b" and "Zarv" give "/b/Zarv.bak". This
// overwrites a path picked earlier; an empty name leaves the path alone.
void BackupWindow::chooseDatabase() {
    const QString name = database_->currentText();
    if (!name.isEmpty()) path_->setText(QDir(folder_).filePath(name + QStringLiteral(".bak")));
}

void BackupWindow::browse() {
    const QString filter = kind_ == Kind::Backup ? QStringLiteral("备份文件 (*.bak);;All Files (*.*)")
                                                 : QStringLiteral("Backup Files (*.bak);;All Files (*.*)");
    const QString chosen =
        ui::openFile(this, kind_ == Kind::Backup ? QStringLiteral("文件名:") : QStringLiteral("Data File Name:"), filter);
    if (!chosen.isEmpty()) path_->setText(chosen);
}

// Returns an empty string for a name that cannot be used, having told the user why unless
// quietWhenEmpty silences the Silent case. Callers have only to stop on empty.
QString BackupWindow::databaseName(bool quietWhenEmpty) {
    const QString name = database_->currentText();
    switch (dbadmin::checkName(name)) {
        case dbadmin::NameCheck::Good:
            return name;
        case dbadmin::NameCheck::Silent:
            if (!quietWhenEmpty) ui::info(this, QStringLiteral("请选择要备份或还原的数据库。"), kProgram);
            return QString();
        case dbadmin::NameCheck::Refused:
            ui::info(this, dbadmin::refusedNameMessage(name), kProgram);
            return QString();
    }
    return QString();
}

void BackupWindow::line(const QString& text) {
    status_->appendPlainText(text);
    // Lets the status box repaint while the backup or restore is still inside its call. User input
    // is held back until later, so a click cannot start a second action or disconnect in the
    // middle of the first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// For the initialisation the context is not asked, as it carries no logged-in user; restore and
// deletion go through mayReplace instead.
bool BackupWindow::allowed() { return kind_ == Kind::Initialise || context_.allows(Right::Backup, this); }

void BackupWindow::backup() {
    if (!allowed() || !connected()) return;
    const QString name = databaseName(false);
    if (name.isEmpty()) return;
    const QString path = ui::saveFile(this, kind_ == Kind::Backup ? QStringLiteral("文件名:") : QStringLiteral("Data File Name:"),
                                      QStringLiteral("备份文件 (*.bak);;All Files (*.*)"), path_->text());
    if (path.isEmpty()) return;
    // Stored before the question below, so after a refusal the box still shows the chosen file,
    // though nothing was written.
    path_->setText(path);
    if (QFileInfo::exists(path) && !ui::ask(this, QStringLiteral("文件“%1”已存在，是否替换？").arg(path), kProgram))
        return;
    // The result is not needed: a failure has been shown already and no step follows.
    adminFails([&] {
        admin_->backup(name, path, [this](const dbadmin::Progress& p) { line(progressLine("oBackupEvent", p)); });
    });
}

void BackupWindow::restore() {
    if (!allowed() || !connected()) return;
    const QString name = databaseName(false);
    if (name.isEmpty()) return;
    const QString path = path_->text();
    const dbadmin::SystemSchema schema = systemSchema();
    // What the login may not do is said before the file is checked.
    dbadmin::RestoreTarget target;
    QString refused;
    // Both checks talk to the server, so they share one guarded step. A refusal comes back as
    // text, not as an exception, and is therefore shown below without the "Error " prefix. The
    // target is declared outside because its exists flag is needed again later.
    if (adminFails([&] {
            target = admin_->restoreTarget(name);
            refused = target.refusal;
            if (refused.isEmpty()) refused = admin_->refusal(path, schema);
        }))
        return;
    if (!refused.isEmpty()) {
        ui::error(this, refused, kProgram);
        return;
    }
    const QString question =
        target.exists ? QStringLiteral("还原将以备份文件替换数据库“%1”的全部数据，是否继续？").arg(name)
                      : QStringLiteral("数据库“%1”不存在。还原将建立这个数据库并载入备份文件的数据，是否继续？").arg(name);
    if (!ui::ask(this, question, kProgram)) return;
    // The last gate before data is replaced: the file has been checked and the user has agreed, so
    // the login is asked for only when the restore would really go ahead.
    if (!mayReplace(name, true)) return;
    const bool failed = adminFails([&] {
        admin_->restore(name, path, schema,
                        [this](const dbadmin::Progress& p) { line(progressLine("oRestoreEvent", p)); });
    });
    // A database that existed is in the lists already, and after a failure there is nothing to
    // select.
    if (failed || target.exists) return;
    // The database made by the restore joins the lists; the file stays chosen.
    fillDatabases(name);
    // fillDatabases has just put the default path for this name into the box, so the restored
    // file's path is set back after it.
    path_->setText(path);
}

// Returns true when the caller may go on. The backup kind passes at once, its right having been
// checked by allowed(). The connection opened here serves both the user count and the login check,
// and is destroyed on return, before the caller's restore or drop runs.
bool BackupWindow::mayReplace(const QString& name, bool restoring) {
    if (kind_ != Kind::Initialise) return true;
    std::unique_ptr<db::Connection> c;
    bool users = false;
    if (adminFails([&] {
            try {
                c = admin_->open(name);
            } catch (const db::DbError& e) {
                // Rethrown with the same error number, but with words that say why the database
                // was being opened at all; adminFails then shows it.
                throw db::DbError(e.number(), QStringLiteral("要先看数据库“%1”是否已有用户：%2").arg(name, e.description()));
            }
            // A null connection counts as a database without users.
            users = c && hasUsers(*c);
        }, restoring))
        return false;
    // With no users there is nobody who could log in, so none is asked for.
    if (!users) return true;
    // One prompt for each attempt: after a wrong login the user has to start the restore or
    // deletion again.
    frmRightLogin prompt(this);
    if (prompt.exec() != QDialog::Accepted) return false;
    bool holds = false;
    if (adminFails([&] { holds = loginHolds(*c, prompt.user(), prompt.password(), rightCode(Right::Backup)); }, restoring))
        return false;
    // One message covers a wrong login and a missing right, so it does not reveal which of them it
    // was.
    if (!holds) ui::info(this, QStringLiteral("对不起，您所输入的账号或密码有误，或该用户没有备份与还原的权限。"), kProgram);
    return holds;
}

void BackupWindow::disconnectServer() {
    if (!connected()) return;
    if (ui::service().message(this, kServerTitle, QStringLiteral("断开连接?"), ui::Ok | ui::Cancel,
                              ui::Icon::Question) != ui::Ok)
        return;
    // Comes before applyLayout, which reads connected() and would otherwise keep the controls of
    // an open connection.
    endSessions();
    database_->clear();
    database_->setEditText(QString());
    path_->clear();
    status_->clear();
    applyLayout();
}

void BackupWindow::createDatabase() {
    const std::optional<QString> answer =
        ui::input(this, QStringLiteral("请输入您要新建的数据库名称"), QStringLiteral("新建数据库"), QStringLiteral("Zarv"));
    // No value means the prompt was cancelled; an empty answer does have a value and goes on to
    // checkName.
    if (!answer) return;
    const QString name = *answer;
    switch (dbadmin::checkName(name)) {
        case dbadmin::NameCheck::Silent:
            return;
        case dbadmin::NameCheck::Refused:
            ui::info(this, dbadmin::refusedNameMessage(name), kProgram);
            return;
        case dbadmin::NameCheck::Good:
            break;
    }
    // A name already listed ends the call without a message. The comparison is exact, so "zarv"
    // does not match a listed "Zarv".
    for (int i = 0; list_ && i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->text(0) == name) return;
    if (!connected()) {
        ui::error(this, QStringLiteral("尚未连接数据库服务器。"), kProgram);
        return;
    }
    if (adminFails([&] { admin_->create(name); }, false)) return;
    fillDatabases(name);  // the choice selects the new database
    // The location is read from the list that fillDatabases has just refreshed; if the name has no
    // location there, the message goes without it.
    QString where;
    for (int i = 0; list_ && i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->text(0) == name) where = list_->topLevelItem(i)->text(1);
    ui::info(this, where.isEmpty() ? QStringLiteral("数据库“%1”已建立。").arg(name)
                                   : QStringLiteral("数据库“%1”已建立：%2").arg(name, where),
             kProgram);
}

void BackupWindow::deleteDatabase() {
    // With no current row the name stays empty and the user is told so; the backup kind has no
    // list and would end the same way.
    QTreeWidgetItem* row = list_ ? list_->currentItem() : nullptr;
    const QString name = row ? row->text(0) : QString();
    if (name.isEmpty()) {
        ui::info(this, QStringLiteral("要删除的数据库名称不能为空。 "), kProgram);
        return;
    }
    if (!ui::ask(this, QStringLiteral("你是否确定要删除数据库 ") + name + QStringLiteral(" ?"), kProgram)) return;
    if (!connected()) {
        ui::error(this, QStringLiteral("尚未连接数据库服务器。"), kProgram);
        return;
    }
    // Comes after the user's yes and before the drop. Passing false shows errors without the
    // "Error " prefix, as the drop below does.
    if (!mayReplace(name, false)) return;
    if (adminFails([&] { admin_->drop(name); }, false)) return;
    fillDatabases();
}

void BackupWindow::endSessions() { admin_.reset(); }

// done may run as well when the window closes; resetting an empty pointer does nothing, so ending
// the sessions twice does no harm.
void BackupWindow::closeEvent(QCloseEvent* e) {
    endSessions();
    QDialog::closeEvent(e);
}

void BackupWindow::done(int result) {
    // Esc and the opener's close end the sessions as the title bar does.
    endSessions();
    // A closed dialog is only hidden until it is destroyed, so its controls are put back to the
    // disconnected state in case it is shown again.
    applyLayout();
    QDialog::done(result);
}

// Only collects a login name and password; accepting the dialog proves nothing, the check is made
// by mayReplace. The field names "Text1" and "Text2" are what user() and password() read by.
frmRightLogin::frmRightLogin(QWidget* parent) : FormDialog(parent, "frmRightLogin", QStringLiteral("用户登录")) {
    auto* top = new QVBoxLayout(this);
    auto* why = new QLabel(QStringLiteral("此数据库已有用户：请以有备份与还原权限的用户登录。"), this);
    why->setObjectName(QStringLiteral("Label1"));
    why->setWordWrap(true);
    top->addWidget(why);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 1).addAll({Field{"帐户名称", "Text1"}, Field{"登录密码", "Text2"}.password()});
    top->addLayout(grid);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2", QStringLiteral("登录"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmRightLogin::user() const { return text("Text1"); }

QString frmRightLogin::password() const { return text("Text2"); }

ZARV_WINDOWS(backup) {
    windows.add<frmBackup>("frmBackup");
    windows.add<frmBackRest>("frmBackRest");
}

}  // namespace zarv::app
