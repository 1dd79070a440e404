// The login check, the user's rights and the user password.
#include <gtest/gtest.h>

#include <sodium.h>

#include <algorithm>
#include <numeric>
#include <thread>

#include "data/ZarvDBCall.h"
#include "data/users/PasswordHash.h"
#include "data/users/mPower.h"
#include "tests/support/DbTest.h"

namespace zarv::test {
namespace {

class LoginTest : public DbTest {
protected:
    // Writes the row directly, so the password is stored just as given, hashed or clear. A null
    // QVariant stores NULL.
    int addUser(const QString& user, const QVariant& password, const QVariant& powers, const QVariant& shop = QStringLiteral("东城店")) {
        exec(QStringLiteral("INSERT INTO Employee (EmployeeName, UserN, Password, Powers, Posi) VALUES (?, ?, ?, ?, ?)"),
             {QString(QStringLiteral("员工") + user), user, password, powers, shop});
        // Found by user name, so no two accounts may bear the same name at the same time; the test
        // that uses "pair" twice renames the first one before adding the second.
        return scalar(QStringLiteral("SELECT EmployeeID FROM Employee WHERE UserN = ?"), {user}).toInt();
    }
    QString stored(const QString& user) {
        return scalar(QStringLiteral("SELECT Password FROM Employee WHERE UserN = ?"), {user}).toString();
    }
};

// Rights are kept as text with a comma on both sides of each code. ",11," must grant 11 but not 1,
// though the digit occurs in it.
TEST_F(LoginTest, RightsListHoldsOnlyWholeCodes) {
    addUser(QStringLiteral("u11"), QStringLiteral("p"), QStringLiteral(",11,"));
    addUser(QStringLiteral("many"), QStringLiteral("p"), QStringLiteral(",0,,3,,12,,147,"));
    mPower power;
    for (int n : {0, 1, 11, 147}) EXPECT_FALSE(power.TestPower(n)) << "before any load: " << n;

    power.GetPowerS(QStringLiteral("u11"));
    EXPECT_TRUE(power.TestPower(11));
    EXPECT_FALSE(power.TestPower(1));
    EXPECT_FALSE(power.TestPower(-11));

    power.GetPowerS(QStringLiteral("MANY  "));  // user names: no trailing blanks, no Latin case
    for (int n : {0, 3, 12, 147}) EXPECT_TRUE(power.TestPower(n)) << n;
    // 1, 2, 14 and 47 all occur as pieces of 12 or 147, so a plain text search would wrongly grant
    // them.
    for (int n : {1, 2, 14, 47}) EXPECT_FALSE(power.TestPower(n)) << n;

    // Right 0 was granted just before, so this also shows that loading an unknown user drops the
    // list of the last one.
    power.GetPowerS(QStringLiteral("nobody"));
    EXPECT_FALSE(power.TestPower(0));
}

TEST_F(LoginTest, MissingRightsListIsNoRightsAndAFailedReadKeepsTheOldOne) {
    addUser(QStringLiteral("nulls"), QStringLiteral("p"), QVariant());
    addUser(QStringLiteral("boss"), QStringLiteral("p"), QStringLiteral(",5,"));
    mPower power;
    power.GetPowerS(QStringLiteral("nulls"));
    EXPECT_TRUE(power.rights().isEmpty());
    power.GetPowerS(QStringLiteral("boss"));
    // From here on reads fail. The list loaded for "boss" must outlive the exception, so right 5
    // is still there.
    breakConnection();
    EXPECT_THROW(power.GetPowerS(QStringLiteral("boss")), db::DbError);
    EXPECT_TRUE(power.TestPower(5));
}

TEST_F(LoginTest, PasswordsInEitherFormIgnoreTrailingBlanks) {
    addUser(QStringLiteral("hashed"), hashPassword(QStringLiteral("Geheim 9")), QStringLiteral(",1,"));
    addUser(QStringLiteral("clear"), QStringLiteral("Abc123"), QStringLiteral(",1,"));
    // Only blanks at the end are ignored: "Geheim" without its " 9" is refused. Case counts in
    // passwords but not in user names. No name is given more than three wrong passwords in a row,
    // so none of these tries has to wait.
    struct Case {
        const char* user;
        const char* typed;
        bool accepted;
    } cases[] = {
        {"hashed", "Geheim 9", true},   {"hashed", "Geheim 9     ", true}, {"hashed", "geheim 9", false},
        {"hashed", "Geheim", false},    {"hashed", "", false},             {"HASHED  ", "Geheim 9", true},
        {"clear", "Abc123   ", true},   {"clear", "abc123", false},       {"nobody", "Abc123", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        // A new object for each case, so no account matched earlier can influence the answer.
        mPower power;
        EXPECT_EQ(power.TestPwd(QString::fromUtf8(c.user), QString::fromUtf8(c.typed)), c.accepted)
            << c.user << " / '" << c.typed << "'";
    }
}

TEST_F(LoginTest, ClearPasswordIsHashedAtTheFirstGoodLogin) {
    addUser(QStringLiteral("old"), QStringLiteral("start1"), QStringLiteral(",2,"));
    mPower power;
    EXPECT_FALSE(power.TestPwd(QStringLiteral("old"), QStringLiteral("wrong")));
    EXPECT_EQ(stored(QStringLiteral("old")), QStringLiteral("start1"));  // a refused login changes nothing
    // Typed with a blank at the end, yet the hash stored now must also match "start1" without it,
    // as the try after next shows.
    EXPECT_TRUE(power.TestPwd(QStringLiteral("old"), QStringLiteral("start1 ")));
    const QString now = stored(QStringLiteral("old"));
    EXPECT_TRUE(isHashedPassword(now)) << now.toStdString();
    // A fresh object has to read the stored hash; nothing of the first login helps it.
    EXPECT_TRUE(mPower().TestPwd(QStringLiteral("old"), QStringLiteral("start1")));
    // The clear text was compared with regard to case, and the hash must not loosen that.
    EXPECT_FALSE(mPower().TestPwd(QStringLiteral("old"), QStringLiteral("START1")));
}

// The clock of the delays and the waits of the tries, recorded instead of slept: a
// wait moves the clock on by what it waited.
QDateTime clockNow;
// A global, like the clock, because the hooks are plain functions without an object to write to.
// The second desks' threads are joined before the test goes on, so two threads do not use it at
// once.
std::vector<int> waits;
QDateTime onClock() { return clockNow; }
void recordWait(int ms) {
    waits.push_back(ms);
    // Without this step a delay already waited out would still lie ahead on the clock, and the
    // next try would wait for it again.
    clockNow = clockNow.addMSecs(ms);
}

class ThrottleTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // A fixed moment, so the HeldUntil texts can be compared to the millisecond.
        clockNow = QDateTime(QDate(2024, 5, 3), QTime(9, 0));
        waits.clear();
        // The hooks belong to the class, not to one object, so they also reach desks on other
        // threads. The previous function is returned and kept for TearDown.
        wait_ = mPower::setWait(&recordWait);
        clock_ = mPower::setClock(&onClock);
    }
    void TearDown() override {
        // Without this, later tests in the same program would go on using the recorder and the
        // standing clock.
        mPower::setWait(wait_);
        mPower::setClock(clock_);
        LoginTest::TearDown();
    }
    // What the database holds for a user name: "failures/held until", "" for no row.
    QString held(const QString& user) {
        // A name with failures but no delay reads "3/-"; a name without a row gives an empty text.
        return scalar(QStringLiteral("SELECT CAST(Failures AS TEXT) || '/' || COALESCE(HeldUntil, '-') FROM LoginThrottle "
                                     "WHERE UserN = ?"),
                      {user})
            .toString();
    }
    // One try and the waits it made.
    std::vector<int> tried(mPower& desk, const char* user, const char* password, bool good) {
        // Cleared first, so the result holds the waits of this try alone, in the order they were
        // made.
        waits.clear();
        EXPECT_EQ(desk.TestPwd(QString::fromLatin1(user), QString::fromLatin1(password)), good) << user << " " << password;
        return waits;
    }

private:
    mPower::Wait wait_ = nullptr;
    mPower::Clock clock_ = nullptr;
};

using Waits = std::vector<int>;

TEST_F(ThrottleTest, WrongPasswordsForOneNameWaitLongerAndTheRightOneDoesNot) {
    addUser(QStringLiteral("slow"), hashPassword(QStringLiteral("right")), QStringLiteral(",1,"));
    addUser(QStringLiteral("other"), hashPassword(QStringLiteral("right")), QStringLiteral(",1,"));
    mPower power;
    // Three wrong passwords are free, the fourth costs 500 ms and the fifth 1000. "SLOW " counts
    // towards "slow", while "other" has its own count. The right password is not delayed and sets
    // the count back, so the next wrong one is free again. A name without an account is counted in
    // the same way.
    struct Try {
        const char* user;
        const char* password;
        bool good;
        int waited;  // 0: no wait before the answer
    } tries[] = {
        {"slow", "a", false, 0},     {"slow", "b", false, 0},    {"SLOW ", "c", false, 0},
        {"slow", "d", false, 500},   {"other", "x", false, 0},   {"slow", "e", false, 1000},
        {"slow", "right", true, 0},  {"slow", "f", false, 0},    {"nobody", "a", false, 0},
        {"nobody", "a", false, 0},   {"nobody", "a", false, 0},  {"nobody", "a", false, 500},
    };
    for (const Try& t : tries)
        EXPECT_EQ(tried(power, t.user, t.password, t.good), t.waited ? Waits{t.waited} : Waits{}) << t.user << " " << t.password;
    // One wrong try is already counted, so the try checked below is the 32nd in a row. A delay
    // that went on growing would be far beyond the limit by then.
    for (int i = 0; i < 30; ++i) power.TestPwd(QStringLiteral("slow"), QStringLiteral("wrong"));
    EXPECT_EQ(tried(power, "slow", "wrong", false), Waits{mPower::kMaxDelayMs}) << "the wait stops growing";
}

TEST_F(ThrottleTest, DesksShareTheCountOfANameInTheDatabase) {
    addUser(QStringLiteral("wang"), hashPassword(QStringLiteral("right")), QStringLiteral(",1,"));
    addUser(QStringLiteral("li"), hashPassword(QStringLiteral("right")), QStringLiteral(",1,"));
    mPower first;
    for (const char* typed : {"a", "b", "c"}) EXPECT_EQ(tried(first, "wang", typed, false), Waits{});
    EXPECT_EQ(held(QStringLiteral("wang")), QStringLiteral("3/-"));

    // A second desk, on a thread and a connection of its own, goes on from the count.
    std::thread([this] {
        // An object, thread and connection of its own share only the database with the first desk,
        // so the wait of 500 ms proves that the count comes from there.
        mPower second;
        EXPECT_EQ(tried(second, "wang ", "d", false), Waits{500});
        EXPECT_EQ(tried(second, "li", "d", false), Waits{}) << "another name has a count of its own";
    }).join();
    // The fourth failure fell at 09:00:00 and its delay is 500 ms, so the name is held until half
    // a second later.
    EXPECT_EQ(held(QStringLiteral("wang")), QStringLiteral("4/2024-05-03 09:00:00.500"));
    EXPECT_EQ(held(QStringLiteral("li")), QStringLiteral("1/-"));

    // A wrong try at a desk while another desk's delay runs waits it out, then its own.
    exec(QStringLiteral("UPDATE LoginThrottle SET HeldUntil = '2024-05-03 09:00:02.500' WHERE UserN = 'wang'"));
    // The clock stands at 09:00:00.500 after the last wait. The name is held until 02.500, which
    // makes 2000 ms; then the fifth failure adds its own 1000 ms and holds the name until 03.500.
    EXPECT_EQ(tried(first, "wang", "e", false), (Waits{2000, 1000}));
    EXPECT_EQ(held(QStringLiteral("wang")), QStringLiteral("5/2024-05-03 09:00:03.500"));

    // The right password starts the name afresh, at every desk.
    EXPECT_EQ(tried(first, "wang", "right", true), Waits{});
    // The good login removes the row itself instead of setting the count to 0.
    EXPECT_EQ(held(QStringLiteral("wang")), QString());
    std::thread([this] {
        mPower second;
        EXPECT_EQ(tried(second, "wang", "f", false), Waits{});
    }).join();
    EXPECT_EQ(held(QStringLiteral("wang")), QStringLiteral("1/-"));
}

// Eight desks try one name at the same moment (the clock stands still): their
// passwords are checked one after another, a delay apart, not all at once.
thread_local std::vector<int>* deskWaits = nullptr;
// Each thread points deskWaits at its own list, so no lock is needed. Unlike recordWait it leaves
// the clock alone: all eight desks must see the same moment.
void recordDeskWait(int ms) {
    if (deskWaits) deskWaits->push_back(ms);
}

TEST_F(ThrottleTest, DesksTryingAtOnceAreAnsweredInTurn) {
    addUser(QStringLiteral("wang"), hashPassword(QStringLiteral("right")), QStringLiteral(",1,"));
    // Three failures use up the free tries, so each of the eight wrong ones below is delayed.
    exec(QStringLiteral("INSERT INTO LoginThrottle (UserN, Failures) VALUES ('wang', 3)"));
    mPower::setWait(&recordDeskWait);
    constexpr int kDesks = 8;
    // Given its full size before the threads start, because they keep pointers to its elements and
    // growing it would move them.
    std::vector<std::vector<int>> waited(kDesks);
    std::vector<std::thread> desks;
    for (int i = 0; i < kDesks; ++i)
        desks.emplace_back([&waited, i] {
            deskWaits = &waited[i];
            EXPECT_FALSE(mPower().TestPwd(QStringLiteral("wang"), QStringLiteral("wrong")));
        });
    for (std::thread& d : desks) d.join();
    mPower::setWait(&recordWait);

    // Each wrong try waits its delay last: what a desk waited before that is when its
    // password was checked. The checks come one after another, at least a delay apart.
    std::vector<int> checkedAt;
    for (const std::vector<int>& w : waited) {
        // Needed before the next line, where end() - 1 would be invalid on an empty list.
        ASSERT_FALSE(w.empty());
        // Leaves out the last wait, the desk's own delay. A desk that waited 500 and then 1000 had
        // its password checked at 500.
        checkedAt.push_back(std::accumulate(w.begin(), w.end() - 1, 0));
    }
    // Which desk gets its turn first is chance, so the times are sorted before neighbours are
    // compared.
    std::sort(checkedAt.begin(), checkedAt.end());
    EXPECT_EQ(checkedAt.front(), 0);
    for (size_t i = 1; i < checkedAt.size(); ++i)
        EXPECT_GE(checkedAt[i] - checkedAt[i - 1], mPower::kFirstDelayMs) << "check " << i;
    // 3 + 8 = 11: had two desks read the same count and each added one, a failure would be missing
    // here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Failures FROM LoginThrottle WHERE UserN = 'wang'")).toInt(), 3 + kDesks);
}

TEST_F(LoginTest, HashOfOlderSettingsIsRaisedAtTheNextGoodLogin) {
    // sodium_init returns 1 when the library was already initialised, so only a negative result is
    // a failure.
    ASSERT_GE(sodium_init(), 0);
    char weak[crypto_pwhash_STRBYTES];
    // The lowest limits give a valid hash, only a cheaper one than the login makes. The 8 is the
    // length of "old pass".
    ASSERT_EQ(crypto_pwhash_str_alg(weak, "old pass", 8, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN,
                                    crypto_pwhash_ALG_ARGON2ID13), 0);
    addUser(QStringLiteral("veteran"), QString::fromLatin1(weak), QStringLiteral(",1,"));
    // Makes sure of the premise: if this hash already met the present settings, the test would
    // show nothing.
    ASSERT_TRUE(needsRehash(QString::fromLatin1(weak)));
    mPower power;
    EXPECT_FALSE(power.TestPwd(QStringLiteral("veteran"), QStringLiteral("wrong")));
    EXPECT_EQ(stored(QStringLiteral("veteran")), QString::fromLatin1(weak)) << "a wrong password changes nothing";
    EXPECT_TRUE(power.TestPwd(QStringLiteral("veteran"), QStringLiteral("old pass")));
    const QString now = stored(QStringLiteral("veteran"));
    // Three things together: the text was replaced, it meets the present settings, and it still
    // belongs to the same password.
    EXPECT_NE(now, QString::fromLatin1(weak));
    EXPECT_FALSE(needsRehash(now));
    EXPECT_TRUE(passwordMatches(now, QStringLiteral("old pass")));
}

TEST_F(LoginTest, RightsComeFromTheAccountThatMatched) {
    const int id = addUser(QStringLiteral("pair"), hashPassword(QStringLiteral("x1")), QStringLiteral(",7,"));
    mPower power;
    // The same object must check the password and load the rights, since it remembers which row
    // matched.
    ASSERT_TRUE(power.TestPwd(QStringLiteral("pair"), QStringLiteral("x1")));
    // The account is renamed after the check: the rights are still those of the row that matched.
    exec(QStringLiteral("UPDATE Employee SET UserN = 'renamed' WHERE EmployeeID = ?"), {id});
    addUser(QStringLiteral("pair"), hashPassword(QStringLiteral("other")), QStringLiteral(",99,"));
    // By name this would find the new "pair" with right 99; the remembered row still yields 7.
    power.GetPowerS(QStringLiteral("pair"));
    EXPECT_TRUE(power.TestPower(7));
    EXPECT_FALSE(power.TestPower(99));
}

// Refused, and told apart from a wrong password: the login says the connection's failure only.
TEST_F(LoginTest, UnconnectedObjectRefusesEveryLoginAndSaysItCouldNotCheck) {
    addUser(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral(",1,"));
    mPower power;
    EXPECT_FALSE(power.TestPwd(QStringLiteral("u"), QStringLiteral("wrong")));
    // A wrong password is a real answer from the database, so the object must not report it as
    // unreachable.
    EXPECT_FALSE(power.unreachable());
    breakConnection();
    // The password is right this time, so the refusal can only come from the lost connection.
    EXPECT_FALSE(power.TestPwd(QStringLiteral("u"), QStringLiteral("p")));
    EXPECT_TRUE(power.unreachable());
}

TEST_F(LoginTest, UserLookupsGiveShopAndNameOfTheAccount) {
    addUser(QStringLiteral("shopless"), QStringLiteral("p"), QStringLiteral(""), QVariant());
    addUser(QStringLiteral("west"), QStringLiteral("p"), QStringLiteral(""), QStringLiteral("西城店"));
    // Has no UserN at all; the lookup with an empty name at the end must not find this row.
    exec(QStringLiteral("INSERT INTO Employee (EmployeeName, Posi) VALUES ('no login', '总部')"));
    ZarvDBCall call;
    // Fatal, because item(1) on the next line needs a record. These collections count from 1.
    ASSERT_EQ(call.ShowWZByUN(QStringLiteral("west")).count(), 1);
    EXPECT_EQ(call.ShowWZByUN(QStringLiteral("west")).item(1).text(Employee::P_Posi), QStringLiteral("西城店"));
    EXPECT_EQ(call.ShowEmployeeByUN(QStringLiteral("west")).item(1).text(Employee::P_EmployeeName), QStringLiteral("员工west"));
    // A NULL shop reads as empty rather than failing the login.
    ASSERT_EQ(call.ShowWZByUN(QStringLiteral("shopless")).count(), 1);
    EXPECT_TRUE(call.ShowWZByUN(QStringLiteral("shopless")).item(1).isEmpty(Employee::P_Posi));
    EXPECT_EQ(call.ShowWZByUN(QStringLiteral("nobody")).count(), 0);
    EXPECT_EQ(call.ShowWZByUN(QString()).count(), 0);  // not the employees without a login
}

TEST_F(LoginTest, PasswordChangeStoresOnlyTheHash) {
    addUser(QStringLiteral("chg"), QStringLiteral("old pass"), QStringLiteral(""));
    ZarvDBCall call;
    auto before = call.ShowPassword(QStringLiteral("chg"));
    ASSERT_EQ(before.count(), 1);
    // The record that is read for the password does not carry the user name along.
    EXPECT_TRUE(before.item(1).isEmpty(Password::P_UserN));

    // The blanks at the end are not part of the new password: the login below succeeds without
    // them.
    call.ModifyPassword(QStringLiteral("chg"), QStringLiteral("new pass   "));
    auto after = call.ShowPassword(QStringLiteral("chg"));
    ASSERT_EQ(after.count(), 1);
    const QString hashed = after.item(1).text(Password::P_Password);
    EXPECT_TRUE(isHashedPassword(hashed));
    // Guards against a clear copy being kept beside the hash in the same column.
    EXPECT_FALSE(hashed.contains(QStringLiteral("new pass")));
    EXPECT_TRUE(mPower().TestPwd(QStringLiteral("chg"), QStringLiteral("new pass")));
    EXPECT_FALSE(mPower().TestPwd(QStringLiteral("chg"), QStringLiteral("old pass")));

    EXPECT_EQ(call.ShowPassword(QStringLiteral("nobody")).count(), 0);
    // Reading an unknown name gives an empty list, but changing its password must fail loudly, or
    // the user would believe it was stored.
    EXPECT_THROW(call.ModifyPassword(QStringLiteral("nobody"), QStringLiteral("x")), db::DbError);
}

}  // namespace
}  // namespace zarv::test
