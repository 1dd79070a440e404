/*
 * Maps the toolbar buttons of a list page to their windows or to the page's own export and delete,
 * and carries out the shared delete. A button's right is looked up under a name made of the
 * toolbar over the list and the button's number. pageButtonClicked asks for no right itself;
 * deleteSelected does so before its questions.
 */
#include "app/main/PageButtons.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/main/Windows.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

// The toolbar over the list in its frame; "" for a list without one.
QString frameToolbarOf(const QString& list) {
    for (const FrameDef& f : frameTable())
        for (const FramePart& p : f.parts)
            if (p.toolbar && list == QLatin1String(p.list)) return QString::fromLatin1(p.toolbar);
    return QString();
}

}  // namespace

void pageButtonClicked(PageHost& host, const PageButtons& page, int button) {
    const QString list = QLatin1String(page.list);
    switch (button) {
        case 1:
            showWindow(host.context(list), QLatin1String(page.add), QStringLiteral("新增"));
            break;
        case 2:
            showWindow(host.context(list), QLatin1String(page.search), QStringLiteral("查询"));
            break;
        case 3:
            // With no row selected the click passes silently. The host must have the list, since
            // its pointer is used directly.
            if (host.list(list)->selectedRow() >= 0)
                showWindow(host.context(list), QLatin1String(page.modify), QStringLiteral("修改"));
            break;
        case 4:
            page.exportList(host);
            break;
        case kDeleteButton:
            page.remove(host);
            break;
        default:
            break;
    }
}

// A list without a toolbar in the frame table has no right to ask for, so the button is allowed.
bool buttonAllowed(PageHost& host, const QString& list, int button) {
    const QString toolbar = frameToolbarOf(list);
    return toolbar.isEmpty() ||
           host.context(list).allowsCommand(QStringLiteral("%1.Buttons(%2)").arg(toolbar).arg(button), host.hostWidget());
}

void deleteSelected(PageHost& host, const QString& listName, const QString& page,
                    const std::function<void(ZarvDBCall&, int id)>& remove) {
    PageList* list = host.list(listName);
    // Leaving here also skips the refill, as nothing has been asked yet.
    if (list->selectedRow() < 0 || !buttonAllowed(host, listName, kDeleteButton)) return;
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    QWidget* w = host.hostWidget();
    try {
        // A no to the first question skips the second; either no leads on to the refill.
        if (confirm(w, question) && confirm(w, question)) {
            ZarvDBCall call;
            // Without a connection the method ends here, and the page is not refilled.
            if (!connectedForSave(w, call)) return;
            remove(call, fromKey(list->selectedKey()).toInt());
        }
    } catch (const std::exception& e) {
        reportError(w, e);
    }
    // A second try keeps the refill independent of the delete: a refused delete is reported, the
    // page is still filled anew, and a failing refill gets its own message.
    try {
        host.refill(page);
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

}  // namespace zarv::app
