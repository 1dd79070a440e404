/*
 * Runs the page of parts dealers and its windows for adding, changing, showing and searching. The
 * toolbar and the older entries refer to windows by name, and the registration at the end ties
 * those names to classes. Add, modify and show share one form, which lays out the boxes and loads
 * the selected dealer. Add and modify store through one path: check the boxes, ask, write, refill
 * the page, close. A search puts its result in the page's own list instead of a list in its
 * window.
 */
#include "app/refuel/DealerPage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

const QString kList = QStringLiteral("lstDealer");
// Passed to refill after a write, so it has to stay equal to the name under which fillDealers is
// registered below.
const QString kPage = QStringLiteral("零部件销售商信息");

}  // namespace

// Exceptions are not caught here; a failed query goes on to whoever runs the filler.
void fillDealers(const FillContext& c) {
    ZarvDBCall call;
    fillList(c.list("lstDealer"), call.ShowDealer());
}

QString exportDealers(PageHost& host) { return exportPage(host, kList); }

namespace {

}  // namespace

void deleteDealer(PageHost& host) {
    // The list gives the id as a number while RemoveDealer takes text, hence the conversion.
    deleteSelected(host, kList, QStringLiteral("零部件销售商信息"),
                   [](ZarvDBCall& call, int id) { call.RemoveDealer(QString::number(id)); });
}

void dealerToolbarClicked(PageHost& host, int button) {
    // Static, so the table is built at the first click and reused. The window names in it must
    // match those registered at the end of the file.
    static const PageButtons page{.list = "lstDealer", .add = "frmDealerAdd", .search = "frmDealerSe",
                                  .modify = "frmDealerModify", .exportList = exportDealers, .remove = deleteDealer};
    pageButtonClicked(host, page, button);
}

ZARV_PAGES(dealers) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    using older::kNoRecord;
    pages.list({.name = "lstDealer",
                .columns = {{"名称", "DealerName"}, {"地址", "Address"}, {"电话", "Phone"}, {"邮件", "Email"},
                             {"联系人", "Contract"}, {"备注", "Descri"}},
                .window = "frmDealerModify", .empty = kEmptyList, .exportFile = "零部件商信息表"});
    // An entry's index is not the button its gate names: export and report, 4 and 5, both depend
    // on button 4, and entry 8 depends on button 5. Showing and refilling have no gate. The
    // entries that work on one dealer, 1, 3 and 8, are marked as needing an id.
    pages.older({
        {.list = "lstDealer", .index = 1, .kind = Kind::Window, .target = "frmDealerShow", .check = kEmptyList,
         .needsId = true},
        {.list = "lstDealer", .index = 2, .kind = Kind::Window, .target = "frmDealerAdd", .gate = Gate::onButton(1)},
        {.list = "lstDealer", .index = 3, .kind = Kind::Window, .target = "frmDealerModify", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstDealer", .index = 4, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "零部件商表"},
        {.list = "lstDealer", .index = 5, .kind = Kind::Report, .target = "drpDealerAll", .check = kEmptyList,
         .gate = Gate::onButton(4)},
        {.list = "lstDealer", .index = 6, .kind = Kind::Refill, .target = "零部件销售商信息"},
        {.list = "lstDealer", .index = 8, .kind = Kind::Live, .button = 5, .check = kNoRecord, .needsId = true,
         .gate = Gate::onButton(5), .refillAfterCheck = true},
    });
    pages.filler("零部件销售商信息", fillDealers);
    pages.toolbar("Toolbar8", dealerToolbarClicked);
}

// --- The windows ------------------------------------------------------------------

DealerForm::DealerForm(const char* name, const QString& title, const QString& okCaption,
                       const WindowContext& context)
    : RecordForm(name, title, context) {
    // The caption decides the kind of form: anything but 确定 counts as viewing, which here changes
    // just the label of the e-mail box. A new caption for a form that stores would switch that
    // label too.
    const bool view = okCaption != QStringLiteral("确定");
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The fourth value of a field is the dealer property that load fills it from. The box names
    // don't follow the screen order, Text5 standing before Text4, so code must go by name and not
    // by position.
    FormGrid(form_, grid, 2).addAll({
        Field{"名称", "Text1", Field::Text, "DealerName", 30}.spanning(2),
        Field{"地址", "Text2", Field::Text, "Address", 50}.spanning(2),
        {"电话", "Text3", Field::Text, "Phone", 15},
        {"联系人", "Text5", Field::Text, "Contract", 15},
        Field{view ? "邮件" : "电子邮箱", "Text4", Field::Text, "Email", 30}.spanning(2),
        Field{"备注", "Text6", Field::Text, "Descri", 100}.spanning(2),
    });
    top->addLayout(grid);
    // Left unconnected here; each derived window connects it to its own save or print.
    Command1 = okCancel(this, top, "Command1", "Command2", okCaption);
}

