// The repairs' report commands: one repair, the repair shops, and the family of
// the repair history by shop, employee, model, plate, repair type or the
// completion date alone, over the four scopes of the completion date, with
// its print dialog.
#include "app/repair/RepairReports.h"

#include "app/common/Lists.h"
#include "app/common/Pickers.h"
#include "app/reports/PrintWindows.h"
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

using report::Align;
using report::count;
using report::sum;

// The family's criteria, in this order.
enum RepairCriterion : int {
    // The values are positions in the criteria of repairHistory, and the print dialog stores them
    // as .family. RepairsByPlate is 3, so it picks the fourth entry; a new criterion needs its
    // place in both lists.
    RepairsByShop, RepairsByEmployee, RepairsByModel, RepairsByPlate, RepairsByType, RepairsByDate
};

// Builds the family anew at each call. The print dialog and the report registration both call it,
// so the designs a dialog asks for and those in the library come from one description.
Family repairHistory() {
    // The columns are named once here because the family's own list and the lists of single
    // criteria share them; a change of width or caption reaches each report that uses the column.
    const report::Column plate = column("车牌号", "SerialNumber", Align::Left, 1400);
    const report::Column shop = column("修理厂名", "repairshopname", Align::Left, 1500);
    const report::Column type = column("维修类别", "fixtypename", Align::Left, 1100);
    const report::Column content = column("维修内容", "fixname", Align::Left, 1200);
    const report::Column on = column("开始时间", "dateon", Align::Left, 1600);
    const report::Column off = column("结束时间", "dateoff", Align::Left, 1600);
    const report::Column fee = column("费用", "feefix", Align::Right, 900);
    const report::Column employee = column("经办人", "employeename", Align::Left, 1000);

    // These eight columns are the family's own. The employee and plate criteria below give lists
    // that leave out the column they group by, since its value already heads the group. The footer
    // counts the completion dates and sums the fees.
    Family f{kEnv1, "车辆维修表", {plate, shop, type, content, on, off, fee, employee},
             {count("dateoff", "维修记录数："), sum("feefix", "费用总计(元):")}};
    f.dates("DateOff", "DateOff1", "DateOff2");
    // The entries stand in the order of RepairCriterion. Each member gives a scope, its grouping
    // command, the stored procedure behind it and the design. These names don't follow from one
    // another: by model, FixHisByVehicleD_Grouping runs FixHisByVeNameD, and by date the scope
    // After uses FixHisByFixDateD but Between uses FixHisByDateIn. So copy them exactly and never
    // build one from another. The date criterion has no .value, as it asks for nothing but the
    // dates.
    f.criteria = {
        {.value = "RepairShopName text 30", .groupField = "repairshopname",
         .groupCaption = "修理厂名",
         .members = {{Scope::All, "FixHisByRepairShop_Grouping", "FixHisByRepairShop", "drpFixHisByRepairSop"},
          {Scope::After, "FixHisByRepairShopD_Grouping", "FixHisByRepairShopD", "drpFixHisByRepairSopD"},
          {Scope::Before, "FixHisByRepairShopX_Grouping", "FixHisByRepairShopX", "drpFixHisByRepairSopX"},
          {Scope::Between, "FixHisByRepairShopIn_Grouping", "FixHisByRepairShopIn", "drpFixHisByRepairSopIn"}}},
        {.value = "EmployeeName text 30", .groupField = "employeename",
         .groupCaption = "经办人",
         .members = {{Scope::All, "FixHisByEmployeeAll_Grouping", "FixHisByEmployee", "drpFixHisByEmAll"},
          {Scope::After, "FixHisByEmployeeD_Grouping", "FixHisByEmployeeD", "drpFixHisByEmD"},
          {Scope::Before, "FixHisByEmployeeX_Grouping", "FixHisByEmployeeX", "drpFixHisByEmX"},
          {Scope::Between, "FixHisByEmployeeIn_Grouping", "FixHisByEmployeeIn", "drpFixHisByEmIn"}},
         .columns = {plate, shop, type, content, on, off, fee}},
        {.value = "VehicleName text 100", .groupField = "vehiclename",
         .groupCaption = "车辆名称",
         .members = {{Scope::All, "FixHisByVehicleAll_Grouping", "FixHisByVeName", "drpFixHisByVehicleAll"},
          {Scope::After, "FixHisByVehicleD_Grouping", "FixHisByVeNameD", "drpFixHisByVehicleD"},
          {Scope::Before, "FixHisByVehicleX_Grouping", "FixHisByVeNameX", "drpFixHisByVehicleX"},
          {Scope::Between, "FixHisByVehicleIn_Grouping", "FixHisByVeNameIn", "drpFixHisByVehicleIn"}}},
        {.value = "SerialNumber text 50", .groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "FixHisBySNAll_Grouping", "FixHisBySN", "drpFixHisBySNAll"},
          {Scope::After, "FixHisBySND_Grouping", "FixHisBySND", "drpFixHisBySND"},
          {Scope::Before, "FixHisBySNX_Grouping", "FixHisBySNX", "drpFixHisBySNX"},
          {Scope::Between, "FixHisBySNIn_Grouping", "FixHisBySNIn", "drpFixHisBySNIn"}},
         .columns = {shop, type, content, on, off, column("费用总计", "feefix", Align::Right, 1100), employee}},
        {.value = "fixtypename text 20", .groupField = "fixtypename",
         .groupCaption = "维修类别",
         .members = {{Scope::All, "FixHisByFixNameAll_Grouping", "FixHisByFixType", "drpFixHisByFixNameAll"},
          {Scope::After, "FixHisByFixNameD_Grouping", "FixHisByFixTypeD", "drpFixHisByFixNameD"},
          {Scope::Before, "FixHisByFixNameX_Grouping", "FixHisByFixTypeX", "drpFixHisByFixNameX"},
          {Scope::Between, "FixHisByFixNameIn_Grouping", "FixHisByFixTypeIn", "drpFixHisByFixNameIn"}}},
        {.groupField = "dateoff",
         .groupCaption = "结束时间",
         // The whole history by day repeats its caption row over every day.
         .members = {{.scope = Scope::All,
                      .command = "FixHisByDateAll_Grouping",
                      .procedure = "FixHis",
                      .design = "drpFixHisByDateAll",
                      .adjust = [](report::ListDef& l) { l.captionsPerGroup = true; }},
          {Scope::After, "FixHisByDateD_Grouping", "FixHisByFixDateD", "drpFixHisByDateD"},
          {Scope::Before, "FixHisByDateX_Grouping", "FixHisByFixDateX", "drpFixHisByDateX"},
          {Scope::Between, "FixHisByDateIn_Grouping", "FixHisByDateIn", "drpFixHisByDateIn"}}},
    };
    f.width = 10900;  // eight columns take the widest report
    return f;
}

}  // namespace

