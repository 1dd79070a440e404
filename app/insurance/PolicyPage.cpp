// The policy page (Frame14, lstSafetyHis, Toolbar16): every shop's policies at
// head office, those of the user's shop elsewhere; its export and its delete
// (the policy and its ledger row in one unit).
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "app/main/Pages.h"
#include "app/main/PageButtons.h"
#include "data/ZarvDBCall.h"
#include "data/insurance/InsuranceLedger.h"

namespace zarv::app {

namespace {

const QString kList = QStringLiteral("lstSafetyHis");
const QString kPage = QStringLiteral("保险记录");
const QStringList kColumns = {"BH",      "SafetyName", "VehicleName",  "SerialNumber", "SafetyTypeName", "DateOn",
                              "DateOff", "Price",      "EmployeeName", "BaoDanID",     "Description"};

void fillPolicies(const FillContext& c) {
    ZarvDBCall call;
    c.list("lstSafetyHis")
        .records()
        ->setRecords(c.headOffice ? call.ShowBuySafeSerach() : call.ShowBuySafeSerachR(c.shop), kColumns);
}

// The ledger rows of the policy's own number go with it; a policy without a
// number takes no ledger row.
void deletePolicyRow(PageHost& host) {
    deleteSelected(host, kList, kPage, [](ZarvDBCall& call, int id) { deletePolicy(call, id); });
}

QString exportPolicies(PageHost& host) {
    static const std::vector<ExportColumn> map = {
        {"投保公司", 1}, {"车辆型号", 2}, {"车牌号", 3},   {"险种", 4},     {"投保日期", 5},
        {"终止日期", 6}, {"金额(元)", 7}, {"经办人", 8},   {"保单编号", 9}, {"备注", 10}};
    // The policy's document number under "编号".
    return exportPage(host.hostWidget(), *host.list(kList)->records(), QStringLiteral("投保信息表"), map, 0);
}

void policyToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstSafetyHis", "frmBuySafety", "frmBuySafetyHisSerach", "frmBuySafetyModify",
                                  exportPolicies, deletePolicyRow};
    pageButtonClicked(host, page, button);
}

}  // namespace

ZARV_PAGES(policies) {
    pages.filler("保险记录", fillPolicies);
    pages.toolbar("Toolbar16", policyToolbarClicked);
}

}  // namespace zarv::app
