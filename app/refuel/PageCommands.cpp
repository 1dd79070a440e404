#include "app/refuel/PageCommands.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

void pageButton(PageHost& host, int button, const PageCommands& c) {
    const QString list = QString::fromLatin1(c.list);
    switch (button) {
        case 1:
            showWindow(host.context(list), QString::fromLatin1(c.add), QStringLiteral("新增"));
            break;
        case 2:
            showWindow(host.context(list), QString::fromLatin1(c.search), QStringLiteral("查询"));
            break;
        case 3:
            if (host.list(list)->selectedRow() >= 0)
                showWindow(host.context(list), QString::fromLatin1(c.modify), QStringLiteral("修改"));
            break;
        case 4:
            c.exportList(host);
            break;
        case 5:
            deleteAskedTwice(host, c);
            break;
        default:
            break;
    }
}

void deleteAskedTwice(PageHost& host, const PageCommands& c) {
    PageList* list = host.list(QString::fromLatin1(c.list));
    const int row = list->selectedRow();
    if (row < 0) return;
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    QWidget* w = host.hostWidget();
    try {
        if (confirm(w, question) && confirm(w, question)) {
            ZarvDBCall call;
            if (connectedForSave(w, call)) c.remove(call, fromKey(list->selectedKey()).toInt(), *list->records(), row);
        }
    } catch (const std::exception& e) {
        reportError(w, e);
    }
    try {
        host.refill(QString::fromUtf8(c.page));
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

}  // namespace zarv::app
