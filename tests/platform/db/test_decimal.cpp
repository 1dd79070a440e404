// zarv::Decimal: the exact numbers money and rates travel in.
#include <gtest/gtest.h>

#include <limits>

#include <QVariant>
#include <optional>

#include "platform/db/Decimal.h"

// Readable failures for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// gtest finds PrintTo by argument-dependent lookup, so the Qt overloads must sit in the global
// namespace, where the Qt types live, and not in the anonymous namespace below.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

using zarv::Decimal;
using zarv::Rounding;

namespace {

// Builds a Decimal from a literal for the tests that are not about parsing. Text that fails to
// parse is reported as a test failure, and the caller goes on with a default Decimal.
Decimal dec(const char* text) {
    const auto d = Decimal::parse(QString::fromUtf8(text));
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot be
    // used in a function that returns one.
    EXPECT_TRUE(d.has_value()) << "test value does not parse: " << text;
    return d.value_or(Decimal());
}

// ---------------------------------------------------------------- parse

struct ParseCase {
    const char* input;
    const char* expected;  // nullptr: refused
};

// Found through ParseCase's own namespace. Without it gtest would show the struct as raw bytes in
// a failure.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

// Carries only the parameter type. The suite name is part of the generated test names, which lets
// each instantiation below reuse the prefix "Table".
class DecimalParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParse, ReadsPlainDecimalTextOnly) {
    const ParseCase& c = GetParam();
    const auto d = Decimal::parse(QString::fromUtf8(c.input));
    if (!c.expected) {
        // The message is evaluated only when the expectation fails, that is when d holds a value,
        // so reading through d here never touches an empty optional.
        EXPECT_FALSE(d.has_value()) << "accepted as " << d->toString().toStdString();
        return;
    }
    // Must stop the test here, since the next line reads through d.
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->toString(), QString::fromUtf8(c.expected));
}

// Outer whitespace, a leading plus and a bare point beside digits are accepted, while inner
// spaces, commas and exponents are refused. Trailing zeros drop out of the text, so "12.50" reads
// back as "12.5". The two long integers mark the edge of a signed 64-bit value:
// 9223372036854775807 fits and one more is refused, not wrapped or clamped.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalParse,
    ::testing::Values(
        ParseCase{"12.50", "12.5"},
        ParseCase{"-0.25", "-0.25"},
        ParseCase{".5", "0.5"},
        ParseCase{"  3 ", "3"},
        ParseCase{"\t7\n", "7"},
        ParseCase{"+4", "4"},
        ParseCase{"-0", "0"},
        ParseCase{"1.", "1"},
        ParseCase{"0.000000001", "0.000000001"},
        ParseCase{"9223372036854775807", "9223372036854775807"},
        ParseCase{"1e3", nullptr},
        ParseCase{"", nullptr},
        ParseCase{"   ", nullptr},
        ParseCase{"abc", nullptr},
        ParseCase{"-", nullptr},
        ParseCase{".", nullptr},
        ParseCase{"1.2.3", nullptr},
        ParseCase{"1 000", nullptr},
        ParseCase{"12,5", nullptr},
        ParseCase{"9223372036854775808", nullptr},
        ParseCase{"123456789012345678901.5", nullptr}));

// ---------------------------------------------------------------- toFixed

struct FixedCase {
    const char* input;
    int places;
    const char* expected;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.input << " to " << c.places; }

class DecimalToFixed : public ::testing::TestWithParam<FixedCase> {};

// Covers both directions of toFixed: padding with zeros when the value has fewer places than
// asked, and rounding by magnitude when it has more, so that a value and its negative round alike.
TEST_P(DecimalToFixed, RoundsHalfAwayFromZero) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(dec(c.input).toFixed(c.places), QString::fromUtf8(c.expected));
}

