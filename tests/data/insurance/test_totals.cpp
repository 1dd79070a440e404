// The accident totals: the parts in, the four totals and VZong out, exact.
#include <gtest/gtest.h>

#include "data/insurance/AccidentTotals.h"

namespace zarv::test {
namespace {

// The result of parse is dereferenced unchecked, so pass only text that is a valid number.
// Decimals are built from text so that no binary rounding gets into the expected values.
Decimal d(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

TEST(AccidentTotals, TheTotalsFollowFromTheParts) {
    // The expected values follow from the parts. In the first row costs = 100 + 50 + 25 = 175,
    // balance = 200 - 175 = 25, rescue = 30 + 20 = 50 and ledger = 50 - 25 = 25.
    struct Case {
        const char* what;
        const char *thirdParty, *medical, *other, *paid;
        std::array<const char*, 6> fees;
        const char *costs, *balance, *rescue, *ledger;
    };
    // Balance and ledger may be negative. In the last row 40 - 100 gives -60, and the ledger is 10
    // - (-60) = 70. The row in tenths needs 0.1 + 0.2 to be exactly 0.3, which doubles would miss.
    const Case cases[] = {
        {"paid more than the costs", "100", "50", "25", "200", {"30", "20", "0", "0", "0", "0"}, "175", "25", "50",
         "25"},
        {"paid less than the fees", "100", "50", "25", "300", {"0", "0", "0", "0", "0", "0"}, "175", "125", "0",
         "-125"},
        {"fees in tenths", "0", "0", "0", "0", {"0.1", "0.2", "0", "0", "0", "0"}, "0", "0", "0.3", "0.3"},
        {"costs above the payment", "100", "0", "0", "40", {"0", "0", "0", "0", "0", "10"}, "100", "-60", "10",
         "70"},
    };
    for (const Case& c : cases) {
        AccidentParts parts{d(c.thirdParty), d(c.medical), d(c.other), d(c.paid), {}};
        for (size_t i = 0; i < 6; ++i) parts.rescueFees[i] = d(c.fees[i]);
        const AccidentTotals t = accidentTotals(parts);
        EXPECT_EQ(t.costs, d(c.costs)) << c.what;
        EXPECT_EQ(t.balance, d(c.balance)) << c.what;
        EXPECT_EQ(t.rescue, d(c.rescue)) << c.what;
        EXPECT_EQ(t.ledger, d(c.ledger)) << c.what;
        EXPECT_EQ(t.vZong, d(c.costs)) << c.what << ": VZong counts the medical costs once";
    }
}

TEST(AccidentTotals, AChangeOfTheMedicalCostsMovesVZong) {
    AccidentParts parts{d("100"), d("50"), d("25"), d("200"), {}};
    const Decimal before = accidentTotals(parts).vZong;
    parts.medical = d("80");
    // Medical costs rise from 50 to 80, so vZong must rise by 30; counting them twice would give
    // 60.
    EXPECT_EQ(accidentTotals(parts).vZong - before, d("30"));
}

}  // namespace
}  // namespace zarv::test
