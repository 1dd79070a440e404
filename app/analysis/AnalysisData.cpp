/*
 * Answers the analysis windows from the database. Two replaceable function objects, one making a
 * FigureSource and one running the yearly query, start as the database versions; their setters
 * hand back the previous one so that a caller can put it back. A figure goes from its Subject
 * through the kQueries row of its Figure to one of six member functions and comes back as text,
 * which figureValue() later parses.
 */
#include "app/analysis/AnalysisData.h"

#include "app/common/Errors.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"

namespace zarv::app::analysis {

namespace {

// A local static is built on first use, so the default source does not depend on the
// initialisation order of other files.
FigureSources& sources() {
    static FigureSources s = [] { return databaseFigures(); };
    return s;
}

using One = Collection<Anal> (AnalysisAccess::*)(const QString&);
using OneFrom = Collection<Anal> (AnalysisAccess::*)(const QVariant&, const QString&);
using OneBetween = Collection<Anal> (AnalysisAccess::*)(const QVariant&, const QVariant&, const QString&);
using Fleet = Collection<Anal> (AnalysisAccess::*)();
using FleetFrom = Collection<Anal> (AnalysisAccess::*)(const QVariant&);
using FleetBetween = Collection<Anal> (AnalysisAccess::*)(const QVariant&, const QVariant&);

// Each figure's six queries, in the order of Figure, and the property its sum stands in.
struct FigureQueries {
    One one;
    OneFrom oneFrom;
    OneBetween oneBetween;
    Fleet fleet;
    FleetFrom fleetFrom;
    FleetBetween fleetBetween;
    QVariant (Anal::*sum)() const;
};
// The initialisers must follow the member order of FigureQueries. AnFix, for example, gives
// AnFixBySN, AnFixBySNB, AnFixBySNIn, then AnFixBySNA, AnFixBySNAB, AnFixBySNAIn. The six pointer
// types all differ, so a swap inside a row does not compile.
#define ZARV_FIGURE_QUERIES(M, Prop)                                                                           \
    {&AnalysisAccess::M##BySN, &AnalysisAccess::M##BySNB,  &AnalysisAccess::M##BySNIn, &AnalysisAccess::M##BySNA, \
     &AnalysisAccess::M##BySNAB, &AnalysisAccess::M##BySNAIn, &Anal::get##Prop}
// figure() indexes this with int(Figure). The rows share one type, so the compiler cannot notice
// two rows exchanged; one figure would then show another's sum.
const FigureQueries kQueries[kFigures] = {
    ZARV_FIGURE_QUERIES(An, SumFee),          ZARV_FIGURE_QUERIES(AnFix, FeeFix),
    ZARV_FIGURE_QUERIES(AnAddOil, ZongE),     ZARV_FIGURE_QUERIES(AnBuySafety, Price),
    ZARV_FIGURE_QUERIES(AnOtherFee, Fee),     ZARV_FIGURE_QUERIES(AnFittings, Price),
    ZARV_FIGURE_QUERIES(AnAcc, VZong),
};
#undef ZARV_FIGURE_QUERIES

// A start day from its midnight; a moment to its second.
QVariant fromText(const Subject& s) {
    return s.dates.scope == db::Scope::After ? s.from().date().toString(Qt::ISODate) : momentText(s.from());
}

// The seven sums on one data-access object.
class DatabaseFigures : public FigureSource {
public:
    // The date scope picks the pair of queries, and s.fleet the member of that pair; the plate is
    // passed on for a single vehicle only. Any scope but After and Between counts as all dates.
    QString figure(Figure f, const Subject& s) override {
        const FigureQueries& q = kQueries[int(f)];
        Collection<Anal> rows;
        switch (s.dates.scope) {
        case db::Scope::After:
            rows = s.fleet ? (call_.*q.fleetFrom)(fromText(s)) : (call_.*q.oneFrom)(fromText(s), s.plate);
            break;
        case db::Scope::Between:
            rows = s.fleet ? (call_.*q.fleetBetween)(fromText(s), momentText(s.to()))
                           : (call_.*q.oneBetween)(fromText(s), momentText(s.to()), s.plate);
            break;
        default:
            rows = s.fleet ? (call_.*q.fleet)() : (call_.*q.one)(s.plate);
            break;
        }
        QString sum;
        // Should several rows come, the last one's sum stands. No row leaves the text empty, which
        // figureValue() takes as zero.
        for (const Anal& a : rows) sum = (a.*q.sum)().toString();
        return sum;
    }

private:
    // Kept for the life of the source, so the figures of one compute() share it.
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

// The row must be stored before the report opens; when storing throws, no report is shown.
bool printAnalysis(QWidget* parent, const Statement& s, const Figures& f) {
    try {
        ZarvDBCall call;
        const auto v = [&f](Figure x) { return QVariant::fromValue(f[x]); };
        // Fuel comes before Repair here, the reverse of figureTable(), so each figure is passed by
        // name and not in a loop.
        call.AddAndrp(s.object, statementText(s.start), statementText(s.end), v(Figure::Income), v(Figure::Fuel),
                      v(Figure::Repair), v(Figure::Insurance), v(Figure::Other), v(Figure::Parts),
                      v(Figure::Accidents), QVariant::fromValue(f.profit));
    } catch (const std::exception& e) {
        reportError(parent, e);
        return false;
    }
    return reports::showList(parent, QStringLiteral("drpan"));
}

// An empty shop selects the queries without a shop argument. Nothing is caught here: a failed
// query reaches the caller.
YearlyData databaseYearly(const QString& year, const QString& firstMonth, const QString& lastMonth,
                          const QString& shop) {
    ZarvDBCall call;
    YearlyData d;
    const Collection<YZHS> rows = shop.isEmpty() ? call.ShowDCXYN(year, firstMonth, lastMonth)
                                                 : call.ShowDCXYNR(year, firstMonth, lastMonth, shop);
    d.vehicles.reserve(rows.count());
    const auto t = [](const QVariant& v) { return v.toString(); };
    // YearlyInput is filled by position with thirteen texts, so two getters exchanged would still
    // compile.
    for (const YZHS& r : rows)
        d.vehicles.push_back({t(r.getSerialNumber()), t(r.getPurchasePrice()), t(r.getGZS()), t(r.getSPF()),
                              t(r.getBJF()), t(r.getBXF()), t(r.getFeeFix()), t(r.getFee()), t(r.getZJ()),
                              t(r.getQT()), t(r.getDKJE()), t(r.getDKQS()), t(r.getLLV())});
    const Collection<GLFY> fees = shop.isEmpty() ? call.ShowGLFZHS(year, firstMonth, lastMonth)
                                                 : call.ShowGLFZHSR(year, firstMonth, lastMonth, shop);
    for (const GLFY& g : fees) d.feeTotal = t(g.getPrice());
    return d;
}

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
