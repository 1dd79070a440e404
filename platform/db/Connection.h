#pragma once
// One database connection of the layer, taken from a pool (as the platform's
// driver manager pooled them) and given back when the holder lets it go. Each
// thread has a pool of its own: a connection is used only by the thread that
// opened it.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QThread>
#include <map>
#include <memory>
#include <vector>
#include <optional>

#include "platform/db/DbError.h"

namespace zarv::db {

enum class Engine { Sqlite, Postgres };

class PreparedStatements;

// Where a query read to its end may go back to be run again unparsed: the
// prepared statements of the connection it ran on (embedded engine only).
struct KeptQueries {
    std::weak_ptr<PreparedStatements> store;
    QThread* thread = nullptr;  // the connection's thread: only it gives back
    explicit operator bool() const { return thread != nullptr; }
};

struct ConnectionOptions {
    Engine engine = Engine::Sqlite;
    QString host;      // PostgreSQL server address
    int port = 5432;   // PostgreSQL port
    QString database;  // SQLite: the file path; PostgreSQL: the database name
    QString user;
    QString password;
    bool createIfMissing = false;  // SQLite only: make the file (the deployment tool does)
    int connectTimeoutSeconds = 10;
    // PostgreSQL only: libpq's sslmode ("disable" ... "verify-full"); empty
    // leaves libpq's own default. Any other value is refused at open.
    QString sslMode;
    // PostgreSQL only: where the user sets the server's address and port, said
    // after a server that could not be reached (at open, or when a connection
    // lost in use cannot be opened again).
    QString placeHint;
};

class Connection {
public:
    // Opens a connection, reusing an idle pooled one of this thread with the
    // same options. One that was idle for long is checked first; one given
    // back a moment ago is trusted, and opened again should its first
    // statement find it lost. Throws DbError when the database cannot be reached:
    // errc::DatabaseMissing, PasswordMissing, NoServerLine or LoginRefused with a
    // clear text where the engine said so, else errc::ServerUnreachable naming
    // the server and port and why it took no session (no server answered,
    // starting or stopping, its connections full, TLS refused), and what to look at.
    static std::unique_ptr<Connection> open(const ConnectionOptions& options);
    // Closes every idle pooled connection of this thread (the files and
    // sessions they hold). Those of other threads close when their thread ends.
    static void closeIdle();
    // Closes the idle pooled connections of this thread to the server and
    // login of `server`, in any of its databases (its database is not read).
    static void closeIdle(const ConnectionOptions& server);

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
    // Writes that must be committed together (two copies of one balance): each
    // moves the count of its key, one side by +1, the other by -1. The outermost
    // commit rolls everything back and refuses with the key's message while a
    // count is not 0; a unit rolled back takes back what it moved.
    void countPaired(const QString& key, int step, const QString& message);

    // Runs one statement without parameters; throws DbError on failure.
    void execDirect(const QString& sql);
    // The error of a statement `sql` that failed here. A lost connection is a
    // lost write inside a unit (units are how the layer writes) or for a
    // statement that is no query, a lost read otherwise.
    DbError failure(const QSqlError& error, const QString& sql) const;

    // For the statements run on the connection. After one failed: true when
    // the connection had been handed out unchecked, turns out lost and is open
    // again, so the statement may run once more (only its first statement,
    // outside a unit, so nothing can run twice). When it cannot be opened
    // again, failure() then says the lost connection and the refusal that
    // open() would have said, with its number.
    bool reopenIfLost();
    // A prepared query of `sql` given back earlier, taken out for this use
    // (none on a server connection or when none is kept).
    std::optional<QSqlQuery> takePrepared(const QString& sql, bool forwardOnly);
    KeptQueries keeper() const;
    // Keeps a query whose rows the caller is done with, reset, for its next run.
    static void giveBack(const KeptQueries& to, QSqlQuery&& query);

    // After one went through: the connection is known to work.
    void statementDone() { unchecked_ = false; }
    // After one failed inside a unit: the server keeps a prepared statement
    // until its query is let go, and cannot let go of it while the failed
    // transaction is open, so the failed query is held until the unit ends.
    void failedInUnit(QSqlQuery&& failed);

private:
    Connection(QString name, QString poolKey, const ConnectionOptions& options);
    void unitEnded();
    bool leavesStatementsBehind();
    QString name_;
    QString poolKey_;
    Engine engine_;
    ConnectionOptions shown_;  // what its refusals name: the options without the password
    QThread* thread_;  // the thread that opened it
    int depth_ = 0;
    bool broken_ = false;
    bool unchecked_ = false;  // taken from the pool without a check, nothing run yet
    bool failed_ = false;     // a statement failed inside a unit
    std::optional<DbError> reopenRefused_;  // why a lost connection could not be opened again
    std::vector<QSqlQuery> held_;
    struct Paired {
        int count = 0;
        QString message;
    };
    std::map<QString, Paired> paired_;
    std::vector<std::map<QString, Paired>> pairedAt_;  // as each open unit began
    std::shared_ptr<PreparedStatements> prepared_;  // travels with the pooled connection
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
DbError toDbError(const QSqlError& error, Access access = Access::Write);

// Whether a statement only returns rows: it begins with SELECT or WITH.
bool isQuery(const QString& sql);

// The database the options name, as a user finds it again: the file, or the
// server's database with its host and port.
QString databasePlace(const ConnectionOptions& options);
// What is said of a database that is not there, on either engine, with the
// command that makes it.
QString missingDatabaseMessage(const ConnectionOptions& options,
                               const QString& makeCommand = QStringLiteral("zarvdb init"));

}  // namespace zarv::db
