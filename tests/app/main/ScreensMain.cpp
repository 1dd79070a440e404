/*
 * Starts the Qt application the picture tests draw with and settles their folder before the tests
 * run.
 */
#include "tests/app/main/ScreensMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>

namespace zarv::test {

QString outDir;

bool loadDemo(const char* zarvdb) {
    QProcess demo;
    demo.start(QString::fromLocal8Bit(zarvdb), {QStringLiteral("demo")});
    return demo.waitForFinished(60000) && demo.exitStatus() == QProcess::NormalExit && demo.exitCode() == 0;
}

}  // namespace zarv::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has taken its own flags out of argv by now, so the folder may follow them.
    zarv::test::outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(zarv::test::outDir);
    return RUN_ALL_TESTS();
}
