/*
 * Holds the windows on a single contract: a view of an open one, which can print it or lead on to
 * the return, and the corrections of an open and of a settled one. Each constructor lays out its
 * boxes from a list of fields, then loads the record of the context's id into them by property
 * name. Both corrections save in the same steps: check the typed text, write after a confirmation,
 * refill the page behind and close. The registrations at the end let a correction open only for a
 * user with its right.
 */
#include "app/hire/ContractWindows.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"
#include "data/hire/ContractRows.h"
#include "data/hire/OpenCorrection.h"

namespace zarv::app::hire {

namespace {

// A number as the contract windows read one: blanks around it allowed.
bool notNumber(const QString& t) { return !typedAmount(t); }
// Blanks around the date are trimmed before it is read, so they alone do not make it wrong.
bool notDate(const QString& t) { return !readDateText(t.trimmed()).has_value(); }

// A box that must be filled with a number, each test with its message.
std::vector<Check> filledNumber(const char* box, const char* emptyMessage) {
    // The test for an empty box stands before the one for a number, so that a blank box has its
    // own message ahead of the general 类型错误.
    return {{box, rule::empty, QString::fromUtf8(emptyMessage)}, {box, notNumber, QStringLiteral("类型错误")}};
}
std::vector<Check> filledDate(const char* box, const char* emptyMessage) {
    return {{box, rule::empty, QString::fromUtf8(emptyMessage)}, {box, notDate, QStringLiteral("类型错误")}};
}
// `more` is taken by value and emptied by moving, so callers can pass the temporary list of
// filledNumber() or filledDate() without copying its checks.
void append(std::vector<Check>& to, std::vector<Check> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Sets a vertical layout on the window with the fields' grid at its top, and returns that layout
// so the caller can put the buttons beneath. The grid is two fields wide, which is why long fields
// ask for spanning(2).
QVBoxLayout* gridOf(QWidget* w, Form& form, const std::vector<Field>& fields) {
    auto* top = new QVBoxLayout(w);
    auto* grid = new QGridLayout;
    FormGrid(form, grid, 2).addAll(fields);
    top->addLayout(grid);
    return top;
}

}  // namespace

// --- The open contract's view --------------------------------------------------------------

frmOnHireShow::frmOnHireShow(const WindowContext& context)
    : FormDialog(context.parent, "frmOnHireShow", QStringLiteral("查看")), context_(context) {
    // Box names are not shared between the three windows: the days agreed (CYL) are Text15 here,
    // Text14 in the open correction and Text13 in the settled one. Check the field list of the
    // window at hand before using a name.
    QVBoxLayout* top = gridOf(this, form_,
                              {Field{"合同编号", "Text1", Field::Text, "PactID"}.readOnly().spanning(2),
                               Field{"客户名称", "Text2", Field::Text, "CustomerName"}.readOnly(),
                               Field{"车辆名称", "Text3", Field::Text, "VehicleName"}.readOnly(),
                               Field{"车牌号", "Text4", Field::Text, "SerialNumber"}.readOnly(),
                               Field{"颜色", "Text5", Field::Text, "Color"}.readOnly(),
                               Field{"计费起始时间", "Text6", Field::Text, "DateOn"}.readOnly(),
                               Field{"计费终止时间", "Text7", Field::Text, "dateoffyuju"}.readOnly(),
                               {"", "Text14", Field::Hidden, "DateOn1"},
                               {"", "Text16", Field::Hidden, "DateOffYuJu1"},
                               Field{"租车模式", "Text8", Field::Text, "HireModal"}.readOnly(),
                               Field{"派车地点", "Text12", Field::Text, "PCDD"}.readOnly(),
                               Field{"手工合同号", "Text9", Field::Text, "Pawn"}.readOnly(),
                               Field{"押金(元)", "Text10", Field::Money, "Deposit"}.readOnly(),
                               Field{"日租金", "Text11", Field::Text, "CGLS"}.readOnly(),
                               Field{"租车天数", "Text15", Field::Text, "CYL"}.readOnly(),
                               Field{"已交金额", "Text13", Field::Money, "YJ"}.readOnly(),
                               Field{"备注", "Text23", Field::Text, "Descriptio"}.readOnly().spanning(2)});
    QPushButton* giveBackButton = button(QStringLiteral("还车"), "Command3");
    QPushButton* printButton = button(QStringLiteral("打印"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({giveBackButton, printButton, cancel}));
    connect(giveBackButton, &QPushButton::clicked, this, &frmOnHireShow::giveBack);
    connect(printButton, &QPushButton::clicked, this, &frmOnHireShow::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    try {
        ZarvDBCall call;
        // If the contract is no longer found, the loop does not run: the window opens with empty
        // boxes and no message. A failed query is reported, and the window stays open as well.
        for (const CustomerOrder& o : call.ShowOnHireByID(context.id())) form_.load(o);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// The report is asked for by the contract number in the read-only Text1, not by the id with which
// the window was opened.
void frmOnHireShow::print() { reports::printRecord(this, QStringLiteral("drpOnHireByPactID"), {text("Text1")}); }

void frmOnHireShow::giveBack() {
    // The right is asked for at the click, so the view itself can be opened without it.
    if (!context_.allows(Right::Return, this)) return;
    // Works on a copy of the context placed over this window, so clearing the key below leaves the
    // view's own id untouched.
    WindowContext c = context_.over(this);
    c.key.clear();  // the return asks for its contract itself
    showWindow(c, QStringLiteral("frmCuNumberInputHuan"), QStringLiteral("还车"));
}

// --- The open contract's correction ------------------------------------------------------------

frmOnHireModify::frmOnHireModify(const WindowContext& context)
    : FormDialog(context.parent, "frmOnHireModify", QStringLiteral("修改")), context_(context) {
    // The number, customer and vehicle fields are disabled because this window corrects the terms
    // of the contract, not whom or what it is about; save() does not send them.
    QVBoxLayout* top = gridOf(this, form_,
                              {Field{"合同编号", "Text1", Field::Text, "PactID"}.disabled().spanning(2),
                               Field{"客户名称", "Text2", Field::Text, "CustomerName"}.disabled(),
                               Field{"车辆名称", "Text3", Field::Text, "VehicleName"}.disabled(),
                               Field{"车牌号", "Text4", Field::Text, "SerialNumber"}.disabled(),
                               Field{"颜色", "Text5", Field::Text, "Color"}.disabled(),
                               {"计费起始时间", "Text6", Field::Text, "DateOn"},
                               {"计费终止时间", "Text7", Field::Text, "dateoffyuju"},
                               {"租车模式", "Text8", Field::Text, "HireModal"},
                               {"派车地点", "Text12", Field::Text, "PCDD", 100},
                               {"手工合同号", "Text9", Field::Text, "Pawn", 20},
                               {"押金(元)", "Text10", Field::Money, "Deposit", 7},
                               {"日租金", "Text11", Field::Number, "CGLS", 7},
                               {"租车天数", "Text14", Field::Number, "CYL"},
                               {"租金(元)", "Text15", Field::Money, "HireFee", 7},
                               {"已交金额", "Text13", Field::Money, "YJ", 7},
                               Field{"备注", "Text23", Field::Text, "Descriptio", 100}.spanning(2)});
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &frmOnHireModify::save);
    // The hook has to be set before the load below, or paidRead_ would miss it. save() sends this
    // amount beside the typed one: 500 read and 700 typed tell of a change of 200, which can then
    // be applied to whatever is stored by that time.
    form_.onLoad([this](const Record&) { paidRead_ = text("Text13").trimmed(); });
    try {
        ZarvDBCall call;
        for (const CustomerOrder& o : call.ShowOnHireByID(context.id())) form_.load(o);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmOnHireModify::save() {
    // The manual contract number, the dispatch place and the remarks have no check here and may be
    // left empty.
    std::vector<Check> checks;
    append(checks, filledDate("Text6", "租车时间不能为空"));
    append(checks, filledDate("Text7", "还车时间不能为空"));
    checks.push_back({"Text8", rule::empty, QStringLiteral("租车模式不能为空")});
    append(checks, filledNumber("Text10", "押金不能为空"));
    append(checks, filledNumber("Text11", "日租金不能为空"));
    append(checks, filledNumber("Text13", "已交金额不能为空"));
    append(checks, filledNumber("Text15", "租金不能为空"));
    append(checks, filledNumber("Text14", "租车天数不能为空"));
    if (!form_.passes(checks)) return;
    // What another desk stored since the window opened (an extension, a payment) stays
    // where the clerk left a field as loaded; the amount paid moves by what the clerk changed.
    const OpenCorrection c{.hireId = context_.id(),
                           .dateOn = form_.edit("Text6"),
                           .plannedReturn = form_.edit("Text7"),
                           .dailyRent = form_.edit("Text11"),
                           .days = form_.edit("Text14"),
                           .paid = text("Text13").trimmed(),
                           .paidRead = paidRead_,
                           .deposit = form_.edit("Text10"),
                           .pawn = form_.edit("Text9"),
                           .hireModal = form_.edit("Text8"),
                           .rent = form_.edit("Text15"),
                           .remarks = form_.edit("Text23"),
                           .dispatchPlace = form_.edit("Text12")};
    // The correction is gathered before the question is asked, so the write uses the values that
    // passed the checks.
    const bool saved =
        confirmedWrite(this, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
            form_.reloadingOnStale([&] { correctOpenContract(call, c); });
        });
    // Without a write the window stays open, so the clerk can go on from the values in the boxes.
    if (!saved) return;
    // The page is refilled while this window is still open, as the window is handed over for the
    // refill; closing comes last.
    context_.refill(this);
    accept();
}

// --- The settled contract's correction -------------------------------------------------------------

namespace {

// The fees of the lower block, with the total: each says at once when it holds no number.
const char* const kCheckedWhileTyping[] = {"Text22", "Text41", "Text44", "Text45", "Text46", "Text47", "Text48"};
// The free fees that start at 0.00.
const char* const kFreeFees[] = {"Text45", "Text41", "Text47", "Text46", "Text44", "Text48"};

// A free fee starts at 0.00, while the others start empty and wait for the load. A new free fee
// also has to be entered in kFreeFees, in kCheckedWhileTyping, and in the checks and the write of
// save().
Field fee(const char* caption, const char* name, const char* property, int limit, bool free = false) {
    return {caption, name, Field::Money, property, limit, free ? QStringLiteral("0.00") : QString()};
}
// The daily rent and the day count beside the fees, as they are stored.
Field figure(const char* caption, const char* name, const char* property, int limit) {
    return {caption, name, Field::Number, property, limit};
}

}  // namespace

frmHireHisModify::frmHireHisModify(const WindowContext& context)
    : FormDialog(context.parent, "frmHireHisModify", QStringLiteral("修改")), context_(context) {
    // Text12 and Text14 are hidden, yet they are loaded and named again in the write of save(), so
    // they cannot be dropped as unused. The end of the hire is DateOff here, where the windows on
    // an open contract show dateoffyuju.
    QVBoxLayout* top = gridOf(
        this, form_,
        {Field{"合同编号", "Text1", Field::Text, "PactID"}.disabled(),
         Field{"客户名称", "Text2", Field::Text, "CustomerName"}.disabled(),
         Field{"车辆名称", "Text3", Field::Text, "VehicleName"}.disabled(),
         Field{"车牌号", "Text4", Field::Text, "SerialNumber"}.disabled(),
         Field{"颜色", "Text5", Field::Text, "Color"}.disabled(),
         {"计费起始时间", "Text6", Field::Text, "DateOn"},
         {"计费终止时间", "Text7", Field::Text, "DateOff"},
         {"租车模式", "Combo1", Field::Editable, "HireModal"},
         fee("押金(元)", "Text10", "Deposit", 6),
         {"派车地点", "Text24", Field::Text, "PCDD", 100},
         figure("日租金", "Text11", "CGLS", 7),
         {"", "Text12", Field::Hidden, "FGLS"},
         {"手工合同号", "Text9", Field::Text, "Pawn", 15},
         figure("租车天数", "Text13", "CYL", 3),
         {"", "Text14", Field::Hidden, "FYL"},
         fee("租金(元)", "Text15", "HireFee", 7),
         fee("司机费用(元)", "Text16", "DriverFee", 6),
         fee("超时费用(元)", "Text17", "TFee", 7),
         fee("超距费用(元)", "Text18", "DFee", 7),
         fee("欠油费用(元)", "Text19", "OilFee", 6),
         fee("高速(元)", "Text20", "CheSunFee", 7),
         fee("事故救援费(元)", "Text45", "JYF", 9, true),
         fee("上门送车费用(元)", "Text41", "SCF", 9, true),
         fee("加速折旧费(元)", "Text47", "ZJF", 9, true),
         fee("停驶损失费(元)", "Text46", "TSF", 9, true),
         fee("备注费用1(元)", "Text44", "BZF1", 9, true),
         {"描述", "Text49", Field::Text, "MS1", 9},
         fee("备注费用2(元)", "Text48", "BZF2", 9, true),
         {"描述", "Text50", Field::Text, "MS2", 9},
         fee("费用总计(元)", "Text22", "SumFee", 7),
         Field{"备注", "Text23", Field::Text, "Descriptio", 100}.spanning(2)});
    QPushButton* ok = okCancel(this, top, "Command2", "Command1");
    // OK is taken back as the default button, as in the open contract's correction; the query
    // windows leave it as okCancel() made it.
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &frmHireHisModify::save);
    // A free fee never stored shows its starting 0.00.
    for (const char* name : kFreeFees) form_.showEmptyAs(name, QStringLiteral("0.00"));
    // The load comes after the 0.00 rule above and before the typing checks below: the rule has to
    // be in place when empty fees arrive, and the checks must not react to the loaded values.
    try {
        ZarvDBCall call;
        for (const CustomerOrder& o : call.ShowCustomerOrderHisByID(context.id())) form_.load(o);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Only what the clerk changes is tested at once, not what was loaded.
    for (const char* name : kCheckedWhileTyping) checkNumberWhileTyping(field(name), QStringLiteral("类型错误"));
}

void frmHireHisModify::save() {
    std::vector<Check> checks;
    append(checks, filledDate("Text6", "租车时间不能为空"));
    append(checks, filledDate("Text7", "还车时间不能为空"));
    checks.push_back({"Combo1", rule::empty, QStringLiteral("租车模式不能为空")});
    append(checks, filledNumber("Text10", "押金不能为空"));
    append(checks, filledNumber("Text11", "日租金不能为空"));
    append(checks, filledNumber("Text13", "租车天数不能为空"));
    append(checks, filledNumber("Text15", "租金不能为空"));
    // These fees go without the rule::empty test and so have no message of their own for a blank
    // box; typedAmount() alone decides whether the text will do.
    for (const char* name : {"Text16", "Text17", "Text18", "Text19", "Text20"})
        checks.push_back({name, notNumber, QStringLiteral("类型错误")});
    // The total is checked and written as it stands in Text22. Nothing in this method adds up the
    // fees, so a rent changed from 300 to 400 does not move the total by itself.
    append(checks, filledNumber("Text22", "总金额不能为空"));
    // These are the six names of kFreeFees, written out again; the two lists have to be kept
    // alike.
    for (const char* name : {"Text45", "Text41", "Text47", "Text46", "Text44", "Text48"})
        checks.push_back({name, notNumber, QStringLiteral("类型错误")});
    if (!form_.passes(checks)) return;
    // Another desk's correction since the window opened stays where the clerk left a field.
    const int id = context_.id();
    // Reads the contract again through the same call that will write, and brings the message for a
    // contract that has gone in the meantime. The id is captured by value, so the function depends
    // on nothing else in the window.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, contractRows(call, id), [id](ZarvDBCall& c) { return c.ShowCustomerOrderHisByID(id); },
                           QStringLiteral("该合同已不存在，未能修改。"));
    };
    const bool saved = confirmedWrite(this, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
        // The box names are matched by position to the parameters of ModifyHireHis and do not
        // follow the order on screen: Text17 and Text18 come before Text16, and Text20 before
        // Text19. A swapped pair would compile and store one fee as another.
        form_.writeFresh(call, stored, &ZarvDBCall::ModifyHireHis, QString::number(id), "Text6", "Text7", "Text11",
                         "Text12", "Text13", "Text14", "Text10", "Text9", "Combo1", "Text15", "Text17", "Text18",
                         "Text16", "Text20", "Text19", "Text22", "Text23", "Text41", "Text45", "Text46", "Text47",
                         "Text44", "Text48", "Text49", "Text50", "Text24");
    });
    // As in the open contract's correction, a write that did not happen keeps the window and its
    // values.
    if (!saved) return;
    context_.refill(this);
    accept();
}

ZARV_WINDOWS(contractWindows) {
    windows.add<frmOnHireShow>("frmOnHireShow");
    // A correction needs its right wherever it is opened from.
    windows.add(QStringLiteral("frmOnHireModify"), [](const WindowContext& c) -> std::unique_ptr<QDialog> {
        // The toolbar asks for this right before it opens the window, but the older command for
        // the same window goes another way; asking here covers both. A null result means that no
        // window is made.
        if (!c.allows(Right::OnHireModify, c.parent)) return nullptr;
        return std::make_unique<frmOnHireModify>(c);
    });
    windows.add(QStringLiteral("frmHireHisModify"), [](const WindowContext& c) -> std::unique_ptr<QDialog> {
        // The settled correction has a right of its own, so a user allowed to correct open
        // contracts is not thereby allowed to change settled ones.
        if (!c.allows(Right::SettledModify, c.parent)) return nullptr;
        return std::make_unique<frmHireHisModify>(c);
    });
}

}  // namespace zarv::app::hire
