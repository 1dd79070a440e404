// One backup or restore for the kill tests: each progress step is written on
// the output and followed by a pause, so that a kill lands in the middle.
//   dbadmin_child backup|restore <server> <folder> <database> <file>
// A server's login comes in ZARV_CHILD_USER and ZARV_CHILD_PASSWORD, the
// database it connects in first in ZARV_CHILD_DATABASE.
#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "platform/dbadmin/DbAdmin.h"
#include "tests/platform/dbadmin/SystemSchema.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 6) return 2;
    zarv::dbadmin::Server server;
    server.name = a[2];
    server.folder = a[3];
    server.osLogin = false;
    server.user = qEnvironmentVariable("ZARV_CHILD_USER");
    server.password = qEnvironmentVariable("ZARV_CHILD_PASSWORD");
    server.database = qEnvironmentVariable("ZARV_CHILD_DATABASE");
    const auto step = [](const zarv::dbadmin::Progress& p) {
        std::printf("%d\n", p.percent);
        std::fflush(stdout);
        QThread::msleep(30);
    };
    try {
        auto admin = zarv::dbadmin::connect(server);
        if (a[1] == QLatin1String("backup"))
            admin->backup(a[4], a[5], step);
        else
            admin->restore(a[4], a[5], zarv::test::systemSchema(), step);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("done\n");
    return 0;
}
