/*
 * Fills the vehicle list, handles its toolbar and registers both with the page system. The fillers
 * all write into the one list lstVe, so the full fleet, the vehicles awaiting hire and the
 * searches by status or model share its columns. The toolbar handler opens windows by name or goes
 * on to the export and the delete. The fillers let database errors pass to their caller, while the
 * delete reports its own.
 */
#include "app/fleet/VehiclePage.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

// This name finds the list and also serves as the context for the windows, the delete right and
// the export, so it must match the name registered below.
const QString kVehicleList = QStringLiteral("lstVe");

// The pointer is not tested, so the host must already hold lstVe when this is called.
PageList& vehicleList(PageHost& host) { return *host.list(kVehicleList); }

void fillVehicleList(PageList& list, const Collection<VehicleItem>& records) { fillList(list, records); }

}  // namespace

// The head office gets the vehicles of all shops, any other user only those of c.shop.
void fillVehicles(const FillContext& c) {
    ZarvDBCall call;
    fillVehicleList(c.list("lstVe"), c.headOffice ? call.VehicleSearch() : call.VehicleSearchR(c.shop));
}

void fillVehiclesAwaiting(const FillContext& c) {
    ZarvDBCall call;
    fillVehicleList(c.list("lstVe"), c.headOffice ? call.VehicleSearchByDZYD() : call.VehicleSearchByDZYDR(c.shop));
}

// Takes no FillContext and so applies no shop limit: the status is the only condition passed to
// the call.
void ShowVehicleNameByStatus(PageHost& host, const QString& status) {
    ZarvDBCall call;
    fillVehicleList(vehicleList(host), call.VehicleNameSearchByStatus(status));
}

// The frame title is the only record of which view is showing, so this text must stay the same as
// the title set for that view. A null host gives false.
bool awaitingHireShown(const PageHost* host) {
    return host && host->frameTitle(QStringLiteral("fraVehicle")) == QStringLiteral("待租车辆");
}

// Buttons count from 1, and the gates in the registration below refer to the same numbers; moving
// a button means changing both. An unknown number does nothing.
void vehicleToolbarClicked(PageHost& host, int button) {
    switch (button) {
        case 1:
            showWindow(host.context(kVehicleList), QStringLiteral("DlgModifyVehicleItem"), QStringLiteral("新增"));
            break;
        case 2:
            showWindow(host.context(kVehicleList), QStringLiteral("frmSerachCar"), QStringLiteral("查询"));
            break;
        case 3:
            // Without a selected row the click is ignored, since the window needs a vehicle to
            // change.
            if (vehicleList(host).selectedRow() >= 0)
                showWindow(host.context(kVehicleList), QStringLiteral("frmVeUpdate"), QStringLiteral("修改"));
            break;
        case 4:
            exportVehicles(host);
            break;
        case 5:
            deleteVehicle(host);
            break;
        default:
            break;
    }
}

