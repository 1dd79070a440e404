#pragma once
// What the desk windows share: the time a box starts at, the check of a typed
// time, the clerk and shop boxes by the session, and a modal window run over
// its opener (tests replace the runner and look at the window instead).
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace zarv::app {

class Form;
class Session;

// True when the text reads as no date or time.
bool notWhen(const QString& text);

// The clerk box lists the employees and starts at the user's own name; the shop box holds
// the user's shop outside head office and takes no change, at head office it lists the shops
// with none picked.
void fillClerkAndShop(Form& form, const Session& session, const char* clerk, const char* shop, QWidget* w);
// The shop box alone, as above.
void fillShop(Form& form, const Session& session, const char* shop, QWidget* w);

using ModalRunner = std::function<void(QDialog&)>;
// Shows the window modally (exec) unless a test put its own runner in.
void runModal(QDialog& window);
ModalRunner setModalRunner(ModalRunner runner);

}  // namespace zarv::app
