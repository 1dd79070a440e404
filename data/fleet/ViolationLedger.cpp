#include "data/fleet/ViolationLedger.h"

#include <QSqlQuery>
#include <functional>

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

namespace {

const QString kViolationGone = QStringLiteral("该违章记录已不存在，未能修改。");

// The rows in the order a plate change takes them: the vehicles of the violation's plate (and of
// the plate given), then the violation, then its ledger row. A plate change that moved the
// violation between the first read and its row taken is seen, and the unit runs again. What is
// written comes from `values` over the violation read with its rows held.
void changeViolation(ZarvDBCall& call, const QString& wzid, const QString& plateGiven,
                     const std::function<Violation(const WZ& stored)>& values) {
    const int id = wzid.trimmed().toInt();
    for (int tries = 0;; ++tries) {
        bool moved = false;
        inOneUnit(call, [&] {
            db::Connection& c = *call.connection();
            QSqlQuery read = db::runStatement(c, QStringLiteral("SELECT SN FROM wz WHERE WZID = ?"), {id});
            const QString was = read.next() ? read.value(0).toString().trimmed() : QString();
            read.finish();
            db::runStatement(c, QStringLiteral("UPDATE vehicleitem SET SerialNumber = SerialNumber "
                                               "WHERE SerialNumber = ? OR SerialNumber = ?"),
                             {was, plateGiven.trimmed()});
            const std::optional<QVariantList> held = lockedRow(call, "wz", "WZID", id, {QStringLiteral("bh"), QStringLiteral("SN")});
            if (!held) throw db::DbError(db::errc::RowNotFound, kViolationGone);
            if (held->at(1).toString().trimmed() != was) {
                moved = true;
                return;
            }
            const Collection<WZ> found = call.ShowWZID(QString::number(id));
            if (found.isEmpty()) throw db::DbError(db::errc::RowNotFound, kViolationGone);
            const Violation v = values(*found.begin());
            const QVariant net = netOf(v);
            const QString bh = held->at(0).toString().trimmed();
            call.UpWZ(wzid, v.sn, v.dateOn, v.dd, v.yy, v.cldd, v.zrr, v.wzje, v.clff, v.skje, v.descri);
            if (!bh.isEmpty()) call.ModifyYZHSWX(v.sn, v.dateOn, net, bh);
        });
        // Each run again follows a plate change that has ended: a few do.
        if (!moved) return;
        if (tries == 19)
            throw db::DbError(db::errc::ProcedureRefused,
                              QStringLiteral("该违章记录的车牌号刚被修改，请重新打开后再修改。"));
    }
}

}  // namespace

void modifyViolation(ZarvDBCall& call, const QString& wzid, const Violation& v, const QString& loadedPlate) {
    netOf(v);  // amounts that are no numbers are refused before the unit
    const bool keepsPlate = !loadedPlate.trimmed().isEmpty() && v.sn.trimmed() == loadedPlate.trimmed();
    changeViolation(call, wzid, v.sn, [&](const WZ& stored) {
        // Left as the window loaded it, the plate is the one the violation has now.
        Violation out = v;
        if (keepsPlate) out.sn = stored.text(QStringLiteral("SN")).trimmed();
        return out;
    });
}

void modifyViolation(ZarvDBCall& call, const QString& wzid, const std::vector<FieldEdit>& edits) {
    static const char* const properties[] = {"SN", "DateOn", "DD", "YY", "CLDD",
                                             "ZRR", "WZJE", "CLFF", "SKJE", "Descri"};
    QString typedPlate;
    for (const FieldEdit& e : edits)
        if (e.property == QLatin1String("SN")) typedPlate = e.typed;
    changeViolation(call, wzid, typedPlate, [&](const WZ& stored) {
        QStringList t;
        for (const char* p : properties) t << stored.text(QLatin1String(p));
        const QStringList merged = freshTexts(stored, edits);
        for (size_t i = 0; i < edits.size(); ++i)
            for (int k = 0; k < t.size(); ++k)
                if (edits[i].property == QLatin1String(properties[k])) t[k] = merged[static_cast<qsizetype>(i)];
        return Violation{t[0], t[1], t[2], t[3], t[4], t[5], t[6].trimmed(), t[7], t[8].trimmed(), t[9]};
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
