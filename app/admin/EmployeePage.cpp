/*
 * Fills the employees list from the database, declares its columns and commands, and supplies the
 * dialogs that add, change, show and search employees. The page is driven by tables: list,
 * commands, filler and toolbar are registered by name, and the window names they use are those
 * registered at the end. The add and modify dialogs share one constructor and one set of checks,
 * told apart by a flag. Box names such as Text1 tie a field to its check and to its argument in
 * the stored call, so these three have to change together.
 */
#include "app/admin/EmployeePage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/admin/AdminPage.h"
#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

// The search and the export use this constant, while the page tables and the delete repeat the
// name as a literal; a rename has to reach them all.
const QString kList = QStringLiteral("lstEmployee");
const QStringList kSexes = {"男", "女"};
const QStringList kDegrees = {"高中", "大专", "本科", "硕士", "博士"};

// An identity number is digits; its last character may be the check character X.
bool notIdNumber(const QString& text) {
    // One trailing letter at most is dropped: 11010X is tested as 11010, while 1101XX is tested as
    // 1101X, with a letter still in it.
    QString digits = text;
    if (digits.endsWith(u'X') || digits.endsWith(u'x')) digits.chop(1);
    return !isNumeric(digits);
}

void deleteEmployee(PageHost& host) {
    // The lambda supplies the one thing particular to this table, the delete call; deleteSelected
    // hands it the id and the connection.
    deleteSelected(host, QStringLiteral("lstEmployee"), QStringLiteral("职员信息"),
                   [](ZarvDBCall& call, int id) { call.DeleteEmployee(id); });
}

}  // namespace

void fillEmployees(const FillContext& c) {
    // Errors are not caught here: an exception from the query passes on to whoever runs the
    // filler.
    ZarvDBCall call;
    fillList(c.list("lstEmployee"), call.ShowEmployee());
}

void employeeToolbarClicked(PageHost& host, int button) {
    // Built on the first click and kept. It holds names and functions but nothing of the host,
    // which is passed with each click, so one table can serve any host.
    static const PageButtons page{.list = "lstEmployee", .add = "frmEmployeeAdd", .search = "frmEmployeeSe",
                                  .modify = "frmEmployeeModify", .exportList = exportEmployees,
                                  .remove = deleteEmployee};
    pageButtonClicked(host, page, button);
}

QString exportEmployees(PageHost& host) { return exportPage(host, kList); }

ZARV_PAGES(employees) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    // Each column pairs a caption with a record field, and the dialogs load by the same field
    // names. The field name can differ from the meaning: Age is the column captioned 邮编, the
    // postcode.
    pages.list({.name = "lstEmployee",
                .columns = {{"姓名", "EmployeeName"}, {"性别", "Sex"}, {"位置", "Posi"},
                             col("身份证号", "License").exportAs("身份证"), col("驾驶证号", "Card").exportAs("驾驶证"),
                             {"年审时间", "NSSJ"}, {"地址", "Address"}, {"邮编", "Age"}, {"电话", "Phone"},
                             {"手机", "Dphone"}, {"聘用时间", "PyTime"}, {"学历", "Degreen"}, {"岗位", "EType"},
                             {"备注", "Descri"}},
                .window = "frmEmployeeModify", .empty = kEmptyList, .exportFile = "职员信息表"});
    // Entries are told apart by list and index; index 7 has no entry. The report at index 5 is
    // gated on button 4 like the export before it, so the two are allowed or refused together.
    // Showing and refilling carry no gate here.
    pages.older({
        {.list = "lstEmployee", .index = 1, .kind = Kind::Window, .target = "frmEmployeeShow", .check = kEmptyList,
         .needsId = true},
        {.list = "lstEmployee", .index = 2, .kind = Kind::Window, .target = "frmEmployeeAdd",
         .gate = Gate::onButton(1)},
        {.list = "lstEmployee", .index = 3, .kind = Kind::Window, .target = "frmEmployeeModify", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstEmployee", .index = 4, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "职员表"},
        {.list = "lstEmployee", .index = 5, .kind = Kind::Report, .target = "drpEmployeeAll", .check = kEmptyList,
         .gate = Gate::onButton(4)},
        {.list = "lstEmployee", .index = 6, .kind = Kind::Refill, .target = "职员信息"},
        {.list = "lstEmployee", .index = 8, .kind = Kind::Live, .button = 5, .check = kEmptyList, .needsId = true,
         .gate = Gate::onButton(5), .refillAfterCheck = true},
    });
    // The Refill entry above names this text as its target, so the two must stay equal.
    pages.filler("职员信息", fillEmployees);
    pages.toolbar("Toolbar3", employeeToolbarClicked);
}

