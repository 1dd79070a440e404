/*
 * Routes a toolbar click to the windows, export or delete named in a page's PageCommands, and runs
 * that delete on a connection opened after two confirmations.
 */
#include "app/refuel/PageCommands.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/main/PageButtons.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

void pageButton(PageHost& host, int button, const PageCommands& c) {
    pageButtonClicked(host,
                      {c.list, c.add, c.search, c.modify, c.exportList,
                       [&c](PageHost& h) { deleteAskedTwice(h, c); }},
                      button);
}

void deleteAskedTwice(PageHost& host, const PageCommands& c) {
    PageList* list = host.list(QString::fromLatin1(c.list));
    const int row = list->selectedRow();
    // Returning here also skips the refill at the end.
    if (row < 0 || !buttonAllowed(host, QString::fromLatin1(c.list), kDeleteButton)) return;
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    QWidget* w = host.hostWidget();
    try {
        // The second question comes only after a yes to the first.
        if (confirm(w, question) && confirm(w, question)) {
            ZarvDBCall call;
            if (connectedForSave(w, call)) c.remove(call, fromKey(list->selectedKey()).toInt(), *list->records(), row);
        }
    } catch (const std::exception& e) {
        reportError(w, e);
    }
    // A try of its own, so the page is refilled after a declined question or a failed delete as
    // well.
    try {
        host.refill(QString::fromUtf8(c.page));
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

}  // namespace zarv::app
