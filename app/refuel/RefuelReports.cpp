// The refuelling and spare-parts prints: one refuelling (from the entry and
// from the view), one dealer, one stock item, the issues of one stock item,
// one issue; and the families of the refuellings, the stock items and the
// issues (every issue), with their print dialogs.
#include "app/refuel/RefuelReports.h"

#include "app/common/Lists.h"
#include "app/common/Pickers.h"
#include "app/reports/PrintWindows.h"
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

using report::Align;
using report::count;
using report::sum;

// Two layouts of a single refuelling: drpAddOil is printed from the history list of the entry
// window, drpAddOilByID from the view. Each names its own command, but both commands run the
// procedure AddOilPrint, so a change to that procedure's fields touches both.
void refuellings(report::Library& lib) {
    report::ListDef one = listDesign("drpAddOil", "车辆加油表", kEnv1, "dbo_AddOilPrint");
    one.columns = {column("车牌号", "SerialNumber", Align::Left, 1400), column("加油时间", "DateOn", Align::Left, 2000),
                   column("加油量(升)", "Quentity", Align::Right), column("单价(元/升)", "price", Align::Right),
                   column("总计(元)", "ZongE", Align::Right), column("经办人", "EmployeeName")};
    // The columns must be in place before this call, since the design is made from the definition
    // as it stands now.
    lib.addDesign(reports::fittedList(one));

    report::ListDef byId = listDesign("drpAddOilByID", "车辆加油表", kEnv1, "AddOilByID");
    byId.columns = {column("车牌号", "SerialNumber", Align::Left, 1400), column("加油量", "Quentity", Align::Right),
                    column("单价(元/升)", "price", Align::Right), column("金额(元)", "ZongE", Align::Right),
                    column("加油时间", "DateOn", Align::Left, 2000), column("经办人", "EmployeeName"),
                    column("备注", "descri", Align::Left, 2000)};
    // Only this layout carries totals, a record count and the sum of zonge; drpAddOil has none.
    byId.totals = {count("addoilid", "记录数:"), sum("zonge", "费用总计(元):")};
    lib.addDesign(reports::fittedList(byId));
}

// Four prints that show one caption and value after another instead of a table. The environment
// and command given to each must match a c.add line in ZARV_REPORTS: the stock item is registered
// under kEnv3, the other three under kEnv2.
void records(report::Library& lib) {
    report::RecordDef dealer = recordDesign(
        "drpDealerByID", "零部件商表", kEnv2, "DealerByID",
        {field("名称", "DealerName"), field("地址", "Address"), field("电话", "Phone"), field("电子邮件", "Email"),
         field("联系人", "Contract"), field("备注", "Descri")});
    // The definition is held in a variable just to set this before it is built. The stock item and
    // the issues of an item go straight to buildRecord and keep the default.
    dealer.pageNumbers = true;
    lib.addDesign(report::buildRecord(dealer));

    lib.addDesign(report::buildRecord(recordDesign(
        "drpFittingsItemByID", "零部件库存表", kEnv3, "FitInStoreByID",
        {field("入库编号", "tag"), field("部件类别", "fittingstypename"), field("部件名称", "fittingsname"),
         field("经销商", "dealername"), field("购入时间", "DatePurchased"), field("经办人", "employeename"),
         field("状态", "status"), field("价格(元)", "price"), field("备注", "description")})));

    // Goes by the stock item: its command takes a fittingsitemid. The next design differs by one
    // letter, U, but takes a fittingsuseid, the id of a single issue. An id of one kind given to
    // the other would be looked up as something else.
    lib.addDesign(report::buildRecord(recordDesign(
        "drpFitUseByID", "零部件领用表", kEnv2, "FitUseByID",
        {field("零部件编号", "tag"), field("车辆名称", "VehicleName"), field("车牌号", "SerialNumber"),
         field("零部件类别", "fittingstypename"), field("零部件名", "fittingsname"), field("经办人", "employeename"),
         field("领用时间", "putdate"), field("备注", "descr")})));

    // The same fields as drpFitUseByID with the price added before the note.
    report::RecordDef use = recordDesign(
        "drpFitUseByUID", "零部件领用表", kEnv2, "FitUseByUID",
        {field("零部件编号", "tag"), field("车辆名称", "VehicleName"), field("车牌号", "SerialNumber"),
         field("零部件类别", "fittingstypename"), field("零部件名", "fittingsname"), field("经办人", "employeename"),
         field("领用时间", "putdate"), field("价格(元)", "price"), field("备注", "descr")});
    use.pageNumbers = true;
    lib.addDesign(report::buildRecord(use));
}

