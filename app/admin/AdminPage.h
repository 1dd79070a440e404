#pragma once
// What the admin windows share: the context of a window opened over one of
// their own lists.
#include <QString>

#include "app/main/PageDialogs.h"  // storeWith, which the admin windows use

class QWidget;

namespace zarv::app {

// The context of a window opened over `w` for the selected row of one of
// its own lists (not a page of the main window).
WindowContext overList(const WindowContext& context, QWidget* w, const char* list, const QString& key);

}  // namespace zarv::app