void deleteVehicle(PageHost& host) {
    PageList& list = vehicleList(host);
    // Without a row or without the right to the delete button it returns silently, before any
    // question.
    if (list.selectedRow() < 0 || !buttonAllowed(host, kVehicleList, kDeleteButton)) return;
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    QWidget* w = host.hostWidget();
    try {
        // The same question is asked twice on purpose of the condition: both answers must be yes,
        // and a no to the first skips the second.
        if (confirm(w, question) && confirm(w, question)) {
            ZarvDBCall call;
            call.DeleteVehicleItem(fromKey(list.selectedKey()));
        }
        // Runs after a no as well, so the list is read again either way. A failed delete jumps to
        // the catch and skips the refill.
        host.refill(host.currentPage());
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

QString exportVehicles(PageHost& host) { return exportPage(host, kVehicleList); }

// Registers the columns, the older entries, the fillers and the toolbar under the names by which
// they are looked up. In a column, exportAs() gives the export a heading of its own, and leftOut()
// keeps the column on screen only.
ZARV_PAGES(vehicles) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    // The export leaves out the permit number, the seats and the remarks.
    pages.list({.name = "lstVe",
                .columns = {{"车辆厂牌", "VehicleTypeName"}, {"车辆型号", "VehicleName"}, {"车牌号", "SerialNumber"},
                             {"状态", "Status"}, {"表公里数", "BS"}, {"颜色", "Color"}, {"购买日期", "DatePurchased"},
                             col(">购买价格", "PurchasePrice").exportAs("购买价格(元)"), {"发动机号", "MoID"},
                             {"车身号", "BodyID"}, {"首次投保时间", "YSZ"}, col("道路运输证号", "YLF").leftOut(),
                             {"车辆来源", "BXK"}, {"备件", "BeiJian"}, {">押金(元)", "Deposit"}, {"日限制距离(公里)", "Limit"},
                             col(">超出金额(元/公里)", "UnitPaiy").exportAs("超距金额(元/公里)"), {">超时金额(元/小时)", "HourPaiy"},
                             {"销售商", "CarSaleName"}, {"位置", "RShopName"}, {"经办人", "EmployeeName"},
                             {"年审时间", "NSSJ"}, {"二级保养公里数", "XBYS"}, {"缴运管费日", "YGF"}, {"审道路运输证时间", "YSZSJ"},
                             {"二级维护时间", "EJWH"}, col("座位数", "ZWS").leftOut(), col("备注", "Descri").leftOut()},
                .window = "frmVeUpdate", .empty = kEmptyList, .exportFile = "车辆信息表"});
    // These indexes do not follow the toolbar's order: delete is entry 2 but is gated by button 5,
    // and the search is entry 6 with button 2. Check the gate, not the index, when changing who
    // may use an entry.
    pages.older({
        {.list = "lstVe", .index = 1, .kind = Kind::Window, .target = "DlgModifyVehicleItem",
         .gate = Gate::onButton(1)},
        {.list = "lstVe", .index = 2, .kind = Kind::Live, .button = 5, .check = kEmptyList, .needsId = true,
         .gate = Gate::onButton(5), .refillAfterCheck = true},
        {.list = "lstVe", .index = 3, .kind = Kind::Window, .target = "frmVeUpdate", .needsId = true,
         .gate = Gate::onButton(3)},
        {.list = "lstVe", .index = 4, .kind = Kind::Window, .target = "frmVehicleItemPrint", .check = kEmptyList,
         .gate = Gate::onButton(4)},
        {.list = "lstVe", .index = 5, .kind = Kind::Refill, .target = "车辆信息"},
        {.list = "lstVe", .index = 6, .kind = Kind::Window, .target = "frmSerachCar", .check = kEmptyList,
         .gate = Gate::onButton(2)},
        {.list = "lstVe", .index = 7, .kind = Kind::Window, .target = "frmVeSerachByID", .check = kEmptyList,
         .needsId = true},
        {.list = "lstVe", .index = 8, .kind = Kind::Window, .target = "frmCuNumberInput",
         .gate = Gate::of("Toolbar1.Buttons(2)")},
        {.list = "lstVe", .index = 9, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "车辆表",
         .sums = {{"购买价格", "金额总计(元)"}}, .onCancel = older::OnCancel::Untitled},
    });
    // The name is a key, not just a caption: the Refill entry above names "车辆信息" as its target, so
    // the two texts must stay equal.
    pages.filler("车辆信息", fillVehicles);
    pages.filler("待租车辆信息", fillVehiclesAwaiting);
    pages.toolbar("Toolbar9", vehicleToolbarClicked);
    // This filler takes a model name instead of a shop and writes into the same list. The lambda
    // only makes the call; listFiller() supplies the connection and puts the records into the
    // list.
    pages.olderFiller("ShowVehicleNameM", listFiller(kVehicleList, [](ZarvDBCall& call, const QString& model) {
                          return call.VehicleNameSearch(model);
                      }));
}

}  // namespace zarv::app
