// The fleet's report commands and designs: the vehicle lists of the report
// menu by name, plate, colour, status or shop with their print dialog, the
// vehicle sheets, the sellers.
#include "app/common/Lists.h"
#include "app/reports/Family.h"
#include "app/reports/PrintWindows.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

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
        // One plate, its sheet with the rents.
        {"Number text 50", "", "", {{Scope::All, "VehicleBySN", "VehicleItemSearchByNumber", "drpVehicleSerachBySN"}},
         {}, {}, {}, {}, {},
         {field("车辆名称", "vehiclename"), field("车牌号", "SerialNumber"), field("颜色", "color"),
          field("经销商", "carsalename"), field("购买时间", "datepurchased"), field("发动机号", "moid"),
          field("车身号", "bodyid"), field("押金(元)", "deposit"), field("日限制公里数", "limit"),
          field("超距金额(元)", "unitpaiy"), field("超时金额(元)", "hourpaiy"), field("日租金(元)", "dailyhirecharge"),
          field("周租金(元)", "weekhirecharge"), field("月租金(元)", "monthhirecharge"), field("备注", "descri")}},
    };
    return f;
}

// The fleet by model, plate, colour, status, shop or all: one 确定 for every criterion.
PrintDialogDef vehicleDialog() {
    PrintDialogDef d;
    d.className = QStringLiteral("frmVehicleItemPrint");
    d.criteriaTitle = QStringLiteral("请选择查询条件");
    d.printCaption = QStringLiteral("确定");
    d.printName = QStringLiteral("Command1");
    d.cancelName = QStringLiteral("Command2");
    d.pickers = {{QStringLiteral("Combo1"), QStringLiteral("Label1"), QStringLiteral("车辆名称"), true,
                  [] { return entries(ZarvDBCall().VehicleSearchDis(), &VehicleItem::getVehicleName); }},
                 {QStringLiteral("Combo4"), QStringLiteral("Label2"), QStringLiteral("请输入车牌"), true,
                  [] { return entries(ZarvDBCall().VehicleSearch(), &VehicleItem::getSerialNumber); }},
                 {QStringLiteral("Combo2"), QStringLiteral("Label3"), QStringLiteral("请选择颜色"), true,
                  [] { return entries(ZarvDBCall().VehicleColorSearchDis(), &VehicleItem::getColor); }},
                 {QStringLiteral("Combo3"), QStringLiteral("Label4"), QStringLiteral("请选择状态"), true, {}, 0,
                  {QStringLiteral("待租"), QStringLiteral("租出"), QStringLiteral("修理"), QStringLiteral("预定")},
                  QStringLiteral("状态")},
                 {QStringLiteral("Combo5"), QStringLiteral("Label5"), QStringLiteral("服务网络"), true, app::shopNames}};
    const auto criterion = [](const char* name, const char* caption, int picker, const char* message, int family,
                              bool refill = true) {
        CriterionDef c{QString::fromLatin1(name), QString::fromUtf8(caption), picker, QString::fromUtf8(message), refill,
                       family};
        return c;
    };
    // In three rows of two, as the options stand.
    d.criteria = {criterion("Option1", "根据车名", 0, "请选择车名", 1, false),
                  criterion("Option2", "根据车牌", 1, "请选择车牌号", 5),
                  criterion("Option3", "根据颜色", 2, "请选择车辆颜色", 2),
                  criterion("Option4", "根据状态", 3, "请选择车辆状态", 3, false),
                  criterion("Option6", "根据位置", 4, "请选择位置", 4),
                  criterion("Option5", "全部车辆", -1, "", 0)};
    d.fillAtLoad = {0};
    d.family = vehicles();
    return d;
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
    lib.addDesign(reports::fittedList(s));
}

}  // namespace

ZARV_REPORTS(fleet) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv1, "VehicleByID", "VehicleSerachByID", "vehicleitemid integer"));
    c.add(procedure(kEnv1, "CarSaleByID", "CarSaleSerach1", "CarSaleID integer"));
    c.add(procedure(kEnv1, "CarSaleAll", "CarSaleSerach"));

    addFamily(library, vehicles());
    sellerList(library);
    records(library);
}

ZARV_WINDOWS(fleet_prints) { addPrintDialog(windows, "frmVehicleItemPrint", vehicleDialog, app::Right::VehicleView); }

}  // namespace zarv::reports
