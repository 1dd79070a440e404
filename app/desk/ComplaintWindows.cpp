/*
 * Takes a complaint from a typed customer number to a stored record, and lets a stored one be
 * changed, viewed, printed or searched for. The entry window looks the number up and opens the
 * acceptance over itself; acceptance and change write through confirmedWrite and close once the
 * page behind them has been refilled. Both and the view share one set of boxes, whose names
 * (Text3, Combo1) tie the layout to the checks and to the argument order of the database calls.
 * The search keeps no rows itself but fills the complaint list of the page that opened it.
 */
#include "app/desk/ComplaintWindows.h"

#include <QComboBox>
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
#include "app/desk/DeskPages.h"
#include "app/desk/DeskWindows.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

frmTSInput::frmTSInput(const WindowContext& context)
    : FormDialog(context.parent, "frmTSInput", QStringLiteral("请输入")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    form_.rows(rows, {{"客户编号", "Text1"}});
    top->addLayout(rows);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
    QPushButton* find = button(QStringLiteral("查找"), "Command3", this);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1", this);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2", this);
    ok->setDefault(true);
    top->addLayout(buttonRow({find, ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &frmTSInput::confirm);
    connect(find, &QPushButton::clicked, this, &frmTSInput::find);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The hidden Label2 holds the outcome of the lookup: the ID of the last customer found, or nothing
// when no row came back. A failed query returns from the catch, so a database error isn't also
// reported as an unknown number.
void frmTSInput::confirm() {
    // The window stays open after an unknown number. Without this an ID left from an earlier
    // lookup would let the next unknown number through.
    Label2->clear();
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerIDByCuNumber(text("Text1"))) Label2->setText(c.getID().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    if (Label2->text().isEmpty()) {
        ui::info(this, QStringLiteral("未知的客户编号，请确认该用户已注册"));
        return;
    }
    // The acceptance gets the typed number, not the ID found, and looks the customer up again
    // itself. It lives on the stack, so runModal must not return before the window is done with.
    // The entry isn't closed afterwards, and another number can be typed.
    frmTSSL acceptance(context_.over(this), text("Text1"));
    runModal(acceptance);
}

void frmTSInput::find() {
    frmTSCZ finder(this, field("Text1"));
    runModal(finder);
}

frmTSCZ::frmTSCZ(QWidget* parent, QLineEdit* target)
    : NumberFinder(parent, "frmTSCZ", target, {{"客户编号", "Text1"}, {"客户名称", "Text2"}, {"手机号", "Text3"}},
                   {{"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"}, {"手机号", "Dphone"}},
                   "CustomerNumber") {
    // Fills the list as the window opens, with the conditions still as built. A virtual call from
    // a constructor reaches this class's own search, so an override in a further subclass would
    // not run here.
    search();
}

// The customers of every shop.
void frmTSCZ::search() {
    try {
        ZarvDBCall call;
        lstCU->fill(call.HTSearchByWN1(text("Text1"), text("Text2"), text("Text3")), QString::fromLatin1(number_));
    } catch (const std::exception& e) {
        // A failed search empties the list, so rows of an earlier search don't pass for the result
        // of this one.
        lstCU->records()->clear();
        reportError(this, e);
    }
}

namespace {

// The complaint's boxes in the order of the acceptance and the change; the view
// has the telephone before the address and the opinion before the shop.
std::vector<Field> complaintBoxes(bool view) {
    // One box and one column, Employee, under two captions: the view calls it 经办人, the acceptance
    // and the change 所属网点.
    const Field shop = {view ? "经办人" : "所属网点", "Combo1", Field::PickOnly, "Employee"};
    const Field address = Field{"地址", "Text6", Field::Text, "Address"}.disabled();
    const Field phone = Field{"联系电话", "Text2", Field::Text, "Phone"}.disabled();
    const Field opinion = Field{"客户意见", "Text5", Field::Text, "KHYJ", 50}.spanning(2);
    const Field time = {"受理时间", "Text8", Field::Text, "SLSJ"};
    std::vector<Field> boxes = {Field{"客户名称", "Text1", Field::Text, "Customer"}.disabled(),
                                view ? phone : address,
                                view ? address : phone,
                                Field{"投诉内容", "Text3", Field::Lines, "TSNR", 100}.spanning(2),
                                Field{"处理结果", "Text4", Field::Text, "CLJG", 100}.spanning(2)};
    // The view ends up as Text1, Text2, Text6, Text3, Text4, Text5, Combo1, Text8, Text9; the
    // other two windows as Text1, Text6, Text2, Text3, Text4, Combo1, Text8, Text5, Text9. Checks
    // and writes go by box name, so the order affects the layout alone.
    if (view)
        boxes.insert(boxes.end(), {opinion, shop, time});
    else
        boxes.insert(boxes.end(), {shop, time, opinion});
    boxes.push_back(Field{"备注", "Text9", Field::Text, "Descri", 100}.spanning(2));
    return boxes;
}

}  // namespace

ComplaintForm::ComplaintForm(const char* name, const QString& title, const WindowContext& context, bool view)
    : FormDialog(context.parent, name, title), context_(context) {
    // Made with the window as parent, this becomes its layout(). The derived constructors cast
    // layout() to QBoxLayout to append their buttons, so it has to stay a box layout.
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 2).addAll(complaintBoxes(view));
    top->addLayout(grid);
}

// Runs from the constructors of the change and the view. When no row is found or the query fails,
// the window still opens, with its boxes as they were.
void ComplaintForm::loadSelected() {
    try {
        ZarvDBCall call;
        for (const TS& r : call.TSSearchByID(context_.id())) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

frmTSSL::frmTSSL(const WindowContext& context, const QString& customerNumber)
    : ComplaintForm("frmTSSL", QStringLiteral("投诉受理"), context, false) {
    // Command2 is the OK button and Command1 the cancel, the other way round from the
    // customer-number entry.
    QPushButton* ok = okCancel(this, static_cast<QBoxLayout*>(layout()), "Command2", "Command1");
    connect(ok, &QPushButton::clicked, this, &frmTSSL::save);
    fillShop(form_, context_.session, "Combo1", this);
    try {
        ZarvDBCall call;
        // The customer's name, address and phone go into boxes the clerk can't edit. Should
        // several customers share the number, the last one read stays.
        for (const Customer& c : call.ShowCustomersByNumber(customerNumber)) {
            setText("Text1", c.getCustomerName().toString());
            setText("Text6", c.getAddress().toString());
            setText("Text2", c.getPhone().toString());
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    setText("Text8", now());
}

void frmTSSL::save() {
    if (!form_.passes({{"Text3", rule::empty, QStringLiteral("投诉内容不能为空")},
                       {"Combo1", rule::empty, QStringLiteral("所属网点不能为空")},
                       {"Text8", notWhen, QStringLiteral("类型错误")}}))
        return;
    const bool stored = confirmedWrite(this, QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
        // The names are matched to AddTS by position, so their order is that of the call, not of
        // the screen. The three disabled customer boxes are stored with the complaint.
        form_.write(call, &ZarvDBCall::AddTS, "Text1", "Text6", "Text2", "Text3", "Text4", "Combo1", "Text8",
                    "Text5", "Text9");
    });
    // The refill is tried only after a successful write, and the window closes when both have
    // succeeded. A refused question or a failed write leaves the typed text in place.
    if (stored && context_.refill(this)) accept();
}

frmTSUpdate::frmTSUpdate(const WindowContext& context)
    : ComplaintForm("frmTSUpdate", QStringLiteral("修改"), context, false),
      mayChange_(context.session.holds(Right::ComplaintModify)) {
    Command2 = okCancel(this, static_cast<QBoxLayout*>(layout()), "Command2", "Command1");
    connect(Command2, &QPushButton::clicked, this, &frmTSUpdate::save);
    fillShop(form_, context_.session, "Combo1", this);
    // Comes after fillShop, which outside head office puts the user's own shop in Combo1; the
    // stored shop then replaces it. In the other order the record would show the wrong shop.
    loadSelected();
    if (!mayChange_) viewOnly({Command2});
}

void frmTSUpdate::save() {
    // Asked again at the moment of saving, although the constructor already made the window
    // view-only for users without the right.
    if (!context_.allows(Right::ComplaintModify, this)) return;
    if (!form_.passes({{"Text3", rule::empty, QStringLiteral("投诉内容不能为空")},
                       {"Text8", notWhen, QStringLiteral("类型错误")},
                       {"Combo1", rule::empty, QStringLiteral("所属网点不能为空")}}))
        return;
    const int id = context_.id();
    // Reads the complaint again when the write runs, so writeFresh works from the row as it is
    // then, not as it was when the window opened. The message is for a record deleted in the
    // meantime.
    const auto storedNow = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"ts", "TSID", id}}, [id](ZarvDBCall& c) { return c.TSSearchByID(id); },
                           QStringLiteral("该投诉记录已不存在，未能修改。"));
    };
    const bool stored = confirmedWrite(this, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        // Apart from the id, six boxes are passed. The customer's name, address and phone aren't
        // among them, so a change doesn't send them.
        form_.writeFresh(call, storedNow, &ZarvDBCall::UpdateTS, QString::number(id), "Text3", "Text4", "Combo1",
                         "Text8", "Text5", "Text9");
    });
    if (stored && context_.refill(this)) accept();
}

