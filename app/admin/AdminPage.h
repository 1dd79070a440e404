#pragma once
// What the employee and shop pages share: the toolbar's five buttons (those
// of app/main/PageButtons.h), the delete asked twice and the refill of the
// page after it.
#include <QString>
#include <functional>

#include "app/main/PageDialogs.h"  // storeWith, which the admin windows use

class QWidget;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {

class PageHost;

struct AdminPage {
    const char* page;    // the page refilled after a delete
    const char* list;    // its list
    const char* add;     // button 1
    const char* search;  // button 2
    const char* modify;  // button 3, with a current row
    std::function<QString(PageHost&)> exportList;  // button 4
    std::function<void(ZarvDBCall&, int id)> remove;  // button 5, after the question twice
};

void adminToolbarClicked(PageHost& host, const AdminPage& page, int button);
// The delete of app/main/PageButtons.h: without a current row nothing is
// asked; otherwise the record goes after two Yes on a connected data-access
// object, and the page is refilled.
void deleteSelected(PageHost& host, const AdminPage& page);

// The context of a window opened over `w` for the selected row of one of
// its own lists (not a page of the main window).
WindowContext overList(const WindowContext& context, QWidget* w, const char* list, const QString& key);

}  // namespace zarv::app
