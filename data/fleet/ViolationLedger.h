#pragma once
// A traffic violation and its row in the per-vehicle ledger, written as one
// unit on the object's connection: both are stored, changed or deleted, or,
// when either write is refused, neither (the error reaches the caller). The
// ledger row carries the violation's number, plate, date and net cost: the
// fine less the amount collected, below zero when more was collected. A plate
// that no vehicle has is refused.
#include <QString>
#include <optional>
#include <vector>

#include "data/ZarvExport.h"
#include "data/frame/FreshSave.h"
#include "platform/db/Decimal.h"

namespace zarv {

class ZarvDBCall;

// The violation as its windows hand it on, every value as text.
struct Violation {
    QString sn, dateOn, dd, yy, cldd, zrr, wzje, clff, skje, descri;
};

// Fine less amount collected, exact; none when either is no amount.
ZARVDLL_EXPORT std::optional<Decimal> violationNet(const QString& fine, const QString& collected);

// AddWZ with AddYZHSWX under the number `bh`.
ZARVDLL_EXPORT void addViolation(ZarvDBCall& call, const QString& bh, const Violation& v);
// UpWZ with ModifyYZHSWX: the row of the stored number follows the new plate, date and amount.
// A plate the window left as it loaded it (`loadedPlate`) is written as the one the violation
// has now, which a plate change of its vehicle moved meanwhile. A violation that is gone is
// refused.
ZARVDLL_EXPORT void modifyViolation(ZarvDBCall& call, const QString& wzid, const Violation& v,
                                    const QString& loadedPlate = QString());
// The same for a window's save of the violation it loaded: each value of `edits` (by the
// properties of WZ: SN, DateOn, DD, YY, CLDD, ZRR, WZJE, CLFF, SKJE, Descri) goes as the window
// left it over the violation read again with its rows held (freshTexts), so a plate change or
// another desk's change stored meanwhile stays; a value both changed is refused (StaleEdit).
ZARVDLL_EXPORT void modifyViolation(ZarvDBCall& call, const QString& wzid, const std::vector<FieldEdit>& edits);
// DeleteWZ with DeleteYZHS of the stored number.
ZARVDLL_EXPORT void deleteViolation(ZarvDBCall& call, const QString& wzid);

}  // namespace zarv
