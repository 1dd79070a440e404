#include "app/desk/DeskPages.h"

#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

const QString kRescuePage = QStringLiteral("救援管理");
const QString kComplaintPage = QStringLiteral("投诉管理");
const QString kConsultationPage = QStringLiteral("咨询管理");

const QStringList kRescueColumns = {"HireID", "Customer", "Phone", "VehicleName", "SerialNumber", "Address",
                                    "JYNR",   "CLJG",     "Employee", "SLSJ",      "Descri"};
const QStringList kComplaintColumns = {"Customer", "Address", "Phone", "TSNR", "CLJG",
                                       "Employee", "SLSJ",    "KHYJ",  "Descri"};
const QStringList kConsultationColumns = {"LX", "MC", "DateOn", "ZXR", "Phone", "Descri"};

// The list's columns in their order under the given headers.
std::vector<ExportColumn> inOrder(const QStringList& headers) {
    std::vector<ExportColumn> out;
    for (int i = 0; i < headers.size(); ++i) out.push_back({headers[i], i});
    return out;
}

void fillRescues(const FillContext& c) {
    ZarvDBCall call;
    showRescues(c.list("lstJY"), c.headOffice ? call.ShowJiuYuan() : call.ShowJiuYuanR(c.shop));
}
void fillComplaints(const FillContext& c) {
    ZarvDBCall call;
    showComplaints(c.list("lstTS"), call.TSSearch());
}
void fillConsultations(const FillContext& c) {
    ZarvDBCall call;
    showConsultations(c.list("lstZX"), call.ShowZX());
}

QString exportRescues(PageHost& host) {
    static const std::vector<ExportColumn> map = inOrder({"合同编号", "客户名称", "联系电话", "车辆名称", "车牌号",
                                                          "救援地点", "救援内容", "处理结果", "经办人", "受理时间",
                                                          "备注"});
    return exportPage(host.hostWidget(), *host.list(kRescueList)->records(), QStringLiteral("救援信息表"), map);
}
QString exportComplaints(PageHost& host) {
    static const std::vector<ExportColumn> map = inOrder(
        {"客户名称", "地址", "联系电话", "投诉内容", "处理结果", "所属网点", "受理时间", "客户意见", "备注"});
    return exportPage(host.hostWidget(), *host.list(kComplaintList)->records(), QStringLiteral("投诉信息表"), map);
}
QString exportConsultations(PageHost& host) {
    static const std::vector<ExportColumn> map =
        inOrder({"咨询类型", "咨询内容", "咨询时间", "咨询人名称", "电话", "备注"});
    return exportPage(host.hostWidget(), *host.list(kConsultationList)->records(), QStringLiteral("咨询信息表"),
                      map);
}

void deleteRescue(PageHost& host) {
    deleteSelected(host, kRescueList, kRescuePage,
                   [](ZarvDBCall& call, int id) { call.DeleteJY(QString::number(id)); });
}
void deleteComplaint(PageHost& host) {
    deleteSelected(host, kComplaintList, kComplaintPage,
                   [](ZarvDBCall& call, int id) { call.DeleteTS(QString::number(id)); });
}
void deleteConsultation(PageHost& host) {
    deleteSelected(host, kConsultationList, kConsultationPage, [](ZarvDBCall& call, int id) { call.DeleteZX(id); });
}

void rescueToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstJY", "frmJYInput", "frmJYSe", "frmJYUpdate", exportRescues, deleteRescue};
    pageButtonClicked(host, page, button);
}
void complaintToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstTS", "frmTSInput", "frmTSSe", "frmTSUpdate", exportComplaints, deleteComplaint};
    pageButtonClicked(host, page, button);
}
void consultationToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstZX", "frmZY", "frmZXSe", "frmZX", exportConsultations, deleteConsultation};
    pageButtonClicked(host, page, button);
}

}  // namespace

void showRescues(PageList& list, const Collection<JiuYuan>& rows) { list.records()->setRecords(rows, kRescueColumns); }
void showComplaints(PageList& list, const Collection<TS>& rows) {
    list.records()->setRecords(rows, kComplaintColumns);
}
void showConsultations(PageList& list, const Collection<ZX>& rows) {
    list.records()->setRecords(rows, kConsultationColumns);
}

ZARV_PAGES(desk) {
    pages.filler("救援管理", fillRescues);
    pages.filler("投诉管理", fillComplaints);
    pages.filler("咨询管理", fillConsultations);
    pages.toolbar("Toolbar22", rescueToolbarClicked);
    pages.toolbar("Toolbar23", complaintToolbarClicked);
    pages.toolbar("Toolbar30", consultationToolbarClicked);
}

}  // namespace zarv::app
