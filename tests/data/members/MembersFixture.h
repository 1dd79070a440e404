#pragma once
// The contracts and customers of the hire fixture, and around them: payment
// reminders of one contract in each state (open, paid, cleared) and one of
// another contract; deposits awaiting refund, refunded and settled; blacklist
// entries in force, lifted, not yet in force and one whose customer is gone;
// members of both kinds beside a casual customer and one without a type;
// top-ups and receipts. Every ID is above 32,767.
#include "tests/data/hire/HireFixture.h"

namespace zarv::test {

class MembersFixture : public HireFixture {
protected:
    void SetUp() override;

    // Reminders: open, paid and cleared of kPactOpenEast (due 2024-05-03), open of kPactOpenNoFee.
    static constexpr int kOpen = 90001, kPaid = 90002, kCleared = 90003, kOpenOther = 90004;
    // Deposits: awaiting refund (C0801, C0802), refunded with 0, settled.
    static constexpr int kHeld = 91001, kRefunded = 91002, kSettled = 91003, kHeldWest = 91004;
    // Blacklist: in force (C0801), lifted (C0802), from ten days on (C0803), customer gone.
    static constexpr int kInForce = 92001, kLifted = 92002, kComing = 92003, kOrphan = 92004;
    // Members: an individual, a company, a casual customer, a company without a type.
    static constexpr int kPerson = 40110, kCompany = 40111, kCasual = 40112, kUntyped = 40113;
    static constexpr int kTopUp = 93001, kTopUpNoNumber = 93002, kTopUpWest = 93003;
    // Receipts at 2024-05-03 00:00:00, 2024-05-03 23:59:59, 2024-05-04 00:00:00, 2024-05-02 12:00:00.
    static constexpr int kMidnight = 94001, kLate = 94002, kNextMidnight = 94003, kDayBefore = 94004;

    QString jf(const char* column, const QString& number) const;
    QString customer(const char* column, const QString& number) const;
    // Sets the initial account password, the DB_CSMM setting.
    void setInitialPassword(const QString& text) const;
};

// Stored numbers compare as numbers, whatever text form the engine gives them.
inline double amount(const QString& text) { return text.toDouble(); }

}  // namespace zarv::test
