#pragma once
// How a window reports a call that failed: a message with the error's number
// and text; the operation is abandoned and the window stays open.
#include <exception>

class QWidget;
class QString;

namespace zarv::app {

void reportError(QWidget* parent, const std::exception& e);
// A window that a later part of the program brings: says it is not there yet.
void windowNotAvailable(QWidget* parent, const QString& caption);

}  // namespace zarv::app
