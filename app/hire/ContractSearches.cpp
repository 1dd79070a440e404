/*
 * Runs the contract queries and puts what they find into the host page's list. The base window
 * gathers its boxes into a ContractConditions, and search() hands them to two virtual steps:
 * find() asks the database and showFound() writes the rows in the way of that page. The derived
 * windows differ in these two steps and in the list they name. The fillers of the due and overdue
 * pages need no window and go through static methods instead. Both ways pass through fill(), which
 * empties the list, makes a ZarvDBCall for the run and reports a failure.
 */
#include "app/hire/ContractSearches.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/hire/ContractPages.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "data/frame/Conditions.h"

namespace zarv::app::hire {

namespace {

// Gives one entry per returned vehicle, in the order of the call, and removes no duplicates. A
// failure is thrown on to the constructor, which reports it.
QStringList modelNames() {
    QStringList out;
    ZarvDBCall call;
    for (const Vehicle& v : call.ShowVehicleName1()) out << v.getVehicleName().toString();
    return out;
}

// The list cleared first, so that a failed run leaves it empty.
void fill(QWidget* w, PageList& list, const std::function<void(ZarvDBCall&)>& run) {
    list.records()->clear();
    // The call object is made inside the try, so a failure while setting it up is reported in the
    // same way as a failed query.
    try {
        ZarvDBCall call;
        run(call);
    } catch (const std::exception& e) {
        reportError(w, e);
    }
}

}  // namespace

// The constructor may connect search() but must not call it: find() and showFound() are pure
// virtual until the derived window is built.
ContractSearch::ContractSearch(const WindowContext& context, const char* name, const char* list)
    : FormDialog(context.parent, name, QStringLiteral("查询")), context_(context), list_(QString::fromLatin1(list)) {
    auto* top = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("查询条件"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    form_.rows(new QFormLayout(Frame1), {
                                            Field{"合同编号", "Text1"}.labelled("Label1"),
                                            Field{"客户编号", "Text2"}.labelled("Label2"),
                                            Field{"客户名称", "Text4"}.labelled("Label5"),
                                            Field{"车辆型号", "Combo1", Field::Editable}.labelled("Label3"),
                                            Field{"车牌号", "Text3"}.labelled("Label4"),
                                        });
    top->addWidget(Frame1);
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2", "Label7", "Label6"});
    top->addWidget(period_);
    QPushButton* Command5 = okCancel(this, top, "Command5", "Command6", QStringLiteral("查询"));
    connect(Command5, &QPushButton::clicked, this, &ContractSearch::search);
    // A failure leaves the model list unfilled but the window open; the box is editable, so a
    // model can still be typed.
    try {
        form_.setItems("Combo1", modelNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Typing runs the query; a model picked from the list waits for the next run.
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        connect(field(name), &QLineEdit::textChanged, this, &ContractSearch::search);
    // textEdited is sent for typing but not for text set by a pick or by code, while textChanged,
    // used for the four boxes above, is sent for both.
    connect(box("Combo1")->lineEdit(), &QLineEdit::textEdited, this, &ContractSearch::search);
}

ContractConditions ContractSearch::conditions() const {
    ContractConditions c;
    c.from = period_->from();
    c.to = period_->to();
    c.model = text("Combo1");
    c.pact = text("Text1");
    c.customerNumber = text("Text2");
    c.plate = text("Text3");
    c.customerName = text("Text4");
    // The shop comes from the session and not from a box, so the user of a shop cannot widen the
    // query to other shops by typing.
    if (!context_.session.isHeadOffice()) c.shop = context_.session.shop();
    return c;
}

void ContractSearch::search() {
    PageList* list = context_.hostList(list_);
    // Without the list on the host there is nowhere to show a result, so no query is run.
    if (!list) return;
    const ContractConditions c = conditions();
    // find() finishes before showFound() starts to write, so a query that throws leaves the list
    // empty and not half filled.
    fill(this, *list, [&](ZarvDBCall& call) { showFound(*list, find(call, c)); });
}

// --- Open contracts -------------------------------------------------------------------

frmOnHireSerach::frmOnHireSerach(const WindowContext& context)
    : ContractSearch(context, "frmOnHireSerach", "lstOnHire") {}

// The arguments are matched by position and most are plain strings, so swapping two of them still
// compiles but asks for the wrong thing.
Collection<CustomerOrder> frmOnHireSerach::find(ZarvDBCall& call, const ContractConditions& c) const {
    return call.ShowOnHireByWN(c.from, c.to, c.model, c.pact, c.customerNumber, c.plate, c.customerName, c.shop,
                               QString());
}

void frmOnHireSerach::showFound(PageList& list, const Collection<CustomerOrder>& found) const { onHireList(list, found); }

// Static, so a page filler can use it without building the query window; errors are therefore
// reported on the list's own window.
void frmOnHireSerach::ShowOnHireOrdByDate(PageList& list, int year, int month, int day) {
    fill(list.window(), list,
         [&](ZarvDBCall& call) { onHireList(list, call.ShowOnHireByDate(year, month, day)); });
}

void frmOnHireSerach::ShowOnHireOrdByDateR(PageList& list, int year, int month, int day, const QString& shop) {
    fill(list.window(), list,
         [&](ZarvDBCall& call) { onHireList(list, call.ShowOnHireByDateR(year, month, day, shop)); });
}

namespace {
// The overdue calls take the day as text, with month and day padded to two digits: the 5th of
// March ends in "-03-05".
QString dayText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
}  // namespace

void frmOnHireSerach::ShowOnHireOrdByDateOut(PageList& list, const QDate& date) {
    fill(list.window(), list, [&](ZarvDBCall& call) { onHireList(list, call.ShowOnHireByDateOut(dayText(date))); });
}

void frmOnHireSerach::ShowOnHireOrdByDateOutR(PageList& list, const QDate& date, const QString& shop) {
    fill(list.window(), list,
         [&](ZarvDBCall& call) { onHireList(list, call.ShowOnHireByDateOutR(dayText(date), shop)); });
}

// --- Settled contracts ------------------------------------------------------------------

frmHireHisSerach::frmHireHisSerach(const WindowContext& context)
    : ContractSearch(context, "frmHireHisSerach", "lstCusOrdHis") {}

Collection<CustomerOrder> frmHireHisSerach::find(ZarvDBCall& call, const ContractConditions& c) const {
    // Both ends of the period test the same column, giving a range that includes its limits. Texts
    // match as parts, but the shop has to match whole. With just a plate typed at a branch, two
    // conditions remain: the plate contained in SerialNumber and the shop equal to rshopname.
    ConditionList list;
    addWhenGiven(list, "dateon", Compare::NotBefore, c.from);
    addWhenGiven(list, "dateon", Compare::NotAfter, c.to);
    addWhenGiven(list, "vehiclename", Compare::Contains, c.model);
    addWhenGiven(list, "pactid", Compare::Contains, c.pact);
    addWhenGiven(list, "customerNumber", Compare::Contains, c.customerNumber);
    addWhenGiven(list, "SerialNumber", Compare::Contains, c.plate);
    addWhenGiven(list, "customername", Compare::Contains, c.customerName);
    addWhenGiven(list, "rshopname", Compare::Equals, c.shop);
    return call.ShowCustomerOrderHisWN(list);
}

void frmHireHisSerach::showFound(PageList& list, const Collection<CustomerOrder>& found) const {
    settledList(list, found);
}

// --- Rent payments ------------------------------------------------------------------------

frmZFSe::frmZFSe(const WindowContext& context) : ContractSearch(context, "frmZFSe", "lstZF") {}

// Takes the same conditions in the same order as the open contracts' call, but ends at the shop,
// without the extra text.
Collection<CustomerOrder> frmZFSe::find(ZarvDBCall& call, const ContractConditions& c) const {
    return call.ShowCustomerZFHisWN(c.from, c.to, c.model, c.pact, c.customerNumber, c.plate, c.customerName, c.shop);
}

void frmZFSe::showFound(PageList& list, const Collection<CustomerOrder>& found) const { paymentList(list, found); }

}  // namespace zarv::app::hire

namespace zarv::app {

namespace {

// The pages of the open contracts due back today and overdue at today's date.
void fillDue(const FillContext& c) {
    PageList& list = c.list("lstOnHire");
    // The due queries take year, month and day as separate numbers, so the page's date is split
    // here; the overdue ones below take it whole.
    const QDate d = c.today;
    if (c.headOffice)
        hire::frmOnHireSerach::ShowOnHireOrdByDate(list, d.year(), d.month(), d.day());
    else
        hire::frmOnHireSerach::ShowOnHireOrdByDateR(list, d.year(), d.month(), d.day(), c.shop);
}

void fillOverdue(const FillContext& c) {
    PageList& list = c.list("lstOnHire");
    if (c.headOffice)
        hire::frmOnHireSerach::ShowOnHireOrdByDateOut(list, c.today);
    else
        hire::frmOnHireSerach::ShowOnHireOrdByDateOutR(list, c.today, c.shop);
}

}  // namespace

// Both pages show lstOnHire. The older print tells them apart by the caption of Frame11, which
// onHireCaption() compares with these same texts, so a renamed caption has to change there too.
ZARV_PAGES(contractDates) {
    pages.filler("到期合同信息", fillDue);
    pages.filler("逾期合同信息", fillOverdue);
}

// Windows are opened by these strings, and the contract toolbar names its query window the same
// way, so the spelling must stay alike in both places.
ZARV_WINDOWS(contractSearches) {
    windows.add<hire::frmOnHireSerach>("frmOnHireSerach");
    windows.add<hire::frmHireHisSerach>("frmHireHisSerach");
    windows.add<hire::frmZFSe>("frmZFSe");
}

}  // namespace zarv::app
