// The repairs page (Frame12, lstFixHis, Toolbar15): every shop's repairs at
// head office, those of the vehicles of the user's shop elsewhere; its export,
// its delete (the repair and its ledger row) and the prints of a repair and a
// repair shop.
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "app/main/Pages.h"
#include "app/reports/Reports.h"
#include "app/repair/RepairShops.h"
#include "data/ZarvDBCall.h"
#include "data/repair/RepairLedger.h"

namespace zarv::app {

namespace {

const QString kList = QStringLiteral("lstFixHis");
const QString kPage = QStringLiteral("维修记录");
const QStringList kColumns = {"BH",      "VehicleName", "SerialNumber", "RepairshopName", "FixTypeName", "FixName",
                              "DateOn",  "DateOff",     "FeeFix",       "EmployeeName",   "Descr"};

void fillRepairs(const FillContext& c) {
    ZarvDBCall call;
    c.list("lstFixHis").records()->setRecords(c.headOffice ? call.ShowFixHis() : call.ShowFixHisR(c.shop), kColumns);
}

// The ledger row goes with the repair, found by the repair's own number and plate.
void deleteRepairRow(PageHost& host) {
    deleteSelected(host, kList, kPage, [](ZarvDBCall& call, int id) { deleteRepair(call, id); });
}

QString exportRepairs(PageHost& host) {
    static const std::vector<ExportColumn> map = {
        {"车辆型号", 1}, {"车牌号", 2},   {"维修厂名", 3},      {"维修类型", 4}, {"维修名称", 5},
        {"开始时间", 6}, {"结束时间", 7}, {"费用总计(元)", 8}, {"经办人", 9},   {"备注", 10}};
    // The repair number under "编号".
    return exportPage(host.hostWidget(), *host.list(kList)->records(), QStringLiteral("维修信息表"), map, 0);
}

void repairToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstFixHis", "frmVehicleFix", "frmFixHisSerach1", "frmVehicleFixModify",
                                  exportRepairs, deleteRepairRow};
    pageButtonClicked(host, page, button);
}

}  // namespace

ZARV_PAGES(repairs) {
    pages.filler("维修记录", fillRepairs);
    pages.toolbar("Toolbar15", repairToolbarClicked);
}

}  // namespace zarv::app

namespace zarv::reports {

ZARV_REPORTS(repairs) {
    report::RecordDef repair = recordDesign(
        "drpFix", "车辆维修表", kEnv1, "dbo_FixSerachByNumber",
        {field("车牌号", "SerialNumber"), field("修理厂名", "repairshopname"), field("维修类型", "fixtypename"),
         field("维修内容", "fixname"), field("开始时间", "dateon"), field("结束时间", "dateoff"),
         field("费用(元)", "feefix"), field("经办人", "employeename"), field("备注", "descr")});
    repair.pageNumbers = true;
    library.addDesign(report::buildRecord(repair));
    // The one shop in the list layout, a single row.
    library.addDesign(flatList("drpRepairShopByID", "维修厂表", kEnv2, "RepairShopByID",
                               {column("维修厂名", "RepairShopName", report::Align::Left, 2200),
                                column("地址", "Address", report::Align::Left, 2800),
                                column("电话", "Phone", report::Align::Left, 1700),
                                column("电子邮件", "Email", report::Align::Left, 2000),
                                column("联系人", "Contract", report::Align::Left, 1300)}));
}

}  // namespace zarv::reports