// The family's criteria, in this order.
enum RefuellingCriterion : int { RefuelsByEmployee, RefuelsByModel, RefuelsByPlate, RefuelsByDate, RefuelsByStation };

// The refuellings by employee, model, plate or date, and by filling station,
// which no dialog offers, over the scopes of the refuelling date.
Family refuellingFamily() {
    // The columns are named once and then put together per criterion. The field a criterion groups
    // by is left out of its columns, as the group carries it already.
    const report::Column model = column("车辆名称", "vehiclename", Align::Left, 1100);
    const report::Column plate = column("车牌号", "SerialNumber", Align::Left, 1400);
    const report::Column fuel = column("燃料类别", "oiltypename", Align::Left, 1100);
    const report::Column grade = column("标号", "oilname", Align::Left, 700);
    const report::Column litres = column("加油量", "quentity", Align::Right, 900);
    const report::Column price = column("单价(元)", "price", Align::Right, 1100);
    const report::Column total = column("总计(元)", "zonge", Align::Right, 1100);
    const report::Column on = column("加油时间", "dateon", Align::Left, 2100);
    const report::Column employee = column("经办人", "employeename", Align::Left, 900);
    const report::Column note = column("备注", "descri", Align::Left, 900);
    // By model or plate: the other of the two, the employee, and the unit price and the amount as such.
    const auto byVehicle = [&](const report::Column& other) {
        // The caller passes the column that isn't grouped by: plate when grouping by model, model
        // when grouping by plate. The widths add up to 10100 with the plate and 9800 with the
        // model, against 10400 for the family's default columns, so a column added here has to be
        // weighed against that.
        return std::vector<report::Column>{other, fuel, grade, litres, column("单价", "price", Align::Right, 1000),
                                           column("金额总计", "zonge", Align::Right, 1100), on, employee, note};
    };

    // These default columns serve the criteria that list none of their own, here employee and
    // filling station. The employee isn't among them because the first of the two groups by it.
    Family f{kEnv1, "车辆加油表", {model, plate, fuel, grade, litres, price, total, on, note},
             {count("addoilid", "记录数:"), sum("zonge", "费用总计(元):")}};
    // The field that the After, Before and Between scopes bound, followed by the names of its two
    // bounds.
    f.dates("dateon", "dateon1", "dateon2");
    // The order is that of RefuellingCriterion, by which the dialog picks an entry, so a new
    // criterion goes to the same place in both. The names of a member follow its scope: D for
    // After, X for Before, In for Between. For employee and After they are AddOilByEmD_Grouping,
    // AddOilSreachByEmD and drpAddOilByEmD. The date criterion has no value, since nothing is
    // picked for it but the scope. The station members name no design.
    f.criteria = {
        {.value = "employeename text 30",
         .groupField = "employeename",
         .groupCaption = "经办人",
         .members = {{Scope::All, "AddOilByEmAll_Grouping", "AddOilSreachByEm", "drpAddOilByEmAll"},
                     {Scope::After, "AddOilByEmD_Grouping", "AddOilSreachByEmD", "drpAddOilByEmD"},
                     {Scope::Before, "AddOilByEmX_Grouping", "AddOilSreachByEmX", "drpAddOilByEmX"},
                     {Scope::Between, "AddOilByEmIn_Grouping", "AddOilSreachByEmIn", "drpAddOilByEmIn"}}},
        {.value = "vehiclename text 100",
         .groupField = "vehiclename",
         .groupCaption = "车辆名称",
         .members = {{Scope::All, "AddOilByVeAll_Grouping", "AddOilSreachByVe", "drpAddOilByVeAll"},
                     {Scope::After, "AddOilByVeD_Grouping", "AddOilSreachByVeD", "drpAddOilByVeD"},
                     {Scope::Before, "AddOilByVeX_Grouping", "AddOilSreachByVeX", "drpAddOilByVeX"},
                     {Scope::Between, "AddOilByVeIn_Grouping", "AddOilSreachByVeIn", "drpAddOilByVeIn"}},
         .columns = byVehicle(plate)},
        {.value = "SerialNumber text 50",
         .groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "AddOilBySNAll_Grouping", "AddOilSreachBySN", "drpAddOilBySNAll"},
                     {Scope::After, "AddOilBySND_Grouping", "AddOilSreachBySND", "drpAddOilBySND"},
                     {Scope::Before, "AddOilBySNX_Grouping", "AddOilSreachBySNX", "drpAddOilBySNX"},
                     {Scope::Between, "AddOilBySNIn_Grouping", "AddOilSreachBySNIn", "drpAddOilBySNIn"}},
         .columns = byVehicle(model)},
        {.groupField = "dateon",
         .groupCaption = "加油时间",
         .members = {{Scope::All, "AddOilAll_Grouping", "AddOilSreach", "drpAddOilByDateAll"},
                     {Scope::After, "AddOilByDateD_Grouping", "AddOilSreachByDateD", "drpAddOilByDateD"},
                     {Scope::Before, "AddOilByDateX_Grouping", "AddOilSreachByDateX", "drpAddOilByDateX"},
                     {Scope::Between, "AddOilByDateIn_Grouping", "AddOilSreachByDateIn", "drpAddOilByDateIn"}},
         .columns = {model, plate, fuel, grade, litres, price, total, employee, note}},
        {.value = "gasname text 15",
         .groupField = "gasname",
         .groupCaption = "加油站",
         .members = {{Scope::All, "AddOilByGasAll_Grouping", "AddOilSreachByGas"},
                     {Scope::After, "AddOilByGasD_Grouping", "AddOilSreachByGasD"},
                     {Scope::Before, "AddOilByGasX_Grouping", "AddOilSreachByGasX"},
                     {Scope::Between, "AddOilByGasIn_Grouping", "AddOilSreachByGasIn"}}},
    };
    return f;
}

