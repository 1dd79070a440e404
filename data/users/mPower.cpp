#include "data/users/mPower.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <mutex>

#include "data/frame/Frame.h"
#include "data/users/PasswordHash.h"
#include "platform/db/Command.h"
#include "platform/db/DbError.h"

namespace zarv {

namespace {

QString withoutTrailingBlanks(QString s) {
    int n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    s.truncate(n);
    return s;
}

// User names compare as the database compares them: no trailing blanks, Latin letters without case.
bool sameUser(const QString& a, const QString& b) {
    return withoutTrailingBlanks(a).compare(withoutTrailingBlanks(b), Qt::CaseInsensitive) == 0;
}

void sleepFor(int ms) { QThread::msleep(ms); }
QDateTime systemNow() { return QDateTime::currentDateTime(); }

std::mutex hooksLock;
mPower::Wait wait = &sleepFor;
mPower::Clock clock = &systemNow;

mPower::Wait waitHook() {
    std::lock_guard<std::mutex> lock(hooksLock);
    return wait;
}
QDateTime nowOnClock() {
    mPower::Clock c;
    {
        std::lock_guard<std::mutex> lock(hooksLock);
        c = clock;
    }
    return c();
}

int delayAfter(int wrong) {
    if (wrong < mPower::kFreeTries) return 0;
    const int doublings = std::min(wrong - mPower::kFreeTries, 16);
    return std::min(mPower::kFirstDelayMs << doublings, mPower::kMaxDelayMs);
}

constexpr int kUserNameSize = 25;  // Employee.UserN
const QString kHeldForm = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// The wrong passwords in a row of one user name, in the database (LoginThrottle), so
// that every desk counts them and waits out the delay another desk's wrong try set.
// A failure here never decides a login: the password check alone does.
class Throttle {
public:
    Throttle(db::Connection& c, const QString& user) : c_(c), user_(withoutTrailingBlanks(user)) {}

    // How long a try waits before its check: what is left of the delay of the last
    // wrong try (0: none), never more than the longest delay.
    int heldFor(const QDateTime& now) const {
        if (!applies()) return 0;
        try {
            QSqlQuery q = db::runStatement(c_, QStringLiteral("SELECT HeldUntil FROM LoginThrottle WHERE UserN = ?"), {user_});
            if (!q.next()) return 0;
            const QDateTime until = QDateTime::fromString(q.value(0).toString(), kHeldForm);
            if (!until.isValid() || until <= now) return 0;
            return int(std::min<qint64>(now.msecsTo(until), mPower::kMaxDelayMs));
        } catch (const std::exception&) {
            return 0;
        }
    }

    // Counts a wrong password and gives its delay, which the next try of the name waits
    // out too: none for the first kFreeTries in a row, then doubling.
    int failed(const QDateTime& now) {
        if (!applies()) return 0;
        try {
            db::Unit unit(c_);
            db::runStatement(c_, QStringLiteral("INSERT INTO LoginThrottle (UserN, Failures) VALUES (?, 0) "
                                                "ON CONFLICT (UserN) DO NOTHING"),
                             {user_});
            db::runStatement(c_, QStringLiteral("UPDATE LoginThrottle SET Failures = Failures + 1 WHERE UserN = ?"), {user_});
            QSqlQuery q = db::runStatement(c_, QStringLiteral("SELECT Failures FROM LoginThrottle WHERE UserN = ?"), {user_});
            const int delay = q.next() ? delayAfter(q.value(0).toInt() - 1) : 0;
            q.finish();
            db::runStatement(c_, QStringLiteral("UPDATE LoginThrottle SET HeldUntil = ? WHERE UserN = ?"),
                             {delay > 0 ? QVariant(now.addMSecs(delay).toString(kHeldForm)) : QVariant(), user_});
            unit.commit();
            return delay;
        } catch (const std::exception&) {
            return 0;
        }
    }

