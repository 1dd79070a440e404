// The fleet's report commands and designs: the vehicle lists of the report
// menu by name, colour, status or shop, the vehicle sheets, the sellers.
#include "app/reports/Family.h"
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

using report::Align;
using report::count;
using report::sum;

// The fleet by model (all of them, or one), colour, status or shop.
Family vehicles() {
    Family f{kEnv1, "车辆信息表",
             {column("车牌号", "SerialNumber"), column("颜色", "color", Align::Left, 1000),
              column("购买时间", "datepurchased"), column("发动机号", "moid", Align::Left, 2000),
              column("车身号", "bodyid", Align::Left, 2000), column("购买价格(元)", "PurchasePrice", Align::Right)},
             {count("vehicleitemid", "车辆总数："), sum("PurchasePrice", "总价值(元)：")}};
    f.criteria = {
        {"", "vehiclename", "车辆名称", {{Scope::All, "VehicleAll_Grouping", "VehicleSerach", "drpVehicleSerachAll"}},
         {count("vehicleitemid", "车辆数"), sum("PurchasePrice", "价值")}},
        {"sVehicleName text 100", "vehiclename", "车辆名称",
         {{Scope::All, "VehicleByName_Grouping", "VehicleItemSearch", "drpVehicleSerachByName"}}},
        {"Color text 50", "color", "颜色",
         {{Scope::All, "VehicleByColor_Grouping", "VehicleItemSearchByColor", "drpVehicleSerachByColor"}}},
        {"Status text 50", "vehiclename", "车辆名称",
         {{Scope::All, "VehicleByST_Grouping", "VehicleItemSearchByStatus", "drpVehicleSerachByST"}}},
        {"RShopName text 50", "rshopname", "车辆位置",
         {{Scope::All, "VehicleByRShop_Grouping", "VehicleItemSearchByRShop", "drpVehicleSerachByRShop"}}},
    };
    return f;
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
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv1, "VehicleByID", "VehicleSerachByID", "vehicleitemid integer"));
    c.add(procedure(kEnv1, "VehicleBySN", "VehicleItemSearchByNumber", "Number text 50"));
    c.add(procedure(kEnv1, "CarSaleByID", "CarSaleSerach1", "CarSaleID integer"));
    c.add(procedure(kEnv1, "CarSaleAll", "CarSaleSerach"));

    addFamily(library, vehicles());
    sellerList(library);
    records(library);
}

}  // namespace zarv::reports
