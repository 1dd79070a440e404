#pragma once
// Rows read forward by column name, as a command returns them.
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace zarv::db {

class RowSet {
public:
    virtual ~RowSet() = default;
    virtual bool eof() const = 0;
    virtual void moveNext() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual QVariant value(int column) const = 0;
    // Why the rows ended early: a row that could not be fetched (rows that
    // come one at a time can fail after the first).
    virtual std::optional<DbError> readError() const { return std::nullopt; }
    // Column names compare without case, as the database's do; -1 when absent.
    int columnIndex(const QString& name) const;
    QVariant value(const QString& name) const;
};

// The rows of a statement, read as they come.
class QueryRowSet final : public RowSet {
public:
    // With `keep`, the query goes back to its connection's prepared
    // statements when the rows are let go.
    explicit QueryRowSet(QSqlQuery query, KeptQueries keep = {});
    ~QueryRowSet() override;
    QueryRowSet(const QueryRowSet&) = delete;
    QueryRowSet& operator=(const QueryRowSet&) = delete;
    bool eof() const override { return eof_; }
    void moveNext() override;
    int columnCount() const override { return names_.size(); }
    QString columnName(int column) const override { return names_.value(column); }
    QVariant value(int column) const override;
    std::optional<DbError> readError() const override { return error_; }

private:
    void fetch();
    QSqlQuery q_;
    KeptQueries keep_;
    QStringList names_;
    QVector<bool> numeric_;
    bool eof_ = true;
    std::optional<DbError> error_;
};

// Rows held in memory: the results a procedure builds or keeps past its commit.
class MemoryRowSet final : public RowSet {
public:
    MemoryRowSet() = default;
    MemoryRowSet(QStringList columns, QVector<QVector<QVariant>> rows)
        : names_(std::move(columns)), rows_(std::move(rows)) {}
    static std::unique_ptr<MemoryRowSet> drain(RowSet& source);
    void addRow(QVector<QVariant> row) { rows_.append(std::move(row)); }
    bool eof() const override { return pos_ >= rows_.size(); }
    void moveNext() override { ++pos_; }
    int columnCount() const override { return names_.size(); }
    QString columnName(int column) const override { return names_.value(column); }
    QVariant value(int column) const override { return eof() ? QVariant() : rows_[pos_].value(column); }

private:
    QStringList names_;
    QVector<QVector<QVariant>> rows_;
    int pos_ = 0;
};

// Numbers as exact decimals: the text a server hands over for its numeric
// columns, and the embedded engine's binary numbers at their stored digits.
void normalizeValue(QVariant& value, bool numericColumn);

}  // namespace zarv::db
