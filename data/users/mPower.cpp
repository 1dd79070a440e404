#include "data/users/mPower.h"

#include <QHash>
#include <algorithm>
#include <QThread>
#include <mutex>

#include "data/frame/Frame.h"
#include "data/users/PasswordHash.h"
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

std::mutex failuresLock;
mPower::Wait wait = &sleepFor;

// Wrong passwords in a row, by user name as the database compares it.
QHash<QString, int>& failures() {
    static QHash<QString, int> f;
    return f;
}

QString userKey(const QString& user) { return withoutTrailingBlanks(user).toLower(); }

int delayAfter(int wrong) {
    if (wrong < mPower::kFreeTries) return 0;
    const int doublings = std::min(wrong - mPower::kFreeTries, 16);
    return std::min(mPower::kFirstDelayMs << doublings, mPower::kMaxDelayMs);
}

}  // namespace

mPower::Wait mPower::setWait(Wait w) {
    std::lock_guard<std::mutex> lock(failuresLock);
    Wait before = wait;
    wait = w ? w : &sleepFor;
    return before;
}

void mPower::forgetFailures() {
    std::lock_guard<std::mutex> lock(failuresLock);
    failures().clear();
}

bool mPower::TestPower(int PowerId) const {
    return rights_.contains(QStringLiteral(",%1,").arg(PowerId), Qt::CaseInsensitive);
}

bool mPower::TestPwd(const QString& UserN, const QString& Pwd) {
    const QString key = userKey(UserN);
    int delay = 0;
    Wait waitNow = nullptr;
    {
        std::lock_guard<std::mutex> lock(failuresLock);
        delay = delayAfter(failures().value(key));
        waitNow = wait;
    }
    if (delay > 0) waitNow(delay);
    const bool good = checkPassword(UserN, Pwd);
    std::lock_guard<std::mutex> lock(failuresLock);
    if (good)
        failures().remove(key);
    else
        ++failures()[key];
    return good;
}

bool mPower::checkPassword(const QString& UserN, const QString& Pwd) {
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
