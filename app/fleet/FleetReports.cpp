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

// The family's criteria, in this order.
enum VehicleCriterion : int {
    // Each value is the position of its entry in the criteria of vehicles(): 0 is the whole fleet,
    // 4 the list by shop, 5 the sheet of one plate. The dialog's options name their criterion by
    // these values, so an entry inserted or moved in one place must be moved in the other as well.
    VehiclesAll, VehiclesByModel, VehiclesByColor, VehiclesByStatus, VehiclesByShop, VehicleSheet
};

// The fleet by model (all of them, or one), colour, status or shop.
Family vehicles() {
    // The columns and the two totals stand here once for the whole family. A criterion adds only
    // its parameter, its grouping and its command, and the sheet of one plate brings its own
    // fields.
    Family f{kEnv1, "车辆信息表",
             {column("车牌号", "SerialNumber"), column("颜色", "color", Align::Left, 1000),
              column("购买时间", "datepurchased"), column("发动机号", "moid", Align::Left, 2000),
              column("车身号", "bodyid", Align::Left, 2000), column("购买价格(元)", "PurchasePrice", Align::Right)},
             {count("vehicleitemid", "车辆总数："), sum("PurchasePrice", "总价值(元)：")}};
    // A member names its command, the stored procedure behind it and the design that prints it.
    // .value declares the procedure's parameter with type and length; the first criterion has
    // none, since the whole fleet needs no choice. Colour and shop group by the chosen field
    // itself, while the status list is still grouped by model.
    f.criteria = {
        {.groupField = "vehiclename",
         .groupCaption = "车辆名称",
         .members = {{Scope::All, "VehicleAll_Grouping", "VehicleSerach", "drpVehicleSerachAll"}},
         .groupTotals = {count("vehicleitemid", "车辆数"), sum("PurchasePrice", "价值")}},
        {.value = "sVehicleName text 100",
         .groupField = "vehiclename",
         .groupCaption = "车辆名称",
         .members = {{Scope::All, "VehicleByName_Grouping", "VehicleItemSearch", "drpVehicleSerachByName"}}},
        {.value = "Color text 50",
         .groupField = "color",
         .groupCaption = "颜色",
         .members = {{Scope::All, "VehicleByColor_Grouping", "VehicleItemSearchByColor", "drpVehicleSerachByColor"}}},
        {.value = "Status text 50",
         .groupField = "vehiclename",
         .groupCaption = "车辆名称",
         .members = {{Scope::All, "VehicleByST_Grouping", "VehicleItemSearchByStatus", "drpVehicleSerachByST"}}},
        {.value = "RShopName text 50",
         .groupField = "rshopname",
         .groupCaption = "车辆位置",
         .members = {{Scope::All, "VehicleByRShop_Grouping", "VehicleItemSearchByRShop", "drpVehicleSerachByRShop"}}},
        // One plate, its sheet with the rents.
        {.value = "Number text 50",
         .members = {{Scope::All, "VehicleBySN", "VehicleItemSearchByNumber", "drpVehicleSerachBySN"}},
         .fields = {field("车辆名称", "vehiclename"), field("车牌号", "SerialNumber"), field("颜色", "color"),
                   field("经销商", "carsalename"), field("购买时间", "datepurchased"), field("发动机号", "moid"),
                   field("车身号", "bodyid"), field("押金(元)", "deposit"), field("日限制公里数", "limit"),
                   field("超距金额(元)", "unitpaiy"), field("超时金额(元)", "hourpaiy"), field("日租金(元)", "dailyhirecharge"),
                   field("周租金(元)", "weekhirecharge"), field("月租金(元)", "monthhirecharge"), field("备注", "descri")}},
    };
    return f;
}

