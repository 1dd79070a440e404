/*
 * Carries a rescue call from a contract number to a stored record, and later changes, shows,
 * prints and searches such records. The number typed, or picked in the finder, is looked up first;
 * a known one opens the acceptance, which reads the customer and vehicle by it and adds the
 * record. The change and the view load their record by the id in the window context instead. A
 * failed read is reported and leaves the dialog open, and a writing dialog closes only after its
 * write is stored and the list behind it refilled.
 */
#include "app/desk/RescueWindows.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/desk/DeskPages.h"
#include "app/desk/DeskWindows.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

// --- The contract-number entry and its finder -------------------------------------------

frmJYInput::frmJYInput(const WindowContext& context)
    : FormDialog(context.parent, "frmJYInput", QStringLiteral("请输入")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    form_.rows(rows, {{"合同编号", "Text1", Field::Text, nullptr, 20}});
    top->addLayout(rows);
    // Never shown: the label only holds the result of the last check, which found() reads back.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    QPushButton* find = button(QStringLiteral("查找"), "Command3", this);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1", this);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2", this);
    ok->setDefault(true);
    top->addLayout(buttonRow({find, ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &frmJYInput::confirm);
    connect(find, &QPushButton::clicked, this, &frmJYInput::find);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmJYInput::found() const { return Label1->text(); }

// The typed text is only the search key. What goes on to the acceptance is the ID of the row
// found, the last one if several come back. The label is emptied first, so a number from an
// earlier check cannot survive an unknown number or an error.
void frmJYInput::confirm() {
    Label1->clear();
    try {
        ZarvDBCall call;
        for (const HireAdd& h : call.HireIDSerachByPactID(text("Text1"))) Label1->setText(h.getID().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
        // Leaves before the emptiness test, so that a failed lookup is not also reported as an
        // unknown contract number.
        return;
    }
    if (found().isEmpty()) {
        ui::info(this, QStringLiteral("未知的合同编号"));
        return;
    }
    // This dialog is not closed here: it is still open with its number when the acceptance ends.
    frmJYSL acceptance(context_.over(this), found());
    runModal(acceptance);
}

// The finder writes straight into Text1. A pick only fills the box; nothing is looked up until 确定
// is pressed.
void frmJYInput::find() {
    frmJYCZ finder(this, field("Text1"));
    runModal(finder);
}

// `number` is kept as a pointer and not copied, so it must outlive the dialog, as a string literal
// does. It also has to be a property of one of the columns, since choose() reads the selected cell
// by it.
NumberFinder::NumberFinder(QWidget* parent, const char* name, QLineEdit* target, const std::vector<Field>& boxes,
                           const std::vector<ColumnDef>& columns, const char* number)
    : FormDialog(parent, name, QStringLiteral("查找")), number_(number), target_(target) {
    auto* top = new QVBoxLayout(this);
    auto* conditions = new QGroupBox(QStringLiteral("查找条件"), this);
    form_.line(new QHBoxLayout(conditions), boxes);
    top->addWidget(conditions);
    auto* results = new QGroupBox(QStringLiteral("查找结果"), this);
    lstCU = new PageList(QStringLiteral("lstCU"), columns, false, results);
    (new QVBoxLayout(results))->addWidget(lstCU);
    top->addWidget(results);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &NumberFinder::choose);
    connect(lstCU, &QTreeView::doubleClicked, this, &NumberFinder::choose);
    // search() is pure virtual here, so this constructor cannot make the first fill; the derived
    // constructor does. The lambda runs only on later changes, when the derived part exists.
    for (const Field& f : boxes) connect(field(f.name), &QLineEdit::textChanged, this, [this] { search(); });
}

// Without a selected row nothing happens and the finder stays open, so the target box keeps its
// text unless a number was really chosen.
void NumberFinder::choose() {
    if (lstCU->selectedRow() < 0) return;
    target_->setText(lstCU->selectedCell(number_));
    accept();
}

frmJYCZ::frmJYCZ(QWidget* parent, QLineEdit* target)
    : NumberFinder(parent, "frmJYCZ", target, {{"客户编号", "Text1"}, {"客户名称", "Text2"}, {"车牌号", "Text3"}},
                   {{"合同编号", "PactID"}, {"客户名称", "CustomerName"}, {"车牌号", "SerialNumber"}}, "PactID") {
    // The first fill, made with all three boxes still empty, so that the list does not wait for a
    // keystroke.
    search();
}

// The open contracts of every shop.
void frmJYCZ::search() {
    try {
        ZarvDBCall call;
        lstCU->fill(call.HTSearchByWN(text("Text1"), text("Text2"), text("Text3"), QString()),
                    QString::fromLatin1(number_));
    } catch (const std::exception& e) {
        // Rows of an earlier search would no longer match the boxes and could still be chosen, so
        // they go before the error is shown.
        lstCU->records()->clear();
        reportError(this, e);
    }
}

// --- The acceptance and the change ----------------------------------------------------------

namespace {

// The boxes of the change (with the place and the shop's three) and of the view,
// top to bottom, two to a row.
std::vector<Field> rescueBoxes(std::vector<Field> shop, const Field& clerk) {
    // The fourth value of a box is the record property that load() fills it from. The control
    // names are not the same in both layouts: Text10 is the place in the change but the clerk in
    // the view, so code written for one form cannot be moved to the other by name.
    std::vector<Field> boxes = {Field{"合同编号", "Text1", Field::Text, "HireID"}.disabled(),
                                Field{"客户名称", "Text2", Field::Text, "Customer"}.disabled(),
                                {"联系电话", "Text3", Field::Text, "Phone", 50},
                                Field{"车辆名称", "Text4", Field::Text, "VehicleName"}.disabled(),
                                Field{"车牌号", "Text5", Field::Text, "SerialNumber"}.disabled()};
    boxes.insert(boxes.end(), shop.begin(), shop.end());
    boxes.insert(boxes.end(), {Field{"救援内容", "Text6", Field::Text, "JYNR", 100}.spanning(2),
                               Field{"处理结果", "Text7", Field::Text, "CLJG", 100}.spanning(2),
                               clerk,
                               {"受理时间", "Text8", Field::Text, "SLSJ"},
                               Field{"备注", "Text9", Field::Text, "Descri", 100}.spanning(2)});
    return boxes;
}

}  // namespace

RescueForm::RescueForm(const char* name, const QString& title, const WindowContext& context)
    : FormDialog(context.parent, name, title), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The telephone and manager boxes have no record property, so loading a record does not fill
    // them; lookUpShop() does, from the shop in Combo2.
    FormGrid(form_, grid, 2)
        .addAll(rescueBoxes({{"救援地点", "Text10", Field::Text, "Address", 100},
                             Field{"所属网点", "Combo2", Field::PickOnly, "RShop"}.spanning(2),
                             Field{"电话", "Text12"}.disabled(),
                             Field{"店长", "Text11"}.disabled()},
                            {"经办人", "Combo1", Field::PickOnly, "Employee"}));
    top->addLayout(grid);
    Command2 = okCancel(this, top, "Command2", "Command1");
    connect(box("Combo2"), &QComboBox::currentTextChanged, this, &RescueForm::lookUpShop);
}

void RescueForm::fillPeople() { fillClerkAndShop(form_, context_.session, "Combo1", "Combo2", this); }

// Both boxes are emptied before anything else, so an empty shop, an unknown one or a failed lookup
// never leaves the manager and telephone of the shop before. If the search returns several shops,
// the last one stands.
void RescueForm::lookUpShop() {
    field("Text11")->clear();
    field("Text12")->clear();
    const QString shop = text("Combo2");
    if (shop.isEmpty()) return;
    try {
        ZarvDBCall call;
        for (const RShop& s : call.RShopSearchByWN(shop, QString(), QString())) {
            setText("Text11", s.getContract().toString());
            setText("Text12", s.getPhone().toString());
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

frmJYSL::frmJYSL(const WindowContext& context, const QString& pactId)
    : RescueForm("frmJYSL", QStringLiteral("救援受理"), context) {
    QPushButton* print = button(QStringLiteral("打印"), "Command3", this);
    // The cast holds because the base constructor has installed a QVBoxLayout; a grid there would
    // break it. The print button thus gets a row of its own below the other two.
    static_cast<QBoxLayout*>(layout())->addLayout(buttonRow({print}));
    // The base creates Command2 but leaves it unconnected, because each derived form has its own
    // save().
    connect(Command2, &QPushButton::clicked, this, &frmJYSL::save);
    connect(print, &QPushButton::clicked, this, &frmJYSL::print);
    setText("Text8", now());
    fillPeople();
    setText("Text1", pactId);
    // Both lookups share one try, so an error in the first also skips the vehicle. The customer
    // name and plate boxes are disabled and cannot be typed in; if either stays empty, save()
    // refuses the record.
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerByPactID(pactId)) {
            setText("Text2", c.getCustomerName().toString());
            setText("Text3", c.getPhone().toString());
        }
        for (const VehicleItem& v : call.ShowVeItemByReHire(pactId)) {
            setText("Text4", v.getVehicleName().toString());
            setText("Text5", v.getSerialNumber().toString());
        }
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // The signal of the shop box comes only when its text changes, so the lookup is also made once
    // outright when the boxes are filled.
    lookUpShop();
}

void frmJYSL::save() {
    // The first three boxes are disabled and cannot take the focus, hence Focus::Stay. The vehicle
    // name, the result, the remark and the place are not checked and may be empty.
    if (!form_.passes({{"Text1", rule::empty, QStringLiteral("合同编号不能为空"), Focus::Stay},
                       {"Text2", rule::empty, QStringLiteral("客户名称不能为空"), Focus::Stay},
                       {"Text5", rule::empty, QStringLiteral("车牌号不能为空"), Focus::Stay},
                       {"Text3", rule::empty, QStringLiteral("联系电话不能为空")},
                       {"Text6", rule::empty, QStringLiteral("救援内容不能为空")},
                       {"Combo1", rule::empty, QStringLiteral("经办人不能为空")},
                       {"Combo2", rule::empty, QStringLiteral("所属网点不能为空")},
                       {"Text8", notWhen, QStringLiteral("类型错误")}}))
        return;
    const bool stored = confirmedWrite(this, QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
        // The boxes are bound to the parameters of AddJiuYuan by position, which is not the order
        // on the screen: the customer and telephone come before the contract number, the place and
        // shop last. A changed order would store texts in the wrong columns.
        form_.write(call, &ZarvDBCall::AddJiuYuan, "Text2", "Text3", "Text1", "Text4", "Text5", "Text6", "Text7",
                    "Combo1", "Text8", "Text9", "Text10", "Combo2");
    });
    // The refill is tried only after a stored write; a refused question or a failed write leaves
    // the dialog open with its texts.
    if (stored && context_.refill(this)) accept();
}

// The report fetches its data by the contract number, so it does not print what is merely typed in
// the other boxes.
bool frmJYSL::print() { return reports::printRecord(this, QStringLiteral("drpJY"), {text("Text1")}); }

frmJYUpdate::frmJYUpdate(const WindowContext& context)
    : RescueForm("frmJYUpdate", QStringLiteral("修改"), context), mayChange_(context.session.holds(Right::RescueModify)) {
    connect(Command2, &QPushButton::clicked, this, &frmJYUpdate::save);
    field("Text3")->setReadOnly(true);  // the change keeps the telephone
    // Has to come before the load: it fills the pick-only boxes and sets them to the user's own
    // name and shop, which the record's clerk and shop must then replace.
    fillPeople();
    try {
        ZarvDBCall call;
        for (const JiuYuan& r : call.ShowJiuYuanByID(context_.id())) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    lookUpShop();
    // Without the right the record can still be read. The right is taken once at opening for this;
    // save() asks for it again.
    if (!mayChange_) viewOnly({Command2});
}

void frmJYUpdate::save() {
    if (!context_.allows(Right::RescueModify, this)) return;
    // The contract, customer, telephone and vehicle are not checked because the update below does
    // not write them.
    if (!form_.passes({{"Text6", rule::empty, QStringLiteral("救援内容不能为空")},
                       {"Text8", notWhen, QStringLiteral("类型错误")},
                       {"Combo1", rule::empty, QStringLiteral("经办人不能为空")}}))
        return;
    const int id = context_.id();
    // Reads the record again by its id, on the same call that writes. The message is for a record
    // that was deleted while the dialog stood open.
    const auto storedNow = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"jy", "JYID", id}}, [id](ZarvDBCall& c) { return c.ShowJiuYuanByID(id); },
                           QStringLiteral("该救援记录已不存在，未能修改。"));
    };
    const bool stored = confirmedWrite(this, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        // The record's id goes first as the key, then the boxes in the parameter order of
        // UpdateJY.
        form_.writeFresh(call, storedNow, &ZarvDBCall::UpdateJY, QString::number(id), "Text6", "Text7", "Text8",
                         "Combo1", "Text9", "Text10", "Combo2");
    });
    if (stored && context_.refill(this)) accept();
}

