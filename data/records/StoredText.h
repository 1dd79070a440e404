#pragma once
// What a text takes in a record's block, for a reader that reserves the room
// of a row's values before it stores them.
#include <QStringView>

#include "data/ZarvExport.h"

namespace zarv {

// One byte a letter for Latin-1 letters alone, else two; 0 for a text kept apart.
ZARVDLL_EXPORT qsizetype storedTextBytes(QStringView text);

}  // namespace zarv
