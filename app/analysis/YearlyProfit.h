#pragma once
// The per-vehicle yearly figures (the profit and gross-margin windows) and one
// vehicle's statement (their detail windows), in exact decimals.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "app/analysis/AnalysisError.h"
#include "platform/db/Decimal.h"

namespace zarv::app::analysis {

// One vehicle's figures as the yearly query gives them (texts, "" for none).
struct YearlyInput {
    QString plate;
    QString price, gzs, spf, bjf;  // the vehicle's own purchase data
    QString bxf, feeFix, fee, zj, qt;  // the year's ledger sums
    QString dkje, dkqs, llv;       // loan amount, periods, rate as stored
};

// The list's columns 1 to 12, counted from 0 here: the plate, then eleven figures.
enum YearlyColumn { Plate, Price, Gzs, Spf, Bjf, Bxf, FeeFix, Fee, Tax, Interest, Rent, OtherIncome };
inline constexpr int kYearlyFigures = 11;

struct YearlyRow {
    QString plate;  // "合计" on the total row
    std::array<Decimal, kYearlyFigures> figures{};  // Price to OtherIncome
    const Decimal& operator[](YearlyColumn c) const { return figures[c - 1]; }
    // Columns 1 to 12 as the list shows them, amounts to two places.
    QStringList texts() const;
};

// The headers of the list, "序号" first.
const QStringList& yearlyHeaders();

// The tax rate text in percent; nullopt when it is no number.
std::optional<Decimal> taxRate(const QString& text);
// A vehicle's row: the tax on its rent at the rate (percent) and its loan
// interest, (periods + 1) x amount x rate / 2, each to the fen, an exact half
// to the even neighbour. An empty value counts as 0; any other must be a number.
YearlyRow yearlyRow(const YearlyInput& in, const Decimal& rate);
// The total row: each column's exact sum.
YearlyRow totalRow(const std::vector<YearlyRow>& rows);

// One vehicle's statement in a detail window.
enum class DetailKind { Profit, GrossMargin };

struct DetailInput {
    QStringList columns;  // the yearly list's columns 1 to 12 of the row
    QString feeTotal;     // the management-fee total of the year
    int vehicles = 0;     // the vehicle rows of the list
    QString year;         // the statistics year (profit only)
    QDate purchased;      // the vehicle's purchase date
};

struct Detail {
    Decimal price, gzs, spf, bjf;
    Decimal purchaseTotal, depreciation;  // gross margin only
    Decimal bxf, feeFix, fee;
    Decimal finance, feeShare;
    Decimal expenses;
    Decimal rent, otherIncome;
    Decimal residual;  // profit only
    Decimal income, net;
    std::optional<Decimal> yield;  // percent; none over expenses of 0
};

// The residual value of a vehicle of that age: price x 0.2 x (4 - age), never below 0.
Decimal residualValue(const Decimal& price, int age);
// Works the statement out; a value that is no number, or no vehicle to share
// the fees, is a AnalysisError. A price that is no number counts as 0.
Detail detailOf(DetailKind kind, const DetailInput& in);

}  // namespace zarv::app::analysis