// 99.995 is 9999.5 hundredths, which rounds to 10000 and carries into a new digit, "100.00".
// -0.004 is -0.4 hundredths, which rounds to zero and so loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalToFixed,
    ::testing::Values(
        FixedCase{"12.5", 2, "12.50"},
        FixedCase{"7", 2, "7.00"},
        FixedCase{"2.345", 2, "2.35"},
        FixedCase{"2.344", 2, "2.34"},
        FixedCase{"-2.345", 2, "-2.35"},
        FixedCase{"-2.344", 2, "-2.34"},
        FixedCase{"1.005", 2, "1.01"},  // wrong through a double
        FixedCase{"0.125", 2, "0.13"},  // no rounding to even
        FixedCase{"0.5", 0, "1"},
        FixedCase{"-0.5", 0, "-1"},
        FixedCase{"2.5", 0, "3"},
        FixedCase{"99.995", 2, "100.00"},
        FixedCase{"-0.25", 2, "-0.25"},
        FixedCase{"-0.5", 2, "-0.50"},
        FixedCase{"-0.005", 2, "-0.01"},
        FixedCase{"-0.004", 2, "0.00"},  // no "-0.00"
        FixedCase{"0.05", 1, "0.1"}));

// ---------------------------------------------------------------- arithmetic

TEST(DecimalArithmetic, SumsAreExact) {
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
    EXPECT_EQ((dec("0.1") + dec("0.2")).toString(), QStringLiteral("0.3"));
    EXPECT_EQ(dec("0.3") - dec("0.1"), dec("0.2"));

    // Relies on a default Decimal being zero. 0.01 has no exact binary form, so the same thousand
    // additions in a double would gather error, while here they must give exactly 10.
    Decimal total;
    for (int i = 0; i < 1000; ++i) total += dec("0.01");
    EXPECT_EQ(total, Decimal::fromInt(10));
    EXPECT_EQ(total.toFixed(2), QStringLiteral("10.00"));

    // Three times 33.33 is 99.99, so exactly one hundredth must be left over.
    Decimal balance = dec("100");
    for (int i = 0; i < 3; ++i) balance -= dec("33.33");
    EXPECT_EQ(balance.toString(), QStringLiteral("0.01"));
}

struct ProductCase {
    const char* a;
    const char* b;
    const char* expected;
};

void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.a << " * " << c.b; }

class DecimalProduct : public ::testing::TestWithParam<ProductCase> {};

// Exact while the product fits, then rounded half away from zero to kMaxScale places.
TEST_P(DecimalProduct, IsExactThenRoundedToMaxScale) {
    const ProductCase& c = GetParam();
    EXPECT_EQ((dec(c.a) * dec(c.b)).toString(), QString::fromUtf8(c.expected));
}

// 0.12345 squared is 0.0152399025, ten places, so the final 5 rounds up to 0.015239903. The wide
// product is exactly 12351850962.5185173945. At 9 places its digits exceed a signed 64-bit
// integer, so it keeps 8. Rounding must happen once, from the exact product: going through 9
// places would give ...517395 and then ...51740 instead of ...51739.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalProduct,
    ::testing::Values(
        ProductCase{"19.99", "3", "59.97"},
        ProductCase{"0.1", "0.1", "0.01"},
        ProductCase{"-1.5", "2.5", "-3.75"},
        ProductCase{"280", "0.85", "238"},
        ProductCase{"0.12345", "0.12345", "0.015239903"},
        ProductCase{"0.000015", "0.0001", "0.000000002"},
        ProductCase{"-0.000015", "0.0001", "-0.000000002"},
        // too wide for 64 bits at 9 places: rounded to the places that fit
        ProductCase{"12345678.123456789", "1000.5", "12351850962.51851739"}));

// ---------------------------------------------------------------- fromDouble / fromVariant

struct DoubleCase {
    double input;
    const char* expected;
};

void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.expected; }

class DecimalFromDouble : public ::testing::TestWithParam<DoubleCase> {};

