#pragma once
// An other fee and its row in the per-vehicle ledger, written as one unit on
// the object's connection: both are stored, changed or deleted, or, when
// either write is refused, neither (the error reaches the caller). The row
// carries the fee's number, the plate of its vehicle, its date and amount; it
// is found by the number the fee itself holds, never by list text or plate.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "data/ZarvExport.h"

namespace zarv {

class ZarvDBCall;

// The number of a fee entered at `at`: "QTF", then the moment with two digits a part.
ZARVDLL_EXPORT QString otherFeeNumber(const QDateTime& at);

// AddOtherFee with AddYZHSQT.
ZARVDLL_EXPORT void addOtherFee(ZarvDBCall& call, int vehicleItemID, const QString& employeeName,
                                const QVariant& datePut, const QString& otherFeeName, const QString& fee,
                                const QString& descr, const QString& bh);
// ModifyOtherFee with ModifyYZHSQT: the row follows the fee's vehicle, date and amount; the
// number stays.
ZARVDLL_EXPORT void modifyOtherFee(ZarvDBCall& call, int otherFeeID, int vehicleItemID, const QString& employeeName,
                                   const QVariant& datePut, const QString& otherFeeName, const QString& fee,
                                   const QString& descr);
// DeleteOtherFee with DeleteYZHS of the fee's number.
ZARVDLL_EXPORT void deleteOtherFee(ZarvDBCall& call, int otherFeeID);

}  // namespace zarv
