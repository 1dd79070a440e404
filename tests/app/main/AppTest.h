#pragma once
// A real database, the message service answered by a script, the program's
// end counted instead of done, and users made in code.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <ostream>
#include <memory>

#include "app/main/Windows.h"
#include "app/main/frmLogin.h"
#include "platform/ui/Ui.h"
#include "tests/support/DbTest.h"

namespace zarv::app {
class frmMain;
}  // namespace zarv::app

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zarv::test {

// ",0,,1,...,147," less the rights given.
QString rightsText(std::initializer_list<int> missing = {});

// The context a window gets for the record of `id`: over the main window and
// its current page, or over nothing without one.
app::WindowContext recordContext(int id, app::frmMain* main = nullptr);

// The window `name` that `open` opens, built by its registered factory with
// the opener's context instead of shown; nullptr when it opened none.
std::unique_ptr<QDialog> windowOpenedBy(const QString& name, const std::function<void()>& open);

// Runs `act` on the next modal window of type W to open, then closes it.
template <class W>
void onModal(std::function<void(W*)> act, int tries = 300) {
    QTimer::singleShot(10, [act, tries] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w) {
            if (tries > 0) onModal<W>(act, tries - 1);
            return;
        }
        act(w);
        if (w->isVisible()) w->reject();
    });
}

class AppTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void addUser(const QString& user, const QVariant& password, const QString& powers,
                 const QVariant& shop = QStringLiteral("东城店"));
    // Logs in through the login window; the main window, or nullptr when refused.
    app::frmMain* logIn(const QString& user, const QString& password);
    // A user of that shop with these rights, logged in.
    app::frmMain* mainFor(const QString& powers, const QString& shop = QStringLiteral("东城店"));
    QStringList shown() const { return script->messageTexts(); }

    std::unique_ptr<ui::ScriptScope> scope;
    ui::Script* script = nullptr;  // what was shown, and the answers
    std::unique_ptr<app::frmLogin> login;
    int ended = 0;

private:
    std::function<void()> previousEnd_;
    int users_ = 0;
};

}  // namespace zarv::test