// The family's criteria, in this order.
enum StockCriterion : int { StockByType, StockByPart, StockByDealer, StockByEmployee, StockByDate, StockAll };

// The stock items by part type, part, dealer, employee, purchase date, or all;
// grouped by part unless by another criterion.
Family stockFamily() {
    // The widths here are shared by all the stock layouts, so widening one column widens it in
    // each criterion that lists it.
    const report::Column tag = column("入库编号", "tag", Align::Left, 1100);
    const report::Column dealer = column("经销商", "dealername", Align::Left, 1300);
    const report::Column type = column("部件类别", "fittingstypename", Align::Left, 1300);
    const report::Column part = column("部件名称", "fittingsname", Align::Left, 1400);
    const report::Column bought = column("购入时间", "DatePurchased", Align::Left, 1500);
    const report::Column status = column("状态", "status", Align::Left, 900);
    const report::Column employee = column("经办人", "employeename", Align::Left, 1000);
    const report::Column price = column("价格", "price", Align::Right, 1000);
    const report::Column note = column("备注", "description", Align::Left, 1000);

    // The part name is missing from the default columns because the two criteria that use them,
    // date and all, both group by it. The other four list their own columns, with the part name
    // added except where it is the group.
    Family f{kEnv1, "零部件库存表", {tag, dealer, type, bought, status, employee, price, note},
             {count("fittingsitemid", "库存记录总数："), sum("price", "总金额(元)：")}};
    f.dates("DatePurchased", "DatePurchased1", "DatePurchased2");
    // In the order of StockCriterion. Type, part, dealer and employee know only the scope All, so
    // the purchase date can't be combined with them. The date criterion is the reverse: it has
    // After, Before, Between and Day but no All, and needs a scope to be chosen. Its Day member
    // has no option in the dialog of stockPrint, which offers the other three.
    f.criteria = {
        {.value = "fittingstypename text 30",
         .groupField = "fittingstypename",
         .groupCaption = "部件类别",
         .members = {{Scope::All, "FittingsItemByType_Grouping", "FittingsInStoreSerachByType",
                      "drpFittingsItemByType"}},
         .columns = {tag, dealer, part, bought, status, employee, price, note}},
        {.value = "fittingsname text 30",
         .groupField = "fittingsname",
         .groupCaption = "部件名称",
         .members = {{Scope::All, "FittingsItemByName_Grouping", "FittingsInStoreSerachByName",
                      "drpFittingsItemByName"}},
         .columns = {tag, type, dealer, bought, status, employee, price, note}},
        {.value = "dealername text 30",
         .groupField = "dealername",
         .groupCaption = "经销商",
         .members = {{Scope::All, "FittingsItemByDealer_Grouping", "FittingsInStoreSerachByDealerName",
                      "drpFittingsItemByDealer"}},
         .columns = {tag, part, type, bought, status, employee, price, note}},
        {.value = "employeename text 30",
         .groupField = "employeename",
         .groupCaption = "经办人",
         .members = {{Scope::All, "FittingsItemByEmployee_Grouping", "FittingsInStoreSerachByEmployeeName",
                      "drpFittingsItemByEmployee"}},
         .columns = {tag, type, part, bought, status, dealer, price, note}},
        {.groupField = "fittingsname",
         .groupCaption = "部件名称",
         .members = {{Scope::After, "FittingsItemByDateD_Grouping", "FittingsInStoreSerachByDateD",
                      "drpFittingsItemByDateD"},
                     {Scope::Before, "FittingsItemByDateX_Grouping", "FittingsInStoreSerachByDateX",
                      "drpFittingsItemByDateX"},
                     {Scope::Between, "FittingsItemByDateIn_Grouping", "FittingsInStoreSerachByDateIn",
                      "drpFittingsItemByDateIn"},
                     {Scope::Day, "FittingsItemByDate_Grouping", "FittingsInStoreSerachByDate",
                      "drpFittingsItemByDate"}}},
        {.groupField = "fittingsname",
         .groupCaption = "部件名称",
         .members = {{Scope::All, "FittingsItemAll_Grouping", "FittingsInStoreSerach", "drpFittingsItemByAll"}}},
    };
    return f;
}

