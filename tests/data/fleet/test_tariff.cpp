// The tariff at its boundaries: the self-drive tiers (7/8 and 29/30 days), the
// month rate and its extra days, the half day with driver, the discount, the
// day count and the penalty rates of each mode.
#include <gtest/gtest.h>

#include "data/fleet/Tariff.h"

namespace zarv {
namespace {

Decimal d(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

RentRates sedan() {
    RentRates r;
    r.daily = d("200");
    r.dailyW = d("170");
    r.month = d("4500");
    r.halfDayD = d("120");
    r.dailyD = d("350");
    r.monthD = d("9000");
    r.limitKm = d("300");
    r.perKm = d("1.5");
    r.perHour = d("30");
    r.perKmD = d("2");
    r.perHourD = d("40");
    return r;
}

struct RentCase {
    HireMode mode;
    int days;
    bool halfDay;
    const char* discount;
    const char* rent;
};

TEST(Tariff, RentFollowsTheTiersOfEachMode) {
    const RentCase cases[] = {
        {HireMode::SelfDrive, 1, false, "1", "200"},
        {HireMode::SelfDrive, 7, false, "1", "1400"},     // last day of the daily rate
        {HireMode::SelfDrive, 8, false, "1", "1360"},     // first day of the 8-to-29 rate
        {HireMode::SelfDrive, 29, false, "1", "4930"},    // last day before the month
        {HireMode::SelfDrive, 30, false, "1", "4500"},    // the month rate
        {HireMode::SelfDrive, 31, false, "1", "4650"},    // plus a thirtieth per further day
        {HireMode::SelfDrive, 45, false, "1", "6750"},
        {HireMode::SelfDrive, 0, false, "1", "200"},      // a hire within one day is a day
        {HireMode::SelfDrive, 1, true, "1", "200"},       // no half days without a driver
        {HireMode::SelfDrive, 8, false, "0.85", "1156"},
        {HireMode::SelfDrive, 31, false, "0.9", "4185"},
        {HireMode::WithDriver, 1, true, "1", "120"},      // half a day
        {HireMode::WithDriver, 1, true, "0.8", "96"},
        {HireMode::WithDriver, 1, false, "1", "350"},
        {HireMode::WithDriver, 8, false, "1", "2800"},    // no 8-day tier with a driver
        {HireMode::WithDriver, 29, false, "1", "10150"},
        {HireMode::WithDriver, 30, false, "1", "9000"},
        {HireMode::WithDriver, 31, false, "0.95", "8835"},
    };
    for (const RentCase& c : cases)
        EXPECT_EQ(hireRent(sedan(), c.mode, c.days, d(c.discount), c.halfDay).toFixed(2), d(c.rent).toFixed(2))
            << (c.mode == HireMode::WithDriver ? "with driver, " : "self-drive, ") << c.days << " days"
            << (c.halfDay ? " (half)" : "") << " at " << c.discount;
}

TEST(Tariff, ExtraDaysOfAMonthAreExactToTheFen) {
    RentRates r;
    r.month = d("1000");  // a thirtieth is 33.333...
    EXPECT_EQ(hireRent(r, HireMode::SelfDrive, 31, d("1")).toFixed(2), QStringLiteral("1033.33"));
    EXPECT_EQ(hireRent(r, HireMode::SelfDrive, 32, d("1")).toFixed(2), QStringLiteral("1066.67"));
    EXPECT_EQ(hireRent(r, HireMode::SelfDrive, 60, d("1")).toFixed(2), QStringLiteral("2000.00"));
    // The discount applies before the rounding, not to a rounded rent.
    EXPECT_EQ(hireRent(r, HireMode::SelfDrive, 31, d("0.3")).toFixed(2), QStringLiteral("310.00"));
}

TEST(Tariff, DaysRunFromTheStartToThePlannedEnd) {
    const QDate start(2024, 2, 27);
    EXPECT_EQ(hireDays(start, start), 1);
    EXPECT_EQ(hireDays(start, QDate(2024, 2, 28)), 1);
    EXPECT_EQ(hireDays(start, QDate(2024, 3, 5)), 7);  // across 29 February
    EXPECT_EQ(hireDays(start, QDate(2024, 3, 28)), 30);
    EXPECT_EQ(hireDays(start, QDate(2024, 2, 26)), std::nullopt);
    EXPECT_EQ(hireDays(QDate(), start), std::nullopt);
}

TEST(Tariff, PenaltiesUseThePerKmAndPerHourRatesOfTheMode) {
    struct Case {
        HireMode mode;
        const char *km, *hours, *penalty;
    };
    const Case cases[] = {
        {HireMode::SelfDrive, "10", "0", "15"},   // UnitPaiy per km
        {HireMode::SelfDrive, "0", "2", "60"},    // HourPaiy per hour
        {HireMode::WithDriver, "10", "0", "20"},  // UnitPaiyD per km
        {HireMode::WithDriver, "0", "2", "80"},   // HourPaiyD per hour
        {HireMode::WithDriver, "3.5", "1.5", "67"},
        {HireMode::SelfDrive, "-5", "-1", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hirePenalty(sedan(), c.mode, d(c.km), d(c.hours)).toFixed(2), d(c.penalty).toFixed(2))
            << c.km << " km, " << c.hours << " h";
    EXPECT_EQ(excessKm(sedan(), 2, d("650")).toString(), QStringLiteral("50"));
    EXPECT_EQ(excessKm(sedan(), 2, d("600")).toString(), QStringLiteral("0"));
}

TEST(Tariff, RatesAreReadFromAModelsPriceTable) {
    VehicleItem r;
    r.letDailyHireCharge(QStringLiteral("200"));
    r.letDailyHireChargeW(QStringLiteral("170"));
    r.letMonthHireCharge3(QStringLiteral("120"));
    r.letUnitPaiyD(QStringLiteral("2"));
    r.letHourPaiyD(QStringLiteral("40"));
    r.letWeekHireCharge(QStringLiteral("999"));
    const RentRates rates = RentRates::fromRecord(r);
    EXPECT_EQ(hireRent(rates, HireMode::SelfDrive, 8, d("1")).toString(), QStringLiteral("1360"));
    EXPECT_EQ(hireRent(rates, HireMode::WithDriver, 1, d("1"), true).toString(), QStringLiteral("120"));
    EXPECT_EQ(hirePenalty(rates, HireMode::WithDriver, d("1"), d("1")).toString(), QStringLiteral("42"));
    EXPECT_TRUE(hireRent(rates, HireMode::SelfDrive, 30, d("1")).isZero());  // no month rate set
}

// A new contract's tier from its days and mode, and its rent: day tiers whole
// yuan (exact product rounded once, halves to even), month and half day to the fen.
struct TierCase {
    HireMode mode;
    int days;
    bool halfDay;
    const char* previous;
    const char* daily;  // the rate the tier uses
    const char* factor;
    const char* tier;
    const char* rent;  // "" for no rent
};

TEST(Tariff, ANewContractsTierAndRent) {
    const TierCase cases[] = {
        {HireMode::SelfDrive, 1, false, "", "200", "1", "1-7日租", "200"},
        {HireMode::SelfDrive, 7, false, "", "200", "1", "1-7日租", "1400"},
        {HireMode::SelfDrive, 8, false, "", "170", "1", "8-29日租", "1360"},
        {HireMode::SelfDrive, 29, false, "", "1200", "1", "8-29日租", "34800"},  // beyond 16 bits
        {HireMode::SelfDrive, 30, false, "", "3000", "1", "月租", "3000"},
        {HireMode::SelfDrive, 35, false, "", "3000", "1", "月租", "3500"},
        {HireMode::SelfDrive, 35, false, "", "3000", "0.9", "月租", "3150"},
        {HireMode::SelfDrive, 31, false, "", "1000", "1", "月租", "1033.33"},  // exact to the fen
        {HireMode::SelfDrive, 1, false, "", "125", "0.5", "1-7日租", "62"},    // 62.5 to the even 62
        {HireMode::SelfDrive, 1, false, "", "127", "0.5", "1-7日租", "64"},    // 63.5 to the even 64
        {HireMode::SelfDrive, 3, false, "", "150", "1", "1-7日租", "450"},
        {HireMode::SelfDrive, 3, false, "", "133", "0.9", "1-7日租", "359"},   // 359.1
        {HireMode::SelfDrive, 0, false, "1-7日租", "200", "1", "1-7日租", "0"},  // same day keeps its tier
        {HireMode::SelfDrive, -2, false, "", "200", "1", "", ""},
        {HireMode::SelfDrive, 10, true, "", "200", "1", "8-29日租", "2000"},   // half day counts only with driver
        {HireMode::WithDriver, 1, false, "", "350", "1", "日租", "350"},
        {HireMode::WithDriver, 29, false, "", "350", "1", "日租", "10150"},
        {HireMode::WithDriver, 30, false, "", "9000", "1", "月租", "9000"},
        {HireMode::WithDriver, 10, true, "", "120", "0.95", "半日租", "114"},  // one half day whatever the days
        {HireMode::WithDriver, 1, false, "", "125", "0.5", "日租", "62"},
        {HireMode::WithDriver, 0, false, "日租", "350", "1", "日租", "0"},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ", " << c.days << " days, rate " << c.daily
                                        << " x " << c.factor);
        const QString tier = rentalTier(c.mode, c.days, c.halfDay, QString::fromUtf8(c.previous));
        EXPECT_EQ(tier, QString::fromUtf8(c.tier));
        RentRates r;
        r.daily = r.dailyW = r.month = r.halfDayD = r.dailyD = r.monthD = d(c.daily);
        const std::optional<Decimal> rent = tierRent(r, c.mode, tier, c.days, d(c.factor));
        EXPECT_EQ(rent ? rent->toString() : QString(), QString::fromLatin1(c.rent));
    }
}

TEST(Tariff, HalvesRoundToTheEvenNeighbour) {
    const std::pair<const char*, const char*> cases[] = {
        {"62.5", "62"}, {"63.5", "64"}, {"62.51", "63"}, {"62.49", "62"}, {"-62.5", "-62"}, {"-63.5", "-64"}, {"7", "7"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(roundHalfEven(d(in)).toString(), QString::fromLatin1(out)) << in;
}

TEST(Tariff, TheDailyRentIsTheRentOverTheDaysToTheFen) {
    const struct {
        const char* rent;
        const char* days;
        const char* daily;
    } cases[] = {{"810", "3", "270"},     {"188", "3", "62.67"},  {"100", "3", "33.33"}, {"0.25", "10", "0.02"},
                 {"0.35", "10", "0.04"},  // exact halves to the even fen
                 {"125", "1.5", "83.33"}, {"810", "0", "0"},     {"0", "3", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(dailyRent(d(c.rent), d(c.days)).toString(), QString::fromLatin1(c.daily)) << c.rent << "/" << c.days;
}

}  // namespace
}  // namespace zarv
