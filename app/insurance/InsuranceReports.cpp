// The insurance's report commands: one policy, one accident of each kind, the
// insurers, and the families of the policies and of the accidents of
// employees and of customers, with their print dialogs.
#include "app/insurance/InsuranceReports.h"

#include "app/common/Lists.h"
#include "app/insurance/InsurancePickers.h"
#include "app/reports/PrintWindows.h"
#include "app/reports/Reports.h"

namespace zarv::reports {

namespace {

using report::Align;
using report::count;
using report::sum;

// The family's criteria, in this order.
enum PolicyCriterion : int {
    // The values are positions in the criteria list of policies(): PoliciesByInsurer is 0 and
    // means its first entry, PoliciesAll is 6 and means its seventh. A criterion added or moved
    // here has to be added or moved there too, or the dialog prints another report than the one
    // chosen.
    PoliciesByInsurer, PoliciesByEmployee, PoliciesByKind, PoliciesByPlate, PoliciesInForce, PoliciesExpired,
    PoliciesAll
};

// The policies by insurer, employee, insurance type, plate, in force or
// expired today, or all; grouped by plate unless by another criterion.
Family policies() {
    // One definition of each column serves the criteria below, so a caption or width changed here
    // changes in each of them. The criterion by employee is the exception for the insurer: it
    // builds its own column with a shorter caption.
    const report::Column plate = column("车牌号", "SerialNumber", Align::Left, 1400);
    const report::Column insurer = column("保险公司名称", "safetyname", Align::Left, 1700);
    const report::Column kind = column("保险名称", "safetytypename", Align::Left, 1300);
    const report::Column on = column("投保时间", "dateon", Align::Left, 1500);
    const report::Column off = column("终止时间", "dateoff", Align::Left, 1500);
    const report::Column price = column("金额(元)", "price", Align::Right, 1200);
    const report::Column employee = column("经办人", "employeename", Align::Left, 1000);
    const report::Column note = column("备注", "description", Align::Left, 1200);
    // Only the two criteria on dates use this. They have no value from the user; the current day
    // goes into their one parameter, "DateOn date".
    const std::vector<ArgDef> today = {{ArgKind::Today}};

    // The family's own columns leave out the plate. That suits the last three criteria, which name
    // no columns themselves and whose groups are already headed by the plate. The totals count
    // buysafetyid and add up price.
    Family f{kEnv1, "车辆保险表", {insurer, kind, on, off, price, employee, note},
             {count("buysafetyid", "保险记录总数:"), sum("price", "总金额(元):")}};
    // The order follows PolicyCriterion. A criterion with its own columns leaves out the field it
    // groups by, since the group heading shows it: by insurer the rows hold plate, employee, kind,
    // both dates, price and note, but no insurer. Each value names the parameter with its type and
    // length, and the members give command, procedure and design.
    f.criteria = {
        {.value = "safetyname text 30",
         .groupField = "safetyname",
         .groupCaption = "保险公司名称",
         .members = {{Scope::All, "BuySafetyBySafetyName_Grouping", "BuySafetyShowBySafetyName",
                      "drpBuySafetyBySafetyName"}},
         .columns = {plate, employee, kind, on, off, price, note}},
        {.value = "employeename text 30",
         .groupField = "employeename",
         .groupCaption = "经办人",
         .members = {{Scope::All, "BuySafetyByEm_Grouping", "BuySafetyShowByEm", "drpBuySafetyByEm"}},
         .columns = {plate, column("保险公司", "safetyname", Align::Left, 1700), kind, on, off, price, note}},
        {.value = "safetytypename text 30",
         .groupField = "safetytypename",
         .groupCaption = "保险名称",
         .members = {{Scope::All, "BuySafetyBySafetyType_Grouping", "BuySafetyShowBySafetyTypeName",
                      "drpBuySafetyBySafetyType"}},
         .columns = {plate, employee, insurer, on, off, price, note}},
        {.value = "SerialNumber text 50",
         .groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "BuySafetyBySN_Grouping", "BuySafetyShowBySerialNumber", "drpBuySafetyBySN"}},
         .columns = {insurer, employee, kind, on, off, price, note}},
        {.groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{.scope = Scope::All,
                      .command = "BuySafetyByDateIn_Grouping",
                      .procedure = "BuySafetyShowByDateIn",
                      .design = "drpBuySafetyByDateIn",
                      .params = "DateOn date",
                      .args = today}}},
        {.groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{.scope = Scope::All,
                      .command = "BuySafetyByDateOut_Grouping",
                      .procedure = "BuySafetyShowByDate",
                      .design = "drpBuySafetyByDateOut",
                      .params = "DateOn date",
                      .args = today}}},
        {.groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "BuySafetyAll_Grouping", "BuySafetyShow", "drpBuySafetyAll"}}},
    };
    return f;
}

