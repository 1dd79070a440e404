/*
 * Fills the two customer lists, answers their toolbar buttons and registers both pages with the
 * main window. A page's filler reads the whole list for head office and one shop's customers
 * otherwise, then hands the records to showCustomers, which swaps the visible list. Both toolbars
 * run through one routine that takes the kind, so the pages differ in their list, window and page
 * names. Those names tie the parts together: the list name finds the PageList, its window context
 * and its button rights, and the page name finds the filler again after a delete.
 */
#include "app/customers/CustomerPages.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

PageList* pageList(const PageHost& host, Kind kind) { return host.list(QString::fromLatin1(listName(kind))); }

QString pageName(Kind kind) { return kind == Kind::Individual ? QStringLiteral("个人客户") : QStringLiteral("集体客户"); }

}  // namespace

const char* listName(Kind kind) { return kind == Kind::Individual ? "lstDep" : "lstEnp"; }

void showCustomers(PageHost& host, Kind kind, const Collection<Customer>& records) {
    // The other lists are hidden before this one is shown, so they don't stay visible beside it.
    // For Kind::Individual that means lstEnp goes and lstDep comes; for Kind::Company it is the
    // other way round.
    host.list(QStringLiteral("ListView1"))->hide();
    pageList(host, kind == Kind::Individual ? Kind::Company : Kind::Individual)->hide();
    PageList* list = pageList(host, kind);
    list->show();
    fillList(*list, records);
}

void ShowCustomerDep(PageHost& host) {
    // The old records go before the query runs, so a query that throws leaves them cleared, and
    // the exception passes on to the caller. The other three fillers keep the same order.
    pageList(host, Kind::Individual)->records()->clear();
    ZarvDBCall call;
    showCustomers(host, Kind::Individual, call.ShowCustomersDep());
}

void ShowCustomerDepR(PageHost& host, const QString& shop) {
    pageList(host, Kind::Individual)->records()->clear();
    ZarvDBCall call;
    showCustomers(host, Kind::Individual, call.ShowCustomersDepRshop(shop));
}

void ShowCustomerEnp(PageHost& host) {
    pageList(host, Kind::Company)->records()->clear();
    ZarvDBCall call;
    showCustomers(host, Kind::Company, call.ShowCustomersEnp());
}

void ShowCustomerEnpR(PageHost& host, const QString& shop) {
    pageList(host, Kind::Company)->records()->clear();
    ZarvDBCall call;
    showCustomers(host, Kind::Company, call.ShowCustomersEnpRshop(shop));
}

void fillDep(const FillContext& c) {
    if (c.headOffice)
        ShowCustomerDep(c.host);
    else
        ShowCustomerDepR(c.host, c.shop);
}

void fillEnp(const FillContext& c) {
    if (c.headOffice)
        ShowCustomerEnp(c.host);
    else
        ShowCustomerEnpR(c.host, c.shop);
}

int selectedCustomer(const PageHost& host, Kind kind) {
    const QString key = pageList(host, kind)->selectedKey();
    // 0 stands for "nothing selected", which button 3 of the toolbar relies on; toInt gives 0 as
    // well for a key whose text is not a number.
    return key.isEmpty() ? 0 : fromKey(key).toInt();
}

QString exportList(PageHost& host, Kind kind) { return exportPage(host, QString::fromLatin1(listName(kind))); }

void deleteSelected(PageHost& host, Kind kind) {
    PageList* list = pageList(host, kind);
    // The key is taken before the questions are asked, so the customer removed is the one that was
    // selected when the button was clicked.
    const QString key = list->selectedKey();
    if (key.isEmpty() || !buttonAllowed(host, QString::fromLatin1(listName(kind)), kDeleteButton)) return;
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    QWidget* w = host.hostWidget();
    // The second question comes up only after a Yes to the first. A No to either skips the removal
    // but still goes on to the refill; a removal that throws is reported and returns without one.
    if (confirm(w, question) && confirm(w, question)) {
        try {
            ZarvDBCall call;
            call.RemoveCustomer(fromKey(key));
        } catch (const std::exception& e) {
            reportError(w, e);
            return;
        }
    }
    // The page refills with its own filler, by the user's shop.
    host.refill(pageName(kind));
}

