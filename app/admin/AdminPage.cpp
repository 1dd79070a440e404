/*
 * Points a copy of the caller's context at a row of an admin window's own list.
 */
#include "app/admin/AdminPage.h"


namespace zarv::app {

WindowContext overList(const WindowContext& context, QWidget* w, const char* list, const QString& key) {
    WindowContext c = context.over(w);
    c.host = nullptr;
    c.list = QString::fromLatin1(list);
    c.key = key;
    return c;
}

}  // namespace zarv::app
