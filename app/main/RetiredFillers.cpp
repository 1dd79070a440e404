// The older fillers of the main window's lists, the hire guard of the
// customer deletes, and the add and modify of a customer of every kind.
// Each filler writes its list in that list's own arrangement, so every value
// stands under its own header.
#include <QHash>
#include <memory>
#include <stdexcept>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/customers/CustomerForms.h"
#include "app/customers/CustomerPages.h"
#include "app/customers/RetiredForms.h"
#include "app/desk/DeskPages.h"
#include "app/fleet/VehiclePage.h"
#include "app/fleetops/Transfers.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "app/main/RetiredCommands.h"
#include "app/main/frmMain.h"
#include "app/reservation/ReservationPage.h"
#include "data/ZarvDBCall.h"
#include "data/connection/Messages.h"
#include "platform/db/DbError.h"

namespace zarv::app::retired {

namespace {

// ListView1: every kind of customer, as its headers name the fields.
const QStringList kCustomerColumns = {
    "CustomerName", "CustomerNumber", "Sex",        "Age",     "Address", "Licence",   "Card",
    "Dphone",       "Phone",          "Email",      "BDate",   "MDate",   "CType",     "Discount",
    "Account",      "LJGLS",          "JF",         "Status",  "ShenHe",  "DBRName",   "DBRSFZ",
    "DBRMP",        "DBRPhone",       "Image1",     "Image2",  "Image3",  "Image4",    "Descriptio"};
// These names must follow the order of the list's headers, since a value's position here decides
// the column it lands in.
const QStringList kMoveColumns = {"SerialNumber", "PositionNow", "PositionTo", "DateOn", "DateOffYJ",
                                  "DateOff",      "Driver",      "EmployeeName", "Descri"};
const QStringList kRepairShopColumns = {"RepairshopName", "Address", "Phone", "Email", "Contract"};

// The list must exist in the host: the pointer is dereferenced without a test, so use this only
// with names the main window has.
PageList& listOf(PageHost& host, const char* name) { return *host.list(QString::fromLatin1(name)); }

// ListView1 shown, the other two customer lists hidden.
PageList& showAllKinds(PageHost& host) {
    listOf(host, "lstDep").hide();
    listOf(host, "lstEnp").hide();
    PageList& l = listOf(host, "ListView1");
    l.show();
    return l;
}

// ListView1 shown and filled from a query of customers of every kind.
void fillAllKinds(PageHost& host, const std::function<Collection<Customer>(ZarvDBCall&)>& query) {
    PageList& l = showAllKinds(host);
    // Cleared before the connection and the query, so a query that throws leaves an empty list and
    // not old rows that look current.
    l.records()->clear();
    ZarvDBCall call;
    l.records()->setRecords(query(call), kCustomerColumns);
}

// Inside this function Kind means the customers' kind, not the command kind of the enclosing
// namespace. The keys are the names that Refill, Ask and customer delete rows of the command table
// carry as targets, so a key renamed here must be renamed there too.
const QHash<QString, RetiredFiller>& fillers() {
    using customers::Kind;
    static const QHash<QString, RetiredFiller> t = {
        {"ShowCustomer", [](PageHost& h, const QString&) { fillAllKinds(h, [](ZarvDBCall& c) { return c.ShowCustomers(); }); }},
        {"ShowHY", [](PageHost& h, const QString&) { fillAllKinds(h, [](ZarvDBCall& c) { return c.ShowHY(); }); }},
        {"ShowHYDep",
         [](PageHost& h, const QString&) {
             listOf(h, "lstDep").records()->clear();
             ZarvDBCall call;
             customers::showCustomers(h, Kind::Individual, call.ShowHYDep());
         }},
        {"ShowHYEnp",
         [](PageHost& h, const QString&) {
             listOf(h, "lstEnp").records()->clear();
             ZarvDBCall call;
             customers::showCustomers(h, Kind::Company, call.ShowHYEnp());
         }},
        // Keyed by the ID: two customers of one name are two rows. No login
        // name or password is read or shown.
        {"ShowCustomerByName",
         [](PageHost& h, const QString& name) {
             // Unlike the fillers that go through showAllKinds, this one leaves the visibility of
             // the three customer lists as it is.
             PageList& l = listOf(h, "ListView1");
             l.records()->clear();
             ZarvDBCall call;
             l.records()->setRecords(call.ShowCustomersByKey(name), kCustomerColumns);
         }},
        {"ShowVehicleNameM",
         [](PageHost& h, const QString& model) {
             PageList& l = listOf(h, "lstVe");
             l.records()->clear();
             ZarvDBCall call;
             l.records()->setRecords(call.VehicleNameSearch(model), vehicleColumns());
         }},
        {"MoveShowByID",
         [](PageHost& h, const QString& id) {
             PageList& l = listOf(h, "lstMove");
             l.records()->clear();
             ZarvDBCall call;
             l.records()->setRecords(call.ShowMoveByID(id), kMoveColumns);
         }},
        {"MoveShowBySN", [](PageHost& h, const QString& plate) { transfersOfPlate(h, plate); }},
        {"ShowRepairName",
         [](PageHost& h, const QString& name) {
             PageList& l = listOf(h, "lstRepair");
             l.records()->clear();
             ZarvDBCall call;
             l.records()->setRecords(call.RepairShopSerachByName(name), kRepairShopColumns);
         }},
        {"YuDingShowByNumber",
         [](PageHost& h, const QString& number) {
             PageList* l = h.list(QStringLiteral("lstYuDing"));
             l->records()->clear();
             ZarvDBCall call;
             showReservations(l, call.ShowYuDingByNumber(number));
         }},
        // Every complaint, whatever the shop.
        {"TSShowR",
         [](PageHost& h, const QString&) {
             PageList& l = listOf(h, "lstTS");
             l.records()->clear();
             ZarvDBCall call;
             showComplaints(l, call.TSSearch());
         }},
        {"TwoEntries",
         [](PageHost& h, const QString&) {
             // The two rows are customers with nothing but a name set. They are held as plain
             // records, so Customer::meta() is passed along with them to describe their fields.
             std::vector<Record> rows;
             for (const char* text : {"普通客户", "车辆信息"}) {
                 Customer c;
                 c.letCustomerName(QString::fromUtf8(text));
                 rows.push_back(c);
             }
             listOf(h, "ListView1").records()->setRows(std::move(rows), kCustomerColumns, QStringLiteral("ID"),
                                                       &Customer::meta());
         }},
    };
    return t;
}

}  // namespace

// An unknown name gives an empty function. The Refill branch of RunRetired tests for that, but the
// other callers invoke the result at once, and calling an empty std::function throws.
RetiredFiller fillerOf(const QString& name) { return fillers().value(name); }

// The keys come from a hash, so their order is not fixed.
QStringList fillerNames() { return fillers().keys(); }

QString CanCusDeleShow(int customerId) {
    // The connection's own messages are held back: a check that cannot ask lets no
    // delete through and is reported once, by the caller, with the first of them.
    QStringList held;
    // Puts the earlier message sink back on every way out, the throw included. It is declared
    // after held and before call: the connection is destroyed while messages are still held, and
    // the sink that refers to held is gone before held is.
    struct Held {
        MessageSink before;
        ~Held() { setMessageSink(std::move(before)); }
    } restore{setMessageSink([&held](const QString& text) { held << text; })};
    auto call = std::make_unique<ZarvDBCall>();
    // Throwing keeps a failed connection apart from the empty answer, which callers take as leave
    // to delete. The first held message becomes the error text, with a fixed text if none came.
    if (!call->DBConnected())
        throw db::DbError(db::errc::NotConnected, held.value(0, QStringLiteral("数据库连接不成功")));
    QString last;
    // Each pass overwrites the last, so records with the IDs 12 and 15 give "15", and no records
    // leave the string empty.
    for (const HireAdd& h : call->ShowCustomersCanBeDele(QString::number(customerId))) last = h.getID().toString();
    return last;
}

namespace {

using customers::CustomerFields;

// The 29 values in the order the customer writes take them.
template <class Write>
void write29(const CustomerFields& f, Write&& w) {
    // The values are passed by position, so this order has to match both AddCustomers and
    // ModifyCustomer. Two neighbours swapped here, such as DBRMP and DBRPhone, could compile and
    // still end up in each other's field.
    w(f.CustomerName, f.Address, f.Licence, f.Card, f.Phone, f.Email, f.Discount, f.Descriptio, f.MyType,
      f.CustomerNumber, f.CType, f.Status, f.ShenHe, f.Account, f.Sex, f.Age, f.Dphone, f.MDate, f.BDate, f.DBRName,
      f.DBRSFZ, f.DBRMP, f.DBRPhone, f.Image1, f.Image2, f.Image3, f.Image4, f.LJGLS, f.JF);
}

// Catches its own errors because the customer is already saved by now: a failed refill is reported
// by itself and does not pass for a failed save.
void refillAllKinds(frmMain& main) {
    try {
        fillerOf(QStringLiteral("ShowCustomer"))(main, QString());
    } catch (const std::exception& e) {
        reportError(&main, e);
    }
}

}  // namespace

void addCustomer(frmMain& main) {
    customers::DlgModifyCustomer dialog(&main);
    dialog.setWindowTitle(QStringLiteral("添加"));
    CustomerFields f;
    f.Account = 0;
    // Leaving the dialog without accepting it writes nothing and keeps the list as it was.
    if (!dialog.ShowDialog(f)) return;
    // The customer and its member account in one unit.
    if (!customers::registerCustomer(&main, f.CustomerNumber, [&f](ZarvDBCall& call) {
            write29(f, [&call](auto&&... v) { call.AddCustomers(v...); });
        }))
        return;
    refillAllKinds(main);
}

// The caller must make sure that a row of ListView1 is selected; RunRetired does so through the
// row flag, which also guarantees that id is not 0.
void modifyCustomer(frmMain& main, int id) {
    // The dialog is filled from the texts the list shows, not from a new query, so it starts from
    // the values of the last fill.
    const RecordTableModel& rows = *main.list(QStringLiteral("ListView1"))->records();
    const int row = main.list(QStringLiteral("ListView1"))->selectedRow();
    const auto at = [&rows, row](int column) { return rows.text(row, column); };
    // The numbers are positions in kCustomerColumns, while the braces follow the field order of
    // write29: at(4) is Address and goes second, at(27) is Descriptio and goes eighth. The list
    // has no column for MyType, so that field starts empty. Moving a column in the list means
    // changing the numbers here.
    CustomerFields f{at(0),  at(4),  at(5),  at(6),  at(8),  at(9),  at(13), at(27), QString(), at(1),
                     at(12), at(17), at(18), at(14), at(2),  at(3),  at(7),  at(11), at(10), at(19),
                     at(20), at(21), at(22), at(23), at(24), at(25), at(26), at(15), at(16)};
    customers::DlgModifyCustomer dialog(&main);
    if (!dialog.ShowDialog(f)) return;
    try {
        ZarvDBCall call;
        // Without a connection nothing is written and the list is not refilled.
        if (!connectedForSave(&main, call)) return;
        // The ID goes in front of the 29 values, which is the one difference from the argument
        // list of the add.
        write29(f, [&call, id](auto&&... v) { call.ModifyCustomer(QString::number(id), v...); });
    } catch (const std::exception& e) {
        reportError(&main, e);
        return;
    }
    refillAllKinds(main);
}

}  // namespace zarv::app::retired
