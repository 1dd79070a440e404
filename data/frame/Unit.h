#pragma once
// Writes that belong together (a document and its ledger row), run as one unit
// of the object's connection: all are stored, or, when one is refused, none
// (the error reaches the caller).
#include <functional>

#include "data/frame/Frame.h"

namespace zarv {

ZARVDLL_EXPORT void inOneUnit(Frame& call, const std::function<void()>& writes);

}  // namespace zarv