frmJYShow::frmJYShow(const WindowContext& context)
    : FormDialog(context.parent, "frmJYShow", QStringLiteral("查看")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // No shop boxes are passed, so the view shows neither the place nor the shop. The clerk is a
    // plain text box here, which needs no list of employees to show the stored name.
    FormGrid(form_, grid, 2).addAll(rescueBoxes({}, {"经办人", "Text10", Field::Text, "Employee"}));
    top->addLayout(grid);
    QPushButton* print = button(QStringLiteral("打印"), "Command3", this);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command1", this);
    // Enter closes the view and does not start a print.
    cancel->setDefault(true);
    top->addLayout(buttonRow({print, cancel}));
    connect(print, &QPushButton::clicked, this, &frmJYShow::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    try {
        ZarvDBCall call;
        for (const JiuYuan& r : call.ShowJiuYuanByID(context_.id())) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    form_.setReadOnly();
}

bool frmJYShow::print() { return reports::printRecord(this, QStringLiteral("drpJY"), {text("Text1")}); }

// --- The searches ------------------------------------------------------------------------------

DeskSearch::DeskSearch(const char* name, const WindowContext& context, const char* third)
    : FormDialog(context.parent, name, QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2"});
    top->addWidget(period_);
    auto* conditions = new QGroupBox(QStringLiteral("查询条件"), this);
    form_.rows(new QFormLayout(conditions),
               {{"客户名称", "Text1"}, {"电话号码", "Text2"}, {third, "Text3"}});
    top->addWidget(conditions);
    QPushButton* go = okCancel(this, top, "Command5", "Command6", QStringLiteral("查询"));
    connect(go, &QPushButton::clicked, this, [this] { search(); });
    // Only the texts search as they change. The day range is not connected here, so a changed day
    // counts from the next search, by typing or by 查询.
    for (const char* n : {"Text1", "Text2", "Text3"})
        connect(field(n), &QLineEdit::textChanged, this, [this] { search(); });
}

frmJYSe::frmJYSe(const WindowContext& context) : DeskSearch("frmJYSe", context, "车牌号") {}

// Every shop's calls, for every user.
void frmJYSe::search() {
    // The results go into the list of the page that opened the dialog, not into the dialog itself;
    // without such a list there is nothing to search for.
    PageList* list = context_.hostList(kRescueList);
    if (!list) return;
    try {
        ZarvDBCall call;
        showRescues(*list, call.ShowJiuYuanByWN(period_->ticked(), period_->fromDay(), period_->toDay(), text("Text1"),
                                                text("Text2"), text("Text3")));
    } catch (const std::exception& e) {
        list->records()->clear();
        reportError(this, e);
    }
}

// frmJYCZ and frmJYSL are left out because their constructors need more than a context, a target
// box and a contract number; frmJYInput opens them directly.
ZARV_WINDOWS(rescue) {
    windows.add<frmJYInput>("frmJYInput");
    windows.add<frmJYUpdate>("frmJYUpdate");
    windows.add<frmJYShow>("frmJYShow");
    windows.add<frmJYSe>("frmJYSe");
}

}  // namespace zarv::app

namespace zarv::reports {

ZARV_REPORTS(rescue) {
    // JYByHireID selects by contract number, the one value both print() methods pass. The design
    // name must stay the same as the one they use.
    report::RecordDef rescue = recordDesign(
        "drpJY", "救援信息", kEnv3, "JYByHireID",
        {field("合同编号", "HireID"), field("客户名称", "Customer"), field("联系电话", "Phone"),
         field("车辆名称", "VehicleName"), field("车牌号", "SerialNumber"), field("救援内容", "JYNR"),
         field("处理结果", "CLJG"), field("经办人", "Employee"), field("受理时间", "SLSJ"), field("备注", "Descri")});
    rescue.pageNumbers = true;
    library.addDesign(report::buildRecord(rescue));
    // The complaint's own text is captioned as the complaint it is.
    report::RecordDef complaint = recordDesign(
        "drpTSByID", "投诉信息", kEnv3, "TSByID",
        {field("客户名称", "Customer"), field("地址", "address"), field("联系电话", "Phone"), field("投诉内容", "TSNR"),
         field("处理结果", "CLJG"), field("经办人", "Employee"), field("受理时间", "SLSJ"), field("客户意见", "KHYJ"),
         field("备注", "Descri")});
    complaint.pageNumbers = true;
    library.addDesign(report::buildRecord(complaint));
}

}  // namespace zarv::reports
