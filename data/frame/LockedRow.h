#pragma once
// A row taken inside the caller's unit before what it holds is read: a desk
// that changes the row meanwhile waits for the unit to end.
#include <QStringList>
#include <QVariant>
#include <optional>

#include "data/ZarvExport.h"

namespace zarv {

class Frame;

// The columns of the row whose `key` column equals `id`, the row taken; none when it is gone.
ZARVDLL_EXPORT std::optional<QVariantList> lockedRow(Frame& call, const char* table, const char* key,
                                                     const QVariant& id, const QStringList& columns);

}  // namespace zarv
