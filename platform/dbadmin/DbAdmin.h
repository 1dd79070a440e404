#pragma once
// Database administration: list a server's user databases, create and delete
// one, back one up into a file and restore it from one, with progress
// reported as events. A blank server name means this computer's embedded
// database files (a database "N" is the file N.db in the data folder); any
// other names a PostgreSQL server. A backup is written beside its file and
// renamed when complete; a restore takes only a sound backup of this
// system's database, checked whole apart from the live one, and leaves the
// database as it was when it fails.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace zarv::db {
class Connection;
}

namespace zarv::dbadmin {

struct Server {
    QString name;          // "": the embedded files; else a PostgreSQL host or socket folder, either with ":port"
    bool osLogin = true;   // PostgreSQL: the operating-system account over the local socket
    QString user;          // with osLogin false
    QString password;      // with osLogin false; handed to the tools in their environment only
    QString folder;        // embedded: the folder of the files ("" the user's data folder)
    // PostgreSQL: the database the window's own statements run in, tried before
    // postgres and template1: the deployment's, which the desks' pg_hba.conf
    // lines let its login into. One the server does not let in is passed over.
    QString database;
};

enum class Event { PercentComplete, NextMedia, Complete };

struct Progress {
    Event event;
    QString message;
    int percent = 0;  // PercentComplete only
};
using ProgressHandler = std::function<void(const Progress&)>;

// What a backup of this system's database holds, as the caller's schema
// says: each table with the schema version that added it, and the newest
// version this program knows.
struct SystemSchema {
    struct Table {
        QString name;
        int since = 1;
    };
    std::vector<Table> tables;
    int version = 0;
};

struct DatabaseInfo {
    QString name;
    QString location;  // the file, or where the server keeps it
};

// What a restore into a database would meet, known before any work.
struct RestoreTarget {
    bool exists = true;  // false: the restore creates it
    QString refusal;     // why this login cannot restore into it ("" when it can)
};

// How a typed database name fares: empty or a number stops without a word,
// anything but [A-Za-z_][A-Za-z0-9_]{0,62} is refused with a message.
enum class NameCheck { Good, Silent, Refused };
NameCheck checkName(const QString& name);
QString refusedNameMessage(const QString& name);
// What a restore says of a file that is no backup of this system's database.
QString notBackupMessage(const QString& path, const QString& why = QString());
// ... of a backup that is damaged, and why.
QString damagedMessage(const QString& path, const QString& why);
// ... of a backup of a schema newer than this program knows.
QString newerMessage(const QString& path, int version, int known);

// The folder proposed for backup files: "backup" in the user's data folder,
// made when missing.
QString defaultBackupFolder();

// A restore reads a private copy of its backup, and a server's restore its
// list of items, named for its process in the temp folder (or `folder`).
// Removes those whose process is gone, which a restore killed or cut short
// left behind (and copies of earlier versions, named without their process,
// once a day old); gives how many. Every restore runs it before it copies,
// and the program at its start.
int removeLeftRestoreCopies(const QString& folder = QString());

// A server's check of a backup restores it into a scratch database named
// kScratchPrefix and the database the admin is connected to
// (checkDatabaseFor), held for the check by the session advisory lock
// (kScratchLock, hashtext(name)) in that database: one check at a time, the
// next waits a while; one that nobody holds was left by a check cut short and
// is dropped when the next check starts. Its name is fixed so that a
// pg_hba.conf line can name it. Lists never show them.
inline constexpr const char* kScratchPrefix = "zarv_check_";
inline constexpr int kScratchLock = 0x5a617276;
QString checkDatabaseFor(const QString& connectedTo);

class Admin {
public:
    // Ends the sessions it opened on this thread (a server's pooled ones).
    virtual ~Admin() = default;
    virtual std::vector<DatabaseInfo> databases() = 0;
    // Throws db::DbError on a bad name, an existing or missing database, a
    // login without the right (creating: CREATEDB; deleting: the owner's), or
    // the server's refusal.
    virtual void create(const QString& name) = 0;
    virtual void drop(const QString& name) = 0;
    virtual void backup(const QString& name, const QString& path, const ProgressHandler& progress) = 0;
    // Why the file is no sound backup of this system's database that this
    // server's kind takes ("" when it is one). It is checked whole, read-only
    // and apart from every live database: the engine's own check of all of
    // it, the schema's tables, a version not newer than the schema's.
    virtual QString refusal(const QString& path, const SystemSchema& schema) = 0;
    bool isBackup(const QString& path, const SystemSchema& schema) { return refusal(path, schema).isEmpty(); }
    // Whether this login may restore into `name` and whether it is there. A
    // server's restore needs a login that may create databases (the check's
    // scratch database, and a target that is not there yet) and owns the target,
    // and that the server lets into the scratch database and the target (the
    // pg_hba.conf line it lacks is named).
    virtual RestoreTarget restoreTarget(const QString& name) = 0;
    // Refuses as restoreTarget does, then checks the file as refusal does,
    // throwing db::DbError with the answer before anything is touched; then
    // replaces the database in one step that leaves the old one on any
    // failure or interruption. A target that is not there is created, and
    // removed again when the restore fails. Closes the pooled connections first.
    virtual void restore(const QString& name, const QString& path, const SystemSchema& schema,
                         const ProgressHandler& progress) = 0;
    // A connection to the named database; nullptr when there is none. Throws
    // db::DbError when the server refuses it (naming the pg_hba.conf line it lacks).
    virtual std::unique_ptr<db::Connection> open(const QString& name) = 0;
};

// Connects with the credentials given, checked by the server; stores none of
// them. Throws db::DbError when the server cannot be reached or refuses (in
// the deployment's database, postgres and template1 alike: the first
// refusal, a missing database said only when no other one let it in).
std::unique_ptr<Admin> connect(const Server& server);

}  // namespace zarv::dbadmin
