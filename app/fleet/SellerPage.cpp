/*
 * Runs the page of the vehicle sellers: its list, toolbar and menu entries, and the dialogs to
 * add, change, view and search. The page is set up mostly by tables that tie buttons and menu
 * entries to windows and functions by name, so a name has to be the same wherever it occurs.
 * Adding, changing and viewing share the fields and the loading in SellerForm, and each connects
 * Command1 to its own action. The ID of the record to open or change comes from the WindowContext.
 */
#include "app/fleet/SellerPage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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

// The same name stands as a literal in fillSellers(), in the toolbar's table and in the page
// registration; all must be changed together.
const QString kList = QStringLiteral("lstCarSale");

}  // namespace

void fillSellers(const FillContext& c) {
    ZarvDBCall call;
    // No exception is caught here, so a failed query reaches whoever asked for the refill.
    fillList(c.list("lstCarSale"), call.ShowCarSale());
}

void CarSaleShow(PageHost& host) {
    ZarvDBCall call;
    // The same rows as fillSellers() for a caller that has the host at hand. The list pointer is
    // used directly, so the host must already have this list.
    fillList(*host.list(kList), call.ShowCarSale());
}

void sellerToolbarClicked(PageHost& host, int button) {
    // Static, so the table is built once, at the first click. It names the list, then the windows
    // for adding, searching and changing, then the functions for export and deletion.
    static const PageButtons page{"lstCarSale", "frmCarSaleAdd", "frmCarSaleSe", "frmCarSaleModify", exportSellers,
                                  deleteSeller};
    pageButtonClicked(host, page, button);
}

void deleteSeller(PageHost& host) {
    // deleteSelected() supplies the ID; the lambda only says which call removes a seller.
    deleteSelected(host, kList, QStringLiteral("汽车销售商信息"),
                   [](ZarvDBCall& call, int id) { call.RemoveCarSale(id); });
}

QString exportSellers(PageHost& host) { return exportPage(host, kList); }

ZARV_PAGES(sellers) {
    using older::Gate;
    using older::Kind;
    using older::kNoRecord;
    // The second name of each column is the record's field; SellerForm loads its fields by the
    // same names.
    pages.list({.name = "lstCarSale",
                .columns = {{"名称", "CarSaleName"}, {"地址", "Address"}, {"邮编", "PostID"}, {"电话", "Phone"},
                             {"传真", "Fax"}, {"邮件", "Email"}, {"联系人", "Contract"}, {"备注", "Descri"}},
                .window = "frmCarSaleModify", .empty = kNoRecord, .exportFile = "汽车销售商信息表"});
    // The gates tie the entries to toolbar buttons: adding goes with button 1, changing with 3,
    // export and report with 4, and entry 8 with 5. Viewing and refilling have no gate. The index
    // 7 is not used.
    pages.older({
        {.list = "lstCarSale", .index = 1, .kind = Kind::Window, .target = "frmCarSaleShow", .check = kNoRecord,
         .needsId = true},
        {.list = "lstCarSale", .index = 2, .kind = Kind::Window, .target = "frmCarSaleModify", .check = kNoRecord,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstCarSale", .index = 3, .kind = Kind::Window, .target = "frmCarSaleAdd",
         .gate = Gate::onButton(1)},
        {.list = "lstCarSale", .index = 4, .kind = Kind::Refill, .target = "汽车销售商信息"},
        {.list = "lstCarSale", .index = 5, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "汽车销售商表"},
        {.list = "lstCarSale", .index = 6, .kind = Kind::Report, .target = "drpCarSaleAll", .check = kNoRecord,
         .gate = Gate::onButton(4)},
        {.list = "lstCarSale", .index = 8, .kind = Kind::Live, .button = 5, .check = kNoRecord, .needsId = true,
         .gate = Gate::onButton(5), .refillAfterCheck = true},
    });
    // This text is the target of the refill entry above, which finds its filler by it.
    pages.filler("汽车销售商信息", fillSellers);
    pages.toolbar("Toolbar6", sellerToolbarClicked);
}

// --- The dialogs -----------------------------------------------------------

SellerForm::SellerForm(const char* name, const QString& title, const QString& okCaption, bool viewCaptions,
                       const WindowContext& context)
    : RecordForm(name, title, context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The field numbers do not follow the order on screen: phone is Text5, fax Text7 and e-mail
    // Text4. Both save() methods list them in this screen order.
    FormGrid(form_, grid, 1).addAll({
        {"销售商名称", "Text1", Field::Text, "CarSaleName"},
        {"地址", "Text2", Field::Text, "Address"},
        {"邮编", "Text3", Field::Text, "PostID"},
        {"电话", "Text5", Field::Text, "Phone"},
        {"传真", "Text7", Field::Text, "Fax"},
        {viewCaptions ? "邮件" : "电子邮箱", "Text4", Field::Text, "Email"},
        {"联系人", "Text6", Field::Text, "Contract"},
        {"备注", "Text8", Field::Text, "Descri"},
    });
    top->addLayout(grid);
    // Left unconnected here, because the derived windows use it differently: two save with it, the
    // view prints.
    Command1 = okCancel(this, top, "Command1", "Command2", okCaption);
}

