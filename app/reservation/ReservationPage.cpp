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

// The list names and the page name appear again as literals in the registration at the end of this
// file; change them together.
const QString kReservations = QStringLiteral("lstYuDing");
const QString kCandidates = QStringLiteral("lstHX");
const QString kPage = QStringLiteral("预定车辆信息");
const char* const kQuestion = "您是否确定要删除该项记录";
constexpr int kCancelButton = 6;  // 取消, with the page's cancel right

void setReservations(PageHost& host, const Collection<YuDing>& rows) { showReservations(host.list(kReservations), rows); }

void setCandidates(PageHost& host, const Collection<HXYD>& rows) { showCandidates(host.list(kCandidates), rows); }

bool hasSelection(PageHost& host, const QString& list) { return host.list(list)->selectedRow() >= 0; }

// The new-reservation road, gated as the main toolbar's 预定.
void startReservation(PageHost& host) {
    // The right is asked before any window opens. The context carries no list, because a new
    // reservation does not start from a selected row.
    const WindowContext c = host.context();
    if (c.allows(Right::Reserve, host.hostWidget()))
        showWindow(c, QStringLiteral("frmCuNumberInputPr"), QStringLiteral("新增"));
}

// After the question, the write on a connected object, then the page refilled. A refusal
// or failure is shown and the list stays as it was.
void cancelSelected(PageHost& host, const QString& list, const std::function<void(ZarvDBCall&, int id)>& remove) {
    if (!hasSelection(host, list)) return;
    QWidget* w = host.hostWidget();
    // The ID is taken before the question is put, so the write concerns the row that was selected
    // at the click.
    const int id = fromKey(host.list(list)->selectedKey()).toInt();
    if (!confirmedWrite(w, QString::fromUtf8(kQuestion), [&](ZarvDBCall& call) { remove(call, id); })) return;
    // The removal has already gone through at this point. A failing refill is therefore reported
    // on its own and does not undo it.
    try {
        host.refill(kPage);
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

void cancelReservation(PageHost& host) {
    if (!hasSelection(host, kReservations)) return;
    const QString id = fromKey(host.list(kReservations)->selectedKey());
    // The removal needs the vehicle as well as the reservation, so the vehicle is looked up first,
    // before the question. A result of 0 ends the cancel with a message, and nothing is written.
    const int vehicle = ShowYuDingID(id);
    if (vehicle == 0) {
        ui::info(host.hostWidget(), QStringLiteral("该预定已不存在，未能取消。"));
        return;
    }
    // The vehicle is bound here, while cancelSelected reads the reservation's ID from the same
    // selection and passes it in.
    cancelSelected(host, kReservations,
                   [vehicle](ZarvDBCall& call, int yuDing) { call.RemoveYuDingCan(yuDing, vehicle); });
}

void cancelCandidate(PageHost& host) {
    // A candidate is removed by its own ID alone, so no vehicle lookup comes first.
    cancelSelected(host, kCandidates, [](ZarvDBCall& call, int id) { call.RemoveHXYuDingCan(id); });
}

void exportReservations(PageHost& host) { exportPage(host, kReservations); }

void exportCandidates(PageHost& host) { exportPage(host, kCandidates); }

// What differs between the two toolbars; toolbarClicked holds what they have in common. The list
// name is a reference, so it must outlive the table, as the constants above do.
struct ToolbarWindows {
    const QString& list;
    const char* search;
    const char* modify;
    const char* confirm;  // 生效
    void (*exportList)(PageHost&);
    void (*cancel)(PageHost&);
};

// Buttons 3, 5 and 6 work on the selected row and do nothing without one; 1, 2 and 4 need no
// selection. Other numbers are ignored.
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
            // The selection is tested first, so the right for this button is not even asked when
            // there is nothing to cancel.
            if (selected && buttonAllowed(host, t.list, kCancelButton)) t.cancel(host);
            break;
        default:
            break;
    }
}

}  // namespace

void showReservations(PageList* list, const Collection<YuDing>& rows) { fillList(*list, rows); }

void showCandidates(PageList* list, const Collection<HXYD>& rows) { fillList(*list, rows); }

