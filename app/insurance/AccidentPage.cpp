/*
 * Supplies the accident page, which holds one list for employees' accidents and one for
 * customers'. AccidentKind selects the list name, the query and the record to remove, so filling,
 * exporting and deleting are written once for both. Thin wrappers fix the kind wherever a plain
 * function of the host is needed. The registration block at the end ties columns, menu entries,
 * filler and toolbars together by list name, so these names must match throughout.
 */
#include "app/insurance/AccidentPage.h"

#include "app/common/PageList.h"
#include "app/main/PageButtons.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "app/main/Session.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

// Export and delete find their list by this name, so it must equal the names under which the two
// lists are registered below.
QString accidentList(AccidentKind kind) {
    return kind == AccidentKind::Employee ? QStringLiteral("lstAccE") : QStringLiteral("lstAccC");
}


void fillAccidentList(PageList& list, AccidentKind kind, const Session& session) {
    ZarvDBCall call;
    // Head office sees the accidents of all shops; any other session sees only those of its own
    // shop.
    const bool all = session.isHeadOffice();
    const QString shop = session.shop();
    // Exactly one of the four queries runs. A customer list opened at a branch, for example, uses
    // ShowAccidentCR with that shop. The results meet in one conditional expression, so they need
    // a common type.
    fillList(list, kind == AccidentKind::Employee ? (all ? call.ShowAccidentE() : call.ShowAccidentER(shop))
                                                  : (all ? call.ShowAccidentC() : call.ShowAccidentCR(shop)));
}

QString exportAccidents(PageHost& host, AccidentKind kind) { return exportPage(host, accidentList(kind)); }

void deleteAccident(PageHost& host, AccidentKind kind) {
    const QString list = accidentList(kind);
    // The lambda holds only the kind; the connection and the selected record's ID come from
    // deleteSelected(). removeAccident() takes the ID as text, hence the conversion.
    deleteSelected(host, list, kAccidentPage,
                   [kind](ZarvDBCall& call, int id) { removeAccident(call, kind, QString::number(id)); });
}