// The family's criteria, in this order.
enum PartsUseCriterion : int { UsesByPlate, UsesByType, UsesByPart, UsesByEmployee, UsesAll };

// The parts issued, by plate, part type, part or employee, or all.
Family useFamily() {
    // One set of columns serves every criterion here, so the grouped field also appears as a
    // column, unlike in the other two families. No dates are declared, in keeping with members
    // that have only the scope All.
    Family f{kEnv2, "零部件领用表",
             {column("部件编号", "tag", Align::Left, 1100), column("车牌号", "SerialNumber", Align::Left, 1400),
              column("部件类别", "fittingstypename", Align::Left, 1200),
              column("零部件名", "fittingsname", Align::Left, 1400), column("经办人", "employeename", Align::Left, 1000),
              column("领用时间", "putdate", Align::Left, 1500), column("价格(元)", "price", Align::Right, 1100),
              column("备注", "descr", Align::Left, 1000)},
             {count("fittingsuseid", "记录总数:"), sum("price", "总金额(元):")}};
    // In the order of PartsUseCriterion. The last entry has neither a value nor a group, so it
    // gives one plain list of the issues, and its command FitUseAll lacks the _Grouping ending of
    // the others.
    f.criteria = {
        {.value = "SerialNumber text 50",
         .groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "FitUseBySN_Grouping", "FittingsUseSerachBySN", "drpFitUseBySN"}}},
        {.value = "fittingstypename text 30",
         .groupField = "fittingstypename",
         .groupCaption = "零部件类别",
         .members = {{Scope::All, "FitUseByType_Grouping", "FittingsUseSerachByType", "drpFitUseByType"}}},
        {.value = "fittingsname text 30",
         .groupField = "fittingsname",
         .groupCaption = "零部件名称",
         .members = {{Scope::All, "FitUseByName_Grouping", "FittingsUseSerachByName", "drpFitUseByName"}}},
        {.value = "employeename text 30",
         .groupField = "employeename",
         .groupCaption = "经办人",
         .members = {{Scope::All, "FitUseByEm_Grouping", "FittingsUseSerachByEm", "drpFitUseByEm"}}},
        {.members = {{Scope::All, "FitUseAll", "FittingsUseSerachDrp", "drpFitUseAll"}}},
    };
    return f;
}

