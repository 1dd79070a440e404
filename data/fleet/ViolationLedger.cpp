#include "data/fleet/ViolationLedger.h"

#include "data/ZarvDBCall.h"
#include "data/fleet/LedgerKeys.h"
#include "data/frame/Unit.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

QVariant netOf(const Violation& v) {
    const std::optional<Decimal> net = violationNet(v.wzje, v.skje);
    if (!net)
        throw db::DbError(db::errc::TypeMismatch,
                          QStringLiteral("违章金额和收款金额必须是数字（违章金额“%1”，收款金额“%2”）。").arg(v.wzje, v.skje));
    return QVariant::fromValue(*net);
}

}  // namespace

std::optional<Decimal> violationNet(const QString& fine, const QString& collected) {
    const std::optional<Decimal> f = Decimal::parse(fine.trimmed()), c = Decimal::parse(collected.trimmed());
    if (!f || !c) return std::nullopt;
    return *f - *c;
}

void addViolation(ZarvDBCall& call, const QString& bh, const Violation& v) {
    const QVariant net = netOf(v);
    inOneUnit(call, [&] {
        call.AddWZ(bh, v.sn, v.dateOn, v.dd, v.yy, v.cldd, v.zrr, v.wzje, v.clff, v.skje, v.descri);
        call.AddYZHSWX(v.sn, v.dateOn, net, bh);
    });
}

// The violation's row is taken first, its number read as stored.
void modifyViolation(ZarvDBCall& call, const QString& wzid, const Violation& v) {
    const QVariant net = netOf(v);
    inOneUnit(call, [&] {
        const std::optional<QString> bh = lockedNumber(call, "wz", "WZID", wzid.trimmed().toInt(), "bh");
        call.UpWZ(wzid, v.sn, v.dateOn, v.dd, v.yy, v.cldd, v.zrr, v.wzje, v.clff, v.skje, v.descri);
        if (bh && !bh->isEmpty()) call.ModifyYZHSWX(v.sn, v.dateOn, net, *bh);
    });
}

void deleteViolation(ZarvDBCall& call, const QString& wzid) {
    inOneUnit(call, [&] {
        const std::optional<QString> bh = lockedNumber(call, "wz", "WZID", wzid.trimmed().toInt(), "bh");
        call.DeleteWZ(wzid);
        if (bh && !bh->isEmpty()) call.DeleteYZHS(*bh);
    });
}

}  // namespace zarv
