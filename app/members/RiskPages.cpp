/*
 * Fills the bad-records and arrears pages and supplies the view and modify windows for their rows.
 * One class serves both windows of a page: a flag picks the editable form with a save, or the
 * locked form with a print button. A save reads the record again, writes the clerk's changes over
 * it, refills the page if the window was opened from there, and closes. The registrations at the
 * end tie the lists, menu commands, page fillers, toolbar and windows to these functions by name.
 */
#include "app/members/RiskPages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/members/MemberKit.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/customers/CustomerRows.h"

namespace zarv::app::members {

namespace {

// These names must equal the ones the fillers are registered under below. The saves compare them
// with the page the window was opened from to decide whether to refill it.
const QString kBadPage = QStringLiteral("不良记录信息");
const QString kArrearsPage = QStringLiteral("客户欠费信息");

// 打印 and 取消, or 确定 and 取消, at the foot of the window.
QPushButton* footer(FormDialog* w, QVBoxLayout* top, bool modify, const char* okName, const char* cancelName) {
    QPushButton* first = button(modify ? QStringLiteral("确定") : QStringLiteral("打印"), okName);
    QPushButton* cancel = button(QStringLiteral("取消"), cancelName);
    top->addLayout(buttonRow({first, cancel}));
    QObject::connect(cancel, &QPushButton::clicked, w, &QDialog::reject);
    return first;
}

}  // namespace

// Clears the list before reading, so rows are not doubled on a refill. Nothing is caught here: a
// database error passes to whoever asked for the fill, unlike in the dialogs below, which report
// it themselves.
void BLShow(PageHost& host) {
    PageList* list = host.list(QStringLiteral("lstBL"));
    list->records()->clear();
    ZarvDBCall call;
    fillList(*list, call.BLSearch());
    list->fitColumns();
}

// Same order and same error handling as BLShow, for the customers who owe money.
void AccountCustomer(PageHost& host) {
    PageList* list = host.list(QStringLiteral("lstQF"));
    list->records()->clear();
    ZarvDBCall call;
    fillList(*list, call.ShowCustomerByAccount());
    list->fitColumns();
}

// The selection is tested before the right, so without a selected row the right is not asked for
// at all. In both cases no window opens.
void arrearsToolbar(PageHost& host, int button) {
    if (button != 3) return;
    const WindowContext c = host.context(QStringLiteral("lstQF"));
    if (c.key.isEmpty() || !c.allows(Right::ArrearsModify, host.hostWidget())) return;
    showWindow(c, QStringLiteral("frmQFUpdate"), QStringLiteral("修改"));
}

// --- Bad records ---------------------------------------------------------------------------------------

BadRecord::BadRecord(const WindowContext& context, bool modify)
    : FormDialog(context.parent, modify ? "frmBLUpdate" : "frmBLShow", modify ? QStringLiteral("修改") : QStringLiteral("查看")),
      context_(context) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The two reviewers are pick lists when modifying and plain text when viewing, and their
    // control names change with that. Combo1 and Combo2, which save() reads, therefore exist in
    // the modify window alone.
    const F::Kind picker = modify ? F::Editable : F::Text;
    FormGrid g(form_, grid, 2);
    // The customer's name, phone and address are the customer record's: shown, never written here.
    g.addAll({F{"客户名称", "Text1", F::Text, "CustomerName"}.readOnly(),
              F{"联系电话", "Text2", F::Text, "Phone"}.readOnly(),
              F{"地址", "Text6", F::Text, "Address"}.spanning(2).readOnly(),
              {"原因", "Text3", F::Text, "Reason", 100},
              {"处理结果", "Text4", F::Text, "CLJG", 100},
              {"生效时间", "Text8", F::Text, "DateOn", 30},
              {"审核人", modify ? "Combo1" : "Text5", picker, "ShenHe", 30},
              {"解除时间", "Text10", F::Text, "DateOff", 30},
              {"审核人", modify ? "Combo2" : "Text7", picker, "Employee", 30},
              F{"备注", "Text9", F::Text, "Descri", 100}.spanning(2)});
    top->addLayout(grid);
    QPushButton* first = footer(this, top, modify, "Command2", "Command1");
    // The employee lists are filled before the record is loaded, so the reviewers stored with the
    // record are set last.
    if (modify) {
        connect(first, &QPushButton::clicked, this, &BadRecord::save);
        fillEmployees(box("Combo1"));
        fillEmployees(box("Combo2"));
    } else {
        connect(first, &QPushButton::clicked, this, &BadRecord::print);
    }
    // An id of 0 or below reads nothing and an id without a row loads nothing; both leave the form
    // blank. A failed read is reported and the window still opens.
    try {
        ZarvDBCall call;
        if (context.id() > 0)
            for (const HMD& h : call.BLSearchByID(context.id())) form_.load(h);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Both modes share the fields and the load; the view is locked afterwards.
    if (!modify) form_.setReadOnly();
}

void BadRecord::save() {
    // A failed check ends the save before the database is touched, and the window stays open with
    // what was typed.
    if (!form_.passes({{"Text3", rule::empty, QStringLiteral("原因不能为空")},
                       {"Text8", notDate, QStringLiteral("类型错误")},
                       {"Text10", notDate, QStringLiteral("类型错误")},
                       {"Combo1", rule::empty, QStringLiteral("审核人不能为空")},
                       {"Combo2", rule::empty, QStringLiteral("审核人不能为空")}}))
        return;
    // Over the bad record as stored now: another desk's change stays unless the clerk changed it too.
    const int id = context_.id();
    // Reads the record again on the connection that saves it. If it was deleted in the meantime,
    // the message given here is the reason shown for the refusal.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"hmd", "HMDID", id}}, [id](ZarvDBCall& c) { return c.BLSearchByID(id); },
                           QStringLiteral("该不良记录已不存在，未能修改。"));
    };
    // UpdateBL takes its values in an order of its own: reason, start date, end date, result, both
    // reviewers, remarks. Every control whose value is passed is also named in the list after the
    // lambda, so a field added to the update has to be added there as well. A save that fails
    // keeps the window open.
    if (!storeWith(this, [&](ZarvDBCall& call) {
            form_.writeFreshWith(
                call, stored,
                [&] {
                    call.UpdateBL(QVariant(id), form_.written("Text3"), isoDate(form_.written("Text8")),
                                  isoDate(form_.written("Text10")), form_.written("Text4"), form_.written("Combo1"),
                                  form_.written("Combo2"), form_.written("Text9"));
                },
                "Text3", "Text8", "Text10", "Text4", "Combo1", "Combo2", "Text9");
        }))
        return;
    // Opened from another page, the window leaves that page's list alone.
    if (context_.page == kBadPage) context_.refill(this);
    accept();
}

