/*
 * Merges a clerk's edits into an open contract and stores them as one unit. The contract's rows
 * are found and taken first, and only then is the contract read again, so the merge works on
 * values read after the rows were taken. The amount paid is merged by its difference, apart from
 * the other fields.
 */
#include "data/hire/OpenCorrection.h"

#include <QSqlQuery>

#include "data/ZarvDBCall.h"
#include "data/hire/ContractRows.h"
#include "data/frame/Unit.h"
#include "platform/db/Command.h"
#include "platform/db/Decimal.h"

namespace zarv {

void correctOpenContract(ZarvDBCall& call, const OpenCorrection& c) {
    const QString gone = QStringLiteral("该合同已不存在，未能修改。");
    inOneUnit(call, [&] {
        db::Connection& conn = *call.connection();
        const std::vector<RowKey> rows = contractRows(call, c.hireId);
        if (rows.empty()) throw db::DbError(db::errc::RowNotFound, gone);
        takeRows(call, rows, gone);
        const Collection<CustomerOrder> open = call.ShowOnHireByID(c.hireId);
        if (open.isEmpty()) {
            // An empty list has two causes: a status row still found here means the contract was
            // settled, none means it is gone.
            QSqlQuery status = db::runStatement(conn, QStringLiteral("SELECT Status FROM hire WHERE HireID = ?"), {c.hireId});
            throw db::DbError(db::errc::RowNotFound,
                              status.next() ? QStringLiteral("该合同已经结算，不能修改。") : gone);
        }
        const CustomerOrder& stored = *open.begin();
        // ModifyOnHireHis takes v by index, so this order is binding: v[0] is dateOn, v[4] the
        // deposit, v[9] the dispatch place.
        const QStringList v = freshTexts(stored, {c.dateOn, c.plannedReturn, c.dailyRent, c.days, c.deposit, c.pawn,
                                                  c.hireModal, c.rent, c.remarks, c.dispatchPlace});
        QString paid = c.paid;
        const std::optional<Decimal> typed = Decimal::parse(c.paid.trimmed()), read = Decimal::parse(c.paidRead.trimmed());
        // Read as 500, typed as 600 and stored now as 700 gives 600 + (700 - 500) = 800. Without a
        // fee row the typed amount stands, and a text that is no number goes on as typed.
        if (typed && read) {
            QSqlQuery fee = db::runStatement(conn, QStringLiteral("SELECT yj FROM hirefee WHERE HireID = ?"), {c.hireId});
            const Decimal now = fee.next() ? Decimal::fromVariant(fee.value(0)).value_or(Decimal()) : *read;
            paid = (*typed + (now - *read)).toString();
        }
        const auto trimmed = [](const QString& t) { return QVariant(t.trimmed()); };
        call.ModifyOnHireHis(QString::number(c.hireId), v[0], v[1], trimmed(v[2]), trimmed(v[3]), paid, trimmed(v[4]),
                             v[5], v[6], trimmed(v[7]), v[8], v[9]);
    });
}

}  // namespace zarv