namespace {

// Both lists are filled together, whichever of them asked for the refresh. Nothing is caught here,
// so a failure in the first fill skips the second and passes on to the caller.
void fillAccidents(const FillContext& c) {
    const Session& s = c.host.session();
    fillAccidentList(c.list("lstAccC"), AccidentKind::Customer, s);
    fillAccidentList(c.list("lstAccE"), AccidentKind::Employee, s);
}

// PageButtons takes handlers that receive nothing but the host, so these four wrappers bind the
// kind by name.
QString exportEmployeeAccidents(PageHost& host) { return exportAccidents(host, AccidentKind::Employee); }
QString exportCustomerAccidents(PageHost& host) { return exportAccidents(host, AccidentKind::Customer); }
void deleteEmployeeAccident(PageHost& host) { deleteAccident(host, AccidentKind::Employee); }
void deleteCustomerAccident(PageHost& host) { deleteAccident(host, AccidentKind::Customer); }

void employeeToolbarClicked(PageHost& host, int button) {
    // Built at the first click and reused for later ones. The values go by position: list, add
    // window, search window, modify window, export, delete.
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
    using older::Gate;
    using older::Kind;
    // The number under "编号", then each column under its own caption.
    pages.list({.name = "lstAccE",
                .columns = {col("编号", "BH").number(), {"车牌号", "SerialNumber"}, {"责任人", "EmployeeName"},
                             {"发生日期", "HappenDate"}, {"车损(违章)情况", "VLossLevel"}, {">费用总额(元)", "VLossMoney"},
                             {"人员状况", "PLossLevel"}, {">医疗费用(元)", "PLossMoney"}, {"第三者费用(元)", "DSZFY"},
                             {"其他费用(元)", "QTFY"}, {"事故地点", "Site"}, {"事故原因", "Reason"}, {"交警意见", "PoliceSlant"},
                             {"法院意见", "CountSlant"}, {"投保公司", "SafetyName"}, {">赔付金额(元)", "PFJE"},
                             {"差额(元)", "CE"}, {"备注", "Descri"}},
                .window = "frmAccidentEModify", .exportFile = "事故救援记录信息表"});
    // The columns equal those of the employee list except for the responsible person, read here
    // from CustomerName instead of EmployeeName. A column added to one list usually belongs in the
    // other too.
    pages.list({.name = "lstAccC",
                .columns = {col("编号", "BH").number(), {"车牌号", "SerialNumber"}, {"责任人", "CustomerName"},
                             {"发生日期", "HappenDate"}, {"车损(违章)情况", "VLossLevel"}, {">费用总额(元)", "VLossMoney"},
                             {"人员状况", "PLossLevel"}, {">医疗费用(元)", "PLossMoney"}, {"第三者费用(元)", "DSZFY"},
                             {"其他费用(元)", "QTFY"}, {"事故地点", "Site"}, {"事故原因", "Reason"}, {"交警意见", "PoliceSlant"},
                             {"法院意见", "CountSlant"}, {"投保公司", "SafetyName"}, {">赔付金额(元)", "PFJE"},
                             {"差额(元)", "CE"}, {"备注", "Descri"}},
                .window = "frmAccidentCModify", .exportFile = "事故救援记录信息表"});
    // The same eight for the staff's accidents and the customers'.
    const struct {
        // All six members are plain strings filled by position, so two swapped names would still
        // compile and open the wrong window.
        const char* list;
        const char* add;
        const char* search;
        const char* modify;
        const char* open;
        const char* print;
    } kinds[] = {
        {"lstAccE", "frmAccidentEAdd", "frmAccidentESerach", "frmAccidentEModify", "frmAccidentEOpen", "frmAccidentEPrint"},
        {"lstAccC", "frmAccidentCAdd", "frmAccidentCSerach", "frmAccidentCModify", "frmAccidentCOpen", "frmAccidentCPrint"},
    };
    // Each pass registers eight entries for one list, sixteen in all. The gate number is a toolbar
    // button, not the entry's own index: entries 5 and 8 both follow button 4, and entry 6 follows
    // button 5. Entries 4 and 7 have no gate. Entries 3, 4 and 6 act on one record and therefore
    // need an ID.
    for (const auto& k : kinds)
        pages.older({
            {.list = k.list, .index = 1, .kind = Kind::Window, .target = k.add, .gate = Gate::onButton(1)},
            {.list = k.list, .index = 2, .kind = Kind::Window, .target = k.search, .gate = Gate::onButton(2)},
            {.list = k.list, .index = 3, .kind = Kind::Window, .target = k.modify, .needsId = true,
             .gate = Gate::onButton(3)},
            {.list = k.list, .index = 4, .kind = Kind::Window, .target = k.open, .needsId = true},
            {.list = k.list, .index = 5, .kind = Kind::Window, .target = k.print, .gate = Gate::onButton(4)},
            {.list = k.list, .index = 6, .kind = Kind::Live, .button = 5, .needsId = true, .gate = Gate::onButton(5)},
            {.list = k.list, .index = 7, .kind = Kind::Refill, .target = "事故救援记录"},
            {.list = k.list, .index = 8, .kind = Kind::Export, .gate = Gate::onButton(4), .fileName = "事故违章表"},
        });
    // The name must equal the target of entry 7 above, which is how that entry finds this filler.
    pages.filler("事故救援记录", fillAccidents);
    // Each toolbar serves one list: Toolbar18 the employees' accidents, Toolbar19 the customers'.
    // Swapping the handlers would make the buttons act on the other list.
    pages.toolbar("Toolbar18", employeeToolbarClicked);
    pages.toolbar("Toolbar19", customerToolbarClicked);
}

}  // namespace zarv::app
