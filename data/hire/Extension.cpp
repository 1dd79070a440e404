/*
 * Checks the extension, then changes the contract and adds its receipt through one ZarvDBCall,
 * inside one db::Unit on its connection.
 */
#include "data/hire/Extension.h"

#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace zarv {

QDateTime extendedReturn(const RentalExtension& e) { return QDateTime(e.until, e.start.time()); }

void extendRental(ZarvDBCall& call, const RentalExtension& e, const QDateTime& now) {
    // Needed up front: AddSKJL returns silently without a connection.
    if (!call.DBConnected())
        throw db::DbError(db::errc::NotConnected, QStringLiteral("数据库连接不成功，续租未保存。"));
    if (e.extraRent.isNegative())
        throw db::DbError(db::errc::ProcedureRefused, QStringLiteral("续交租金不能为负数。"));
    db::Unit unit(*call.connection());
    // Takes the extra rent and also the new total: 300 paid and 100 extra give 400.
    call.ModifyHire(e.pactId, e.hireId, momentText(extendedReturn(e)), QVariant::fromValue(e.extraRent),
                    (e.paidSoFar + e.extraRent).toString(), e.remarks);
    call.AddSKJL(e.handler, momentText(now), e.extraRent.toString(), QStringLiteral("0"),
                 QStringLiteral("现金方式"), e.customerNumber, e.customerName, e.pactId, QStringLiteral("0"));
    // Reached only when both writes succeeded.
    unit.commit();
}

}  // namespace zarv
