#pragma once
// One database connection of the layer, taken from a pool (as the platform's
// driver manager pooled them) and given back when the holder lets it go.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

#include "platform/db/DbError.h"

namespace zarv::db {

enum class Engine { Sqlite, Postgres };

struct ConnectionOptions {
    Engine engine = Engine::Sqlite;
    QString host;      // PostgreSQL server address
    int port = 5432;   // PostgreSQL port
    QString database;  // SQLite: the file path; PostgreSQL: the database name
    QString user;
    QString password;
    bool createIfMissing = false;  // SQLite only: make the file (the deployment tool does)
    int connectTimeoutSeconds = 10;
};

class Connection {
public:
    // Opens a connection, reusing an idle pooled one with the same options.
    // Throws DbError when the database cannot be reached.
    static std::unique_ptr<Connection> open(const ConnectionOptions& options);
    // Closes every idle pooled connection (the files and sessions they hold).
    static void closeIdle();

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Engine engine() const { return engine_; }
    QSqlDatabase database() const;
    QSqlQuery newQuery() const;

    // Transactions. A unit begun inside another becomes a savepoint, so a
    // failure rolls back to where that unit began and the outer one goes on.
    void begin();
    void commit();
    void rollback();
    int depth() const { return depth_; }

    // Runs one statement without parameters; throws DbError on failure.
    void execDirect(const QString& sql);

private:
    Connection(QString name, QString poolKey, Engine engine);
    QString name_;
    QString poolKey_;
    Engine engine_;
    int depth_ = 0;
    bool broken_ = false;
};

// Begins a unit on construction; rolls it back unless commit() was called.
class Unit {
public:
    explicit Unit(Connection& c) : c_(c) { c_.begin(); }
    ~Unit() {
        if (!done_) {
            try {
                c_.rollback();
            } catch (...) {
            }
        }
    }
    void commit() {
        c_.commit();
        done_ = true;
    }

private:
    Connection& c_;
    bool done_ = false;
};

// The error of a failed statement, with the engine's number where it has one
// and a clear text for the refusals the schema makes (length, duplicates).
DbError toDbError(const QSqlError& error);

}  // namespace zarv::db
