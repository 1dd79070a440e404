#pragma once
// Icons from the installed freedesktop icon theme, with one of Qt's standard
// icons where the theme has none.
#include <QIcon>
#include <QStyle>

namespace zarv::app {

// Makes the theme lookup work where no desktop chose a theme (offscreen, Xvfb).
void useIconTheme();
QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback = QStyle::SP_FileIcon);

}  // namespace zarv::app
