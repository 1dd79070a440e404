/*
 * Keeps the traffic violations page: its list, its toolbar, and the dialogs that add, change and
 * search records. ViolationForm builds the fields and checks that adding and changing share;
 * frmWZAdd stores them under a number drawn from numbers_, and frmWZMo loads a stored record and
 * sends back edits. Both refill the page after a successful save. frmWZSe works differently: it
 * stays open and writes its results straight into the page's own list.
 */
#include "app/fleetops/ViolationPage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/main/PageButtons.h"
#include "app/main/PageDialogs.h"
#include "app/main/PageExport.h"
#include "app/main/PageHost.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"
#include "data/fleet/ViolationLedger.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kViolationList = QStringLiteral("lstWZ");
const QString kFormatError = QStringLiteral("数据格式不正确");

// Shared by the page's filler and by the search, so both fill the list the same way. The pointer
// must not be null; search tests it first.
void showViolations(PageList* list, const Collection<WZ>& rows) { fillList(*list, rows); }

}  // namespace

// --- The page ------------------------------------------------------------------

void fillViolations(const FillContext& c) {
    ZarvDBCall call;
    showViolations(&c.list("lstWZ"), call.ShowWZ());
}

QString exportViolations(PageHost& host) { return exportPage(host, kViolationList); }

void deleteViolation(PageHost& host) {
    // The qualified name calls the function in namespace zarv that deletes by id, not this one,
    // which takes the page's host.
    deleteSelected(host, kViolationList, kViolationPage,
                   [](ZarvDBCall& call, int id) { zarv::deleteViolation(call, QString::number(id)); });
}

void violationToolbarClicked(PageHost& host, int button) {
    // The entries go by position: list, then the windows for adding, searching and changing, then
    // export and deletion. The object is built on the first click and kept for later ones.
    static const PageButtons page{"lstWZ", "frmWZAdd", "frmWZSe", "frmWZMo", exportViolations, deleteViolation};
    pageButtonClicked(host, page, button);
}

ZARV_PAGES(violations) {
    pages.list({.name = "lstWZ",
                .columns = {{"编号", "BH"}, {"车牌号", "SN"}, {"违章时间", "DateOn"}, {"地点", "DD"}, {"原因", "YY"},
                             {"处理地点", "CLDD"}, {"违章金额", "WZJE"}, {"责任人", "ZRR"}, {"处理方法", "CLFF"},
                             {"收款金额", "SKJE"}, {"备注", "Descri"}},
                .sorts = false, .exportFile = "违章信息表"});
    pages.filler("交通违章记录", fillViolations);
    pages.toolbar("Toolbar29", violationToolbarClicked);
}

// --- The entry and the change -------------------------------------------------------

ViolationForm::ViolationForm(const WindowContext& context, const char* name, const QString& caption)
    : FormDialog(context.parent, name, caption), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The column names tie each box to the record that frmWZMo loads. frmWZAdd loads none, so its
    // amounts start from the default 0.00.
    FormGrid(form_, grid, 2).addAll({
        {"车牌号", "Text1", Field::Text, "SN", 50},
        {"违章时间", "DTPicker1", Field::Date, "DateOn"},
        Field{"地点", "Text2", Field::Text, "DD", 150}.spanning(2),
        Field{"原因", "Text3", Field::Text, "YY", 150}.spanning(2),
        {"处理地点", "Text4", Field::Text, "CLDD", 120},
        {"责任人", "Text5", Field::Text, "ZRR", 30},
        {"违章金额", "Text6", Field::Money, "WZJE", 30, QStringLiteral("0.00")},
        {"处理方法", "Text7", Field::Text, "CLFF", 30},
        {"收款金额", "Text8", Field::Money, "SKJE", 30, QStringLiteral("0.00")},
        Field{"备注", "Text9", Field::Text, "Descri", 100}.spanning(2),
    });
    top->addLayout(grid);
    Label11 = pickedLabel("Label11", this);
    top->addWidget(Label11);
    Command1 = okCancel(this, top, "Command1", "Command2");
    // An amount that is no number, an emptied box included, is refused and starts again at 0.
    for (const char* name : {"Text6", "Text8"}) {
        QLineEdit* amount = field(name);
        // Setting "0" fires textChanged again and enters this handler a second time, where "0"
        // passes as an amount and ends the chain. Typing "12a" thus gives one message and a box
        // holding 0. The signal also fires for text set by code, so amounts loaded by frmWZMo pass
        // through here too.
        connect(amount, &QLineEdit::textChanged, this, [this, amount](const QString& t) {
            if (typedAmount(t)) return;
            ui::info(this, kFormatError);
            amount->setText(QStringLiteral("0"));
        });
    }
}

// The label is where the number is kept, not just shown: frmWZAdd::save stores the violation under
// this text.
QString ViolationForm::number() const { return Label11->text(); }

