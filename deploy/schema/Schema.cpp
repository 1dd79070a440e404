/*
 * Keeps the declared tables, indexes and seed statements in one shared object and brings a
 * database into line with them. Everything must be registered before init runs, because the
 * highest version found in the declarations becomes the version it upgrades to. init compares that
 * with the number stored in zarv_schema, creates, rebuilds or extends tables, then settles
 * indexes, runs newer seeds and stores the new number. reset empties the declared tables and seeds
 * them again, and relies on init having made them.
 */
#include "deploy/schema/Schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

#include "platform/db/Command.h"
#include "platform/db/Dialect.h"

namespace zarv::deploy {

using db::Dialect;
using db::Engine;

// Allocated once and never deleted, so the object stays usable even while other statics are being
// destroyed at exit.
Schema& Schema::instance() {
    static Schema* s = new Schema;
    return *s;
}

void Schema::addTable(TableDef t) { tables_.push_back(std::move(t)); }

void Schema::addSeed(SeedDef s) { seeds_.push_back(std::move(s)); }
// The table is kept by name and looked up only in init, so an index may be registered before its
// table.
void Schema::addIndex(const QString& table, IndexDef i) { indexes_.emplace_back(table, std::move(i)); }

const TableDef* Schema::table(const QString& name) const {
    for (const TableDef& t : tables_)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Starts at 1 because versionOf uses 0 for a database with no recorded version. A table since 2
// with a column since 3 and widened at 5 gives 5, so any newer number in a declaration raises the
// target by itself.
int Schema::currentVersion() const {
    int v = 1;
    for (const TableDef& t : tables_) {
        v = std::max(v, t.since);
        for (const ColumnDef& c : t.columns) v = std::max({v, c.since, c.widened});
        for (const IndexDef& i : t.indexes) v = std::max({v, i.since, i.dropped});
    }
    for (const SeedDef& s : seeds_) v = std::max(v, s.version);
    for (const auto& [table, i] : indexes_) v = std::max({v, i.since, i.dropped});
    return v;
}

QString Schema::columnSql(const TableDef&, const ColumnDef& c, Engine e) const {
    const Dialect& dialect = Dialect::of(e);
    QString sql = c.name + u' ';
    switch (c.type) {
        // Returns at once: the key type stands alone, and notNull, defaultSql and size are ignored
        // for an Id column.
        case ColumnType::Id:
            return sql + dialect.keyType();
        case ColumnType::Integer:
            sql += QStringLiteral("INTEGER");
            break;
        case ColumnType::Text:
            sql += dialect.textType();
            break;
        case ColumnType::Date:
        case ColumnType::DateTime:
            sql += QStringLiteral("TEXT");
            break;
        case ColumnType::Money:
            sql += QStringLiteral("NUMERIC(12,2)");
            break;
        case ColumnType::Number:
            sql += QStringLiteral("NUMERIC(14,4)");
            break;
        case ColumnType::Blob:
            sql += dialect.bytesType();
            break;
    }
    if (c.notNull) sql += QStringLiteral(" NOT NULL");
    if (!c.defaultSql.isEmpty()) sql += QStringLiteral(" DEFAULT ") + c.defaultSql;
    // A column "code" of size 20 gives CONSTRAINT len_code_20 CHECK (length(code) <= 20). NULL
    // passes such a check, and size 0 means no limit.
    if (c.size > 0)  // named so that a refusal can say which column and how long
        sql += QStringLiteral(" CONSTRAINT len_%1_%2 CHECK (length(%1) <= %2)").arg(c.name).arg(c.size);
    return sql;
}

QString Schema::createTableSql(const TableDef& t, Engine e) const {
    QStringList cols;
    for (const ColumnDef& c : t.columns) cols << columnSql(t, c, e);
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(t.name, cols.join(QStringLiteral(",\n  ")));
}

QString Schema::createIndexSql(const TableDef& t, const IndexDef& i, Engine e) const {
    // IF NOT EXISTS goes by name alone, so a changed definition under an unchanged name leaves an
    // existing index as it was.
    QString sql = QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 %4")
                      .arg(i.unique ? QStringLiteral("UNIQUE ") : QString(), i.name, t.name,
                           Dialect::of(e).indexColumns(i.columns, i.include));
    if (!i.where.isEmpty()) sql += QStringLiteral(" WHERE ") + i.where;
    return sql;
}

// Returns 0 both when zarv_schema is missing and when it holds no row.
int Schema::versionOf(db::Connection& c) {
    const QStringList tables = c.database().tables();
    if (!tables.contains(QStringLiteral("zarv_schema"), Qt::CaseInsensitive)) return 0;
    QSqlQuery q = db::runStatement(c, QStringLiteral("SELECT version FROM zarv_schema"), {});
    return q.next() ? q.value(0).toInt() : 0;
}

namespace {

bool hasColumn(db::Connection& c, const QString& table, const QString& column) {
    const Dialect& dialect = Dialect::of(c);
    const QSqlRecord rec = c.database().record(dialect.catalogName(table));
    return rec.indexOf(dialect.catalogName(column)) >= 0 || rec.contains(column);
}

bool hasTable(db::Connection& c, const QString& table) {
    return c.database().tables().contains(Dialect::of(c).catalogName(table), Qt::CaseInsensitive);
}

// Values that a unique index to be added would refuse, each once ("a / b" for several columns).
QStringList heldTwice(db::Connection& c, const TableDef& t, const IndexDef& i) {
    // Rows with NULL in an indexed column are left out, and so are rows outside the index's own
    // condition. With columns a and b, two rows (1, 2) are reported once as "1 / 2", while two
    // rows (1, NULL) are not reported.
    const QString cols = i.columns.join(u',');
    QStringList present;
    for (const QString& col : i.columns) present << col + QStringLiteral(" IS NOT NULL");
    if (!i.where.isEmpty()) present << QStringLiteral("(%1)").arg(i.where);
    QSqlQuery q = db::runStatement(c,
                                   QStringLiteral("SELECT %1 FROM %2 WHERE %3 GROUP BY %1 HAVING COUNT(*) > 1 ORDER BY %1")
                                       .arg(cols, t.name, present.join(QStringLiteral(" AND "))),
                                   {});
    QStringList held;
    while (q.next()) {
        QStringList parts;
        for (int k = 0; k < i.columns.size(); ++k) parts << q.value(k).toString();
        held << parts.join(QStringLiteral(" / "));
    }
    return held;
}

bool widenedAfter(const TableDef& t, int version) {
    return std::any_of(t.columns.begin(), t.columns.end(), [version](const ColumnDef& c) { return c.widened > version; });
}

}  // namespace

// A column's width is a check of the table's own, which neither engine lets a
// statement change alike: the table is made anew and its rows copied over,
// keys included, and new keys follow the highest.
void Schema::rebuildTable(db::Connection& c, const TableDef& t) const {
    const QString before = t.name + QStringLiteral("_before_upgrade");
    // The old table must give up its name before the new one can be created under it.
    c.execDirect(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(t.name, before));
    c.execDirect(createTableSql(t, c.engine()));
    // Only columns present in both tables are copied: newly declared ones take their default, and
    // ones no longer declared are lost with the old table.
    QStringList kept;
    for (const ColumnDef& col : t.columns)
        if (hasColumn(c, before, col.name)) kept << col.name;
    c.execDirect(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(t.name, kept.join(u','), before));
    // Indexes of the old table go with it, which is why init makes indexes after this step.
    c.execDirect(QStringLiteral("DROP TABLE %1").arg(before));
    for (const ColumnDef& col : t.columns)
        if (col.type == ColumnType::Id) Dialect::of(c).numberAfterHighest(c, t.name, col.name);
}

// Runs for every declared index at each init, so both branches must be harmless when repeated. An
// index marked as dropped, or bound to another engine, is removed if present.
void Schema::makeIndex(db::Connection& c, const TableDef& t, const IndexDef& i) const {
    if (i.dropped == 0 && (!i.engine || *i.engine == c.engine()))
        c.execDirect(createIndexSql(t, i, c.engine()));
    else
        c.execDirect(QStringLiteral("DROP INDEX IF EXISTS %1").arg(i.name));
}

void Schema::init(db::Connection& c) const {
    const int from = versionOf(c);
    const int to = currentVersion();
    // A database written by a newer program is refused before anything in it is touched.
    if (from > to)
        throw db::DbError(db::errc::RecordsetState,
                          QStringLiteral("数据库的版本（%1）比本程序新（%2），请先升级程序。").arg(from).arg(to));
    // Runs before the unit is opened, so these statements are not part of it.
    for (const QString& sql : Dialect::of(c).schemaSetup()) c.execDirect(sql);
    db::Unit unit(c);
    if (from == 0 && !hasTable(c, QStringLiteral("zarv_schema")))
        c.execDirect(QStringLiteral("CREATE TABLE zarv_schema (version INTEGER NOT NULL)"));
    for (const TableDef& t : tables_) {
        const bool existed = hasTable(c, t.name);
        if (!existed) {
            c.execDirect(createTableSql(t, c.engine()));
        } else if (from > 0 && widenedAfter(t, from)) {
            rebuildTable(c, t);
        } else {
            // A column added here with notNull needs a defaultSql, since rows already in the table
            // must get a value.
            for (const ColumnDef& col : t.columns)
                if (col.since > from && !hasColumn(c, t.name, col.name))
                    c.execDirect(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(t.name, columnSql(t, col, c.engine())));
        }
        for (const IndexDef& i : t.indexes) {
            // Looks for duplicates before the engine would refuse the index, so that the error can
            // list the values. Without a duplicates text, the engine's own error is what appears.
            if (existed && i.unique && i.since > from && !i.duplicates.isEmpty()) {
                const QStringList held = heldTwice(c, t, i);
                if (!held.isEmpty())
                    throw db::DbError(db::errc::Duplicate, i.duplicates + held.join(QStringLiteral("、")));
            }
            makeIndex(c, t, i);
        }
    }
    // These come after all tables exist. A name that matches no declared table is passed over, and
    // no duplicate check is made here.
    for (const auto& [table, i] : indexes_) {
        const TableDef* t = this->table(table);
        if (t) makeIndex(c, *t, i);
    }
    // Seeds run in the order they were added, not sorted by version. From version 4, a seed of
    // version 4 is skipped and one of 5 runs.
    for (const SeedDef& s : seeds_)
        if (s.version > from)
            for (const QString& sql : s.statements) c.execDirect(sql);
    // Delete and insert keep exactly one row, which versionOf depends on as it reads only the
    // first.
    c.execDirect(QStringLiteral("DELETE FROM zarv_schema"));
    db::runStatement(c, QStringLiteral("INSERT INTO zarv_schema (version) VALUES (?)"), {to});
    unit.commit();
}

void Schema::reset(db::Connection& c) const {
    db::Unit unit(c);
    QStringList names;
    for (const TableDef& t : tables_) names << t.name;
    Dialect::of(c).emptyTables(c, names);
    // Every seed runs again whatever its version, so old seeds must still fit the current tables.
    for (const SeedDef& s : seeds_)
        for (const QString& sql : s.statements) c.execDirect(sql);
    c.execDirect(QStringLiteral("DELETE FROM zarv_schema"));
    db::runStatement(c, QStringLiteral("INSERT INTO zarv_schema (version) VALUES (?)"), {currentVersion()});
    unit.commit();
}

}  // namespace zarv::deploy
