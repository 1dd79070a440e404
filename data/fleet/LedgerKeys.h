#pragma once
// What a ledger unit relies on, read inside the unit after taking the row it
// comes from (`lockedRow`): the stored number of a document and the plate of a
// vehicle. A desk that changes either meanwhile waits for the unit to end.
#include <QString>
#include <QVariant>
#include <optional>

#include "data/ZarvExport.h"
#include "data/frame/LockedRow.h"

namespace zarv {

class ZarvDBCall;

// The number of that document (trimmed), its row taken; none when it is gone.
ZARVDLL_EXPORT std::optional<QString> lockedNumber(ZarvDBCall& call, const char* table, const char* key,
                                                   const QVariant& id, const char* numberColumn = "BH");
// The plate of the vehicle with that key, its row taken. A plate the window gave must be that
// plate (blank is taken as it); a vehicle that is gone or another plate is refused.
ZARVDLL_EXPORT QString lockedPlate(ZarvDBCall& call, const QVariant& vehicleItemID, const QString& given = QString());

}  // namespace zarv
