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

// The distance beyond the allowance of `days` days (never negative).
ZARVDLL_EXPORT Decimal excessKm(const RentRates& rates, int days, const Decimal& drivenKm);

// Overtime and distance beyond the allowance at the mode's penalty rates: UnitPaiy / UnitPaiyD
// per km, HourPaiy / HourPaiyD per hour. No discount applies.
ZARVDLL_EXPORT Decimal hirePenalty(const RentRates& rates, HireMode mode, const Decimal& extraKm,
                                   const Decimal& extraHours);

}  // namespace zarv
