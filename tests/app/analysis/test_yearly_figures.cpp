// The per-vehicle yearly figures and one vehicle's statement: tax and loan
// interest, the total row, the residual value, the depreciation, the share
// of the management fees and the yield.
#include <gtest/gtest.h>

#include "app/analysis/YearlyProfit.h"

namespace zarv::app::analysis {
namespace {

// Takes the parsed value without a check, so it is meant only for number literals written in these
// tests.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// A starting point with just a plate, a price and a rent; each test sets the fields it is about.
// Those left empty count as zero.
YearlyInput vehicle(const char* plate) {
    YearlyInput in;
    in.plate = QString::fromUtf8(plate);
    in.price = QStringLiteral("100000");
    in.zj = QStringLiteral("1000");
    return in;
}

// Tax is the rent times the rate in percent, 1000 × 5% = 50.00. Interest is loan × rate × (periods
// + 1) / 2, so 100000 × 0.005 × 13 / 2 = 3250.00. With 0 periods this still leaves half of one
// period's interest, the 0.005 of the fourth case.
TEST(YearlyFigures, TaxOnRentAndLoanInterest) {
    struct Case {
        const char *rent, *rate, *loan, *periods, *loanRate;
        const char *tax, *interest;
    } cases[] = {
        {"1000", "5", "", "", "", "50.00", "0.00"},
        {"1000", "5", "100000", "12", "0.005", "50.00", "3250.00"},
        {"333.33", "5.5", "", "", "", "18.33", "0.00"},   // 18.33315
        {"10.1", "5", "1", "0", "0.01", "0.50", "0.00"},  // 0.505 and 0.005, halves to the even fen
        {"", "5", "", "", "", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        YearlyInput in = vehicle("粤A1");
        in.zj = QString::fromLatin1(c.rent);
        in.dkje = QString::fromLatin1(c.loan);
        in.dkqs = QString::fromLatin1(c.periods);
        in.llv = QString::fromLatin1(c.loanRate);
        const YearlyRow r = yearlyRow(in, dec(c.rate));
        EXPECT_EQ(r[Tax].toFixed(2), QString::fromLatin1(c.tax)) << c.rent;
        EXPECT_EQ(r[Interest].toFixed(2), QString::fromLatin1(c.interest)) << c.loan;
    }
}

// The cent amounts are chosen so that a loss of precision would show: 9999999.99 + 5000000.02 must
// give 15000000.01.
TEST(YearlyFigures, TheTotalRowSumsEveryColumnExactly) {
    YearlyInput a = vehicle("粤A1"), b = vehicle("粤A2");
    a.price = QStringLiteral("9999999.99");
    b.price = QStringLiteral("5000000.02");
    a.bxf = QStringLiteral("0.1");
    b.bxf = QStringLiteral("0.2");
    b.zj = QStringLiteral("1001");
    const std::vector<YearlyRow> rows{yearlyRow(a, dec("3")), yearlyRow(b, dec("3"))};
    const YearlyRow t = totalRow(rows);
    const QStringList texts = t.texts();
    EXPECT_EQ(texts.value(Plate), QStringLiteral("合计"));
    EXPECT_EQ(texts.value(Price), QStringLiteral("15000000.01"));
    EXPECT_EQ(texts.value(Bxf), QStringLiteral("0.30"));
    EXPECT_EQ(texts.value(Tax), QStringLiteral("60.03"));  // 30.00 + 30.03
    EXPECT_EQ(texts.value(Rent), QStringLiteral("2001.00"));
    // With no vehicles there is still a total row. Its label is skipped by mid(1), and each figure
    // must read 0.00.
    EXPECT_EQ(totalRow({}).texts().mid(1), QStringList(kYearlyFigures, QStringLiteral("0.00")));
}

// A bad figure in a row throws, while a bad or empty tax rate comes back as no value, so the
// caller has to test for it.
TEST(YearlyFigures, AValueThatIsNoNumberIsReported) {
    YearlyInput in = vehicle("粤A1");
    in.feeFix = QStringLiteral("12元");
    EXPECT_THROW(yearlyRow(in, dec("5")), AnalysisError);
    EXPECT_FALSE(taxRate(QStringLiteral("")));
    EXPECT_FALSE(taxRate(QStringLiteral("五")));
}

// Counts calendar years, a fifth of the price per year: bought in 2023 and stated for 2024 leaves
// three fifths, 60000. From four years on it stays at 0, and a purchase dated one year ahead gives
// the full price.
TEST(VehicleStatement, ResidualValueByAge) {
    struct Case {
        int bought;
        int residual;
    } cases[] = {{2024, 80000}, {2023, 60000}, {2022, 40000}, {2020, 0}, {2019, 0}, {2015, 0}, {2025, 100000}};
    for (const Case& c : cases) {
        DetailInput in;
        in.columns = {QStringLiteral("粤A1"), QStringLiteral("100000")};
        // The statement throws for a count of zero, so even a test that ignores the fee share has
        // to set it.
        in.vehicles = 1;
        in.year = QStringLiteral("2024");
        in.purchased = QDate(c.bought, 6, 30);
        EXPECT_EQ(detailOf(DetailKind::Profit, in).residual, Decimal::fromInt(c.residual)) << c.bought;
    }
}

TEST(VehicleStatement, PurchaseCostsShareAndSubtotals) {
    DetailInput in;
    //            plate  price     gzs    spf   bjf    bxf    fix    fee   tax   interest rent     other
    in.columns = {"粤A1", "100000", "8000", "500", "1500", "3000", "700", "300", "50", "3250", "20000", "500"};
    in.feeTotal = QStringLiteral("12000");
    in.vehicles = 4;
    in.year = QStringLiteral("2024");
    in.purchased = QDate(2023, 1, 1);

    // Gross margin charges one year's part of the purchase: 100000 + 8000 + 500 + 1500 = 110000,
    // of which a fifth is 22000. Finance is tax plus interest, 50 + 3250, and the fee share is
    // 12000 / 4.
    const Detail margin = detailOf(DetailKind::GrossMargin, in);
    EXPECT_EQ(margin.purchaseTotal, Decimal::fromInt(110000));
    EXPECT_EQ(margin.depreciation, Decimal::fromInt(22000));
    EXPECT_EQ(margin.finance, Decimal::fromInt(3300));
    EXPECT_EQ(margin.feeShare, Decimal::fromInt(3000));
    // 22000 + 3000 + 700 + 300 + 3300 + 3000
    EXPECT_EQ(margin.expenses, Decimal::fromInt(32300));
    // Rent and other income only, 20000 + 500; the residual value counts as income in the profit
    // statement alone.
    EXPECT_EQ(margin.income, Decimal::fromInt(20500));
    EXPECT_EQ(margin.net, Decimal::fromInt(-11800));
    // Net income as a percentage of the expenses, -11800 / 32300.
    EXPECT_EQ(margin.yield->toFixed(2), QStringLiteral("-36.53"));  // -36.5325...

    const Detail profit = detailOf(DetailKind::Profit, in);
    // The whole purchase: 110000 + 10300
    EXPECT_EQ(profit.expenses, Decimal::fromInt(120300));
    // Taken from the price of 100000, not from the purchase total of 110000; it raises the income
    // from 20500 to 80500.
    EXPECT_EQ(profit.residual, Decimal::fromInt(60000));
    EXPECT_EQ(profit.income, Decimal::fromInt(80500));
    EXPECT_EQ(profit.net, Decimal::fromInt(-39800));
}

// A fifth of the price of 50000 gives the 10000. A rent of 11234.5 leaves 1234.5, or 12.345%,
// which goes to the even 12.34; 8765.5 mirrors it below zero, and 11234.6 is past the half and
// rounds up to 12.35.
TEST(VehicleStatement, YieldToTwoPlacesAnExactHalfToTheEvenNeighbour) {
    // Expenses of 10000 from the price alone; the rent makes the net income.
    struct Case {
        const char* rent;
        const char* yield;
    } cases[] = {{"11234.5", "12.34"}, {"8765.5", "-12.34"}, {"11234.6", "12.35"}, {"10000", "0.00"}};
    for (const Case& c : cases) {
        DetailInput in;
        in.columns = {"粤A1", "50000", "", "", "", "", "", "", "", "", c.rent, ""};
        in.vehicles = 1;
        in.feeTotal = QStringLiteral("0");
        EXPECT_EQ(detailOf(DetailKind::GrossMargin, in).yield->toFixed(2), QString::fromLatin1(c.yield)) << c.rent;
    }
}

TEST(VehicleStatement, WhatCannotBeWorkedOut) {
    DetailInput in;
    in.columns = {"粤A1", "abc", "", "", "", "", "", "", "", "", "100", ""};
    in.vehicles = 1;
    in.feeTotal = QStringLiteral("0");
    // A price that is no number counts as 0, and nothing spent leaves no yield.
    const Detail d = detailOf(DetailKind::GrossMargin, in);
    EXPECT_TRUE(d.price.isZero());
    EXPECT_FALSE(d.yield);

    // Each case below copies the input that has just worked and changes one field, so the
    // exception can only come from that field.
    DetailInput noVehicles = in;
    noVehicles.vehicles = 0;
    EXPECT_THROW(detailOf(DetailKind::GrossMargin, noVehicles), AnalysisError);
    DetailInput badFee = in;
    badFee.feeTotal = QStringLiteral("一万");
    EXPECT_THROW(detailOf(DetailKind::GrossMargin, badFee), AnalysisError);
    DetailInput badYear = in;
    badYear.year = QStringLiteral("二〇二四");
    // Uses the profit statement because the year is needed there for the residual value.
    EXPECT_THROW(detailOf(DetailKind::Profit, badYear), AnalysisError);
}

}  // namespace
}  // namespace zarv::app::analysis
