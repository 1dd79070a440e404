/*
 * Keeps a fee in otherfee and its ledger entry in step, both written inside one unit. Adding and
 * modifying write the fee first, read it back, and pass the stored vehicle, date, amount and
 * number on to the ledger call. The fee's BH number ties the two together, so deleting needs only
 * that.
 */
#include "data/analysis/FeeLedger.h"

#include <QSqlQuery>
#include <optional>

#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "data/fleet/LedgerKeys.h"
#include "data/frame/Unit.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

// A fee as stored.
struct StoredFee {
    int id;
    QString bh;
    QVariant vehicleItemID, datePut, fee;
};

// The condition goes into the SQL text as it is, so it must be fixed text with exactly one
// placeholder, which key fills. No connection and no matching row both give nullopt; of several
// matches only the first is read.
std::optional<StoredFee> storedFee(ZarvDBCall& call, const char* where, const QVariant& key) {
    db::Connection* c = call.connection();
    if (!c) return std::nullopt;
    QSqlQuery q =
        db::runStatement(*c,
                         QStringLiteral("select o.OtherFeeID, o.BH, o.VehicleItemID, o.DatePut, o.Fee from otherfee o where ") +
                             QLatin1String(where),
                         {key});
    if (!q.next()) return std::nullopt;
    return StoredFee{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2), q.value(3), q.value(4)};
}

// The change takes its date as text: a date or moment value as the procedures read it.
QString dateText(const QVariant& v) {
    // A QDate of 1 March 2024 becomes 2024-03-01; text passes through unchanged, and an empty
    // QVariant gives an empty string.
    switch (v.metaType().id()) {
        case QMetaType::QDate:
            return v.toDate().toString(Qt::ISODate);
        case QMetaType::QDateTime:
            return momentText(v.toDateTime());
        default:
            return v.toString();
    }
}

[[noreturn]] void gone() { throw db::DbError(db::errc::ProcedureRefused, QStringLiteral("该其它费用记录已不存在。")); }

}  // namespace

QString otherFeeNumber(const QDateTime& at) { return documentNumber(QStringLiteral("QTF"), at); }

void addOtherFee(ZarvDBCall& call, int vehicleItemID, const QString& employeeName, const QVariant& datePut,
                 const QString& otherFeeName, const QString& fee, const QString& descr, const QString& bh) {
    inOneUnit(call, [&] {
        call.AddOtherFee(vehicleItemID, employeeName, datePut, otherFeeName, fee, descr, bh);
        // The new row is found again by its number, so bh must identify a single fee.
        const std::optional<StoredFee> f = storedFee(call, "o.BH = ?", bh.trimmed());
        if (!f) gone();
        call.AddYZHSQT(lockedPlate(call, f->vehicleItemID), f->datePut, f->fee, f->bh);
    });
}

// The fee's row is taken first: its number and then its vehicle's plate are read as they stand.
void modifyOtherFee(ZarvDBCall& call, int otherFeeID, int vehicleItemID, const QString& employeeName,
                    const QVariant& datePut, const QString& otherFeeName, const QString& fee, const QString& descr) {
    inOneUnit(call, [&] {
        // A fee that no longer exists is refused here, before anything is written.
        if (!lockedNumber(call, "otherfee", "OtherFeeID", otherFeeID)) gone();
        call.ModifyOtherFee(QString::number(otherFeeID), QString::number(vehicleItemID), employeeName,
                            dateText(datePut), otherFeeName, fee, descr);
        const std::optional<StoredFee> f = storedFee(call, "o.OtherFeeID = ?", otherFeeID);
        if (!f) gone();
        call.ModifyYZHSQT(lockedPlate(call, f->vehicleItemID), f->datePut, f->fee, f->bh);
    });
}

void deleteOtherFee(ZarvDBCall& call, int otherFeeID) {
    inOneUnit(call, [&] {
        // The number has to be read before the delete, which takes away the row holding it.
        const std::optional<QString> bh = lockedNumber(call, "otherfee", "OtherFeeID", otherFeeID);
        call.DeleteOtherFee(otherFeeID);
        // Unlike a modification, deleting a missing fee raises no refusal here; without a number
        // the ledger is left alone.
        if (bh && !bh->isEmpty()) call.DeleteYZHS(*bh);
    });
}

}  // namespace zarv
