#pragma once
// A repair and its row in the per-vehicle ledger, written as one unit on the
// object's connection: the completion adds the row, a change rewrites its
// plate, date (the completion time) and amount, a delete removes it. The row is
// found by the number the repair itself holds and carries its vehicle's plate;
// a repair without a number has no row.
#include <QString>
#include <QVariant>

#include "data/ZarvExport.h"

namespace zarv {

class ZarvDBCall;

// FixComplete with AddYZHSWX.
ZARVDLL_EXPORT void completeRepair(ZarvDBCall& call, const QString& fixID, const QString& vehicleItemID,
                                   const QVariant& dateOff, const QString& feeFix, const QString& descr);
// ModifyFix with ModifyYZHSWX, for a repair that is completed.
ZARVDLL_EXPORT void modifyRepair(ZarvDBCall& call, const QString& fixID, const QString& vehicleItemID,
                                 const QString& repairShopName, const QString& employeeName, const QString& fixTypeName,
                                 const QString& fixName, const QVariant& dateOn, const QVariant& dateOffYJ,
                                 const QVariant& feeFix, const QString& descr);
// DeleteFixHis with DeleteYZHS.
ZARVDLL_EXPORT void deleteRepair(ZarvDBCall& call, int fixID);

}  // namespace zarv
