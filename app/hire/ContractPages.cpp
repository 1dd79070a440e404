// The contract pages of the main window: the open contracts (Frame11,
// lstOnHire, Toolbar11), every shop's at head office and those of the
// vehicles of the user's shop elsewhere; its query and correction windows and
// its export with the total of the rents; the buttons of every contract page.
// The page's queries give the daily rent and days agreed under CGLS and CYL.
#include "app/hire/ContractPages.h"

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/main/Windows.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

void onHireList(PageList& list, const Collection<CustomerOrder>& contracts) { fillList(list, contracts); }

namespace {

// An open contract is refused by the delete.
void deleteContract(PageHost& host, const QString& listName, const QString& page) {
    deleteSelected(host, listName, page, [](ZarvDBCall& call, int id) { call.DeleteHireHis(id); });
}

}  // namespace

void contractToolbarClicked(PageHost& host, const ContractToolbar& page, int button) {
    const QString list = QString::fromLatin1(page.list);
    switch (button) {
        case 2:
            showWindow(host.context(list), QString::fromLatin1(page.search), QStringLiteral("查询"));
            break;
        case 3:
            if (page.modify && host.list(list)->selectedRow() >= 0 &&
                host.context(list).allows(*page.modifyRight, host.hostWidget()))
                showWindow(host.context(list), QString::fromLatin1(page.modify), QStringLiteral("修改"));
            break;
        case 4:
            page.exportList(host);
            break;
        case 5:
            if (page.deleteRefills) deleteContract(host, list, QString::fromUtf8(page.deleteRefills));
            break;
        default:
            break;
    }
}

namespace {

const QString kOnHire = QStringLiteral("lstOnHire");

void fillOnHire(const FillContext& c) {
    ZarvDBCall call;
    onHireList(c.list("lstOnHire"), c.headOffice ? call.ShowOnHire() : call.ShowOnHireR(c.shop));
}

QString exportOnHire(PageHost& host) { return exportPage(host, kOnHire); }

// Whether the on-hire frame's caption is the `kind` one ("在租", "到期", "逾期"):
// the older "…车辆" or the page's "…合同信息".
bool onHireCaption(const PageHost& host, const char* kind) {
    const QString caption = host.frameTitle(QStringLiteral("Frame11"));
    const QString k = QString::fromUtf8(kind);
    return caption == k + QStringLiteral("车辆") || caption == k + QStringLiteral("合同信息");
}

// The older print, by the caption the page shows now, also the one navigation sets.
void olderOnHirePrint(PageHost& host, const older::Command& row) {
    const QDate today = QDate::currentDate();
    const QString list = QString::fromLatin1(row.list);
    if (onHireCaption(host, "逾期")) {
        reports::printRecord(host.hostWidget(), QStringLiteral("drpOnHireByDateOut"), {today});
    } else if (onHireCaption(host, "到期")) {
        reports::printRecord(host.hostWidget(), QStringLiteral("drpOnHireByDate"), {today.year(), today.month(), today.day()});
    } else if (onHireCaption(host, "在租")) {
        if (host.list(list)->selectedRow() < 0)
            ui::info(host.hostWidget(), QString::fromUtf8(older::kEmptyList));
        else
            showWindow(host.context(list), QString::fromLatin1(row.target));
    }
}

void olderOnHireSearch(PageHost& host, const older::Command& row) {
    if (onHireCaption(host, "在租")) showWindow(host.context(QString::fromLatin1(row.list)), QString::fromLatin1(row.target));
}

void onHireToolbarClicked(PageHost& host, int button) {
    static const ContractToolbar page{"lstOnHire", "frmOnHireSerach", "frmOnHireModify", Right::OnHireModify, exportOnHire,
                                      nullptr};
    contractToolbarClicked(host, page, button);
}

}  // namespace

}  // namespace zarv::app::hire

namespace zarv::app {

ZARV_PAGES(contracts) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    using older::kNoRecord;
    // The export puts the rental mode before the daily rent.
    pages.list({.name = "lstOnHire",
                .columns = {{"合同编号", "PactID"}, {"客户名称", "CustomerName"},
                             col("车辆名称", "VehicleName").exportAs("车辆型号"), {"车牌号", "SerialNumber"},
                             {"颜色", "Color"}, {"租车时间", "DateOn"}, {"还车时间", "dateoffyuju"}, {"派车地点", "PCDD"},
                             col("日租金", "CGLS").amount(), {"租车天数", "CYL"}, col("手写合同号", "Pawn").exportAs("手工合同号"),
                             {">押金(元)", "Deposit"}, col(">租金(元)", "HireFee").total(),
                             col("租车模式", "HireModal").exportedBefore("日租金"), {"备注", "Descriptio"}},
                .window = "frmOnHireShow", .empty = kEmptyList, .exportFile = "在租车辆信息表",
                .totalLabel = "总金额(元)"});
    pages.older({
        {.list = "lstOnHire", .index = 1, .kind = Kind::Window, .target = "frmOnHireSerachYQ", .check = kNoRecord,
         .needsId = true},
        {.list = "lstOnHire", .index = 2, .kind = Kind::Window, .target = "frmOnHireModify", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstOnHire", .index = 3, .kind = Kind::OnHirePrint, .target = "frmOnHirePrint",
         .gate = Gate::onButton(4), .run = hire::olderOnHirePrint},
        {.list = "lstOnHire", .index = 4, .kind = Kind::OnHireSearch, .target = "frmOnHireSerach",
         .check = kEmptyList, .gate = Gate::onButton(2), .run = hire::olderOnHireSearch},
        {.list = "lstOnHire", .index = 5, .kind = Kind::Window, .target = "frmOnHireShow", .check = kEmptyList,
         .needsId = true},
        {.list = "lstOnHire", .index = 6, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "在租车辆表",
         .sums = {{"押金(元)", "押金总额(元)"}, {"租金(元)", "租金总额(元)"}}, .grandTotal = "总金额(元)"},
    });
    pages.filler("在租合同信息", hire::fillOnHire);
    pages.toolbar("Toolbar11", hire::onHireToolbarClicked);
}

}  // namespace zarv::app
