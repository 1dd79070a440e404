/*
 * Writes a policy or an accident together with its row in the per-vehicle ledger, both through the
 * same ZarvDBCall. Each write runs inside inOneUnit, so an error from either call undoes the pair.
 * Adding gives the record's own BH to both calls; changing and deleting first read the stored
 * number with lockedNumber and address the ledger row by that. Accidents also choose the Employee
 * or Customer call by kind, and take their ledger amount from accidentLedgerAmount.
 */
#include "data/insurance/InsuranceLedger.h"

#include "data/ZarvDBCall.h"
#include "data/frame/Numbers.h"
#include "data/fleet/LedgerKeys.h"
#include "data/frame/Unit.h"
#include "data/insurance/AccidentTotals.h"

namespace zarv {

namespace {

QString str(const QVariant& v) { return v.toString(); }

}  // namespace

void addPolicy(ZarvDBCall& call, const BuySafety& p) {
    inOneUnit(call, [&] {
        // The BH stored here must be the one given to AddYZHSBX below: a later change or deletion
        // finds the ledger row by it.
        call.BuySafety(p.getVehicleItemID().toInt(), str(p.getSafetyName()), str(p.getSafetyTypeName()), p.getDateOn(),
                       p.getDateOff(), str(p.getEmployeeName()), p.getPrice(), str(p.getDescription()),
                       str(p.getBaoDanID()), str(p.getBH()));
        // A plate refused by lockedPlate throws after the policy was written, and the unit then
        // takes that write back as well.
        call.AddYZHSBX(lockedPlate(call, p.getVehicleItemID(), str(p.getSerialNumber())), p.getDateOn(), p.getPrice(),
                       str(p.getBH()));
    });
}

void modifyPolicy(ZarvDBCall& call, const BuySafety& p) {
    inOneUnit(call, [&] {
        // Taken from the database because the record passed in may carry another BH or none. An ID
        // text that is not a number becomes 0 under toInt, so the lookup then asks for ID 0.
        const std::optional<QString> bh = lockedNumber(call, "BuySafety", "BuySafetyID", str(p.getID()).trimmed().toInt());
        call.ModifyBuySafety(str(p.getID()), str(p.getVehicleItemID()), p.getSafetyName(), str(p.getSafetyTypeName()),
                             str(p.getDateOn()), str(p.getDateOff()), p.getEmployeeName(), p.getPrice(),
                             p.getDescription(), str(p.getBaoDanID()));
        // Without a stored number there is no ledger row to address. The return leaves only the
        // lambda, and without an error, so the policy's own change stands.
        if (!bh || bh->isEmpty()) return;
        call.ModifyYZHSBX(lockedPlate(call, p.getVehicleItemID(), str(p.getSerialNumber())), p.getDateOn(), p.getPrice(),
                          *bh);
    });
}

void deletePolicy(ZarvDBCall& call, int buySafetyID) {
    inOneUnit(call, [&] {
        // Has to come before the deletion: once the policy row is gone its number cannot be read,
        // and the ledger row would stay behind.
        const std::optional<QString> bh = lockedNumber(call, "BuySafety", "BuySafetyID", buySafetyID);
        call.DeleteBuySafety(buySafetyID);
        if (bh && !bh->isEmpty()) call.DeleteYZHS(*bh);
    });
}

// The lambda reads a part from the record by the part's name, so that name must be a property of
// Accident; the caption goes along to readNumber. Adding and changing both use this function, so
// equal parts give equal ledger amounts.
Decimal accidentLedgerAmount(const Accident& a) {
    return accidentTotals(accidentParts([&a](const AccidentPart& p) {
               return readNumber(a.get(QLatin1String(p.name)), QString::fromUtf8(p.caption), 2);
           }))
        .ledger;
}

void addAccident(ZarvDBCall& call, AccidentKind kind, const Accident& a) {
    // The calls below take these texts by position: s[0] is the vehicle and s[24] the BH. A field
    // inserted in the middle shifts every later index in both branches.
    const QString s[] = {str(a.getVehicleItemID()),
                         str(a.getVLossLevel()),
                         str(a.getPLossLevel()),
                         str(a.getVLossMoney()),
                         str(a.getPLossMoney()),
                         str(a.getSite()),
                         str(a.getReason()),
                         str(a.getPoliceSlant()),
                         str(a.getCountSlant()),
                         str(a.getDamage()),
                         str(a.getDescri()),
                         str(a.getPFJE()),
                         str(a.getCE()),
                         str(a.getDSZQK()),
                         str(a.getDSZFY()),
                         str(a.getQTQK()),
                         str(a.getQTFY()),
                         str(a.getCCF()),
                         str(a.getTCF()),
                         str(a.getQXF()),
                         str(a.getBTF()),
                         str(a.getSYF()),
                         str(a.getQTF()),
                         str(a.getZF()),
                         str(a.getBH())};
    inOneUnit(call, [&] {
        // Both branches pass the same positions in the same order and differ in the procedure and
        // the person. The safety name goes in between s[8] and s[9], and an empty text between
        // s[9] and s[10].
        if (kind == AccidentKind::Employee)
            call.AddAccidentE(s[0], a.getEmployeeName(), a.getHappenDate(), s[1], s[2], s[3], s[4], s[5], s[6], s[7],
                              s[8], str(a.getSafetyName()), s[9], QString(), s[10], s[11], s[12], s[13], s[14], s[15],
                              s[16], s[17], s[18], s[19], s[20], s[21], s[22], s[23], s[24]);
        else
            call.AddAccidentC(s[0], a.getCustomerName(), a.getHappenDate(), s[1], s[2], s[3], s[4], s[5], s[6], s[7],
                              s[8], a.getSafetyName(), s[9], QString(), s[10], s[11], s[12], s[13], s[14], s[15], s[16],
                              s[17], s[18], s[19], s[20], s[21], s[22], s[23], s[24]);
        call.AddYZHSWX(lockedPlate(call, a.getVehicleItemID(), str(a.getSerialNumber())), a.getHappenDate(),
                       QVariant::fromValue(accidentLedgerAmount(a)), s[24]);
    });
}

void modifyAccident(ZarvDBCall& call, AccidentKind kind, const Accident& a) {
    // These positions differ from addAccident's: the accident ID comes first and the safety name
    // is s[10], so the damage is s[11] here but s[9] there. BH is left out, since the stored
    // number is the one that counts.
    const QString s[] = {str(a.getID()),          str(a.getVehicleItemID()),
                         str(a.getVLossLevel()),  str(a.getPLossLevel()),
                         str(a.getVLossMoney()),  str(a.getPLossMoney()),
                         str(a.getSite()),        str(a.getReason()),
                         str(a.getPoliceSlant()), str(a.getCountSlant()),
                         str(a.getSafetyName()),  str(a.getDamage()),
                         str(a.getDescri()),      str(a.getPFJE()),
                         str(a.getCE()),          str(a.getDSZQK()),
                         str(a.getDSZFY()),       str(a.getQTQK()),
                         str(a.getQTFY()),        str(a.getCCF()),
                         str(a.getTCF()),         str(a.getQXF()),
                         str(a.getBTF()),         str(a.getSYF()),
                         str(a.getQTF()),         str(a.getZF())};
    inOneUnit(call, [&] {
        // Both kinds are looked up in the same accident table, so the kind matters only for the
        // call that follows.
        const std::optional<QString> bh = lockedNumber(call, "accident", "AccidentID", s[0].trimmed().toInt());
        if (kind == AccidentKind::Employee)
            call.ModifyAccidentE(s[0], s[1], a.getEmployeeName(), a.getHappenDate(), s[2], s[3], s[4], s[5], s[6], s[7],
                                 s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15], s[16], s[17], s[18], s[19],
                                 s[20], s[21], s[22], s[23], s[24], s[25]);
        else
            call.ModifyAccidentC(s[0], s[1], a.getCustomerName(), a.getHappenDate(), s[2], s[3], s[4], s[5], s[6], s[7],
                                 s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15], s[16], s[17], s[18], s[19],
                                 s[20], s[21], s[22], s[23], s[24], s[25]);
        if (!bh || bh->isEmpty()) return;
        call.ModifyYZHSWX(lockedPlate(call, a.getVehicleItemID(), str(a.getSerialNumber())), a.getHappenDate(),
                          QVariant::fromValue(accidentLedgerAmount(a)), *bh);
    });
}

void removeAccident(ZarvDBCall& call, AccidentKind kind, const QString& accidentID) {
    inOneUnit(call, [&] {
        // Read while the accident still exists, as in deletePolicy. The ID is trimmed for this
        // lookup only; the remove call gets the text as it came.
        const std::optional<QString> bh = lockedNumber(call, "accident", "AccidentID", accidentID.trimmed().toInt());
        if (kind == AccidentKind::Employee)
            call.RemoveAccidentE(accidentID);
        else
            call.RemoveAccidentC(accidentID);
        if (bh && !bh->isEmpty()) call.DeleteYZHS(*bh);
    });
}

}  // namespace zarv
