#include "data/refuel/RefuelLedger.h"

#include "data/ZarvDBCall.h"
#include "data/frame/Unit.h"
#include "platform/db/DbError.h"

namespace zarv {

std::optional<Decimal> refuelTotal(const QString& quantity, const QString& price) {
    const std::optional<Decimal> q = Decimal::parse(quantity), p = Decimal::parse(price);
    if (!q || !p || q->isNegative() || p->isNegative()) return std::nullopt;
    return (*q * *p).rounded(2);
}

Decimal addRefuelling(ZarvDBCall& call, int vehicleItemID, const QString& plate, const QVariant& dateOn,
                      const QString& oilTypeName, const QString& oilName, const QString& price, const QString& quantity,
                      const QString& employeeName, const QString& descri, const QString& bgls, const QString& bh) {
    const std::optional<Decimal> total = refuelTotal(quantity, price);
    if (!total)
        throw db::DbError(db::errc::TypeMismatch,
                          QStringLiteral("加油量和单价必须是不小于零的数字（加油量“%1”，单价“%2”）。").arg(quantity, price));
    const QVariant amount = QVariant::fromValue(*total);
    inOneUnit(call, [&] {
        call.AddOil(vehicleItemID, dateOn, oilTypeName, oilName, price, quantity, amount, employeeName, descri, bgls, bh);
        call.AddYZHSQT(plate, dateOn, amount, bh);
    });
    return *total;
}

void modifyRefuelling(ZarvDBCall& call, const QString& addOilID, const QString& plate, const QString& bh,
                      const QVariant& dateOn, const QString& oilName, const QString& price, const QString& quantity,
                      const QString& total, const QString& descri, const QString& bgls) {
    inOneUnit(call, [&] {
        call.ModifyAddOil(addOilID, dateOn, oilName, price, quantity, total, descri, bgls);
        call.ModifyYZHSQT(plate, dateOn, total, bh);
    });
}

void deleteRefuelling(ZarvDBCall& call, int addOilID, const QString& plate, const QString& bh) {
    inOneUnit(call, [&] {
        call.DeleteAddOil(addOilID);
        call.DeleteYZHS(bh, plate);
    });
}

}  // namespace zarv
