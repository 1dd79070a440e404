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

// User names compare as the database compares them: no trailing blanks, Latin letters without case.
bool sameUser(const QString& a, const QString& b) {
    return withoutTrailingBlanks(a).compare(withoutTrailingBlanks(b), Qt::CaseInsensitive) == 0;
}

void sleepFor(int ms) { QThread::msleep(ms); }
QDateTime systemNow() { return QDateTime::currentDateTime(); }

std::mutex hooksLock;
mPower::Wait loginWait = &sleepFor;
mPower::Clock loginClock = &systemNow;

mPower::Wait waitHook() {
    std::lock_guard<std::mutex> lock(hooksLock);
    return loginWait;
}
QDateTime nowOnClock() {
    mPower::Clock c;
    {
        std::lock_guard<std::mutex> lock(hooksLock);
        c = loginClock;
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
// The longest a try waits for the tries of its name before it; a later stored time
// is taken as this far ahead.
constexpr int kLongestQueueMs = 4 * mPower::kMaxDelayMs;

// The wrong passwords in a row of one user name, in the database (LoginThrottle), so
// that every desk counts them. Each try takes its turn first: it waits for the tries
// of the name before it, at any desk, and holds the name for the delay it gets if it
// is wrong, so desks trying at once are answered one by one.
// A failure here never decides a login: the password check alone does.
class Throttle {
public:
    Throttle(db::Connection& c, const QString& user) : c_(c), user_(withoutTrailingBlanks(user)) {}

    // Takes this try's turn and gives how long to wait for it (0: at once).
    int takeTurn(const QDateTime& now) {
        answerAt_ = now;
        if (!applies()) return 0;
        try {
            db::Unit unit(c_);
            db::runStatement(c_, QStringLiteral("INSERT INTO LoginThrottle (UserN, Failures) VALUES (?, 0) "
                                                "ON CONFLICT (UserN) DO NOTHING"),
                             {user_});
            // Takes the row's lock, so that the turns of the name follow one another.
            db::runStatement(c_, QStringLiteral("UPDATE LoginThrottle SET Failures = Failures WHERE UserN = ?"), {user_});
            QSqlQuery q = db::runStatement(c_, QStringLiteral("SELECT Failures, HeldUntil FROM LoginThrottle WHERE UserN = ?"),
                                           {user_});
            if (!q.next()) return 0;
            const int delay = delayAfter(q.value(0).toInt());
            QDateTime turn = QDateTime::fromString(q.value(1).toString(), kHeldForm);
            q.finish();
            if (!turn.isValid() || turn < now) turn = now;
            turn = std::min(turn, now.addMSecs(kLongestQueueMs));
            const QDateTime held = turn.addMSecs(delay);
            db::runStatement(c_, QStringLiteral("UPDATE LoginThrottle SET HeldUntil = ? WHERE UserN = ?"),
                             {held > now ? QVariant(held.toString(kHeldForm)) : QVariant(), user_});
            unit.commit();
            answerAt_ = held;
            return int(now.msecsTo(turn));
        } catch (const std::exception&) {
            answerAt_ = now;
            return 0;
        }
    }

    // Counts a wrong password and gives what is left of its delay at that time: none
    // for the first kFreeTries in a row, then doubling.
    int failed(const QDateTime& now) {
        if (!applies()) return 0;
        try {
            db::runStatement(c_, QStringLiteral("UPDATE LoginThrottle SET Failures = Failures + 1 WHERE UserN = ?"), {user_});
        } catch (const std::exception&) {
        }
        return answerAt_ > now ? int(std::min<qint64>(now.msecsTo(answerAt_), kLongestQueueMs)) : 0;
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
    QDateTime answerAt_;
};

}  // namespace

mPower::Wait mPower::setWait(Wait w) {
    std::lock_guard<std::mutex> lock(hooksLock);
    Wait before = loginWait;
    loginWait = w ? w : &sleepFor;
    return before;
}

mPower::Clock mPower::setClock(Clock c) {
    std::lock_guard<std::mutex> lock(hooksLock);
    Clock before = loginClock;
    loginClock = c ? c : &systemNow;
    return before;
}

bool mPower::TestPower(int PowerId) const {
    return rights_.contains(QStringLiteral(",%1,").arg(PowerId), Qt::CaseInsensitive);
}

bool mPower::TestPwd(const QString& UserN, const QString& Pwd) {
    matchedUser_.clear();
    matchedId_ = 0;
    unreachable_ = false;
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
        if (!call.DBConnected()) {
            unreachable_ = true;
            return false;
        }
        return throttled(*call.connection(), UserN, [&] { return checkPassword(call, UserN, Pwd, checkedAHash); });
    } catch (const std::exception&) {
    }
    return false;
}

bool mPower::throttled(db::Connection& c, const QString& UserN, const std::function<bool()>& check) {
    Throttle throttle(c, UserN);
    if (const int turn = throttle.takeTurn(nowOnClock())) waitHook()(turn);
    if (check()) {
        throttle.passed();
        return true;
    }
    // Only a wrong password waits, before its answer: the desk's next try finds the delay over.
    if (const int delay = throttle.failed(nowOnClock())) waitHook()(delay);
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
