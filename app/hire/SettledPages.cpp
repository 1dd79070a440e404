// The settled contracts (Frame10, lstCusOrdHis, Toolbar10) and the rent
// payments (Frame24, lstZF, Toolbar27): every shop's at head office, those of
// the vehicles of the user's shop elsewhere; their query and correction
// windows, their exports and the delete of a settled contract. The settled
// page's queries give the daily rent and days agreed under CGLS and CYL.
#include "app/common/PageList.h"
#include "app/hire/ContractPages.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::hire {

// Stands outside the unnamed namespace, unlike the fillers below, so other code can show contracts
// it has already fetched. Nothing is queried or narrowed to a shop here: whoever calls must have
// picked the rows.
void settledList(PageList& list, const Collection<CustomerOrder>& contracts) { fillList(list, contracts); }

void paymentList(PageList& list, const Collection<CustomerOrder>& contracts) { fillList(list, contracts); }

namespace {

// The same names stand as plain literals in the fillers, the toolbar records and the list
// declarations below; a rename has to reach all of them, or the export asks for a list that was
// never declared.
const QString kSettled = QStringLiteral("lstCusOrdHis");
const QString kPayments = QStringLiteral("lstZF");

// The choice between all shops and one is made in the query, not by hiding rows afterwards: only
// the R call is given the shop. Both calls have to yield types the conditional can bring together
// for settledList.
void fillSettled(const FillContext& c) {
    ZarvDBCall call;
    settledList(c.list("lstCusOrdHis"),
                c.headOffice ? call.ShowCustomerOrderHis() : call.ShowCustomerOrderHisR(c.shop));
}

void fillPayments(const FillContext& c) {
    ZarvDBCall call;
    paymentList(c.list("lstZF"), c.headOffice ? call.ShowCustomerZFHis() : call.ShowCustomerZFHisR(c.shop));
}

QString exportSettled(PageHost& host) { return exportPage(host, kSettled); }

QString exportPayments(PageHost& host) { return exportPage(host, kPayments); }

void settledToolbarClicked(PageHost& host, int button) {
    // Built on the first click and reused after that. The record holds what sets this page apart,
    // and the button number is passed on as it came, so what a button does is decided in
    // contractToolbarClicked for both pages.
    static const ContractToolbar page{"lstCusOrdHis", "frmHireHisSerach", "frmHireHisModify", Right::SettledModify,
                                      exportSettled, "结算合同信息"};
    contractToolbarClicked(host, page, button);
}

// 修改 does nothing here.
void paymentToolbarClicked(PageHost& host, int button) {
    // The null window and the missing right belong together: payments have no correction window,
    // hence no right to ask for.
    static const ContractToolbar page{"lstZF", "frmZFSe", nullptr, std::nullopt, exportPayments, "租金费用支付信息"};
    contractToolbarClicked(host, page, button);
}

}  // namespace

}  // namespace zarv::app::hire

