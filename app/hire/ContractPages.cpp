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
#include "data/ZarvDBCall.h"

namespace zarv::app::hire {

void onHireList(PageList& list, const Collection<CustomerOrder>& contracts) {
    static const QStringList columns = {"PactID", "CustomerName", "VehicleName", "SerialNumber", "Color",
                                        "DateOn", "dateoffyuju",  "PCDD",        "CGLS",         "CYL",
                                        "Pawn",   "Deposit",      "HireFee",     "HireModal",    "Descriptio"};
    list.records()->setRecords(contracts, columns);
}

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

QString exportOnHire(PageHost& host) {
    // The rental mode before the rent; the total under "租金(元)", its label under "押金(元)".
    static const std::vector<ExportColumn> map = {
        {"合同编号", 0}, {"客户名称", 1}, {"车辆型号", 2}, {"车牌号", 3},     {"颜色", 4},
        {"租车时间", 5}, {"还车时间", 6}, {"派车地点", 7}, {"租车模式", 13},  {"日租金", 8},
        {"租车天数", 9}, {"手工合同号", 10}, {"押金(元)", 11}, {"租金(元)", 12}, {"备注", 14}};
    return exportPage(host.hostWidget(), *host.list(kOnHire)->records(), QStringLiteral("在租车辆信息表"), map, -1,
                      {12, QStringLiteral("总金额(元)")});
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
    pages.filler("在租合同信息", hire::fillOnHire);
    pages.toolbar("Toolbar11", hire::onHireToolbarClicked);
}

}  // namespace zarv::app