// The fleet by model, plate, colour, status, shop or all: one 确定 for every criterion.
PrintDialogDef vehicleDialog() {
    // The dialog is described as data. An option points with .picker to a position in d.pickers
    // and with .family to one in the family's criteria, and the two numbers need not agree: 根据车牌
    // uses picker 1, which is Combo4, and criterion 5, the sheet.
    PrintDialogDef d;
    d.className = QStringLiteral("frmVehicleItemPrint");
    d.criteriaTitle = QStringLiteral("请选择查询条件");
    d.printCaption = QStringLiteral("确定");
    d.printName = QStringLiteral("Command1");
    d.cancelName = QStringLiteral("Command2");
    // The pickers, in their order.
    enum Picker : int { kModelPicker, kPlatePicker, kColorPicker, kStatusPicker, kShopPicker };
    // The entries must keep the order of the enum above, because the options refer to them by
    // position; the Combo numbers do not follow it. The fill functions are only stored here and
    // query nothing while the definition is built. The status picker has a fixed list, so a
    // further status would have to be added to .items by hand.
    d.pickers = {{.name = "Combo1", .labelName = "Label1", .label = "车辆名称",
                  .fill = [] { return entries(ZarvDBCall().VehicleSearchDis(), &VehicleItem::getVehicleName); }},
                 {.name = "Combo4", .labelName = "Label2", .label = "请输入车牌",
                  .fill = [] { return entries(ZarvDBCall().VehicleSearch(), &VehicleItem::getSerialNumber); }},
                 {.name = "Combo2", .labelName = "Label3", .label = "请选择颜色",
                  .fill = [] { return entries(ZarvDBCall().VehicleColorSearchDis(), &VehicleItem::getColor); }},
                 {.name = "Combo3", .labelName = "Label4", .label = "请选择状态",
                  .items = {"待租", "租出", "修理", "预定"}, .initialText = "状态"},
                 {.name = "Combo5", .labelName = "Label5", .label = "服务网络", .fill = app::shopNames}};
    // In three rows of two, as the options stand.
    d.criteria = {
        {.name = "Option1", .caption = "根据车名", .picker = kModelPicker, .emptyMessage = "请选择车名",
         .refillOnClick = false, .family = VehiclesByModel},
        {.name = "Option2", .caption = "根据车牌", .picker = kPlatePicker, .emptyMessage = "请选择车牌号",
         .family = VehicleSheet},
        {.name = "Option3", .caption = "根据颜色", .picker = kColorPicker, .emptyMessage = "请选择车辆颜色",
         .family = VehiclesByColor},
        {.name = "Option4", .caption = "根据状态", .picker = kStatusPicker, .emptyMessage = "请选择车辆状态",
         .refillOnClick = false, .family = VehiclesByStatus},
        {.name = "Option6", .caption = "根据位置", .picker = kShopPicker, .emptyMessage = "请选择位置",
         .family = VehiclesByShop},
        {.name = "Option5", .caption = "全部车辆", .family = VehiclesAll}};
    // The models are listed when the dialog opens, which is why Option1 has refillOnClick off. The
    // status picker has its fixed items and needs no filling either.
    d.fillAtLoad = {kModelPicker};
    // Built by the same function that ZARV_REPORTS registers, so the criterion numbers mean the
    // same in the dialog and in the library.
    d.family = vehicles();
    return d;
}

void records(report::Library& lib) {
    // A sheet of one record. Its fourth argument, VehicleByID, has to be the name of a command in
    // the catalogue, and the second name of each field a column which that command returns.
    lib.addDesign(report::buildRecord(recordDesign(
        "drpVehicleSerachByID", "车辆信息表", kEnv1, "VehicleByID",
        {field("车辆名称", "vehiclename"), field("车牌号", "SerialNumber"), field("颜色", "color"),
         field("经销商", "carsalename"), field("购买时间", "datepurchased"), field("发动机号", "moid"),
         field("车身号", "bodyid"), field("押金(元)", "deposit"), field("日限制公里数", "limit"),
         field("超距金额(元)", "unitpaiy"), field("超时金额(元)", "hourpaiy"), field("日租金(元)", "dailyhirecharge"),
         field("年审时间", "nssj"), field("营运证号", "bxk"), field("保单号", "ylf"), field("缴养路费日", "ysz"),
         field("保养公里数", "xbys"), field("表公里数", "bs"), field("备件", "beijian"), field("备注", "descri")})));
    // frmCarSaleShow prints by this design name and hands over the seller's ID, the one parameter
    // CarSaleByID declares.
    lib.addDesign(report::buildRecord(recordDesign(
        "drpCarSaleByID", "汽车销售商表", kEnv1, "CarSaleByID",
        {field("销售商名", "CarSaleName"), field("地址", "Address"), field("邮编", "PostID"), field("电话", "Phone"),
         field("传真", "Fax"), field("电子邮件", "Email"), field("联系人", "Contract"), field("备注", "Descri")})));
}

void sellerList(report::Library& lib) {
    // The report entry of the seller page names this design as its target, so a new name has to be
    // changed there too.
    report::ListDef s = listDesign("drpCarSaleAll", "汽车销售商表", kEnv1, "CarSaleAll");
    // The phone, fax, postcode and address as wide as their longest; the name takes most of the rest.
    s.columns = {column("销售商名", "CarSaleName", Align::Left, 2000), column("地址", "Address", Align::Left, 2200),
                 column("邮编", "PostID", Align::Left, 800),          column("电话", "Phone"),
                 column("传真", "Fax"),                               column("电子邮件", "Email", Align::Left, 1400),
                 column("联系人", "Contract", Align::Left, 900),      column("备注", "Descri", Align::Left, 1000)};
    // Counts the sellers by their key.
    s.totals = {count("CarSaleID", "记录总数:")};
    lib.addDesign(reports::fittedList(s));
}

}  // namespace

ZARV_REPORTS(fleet) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    // Only three commands are added by hand: those of the two sheets and of the seller list, which
    // stand outside the vehicle family. The sheets take one integer key, the list takes no
    // parameter.
    c.add(procedure(kEnv1, "VehicleByID", "VehicleSerachByID", "vehicleitemid integer"));
    c.add(procedure(kEnv1, "CarSaleByID", "CarSaleSerach1", "CarSaleID integer"));
    c.add(procedure(kEnv1, "CarSaleAll", "CarSaleSerach"));

    addFamily(library, vehicles());
    sellerList(library);
    records(library);
}

// The window name must equal d.className in vehicleDialog(). The function itself is handed over,
// not its result, together with the right that goes with the window.
ZARV_WINDOWS(fleet_prints) { addPrintDialog(windows, "frmVehicleItemPrint", vehicleDialog, app::Right::VehicleView); }

}  // namespace zarv::reports