PrintDialogDef repairHistoryPrint() {
    PrintDialogDef d;
    d.className = QStringLiteral("frmFixHisPrint");
    d.printName = QStringLiteral("Command5");
    d.cancelName = QStringLiteral("Command1");
    d.criteriaTitle = QStringLiteral("打印条件");
    d.scopesTitle = QStringLiteral("请选择");
    // The pickers, in their order.
    enum Picker : int { kShopPicker, kEmployeePicker, kModelPicker, kPlatePicker, kTypePicker };
    // The order must be that of the Picker enum, not that of the control names: kModelPicker is 2
    // and stands for Combo1. The fill functions open their database call when they run, so
    // building this definition reads nothing.
    d.pickers = {
        {.name = "Combo2", .labelName = "Label1", .label = "请选择修理厂",
         .fill = [] { return app::namesOf(ZarvDBCall().ShowRepairShop(), "RepairshopName"); }},
        {.name = "Combo3", .labelName = "Label2", .label = "请选择经办人", .fill = [] { return app::employeeNames(); }},
        {.name = "Combo1", .labelName = "Label3", .label = "请选择车辆名称", .fill = [] { return app::modelNames(); }},
        {.name = "Combo4", .labelName = "Label4", .label = "请选择车牌号",
         .fill = [] { return app::namesOf(ZarvDBCall().ShowSerialNumber(), "SerialNumber"); }},
        {.name = "Combo5", .labelName = "Label5", .label = "请选择维修类别",
         .fill = [] { return app::namesOf(ZarvDBCall().ShowFixType(), "FixTypeName"); }},
    };
    // The repair shops read at load stay; the other lists are read at each click.
    d.criteria = {
        {.name = "Option1", .caption = "维修厂", .picker = kShopPicker, .emptyMessage = "请选择修理厂",
         .refillOnClick = false, .family = RepairsByShop},
        {.name = "Option2", .caption = "经办人", .picker = kEmployeePicker, .emptyMessage = "请选择经办人",
         .family = RepairsByEmployee},
        {.name = "Option3", .caption = "车辆名称", .picker = kModelPicker, .emptyMessage = "请选择经车辆名称",
         .family = RepairsByModel},
        {.name = "Option4", .caption = "车牌号", .picker = kPlatePicker, .emptyMessage = "请选择车牌号",
         .family = RepairsByPlate},
        {.name = "Option10", .caption = "维修内容", .picker = kTypePicker, .emptyMessage = "请选择维修类别",
         .family = RepairsByType},
        {.name = "Option5", .caption = "时间", .family = RepairsByDate}};
    // Adds the choice of scope for the completion date to the definition, which has to be there
    // before the family's members can be told apart.
    completionScopes(d);
    // Goes with refillOnClick = false on the repair shop criterion: as a click doesn't read that
    // list, it must be filled when the dialog loads, or it would stay empty.
    d.fillAtLoad = {kShopPicker};
    d.family = repairHistory();
    return d;
}

ZARV_REPORTS(repair_commands) {
    using report::grouping;
    using report::procedure;
    // A reference, so that the commands land in the library itself and not in a copy.
    report::CommandCatalog& c = library.commands;
    // The first name is the one the designs ask for, the second the procedure that is run. Here
    // the command drpFix uses leads to FixSerachByID, which gets the id as text of at most 10
    // characters, while the repair shop's id below is an integer.
    c.add(procedure(kEnv1, "dbo_FixSerachByNumber", "FixSerachByID", "FixID text 10"));
    // Feeds the list of all repair shops, drpRepairShopSerach; the next command feeds the design
    // for a single one.
    c.add(procedure(kEnv2, "RepairShopAll", "RepairShopSerach"));
    c.add(procedure(kEnv2, "RepairShopByID", "RepairShopSerach1", "RepairShopID integer"));
    c.add(grouping(kEnv1, "Command2_Grouping", "RepairShopSerach", "RepairShopName"));
    addFamily(library, repairHistory());
}

// The function itself is passed, not a finished definition, and the window is bound to the right
// to view repairs. The name must match the target of the page's menu item that opens it.
ZARV_WINDOWS(repair_prints) { addPrintDialog(windows, "frmFixHisPrint", repairHistoryPrint, app::Right::RepairView); }

}  // namespace zarv::reports
