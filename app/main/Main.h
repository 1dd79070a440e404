#pragma once
// The program's start-up and end.
#include <QIcon>
#include <QString>
#include <functional>

namespace zarv::app {

class frmLogin;

// The library's messages go to the message service, as message boxes.
void routeLibraryMessages();
// The program's own icon, drawn for it; the desktop entry names the same.
QIcon programIcon();
// Makes the program's icon every window's and ties the windows to the
// desktop entry "zarv".
void useProgramIcon();
// Routes the library's messages to the message service, sets the icon theme
// and the program's icon and shows the login window; the event loop then
// runs the program.
frmLogin* Main();
// The login window of the run: it holds the session until the program ends.
frmLogin* loginWindow();

// Ends the program at once, without asking any window.
void endProgram();
// Replaces what ending does (tests); returns the one before.
std::function<void()> setProgramEnd(std::function<void()> end);

// With --screenshot DIR: logs in as ZARV_SCREENSHOT_USER with
// ZARV_SCREENSHOT_PASSWORD and writes login.png, main.png and page.png to DIR.
void takeScreenshots(const QString& dir);

// With --check-start: once the login window shows, prints its title and the
// lookup files the program reads, with a lookup in each, and ends the run:
// 0 when the window showed and both files answered, 1 otherwise.
void checkStart();

}  // namespace zarv::app
