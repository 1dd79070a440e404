#pragma once
// The connection to the vehicle exchange database, opened from the exchange
// settings (application "Korvalis远程网1"): an empty address means the
// embedded SQLite file named by DB_Nam, any other the PostgreSQL server.
#include <QString>
#include <memory>

#include "data/ZarvExport.h"
#include "data/connection/ConnectDB.h"

namespace zarv {

class ZARVDLL_EXPORT ConnectDB1 {
public:
    ConnectDB1() = default;
    ~ConnectDB1();
    ConnectDB1(const ConnectDB1&) = delete;
    ConnectDB1& operator=(const ConnectDB1&) = delete;

    // What the exchange settings say, read once; the text never holds the password.
    static ConnectionSettings settings();

    bool ErrConnect() const { return errConnect_; }
    void setErrConnect(bool v) { errConnect_ = v; }

    static QString LookupIPAddress(const QString& sHostName) { return ConnectDB::LookupIPAddress(sHostName); }

    // Opens the exchange database; a failure shows the library's message and
    // leaves ErrConnect true.
    void Connect();  // the ConnectDB operation
    db::Connection* DBConnect() const { return conn_.get(); }
    void DBConnClose();

    const QString& connectionText() const { return text_; }

private:
    bool errConnect_ = true;
    std::unique_ptr<db::Connection> conn_;
    QString text_;
};

}  // namespace zarv
