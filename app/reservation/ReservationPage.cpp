// The reservation page: its four fillers, the two toolbars with their six
// buttons, the cancels and the exports.
#include "app/reservation/ReservationPage.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kReservations = QStringLiteral("lstYuDing");
const QString kCandidates = QStringLiteral("lstHX");
const QString kPage = QStringLiteral("预定车辆信息");
const QStringList kReservationColumns = {"YuDingNumber", "CustomerName", "VehicleName", "SerialNumber", "DateOn",
                                         "DateOff",      "PCDD",         "RShopName",   "Position2",    "Driver",
                                         "Status",       "EmployeeName", "Descr"};
const QStringList kCandidateColumns = {"YuDingNumber", "CustomerName", "VehicleName", "DateOn",   "DateOff", "RShop",
                                       "DFSJ",         "Status",       "Driver",      "Employee", "Descri"};
const char* const kQuestion = "您是否确定要删除该项记录";
constexpr int kCancelButton = 6;  // 取消, with the page's cancel right

void setReservations(PageHost& host, const Collection<YuDing>& rows) { showReservations(host.list(kReservations), rows); }

void setCandidates(PageHost& host, const Collection<HXYD>& rows) { showCandidates(host.list(kCandidates), rows); }

bool hasSelection(PageHost& host, const QString& list) { return host.list(list)->selectedRow() >= 0; }

// The new-reservation road, gated as the main toolbar's 预定.
void startReservation(PageHost& host) {
    const WindowContext c = host.context();
    if (c.allows(Right::Reserve, host.hostWidget()))
        showWindow(c, QStringLiteral("frmCuNumberInputPr"), QStringLiteral("新增"));
}

// After the question, the write on a connected object, then the page refilled. A refusal
// or failure is shown and the list stays as it was.
void cancelSelected(PageHost& host, const QString& list, const std::function<void(ZarvDBCall&, int id)>& remove) {
    if (!hasSelection(host, list)) return;
    QWidget* w = host.hostWidget();
    try {
        const int id = fromKey(host.list(list)->selectedKey()).toInt();
        if (!confirm(w, QString::fromUtf8(kQuestion))) return;
        ZarvDBCall call;
        if (!connectedForSave(w, call)) return;
        remove(call, id);
        host.refill(kPage);
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

void cancelReservation(PageHost& host) {
    if (!hasSelection(host, kReservations)) return;
    const QString id = fromKey(host.list(kReservations)->selectedKey());
    const int vehicle = ShowYuDingID(id);
    if (vehicle == 0) {
        ui::info(host.hostWidget(), QStringLiteral("该预定已不存在，未能取消。"));
        return;
    }
    cancelSelected(host, kReservations,
                   [vehicle](ZarvDBCall& call, int yuDing) { call.RemoveYuDingCan(yuDing, vehicle); });
}

void cancelCandidate(PageHost& host) {
    cancelSelected(host, kCandidates, [](ZarvDBCall& call, int id) { call.RemoveHXYuDingCan(id); });
}

// The running number under "编号", then the list's columns under their headers.
std::vector<ExportColumn> exportColumns(const QStringList& headers) {
    std::vector<ExportColumn> columns;
    for (int i = 0; i < headers.size(); ++i) columns.push_back({headers[i], i});
    return columns;
}

void exportReservations(PageHost& host) {
    static const std::vector<ExportColumn> map =
        exportColumns({"预定编号", "客户名称", "车辆型号", "车牌号", "取车时间", "还车时间", "派车地点", "当前位置",
                       "取车位置", "司机", "状态", "经办人", "备注"});
    exportPage(host.hostWidget(), *host.list(kReservations)->records(), QStringLiteral("预定车辆表"), map);
}

// The wished model is headed "车辆型号" in the sheet.
void exportCandidates(PageHost& host) {
    static const std::vector<ExportColumn> map =
        exportColumns({"候选预定编号", "客户名称", "车辆型号", "取车时间", "还车时间", "预定分部", "答复时间", "状态",
                       "司机", "经办人", "备注"});
    exportPage(host.hostWidget(), *host.list(kCandidates)->records(), QStringLiteral("候选预定车辆表"), map);
}

struct ToolbarWindows {
    const QString& list;
    const char* search;
    const char* modify;
    const char* confirm;  // 生效
    void (*exportList)(PageHost&);
    void (*cancel)(PageHost&);
};

void toolbarClicked(PageHost& host, const ToolbarWindows& t, int button) {
    const bool selected = hasSelection(host, t.list);
    switch (button) {
        case 1:
            startReservation(host);
            break;
        case 2:
            showWindow(host.context(t.list), QLatin1String(t.search), QStringLiteral("查询"));
            break;
        case 3:
            if (selected) showWindow(host.context(t.list), QLatin1String(t.modify), QStringLiteral("修改"));
            break;
        case 4:
            t.exportList(host);
            break;
        case 5:
            if (selected) showWindow(host.context(t.list), QLatin1String(t.confirm), QStringLiteral("生效"));
            break;
        case kCancelButton:
            if (selected && buttonAllowed(host, t.list, kCancelButton)) t.cancel(host);
            break;
        default:
            break;
    }
}

}  // namespace

void showReservations(PageList* list, const Collection<YuDing>& rows) {
    list->records()->setRecords(rows, kReservationColumns);
}

void showCandidates(PageList* list, const Collection<HXYD>& rows) { list->records()->setRecords(rows, kCandidateColumns); }

void YuDingShow(PageHost& host) { setReservations(host, ZarvDBCall().ShowYuDing()); }
void YuDingShowR(PageHost& host, const QString& shop) { setReservations(host, ZarvDBCall().ShowYuDingR(shop)); }
void HXYuDingShow(PageHost& host) { setCandidates(host, ZarvDBCall().ShowHXYuDing()); }
void HXYuDingShowR(PageHost& host, const QString& shop) { setCandidates(host, ZarvDBCall().ShowHXYuDingR(shop)); }

int ShowYuDingID(const QString& yuDingId) {
    int vehicle = 0;
    for (const YuDing& r : ZarvDBCall().ShowYuDingByID(yuDingId)) vehicle = r.getVehicleItemID().toInt();
    return vehicle;
}

void fillReservations(const FillContext& c) {
    if (c.headOffice) {
        YuDingShow(c.host);
        HXYuDingShow(c.host);
    } else {
        YuDingShowR(c.host, c.shop);
        HXYuDingShowR(c.host, c.shop);
    }
}

void reservationToolbarClicked(PageHost& host, int button) {
    static const ToolbarWindows t{kReservations, "frmYuDSe", "frmYuDingModify", "frmYDToOK1",
                                  exportReservations, cancelReservation};
    toolbarClicked(host, t, button);
}

void candidateToolbarClicked(PageHost& host, int button) {
    static const ToolbarWindows t{kCandidates, "frmYuHXDSe", "frmYDHWMo", "frmYDHWZ", exportCandidates,
                                  cancelCandidate};
    toolbarClicked(host, t, button);
}

ZARV_PAGES(reservations) {
    pages.filler("预定车辆信息", fillReservations);
    pages.filler("预订管理", fillReservations);
    pages.toolbar("Toolbar12", reservationToolbarClicked);
    pages.toolbar("Toolbar26", candidateToolbarClicked);
}

}  // namespace zarv::app
