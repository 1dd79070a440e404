#pragma once
// The program's start-up and end.
#include <QString>
#include <functional>

namespace zarv::app {

class frmLogin;

// The library's messages go to the message service, as message boxes.
void routeLibraryMessages();
// Routes the library's messages to the message service, sets the icon theme
// and shows the login window; the event loop then runs the program.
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

}  // namespace zarv::app
