#pragma once
// The windows the main window and the login open by name: the toolbar and
// menu commands, the page lists' double-clicks and the dialog pages. Each area
// registers its own windows from its folder:
//   ZARV_WINDOWS(sellers) {
//       windows.add<frmCarSaleAdd>("frmCarSaleAdd");
//       windows.add(QStringLiteral("frmCuDepSerach"), [](const WindowContext& c) {
//           return std::make_unique<frmCuSerach>(c, Kind::Individual);
//       });
//   }
// A window gets what it works on from its opener in a WindowContext.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>

#include "app/main/Session.h"

class QDialog;
class QWidget;

namespace zarv::app {

class PageHost;
class PageList;

// What a window works on, handed over by whoever opens it.
struct WindowContext {
    QWidget* parent = nullptr;  // the window it opens over
    PageHost* host = nullptr;   // the main window's pages (nullptr: none)
    QString page;               // the page shown when it was opened ("" none)
    QString list;               // the page list it was opened from ("" none)
    QString key;                // that list's selected row, "e" and the record's ID ("" none)
    Session session = Session::current();

    // The record's ID from the key; 0 without one.
    int id() const;
    // Whether the session holds the right; without it says "权限限制" over `w`.
    bool allows(Right right, QWidget* w) const { return allows(rightCode(right), w); }
    // By the right's code in the rights text.
    bool allows(int right, QWidget* w) const;
    // Whether the session holds every right the main window's command needs
    // ("JFZHL", "Toolbar3.Buttons(5)"); at the first it lacks it says "权限限制".
    bool allowsCommand(const QString& command, QWidget* w) const;
    // The host's page list of that name; nullptr without a host.
    PageList* hostList(const QString& name) const;
    // Fills the page it was opened from again with that page's own filler,
    // by the user's shop outside head office; nothing without a host or a
    // page. Throws as the filler does.
    void refill() const;
    // The same context for a window opened over `w`.
    WindowContext over(QWidget* w) const;
};

// Builds a window without showing it.
using WindowFactory = std::function<std::unique_ptr<QDialog>(const WindowContext&)>;
// Shows a window modally and returns when it closes.
using WindowOpener = std::function<void(const WindowContext&)>;

class WindowRegistry {
public:
    static WindowRegistry& instance();

    // A window built from its context, or else from its parent alone.
    template <class W>
    void add(const char* name) {
        add(QString::fromLatin1(name), [](const WindowContext& c) -> std::unique_ptr<QDialog> {
            if constexpr (std::is_constructible_v<W, const WindowContext&>)
                return std::make_unique<W>(c);
            else
                return std::make_unique<W>(c.parent);
        });
    }
    // Shown modally by the factory's window. A name given twice is a fault
    // of the program and ends it at start-up.
    void add(const QString& name, WindowFactory make);

    std::unique_ptr<QDialog> create(const QString& name, const WindowContext& c) const;
    WindowOpener opener(const QString& name) const;
    WindowOpener setOpener(const QString& name, WindowOpener open);
    // The windows the areas registered.
    QStringList names() const;

private:
    struct Entry {
        WindowFactory make;
        WindowOpener open;
    };
    QHash<QString, Entry> entries_;
};

// Opens the named window with the context; one that is not there yet is
// reported by the command's caption and nothing else happens.
void showWindow(const WindowContext& c, const QString& name, const QString& caption = QString());
// The same over a parent, without a page.
void showWindow(QWidget* parent, const QString& name, const QString& caption = QString());
bool hasWindow(const QString& name);
// The named window built and not shown (nullptr when there is none).
std::unique_ptr<QDialog> createWindow(const QString& name, const WindowContext& c);
// Replaces the opener of a window and returns the one before (tests).
WindowOpener setWindowOpener(const QString& name, WindowOpener opener);

}  // namespace zarv::app

// Registers windows at load time:
//   ZARV_WINDOWS(fleet) { windows.add<frmVeUpdate>("frmVeUpdate"); }
#define ZARV_WINDOWS(tag)                                                                      \
    static void zarvRegisterWindows_##tag(::zarv::app::WindowRegistry& windows);               \
    [[maybe_unused]] static const bool zarvWindowsRegistered_##tag =                           \
        (zarvRegisterWindows_##tag(::zarv::app::WindowRegistry::instance()), true);            \
    static void zarvRegisterWindows_##tag(::zarv::app::WindowRegistry& windows)
