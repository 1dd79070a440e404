/*
 * Runs the insurer page: its list, toolbar and older numbered commands, the dialogs to add,
 * change, view and search, and the report on one insurer. The registration blocks tie names such
 * as lstSafety and frmSafetyModify to the functions and classes here, so a renamed window or list
 * has to be renamed wherever it is quoted. Adding, changing and viewing share one form with the
 * boxes Text1 to Text8; the first two run the same checks and then store after a question to the
 * user. The search stands apart and puts its result into the page's list.
 */
#include "app/insurance/InsurerPage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

const QString kList = QStringLiteral("lstSafety");
// This text is also the filler's name and the target of the refill command, both written out again
// in the page registration; the three have to stay equal.
const QString kPage = QStringLiteral("保险公司信息");

void showInsurers(PageList& list, const Collection<Safety>& rows) { fillList(list, rows); }

}  // namespace

// Unlike the policy page, this asks neither for the shop nor for the head office. An exception
// from the query isn't caught here and goes on to the caller.
void fillInsurers(const FillContext& c) {
    ZarvDBCall call;
    showInsurers(c.list("lstSafety"), call.ShowSafety());
}

void insurerToolbarClicked(PageHost& host, int button) {
    // The order of the entries is that of the buttons, as the gates of the older commands count
    // them too: 1 adds, 2 searches, 3 changes, 4 exports and 5 deletes.
    static const PageButtons page{"lstSafety", "frmSafetyAdd", "frmBuySafetySe", "frmSafetyModify", exportInsurers,
                                  deleteInsurer};
    pageButtonClicked(host, page, button);
}

void deleteInsurer(PageHost& host) {
    // The id is supplied by deleteSelected; the lambda does nothing but the removal itself.
    deleteSelected(host, kList, kPage, [](ZarvDBCall& call, int id) { call.RemoveSafety(id); });
}

QString exportInsurers(PageHost& host) { return exportPage(host, kList); }

ZARV_PAGES(insurers) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    // The list's window is the one for changing, which also suits users without that right, as it
    // then turns itself into a view.
    pages.list({.name = "lstSafety",
                .columns = {{"名称", "SafetyName"}, {"地址", "Address"}, {"邮编", "PostID"}, {"电话", "Phone"},
                             {"传真", "Fax"}, {"邮件", "Email"}, {"联系人", "Contract"}, {"备注", "Descri"}},
                .window = "frmSafetyModify", .empty = kEmptyList, .exportFile = "保险公司信息表"});
    // A gate ties a command to the right of a toolbar button: the report and the export both
    // follow button 4. The view and the refill have no gate. Command 5 stands for button 5, the
    // deletion.
    pages.older({
        {.list = "lstSafety", .index = 1, .kind = Kind::Window, .target = "frmSafetyAdd", .gate = Gate::onButton(1)},
        {.list = "lstSafety", .index = 2, .kind = Kind::Window, .target = "frmSafetyModify", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstSafety", .index = 3, .kind = Kind::Window, .target = "frmSafetyShow", .check = kEmptyList,
         .needsId = true},
        {.list = "lstSafety", .index = 4, .kind = Kind::Report, .target = "drpSafetyAll", .check = kEmptyList,
         .gate = Gate::onButton(4)},
        {.list = "lstSafety", .index = 5, .kind = Kind::Live, .button = 5, .check = kEmptyList, .needsId = true,
         .gate = Gate::onButton(5), .refillAfterCheck = true},
        {.list = "lstSafety", .index = 6, .kind = Kind::Refill, .target = "保险公司信息"},
        {.list = "lstSafety", .index = 7, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "保险公司表"},
    });
    pages.filler("保险公司信息", fillInsurers);
    pages.toolbar("Toolbar7", insurerToolbarClicked);
}

// --- The dialogs -----------------------------------------------------------

InsurerForm::InsurerForm(const char* name, const QString& title, const WindowContext& context)
    : RecordForm(name, title, context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Six rows: 名称, 地址, 邮编 and 邮件, 电话 and 传真, 联系人, 备注.
    FormGrid g(form_, grid, 2);
    g.addAll({Field{"名称", "Text1", Field::Text, "SafetyName", 30}.spanning(2),
              Field{"地址", "Text2", Field::Text, "Address", 50}.spanning(2),
              {"邮编", "Text3", Field::Text, "PostID", 10},
              {"邮件", "Text4", Field::Text, "Email", 20},
              {"电话", "Text5", Field::Text, "Phone", 15},
              {"传真", "Text6", Field::Text, "Fax", 15},
              {"联系人", "Text7", Field::Text, "Contract", 15}});
    // 联系人 takes only the first of the two places in its row. The note is two places wide and needs
    // a row of its own.
    g.nextRow();
    g.add(Field{"备注", "Text8", Field::Text, "Descri", 100}.spanning(2));
    // The tab order follows the box numbers, whatever the rows.
    for (int i = 1; i < 8; ++i)
        setTabOrder(field(QStringLiteral("Text%1").arg(i).toLatin1().constData()),
                    field(QStringLiteral("Text%1").arg(i + 1).toLatin1().constData()));
    top->addLayout(grid);
    // The OK button is kept but not connected here: the dialogs that add and change connect it to
    // save, and the view turns it into a print button.
    Command1 = okCancel(this, top, "Command1", "Command2");
}

