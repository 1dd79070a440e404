#pragma once
// A refuelling and its row in the per-vehicle ledger, written as one unit on
// the object's connection: both are stored, or, when either write is refused,
// neither (the error reaches the caller). The ledger row carries the
// refuelling's number, plate, time and total.
#include <QString>
#include <QVariant>
#include <optional>

#include "data/ZarvExport.h"
#include "platform/db/Decimal.h"

namespace zarv {

class ZarvDBCall;

// The total of a new refuelling: quantity times unit price, exact, rounded once
// to the fen (half away from zero). None when either is no number or negative.
ZARVDLL_EXPORT std::optional<Decimal> refuelTotal(const QString& quantity, const QString& price);

// AddOil with AddYZHSQT; the total is refuelTotal's, the plate the vehicle's own (another
// plate is refused). Returns the total stored.
ZARVDLL_EXPORT Decimal addRefuelling(ZarvDBCall& call, int vehicleItemID, const QString& plate, const QVariant& dateOn,
                                     const QString& oilTypeName, const QString& oilName, const QString& price,
                                     const QString& quantity, const QString& employeeName, const QString& descri,
                                     const QString& bgls, const QString& bh);
// ModifyAddOil with ModifyYZHSQT: the row of the stored number follows the new time and total,
// on the plate of the refuelling's vehicle.
ZARVDLL_EXPORT void modifyRefuelling(ZarvDBCall& call, const QString& addOilID, const QVariant& dateOn,
                                     const QString& oilName, const QString& price, const QString& quantity,
                                     const QString& total, const QString& descri, const QString& bgls);
// DeleteAddOil with DeleteYZHS of the stored number.
ZARVDLL_EXPORT void deleteRefuelling(ZarvDBCall& call, int addOilID);

}  // namespace zarv
