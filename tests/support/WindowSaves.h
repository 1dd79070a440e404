#pragma once
// A record window's save as its unit runs it, for desks racing on threads where
// no window can be opened: the record as the window loaded it, the fields the
// clerk changed, stored in one unit over what is stored now.
#include <QHash>
#include <QString>

#include "data/ZarvDBCall.h"

namespace zarv::test {

// The vehicle window (修改 on the vehicle page): `loaded` as it opened on the
// vehicle, `typed` the properties the clerk changed and their new texts.
void vehicleWindowSave(ZarvDBCall& call, const VehicleItem& loaded, const QHash<QString, QString>& typed);
// The same save writing every field as the window loaded it, with no read
// again: what the window did before, for the benchmark of what the read costs.
void vehicleWindowSaveAsLoaded(ZarvDBCall& call, const VehicleItem& loaded, const QHash<QString, QString>& typed);

}  // namespace zarv::test