// The three dialogs name their combo boxes and labels differently, so these helpers take the names
// and share the reading. The fill is stored as a callback and no list is read while the definition
// is being built.
PickerDef employees(const char* name, const char* label, const char* caption) {
    return {.name = name, .labelName = label, .label = caption, .fill = [] { return app::employeeNames(); }};
}
PickerDef partTypes(const char* name, const char* label, const char* caption) {
    // The call is made inside the callback and lasts for that one fill, so no connection object is
    // held by the definition.
    return {.name = name, .labelName = label, .label = caption,
            .fill = [] { return app::namesOf(ZarvDBCall().ShowFitType(), "FittingsTypeName"); }};
}
// Every part of the catalogue, whatever its type.
PickerDef parts(const char* name, const char* label, const char* caption) {
    return {.name = name, .labelName = label, .label = caption,
            .fill = [] { return app::namesOf(ZarvDBCall().ShowFittingsName(), "FittingsName"); }};
}

}  // namespace

// Describes the dialog as data; nothing is shown or read here. Pickers and criteria refer to each
// other by position, which is why the enums below must follow the order of the lists.
PrintDialogDef refuellingPrint() {
    PrintDialogDef d;
    d.className = QStringLiteral("frmAddOilPrint");
    d.toolWindow = true;
    d.printName = QStringLiteral("Command5");
    d.cancelName = QStringLiteral("Command1");
    d.criteriaTitle = QStringLiteral("查询条件");
    d.scopesTitle = QStringLiteral("请输入");
    // The pickers, in their order.
    enum Picker : int { kEmployeePicker, kModelPicker, kPlatePicker };
    // The order is that of Picker, not of the combo names: Combo3 comes first as kEmployeePicker,
    // 0, then Combo1 and Combo4. Moving an entry without its enumerator would make a criterion ask
    // for the wrong value.
    d.pickers = {employees("Combo3", "Label2", "请选择经办人"),
                 {.name = "Combo1", .labelName = "Label3", .label = "请选择车辆名称",
                  .fill = [] { return app::modelNames(); }},
                 {.name = "Combo4", .labelName = "Label4", .label = "请选择车牌号",
                  .fill = [] { return app::namesOf(ZarvDBCall().ShowSerialNumber(), "SerialNumber"); }}};
    // Each option pairs a picker of this dialog with a criterion of the family. 时间 has no picker
    // and no empty message, because only its scope matters. RefuelsByStation has no option here.
    d.criteria = {{.name = "Option2", .caption = "经办人", .picker = kEmployeePicker, .emptyMessage = "请选择经办人",
                   .family = RefuelsByEmployee},
                  {.name = "Option3", .caption = "车辆名称", .picker = kModelPicker, .emptyMessage = "请选择经车辆名称",
                   .family = RefuelsByModel},
                  {.name = "Option4", .caption = "车牌号", .picker = kPlatePicker, .emptyMessage = "请选择车牌号",
                   .family = RefuelsByPlate},
                  {.name = "Option5", .caption = "时间", .family = RefuelsByDate}};
    // The scopes bound the refuelling date under the repair dialog's captions.
    completionScopes(d);
    // Only the list of the first criterion is read when the dialog opens, and the same holds for
    // the other two dialogs.
    d.fillAtLoad = {kEmployeePicker};
    // The same function also feeds addFamily in ZARV_REPORTS, so the names the dialog asks for are
    // those registered in the library.
    d.family = refuellingFamily();
    return d;
}

