/*
 * Registers the shop list with the shared page framework and builds its four dialogs. A toolbar
 * click goes with one table of window names and functions to the framework, and export and delete
 * come back to the functions here. The dialogs describe each field by control name and record
 * column, so a shop is loaded and written through the form. The modify and show dialogs find their
 * shop by the ID in the context.
 */
#include "app/admin/ShopPage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/admin/AdminPage.h"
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

// Must equal the list name spelled out in the page and toolbar tables below; delete, export and
// search reach the list through this constant.
const QString kShopList = QStringLiteral("lstRShop");

void deleteShop(PageHost& host) {
    deleteSelected(host, kShopList, QStringLiteral("服务网络"), [](ZarvDBCall& call, int id) { call.DeleteRShop(id); });
}

// One shop by the context's ID into the form.
void loadShop(Form& form, const WindowContext& c, QWidget* w) {
    // The connection is made inside the try, so a failure to connect is reported on the dialog
    // like a failed query and does not escape the constructor that called this.
    try {
        ZarvDBCall call;
        // An ID without a row runs the loop zero times: the fields stay as they were built and no
        // message appears.
        for (const RShop& s : call.RShopSearchByID(c.id())) form.load(s);
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

}  // namespace

void fillShops(const FillContext& c) {
    ZarvDBCall call;
    fillList(c.list("lstRShop"), call.RShopSearch());
}

void shopToolbarClicked(PageHost& host, int button) {
    // Built once, on the first click, and then reused; the host is passed separately, so nothing
    // of one page window is kept in the table.
    static const PageButtons page{.list = "lstRShop", .add = "frmRShopAdd", .search = "frmRShopSe",
                                  .modify = "frmRShopModify", .exportList = exportShops, .remove = deleteShop};
    pageButtonClicked(host, page, button);
}

QString exportShops(PageHost& host) { return exportPage(host, kShopList); }

ZARV_PAGES(shops) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    pages.list({.name = "lstRShop",
                .columns = {col("编号", "BH").exportAs("网络编号"), {"名称", "RShopName"}, {"地址", "Address"},
                             {"邮编", "PostID"}, {"电话", "Phone"}, {"邮件", "Email"}, {"店长", "Contract"},
                             {"备注", "Descri"}},
                .window = "frmRShopModify", .empty = kEmptyList, .exportFile = "服务网络表"});
    // The index is not always the button number: index 8 acts as button 5 and takes its gate, and
    // the report at index 5 shares the gate of button 4 with the export. The refill target must
    // match the filler name registered below.
    pages.older({
        {.list = "lstRShop", .index = 1, .kind = Kind::Window, .target = "frmRShopShow", .check = kEmptyList,
         .needsId = true},
        {.list = "lstRShop", .index = 2, .kind = Kind::Window, .target = "frmRShopAdd", .gate = Gate::onButton(1)},
        {.list = "lstRShop", .index = 3, .kind = Kind::Window, .target = "frmRShopModify", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstRShop", .index = 4, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "服务网络表"},
        {.list = "lstRShop", .index = 5, .kind = Kind::Report, .target = "drpRShopAll", .check = kEmptyList,
         .gate = Gate::onButton(4)},
        {.list = "lstRShop", .index = 6, .kind = Kind::Refill, .target = "服务网络"},
        {.list = "lstRShop", .index = 8, .kind = Kind::Live, .button = 5, .check = kEmptyList, .needsId = true,
         .gate = Gate::onButton(5), .refillAfterCheck = true},
    });
    pages.filler("服务网络", fillShops);
    pages.toolbar("Toolbar4", shopToolbarClicked);
}

// --- The dialogs -----------------------------------------------------------

ShopForm::ShopForm(const char* name, const QString& caption, const WindowContext& context)
    : RecordForm(name, caption, context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The rows stand in screen order, but the number is Text7 and the postcode Text8. Checks and
    // write calls find a field by control name, so rows may move, while a renamed control must be
    // renamed there too.
    FormGrid(form_, grid, 1).addAll({
        {"网点编号", "Text7", Field::Text, "BH", 20},
        {"网点名称", "Text1", Field::Text, "RShopName", 20},
        {"地址", "Text2", Field::Text, "Address", 50},
        {"电话", "Text3", Field::Text, "Phone", 15},
        {"邮件", "Text4", Field::Text, "Email", 20},
        {"店长", "Text5", Field::Text, "Contract", 15},
        {"邮编", "Text8", Field::Text, "PostID", 20},
        {"备注", "Text6", Field::Text, "Descri", 100},
    });
    top->addLayout(grid);
    Command1 = okCancel(this, top, "Command1", "Command2");
}

bool ShopForm::passShopChecks() const {
    // The phone stands twice because a blank and a non-numeric entry have different messages. 邮件,
    // 店长, 邮编 and 备注 have no rule and may stay blank.
    return form_.passes({
        {"Text7", rule::empty, QStringLiteral("网点编号不能为空")},
        {"Text1", rule::empty, QStringLiteral("名称不能为空")},
        {"Text2", rule::empty, QStringLiteral("地址不能为空")},
        {"Text3", rule::empty, QStringLiteral("电话不能为空")},
        {"Text3", rule::notNumber, QStringLiteral("类型错误")},
    });
}

frmRShopAdd::frmRShopAdd(const WindowContext& context) : ShopForm("frmRShopAdd", QStringLiteral("添加"), context) {
    connect(Command1, &QPushButton::clicked, this, &frmRShopAdd::save);
}

void frmRShopAdd::save() {
    if (!passShopChecks()) return;
    storeThenRefill(QStringLiteral("您是否确定要添加该项记录"), [&](ZarvDBCall& c) {
        // The controls follow the parameters of AddRShop, not the screen: the name in Text1 goes
        // first, the number in Text7 seventh.
        form_.write(c, &ZarvDBCall::AddRShop, "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8");
    });
}

frmRShopModify::frmRShopModify(const WindowContext& context)
    : ShopForm("frmRShopModify", QStringLiteral("修改"), context), mayChange_(context.session.holds(Right::ShopModify)) {
    connect(Command1, &QPushButton::clicked, this, &frmRShopModify::save);
    loadShop(form_, context_, this);
    // Without the right the dialog still opens with the shop loaded, but for viewing; save() tests
    // the right again by itself.
    if (!mayChange_) viewOnly({Command1});
}

void frmRShopModify::save() {
    if (!context_.allows(Right::ShopModify, this) || !passShopChecks()) return;
    const int id = context_.id();
    // Looks the shop up again when saving, by table, key column and ID; the message is for a shop
    // removed while the dialog was open.
    const auto stored = [id](ZarvDBCall& c) {
        return storedAgain(c, {{"RShop", "RShopID", id}}, [id](ZarvDBCall& r) { return r.RShopSearchByID(id); },
                           QStringLiteral("该网点已不存在，未能修改。"));
    };
    storeThenRefill(QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& c) {
        // The ID goes first, as text, then the eight fields in the same order as for AddRShop.
        form_.writeFresh(c, stored, &ZarvDBCall::ModifyRShop, QString::number(id), "Text1", "Text2", "Text3", "Text4",
                         "Text5", "Text6", "Text7", "Text8");
    });
}

