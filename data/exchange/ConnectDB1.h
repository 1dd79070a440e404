#pragma once
// The connection to the vehicle exchange database: the main connection's, opened
// from the exchange settings (application "Korvalis远程网1") instead. An empty
// address means the embedded SQLite file named by DB_Nam, any other the
// PostgreSQL server.
#include "data/ZarvExport.h"
#include "data/connection/ConnectDB.h"

namespace zarv {

class ZARVDLL_EXPORT ConnectDB1 : public ConnectDB {
public:
    ConnectDB1() : ConnectDB(&ConnectDB1::current) {}

    // What the exchange settings say; the text never holds the password.
    static ConnectionSettings settings();
    // The same, read again only when a setting was saved or a settings file changed.
    static ConnectionSettings current();
};

}  // namespace zarv
