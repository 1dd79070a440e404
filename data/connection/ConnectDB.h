#pragma once
// The one database connection of a data-access object, opened from the stored
// connection settings.
#include <QString>
#include <memory>

#include "data/ZarvExport.h"
#include "platform/db/Connection.h"

namespace zarv {

// What the connection settings say, read once: the options to open with and
// the connection text kept for display (it never holds the password).
struct ZARVDLL_EXPORT ConnectionSettings {
    db::ConnectionOptions options;
    QString connectionText;
    static ConnectionSettings fromStored();
    // The same, read again only when a setting was saved or a settings file
    // changed since the last reading (every data-access object asks).
    static ConnectionSettings current();
    // A reading of the settings file of `app` by `read`, kept the same way.
    static ConnectionSettings kept(const QString& app, ConnectionSettings (*read)());
    // The password this process's connections to the main database use instead
    // of the stored one (the database tool's, from its caller); held in memory
    // only, never stored, never read from the secret store meanwhile.
    static void usePassword(const QString& password);

    // The two kinds of database, as both connections build them: the
    // PostgreSQL server (a stored port 1433, empty or not a port means the
    // standard one), or the embedded file of a bare name or an absolute path.
    static ConnectionSettings server(const QString& host, const QString& port, const QString& name,
                                     const QString& uid, const QString& pwd);
    static ConnectionSettings embedded(const QString& name, const QString& defaultName);
};

// Where a connection's settings come from.
using SettingsReader = ConnectionSettings (*)();

class ZARVDLL_EXPORT ConnectDB {
public:
    explicit ConnectDB(SettingsReader read = &ConnectionSettings::current) : read_(read) {}
    ~ConnectDB();
    ConnectDB(const ConnectDB&) = delete;
    ConnectDB& operator=(const ConnectDB&) = delete;

    // True while no working connection is held.
    bool ErrConnect() const { return errConnect_; }
    void setErrConnect(bool v) { errConnect_ = v; }

    // The dotted IPv4 address of a host name, or "" when it does not resolve.
    static QString LookupIPAddress(const QString& sHostName);

    // Reads the settings and opens the connection; a failure is shown as the
    // library's message and leaves ErrConnect true.
    void Connect();  // the ConnectDB operation
    // The held connection; nullptr before a good connect and after DBConnClose.
    db::Connection* DBConnect() const { return conn_.get(); }
    void DBConnClose();

    const QString& connectionText() const { return text_; }

private:
    SettingsReader read_;
    bool errConnect_ = true;
    std::unique_ptr<db::Connection> conn_;
    QString text_;
};

}  // namespace zarv
