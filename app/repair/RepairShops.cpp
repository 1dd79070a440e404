/*
 * Keeps the repair shops: a page that lists, exports, deletes and prints them, and dialogs to add,
 * change, view and search. The toolbar and the menu items open the dialogs by name, so the names
 * registered at the end must match those on the page. The add, change and view dialogs share one
 * form, whose fields have the same object names in both of its layouts. Saving goes through the
 * form's checks, then a question to the user, then the database call.
 */
#include "app/repair/RepairShops.h"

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

const QString kRepairShopList = QStringLiteral("lstRepair");
const QString kRepairShopPage = QStringLiteral("汽修厂信息");

void showRepair(PageList& list) {
    ZarvDBCall call;
    fillList(list, call.ShowRepairShop());
}

}  // namespace

// Reads neither the user's shop nor the head office flag of the context, so the same repair shops
// are listed for everyone.
void fillRepairShops(const FillContext& c) { showRepair(c.list("lstRepair")); }

void repairShopToolbarClicked(PageHost& host, int button) {
    // Built once, at the first click, and shared by later ones; it holds only names and functions,
    // nothing that belongs to one host.
    static const PageButtons page{"lstRepair", "frmAddRepair", "frmRepairSe", "frmModifyRepair", exportRepairShops,
                                  deleteRepairShop};
    pageButtonClicked(host, page, button);
}

void deleteRepairShop(PageHost& host) {
    // Unlike the delete of a repair, this is a single call on the repair shop alone.
    deleteSelected(host, kRepairShopList, kRepairShopPage, [](ZarvDBCall& call, int id) { call.RemoveRepairShop(id); });
}

QString exportRepairShops(PageHost& host) { return exportPage(host, kRepairShopList); }

// Menu items are known by their index, which has gaps: 7, 9 and 10 aren't used, and the rest must
// not be renumbered to close them. Items 5 and 12 print the same list, but only item 5 first
// checks for an empty one.
ZARV_PAGES(repairShops) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    pages.list({.name = "lstRepair",
                .columns = {{"名称", "RepairshopName"}, {"地址", "Address"}, {"电话", "Phone"}, {"邮件", "Email"},
                             {"联系人", "Contract"}},
                .window = "frmModifyRepair", .empty = kEmptyList, .exportFile = "维修厂表"});
    // The search by name asks in an input box without a title of its own.
    pages.older({
        {.list = "lstRepair", .index = 1, .kind = Kind::Window, .target = "frmRepairShow", .check = kEmptyList,
         .needsId = true},
        {.list = "lstRepair", .index = 2, .kind = Kind::Window, .target = "frmAddRepair", .gate = Gate::onButton(1)},
        {.list = "lstRepair", .index = 3, .kind = Kind::Window, .target = "frmModifyRepair", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstRepair", .index = 4, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "修理厂表"},
        {.list = "lstRepair", .index = 5, .kind = Kind::Report, .target = "drpRepairShopSerach", .check = kEmptyList,
         .gate = Gate::onButton(4)},
        {.list = "lstRepair", .index = 6, .kind = Kind::Refill, .target = "汽修厂信息"},
        {.list = "lstRepair", .index = 8, .kind = Kind::Live, .button = 5, .check = kEmptyList, .needsId = true,
         .gate = Gate::onButton(5), .refillAfterCheck = true},
        {.list = "lstRepair", .index = 11, .kind = Kind::Ask, .target = "ShowRepairName", .gate = Gate::onButton(2),
         .prompt = "请输入修理厂名称:"},
        {.list = "lstRepair", .index = 12, .kind = Kind::Report, .target = "drpRepairShopSerach",
         .gate = Gate::onButton(4)},
    });
    // The name is also the target of refill item 6 and the value of kRepairShopPage; the three
    // must agree.
    pages.filler("汽修厂信息", fillRepairShops);
    pages.toolbar("Toolbar5", repairShopToolbarClicked);
    // ShowRepairName is the target of item 11: the text typed in its input box arrives here as the
    // name, and the shops found go into the same list.
    pages.olderFiller("ShowRepairName", listFiller(kRepairShopList, [](ZarvDBCall& call, const QString& name) {
                          return call.RepairShopSerachByName(name);
                      }));
}

// --- The dialogs -----------------------------------------------------------

RepairShopForm::RepairShopForm(const char* name, const QString& title, bool change, const WindowContext& context)
    : RecordForm(name, title, context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const Field shopName{"名称", "Text1", Field::Text, "RepairshopName", 30};
    const Field address{"地址", "Text2", Field::Text, "Address", 50};
    const Field phone{"电话", "Text3", Field::Text, "Phone", 15};
    const Field contact{"联系人", "Text5", Field::Text, "Contract", 15};
    // The change layout also serves the view window. The two differ in the place, caption and size
    // of the mail field, but Text1 to Text5 mean the same in both, so the checks and the writes
    // needn't know which was built.
    if (change)
        FormGrid(form_, grid, 2).addAll({shopName.spanning(2), address.spanning(2), phone,
                                         {"邮件", "Text4", Field::Text, "Email", 20}, contact});
    else
        FormGrid(form_, grid, 2).addAll({shopName.spanning(2), address.spanning(2), phone, contact,
                                         Field{"电子邮箱", "Text4", Field::Text, "Email", 30}.spanning(2)});
    top->addLayout(grid);
    // Kept as a member because the derived windows decide what the button does; this form connects
    // nothing to it.
    Command1 = okCancel(this, top, "Command1", "Command2");
}