frmTSShow::frmTSShow(const WindowContext& context)
    : ComplaintForm("frmTSShow", QStringLiteral("察看"), context, true) {
    QPushButton* print = button(QStringLiteral("打印"), "Command2", this);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command1", this);
    // Enter closes the view instead of starting a print.
    cancel->setDefault(true);
    static_cast<QBoxLayout*>(layout())->addLayout(buttonRow({print, cancel}));
    connect(print, &QPushButton::clicked, this, &frmTSShow::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    loadSelected();
    form_.setReadOnly();
}

// The report reads the complaint from the database by its id, so nothing is taken from the boxes.
bool frmTSShow::print() { return reports::printRecord(this, QStringLiteral("drpTSByID"), {context_.id()}); }

frmTSSe::frmTSSe(const WindowContext& context) : DeskSearch("frmTSSe", context, "投诉内容") {}

void frmTSSe::search() {
    // Without a complaint list on the host page there is nowhere to show rows, and no query is
    // run.
    PageList* list = context_.hostList(kComplaintList);
    if (!list) return;
    try {
        ZarvDBCall call;
        showComplaints(*list, call.TSSearchByWN(period_->ticked(), period_->fromDay(), period_->toDay(), text("Text1"),
                                                text("Text2"), text("Text3")));
    } catch (const std::exception& e) {
        list->records()->clear();
        reportError(this, e);
    }
}

// The acceptance and the customer finder are missing here because they can't be built from a
// context alone: one needs a customer number, the other a target box. frmTSInput opens both.
ZARV_WINDOWS(complaints) {
    windows.add<frmTSInput>("frmTSInput");
    windows.add<frmTSUpdate>("frmTSUpdate");
    windows.add<frmTSShow>("frmTSShow");
    windows.add<frmTSSe>("frmTSSe");
}

}  // namespace zarv::app
