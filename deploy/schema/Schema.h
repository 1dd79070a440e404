#pragma once
// The deployment's tables, each declared once with the schema version that
// added it and its columns, from which the create and upgrade statements of
// each engine are made.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/ZarvExport.h"
#include "platform/db/Connection.h"

namespace zarv::deploy {

enum class ColumnType {
    Id,        // 32-bit integer key, numbered by the database
    Integer,   // 32-bit integer
    Text,      // text of at most `size` characters, compared without Latin case
    Money,     // exact amount with two places
    Number,    // exact decimal with four places (rates, discounts, quantities)
    Date,      // ISO date text yyyy-MM-dd
    DateTime,  // ISO date and time text yyyy-MM-dd HH:mm:ss
    Blob,      // bytes (pictures)
};

struct ColumnDef {
    QString name;
    ColumnType type;
    int size = 0;
    bool notNull = false;
    QString defaultSql;  // an SQL literal both engines read alike
    int since = 1;
    int widened = 0;  // the version that made it wider: older databases get the table made anew
};

struct IndexDef {
    QString name;
    QStringList columns;
    bool unique = false;
    QString where;  // a partial index's condition
    int since = 1;
    // A unique index added to a table that holds rows: the upgrade stops with this text,
    // followed by the values held more than once, instead of a bare engine error.
    QString duplicates;
    // Carried beside the keys so that a read of them needs no table row: INCLUDE on
    // PostgreSQL, further keys on SQLite.
    QStringList include;
    // Made on this engine only; on the other an upgrade drops it.
    std::optional<db::Engine> engine;
    // Above 0: the version that took the index off; an upgrade to it drops it.
    int dropped = 0;
};

struct TableDef {
    QString name;
    std::vector<ColumnDef> columns;
    std::vector<IndexDef> indexes;
    int since = 1;
};

// Rows the system cannot run without, added once when the schema reaches `version`.
struct SeedDef {
    int version;
    QString table;  // the table the seed fills; re-run after the table is emptied
    QStringList statements;
};

namespace col {
inline ColumnDef id(const char* n) { return {QString::fromUtf8(n), ColumnType::Id}; }
inline ColumnDef integer(const char* n) { return {QString::fromUtf8(n), ColumnType::Integer}; }
inline ColumnDef text(const char* n, int size) { return {QString::fromUtf8(n), ColumnType::Text, size}; }
inline ColumnDef money(const char* n) { return {QString::fromUtf8(n), ColumnType::Money}; }
inline ColumnDef number(const char* n) { return {QString::fromUtf8(n), ColumnType::Number}; }
inline ColumnDef date(const char* n) { return {QString::fromUtf8(n), ColumnType::Date, 10}; }
inline ColumnDef datetime(const char* n) { return {QString::fromUtf8(n), ColumnType::DateTime, 19}; }
inline ColumnDef blob(const char* n) { return {QString::fromUtf8(n), ColumnType::Blob}; }
inline ColumnDef notNull(ColumnDef c) { c.notNull = true; return c; }
inline ColumnDef withDefault(ColumnDef c, const char* sql) { c.defaultSql = QString::fromUtf8(sql); return c; }
inline ColumnDef since(int v, ColumnDef c) { c.since = v; return c; }
inline ColumnDef widened(int v, ColumnDef c) { c.widened = v; return c; }
}  // namespace col

class ZARVDLL_EXPORT Schema {
public:
    static Schema& instance();
    void addTable(TableDef t);
    void addSeed(SeedDef s);
    // An index on a table another area declares, made after every table.
    void addIndex(const QString& table, IndexDef i);
    const std::vector<TableDef>& tables() const { return tables_; }
    const TableDef* table(const QString& name) const;
    int currentVersion() const;

    // The version a database is at (0 for an empty one).
    static int versionOf(db::Connection& c);
    // Creates or upgrades the database to the current version, as one unit.
    void init(db::Connection& c) const;
    // Empties every table and puts the seed rows back: a fresh database at this version (for tests).
    void reset(db::Connection& c) const;

    QString createTableSql(const TableDef& t, db::Engine e) const;
    QString columnSql(const TableDef& t, const ColumnDef& c, db::Engine e) const;
    QString createIndexSql(const TableDef& t, const IndexDef& i, db::Engine e) const;

private:
    void rebuildTable(db::Connection& c, const TableDef& t) const;
    // Makes the index, or drops it where it belongs to the other engine or was taken off.
    void makeIndex(db::Connection& c, const TableDef& t, const IndexDef& i) const;

    std::vector<TableDef> tables_;
    std::vector<SeedDef> seeds_;
    std::vector<std::pair<QString, IndexDef>> indexes_;
};

}  // namespace zarv::deploy

// Declares tables and seeds at load time:
//   ZARV_SCHEMA(users) { schema.addTable({...}); }
#define ZARV_SCHEMA(tag)                                                                 \
    static void zarvRegisterSchema_##tag(::zarv::deploy::Schema& schema);                \
    [[maybe_unused]] static const bool zarvSchemaRegistered_##tag =                      \
        (zarvRegisterSchema_##tag(::zarv::deploy::Schema::instance()), true);            \
    static void zarvRegisterSchema_##tag(::zarv::deploy::Schema& schema)
