/*
 * Shows the login window after setting up process-wide messages and icons, and carries two
 * unattended runs, one that saves pictures of the windows and one that checks the start. The login
 * window and the program's ending sit in function statics that the functions here share. Both
 * unattended runs only queue timers, so Main() must have created the login window and the event
 * loop must then run. They report through stderr and the exit code.
 */
#include "app/main/Main.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "app/common/Icons.h"
#include "app/main/Windows.h"
#include "app/main/frmLogin.h"
#include "app/main/frmMain.h"
#include "data/connection/Messages.h"
#include "platform/db/DbError.h"
#include "platform/lookupdb/LookupDb.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// Returned by reference so that Main() can fill it; null until then.
frmLogin*& login() {
    static frmLogin* w = nullptr;
    return w;
}

// By default the event loop ends with code 0. The static is built on first use, so no
// initialization order between source files matters.
std::function<void()>& ending() {
    static std::function<void()> end = [] { QCoreApplication::exit(0); };
    return end;
}

}  // namespace

void routeLibraryMessages() {
    // The library's own boxes have an OK button alone and no title of their own.
    setMessageSink([](const QString& text) {
        ui::service().message(nullptr, QString(), text, ui::Ok, ui::Icon::None);
    });
}

QIcon programIcon() { return QIcon(QStringLiteral(":/zarv/zarv.svg")); }

// On Wayland the desktop file name is what ties the windows to their desktop entry and its icon,
// so it has to match that entry's base name.
void useProgramIcon() {
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("zarv"));
}

// The message sink and icons are set before the window is built, so its constructor already runs
// with them. A second call shows the same window again instead of creating another.
frmLogin* Main() {
    routeLibraryMessages();
    useIconTheme();
    useProgramIcon();
    if (!login()) login() = new frmLogin;
    login()->show();
    return login();
}

frmLogin* loginWindow() { return login(); }

// Does nothing when an empty function has been set.
void endProgram() {
    if (ending()) ending()();
}

// Hands back the previous ending so the caller can restore it later. The moved-from static is
// overwritten at once, before anything can call it.
std::function<void()> setProgramEnd(std::function<void()> end) {
    std::function<void()> before = std::move(ending());
    ending() = std::move(end);
    return before;
}

