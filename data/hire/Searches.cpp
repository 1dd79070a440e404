/*
 * Turns the dates and texts of a contract search into bound conditions, and a typed date into its
 * stored text. Dates pass through one reader that throws on an unreadable value, so a mistyped
 * date stops the search instead of widening it.
 */
#include "data/hire/Searches.h"

#include <QDateTime>

#include "data/frame/Blank.h"
#include "data/frame/DateText.h"
#include "platform/db/DbError.h"

namespace zarv::hire {

namespace {

// The result is never empty, which is why the callers dereference it without a test; they must
// sort out blank values first.
std::optional<DateText> readOrRefuse(const QVariant& value, const QString& caption) {
    const std::optional<DateText> d = readDateText(value);
    if (!d)
        throw db::DbError(db::errc::TypeMismatch,
                          QStringLiteral("%1不是有效的日期：“%2”。").arg(caption, value.toString()));
    return d;
}

}  // namespace

// The column name is joined into the SQL text, so it must come from the code and not from input;
// the dates are bound. The end is exclusive: a "to" of 3 March without a time still finds a
// pick-up that evening.
void addPeriod(ConditionSearch& s, const char* column, const QVariant& from, const QVariant& to) {
    const QString col = QString::fromUtf8(column);
    if (!isBlank(from))
        s.bind(qPrintable(QStringLiteral("and %1 >= ?").arg(col)), {"@From", adVarWChar, 0},
               rangeStart(*readOrRefuse(from, QStringLiteral("起始日期"))));
    if (!isBlank(to))
        s.bind(qPrintable(QStringLiteral("and %1 < ?").arg(col)), {"@To", adVarWChar, 0},
               rangeEnd(*readOrRefuse(to, QStringLiteral("截止日期"))));
}

void addContractConditions(ConditionSearch& s, const QVariant& from, const QVariant& to, const QString& vehicleName,
                           const QString& pactId, const QString& customerNumber, const QString& serialNumber,
                           const QString& customerName, const QString& shop) {
    addPeriod(s, "h.DateOn", from, to);
    s.whenContains(vehicleName, "v.VehicleName");
    s.whenContains(pactId, "h.PactID");
    s.whenContains(customerNumber, "c.CustomerNumber");
    s.whenContains(serialNumber, "vi.SerialNumber");
    s.whenContains(customerName, "c.CustomerName");
    s.whenGiven(shop, "and vi.RShopName = ?", {"@RShopName", adVarWChar, 0});
}

QVariant storedWhen(const QVariant& value, const QString& caption) {
    if (isBlank(value)) return QVariant();
    const DateText d = *readOrRefuse(value, caption);
    return momentText(QDateTime(d.date, d.hasTime ? d.time : QTime(0, 0)));
}

}  // namespace zarv::hire
