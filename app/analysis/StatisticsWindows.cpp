#include "app/analysis/StatisticsWindows.h"

namespace zarv::app {

namespace {

using stats::query;

QString u(const char* s) { return QString::fromUtf8(s); }

stats::Dimension income(const char* text, const char* frame, const char* list, const char* chart,
                        const RecordClass& record, const char* key, const char* headers, stats::Query all,
                        stats::Query from, stats::Query between, std::array<const char*, 3> designs,
                        const char* exportName, const char* sheetKey, const char* print, const char* cancel) {
    return {u(text), u(frame), u(list), u(chart), &record, u(key), QStringLiteral("SumFee"), u(headers),
            {std::move(all), std::move(from), std::move(between)}, {u(designs[0]), u(designs[1]), u(designs[2])},
            u(exportName), u(sheetKey), u(print), u(cancel)};
}

stats::Dimension expense(const char* text, const char* frame, const char* list, const char* chart, const char* total,
                         stats::Query all, stats::Query from, stats::Query between,
                         std::array<const char*, 3> designs, const char* exportName) {
    return {u(text), u(frame), u(list), u(chart), &OutComeFixBySN::meta(), QStringLiteral("SerialNumber"), u(total),
            QStringLiteral("车牌号;>金额总计(元);记录数"), {std::move(all), std::move(from), std::move(between)},
            {u(designs[0]), u(designs[1]), u(designs[2])}, u(exportName), QStringLiteral("车牌号")};
}

}  // namespace

const stats::WindowDef& frmBuPo::table() {
    using Z = ZarvDBCall;
    static const stats::WindowDef def{
        QStringLiteral("frmBuPo"), QStringLiteral("租车收入"), stats::ScopeStyle::NoneChosen,
        QStringLiteral("租金额(元);记录数"), QStringLiteral("Command4"), QString(), QString(),
        {income("具体车辆", "Frame2", "lstSN", "MSChart1", InComeBySN::meta(), "SerialNumber",
                "车牌号;>金额总计(元);租赁记录数", query(&Z::SNSearch), query(&Z::SNMSearch), query(&Z::SNInSearch),
                {"drpSN", "drpSNM", "drpSNIN"}, "租金统计表(车牌号)", "车牌号", "snP", "snC"),
         income("车辆名称", "Frame3", "lstVN", "MSChart2", InComeByVN::meta(), "VehicleName",
                "车辆名称;>租金总额(元);租赁记录数", query(&Z::VNSearch), query(&Z::VNMSearch), query(&Z::VNInSearch),
                {"drpVN", "drpVNM", "drpVNIn"}, "租金统计表(车辆名称)", "车辆名称", "vnP", "vnC"),
         income("客户名称", "Frame4", "lstCu", "MSChart5", InComeByCu::meta(), "CustomerName",
                "客户名称;>租金总额(元);租赁记录数", query(&Z::CuSearch), query(&Z::CuMSearch), query(&Z::CuInSearch),
                {"drpCu", "drpCuM", "drpCuIn"}, "租金统计表(客户名称)", "客户名称", "cuP", "cuC"),
         income("客户类别", "Frame5", "lstCuType", "MSChart6", InComeByCuType::meta(), "MyType",
                "客户类别;>租金总额(元);租赁记录数", query(&Z::CuTypeSearch), query(&Z::CuTypeMSearch),
                query(&Z::CuTypeInSearch), {"drpCuType", "drpCuTypeM", "drpCuTypeIn"}, "租金统计表(客户类型)",
                "客户类别", "cuTP", "cuTC"),
         income("租车模式", "Frame6", "lstHM", "MSChart10", InComeHireModal::meta(), "HireModal",
                "租车模式;>租金总额(元);租赁记录数", query(&Z::HireModalSearch), query(&Z::HireModalMSearch),
                query(&Z::HireModalInSearch), {"drpHM", "drpHMM", "drpHMIn"}, "租金统计表(租赁模式)", "租赁模式",
                "hmP", "hmC")}};
    return def;
}

frmBuPo::frmBuPo(const WindowContext& context) : StatisticsWindow(context, table()) {}

const stats::WindowDef& frmBuOu::table() {
    using Z = ZarvDBCall;
    static const stats::WindowDef def{
        QStringLiteral("frmBuOu"), QStringLiteral("经营开支"), stats::ScopeStyle::MonthsChosen,
        QStringLiteral("金额(元);纪录数"), QStringLiteral("Command4"), QStringLiteral("Command2"),
        QStringLiteral("Command3"),
        {expense("维修费用", "Frame2", "lstFixSN", "MSChart1", "FeeFix", query(&Z::SNFixSearch),
                 query(&Z::SNFixSearchB), query(&Z::SNFixSearchIn), {"drpOutFix", "drpOutFixB", "drpOutFixIn"},
                 "维修费用统计表"),
         expense("加油费用", "Frame3", "lstAddOilSN", "MSChart2", "ZongE", query(&Z::SNAddOilSearch),
                 query(&Z::SNAddOilSearchB), query(&Z::SNAddOilSearchIn),
                 {"drpOutAddOil", "drpOutAddOilB", "drpOutAddOilIn"}, "燃料费用统计表"),
         expense("部件费用", "Frame6", "lstFitSN", "MSChart10", "Price", query(&Z::SNFitSearch),
                 query(&Z::SNFitSearchB), query(&Z::SNFitSearchIn), {"drpOutFit", "drpOutFitB", "drpOutFitIn"},
                 "零部件费用统计表"),
         expense("保险费用", "Frame4", "lstSafetySN", "MSChart5", "Price", query(&Z::SNSafetySearch),
                 query(&Z::SNSafetySearchB), query(&Z::SNSafetySearchIn),
                 {"drpOutSafe", "drpOutSafeB", "drpOutSafeIn"}, "保险费用统计表"),
         expense("事故违章", "Frame7", "lstAccSN", "MSChart7", "VZong", query(&Z::SNAccSearch),
                 query(&Z::SNAccSearchB), query(&Z::SNAccSearchIn), {"drpOutAcc", "drpOutAccB", "drpOutAccIn"},
                 "违章费用统计表"),
         expense("其它费用", "Frame5", "lstOtherFeeSN", "MSChart6", "Fee", query(&Z::SNOtherFeeSearch),
                 query(&Z::SNOtherFeeSearchB), query(&Z::SNOtherFeeSearchIn),
                 {"drpOutOther", "drpOutOtherB", "drpOutOtherIn"}, "其它费用统计表")}};
    return def;
}

frmBuOu::frmBuOu(const WindowContext& context) : StatisticsWindow(context, table()) {}

ZARV_WINDOWS(statistics) {
    stats::addAnalysis<frmBuPo>(windows, "frmBuPo");
    stats::addAnalysis<frmBuOu>(windows, "frmBuOu");
}

}  // namespace zarv::app
