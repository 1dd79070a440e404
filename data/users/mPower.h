#pragma once
// The login check and the user's rights.
#include <QString>

#include "data/ZarvExport.h"

namespace zarv {

class ZARVDLL_EXPORT mPower {
public:
    // Whether the loaded rights list holds the right: ",<id>," in the list.
    bool TestPower(int PowerId) const;
    // Loads the rights of the account TestPwd last matched for this user name
    // (or of the user name's account). A NULL list reads as no rights. Throws
    // db::DbError when the database cannot be read; the list then stays.
    void GetPowerS(const QString& UserN);
    // Whether an account of that user name has that password. Trailing blanks
    // count in neither; a password still stored in clear, or hashed with
    // older settings, is accepted and stored hashed anew at once. Any failure
    // gives false. An unknown user name takes as long as a wrong password, and
    // after kFreeTries wrong passwords for one user name each further try
    // waits longer (doubling up to kMaxDelayMs) until a good login.
    bool TestPwd(const QString& UserN, const QString& Pwd);

    static constexpr int kFreeTries = 3;
    static constexpr int kFirstDelayMs = 500;
    static constexpr int kMaxDelayMs = 30000;
    // How a try waits (tests record the waits instead); returns the one before.
    using Wait = void (*)(int ms);
    static Wait setWait(Wait w);
    // Forgets every count of wrong passwords (tests).
    static void forgetFailures();

    const QString& rights() const { return rights_; }

private:
    bool checkPassword(const QString& UserN, const QString& Pwd);

    QString rights_;
    QString matchedUser_;
    int matchedId_ = 0;
};

}  // namespace zarv
