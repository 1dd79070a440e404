#include "platform/db/SqliteFunctions.h"

#include <QSqlDriver>
#include <cmath>
#include <cstdint>
#include <sqlite3.h>

#include "platform/db/Decimal.h"

namespace zarv::db {

namespace {

// Whole numbers and binary values that are exact at two places (nearly every stored amount)
// add up as integers; any other value, and an integer sum about to overflow, goes to `rest`.
// SQLite hands the state over zeroed.
struct Sum {
    bool any;
    bool fractional;
    std::int64_t whole;
    std::int64_t cents;
    Decimal rest;
};

// The hundredths of a double that reads back from them exactly: the value Decimal::fromDouble
// gives it (one exact at fewer places is exact at two as well).
bool centsOf(double d, std::int64_t* out) {
    if (!(std::fabs(d) < 1e12)) return false;
    const double scaled = std::nearbyint(d * 100.0);
    if (scaled / 100.0 != d) return false;
    *out = std::int64_t(scaled);
    return true;
}

void add(std::int64_t* sum, std::int64_t v, int scale, Decimal* rest) {
    std::int64_t next = 0;
    if (__builtin_add_overflow(*sum, v, &next)) {
        *rest += Decimal(*sum, scale);
        next = v;
    }
    *sum = next;
}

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
            add(&s->whole, sqlite3_value_int64(argv[0]), 0, &s->rest);
            break;
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(argv[0]);
            std::int64_t cents = 0;
            if (centsOf(d, &cents))
                add(&s->cents, cents, 2, &s->rest);
            else
                s->rest += Decimal::fromDouble(d);
            s->fractional = true;
            break;
        }
        default: {  // text that is not a number counts as 0, as in SQLite's own SUM
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
            if (auto d = Decimal::parse(QString::fromUtf8(text ? text : ""))) s->rest += *d;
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
    const Decimal v = (Decimal(s->whole, 0) + Decimal(s->cents, 2).normalized() + s->rest).normalized();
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
