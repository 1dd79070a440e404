#include "app/common/Icons.h"

#include <QApplication>
#include <QHash>

namespace zarv::app {

void useIconTheme() {
    const QString current = QIcon::themeName();
    if (current.isEmpty() || current == QLatin1String("hicolor")) QIcon::setThemeName(QStringLiteral("Adwaita"));
}

QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback) {
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull()) return icon;
    // The style reads each of its icons' pictures anew at every call (a tree's worth
    // of folders and files): each is read once, for the style in use.
    static QHash<QPair<QString, int>, QIcon> read;
    QStyle* style = QApplication::style();
    const QPair<QString, int> key{style->name(), int(fallback)};
    auto found = read.constFind(key);
    if (found == read.constEnd()) found = read.insert(key, style->standardIcon(fallback));
    return *found;
}

}  // namespace zarv::app
