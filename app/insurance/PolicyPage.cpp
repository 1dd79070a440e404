// The policy page (Frame14, lstSafetyHis, Toolbar16): every shop's policies at
// head office, those of the user's shop elsewhere; its export and its delete
// (the policy and its ledger row in one unit).
#include "app/common/PageList.h"
#include "app/insurance/PolicyWindows.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "data/insurance/InsuranceLedger.h"

namespace zarv::app {

namespace {

const QString kPolicyList = QStringLiteral("lstSafetyHis");

void fillPolicies(const FillContext& c) {
    ZarvDBCall call;
    fillList(c.list("lstSafetyHis"), c.headOffice ? call.ShowBuySafeSerach() : call.ShowBuySafeSerachR(c.shop));
}

// The ledger rows of the policy's own number go with it; a policy without a
// number takes no ledger row.
void deletePolicyRow(PageHost& host) {
    deleteSelected(host, kPolicyList, kPolicyPage, [](ZarvDBCall& call, int id) { deletePolicy(call, id); });
}

QString exportPolicies(PageHost& host) { return exportPage(host, kPolicyList); }

void policyToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstSafetyHis", "frmBuySafety", "frmBuySafetyHisSerach", "frmBuySafetyModify",
                                  exportPolicies, deletePolicyRow};
    pageButtonClicked(host, page, button);
}

}  // namespace

ZARV_PAGES(policies) {
    using older::Gate;
    using older::Kind;
    // The policy's document number under "编号".
    pages.list({.name = "lstSafetyHis",
                .columns = {col("编号", "BH").number(), {"投保公司", "SafetyName"}, {"车辆型号", "VehicleName"},
                             {"车牌号", "SerialNumber"}, {"险种", "SafetyTypeName"}, {"投保日期", "DateOn"},
                             {"终止日期", "DateOff"}, col(">金额(元)", "Price").amount(), {"经办人", "EmployeeName"},
                             {"保单编号", "BaoDanID"}, {"备注", "Description"}},
                .window = "frmBuySafetyModify", .exportFile = "投保信息表"});
    pages.older({
        {.list = "lstSafetyHis", .index = 1, .kind = Kind::Window, .target = "frmBuySafety",
         .gate = Gate::onButton(1)},
        {.list = "lstSafetyHis", .index = 2, .kind = Kind::Window, .target = "frmBuySafetyHisSerach",
         .gate = Gate::onButton(2)},
        {.list = "lstSafetyHis", .index = 3, .kind = Kind::Window, .target = "frmBuySafetyModify", .needsId = true,
         .gate = Gate::onButton(3)},
        {.list = "lstSafetyHis", .index = 4, .kind = Kind::Window, .target = "frmBuySafetyHisOpen", .needsId = true},
        {.list = "lstSafetyHis", .index = 5, .kind = Kind::Window, .target = "frmBuySafetyPrint",
         .gate = Gate::onButton(4)},
        {.list = "lstSafetyHis", .index = 6, .kind = Kind::Live, .button = 5, .needsId = true,
         .gate = Gate::onButton(5)},
        {.list = "lstSafetyHis", .index = 7, .kind = Kind::Refill, .target = "保险记录"},
        {.list = "lstSafetyHis", .index = 8, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "车辆保险表",
         .sums = {{"金额(元)", "金额总计(元)"}}},
    });
    pages.filler("保险记录", fillPolicies);
    pages.toolbar("Toolbar16", policyToolbarClicked);
}

}  // namespace zarv::app
