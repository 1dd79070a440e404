/*
 * Shows several kinds of due-date list with one dialog class driven by a table. Each entry of
 * reminderTable names a window, its columns, its row key and its query; ReminderList builds itself
 * from the entry and runs the query in fill. The registration at the end walks the same table, so
 * an entry added there gets its window without further code.
 */
#include "app/fleetops/Reminders.h"

#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

// Brings collections of different record classes to one result type, so that every query fits the
// single signature of ReminderDef::query.
template <class R>
std::vector<Record> rowsOf(const Collection<R>& c) {
    return {c.begin(), c.end()};
}

// The vehicle lists: make and model (under the headers given), plate, status,
// shop, clerk, the due columns, remarks.
std::vector<ColumnDef> vehicleColumns(const char* make, const char* model, std::initializer_list<ColumnDef> due) {
    // Six common columns come first, then the due ones, then the remarks: the yearly inspection
    // list with one due column has eight in all, the upkeep list with two has nine.
    std::vector<ColumnDef> c = {{make, "VehicleTypeName"}, {model, "VehicleName"}, {"车牌号", "SerialNumber"},
                                {"状态", "Status"},        {"位置", "RShopName"},  {"经办人", "EmployeeName"}};
    c.insert(c.end(), due);
    c.push_back({"备注", "Descri"});
    return c;
}
// Most vehicle lists use these two headers; the inspection and upkeep lists pass their own for the
// same properties.
std::vector<ColumnDef> vehicleColumns(std::initializer_list<ColumnDef> due) {
    return vehicleColumns("车辆类型", "车辆名称", due);
}

// A vehicle list whose query takes the day.
template <class M>
std::function<std::vector<Record>(ZarvDBCall&, const QDate&)> byDay(M method) {
    // The member pointer is captured by copy because the returned function outlives this call.
    return [method](ZarvDBCall& c, const QDate& day) { return rowsOf((c.*method)(QVariant(day))); };
}

}  // namespace

const std::vector<ReminderDef>& reminderTable() {
    // Built on the first call and not changed afterwards, so element addresses stay valid.
    // findReminder's pointers, the dialogs' def_ and the registered factories all depend on that.
    static const std::vector<ReminderDef> t = {
        {.window = "frmTiS", .caption = "近期年审车辆", .list = "lstVe",
         .columns = vehicleColumns("车辆厂牌", "车辆型号", {{"年审时间", "NSSJ"}}), .key = "ID", .dated = true,
         .query = byDay(&ZarvDBCall::VehicleSearchByNS)},
        {.window = "frmTiS1", .caption = "近期保养车辆", .list = "lstVe",
         .columns = vehicleColumns("车辆厂牌", "车辆型号", {{">表公里数", "BS"}, {">下次保养公里数", "XBYS"}}),
         .key = "ID", .dated = false, .query = [](ZarvDBCall& c, const QDate&) { return rowsOf(c.VehicleSearchByBY()); }},
        {.window = "frmTiS4", .caption = "养路费缴纳提示", .list = "lstVe",
         .columns = vehicleColumns({{"养路费缴纳时间", "YSZ"}}), .key = "ID", .dated = true,
         .query = byDay(&ZarvDBCall::VehicleSearchByYL)},
        {.window = "frmTiS6", .caption = "年审提示", .list = "lstEmployee",
         .columns = {{"姓名", "EmployeeName"}, {"位置", "Posi"}, {"驾驶证号", "Card"}, {"年审时间", "NSSJ"},
                     {"电话", "Phone"}, {"岗位", "EType"}},
         .key = "ID", .dated = true, .query = byDay(&ZarvDBCall::ShowEmByNS)},
        {.window = "frmTiS5", .caption = "保险到期提示", .list = "lstVe",
         .columns = vehicleColumns({{"保险到期时间", "DateOff"}}), .key = "buysafetyid", .dated = true,
         .query = byDay(&ZarvDBCall::VehicleSearchByBX)},
        {.window = "frmTiS7", .caption = "运管费缴纳提示", .list = "lstVe",
         .columns = vehicleColumns({{"运管费缴纳时间", "YGF"}}), .key = "ID", .dated = true,
         .query = byDay(&ZarvDBCall::VehicleSearchByYGF)},
        {.window = "frmTiS3", .caption = "客户提示", .list = "lstEnp",
         .columns = {{"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"}, {"生日", "Age"},
                     {"结婚纪念日", "MDate"}, {"入会时间", "RHSJ"}, {"地址", "Address"}, {"电话", "Phone"},
                     {"邮件", "Email"}, {"客户类型", "CType"}, {"状态", "Status"}},
         .key = "ID", .dated = true, .query = byDay(&ZarvDBCall::ShowCustomersByWH)},
        {.window = "frmTiS8", .caption = "道路运输证提示", .list = "lstVe",
         .columns = vehicleColumns({{"道路运输证时间", "YSZSJ"}}), .key = "ID", .dated = true,
         .query = byDay(&ZarvDBCall::VehicleSearchByYSZ)},
        {.window = "frmTiS9", .caption = "二级维护提示", .list = "lstVe",
         .columns = vehicleColumns({{"二级维护时间", "EJWH"}}), .key = "ID", .dated = true,
         .query = byDay(&ZarvDBCall::VehicleSearchByEJWH)},
        {.window = "frmTiS10", .caption = "违章信息", .list = "lstVe",
         .columns = {{"车牌号", "SerialNumber"}, {"状态", "Status"}, {"经办人", "EmployeeName"},
                     {"违章时间", "HappenDate"}, {"备注", "Descri"}},
         .key = "ID", .dated = false, .query = [](ZarvDBCall& c, const QDate&) { return rowsOf(c.ShowAccidentByTS()); }},
    };
    return t;
}

// Matches the whole name with case, and gives null for a name not in the table, so callers must
// test the result.
const ReminderDef* findReminder(const QString& window) {
    for (const ReminderDef& d : reminderTable())
        if (window == QLatin1String(d.window)) return &d;
    return nullptr;
}

// def is kept by reference and must outlive the dialog. The day is fixed here, so a window left
// open past midnight still fills for the day it was opened.
ReminderList::ReminderList(const WindowContext& context, const ReminderDef& def, const QDate& day)
    : QDialog(context.parent), def_(def), day_(day) {
    setObjectName(QLatin1String(def.window));
    // Captions are Chinese and need UTF-8 decoding, while the window, list and key names are plain
    // ASCII and can go through QLatin1String.
    setWindowTitle(QString::fromUtf8(def.caption));
    auto* top = new QVBoxLayout(this);
    list_ = new PageList(QLatin1String(def.list), def.columns, true, this);
    top->addWidget(list_);
    resize(760, 420);
    fill();
}

void ReminderList::fill() {
    try {
        ZarvDBCall call;
        // An entry that is not dated gets a null date. That applies to frmTiS1 and frmTiS10, whose
        // queries ignore the parameter.
        list_->fillRows(def_.query(call, def_.dated ? day_ : QDate()), QLatin1String(def_.key));
        list_->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

ZARV_WINDOWS(reminders) {
    // d refers to an element of the static table, so capturing it by reference remains valid after
    // the loop ends. No day is passed, so the default argument is worked out anew each time a
    // window is made.
    for (const ReminderDef& d : reminderTable())
        windows.add(QLatin1String(d.window), [&d](const WindowContext& c) -> std::unique_ptr<QDialog> {
            return std::make_unique<ReminderList>(c, d);
        });
}

}  // namespace zarv::app