// The accidents of employees and of customers by plate, the one responsible,
// insurer, or all; the lists of all of them are flat.
const report::Column kPlate = column("车牌号", "SerialNumber", Align::Left, 1400);
// Both accident families draw on these columns. The column of the one responsible is local to each
// family instead, because the same caption 责任人 reads employeename in one and customername in the
// other.
const report::Column kHappened = column("发生时间", "happendate", Align::Left, 1500);
const report::Column kInsurer = column("投保公司", "safetyname", Align::Left, 1300);
// Three amounts stand side by side in a row, but only damage, the 赔付金额, is added up at the end of
// the report; the medical cost and the loss get no total.
const report::Column kMedical = column("医疗费用", "plossmoney", Align::Right, 1200);
const report::Column kLoss = column("金额", "vlossmoney", Align::Right, 1000);
const report::Column kPaid = column("赔付金额", "damage", Align::Right, 1200);
const report::Column kNote = column("备注", "descri", Align::Left, 1200);

// The criteria of both accident families, in this order.
enum AccidentCriterion : int { AccidentsByPlate, AccidentsByPerson, AccidentsByInsurer, AccidentsAll };

// Starts an accident family with the title and totals that both kinds share. The criteria are
// still empty here, and the caller has to fill them in the order of AccidentCriterion.
Family accidents(std::vector<report::Column> columns) {
    return {kEnv1, "事故违章表", std::move(columns),
            {count("accidentid", "事故违章记录数:"), sum("damage", "赔付总计(元):")}};
}

// The columns handed to accidents() are those of the flat list of all accidents, which names none
// of its own. With no group heading to show them, the plate and the employee must both be columns
// here.
Family employeeAccidents() {
    const report::Column employee = column("责任人", "employeename", Align::Left, 1000);
    Family f = accidents({kPlate, employee, kHappened, kInsurer, kMedical, kLoss, kPaid});
    // Positions 0 to 3 answer to AccidentsByPlate up to AccidentsAll. The last entry has no group
    // field and no value, so it prints one ungrouped list without asking for anything.
    f.criteria = {
        {.value = "SerialNumber text 50",
         .groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "AccEBySN_Grouping", "AccidentSerachBySN", "drpAccEBySN"}},
         .columns = {employee, kInsurer, kHappened, kMedical, kLoss, kPaid}},
        {.value = "employeename text 30",
         .groupField = "employeename",
         .groupCaption = "责任人",
         .members = {{Scope::All, "AccEByEm_Grouping", "AccidentSerachByEm", "drpAccEByEm"}},
         .columns = {kPlate, kInsurer, kHappened, kMedical, kLoss, kPaid, kNote}},
        {.value = "safetyname text 30",
         .groupField = "safetyname",
         .groupCaption = "投保公司",
         .members = {{Scope::All, "AccEBySafety_Grouping", "AccidentSerachBySafety", "drpAccEBySafety"}},
         .columns = {kPlate, employee, kHappened, kMedical, kLoss, kPaid, kNote}},
        {.members = {{Scope::All, "AccEByAll", "AccidentSerach", "drpAccEByAll"}}},
    };
    return f;
}

// Mirrors the employee family with customername in place of employeename. The flat list differs in
// more than the person: it carries the note and not the time of the accident, where the employees'
// list has the time and not the note.
Family customerAccidents() {
    const report::Column customer = column("责任人", "customername", Align::Left, 1000);
    Family f = accidents({kPlate, customer, kInsurer, kMedical, kLoss, kPaid, kNote});
    // The order is again that of AccidentCriterion, as one dialog definition serves both families.
    // The procedure names can't be derived from the command names: AccCBySN_Grouping goes with
    // AccidentCSerachBySN, but AccCByCu_Grouping with AccidentSerachByCu. A customer's name is
    // declared as text 50, an employee's as text 30.
    f.criteria = {
        {.value = "SerialNumber text 50",
         .groupField = "SerialNumber",
         .groupCaption = "车牌号",
         .members = {{Scope::All, "AccCBySN_Grouping", "AccidentCSerachBySN", "drpAccCBySN"}},
         .columns = {customer, kInsurer, kHappened, kMedical, kLoss, kPaid, kNote}},
        {.value = "customername text 50",
         .groupField = "customername",
         .groupCaption = "责任人",
         .members = {{Scope::All, "AccCByCu_Grouping", "AccidentSerachByCu", "drpAccCByCu"}},
         .columns = {kPlate, kInsurer, kHappened, kMedical, kLoss, kPaid, kNote}},
        {.value = "safetyname text 30",
         .groupField = "safetyname",
         .groupCaption = "投保公司",
         .members = {{Scope::All, "AccCBySafety_Grouping", "AccidentCSerachBySafety", "drpAccCBySafety"}},
         .columns = {kPlate, customer, kHappened, kMedical, kLoss, kPaid}},
        {.members = {{Scope::All, "AccCByAll", "AccidentCSerachByAll", "drpAccCByAll"}}},
    };
    return f;
}

