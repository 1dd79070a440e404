#pragma once
// Database administration: list a server's user databases, create and delete
// one, back one up into a file and restore it from one, with progress
// reported as events. A blank server name means this computer's embedded
// database files (a database "N" is the file N.db in the data folder); any
// other names a PostgreSQL server. A backup is written beside its file and
// renamed when complete; a restore takes only a backup of this system's
// database and leaves the database as it was when it fails.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace zarv::dbadmin {

struct Server {
    QString name;          // "": the embedded files; else a PostgreSQL host, "host:port" or a socket folder
    bool osLogin = true;   // PostgreSQL: the operating-system account over the local socket
    QString user;          // with osLogin false
    QString password;      // with osLogin false; handed to the tools in their environment only
    QString folder;        // embedded: the folder of the files ("" the user's data folder)
};

enum class Event { PercentComplete, NextMedia, Complete };

struct Progress {
    Event event;
    QString message;
    int percent = 0;  // PercentComplete only
};
using ProgressHandler = std::function<void(const Progress&)>;

struct DatabaseInfo {
    QString name;
    QString location;  // the file, or where the server keeps it
};

// How a typed database name fares: empty or a number stops without a word,
// anything but [A-Za-z_][A-Za-z0-9_]{0,62} is refused with a message.
enum class NameCheck { Good, Silent, Refused };
NameCheck checkName(const QString& name);
QString refusedNameMessage(const QString& name);
// What a restore says of a file that is no backup of this system's database.
QString notBackupMessage(const QString& path);

// The folder proposed for backup files: "backup" in the user's data folder,
// made when missing.
QString defaultBackupFolder();

class Admin {
public:
    virtual ~Admin() = default;
    virtual std::vector<DatabaseInfo> databases() = 0;
    // Throws db::DbError on a bad name, an existing or missing database, or
    // the server's refusal.
    virtual void create(const QString& name) = 0;
    virtual void drop(const QString& name) = 0;
    virtual void backup(const QString& name, const QString& path, const ProgressHandler& progress) = 0;
    // Refuses a file that is no backup of this system's database before
    // anything else; closes the pooled connections first.
    virtual void restore(const QString& name, const QString& path, const ProgressHandler& progress) = 0;
    // Whether the file is a backup of this system's database that this
    // server's kind takes.
    virtual bool isBackup(const QString& path) = 0;
};

// Connects with the credentials given, checked by the server; stores none of
// them. Throws db::DbError when the server cannot be reached or refuses.
std::unique_ptr<Admin> connect(const Server& server);

}  // namespace zarv::dbadmin
