/*
 * Describes two statistics windows as constant tables and leaves the work to the statistics kit:
 * nothing here queries, draws or prints. Each table() builds one WindowDef holding the window's
 * own settings and a list of dimensions, each of which ties a list, a chart, queries, print
 * designs and export names together. The constructors hand their table to the StatisticsWindow
 * base, and the registration at the end makes both windows known by name. The expense dimensions
 * pass through perPlate, which fills in what they have in common.
 */
#include "app/analysis/StatisticsWindows.h"

namespace zarv::app {

namespace {

using stats::query;

// A kind of cost per plate: the record, key, headers and sheet key every kind shares.
stats::Dimension perPlate(stats::Dimension d) {
    // These four fields are overwritten whatever the caller put there, so a cost kind that needs
    // its own record or headers can't go through this helper. The kinds differ in total, the field
    // summed for each plate, and in their queries, designs and export name.
    d.record = &OutComeFixBySN::meta();
    d.key = QStringLiteral("SerialNumber");
    d.headers = QStringLiteral("车牌号;>金额总计(元);记录数");
    d.sheetKey = QStringLiteral("车牌号");
    return d;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for as long as a window may use it.
const stats::WindowDef& frmBuPo::table() {
    using Z = ZarvDBCall;
    // Designated initializers have to follow the order in which the fields are declared, so a new
    // field can't be put just anywhere in an entry. In each dimension the three members and the
    // three designs run in parallel: SNMSearch is second, and so is its design drpSNM. Change both
    // lists together. Here every dimension names its own print and cancel buttons. The export name
    // and sheet key are written out because they don't always repeat the dimension's text, as with
    // 租车模式 and 租赁模式.
    static const stats::WindowDef def{
        .name = "frmBuPo",
        .caption = "租车收入",
        .style = stats::ScopeStyle::NoneChosen,
        .sheetFigures = "租金额(元);记录数",
        .exportButton = "Command4",
        .dimensions = {
            {.text = "具体车辆", .frame = "Frame2", .list = "lstSN", .chart = "MSChart1",
             .record = &InComeBySN::meta(), .key = "SerialNumber", .total = "SumFee",
             .headers = "车牌号;>金额总计(元);租赁记录数",
             .members = {query(&Z::SNSearch), query(&Z::SNMSearch), query(&Z::SNInSearch)},
             .designs = {"drpSN", "drpSNM", "drpSNIN"},
             .exportName = "租金统计表(车牌号)", .sheetKey = "车牌号", .print = "snP", .cancel = "snC"},
            {.text = "车辆名称", .frame = "Frame3", .list = "lstVN", .chart = "MSChart2",
             .record = &InComeByVN::meta(), .key = "VehicleName", .total = "SumFee",
             .headers = "车辆名称;>租金总额(元);租赁记录数",
             .members = {query(&Z::VNSearch), query(&Z::VNMSearch), query(&Z::VNInSearch)},
             .designs = {"drpVN", "drpVNM", "drpVNIn"},
             .exportName = "租金统计表(车辆名称)", .sheetKey = "车辆名称", .print = "vnP", .cancel = "vnC"},
            {.text = "客户名称", .frame = "Frame4", .list = "lstCu", .chart = "MSChart5",
             .record = &InComeByCu::meta(), .key = "CustomerName", .total = "SumFee",
             .headers = "客户名称;>租金总额(元);租赁记录数",
             .members = {query(&Z::CuSearch), query(&Z::CuMSearch), query(&Z::CuInSearch)},
             .designs = {"drpCu", "drpCuM", "drpCuIn"},
             .exportName = "租金统计表(客户名称)", .sheetKey = "客户名称", .print = "cuP", .cancel = "cuC"},
            {.text = "客户类别", .frame = "Frame5", .list = "lstCuType", .chart = "MSChart6",
             .record = &InComeByCuType::meta(), .key = "MyType", .total = "SumFee",
             .headers = "客户类别;>租金总额(元);租赁记录数",
             .members = {query(&Z::CuTypeSearch), query(&Z::CuTypeMSearch), query(&Z::CuTypeInSearch)},
             .designs = {"drpCuType", "drpCuTypeM", "drpCuTypeIn"},
             .exportName = "租金统计表(客户类型)", .sheetKey = "客户类别", .print = "cuTP", .cancel = "cuTC"},
            {.text = "租车模式", .frame = "Frame6", .list = "lstHM", .chart = "MSChart10",
             .record = &InComeHireModal::meta(), .key = "HireModal", .total = "SumFee",
             .headers = "租车模式;>租金总额(元);租赁记录数",
             .members = {query(&Z::HireModalSearch), query(&Z::HireModalMSearch), query(&Z::HireModalInSearch)},
             .designs = {"drpHM", "drpHMM", "drpHMIn"},
             .exportName = "租金统计表(租赁模式)", .sheetKey = "租赁模式", .print = "hmP", .cancel = "hmC"},
        }};
    return def;
}

// table() is static, so it can be called here before the base class is constructed.
frmBuPo::frmBuPo(const WindowContext& context) : StatisticsWindow(context, table()) {}

const stats::WindowDef& frmBuOu::table() {
    using Z = ZarvDBCall;
    // Unlike the income table, this one names a single print and a single cancel button for the
    // whole window, and its dimensions name none. The order of the entries isn't that of the frame
    // numbers: Frame6 stands third and Frame4 fourth.
    static const stats::WindowDef def{
        .name = "frmBuOu",
        .caption = "经营开支",
        .style = stats::ScopeStyle::MonthsChosen,
        .sheetFigures = "金额(元);纪录数",
        .exportButton = "Command4",
        .print = "Command2",
        .cancel = "Command3",
        .dimensions = {
            perPlate({.text = "维修费用", .frame = "Frame2", .list = "lstFixSN", .chart = "MSChart1", .total = "FeeFix",
                      .members = {query(&Z::SNFixSearch), query(&Z::SNFixSearchB), query(&Z::SNFixSearchIn)},
                      .designs = {"drpOutFix", "drpOutFixB", "drpOutFixIn"}, .exportName = "维修费用统计表"}),
            perPlate({.text = "加油费用", .frame = "Frame3", .list = "lstAddOilSN", .chart = "MSChart2", .total = "ZongE",
                      .members = {query(&Z::SNAddOilSearch), query(&Z::SNAddOilSearchB), query(&Z::SNAddOilSearchIn)},
                      .designs = {"drpOutAddOil", "drpOutAddOilB", "drpOutAddOilIn"}, .exportName = "燃料费用统计表"}),
            perPlate({.text = "部件费用", .frame = "Frame6", .list = "lstFitSN", .chart = "MSChart10", .total = "Price",
                      .members = {query(&Z::SNFitSearch), query(&Z::SNFitSearchB), query(&Z::SNFitSearchIn)},
                      .designs = {"drpOutFit", "drpOutFitB", "drpOutFitIn"}, .exportName = "零部件费用统计表"}),
            perPlate({.text = "保险费用", .frame = "Frame4", .list = "lstSafetySN", .chart = "MSChart5", .total = "Price",
                      .members = {query(&Z::SNSafetySearch), query(&Z::SNSafetySearchB), query(&Z::SNSafetySearchIn)},
                      .designs = {"drpOutSafe", "drpOutSafeB", "drpOutSafeIn"}, .exportName = "保险费用统计表"}),
            perPlate({.text = "事故违章", .frame = "Frame7", .list = "lstAccSN", .chart = "MSChart7", .total = "VZong",
                      .members = {query(&Z::SNAccSearch), query(&Z::SNAccSearchB), query(&Z::SNAccSearchIn)},
                      .designs = {"drpOutAcc", "drpOutAccB", "drpOutAccIn"}, .exportName = "违章费用统计表"}),
            perPlate({.text = "其它费用", .frame = "Frame5", .list = "lstOtherFeeSN", .chart = "MSChart6", .total = "Fee",
                      .members = {query(&Z::SNOtherFeeSearch), query(&Z::SNOtherFeeSearchB),
                                  query(&Z::SNOtherFeeSearchIn)},
                      .designs = {"drpOutOther", "drpOutOtherB", "drpOutOtherIn"}, .exportName = "其它费用统计表"}),
        }};
    return def;
}

frmBuOu::frmBuOu(const WindowContext& context) : StatisticsWindow(context, table()) {}

// The names repeat the .name of each table, so a renamed window has to be changed in both places.
ZARV_WINDOWS(statistics) {
    stats::addAnalysis<frmBuPo>(windows, "frmBuPo");
    stats::addAnalysis<frmBuOu>(windows, "frmBuOu");
}

}  // namespace zarv::app