// If no row has this id, the boxes stay empty. An error is reported and the window still opens.
void InsurerForm::loadSelected() {
    try {
        ZarvDBCall call;
        for (const Safety& s : call.SafetySerach1(QString::number(context_.id()))) form_.load(s);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

bool InsurerForm::passInsurerChecks() {
    // For the post code and the phone the test for empty stands before the one for a number, so an
    // empty box is met as empty first. The email, Text4, and the note, Text8, aren't checked.
    return form_.passes({
        {"Text1", rule::empty, QStringLiteral("保险公司名称不能为空")},
        {"Text2", rule::empty, QStringLiteral("保险公司地址不能为空")},
        {"Text3", rule::empty, QStringLiteral("邮编不能为空")},
        {"Text3", rule::notNumber, QStringLiteral("邮编应为数字")},
        {"Text5", rule::empty, QStringLiteral("电话不能为空")},
        {"Text5", rule::notNumber, QStringLiteral("电话应为数字")},
        {"Text7", rule::empty, QStringLiteral("联系人不能为空")},
        // Both dialogs take an insurer without a fax; one given is a number.
        {"Text6", rule::filledNotNumber, QStringLiteral("传真应为数字")},
    });
}

frmSafetyAdd::frmSafetyAdd(const WindowContext& context)
    : InsurerForm("frmSafetyAdd", QStringLiteral("添加"), context) {
    connect(Command1, &QPushButton::clicked, this, &frmSafetyAdd::save);
}

void frmSafetyAdd::save() {
    if (!passInsurerChecks()) return;
    store(QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
        // The boxes go in the order of AddSafety's arguments, not of their numbers: phone and fax,
        // Text5 and Text6, come before the email in Text4. As these are only names of boxes, a
        // swap would still compile and store values in the wrong fields.
        form_.write(call, &ZarvDBCall::AddSafety, "Text1", "Text2", "Text3", "Text5", "Text6", "Text4", "Text7",
                    "Text8");
    });
}

frmSafetyModify::frmSafetyModify(const WindowContext& context)
    : InsurerForm("frmSafetyModify", QStringLiteral("修改"), context),
      mayChange_(context.session.holds(Right::InsurerModify)) {
    connect(Command1, &QPushButton::clicked, this, &frmSafetyModify::save);
    loadSelected();
    // The right is read once at opening and decides how the window looks; save() asks for it
    // again.
    if (!mayChange_) viewOnly({Command1});
}

void frmSafetyModify::save() {
    // The right comes first: without it the checks don't run and nothing is stored.
    if (!context_.allows(Right::InsurerModify, this) || !passInsurerChecks()) return;
    const QString id = QString::number(context_.id());
    // Reads the insurer again through the call that is about to write, instead of relying on what
    // was loaded at opening. If it has been deleted meanwhile, the user gets the message below.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"safety", "SafetyID", id.toInt()}},
                           [id](ZarvDBCall& c) { return c.SafetySerach1(id); },
                           QStringLiteral("该保险公司已不存在，未能修改。"));
    };
    store(QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        form_.writeFresh(call, stored, &ZarvDBCall::ModifySafety, id, "Text1", "Text2", "Text3", "Text5", "Text6",
                         "Text4", "Text7", "Text8");
    });
}

frmSafetyShow::frmSafetyShow(const WindowContext& context)
    : InsurerForm("frmSafetyShow", QStringLiteral("察看"), context) {
    // The shared form's OK button becomes the print button, so no further control is needed.
    Command1->setText(QStringLiteral("打印"));
    connect(Command1, &QPushButton::clicked, this, &frmSafetyShow::print);
    loadSelected();
    form_.setReadOnly();
}

bool frmSafetyShow::print() { return reports::printRecord(this, QStringLiteral("drpSafetyByID"), {context_.id()}); }

frmBuySafetySe::frmBuySafetySe(const WindowContext& context)
    : PageSearch("frmBuySafetySe", {{"公司名称", "Text1", Field::Text, nullptr, 30},
                                      {"电话号码", "Text2", Field::Text, nullptr, 50}}, context) {}

void frmBuySafetySe::search() {
    fill(kList, [this](ZarvDBCall& call) { return call.ShowSafetyByWN(text("Text1"), text("Text2")); });
}

ZARV_WINDOWS(insurers) {
    windows.add<frmSafetyAdd>("frmSafetyAdd");
    windows.add<frmSafetyModify>("frmSafetyModify");
    windows.add<frmBuySafetySe>("frmBuySafetySe");
    windows.add<frmSafetyShow>("frmSafetyShow");
}

}  // namespace zarv::app

namespace zarv::reports {

ZARV_REPORTS(insurers) {
    // The design draws on the SafetyByID command of kEnv2 and gets the id from
    // frmSafetyShow::print(). The post code, though a box of the form, isn't printed.
    report::RecordDef insurer = recordDesign(
        "drpSafetyByID", "保险公司表", kEnv2, "SafetyByID",
        {field("公司名称", "SafetyName"), field("地址", "Address"), field("电话", "Phone"), field("传真", "Fax"),
         field("电子邮件", "Email"), field("联系人", "Contract"), field("备注", "Descri")});
    insurer.pageNumbers = true;
    library.addDesign(report::buildRecord(insurer));
}

}  // namespace zarv::reports
