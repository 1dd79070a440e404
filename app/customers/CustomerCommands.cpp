// The older commands and fillers of the customer lists, the hire guard of the
// customer deletes, and the add and modify of a customer of every kind.
// Each filler writes its list in that list's own arrangement, so every value
// stands under its own header.
#include "app/customers/CustomerCommands.h"

#include <memory>
#include <stdexcept>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/customers/CustomerForms.h"
#include "app/customers/CustomerPages.h"
#include "app/customers/OlderForms.h"
#include "app/main/PageButtons.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "data/connection/Messages.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

const QString kAllKinds = QStringLiteral("ListView1");

PageList& listOf(PageHost& host, const char* name) { return *host.list(QString::fromLatin1(name)); }

// ListView1 shown, the other two customer lists hidden.
PageList& showAllKinds(PageHost& host) {
    listOf(host, "lstDep").hide();
    listOf(host, "lstEnp").hide();
    PageList& l = *host.list(kAllKinds);
    l.show();
    return l;
}

// ListView1 shown and filled from a query of customers of every kind.
void fillAllKinds(PageHost& host, const std::function<Collection<Customer>(ZarvDBCall&)>& query) {
    PageList& l = showAllKinds(host);
    l.records()->clear();
    ZarvDBCall call;
    fillList(l, query(call));
}

// The 29 values in the order the customer writes take them.
template <class Write>
void write29(const CustomerFields& f, Write&& w) {
    w(f.CustomerName, f.Address, f.Licence, f.Card, f.Phone, f.Email, f.Discount, f.Descriptio, f.MyType,
      f.CustomerNumber, f.CType, f.Status, f.ShenHe, f.Account, f.Sex, f.Age, f.Dphone, f.MDate, f.BDate, f.DBRName,
      f.DBRSFZ, f.DBRMP, f.DBRPhone, f.Image1, f.Image2, f.Image3, f.Image4, f.LJGLS, f.JF);
}

void refillAllKinds(PageHost& host) {
    try {
        fillAllKinds(host, [](ZarvDBCall& c) { return c.ShowCustomers(); });
    } catch (const std::exception& e) {
        reportError(host.hostWidget(), e);
    }
}

void addCustomer(PageHost& host, const older::Command&) {
    QWidget* w = host.hostWidget();
    DlgModifyCustomer dialog(w);
    dialog.setWindowTitle(QStringLiteral("添加"));
    CustomerFields f;
    f.Account = 0;
    // The kind the dialog gives once the pointer crosses it, from the start: a
    // customer added without it would be on neither customer page.
    f.MyType = QStringLiteral("个人");
    if (!dialog.ShowDialog(f)) return;
    // The customer and its member account in one unit.
    if (!registerCustomer(w, f.CustomerNumber, [&f](ZarvDBCall& call) {
            write29(f, [&call](auto&&... v) { call.AddCustomers(v...); });
        }))
        return;
    refillAllKinds(host);
}

// Changes the selected customer of ListView1 in the dialog, which shows it as
// stored and stores over what another desk stored meanwhile; a value another
// desk changed too is refused, and the dialog opens again on the customer as it
// stands.
void modifyCustomer(PageHost& host, const older::Command&) {
    QWidget* w = host.hostWidget();
    const int id = older::selectedId(host, kAllKinds);
    DlgModifyCustomer dialog(w);
    if (!dialog.loadCustomer(id)) return;
    for (;;) {
        if (!dialog.ShowDialog()) return;
        bool refused = false;
        const bool stored = storeWith(w, [&](ZarvDBCall& call) {
            try {
                dialog.store(call, id);
            } catch (const StaleEdit&) {
                refused = true;
                throw;
            }
        });
        if (stored) break;
        if (!refused) return;
    }
    refillAllKinds(host);
}

void twoEntries(PageHost& host, const older::Command&) {
    std::vector<Record> rows;
    for (const char* text : {"普通客户", "车辆信息"}) {
        Customer c;
        c.letCustomerName(QString::fromUtf8(text));
        rows.push_back(c);
    }
    const ListDef& def = listDef(kAllKinds);
    host.list(kAllKinds)->records()->setRows(std::move(rows), def.properties(), QString::fromLatin1(def.key),
                                             &Customer::meta());
}

// A customer with contracts stays; the procedure refuses it too.
void deleteCustomer(PageHost& host, const older::Command& row) {
    const QString list = QString::fromLatin1(row.list);
    const QString target = QString::fromUtf8(row.target);
    if (!CanCusDeleShow(older::selectedId(host, list)).isEmpty()) {
        ui::info(host.hostWidget(), QStringLiteral("该用户还有租车记录"));
        if (row.refillAfterCheck) host.refill(target);
        return;
    }
    if (list == QLatin1String("lstDep")) return toolbarDep(host, kDeleteButton);
    if (list == QLatin1String("lstEnp")) return toolbarEnp(host, kDeleteButton);
    app::deleteSelected(host, list, QString(),
                        [](ZarvDBCall& call, int id) { call.RemoveCustomer(QString::number(id)); });
    older::fillerOf(target)(host, QString());
}

}  // namespace

QString CanCusDeleShow(int customerId) {
    // The connection's own messages are held back: a check that cannot ask lets no
    // delete through and is reported once, by the caller, with the first of them.
    QStringList held;
    struct Held {
        MessageSink before;
        ~Held() { setMessageSink(std::move(before)); }
    } restore{setMessageSink([&held](const QString& text) { held << text; })};
    auto call = std::make_unique<ZarvDBCall>();
    if (!call->DBConnected())
        throw db::DbError(db::errc::NotConnected, held.value(0, QStringLiteral("数据库连接不成功")));
    QString last;
    for (const HireAdd& h : call->ShowCustomersCanBeDele(QString::number(customerId))) last = h.getID().toString();
    return last;
}