frmRShopShow::frmRShopShow(const WindowContext& context)
    : FormDialog(context.parent, "frmRShopShow", QStringLiteral("察看")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 1).addAll({
        {"网点名称", "Text1", Field::Text, "RShopName"},
        {"地址", "Text2", Field::Text, "Address"},
        {"电话", "Text3", Field::Text, "Phone"},
        {"邮件", "Text4", Field::Text, "Email"},
        {"负责人", "Text5", Field::Text, "Contract"},
        {"备注", "Text6", Field::Text, "Descri"},
    });
    top->addLayout(grid);
    // The button that stores in the other dialogs prints here, under the same control name
    // Command1.
    QPushButton* print = okCancel(this, top, "Command1", "Command2", QStringLiteral("打印"));
    connect(print, &QPushButton::clicked, this, &frmRShopShow::print);
    loadShop(form_, context_, this);
}

bool frmRShopShow::print() { return reports::printRecord(this, QStringLiteral("drpRShopByID"), {context_.id()}); }

frmRShopSe::frmRShopSe(const WindowContext& context)
    : PageSearch("frmRShopSe", {{"网点编号", "Text1"}, {"网点名称", "Text2"}}, context) {}

void frmRShopSe::search() {
    // Text1 is the shop number and Text2 the name here, whereas in ShopForm Text1 is the name.
    fill(kShopList,
         [this](ZarvDBCall& call) { return call.RShopSearchByWN(QString(), text("Text1"), text("Text2")); });
}

ZARV_WINDOWS(shops) {
    // Windows are found by these strings, so each must equal the name used in the page and toolbar
    // tables; the compiler does not notice a difference.
    windows.add<frmRShopAdd>("frmRShopAdd");
    windows.add<frmRShopModify>("frmRShopModify");
    windows.add<frmRShopSe>("frmRShopSe");
    windows.add<frmRShopShow>("frmRShopShow");
}

}  // namespace zarv::app
