#pragma once
// Where the analysis windows get their figures: the database's analysis
// queries, or what a test puts in their place.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/analysis/OperatingAnalysis.h"
#include "app/analysis/YearlyProfit.h"

class QWidget;

namespace zarv::app::analysis {

// The seven sums of one computation, asked on one data-access object.
std::unique_ptr<FigureSource> databaseFigures();

using FigureSources = std::function<std::unique_ptr<FigureSource>()>;
// The source each computation takes; replaced by tests, which get the one before.
std::unique_ptr<FigureSource> figureSource();
FigureSources setFigureSources(FigureSources sources);

// Stores the row of one print and shows the report of that row; a failure is
// reported over `parent`. Whether the report was shown.
bool printAnalysis(QWidget* parent, const Statement& statement, const Figures& figures);

// One year's months of the per-vehicle figures and the management-fee total
// ("" when no fee was booked); `shop` "" for every shop.
struct YearlyData {
    std::vector<YearlyInput> vehicles;
    QString feeTotal;
};
YearlyData databaseYearly(const QString& year, const QString& firstMonth, const QString& lastMonth,
                          const QString& shop);

using YearlyQuery = std::function<YearlyData(const QString& year, const QString& firstMonth,
                                             const QString& lastMonth, const QString& shop)>;
// The query the yearly windows run; replaced by tests, which get the one before.
YearlyData yearlyData(const QString& year, const QString& firstMonth, const QString& lastMonth, const QString& shop);
YearlyQuery setYearlyQuery(YearlyQuery query);

}  // namespace zarv::app::analysis
