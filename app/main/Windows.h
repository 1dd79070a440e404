#pragma once
// The windows the main window and the login open by name: the toolbar and
// menu commands, the page lists' double-clicks and the dialog pages. A window
// is brought in by one entry in the table of Windows.cpp.
#include <QString>
#include <functional>

class QWidget;

namespace zarv::app {

// Shows the window modally over `parent` and returns when it closes.
using WindowOpener = std::function<void(QWidget* parent)>;

// Opens the named window; one that is not there yet is reported by the
// command's caption and nothing else happens.
void showWindow(QWidget* parent, const QString& name, const QString& caption = QString());
bool hasWindow(const QString& name);
// Replaces the opener of a window and returns the one before (tests).
WindowOpener setWindowOpener(const QString& name, WindowOpener opener);

}  // namespace zarv::app