// Fifteen digits are few enough to hide binary noise: 0.1 + 0.2 is 0.30000000000000004 at
// seventeen digits but 0.3 at fifteen.
TEST_P(DecimalFromDouble, TakesFifteenSignificantDigits) {
    EXPECT_EQ(Decimal::fromDouble(GetParam().input).toString(), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecimalFromDouble,
    ::testing::Values(
        DoubleCase{0.1 + 0.2, "0.3"},
        DoubleCase{19.99 * 3, "59.97"},
        DoubleCase{1.005, "1.005"},
        DoubleCase{-0.25, "-0.25"},
        DoubleCase{100.0, "100"},
        DoubleCase{0.00001, "0.00001"},
        DoubleCase{1234567.89, "1234567.89"},
        DoubleCase{1e15, "1000000000000000"}));

// A decimal as a double is the double nearest its value, the one its text reads as.
TEST(DecimalToDouble, GivesTheDoubleItsTextReadsAs) {
    // Several of these have more digits than the 53 bits of a double can hold. Converting the
    // digits to a double and then dividing by a power of ten can round twice and land on a
    // neighbouring double. 9007199254740993 is 2^53 + 1, halfway between two doubles.
    const char* const texts[] = {"0",          "0.1",         "-0.3",          "12345.67",         "35802.45",
                                 "0.000000001", "1.005",      "9007199254740991", "90071992547409.93",
                                 "9007199254740993", "-92233720368547758.07", "922337203.6854775807"};
    for (const char* t : texts) {
        const std::optional<Decimal> d = Decimal::parse(QString::fromLatin1(t));
        ASSERT_TRUE(d) << t;
        // Exact equality is intended: a result one step away from the nearest double must fail.
        EXPECT_EQ(d->toDouble(), QString::fromLatin1(t).toDouble()) << t;
    }
}

TEST(DecimalFromVariant, TakesTextNumbersAndDecimals) {
    EXPECT_EQ(Decimal::fromVariant(QStringLiteral(" 12.50 ")), dec("12.5"));
    EXPECT_EQ(Decimal::fromVariant(40000), Decimal::fromInt(40000));
    // Five billion does not fit in 32 bits, so this fails if the value is narrowed to an int on
    // the way.
    EXPECT_EQ(Decimal::fromVariant(qlonglong(5000000000LL)), Decimal::fromInt(5000000000LL));
    EXPECT_EQ(Decimal::fromVariant(0.1 + 0.2), dec("0.3"));
    EXPECT_EQ(Decimal::fromVariant(QVariant::fromValue(dec("-7.25"))), dec("-7.25"));

    EXPECT_FALSE(Decimal::fromVariant(QVariant()).has_value());
    // A variant that has the type QString but holds a null value, unlike the one above, which has
    // no type at all.
    EXPECT_FALSE(Decimal::fromVariant(QVariant(QMetaType::fromType<QString>())).has_value());
    EXPECT_FALSE(Decimal::fromVariant(QStringLiteral("abc")).has_value());
    EXPECT_FALSE(Decimal::fromVariant(QString()).has_value());
    // NaN and the infinities are no amount (they used to read as 0).
    EXPECT_FALSE(Decimal::fromVariant(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(Decimal::fromVariant(-std::numeric_limits<double>::infinity()).has_value());
    // A float is stored in a QVariant under its own type, apart from double, so it needs its own
    // check.
    EXPECT_FALSE(Decimal::fromVariant(std::numeric_limits<float>::infinity()).has_value());
}

// ---------------------------------------------------------------- compare

struct CompareCase {
    // Built from units and scale, not from text, so that the table can state the scale of each
    // side: Decimal(150, 2) is 150 hundredths.
    Decimal a;
    Decimal b;
    int expected;  // sign of a.compare(b)
};

void PrintTo(const CompareCase& c, std::ostream* os) {
    *os << c.a.toString().toStdString() << " vs " << c.b.toString().toStdString();
}

class DecimalCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(DecimalCompare, ComparesValuesNotScales) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(c.a.compare(c.b), c.expected);
    // Swapping the sides must flip the sign, which also runs each pair with the larger scale on
    // the other side. The operators below must agree with compare.
    EXPECT_EQ(c.b.compare(c.a), -c.expected);
    EXPECT_EQ(c.a == c.b, c.expected == 0);
    EXPECT_EQ(c.a < c.b, c.expected < 0);
}

// Comparing raw units would fail here: 2 is less than 1999, but at three places 2 becomes 2000 and
// is greater. Likewise -5 tenths is -50 hundredths, below -25, although -5 is above -25.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalCompare,
    ::testing::Values(
        CompareCase{Decimal(150, 2), Decimal(15, 1), 0},    // 1.50 = 1.5
        CompareCase{Decimal(3, 0), Decimal(3000, 3), 0},    // 3 = 3.000
        CompareCase{Decimal(0, 4), Decimal(0, 0), 0},
        CompareCase{Decimal(2, 0), Decimal(1999, 3), 1},    // 2 > 1.999
        CompareCase{Decimal(10, 0), Decimal(999, 2), 1},    // 10 > 9.99
        CompareCase{Decimal(1, 1), Decimal(10001, 5), -1},  // 0.1 < 0.10001
        CompareCase{Decimal(-5, 1), Decimal(-25, 2), -1},   // -0.5 < -0.25
        CompareCase{Decimal(-1, 9), Decimal(0, 0), -1}));

struct DivideCase {
    const char* dividend;
    const char* divisor;
    int places;
    Rounding rounding;
    const char* quotient;  // nullptr: no quotient
};

class DecimalDivide : public ::testing::TestWithParam<DivideCase> {};

TEST_P(DecimalDivide, RoundsOnceAsNamed) {
    const DivideCase& c = GetParam();
    const std::optional<Decimal> q =
        Decimal::parse(QString::fromLatin1(c.dividend))->divided(*Decimal::parse(QString::fromLatin1(c.divisor)),
                                                                   c.places, c.rounding);
    // A zero divisor gives an empty result, whether it is written "0" or "0.00".
    if (!c.quotient) {
        EXPECT_FALSE(q.has_value());
        return;
    }
    ASSERT_TRUE(q.has_value());
    // toFixed pads 270 to "270.00". It would also round a quotient that came back with too many
    // places, but half away from zero: an unrounded 0.125 would print as 0.13 and fail the
    // half-even case that expects 0.12.
    EXPECT_EQ(q->toFixed(c.places), QString::fromLatin1(c.quotient));
}

// 0.25 / 2 is 0.125, a tie between 12 and 13 hundredths: half-even takes 12, half-away takes 13.
// 200 / 3 is no tie, so it goes to the nearer 66.67. The negative rows show that ties are settled
// by magnitude, with the sign kept.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalDivide,
    ::testing::Values(DivideCase{"810", "3", 2, Rounding::HalfEven, "270.00"},
                      DivideCase{"100", "3", 2, Rounding::HalfEven, "33.33"},
                      DivideCase{"200", "3", 2, Rounding::HalfEven, "66.67"},
                      DivideCase{"0.25", "2", 2, Rounding::HalfEven, "0.12"},          // exact half, even below
                      DivideCase{"0.35", "2", 2, Rounding::HalfEven, "0.18"},          // exact half, even above
                      DivideCase{"0.25", "2", 2, Rounding::HalfAwayFromZero, "0.13"},
                      DivideCase{"-0.25", "2", 2, Rounding::HalfAwayFromZero, "-0.13"},
                      DivideCase{"-0.25", "2", 2, Rounding::HalfEven, "-0.12"},
                      DivideCase{"7", "-2", 0, Rounding::HalfEven, "-4"},              // -3.5 to the even -4
                      DivideCase{"1", "0.3", 4, Rounding::HalfEven, "3.3333"},
                      DivideCase{"9999999999.99", "0.01", 2, Rounding::HalfEven, "999999999999.00"},
                      DivideCase{"5", "0", 2, Rounding::HalfEven, nullptr},
                      DivideCase{"5", "0.00", 2, Rounding::HalfEven, nullptr}));

}  // namespace