void SellerForm::loadSelected() {
    try {
        ZarvDBCall call;
        // The search takes the ID as text. If it finds no record, the loop does not run and the
        // fields stay as they are.
        for (const CarSale& s : call.CarSaleSerach1(QString::number(context_.id()))) {
            form_.load(s);
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

bool SellerForm::passSellerChecks(bool fax) {
    std::vector<Check> checks = {
        {"Text1", rule::empty, QStringLiteral("销售商不能为空")},
        {"Text2", rule::empty, QStringLiteral("地址不能为空")},
        {"Text3", rule::empty, QStringLiteral("邮编不能为空")},
        {"Text3", rule::notNumber, QStringLiteral("邮编应为数字")},
        {"Text5", rule::empty, QStringLiteral("电话不能为空")},
        {"Text5", rule::notNumber, QStringLiteral("电话应为数字")},
        {"Text6", rule::empty, QStringLiteral("联系人不能为空")},
    };
    // Only a change asks for this check; adding a seller passes false and takes the fax as typed.
    if (fax) checks.push_back({"Text7", rule::notNumber, QStringLiteral("传真应为数字")});
    return form_.passes(checks);
}

frmCarSaleAdd::frmCarSaleAdd(const WindowContext& context)
    : SellerForm("frmCarSaleAdd", QStringLiteral("添加"), QStringLiteral("确定"), false, context) {
    connect(Command1, &QPushButton::clicked, this, &frmCarSaleAdd::save);
}

void frmCarSaleAdd::save() {
    if (!passSellerChecks(false)) return;
    storeThenRefill(QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
        form_.write(call, &ZarvDBCall::AddCarSale, "Text1", "Text2", "Text3", "Text5", "Text7", "Text4", "Text6",
                    "Text8");
    });
}

frmCarSaleModify::frmCarSaleModify(const WindowContext& context)
    : SellerForm("frmCarSaleModify", QStringLiteral("修改"), QStringLiteral("确定"), false, context),
      mayChange_(context.session.holds(Right::SellerModify)) {
    connect(Command1, &QPushButton::clicked, this, &frmCarSaleModify::save);
    loadSelected();
    // Without the right to change, the window still opens with the record loaded, but for reading
    // only.
    if (!mayChange_) viewOnly({Command1});
}

void frmCarSaleModify::save() {
    // The right is asked for again at saving, and without it the fields are not even checked.
    if (!context_.allows(Right::SellerModify, this) || !passSellerChecks(true)) return;
    const int id = context_.id();
    // Fetches the seller anew by its ID when it is called, so that saving can work with the record
    // as it is then and not only as it was when the window opened.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"carsale", "CarSaleID", id}},
                           [id](ZarvDBCall& c) { return c.CarSaleSerach1(QString::number(id)); },
                           QStringLiteral("该销售商已不存在，未能修改。"));
    };
    storeThenRefill(QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        form_.writeFresh(call, stored, &ZarvDBCall::ModifyCarSale, id, "Text1", "Text2", "Text3", "Text5", "Text7",
                         "Text4", "Text6", "Text8");
    });
}

frmCarSaleShow::frmCarSaleShow(const WindowContext& context)
    : SellerForm("frmCarSaleShow", QStringLiteral("察看"), QStringLiteral("打印"), true, context) {
    connect(Command1, &QPushButton::clicked, this, &frmCarSaleShow::print);
    loadSelected();
}

bool frmCarSaleShow::print() {
    // Only the ID is passed on: the sheet gets its data from its own query, not from the fields on
    // screen.
    return reports::printRecord(this, QStringLiteral("drpCarSaleByID"), {context_.id()});
}

frmCarSaleSe::frmCarSaleSe(const WindowContext& context)
    : PageSearch("frmCarSaleSe", {{"经销商名称", "Text1"}, {"电话号码", "Text2"}}, context) {}

void frmCarSaleSe::search() {
    // A field left empty adds no condition. With "abc" as the name and no phone the list holds one
    // condition, CarSaleName containing "abc"; with both empty it holds none.
    ConditionList conditions;
    const QString name = text("Text1"), phone = text("Text2");
    if (!name.isEmpty()) conditions.append({QStringLiteral("CarSaleName"), Compare::Contains, name});
    if (!phone.isEmpty()) conditions.append({QStringLiteral("Phone"), Compare::Contains, phone});
    // The result goes into the page's own list, in place of a separate result window.
    fill(kList, [&](ZarvDBCall& call) { return call.CarSaleSerachWN(conditions); });
}

// These are the names by which the toolbar and the menu entries above open the windows.
ZARV_WINDOWS(sellers) {
    windows.add<frmCarSaleAdd>("frmCarSaleAdd");
    windows.add<frmCarSaleModify>("frmCarSaleModify");
    windows.add<frmCarSaleSe>("frmCarSaleSe");
    windows.add<frmCarSaleShow>("frmCarSaleShow");
}

}  // namespace zarv::app