// Six criteria, of which only the purchase date uses scopes. The dialog therefore keeps the scopes
// under that one option instead of offering them throughout, as the refuelling dialog does.
PrintDialogDef stockPrint() {
    PrintDialogDef d;
    // The spelling Fittimg is part of the name: the window is registered with the same text at the
    // end of the file, and the two must stay alike.
    d.className = QStringLiteral("frmFittimgItemPrint");
    d.cancelName = QStringLiteral("Command2");
    d.printName = QStringLiteral("Command1");
    d.criteriaTitle = QStringLiteral("打印条件");
    d.scopesTitle = QStringLiteral("请选择");
    // The pickers and the criteria, in their order.
    enum Picker : int { kTypePicker, kPartPicker, kDealerPicker, kEmployeePicker };
    // Positions in d.criteria, needed for scopesShownBy below. They happen to equal those of
    // StockCriterion, kByDate and StockByDate both being 4, but the one counts the dialog's
    // options and the other the family's entries.
    enum Criterion : int { kByType, kByPart, kByDealer, kByEmployee, kByDate, kAll };
    // In the order of the Picker enum: type 0, part 1, dealer 2, employee 3.
    d.pickers = {partTypes("Combo1", "Label1", "零部件类别"), parts("Combo2", "Label2", "零部件名称"),
                 {.name = "Combo3", .labelName = "Label3", .label = "经销商",
                  .fill = [] { return app::namesOf(ZarvDBCall().ShowDealer(), "DealerName"); }},
                 employees("Combo4", "Label4", "经办人")};
    // The first four options each need a picked value and say so when it is missing. Purchase date
    // and whole stock have no picker, so they have no message either.
    d.criteria = {
        {.name = "Option1", .caption = "零部件类别", .picker = kTypePicker, .emptyMessage = "请选择零部件类别",
         .family = StockByType},
        {.name = "Option2", .caption = "零部件名称", .picker = kPartPicker, .emptyMessage = "请选择零部件名称",
         .family = StockByPart},
        {.name = "Option3", .caption = "经销商", .picker = kDealerPicker, .emptyMessage = "请选择经销商",
         .family = StockByDealer},
        {.name = "Option4", .caption = "经办人", .picker = kEmployeePicker, .emptyMessage = "请选择经办人",
         .family = StockByEmployee},
        {.name = "Option5", .caption = "入库时间", .family = StockByDate},
        {.name = "Option10", .caption = "全部库存", .family = StockAll}};
    // The purchase date's scopes stand under its criterion; none is chosen at first.
    d.scopes = {{.name = "Option7", .caption = "入库时间大于", .scope = Scope::After},
                {.name = "Option8", .caption = "入库时间小于", .scope = Scope::Before},
                {.name = "Option9", .caption = "入库时间介于", .scope = Scope::Between}};
    // Positions in d.scopes start at 0, so -1 is none of them.
    d.preselectedScope = -1;
    // A position in d.criteria, not a member of StockCriterion. If the options are reordered, the
    // local enum must follow or the scopes will appear under another option.
    d.scopesShownBy = kByDate;
    d.fillAtLoad = {kTypePicker};
    // After and Before have a date field each and Between has two, so a date typed for one scope
    // isn't carried over to another.
    d.afterDateName = QStringLiteral("DTPicker2");
    d.beforeDateName = QStringLiteral("DTPicker3");
    d.fromDateName = QStringLiteral("DTPicker4");
    d.toDateName = QStringLiteral("DTPicker5");
    d.family = stockFamily();
    return d;
}

