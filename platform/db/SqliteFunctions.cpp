#include "platform/db/SqliteFunctions.h"

#include <QSqlDriver>
#include <sqlite3.h>

#include "platform/db/Decimal.h"

namespace zarv::db {

namespace {

struct Sum {
    bool any;
    bool fractional;
    Decimal value;
};

Sum* state(sqlite3_context* ctx, bool create) {
    auto* s = static_cast<Sum*>(sqlite3_aggregate_context(ctx, create ? int(sizeof(Sum)) : 0));
    return s;
}

void step(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Sum* s = state(ctx, true);
    if (!s) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    switch (sqlite3_value_numeric_type(argv[0])) {
        case SQLITE_NULL:
            return;
        case SQLITE_INTEGER:
            s->value += Decimal::fromInt(sqlite3_value_int64(argv[0]));
            break;
        case SQLITE_FLOAT:
            s->value += Decimal::fromDouble(sqlite3_value_double(argv[0]));
            s->fractional = true;
            break;
        default: {  // text that is not a number counts as 0, as in SQLite's own SUM
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
            if (auto d = Decimal::parse(QString::fromUtf8(text ? text : ""))) s->value += *d;
            s->fractional = true;
        }
    }
    s->any = true;
}

void finish(sqlite3_context* ctx, bool total) {
    Sum* s = state(ctx, false);
    if (!s || !s->any) {
        if (total)
            sqlite3_result_double(ctx, 0.0);
        else
            sqlite3_result_null(ctx);
        return;
    }
    const Decimal v = s->value.normalized();
    if (!total && !s->fractional && v.scale() == 0)
        sqlite3_result_int64(ctx, v.units());
    else
        sqlite3_result_double(ctx, v.toDouble());
}

void finishSum(sqlite3_context* ctx) { finish(ctx, false); }
void finishTotal(sqlite3_context* ctx) { finish(ctx, true); }

// PostgreSQL's trim_scale: SQLite keeps no scale on a number, so the value as it is.
void trimScale(sqlite3_context* ctx, int, sqlite3_value** argv) { sqlite3_result_value(ctx, argv[0]); }

}  // namespace

void installExactSums(QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return;
    sqlite3* h = *static_cast<sqlite3* const*>(handle.data());
    if (!h) return;
    sqlite3_create_function(h, "sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, step, finishSum);
    sqlite3_create_function(h, "total", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, step, finishTotal);
    sqlite3_create_function(h, "trim_scale", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, trimScale, nullptr,
                            nullptr);
}

}  // namespace zarv::db
