// The repairs page (Frame12, lstFixHis, Toolbar15): every shop's repairs at
// head office, those of the vehicles of the user's shop elsewhere; its export,
// its delete (the repair and its ledger row) and the prints of a repair and a
// repair shop.
#include "app/common/PageList.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/repair/RepairShops.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/repair/RepairLedger.h"

namespace zarv::app {

namespace {

// The pages registration below, the toolbar table and the menu items spell this list name out
// again, so a new name has to be changed in all of them together.
const QString kList = QStringLiteral("lstFixHis");
// This must equal the name given to pages.filler and the target of the refresh item, because the
// page is found by it.
const QString kPage = QStringLiteral("维修记录");

// The branch picks between two queries, and only the second takes the shop. An error from the
// database is not caught here and passes to whoever asked for the fill.
void fillRepairs(const FillContext& c) {
    ZarvDBCall call;
    fillList(c.list("lstFixHis"), c.headOffice ? call.ShowFixHis() : call.ShowFixHisR(c.shop));
}

// The ledger row goes with the repair, found by the repair's own number and plate.
void deleteRepairRow(PageHost& host) {
    // deleteSelected supplies the open call and the id of the selected row; the lambda only hands
    // both on, so the repair and its ledger row go through one and the same call.
    deleteSelected(host, kList, kPage, [](ZarvDBCall& call, int id) { deleteRepair(call, id); });
}

QString exportRepairs(PageHost& host) { return exportPage(host, kList); }

void repairToolbarClicked(PageHost& host, int button) {
    // The entries go by position: the list, the windows for adding, searching and changing, then
    // the export and the delete. The search here is frmFixHisSerach1, while menu item 6 opens
    // frmFixHisSerach.
    static const PageButtons page{"lstFixHis", "frmVehicleFix", "frmFixHisSerach1", "frmVehicleFixModify",
                                  exportRepairs, deleteRepairRow};
    pageButtonClicked(host, page, button);
}

}  // namespace

ZARV_PAGES(repairs) {
    using older::Gate;
    using older::Kind;
    // The repair number under "编号".
    pages.list({.name = "lstFixHis",
                .columns = {col("维修编号", "BH").number(), col("车辆厂牌", "VehicleName").exportAs("车辆型号"),
                             {"车牌号", "SerialNumber"}, {"维修厂名", "RepairshopName"}, {"维修类型", "FixTypeName"},
                             {"维修名称", "FixName"}, {"开始时间", "DateOn"}, {"结束时间", "DateOff"},
                             col(">费用总计", "FeeFix").exportAs("费用总计(元)"), {"经办人", "EmployeeName"}, {"备注", "Descr"}},
                .window = "frmVehicleFixModify", .exportFile = "维修信息表"});
    // A gate ties an item to the right of a toolbar button: items 1 and 2 share button 1, items 5
    // and 9 share button 4, and items 4 and 8 carry no gate. The sum of item 9 finds its column by
    // the caption on screen, 费用总计, not by the caption given for export.
    pages.older({
        {.list = "lstFixHis", .index = 1, .kind = Kind::Window, .target = "frmVehicleFix", .gate = Gate::onButton(1)},
        {.list = "lstFixHis", .index = 2, .kind = Kind::Window, .target = "frmFixComplete",
         .gate = Gate::onButton(1)},
        {.list = "lstFixHis", .index = 3, .kind = Kind::Window, .target = "frmVehicleFixModify", .needsId = true,
         .gate = Gate::onButton(3)},
        {.list = "lstFixHis", .index = 4, .kind = Kind::Window, .target = "frmFixHisShow", .needsId = true},
        {.list = "lstFixHis", .index = 5, .kind = Kind::Window, .target = "frmFixHisPrint",
         .gate = Gate::onButton(4)},
        {.list = "lstFixHis", .index = 6, .kind = Kind::Window, .target = "frmFixHisSerach",
         .gate = Gate::onButton(2)},
        {.list = "lstFixHis", .index = 7, .kind = Kind::Live, .button = 5, .needsId = true,
         .gate = Gate::onButton(5)},
        {.list = "lstFixHis", .index = 8, .kind = Kind::Refresh, .target = "维修记录"},
        {.list = "lstFixHis", .index = 9, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "车辆维修表",
         .sums = {{"费用总计", "金额总计(元)"}}},
    });
    pages.filler("维修记录", fillRepairs);
    pages.toolbar("Toolbar15", repairToolbarClicked);
}

}  // namespace zarv::app

namespace zarv::reports {

ZARV_REPORTS(repairs) {
    // The design draws on the command dbo_FixSerachByNumber, which the repair commands in
    // RepairReports.cpp register; frmFixHisShow prints it with the id of its repair.
    report::RecordDef repair = recordDesign(
        "drpFix", "车辆维修表", kEnv1, "dbo_FixSerachByNumber",
        {field("车牌号", "SerialNumber"), field("修理厂名", "repairshopname"), field("维修类型", "fixtypename"),
         field("维修内容", "fixname"), field("开始时间", "dateon"), field("结束时间", "dateoff"),
         field("费用(元)", "feefix"), field("经办人", "employeename"), field("备注", "descr")});
    // Set before buildRecord, which makes the design from the definition as it stands at that
    // moment.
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
