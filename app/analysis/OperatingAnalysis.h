#pragma once
// The operating analysis of one vehicle or of the fleet over a date scope:
// rental income against six kinds of cost, and the profit that follows. The
// seven sums come from a FigureSource (the database's analysis queries, one
// data-access object for the seven); everything here is exact decimals.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

#include "app/analysis/AnalysisError.h"
#include "platform/db/Decimal.h"
#include "platform/db/Scope.h"
#include "platform/excel/Workbook.h"

namespace zarv::app::analysis {

// In the order the computation fetches them.
enum class Figure { Income, Repair, Fuel, Insurance, Other, Parts, Accidents };
inline constexpr int kFigures = 7;

struct FigureInfo {
    Figure figure;
    const char* caption;     // the window's caption
    const char* valueLabel;  // the window's value label
    const char* chartText;   // the chart's row
};
const std::array<FigureInfo, kFigures>& figureTable();
inline constexpr const char* kProfitLabel = "Label18";

// What one computation covers: a plate ("" for the whole fleet) and dates:
// all, After the start day (a moment at midnight), or Between the two pickers' moments.
struct Subject {
    bool fleet = true;
    QString plate;
    db::DateScope dates;

    QDateTime from() const { return dates.first.toDateTime(); }
    QDateTime to() const { return dates.second.toDateTime(); }
};

// One computation's seven sums, asked in figure order; "" where the query
// gave no row or no value.
class FigureSource {
public:
    virtual ~FigureSource() = default;
    virtual QString figure(Figure f, const Subject& s) = 0;
};

struct Figures {
    std::array<Decimal, kFigures> values{};
    Decimal profit;
    const Decimal& operator[](Figure f) const { return values[int(f)]; }
};

// Reads a sum's text: "" is 0, any other text must be a number.
Decimal figureValue(Figure f, const QString& text);
// The seven sums and the profit: income less the six costs.
Figures compute(FigureSource& source, const Subject& subject);
// An amount as the window shows it: two places ("250000.30", "-50.00").
QString amountText(const Decimal& d);

// What a print or an export states beside the figures.
struct Statement {
    QString object;  // "所有车辆" or the plate
    QVariant start;  // a date, or "最初时间" / "所有时间"
    QVariant end;
};
Statement statementOf(const Subject& subject, const QDate& today);
// The start and end as their stored text.
QString statementText(const QVariant& v);

// The workbook of one analysis: captions and values, seven rows.
excel::Sheet operatingSheet(const Statement& s, const Figures& f);

}  // namespace zarv::app::analysis