// For the accident dialogs, where the plates are in Combo1. The policy dialog has the insurance
// types in its Combo1 and therefore defines a plate picker of its own on Combo4. The names are
// read when fill runs, not when the definition is built.
PickerDef plates() {
    return {.name = "Combo1", .labelName = "Label1", .label = "请选择车牌号",
            .fill = [] { return app::namesOf(ZarvDBCall().ShowSerialNumber(), "SerialNumber"); }};
}
// The control names are parameters because the dialogs place the insurers differently: Combo3 with
// Label3 for accidents, Combo2 with Label1 for policies.
PickerDef insurers(const char* name, const char* label) {
    return {.name = name, .labelName = label, .label = "请选择保险公司", .fill = [] { return app::insurerNames(); }};
}

// The two accident dialogs: by plate, the one responsible, insurer, or all.
PrintDialogDef accidentPrint(const char* name, const char* title, PickerDef person, Family family) {
    PrintDialogDef d;
    d.className = QString::fromLatin1(name);
    d.toolWindow = true;
    d.printName = QStringLiteral("Command1");
    d.cancelName = QStringLiteral("Command2");
    // The title is Chinese text and needs fromUtf8; read as Latin-1, as the plain ASCII window
    // name above is, it would show wrong characters.
    d.criteriaTitle = QString::fromUtf8(title);
    // The pickers, in their order.
    enum Picker : int { kPlatePicker, kPersonPicker, kInsurerPicker };
    // The order must match the Picker enum, because the criteria and fillAtLoad refer to pickers
    // by position: kInsurerPicker is 2 and so means the third entry, Combo3.
    d.pickers = {plates(), std::move(person), insurers("Combo3", "Label3")};
    // Each option joins a picker with a criterion of the family. The AccidentCriterion values fit
    // employees and customers alike only because both families list their criteria in the same
    // order. The last option takes everything, so it has neither a picker nor a message for an
    // empty choice.
    d.criteria = {{.name = "Option1", .caption = "车牌号", .picker = kPlatePicker, .emptyMessage = "请选择车牌号",
                   .family = AccidentsByPlate},
                  {.name = "Option2", .caption = "责任人", .picker = kPersonPicker, .emptyMessage = "请选择责任人",
                   .family = AccidentsByPerson},
                  {.name = "Option3", .caption = "保险公司", .picker = kInsurerPicker, .emptyMessage = "请选择保险公司",
                   .family = AccidentsByInsurer},
                  {.name = "Option4", .caption = "全部报表", .family = AccidentsAll}};
    d.fillAtLoad = {kPlatePicker};
    d.family = std::move(family);
    return d;
}

}  // namespace

