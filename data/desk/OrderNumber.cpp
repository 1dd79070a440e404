/*
 * Makes order numbers from a time and, for a refused one, reads that time back out of the text to
 * step past it.
 */
#include "data/desk/OrderNumber.h"

#include "data/ZarvDBCall.h"
#include "data/frame/DocumentNumber.h"

namespace zarv {

namespace {
const QString kPrefix = QStringLiteral("YY");
}

QString orderNumber(const QDateTime& at) { return documentNumber(kPrefix, at); }

// With a refused number ending in 103000, a clock at 10:29:58 gives 103001 and one at 10:30:05
// gives 103005. Text that holds no valid time falls back to now.
QString freshOrderNumber(const QString& refused, const QDateTime& now) {
    const QDateTime taken =
        QDateTime::fromString(refused.mid(kPrefix.size()), QStringLiteral("yyyyMMddHHmmss"));
    const QDateTime next = taken.isValid() ? taken.addSecs(1) : now;
    return orderNumber(next > now ? next : now);
}

bool orderNumberTaken(ZarvDBCall& call, const QString& number) {
    call.ExecuteSql(QStringLiteral("SELECT 1 AS taken FROM pj WHERE YWBH = ?"), {number});
    return call.SqlResultRs().isOpen() && !call.SqlResultRs().eof();
}

}  // namespace zarv
