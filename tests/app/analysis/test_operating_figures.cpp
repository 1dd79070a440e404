// The operating analysis worked out from its seven sums: texts read exactly,
// the profit, the start days, what a print states and the workbook's form.
#include <gtest/gtest.h>

#include <map>

#include "app/analysis/OperatingAnalysis.h"

namespace zarv::app::analysis {
namespace {

// Sums given per figure, and the subjects they were asked for.
class Sums : public FigureSource {
public:
    explicit Sums(std::map<Figure, QString> texts) : texts_(std::move(texts)) {}
    // The request is noted before the lookup, so a figure without a text counts as asked too. Such
    // a figure gives an empty text, which the computation takes as zero.
    QString figure(Figure f, const Subject& s) override {
        asked.push_back({f, s.plate});
        const auto it = texts_.find(f);
        return it == texts_.end() ? QString() : it->second;
    }
    // Kept in the order of the calls, which the test of the asking order depends on.
    std::vector<std::pair<Figure, QString>> asked;

private:
    std::map<Figure, QString> texts_;
};

// Amounts are worked out in decimals, not in binary fractions: 0.3 less three times 0.1 must come
// to 0.00, and 25000000.01 less 0.01 to 25000000.00. With no sums at all the profit is still
// written with two places.
TEST(OperatingFigures, ProfitIsIncomeLessTheSixCostsExactly) {
    struct Case {
        std::map<Figure, QString> sums;
        const char* profit;
    } cases[] = {
        {{}, "0.00"},
        {{{Figure::Income, "1000"}, {Figure::Repair, "200.5"}}, "799.50"},
        {{{Figure::Repair, "50"}}, "-50.00"},
        // Past seven digits nothing is lost.
        {{{Figure::Income, "250000.3"}}, "250000.30"},
        {{{Figure::Income, "25000000.01"}, {Figure::Fuel, "0.01"}}, "25000000.00"},
        {{{Figure::Income, "0.3"}, {Figure::Insurance, "0.1"}, {Figure::Other, "0.1"}, {Figure::Parts, "0.1"}},
         "0.00"},
        {{{Figure::Income, "100"}, {Figure::Accidents, "100.01"}}, "-0.01"},
    };
    for (const Case& c : cases) {
        Sums sums(c.sums);
        const Figures f = compute(sums, Subject{});
        EXPECT_EQ(amountText(f.profit), QString::fromLatin1(c.profit));
    }
}

TEST(OperatingFigures, AsksTheSevenSumsInTheirOrderForTheSubject) {
    Sums sums({});
    Subject s;
    s.fleet = false;
    s.plate = QStringLiteral("粤A10001");
    compute(sums, s);
    // The size is asserted first because the loop indexes the list. Figure(i) ties the order of
    // asking to the order of the enumerators.
    ASSERT_EQ(sums.asked.size(), 7u);
    for (int i = 0; i < kFigures; ++i) {
        EXPECT_EQ(sums.asked[i].first, Figure(i));
        EXPECT_EQ(sums.asked[i].second, s.plate);
    }
}

// The bad text stands behind a good income, so an error has to end the whole computation and not
// yield a profit from the part already read. The message must name both the figure and the text.
TEST(OperatingFigures, ASumThatIsNoNumberIsReportedNotReadAsZero) {
    Sums sums({{Figure::Income, "1000"}, {Figure::Fuel, "abc"}});
    try {
        compute(sums, Subject{});
        FAIL() << "no error";
    } catch (const AnalysisError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("加油"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("abc")));
    }
}

// Over all dates the start is a phrase, one for the fleet and another for a single vehicle, and
// the end is the day passed in. A start counted back from today is stated as a day, while a range
// keeps both its times.
TEST(OperatingFigures, APrintStatesTheObjectAndItsDates) {
    const QDate today(2024, 5, 10);
    const QDateTime a(QDate(2024, 5, 1), QTime(9, 30)), b(QDate(2024, 5, 9), QTime(18, 0));
    struct Case {
        bool fleet;
        db::Scope dates;
        QVariant start, end;
        const char* object;
    } cases[] = {
        {true, db::Scope::All, QStringLiteral("最初时间"), today, "所有车辆"},
        {false, db::Scope::All, QStringLiteral("所有时间"), today, "粤A10001"},
        {true, db::Scope::After, QDate(2024, 4, 10), today, "所有车辆"},
        {false, db::Scope::Between, a, b, "粤A10001"},
    };
    for (const Case& c : cases) {
        // The two times are filled in for the all-dates cases as well, which shows that the scope
        // decides and not whether times are present.
        Subject s{c.fleet, c.fleet ? QString() : QStringLiteral("粤A10001"), {c.dates, a, b}};
        // With an invalid time and a valid date, QDateTime takes the start of the day.
        if (c.dates == db::Scope::After) s.dates.first = QDateTime(QDate(2024, 4, 10), QTime());
        const Statement st = statementOf(s, today);
        EXPECT_EQ(st.object, QString::fromUtf8(c.object));
        EXPECT_EQ(st.start, c.start);
        EXPECT_EQ(st.end, c.end);
    }
    EXPECT_EQ(statementText(QDate(2024, 5, 10)), QStringLiteral("2024-05-10"));
    EXPECT_EQ(statementText(a), QStringLiteral("2024-05-01 09:30:00"));
}

TEST(OperatingFigures, TheWorkbookIsAFormOfCaptionsAndNumbers) {
    // The costs are all different, so a figure put under the wrong caption shows. They add up to
    // 21, and 1000 - 21 gives the profit of 979.
    Sums sums({{Figure::Income, "1000"}, {Figure::Repair, "1"}, {Figure::Fuel, "2"}, {Figure::Insurance, "3"},
               {Figure::Other, "4"}, {Figure::Parts, "5"}, {Figure::Accidents, "6"}});
    const Figures f = compute(sums, Subject{});
    const excel::Sheet sheet = operatingSheet({QStringLiteral("所有车辆"), QStringLiteral("最初时间"), QDate(2024, 5, 10)}, f);
    EXPECT_EQ(sheet.headers, (QStringList{QStringLiteral("统计对象"), QStringLiteral("所有车辆"), QString(), QString()}));
    ASSERT_EQ(sheet.rowCount, 6);
    // Reading the cell as excel::Money checks its type too: another type would give a default
    // value that does not match the expected amount.
    const auto num = [&](int r, int c) { return sheet.cell(r, c).value<excel::Money>().amount; };
    EXPECT_EQ(sheet.cell(0, 1).toString(), QStringLiteral("最初时间"));
    EXPECT_EQ(sheet.cell(0, 3).toDate(), QDate(2024, 5, 10));
    struct Cell {
        int row, column;
        const char* caption;
        int value;
    } cells[] = {{1, 0, "燃料费用(元)", 2}, {1, 2, "维修费用(元)", 1}, {2, 0, "零部件费用(元)", 5},
                 {2, 2, "违章费用(元)", 6}, {3, 0, "保险费用(元)", 3}, {3, 2, "其它费用(元)", 4},
                 {4, 0, "租赁收入(元)", 1000}, {5, 0, "毛利润(元)", 979}};
    // The amount stands in the column right of its caption, hence column + 1. The header line is
    // not counted as a row, so row 0 is the one with the dates.
    for (const Cell& c : cells) {
        EXPECT_EQ(sheet.cell(c.row, c.column).toString(), QString::fromUtf8(c.caption));
        EXPECT_EQ(num(c.row, c.column + 1), Decimal::fromInt(c.value)) << c.caption;
    }
}

}  // namespace
}  // namespace zarv::app::analysis
