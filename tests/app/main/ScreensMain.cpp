#include "tests/app/main/ScreensMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

namespace zarv::test {

QString outDir;

}  // namespace zarv::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    zarv::test::outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(zarv::test::outDir);
    return RUN_ALL_TESTS();
}