// Hands over the record's id and not the fields on screen.
void BadRecord::print() { reports::printRecord(this, QStringLiteral("drpBLByID"), {context_.id()}); }

// --- Arrears -------------------------------------------------------------------------------------------

Arrears::Arrears(const WindowContext& context, bool modify)
    : FormDialog(context.parent, modify ? "frmQFUpdate" : "frmQFShow", modify ? QStringLiteral("修改") : QStringLiteral("察看")),
      context_(context) {
    using F = Field;
    // Builds the same form for both modes. Apart from the status, each field is read-only or
    // disabled even when modifying, which matches save() naming Combo2 alone.
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The save writes the status alone; the rest is shown (a list has no read-only state: disabled).
    FormGrid(form_, grid, 2).addAll({
        F{"客户编号", "Text1", F::Text, "CustomerNumber"}.readOnly(),
        F{"客户名称", "Text2", F::Text, "CustomerName"}.readOnly(),
        F{"地址", "Text3", F::Text, "Address"}.readOnly(),
        F{"电话", "Text5", F::Text, "Phone"}.readOnly(),
        F{"客户类型", "Combo1", F::Editable, "CType", 0, {}, {QStringLiteral("临时"), QStringLiteral("会员")}}.disabled(),
        {"状态", "Combo2", F::Editable, "Status", 50, {}, {QStringLiteral("使用"), QStringLiteral("暂停")}},
        F{"审核人", "Combo3", F::Editable, "ShenHe"}.disabled(),
        F{"账户金额(元)", "Text4", F::Money, "Account", 0, QStringLiteral("0.00")}.readOnly(),
        F{"备注", "Text10", F::Text, "Descriptio"}.spanning(2).readOnly(),
    });
    top->addLayout(grid);
    QPushButton* first = footer(this, top, modify, "Command1", "Command2");
    if (modify)
        connect(first, &QPushButton::clicked, this, &Arrears::save);
    else
        connect(first, &QPushButton::clicked, this, &Arrears::print);
    // Loads through the arrears query, not the plain customer one, so the amount shown is what
    // that query returns. No positive id means no read and a blank form.
    try {
        ZarvDBCall call;
        if (context.id() > 0)
            for (const Customer& c : call.ShowCustomerByAccountByID(context.id())) form_.load(c);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    if (!modify) form_.setReadOnly();  // the view stores nothing
}

namespace {

// The arrears of the customer as they stand; once nothing is owed any more, the
// customer with nothing owed, so its status can still be changed.
Collection<Customer> arrearsNow(ZarvDBCall& call, int id) {
    // Two steps: the arrears query first, and the customer record when that finds nothing. Without
    // the second step a customer who paid up while the window was open would look deleted to the
    // save.
    Collection<Customer> owed = call.ShowCustomerByAccountByID(id);
    if (!owed.isEmpty()) return owed;
    Collection<Customer> settled;
    // Works on a copy of each customer and empties its account. A customer who owed 200 and now
    // has 50 in credit thus comes back with no amount, not with 50 that could pass for a debt. If
    // the customer is gone too, the result is empty.
    for (Customer c : call.ShowCustomerByID(id)) {
        c.letAccount(QVariant());
        settled.add(std::move(c));
    }
    return settled;
}

}  // namespace

void Arrears::save() {
    // The status over the customer as stored now (the points window or a
    // customer window may have changed it since).
    const int id = context_.id();
    const auto stored = [id](ZarvDBCall& call) {
        return storedCustomer(call, id, [id](ZarvDBCall& c) { return arrearsNow(c, id); });
    };
    // Combo2 is the one control named, so the other values of the update come from the customer
    // read by stored and not from this form.
    if (!storeWith(this, [&](ZarvDBCall& call) {
            form_.writeFresh(call, stored, &ZarvDBCall::QFUpdate, QString::number(id), "Combo2");
        }))
        return;
    // The refill comes before accept(), while this window is still open to serve as its parent.
    if (context_.page == kArrearsPage) context_.refill(this);
    accept();
}

void Arrears::print() { reports::printRecord(this, QStringLiteral("drpQFByID"), {context_.id()}); }

// Ties both pages to the main window. The list, page, toolbar and window names are plain strings
// matched elsewhere in this code, so a change to one has to be made wherever it is used.
ZARV_PAGES(risk_pages) {
    using older::Gate;
    using older::Kind;
    pages.list({.name = "lstBL",
                .columns = {{"客户名称", "CustomerName"}, {"地址", "Address"}, {"电话", "Phone"}, {"原因", "Reason"},
                             {"处理结果", "CLJG"}, {"禁租时间", "DateOn"}, {"审核人", "ShenHe"}, {"解除时间", "DateOff"},
                             {"审核人", "Employee"}, {"备注", "Descri"}},
                .window = "frmBLShow"});
    pages.list({.name = "lstQF",
                .columns = {{"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"}, {"地址", "Address"},
                             {"电话", "Phone"}, {"客户类型", "CType"}, {">欠费金额(元)", "Account"}, {"状态", "Status"},
                             {"审核人", "ShenHe"}, {"备注", "Descriptio"}},
                .window = "frmQFShow"});
    // Deleting (index 5) and modifying (index 2) share the gate of button 3, so whoever is refused
    // one is refused the other. Commands with needsId act on a selected row; the export covers the
    // list and needs none.
    pages.older({
        {.list = "lstBL", .index = 1, .kind = Kind::Window, .target = "frmBLShow", .needsId = true,
         .gate = Gate::of("Toolbar24.Buttons(2)")},
        {.list = "lstBL", .index = 2, .kind = Kind::Window, .target = "frmBLUpdate", .needsId = true,
         .gate = Gate::of("Toolbar24.Buttons(3)")},
        {.list = "lstBL", .index = 3, .kind = Kind::Export, .gate = Gate::of("Toolbar24.Buttons(4)"),
         .fileName = "不良记录表"},
        {.list = "lstBL", .index = 5, .kind = Kind::Delete, .needsId = true, .gate = Gate::of("Toolbar24.Buttons(3)"),
         .run =
             [](PageHost& host, const older::Command&) {
                 deleteSelected(host, QStringLiteral("lstBL"), QStringLiteral("不良记录信息"),
                                [](ZarvDBCall& call, int id) { call.DeleteBL(id); });
             }},
    });
    // Viewing has no gate. Modifying is tied to button 3, the same button arrearsToolbar answers
    // to, and the export and the report share button 4. The caption in sums must match the
    // column's caption without its leading ">".
    pages.older({
        {.list = "lstQF", .index = 1, .kind = Kind::Window, .target = "frmQFShow", .needsId = true},
        {.list = "lstQF", .index = 2, .kind = Kind::Window, .target = "frmQFUpdate", .needsId = true,
         .gate = Gate::onButton(3)},
        {.list = "lstQF", .index = 3, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "客户欠费表",
         .sums = {{"欠费金额(元)", "总金额(元)"}}, .onCancel = older::OnCancel::Titled},
        {.list = "lstQF", .index = 4, .kind = Kind::Report, .target = "drpQFAll", .gate = Gate::onButton(4)},
    });
    pages.filler("不良记录信息", [](const FillContext& c) { BLShow(c.host); });
    pages.filler("客户欠费信息", [](const FillContext& c) { AccountCustomer(c.host); });
    pages.toolbar("Toolbar25", arrearsToolbar);
}

// Each class is registered twice; the flag alone tells the view from the modify window.
ZARV_WINDOWS(risk_pages) {
    windows.add(QStringLiteral("frmBLShow"), [](const WindowContext& c) { return std::make_unique<BadRecord>(c, false); });
    windows.add(QStringLiteral("frmBLUpdate"), [](const WindowContext& c) { return std::make_unique<BadRecord>(c, true); });
    windows.add(QStringLiteral("frmQFShow"), [](const WindowContext& c) { return std::make_unique<Arrears>(c, false); });
    windows.add(QStringLiteral("frmQFUpdate"), [](const WindowContext& c) { return std::make_unique<Arrears>(c, true); });
}

}  // namespace zarv::app::members
