#pragma once
// The procedure catalog: the deployment's stored procedures, looked up by name
// when a command of the stored-procedure kind runs. A procedure is a list of
// SQL steps with named parameters (":Name"), or a C++ body; either way it runs
// as one unit and fails as a whole.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"

namespace zarv::db {

// What a step requires of its result; when it is not met the procedure fails
// with the step's message and nothing it did stays.
enum class Check {
    None,
    AffectsRows,   // the write changed at least one row
    ReturnsRow,    // the query found at least one row
    ReturnsNoRow,  // the query found nothing
};

struct Step {
    QString sql;          // for both engines
    QString postgresSql;  // where PostgreSQL needs its own text
    Check check = Check::None;
    QString message;      // the refusal's text
    const QString& textFor(Engine e) const;
};

class ProcedureCall;

// Turns ":Name" placeholders into "?" and lists the names in order; quoted
// texts, identifiers, comments and "::" casts are left alone.
struct NamedSql {
    QString sql;
    QStringList names;  // as written
    QStringList keys;   // the same in lower case
};
NamedSql translateNamed(const QString& sql);

struct Procedure {
    QString name;
    QStringList params;  // declared names, without "@", in the order callers append them
    std::vector<Step> steps;
    std::function<std::unique_ptr<RowSet>(ProcedureCall&)> body;  // instead of steps
    // A body that only checks its arguments and runs one query: it needs no
    // unit, and its rows come as a query's do.
    bool bodyOnlyReads = false;
};

// What a running procedure sees: its connection and its arguments by name.
class ProcedureCall {
public:
    ProcedureCall(Connection& c, const Procedure& p, QVariantHash args, Reading reading = Reading::Kept)
        : conn_(c), proc_(p), args_(std::move(args)), reading_(reading) {}
    Connection& connection() { return conn_; }
    Engine engine() const { return conn_.engine(); }
    QVariant arg(const QString& name) const;  // by declared name, without case
    void setArg(const QString& name, const QVariant& value);
    // A statement with ":Name" placeholders filled from the arguments (and extra).
    QSqlQuery exec(const QString& sql, const QVariantHash& extra = {});
    QSqlQuery exec(const NamedSql& named, const QVariantHash& extra = {}, Reading reading = Reading::Kept);
    int execCount(const QString& sql, const QVariantHash& extra = {});  // rows affected
    std::unique_ptr<RowSet> rows(const QString& sql, const QVariantHash& extra = {});  // read as the caller asked
    // Lets go of a query of exec() the procedure is done with: on the embedded
    // engine it stays prepared for the next run of the same text.
    void release(QSqlQuery&& query);
    [[noreturn]] void refuse(const QString& message) const;

private:
    Connection& conn_;
    const Procedure& proc_;
    QVariantHash args_;  // keys in lower case
    Reading reading_;
};

class Catalog {
public:
    // The main database's procedures.
    static Catalog& instance();
    // The procedures of another database, by the catalog's name (kExchangeCatalog);
    // an empty name is the main database's. Made at its first use.
    static Catalog& named(const QString& name);
    void add(Procedure p);
    const Procedure* find(const QString& name) const;  // names compare without case
    QStringList names() const;

    // Runs a procedure with positional parameters; returns its rows, or an
    // empty row set when it returns none. Throws DbError.
    std::unique_ptr<RowSet> run(Connection& c, const QString& name, const QVector<Parameter>& params,
                                Reading reading = Reading::Kept) const;

private:
    // A procedure with what running it needs, worked out once when it is added.
    struct Entry {
        Procedure procedure;
        bool readOnly = false;            // one query, no check (or a body that only reads): streams its rows, no unit
        std::vector<NamedSql> steps[2];   // the steps' statements with "?", by engine
        QStringList keys;                 // the parameter names in lower case
    };
    const Entry* entry(const QString& name) const;
    QHash<QString, Entry> procs_;
};

// The vehicle-exchange database's procedures: a catalog of their own, since
// several of their names are also procedures of the main database.
inline constexpr char kExchangeCatalog[] = "exchange";
inline Catalog& exchangeCatalog() { return Catalog::named(QLatin1String(kExchangeCatalog)); }

}  // namespace zarv::db

// Registers procedures at load time, into the main catalog or a named one:
//   ZARV_PROCEDURES(users) { catalog.add({...}); }
//   ZARV_PROCEDURES_OF(QLatin1String(kExchangeCatalog), exchange) { catalog.add({...}); }
#define ZARV_PROCEDURES_OF(catalogName, tag)                                                       \
    static void zarvRegisterProcedures_##tag(::zarv::db::Catalog& catalog);                        \
    [[maybe_unused]] static const bool zarvProceduresRegistered_##tag =                            \
        (zarvRegisterProcedures_##tag(::zarv::db::Catalog::named(catalogName)), true);             \
    static void zarvRegisterProcedures_##tag(::zarv::db::Catalog& catalog)
#define ZARV_PROCEDURES(tag) ZARV_PROCEDURES_OF(QString(), tag)
