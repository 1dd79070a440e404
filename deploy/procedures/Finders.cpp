// The finders shared by the procedure catalogs: one whole-value match (or
// none) and one date scope, in the given order.
#include "Finders.h"

namespace zarv::db {

QStringList scopeParams(Scope s, const char* one, const char* first, const char* second) {
    // The names come back in the order scopeSql reads them, params[0] and then params[1], so both
    // functions must be given the same scope.
    switch (scopeDates(s)) {
        case 0:
            return {};
        case 2:
            return {QLatin1String(first), QLatin1String(second)};
        default:
            return {QLatin1String(one)};
    }
}

namespace {

DateText scopeDate(ProcedureCall& call, const QString& param, const QString& caption) {
    return *readWhen(call, qPrintable(param), caption, true);
}

}  // namespace

// " AND <column> ..." for the scope, its bounds in `values`.
QString scopeSql(ProcedureCall& call, Scope s, const QString& column, const QStringList& params,
                 const QString& caption, QVariantHash& values) {
    const QString from = QStringLiteral("ScopeFrom"), to = QStringLiteral("ScopeTo");
    // The bounds are half open: rangeEnd is the first moment past the given day or second, so
    // After starts there and Between stops just short of it. Between with 5 and 7 May runs from
    // the start of 5 May up to, but not including, the start of 8 May.
    switch (s) {
        case Scope::All:
            return {};
        case Scope::After:
            values.insert(from, rangeEnd(scopeDate(call, params[0], caption)));
            return QStringLiteral(" AND %1 >= :ScopeFrom").arg(column);
        case Scope::Before:
            values.insert(to, rangeStart(scopeDate(call, params[0], caption)));
            return QStringLiteral(" AND %1 < :ScopeTo").arg(column);
        case Scope::Between:
            values.insert(from, rangeStart(scopeDate(call, params[0], caption)));
            values.insert(to, rangeEnd(scopeDate(call, params[1], caption)));
            return QStringLiteral(" AND %1 >= :ScopeFrom AND %1 < :ScopeTo").arg(column);
        case Scope::Day: {
            DateText day = scopeDate(call, params[0], caption);
            // A time of day in the value is dropped, so that the two bounds enclose the whole day.
            day.hasTime = false;
            values.insert(from, rangeStart(day));
            values.insert(to, rangeEnd(day));
            return QStringLiteral(" AND %1 >= :ScopeFrom AND %1 < :ScopeTo").arg(column);
        }
    }
    return {};
}

void addFinder(Catalog& catalog, const Finder& f) {
    QStringList params;
    if (f.match) params << QLatin1String(f.param);
    params << scopeParams(f.scope, f.dateParam, f.dateParam1, f.dateParam2);
    // Kept apart from params, where the match parameter may stand first and would shift the
    // positions scopeSql counts on.
    const QStringList dates = scopeParams(f.scope, f.dateParam, f.dateParam1, f.dateParam2);
    const QString order = QStringLiteral(" ORDER BY ") + QLatin1String(f.order);
    // With no date to convert and no ID to check, the SQL can be fixed at registration. The WHERE
    // is written unconditionally, so a finder that comes this way needs a match.
    if (f.scope == Scope::All && !f.matchIsId) {
        // A whole-value match alone is one statement.
        catalog.add({QLatin1String(f.name), params,
                     {{*f.row + QStringLiteral(" WHERE %1 = :%2").arg(QLatin1String(f.match), QLatin1String(f.param)) +
                       order}}});
        return;
    }
    // The copy still holds row and the other char pointers, which are read again at each call, so
    // the match, parameter, column and order texts must live as long as the catalog.
    Finder body = f;
    body.name = nullptr;  // the name may not outlive the registration
    catalog.add({.name = QLatin1String(f.name),
                 .params = params,
                 .body = [f = body, dates](ProcedureCall& call) -> std::unique_ptr<RowSet> {
                     // The constant condition lets the match and the scope each start with AND,
                     // whether or not the other is there.
                     QString sql = *f.row + QStringLiteral(" WHERE 1 = 1");
                     if (f.match) {
                         if (f.matchIsId) asRecordId(call, f.param, QStringLiteral("编号"));
                         sql += QStringLiteral(" AND %1 = :%2").arg(QLatin1String(f.match), QLatin1String(f.param));
                     }
                     QVariantHash values;
                     sql += scopeSql(call, f.scope, QLatin1String(f.dateColumn), dates, QStringLiteral("日期"), values);
                     return call.rows(sql + QStringLiteral(" ORDER BY ") + QLatin1String(f.order), values);
                 }});
}


}  // namespace zarv::db
