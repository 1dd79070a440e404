/*
 * Turns passwords into Argon2id text and checks typed ones against what is stored. Hashing and
 * checking both cut trailing spaces and encode as UTF-8 first, so both sides work on the same
 * bytes. Stored text without the Argon2id prefix is compared directly, without libsodium.
 */
#include "data/users/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace zarv {

namespace {

QByteArray passwordBytes(const QString& s) { return withoutTrailingBlanks(s).toUtf8(); }

void ensureSodium() {
    // The static runs sodium_init once, even with several threads calling. It gives 1 when the
    // library was already started, so only a negative result is a failure.
    static const int ready = sodium_init();
    if (ready < 0) throw std::runtime_error("libsodium could not start");
}

}  // namespace

QString withoutTrailingBlanks(const QString& s) {
    // Only the space character is cut, not tabs: "ab  " goes from n = 4 to 2, and a text of
    // nothing but spaces becomes empty.
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

bool isHashedPassword(const QString& stored) {
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

QString hashPassword(const QString& password) {
    ensureSodium();
    const QByteArray pw = passwordBytes(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, pw.constData(), pw.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("password hash failed");
    return QString::fromLatin1(out);
}

bool passwordMatches(const QString& stored, const QString& typed) {
    // An empty stored password is no password: nothing matches it.
    if (!isHashedPassword(stored)) {
        const QByteArray clear = passwordBytes(stored);
        return !clear.isEmpty() && clear == passwordBytes(typed);
    }
    ensureSodium();
    const QByteArray s = stored.trimmed().toLatin1();
    const QByteArray pw = passwordBytes(typed);
    return crypto_pwhash_str_verify(s.constData(), pw.constData(), pw.size()) == 0;
}

bool needsRehash(const QString& stored) {
    if (!isHashedPassword(stored)) return false;
    ensureSodium();
    const QByteArray s = stored.trimmed().toLatin1();
    // The call gives 1 for other settings and -1 for a text it cannot read; both count as needing
    // a new hash.
    return crypto_pwhash_str_needs_rehash(s.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0;
}

void checkAgainstNothing(const QString& typed) {
    // A hash of a random password, made once with the current settings.
    static const QString nothing = [] {
        ensureSodium();
        unsigned char random[32];
        randombytes_buf(random, sizeof random);
        // Hex turns the 32 bytes into 64 plain characters, so no zero byte or encoding step alters
        // them.
        return hashPassword(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex()));
    }();
    (void)passwordMatches(nothing, typed);
}

}  // namespace zarv
