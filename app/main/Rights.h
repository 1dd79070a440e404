#pragma once
// The rights, declared once in Rights.def: each right's code, its name, its
// box in the rights editor and the main window's commands it governs. After
// the login every command bound to a right the user lacks is disabled; a
// command bound to two rights is disabled when either is missing. A window's
// command asks for its right where it runs (WindowContext::allows).
#include <QStringList>
#include <utility>
#include <vector>

namespace zarv::app {

// A right by its name: Right::EmployeeModify is the code 7 of the rights text.
enum class Right : int {
#define ZARV_RIGHT(code, name, group, caption, ...) name = code,
#include "app/main/Rights.def"
};

// How many rights there are: the codes run from 0 to kRightCount - 1.
inline constexpr int kRightCount = 0
#define ZARV_RIGHT(code, name, group, caption, ...) +1
#include "app/main/Rights.def"
    ;

constexpr int rightCode(Right r) { return static_cast<int>(r); }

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
// The rights a command needs, ascending; empty for a command nobody's right governs.
std::vector<Right> rightsOfCommand(const QString& command);

}  // namespace zarv::app
