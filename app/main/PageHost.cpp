/*
 * Looks up a list by name for its selected key, empty when there is no such list, and packs it
 * with the host's state into a WindowContext.
 */
#include "app/main/PageHost.h"

#include "app/common/PageList.h"

namespace zarv::app {

QString PageHost::selectedKey(const QString& name) const {
    const PageList* l = list(name);
    return l ? l->selectedKey() : QString();
}

WindowContext PageHost::context(const QString& name) {
    WindowContext c;
    c.parent = hostWidget();
    c.host = this;
    c.page = currentPage();
    c.list = name;
    c.key = selectedKey(name);
    c.session = session();
    return c;
}

}  // namespace zarv::app
