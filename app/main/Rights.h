#pragma once
// Which commands of the main window each right governs. A command is named as
// the main window names it: "Toolbar4.Buttons(2)" (a toolbar button, counted
// from 1), "mnuYW(6)" (an item of a menu array), "JFZHL" (a single item).
// After the login every command bound to a right the user lacks is disabled;
// a command bound to two rights is disabled when either is missing.
#include <QStringList>

namespace zarv::app {

inline constexpr int kRightCount = 148;  // rights 0 to 147

// The commands the right disables, in order; empty for a right without any.
QStringList commandsOfRight(int right);
// Every command some right disables.
QStringList boundCommands();

}  // namespace zarv::app
