/*
 * Keeps a refuelling and its ledger row in step when one is added, changed or deleted. Each
 * operation runs its calls inside inOneUnit, so an error from the second write also undoes the
 * first. The refuelling's number links the two rows: adding writes it to both, while changing and
 * deleting read it back from the stored refuelling.
 */
#include "data/refuel/RefuelLedger.h"

#include "data/ZarvDBCall.h"
#include "data/fleet/LedgerKeys.h"
#include "data/frame/Unit.h"
#include "platform/db/DbError.h"

namespace zarv {

// Neither factor is rounded beforehand: 40.5 at 7.33 is 296.865 and gives 296.87. Zero is accepted
// and gives a total of zero.
std::optional<Decimal> refuelTotal(const QString& quantity, const QString& price) {
    const std::optional<Decimal> q = Decimal::parse(quantity), p = Decimal::parse(price);
    if (!q || !p || q->isNegative() || p->isNegative()) return std::nullopt;
    return (*q * *p).rounded(2);
}

Decimal addRefuelling(ZarvDBCall& call, int vehicleItemID, const QString& plate, const QVariant& dateOn,
                      const QString& oilTypeName, const QString& oilName, const QString& price, const QString& quantity,
                      const QString& employeeName, const QString& descri, const QString& bgls, const QString& bh) {
    // Checked before the unit begins, so bad figures are refused with nothing written.
    const std::optional<Decimal> total = refuelTotal(quantity, price);
    if (!total)
        throw db::DbError(db::errc::TypeMismatch,
                          QStringLiteral("加油量和单价必须是不小于零的数字（加油量“%1”，单价“%2”）。").arg(quantity, price));
    const QVariant amount = QVariant::fromValue(*total);
    inOneUnit(call, [&] {
        call.AddOil(vehicleItemID, dateOn, oilTypeName, oilName, price, quantity, amount, employeeName, descri, bgls, bh);
        // The plate is checked only after AddOil has run; a refused plate relies on the unit to
        // take the new refuelling back.
        call.AddYZHSQT(lockedPlate(call, vehicleItemID, plate), dateOn, amount, bh);
    });
    return *total;
}

// The refuelling's row is taken first; its number and vehicle are read as stored.
void modifyRefuelling(ZarvDBCall& call, const QString& addOilID, const QVariant& dateOn, const QString& oilName,
                      const QString& price, const QString& quantity, const QString& total, const QString& descri,
                      const QString& bgls) {
    inOneUnit(call, [&] {
        // An id that is no number becomes 0 here, while ModifyAddOil below still gets the text as
        // passed.
        const std::optional<QVariantList> r = lockedRow(call, "AddOil", "AddOilID", addOilID.trimmed().toInt(),
                                                        {QStringLiteral("BH"), QStringLiteral("VehicleItemID")});
        call.ModifyAddOil(addOilID, dateOn, oilName, price, quantity, total, descri, bgls);
        // Without a stored number there is no ledger row to follow; the change to the refuelling
        // itself still stands.
        if (!r || r->at(0).toString().trimmed().isEmpty()) return;
        // The total is the caller's, not worked out again from price and quantity.
        call.ModifyYZHSQT(lockedPlate(call, r->at(1)), dateOn, total, r->at(0).toString().trimmed());
    });
}

void deleteRefuelling(ZarvDBCall& call, int addOilID) {
    inOneUnit(call, [&] {
        // Read before the delete, since the number goes with the row.
        const std::optional<QString> bh = lockedNumber(call, "AddOil", "AddOilID", addOilID);
        call.DeleteAddOil(addOilID);
        if (bh && !bh->isEmpty()) call.DeleteYZHS(*bh);
    });
}

}  // namespace zarv
