// The program's start-up: the library's messages go to message boxes, then
// the login window (it arrives with the program's own windows).
#include <QApplication>
#include <QMessageBox>

#include "data/connection/Messages.h"
#include "data/ZarvDBCall.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarv"));
    zarv::setMessageSink([](const QString& text) { QMessageBox::information(nullptr, QString(), text); });
    zarv::ZarvDBCall probe;
    if (!probe.DBConnected()) return 1;
    QMessageBox::information(nullptr, QStringLiteral("提示"), QStringLiteral("数据库连接成功。"));
    return 0;
}
