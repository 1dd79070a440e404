#include "app/common/Icons.h"

#include <QApplication>

namespace zarv::app {

void useIconTheme() {
    const QString current = QIcon::themeName();
    if (current.isEmpty() || current == QLatin1String("hicolor")) QIcon::setThemeName(QStringLiteral("Adwaita"));
}

QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback) {
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull()) return icon;
    return QApplication::style()->standardIcon(fallback);
}

}  // namespace zarv::app
