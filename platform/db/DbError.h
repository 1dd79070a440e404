#pragma once
// An error of the database layer: a number and a description, as the platform's
// data-access errors carried them.
#include <QString>
#include <exception>

namespace zarv::db {

namespace errc {
// Engine errors carry the engine's own number where it has one. Errors raised
// by this layer use these numbers.
inline constexpr int ProcedureRefused = 50000;   // a procedure's guard said no
inline constexpr int ValueTooLong = 50001;       // a value longer than its column or parameter
inline constexpr int TypeMismatch = 50002;       // a value that cannot take the parameter's type
inline constexpr int UnknownProcedure = 50003;
inline constexpr int WrongArgumentCount = 50004;
inline constexpr int RecordsetState = 50005;     // closed, not updatable, no current row
inline constexpr int RowNotFound = 50006;        // the row to update is gone
inline constexpr int Duplicate = 50007;          // a unique value given twice
inline constexpr int NotConnected = 50008;
// Engine refusals by class (EngineErrors.h).
inline constexpr int OutOfRange = 50009;     // a number beyond its column
inline constexpr int ValueMissing = 50010;   // a required value left empty
inline constexpr int ValueRefused = 50011;   // a reference or rule of the schema not met
inline constexpr int Busy = 50012;           // another desk held the data too long
inline constexpr int UnitFailed = 50013;     // an earlier step of the unit failed
// Refusals at connect (Connection::open).
inline constexpr int DatabaseMissing = 50014;   // no database of that name (file or server)
inline constexpr int PasswordMissing = 50015;   // the server asks for a password none gave
inline constexpr int LoginRefused = 50016;      // the server refused the login (password, role, right)
inline constexpr int ServerUnreachable = 50017; // no server answered at the address and port (or it is starting or stopping)
inline constexpr int NoServerLine = 50018;      // pg_hba.conf has no line for this login, database and computer
inline constexpr int ConnectionFailed = -2147467259;  // the driver's generic failure
}  // namespace errc

// What a failed statement was doing: a lost connection loses a write's
// changes, a read's rows only.
enum class Access { Read, Write };

class DbError : public std::exception {
public:
    DbError(int number, QString description)
        : number_(number), description_(std::move(description)), what_(description_.toUtf8()) {}
    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};

}  // namespace zarv::db