// Looks the dealer up by the id the window was opened with. If none is found the boxes stay as
// they are, and an error is reported without closing the window.
void DealerForm::loadSelected() {
    try {
        ZarvDBCall call;
        for (const Dealer& d : call.DealerSerach1(QString::number(context_.id()))) form_.load(d);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// E-mail and remark have no rule and may stay empty. The phone has two, so an empty one gets its
// own message rather than the one about digits.
bool DealerForm::passDealerChecks() {
    return form_.passes({
        {"Text1", rule::empty, QStringLiteral("零部件商名称不能为空")},
        {"Text2", rule::empty, QStringLiteral("零部件商地址不能为空")},
        {"Text3", rule::empty, QStringLiteral("电话不能为空")},
        {"Text3", rule::notNumber, QStringLiteral("电话应为数字")},
        {"Text5", rule::empty, QStringLiteral("联系人不能为空")},
    });
}

// The boxes are checked before the clerk is asked. The refill runs after a successful
// confirmedWrite, and the window closes when both succeed; otherwise it stays open with what was
// typed.
template <class Write>
void DealerForm::store(const QString& question, Write write) {
    if (!passDealerChecks()) return;
    if (confirmedWrite(this, question, write) && context_.refill(this, kPage)) accept();
}

frmDealerAdd::frmDealerAdd(const WindowContext& context)
    : DealerForm("frmDealerAdd", QStringLiteral("添加"), QStringLiteral("确定"), context) {
    connect(Command1, &QPushButton::clicked, this, &frmDealerAdd::save);
}

void frmDealerAdd::save() {
    // The right is asked for at the click, before any check or question.
    if (!context_.allows(Right::DealerAdd, this)) return;
    store(QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
        // The box names are given in the order of AddDealer's parameters, so reordering them would
        // store values in the wrong columns.
        form_.write(call, &ZarvDBCall::AddDealer, "Text1", "Text2", "Text3", "Text4", "Text5", "Text6");
    });
}

frmDealerModify::frmDealerModify(const WindowContext& context)
    : DealerForm("frmDealerModify", QStringLiteral("修改"), QStringLiteral("确定"), context),
      mayChange_(context.session.holds(Right::DealerModify)) {
    connect(Command1, &QPushButton::clicked, this, &frmDealerModify::save);
    loadSelected();
    // The right read at opening decides whether the boxes can be edited; save asks again at the
    // click, so it does not depend on this state.
    if (!mayChange_) viewOnly({Command1});
}

void frmDealerModify::save() {
    if (!context_.allows(Right::DealerModify, this)) return;
    const QString id = QString::number(context_.id());
    // Over the dealer as stored now: another desk's change stays unless the clerk changed it too.
    const auto stored = [id](ZarvDBCall& call) {
        // Runs inside the write, after the clerk has confirmed, so the time spent on the question
        // does not make the row stale. The message covers a dealer deleted in the meantime.
        return storedAgain(call, {{"dealer", "DealerID", id.toInt()}}, [id](ZarvDBCall& c) { return c.DealerSerach1(id); },
                           QStringLiteral("该经销商已不存在，未能修改。"));
    };
    store(QStringLiteral("您是否确定要修改该项记录"), [this, id, stored](ZarvDBCall& call) {
        // If the clerk changed the address and another desk the phone since this window was
        // opened, the write keeps both changes.
        form_.writeFresh(call, stored, &ZarvDBCall::ModifyDealer, id, "Text1", "Text2", "Text3", "Text4", "Text5",
                         "Text6");
    });
}

frmDealerShow::frmDealerShow(const WindowContext& context)
    : DealerForm("frmDealerShow", QStringLiteral("察看"), QStringLiteral("打印"), context) {
    connect(Command1, &QPushButton::clicked, this, &frmDealerShow::print);
    loadSelected();
}

// Hands over the id alone, so the report is made for the stored dealer and not from the text in
// the boxes.
bool frmDealerShow::print() { return reports::printRecord(this, QStringLiteral("drpDealerByID"), {context_.id()}); }

frmDealerSe::frmDealerSe(const WindowContext& context)
    : PageSearch("frmDealerSe", {{"经销商名称", "Text1", Field::Text, nullptr, 30},
                                      {"电话号码", "Text2", Field::Text, nullptr, 15}}, context) {}

void frmDealerSe::search() {
    // Both texts go to the query as typed, empty ones included; no check comes before it.
    fill(kList, [this](ZarvDBCall& call) { return call.DealerSerachWN(text("Text1"), text("Text2")); });
}

// The names are what the toolbar table and the older entries ask for, so renaming a window means
// changing it there as well.
ZARV_WINDOWS(dealers) {
    windows.add<frmDealerAdd>("frmDealerAdd");
    windows.add<frmDealerModify>("frmDealerModify");
    windows.add<frmDealerSe>("frmDealerSe");
    windows.add<frmDealerShow>("frmDealerShow");
}

}  // namespace zarv::app