bool ViolationForm::passesAndConfirms(const QString& question) {
    // The question comes only after the checks have passed. Amounts are tested trimmed, as
    // values() hands them on, so " 5 " is accepted and stored as "5".
    return form_.passes({
               {"Text1", rule::empty, QStringLiteral("车牌号不能为空")},
               {"Text5", rule::empty, QStringLiteral("责任人不能为空")},
               {"Text6", [](const QString& t) { return rule::notNumber(t.trimmed()); }, kFormatError},
               {"Text8", [](const QString& t) { return rule::notNumber(t.trimmed()); }, kFormatError},
           }) &&
           confirm(this, question);
}

Violation ViolationForm::values() const {
    // The values go into Violation by position, so their order has to follow its members; a swap
    // of two texts would still compile.
    return {text("Text1"), text("DTPicker1"), text("Text2"), text("Text3"), text("Text4"),
            text("Text5"), text("Text6").trimmed(), text("Text7"), text("Text8").trimmed(), text("Text9")};
}

frmWZAdd::frmWZAdd(const WindowContext& context) : ViolationForm(context, "frmWZAdd", QStringLiteral("新增")) {
    connect(Command1, &QPushButton::clicked, this, &frmWZAdd::save);
    Label11->setText(numbers_.next());
}

// Without a connection the number is kept, since it was not tried. After a failed write the dialog
// stays open with its entries under a new number, so the user can simply save again.
void frmWZAdd::save() {
    if (!context_.allows(Right::ViolationAdd, this)) return;
    if (!passesAndConfirms(QStringLiteral("您是否确定要添加该项记录"))) return;
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        addViolation(call, number(), values());
    } catch (const std::exception& e) {
        reportError(this, e);
        // Nothing was stored; the next save goes under a number not yet tried.
        Label11->setText(numbers_.next());
        return;
    }
    context_.refill(this, kViolationPage);
    accept();
}

frmWZMo::frmWZMo(const WindowContext& context)
    : ViolationForm(context, "frmWZMo", QStringLiteral("修改")), mayChange_(context.session.holds(Right::ViolationModify)) {
    connect(Command1, &QPushButton::clicked, this, &frmWZMo::save);
    // The number comes with every load, a save's refusal included.
    form_.onLoad([this](const Record& r) { Label11->setText(r.text(QStringLiteral("BH"))); });
    try {
        ZarvDBCall call;
        for (const WZ& r : call.ShowWZID(QString::number(context_.id()))) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // The right is read once at opening to decide whether the window is for viewing only; save
    // asks for it again.
    if (!mayChange_) viewOnly({Command1});
}

void frmWZMo::save() {
    // An id of 0 means that no violation stands behind the window, so there is nothing to change.
    if (!context_.allows(Right::ViolationModify, this) || context_.id() == 0) return;
    if (!passesAndConfirms(QStringLiteral("您是否确定要修改该项记录"))) return;
    // A value left as it was loaded is written as stored now: a plate change since the window
    // opened has carried the violation to the vehicle's plate now.
    std::vector<FieldEdit> edits;
    // A field left out of this list would still be shown and editable, but its change would not be
    // written.
    for (const char* name :
         {"Text1", "DTPicker1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
        edits.push_back(form_.edit(name));
    storeThenRefill(this, context_, QString(),
                    [&](ZarvDBCall& call) {
                        form_.reloadingOnStale([&] { modifyViolation(call, QString::number(context_.id()), edits); });
                    },
                    kViolationPage);
}

// --- 查询 ----------------------------------------------------------------------------

frmWZSe::frmWZSe(const WindowContext& context)
    : FormDialog(context.parent, "frmWZSe", QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("查询条件"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Text3 is the plate and Text1 the person responsible, and the query takes them in the
    // opposite order, person first.
    form_.rows(new QFormLayout(Frame1), {{"车牌号", "Text3"}, {"责任人", "Text1"}});
    top->addWidget(Frame1);
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2"}, PeriodBar::TickAbove);
    top->addWidget(period_);
    QPushButton* Command5 = okCancel(this, top, "Command5", "Command6", QStringLiteral("查询"));
    connect(Command5, &QPushButton::clicked, this, &frmWZSe::search);
    // Each change of a text runs the search; the dates wait for the next one.
    connect(field("Text3"), &QLineEdit::textChanged, this, &frmWZSe::search);
    connect(field("Text1"), &QLineEdit::textChanged, this, &frmWZSe::search);
}

// Does nothing when the host has no violations list. Because text changes start it too, a plate
// typed as six single characters runs six queries, each with the dates set at that moment.
void frmWZSe::search() {
    PageList* list = context_.hostList(kViolationList);
    if (!list) return;
    // Outside head office the query gets the session's own shop; head office passes none.
    const QString shop = context_.session.isHeadOffice() ? QString() : context_.session.shop();
    try {
        // Clearing comes before the query, so a search that fails leaves no earlier rows that
        // could be taken for its result.
        list->records()->clear();
        ZarvDBCall call;
        showViolations(list, call.ShowWZWN(period_->from().toString(), period_->to().toString(), text("Text1"), text("Text3"),
                                     shop));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// violationToolbarClicked names these three windows in its PageButtons, so the names have to
// agree.
ZARV_WINDOWS(violations) {
    windows.add<frmWZAdd>("frmWZAdd");
    windows.add<frmWZMo>("frmWZMo");
    windows.add<frmWZSe>("frmWZSe");
}

}  // namespace zarv::app