// A chain of nested timers: each step changes the view, then returns to the event loop so that it
// can lay out and load before the next step grabs it. A picture that can't be written is reported
// on stderr and the chain goes on.
void takeScreenshots(const QString& dir) {
    QDir().mkpath(dir);
    const auto save = [dir](QWidget* w, const char* file) {
        const QString path = QDir(dir).filePath(QString::fromLatin1(file));
        if (!w->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    };
    QTimer::singleShot(800, [save] {
        frmLogin* w = loginWindow();
        w->Combo1()->setEditText(qEnvironmentVariable("ZARV_SCREENSHOT_USER", QStringLiteral("admin")));
        save(w, "login.png");
        w->Text2()->setText(qEnvironmentVariable("ZARV_SCREENSHOT_PASSWORD"));
        w->login();
        frmMain* m = w->mainWindow();
        // exit() only asks the event loop to stop, so the return is needed to keep the null window
        // from being used below.
        if (!m) {
            std::fprintf(stderr, "the login was refused\n");
            QCoreApplication::exit(1);
            return;
        }
        // Xvfb has no window manager to maximize the window.
        if (QScreen* screen = m->screen()) m->setGeometry(screen->availableGeometry());
        // The lambdas capture by value because the enclosing call has returned by the time the
        // timer fires.
        QTimer::singleShot(1500, [save, m] {
            save(m, "main.png");
            // The home view's other reminder tabs.
            if (auto* tabs = m->findChild<QTabWidget*>(QStringLiteral("SSTab1"))) {
                // Tab 0 is skipped and the file numbers count from one: index 1 gives
                // home_tab2.png. Events are processed after each switch so the new page is laid
                // out before the grab.
                for (int i = 1; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    save(tabs, qPrintable(QStringLiteral("home_tab%1.png").arg(i + 1)));
                }
                tabs->setCurrentIndex(0);
            }
            m->nodeClicked(m->node(QStringLiteral("车辆管理")));
            QTimer::singleShot(500, [save, m] {
                save(m, "icons.png");
                m->nodeClicked(m->node(QStringLiteral("车辆信息")));
                QTimer::singleShot(500, [save, m] {
                    save(m, "page.png");
                    // A dialog and the status board, shown without blocking.
                    QDialog* add = createWindow(QStringLiteral("DlgModifyVehicleItem"), m->context()).release();
                    // The dialog was released from its unique_ptr because it must outlive this
                    // lambda; the next step grabs it and frees it with deleteLater().
                    add->show();
                    QTimer::singleShot(500, [save, m, add] {
                        save(add, "vehicle_add.png");
                        add->deleteLater();
                        QDialog* board = createWindow(QStringLiteral("frmVeStatus"), m->context()).release();
                        board->show();
                        QTimer::singleShot(500, [save, m, board] {
                            save(board, "status_board.png");
                            board->deleteLater();
                            // The repairs page, and its send and completion windows.
                            m->nodeClicked(m->node(QStringLiteral("维修记录")));
                            QTimer::singleShot(500, [save, m] {
                                save(m, "repairs.png");
                                for (const char* name : {"frmVehicleFix", "frmFixComplete"}) {
                                    // Shown, grabbed and destroyed within one pass, so the
                                    // unique_ptr can keep ownership here. The file takes the
                                    // window's name, as in frmVehicleFix.png.
                                    std::unique_ptr<QDialog> d = createWindow(QLatin1String(name), m->context());
                                    d->show();
                                    QCoreApplication::processEvents();
                                    save(d.get(), qPrintable(QLatin1String(name) + QStringLiteral(".png")));
                                }
                                // The policy and accident pages, a purchase and an accident on both tabs.
                                const char* const pages[][2] = {{"保险记录", "policies.png"},
                                                                {"事故救援记录", "accidents.png"}};
                                for (const auto& page : pages) {
                                    m->nodeClicked(m->node(QString::fromUtf8(page[0])));
                                    QCoreApplication::processEvents();
                                    save(m, page[1]);
                                }
                                for (const char* name : {"frmBuySafety", "frmAccidentEAdd"}) {
                                    std::unique_ptr<QDialog> d = createWindow(QLatin1String(name), m->context());
                                    d->show();
                                    QCoreApplication::processEvents();
                                    save(d.get(), qPrintable(QLatin1String(name) + QStringLiteral(".png")));
                                    // The picture above has the tab the dialog opens on; for the
                                    // accident window alone a second one is taken with index 1.
                                    if (auto* tabs = d->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
                                        tabs && QLatin1String(name) == QLatin1String("frmAccidentEAdd")) {
                                        tabs->setCurrentIndex(1);
                                        QCoreApplication::processEvents();
                                        save(d.get(), "frmAccidentEAdd_rescue.png");
                                    }
                                }
                                QCoreApplication::exit(0);
                            });
                        });
                    });
                });
            });
        });
    });
}

// The zero timer puts the checks inside the running event loop, where exit() takes effect. A
// failed check doesn't stop the later ones, and the exit code is 0 only if the login window is
// visible and both lookups find something.
void checkStart() {
    QTimer::singleShot(0, [] {
        bool ok = true;
        const frmLogin* w = loginWindow();
        if (w && w->isVisible()) {
            std::printf("登录窗口：%s\n", qPrintable(w->windowTitle()));
        } else {
            std::fprintf(stderr, "登录窗口没有打开\n");
            ok = false;
        }
        // A lookup in the file; what it found, or nothing.
        const auto check = [&ok](const char* lookup, const QString& file, const std::function<QString()>& find) {
            // An empty result prints 没有 and fails the run just as a DbError does. Once ok is
            // false, no later success sets it back.
            try {
                const QString found = find();
                std::printf("%s：%s（%s）\n", lookup, qPrintable(file), qPrintable(found.isEmpty() ? QStringLiteral("没有") : found));
                ok = ok && !found.isEmpty();
            } catch (const db::DbError& e) {
                std::fprintf(stderr, "%s：%s\n", lookup, qPrintable(e.description()));
                ok = false;
            }
        };
        check("手机号码查询", lookupdb::phoneFile(), [] {
            // A count of zero becomes an empty string, which check counts as nothing found; 3
            // blocks would give "139 开头的号段 3 个".
            const qsizetype blocks = lookupdb::phoneBlocks(QStringLiteral("139")).size();
            return blocks ? QStringLiteral("139 开头的号段 %1 个").arg(blocks) : QString();
        });
        check("身份证查询", lookupdb::areaFile(), [] {
            const std::optional<QString> area = lookupdb::areaOf(QStringLiteral("110000"));
            return area ? QStringLiteral("110000 ") + *area : QString();
        });
        std::fflush(stdout);
        QCoreApplication::exit(ok ? 0 : 1);
    });
}

}  // namespace zarv::app