// Called from the constructors of the change and view windows once the fields exist. If no shop
// has the id, the fields stay blank.
void RepairShopForm::loadSelected() {
    try {
        ZarvDBCall call;
        for (const RepairShop& s : call.ShowRepairShopID(context_.id())) form_.load(s);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// The phone has two rules, present and numeric, each with its own message. The mail field, Text4,
// has none and may be left empty.
bool RepairShopForm::passShopChecks() {
    return form_.passes({
        {"Text1", rule::empty, QStringLiteral("修理厂名称不能为空")},
        {"Text2", rule::empty, QStringLiteral("修理厂地址不能为空")},
        {"Text3", rule::empty, QStringLiteral("修理厂电话不能为空")},
        {"Text3", rule::notNumber, QStringLiteral("电话应为数字")},
        {"Text5", rule::empty, QStringLiteral("联系人不能为空")},
    });
}

frmAddRepair::frmAddRepair(const WindowContext& context)
    : RepairShopForm("frmAddRepair", QStringLiteral("添加"), false, context) {
    connect(Command1, &QPushButton::clicked, this, &frmAddRepair::save);
}

void frmAddRepair::save() {
    // Checked before store, so the user isn't asked to confirm a record that can't be saved.
    if (!passShopChecks()) return;
    store(QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
        // The field names stand in the order of RepairAdd's arguments, not of the screen, where
        // the contact, Text5, comes before the mail, Text4.
        form_.write(call, &ZarvDBCall::RepairAdd, "Text1", "Text2", "Text3", "Text4", "Text5");
    });
}

frmModifyRepair::frmModifyRepair(const WindowContext& context)
    : RepairShopForm("frmModifyRepair", QStringLiteral("修改"), true, context),
      mayChange_(context.session.holds(Right::RepairShopModify)) {
    connect(Command1, &QPushButton::clicked, this, &frmModifyRepair::save);
    loadSelected();
    // Without the right the window still opens with the shop loaded, but for viewing only;
    // Command1 is passed along as the button this concerns.
    if (!mayChange_) viewOnly({Command1});
}

void frmModifyRepair::save() {
    // The right is asked again at saving, and first: without it the field checks don't run and
    // show no messages.
    if (!context_.allows(Right::RepairShopModify, this) || !passShopChecks()) return;
    const int id = context_.id();
    // Reads the shop afresh by its key, and carries the message to show if it has been deleted
    // since the window was opened. It is passed to writeFresh, which needs the stored row beside
    // the one on screen.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"repairshop", "RepairShopID", id}},
                           [id](ZarvDBCall& c) { return c.ShowRepairShopID(id); },
                           QStringLiteral("该维修厂已不存在，未能修改。"));
    };
    // The function refers to id and stored, which are local to save, so it must be run before save
    // returns and not be kept for later.
    store(QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        form_.writeFresh(call, stored, &ZarvDBCall::ModifyRepairShop, id, "Text1", "Text2", "Text3", "Text4", "Text5");
    });
}

frmRepairShow::frmRepairShow(const WindowContext& context)
    : RepairShopForm("frmRepairShow", QStringLiteral("察看"), true, context) {
    // The shared form's confirming button becomes the print button here, which is why it is
    // connected to print and not to a save.
    Command1->setText(QStringLiteral("打印"));
    connect(Command1, &QPushButton::clicked, this, &frmRepairShow::print);
    loadSelected();
    // Locks the fields after they have been loaded; this window changes nothing.
    form_.setReadOnly();
}

bool frmRepairShow::print() {
    // The report gets only the id and reads the shop through the command RepairShopByID.
    return reports::printRecord(this, QStringLiteral("drpRepairShopByID"), {context_.id()});
}

frmRepairSe::frmRepairSe(const WindowContext& context)
    : PageSearch("frmRepairSe", {{"汽修厂名称", "Text1"}, {"电话号码", "Text2"}}, context) {}

void frmRepairSe::search() {
    // Name and phone go to the query together and unchecked, so either may be empty. The result
    // lands in the page's own list.
    fill(kRepairShopList,
         [this](ZarvDBCall& call) { return call.RepairShopSerachByWN(text("Text1"), text("Text2")); });
}

ZARV_WINDOWS(repairShops) {
    windows.add<frmAddRepair>("frmAddRepair");
    windows.add<frmModifyRepair>("frmModifyRepair");
    windows.add<frmRepairSe>("frmRepairSe");
    windows.add<frmRepairShow>("frmRepairShow");
}

}  // namespace zarv::app
