/*
 * Works out a profit from the sums a FigureSource returns as text, and lays the result out for
 * print and Excel. compute() goes through figureTable(), lets figureValue() parse each sum and
 * subtracts the costs from the income. statementOf() describes the same Subject in words and
 * dates, and operatingSheet() joins the two.
 */
#include "app/analysis/OperatingAnalysis.h"

#include "platform/db/Moment.h"

namespace zarv::app::analysis {

// Must stay in the order of Figure: figureValue() looks a row up by int(f).
const std::array<FigureInfo, kFigures>& figureTable() {
    static const std::array<FigureInfo, kFigures> table{{
        {Figure::Income, "租赁收入(元)", "Label1", "收入"},
        {Figure::Repair, "维修费用(元)", "Label6", "维修"},
        {Figure::Fuel, "加油费用(元)", "Label8", "加油"},
        {Figure::Insurance, "保险费用(元)", "Label10", "保险"},
        {Figure::Other, "其它费用(元)", "Label12", "其它"},
        {Figure::Parts, "部件费用(元)", "Label14", "部件"},
        {Figure::Accidents, "违章费用(元)", "Label16", "违章"},
    }};
    return table;
}

Decimal figureValue(Figure f, const QString& text) {
    const QString t = text.trimmed();
    // A sum over no records comes as empty text and counts as zero; other text that is no number
    // throws.
    if (t.isEmpty()) return {};
    const std::optional<Decimal> d = Decimal::parse(t);
    if (!d)
        throw AnalysisError(QStringLiteral("%1的合计“%2”不是数字。")
                              .arg(QString::fromUtf8(figureTable()[int(f)].chartText), t));
    return *d;
}

Figures compute(FigureSource& source, const Subject& subject) {
    Figures out;
    for (const FigureInfo& info : figureTable())
        out.values[int(info.figure)] = figureValue(info.figure, source.figure(info.figure, subject));
    // Income is value 0 and all later ones are costs: 1000 less 200 and 50 gives 750. The profit
    // may be negative.
    out.profit = out.values[0];
    for (int i = 1; i < kFigures; ++i) out.profit -= out.values[i];
    return out;
}

QString amountText(const Decimal& d) { return d.toFixed(2); }

Statement statementOf(const Subject& subject, const QDate& today) {
    Statement s;
    s.object = subject.fleet ? QStringLiteral("所有车辆") : subject.plate;
    switch (subject.dates.scope) {
    case db::Scope::After:
        // Cut to the day, as the After query is; with no end chosen, the statement runs to today.
        s.start = subject.from().date();
        s.end = today;
        break;
    case db::Scope::Between:
        s.start = subject.from();
        s.end = subject.to();
        break;
    default:
        s.start = subject.fleet ? QStringLiteral("最初时间") : QStringLiteral("所有时间");
        s.end = today;
        break;
    }
    return s;
}

// A statement's start may be a day, a moment or words such as 所有时间, so the stored type decides the
// format.
QString statementText(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return momentText(v.toDateTime());
    default:
        return v.toString();
    }
}

excel::Sheet operatingSheet(const Statement& s, const Figures& f) {
    const auto c = [](const char* t) { return QVariant(QString::fromUtf8(t)); };
    const auto v = [&f](Figure x) { return excel::money(f[x]); };
    // Each row has four cells, to match the four headers; the income and profit rows are padded
    // with empty ones.
    QVector<QVector<QVariant>> rows{
        {c("起始时间"), s.start, c("终止时间"), s.end},
        {c("燃料费用(元)"), v(Figure::Fuel), c("维修费用(元)"), v(Figure::Repair)},
        {c("零部件费用(元)"), v(Figure::Parts), c("违章费用(元)"), v(Figure::Accidents)},
        {c("保险费用(元)"), v(Figure::Insurance), c("其它费用(元)"), v(Figure::Other)},
        {c("租赁收入(元)"), v(Figure::Income), {}, {}},
        {c("毛利润(元)"), excel::money(f.profit), {}, {}},
    };
    // The first row of the form stands where the headers would.
    return excel::sheetOf(QString(), {QStringLiteral("统计对象"), s.object, QString(), QString()}, std::move(rows));
}

}  // namespace zarv::app::analysis
