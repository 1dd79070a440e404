#include "app/insurance/AccidentPage.h"

#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "app/main/Pages.h"
#include "app/main/Session.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

QString accidentList(AccidentKind kind) {
    return kind == AccidentKind::Employee ? QStringLiteral("lstAccE") : QStringLiteral("lstAccC");
}

const QStringList& accidentColumns(AccidentKind kind) {
    static const auto columns = [](const char* person) {
        return QStringList{"BH",         "SerialNumber", QLatin1String(person), "HappenDate", "VLossLevel",
                           "VLossMoney", "PLossLevel",   "PLossMoney",          "DSZFY",      "QTFY",
                           "Site",       "Reason",       "PoliceSlant",         "CountSlant", "SafetyName",
                           "PFJE",       "CE",           "Descri"};
    };
    static const QStringList employee = columns("EmployeeName");
    static const QStringList customer = columns("CustomerName");
    return kind == AccidentKind::Employee ? employee : customer;
}

void fillAccidentList(PageList& list, AccidentKind kind, const Session& session) {
    ZarvDBCall call;
    const bool all = session.isHeadOffice();
    const QString shop = session.shop();
    list.records()->setRecords(kind == AccidentKind::Employee ? (all ? call.ShowAccidentE() : call.ShowAccidentER(shop))
                                                              : (all ? call.ShowAccidentC() : call.ShowAccidentCR(shop)),
                               accidentColumns(kind));
}

QString exportAccidents(PageHost& host, AccidentKind kind) {
    // The number under "编号", then each column under its own caption.
    static const QStringList captions = {"车牌号",   "责任人",   "发生日期",       "车损(违章)情况", "费用总额(元)",
                                         "人员状况", "医疗费用(元)", "第三者费用(元)", "其他费用(元)",   "事故地点",
                                         "事故原因", "交警意见", "法院意见",       "投保公司",       "赔付金额(元)",
                                         "差额(元)", "备注"};
    std::vector<ExportColumn> map;
    for (int i = 0; i < captions.size(); ++i) map.push_back({captions[i], i + 1});
    return exportPage(host.hostWidget(), *host.list(accidentList(kind))->records(), QStringLiteral("事故救援记录信息表"),
                      map, 0);
}

void deleteAccident(PageHost& host, AccidentKind kind) {
    const QString list = accidentList(kind);
    deleteSelected(host, list, kAccidentPage,
                   [kind](ZarvDBCall& call, int id) { removeAccident(call, kind, QString::number(id)); });
}

namespace {

void fillAccidents(const FillContext& c) {
    const Session& s = c.host.session();
    fillAccidentList(c.list("lstAccC"), AccidentKind::Customer, s);
    fillAccidentList(c.list("lstAccE"), AccidentKind::Employee, s);
}

QString exportEmployeeAccidents(PageHost& host) { return exportAccidents(host, AccidentKind::Employee); }
QString exportCustomerAccidents(PageHost& host) { return exportAccidents(host, AccidentKind::Customer); }
void deleteEmployeeAccident(PageHost& host) { deleteAccident(host, AccidentKind::Employee); }
void deleteCustomerAccident(PageHost& host) { deleteAccident(host, AccidentKind::Customer); }

void employeeToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstAccE", "frmAccidentEAdd", "frmAccidentESerach", "frmAccidentEModify",
                                  exportEmployeeAccidents, deleteEmployeeAccident};
    pageButtonClicked(host, page, button);
}

void customerToolbarClicked(PageHost& host, int button) {
    static const PageButtons page{"lstAccC", "frmAccidentCAdd", "frmAccidentCSerach", "frmAccidentCModify",
                                  exportCustomerAccidents, deleteCustomerAccident};
    pageButtonClicked(host, page, button);
}

}  // namespace

ZARV_PAGES(accidents) {
    pages.filler("事故救援记录", fillAccidents);
    pages.toolbar("Toolbar18", employeeToolbarClicked);
    pages.toolbar("Toolbar19", customerToolbarClicked);
}

}  // namespace zarv::app
