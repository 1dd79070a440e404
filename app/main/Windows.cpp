#include "app/main/Windows.h"

#include <QHash>

#include "app/admin/frmSysSetup.h"
#include "app/common/Errors.h"

namespace zarv::app {

namespace {

template <class W>
void modal(QWidget* parent) {
    W w(parent);
    w.exec();
}

struct WindowEntry {
    const char* name;
    WindowOpener open;
};

// One entry per window that exists; the toolbar, menu and list tables name
// the others already, and they open once their entry is here.
QHash<QString, WindowOpener>& table() {
    static QHash<QString, WindowOpener> t = [] {
        const WindowEntry entries[] = {
            {"frmSysSetup", &modal<frmSysSetup>},
        };
        QHash<QString, WindowOpener> out;
        for (const WindowEntry& e : entries) out.insert(QString::fromLatin1(e.name), e.open);
        return out;
    }();
    return t;
}

}  // namespace

void showWindow(QWidget* parent, const QString& name, const QString& caption) {
    const WindowOpener open = table().value(name);
    if (!open) {
        windowNotAvailable(parent, caption);
        return;
    }
    open(parent);
}

bool hasWindow(const QString& name) { return static_cast<bool>(table().value(name)); }

WindowOpener setWindowOpener(const QString& name, WindowOpener opener) {
    WindowOpener before = table().value(name);
    if (opener)
        table().insert(name, std::move(opener));
    else
        table().remove(name);
    return before;
}

}  // namespace zarv::app
