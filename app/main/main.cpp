// The program's start-up: the library's messages go to message boxes, then
// the login window (it arrives with the program's own windows).
#include <QApplication>

#include "data/ZarvDBCall.h"
#include "data/connection/Messages.h"
#include "platform/ui/Ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarv"));
    // The library's own boxes have an OK button alone and no title of their own.
    zarv::setMessageSink([](const QString& text) {
        zarv::ui::service().message(nullptr, QString(), text, zarv::ui::Ok, zarv::ui::Icon::None);
    });
    zarv::ZarvDBCall probe;
    if (!probe.DBConnected()) return 1;
    zarv::ui::info(nullptr, QStringLiteral("数据库连接成功。"));
    return 0;
}
