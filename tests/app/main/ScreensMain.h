#pragma once
// The picture programs: main() runs their tests under one QApplication and
// puts the pictures in the folder the first argument names (default ".").
#include <QString>

namespace zarv::test {

extern QString outDir;

// Loads the demo data into the test's database with the zarvdb program at `zarvdb`;
// false unless it ran to a good end.
bool loadDemo(const char* zarvdb);

}  // namespace zarv::test
