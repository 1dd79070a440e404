// The program's entry: Zarv [--screenshot DIR | --check-start]
#include <QApplication>
#include <QStringList>

#include "app/main/Main.h"
#include "platform/dbadmin/DbAdmin.h"
#include "platform/ui/Ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarv"));
    zarv::ui::useChinese();
    // The working copies that killed restores left behind.
    zarv::dbadmin::removeLeftRestoreCopies();
    QApplication::setQuitOnLastWindowClosed(false);  // the program ends only through endProgram
    zarv::app::Main();
    const QStringList args = QApplication::arguments();
    const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
    if (shot > 0 && shot + 1 < args.size()) zarv::app::takeScreenshots(args[shot + 1]);
    if (args.contains(QStringLiteral("--check-start"))) zarv::app::checkStart();
    return QApplication::exec();
}
