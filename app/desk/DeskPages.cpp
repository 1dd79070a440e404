/*
 * Gives the main window its rescue, complaint and consultation pages: the columns, what fills
 * them, and what their buttons do. The registration at the end hands over tables and function
 * pointers, which are called later with the page's host or fill context. Rows go into a list
 * through the show functions, which the search windows call too, so a search result and a refill
 * replace each other in the same list. Lists, windows and toolbars are found by name, so a string
 * changed here must be changed wherever else it is used.
 */
#include "app/desk/DeskPages.h"

#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

// The deletes use these page names. The same texts are written out again where the fillers are
// registered, so a renamed page has to be changed in both places.
const QString kRescuePage = QStringLiteral("救援管理");
const QString kComplaintPage = QStringLiteral("投诉管理");
const QString kConsultationPage = QStringLiteral("咨询管理");

void fillRescues(const FillContext& c) {
    ZarvDBCall call;
    // Head office gets the rescues of all shops, another user those of the shop in the context.
    // The complaint and consultation fillers make no such distinction.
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

QString exportRescues(PageHost& host) { return exportPage(host, kRescueList); }
QString exportComplaints(PageHost& host) { return exportPage(host, kComplaintList); }
QString exportConsultations(PageHost& host) { return exportPage(host, kConsultationList); }

void deleteRescue(PageHost& host) {
    // deleteSelected supplies the id as a number. DeleteJY and DeleteTS take it as text, hence the
    // conversion, while DeleteZX takes the number itself.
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
    // The names go by position: the list, then the windows for a new record, the search and the
    // change, then export and delete. Swapping two of them would still compile and open the wrong
    // window.
    static const PageButtons page{"lstJY", "frmJYInput", "frmJYSe", "frmJYUpdate", exportRescues, deleteRescue};
    pageButtonClicked(host, page, button);
}
void complaintToolbarClicked(PageHost& host, int button) {
    // A new complaint starts at the customer-number entry, not at the acceptance, which needs a
    // known customer first.
    static const PageButtons page{"lstTS", "frmTSInput", "frmTSSe", "frmTSUpdate", exportComplaints, deleteComplaint};
    pageButtonClicked(host, page, button);
}
void consultationToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstZX", "frmZY", "frmZXSe", "frmZX", exportConsultations, deleteConsultation};
    pageButtonClicked(host, page, button);
}

}  // namespace

void showRescues(PageList& list, const Collection<JiuYuan>& rows) { fillList(list, rows); }
void showComplaints(PageList& list, const Collection<TS>& rows) { fillList(list, rows); }
void showConsultations(PageList& list, const Collection<ZX>& rows) { fillList(list, rows); }

ZARV_PAGES(desk) {
    using older::Gate;
    using older::Kind;
    using older::kEmptyList;
    // A column pairs its caption with the name of a record field. The window named after the
    // columns is the one that changes a record of this list.
    pages.list({.name = "lstJY",
                .columns = {{"合同编号", "HireID"}, {"客户名称", "Customer"}, {"联系电话", "Phone"}, {"车辆名称", "VehicleName"},
                             {"车牌号", "SerialNumber"}, {"救援地点", "Address"}, {"救援内容", "JYNR"}, {"处理结果", "CLJG"},
                             {"经办人", "Employee"}, {"受理时间", "SLSJ"}, {"备注", "Descri"}},
                .sorts = false, .window = "frmJYUpdate", .exportFile = "救援信息表"});
    // The telephone column is headed 电话 on screen and 联系电话 in the export. Employee is shown as
    // 所属网点 here, as in the complaint's change window.
    pages.list({.name = "lstTS",
                .columns = {{"客户名称", "Customer"}, {"地址", "Address"}, col("电话", "Phone").exportAs("联系电话"),
                             {"投诉内容", "TSNR"}, {"处理结果", "CLJG"}, {"所属网点", "Employee"}, {"受理时间", "SLSJ"},
                             {"客户意见", "KHYJ"}, {"备注", "Descri"}},
                .sorts = false, .window = "frmTSUpdate", .exportFile = "投诉信息表"});
    pages.list({.name = "lstZX",
                .columns = {{"咨询类型", "LX"}, {"咨询内容", "MC"}, {"咨询时间", "DateOn"}, {">咨询人名称", "ZXR"},
                             {"电话", "Phone"}, {"备注", "Descri"}},
                .sorts = false, .window = "frmZX", .empty = kEmptyList, .exportFile = "咨询信息表"});
    // The index of an entry isn't its button number: index 2 is gated by button 3 and index 3 by
    // button 4, while index 5 goes with button 5. The view at index 1 has no gate.
    pages.older({
        {.list = "lstJY", .index = 1, .kind = Kind::Window, .target = "frmJYShow", .needsId = true},
        {.list = "lstJY", .index = 2, .kind = Kind::Window, .target = "frmJYUpdate", .needsId = true,
         .gate = Gate::onButton(3)},
        {.list = "lstJY", .index = 3, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "救援信息表"},
        {.list = "lstJY", .index = 5, .kind = Kind::Live, .button = 5, .needsId = true, .gate = Gate::onButton(5)},
    });
    pages.filler("救援管理", fillRescues);
    pages.filler("投诉管理", fillComplaints);
    pages.filler("咨询管理", fillConsultations);
    pages.toolbar("Toolbar22", rescueToolbarClicked);
    pages.toolbar("Toolbar23", complaintToolbarClicked);
    pages.toolbar("Toolbar30", consultationToolbarClicked);
    // Every complaint, whatever the shop.
    pages.olderFiller("TSShowR",
                      listFiller(kComplaintList, [](ZarvDBCall& call, const QString&) { return call.TSSearch(); }));
}

}  // namespace zarv::app
