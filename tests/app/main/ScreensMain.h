#pragma once
// The picture programs: main() runs their tests under one QApplication and
// puts the pictures in the folder the first argument names (default ".").
#include <QProcess>
#include <QString>

class QWidget;

namespace zarv::test {

extern QString outDir;

// The widget as it stands once pending events have run, saved under `name`
// in the picture folder.
void savePicture(QWidget* w, const char* name);

#ifdef ZARV_ZARVDB
// The demo data written into the test's database by the zarvdb tool, which the
// programs taking pictures over it name in ZARV_ZARVDB; false unless it ran to
// a good end.
inline bool loadDemo() {
    QProcess demo;
    demo.start(QStringLiteral(ZARV_ZARVDB), {QStringLiteral("demo")});
    return demo.waitForFinished(60000) && demo.exitStatus() == QProcess::NormalExit && demo.exitCode() == 0;
}
#endif

}  // namespace zarv::test
