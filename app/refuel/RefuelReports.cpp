// The refuelling and spare-parts prints: one refuelling (from the entry and
// from the view), one dealer, one stock item, the issues of one stock item,
// one issue; and the families of the refuellings, the stock items and the
// issues (every issue).
#include "app/reports/Family.h"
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

// The refuellings by employee, model, plate or date, and by filling station,
// which no dialog offers, over the scopes of the refuelling date.
Family refuellingFamily() {
    Family f{kEnv1};  // its designs are still to come
    f.dates("dateon", "dateon1", "dateon2");
    f.criteria = {
        {"employeename text 30", "employeename", "经办人",
         {{Scope::All, "AddOilByEmAll_Grouping", "AddOilSreachByEm"},
          {Scope::After, "AddOilByEmD_Grouping", "AddOilSreachByEmD"},
          {Scope::Before, "AddOilByEmX_Grouping", "AddOilSreachByEmX"},
          {Scope::Between, "AddOilByEmIn_Grouping", "AddOilSreachByEmIn"}}},
        {"vehiclename text 100", "vehiclename", "车辆名称",
         {{Scope::All, "AddOilByVeAll_Grouping", "AddOilSreachByVe"},
          {Scope::After, "AddOilByVeD_Grouping", "AddOilSreachByVeD"},
          {Scope::Before, "AddOilByVeX_Grouping", "AddOilSreachByVeX"},
          {Scope::Between, "AddOilByVeIn_Grouping", "AddOilSreachByVeIn"}}},
        {"SerialNumber text 50", "SerialNumber", "车牌号",
         {{Scope::All, "AddOilBySNAll_Grouping", "AddOilSreachBySN"},
          {Scope::After, "AddOilBySND_Grouping", "AddOilSreachBySND"},
          {Scope::Before, "AddOilBySNX_Grouping", "AddOilSreachBySNX"},
          {Scope::Between, "AddOilBySNIn_Grouping", "AddOilSreachBySNIn"}}},
        {"", "dateon", "加油时间",
         {{Scope::All, "AddOilAll_Grouping", "AddOilSreach"},
          {Scope::After, "AddOilByDateD_Grouping", "AddOilSreachByDateD"},
          {Scope::Before, "AddOilByDateX_Grouping", "AddOilSreachByDateX"},
          {Scope::Between, "AddOilByDateIn_Grouping", "AddOilSreachByDateIn"}}},
        {"gasname text 15", "gasname", "加油站",
         {{Scope::All, "AddOilByGasAll_Grouping", "AddOilSreachByGas"},
          {Scope::After, "AddOilByGasD_Grouping", "AddOilSreachByGasD"},
          {Scope::Before, "AddOilByGasX_Grouping", "AddOilSreachByGasX"},
          {Scope::Between, "AddOilByGasIn_Grouping", "AddOilSreachByGasIn"}}},
    };
    return f;
}

// The stock items by part type, part, dealer, employee, purchase date, or all.
Family stockFamily() {
    Family f{kEnv1};  // its designs are still to come
    f.dates("DatePurchased", "DatePurchased1", "DatePurchased2");
    f.criteria = {
        {"fittingstypename text 30", "fittingstypename", "部件类别",
         {{Scope::All, "FittingsItemByType_Grouping", "FittingsInStoreSerachByType"}}},
        {"fittingsname text 30", "fittingsname", "部件名称",
         {{Scope::All, "FittingsItemByName_Grouping", "FittingsInStoreSerachByName"}}},
        {"dealername text 30", "dealername", "经销商",
         {{Scope::All, "FittingsItemByDealer_Grouping", "FittingsInStoreSerachByDealerName"}}},
        {"employeename text 30", "employeename", "经办人",
         {{Scope::All, "FittingsItemByEmployee_Grouping", "FittingsInStoreSerachByEmployeeName"}}},
        {"", "fittingsname", "部件名称",
         {{Scope::After, "FittingsItemByDateD_Grouping", "FittingsInStoreSerachByDateD"},
          {Scope::Before, "FittingsItemByDateX_Grouping", "FittingsInStoreSerachByDateX"},
          {Scope::Between, "FittingsItemByDateIn_Grouping", "FittingsInStoreSerachByDateIn"},
          {Scope::Day, "FittingsItemByDate_Grouping", "FittingsInStoreSerachByDate"}}},
        {"", "fittingsname", "部件名称", {{Scope::All, "FittingsItemAll_Grouping", "FittingsInStoreSerach"}}},
    };
    return f;
}

// The parts issued, by plate, part type, part or employee, or all.
Family useFamily() {
    Family f{kEnv2, "零部件领用表",
             {column("部件编号", "tag", Align::Left, 1200), column("车牌号", "SerialNumber", Align::Left, 1200),
              column("部件类别", "fittingstypename", Align::Left, 1200),
              column("零部件名", "fittingsname", Align::Left, 1400), column("经办人", "employeename"),
              column("领用时间", "putdate", Align::Left, 1200), column("价格(元)", "price", Align::Right),
              column("备注", "descr", Align::Left, 1400)},
             {count("fittingsuseid", "记录总数:"), sum("price", "总金额(元):")}};
    f.criteria = {
        {"SerialNumber text 50", "SerialNumber", "车牌号",
         {{Scope::All, "FitUseBySN_Grouping", "FittingsUseSerachBySN"}}},
        {"fittingstypename text 30", "fittingstypename", "零部件类别",
         {{Scope::All, "FitUseByType_Grouping", "FittingsUseSerachByType"}}},
        {"fittingsname text 30", "fittingsname", "零部件名称",
         {{Scope::All, "FitUseByName_Grouping", "FittingsUseSerachByName"}}},
        {"employeename text 30", "employeename", "经办人", {{Scope::All, "FitUseByEm_Grouping", "FittingsUseSerachByEm"}}},
        {"", "", "", {{Scope::All, "FitUseAll", "FittingsUseSerachDrp", "drpFitUseAll"}}},
    };
    return f;
}

}  // namespace

ZARV_REPORTS(refuel) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv1, "dbo_AddOilPrint", "AddOilPrint", "AddOilID text 10"));
    c.add(procedure(kEnv1, "AddOilByID", "AddOilPrint", "AddOilID text 10"));
    c.add(procedure(kEnv2, "DealerAll", "DealerSerach"));
    c.add(procedure(kEnv2, "DealerByID", "DearlerSerach1", "DealerID integer"));
    c.add(procedure(kEnv2, "FitUseByID", "FittingsUseSerachByIDDrp", "fittingsitemid integer"));
    c.add(procedure(kEnv2, "FitUseByUID", "FittingsUseSerachByID", "fittingsuseid integer"));
    c.add(procedure(kEnv3, "FitInStoreByID", "FittingsInStoreSerachByID", "fittingsitemid integer"));

    refuellings(library);
    records(library);
    addFamily(library, refuellingFamily());
    addFamily(library, stockFamily());
    addFamily(library, useFamily());
}

}  // namespace zarv::reports