// Six options reach seven criteria: the state option leads to PoliciesInForce or PoliciesExpired
// depending on the text chosen, 有效 or 到期. The other five lead to one criterion each.
PrintDialogDef policyPrint() {
    PrintDialogDef d;
    d.className = QStringLiteral("frmBuySafetyPrint");
    d.toolWindow = true;
    d.printName = QStringLiteral("Command5");
    d.cancelName = QStringLiteral("Command1");
    d.criteriaTitle = QStringLiteral("查询条件");
    // The pickers, in their order.
    enum Picker : int { kInsurerPicker, kEmployeePicker, kKindPicker, kPlatePicker, kStatePicker };
    // The list follows the Picker enum, not the numbers of the boxes: kInsurerPicker is 0 and
    // stands for Combo2, while Combo1 comes third as kKindPicker. The state picker has fixed items
    // and no fill, so it needs no query.
    d.pickers = {insurers("Combo2", "Label1"),
                 {.name = "Combo3", .labelName = "Label2", .label = "请选择经办人",
                  .fill = [] { return app::employeeNames(); }},
                 {.name = "Combo1", .labelName = "Label3", .label = "请选择保险名称",
                  .fill = [] { return app::namesOf(ZarvDBCall().ShowSafetyType(), "SafetyTypeName"); }},
                 {.name = "Combo4", .labelName = "Label4", .label = "请选择车牌号",
                  .fill = [] { return app::namesOf(ZarvDBCall().ShowSerialNumber(), "SerialNumber"); }},
                 {.name = "Combo5", .labelName = "Label5", .label = "状态", .items = {"有效", "到期"}}};
    // The insurers read at load stay, and the two states are the window's own.
    d.criteria = {{.name = "Option1", .caption = "保险公司名称", .picker = kInsurerPicker, .emptyMessage = "请选择保险公司",
                   .refillOnClick = false, .family = PoliciesByInsurer},
                  {.name = "Option2", .caption = "经办人", .picker = kEmployeePicker, .emptyMessage = "请选择经办人",
                   .family = PoliciesByEmployee},
                  {.name = "Option3", .caption = "保险名称", .picker = kKindPicker, .emptyMessage = "请选择保险名称",
                   .family = PoliciesByKind},
                  {.name = "Option4", .caption = "车牌号", .picker = kPlatePicker, .emptyMessage = "请选择车牌号",
                   .family = PoliciesByPlate},
                  {.name = "Option5", .caption = "状态", .picker = kStatePicker, .emptyMessage = "请选择状态",
                   .refillOnClick = false, .byText = {{"有效", PoliciesInForce}, {"到期", PoliciesExpired}}},
                  {.name = "Option6", .caption = "全部纪录", .family = PoliciesAll}};
    // The insurers have to be read here, since their option is set not to refill on a click;
    // without this line their box would have nothing to choose from.
    d.fillAtLoad = {kInsurerPicker};
    // The same function also feeds the report library below, so the dialog and the registered
    // reports can't drift apart.
    d.family = policies();
    return d;
}

// The person picker and the family belong together: employee names are offered for the family that
// looks up employeename. The picker is written by position, so its values depend on the order of
// PickerDef's members.
PrintDialogDef employeeAccidentPrint() {
    return accidentPrint("frmAccidentEPrint", "打印条件",
                         {"Combo2", "Label2", "请选择责任人", true, [] { return app::employeeNames(); }},
                         employeeAccidents());
}

// A name borne by two customers stands twice.
PrintDialogDef customerAccidentPrint() {
    // The names come from the customer rows, but the criterion passes on only the name as text and
    // no number. Either of two equal entries therefore asks for the same report.
    return accidentPrint("frmAccidentCPrint", "查询条件",
                         {"Combo2", "Label2", "请选择责任人", true,
                          [] { return app::namesOf(ZarvDBCall().ShowCustomerAll(), "CustomerName"); }},
                         customerAccidents());
}

// Registers the commands for single records and insurers one by one, then the three families,
// whose own command names stand in their criteria.
ZARV_REPORTS(insurance) {
    using report::grouping;
    using report::procedure;
    report::CommandCatalog& c = library.commands;
    c.add(procedure(kEnv1, "dbo_BuySafeSerachByID", "BuySafeSerachByID", "buysafetyid integer"));
    // The three commands for one policy or accident are grouped by plate as well, although they
    // take a single number.
    c.add(grouping(kEnv1, "BuySafetyByID_Grouping", "BuySafetyShowByID", "SerialNumber", "buysafetyid integer"));
    c.add(grouping(kEnv1, "AccEByID_Grouping", "AccidentSerachByID", "SerialNumber", "accidentid integer"));
    c.add(grouping(kEnv1, "AccCByID_Grouping", "AccidentSerachCByID", "SerialNumber", "accidentid integer"));
    // The insurers' commands belong to kEnv2, unlike the policies and accidents in kEnv1. The
    // designs drpSafetyAll and drpSafetyByID refer to these two by name and environment, so a
    // change here must be made there too.
    c.add(procedure(kEnv2, "SafetyAll", "SafetySerach"));
    c.add(procedure(kEnv2, "SafetyByID", "SafetySerach1", "SafetyID integer"));
    addFamily(library, policies());
    addFamily(library, employeeAccidents());
    addFamily(library, customerAccidents());
}

// Each window name repeats the className set in its definition. The definition functions are
// handed over uncalled. Both accident dialogs share one right, AccidentView.
ZARV_WINDOWS(insurance_prints) {
    addPrintDialog(windows, "frmBuySafetyPrint", policyPrint, app::Right::PolicyView);
    addPrintDialog(windows, "frmAccidentCPrint", customerAccidentPrint, app::Right::AccidentView);
    addPrintDialog(windows, "frmAccidentEPrint", employeeAccidentPrint, app::Right::AccidentView);
}

}  // namespace zarv::reports
