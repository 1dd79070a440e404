#pragma once
// How a data-access method is declared: its command (a procedure of the
// catalog or a fixed statement), its parameters in order, and for a query the
// record class and the columns it reads. The frame that runs them is Frame.
#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <vector>

#include "data/ZarvExport.h"
#include "data/frame/Contains.h"
#include "data/records/Record.h"
#include "platform/db/Command.h"

namespace zarv {

// Parameter type codes under the names callers know them by.
inline constexpr auto adInteger = db::ParamType::Integer;
inline constexpr auto adSingle = db::ParamType::Single;
inline constexpr auto adCurrency = db::ParamType::Currency;
inline constexpr auto adDate = db::ParamType::Date;
inline constexpr auto adChar = db::ParamType::Char;
inline constexpr auto adWChar = db::ParamType::WChar;
inline constexpr auto adVarChar = db::ParamType::VarChar;
inline constexpr auto adVarWChar = db::ParamType::VarWChar;

struct Param {
    const char* name;
    db::ParamType type;
    int size;
    // Bound from a value the method makes of its argument (a hash, a normalised text).
    bool derived = false;
};

enum MethodFlag : unsigned {
    // A failure to set up or run the command gives an empty collection.
    SilentSetup = 1u << 0,
    // A column that is missing or NULL is an error instead of an empty property.
    StrictColumns = 1u << 1,
    // A failure of a write is dropped instead of reaching the caller.
    SilentWrite = 1u << 2,
};

struct MethodDef {
    db::CommandKind kind;
    QString text;
    std::vector<Param> params;
    unsigned flags = 0;
};

inline MethodDef proc(const char* name, std::vector<Param> params = {}, unsigned flags = 0) {
    return MethodDef{db::CommandKind::StoredProcedure, QString::fromUtf8(name), std::move(params), flags};
}
inline MethodDef statement(const char* sql, std::vector<Param> params = {}, unsigned flags = 0) {
    return MethodDef{db::CommandKind::Text, QString::fromUtf8(sql), std::move(params), flags};
}

struct ColumnBinding {
    int property;
    QString column;
    size_t hash;  // of the name without case (foldedHash)
};

// A hash that names equal without case (QString::compare) share.
ZARVDLL_EXPORT size_t foldedHash(QStringView name);

// The columns a query reads, as "Prop" (from the class's default column) or
// "Prop=Column", separated by commas, in the order they are read.
ZARVDLL_EXPORT std::vector<ColumnBinding> parseColumns(const RecordClass& cls, const char* list);

// Who is told, for each query run, its record class and the properties it
// fills: those of its column list whose column its rows carry, whether rows
// come or not. A list column left out of the query's column list, or out of
// the procedure's row, shows empty without a word; the page-list test finds
// it so. One watcher at a time; an empty one ends the watching.
using ReadWatcher = std::function<void(const RecordClass& cls, const std::vector<ColumnBinding>& filled)>;
// Installs the watcher and returns the one before.
ZARVDLL_EXPORT ReadWatcher watchReads(ReadWatcher watcher);

// The columns of one record class a query reads, parsed once.
template <class R>
struct Columns {
    explicit Columns(const char* columnList) : list(columnList) {}
    const char* list;
    const std::vector<ColumnBinding>& bindings() const {
        std::call_once(once_, [this] { bindings_ = parseColumns(R::meta(), list); });
        return bindings_;
    }

private:
    mutable std::once_flag once_;
    mutable std::vector<ColumnBinding> bindings_;
};

template <class R>
struct Query {
    Query(MethodDef m, const char* columnList) : method(std::move(m)), columns(columnList) {}
    MethodDef method;
    Columns<R> columns;
};

// A search on the conditions a window fills in: a fixed head, then one fixed
// condition for each value given, each value bound behind its "?".
class ZARVDLL_EXPORT ConditionSearch {
public:
    explicit ConditionSearch(const char* head) : sql_(QString::fromUtf8(head)) {}
    // Adds the condition (text with one "?") when the value is not empty.
    ConditionSearch& whenGiven(const QString& value, const char* condition, Param p) {
        if (!value.isEmpty()) bind(condition, p, value);
        return *this;
    }
    // Adds "and <column> contains the text" (see Contains.h) when the text is not empty.
    // The parameter's size limits the text typed; the pattern made of it goes unlimited.
    ConditionSearch& whenContains(const QString& typed, const char* column, Param p = {"@Condition", adVarWChar, 0}) {
        if (typed.isEmpty()) return *this;
        db::convertParameter(QString::fromUtf8(p.name), p.type, p.size, typed);  // refuses a text over the size
        return add(QStringLiteral("and ") + containsSql(QString::fromUtf8(column)), Param{p.name, p.type, 0},
                   containsPattern(typed));
    }
    // Adds the condition with its value, given or not.
    ConditionSearch& bind(const char* condition, Param p, const QVariant& value) {
        return add(QString::fromUtf8(condition), p, value);
    }
    // Adds fixed text without a value.
    ConditionSearch& text(const char* fixed) {
        sql_ += u' ' + QString::fromUtf8(fixed);
        return *this;
    }
    MethodDef method() const { return MethodDef{db::CommandKind::Text, sql_, params_}; }
    const QVariantList& values() const { return values_; }

private:
    ConditionSearch& add(const QString& condition, Param p, const QVariant& value) {
        sql_ += u' ' + condition;
        params_.push_back(p);
        values_ << value;
        return *this;
    }
    QString sql_;
    std::vector<Param> params_;
    QVariantList values_;
};

}  // namespace zarv