void YuDingShow(PageHost& host) { setReservations(host, ZarvDBCall().ShowYuDing()); }
void YuDingShowR(PageHost& host, const QString& shop) { setReservations(host, ZarvDBCall().ShowYuDingR(shop)); }
void HXYuDingShow(PageHost& host) { setCandidates(host, ZarvDBCall().ShowHXYuDing()); }
void HXYuDingShowR(PageHost& host, const QString& shop) { setCandidates(host, ZarvDBCall().ShowHXYuDingR(shop)); }

int ShowYuDingID(const QString& yuDingId) {
    // Zero stands for no such reservation, and cancelReservation relies on that. A vehicle ID that
    // is not a number also gives 0, and of several rows the last counts.
    int vehicle = 0;
    for (const YuDing& r : ZarvDBCall().ShowYuDingByID(yuDingId)) vehicle = r.getVehicleItemID().toInt();
    return vehicle;
}

// Both lists are filled on every call. As cancelSelected refills the page by name, cancelling in
// one list also brings the other up to date.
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
    // Built once, on the first click, and kept for later ones. The window names must match those
    // under which the windows are registered.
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
    using older::Gate;
    using older::Kind;
    pages.list({.name = "lstYuDing",
                .columns = {{"预定编号", "YuDingNumber"}, {"客户名称", "CustomerName"}, {"车辆型号", "VehicleName"},
                             {"车牌号", "SerialNumber"}, {"取车时间", "DateOn"}, {"还车时间", "DateOff"}, {"派车地点", "PCDD"},
                             {"当前位置", "RShopName"}, {"取车位置", "Position2"}, {"司机", "Driver"}, {"状态", "Status"},
                             {"经办人", "EmployeeName"}, {"备注", "Descr"}},
                .window = "frmYuDingShow", .exportFile = "预定车辆表"});
    // The wished model is headed "车辆型号" in the sheet.
    pages.list({.name = "lstHX",
                .columns = {{"候选预定编号", "YuDingNumber"}, {"客户名称", "CustomerName"},
                             col("希望车辆型号", "VehicleName").exportAs("车辆型号"), {"取车时间", "DateOn"},
                             {"还车时间", "DateOff"}, {"预定分部", "RShop"}, {"答复时间", "DFSJ"}, {"状态", "Status"},
                             {"司机", "Driver"}, {"经办人", "Employee"}, {"备注", "Descri"}},
                .sorts = false, .exportFile = "候选预定车辆表"});
    // The index of an entry and the number of a toolbar button are separate: entry 8 carries
    // button 6, and entries 4 and 5 share the gate of button 4. The report target drpYuDingByAll
    // is the design added in ReservationReports.cpp.
    pages.older({
        {.list = "lstYuDing", .index = 1, .kind = Kind::Ask, .target = "YuDingShowByNumber",
         .gate = Gate::of("Toolbar12.Buttons(2)"), .prompt = "请输入预定编号:", .title = "查询"},
        {.list = "lstYuDing", .index = 2, .kind = Kind::Window, .target = "frmYuDingShow", .needsId = true},
        {.list = "lstYuDing", .index = 3, .kind = Kind::Window, .target = "frmYuDingModify", .needsId = true,
         .gate = Gate::onButton(3)},
        {.list = "lstYuDing", .index = 4, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "车辆预定表"},
        {.list = "lstYuDing", .index = 5, .kind = Kind::Report, .target = "drpYuDingByAll",
         .gate = Gate::onButton(4)},
        {.list = "lstYuDing", .index = 8, .kind = Kind::Live, .button = 6, .needsId = true,
         .gate = Gate::onButton(6)},
    });
    // Two page names lead to the same filler. The first must equal kPage, which the cancels use
    // for their refill.
    pages.filler("预定车辆信息", fillReservations);
    pages.filler("预订管理", fillReservations);
    pages.toolbar("Toolbar12", reservationToolbarClicked);
    pages.toolbar("Toolbar26", candidateToolbarClicked);
    // This name must equal the target of the first older entry above, whose prompt asks for the
    // reservation number.
    pages.olderFiller("YuDingShowByNumber", listFiller(kReservations, [](ZarvDBCall& call, const QString& number) {
                          return call.ShowYuDingByNumber(number);
                      }));
}

}  // namespace zarv::app
