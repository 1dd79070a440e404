#pragma once
// The picture programs: main() runs their tests under one QApplication and
// puts the pictures in the folder the first argument names (default ".").
#include <QString>

namespace zarv::test {

extern QString outDir;

}  // namespace zarv::test
