#include "tests/app/main/ScreensMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace zarv::test {

QString outDir;

void savePicture(QWidget* w, const char* name) {
    QApplication::processEvents();
    w->grab().save(QDir(outDir).filePath(QString::fromLatin1(name)));
}

}  // namespace zarv::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    zarv::test::outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(zarv::test::outDir);
    return RUN_ALL_TESTS();
}
