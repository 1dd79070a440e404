#include "app/admin/AdminPage.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/main/PageButtons.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

void adminToolbarClicked(PageHost& host, const AdminPage& page, int button) {
    pageButtonClicked(host,
                      {page.list, page.add, page.search, page.modify, page.exportList,
                       [&page](PageHost& h) { deleteSelected(h, page); }},
                      button);
}

void deleteSelected(PageHost& host, const AdminPage& page) {
    PageList* list = host.list(QString::fromLatin1(page.list));
    if (list->selectedRow() < 0) return;
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    QWidget* w = host.hostWidget();
    try {
        if (confirm(w, question) && confirm(w, question)) page.remove(fromKey(list->selectedKey()).toInt());
        host.refill(QString::fromUtf8(page.page));
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

WindowContext overList(const WindowContext& context, QWidget* w, const char* list, const QString& key) {
    WindowContext c = context.over(w);
    c.host = nullptr;
    c.list = QString::fromLatin1(list);
    c.key = key;
    return c;
}

}  // namespace zarv::app
