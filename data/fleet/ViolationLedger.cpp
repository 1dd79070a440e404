#include "data/fleet/ViolationLedger.h"

#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "data/fleet/LedgerKeys.h"
#include "data/frame/Unit.h"
#include "platform/db/Command.h"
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

// The rows in the order a plate change takes them: the vehicles of the violation's plate (and of
// the plate given), then the violation, then its ledger row. A plate change that moved the
// violation between the first read and its row taken is seen, and the unit runs again.
void modifyViolation(ZarvDBCall& call, const QString& wzid, const Violation& v, const QString& loadedPlate) {
    const QVariant net = netOf(v);
    const int id = wzid.trimmed().toInt();
    const bool keepsPlate = !loadedPlate.trimmed().isEmpty() && v.sn.trimmed() == loadedPlate.trimmed();
    for (int tries = 0;; ++tries) {
        bool moved = false;
        inOneUnit(call, [&] {
            db::Connection& c = *call.connection();
            QSqlQuery read = db::runStatement(c, QStringLiteral("SELECT SN FROM wz WHERE WZID = ?"), {id});
            const QString was = read.next() ? read.value(0).toString().trimmed() : QString();
            read.finish();
            db::runStatement(c, QStringLiteral("UPDATE vehicleitem SET SerialNumber = SerialNumber "
                                               "WHERE SerialNumber = ? OR SerialNumber = ?"),
                             {was, v.sn.trimmed()});
            const std::optional<QVariantList> held = lockedRow(call, "wz", "WZID", id, {QStringLiteral("bh"), QStringLiteral("SN")});
            const QString plate = held ? held->at(1).toString().trimmed() : QString();
            if (held && plate != was) {
                moved = true;
                return;
            }
            // Left as the window loaded it, the plate is the one the violation has now.
            Violation stored = v;
            if (keepsPlate && held) stored.sn = plate;
            const QString bh = held ? held->at(0).toString().trimmed() : QString();
            call.UpWZ(wzid, stored.sn, stored.dateOn, stored.dd, stored.yy, stored.cldd, stored.zrr, stored.wzje,
                      stored.clff, stored.skje, stored.descri);
            if (!bh.isEmpty()) call.ModifyYZHSWX(stored.sn, stored.dateOn, net, bh);
        });
        // Each run again follows a plate change that has ended: a few do.
        if (!moved) return;
        if (tries == 19)
            throw db::DbError(db::errc::ProcedureRefused,
                              QStringLiteral("该违章记录的车牌号刚被修改，请重新打开后再修改。"));
    }
}

void deleteViolation(ZarvDBCall& call, const QString& wzid) {
    inOneUnit(call, [&] {
        const std::optional<QString> bh = lockedNumber(call, "wz", "WZID", wzid.trimmed().toInt(), "bh");
        call.DeleteWZ(wzid);
        if (bh && !bh->isEmpty()) call.DeleteYZHS(*bh);
    });
}

}  // namespace zarv
