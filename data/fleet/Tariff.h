#pragma once
// The tariff of a hire: what a number of days costs at a model's rates, and
// what overtime and distance beyond the daily allowance cost. Every window that
// prices a hire (a new contract, an extension, a swap, a return) uses these.
#include <QDate>
#include <optional>

#include "data/ZarvExport.h"
#include "data/records/Records.h"
#include "platform/db/Decimal.h"

namespace zarv {

enum class HireMode { SelfDrive, WithDriver };

// The rates of a model, in yuan (an empty rate counts as 0).
struct ZARVDLL_EXPORT RentRates {
    // Self-drive: per day for 1 to 7 days, per day for 8 to 29 days, per month from 30 days.
    Decimal daily, dailyW, month;
    // With driver: a half day, per day for 1 to 29 days, per month from 30 days.
    Decimal halfDayD, dailyD, monthD;
    Decimal limitKm;  // distance allowed per day
    // Penalties per km beyond the allowance and per hour of overtime: self-drive, then with driver.
    Decimal perKm, perHour, perKmD, perHourD;

    // From a model's price table as VehicleFeeSearch returns it. WeekHireCharge is no tariff's.
    static RentRates fromRecord(const VehicleItem& r);
};

// The whole days of a hire from its start to its planned end (a hire within one day counts one
// day); nullopt when the end lies before the start.
ZARVDLL_EXPORT std::optional<int> hireDays(const QDate& start, const QDate& plannedEnd);

// The rent of a hire of `days` whole days (or of a half day with driver), times the discount,
// rounded to the fen. From 30 days on, the month rate covers the first 30 days and each further
// day costs a thirtieth of it. A half day counts only with driver; self-drive it is a day.
ZARVDLL_EXPORT Decimal hireRent(const RentRates& rates, HireMode mode, int days, const Decimal& discount,
                                bool halfDay = false);

// The tier of a new contract, the text stored as its hire mode: "1-7日租", "8-29日租", "月租"
// self-drive; "日租", "月租" with driver, "半日租" with driver and the half-day flag whatever the
// days. A period of no whole day (same day or end before start) keeps `previous`.
ZARVDLL_EXPORT QString rentalTier(HireMode mode, int days, bool halfDay, const QString& previous);

// The rent of a tier at a model's rates times the factor: a day tier ("1-7日租", "8-29日租",
// "日租") is rate × days × factor rounded once to whole yuan, an exact half to the even neighbour;
// "月租" and "半日租" are exact to the fen as hireRent gives them. nullopt for a tier of no rent
// (empty or another mode's). Days below 1 cost nothing in a day tier.
ZARVDLL_EXPORT std::optional<Decimal> tierRent(const RentRates& rates, HireMode mode, const QString& tier, int days,
                                               const Decimal& factor);

// The daily rent a contract stores: the rent over its days to the fen, an
// exact half to the even neighbour (810 over 3 days: 270; 188 over 3: 62.67).
// No days (or a count the division cannot take) give 0.
ZARVDLL_EXPORT Decimal dailyRent(const Decimal& rent, const Decimal& days);

// To whole units, an exact half to the even neighbour.
ZARVDLL_EXPORT Decimal roundHalfEven(const Decimal& value);

// The distance beyond the allowance of `days` days (never negative).
ZARVDLL_EXPORT Decimal excessKm(const RentRates& rates, int days, const Decimal& drivenKm);

// Overtime and distance beyond the allowance at the mode's penalty rates: UnitPaiy / UnitPaiyD
// per km, HourPaiy / HourPaiyD per hour. No discount applies.
ZARVDLL_EXPORT Decimal hirePenalty(const RentRates& rates, HireMode mode, const Decimal& extraKm,
                                   const Decimal& extraHours);

}  // namespace zarv