namespace {

void toolbar(PageHost& host, Kind kind, int button) {
    const bool dep = kind == Kind::Individual;
    const WindowContext c = host.context(QString::fromLatin1(listName(kind)));
    switch (button) {
        case 1:
            showWindow(c, dep ? QStringLiteral("frmCusDepAdd") : QStringLiteral("frmCusEnpAdd"), QStringLiteral("新增"));
            break;
        case 2:
            showWindow(c, dep ? QStringLiteral("frmCuDepSerach") : QStringLiteral("frmCuEnpSerach"),
                       QStringLiteral("查询"));
            break;
        case 3:
            // The change window works on the selected customer, so without a selection the button
            // does nothing, not even a message.
            if (selectedCustomer(host, kind) == 0) return;
            showWindow(c, dep ? QStringLiteral("frmCuDepOpen") : QStringLiteral("frmCusEnpShow"), QStringLiteral("修改"));
            break;
        case 4:
            exportList(host, kind);
            break;
        case 5:
            deleteSelected(host, kind);
            break;
        default:
            break;
    }
}

}  // namespace

void toolbarDep(PageHost& host, int button) { toolbar(host, Kind::Individual, button); }
void toolbarEnp(PageHost& host, int button) { toolbar(host, Kind::Company, button); }

// The list names here must equal those of listName, because pageList looks the lists up by them.
// The window of a list is also the one that button 3 opens for its kind.
ZARV_PAGES(customers) {
    using older::kEmptyList;
    // The company sheet names two columns its own way.
    pages.list({.name = "lstDep",
                .columns = {{"客户名称", "CustomerName"}, {"客户编号", "CustomerNumber"}, {"所属网点", "RShop"},
                             {"单位地址", "Address"}, {"邮编", "PostID"}, {"电子邮件", "Email"}, {"手机", "Dphone"},
                             {"电话", "Phone"}, {"客户类型", "CType"}, {"折扣率", "Discount"}, {">账户金额(元)", "Account"},
                             {"状态", "Status"}, {"录入时间", "LRSJ"}, {"入会时间", "RHSJ"}, {"审核人", "ShenHe"},
                             {"备注", "Descriptio"}},
                .window = "frmCuDepOpen", .empty = kEmptyList, .exportFile = "个人客户信息表"});
    // A company has two rates, Discount for self-driving and DJZK for hire with a driver, where an
    // individual has one. exportAs gives a column another heading in the exported sheet than on
    // the page.
    pages.list({.name = "lstEnp",
                .columns = {{"客户名称", "CustomerName"}, {"客户编号", "CustomerNumber"}, {"所属网点", "RShop"},
                             {"负责人", "Delegate"}, {"地址", "Address"}, {"邮编", "PostID"}, {"手机", "Dphone"},
                             {"电子邮件", "Email"}, {"电话", "Phone"}, {"开户银行", "MyBank"},
                             col("账号", "BankNumber").exportAs("账户"), col("机构代码", "Charter").exportAs("结构代码"),
                             {"联系人", "Contract"}, {"客户类型", "CType"}, {"自驾折扣率", "Discount"}, {"代驾折扣率", "DJZK"},
                             {">账户金额(元)", "Account"}, {"状态", "Status"}, {"审核人", "ShenHe"}, {"备注", "Descriptio"}},
                .window = "frmCusEnpShow", .empty = kEmptyList, .exportFile = "集体客户信息表"});
    // The page names must equal those of pageName; deleteSelected asks the host to refill by them.
    pages.filler("个人客户", fillDep);
    pages.filler("集体客户", fillEnp);
    pages.toolbar("Toolbar20", toolbarDep);
    pages.toolbar("Toolbar21", toolbarEnp);
}

}  // namespace zarv::app::customers
