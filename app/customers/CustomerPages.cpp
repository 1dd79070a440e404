#include "app/customers/CustomerPages.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageExport.h"
#include "app/main/PageList.h"
#include "app/main/Pages.h"
#include "app/main/Session.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

PageList* pageList(frmMain& main, Kind kind) { return main.list(QString::fromLatin1(listName(kind))); }

// The export's headers; the company sheet names two columns its own way.
const QStringList& exportHeaders(Kind kind) {
    static const QStringList dep = QStringLiteral(
                                       "编号;客户名称;客户编号;所属网点;单位地址;邮编;电子邮件;手机;电话;客户类型;折扣率;"
                                       "账户金额(元);状态;录入时间;入会时间;审核人;备注")
                                       .split(u';');
    static const QStringList enp = QStringLiteral(
                                       "编号;客户名称;客户编号;所属网点;负责人;地址;邮编;手机;电子邮件;电话;开户银行;账户;"
                                       "结构代码;联系人;客户类型;自驾折扣率;代驾折扣率;账户金额(元);状态;审核人;备注")
                                       .split(u';');
    return kind == Kind::Individual ? dep : enp;
}

}  // namespace

const QStringList& listProperties(Kind kind) {
    static const QStringList dep = QStringLiteral(
                                       "CustomerName;CustomerNumber;RShop;Address;PostID;Email;Dphone;Phone;CType;Discount;"
                                       "Account;Status;LRSJ;RHSJ;ShenHe;Descriptio")
                                       .split(u';');
    static const QStringList enp = QStringLiteral(
                                       "CustomerName;CustomerNumber;RShop;Delegate;Address;PostID;Dphone;Email;Phone;MyBank;"
                                       "BankNumber;Charter;Contract;CType;Discount;DJZK;Account;Status;ShenHe;Descriptio")
                                       .split(u';');
    return kind == Kind::Individual ? dep : enp;
}

const char* listName(Kind kind) { return kind == Kind::Individual ? "lstDep" : "lstEnp"; }

void showCustomers(frmMain& main, Kind kind, const Collection<Customer>& records) {
    main.list(QStringLiteral("ListView1"))->hide();
    pageList(main, kind == Kind::Individual ? Kind::Company : Kind::Individual)->hide();
    PageList* list = pageList(main, kind);
    list->show();
    list->records()->setRecords(records, listProperties(kind));
}

void ShowCustomerDep(frmMain& main) {
    pageList(main, Kind::Individual)->records()->clear();
    ZarvDBCall call;
    showCustomers(main, Kind::Individual, call.ShowCustomersDep());
}

void ShowCustomerDepR(frmMain& main, const QString& shop) {
    pageList(main, Kind::Individual)->records()->clear();
    ZarvDBCall call;
    showCustomers(main, Kind::Individual, call.ShowCustomersDepRshop(shop));
}

void ShowCustomerEnp(frmMain& main) {
    pageList(main, Kind::Company)->records()->clear();
    ZarvDBCall call;
    showCustomers(main, Kind::Company, call.ShowCustomersEnp());
}

void ShowCustomerEnpR(frmMain& main, const QString& shop) {
    pageList(main, Kind::Company)->records()->clear();
    ZarvDBCall call;
    showCustomers(main, Kind::Company, call.ShowCustomersEnpRshop(shop));
}

void fillDep(const FillContext& c) {
    if (c.headOffice)
        ShowCustomerDep(c.main);
    else
        ShowCustomerDepR(c.main, c.shop);
}

void fillEnp(const FillContext& c) {
    if (c.headOffice)
        ShowCustomerEnp(c.main);
    else
        ShowCustomerEnpR(c.main, c.shop);
}

void refill(Kind kind) {
    frmMain* main = frmMain::instance();
    if (!main) return;
    const Session& s = Session::current();
    FillContext c{*main, s.isHeadOffice(), s.shop(), QDate::currentDate()};
    if (kind == Kind::Individual)
        fillDep(c);
    else
        fillEnp(c);
}

int selectedCustomer(Kind kind) {
    frmMain* main = frmMain::instance();
    if (!main) return 0;
    const QString key = pageList(*main, kind)->selectedKey();
    return key.isEmpty() ? 0 : fromKey(key).toInt();
}

QString exportList(frmMain& main, Kind kind) {
    // "编号" and the list's columns in order, under the sheet's own headers.
    std::vector<ExportColumn> columns;
    const QStringList& headers = exportHeaders(kind);
    for (int i = 1; i < headers.size(); ++i) columns.push_back({headers[i], i - 1});
    return exportPage(&main, *pageList(main, kind)->records(),
                      kind == Kind::Individual ? QStringLiteral("个人客户信息表") : QStringLiteral("集体客户信息表"),
                      columns);
}

void deleteSelected(frmMain& main, Kind kind) {
    PageList* list = pageList(main, kind);
    const QString key = list->selectedKey();
    if (key.isEmpty()) return;
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    if (confirm(&main, question) && confirm(&main, question)) {
        try {
            ZarvDBCall call;
            call.RemoveCustomer(fromKey(key));
        } catch (const std::exception& e) {
            reportError(&main, e);
            return;
        }
    }
    // The page refills with its own filler, by the user's shop.
    refill(kind);
}

namespace {

void toolbar(frmMain& main, Kind kind, int button) {
    const bool dep = kind == Kind::Individual;
    switch (button) {
        case 1:
            showWindow(&main, dep ? QStringLiteral("frmCusDepAdd") : QStringLiteral("frmCusEnpAdd"),
                       QStringLiteral("新增"));
            break;
        case 2:
            showWindow(&main, dep ? QStringLiteral("frmCuDepSerach") : QStringLiteral("frmCuEnpSerach"),
                       QStringLiteral("查询"));
            break;
        case 3:
            if (selectedCustomer(kind) == 0) return;
            showWindow(&main, dep ? QStringLiteral("frmCuDepOpen") : QStringLiteral("frmCusEnpShow"),
                       QStringLiteral("修改"));
            break;
        case 4:
            exportList(main, kind);
            break;
        case 5:
            deleteSelected(main, kind);
            break;
        default:
            break;
    }
}

}  // namespace

void toolbarDep(frmMain& main, int button) { toolbar(main, Kind::Individual, button); }
void toolbarEnp(frmMain& main, int button) { toolbar(main, Kind::Company, button); }

}  // namespace zarv::app::customers
