// The refuelling and spare-parts prints: one refuelling (from the entry and
// from the view), one dealer, one stock item, the issues of one stock item,
// one issue and every issue.
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

using report::Align;
using report::count;
using report::sum;

void refuellings(report::Library& lib) {
    report::ListDef one = listDesign("drpAddOil", "车辆加油表", kEnv1, "dbo_AddOilPrint");
    one.columns = {column("车牌号", "SerialNumber", Align::Left, 1400), column("加油时间", "DateOn", Align::Left, 2000),
                   column("加油量(升)", "Quentity", Align::Right), column("单价(元/升)", "price", Align::Right),
                   column("总计(元)", "ZongE", Align::Right), column("经办人", "EmployeeName")};
    lib.addDesign(report::buildList(one));

    report::ListDef byId = listDesign("drpAddOilByID", "车辆加油表", kEnv1, "AddOilByID");
    byId.columns = {column("车牌号", "SerialNumber", Align::Left, 1400), column("加油量", "Quentity", Align::Right),
                    column("单价(元/升)", "price", Align::Right), column("金额(元)", "ZongE", Align::Right),
                    column("加油时间", "DateOn", Align::Left, 2000), column("经办人", "EmployeeName"),
                    column("备注", "descri", Align::Left, 2000)};
    byId.totals = {count("addoilid", "记录数:"), sum("zonge", "费用总计(元):")};
    lib.addDesign(report::buildList(byId));
}

void records(report::Library& lib) {
    report::RecordDef dealer = recordDesign(
        "drpDealerByID", "零部件商表", kEnv2, "DealerByID",
        {field("名称", "DealerName"), field("地址", "Address"), field("电话", "Phone"), field("电子邮件", "Email"),
         field("联系人", "Contract"), field("备注", "Descri")});
    dealer.pageNumbers = true;
    lib.addDesign(report::buildRecord(dealer));

    lib.addDesign(report::buildRecord(recordDesign(
        "drpFittingsItemByID", "零部件库存表", kEnv3, "FitInStoreByID",
        {field("入库编号", "tag"), field("部件类别", "fittingstypename"), field("部件名称", "fittingsname"),
         field("经销商", "dealername"), field("购入时间", "DatePurchased"), field("经办人", "employeename"),
         field("状态", "status"), field("价格(元)", "price"), field("备注", "description")})));

    lib.addDesign(report::buildRecord(recordDesign(
        "drpFitUseByID", "零部件领用表", kEnv2, "FitUseByID",
        {field("零部件编号", "tag"), field("车辆名称", "VehicleName"), field("车牌号", "SerialNumber"),
         field("零部件类别", "fittingstypename"), field("零部件名", "fittingsname"), field("经办人", "employeename"),
         field("领用时间", "putdate"), field("备注", "descr")})));

    report::RecordDef use = recordDesign(
        "drpFitUseByUID", "零部件领用表", kEnv2, "FitUseByUID",
        {field("零部件编号", "tag"), field("车辆名称", "VehicleName"), field("车牌号", "SerialNumber"),
         field("零部件类别", "fittingstypename"), field("零部件名", "fittingsname"), field("经办人", "employeename"),
         field("领用时间", "putdate"), field("价格(元)", "price"), field("备注", "descr")});
    use.pageNumbers = true;
    lib.addDesign(report::buildRecord(use));
}

void useList(report::Library& lib) {
    report::ListDef all = listDesign("drpFitUseAll", "零部件领用表", kEnv2, "FitUseAll");
    all.columns = {column("部件编号", "tag", Align::Left, 1200), column("车牌号", "SerialNumber", Align::Left, 1200),
                   column("部件类别", "fittingstypename", Align::Left, 1200),
                   column("零部件名", "fittingsname", Align::Left, 1400), column("经办人", "employeename"),
                   column("领用时间", "putdate", Align::Left, 1200), column("价格(元)", "price", Align::Right),
                   column("备注", "descr", Align::Left, 1400)};
    all.totals = {count("fittingsuseid", "记录总数:"), sum("price", "总金额(元):")};
    lib.addDesign(report::buildList(all));
}

}  // namespace

ZARV_REPORTS(refuel) {
    using report::procedure;
    const char* env1 = "DataEnvironment1";
    const char* env2 = "DataEnvironment2";
    const char* env3 = "DataEnvironment3";
    report::CommandCatalog& c = library.commands;
    c.add(procedure(env1, "dbo_AddOilPrint", "AddOilPrint", "AddOilID text 10"));
    c.add(procedure(env1, "AddOilByID", "AddOilPrint", "AddOilID text 10"));
    c.add(procedure(env2, "DealerByID", "DearlerSerach1", "DealerID integer"));
    c.add(procedure(env2, "FitUseAll", "FittingsUseSerachDrp"));
    c.add(procedure(env2, "FitUseByID", "FittingsUseSerachByIDDrp", "fittingsitemid integer"));
    c.add(procedure(env2, "FitUseByUID", "FittingsUseSerachByID", "fittingsuseid integer"));
    c.add(procedure(env3, "FitInStoreByID", "FittingsInStoreSerachByID", "fittingsitemid integer"));

    refuellings(library);
    records(library);
    useList(library);
}

}  // namespace zarv::reports