// The only one of the three dialogs without scopes: it sets neither their title nor their date
// fields, and its family declares no dates.
PrintDialogDef partsUsePrint() {
    PrintDialogDef d;
    d.className = QStringLiteral("frmFitUsePrint");
    d.printName = QStringLiteral("Command1");
    d.cancelName = QStringLiteral("Command2");
    d.criteriaTitle = QStringLiteral("零部件领用");
    // The pickers, in their order.
    enum Picker : int { kPlatePicker, kTypePicker, kPartPicker, kEmployeePicker };
    // In the order of the Picker enum. The plates come from VehicleSearch here, while the
    // refuelling dialog reads its own from ShowSerialNumber.
    d.pickers = {{.name = "Combo1", .labelName = "Label1", .label = "请选择使用车辆",
                  .fill = [] { return app::namesOf(ZarvDBCall().VehicleSearch(), "SerialNumber"); }},
                 partTypes("Combo2", "Label2", "零部件类别"), parts("Combo3", "Label3", "零部件名称"),
                 employees("Combo4", "Label4", "领用人")};
    // The vehicles read at load stay; the other lists are read at each click.
    d.criteria = {{.name = "Option2", .caption = "使用车辆", .picker = kPlatePicker, .emptyMessage = "车牌号不能为空",
                   .refillOnClick = false, .family = UsesByPlate},
                  {.name = "Option3", .caption = "零部件类别", .picker = kTypePicker, .emptyMessage = "零部件类别不能为空",
                   .family = UsesByType},
                  {.name = "Option4", .caption = "零部件名称", .picker = kPartPicker, .emptyMessage = "零部件名称不能为空",
                   .family = UsesByPart},
                  {.name = "Option5", .caption = "领用人", .picker = kEmployeePicker, .emptyMessage = "领用人不能为空",
                   .family = UsesByEmployee},
                  {.name = "Option1", .caption = "全部纪录", .family = UsesAll}};
    // The vehicle list must be read now, because its criterion turns refillOnClick off and a later
    // click wouldn't read it.
    d.fillAtLoad = {kPlatePicker};
    // The options above point into this family by PartsUseCriterion. 全部纪录 is the last entry in
    // both, though its button is named Option1.
    d.family = useFamily();
    return d;
}

// Registers what the designs and dialogs above refer to by name: first the single commands, then
// the designs, then the three families. A command is found by environment and name together, so
// both must agree with the design that uses it.
ZARV_REPORTS(refuel) {
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    // The parameter is a text of 10. The callers pass a 32-bit int written out, and the largest,
    // 2147483647, has just ten digits.
    c.add(procedure(kEnv1, "dbo_AddOilPrint", "AddOilPrint", "AddOilID text 10"));
    // A second name for the same procedure and parameter, so that drpAddOilByID has a command of
    // its own.
    c.add(procedure(kEnv1, "AddOilByID", "AddOilPrint", "AddOilID text 10"));
    c.add(procedure(kEnv2, "DealerAll", "DealerSerach"));
    c.add(procedure(kEnv2, "DealerByID", "DearlerSerach1", "DealerID integer"));
    // This command and the next take ids of different tables' records, a stock item here and an
    // issue there, both as integers, so the types alone won't show a mix-up.
    c.add(procedure(kEnv2, "FitUseByID", "FittingsUseSerachByIDDrp", "fittingsitemid integer"));
    c.add(procedure(kEnv2, "FitUseByUID", "FittingsUseSerachByID", "fittingsuseid integer"));
    c.add(procedure(kEnv3, "FitInStoreByID", "FittingsInStoreSerachByID", "fittingsitemid integer"));

    refuellings(library);
    records(library);
    // The commands of the families, such as FitUseAll or AddOilAll_Grouping, aren't in the list
    // above. They come from the members of each criterion, so a new member needs no c.add line.
    addFamily(library, refuellingFamily());
    addFamily(library, stockFamily());
    addFamily(library, useFamily());
}

ZARV_WINDOWS(refuel_prints) {
    // The names must match the targets the pages open, as frmAddOilPrint does for entry 4 of the
    // refuelling list. This dialog is bound to a right, and the two in the loop are added without
    // one.
    addPrintDialog(windows, "frmAddOilPrint", refuellingPrint, app::Right::RefuelView);
    // The stock and parts-use pages open for every user, and so do their prints.
    for (const auto& [name, def] : {std::pair{"frmFittimgItemPrint", &stockPrint}, std::pair{"frmFitUsePrint", &partsUsePrint}})
        windows.add(QLatin1String(name), [def](const app::WindowContext& c) -> std::unique_ptr<QDialog> {
            // def is captured by value, since the factory is called after the loop has ended.
            // Calling it here gives each dialog a definition of its own, built when the window is
            // opened.
            return std::make_unique<PrintDialog>(def(), library(), c.parent);
        });
}

}  // namespace zarv::reports
