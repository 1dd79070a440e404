/*
 * Keeps a repair and its row in the vehicle's ledger in step. Completing and modifying store the
 * repair first, then read it back and build the ledger row from what is stored, not from the
 * arguments. Deleting works the other way round: it takes the number that finds the ledger row
 * before the repair is gone.
 */
#include "data/repair/RepairLedger.h"

#include <optional>

#include "data/ZarvDBCall.h"
#include "data/fleet/LedgerKeys.h"
#include "data/frame/Unit.h"

namespace zarv {

namespace {

// The repair as stored now; none when it is gone.
std::optional<FixHis> storedRepair(ZarvDBCall& call, int fixID) {
    const Collection<FixHis> found = call.ShowFixHisByID(fixID);
    if (found.count() == 0) return std::nullopt;
    return found.item(1);
}

QString trimmedValue(const QVariant& v) { return v.toString().trimmed(); }

}  // namespace

void completeRepair(ZarvDBCall& call, const QString& fixID, const QString& vehicleItemID, const QVariant& dateOff,
                    const QString& feeFix, const QString& descr) {
    inOneUnit(call, [&] {
        call.FixComplete(fixID, vehicleItemID, dateOff, feeFix, descr);
        // Text that is no number turns into 0 here, while " 12 " gives 12.
        const std::optional<FixHis> r = storedRepair(call, fixID.trimmed().toInt());
        // This leaves only the lambda, so the completion stands without a ledger row.
        if (!r || trimmedValue(r->getBH()).isEmpty()) return;
        call.AddYZHSWX(lockedPlate(call, r->getVehicleItemID()), r->getDateOff(), r->getFeeFix(),
                       trimmedValue(r->getBH()));
    });
}

void modifyRepair(ZarvDBCall& call, const QString& fixID, const QString& vehicleItemID, const QString& repairShopName,
                  const QString& employeeName, const QString& fixTypeName, const QString& fixName,
                  const QVariant& dateOn, const QVariant& dateOffYJ, const QVariant& feeFix, const QString& descr) {
    inOneUnit(call, [&] {
        // The number returned is not used: the call is there to hold the repair's row before it is
        // changed and read back.
        lockedNumber(call, "fix", "FixID", fixID.trimmed().toInt());
        call.ModifyFix(fixID, vehicleItemID, repairShopName, employeeName, fixTypeName, fixName, dateOn, dateOffYJ,
                       feeFix, descr);
        const std::optional<FixHis> r = storedRepair(call, fixID.trimmed().toInt());
        // Without a completion time the repair is still open, so there is no ledger row to rewrite
        // yet.
        if (!r || trimmedValue(r->getBH()).isEmpty() || trimmedValue(r->getDateOff()).isEmpty()) return;
        call.ModifyYZHSWX(lockedPlate(call, r->getVehicleItemID()), r->getDateOff(), r->getFeeFix(),
                          trimmedValue(r->getBH()));
    });
}

void deleteRepair(ZarvDBCall& call, int fixID) {
    inOneUnit(call, [&] {
        const std::optional<QString> bh = lockedNumber(call, "fix", "FixID", fixID);
        call.DeleteFixHis(fixID);
        // No repair and a repair without a number both end here, so DeleteYZHS is not called with
        // an empty number.
        if (bh && !bh->isEmpty()) call.DeleteYZHS(*bh);
    });
}

}  // namespace zarv
