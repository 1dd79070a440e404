// The searches of Fees.def that build their own statement: the other-fee and
// management-fee condition searches and the per-vehicle yearly figures.
#include <QDate>

#include "data/analysis/AnalysisAccess.h"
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

}  // namespace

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
    static const MethodDef& m = findMethod(QStringLiteral("ShowDCXYN"))->def;
    if (!DBConnected()) return {};
    const MonthRange r = monthRange(sNian, sYue, sYue1);
    if (r.empty) return {};
    return run(cols, m, {r.from, r.to});
}

Collection<YZHS> AnalysisAccess::ShowDCXYNR(const QVariant& sNian, const QVariant& sYue, const QVariant& sYue1,
                                            const QVariant& sRshop) {
    static const Columns<YZHS> cols{kYearColumns};
    static const MethodDef& m = findMethod(QStringLiteral("ShowDCXYNR"))->def;
    if (!DBConnected()) return {};
    const MonthRange r = monthRange(sNian, sYue, sYue1);
    db::convertParameter(QStringLiteral("@rshop"), adWChar, 30, sRshop);  // a shop too long fails before any month test
    if (r.empty) return {};
    return run(cols, m, {r.from, r.to, sRshop});
}

}  // namespace zarv
