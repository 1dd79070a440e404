/*
 * Builds the login window and carries out the login. login() first fetches the user's shop into
 * Label5 through ShowWZ(), then has mPower test the padded name and password, loads the rights,
 * starts the session and only then creates the main window, which reads that session in its
 * constructor. A failure before the session starts leaves the window open for another attempt.
 * Leaving or closing the window ends the program.
 */
#include "app/main/frmLogin.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Icons.h"
#include "app/main/Main.h"
#include "app/main/Session.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "data/ZarvDBCall.h"
#include "data/users/mPower.h"
#include "platform/db/DbError.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// Blanks on the right up to ten characters; longer texts stay as they are.
QString padded(const QString& s) { return s.size() >= 10 ? s : s + QString(10 - s.size(), u' '); }


}  // namespace

frmLogin::frmLogin(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("用户登录"));

    auto* grid = new QGridLayout;
    // Its list stays empty: a typed name is no item.
    FormGrid(form_, grid, 1).addAll({Field{"帐户名称", "Combo1", Field::Editable}.labelled("Label1"),
                                     Field{"登录密码", "Text2"}.password().labelled("Label2")});
    grid->setColumnStretch(1, 1);
    combo1_ = form_.box("Combo1");
    text2_ = form_.field("Text2");
    // The session's shop: held, never shown (it would tell a typed name's shop).
    label5_ = new QLabel(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    // Hidden explicitly, so showing the window doesn't show it along with the other children.
    label5_->setVisible(false);

    QPushButton* ok = button(QStringLiteral("登录"), "Command1", this);
    QPushButton* leaveButton = button(QStringLiteral("离开"), "Command2", this);
    QPushButton* setupButton = button(QStringLiteral("设置"), "Command3", this);
    ok->setDefault(true);
    ok->setIcon(themeIcon("system-users", QStyle::SP_DialogOkButton));
    leaveButton->setIcon(themeIcon("application-exit", QStyle::SP_DialogCloseButton));
    setupButton->setIcon(themeIcon("preferences-system", QStyle::SP_FileDialogDetailedView));

    auto* title = new QLabel(QStringLiteral("汽车租赁管理系统"), this);
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);

    QHBoxLayout* buttons = buttonRow({ok, leaveButton});
    buttons->insertWidget(0, setupButton);
    auto* top = new QVBoxLayout(this);
    top->addWidget(title);
    top->addSpacing(12);
    top->addLayout(grid);
    top->addWidget(label5_);
    top->addSpacing(12);
    top->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &frmLogin::login);
    connect(leaveButton, &QPushButton::clicked, this, &frmLogin::leave);
    connect(setupButton, &QPushButton::clicked, this, &frmLogin::setup);
    // This is a plain QWidget, not a QDialog, so Enter logs in through the fields' returnPressed
    // rather than through the default button.
    connect(combo1_->lineEdit(), &QLineEdit::returnPressed, this, &frmLogin::login);
    connect(text2_, &QLineEdit::returnPressed, this, &frmLogin::login);
    resize(380, 220);
}

// The main window is created without a parent, so the login owns it and deletes it here; before a
// good login main_ is null and this does nothing.
frmLogin::~frmLogin() { delete main_; }

bool frmLogin::ShowWZ(const QString& UserN) {
    // Cleared first, so a name without rows can't keep the shop of the attempt before.
    label5_->setText(QString());
    ZarvDBCall call;
    for (const Employee& e : call.ShowWZByUN(UserN)) label5_->setText(e.text(Employee::P_Posi));
    return call.DBConnected();
}

void frmLogin::login() {
    const QString user = combo1_->currentText();
    const QString password = text2_->text();
    try {
        // A database that could not be reached has said so: that is all the attempt says,
        // never that the name or password was wrong.
        if (!ShowWZ(user)) return;
        if (!power_) power_ = std::make_shared<mPower>();
        // Both texts go in filled to ten characters: "abc" gets seven blanks, a text of twelve
        // stays as it is.
        const bool matches = power_->TestPwd(padded(user), padded(password));
        if (power_->unreachable()) return;
        // An empty password pads to ten blanks, just like a typed blank one, so a password that is
        // empty or starts with a blank is refused even when the test matches.
        if (password.isEmpty() || password.front() == u' ' || !matches) {
            ui::info(this, QStringLiteral("对不起，您所输入的账号或密码有误"));
            return;
        }
        power_->GetPowerS(user);
        // The session shares the power_ object instead of copying it, so its holds() reads the
        // rights loaded just above.
        Session::begin(Session(user, label5_->text(), power_));
        hide();
        settings::saveSetting(settings::kApp, settings::kSection, QStringLiteral("dlm"), user);
        main_ = new frmMain;
        main_->showMaximized();
    } catch (const db::DbError& e) {
        ui::error(this, e.description());
    } catch (const std::exception& e) {
        ui::error(this, QString::fromUtf8(e.what()));
    }
}

void frmLogin::leave() { endProgram(); }

void frmLogin::setup() { showWindow(this, QStringLiteral("frmSysSetup"), QStringLiteral("系统参数设置")); }

void frmLogin::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram();
}

}  // namespace zarv::app
