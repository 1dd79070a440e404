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

void settledList(PageList& list, const Collection<CustomerOrder>& contracts) {
    static const QStringList columns = {
        "PactID",   "CustomerName", "VehicleName", "SerialNumber", "Color",  "DateOn",    "DateOff",
        "PCDD",     "HireModal",    "CGLS",        "Pawn",         "CYL",   "FYL",       "Deposit",
        "HireFee",  "DriverFee",    "TFee",        "DFee",         "OilFee", "CheSunFee", "SCF",
        "JYF",      "TSF",          "ZJF",         "BZF1",         "BZF2",   "SumFee",    "Descriptio"};
    list.records()->setRecords(contracts, columns);
}

void paymentList(PageList& list, const Collection<CustomerOrder>& contracts) {
    static const QStringList columns = {
        "PactID",  "CustomerNumber", "CustomerName", "VehicleName", "SerialNumber", "DateOn", "DateOff",
        "Status",  "PCDD",           "HireModal",    "Deposit",     "HireFee",      "XHireFee", "FHireFee",
        "DriverFee", "TFee",         "DFee",         "OilFee",      "CheSunFee",    "SCF",    "JYF",
        "TSF",     "ZJF",            "BZF1",         "BZF2",        "SumFee",       "Descriptio"};
    list.records()->setRecords(contracts, columns);
}

namespace {

const QString kSettled = QStringLiteral("lstCusOrdHis");
const QString kPayments = QStringLiteral("lstZF");

void fillSettled(const FillContext& c) {
    ZarvDBCall call;
    settledList(c.list("lstCusOrdHis"),
                c.headOffice ? call.ShowCustomerOrderHis() : call.ShowCustomerOrderHisR(c.shop));
}

void fillPayments(const FillContext& c) {
    ZarvDBCall call;
    paymentList(c.list("lstZF"), c.headOffice ? call.ShowCustomerZFHis() : call.ShowCustomerZFHisR(c.shop));
}

// Every list column in its order under its export header, after the running number.
std::vector<ExportColumn> inOrder(const QStringList& headers) {
    std::vector<ExportColumn> map;
    for (int i = 0; i < headers.size(); ++i) map.push_back({headers[i], i});
    return map;
}

QString exportSettled(PageHost& host) {
    static const std::vector<ExportColumn> map = inOrder(
        {"合同编号", "客户名称", "车辆型号", "车牌号", "颜色", "租车时间", "还车时间", "派车地点", "租车模式", "日租金",
         "手工合同号", "租车天数", "回车油量", "押金(元)", "租金(元)", "司机费用(元)", "超时费用(元)", "超距费用(元)",
         "欠油费用(元)", "高速(元)", "上门送车费(元)", "事故救援费(元)", "停驶损失费(元)", "加速折旧费(元)",
         "备注费用1(元)", "备注费用2(元)", "费用总计(元)", "备注"});
    // The total under "租金(元)", its label under "押金(元)".
    return exportPage(host.hostWidget(), *host.list(kSettled)->records(), QStringLiteral("结算合同信息表"), map, -1,
                      {14, QStringLiteral("总金额(元)")});
}

QString exportPayments(PageHost& host) {
    static const std::vector<ExportColumn> map = inOrder(
        {"合同编号", "客户编号", "客户名称", "车辆型号", "车牌号 ", "租车时间", "还车时间", "状态", "所属分部",
         "租车模式", "押金(元)", "租金(元)", "续交租金(元)", "分期支付租金(元)", "司机费用(元)", "超时费用(元)",
         "超距费用(元)", "欠油费用(元)", "高速(元)", "上门送车费(元)", "事故救援费(元)", "停驶损失费(元)",
         "加速折旧费(元)", "备注费用1(元)", "备注费用2(元)", "费用总计(元)", "备注"});
    return excel::exportSheet(host.hostWidget(), pageSheet(*host.list(kPayments)->records(), map),
                              QStringLiteral("租金支付记录信息表"));
}

void settledToolbarClicked(PageHost& host, int button) {
    static const ContractToolbar page{"lstCusOrdHis", "frmHireHisSerach", "frmHireHisModify", Right::SettledModify,
                                      exportSettled, "结算合同信息"};
    contractToolbarClicked(host, page, button);
}

// 修改 does nothing here.
void paymentToolbarClicked(PageHost& host, int button) {
    static const ContractToolbar page{"lstZF", "frmZFSe", nullptr, std::nullopt, exportPayments, "租金费用支付信息"};
    contractToolbarClicked(host, page, button);
}

}  // namespace

}  // namespace zarv::app::hire

namespace zarv::app {

ZARV_PAGES(settledContracts) {
    pages.filler("结算合同信息", hire::fillSettled);
    pages.toolbar("Toolbar10", hire::settledToolbarClicked);
    pages.filler("租金费用支付信息", hire::fillPayments);
    pages.toolbar("Toolbar27", hire::paymentToolbarClicked);
}

}  // namespace zarv::app
