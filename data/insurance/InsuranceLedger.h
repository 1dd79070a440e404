#pragma once
// A policy or an accident and its row in the per-vehicle ledger, written as one
// unit on the object's connection: both are stored, changed or deleted, or,
// when either write is refused, neither (the error reaches the caller). The row
// carries the record's number as stored, the plate of the record's vehicle as
// the database holds it (a window's other plate is refused) and the day; a policy's
// amount is its premium, an accident's the rescue total less the settlement
// difference (AccidentTotals.h), which may be negative.
#include <QString>

#include "data/ZarvExport.h"
#include "data/records/Records.h"
#include "platform/db/Decimal.h"

namespace zarv {

class ZarvDBCall;

enum class AccidentKind { Employee, Customer };

// BuySafety with AddYZHSBX; the policy's vehicle is VehicleItemID, its plate SerialNumber.
ZARVDLL_EXPORT void addPolicy(ZarvDBCall& call, const BuySafety& p);
// ModifyBuySafety (the policy ID) with ModifyYZHSBX (its stored number).
ZARVDLL_EXPORT void modifyPolicy(ZarvDBCall& call, const BuySafety& p);
// DeleteBuySafety with DeleteYZHS of its stored number.
ZARVDLL_EXPORT void deletePolicy(ZarvDBCall& call, int buySafetyID);

// AddAccidentE or AddAccidentC with AddYZHSWX. The person is EmployeeName or CustomerName by
// the kind; totals left empty are computed by the write.
ZARVDLL_EXPORT void addAccident(ZarvDBCall& call, AccidentKind kind, const Accident& a);
// ModifyAccidentE or ModifyAccidentC (the accident ID) with ModifyYZHSWX (its stored number).
ZARVDLL_EXPORT void modifyAccident(ZarvDBCall& call, AccidentKind kind, const Accident& a);
// RemoveAccidentE or RemoveAccidentC with DeleteYZHS of its stored number.
ZARVDLL_EXPORT void removeAccident(ZarvDBCall& call, AccidentKind kind, const QString& accidentID);

// The amount of an accident's ledger row, from its parts.
ZARVDLL_EXPORT Decimal accidentLedgerAmount(const Accident& a);

}  // namespace zarv
