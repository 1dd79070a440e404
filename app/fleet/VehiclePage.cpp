#include "app/fleet/VehiclePage.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

const QString kList = QStringLiteral("lstVe");

PageList& vehicleList(PageHost& host) { return *host.list(kList); }

void fill(PageList& list, const Collection<VehicleItem>& records) {
    list.records()->setRecords(records, vehicleColumns());
}


}  // namespace

const QStringList& vehicleColumns() {
    static const QStringList p = {"VehicleTypeName",
                                  "VehicleName",
                                  "SerialNumber",
                                  "Status",
                                  "BS",
                                  "Color",
                                  "DatePurchased",
                                  "PurchasePrice",
                                  "MoID",
                                  "BodyID",
                                  "YSZ",
                                  "YLF",
                                  "BXK",
                                  "BeiJian",
                                  "Deposit",
                                  "Limit",
                                  "UnitPaiy",
                                  "HourPaiy",
                                  "CarSaleName",
                                  "RShopName",
                                  "EmployeeName",
                                  "NSSJ",
                                  "XBYS",
                                  "YGF",
                                  "YSZSJ",
                                  "EJWH",
                                  "ZWS",
                                  "Descri"};
    return p;
}

const std::vector<ExportColumn>& vehicleExportColumns() {
    // b to l: list columns 1 to 11; m to z: list columns 13 to 26 under their
    // own headers (the permit number, column 12, is left out so that every
    // header names the data beneath it).
    static const std::vector<ExportColumn> m = {{"车辆厂牌", 0},
                                                {"车辆型号", 1},
                                                {"车牌号", 2},
                                                {"状态", 3},
                                                {"表公里数", 4},
                                                {"颜色", 5},
                                                {"购买日期", 6},
                                                {"购买价格(元)", 7},
                                                {"发动机号", 8},
                                                {"车身号", 9},
                                                {"首次投保时间", 10},
                                                {"车辆来源", 12},
                                                {"备件", 13},
                                                {"押金(元)", 14},
                                                {"日限制距离(公里)", 15},
                                                {"超距金额(元/公里)", 16},
                                                {"超时金额(元/小时)", 17},
                                                {"销售商", 18},
                                                {"位置", 19},
                                                {"经办人", 20},
                                                {"年审时间", 21},
                                                {"二级保养公里数", 22},
                                                {"缴运管费日", 23},
                                                {"审道路运输证时间", 24},
                                                {"二级维护时间", 25}};
    return m;
}

void fillVehicles(const FillContext& c) {
    ZarvDBCall call;
    fill(c.list("lstVe"), c.headOffice ? call.VehicleSearch() : call.VehicleSearchR(c.shop));
}

void fillVehiclesAwaiting(const FillContext& c) {
    ZarvDBCall call;
    fill(c.list("lstVe"), c.headOffice ? call.VehicleSearchByDZYD() : call.VehicleSearchByDZYDR(c.shop));
}

void ShowVehicleNameByStatus(PageHost& host, const QString& status) {
    ZarvDBCall call;
    fill(vehicleList(host), call.VehicleNameSearchByStatus(status));
}

bool awaitingHireShown(const PageHost* host) {
    return host && host->frameTitle(QStringLiteral("fraVehicle")) == QStringLiteral("待租车辆");
}

void vehicleToolbarClicked(PageHost& host, int button) {
    switch (button) {
        case 1:
            showWindow(host.context(kList), QStringLiteral("DlgModifyVehicleItem"), QStringLiteral("新增"));
            break;
        case 2:
            showWindow(host.context(kList), QStringLiteral("frmSerachCar"), QStringLiteral("查询"));
            break;
        case 3:
            if (vehicleList(host).selectedRow() >= 0)
                showWindow(host.context(kList), QStringLiteral("frmVeUpdate"), QStringLiteral("修改"));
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
    if (list.selectedRow() < 0 || !buttonAllowed(host, kList, kDeleteButton)) return;
    const QString question = QStringLiteral("您是否确定要删除该项记录");
    QWidget* w = host.hostWidget();
    try {
        if (confirm(w, question) && confirm(w, question)) {
            ZarvDBCall call;
            call.DeleteVehicleItem(fromKey(list.selectedKey()));
        }
        host.refill(host.currentPage());
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

QString exportVehicles(PageHost& host) {
    return exportPage(host.hostWidget(), *vehicleList(host).records(), QStringLiteral("车辆信息表"),
                      vehicleExportColumns());
}

ZARV_PAGES(vehicles) {
    pages.filler("车辆信息", fillVehicles);
    pages.filler("待租车辆信息", fillVehiclesAwaiting);
    pages.toolbar("Toolbar9", vehicleToolbarClicked);
}

}  // namespace zarv::app
