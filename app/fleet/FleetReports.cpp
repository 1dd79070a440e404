// The fleet's report commands and designs: the vehicle lists of the report
// menu by name, colour, status or shop, the vehicle sheets, the sellers.
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

using report::Align;
using report::count;
using report::sum;

void vehicleLists(report::Library& lib) {
    const std::vector<report::Column> columns = {
        column("车牌号", "SerialNumber"), column("颜色", "color", Align::Left, 1000),
        column("购买时间", "datepurchased"), column("发动机号", "moid", Align::Left, 2000),
        column("车身号", "bodyid", Align::Left, 2000), column("购买价格(元)", "PurchasePrice", Align::Right)};
    const struct {
        const char* name;
        const char* command;
        const char* groupField;
        const char* groupCaption;
        bool groupTotals;
    } family[] = {
        {"drpVehicleSerachAll", "VehicleAll_Grouping", "vehiclename", "车辆名称", true},
        {"drpVehicleSerachByName", "VehicleByName_Grouping", "vehiclename", "车辆名称", false},
        {"drpVehicleSerachByColor", "VehicleByColor_Grouping", "color", "颜色", false},
        {"drpVehicleSerachByST", "VehicleByST_Grouping", "vehiclename", "车辆名称", false},
        {"drpVehicleSerachByRShop", "VehicleByRShop_Grouping", "rshopname", "车辆位置", false},
    };
    for (const auto& f : family) {
        report::ListDef s = listDesign(f.name, "车辆信息表", kEnv1, f.command);
        s.columns = columns;
        s.groupField = QString::fromUtf8(f.groupField);
        s.groupCaption = QString::fromUtf8(f.groupCaption);
        if (f.groupTotals) s.groupTotals = {count("vehicleitemid", "车辆数"), sum("PurchasePrice", "价值")};
        s.totals = {count("vehicleitemid", "车辆总数："), sum("PurchasePrice", "总价值(元)：")};
        lib.addDesign(report::buildList(s));
    }
}

void records(report::Library& lib) {
    lib.addDesign(report::buildRecord(recordDesign(
        "drpVehicleSerachByID", "车辆信息表", kEnv1, "VehicleByID",
        {field("车辆名称", "vehiclename"), field("车牌号", "SerialNumber"), field("颜色", "color"),
         field("经销商", "carsalename"), field("购买时间", "datepurchased"), field("发动机号", "moid"),
         field("车身号", "bodyid"), field("押金(元)", "deposit"), field("日限制公里数", "limit"),
         field("超距金额(元)", "unitpaiy"), field("超时金额(元)", "hourpaiy"), field("日租金(元)", "dailyhirecharge"),
         field("年审时间", "nssj"), field("营运证号", "bxk"), field("保单号", "ylf"), field("缴养路费日", "ysz"),
         field("保养公里数", "xbys"), field("表公里数", "bs"), field("备件", "beijian"), field("备注", "descri")})));
    lib.addDesign(report::buildRecord(recordDesign(
        "drpVehicleSerachBySN", "车辆信息表", kEnv1, "VehicleBySN",
        {field("车辆名称", "vehiclename"), field("车牌号", "SerialNumber"), field("颜色", "color"),
         field("经销商", "carsalename"), field("购买时间", "datepurchased"), field("发动机号", "moid"),
         field("车身号", "bodyid"), field("押金(元)", "deposit"), field("日限制公里数", "limit"),
         field("超距金额(元)", "unitpaiy"), field("超时金额(元)", "hourpaiy"), field("日租金(元)", "dailyhirecharge"),
         field("周租金(元)", "weekhirecharge"), field("月租金(元)", "monthhirecharge"), field("备注", "descri")})));
    lib.addDesign(report::buildRecord(recordDesign(
        "drpCarSaleByID", "汽车销售商表", kEnv1, "CarSaleByID",
        {field("销售商名", "CarSaleName"), field("地址", "Address"), field("邮编", "PostID"), field("电话", "Phone"),
         field("传真", "Fax"), field("电子邮件", "Email"), field("联系人", "Contract"), field("备注", "Descri")})));
}

void sellerList(report::Library& lib) {
    report::ListDef s = listDesign("drpCarSaleAll", "汽车销售商表", kEnv1, "CarSaleAll");
    s.columns = {column("销售商名", "CarSaleName", Align::Left, 1800), column("地址", "Address", Align::Left, 1800),
                 column("邮编", "PostID"), column("电话", "Phone", Align::Left, 1200),
                 column("传真", "Fax", Align::Left, 1200), column("电子邮件", "Email", Align::Left, 1400),
                 column("联系人", "Contract"), column("备注", "Descri")};
    s.totals = {count("CarSaleID", "记录总数:")};
    lib.addDesign(report::buildList(s));
}

}  // namespace

ZARV_REPORTS(fleet) {
    using report::grouping;
    using report::procedure;
    const char* env1 = "DataEnvironment1";
    report::CommandCatalog& c = library.commands;
    c.add(procedure(env1, "VehicleByID", "VehicleSerachByID", "vehicleitemid integer"));
    c.add(procedure(env1, "VehicleBySN", "VehicleItemSearchByNumber", "SerialNumber text 50"));
    c.add(procedure(env1, "CarSaleByID", "CarSaleSerach1", "CarSaleID integer"));
    c.add(procedure(env1, "CarSaleAll", "CarSaleSerach"));
    c.add(grouping(env1, "VehicleAll_Grouping", "VehicleSerach", "vehiclename"));
    c.add(grouping(env1, "VehicleByName_Grouping", "VehicleItemSearch", "vehiclename", "VehicleName text 55"));
    c.add(grouping(env1, "VehicleByColor_Grouping", "VehicleItemSearchByColor", "color", "Color text 10"));
    c.add(grouping(env1, "VehicleByST_Grouping", "VehicleItemSearchByStatus", "vehiclename", "Status text 10"));
    c.add(grouping(env1, "VehicleByRShop_Grouping", "VehicleItemSearchByRShop", "rshopname", "RShopName text 20"));

    vehicleLists(library);
    sellerList(library);
    records(library);
}

}  // namespace zarv::reports