// --- The dialogs -----------------------------------------------------------

EmployeeForm::EmployeeForm(const char* name, const QString& caption, bool modify, const WindowContext& context)
    : RecordForm(name, caption, context) {
    using F = Field;
    QStringList shops;
    // The names are read before the field table is built because the shop box takes them as its
    // choices. A failed read is reported and the dialog still opens, with no shops to offer; the
    // add's pick-only box then has nothing to choose.
    try {
        shops = shopNames();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The add starts both dates at today; a modify shows a stored empty date as empty.
    const F::Kind day = modify ? F::NullableDate : F::Date;
    // The table gives caption, box name, kind and record field in the order on the screen. The box
    // numbers do not follow that order: Text7 stands between Text4 and Text5.
    std::vector<Field> fields = {
        {"姓名", "Text1", F::Text, "EmployeeName", 15},
        {"性别", "Combo1", F::PickOnly, "Sex", 0, {}, kSexes},
        {"身份证号", "Text2", F::Text, "License", 30},
        {"驾驶证号", "Text3", F::Text, "Card", 30},
        {"住址", "Text4", F::Text, "Address", 50},
        {"邮编", "Text7", F::Text, "Age", modify ? 10 : 9},
        {"电话", "Text5", F::Text, "Phone", 15},
        {"手机", "Text9", F::Text, "Dphone", 15},
        {"学历", "Combo2", F::Editable, "Degreen", 0, {}, kDegrees},
        {"岗位", "Combo3", F::Editable, "EType", 0, {}, {"店长", "业务接待", "司机车管员"}},
        {"位置", "Combo4", modify ? F::Editable : F::PickOnly, "Posi", 0, {}, shops},
        {"聘用时间", "DTPicker1", day, "PyTime"},
        {"年审时间", "DTPicker2", day, "NSSJ"},
    };
    // Combo5 exists in the modify dialog alone, so code shared with the add must test the flag
    // before it names this box, as the checks do.
    if (modify) fields.push_back({"状态", "Combo5", F::Editable, "Status", 0, QStringLiteral("在岗"), {"在岗", "休息"}});
    FormGrid(form_, grid, 2).addAll(fields);
    // The remarks get a grid of one column below the two-column one, so the long text can use the
    // full width.
    auto* remarks = new QGridLayout;
    FormGrid(form_, remarks, 1).add({"备注", "Text8", F::Text, "Descri", 100});
    top->addLayout(grid);
    top->addLayout(remarks);
    // The base class makes the confirming button but leaves it unconnected; each derived dialog
    // ties it to its own save.
    Command1 = okCancel(this, top, "Command1", "Command2");
}

// Builds the list of checks for one of the two dialogs and runs it against the boxes. The order
// matters: a box's empty check stands before its number check, so a blank phone can be named as
// blank before it is tested as a number. Text3, Text8 and Text9 have no check and may stay empty.
bool EmployeeForm::passEmployeeChecks(bool modify) const {
    std::vector<Check> checks = {
        {"Text1", rule::empty, QStringLiteral("职员姓名不能为空")},
        {"Text2", rule::empty, QStringLiteral("职员身份证不能为空")},
        {"Text2", notIdNumber, QStringLiteral("职员身份证应为数字")},
        {"Text4", rule::empty, QStringLiteral("职员住址不能为空")},
        {"Text5", rule::empty, QStringLiteral("职员电话不能为空")},
        {"Text5", rule::notNumber, QStringLiteral("电话应为数字")},
    };
    if (modify) {
        checks.push_back({"Text7", rule::empty, QStringLiteral("职员年龄不能为空")});
        checks.push_back({"Text7", rule::notNumber, QStringLiteral("邮编应为数字")});
    }
    checks.push_back({"Combo1", rule::empty, QStringLiteral("职员性别不能为空")});
    checks.push_back({"Combo2", rule::empty, QStringLiteral("职员学历不能为空")});
    // The hire date is required on an add alone: the modify dialog uses a nullable date, and a
    // record stored without one must remain editable.
    if (!modify) checks.push_back({"DTPicker1", rule::empty, QStringLiteral("职员聘用时间不能为空")});
    checks.push_back({"Combo3", rule::empty, QStringLiteral("职员岗位不能为空")});
    if (modify) checks.push_back({"Combo5", rule::empty, QStringLiteral("状态不能为空")});
    checks.push_back({"Combo4", rule::empty, QStringLiteral("位置不能为空")});
    return form_.passes(checks);
}

frmEmployeeAdd::frmEmployeeAdd(const WindowContext& context)
    : EmployeeForm("frmEmployeeAdd", QStringLiteral("添加"), false, context) {
    connect(Command1, &QPushButton::clicked, this, &frmEmployeeAdd::save);
}

void frmEmployeeAdd::save() {
    // The checks come before the question, so nobody is asked to confirm a record that is then
    // refused.
    if (!passEmployeeChecks(false)) return;
    storeThenRefill(QStringLiteral("您是否确定要添加该项记录"), [&](ZarvDBCall& c) {
        // The box names follow the parameter order of AddEmployee, not the order on the screen:
        // Text4, the address, comes second. ModifyEmployee has its own order, with Text7 before
        // Combo1 where this call has Combo1 first, so the two lists cannot be copied from one
        // another.
        form_.write(c, &ZarvDBCall::AddEmployee, "Text1", "Text4", "Text2", "Text3", "Text5", "Combo1", "Text7",
                    form_.value("DTPicker1"), "Combo2", "Text8", "Combo3", "Combo4", "DTPicker2", "Text9");
    });
}

frmEmployeeModify::frmEmployeeModify(const WindowContext& context)
    : EmployeeForm("frmEmployeeModify", QStringLiteral("修改"), true, context),
      mayChange_(context.session.holds(Right::EmployeeModify)) {
    connect(Command1, &QPushButton::clicked, this, &frmEmployeeModify::save);
    try {
        ZarvDBCall call;
        // The query returns a list even for one id; if the employee is gone the loop does not run
        // and nothing is loaded.
        for (const Employee& e : call.ShowEmployeeByID(context_.id())) form_.load(e);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Without the right the dialog still opens to show the record, with the storing button handed
    // to viewOnly. This uses the answer taken on opening; save asks for the right again.
    if (!mayChange_) viewOnly({Command1});
}

void frmEmployeeModify::save() {
    if (!context_.allows(Right::EmployeeModify, this) || !passEmployeeChecks(true)) return;
    // A status the driver window stored since the window opened stays unless the clerk changed it too.
    const int id = context_.id();
    // Nothing is read at this point: writeFresh receives the function and with it can fetch the
    // row as it stands when the store takes place. The text is the message for an employee deleted
    // in the meantime. The id is captured by value, so neither lambda refers back to the dialog.
    const auto stored = [id](ZarvDBCall& c) {
        return storedAgain(c, {{"Employee", "EmployeeID", id}}, [id](ZarvDBCall& r) { return r.ShowEmployeeByID(id); },
                           QStringLiteral("该职员已不存在，未能修改。"));
    };
    storeThenRefill(QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& c) {
        // The key goes first, as text, and the box names follow in the parameter order of
        // ModifyEmployee. Combo5, the status, has no counterpart in the add.
        form_.writeFresh(c, stored, &ZarvDBCall::ModifyEmployee, QString::number(id), "Text1", "Text4", "Text2",
                         "Text3", "Text5", "Text7", "Combo1", "DTPicker1", "Combo2", "Text8", "Combo3", "Combo5",
                         "Combo4", "DTPicker2", "Text9");
    });
}

frmEmployeeShow::frmEmployeeShow(const WindowContext& context)
    : FormDialog(context.parent, "frmEmployeeShow", QStringLiteral("察看")), context_(context) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // A field table of its own, in which some box names mean something else than in the edit
    // dialogs: Text8 is the hire date here and the remarks there, Text9 the status here and the
    // mobile number there. Code cannot be moved between the dialogs by box name.
    FormGrid(form_, grid, 2).addAll({
        {"姓名", "Text1", F::Text, "EmployeeName"},
        {"性别", "Combo1", F::Editable, "Sex", 0, QStringLiteral("性别选择"), kSexes},
        {"身份证", "Text2", F::Text, "License"},
        {"驾照号", "Text3", F::Text, "Card"},
        {"住址", "Text4", F::Text, "Address"},
        {"电话", "Text5", F::Text, "Phone"},
        {"年龄", "Text7", F::Text, "Age"},
        {"学历", "Combo2", F::Editable, "Degreen", 0, {}, kDegrees},
        {"聘用时间", "Text8", F::Text, "PyTime"},
        {"岗位", "Combo3", F::Editable, "EType", 0, {}, {"管理人员", "司机"}},
        {"状态", "Text9", F::Text, "Status"},
        {"年审时间", "Text10", F::Text, "NSSJ"},
    });
    top->addLayout(grid);
    auto* remarks = new QGridLayout;
    FormGrid(form_, remarks, 1).add({"备注", "Text6", F::Text, "Descri"});
    top->addLayout(remarks);
    // The confirming button is captioned 打印 and prints; this dialog has no save.
    QPushButton* print = okCancel(this, top, "Command1", "Command2", QStringLiteral("打印"));
    connect(print, &QPushButton::clicked, this, &frmEmployeeShow::print);
    try {
        ZarvDBCall call;
        for (const Employee& e : call.ShowEmployeeByID(context_.id())) form_.load(e);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

bool frmEmployeeShow::print() {
    // The report is given the employee's id, not the texts of the boxes, so anything typed over in
    // this dialog is not handed to it.
    return reports::printRecord(this, QStringLiteral("drpEmployeeByID"), {context_.id()});
}

frmEmployeeSe::frmEmployeeSe(const WindowContext& context)
    : PageSearch("frmEmployeeSe", {{"员工名称", "Text1"}, {"手机号码", "Text2"}}, context) {}

void frmEmployeeSe::search() {
    // The result goes to the page's own list, the one the filler fills. The query takes three
    // values and the dialog has two boxes, so the third is passed empty.
    fill(kList,
         [this](ZarvDBCall& call) { return call.ShowEmployeeByWN(text("Text1"), text("Text2"), QString()); });
}

ZARV_WINDOWS(employees) {
    // These names are the keys by which the page tables and the toolbar open the windows; a name
    // changed on one side alone would leave its command without a window.
    windows.add<frmEmployeeAdd>("frmEmployeeAdd");
    windows.add<frmEmployeeModify>("frmEmployeeModify");
    windows.add<frmEmployeeSe>("frmEmployeeSe");
    windows.add<frmEmployeeShow>("frmEmployeeShow");
}

}  // namespace zarv::app
