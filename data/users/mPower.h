#pragma once
// The login check and the user's rights.
#include <QDateTime>
#include <QString>
#include <functional>

#include "data/ZarvExport.h"

namespace zarv {

class Frame;
namespace db {
class Connection;
}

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
    // gives false. An unknown user name takes as long as a wrong password.
    // Wrong passwords in a row are counted per user name in the database
    // (LoginThrottle), so every desk counts them: after kFreeTries, each
    // further wrong one waits longer before its answer (doubling up to
    // kMaxDelayMs), and the tries of a name take turns: a try at any desk
    // first waits out the delays of the tries before it. The right password
    // is answered without a delay of its own and starts the name afresh.
    bool TestPwd(const QString& UserN, const QString& Pwd);
    // Whether the last TestPwd could not connect to check (its object said why).
    bool unreachable() const { return unreachable_; }
    // Runs a password check of a user name of that database under the same
    // count and turns: check says whether the password was right.
    static bool throttled(db::Connection& c, const QString& UserN, const std::function<bool()>& check);

    static constexpr int kFreeTries = 3;
    static constexpr int kFirstDelayMs = 500;
    static constexpr int kMaxDelayMs = 30000;
    // How a try waits (tests record the waits instead); returns the one before.
    using Wait = void (*)(int ms);
    static Wait setWait(Wait w);
    // The time the delays are counted in (tests give their own); returns the one before.
    using Clock = QDateTime (*)();
    static Clock setClock(Clock c);

    const QString& rights() const { return rights_; }

private:
    bool checkPassword(Frame& call, const QString& UserN, const QString& Pwd, bool& checkedAHash);

    QString rights_;
    bool unreachable_ = false;
    QString matchedUser_;
    int matchedId_ = 0;
};

}  // namespace zarv
