#pragma once
// How a window reports a call that failed: a refusal of the system's own rules
// (a guard, a value refused, a number taken, a record gone) shows its message
// alone under the information icon; any other failure its number and text under
// the error icon. The operation is abandoned and the window stays open.
#include <exception>

class QWidget;
class QString;

namespace zarv::app {

void reportError(QWidget* parent, const std::exception& e);
// A window that a later part of the program brings: says it is not there yet.
void windowNotAvailable(QWidget* parent, const QString& caption);

}  // namespace zarv::app
