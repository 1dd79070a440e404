#include "app/analysis/AnalysisData.h"

#include <stdexcept>

#include "app/common/Errors.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::analysis {

namespace {

FigureSources& sources() {
    static FigureSources s = [] { return databaseFigures(); };
    return s;
}

[[noreturn]] void notYet() { throw std::runtime_error("分析数据暂不可用"); }

class DatabaseFigures : public FigureSource {
public:
    QString figure(Figure, const Subject&) override { notYet(); }

private:
    ZarvDBCall call_;
};

}  // namespace

std::unique_ptr<FigureSource> databaseFigures() { return std::make_unique<DatabaseFigures>(); }

std::unique_ptr<FigureSource> figureSource() { return sources()(); }

FigureSources setFigureSources(FigureSources s) {
    FigureSources before = std::move(sources());
    sources() = std::move(s);
    return before;
}

bool printAnalysis(QWidget* parent, const Statement&, const Figures&) {
    try {
        notYet();
    } catch (const std::exception& e) {
        reportError(parent, e);
    }
    return false;
}

YearlyData databaseYearly(const QString&, const QString&, const QString&, const QString&) { notYet(); }

namespace {

YearlyQuery& yearlyQuery() {
    static YearlyQuery q = databaseYearly;
    return q;
}

}  // namespace

YearlyData yearlyData(const QString& year, const QString& firstMonth, const QString& lastMonth, const QString& shop) {
    return yearlyQuery()(year, firstMonth, lastMonth, shop);
}

YearlyQuery setYearlyQuery(YearlyQuery query) {
    YearlyQuery before = std::move(yearlyQuery());
    yearlyQuery() = std::move(query);
    return before;
}

}  // namespace zarv::app::analysis
