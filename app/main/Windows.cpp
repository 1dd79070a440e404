/*
 * Opens windows by name and answers the questions a window asks of its context. showWindow()
 * fetches an opener from the registry and calls it with the context; the opener that add() made
 * builds the dialog through its factory, runs it and destroys it on return. Load-time
 * registrations fill the registry, and setOpener() can swap what a name opens while its factory
 * stays.
 */
#include "app/main/Windows.h"

#include <QDialog>
#include <stdexcept>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageHost.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

int WindowContext::id() const { return fromKey(key).toInt(); }

bool WindowContext::allows(int right, QWidget* w) const {
    if (session.holds(right)) return true;
    ui::info(w, QStringLiteral("权限限制"));
    return false;
}

bool WindowContext::allowsCommand(const QString& command, QWidget* w) const {
    // Stops at the first right missing, so only one message appears; a command bound to no right
    // passes.
    for (Right r : rightsOfCommand(command))
        if (!allows(r, w)) return false;
    return true;
}

PageList* WindowContext::hostList(const QString& name) const { return host ? host->list(name) : nullptr; }

bool WindowContext::refill(QWidget* over) const { return refill(over, page); }

bool WindowContext::refill(QWidget* over, const QString& name) const {
    if (!host || name.isEmpty()) return true;
    try {
        host->refill(name);
        return true;
    } catch (const std::exception& e) {
        reportError(over, e);
        return false;
    }
}

WindowContext WindowContext::over(QWidget* w) const {
    WindowContext c = *this;
    c.parent = w;
    return c;
}

WindowRegistry& WindowRegistry::instance() {
    // A function-local static, so registrations running during static initialisation find it
    // built, whichever source file comes first.
    static WindowRegistry r;
    return r;
}

void WindowRegistry::add(const QString& name, WindowFactory make) {
    if (entries_.contains(name)) throw std::logic_error("window registered twice: " + name.toStdString());
    // The lambda takes its own copy of the factory, so `make` can still be moved into the entry
    // below.
    WindowOpener open = [make](const WindowContext& c) {
        if (std::unique_ptr<QDialog> w = make(c)) w->exec();
    };
    entries_.insert(name, {std::move(make), std::move(open)});
}

std::unique_ptr<QDialog> WindowRegistry::create(const QString& name, const WindowContext& c) const {
    const auto it = entries_.constFind(name);
    // An entry made by setOpener() alone has no factory, and calling an empty function would
    // throw.
    return it != entries_.cend() && it->make ? it->make(c) : nullptr;
}

WindowOpener WindowRegistry::opener(const QString& name) const {
    const auto it = entries_.constFind(name);
    return it != entries_.cend() ? it->open : WindowOpener();
}

WindowOpener WindowRegistry::setOpener(const QString& name, WindowOpener open) {
    Entry& e = entries_[name];
    WindowOpener before = std::move(e.open);
    e.open = std::move(open);
    // Putting back the empty opener of a name that had no entry takes the entry out again.
    if (!e.open && !e.make) entries_.remove(name);
    return before;
}

QStringList WindowRegistry::names() const {
    QStringList out;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        if (it->make) out << it.key();
    return out;
}

void showWindow(const WindowContext& c, const QString& name, const QString& caption) {
    // A copy, so an opener that is replaced while it runs stays alive.
    const WindowOpener open = WindowRegistry::instance().opener(name);
    if (!open) {
        windowNotAvailable(c.parent, caption);
        return;
    }
    open(c);
}

void showWindow(QWidget* parent, const QString& name, const QString& caption) {
    WindowContext c;
    c.parent = parent;
    showWindow(c, name, caption);
}

bool hasWindow(const QString& name) { return static_cast<bool>(WindowRegistry::instance().opener(name)); }

std::unique_ptr<QDialog> createWindow(const QString& name, const WindowContext& c) {
    return WindowRegistry::instance().create(name, c);
}

WindowOpener setWindowOpener(const QString& name, WindowOpener opener) {
    return WindowRegistry::instance().setOpener(name, std::move(opener));
}

}  // namespace zarv::app
