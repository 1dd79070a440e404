/*
 * Drives the login and record windows in tests on top of DbTest's database. SetUp() installs the
 * message script and the hook that counts program ends, and TearDown() destroys the login window
 * while both are still in place, then removes them. mainFor() chains addUser() and logIn() to
 * reach a main window, whose context recordContext() then copies for a record.
 */
#include "tests/app/main/AppTest.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "app/common/PageList.h"
#include "app/main/Main.h"
#include "app/main/frmLogin.h"
#include "app/main/frmMain.h"
#include "data/users/PasswordHash.h"

namespace zarv::test {

QString rightsText(std::initializer_list<int> missing) {
    QString out;
    // Every number has its own two commas, so with 1 missing the text starts ",0,,2," and a search
    // for ",1," cannot hit ",11,".
    for (int i = 0; i < 148; ++i)
        if (std::find(missing.begin(), missing.end(), i) == missing.end()) out += QStringLiteral(",%1,").arg(i);
    return out;
}

app::WindowContext recordContext(int id, app::frmMain* main) {
    app::WindowContext c = main ? main->context() : app::WindowContext{};
    c.key = app::toKey(id);
    return c;
}

std::unique_ptr<QDialog> windowOpenedBy(const QString& name, const std::function<void()>& open) {
    std::unique_ptr<QDialog> opened;
    const app::WindowOpener before =
        app::setWindowOpener(name, [&](const app::WindowContext& c) { opened = app::createWindow(name, c); });
    open();
    app::setWindowOpener(name, before);
    return opened;
}

void AppTest::SetUp() {
    DbTest::SetUp();
    scope = std::make_unique<ui::ScriptScope>();
    script = &**scope;
    app::routeLibraryMessages();
    previousEnd_ = app::setProgramEnd([this] { ++ended; });
}

void AppTest::TearDown() {
    login.reset();
    app::setProgramEnd(previousEnd_);
    scope.reset();
    script = nullptr;
    DbTest::TearDown();
}

void AppTest::addUser(const QString& user, const QVariant& password, const QString& powers, const QVariant& shop) {
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, UserN, Password, Powers, Posi) VALUES (?, ?, ?, ?, ?)"),
         {QString(QStringLiteral("员工") + user), user, password, powers, shop});
}

app::frmMain* AppTest::logIn(const QString& user, const QString& password) {
    if (!login) login = std::make_unique<app::frmLogin>();
    login->show();
    login->Combo1()->setEditText(user);
    login->Text2()->setText(password);
    login->login();
    return login->mainWindow();
}

app::frmMain* AppTest::mainFor(const QString& powers, const QString& shop) {
    // A hash costs a tenth of a second by design: one serves every user of the program.
    static const QString pw = hashPassword(QStringLiteral("pw"));
    // The counter gives u1, u2 and so on, keeping users of one test apart.
    const QString user = QStringLiteral("u%1").arg(++users_);
    addUser(user, pw, powers, shop);
    login.reset();
    app::frmMain* m = logIn(user, QStringLiteral("pw"));
    // Messages from logging in are dropped, so shown() starts empty for the test.
    script->shown.clear();
    return m;
}

}  // namespace zarv::test
