#pragma once
// What SQLite and PostgreSQL do differently, in one place: column types, names
// in the catalogue, how a unit begins, how tables are emptied and keys
// numbered, how decimals are bound and new keys read back. Everything else is
// written once for both.
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db/Connection.h"

namespace zarv {
class Decimal;
}

namespace zarv::db {

class Dialect {
public:
    virtual ~Dialect() = default;
    static const Dialect& of(Engine engine);
    static const Dialect& of(const Connection& c) { return of(c.engine()); }

    virtual Engine engine() const = 0;

    // Column types of the schema.
    virtual QString keyType() const = 0;    // a 32-bit key the database numbers
    virtual QString textType() const = 0;   // text: Latin case counts neither in "=" nor in LIKE
    virtual QString bytesType() const = 0;  // pictures
    // Statements run before the tables of a database are made or changed.
    virtual QStringList schemaSetup() const = 0;
    // The column list of CREATE INDEX: the keys, and the columns carried for reads the index
    // answers alone.
    virtual QString indexColumns(const QStringList& keys, const QStringList& included) const = 0;
    // A table or column name as the catalogue keeps it when it was written unquoted.
    virtual QString catalogName(const QString& name) const = 0;

    // The statement that opens an outermost unit.
    virtual QString beginUnit() const = 0;
    // Empties the tables and numbers their keys from 1 again.
    virtual void emptyTables(Connection& c, const QStringList& tables) const = 0;
    // After rows were written with keys of their own, new rows are numbered after the highest.
    virtual void numberAfterHighest(Connection& c, const QString& table, const QString& key) const = 0;

    // A decimal as it is bound: exact on both engines.
    virtual QVariant decimalValue(const Decimal& d) const = 0;
    // Whether the unread rows of a forward-only result survive other statements on the connection.
    virtual bool forwardOnlyKeepsRows() const = 0;
    // An INSERT made to give back the key it numbers, and that key once it has run.
    virtual QString insertReturningKey(const QString& insert, const QString& key) const = 0;
    virtual QVariant insertedKey(QSqlQuery& q) const = 0;
    // A statement's text for this engine: its own text where it has one, else the common one.
    virtual const QString& textFor(const QString& common, const QString& postgres) const = 0;
};

}  // namespace zarv::db