namespace zarv::app {

ZARV_PAGES(settledContracts) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    // The total under "租金(元)", its label under "押金(元)".
    pages.list({.name = "lstCusOrdHis",
                .columns = {{"合同编号", "PactID"}, {"客户名称", "CustomerName"}, {"车辆型号", "VehicleName"},
                             {"车牌号", "SerialNumber"}, {"颜色", "Color"}, {"租车时间", "DateOn"}, {"还车时间", "DateOff"},
                             {"派车地点", "PCDD"}, {"租车模式", "HireModal"}, col("日租金", "CGLS").amount(), {"手工合同号", "Pawn"},
                             {"租车天数", "CYL"}, col("返回油量(升)", "FYL").exportAs("回车油量"), {">押金(元)", "Deposit"},
                             col(">租金(元)", "HireFee").total(), {">司机费用(元)", "DriverFee"}, {">超时费用(元)", "TFee"},
                             {">超距费用(元)", "DFee"}, {">欠油费用(元)", "OilFee"}, {">高速(元)", "CheSunFee"},
                             col("上门送车费", "SCF").exportAs("上门送车费(元)"), col("事故救援费", "JYF").exportAs("事故救援费(元)"),
                             col("停驶损失费", "TSF").exportAs("停驶损失费(元)"), col("加速折旧费", "ZJF").exportAs("加速折旧费(元)"),
                             col("备注费用1", "BZF1").exportAs("备注费用1(元)"), col("备注费用2", "BZF2").exportAs("备注费用2(元)"),
                             {">费用总计(元)", "SumFee"}, {"备注", "Descriptio"}},
                .window = "frmHireHisOpen", .empty = kEmptyList, .exportFile = "结算合同信息表", .totalLabel = "总金额(元)"});
    // Unlike the settled list, this one switches sorting off, sets no window and marks no column
    // for a total. Where exportAs is given, the exported heading differs from the one on screen:
    // 上门送车费 becomes 上门送车费(元), and 车牌号 gains a trailing space that is easily lost in an edit.
    pages.list({.name = "lstZF",
                .columns = {{"合同编号", "PactID"}, {"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"},
                             {"车辆型号", "VehicleName"}, col("车牌号", "SerialNumber").exportAs("车牌号 "),
                             {"租车时间", "DateOn"}, {"还车时间", "DateOff"}, {"状态", "Status"}, {"所属分部", "PCDD"},
                             {"租车模式", "HireModal"}, {">押金(元)", "Deposit"}, {">租金(元)", "HireFee"},
                             {"续交租金(元)", "XHireFee"}, {"分期支付租金(元)", "FHireFee"}, {">司机费用(元)", "DriverFee"},
                             {">超时费用(元)", "TFee"}, {">超距费用(元)", "DFee"}, {">欠油费用(元)", "OilFee"},
                             {">高速(元)", "CheSunFee"}, col("上门送车费", "SCF").exportAs("上门送车费(元)"),
                             col("事故救援费", "JYF").exportAs("事故救援费(元)"), col("停驶损失费", "TSF").exportAs("停驶损失费(元)"),
                             col("加速折旧费", "ZJF").exportAs("加速折旧费(元)"), col("备注费用1", "BZF1").exportAs("备注费用1(元)"),
                             col("备注费用2", "BZF2").exportAs("备注费用2(元)"), {">费用总计(元)", "SumFee"},
                             {"备注", "Descriptio"}},
                .sorts = false, .exportFile = "租金支付记录信息表"});
    // Indexes 2 and 3 are alike: both open frmHireHisModify, need an ID and share the gate of
    // button 3. Index 6 has its own file name and sums 费用总计(元), while the list's declaration
    // totals 租金(元). With rents of 300 and 500 and overall costs of 350 and 620, the list's total
    // is 800 and the sum here 970, both labelled 总金额(元).
    pages.older({
        {.list = "lstCusOrdHis", .index = 1, .kind = Kind::Live, .button = 5, .check = kEmptyList, .needsId = true,
         .gate = Gate::onButton(5)},
        {.list = "lstCusOrdHis", .index = 2, .kind = Kind::Window, .target = "frmHireHisModify", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstCusOrdHis", .index = 3, .kind = Kind::Window, .target = "frmHireHisModify", .check = kEmptyList,
         .needsId = true, .gate = Gate::onButton(3)},
        {.list = "lstCusOrdHis", .index = 4, .kind = Kind::Window, .target = "frmHireHisPrint", .check = kEmptyList,
         .gate = Gate::onButton(4)},
        {.list = "lstCusOrdHis", .index = 5, .kind = Kind::Window, .target = "frmHireHisSerach", .check = kEmptyList,
         .gate = Gate::onButton(2)},
        {.list = "lstCusOrdHis", .index = 6, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "车辆租赁记录表",
         .sums = {{"费用总计(元)", "总金额(元)"}}},
    });
    // The titles given to the two fillers are the same texts that close the toolbar records above,
    // so change them in both places together.
    pages.filler("结算合同信息", hire::fillSettled);
    pages.toolbar("Toolbar10", hire::settledToolbarClicked);
    pages.filler("租金费用支付信息", hire::fillPayments);
    pages.toolbar("Toolbar27", hire::paymentToolbarClicked);
}

}  // namespace zarv::app
