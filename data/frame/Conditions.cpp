/*
 * Turns the conditions a window collected into one SQL statement with bound values. The add
 * helpers fill the list, leaving out what was not given, and buildSearch checks each entry against
 * the search's own columns before appending its term. Placeholders, parameters and values grow
 * together in one pass, and that shared order ties them to each other. Refusals are thrown as
 * DbError, so no half-built search is returned.
 */
#include "data/frame/Conditions.h"

#include <algorithm>

#include "data/frame/Contains.h"
#include "data/frame/DateText.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

const char* compareName(Compare c) {
    switch (c) {
        case Compare::Equals:
            return "equals";
        case Compare::Contains:
            return "contains";
        case Compare::NotBefore:
            return "not before";
        case Compare::NotAfter:
            return "not after";
    }
    return "?";
}

// Does not return, which lets callers use the iterator or optional they have just tested without a
// further check.
[[noreturn]] void refuseSearch(const QString& text) { throw db::DbError(db::errc::TypeMismatch, text); }

// The result refers into def.columns, so def must outlive its use.
const SearchColumn& allowedColumn(const SearchDef& def, const Condition& c) {
    const auto it = std::find_if(def.columns.begin(), def.columns.end(), [&](const SearchColumn& s) {
        return c.column.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0;
    });
    if (it == def.columns.end()) refuseSearch(QStringLiteral("查询条件的列“%1”不在可查询的列中。").arg(c.column));
    if (std::find(it->compares.begin(), it->compares.end(), c.compare) == it->compares.end())
        refuseSearch(QStringLiteral("查询条件的列“%1”不能按“%2”比较。").arg(c.column, QLatin1String(compareName(c.compare))));
    return *it;
}

}  // namespace

BuiltSearch buildSearch(const SearchDef& def, const ConditionList& conditions) {
    BuiltSearch out{MethodDef{db::CommandKind::Text, QString::fromUtf8(def.head), {}}, {}};
    QString& sql = out.method.text;
    for (const Condition& c : conditions) {
        const SearchColumn& col = allowedColumn(def, c);
        // The column text comes from the definition; the caller's own name for it reaches only the
        // error messages.
        const QString column = QString::fromUtf8(col.sql);
        QVariant value;
        if (col.date) {
            const std::optional<DateText> d = readDateText(c.value);
            if (!d) refuseSearch(QStringLiteral("查询条件“%1”的值“%2”不是有效的日期。").arg(c.column, c.value.toString()));
            if (c.compare == Compare::NotAfter) {
                // rangeEnd is the first instant after the period, hence "<": not after 2024-06-03
                // becomes < "2024-06-04" and takes in that whole day.
                sql += QStringLiteral(" AND %1 < ?").arg(column);
                value = rangeEnd(*d);
            } else if (c.compare == Compare::NotBefore) {
                sql += QStringLiteral(" AND %1 >= ?").arg(column);
                value = rangeStart(*d);
            } else {
                // Any other comparison a date column allows ends up here as equality, with the
                // time included only if one was given.
                sql += QStringLiteral(" AND %1 = ?").arg(column);
                value = d->iso();
            }
        } else if (c.compare == Compare::Contains) {
            sql += QStringLiteral(" AND ") + containsSql(column);
            value = containsPattern(c.value.toString());
        } else {
            sql += QStringLiteral(" AND %1 = ?").arg(column);
            value = c.value.toString();
        }
        // Every parameter has the same name, so only its position matches it to its "?" and its
        // value.
        out.method.params.push_back(Param{"@Condition", adVarWChar, 0});
        out.values << value;
    }
    // Each term starts with AND, so the head must already hold a condition. The tail comes last,
    // and a null or empty one adds nothing.
    if (def.tail && *def.tail) sql += u' ' + QString::fromUtf8(def.tail);
    return out;
}

void addWhenGiven(ConditionList& list, const char* column, Compare compare, const QVariant& value) {
    // Blanks only decide whether the condition is added; the value itself goes in untrimmed.
    if (value.isValid() && !value.isNull() && !value.toString().trimmed().isEmpty())
        list << Condition{QString::fromLatin1(column), compare, value};
}

void addWhenTyped(ConditionList& list, const char* column, Compare compare, const QString& value) {
    if (!value.isEmpty()) list << Condition{QString::fromLatin1(column), compare, value};
}

void addDaysWhenTicked(ConditionList& list, bool ticked, const char* column, const QVariant& from,
                       const QVariant& to) {
    // An unticked box drops both bounds, even when dates are filled in.
    if (!ticked) return;
    addWhenGiven(list, column, Compare::NotBefore, from);
    addWhenGiven(list, column, Compare::NotAfter, to);
}

void requireFits(const char* param, int size, const QString& value) {
    // Called only for its check; the converted value is dropped.
    db::convertParameter(QString::fromLatin1(param), db::ParamType::VarWChar, size, value);
}

}  // namespace zarv
