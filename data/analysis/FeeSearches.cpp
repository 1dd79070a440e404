// The searches of Fees.def that build their own statement: the other-fee and
// management-fee condition searches and the per-vehicle yearly figures.
#include <QDate>

#include "data/analysis/AnalysisAccess.h"
#include "data/analysis/YearFigures.h"
#include "data/frame/Conditions.h"
#include "data/frame/DateText.h"
#include "data/frame/Numbers.h"

namespace zarv {

namespace {

const char* const kYearColumns =
    "SerialNumber, PurchasePrice, GZS, SPF, BJF, DKJE, DKQS, FeeFix, Fee, ZJ, BXF, QT, LLV";

// The statements are the tables' (Fees.def); the months become the bounds of their dates.
// The first day of the first month and the first day after the last, as the ledger's dates compare.
struct MonthRange {
    QString from, to;
    bool empty;
};

MonthRange monthRange(const QVariant& year, const QVariant& first, const QVariant& last) {
    const int y = wholeArgument(year, QStringLiteral("年份"), 1, 9998);
    const int m1 = wholeArgument(first, QStringLiteral("起始月份"), 1, 12), m2 = wholeArgument(last, QStringLiteral("终止月份"), 1, 12);
    const QDate start(y, m1, 1);
    return {start.toString(Qt::ISODate), QDate(y, m2, 1).addMonths(1).toString(Qt::ISODate), m1 > m2};
}

// The statement of ShowDCXYN (or ShowDCXYNR) with the engine's text in place of its own.
MethodDef yearMethod(const char* name, bool oneShop, db::Engine engine) {
    MethodDef m = findMethod(QLatin1String(name))->def;
    m.text = yearFiguresSql(engine, oneShop);
    return m;
}

}  // namespace

// The period's ledger rows summed per vehicle with its figures as stored. A plate matches its
// vehicle without Latin case, so several spellings of one plate sum into one record. SQLite
// sums the rows per plate first, walking its index of plates and dates a range per plate, then
// gives each vehicle its plate's sums. PostgreSQL sums each vehicle's rows in their own range of
// an index keyed by the case-folded plate: a hash of every plate's sums at once outgrows the
// processor's caches as the fleet grows. It compares the folded plate and the dates byte by
// byte, as the index keeps them, which matches the plate as its case-blind type does and orders
// the dates as ISO text orders.
const QString& yearFiguresSql(db::Engine engine, bool oneShop) {
    static const QString outer = QStringLiteral(
        "select vi.SerialNumber, vi.RShopName as rshopname, max(vi.PurchasePrice) as PurchasePrice, "
        "max(vi.GZS) as GZS, max(vi.SPF) as SPF, max(vi.BJF) as BJF, max(vi.DKJE) as dkje, "
        "max(vi.DKQS) as dkqs, sum(y.FeeFix) as FeeFix, sum(y.Fee) as Fee, sum(y.ZJ) as ZJ, "
        "sum(y.bxf) as bxf, sum(y.qt) as qt, max(vi.LLV) as llv from ");
    static const QString sums = QStringLiteral("sum(feefix) as FeeFix, sum(fee) as Fee, sum(ZJ) as ZJ, sum(bxf) as bxf, sum(qt) as qt");
    static const QString end = QStringLiteral(" group by vi.SerialNumber, vi.RShopName order by vi.SerialNumber");
    static const auto sqlite = [](const char* shop) -> QString {
        return outer + QStringLiteral("(select SerialNumber, %1 from yzhs where Dateon >= ? and Dateon < ? group by SerialNumber) y "
                                      "join vehicleitem vi on vi.SerialNumber = y.SerialNumber")
                           .arg(sums) +
               QLatin1String(shop) + end;
    };
    static const auto postgres = [](const char* shop) -> QString {
        return outer + QStringLiteral("vehicleitem vi cross join lateral (select count(*) as n, %1 from yzhs "
                                      "where lower(yzhs.SerialNumber::text) collate \"C\" = lower(vi.SerialNumber::text) collate \"C\" "
                                      "and Dateon collate \"C\" >= ? and Dateon collate \"C\" < ?) y where y.n > 0")
                           .arg(sums) +
               QLatin1String(shop) + end;
    };
    static const QString texts[2][2] = {{sqlite(""), sqlite(" where vi.RShopName = ?")},
                                        {postgres(""), postgres(" and vi.RShopName = ?")}};
    return texts[engine == db::Engine::Postgres][oneShop];
}

Collection<OtherFee> AnalysisAccess::OtherFeeSearchWN(const QString& sRShopName, const QVariant& sDatePut1,
                                                      const QVariant& sDatePut2, const QString& sVehicleName,
                                                      const QString& sOtherFeeName, const QString& sSerialNumber) {
    static const Columns<OtherFee> cols{"ID, SerialNumber, OtherFeeName, EmployeeName, DatePut, Fee, Descr, BH"};
    static const SearchDef def{
        "select o.OtherFeeID, vi.SerialNumber, v.VehicleName, o.Fee, o.OtherFeeName, vi.RShopName, "
        "coalesce(o.Descr, '') as Descr, o.EmployeeName, o.DatePut, o.BH from otherfee o "
        "join vehicleitem vi on vi.VehicleItemID = o.VehicleItemID join vehicle v on v.VehicleID = vi.VehicleID "
        "where 1 = 1",
        {{"RShopName", "vi.RShopName", {Compare::Equals}},
         {"DatePut", "o.DatePut", {Compare::NotBefore, Compare::NotAfter}, true},
         {"VehicleName", "v.VehicleName", {Compare::Contains}},
         {"OtherFeeName", "o.OtherFeeName", {Compare::Contains}},
         {"SerialNumber", "vi.SerialNumber", {Compare::Contains}}},
        "order by o.OtherFeeID"};
    if (!DBConnected()) return {};
    requireFits("@RShopName", 30, sRShopName);
    requireFits("@VehicleName", 30, sVehicleName);
    requireFits("@OtherFeeName", 50, sOtherFeeName);
    requireFits("@SerialNumber", 50, sSerialNumber);
    ConditionList conditions;
    addWhenGiven(conditions, "RShopName", Compare::Equals, sRShopName);
    addWhenGiven(conditions, "DatePut", Compare::NotBefore, sDatePut1);
    addWhenGiven(conditions, "DatePut", Compare::NotAfter, sDatePut2);
    addWhenTyped(conditions, "VehicleName", Compare::Contains, sVehicleName);
    addWhenTyped(conditions, "OtherFeeName", Compare::Contains, sOtherFeeName);
    addWhenTyped(conditions, "SerialNumber", Compare::Contains, sSerialNumber);
    const BuiltSearch s = buildSearch(def, conditions);
    MethodDef strict = s.method;
    strict.flags |= StrictColumns;
    return run(cols, strict, s.values);
}

Collection<GLFY> AnalysisAccess::ShowGLFWN(const QString& sRshop, const QVariant& sDateOn1, const QVariant& sDateOn2,
                                           const QString& sMC) {
    static const Columns<GLFY> cols{"ID, MC, RShop, Employee, DateOn, Descri, Price"};
    static const SearchDef def{"select GLFYID, MC, Rshop, Employee, DateOn, Descri, Price from glfy where 1 = 1",
                               {{"Rshop", "Rshop", {Compare::Equals}},
                                {"DateOn", "DateOn", {Compare::NotBefore, Compare::NotAfter}, true},
                                {"MC", "MC", {Compare::Contains}}},
                               "order by GLFYID"};
    if (!DBConnected()) return {};
    requireFits("@Rshop", 30, sRshop);
    requireFits("@MC", 50, sMC);
    ConditionList conditions;
    addWhenGiven(conditions, "Rshop", Compare::Equals, sRshop);
    addWhenGiven(conditions, "DateOn", Compare::NotBefore, sDateOn1);
    addWhenGiven(conditions, "DateOn", Compare::NotAfter, sDateOn2);
    addWhenTyped(conditions, "MC", Compare::Contains, sMC);
    const BuiltSearch s = buildSearch(def, conditions);
    return run(cols, s.method, s.values);
}

Collection<YZHS> AnalysisAccess::ShowDCXYN(const QVariant& sNian, const QVariant& sYue, const QVariant& sYue1) {
    static const Columns<YZHS> cols{kYearColumns};
    static const MethodDef methods[] = {yearMethod("ShowDCXYN", false, db::Engine::Sqlite),
                                        yearMethod("ShowDCXYN", false, db::Engine::Postgres)};
    if (!DBConnected()) return {};
    const MethodDef& m = methods[connection()->engine() == db::Engine::Postgres];
    const MonthRange r = monthRange(sNian, sYue, sYue1);
    if (r.empty) return {};
    return run(cols, m, {r.from, r.to});
}

Collection<YZHS> AnalysisAccess::ShowDCXYNR(const QVariant& sNian, const QVariant& sYue, const QVariant& sYue1,
                                            const QVariant& sRshop) {
    static const Columns<YZHS> cols{kYearColumns};
    static const MethodDef methods[] = {yearMethod("ShowDCXYNR", true, db::Engine::Sqlite),
                                        yearMethod("ShowDCXYNR", true, db::Engine::Postgres)};
    if (!DBConnected()) return {};
    const MethodDef& m = methods[connection()->engine() == db::Engine::Postgres];
    const MonthRange r = monthRange(sNian, sYue, sYue1);
    db::convertParameter(QStringLiteral("@rshop"), adWChar, 30, sRshop);  // a shop too long fails before any month test
    if (r.empty) return {};
    return run(cols, m, {r.from, r.to, sRshop});
}

}  // namespace zarv
