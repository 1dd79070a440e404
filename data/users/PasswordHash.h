#pragma once
// The stored form of a user's password: Argon2id through libsodium. The stored
// text's own "$argon2id$" prefix tells it from a password still in clear.
// Trailing blanks of a password never count.
#include <QString>

#include "data/ZarvExport.h"

namespace zarv {

ZARVDLL_EXPORT bool isHashedPassword(const QString& stored);
// Throws std::runtime_error when the hash cannot be made (out of memory).
ZARVDLL_EXPORT QString hashPassword(const QString& password);
// Whether a typed password matches a stored one in either form. An empty or
// blank stored password matches nothing.
ZARVDLL_EXPORT bool passwordMatches(const QString& stored, const QString& typed);
// Whether a stored hash was made with weaker settings than hashPassword uses now.
ZARVDLL_EXPORT bool needsRehash(const QString& stored);
// Spends the time of one check against a stored hash, matching nothing: a
// login for a user name that is not there takes as long as a wrong password.
ZARVDLL_EXPORT void checkAgainstNothing(const QString& typed);
// The text less the spaces at its end, which count neither in a password nor in
// a user name.
ZARVDLL_EXPORT QString withoutTrailingBlanks(const QString& s);

}  // namespace zarv
