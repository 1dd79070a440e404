#pragma once
// A command of the layer: a stored procedure of the catalog or a statement,
// with typed input parameters appended in order.
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"

namespace zarv::db {

enum class CommandKind { Text = 1, StoredProcedure = 4 };

// Parameter types by the platform's type codes.
enum class ParamType {
    Integer = 3,     // 32-bit integer
    Single = 4,      // number: kept exact as a decimal
    Currency = 6,    // money: kept exact as a decimal
    Date = 7,
    Char = 129,      // fixed-length text
    WChar = 130,     // fixed-length Unicode text
    VarChar = 200,   // variable-length text
    VarWChar = 202,  // variable-length Unicode text
    Binary = 205,    // bytes (pictures)
};

bool isTextType(ParamType t);

struct Parameter {
    QString name;
    ParamType type = ParamType::VarWChar;
    int size = 0;    // characters for text; 0 means no limit
    QVariant value;  // converted: null, QString, int, Decimal, QByteArray
};

// Converts a caller's value to what the parameter carries. Text loses its
// trailing blanks (they never count in comparisons); dates become ISO text;
// numbers stay exact. Throws DbError on a value that does not fit.
QVariant convertParameter(const QString& name, ParamType type, int size, const QVariant& value);

// The value to bind for an engine: decimals as the engine's dialect binds them.
QVariant bindValue(Engine engine, const QVariant& converted);

// How the rows of a command are read.
enum class Reading {
    Kept,    // the caller may run other statements while it walks them
    AtOnce,  // the caller reads them all before it runs anything else: they may come one at a time
};

class Catalog;

class Command {
public:
    // A stored procedure comes from `catalog`, the main database's when none is given.
    Command(Connection& connection, CommandKind kind, QString text, const Catalog* catalog = nullptr)
        : conn_(connection), kind_(kind), text_(std::move(text)), catalog_(catalog) {}

    // Converts at once, so a bad value fails where it is given.
    void append(const QString& name, ParamType type, int size, const QVariant& value);
    const QVector<Parameter>& parameters() const { return params_; }

    void executeNoRecords();             // runs without returning rows
    // Runs and returns its rows (never null).
    std::unique_ptr<RowSet> execute(Reading reading = Reading::Kept);

private:
    const Catalog& procedures() const;

    Connection& conn_;
    CommandKind kind_;
    QString text_;
    const Catalog* catalog_;
    QVector<Parameter> params_;
};

// Runs a statement with "?" placeholders bound in order; throws DbError.
QSqlQuery runStatement(Connection& c, const QString& sql, const QVariantList& values, bool forwardOnly = true);
QSqlQuery runStatement(Connection& c, const QString& sql, const QVariantList& values, Reading reading);

}  // namespace zarv::db