    // The right password: the name starts afresh.
    void passed() {
        if (!applies()) return;
        try {
            db::runStatement(c_, QStringLiteral("DELETE FROM LoginThrottle WHERE UserN = ?"), {user_});
        } catch (const std::exception&) {
        }
    }

private:
    // A name longer than any user name has no account to guess at.
    bool applies() const { return !user_.isEmpty() && user_.size() <= kUserNameSize; }

    db::Connection& c_;
    const QString user_;
};

}  // namespace

mPower::Wait mPower::setWait(Wait w) {
    std::lock_guard<std::mutex> lock(hooksLock);
    Wait before = wait;
    wait = w ? w : &sleepFor;
    return before;
}

mPower::Clock mPower::setClock(Clock c) {
    std::lock_guard<std::mutex> lock(hooksLock);
    Clock before = clock;
    clock = c ? c : &systemNow;
    return before;
}

bool mPower::TestPower(int PowerId) const {
    return rights_.contains(QStringLiteral(",%1,").arg(PowerId), Qt::CaseInsensitive);
}

bool mPower::TestPwd(const QString& UserN, const QString& Pwd) {
    matchedUser_.clear();
    matchedId_ = 0;
    bool checkedAHash = false;
    // Every answer costs one hash check, so that timing tells no user names.
    struct Spend {
        const QString& typed;
        bool& done;
        ~Spend() {
            if (!done) checkAgainstNothing(typed);
        }
    } spend{Pwd, checkedAHash};
    if (withoutTrailingBlanks(UserN).isEmpty()) return false;  // the empty name is every employee without a login
    try {
        Frame call;
        if (!call.DBConnected()) return false;
        Throttle throttle(*call.connection(), UserN);
        if (const int held = throttle.heldFor(nowOnClock())) waitHook()(held);
        if (checkPassword(call, UserN, Pwd, checkedAHash)) {
            throttle.passed();
            return true;
        }
        // Only a wrong password waits, before its answer: the desk's next try finds the delay over.
        if (const int delay = throttle.failed(nowOnClock())) waitHook()(delay);
    } catch (const std::exception&) {
    }
    return false;
}

bool mPower::checkPassword(Frame& call, const QString& UserN, const QString& Pwd, bool& checkedAHash) {
    try {
        call.ExecuteSql(QStringLiteral("select EmployeeID, Password from Employee where UserN = ? order by EmployeeID"),
                        {UserN});
        db::Recordset& rs = call.SqlResultRs();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QVariant stored = rs.value(QStringLiteral("Password"));
            if (stored.isNull()) continue;
            const QString text = stored.toString();
            bool match = false;
            bool inClear = false;
            bool older = false;
            if (isHashedPassword(text)) {
                match = passwordMatches(text, Pwd);
                checkedAHash = true;
                older = match && needsRehash(text);
            } else {
                // A password in clear compares exactly, Latin case included.
                inClear = true;
                match = !text.isEmpty() && withoutTrailingBlanks(text) == withoutTrailingBlanks(Pwd);
            }
            if (!match) continue;
            matchedUser_ = UserN;
            matchedId_ = rs.value(QStringLiteral("EmployeeID")).toInt();
            if (inClear || older) {
                try {
                    rs.setValue(QStringLiteral("Password"), hashPassword(Pwd));
                    rs.update();
                } catch (const std::exception&) {
                    // The login stands; the hash is written at the next good login.
                }
            }
            return true;
        }
    } catch (const std::exception&) {
    }
    return false;
}

void mPower::GetPowerS(const QString& UserN) {
    Frame call;
    if (matchedId_ > 0 && sameUser(UserN, matchedUser_))
        call.ExecuteSql(QStringLiteral("select Powers from Employee where EmployeeID = ?"), {matchedId_});
    else
        call.ExecuteSql(QStringLiteral("select Powers from Employee where UserN = ? and UserN <> '' order by EmployeeID"),
                        {UserN});
    db::Recordset& rs = call.SqlResultRs();  // closed after a failure: reading it throws
    if (rs.recordCount() == 0) {
        rights_.clear();
        return;
    }
    rs.moveFirst();
    const QVariant v = rs.value(QStringLiteral("Powers"));
    rights_ = v.isNull() ? QString() : v.toString();
}

}  // namespace zarv
