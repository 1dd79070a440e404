/*
 * Turns hire dates, a model's rates and a discount into money, working in exact decimals and
 * keeping no state between calls. A hire can be priced straight from its days with hireRent, or by
 * a tier text that rentalTier picks and tierRent prices. The two ways round differently: hireRent
 * gives fen, the day tiers whole yuan. Half days and full months in tierRent go through hireRent,
 * so those amounts agree.
 */
#include "data/fleet/Tariff.h"

namespace zarv {

namespace {

// A value Decimal cannot read becomes 0, so pricing never has to deal with a missing rate.
Decimal rate(const QVariant& v) { return Decimal::fromVariant(v).value_or(Decimal()); }

std::int64_t pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// value × times / by, rounded half away from zero to two places.
Decimal scaledFen(const Decimal& value, std::int64_t times, std::int64_t by) {
    // value = units / 10^scale; in fen: units × times × 100 / (10^scale × by).
    const __int128 num = static_cast<__int128>(value.units()) * times * 100;
    // Everything is multiplied out in 128 bits and divided once, so only the final result is
    // rounded.
    const __int128 den = static_cast<__int128>(pow10(value.scale())) * by;
    __int128 q = num / den;
    const __int128 r = num % den;
    // Division cuts toward zero and the remainder takes the sign of num, hence its size is
    // compared. A month rate of 1000 for 32 days: 3200000 / 30 is 106666 remainder 20, and 40 >=
    // 30 lifts it to 106667, or 1066.67.
    if (2 * (r < 0 ? -r : r) >= den) q += (num < 0) ? -1 : 1;
    return Decimal(static_cast<std::int64_t>(q), 2);
}

}  // namespace

RentRates RentRates::fromRecord(const VehicleItem& r) {
    RentRates out;
    out.daily = rate(r.getDailyHireCharge());
    out.dailyW = rate(r.getDailyHireChargeW());
    out.month = rate(r.getMonthHireCharge());
    // The column names mislead from here: MonthHireCharge3, 6 and 12 fill the half-day, daily and
    // monthly rates with driver.
    out.halfDayD = rate(r.getMonthHireCharge3());
    out.dailyD = rate(r.getMonthHireCharge6());
    out.monthD = rate(r.getMonthHireCharge12());
    out.limitKm = rate(r.getLimit());
    out.perKm = rate(r.getUnitPaiy());
    out.perHour = rate(r.getHourPaiy());
    out.perKmD = rate(r.getUnitPaiyD());
    out.perHourD = rate(r.getHourPaiyD());
    return out;
}

std::optional<int> hireDays(const QDate& start, const QDate& plannedEnd) {
    if (!start.isValid() || !plannedEnd.isValid() || plannedEnd < start) return std::nullopt;
    // The end day is not counted: the 3rd to the 5th is 2 days, while the 3rd to the 3rd gives 0
    // and is raised to 1.
    return std::max<qint64>(1, start.daysTo(plannedEnd));
}

Decimal hireRent(const RentRates& rates, HireMode mode, int days, const Decimal& discount, bool halfDay) {
    const bool driver = mode == HireMode::WithDriver;
    // Tested before the days, so the flag wins even for a long period.
    if (driver && halfDay) return (rates.halfDayD * discount).rounded(2);
    days = std::max(days, 1);
    if (days >= 30) {
        // The month rate for 30 days and a thirtieth of it per further day: month × days / 30.
        return scaledFen((driver ? rates.monthD : rates.month) * discount, days, 30);
    }
    // The band's rate applies to all days of the hire: on day 8 self-drive, all eight are charged
    // at dailyW, not just the eighth.
    const Decimal perDay = driver ? rates.dailyD : (days <= 7 ? rates.daily : rates.dailyW);
    return (perDay * Decimal::fromInt(days) * discount).rounded(2);
}

// tierRent compares these texts exactly, so a changed wording must be changed there too.
QString rentalTier(HireMode mode, int days, bool halfDay, const QString& previous) {
    if (mode == HireMode::WithDriver) {
        if (halfDay) return QStringLiteral("半日租");
        if (days >= 30) return QStringLiteral("月租");
        if (days >= 1) return QStringLiteral("日租");
        return previous;
    }
    if (days >= 30) return QStringLiteral("月租");
    if (days >= 8) return QStringLiteral("8-29日租");
    if (days >= 1) return QStringLiteral("1-7日租");
    return previous;
}

Decimal roundHalfEven(const Decimal& value) {
    const std::int64_t p = pow10(value.scale());
    std::int64_t q = value.units() / p;
    const std::int64_t r = value.units() % p;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    // An exact half moves only when q is odd: 2.5 stays 2, 3.5 becomes 4 and -3.5 becomes -4.
    if (twice > p || (twice == p && q % 2 != 0)) q += value.isNegative() ? -1 : 1;
    return Decimal::fromInt(q);
}

std::optional<Decimal> tierRent(const RentRates& rates, HireMode mode, const QString& tier, int days,
                                const Decimal& factor) {
    // Days below 1 become 0 here, whereas hireRent raises them to 1.
    const Decimal d = Decimal::fromInt(std::max(days, 0));
    // The tier text picks the rate, not the days: "1-7日租" over 10 days is still charged at the
    // daily rate.
    const auto dayTier = [&](const Decimal& rate) { return roundHalfEven(rate * d * factor); };
    if (mode == HireMode::SelfDrive) {
        if (tier == QStringLiteral("1-7日租")) return dayTier(rates.daily);
        if (tier == QStringLiteral("8-29日租")) return dayTier(rates.dailyW);
    } else {
        if (tier == QStringLiteral("日租")) return dayTier(rates.dailyD);
        if (tier == QStringLiteral("半日租")) return hireRent(rates, mode, days, factor, true);
    }
    // A month tier left from a longer period: a thirtieth of the month per day.
    if (tier == QStringLiteral("月租"))
        return days >= 30 ? hireRent(rates, mode, days, factor)
                          : scaledFen((mode == HireMode::WithDriver ? rates.monthD : rates.month) * factor,
                                      std::max(days, 0), 30);
    return std::nullopt;
}

Decimal dailyRent(const Decimal& rent, const Decimal& days) {
    // Zero or negative days return before the division.
    if (!(days > Decimal())) return Decimal();
    return rent.divided(days, 2, Rounding::HalfEven).value_or(Decimal());
}

Decimal excessKm(const RentRates& rates, int days, const Decimal& drivenKm) {
    // Fewer than one day still gets one day's allowance. With 200 km a day, 650 km driven in 3
    // days leaves 50.
    const Decimal allowed = rates.limitKm * Decimal::fromInt(std::max(days, 1));
    const Decimal over = drivenKm - allowed;
    return over.isNegative() ? Decimal() : over;
}

Decimal hirePenalty(const RentRates& rates, HireMode mode, const Decimal& extraKm, const Decimal& extraHours) {
    const bool driver = mode == HireMode::WithDriver;
    // Negative extras count as 0, so unused distance cannot offset overtime, nor the reverse.
    const Decimal km = extraKm.isNegative() ? Decimal() : extraKm;
    const Decimal hours = extraHours.isNegative() ? Decimal() : extraHours;
    return (km * (driver ? rates.perKmD : rates.perKm) + hours * (driver ? rates.perHourD : rates.perHour)).rounded(2);
}

}  // namespace zarv