ZARV_PAGES(customer_commands) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    using older::kNoRecord;
    // Every kind of customer, as its headers name the fields.
    pages.list({.name = "ListView1",
                .columns = {{"客户名称", "CustomerName"}, {"客户编号", "CustomerNumber"}, {"性别", "Sex"}, {"年龄", "Age"},
                             {"住址", "Address"}, {"驾驶证号", "Licence"}, {"身份证号", "Card"}, {"住宅电话", "Dphone"},
                             {"手机", "Phone"}, {"电子邮件", "Email"}, {"生日", "BDate"}, {"结婚纪念日", "MDate"},
                             {"客户类型", "CType"}, {"折扣率", "Discount"}, {">账户金额(元)", "Account"}, {"累计公里数", "LJGLS"},
                             {"积分总额", "JF"}, {"状态", "Status"}, {"审核人", "ShenHe"}, {"担保人姓名", "DBRName"},
                             {"身份证号", "DBRSFZ"}, {"手机", "DBRMP"}, {"住宅电话", "DBRPhone"}, {"户口图", "Image1"},
                             {"身份证图", "Image2"}, {"驾驶证图", "Image3"}, {"客户图", "Image4"}, {"备注", "Descriptio"}},
                .window = "frmCuPerOpen"});
    pages.older({
        {.list = "ListView1", .index = 1, .kind = Kind::AddCustomer, .target = "DlgModifyCustomer",
         .gate = Gate::onButton(1), .run = addCustomer},
        {.list = "ListView1", .index = 2, .kind = Kind::Window, .target = "frmCuPerOpen", .check = kNoRecord,
         .needsId = true, .gate = Gate::onButton(2)},
        {.list = "ListView1", .index = 3, .kind = Kind::ModifyCustomer, .target = "DlgModifyCustomer",
         .check = kEmptyList, .needsId = true, .gate = Gate::onButton(3), .run = modifyCustomer},
        {.list = "ListView1", .index = 4, .kind = Kind::CustomerDelete, .target = "ShowCustomer", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(5), .run = deleteCustomer},
        {.list = "ListView1", .index = 5, .kind = Kind::Report, .target = "drpCuPerSrerach", .check = kEmptyList,
         .gate = Gate::onButton(4)},
        {.list = "ListView1", .index = 6, .kind = Kind::Window, .target = "frmCuPerSerach", .check = kEmptyList,
         .gate = Gate::onButton(2)},
        {.list = "ListView1", .index = 7, .kind = Kind::Refill, .target = "ShowCustomer", .gate = Gate::onButton(2)},
        {.list = "ListView1", .index = 8, .kind = Kind::TwoEntries, .gate = Gate::none(), .run = twoEntries},
        {.list = "ListView1", .index = 9, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "个人客户表",
         .sums = {{"账户金额(元)", "金额总计(元)"}}},
    });
    // The same seven for the individual and the company customers.
    const struct {
        const char* list;
        const char* open;
        const char* deleteCheck;
        const char* page;
        const char* print;
        const char* search;
        const char* fileName;
    } kinds[] = {
        {"lstDep", "frmCuDepOpen", kNoRecord, "个人客户", "drpCuDepSrerach", "frmCuDepSerach", "单位客户表"},
        {"lstEnp", "frmCusEnpShow", kEmptyList, "集体客户", "drpCuEnpByID", "frmCuEnpSerach", "集体客户表"},
    };
    for (const auto& k : kinds)
        pages.older({
            {.list = k.list, .index = 1, .kind = Kind::Window, .target = k.open, .check = kEmptyList, .needsId = true},
            {.list = k.list, .index = 2, .kind = Kind::Window, .target = k.open, .check = kEmptyList, .needsId = true,
             .gate = Gate::onButton(3)},
            {.list = k.list, .index = 3, .kind = Kind::CustomerDelete, .target = k.page, .check = k.deleteCheck,
             .needsId = true, .gate = Gate::onButton(5), .refillAfterCheck = true, .run = deleteCustomer},
            {.list = k.list, .index = 4, .kind = Kind::Report, .target = k.print, .check = kEmptyList,
             .gate = Gate::onButton(4)},
            {.list = k.list, .index = 5, .kind = Kind::Window, .target = k.search, .check = kEmptyList,
             .gate = Gate::onButton(2)},
            {.list = k.list, .index = 6, .kind = Kind::Refill, .target = k.page},
            {.list = k.list, .index = 7, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = k.fileName,
             .sums = {{"账户金额(元)", "金额总计(元)"}}},
        });
    pages.olderFiller("ShowCustomer", [](PageHost& h, const QString&) {
        fillAllKinds(h, [](ZarvDBCall& c) { return c.ShowCustomers(); });
    });
    pages.olderFiller("ShowHY", [](PageHost& h, const QString&) {
        fillAllKinds(h, [](ZarvDBCall& c) { return c.ShowHY(); });
    });
    pages.olderFiller("ShowHYDep", [](PageHost& h, const QString&) {
        listOf(h, "lstDep").records()->clear();
        ZarvDBCall call;
        showCustomers(h, customers::Kind::Individual, call.ShowHYDep());
    });
    pages.olderFiller("ShowHYEnp", [](PageHost& h, const QString&) {
        listOf(h, "lstEnp").records()->clear();
        ZarvDBCall call;
        showCustomers(h, customers::Kind::Company, call.ShowHYEnp());
    });
    // Keyed by the ID: two customers of one name are two rows. No login name
    // or password is read or shown.
    pages.olderFiller("ShowCustomerByName", listFiller(kAllKinds, [](ZarvDBCall& call, const QString& name) {
                          return call.ShowCustomersByKey(name);
                      }));
}

}  // namespace zarv::app::customers
