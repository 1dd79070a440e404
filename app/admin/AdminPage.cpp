#include "app/admin/AdminPage.h"

#include "app/main/PageButtons.h"
#include "app/main/PageHost.h"

namespace zarv::app {

void adminToolbarClicked(PageHost& host, const AdminPage& page, int button) {
    pageButtonClicked(host,
                      {page.list, page.add, page.search, page.modify, page.exportList,
                       [&page](PageHost& h) { deleteSelected(h, page); }},
                      button);
}

void deleteSelected(PageHost& host, const AdminPage& page) {
    deleteSelected(host, QString::fromLatin1(page.list), QString::fromUtf8(page.page), page.remove);
}

WindowContext overList(const WindowContext& context, QWidget* w, const char* list, const QString& key) {
    WindowContext c = context.over(w);
    c.host = nullptr;
    c.list = QString::fromLatin1(list);
    c.key = key;
    return c;
}

}  // namespace zarv::app
