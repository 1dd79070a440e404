#pragma once
// Every landed write called by its name with arguments by parameter name, on a
// small fixture: two shops, an employee, two makes and two models, five vehicles
// (two free, one on an open contract, one withdrawn, one on its way to another
// shop), a settled contract, two
// customers with member accounts and one without, a violation, a loan, a
// transfer request, a seller, a payment reminder and a ledger row. A snapshot of every
// table tells whether a refused write left the database as it was.
#include <QStringList>
#include <QVariantHash>

#include "data/ZarvDBCall.h"
#include "data/frame/MethodTable.h"
#include "tests/support/DataFixture.h"

namespace zarv::test {

// Arguments by parameter name, without "@" and case; a parameter not named is
// empty text (none for a number parameter, 0 for a number argument).
using Args = QVariantHash;

// `a` with the arguments of `more` over it.
inline Args with(Args a, const Args& more) {
    for (auto it = more.begin(); it != more.end(); ++it) a.insert(it.key(), it.value());
    return a;
}

class WritesFixture : public DataFixture {
protected:
    void SetUp() override;

    // Every row of every table, as text.
    QStringList snapshot() const;

    // Calls the write on `call`, its arguments made of `base` with `changes` over it.
    static void invoke(Frame& call, const char* method, const Args& base, const Args& changes = {});
    // The error the call throws (number 0 when it throws none).
    static db::DbError refusal(Frame& call, const char* method, const Args& base, const Args& changes = {});

    static constexpr int kEast = 41001, kWestLatin = 41002;
    static constexpr int kClerk = 60001;
    static constexpr int kAlpha = 40001, kBeta = 40002, kSedan = 50001, kCoupe = 50002;  // no vehicle is a Coupe
    static constexpr int kFree = 70001, kFree2 = 70002, kRented = 70003, kWithdrawn = 70004, kMoving = 70005;
    static constexpr int kWang = 40100, kQian = 40101, kLi = 40102;
    static constexpr int kOpen = 80001, kSettled = 80002;
    static constexpr int kViolation = 42001, kLoan = 43001, kSeller = 44001, kRequest = 45001, kTransfer = 46001;
};

}  // namespace zarv::test
