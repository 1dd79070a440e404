#pragma once
// Which commands of the main window each right governs. A command is named as
// the main window names it: "Toolbar4.Buttons(2)" (a toolbar button, counted
// from 1), "mnuYW(6)" (an item of a menu array), "JFZHL" (a single item).
// After the login every command bound to a right the user lacks is disabled;
// a command bound to two rights is disabled when either is missing.
#include <QStringList>
#include <utility>
#include <vector>

namespace zarv::app {

inline constexpr int kRightCount = 148;  // rights 0 to 147

// A group of rights as the rights editor shows them: its tab, its frame's
// caption and each right's code and box caption.
struct RightGroup {
    const char* tab;
    const char* caption;
    std::vector<std::pair<int, const char*>> rights;
};
// The tabs in their order, and every code 0 to 147 exactly once in the groups.
const std::vector<const char*>& rightTabs();
const std::vector<RightGroup>& rightGroups();

// The commands the right disables, in order; empty for a right without any.
QStringList commandsOfRight(int right);
// Every command some right disables.
QStringList boundCommands();

}  // namespace zarv::app
