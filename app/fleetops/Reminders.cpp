#include "app/fleetops/Reminders.h"

#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

template <class R>
std::vector<Record> rowsOf(const Collection<R>& c) {
    return {c.begin(), c.end()};
}

// The vehicle lists: make and model, plate, status, shop, clerk, the due columns, remarks.
QStringList vehicleRow(const QStringList& due) {
    return QStringList{"VehicleTypeName", "VehicleName", "SerialNumber", "Status", "RShopName", "EmployeeName"} + due +
           QStringList{"Descri"};
}

// A vehicle list whose query takes the day.
template <class M>
std::function<std::vector<Record>(ZarvDBCall&, const QDate&)> byDay(M method) {
    return [method](ZarvDBCall& c, const QDate& day) { return rowsOf((c.*method)(QVariant(day))); };
}

}  // namespace

const std::vector<ReminderDef>& reminderTable() {
    static const std::vector<ReminderDef> t = {
        {"frmTiS", "近期年审车辆", "lstVe", "车辆厂牌;车辆型号;车牌号;状态;位置;经办人;年审时间;备注",
         vehicleRow({"NSSJ"}), "ID", true, byDay(&ZarvDBCall::VehicleSearchByNS)},
        {"frmTiS1", "近期保养车辆", "lstVe", "车辆厂牌;车辆型号;车牌号;状态;位置;经办人;>表公里数;>下次保养公里数;备注",
         vehicleRow({"BS", "XBYS"}), "ID", false,
         [](ZarvDBCall& c, const QDate&) { return rowsOf(c.VehicleSearchByBY()); }},
        {"frmTiS4", "养路费缴纳提示", "lstVe", "车辆类型;车辆名称;车牌号;状态;位置;经办人;养路费缴纳时间;备注",
         vehicleRow({"YSZ"}), "ID", true, byDay(&ZarvDBCall::VehicleSearchByYL)},
        {"frmTiS6", "年审提示", "lstEmployee", "姓名;位置;驾驶证号;年审时间;电话;岗位",
         {"EmployeeName", "Posi", "Card", "NSSJ", "Phone", "EType"}, "ID", true, byDay(&ZarvDBCall::ShowEmByNS)},
        {"frmTiS5", "保险到期提示", "lstVe", "车辆类型;车辆名称;车牌号;状态;位置;经办人;保险到期时间;备注",
         vehicleRow({"DateOff"}), "buysafetyid", true, byDay(&ZarvDBCall::VehicleSearchByBX)},
        {"frmTiS7", "运管费缴纳提示", "lstVe", "车辆类型;车辆名称;车牌号;状态;位置;经办人;运管费缴纳时间;备注",
         vehicleRow({"YGF"}), "ID", true, byDay(&ZarvDBCall::VehicleSearchByYGF)},
        {"frmTiS3", "客户提示", "lstEnp", "客户编号;客户名称;生日;结婚纪念日;入会时间;地址;电话;邮件;客户类型;状态",
         {"CustomerNumber", "CustomerName", "Age", "MDate", "RHSJ", "Address", "Phone", "Email", "CType", "Status"}, "ID",
         true, byDay(&ZarvDBCall::ShowCustomersByWH)},
        {"frmTiS8", "道路运输证提示", "lstVe", "车辆类型;车辆名称;车牌号;状态;位置;经办人;道路运输证时间;备注",
         vehicleRow({"YSZSJ"}), "ID", true, byDay(&ZarvDBCall::VehicleSearchByYSZ)},
        {"frmTiS9", "二级维护提示", "lstVe", "车辆类型;车辆名称;车牌号;状态;位置;经办人;二级维护时间;备注",
         vehicleRow({"EJWH"}), "ID", true, byDay(&ZarvDBCall::VehicleSearchByEJWH)},
        {"frmTiS10", "违章信息", "lstVe", "车牌号;状态;经办人;违章时间;备注",
         {"SerialNumber", "Status", "EmployeeName", "HappenDate", "Descri"}, "ID", false,
         [](ZarvDBCall& c, const QDate&) { return rowsOf(c.ShowAccidentByTS()); }},
    };
    return t;
}

const ReminderDef* findReminder(const QString& window) {
    for (const ReminderDef& d : reminderTable())
        if (window == QLatin1String(d.window)) return &d;
    return nullptr;
}

ReminderList::ReminderList(const WindowContext& context, const ReminderDef& def, const QDate& day)
    : QDialog(context.parent), def_(def), day_(day) {
    setObjectName(QLatin1String(def.window));
    setWindowTitle(QString::fromUtf8(def.caption));
    auto* top = new QVBoxLayout(this);
    list_ = new PageList(QLatin1String(def.list), parseColumns(def.headers), true, this);
    top->addWidget(list_);
    resize(760, 420);
    fill();
}

void ReminderList::fill() {
    try {
        ZarvDBCall call;
        list_->records()->setRows(def_.query(call, def_.dated ? day_ : QDate()), def_.properties,
                                  QLatin1String(def_.key));
        list_->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

ZARV_WINDOWS(reminders) {
    for (const ReminderDef& d : reminderTable())
        windows.add(QLatin1String(d.window), [&d](const WindowContext& c) -> std::unique_ptr<QDialog> {
            return std::make_unique<ReminderList>(c, d);
        });
}

}  // namespace zarv::app
