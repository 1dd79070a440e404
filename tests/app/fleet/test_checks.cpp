// The number test every window's checks share.
#include <gtest/gtest.h>

#include "app/common/Checks.h"

namespace zarv::test {
namespace {

// Each text goes through isNumeric as it stands, blanks included: " 12 " fails because nothing is
// trimmed first.
TEST(NumberCheck, DigitsPassLettersDashesAndInnerBlanksFail) {
    struct Case {
        const char* text;
        bool number;
    };
    // The rule is narrower than a usual conversion to double: 1e3 fails, and so do full-width
    // digits, while a point may lead or end the number.
    const Case cases[] = {
        {"0", true},      {"0.00", true}, {"123456.78", true}, {"-5", true},        {"+1.5", true},
        {".5", true},     {"5.", true},   {"1e3", false},      {" 12 ", false},     {"", false},
        {" ", false},     {"12a", false}, {"010-8888", false}, {"010 8888", false}, {"1,5", false},
        {"1.2.3", false}, {"e3", false},  {"-", false},        {".", false},        {"１２", false},
    };
    for (const Case& c : cases) EXPECT_EQ(app::isNumeric(QString::fromUtf8(c.text)), c.number) << c.text;
}

}  // namespace
}  // namespace zarv::test
