#pragma once
// Storage for secrets (database passwords): kept out of the plain settings files.
//
// Two backends:
//  - the desktop secret store through QtKeychain (service "Zarv"), used only when
//    the build has QtKeychain, ZARV_SECRET_BACKEND is not "file", a QCoreApplication
//    exists and DBUS_SESSION_BUS_ADDRESS is set;
//  - otherwise, or when the desktop store has no backend or refuses access, the
//    file configDir()/secrets.ini (group "secrets"), readable and writable by its
//    owner only (mode 0600).
// Secret values are never logged.
#include <QString>
#include <optional>

namespace zarv::settings {

// The value stored under `name`, or nullopt when there is none (or it cannot be read).
// A stored empty text is returned as an empty text, not as nullopt.
std::optional<QString> readSecret(const QString& name);

// Stores `value` under `name`, replacing any earlier value. False when it could not
// be stored safely.
bool writeSecret(const QString& name, const QString& value);

// Removes the entry; true when no value is left under `name` (also when there was none).
bool removeSecret(const QString& name);

// "keychain" when calls would go to the desktop secret store now, otherwise "file".
QString secretBackendName();

}  // namespace zarv::settings
